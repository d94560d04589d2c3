<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator সম্পর্কে</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator দল</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>প্রধান লেখক | লোগো | রক্ষণাবেক্ষণকারী</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>মূল ডেভেলপারগণ</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>মূল লেখক</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>গণিত ইঞ্জিন</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>কৃতজ্ঞতা</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>যাঁরা কোনো সমস্যা জানিয়েছেন, কোনো সংস্করণ পরীক্ষা করেছেন বা প্রোগ্রামটি অনুবাদ করেছেন, তাঁদের সবাইকে</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>কপিরাইট © 2026 Quarkulator দল</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator একটি মুক্ত সফটওয়্যার: এর সোর্স কোডের সঙ্গে প্রকাশিত লাইসেন্সের শর্ত অনুযায়ী আপনি এটি ব্যবহার, অনুলিপি, পরিবর্তন ও বিতরণ করতে পারেন।</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>এটি উপকারী হবে এই আশায় বিতরণ করা হয়, তবে কোনো ওয়ারেন্টি ছাড়াই; এমনকি বিপণনযোগ্যতা বা কোনো নির্দিষ্ট উদ্দেশ্যে উপযোগিতার অন্তর্নিহিত ওয়ারেন্টিও নেই।</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>বিটগুলো শূন্যে ফেরান</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>বিটগুলো উল্টান</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>বিটগুলো বামে সরান</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>বিটগুলো ডানে সরান</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>সূচি</translation>
    </message>
    <message>
        <source>area</source>
        <translation>ক্ষেত্রফল</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>পরিসীমা</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>ব্যাস</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>আয়তন</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>পৃষ্ঠতলের ক্ষেত্রফল</translation>
    </message>
    <message>
        <source>height</source>
        <translation>উচ্চতা</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>হেলানো উচ্চতা</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>তলের কর্ণ</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>ঘনকের কর্ণ</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>ধারের দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>চাপের দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>কেন্দ্রস্থ কোণ (ডিগ্রি)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>রোধ</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>বিভব পার্থক্য</translation>
    </message>
    <message>
        <source>current</source>
        <translation>তড়িৎ প্রবাহ</translation>
    </message>
    <message>
        <source>power</source>
        <translation>ক্ষমতা</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>আবেশী প্রতিঘাত</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>ধারকীয় প্রতিঘাত</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>আবেশাঙ্ক</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>ধারকত্ব</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>কম্পাঙ্ক</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>অনুনাদ কম্পাঙ্ক</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>পরাবৈদ্যুতিক ধ্রুবক</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>বাইরের পরিবাহীর ভেতরের ব্যাস</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>ভেতরের পরিবাহীর বাইরের ব্যাস</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>আলোর দ্রুতি</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>ইনপুট ক্ষমতা</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>প্রতিফলিত ক্ষমতা</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>প্রেরিত ক্ষমতা</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>রিটার্ন লস</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>প্রতিফলন গুণাঙ্ক</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>স্থির তরঙ্গ অনুপাত</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>প্রমিত প্রতিবন্ধকতা</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>কম্পাঙ্ক (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>বৃত্ত</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>কোণক</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>ঘনক</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>বেলন</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>বৃত্তকলা</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>গোলক</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>দ্বিঘাত সমীকরণ</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>লগারিদমের ভিত্তি রূপান্তর</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>ওহমের সূত্র</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>ক্ষমতা</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>প্রতিঘাত</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>অনুনাদ</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>বেতার কম্পাঙ্ক</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>বৈশিষ্ট্যমূলক প্রতিবন্ধকতা (কোঅ্যাক্সিয়াল)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>সঞ্চারণ বেগ (কোঅ্যাক্সিয়াল)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>স্থির তরঙ্গ অনুপাত ও রিটার্ন লস</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>মুক্ত স্থানে তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>অ্যান্টেনা</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>বীজগণিত</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>জ্যামিতি</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>ইলেকট্রনিক্স</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>সূত্রের বই</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>ধ্রুবক খুঁজুন</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>কোনো মিল পাওয়া যায়নি</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>গণিত</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>পদার্থবিজ্ঞান (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>রসায়ন (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>জ্যোতির্বিজ্ঞান</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>শ্রেণিবিহীন</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>সর্বজনীন</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>তড়িৎচৌম্বক</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>ভৌত-রাসায়নিক</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>পারমাণবিক ও নিউক্লীয় — সাধারণ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>পারমাণবিক ও নিউক্লীয় — তড়িৎ-দুর্বল</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>পারমাণবিক ও নিউক্লীয় — ইলেকট্রন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>পারমাণবিক ও নিউক্লীয় — মিউয়ন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>পারমাণবিক ও নিউক্লীয় — টাউ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>পারমাণবিক ও নিউক্লীয় — প্রোটন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>পারমাণবিক ও নিউক্লীয় — নিউট্রন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>পারমাণবিক ও নিউক্লীয় — ডিউটেরন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>পারমাণবিক ও নিউক্লীয় — ট্রাইটন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>পারমাণবিক ও নিউক্লীয় — হেলিয়ন</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>পারমাণবিক ও নিউক্লীয় — আলফা কণা</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>পারমাণবিক ও নিউক্লীয় — পারমাণবিক একক</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>পারমাণবিক ও নিউক্লীয় — শক্তি রূপান্তরের সম্পর্ক</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>পারমাণবিক ও নিউক্লীয় — এক্স-রে একক</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>পারমাণবিক ও নিউক্লীয় — চৌম্বক আবরণ সংশোধন</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>ভর</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>আয়ুষ্কাল</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>মোলার ভর</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>তড়িৎ ঋণাত্মকতা</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>আয়নীকরণ শক্তি</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>নামিক ধ্রুবক (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>বর্তমান সেরা অনুমান (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>শূন্যস্থানের বৈশিষ্ট্যমূলক প্রতিবন্ধকতা (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>হ্রাসকৃত প্লাঙ্ক ধ্রুবক (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>শূন্যস্থানের তড়িৎ ভেদনযোগ্যতা (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>নিউটনের মহাকর্ষ ধ্রুবক (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>শূন্যস্থানের চৌম্বক প্রবেশ্যতা (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>প্লাঙ্ক ধ্রুবক (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>শূন্যস্থানে আলোর দ্রুতি (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>আদর্শ অভিকর্ষজ ত্বরণ (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>নিউটনের মহাকর্ষ ধ্রুবককে h-bar c দিয়ে ভাগ</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>প্লাঙ্ক দৈর্ঘ্য</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz এককে প্লাঙ্ক ধ্রুবক (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>প্লাঙ্ক ভর</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV এককে প্লাঙ্ক ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>প্লাঙ্ক তাপমাত্রা</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>প্লাঙ্ক সময়</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s এককে হ্রাসকৃত প্লাঙ্ক ধ্রুবক (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm এককে হ্রাসকৃত প্লাঙ্ক ধ্রুবক গুণ c</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>বোর ম্যাগনেটন</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>পরিবাহিতা কোয়ান্টাম (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>কুলম্ব ধ্রুবক (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>মৌলিক আধান (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>মৌলিক আধানকে h-bar দিয়ে ভাগ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>জোসেফসন ধ্রুবকের প্রচলিত মান</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>জোসেফসন ধ্রুবক</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>অ্যাম্পিয়ার-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>কুলম্ব-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>ফ্যারাড-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>হেনরি-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ওহম-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>ভোল্ট-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>ওয়াট-90-এর প্রচলিত মান</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>চৌম্বক ফ্লাক্স কোয়ান্টাম (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>নিউক্লীয় ম্যাগনেটন</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>পরিবাহিতা কোয়ান্টামের বিপরীত</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>ফন ক্লিটজিং ধ্রুবকের প্রচলিত মান</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>ফন ক্লিটজিং ধ্রুবক</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>চৌম্বক দ্বিমেরু ভ্রামকের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>চৌম্বক ফ্লাক্স ঘনত্বের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T এককে বোর ম্যাগনেটন</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T এককে বোর ম্যাগনেটন</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>প্রতি টেসলায় বিপরীত মিটার এককে বোর ম্যাগনেটন</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T এককে বোর ম্যাগনেটন</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T এককে নিউক্লীয় ম্যাগনেটন</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>প্রতি টেসলায় বিপরীত মিটার এককে নিউক্লীয় ম্যাগনেটন</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T এককে নিউক্লীয় ম্যাগনেটন</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T এককে নিউক্লীয় ম্যাগনেটন</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>বোর ব্যাসার্ধ (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>সূক্ষ্ম গঠন ধ্রুবক (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>হার্ট্রি শক্তি (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV এককে হার্ট্রি শক্তি</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>সঞ্চালনের কোয়ান্টাম</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>সঞ্চালনের কোয়ান্টাম গুণ 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>রিডবার্গ ধ্রুবক (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>পারমাণবিক ভর একক-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>পারমাণবিক ভর একক-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>পারমাণবিক ভর একক-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>পারমাণবিক ভর একক-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>পারমাণবিক ভর একক-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>পারমাণবিক ভর একক-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>প্রথম হাইপারপোলারায়ণযোগ্যতার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>দ্বিতীয় হাইপারপোলারায়ণযোগ্যতার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>আধানের পারমাণবিক একক (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>আধান ঘনত্বের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>তড়িৎ প্রবাহের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>তড়িৎ দ্বিমেরু ভ্রামকের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>তড়িৎ ক্ষেত্রের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>তড়িৎ ক্ষেত্রের নতিমাত্রার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>তড়িৎ পোলারায়ণযোগ্যতার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>তড়িৎ বিভবের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>তড়িৎ চতুর্মেরু ভ্রামকের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>ক্রিয়ার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>শক্তির পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>বলের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>দৈর্ঘ্যের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>হার্জ-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>হার্জ-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>হার্জ-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>হার্জ-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>হার্জ-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>হার্জ-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>হার্জ-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133-এর অতিসূক্ষ্ম রূপান্তর কম্পাঙ্ক</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>বিপরীত সূক্ষ্ম গঠন ধ্রুবক (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>বিপরীত মিটার-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>বিপরীত মিটার-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>বিপরীত মিটার-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>বিপরীত মিটার-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>বিপরীত মিটার-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>বিপরীত মিটার-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>বিপরীত মিটার-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>জুল-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>জুল-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>জুল-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>জুল-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>জুল-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>জুল-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>জুল-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>কেলভিন-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>কেলভিন-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>কেলভিন-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>কেলভিন-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>কেলভিন-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>কেলভিন-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>কেলভিন-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>কিলোগ্রাম-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>কিলোগ্রাম-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>কিলোগ্রাম-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>কিলোগ্রাম-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>কিলোগ্রাম-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>কিলোগ্রাম-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>কিলোগ্রাম-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>সিলিকনের ল্যাটিস প্যারামিটার (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>দীপন কার্যকারিতা</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>শক্তির স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV এককে শক্তির স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>ক্রিয়ার স্বাভাবিক একক (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s এককে ক্রিয়ার স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>দৈর্ঘ্যের স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>ভরের স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>ভরবেগের স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c এককে ভরবেগের স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>সময়ের স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>বেগের স্বাভাবিক একক</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz এককে রিডবার্গ ধ্রুবক গুণ c</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV এককে রিডবার্গ ধ্রুবক গুণ hc</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J এককে রিডবার্গ ধ্রুবক গুণ hc</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>ফার্মি যুগ্মন ধ্রুবক</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>দুর্বল মিশ্রণ কোণ</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W ও Z-এর ভরের অনুপাত</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>টমসন প্রস্থচ্ছেদ (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>ইলেকট্রনের ভর (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u এককে ইলেকট্রনের ভর</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>ইলেকট্রনের ভরের শক্তি-সমতুল্য (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV এককে ইলেকট্রনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>হ্রাসকৃত কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>ইলেকট্রনের চিরায়ত ব্যাসার্ধ (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>ইলেকট্রনের আধান ও ভরের অনুপাত</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>ইলেকট্রন-ডিউটেরন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>ইলেকট্রন-ডিউটেরন ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>ইলেকট্রনের g গুণক (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>ইলেকট্রনের জাইরোম্যাগনেটিক অনুপাত (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T এককে ইলেকট্রনের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>ইলেকট্রন-হেলিয়ন ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>ইলেকট্রনের চৌম্বক ভ্রামক (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>ইলেকট্রনের চৌম্বক ভ্রামকের অসংগতি (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>ইলেকট্রনের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>ইলেকট্রনের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>ইলেকট্রনের মোলার ভর (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>ইলেকট্রন-মিউয়ন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>ইলেকট্রন-মিউয়ন ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>ইলেকট্রন-নিউট্রন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>ইলেকট্রন-নিউট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>ইলেকট্রন-প্রোটন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>ইলেকট্রন-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>ইলেকট্রনের আপেক্ষিক পারমাণবিক ভর (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>ইলেকট্রন-টাউ ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>ইলেকট্রন ও আলফা কণার ভরের অনুপাত</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>ইলেকট্রন ও আবৃত হেলিয়নের চৌম্বক ভ্রামকের অনুপাত</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>ইলেকট্রন ও আবৃত প্রোটনের চৌম্বক ভ্রামকের অনুপাত</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>ইলেকট্রন-ট্রাইটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>ইলেকট্রন ভোল্ট-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>ইলেকট্রন ভোল্ট-হার্ট্রি সম্পর্ক</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>ইলেকট্রন ভোল্ট-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>ইলেকট্রন ভোল্ট-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>ইলেকট্রন ভোল্ট-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>ইলেকট্রন ভোল্ট-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>ইলেকট্রন ভোল্ট-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>হার্ট্রি-পারমাণবিক ভর একক সম্পর্ক</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>হার্ট্রি-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>মিউয়নের কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>মিউয়ন-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>মিউয়নের g গুণক</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>মিউয়নের চৌম্বক ভ্রামক</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>মিউয়নের চৌম্বক ভ্রামকের অসংগতি</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>মিউয়নের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>মিউয়নের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>মিউয়নের ভর</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>মিউয়নের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV এককে মিউয়নের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u এককে মিউয়নের ভর</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>মিউয়নের মোলার ভর</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>মিউয়ন-নিউট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>মিউয়ন-প্রোটন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>মিউয়ন-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>মিউয়ন-টাউ ভর অনুপাত</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>মিউয়নের হ্রাসকৃত কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>টাউয়ের হ্রাসকৃত কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>টাউয়ের কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>টাউ-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>টাউয়ের ভর</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>টাউয়ের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u এককে টাউয়ের ভর</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>টাউয়ের মোলার ভর</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>টাউ-মিউয়ন ভর অনুপাত</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>টাউ-নিউট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>টাউ-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>প্রোটনের আধান ও ভরের অনুপাত</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>প্রোটনের কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>প্রোটন-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>প্রোটনের g গুণক (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>প্রোটনের জাইরোম্যাগনেটিক অনুপাত (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T এককে প্রোটনের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>প্রোটনের চৌম্বক ভ্রামক (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>প্রোটনের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>প্রোটনের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>প্রোটনের চৌম্বক আবরণ সংশোধন</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>প্রোটনের ভর (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>প্রোটনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV এককে প্রোটনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u এককে প্রোটনের ভর</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>প্রোটনের মোলার ভর (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>প্রোটন-মিউয়ন ভর অনুপাত</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>প্রোটন-নিউট্রন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>প্রোটন-নিউট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>প্রোটনের আপেক্ষিক পারমাণবিক ভর (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>প্রোটনের আধান ব্যাসার্ধ (বর্গের গড়ের বর্গমূল)</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>প্রোটন-টাউ ভর অনুপাত</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>প্রোটনের হ্রাসকৃত কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>আবৃত প্রোটনের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T এককে আবৃত প্রোটনের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>আবৃত প্রোটনের চৌম্বক ভ্রামক</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>আবৃত প্রোটনের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>আবৃত প্রোটনের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>নিউট্রনের কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>নিউট্রন-ইলেকট্রন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>নিউট্রন-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>নিউট্রনের g গুণক (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>নিউট্রনের জাইরোম্যাগনেটিক অনুপাত (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T এককে নিউট্রনের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>নিউট্রনের চৌম্বক ভ্রামক (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>নিউট্রনের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>নিউট্রনের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>নিউট্রনের ভর (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>নিউট্রনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV এককে নিউট্রনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u এককে নিউট্রনের ভর</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>নিউট্রনের মোলার ভর (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>নিউট্রন-মিউয়ন ভর অনুপাত</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>নিউট্রন-প্রোটন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>নিউট্রন-প্রোটন ভর পার্থক্য</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>নিউট্রন-প্রোটন ভর পার্থক্যের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV এককে নিউট্রন-প্রোটন ভর পার্থক্যের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u এককে নিউট্রন-প্রোটন ভর পার্থক্য</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>নিউট্রন-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>নিউট্রনের আপেক্ষিক পারমাণবিক ভর (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>নিউট্রন-টাউ ভর অনুপাত</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>নিউট্রন ও আবৃত প্রোটনের চৌম্বক ভ্রামকের অনুপাত</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>নিউট্রনের হ্রাসকৃত কম্পটন তরঙ্গদৈর্ঘ্য</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>ডিউটেরন-ইলেকট্রন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>ডিউটেরন-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>ডিউটেরনের g গুণক</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>ডিউটেরনের চৌম্বক ভ্রামক</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>ডিউটেরনের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>ডিউটেরনের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>ডিউটেরনের ভর</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>ডিউটেরনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV এককে ডিউটেরনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u এককে ডিউটেরনের ভর</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>ডিউটেরনের মোলার ভর</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>ডিউটেরন-নিউট্রন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>ডিউটেরন-প্রোটন চৌম্বক ভ্রামক অনুপাত</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>ডিউটেরন-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>ডিউটেরনের আপেক্ষিক পারমাণবিক ভর (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>ডিউটেরনের আধান ব্যাসার্ধ (বর্গের গড়ের বর্গমূল)</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>ট্রাইটন-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>ট্রাইটনের g গুণক (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>ট্রাইটনের চৌম্বক ভ্রামক (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>ট্রাইটনের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>ট্রাইটনের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>ট্রাইটনের ভর (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>ট্রাইটনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV এককে ট্রাইটনের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u এককে ট্রাইটনের ভর</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>ট্রাইটনের মোলার ভর (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>ট্রাইটন-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>ট্রাইটনের আপেক্ষিক পারমাণবিক ভর (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>ট্রাইটন ও প্রোটনের চৌম্বক ভ্রামকের অনুপাত</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>হেলিয়ন-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>হেলিয়নের g গুণক (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>হেলিয়নের চৌম্বক ভ্রামক (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>হেলিয়নের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>হেলিয়নের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>হেলিয়নের ভর (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>হেলিয়নের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV এককে হেলিয়নের ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u এককে হেলিয়নের ভর</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>হেলিয়নের মোলার ভর (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>হেলিয়ন-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>হেলিয়নের আপেক্ষিক পারমাণবিক ভর (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>হেলিয়নের আবরণ সরণ</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>আবৃত হেলিয়নের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T এককে আবৃত হেলিয়নের জাইরোম্যাগনেটিক অনুপাত</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>আবৃত হেলিয়নের চৌম্বক ভ্রামক</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>আবৃত হেলিয়নের চৌম্বক ভ্রামক ও বোর ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>আবৃত হেলিয়নের চৌম্বক ভ্রামক ও নিউক্লীয় ম্যাগনেটনের অনুপাত</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>আবৃত হেলিয়ন ও প্রোটনের চৌম্বক ভ্রামকের অনুপাত</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>আবৃত হেলিয়ন ও আবৃত প্রোটনের চৌম্বক ভ্রামকের অনুপাত</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>আলফা কণার ভর</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u এককে আলফা কণার ভর</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>আলফা কণার ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV এককে আলফা কণার ভরের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>আলফা কণা-ইলেকট্রন ভর অনুপাত</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>আলফা কণা-প্রোটন ভর অনুপাত</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>আলফা কণার আধান ব্যাসার্ধ (বর্গের গড়ের বর্গমূল)</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>আলফা কণার মোলার ভর</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>আলফা কণার আপেক্ষিক পারমাণবিক ভর (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>পারমাণবিক ভর ধ্রুবক (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>অ্যাভোগাড্রো ধ্রুবক</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>বোল্টজম্যান ধ্রুবক (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K এককে বোল্টজম্যান ধ্রুবক</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K এককে বোল্টজম্যান ধ্রুবক</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>প্রতি কেলভিনে বিপরীত মিটার এককে বোল্টজম্যান ধ্রুবক</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>ইলেকট্রন ভোল্ট (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ফ্যারাডে ধ্রুবক (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>প্রথম বিকিরণ ধ্রুবক (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>বর্ণালি বিকিরণ-দীপ্তির জন্য প্রথম বিকিরণ ধ্রুবক</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>মোলার গ্যাস ধ্রুবক (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>লশমিট ধ্রুবক (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>লশমিট ধ্রুবক (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>মোলার প্লাঙ্ক ধ্রুবক</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>দ্বিতীয় বিকিরণ ধ্রুবক (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>স্টেফান-বোল্টজম্যান ধ্রুবক (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>আদর্শ Si-এর ল্যাটিস ব্যবধান (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>পারমাণবিক ভর ধ্রুবকের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV এককে পারমাণবিক ভর ধ্রুবকের শক্তি-সমতুল্য</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>পারমাণবিক ভর একক-ইলেকট্রন ভোল্ট সম্পর্ক</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>মোলার ভর ধ্রুবক (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>কার্বন-12-এর মোলার ভর</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>আদর্শ গ্যাসের মোলার আয়তন (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>আদর্শ গ্যাসের মোলার আয়তন (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>সিলিকনের মোলার আয়তন</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>সাকুর-টেট্রোড ধ্রুবক (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>সাকুর-টেট্রোড ধ্রুবক (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>ভীনের কম্পাঙ্ক সরণ সূত্রের ধ্রুবক</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>ভীনের তরঙ্গদৈর্ঘ্য সরণ সূত্রের ধ্রুবক</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>প্রমাণ বায়ুমণ্ডলীয় চাপ (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>প্রমাণ অবস্থার চাপ (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>অ্যাংস্ট্রম স্টার (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>তামার x একক</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>মলিবডেনামের x একক</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>চুম্বকায়নযোগ্যতার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>ভরের পারমাণবিক একক (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>ভরবেগের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>ভেদনযোগ্যতার পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>সময়ের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>বেগের পারমাণবিক একক</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>হার্ট্রি-হার্জ সম্পর্ক</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>হার্ট্রি-বিপরীত মিটার সম্পর্ক</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>হার্ট্রি-জুল সম্পর্ক</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>হার্ট্রি-কেলভিন সম্পর্ক</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>হার্ট্রি-কিলোগ্রাম সম্পর্ক</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD-তে d ও p-এর আবরণ পার্থক্য</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT-তে t ও p-এর আবরণ পার্থক্য</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>পাই (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>অয়লার সংখ্যা (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>সোনালি অনুপাত (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>অয়লার-মাসকেরোনি ধ্রুবক (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>সূর্যের নামিক ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>সূর্যের নামিক মোট বিকিরণ তীব্রতা</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>সূর্যের নামিক দীপ্তি</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>সূর্যের নামিক কার্যকর তাপমাত্রা</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>সূর্যের নামিক ভর প্যারামিটার</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>পৃথিবীর নামিক বিষুবীয় ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>পৃথিবীর নামিক মেরু ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>পৃথিবীর নামিক ভর প্যারামিটার</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>বৃহস্পতির নামিক বিষুবীয় ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>বৃহস্পতির নামিক মেরু ব্যাসার্ধ</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>বৃহস্পতির নামিক ভর প্যারামিটার</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>TCB-এর তুলনায় TCG-এর হারকে এক থেকে বিয়োগ করে পাওয়া গড় মান</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>সূর্যের ভর প্যারামিটার (TCB-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>সূর্যের ভর প্যারামিটার (TDB-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>পৃথিবীর বিষুবীয় ব্যাসার্ধ (TT-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>পৃথিবীর গতিশীল আকৃতি গুণক</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>পৃথিবীর গতিশীল আকৃতি গুণকের সময়গত পরিবর্তনের হার</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>ভূকেন্দ্রিক মহাকর্ষ ধ্রুবক (TCB-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>ভূকেন্দ্রিক মহাকর্ষ ধ্রুবক (TT-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>ভূকেন্দ্রিক মহাকর্ষ ধ্রুবক (TDB-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>জিওয়েডের বিভব</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>পৃথিবীর নামিক গড় কৌণিক বেগ (TT-সামঞ্জস্যপূর্ণ)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>চাঁদ ও পৃথিবীর ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>সূর্য ও বুধের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>সূর্য ও শুক্রের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>সূর্য ও মঙ্গলের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>সূর্য ও বৃহস্পতির ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>সূর্য ও শনির ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>সূর্য ও ইউরেনাসের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>সূর্য ও নেপচুনের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>সূর্য ও (134340) প্লুটোর ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>সূর্য ও (136199) এরিসের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) সেরেস ও সূর্যের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) প্যালাস ও সূর্যের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) ভেস্টা ও সূর্যের ভরের অনুপাত</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0-এ ক্রান্তিবৃত্তের গড় নতি</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>ক্ষেত্র</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>উপক্ষেত্র</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>কোনো মিল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>একক</translation>
    </message>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>ধ্রুবক</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>মৌলিক</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>বৈজ্ঞানিক (চওড়া)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>বৈজ্ঞানিক (সরু)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>নিজস্ব কীপ্যাড</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>প্রিসেট অনুলিপি করুন</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>সারি:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>কলাম:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>প্রিসেট:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>সারি</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>কলাম</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>লেবেল</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>আচরণ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>টেক্সট</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>নির্বাচিত লেআউট দিয়ে সারণিটি প্রতিস্থাপন করতে &quot;প্রিসেট অনুলিপি করুন&quot;-এ ক্লিক করুন।</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>সম্পাদনা করতে কোনো লেবেল বা টেক্সট ঘরে দুবার ক্লিক করুন। লেবেল বোতামে দেখানো হয়। টেক্সট রাশিতে যোগ করা হয়।</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>অ্যাপ ডায়াগনস্টিকস</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>ক্লিপবোর্ডে অনুলিপি করুন</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>সেকেন্ড</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>মিটার</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>কিলোগ্রাম</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>অ্যাম্পিয়ার</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>কেলভিন</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>মোল</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>ক্যান্ডেলা</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>রেডিয়ান</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>স্টেরেডিয়ান</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>হার্জ</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>নিউটন</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>প্যাসকেল</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>জুল</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>ওয়াট</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>কুলম্ব</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>ভোল্ট</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>ফ্যারাড</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ওহম</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>সিমেন্স</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>ওয়েবার</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>টেসলা</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>হেনরি</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>ডিগ্রি সেলসিয়াস</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>লুমেন</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>লাক্স</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>বেকেরেল</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>গ্রে</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>সিভার্ট</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>ক্যাটাল</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>ঘনমিটার</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>ঘনমিলিমিটার</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>ঘনসেন্টিমিটার</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>ঘনডেসিমিটার</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>ঘনকিলোমিটার</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>বর্গমিলিমিটার</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>বর্গকিলোমিটার</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>বর্গমিটার</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>মিনিট</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ঘণ্টা</translation>
    </message>
    <message>
        <source>day</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>জ্যোতির্বিজ্ঞান একক</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>ডিগ্রি</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>আর্কমিনিট</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>আর্কসেকেন্ড</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>মিলিআর্কসেকেন্ড</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>মাইক্রোআর্কসেকেন্ড</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>হেক্টর</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>লিটার</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>মেট্রিক টন</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>ডাল্টন</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>ইলেকট্রন ভোল্ট</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>একর</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>অ্যাংস্ট্রম</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>বায়ুমণ্ডলীয় চাপ</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>পারমাণবিক ভর একক</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>বার</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>বিট</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>ব্রিটিশ তাপীয় একক</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>বাইট</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>ক্যালরি</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>ক্যারাট</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>কাপ</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>কাপ (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>কাপ (জাপানি)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>কাপ (মার্কিন)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>ডিগ্রি ফারেনহাইট</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>ফ্যাদম</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>তরল আউন্স (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>তরল আউন্স (মার্কিন)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>তরল ড্রাম (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>তরল ড্রাম (মার্কিন)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>ফুট</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>বর্গফুট</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>ঘনফুট</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>ফার্লং</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>গ্যালন (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>গ্যালন (মার্কিন)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>গিল (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>গিল (মার্কিন)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>গ্রেডিয়ান</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>গ্রেন</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>গ্রাম</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>হার্টলি</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>হার্ট্রি শক্তি একক</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>অশ্বক্ষমতা</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>ইঞ্চি</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>বর্গইঞ্চি</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>ঘনইঞ্চি</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>ক্যারেট (সোনার বিশুদ্ধতা)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>নট (বেগের একক)</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>আলোক-মিনিট</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>আলোক-সেকেন্ড</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>আলোকবর্ষ</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>লং টন</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>মাইল</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>বর্গমাইল</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>ঘনমাইল</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>মাইল প্রতি ঘণ্টা</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>কিলোমিটার প্রতি ঘণ্টা</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>ন্যাট</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>নটিক্যাল মাইল</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>আউন্স</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>পারসেক</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>পাইন্ট (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>পাইন্ট (মার্কিন)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>পাউন্ড</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>পাউন্ড প্রতি বর্গইঞ্চি</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>কোয়ার্ট (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>কোয়ার্ট (মার্কিন)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>তেলের ব্যারেল</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>বিয়ারের ব্যারেল (মার্কিন)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>রড</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>বর্গগজ</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>ঘনগজ</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>শর্ট টন</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>স্টোন</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>টেবিল চামচ</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>টেবিল চামচ (অস্ট্রেলীয়)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>টেবিল চামচ (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>টেবিল চামচ (মার্কিন)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>ডেজার্ট চামচ</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>চা চামচ</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>চা চামচ (ইম্পেরিয়াল)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>চা চামচ (মার্কিন)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>টর</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>পূর্ণ ঘূর্ণন</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>আবর্তন</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>আবর্তন প্রতি মিনিট</translation>
    </message>
    <message>
        <source>week</source>
        <translation>সপ্তাহ</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>কিলোওয়াট ঘণ্টা</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>মিলিমিটার পারদ</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>কোয়াড</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>গজ</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>জুলিয়ান শতাব্দী</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>জুলিয়ান বছর</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>নাক্ষত্র বছর</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>ক্রান্তীয় বছর</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>বর্তমান ফলাফল:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>নির্বাচনের ফলাফল: প্রযোজ্য নয়</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>নির্বাচনের ফলাফল:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>নির্বাচনের ফলাফল: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>ব্যবহারকারীর একক</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>একক</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>ব্যবহারকারীর ফাংশন</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>আর্গুমেন্ট</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>রাশি</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 একটি সংরক্ষিত নাম, অনুগ্রহ করে অন্য নাম বেছে নিন</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 একটি বৈশ্বিক ব্যবহারকারী সংজ্ঞা এবং এই সেশনে এটি পুনর্নির্ধারণ করা যায় না।</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 একটি চলকের নাম, অনুগ্রহ করে অন্য নাম বেছে নিন অথবা চলকটি মুছুন</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>আর্গুমেন্ট %1 একাধিকবার ব্যবহৃত হয়েছে</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 একটি অন্তর্নির্মিত এককের নাম, অনুগ্রহ করে অন্য নাম বেছে নিন</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>একক শূন্য হতে পারবে না</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 একটি ব্যবহারকারী ফাংশনের নাম, অনুগ্রহ করে অন্য নাম বেছে নিন অথবা ফাংশনটি মুছুন</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>সিনট্যাক্স ত্রুটি</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN-এর ওপর কোনো প্রক্রিয়া চালানো যায় না</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>গণনা বাতিল হয়েছে - সাংখ্যিক অস্থিতিশীলতা দেখা দিয়েছে</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>আন্ডারফ্লো - অতি ক্ষুদ্র ফলাফলটি Quarkulator-এর সংখ্যার পরিসরের বাইরে</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>ওভারফ্লো - অতি বৃহৎ ফলাফলটি Quarkulator-এর সংখ্যার পরিসরের বাইরে</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>শূন্য দিয়ে ভাগ</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>ওভারফ্লো - যৌক্তিক ফলাফল সর্বোচ্চ 256 বিট ছাড়িয়ে গেছে</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>ওভারফ্লো - পূর্ণসংখ্যার ফলাফল পূর্ণসংখ্যার সর্বোচ্চ সীমা ছাড়িয়ে গেছে</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>অত্যধিক সময়সাপেক্ষ - গণনা প্রত্যাখ্যান করা হয়েছে</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>মাত্রার অমিল - ভিন্ন মাত্রার রাশির তুলনা, যোগ ইত্যাদি করা যায় না</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>অবৈধ মাত্রা - প্রক্রিয়াটির জন্য মাত্রাহীন আর্গুমেন্ট প্রয়োজন হতে পারে</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>এই আর্গুমেন্টগুলোর জন্য প্রক্রিয়াটি সংজ্ঞায়িত নয়</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN-কে আর্গুমেন্ট হিসেবে গ্রহণ করে না</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>আর্গুমেন্টের ডোমেনে অসংজ্ঞায়িত</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>ফলাফল পরিসরের বাইরে</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>অভ্যন্তরীণ ত্রুটি, অনুগ্রহ করে বাগটি জানান</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>গণনাটি অত্যধিক ব্যয়বহুল</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>আর্গুমেন্টের সংখ্যা ভুল</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>অবৈধ মাত্রা - ফাংশনটির জন্য মাত্রাহীন আর্গুমেন্ট প্রয়োজন হতে পারে</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>অবৈধ রাশি</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>অজানা একক</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>অজানা ফাংশন বা চলক</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>পুনরাবৃত্তি (রিকার্শন) সমর্থিত নয়</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>সংরক্ষিত সংজ্ঞাটি ক্ষতিগ্রস্ত; অনুগ্রহ করে ফাংশনটি আবার সংজ্ঞায়িত করুন</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>রূপান্তরের লক্ষ্য অবশ্যই একটি একক হতে হবে</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>রূপান্তর ব্যর্থ - মাত্রার অমিল</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON নথি</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>সাধারণ টেক্সট নথি</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML নথি</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>সর্বোচ্চ মান</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>সর্বনিম্ন মান</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>গুণফল</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>যোগফল</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>ধারার যোগফল</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>গণনা সংখ্যা</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>তালিকা লিটারাল</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>চাপের ডিগ্রি</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>চাপের গ্রেডিয়ান</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>রেডিয়ান</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>পূর্ণ ঘূর্ণন</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>পরম মান</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>ঘনমূল</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>ঊর্ধ্বমুখী আসন্নীকরণ (সিলিং)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>নিম্নমুখী আসন্নীকরণ (ফ্লোর)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>ভগ্নাংশ অংশ</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>পূর্ণসংখ্যা অংশ</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>অর্ধেককে শূন্য থেকে দূরে আসন্নীকরণ</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; সূক্ষ্মতা]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>অর্ধেককে জোড়ের দিকে আসন্নীকরণ</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>চিহ্ন ফাংশন</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n-তম মূল</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>বর্গমূল</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>শূন্যের দিকে আসন্নীকরণ (ছাঁটাই)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>বাইনারি রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>প্যাডযুক্ত বাইনারি রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>দশমিক রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>হেক্সাডেসিমেল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>প্যাডযুক্ত হেক্সাডেসিমেল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>অক্টাল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>প্যাডযুক্ত অক্টাল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>যৌক্তিক AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>বিটের আকারে মাস্ক করা</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>যৌক্তিক NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>যৌক্তিক OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>সেট বিটের সংখ্যা (হ্যামিং ওজন)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>গাণিতিক বাম সরণ</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>গাণিতিক ডান সরণ</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>একটি মানের চিহ্ন-সম্প্রসারণ</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>যৌক্তিক XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>পদার্থের ভর</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>মোলারিটি</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>মোলার ভর</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>সমাবেশ (দ্বিপদী সহগ)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>বিন্যাস (সাজানো)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>জটিল অনুবন্ধী</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>কাল্পনিক অংশ</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>জটিল সংখ্যার দশা</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>বাস্তব অংশ</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>আয়তাকার জটিল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>ত্রিকোণমিতিক জটিল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>সূচকীয় জটিল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>cis জটিল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>ফেজার জটিল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>ইউনিক্স টাইমস্ট্যাম্পকে তারিখে রূপান্তর</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>ইউনিক্স_টাইমস্ট্যাম্প; GMT থেকে x ঘণ্টার ব্যবধান</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>তারিখকে ইউনিক্স টাইমস্ট্যাম্পে রূপান্তর</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT থেকে x ঘণ্টার ব্যবধান</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>সূচকীয় ফাংশন</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>স্বাভাবিক লগারিদম</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>যেকোনো ভিত্তিতে লগারিদম</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>ভিত্তি; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>সাধারণ লগারিদম</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>বাইনারি লগারিদম</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 বাইনারি মান ডিকোড</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; সূচক_বিট; অর্থপূর্ণ_অংশের_বিট [; সূচক_বায়াস]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64-বিট দ্বি-সূক্ষ্মতা মান ডিকোড</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64-বিট দ্বি-সূক্ষ্মতা মান এনকোড</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64-বিট দ্বি-সূক্ষ্মতায় আসন্নীকরণের অবশেষ</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 বাইনারি মান এনকোড</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32-বিট একক-সূক্ষ্মতায় আসন্নীকরণের অবশেষ</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16-বিট অর্ধ-সূক্ষ্মতা মান ডিকোড</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16-বিট অর্ধ-সূক্ষ্মতা মান এনকোড</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16-বিট অর্ধ-সূক্ষ্মতায় আসন্নীকরণের অবশেষ</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128-বিট চতুর্গুণ-সূক্ষ্মতা মান ডিকোড</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128-বিট চতুর্গুণ-সূক্ষ্মতা মান এনকোড</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128-বিট চতুর্গুণ-সূক্ষ্মতায় আসন্নীকরণের অবশেষ</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64-বিট দ্বি-সূক্ষ্মতা মানে আসন্নীকরণ</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32-বিট একক-সূক্ষ্মতা মানে আসন্নীকরণ</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16-বিট অর্ধ-সূক্ষ্মতা মানে আসন্নীকরণ</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128-বিট চতুর্গুণ-সূক্ষ্মতা মানে আসন্নীকরণ</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32-বিট একক-সূক্ষ্মতা মান ডিকোড</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32-বিট একক-সূক্ষ্মতা মান এনকোড</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>ইউক্লিডীয় মডুলো</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>মান; মডুলাস</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>গরিষ্ঠ সাধারণ গুণনীয়ক</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>পূর্ণসংখ্যা ভাগফল</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>ভাজ্য; ভাজক</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>লঘিষ্ঠ সাধারণ গুণিতক</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>মডুলো</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>মডুলার ঘাত</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>ভিত্তি; সূচক; মডুলাস</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>ষাটভিত্তিক রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>প্রকৌশল রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>মূলদ রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>বৈজ্ঞানিক রূপে রূপান্তর</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>রাশির সাংখ্যিক মান</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>দ্বিপদী ক্রমযোজিত বণ্টন ফাংশন</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>সর্বোচ্চ; প্রচেষ্টা; সম্ভাবনা</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>দ্বিপদী বণ্টনের গড়</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>প্রচেষ্টা; সম্ভাবনা</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>দ্বিপদী সম্ভাবনা ভর ফাংশন</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>সাফল্য; প্রচেষ্টা; সম্ভাবনা</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>দ্বিপদী বণ্টনের ভেদাঙ্ক</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>হাইপারজ্যামিতিক ক্রমযোজিত বণ্টন ফাংশন</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>সর্বোচ্চ; মোট; সাফল্য; প্রচেষ্টা</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>হাইপারজ্যামিতিক বণ্টনের গড়</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>মোট; সাফল্য; প্রচেষ্টা</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>হাইপারজ্যামিতিক সম্ভাবনা ভর ফাংশন</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>সংখ্যা; মোট; সাফল্য; প্রচেষ্টা</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>হাইপারজ্যামিতিক বণ্টনের ভেদাঙ্ক</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>পয়সন ক্রমযোজিত বণ্টন ফাংশন</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>ঘটনা; গড়_ঘটনা</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>পয়সন বণ্টনের গড়</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>গড়_ঘটনা</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>পয়সন সম্ভাবনা ভর ফাংশন</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>পয়সন বণ্টনের ভেদাঙ্ক</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>দৈব দশমিক সংখ্যা</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[অঙ্ক]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>দৈব পূর্ণসংখ্যা</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>সর্বোচ্চ [; সর্বনিম্ন]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>ত্রুটি ফাংশন</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>পরিপূরক ত্রুটি ফাংশন</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>ফ্যাক্টোরিয়ালের সম্প্রসারণ [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>পরম বিচ্যুতি</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>গড় (গাণিতিক গড়)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>গড়</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>জ্যামিতিক গড়</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>মধ্যক পরম বিচ্যুতি</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>মধ্যক (50তম শতাংশক)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>সমগ্রকের পরিমিত ব্যবধান (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>নমুনার পরিমিত ব্যবধান (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>সমগ্রকের ভেদাঙ্ক (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>নমুনার ভেদাঙ্ক (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>ম্যাট্রিক্সের কলাম সংখ্যা</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>সমগ্রকের সহসম্পর্ক ম্যাট্রিক্স (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>নমুনার সহসম্পর্ক ম্যাট্রিক্স (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>সমগ্রকের সহভেদাঙ্ক ম্যাট্রিক্স (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>নমুনার সহভেদাঙ্ক ম্যাট্রিক্স (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>ভেক্টর গুণফল</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>নির্ণায়ক</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>স্কেলার গুণফল</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>ম্যাট্রিক্স সমতল করা</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>বিপরীত ম্যাট্রিক্স</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>ভেক্টর বা ম্যাট্রিক্সের নর্ম</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>ম্যাট্রিক্সের র‍্যাঙ্ক</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>ম্যাট্রিক্সের সারি সংখ্যা</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>তালিকা বা ম্যাট্রিক্সের আকৃতি</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>ম্যাট্রিক্সের ট্রেস</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>ম্যাট্রিক্সের ট্রান্সপোজ</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>বিপরীত কোসাইন</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>বিপরীত অধিবৃত্তীয় কোসাইন</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>বিপরীত সাইন</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>বিপরীত ট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>দুই আর্গুমেন্টের বিপরীত ট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>বিপরীত অধিবৃত্তীয় সাইন</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>বিপরীত অধিবৃত্তীয় ট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>কোসাইন</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>অধিবৃত্তীয় কোসাইন</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>কোসাইন যোগ কাল্পনিক সাইন</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>কোট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>কোসেক্যান্ট</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>সেক্যান্ট</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>সাইন</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>অধিবৃত্তীয় সাইন</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>ট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>অধিবৃত্তীয় ট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>পাটিগণিত</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>রসায়ন</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>জটিল সংখ্যা</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>সমাবেশতত্ত্ব</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>সম্ভাবনা</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>পরিসংখ্যান</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>একত্রীকরণ</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>দৈব সংখ্যা</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>ভিত্তি রূপান্তর</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>সংখ্যার ফরম্যাট</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>পূর্ণসংখ্যার পাটিগণিত</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>বিশেষ ফাংশন</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>সূচকীয় ও লগারিদমীয়</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>কোণ রূপান্তর</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>ত্রিকোণমিতি</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>বিটভিত্তিক</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>ভাসমান বিন্দু</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>তারিখ ও সময়</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>রৈখিক বীজগণিত</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>সব</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>শনাক্তকারী</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>ক্ষেত্র</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>কোনো মিল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>ফাংশন</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>ওপরের সব গণনা সরান</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>এই গণনাটি সরান</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>নিচের সব গণনা সরান</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ইতিহাস</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>রাশি সম্পাদক</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দৃশ্য</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>ফলাফল স্ক্রল</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>ধ্রুবক খুঁজুন</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>ইতিহাসের আগের রাশি</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>ইতিহাসের পরের রাশি</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>বড় করে দেখুন</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ছোট করে দেখুন</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>ফলাফল এক পৃষ্ঠা ওপরে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>ফলাফল এক পৃষ্ঠা নিচে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>ফলাফল এক লাইন ওপরে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>ফলাফল এক লাইন নিচে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>প্রথম ফলাফলে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>শেষ ফলাফলে স্ক্রল করুন</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>কীবোর্ড শর্টকাট</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>অ্যাকশন খুঁজুন(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>অ্যাকশন, বিভাগ বা শর্টকাট দিয়ে খুঁজুন</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>অ্যাকশন</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ডিফল্ট</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>নিজস্ব</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>একটি ঘরে ক্লিক করে একটি শর্টকাট চাপুন। এটি নিষ্ক্রিয় করতে বা ডিফল্টে ফেরাতে সারির মেনু ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>সব ডিফল্টে ফেরান</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>একটি &quot;নিজস্ব&quot; ঘরে ক্লিক করে আপনার শর্টকাট চাপুন। কোনো শর্টকাট নিষ্ক্রিয় করতে বা ডিফল্টে ফেরাতে সারির মেনু ব্যবহার করুন। একটি ক্রমে সর্বোচ্চ চারটি কী-সমন্বয় থাকতে পারে।</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1-এর জন্য নিজস্ব শর্টকাট</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1-এর শর্টকাট বিকল্প</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>শর্টকাট নিষ্ক্রিয় করুন</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>ডিফল্টে ফেরান</translation>
    </message>
    <message>
        <source>None</source>
        <translation>কিছুই নয়</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>এই শর্টকাটটি নিষ্ক্রিয়।</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>নিজস্ব শর্টকাট: %1।</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>ডিফল্ট শর্টকাট ব্যবহার করে: %1।</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>রাশি সম্পাদকে কাজ করে।</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>সক্রিয় Quarkulator উইন্ডোতে কাজ করে।</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>শর্টকাট রেকর্ড করলে বিদ্যমান বিকল্পগুলো প্রতিস্থাপিত হয়।</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>সিস্টেমের শর্টকাট Quarkulator-এ পৌঁছানোর আগেই সিস্টেম সেগুলো ধরে ফেলতে পারে।</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>শর্টকাট চাপুন...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>নিষ্ক্রিয়</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>ডিফল্ট ব্যবহার করুন</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>অবৈধ শর্টকাট</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>নির্ধারণ করার জন্য একটি কী-সমন্বয় বেছে নিন।</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>সংরক্ষিত কী</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter ও Return রাশির মান নির্ণয় করে, Escape পপআপ বন্ধ করে এবং Tab ফোকাস সরায়। অন্য একটি শর্টকাট বেছে নিন।</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>শর্টকাট আগেই নির্ধারিত</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>এই শর্টকাটটির সঙ্গে সংঘাত রয়েছে:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>এটি পুনরায় নির্ধারণ করে সংঘাতপূর্ণ বাঁধনগুলো সরাবেন? একই কী দিয়ে শুরু হওয়া ক্রমের সঙ্গে ছোট ক্রমেরও সংঘাত হয়।</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>পুনরায় নির্ধারণ</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>রাশির মান নির্ণয়</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>যোগ</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>বিয়োগ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>গুণ</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>ভাগ</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>দশমিক বিভাজক</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>রাশি মুছুন</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>বৈজ্ঞানিক রূপ</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>বাম বন্ধনী</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>ডান বন্ধনী</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>ঘাত</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>বর্গমূল</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n-তম মূল</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>সাধারণ লগারিদম</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>মডুলো</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>ব্যাকস্পেস</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>প্রসঙ্গভিত্তিক শতাংশ</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>ফ্যাক্টোরিয়াল</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>পাই</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>শেষ ফলাফল</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>বর্গ</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>আর্গুমেন্ট বিভাজক</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>সূচকীয় ফাংশন</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>স্বাভাবিক লগারিদম</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>সাইন</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>বিপরীত সাইন</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>কোসাইন</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>বিপরীত কোসাইন</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>ট্যানজেন্ট</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>বিপরীত ট্যানজেন্ট</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>বৈশ্বিক ব্যবহারকারী চলক</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>বৈশ্বিক ব্যবহারকারী ফাংশন</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>বৈশ্বিক ব্যবহারকারী একক</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>রেখে দিন</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>ব্যক্তিগত করুন...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>নিষ্ক্রিয়(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>নিষ্ক্রিয় করুন(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>নিষ্ক্রিয় করুন</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>নেভিগেশন</translation>
    </message>
    <message>
        <source>View</source>
        <translation>দৃশ্য</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>অন্যান্য</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>সাধারণ টেক্সট(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>ইমপোর্ট(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>ব্যবহারকারীর সংজ্ঞা(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>নতুন ট্যাব(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>নতুন ব্যক্তিগত ট্যাব(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>নতুন উইন্ডো(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>খুলুন(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>নাম পরিবর্তন(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>প্রতিলিপি(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>ইতিহাস মুছুন(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>ট্যাব বন্ধ করুন(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>বন্ধ ট্যাব আবার খুলুন(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>সেশন ফোল্ডার খুলুন(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>প্রস্থান(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>পূর্বাবস্থায় ফেরান(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>রাশি মুছুন(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>রিসেট(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>শেষ ফলাফল অনুলিপি করুন(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>অনুলিপি(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>রাশি নির্বাচন করুন(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>বন্ধনীতে আবদ্ধ করুন(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>ধ্রুবক(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>পূর্ণ পর্দা মোড(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>ফাংশন(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>ইতিহাস(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>মৌলিক(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>বৈজ্ঞানিক (চওড়া)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>বৈজ্ঞানিক (সরু)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>নিজস্ব(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>সূত্রের বই(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>স্ট্যাটাস বার(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>প্রধান মেনু(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>ব্যবহারকারীর চলক(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>বিটফিল্ড</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>বাম(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>ডান(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>ওপর(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>নিচ(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>প্যানেল বন্ধ করুন(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>ব্যবহারকারীর ফাংশন(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>ব্যবহারকারীর একক(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>ডিগ্রি(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>রেডিয়ান(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>গ্রেডিয়ান(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>পূর্ণ ঘূর্ণন(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>আবর্তন(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>সবসময় ওপরে(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>চালুর সময় একটি ব্যক্তিগত ট্যাব খুলুন</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator চালু হলেই একটি নতুন ব্যক্তিগত ট্যাব খুলে তাতে ফোকাস দিন।</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>বিদ্যমান উইন্ডো সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>নতুন উইন্ডো খুলুন</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>নতুন ট্যাব খুলুন</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>স্বয়ংক্রিয়ভাবে ans যোগ(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>নতুন রাশি +, -, * বা / দিয়ে শুরু হলে Quarkulator প্রথমে &quot;ans&quot; যোগ করে।</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>স্বয়ংক্রিয় সম্পূর্ণকরণ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter দিয়ে গ্রহণ(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>তীর কী দিয়ে আগে নির্বাচন না করেই Enter চেপে বর্তমান স্বয়ংসম্পূর্ণ প্রস্তাব গ্রহণ করুন।</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>অন্তর্নির্মিত ফাংশন(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>অন্তর্নির্মিত চলক(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>একক(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>ব্যবহারকারীর ফাংশন(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>ব্যবহারকারীর চলক(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>মান নির্ণয়ের পরে রাশি রেখে দিন</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter চাপার পরে লেখা রাশিটি সম্পাদকে নির্বাচিত অবস্থায় রেখে দিন।</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>সংখ্যার ফরম্যাট...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>সব সেটিংস রিসেট...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>কীবোর্ড শর্টকাট(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>নিজস্ব কীপ্যাড সম্পাদনা(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>বড় করে দেখুন(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ছোট করে দেখুন(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>পরের সেশন ট্যাব বা প্যানেল</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>আগের সেশন ট্যাব বা প্যানেল</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>পরের নিয়ন্ত্রণে ফোকাস</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>আগের নিয়ন্ত্রণে ফোকাস</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>প্রকাশরূপ &amp;&amp; সূক্ষ্মতা...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>কখনো না</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>সবসময়</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>শুধু এক লাইনের রাশির জন্য</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>ফলাফলের সরাসরি পূর্বরূপ দেখান(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>প্রস্থানের সময় উইন্ডোর অবস্থান সংরক্ষণ(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>সিনট্যাক্স হাইলাইটিং(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>ইনপুটে অঙ্কগুলো গুচ্ছবদ্ধ করুন(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>নির্বাচিত সংখ্যার ফরম্যাট অনুযায়ী ইনপুটের অঙ্কগুলো গুচ্ছবদ্ধ করুন।</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>স্বয়ংক্রিয় ইনপুট সমন্বয়(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>অপারেটর, ফাঁকা স্থান, বন্ধনী ও ঘাত স্বয়ংক্রিয়ভাবে সমন্বয় করুন এবং ইনপুটকে বৈধ অক্ষরে সীমিত রাখুন।</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>মিটমিটে কার্সর(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>রাশি সম্পাদকে কার্সরটি মিটমিট করবে।</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape সম্পাদক মুছে দেয়(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>কোনো পপআপ বা পূর্বরূপ বন্ধ করার পরে Escape দিয়ে ফোকাসে থাকা রাশি সম্পাদকটি মুছে দিন।</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>মাউস রাখলে হাইলাইট</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>নিষ্ক্রিয়</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>ছোট ফাঁক</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>মাঝারি ফাঁক</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>বড় ফাঁক</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>শুধু পূর্ণসংখ্যা অংশ গুচ্ছবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>নতুন ফলাফল স্বয়ংক্রিয়ভাবে অনুলিপি করুন</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>ইতিহাস মোছার নিশ্চিতকরণ এড়িয়ে যান</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>প্রদর্শিত রাশি সরল করুন</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>ইতিহাসের আকারের সীমা(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>ফন্ট(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>থিম(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>ক্লাসিক(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12-এর মতো চেহারা ব্যবহার করুন</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>আধুনিক(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>উইন্ডোর সব অংশে Quarkulator থিম ব্যবহার করুন</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>মিশ্র(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Quarkulator থিমের ডকসহ ক্লাসিক চেহারা ব্যবহার করুন</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>নিজস্ব(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>সিস্টেম অনুসরণ করুন(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>হালকা(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>গাঢ়(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>সিস্টেম(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator থিম(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>ভাষা(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>কমা(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>সিস্টেম ডিফল্ট(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>বিন্দু(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>বিন্দু ও কমা(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 অঙ্ক(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 অঙ্ক(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 অঙ্ক(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 অঙ্ক(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 অঙ্ক(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 অঙ্ক(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>নিজস্ব(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>নিকটতম, অর্ধেক শূন্য থেকে দূরে (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>নিকটতম, অর্ধেক জোড়ের দিকে (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>শূন্যের দিকে (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>ঊর্ধ্বমুখী আসন্নীকরণ (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>নিম্নমুখী আসন্নীকরণ (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>স্বয়ংক্রিয়(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>বাইনারি(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>প্রকৌশল(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>শেষের শূন্যগুলো সরান(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>স্থির দশমিক বিন্দু(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>হেক্সাডেসিমেল(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>অক্টাল(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>মূলদ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>বৈজ্ঞানিক(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>আয়তাকার(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>সূচকীয়</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>ত্রিকোণমিতিক</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>ফেজার</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>ষাটভিত্তিক(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>সূচকীয় (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>ভগ্নাংশ (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>ব্যবহারকারী নির্দেশিকা(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>হালনাগাদ পরীক্ষা করুন(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>সমস্যা ও মতামত(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>কমিউনিটি</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>সোর্স কোড</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>অনুদান দিন(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator সম্পর্কে(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>অ্যাপ ডায়াগনস্টিকস(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>প্রসঙ্গভিত্তিক সহায়তা</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>গণনা %1 থেকে পুনর্গণনা করা যায়নি: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>ইতিহাসের আকারের সীমায় পৌঁছেছে</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>এই গণনাটি ইতিহাসের শেষ খালি স্থানটি পূর্ণ করেছে। পরবর্তী গণনাগুলো ইতিহাস থেকে সবচেয়ে পুরোনো গণনাটি সরিয়ে দেবে। সেশন &gt; ইতিহাসের আকারের সীমা থেকে আপনি সীমাটি বাড়াতে পারেন।</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>পুনর্গণনার শুরুর সূচক অবৈধ</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>গণনা সম্পাদনা চলছে। বাতিল করতে দুবার Esc চাপুন।</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>বর্তমান মান: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ইতিহাস মুছুন</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>এই সেশনের গণনা ও অসমাপ্ত রাশি মুছবেন?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>সেশনের চলক, ফাংশন ও একক রেখে দেওয়া হবে।</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>এই সেশনের গণনা, অসমাপ্ত রাশি, চলক, ফাংশন ও একক রিসেট করবেন?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>বৈশ্বিক ব্যবহারকারী সংজ্ঞা রেখে দেওয়া হবে।</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>গণনার সেটিংস</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>পরীক্ষার ফলাফল</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>প্রয়োগের ফলাফল</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>ব্যবহারকারীর সংজ্ঞা সংরক্ষিত হয়েছে।</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>ব্যবহারকারীর সংজ্ঞা</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>ব্যবহারকারীর সংজ্ঞার ফাইলটি লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>ধ্রুবক</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>ফাংশন</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>ব্যবহারকারীর চলক</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>ব্যবহারকারীর ফাংশন</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>ব্যবহারকারীর একক</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ইতিহাস</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>সেশন ইমপোর্ট</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON ফাইল (*.json);;যেকোনো ফাইল (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>%1 ফাইল থেকে পড়া যাচ্ছে না</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>নির্বাচিত ফাইলটি বৈধ JSON নয়: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>নির্বাচিত ফাইলটি Quarkulator সেশনের JSON ফাইল নয়।</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>এই ফাইলটি Quarkulator সেশনের একটি অপ্রচলিত ফরম্যাট ব্যবহার করে এবং এটি ইমপোর্ট করা যায় না।</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>নির্বাচিত JSON ফাইলে আবশ্যক $schema ক্ষেত্রটি নেই।</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>নির্বাচিত JSON ফাইলটি অসমর্থিত JSON স্কিমা ব্যবহার করে: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>নির্বাচিত JSON ফাইলে Quarkulator সেশন স্কিমার শনাক্তকারী ($id) নেই।</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>নির্বাচিত JSON ফাইলটি Quarkulator সেশনের অসমর্থিত ফরম্যাট ব্যবহার করে: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>নির্বাচিত JSON ফাইলে আবশ্যক সেশন নামটি নেই।</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>নির্বাচিত JSON ফাইলে সেশনের নাম ফাঁকা।</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>নির্বাচিত JSON ফাইলে Quarkulator সেশনের ডেটা অবৈধ বা অসম্পূর্ণ।</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>%1-এ সেশনটি সংরক্ষণ করা যায়নি: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>সেশন HTML হিসেবে এক্সপোর্ট</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML ফাইল (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>সেশন JSON হিসেবে এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>সেশন সাধারণ টেক্সট হিসেবে এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>টেক্সট ফাইল (*.txt);;যেকোনো ফাইল (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ত্রুটি</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>%1 ফাইলে লেখা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>সেশন ফোল্ডার খুলুন</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>সেশন ফোল্ডার তৈরি করা যায়নি: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>সেশন ফোল্ডার খোলা যায়নি: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>পূর্বরূপ বন্ধ করুন</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
ব্যক্তিগত সেশন: বন্ধ করলে এর বিষয়বস্তু মুছে ফেলা হয়।
এটিকে সাধারণ সেশনে পরিণত করতে সেশন &gt; রেখে দিন বেছে নিন।</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [ব্যক্তিগত]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>সব সেটিংস রিসেট</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>সব সেটিংস তাদের ডিফল্ট মানে রিসেট করবেন?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>এর মধ্যে রয়েছে চেহারা, সম্পাদনা, ফলাফলের ফরম্যাট, কীবোর্ড শর্টকাট ও উইন্ডোর পছন্দসমূহ। আপনার গণনা, খোলা সেশন ও ব্যবহারকারীর সংজ্ঞা রেখে দেওয়া হবে।</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>সেটিংস ফাইলটি লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>%1-এ সেটিংস সংরক্ষণ করা যায়নি: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>নিজস্ব সূক্ষ্মতা</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>ভগ্নাংশের অঙ্ক:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>ইতিহাসের আকারের সীমা</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>এই সেশনের ইতিহাসে সর্বোচ্চ এন্ট্রির সংখ্যা (0 = সীমাহীন):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>নিজস্ব</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>দশমিক স্থান:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>সেশনের নাম:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>সেশন খুলুন</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>সেশন ফাইল %1 খোলা যায়নি।</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>সেশন মুছুন</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>সেশনের নাম পরিবর্তন</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1 নামে একটি সেশন আগে থেকেই আছে।</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>সেশন ফাইল %1 সংরক্ষণ করা যায়নি।</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>সেশন ফাইল %1 মোছা যায়নি।</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>সেশনের প্রতিলিপি</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>সেশন ফাইল %1 লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>সেশন ব্যক্তিগত করুন</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>সংরক্ষিত সেশন %1 মুছে ফেলা হবে। এর বিষয়বস্তু একটি ব্যক্তিগত সেশনে খোলা থাকবে এবং সেই সেশন বন্ধ হলে বা Quarkulator থেকে প্রস্থান করলে মুছে যাবে।</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>ব্যক্তিগত করুন</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>সংরক্ষিত সেশন %1 মোছা যায়নি।</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>সেশন রেখে দিন</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>সেশনটি সংরক্ষণ করা যায়নি। এটি ব্যক্তিগতই থাকছে।</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>নাম পরিবর্তন...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>প্রতিলিপি...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>ট্যাব বন্ধ করুন</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>নতুন ট্যাব</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>নতুন ব্যক্তিগত ট্যাব</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>খুলুন...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>বন্ধ ট্যাব আবার খুলুন</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>বিভক্ত করুন</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>বাম</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ডান</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ওপর</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>নিচ</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>প্যানেল বন্ধ করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>কোণের মোড:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>প্রকাশরূপ:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>সূক্ষ্মতা:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>রেডিয়ান</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>গ্রেডিয়ান</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>পূর্ণ ঘূর্ণন</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>আবর্তন</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>ডিগ্রি</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>স্বয়ংক্রিয় দশমিক</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>স্থির বিন্দু দশমিক</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>বৈজ্ঞানিক দশমিক</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>প্রকৌশল দশমিক</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>মূলদ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>বাইনারি</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>অক্টাল</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>হেক্সাডেসিমেল</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>ষাটভিত্তিক</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>সেশন বন্ধ করুন</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>সেশন(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>সম্পাদনা(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>দৃশ্য(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>কীপ্যাড(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>বিভক্ত করুন(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>সেটিংস(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>চেহারা(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>শৈলীর প্রিসেট(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>সিস্টেমের রঙের মোড(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>মেনু(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>ডক(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>ইনপুট ও ফলাফল(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>জুম(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>সম্পাদনা বিকল্প(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>স্বয়ংক্রিয় সম্পূর্ণকরণ(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>ওপর/নিচ তীর কী দিয়ে ইতিহাস</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>ফলাফল(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>আসন্নীকরণের মোড</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>জটিল সংখ্যার রূপ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>কাল্পনিক একক(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>এককের প্রকাশরূপ</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>কোণের মোড(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>উইন্ডো(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>পরবর্তী চালুতে</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>প্রকাশরূপ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>দশমিক(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>সূক্ষ্মতা(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>সহায়তা(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>থিম</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>রং</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>হালকা থিম</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>গাঢ় থিম</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>পূর্বরূপ</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>ইমপোর্ট...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>এক্সপোর্ট...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1-এর জন্য রং বেছে নিন</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>থিম ইমপোর্ট</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>থিম ফাইল (*.json);;সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>থিম ওভাররাইট</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>থিম এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>থিম ফাইলটি অবৈধ।</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>&quot;%1&quot; থিমটি ইমপোর্ট করা যাচ্ছে না, কারণ এটি একটি অন্তর্নির্মিত থিমের সঙ্গে সংঘাতপূর্ণ।</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>লেখার যোগ্য কোনো থিম ফোল্ডার পাওয়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>থিম ফাইল %1 ওভাররাইট করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>থিম ফাইলটি %1-এ অনুলিপি করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot; নামে একটি নিজস্ব থিম আগে থেকেই আছে। আপনি কি এটি ওভাররাইট করতে চান?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>থিমটি &quot;%1&quot; নামে এক্সপোর্ট করা যাচ্ছে না, কারণ নামটি একটি অন্তর্নির্মিত থিমের সঙ্গে সংঘাতপূর্ণ।</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>সিস্টেম ডিফল্ট</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>ভাষা বেছে নিন:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>সম্পাদক ও ফলাফলের ফন্ট</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>এক্সপোর্ট(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>টুলটিপ(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>বৈধ সংজ্ঞা নয়</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>ত্রুটিযুক্ত ব্যবহারকারীর সংজ্ঞা: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>অসংরক্ষিত সেশন এক্সপোর্ট</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>থিম ফাইল %1 ইমপোর্ট করা যাচ্ছে না, কারণ এর নাম খালি বা একটি বিন্দু দিয়ে শুরু হয়েছে।</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>থিম ফাইল %1 এক্সপোর্ট করা যাচ্ছে না, কারণ এর নাম খালি বা একটি বিন্দু দিয়ে শুরু হয়েছে।</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>সেশন ফাইল %1 পড়া যায়নি: %2; এটি অপরিবর্তিত রাখা হয়েছে</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>&quot;%1&quot; সেশন এবং এর ফাইল মুছবেন?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>সংরক্ষিত বিন্যাস পুনরুদ্ধারের জন্য সরল করা হয়েছে; প্রতিটি ট্যাব রাখা হয়েছে।</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>%1-এ সেশন এক্সপোর্ট করা হচ্ছে...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>সেশনটি %1-এ এক্সপোর্ট করা হয়েছে।</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator নির্দেশিকা</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator নির্দেশিকা</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>নির্দেশিকাটি খোলা যাচ্ছে না।</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>সংখ্যার ফরম্যাট</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;ফলাফল এবং ইনপুট অঙ্কের গুচ্ছকরণের জন্য সংখ্যার ফরম্যাট বেছে নিন।&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;দ্রষ্টব্য: ইনপুট সংখ্যার ক্ষেত্রে নির্বাচিত প্রদর্শন ফরম্যাট থেকে ভিন্ন হলেও স্পষ্ট ফরম্যাটগুলো গ্রহণ করা হয়।&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>স্বয়ংক্রিয় দশমিক</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>স্থির বিন্দু দশমিক</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>প্রকৌশল দশমিক</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>বৈজ্ঞানিক দশমিক</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>মূলদ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>বাইনারি</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>অক্টাল</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>হেক্সাডেসিমেল</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>ষাটভিত্তিক</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>টেক্সট যোগ করুন</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>ব্যাকস্পেস</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>রাশি মুছুন</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>রাশির মান নির্ণয়</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator চালু করা যাচ্ছে না</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator চলমান ইনস্ট্যান্সের সঙ্গে যোগাযোগ করতে বা নিজের স্থানীয় সার্ভার চালু করতে পারছে না। কিছুক্ষণ অপেক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>লেখা ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>লেখা বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator সেশন ফাইল নয়</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator ইতিমধ্যে ডেটা ফোল্ডার %1 নিয়ে চলছে।</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>ওয়েব পৃষ্ঠা খোলা যায়নি: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>ব্যক্তিগত সেশন বন্ধ করুন</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>ব্যক্তিগত সেশন &quot;%1&quot; বন্ধ করবেন? এর গণনাগুলো আর ফিরিয়ে আনা যাবে না।</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>অন্য একজন ব্যবহারকারী ডেটা ফোল্ডারের লক ধরে রেখেছেন।</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>এটি কেবল আপনার নিজের ফাইল নয়</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>এটি কেবল আপনার নিজের ফোল্ডার নয়</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ব্যবহার করা যাচ্ছে না: %2।</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator নিশ্চিত করতে পারছে না যে এর দ্বিতীয় কোনো কপি ডেটা ফোল্ডার %1 ব্যবহার করছে না।</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>এই লকগুলোর যেকোনো একটির পথে যা বাধা দিচ্ছে তা সরান বা ঠিক করুন, তারপর আবার Quarkulator চালু করুন।</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>পড়ার সময় ফাইলটি বদলে গেছে</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>অসংরক্ষিত গণনা</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>এক্সপোর্ট...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>তবুও প্রস্থান</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>এই ফাইলগুলো সংরক্ষণ করা যায়নি:
%1

আবার চেষ্টা করুন, সেশনগুলো অন্য ফোল্ডারে এক্সপোর্ট করুন, অথবা সংরক্ষণ না করেই প্রস্থান করুন।</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>সেটিংস সংরক্ষণ করা যায়নি:
%1

সব সেশন সংরক্ষিত আছে। ফাইলটি লেখা গেলে আবার চেষ্টা করুন, অথবা সেটিংস সংরক্ষণ না করেই প্রস্থান করুন।</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>এই সেশনগুলো এবং সেটিংস সংরক্ষণ করা যায়নি:
%1

আবার চেষ্টা করুন, সেশনগুলো অন্য ফোল্ডারে এক্সপোর্ট করুন, অথবা সংরক্ষণ না করেই প্রস্থান করুন। এক্সপোর্টে কেবল সেশনগুলো যায়: সেটিংস শুধু আবার চেষ্টা করলেই সংরক্ষিত হয়।</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>সম্পাদনা বাতিল</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>ফলাফল অনুলিপি করুন</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>রাশি সম্পাদনা</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>সেটিংস পরিবর্তন</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>গণনা সরান</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>অনুলিপি</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>নির্বাচন</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>রাশি</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ফলাফল</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>গণনা</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>এক লাইনে গণনা</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>রাশি সম্পাদনা</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>সেটিংস পরিবর্তন</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>এই গণনা</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>ওপরের সব গণনা</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>নিচের সব গণনা</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>নতুন ট্যাব</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>নতুন ব্যক্তিগত ট্যাব</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>সেশন</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>খুলুন...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>ইমপোর্ট(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>এক্সপোর্ট(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>সাধারণ টেক্সট(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>প্রতিলিপি...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>নাম পরিবর্তন...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>রেখে দিন</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>ব্যক্তিগত করুন...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ইতিহাস মুছুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>বিভক্ত করুন</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>বাম</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ডান</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ওপর</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>নিচ</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>প্যানেল বন্ধ করুন</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>প্রধান মেনু</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>একেবারে নিচে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>ফলাফল</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>প্রধান লাইন</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>অতিরিক্ত লাইন #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>অতিরিক্ত লাইন #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>অতিরিক্ত লাইন #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>অতিরিক্ত লাইন #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>প্রকাশরূপ ও সূক্ষ্মতা</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>ফলাফলের লাইন</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>সক্রিয়</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>প্রকাশরূপ</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>দশমিক স্থান</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>স্বয়ংক্রিয়</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>সেটিংস ফাইলের কোনো কার্যকরী অনুলিপি তৈরি করা যায়নি</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>সেটিংস লেখা যায়নি</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>সেটিংস সম্পূর্ণভাবে লেখা যায়নি</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>সেটিংস ফোল্ডার তৈরি করা যায়নি</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>সংরক্ষিত হয়নি এমন ফাইল: %1। %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>ব্যবহারকারীর সংজ্ঞা</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>এই সংজ্ঞাগুলো বৈশ্বিক এবং প্রতিটি সেশনে লোড হয়।
সেশন থেকে এগুলো বদলানো যায় না, এবং এগুলো সেশন সম্পাদকের একই নামের সংজ্ঞাকে অগ্রাহ্য করে।
প্রতি লাইনে একটি সংজ্ঞা লিখুন।</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>উদাহরণ:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>যাচাই করুন</translation>
    </message>
    <message>
        <source>none</source>
        <translation>কিছুই নয়</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>ইমপোর্ট করা চলক: %1
ইমপোর্ট করা ফাংশন: %2
ইমপোর্ট করা একক: %3
ত্রুটিযুক্ত লাইনের নম্বর: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>লাইন %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>এই লাইনগুলোতে ত্রুটি আছে:
%1

তবুও সংজ্ঞাগুলো সংরক্ষণ করবেন?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>কোনো মিল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>ব্যবহারকারীর ফাংশন</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>কোনো মিল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>ব্যবহারকারীর একক</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>বিবরণ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>কোনো মিল পাওয়া যায়নি</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>সব মুছুন</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>ব্যবহারকারীর চলক</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>হালনাগাদ পরীক্ষা করুন</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>সংযোগ নেই। অনুগ্রহ করে আপনার ইন্টারনেট সংযোগ পরীক্ষা করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>সর্বশেষ উপলব্ধ সংস্করণ যাচাই করা যায়নি।</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 হালনাগাদ আছে।</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>হালনাগাদ উপলব্ধ</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>একটি নতুন সংস্করণ (%1) উপলব্ধ।&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;ডাউনলোড করতে ওয়েবসাইটে যান।&lt;/a&gt;</translation>
    </message>
</context>
</TS>
