<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>เกี่ยวกับ Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>ทีม Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>ผู้เขียนหลัก | โลโก้ | ผู้ดูแล</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>นักพัฒนาหลัก</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>ผู้เขียนดั้งเดิม</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>กลไกคณิตศาสตร์</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>ขอบคุณ</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>ทุกคนที่รายงานปัญหา ทดสอบรุ่นเผยแพร่ หรือแปลโปรแกรมนี้</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>ลิขสิทธิ์ © 2026 ทีม Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator เป็นซอฟต์แวร์เสรี: คุณสามารถใช้ คัดลอก แก้ไข และแบ่งปันได้ตามเงื่อนไขของสัญญาอนุญาตที่เผยแพร่พร้อมกับซอร์สโค้ด</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>โปรแกรมนี้เผยแพร่ด้วยความหวังว่าจะเป็นประโยชน์ แต่ไม่มีการรับประกันใด ๆ ทั้งสิ้น แม้แต่การรับประกันโดยนัยถึงความสามารถในการขายหรือความเหมาะสมกับวัตถุประสงค์เฉพาะ</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>รีเซ็ตบิตเป็นศูนย์</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>กลับค่าบิต</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>เลื่อนบิตไปทางซ้าย</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>เลื่อนบิตไปทางขวา</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>ดัชนี</translation>
    </message>
    <message>
        <source>area</source>
        <translation>พื้นที่</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>เส้นรอบรูป</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>เส้นผ่านศูนย์กลาง</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>รัศมี</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>ปริมาตร</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>พื้นที่ผิว</translation>
    </message>
    <message>
        <source>height</source>
        <translation>ความสูง</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>สูงเอียง</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>เส้นทแยงมุมของหน้า</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>เส้นทแยงมุมของรูปทรง</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>ความยาวขอบ</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>ความยาวส่วนโค้ง</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>มุมที่จุดศูนย์กลาง (องศา)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>ความต้านทาน</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>แรงดันไฟฟ้า</translation>
    </message>
    <message>
        <source>current</source>
        <translation>กระแสไฟฟ้า</translation>
    </message>
    <message>
        <source>power</source>
        <translation>กำลังไฟฟ้า</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>รีแอกแตนซ์เชิงเหนี่ยวนำ</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>รีแอกแตนซ์เชิงความจุ</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>ความเหนี่ยวนำ</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>ความจุไฟฟ้า</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>ความถี่</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>ความถี่เรโซแนนซ์</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>ค่าคงที่ไดอิเล็กทริก</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>เส้นผ่านศูนย์กลางในของตัวนำนอก</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>เส้นผ่านศูนย์กลางนอกของตัวนำใน</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>ความเร็วแสง</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>กำลังขาเข้า</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>กำลังสะท้อน</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>กำลังที่ส่งผ่าน</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>การสูญเสียย้อนกลับ</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>สัมประสิทธิ์การสะท้อน</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>อัตราส่วนคลื่นนิ่ง</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>อิมพีแดนซ์ที่นอร์มัลไลซ์</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>ความถี่ (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>วงกลม</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>กรวย</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>ลูกบาศก์</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>ทรงกระบอก</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>เซกเตอร์</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>ทรงกลม</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>สมการกำลังสอง</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>การเปลี่ยนฐานลอการิทึม</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>กฎของโอห์ม</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>กำลังไฟฟ้า</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>รีแอกแตนซ์</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>เรโซแนนซ์</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>ความถี่วิทยุ</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>อิมพีแดนซ์คุณลักษณะ (สายโคแอกซ์)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>ความเร็วการแพร่กระจาย (สายโคแอกซ์)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>อัตราส่วนคลื่นนิ่งและการสูญเสียย้อนกลับ</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>ความยาวคลื่นในอวกาศว่าง</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>สายอากาศ</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>พีชคณิต</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>เรขาคณิต</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>อิเล็กทรอนิกส์</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>สมุดสูตร</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>ค้นหาค่าคงที่</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>คณิตศาสตร์</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>ฟิสิกส์ (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>เคมี (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>ดาราศาสตร์</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>ไม่มีหมวดหมู่</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>สากล</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>แม่เหล็กไฟฟ้า</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>เคมีเชิงฟิสิกส์</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>อะตอมและนิวเคลียร์ — ทั่วไป</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>อะตอมและนิวเคลียร์ — อิเล็กโทรวีก</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>อะตอมและนิวเคลียร์ — อิเล็กตรอน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>อะตอมและนิวเคลียร์ — มิวออน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>อะตอมและนิวเคลียร์ — เทา</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>อะตอมและนิวเคลียร์ — โปรตอน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>อะตอมและนิวเคลียร์ — นิวตรอน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>อะตอมและนิวเคลียร์ — ดิวเทอรอน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>อะตอมและนิวเคลียร์ — ไทรทอน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>อะตอมและนิวเคลียร์ — ฮีลิออน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>อะตอมและนิวเคลียร์ — อนุภาคแอลฟา</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>อะตอมและนิวเคลียร์ — หน่วยอะตอม</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>อะตอมและนิวเคลียร์ — ความสัมพันธ์การแปลงพลังงาน</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>อะตอมและนิวเคลียร์ — หน่วยรังสีเอกซ์</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>อะตอมและนิวเคลียร์ — การแก้ไขการกำบังแม่เหล็ก</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>มวล</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>อายุขัย</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>มวลโมลาร์</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>อิเล็กโทรเนกาติวิตี</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>พลังงานไอออไนเซชัน</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>ค่าคงที่ระบุ (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>ค่าประมาณที่ดีที่สุดในปัจจุบัน (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>อิมพีแดนซ์คุณลักษณะของสุญญากาศ (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>ค่าคงที่ของพลังค์แบบลดทอน (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>สภาพยอมทางไฟฟ้าของสุญญากาศ (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>ค่าคงที่ความโน้มถ่วงของนิวตัน (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>สภาพซึมผ่านได้ทางแม่เหล็กของสุญญากาศ (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>ค่าคงที่ของพลังค์ (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>ความเร็วแสงในสุญญากาศ (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>ความเร่งโน้มถ่วงมาตรฐาน (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>ค่าคงที่ความโน้มถ่วงของนิวตันหารด้วย ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>ความยาวพลังค์</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>ค่าคงที่ของพลังค์ในหน่วย eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>มวลพลังค์</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>พลังงานสมมูลมวลพลังค์ในหน่วย GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>อุณหภูมิพลังค์</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>เวลาพลังค์</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>ค่าคงที่ของพลังค์แบบลดทอนในหน่วย eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>ค่าคงที่ของพลังค์แบบลดทอนคูณ c ในหน่วย MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>แมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>ควอนตัมความนำไฟฟ้า (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>ค่าคงที่ของคูลอมบ์ (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>ประจุมูลฐาน (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>ประจุมูลฐานหารด้วย ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>ค่าตามข้อตกลงของค่าคงที่โจเซฟสัน</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>ค่าคงที่โจเซฟสัน</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>ค่าตามข้อตกลงของแอมแปร์-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>ค่าตามข้อตกลงของคูลอมบ์-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>ค่าตามข้อตกลงของฟารัด-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>ค่าตามข้อตกลงของเฮนรี-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>ค่าตามข้อตกลงของโอห์ม-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>ค่าตามข้อตกลงของโวลต์-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>ค่าตามข้อตกลงของวัตต์-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>ควอนตัมฟลักซ์แม่เหล็ก (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>แมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>ส่วนกลับของควอนตัมความนำไฟฟ้า</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>ค่าตามข้อตกลงของค่าคงที่ฟอน คลิทซิง</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>ค่าคงที่ฟอน คลิทซิง</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>หน่วยอะตอมของโมเมนต์ขั้วคู่แม่เหล็ก</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>หน่วยอะตอมของความหนาแน่นฟลักซ์แม่เหล็ก</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>แมกนีตอนของบอร์ในหน่วย eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>แมกนีตอนของบอร์ในหน่วย Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>แมกนีตอนของบอร์ในหน่วยส่วนกลับเมตรต่อเทสลา</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>แมกนีตอนของบอร์ในหน่วย K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>แมกนีตอนนิวเคลียร์ในหน่วย eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>แมกนีตอนนิวเคลียร์ในหน่วยส่วนกลับเมตรต่อเทสลา</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>แมกนีตอนนิวเคลียร์ในหน่วย K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>แมกนีตอนนิวเคลียร์ในหน่วย MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>รัศมีของบอร์ (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>ค่าคงที่โครงสร้างละเอียด (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>พลังงานฮาร์ทรี (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>พลังงานฮาร์ทรีในหน่วย eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>ควอนตัมของการหมุนวน</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>ควอนตัมของการหมุนวนคูณ 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>ค่าคงที่ริดเบิร์ก (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-เฮิรตซ์</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-จูล</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-เคลวิน</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-กิโลกรัม</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>หน่วยอะตอมของไฮเปอร์โพลาไรซ์ได้อันดับ 1</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>หน่วยอะตอมของไฮเปอร์โพลาไรซ์ได้อันดับ 2</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>หน่วยอะตอมของประจุ (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>หน่วยอะตอมของความหนาแน่นประจุ</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>หน่วยอะตอมของกระแสไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>หน่วยอะตอมของโมเมนต์ขั้วคู่ไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>หน่วยอะตอมของสนามไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>หน่วยอะตอมของเกรเดียนต์สนามไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>หน่วยอะตอมของสภาพโพลาไรซ์ได้ทางไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>หน่วยอะตอมของศักย์ไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>หน่วยอะตอมของโมเมนต์สี่ขั้วไฟฟ้า</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>หน่วยอะตอมของแอกชัน</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>หน่วยอะตอมของพลังงาน</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>หน่วยอะตอมของแรง</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>หน่วยอะตอมของความยาว</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-จูล</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-เคลวิน</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>ความสัมพันธ์เฮิรตซ์-กิโลกรัม</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>ความถี่การเปลี่ยนระดับไฮเปอร์ไฟน์ของ Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>ส่วนกลับของค่าคงที่โครงสร้างละเอียด (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-เฮิรตซ์</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-จูล</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-เคลวิน</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>ความสัมพันธ์ส่วนกลับเมตร-กิโลกรัม</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์จูล-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>ความสัมพันธ์จูล-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>ความสัมพันธ์จูล-เฮิรตซ์</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>ความสัมพันธ์จูล-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>ความสัมพันธ์จูล-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>ความสัมพันธ์จูล-เคลวิน</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>ความสัมพันธ์จูล-กิโลกรัม</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์เคลวิน-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>ความสัมพันธ์เคลวิน-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>ความสัมพันธ์เคลวิน-เฮิรตซ์</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>ความสัมพันธ์เคลวิน-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>ความสัมพันธ์เคลวิน-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>ความสัมพันธ์เคลวิน-จูล</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>ความสัมพันธ์เคลวิน-กิโลกรัม</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-เฮิรตซ์</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-จูล</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>ความสัมพันธ์กิโลกรัม-เคลวิน</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>พารามิเตอร์แลตทิซของซิลิคอน (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>ประสิทธิผลการส่องสว่าง</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>หน่วยธรรมชาติของพลังงาน</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>หน่วยธรรมชาติของพลังงานในหน่วย MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>หน่วยธรรมชาติของแอกชัน (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>หน่วยธรรมชาติของแอกชันในหน่วย eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>หน่วยธรรมชาติของความยาว</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>หน่วยธรรมชาติของมวล</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>หน่วยธรรมชาติของโมเมนตัม</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>หน่วยธรรมชาติของโมเมนตัมในหน่วย MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>หน่วยธรรมชาติของเวลา</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>หน่วยธรรมชาติของความเร็ว</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>ค่าคงที่ริดเบิร์กคูณ c ในหน่วย Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>ค่าคงที่ริดเบิร์กคูณ hc ในหน่วย eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>ค่าคงที่ริดเบิร์กคูณ hc ในหน่วย J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>ค่าคงที่คู่ควบของแฟร์มี</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>มุมผสมอย่างอ่อน</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>อัตราส่วนมวล W ต่อ Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>ภาคตัดขวางของทอมสัน (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>มวลอิเล็กตรอน (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>มวลอิเล็กตรอนในหน่วย u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>พลังงานสมมูลมวลอิเล็กตรอน (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลอิเล็กตรอนในหน่วย MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตัน</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันแบบลดทอน</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>รัศมีอิเล็กตรอนแบบคลาสสิก (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>อัตราส่วนประจุต่อมวลของอิเล็กตรอน</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอน-ดิวเทอรอน</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-ดิวเทอรอน</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>ตัวประกอบ g ของอิเล็กตรอน (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>อัตราส่วนไจโรแมกเนติกของอิเล็กตรอน (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>อัตราส่วนไจโรแมกเนติกของอิเล็กตรอนในหน่วย MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-ฮีลิออน</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>โมเมนต์แม่เหล็กของอิเล็กตรอน (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>ความผิดปกติของโมเมนต์แม่เหล็กอิเล็กตรอน (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>มวลโมลาร์ของอิเล็กตรอน (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอน-มิวออน</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-มิวออน</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอน-นิวตรอน</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-นิวตรอน</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอน-โปรตอน</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-โปรตอน</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>มวลอะตอมสัมพัทธ์ของอิเล็กตรอน (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-เทา</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอนต่ออนุภาคแอลฟา</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอนต่อฮีลิออนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กอิเล็กตรอนต่อโปรตอนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>อัตราส่วนมวลอิเล็กตรอน-ไทรทอน</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-ฮาร์ทรี</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-เฮิรตซ์</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-จูล</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-เคลวิน</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>ความสัมพันธ์อิเล็กตรอนโวลต์-กิโลกรัม</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันของมิวออน</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>อัตราส่วนมวลมิวออน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>ตัวประกอบ g ของมิวออน</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>โมเมนต์แม่เหล็กของมิวออน</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>ความผิดปกติของโมเมนต์แม่เหล็กมิวออน</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กมิวออนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กมิวออนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>มวลมิวออน</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลมิวออน</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลมิวออนในหน่วย MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>มวลมิวออนในหน่วย u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>มวลโมลาร์ของมิวออน</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>อัตราส่วนมวลมิวออน-นิวตรอน</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กมิวออน-โปรตอน</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>อัตราส่วนมวลมิวออน-โปรตอน</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>อัตราส่วนมวลมิวออน-เทา</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันแบบลดทอนของมิวออน</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันแบบลดทอนของเทา</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันของเทา</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>อัตราส่วนมวลเทา-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>มวลเทา</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลเทา</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>มวลเทาในหน่วย u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>มวลโมลาร์ของเทา</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>อัตราส่วนมวลเทา-มิวออน</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>อัตราส่วนมวลเทา-นิวตรอน</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>อัตราส่วนมวลเทา-โปรตอน</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>อัตราส่วนประจุต่อมวลของโปรตอน</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันของโปรตอน</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>อัตราส่วนมวลโปรตอน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>ตัวประกอบ g ของโปรตอน (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>อัตราส่วนไจโรแมกเนติกของโปรตอน (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>อัตราส่วนไจโรแมกเนติกของโปรตอนในหน่วย MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>โมเมนต์แม่เหล็กของโปรตอน (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กโปรตอนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กโปรตอนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>การแก้ไขการกำบังแม่เหล็กของโปรตอน</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>มวลโปรตอน (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลโปรตอน</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลโปรตอนในหน่วย MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>มวลโปรตอนในหน่วย u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>มวลโมลาร์ของโปรตอน (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>อัตราส่วนมวลโปรตอน-มิวออน</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กโปรตอน-นิวตรอน</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>อัตราส่วนมวลโปรตอน-นิวตรอน</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>มวลอะตอมสัมพัทธ์ของโปรตอน (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>รัศมีประจุแบบ rms ของโปรตอน</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>อัตราส่วนมวลโปรตอน-เทา</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันแบบลดทอนของโปรตอน</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>อัตราส่วนไจโรแมกเนติกของโปรตอนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>อัตราส่วนไจโรแมกเนติกของโปรตอนที่ถูกกำบังในหน่วย MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>โมเมนต์แม่เหล็กของโปรตอนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กโปรตอนที่ถูกกำบังต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กโปรตอนที่ถูกกำบังต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันของนิวตรอน</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กนิวตรอน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>อัตราส่วนมวลนิวตรอน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>ตัวประกอบ g ของนิวตรอน (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>อัตราส่วนไจโรแมกเนติกของนิวตรอน (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>อัตราส่วนไจโรแมกเนติกของนิวตรอนในหน่วย MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>โมเมนต์แม่เหล็กของนิวตรอน (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กนิวตรอนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กนิวตรอนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>มวลนิวตรอน (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลนิวตรอน</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลนิวตรอนในหน่วย MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>มวลนิวตรอนในหน่วย u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>มวลโมลาร์ของนิวตรอน (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>อัตราส่วนมวลนิวตรอน-มิวออน</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กนิวตรอน-โปรตอน</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>ผลต่างมวลนิวตรอน-โปรตอน</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>พลังงานสมมูลผลต่างมวลนิวตรอน-โปรตอน</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>พลังงานสมมูลผลต่างมวลนิวตรอน-โปรตอนในหน่วย MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>ผลต่างมวลนิวตรอน-โปรตอนในหน่วย u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>อัตราส่วนมวลนิวตรอน-โปรตอน</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>มวลอะตอมสัมพัทธ์ของนิวตรอน (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>อัตราส่วนมวลนิวตรอน-เทา</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กนิวตรอนต่อโปรตอนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>ความยาวคลื่นคอมป์ตันแบบลดทอนของนิวตรอน</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กดิวเทอรอน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>อัตราส่วนมวลดิวเทอรอน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>ตัวประกอบ g ของดิวเทอรอน</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>โมเมนต์แม่เหล็กของดิวเทอรอน</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กดิวเทอรอนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กดิวเทอรอนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>มวลดิวเทอรอน</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลดิวเทอรอน</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลดิวเทอรอนในหน่วย MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>มวลดิวเทอรอนในหน่วย u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>มวลโมลาร์ของดิวเทอรอน</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กดิวเทอรอน-นิวตรอน</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กดิวเทอรอน-โปรตอน</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>อัตราส่วนมวลดิวเทอรอน-โปรตอน</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>มวลอะตอมสัมพัทธ์ของดิวเทอรอน (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>รัศมีประจุแบบ rms ของดิวเทอรอน</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>อัตราส่วนมวลไทรทอน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>ตัวประกอบ g ของไทรทอน (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>โมเมนต์แม่เหล็กของไทรทอน (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กไทรทอนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กไทรทอนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>มวลไทรทอน (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลไทรทอน</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลไทรทอนในหน่วย MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>มวลไทรทอนในหน่วย u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>มวลโมลาร์ของไทรทอน (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>อัตราส่วนมวลไทรทอน-โปรตอน</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>มวลอะตอมสัมพัทธ์ของไทรทอน (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กไทรทอนต่อโปรตอน</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>อัตราส่วนมวลฮีลิออน-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>ตัวประกอบ g ของฮีลิออน (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>โมเมนต์แม่เหล็กของฮีลิออน (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กฮีลิออนต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กฮีลิออนต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>มวลฮีลิออน (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลฮีลิออน</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลฮีลิออนในหน่วย MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>มวลฮีลิออนในหน่วย u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>มวลโมลาร์ของฮีลิออน (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>อัตราส่วนมวลฮีลิออน-โปรตอน</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>มวลอะตอมสัมพัทธ์ของฮีลิออน (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>การเลื่อนเนื่องจากการกำบังของฮีลิออน</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>อัตราส่วนไจโรแมกเนติกของฮีลิออนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>อัตราส่วนไจโรแมกเนติกของฮีลิออนที่ถูกกำบังในหน่วย MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>โมเมนต์แม่เหล็กของฮีลิออนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กฮีลิออนที่ถูกกำบังต่อแมกนีตอนของบอร์</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กฮีลิออนที่ถูกกำบังต่อแมกนีตอนนิวเคลียร์</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กฮีลิออนที่ถูกกำบังต่อโปรตอน</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>อัตราส่วนโมเมนต์แม่เหล็กฮีลิออนที่ถูกกำบังต่อโปรตอนที่ถูกกำบัง</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>มวลอนุภาคแอลฟา</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>มวลอนุภาคแอลฟาในหน่วย u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>พลังงานสมมูลมวลอนุภาคแอลฟา</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>พลังงานสมมูลมวลอนุภาคแอลฟาในหน่วย MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>อัตราส่วนมวลอนุภาคแอลฟา-อิเล็กตรอน</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>อัตราส่วนมวลอนุภาคแอลฟา-โปรตอน</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>รัศมีประจุแบบ rms ของอนุภาคแอลฟา</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>มวลโมลาร์ของอนุภาคแอลฟา</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>มวลอะตอมสัมพัทธ์ของอนุภาคแอลฟา (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>ค่าคงที่มวลอะตอม (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>ค่าคงที่อาโวกาโดร</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>ค่าคงที่โบลต์ซมันน์ (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>ค่าคงที่โบลต์ซมันน์ในหน่วย eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>ค่าคงที่โบลต์ซมันน์ในหน่วย Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>ค่าคงที่โบลต์ซมันน์ในหน่วยส่วนกลับเมตรต่อเคลวิน</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>อิเล็กตรอนโวลต์ (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>ค่าคงที่ฟาราเดย์ (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>ค่าคงที่การแผ่รังสีที่หนึ่ง (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>ค่าคงที่การแผ่รังสีที่หนึ่งสำหรับความเปล่งปลั่งเชิงสเปกตรัม</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>ค่าคงที่แก๊สต่อโมล (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>ค่าคงที่โลชมิดท์ (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>ค่าคงที่โลชมิดท์ (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>ค่าคงที่ของพลังค์ต่อโมล</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>ค่าคงที่การแผ่รังสีที่สอง (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>ค่าคงที่สเตฟาน-โบลต์ซมันน์ (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>ระยะห่างแลตทิซของ Si ในอุดมคติ (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>พลังงานสมมูลค่าคงที่มวลอะตอม</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>พลังงานสมมูลค่าคงที่มวลอะตอมในหน่วย MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>ความสัมพันธ์หน่วยมวลอะตอม-อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>ค่าคงที่มวลโมลาร์ (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>มวลโมลาร์ของคาร์บอน-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>ปริมาตรโมลาร์ของแก๊สอุดมคติ (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>ปริมาตรโมลาร์ของแก๊สอุดมคติ (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>ปริมาตรโมลาร์ของซิลิคอน</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>ค่าคงที่ซาเคอร์-เทโทรด (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>ค่าคงที่ซาเคอร์-เทโทรด (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>ค่าคงที่กฎการกระจัดของวีนเชิงความถี่</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>ค่าคงที่กฎการกระจัดของวีนเชิงความยาวคลื่น</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>บรรยากาศมาตรฐาน (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>ความดันสถานะมาตรฐาน (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>อังสตรอมสตาร์ (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>หน่วยเอกซ์ของทองแดง</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>หน่วยเอกซ์ของโมลิบดีนัม</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>หน่วยอะตอมของสภาพแม่เหล็กได้</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>หน่วยอะตอมของมวล (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>หน่วยอะตอมของโมเมนตัม</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>หน่วยอะตอมของสภาพยอม</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>หน่วยอะตอมของเวลา</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>หน่วยอะตอมของความเร็ว</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-เฮิรตซ์</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-ส่วนกลับเมตร</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-จูล</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-เคลวิน</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>ความสัมพันธ์ฮาร์ทรี-กิโลกรัม</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>ผลต่างการกำบังของ d และ p ใน HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>ผลต่างการกำบังของ t และ p ใน HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>พาย (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>จำนวนของออยเลอร์ (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>อัตราส่วนทองคำ (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>ค่าคงที่ออยเลอร์-มาสเคโรนี (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>รัศมีดวงอาทิตย์ระบุ</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>ความเข้มการแผ่รังสีรวมของดวงอาทิตย์ระบุ</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>กำลังส่องสว่างของดวงอาทิตย์ระบุ</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>อุณหภูมิยังผลของดวงอาทิตย์ระบุ</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>พารามิเตอร์มวลของดวงอาทิตย์ระบุ</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>รัศมีศูนย์สูตรของโลกระบุ</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>รัศมีขั้วของโลกระบุ</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>พารามิเตอร์มวลของโลกระบุ</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>รัศมีศูนย์สูตรของดาวพฤหัสบดีระบุ</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>รัศมีขั้วของดาวพฤหัสบดีระบุ</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>พารามิเตอร์มวลของดาวพฤหัสบดีระบุ</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>ค่าเฉลี่ยของหนึ่งลบอัตรา TCG เทียบกับ TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>พารามิเตอร์มวลของดวงอาทิตย์ (เข้ากันได้กับ TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>พารามิเตอร์มวลของดวงอาทิตย์ (เข้ากันได้กับ TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>รัศมีศูนย์สูตรของโลก (เข้ากันได้กับ TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>ตัวประกอบรูปร่างเชิงพลวัตของโลก</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>อัตราการเปลี่ยนแปลงตามเวลาของตัวประกอบรูปร่างเชิงพลวัตของโลก</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>ค่าคงที่ความโน้มถ่วงศูนย์กลางโลก (เข้ากันได้กับ TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>ค่าคงที่ความโน้มถ่วงศูนย์กลางโลก (เข้ากันได้กับ TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>ค่าคงที่ความโน้มถ่วงศูนย์กลางโลก (เข้ากันได้กับ TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>ศักย์ของจีออยด์</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>ความเร็วเชิงมุมเฉลี่ยระบุของโลก (เข้ากันได้กับ TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>อัตราส่วนมวลของดวงจันทร์ต่อโลก</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวพุธ</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวศุกร์</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวอังคาร</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวพฤหัสบดี</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวเสาร์</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวยูเรนัส</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อดาวเนปจูน</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อ (134340) พลูโต</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>อัตราส่วนมวลของดวงอาทิตย์ต่อ (136199) อีริส</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>อัตราส่วนมวลของ (1) ซีรีสต่อดวงอาทิตย์</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>อัตราส่วนมวลของ (2) พัลลัสต่อดวงอาทิตย์</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>อัตราส่วนมวลของ (4) เวสตาต่อดวงอาทิตย์</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>ความเอียงเฉลี่ยของสุริยวิถีที่ J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>สาขา</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>สาขาย่อย</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>หน่วย</translation>
    </message>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>ค่าคงที่</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>พื้นฐาน</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>วิทยาศาสตร์ (กว้าง)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>วิทยาศาสตร์ (แคบ)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>แป้นกดกำหนดเอง</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>คัดลอกชุดสำเร็จรูป</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>จำนวนแถว:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>จำนวนคอลัมน์:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>ชุดสำเร็จรูป:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>แถว</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>คอลัมน์</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ป้าย</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>การทำงาน</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>คลิก &quot;คัดลอกชุดสำเร็จรูป&quot; เพื่อแทนที่ตารางด้วยเค้าโครงที่เลือก</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>ดับเบิลคลิกเซลล์ &quot;ป้าย&quot; หรือ &quot;ข้อความ&quot; เพื่อแก้ไข ป้ายจะแสดงบนปุ่ม ข้อความจะถูกแทรกลงในนิพจน์</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>การวินิจฉัยแอป</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>คัดลอกไปยังคลิปบอร์ด</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>วินาที</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>เมตร</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>กิโลกรัม</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>แอมแปร์</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>เคลวิน</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>โมล</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>แคนเดลา</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>เรเดียน</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>สเตอเรเดียน</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>เฮิรตซ์</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>นิวตัน</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>พาสคัล</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>จูล</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>วัตต์</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>คูลอมบ์</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>โวลต์</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>ฟารัด</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>โอห์ม</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>ซีเมนส์</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>เวเบอร์</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>เทสลา</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>เฮนรี</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>องศาเซลเซียส</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>ลูเมน</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>ลักซ์</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>เบ็กเคอเรล</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>เกรย์</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>ซีเวิร์ต</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>แคทัล</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>ลูกบาศก์เมตร</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>ลูกบาศก์มิลลิเมตร</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>ลูกบาศก์เซนติเมตร</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>ลูกบาศก์เดซิเมตร</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>ลูกบาศก์กิโลเมตร</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>ตารางมิลลิเมตร</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>ตารางกิโลเมตร</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>ตารางเมตร</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>นาที</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ชั่วโมง</translation>
    </message>
    <message>
        <source>day</source>
        <translation>วัน</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>หน่วยดาราศาสตร์</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>องศา</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>ลิปดา</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>ฟิลิปดา</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>มิลลิฟิลิปดา</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>ไมโครฟิลิปดา</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>เฮกตาร์</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>ลิตร</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>ตัน</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>ดาลตัน</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>อิเล็กตรอนโวลต์</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>เอเคอร์</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>อังสตรอม</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>บรรยากาศ</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>หน่วยมวลอะตอม</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>บาร์</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>บิต</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>บีทียู (หน่วยความร้อนบริติช)</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>ไบต์</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>แคลอรี</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>กะรัต</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>ถ้วยตวง</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>ถ้วยตวง (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>ถ้วยตวง (ญี่ปุ่น)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>ถ้วยตวง (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>องศาฟาเรนไฮต์</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>ฟาทอม</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>ออนซ์ของเหลว (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>ออนซ์ของเหลว (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>แดรมของเหลว (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>แดรมของเหลว (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>ฟุต</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>ตารางฟุต</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>ลูกบาศก์ฟุต</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>เฟอร์ลอง</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>แกลลอน (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>แกลลอน (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>กิล (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>กิล (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>เกรเดียน</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>เกรน</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>กรัม</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>ฮาร์ตลีย์</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>หน่วยพลังงานฮาร์ทรี</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>แรงม้า</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>นิ้ว</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>ตารางนิ้ว</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>ลูกบาศก์นิ้ว</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>กะรัต (ความบริสุทธิ์ทองคำ)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>นอต</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>นาทีแสง</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>วินาทีแสง</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>ปีแสง</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>ลองตัน</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>ไมล์</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>ตารางไมล์</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>ลูกบาศก์ไมล์</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>ไมล์ต่อชั่วโมง</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>กิโลเมตรต่อชั่วโมง</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>แนต</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>ไมล์ทะเล</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ออนซ์</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>พาร์เซก</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>ไพนต์ (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>ไพนต์ (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>ปอนด์</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>ปอนด์ต่อตารางนิ้ว</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>ควอร์ต (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>ควอร์ต (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>บาร์เรลน้ำมัน</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>บาร์เรลเบียร์ (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>ร็อด</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>ตารางหลา</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>ลูกบาศก์หลา</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>ชอร์ตตัน</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>สโตน</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>ช้อนโต๊ะ</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>ช้อนโต๊ะ (ออสเตรเลีย)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>ช้อนโต๊ะ (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>ช้อนโต๊ะ (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>ช้อนของหวาน</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>ช้อนชา</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>ช้อนชา (อิมพีเรียล)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>ช้อนชา (สหรัฐฯ)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>ทอร์</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>รอบ</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>รอบการหมุน</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>รอบต่อนาที</translation>
    </message>
    <message>
        <source>week</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>กิโลวัตต์ชั่วโมง</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>มิลลิเมตรปรอท</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>ควอด</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>หลา</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>ศตวรรษจูเลียน</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>ปีจูเลียน</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>ปีดาราคติ</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>ปีฤดูกาล</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>ผลลัพธ์ปัจจุบัน:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>ผลลัพธ์ของส่วนที่เลือก: ไม่มี</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>ผลลัพธ์ของส่วนที่เลือก:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>ผลลัพธ์ของส่วนที่เลือก: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>หน่วยของผู้ใช้</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>หน่วย</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>ฟังก์ชันของผู้ใช้</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>อาร์กิวเมนต์</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>นิพจน์</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 เป็นชื่อที่สงวนไว้ โปรดเลือกชื่ออื่น</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 เป็นนิยามส่วนกลางของผู้ใช้ และไม่สามารถเขียนทับในเซสชันนี้ได้</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 เป็นชื่อตัวแปร โปรดเลือกชื่ออื่นหรือลบตัวแปรนั้น</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>อาร์กิวเมนต์ %1 ถูกใช้มากกว่าหนึ่งครั้ง</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 เป็นชื่อหน่วยในตัว โปรดเลือกชื่ออื่น</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>หน่วยต้องไม่เป็นศูนย์</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 เป็นชื่อฟังก์ชันของผู้ใช้ โปรดเลือกชื่ออื่นหรือลบฟังก์ชันนั้น</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>ไวยากรณ์ผิดพลาด</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>ไม่สามารถคำนวณกับ NaN ได้</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>ยกเลิกการคำนวณแล้ว - พบความไม่เสถียรเชิงตัวเลข</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>อันเดอร์โฟลว์ - ผลลัพธ์เล็กเกินไป อยู่นอกช่วงตัวเลขของ Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>โอเวอร์โฟลว์ - ผลลัพธ์ใหญ่เกินไป อยู่นอกช่วงตัวเลขของ Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>การหารด้วยศูนย์</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>โอเวอร์โฟลว์ - ผลลัพธ์เชิงตรรกะเกินขีดจำกัด 256 บิต</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>โอเวอร์โฟลว์ - ผลลัพธ์จำนวนเต็มเกินขีดจำกัดของจำนวนเต็ม</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>ใช้เวลานานเกินไป - การคำนวณถูกปฏิเสธ</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>มิติไม่ตรงกัน - ปริมาณที่มีมิติต่างกันไม่สามารถเปรียบเทียบ บวก ฯลฯ กันได้</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>มิติไม่ถูกต้อง - การดำเนินการอาจต้องการอาร์กิวเมนต์ที่ไม่มีมิติ</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>การดำเนินการนี้ไม่นิยามสำหรับอาร์กิวเมนต์เหล่านี้</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>ไม่รับ NaN เป็นอาร์กิวเมนต์</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>ไม่นิยามบนโดเมนของอาร์กิวเมนต์</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>ผลลัพธ์อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>ข้อผิดพลาดภายใน โปรดรายงานข้อบกพร่อง</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>การคำนวณสิ้นเปลืองเกินไป</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>จำนวนอาร์กิวเมนต์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>มิติไม่ถูกต้อง - ฟังก์ชันอาจต้องการอาร์กิวเมนต์ที่ไม่มีมิติ</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>นิพจน์ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>ไม่รู้จักหน่วย</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>ไม่รู้จักฟังก์ชันหรือตัวแปร</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>ไม่รองรับการเรียกซ้ำ</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>นิยามที่บันทึกไว้เสียหาย โปรดนิยามฟังก์ชันใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>เป้าหมายของการแปลงต้องเป็นหน่วย</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>การแปลงล้มเหลว - มิติไม่ตรงกัน</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>เอกสาร JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>เอกสารข้อความธรรมดา</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>เอกสาร HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>ค่าสูงสุด</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>ค่าต่ำสุด</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>ผลคูณ</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>ผลบวก</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>ผลรวม</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>จำนวนนับ</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>รายการแบบระบุค่า</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>องศา (มุม)</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>เกรเดียน (มุม)</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>เรเดียน</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>รอบ</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>ค่าสัมบูรณ์</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>รากที่สาม</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>ปัดขึ้น (เพดาน)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>ปัดลง (พื้น)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>ส่วนที่เป็นเศษ</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>ส่วนที่เป็นจำนวนเต็ม</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>ปัดครึ่งออกจากศูนย์</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; ความแม่นยำ]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>ปัดครึ่งไปหาเลขคู่</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>ฟังก์ชันเครื่องหมาย</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>รากที่ n</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>รากที่สอง</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>ปัดเข้าหาศูนย์ (ตัดทิ้ง)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>แปลงเป็นเลขฐานสอง</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>แปลงเป็นเลขฐานสองแบบเติมหลัก</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>แปลงเป็นเลขฐานสิบ</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>แปลงเป็นเลขฐานสิบหก</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>แปลงเป็นเลขฐานสิบหกแบบเติมหลัก</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>แปลงเป็นเลขฐานแปด</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>แปลงเป็นเลขฐานแปดแบบเติมหลัก</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND เชิงตรรกะ</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>มาสก์ตามขนาดบิต</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT เชิงตรรกะ</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR เชิงตรรกะ</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>นับจำนวนบิตที่เป็น 1 (น้ำหนักแฮมมิง)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>เลื่อนซ้ายเชิงเลขคณิต</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>เลื่อนขวาเชิงเลขคณิต</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>ขยายเครื่องหมายของค่า</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR เชิงตรรกะ</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>มวลของสาร</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>ความเข้มข้นโมลาร์</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>มวลโมลาร์</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>การจัดหมู่ (สัมประสิทธิ์ทวินาม)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>การเรียงสับเปลี่ยน</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>สังยุคของจำนวนเชิงซ้อน</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>ส่วนจินตภาพ</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>มุมเฟสของจำนวนเชิงซ้อน</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>ส่วนจริง</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>แปลงเป็นจำนวนเชิงซ้อนรูปพิกัดฉาก</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>แปลงเป็นจำนวนเชิงซ้อนรูปตรีโกณมิติ</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>แปลงเป็นจำนวนเชิงซ้อนรูปเลขชี้กำลัง</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>แปลงเป็นจำนวนเชิงซ้อนรูป cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>แปลงเป็นจำนวนเชิงซ้อนรูปเฟเซอร์</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>แปลงเวลาประทับ Unix เป็นวันที่</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; x ชั่วโมงที่ต่างจาก GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>แปลงวันที่เป็นเวลาประทับ Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x ชั่วโมงที่ต่างจาก GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>ฟังก์ชันเลขชี้กำลัง</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>ลอการิทึมธรรมชาติ</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>ลอการิทึมฐานใดก็ได้</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>ฐาน; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>ลอการิทึมสามัญ</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>ลอการิทึมฐานสอง</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>ถอดรหัสค่าฐานสอง IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; บิตเลขชี้กำลัง; บิตแมนทิสซา [; ไบแอสเลขชี้กำลัง]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>ถอดรหัสค่าความแม่นยำสองเท่า 64 บิต</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>เข้ารหัสค่าความแม่นยำสองเท่า 64 บิต</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>ส่วนเหลือจากการปัดเป็นความแม่นยำสองเท่า 64 บิต</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>เข้ารหัสค่าฐานสอง IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>ส่วนเหลือจากการปัดเป็นความแม่นยำเดี่ยว 32 บิต</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>ถอดรหัสค่าความแม่นยำครึ่งหนึ่ง 16 บิต</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>เข้ารหัสค่าความแม่นยำครึ่งหนึ่ง 16 บิต</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>ส่วนเหลือจากการปัดเป็นความแม่นยำครึ่งหนึ่ง 16 บิต</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>ถอดรหัสค่าความแม่นยำสี่เท่า 128 บิต</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>เข้ารหัสค่าความแม่นยำสี่เท่า 128 บิต</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>ส่วนเหลือจากการปัดเป็นความแม่นยำสี่เท่า 128 บิต</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>ปัดเป็นค่าความแม่นยำสองเท่า 64 บิต</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>ปัดเป็นค่าความแม่นยำเดี่ยว 32 บิต</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>ปัดเป็นค่าความแม่นยำครึ่งหนึ่ง 16 บิต</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>ปัดเป็นค่าความแม่นยำสี่เท่า 128 บิต</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>ถอดรหัสค่าความแม่นยำเดี่ยว 32 บิต</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>เข้ารหัสค่าความแม่นยำเดี่ยว 32 บิต</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>มอดุโลแบบยุคลิด</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>ค่า; มอดุโล</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>ตัวหารร่วมมาก</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>ผลหารจำนวนเต็ม</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>ตัวตั้ง; ตัวหาร</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>ตัวคูณร่วมน้อย</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>มอดุโล</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>การยกกำลังแบบมอดุลาร์</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>ฐาน; เลขชี้กำลัง; มอดุโล</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>แปลงเป็นสัญกรณ์ฐานหกสิบ</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>แปลงเป็นสัญกรณ์วิศวกรรม</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>แปลงเป็นรูปจำนวนตรรกยะ</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>แปลงเป็นสัญกรณ์วิทยาศาสตร์</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>ค่าตัวเลขของปริมาณ</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>ฟังก์ชันการแจกแจงสะสมทวินาม</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>สูงสุด; จำนวนการทดลอง; ความน่าจะเป็น</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>ค่าเฉลี่ยของการแจกแจงทวินาม</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>จำนวนการทดลอง; ความน่าจะเป็น</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>ฟังก์ชันมวลความน่าจะเป็นทวินาม</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>จำนวนครั้งที่สำเร็จ; จำนวนการทดลอง; ความน่าจะเป็น</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>ความแปรปรวนของการแจกแจงทวินาม</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>ฟังก์ชันการแจกแจงสะสมไฮเปอร์จีโอเมตริก</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>สูงสุด; ทั้งหมด; จำนวนที่สำเร็จ; จำนวนการหยิบ</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>ค่าเฉลี่ยของการแจกแจงไฮเปอร์จีโอเมตริก</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>ทั้งหมด; จำนวนที่สำเร็จ; จำนวนการหยิบ</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>ฟังก์ชันมวลความน่าจะเป็นไฮเปอร์จีโอเมตริก</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>จำนวน; ทั้งหมด; จำนวนที่สำเร็จ; จำนวนการหยิบ</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>ความแปรปรวนของการแจกแจงไฮเปอร์จีโอเมตริก</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>ฟังก์ชันการแจกแจงสะสมปัวซง</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>จำนวนเหตุการณ์; จำนวนเหตุการณ์เฉลี่ย</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>ค่าเฉลี่ยของการแจกแจงปัวซง</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>จำนวนเหตุการณ์เฉลี่ย</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>ฟังก์ชันมวลความน่าจะเป็นปัวซง</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>ความแปรปรวนของการแจกแจงปัวซง</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>ทศนิยมสุ่ม</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[จำนวนหลัก]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>จำนวนเต็มสุ่ม</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>สูงสุด [; ต่ำสุด]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>ฟังก์ชันค่าคลาดเคลื่อน</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>ฟังก์ชันค่าคลาดเคลื่อนเติมเต็ม</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>การขยายแฟกทอเรียล [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>ส่วนเบี่ยงเบนสัมบูรณ์</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>ค่าเฉลี่ย (ค่าเฉลี่ยเลขคณิต)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>ค่าเฉลี่ย</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>ค่าเฉลี่ยเรขาคณิต</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>ส่วนเบี่ยงเบนสัมบูรณ์จากมัธยฐาน</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>มัธยฐาน (เปอร์เซ็นไทล์ที่ 50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>ส่วนเบี่ยงเบนมาตรฐานของประชากร (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>ส่วนเบี่ยงเบนมาตรฐานของตัวอย่าง (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>ความแปรปรวนของประชากร (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>ความแปรปรวนของตัวอย่าง (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>จำนวนคอลัมน์ของเมทริกซ์</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>เมทริกซ์สหสัมพันธ์ของประชากร (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>เมทริกซ์สหสัมพันธ์ของตัวอย่าง (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>เมทริกซ์ความแปรปรวนร่วมของประชากร (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>เมทริกซ์ความแปรปรวนร่วมของตัวอย่าง (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>ผลคูณไขว้</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>ดีเทอร์มิแนนต์</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>ผลคูณจุด</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>ทำเมทริกซ์ให้แบน</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>เมทริกซ์ผกผัน</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>นอร์มของเวกเตอร์หรือเมทริกซ์</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>แรงก์ของเมทริกซ์</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>จำนวนแถวของเมทริกซ์</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>รูปร่างของรายการหรือเมทริกซ์</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>เทรซของเมทริกซ์</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>เมทริกซ์สลับเปลี่ยน</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>อาร์กโคไซน์</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>อาร์กไฮเพอร์โบลิกโคไซน์</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>อาร์กไซน์</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>อาร์กแทนเจนต์</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>อาร์กแทนเจนต์แบบสองอาร์กิวเมนต์</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>อาร์กไฮเพอร์โบลิกไซน์</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>อาร์กไฮเพอร์โบลิกแทนเจนต์</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>โคไซน์</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>ไฮเพอร์โบลิกโคไซน์</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>โคไซน์บวกไอคูณไซน์</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>โคแทนเจนต์</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>โคเซแคนต์</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>เซแคนต์</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>ไซน์</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>ไฮเพอร์โบลิกไซน์</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>แทนเจนต์</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>ไฮเพอร์โบลิกแทนเจนต์</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>เลขคณิต</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>เคมี</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>จำนวนเชิงซ้อน</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>คณิตศาสตร์เชิงการจัด</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>ความน่าจะเป็น</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>สถิติ</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>การรวมค่า</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>การสุ่ม</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>การแปลงฐาน</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>รูปแบบตัวเลข</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>เลขคณิตจำนวนเต็ม</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>ฟังก์ชันพิเศษ</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>เลขชี้กำลังและลอการิทึม</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>การแปลงมุม</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>ตรีโกณมิติ</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>การดำเนินการระดับบิต</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>จำนวนจุดลอยตัว</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>พีชคณิตเชิงเส้น</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>ตัวระบุ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>สาขา</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>ฟังก์ชัน</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>ลบการคำนวณทั้งหมดด้านบน</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>ลบการคำนวณนี้</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>ลบการคำนวณทั้งหมดด้านล่าง</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>ตัวแก้ไขนิพจน์</translation>
    </message>
    <message>
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>การเลื่อนผลลัพธ์</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>ค้นหาค่าคงที่</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>นิพจน์ก่อนหน้าในประวัติ</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>นิพจน์ถัดไปในประวัติ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ขยาย</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ย่อ</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>เลื่อนผลลัพธ์ขึ้นหนึ่งหน้า</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>เลื่อนผลลัพธ์ลงหนึ่งหน้า</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>เลื่อนผลลัพธ์ขึ้นหนึ่งบรรทัด</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>เลื่อนผลลัพธ์ลงหนึ่งบรรทัด</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>เลื่อนไปยังผลลัพธ์แรก</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>เลื่อนไปยังผลลัพธ์สุดท้าย</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>แป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>ค้นหาการกระทำ(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>ค้นหาตามการกระทำ หมวดหมู่ หรือแป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>การกระทำ</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>คลิกช่องแล้วกดแป้นพิมพ์ลัด ใช้เมนูของแถวเพื่อปิดใช้งานหรือคืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>คืนค่าเริ่มต้นทั้งหมด</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>คลิกช่อง &quot;กำหนดเอง&quot; แล้วกดแป้นพิมพ์ลัดของคุณ ใช้เมนูของแถวเพื่อปิดใช้งานแป้นพิมพ์ลัดหรือคืนค่าเริ่มต้น ลำดับแป้นมีได้ไม่เกินสี่ชุดแป้น</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>แป้นพิมพ์ลัดที่กำหนดเองสำหรับ %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>ตัวเลือกแป้นพิมพ์ลัดสำหรับ %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>ปิดใช้งานแป้นพิมพ์ลัด</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>คืนค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>แป้นพิมพ์ลัดนี้ถูกปิดใช้งาน</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>แป้นพิมพ์ลัดที่กำหนดเอง: %1</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>ใช้แป้นพิมพ์ลัดเริ่มต้น: %1</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>ใช้งานได้ในตัวแก้ไขนิพจน์</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>ใช้งานได้ในหน้าต่าง Quarkulator ที่ใช้งานอยู่</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>การบันทึกแป้นพิมพ์ลัดจะแทนที่แป้นทางเลือกที่มีอยู่</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>แป้นพิมพ์ลัดของระบบอาจถูกดักไว้ก่อนถึง Quarkulator</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>กดแป้นพิมพ์ลัด...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>ใช้ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>แป้นพิมพ์ลัดไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>เลือกชุดแป้นที่จะกำหนด</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>แป้นที่สงวนไว้</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter และ Return ใช้คำนวณนิพจน์ Escape ปิดป๊อปอัป และ Tab ย้ายโฟกัส โปรดเลือกแป้นพิมพ์ลัดอื่น</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>แป้นพิมพ์ลัดถูกกำหนดไว้แล้ว</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>แป้นพิมพ์ลัดนี้ขัดแย้งกับ:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>กำหนดใหม่และลบการผูกที่ขัดแย้งหรือไม่? ลำดับที่สั้นกว่าก็ขัดแย้งกับลำดับที่เริ่มต้นด้วยแป้นเดียวกันด้วย</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>กำหนดใหม่</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>คำนวณนิพจน์</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>การบวก</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>การลบ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>การคูณ</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>การหาร</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>ตัวคั่นทศนิยม</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>ล้างนิพจน์</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>สัญกรณ์วิทยาศาสตร์</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>วงเล็บเปิด</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>วงเล็บปิด</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>ยกกำลัง</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>รากที่สอง</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>รากที่ n</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>ลอการิทึมสามัญ</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>มอดุโล</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>แบ็กสเปซ</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>เปอร์เซ็นต์ตามบริบท</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>แฟกทอเรียล</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>พาย</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>ผลลัพธ์ล่าสุด</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>กำลังสอง</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>ตัวคั่นอาร์กิวเมนต์</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>ฟังก์ชันเลขชี้กำลัง</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>ลอการิทึมธรรมชาติ</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>ไซน์</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>อาร์กไซน์</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>โคไซน์</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>อาร์กโคไซน์</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>แทนเจนต์</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>อาร์กแทนเจนต์</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>ตัวแปรส่วนกลางของผู้ใช้</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>ฟังก์ชันส่วนกลางของผู้ใช้</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>หน่วยส่วนกลางของผู้ใช้</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>เก็บไว้</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>ทำให้เป็นส่วนตัว...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>ปิดใช้งาน(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>ปิดใช้งาน(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>การนำทาง</translation>
    </message>
    <message>
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>อื่น ๆ</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>ข้อความธรรมดา(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>นำเข้า(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>นิยามของผู้ใช้(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>แท็บใหม่(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>แท็บส่วนตัวใหม่(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>หน้าต่างใหม่(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>เปิด(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>เปลี่ยนชื่อ(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>โคลน(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>ล้างประวัติ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>ปิดแท็บ(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>เปิดแท็บที่ปิดไปอีกครั้ง(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>เปิดโฟลเดอร์เซสชัน(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>ออก(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>เลิกทำ(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>ทำซ้ำ(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ตัด(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>ล้างนิพจน์(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>รีเซ็ต(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>คัดลอกผลลัพธ์ล่าสุด(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>คัดลอก(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>วาง(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>เลือกนิพจน์(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>ครอบด้วยวงเล็บ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>ค่าคงที่(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>โหมดเต็มหน้าจอ(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>ฟังก์ชัน(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>ประวัติ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>พื้นฐาน(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>วิทยาศาสตร์ (กว้าง)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>วิทยาศาสตร์ (แคบ)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>กำหนดเอง(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>สมุดสูตร(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>แถบสถานะ(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>เมนูหลัก(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>ตัวแปรของผู้ใช้(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>ฟิลด์บิต</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>ซ้าย(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>ขวา(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>บน(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>ล่าง(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>ปิดบานหน้าต่าง(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>ฟังก์ชันของผู้ใช้(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>หน่วยของผู้ใช้(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>องศา(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>เรเดียน(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>เกรเดียน(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>รอบ(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>รอบการหมุน(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>อยู่บนสุดเสมอ(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>เปิดแท็บส่วนตัวเมื่อเริ่มโปรแกรม</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>เปิดและโฟกัสแท็บส่วนตัวใหม่ทุกครั้งที่ Quarkulator เริ่มทำงาน</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>เปิดใช้งานหน้าต่างที่มีอยู่</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>เปิดหน้าต่างใหม่</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>เปิดแท็บใหม่</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>แทรก ans อัตโนมัติ(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>ถ้านิพจน์ใหม่ขึ้นต้นด้วย +, -, * หรือ / Quarkulator จะแทรก &quot;ans&quot; ไว้ก่อน</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>เติมข้อความอัตโนมัติ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>ยอมรับด้วย Enter(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>ยอมรับคำแนะนำการเติมอัตโนมัติปัจจุบันด้วย Enter โดยไม่ต้องเลือกด้วยแป้นลูกศรก่อน</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>ฟังก์ชันในตัว(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>ตัวแปรในตัว(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>หน่วย(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>ฟังก์ชันของผู้ใช้(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>ตัวแปรของผู้ใช้(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>คงนิพจน์ไว้หลังการคำนวณ</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>หลังจากกด Enter ให้คงนิพจน์ที่ป้อนไว้ในตัวแก้ไขโดยเลือกไว้</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>รูปแบบตัวเลข...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมด...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>แป้นพิมพ์ลัด(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>แก้ไขแป้นกดกำหนดเอง(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ขยาย(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ย่อ(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>แท็บเซสชันหรือบานหน้าต่างถัดไป</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>แท็บเซสชันหรือบานหน้าต่างก่อนหน้า</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>โฟกัสตัวควบคุมถัดไป</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>โฟกัสตัวควบคุมก่อนหน้า</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>สัญกรณ์และความแม่นยำ...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>ไม่เลย</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>เสมอ</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>เฉพาะนิพจน์บรรทัดเดียว</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>แสดงตัวอย่างผลลัพธ์สด(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>บันทึกตำแหน่งหน้าต่างเมื่อออก(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>เน้นไวยากรณ์(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>จัดกลุ่มหลักขณะป้อน(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>จัดกลุ่มหลักของตัวเลขที่ป้อนตามรูปแบบตัวเลขที่เลือก</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>ปรับการป้อนข้อมูลอัตโนมัติ(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>ปรับตัวดำเนินการ การเว้นวรรค วงเล็บ และเลขยกกำลังโดยอัตโนมัติ และจำกัดการป้อนให้เป็นอักขระที่ถูกต้อง</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>เคอร์เซอร์กะพริบ(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>ให้เคอร์เซอร์ในตัวแก้ไขนิพจน์กะพริบ</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape ล้างตัวแก้ไข(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>ล้างตัวแก้ไขนิพจน์ที่มีโฟกัสด้วย Escape หลังจากปิดป๊อปอัปหรือตัวอย่าง</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>เน้นเมื่อวางเมาส์</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>ปิดใช้งาน</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>ช่องว่างเล็ก</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>ช่องว่างกลาง</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>ช่องว่างใหญ่</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>จัดกลุ่มเฉพาะส่วนจำนวนเต็ม</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>คัดลอกผลลัพธ์ใหม่โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>ข้ามการยืนยันการล้างประวัติ</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>ทำนิพจน์ที่แสดงให้อยู่ในรูปอย่างง่าย</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>ขีดจำกัดขนาดประวัติ(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>แบบอักษร(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>ธีม(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>คลาสสิก(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>ใช้ลักษณะที่คล้ายกับ Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>ทันสมัย(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>ใช้ธีม Quarkulator ในทุกส่วนของหน้าต่าง</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>ผสม(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>ใช้ลักษณะแบบคลาสสิก โดยแผงยึดใช้ธีม Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>กำหนดเอง(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>ตามระบบ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>สว่าง(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>มืด(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>ระบบ(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>ธีม Quarkulator(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>ภาษา(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>จุลภาค(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>ค่าเริ่มต้นของระบบ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>จุด(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>จุดและจุลภาค(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 หลัก(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 หลัก(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 หลัก(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 หลัก(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 หลัก(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 หลัก(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>กำหนดเอง(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>ใกล้ที่สุด ครึ่งออกจากศูนย์ (round)(&amp;A)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>ใกล้ที่สุด ครึ่งไปหาเลขคู่ (roundeven)(&amp;E)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>เข้าหาศูนย์ (trunc)(&amp;Z)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>ปัดขึ้น (ceil)(&amp;C)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>ปัดลง (floor)(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>อัตโนมัติ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>ฐานสอง(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>วิศวกรรม(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>ลบศูนย์ท้าย(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>จุดตรึง(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>ฐานสิบหก(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>ฐานแปด(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>จำนวนตรรกยะ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>วิทยาศาสตร์(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>พิกัดฉาก(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>รูปเลขชี้กำลัง</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>ตรีโกณมิติ</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>เฟเซอร์</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>ฐานหกสิบ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>เลขชี้กำลัง (m·s⁻¹)(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>เศษส่วน (m/s)(&amp;F)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>คู่มือผู้ใช้(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>ตรวจหาการอัปเดต(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>ปัญหาและข้อเสนอแนะ(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>ชุมชน</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>ซอร์สโค้ด</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>บริจาค(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>เกี่ยวกับ Quarkulator(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>การวินิจฉัยแอป(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>วิธีใช้ตามบริบท</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>ไม่สามารถคำนวณใหม่จากการคำนวณ %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>ถึงขีดจำกัดขนาดประวัติแล้ว</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>การคำนวณนี้ใช้ช่องประวัติช่องสุดท้ายที่ว่างอยู่ การคำนวณต่อจากนี้จะลบการคำนวณที่เก่าที่สุดออกจากประวัติ คุณเพิ่มขีดจำกัดได้ที่ เซสชัน &gt; ขีดจำกัดขนาดประวัติ</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>ดัชนีเริ่มต้นการคำนวณใหม่ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>กำลังแก้ไขการคำนวณ กด Esc สองครั้งเพื่อยกเลิก</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>ค่าปัจจุบัน: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ล้างประวัติ</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>ล้างการคำนวณและนิพจน์ที่ยังไม่เสร็จของเซสชันนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>ตัวแปร ฟังก์ชัน และหน่วยของเซสชันจะถูกเก็บไว้</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>รีเซ็ต</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>รีเซ็ตการคำนวณ นิพจน์ที่ยังไม่เสร็จ ตัวแปร ฟังก์ชัน และหน่วยของเซสชันนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>นิยามส่วนกลางของผู้ใช้จะถูกเก็บไว้</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>การตั้งค่าการคำนวณ</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>ผลการทดสอบ</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>ใช้ผลลัพธ์</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>บันทึกนิยามของผู้ใช้แล้ว</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>นิยามของผู้ใช้</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>ไม่สามารถเขียนไฟล์นิยามของผู้ใช้ได้</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>ค่าคงที่</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>ฟังก์ชัน</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>ตัวแปรของผู้ใช้</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>ฟังก์ชันของผู้ใช้</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>หน่วยของผู้ใช้</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ประวัติ</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>นำเข้าเซสชัน</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>ไฟล์ JSON (*.json);;ไฟล์ทั้งหมด (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>ไม่สามารถอ่านจากไฟล์ %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>ไฟล์ที่เลือกไม่ใช่ JSON ที่ถูกต้อง: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>ไฟล์ที่เลือกไม่ใช่ไฟล์ JSON เซสชันของ Quarkulator</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>ไฟล์นี้ใช้รูปแบบเซสชัน Quarkulator ที่เลิกใช้แล้วและไม่สามารถนำเข้าได้</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>ไฟล์ JSON ที่เลือกไม่มีฟิลด์ $schema ที่จำเป็น</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>ไฟล์ JSON ที่เลือกใช้สคีมา JSON ที่ไม่รองรับ: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>ไฟล์ JSON ที่เลือกไม่มีตัวระบุสคีมาเซสชันของ Quarkulator ($id)</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>ไฟล์ JSON ที่เลือกใช้รูปแบบเซสชัน Quarkulator ที่ไม่รองรับ: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>ไฟล์ JSON ที่เลือกไม่มีชื่อเซสชันที่จำเป็น</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>ไฟล์ JSON ที่เลือกมีชื่อเซสชันว่าง</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>ไฟล์ JSON ที่เลือกมีข้อมูลเซสชัน Quarkulator ที่ไม่ถูกต้องหรือไม่ครบถ้วน</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>ไม่สามารถบันทึกเซสชันไปยัง %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>ส่งออกเซสชันเป็น HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>ไฟล์ HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>ส่งออกเซสชันเป็น JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>ส่งออกเซสชันเป็นข้อความธรรมดา</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>ไฟล์ข้อความ (*.txt);;ไฟล์ทั้งหมด (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>ไม่สามารถเขียนลงไฟล์ %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>เปิดโฟลเดอร์เซสชัน</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์เซสชัน: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>ไม่สามารถเปิดโฟลเดอร์เซสชัน: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>ปิดตัวอย่าง</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
เซสชันส่วนตัว: เนื้อหาจะถูกทิ้งเมื่อปิด
เลือก เซสชัน &gt; เก็บไว้ เพื่อเปลี่ยนเป็นเซสชันปกติ</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [ส่วนตัว]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมด</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>รีเซ็ตการตั้งค่าทั้งหมดเป็นค่าเริ่มต้นหรือไม่?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>ซึ่งรวมถึงลักษณะ การแก้ไข รูปแบบผลลัพธ์ แป้นพิมพ์ลัด และค่ากำหนดของหน้าต่าง การคำนวณ เซสชันที่เปิดอยู่ และนิยามของผู้ใช้จะถูกเก็บไว้</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>ไม่สามารถเขียนไฟล์การตั้งค่าได้</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>ไม่สามารถบันทึกการตั้งค่าไปยัง %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>ความแม่นยำที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>จำนวนหลักทศนิยม:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>ขีดจำกัดขนาดประวัติ</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>จำนวนรายการประวัติสูงสุดสำหรับเซสชันนี้ (0 = ไม่จำกัด):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>จำนวนตำแหน่งทศนิยม:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>ชื่อเซสชัน:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>เปิดเซสชัน</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>ไม่สามารถเปิดไฟล์เซสชัน %1</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>ลบเซสชัน</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>เปลี่ยนชื่อเซสชัน</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>มีเซสชันชื่อ %1 อยู่แล้ว</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>ไม่สามารถบันทึกไฟล์เซสชัน %1</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>ไม่สามารถลบไฟล์เซสชัน %1</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>โคลนเซสชัน</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>ไม่สามารถเขียนไฟล์เซสชัน %1</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>ทำให้เซสชันเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>เซสชันที่บันทึกไว้ %1 จะถูกลบ เนื้อหาจะยังเปิดอยู่ในเซสชันส่วนตัว และจะถูกทิ้งเมื่อปิดเซสชันนั้นหรือเมื่อ Quarkulator ออก</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>ทำให้เป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>ไม่สามารถลบเซสชันที่บันทึกไว้ %1</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>เก็บเซสชันไว้</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>ไม่สามารถบันทึกเซสชันได้ เซสชันยังคงเป็นส่วนตัว</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>เปลี่ยนชื่อ...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>โคลน...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>ปิดแท็บ</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>แท็บใหม่</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>แท็บส่วนตัวใหม่</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>เปิด...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>เปิดแท็บที่ปิดไปอีกครั้ง</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>แบ่ง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>ปิดบานหน้าต่าง</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>โหมดมุม:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>สัญกรณ์:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>ความแม่นยำ:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>เรเดียน</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>เกรเดียน</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>รอบ</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>รอบการหมุน</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>องศา</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>ทศนิยมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>ทศนิยมจุดตรึง</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>ทศนิยมแบบวิทยาศาสตร์</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>ทศนิยมแบบวิศวกรรม</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>จำนวนตรรกยะ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ฐานสอง</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ฐานแปด</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ฐานสิบหก</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>ฐานหกสิบ</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>ปิดเซสชัน</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>เซสชัน(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>แก้ไข(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>มุมมอง(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>แป้นกด(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>แบ่ง(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>การตั้งค่า(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>ลักษณะ(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>ชุดรูปแบบสำเร็จรูป(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>โหมดสีของระบบ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>เมนู(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>แผงยึด(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>การป้อนและผลลัพธ์(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ซูม(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>การแก้ไข(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>เติมอัตโนมัติ(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>ประวัติด้วยลูกศรขึ้น/ลง</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>ผลลัพธ์(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>โหมดการปัดเศษ</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>รูปแบบจำนวนเชิงซ้อน(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>หน่วยจินตภาพ(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>การเขียนหน่วย</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>โหมดมุม(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>หน้าต่าง(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>ในการเปิดครั้งถัดไป</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>สัญกรณ์(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>ทศนิยม(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>ความแม่นยำ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>ธีมสว่าง</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>ธีมมืด</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>นำเข้า...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ส่งออก...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>เลือกสีสำหรับ %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>นำเข้าธีม</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>ไฟล์ธีม (*.json);;ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>เขียนทับธีม</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>ส่งออกธีม</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>ไฟล์ธีมไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>ไม่สามารถนำเข้าธีม &quot;%1&quot; ได้ เนื่องจากขัดแย้งกับธีมในตัว</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>ไม่พบโฟลเดอร์ธีมที่เขียนได้</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>ไม่สามารถเขียนทับไฟล์ธีม %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>ไม่สามารถคัดลอกไฟล์ธีมไปยัง %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>มีธีมกำหนดเองชื่อ &quot;%1&quot; อยู่แล้ว ต้องการเขียนทับหรือไม่?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>ไม่สามารถส่งออกธีมเป็น &quot;%1&quot; ได้ เนื่องจากขัดแย้งกับธีมในตัว</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>เลือกภาษา:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>แบบอักษรของตัวแก้ไขและผลลัพธ์</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>ส่งออก(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>คำแนะนำเครื่องมือ(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>ไม่ใช่นิยามที่ถูกต้อง</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>นิยามของผู้ใช้ที่มีข้อผิดพลาด: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>ส่งออกเซสชันที่ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>ไม่สามารถนำเข้าไฟล์ธีม %1 ได้ เนื่องจากชื่อของไฟล์ว่างเปล่าหรือขึ้นต้นด้วยจุด</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>ไม่สามารถส่งออกไฟล์ธีม %1 ได้ เนื่องจากชื่อของไฟล์ว่างเปล่าหรือขึ้นต้นด้วยจุด</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>ไม่สามารถอ่านไฟล์เซสชัน %1: %2; ไฟล์ยังคงไม่ถูกเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>ลบเซสชัน &quot;%1&quot; และไฟล์ของเซสชันนี้หรือไม่?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>เลย์เอาต์ที่บันทึกไว้ถูกทำให้เรียบง่ายขึ้นเพื่อกู้คืน และเก็บแท็บไว้ทุกแท็บ</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>กำลังส่งออกเซสชันไปยัง %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>ส่งออกเซสชันไปยัง %1 แล้ว</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>คู่มือ Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - คู่มือ Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>ไม่สามารถเปิดคู่มือได้</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>รูปแบบตัวเลข</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;เลือกรูปแบบตัวเลขสำหรับผลลัพธ์และการจัดกลุ่มหลักของตัวเลขที่ป้อน&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;หมายเหตุ: สำหรับตัวเลขที่ป้อน รูปแบบที่ชัดเจนจะได้รับการยอมรับแม้จะต่างจากรูปแบบการแสดงผลที่เลือก&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>ทศนิยมอัตโนมัติ</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>ทศนิยมจุดตรึง</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>ทศนิยมแบบวิศวกรรม</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>ทศนิยมแบบวิทยาศาสตร์</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>จำนวนตรรกยะ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>ฐานสอง</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>ฐานแปด</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>ฐานสิบหก</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>ฐานหกสิบ</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>แทรกข้อความ</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>แบ็กสเปซ</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>ล้างนิพจน์</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>คำนวณนิพจน์</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>ไม่สามารถเริ่ม Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator ไม่สามารถติดต่ออินสแตนซ์ที่กำลังทำงานอยู่หรือเริ่มเซิร์ฟเวอร์ภายในเครื่องได้ โปรดรอสักครู่แล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>การเขียนล้มเหลว</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>การเขียนถูกยกเลิก</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ไม่ใช่ไฟล์เซสชันของ Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator กำลังทำงานอยู่แล้วด้วยโฟลเดอร์ข้อมูล %1</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>ไม่สามารถเปิดหน้าเว็บ: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>ปิดเซสชันส่วนตัว</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>ปิดเซสชันส่วนตัว &quot;%1&quot; หรือไม่? การคำนวณในเซสชันนี้จะกู้คืนไม่ได้</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>ผู้ใช้อื่นถือการล็อกของโฟลเดอร์ข้อมูลอยู่</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>ไม่ใช่ไฟล์ของคุณเพียงผู้เดียว</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>ไม่ใช่โฟลเดอร์ของคุณเพียงผู้เดียว</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>ไม่สามารถใช้ %1: %2</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator ไม่สามารถรับประกันได้ว่าสำเนาที่สองของ Quarkulator จะไม่ใช้โฟลเดอร์ข้อมูล %1</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>ลบหรือแก้ไขสิ่งที่ขวางการล็อกเหล่านี้อย่างใดอย่างหนึ่ง แล้วเริ่ม Quarkulator อีกครั้ง</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>ไฟล์เปลี่ยนแปลงระหว่างที่กำลังอ่าน</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>การคำนวณที่ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>ลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>ส่งออก...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>ออกอยู่ดี</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>ไม่สามารถบันทึกไฟล์เหล่านี้:
%1

ลองอีกครั้ง ส่งออกเซสชันไปยังโฟลเดอร์อื่น หรือออกโดยไม่บันทึก</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>ไม่สามารถบันทึกการตั้งค่า:
%1

บันทึกเซสชันทั้งหมดแล้ว ลองอีกครั้งเมื่อเขียนไฟล์ได้ หรือออกโดยไม่บันทึกการตั้งค่า</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>ไม่สามารถบันทึกเซสชันเหล่านี้และการตั้งค่า:
%1

ลองอีกครั้ง ส่งออกเซสชันไปยังโฟลเดอร์อื่น หรือออกโดยไม่บันทึก การส่งออกรวมเฉพาะเซสชัน: การตั้งค่าจะบันทึกได้ด้วยการลองอีกครั้งเท่านั้น</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>ยกเลิกการแก้ไข</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>คัดลอกผลลัพธ์</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>แก้ไขนิพจน์</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>เปลี่ยนการตั้งค่า</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>ลบการคำนวณ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>ส่วนที่เลือก</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>นิพจน์</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ผลลัพธ์</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>การคำนวณ</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>การคำนวณแบบบรรทัดเดียว</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>แก้ไขนิพจน์</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>เปลี่ยนการตั้งค่า</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>การคำนวณนี้</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>การคำนวณทั้งหมดด้านบน</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>การคำนวณทั้งหมดด้านล่าง</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>แท็บใหม่</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>แท็บส่วนตัวใหม่</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>เซสชัน</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>เปิด...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>นำเข้า(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>ส่งออก(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>ข้อความธรรมดา(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>โคลน...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>เปลี่ยนชื่อ...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>เก็บไว้</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>ทำให้เป็นส่วนตัว...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>ล้างประวัติ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>แบ่ง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>ปิดบานหน้าต่าง</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>เมนูหลัก</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>เลื่อนไปล่างสุด</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>ผลลัพธ์</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>บรรทัดหลัก</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>บรรทัดเพิ่มเติม #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>บรรทัดเพิ่มเติม #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>บรรทัดเพิ่มเติม #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>บรรทัดเพิ่มเติม #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>สัญกรณ์และความแม่นยำ</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>บรรทัดผลลัพธ์</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>สัญกรณ์</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>ตำแหน่งทศนิยม</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>ไม่สามารถสร้างสำเนาทำงานของไฟล์การตั้งค่าได้</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>ไม่สามารถเขียนการตั้งค่าได้</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>ไม่สามารถเขียนการตั้งค่าได้ครบถ้วน</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์การตั้งค่าได้</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>ไฟล์ที่ยังไม่ได้บันทึก: %1 %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>นิยามของผู้ใช้</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>นิยามเหล่านี้เป็นส่วนกลางและถูกโหลดเข้าทุกเซสชัน
นิยามเหล่านี้เปลี่ยนแปลงไม่ได้ในเซสชัน และจะแทนที่นิยามชื่อเดียวกันจากตัวแก้ไขของเซสชัน
ป้อนนิยามหนึ่งรายการต่อบรรทัด</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>ตัวอย่าง:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>นำไปใช้</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>ตัวแปรที่นำเข้า: %1
ฟังก์ชันที่นำเข้า: %2
หน่วยที่นำเข้า: %3
หมายเลขบรรทัดที่มีข้อผิดพลาด: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>บรรทัด %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>บรรทัดเหล่านี้มีข้อผิดพลาด:
%1

บันทึกนิยามอยู่ดีหรือไม่</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>แทรก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>ฟังก์ชันของผู้ใช้</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>แทรก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>หน่วยของผู้ใช้</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>ไม่พบรายการที่ตรงกัน</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>แทรก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>ตัวแปรของผู้ใช้</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>ไม่มีการเชื่อมต่อ โปรดตรวจสอบการเชื่อมต่ออินเทอร์เน็ตแล้วลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>ไม่สามารถตรวจสอบรุ่นล่าสุดที่มีอยู่ได้</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 เป็นรุ่นล่าสุดแล้ว</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>มีการอัปเดต</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>มีรุ่นที่ใหม่กว่า (%1)&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;ไปที่เว็บไซต์เพื่อดาวน์โหลด&lt;/a&gt;</translation>
    </message>
</context>
</TS>
