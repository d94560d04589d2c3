<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Giới thiệu Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Nhóm Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Tác giả chính | Logo | Người bảo trì</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Nhà phát triển cốt lõi</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Tác giả ban đầu</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Bộ máy toán học</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Lời cảm ơn</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Tất cả những ai đã báo lỗi, thử nghiệm một bản phát hành hoặc dịch chương trình</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Bản quyền © 2026 Nhóm Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator là phần mềm tự do: bạn có thể sử dụng, sao chép, thay đổi và chia sẻ nó theo các điều khoản của giấy phép được phát hành cùng mã nguồn.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Chương trình được phân phối với hy vọng sẽ hữu ích, nhưng không kèm bất kỳ bảo đảm nào; kể cả bảo đảm ngầm định về tính thương mại hay sự phù hợp cho một mục đích cụ thể.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Đặt lại các bit về không</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Đảo bit</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Dịch bit sang trái</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Dịch bit sang phải</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Chỉ số</translation>
    </message>
    <message>
        <source>area</source>
        <translation>diện tích</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>chu vi</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>đường kính</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>bán kính</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>thể tích</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>diện tích bề mặt</translation>
    </message>
    <message>
        <source>height</source>
        <translation>chiều cao</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>đường sinh</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>đường chéo mặt</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>đường chéo không gian</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>độ dài cạnh</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>độ dài cung</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>góc ở tâm (độ)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>điện trở</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>điện áp</translation>
    </message>
    <message>
        <source>current</source>
        <translation>dòng điện</translation>
    </message>
    <message>
        <source>power</source>
        <translation>công suất</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>cảm kháng</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>dung kháng</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>độ tự cảm</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>điện dung</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>tần số</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>tần số cộng hưởng</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>hằng số điện môi</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>đường kính trong của dây dẫn ngoài</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>đường kính ngoài của dây dẫn trong</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>tốc độ ánh sáng</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>công suất vào</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>công suất phản xạ</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>công suất truyền đi</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>suy hao phản xạ</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>hệ số phản xạ</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>tỉ số sóng đứng</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>trở kháng chuẩn hóa</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>tần số (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Hình tròn</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Hình nón</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Hình lập phương</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Hình trụ</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Hình quạt</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Hình cầu</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Phương trình bậc hai</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Đổi cơ số lôgarit</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Định luật Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Công suất</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Điện kháng</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Cộng hưởng</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Tần số vô tuyến</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Trở kháng đặc tính (cáp đồng trục)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Vận tốc truyền sóng (cáp đồng trục)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Tỉ số sóng đứng &amp; suy hao phản xạ</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Bước sóng trong không gian tự do</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Ăng-ten</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Đại số</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Hình học</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Điện tử học</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Sổ tay công thức</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Tìm hằng số</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Không tìm thấy kết quả phù hợp</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Toán học</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Vật lý (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Hóa học (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Thiên văn học</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Chưa phân loại</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Phổ quát</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Điện từ</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Hóa lý</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Nguyên tử &amp; hạt nhân — Tổng quát</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Nguyên tử &amp; hạt nhân — Điện yếu</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Nguyên tử &amp; hạt nhân — Electron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Nguyên tử &amp; hạt nhân — Muon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Nguyên tử &amp; hạt nhân — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Nguyên tử &amp; hạt nhân — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Nguyên tử &amp; hạt nhân — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Nguyên tử &amp; hạt nhân — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Nguyên tử &amp; hạt nhân — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Nguyên tử &amp; hạt nhân — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Nguyên tử &amp; hạt nhân — Hạt alpha</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Nguyên tử &amp; hạt nhân — Đơn vị nguyên tử</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Nguyên tử &amp; hạt nhân — Quan hệ quy đổi năng lượng</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Nguyên tử &amp; hạt nhân — Đơn vị tia X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Nguyên tử &amp; hạt nhân — Hiệu chỉnh chắn từ</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Khối lượng</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Thời gian sống</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Khối lượng mol</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Độ âm điện</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Năng lượng ion hóa</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Hằng số danh định (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Ước tính tốt nhất hiện nay (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>trở kháng đặc tính của chân không (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>hằng số Planck rút gọn (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>độ điện thẩm chân không (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>hằng số hấp dẫn Newton (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>độ từ thẩm chân không (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>hằng số Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>tốc độ ánh sáng trong chân không (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>gia tốc trọng trường tiêu chuẩn (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>hằng số hấp dẫn Newton chia cho ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>độ dài Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>hằng số Planck tính bằng eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>khối lượng Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>năng lượng tương đương khối lượng Planck tính bằng GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>nhiệt độ Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>thời gian Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>hằng số Planck rút gọn tính bằng eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>hằng số Planck rút gọn nhân c tính bằng MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magneton Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>lượng tử độ dẫn điện (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>hằng số Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>điện tích nguyên tố (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>điện tích nguyên tố chia cho ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>giá trị quy ước của hằng số Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>hằng số Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>giá trị quy ước của ampe-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>giá trị quy ước của coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>giá trị quy ước của fara-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>giá trị quy ước của henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>giá trị quy ước của ôm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>giá trị quy ước của vôn-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>giá trị quy ước của oát-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>lượng tử từ thông (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magneton hạt nhân</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>nghịch đảo của lượng tử độ dẫn điện</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>giá trị quy ước của hằng số von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>hằng số von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>đơn vị nguyên tử của mômen lưỡng cực từ</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>đơn vị nguyên tử của mật độ từ thông</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magneton Bohr tính bằng eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magneton Bohr tính bằng Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magneton Bohr tính bằng mét nghịch đảo trên tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magneton Bohr tính bằng K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magneton hạt nhân tính bằng eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magneton hạt nhân tính bằng mét nghịch đảo trên tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magneton hạt nhân tính bằng K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magneton hạt nhân tính bằng MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>bán kính Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>hằng số cấu trúc tinh tế (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>năng lượng Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>năng lượng Hartree tính bằng eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>lượng tử lưu số</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>lượng tử lưu số nhân 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>hằng số Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-mét nghịch đảo</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-jun</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-kilôgam</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>đơn vị nguyên tử của độ siêu phân cực bậc 1</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>đơn vị nguyên tử của độ siêu phân cực bậc 2</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>đơn vị nguyên tử của điện tích (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>đơn vị nguyên tử của mật độ điện tích</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>đơn vị nguyên tử của dòng điện</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>đơn vị nguyên tử của mômen lưỡng cực điện</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>đơn vị nguyên tử của điện trường</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>đơn vị nguyên tử của gradien điện trường</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>đơn vị nguyên tử của độ phân cực điện</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>đơn vị nguyên tử của điện thế</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>đơn vị nguyên tử của mômen tứ cực điện</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>đơn vị nguyên tử của tác dụng</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>đơn vị nguyên tử của năng lượng</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>đơn vị nguyên tử của lực</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>đơn vị nguyên tử của độ dài</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>quan hệ hertz-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>quan hệ hertz-electron vôn</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>quan hệ hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>quan hệ hertz-mét nghịch đảo</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>quan hệ hertz-jun</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>quan hệ hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>quan hệ hertz-kilôgam</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>tần số chuyển tiếp siêu tinh tế của Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>nghịch đảo hằng số cấu trúc tinh tế (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>quan hệ mét nghịch đảo-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>quan hệ mét nghịch đảo-electron vôn</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>quan hệ mét nghịch đảo-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>quan hệ mét nghịch đảo-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>quan hệ mét nghịch đảo-jun</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>quan hệ mét nghịch đảo-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>quan hệ mét nghịch đảo-kilôgam</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>quan hệ jun-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>quan hệ jun-electron vôn</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>quan hệ jun-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>quan hệ jun-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>quan hệ jun-mét nghịch đảo</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>quan hệ jun-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>quan hệ jun-kilôgam</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>quan hệ kelvin-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>quan hệ kelvin-electron vôn</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>quan hệ kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>quan hệ kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>quan hệ kelvin-mét nghịch đảo</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>quan hệ kelvin-jun</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>quan hệ kelvin-kilôgam</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>quan hệ kilôgam-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>quan hệ kilôgam-electron vôn</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>quan hệ kilôgam-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>quan hệ kilôgam-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>quan hệ kilôgam-mét nghịch đảo</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>quan hệ kilôgam-jun</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>quan hệ kilôgam-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>hằng số mạng của silic (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>hiệu suất phát sáng</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>đơn vị tự nhiên của năng lượng</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>đơn vị tự nhiên của năng lượng tính bằng MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>đơn vị tự nhiên của tác dụng (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>đơn vị tự nhiên của tác dụng tính bằng eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>đơn vị tự nhiên của độ dài</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>đơn vị tự nhiên của khối lượng</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>đơn vị tự nhiên của động lượng</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>đơn vị tự nhiên của động lượng tính bằng MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>đơn vị tự nhiên của thời gian</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>đơn vị tự nhiên của vận tốc</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>hằng số Rydberg nhân c tính bằng Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>hằng số Rydberg nhân hc tính bằng eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>hằng số Rydberg nhân hc tính bằng J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>hằng số liên kết Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>góc trộn yếu</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>tỉ số khối lượng W trên Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>tiết diện Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>khối lượng electron (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>khối lượng electron tính bằng u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>năng lượng tương đương khối lượng electron (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng electron tính bằng MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>bước sóng Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>bước sóng Compton rút gọn</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>bán kính electron cổ điển (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>tỉ số điện tích trên khối lượng của electron</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>tỉ số mômen từ electron-deuteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>tỉ số khối lượng electron-deuteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>thừa số g của electron (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>tỉ số từ hồi chuyển của electron (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>tỉ số từ hồi chuyển của electron tính bằng MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>tỉ số khối lượng electron-helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>mômen từ của electron (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>dị thường mômen từ của electron (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ electron trên magneton Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ electron trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>khối lượng mol của electron (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>tỉ số mômen từ electron-muon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>tỉ số khối lượng electron-muon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>tỉ số mômen từ electron-neutron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>tỉ số khối lượng electron-neutron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ electron-proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>tỉ số khối lượng electron-proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>khối lượng nguyên tử tương đối của electron (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>tỉ số khối lượng electron-tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>tỉ số khối lượng electron trên hạt alpha</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>tỉ số mômen từ electron trên helion bị chắn</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ electron trên proton bị chắn</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>tỉ số khối lượng electron-triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>quan hệ electron vôn-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>quan hệ electron vôn-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>quan hệ electron vôn-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>quan hệ electron vôn-mét nghịch đảo</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>quan hệ electron vôn-jun</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>quan hệ electron vôn-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>quan hệ electron vôn-kilôgam</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>quan hệ hartree-đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>quan hệ hartree-electron vôn</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>bước sóng Compton của muon</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>tỉ số khối lượng muon-electron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>thừa số g của muon</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>mômen từ của muon</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>dị thường mômen từ của muon</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ muon trên magneton Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ muon trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>khối lượng muon</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng muon</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng muon tính bằng MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>khối lượng muon tính bằng u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>khối lượng mol của muon</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>tỉ số khối lượng muon-neutron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ muon-proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>tỉ số khối lượng muon-proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>tỉ số khối lượng muon-tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>bước sóng Compton rút gọn của muon</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>bước sóng Compton rút gọn của tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>bước sóng Compton của tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>tỉ số khối lượng tau-electron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>khối lượng tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>khối lượng tau tính bằng u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>khối lượng mol của tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>tỉ số khối lượng tau-muon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>tỉ số khối lượng tau-neutron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>tỉ số khối lượng tau-proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>tỉ số điện tích trên khối lượng của proton</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>bước sóng Compton của proton</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>tỉ số khối lượng proton-electron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>thừa số g của proton (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>tỉ số từ hồi chuyển của proton (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>tỉ số từ hồi chuyển của proton tính bằng MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>mômen từ của proton (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ proton trên magneton Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ proton trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>hiệu chỉnh chắn từ của proton</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>khối lượng proton (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng proton</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng proton tính bằng MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>khối lượng proton tính bằng u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>khối lượng mol của proton (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>tỉ số khối lượng proton-muon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>tỉ số mômen từ proton-neutron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>tỉ số khối lượng proton-neutron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>khối lượng nguyên tử tương đối của proton (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>bán kính điện tích hiệu dụng (rms) của proton</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>tỉ số khối lượng proton-tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>bước sóng Compton rút gọn của proton</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>tỉ số từ hồi chuyển của proton bị chắn</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>tỉ số từ hồi chuyển của proton bị chắn tính bằng MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>mômen từ của proton bị chắn</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ proton bị chắn trên magneton Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ proton bị chắn trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>bước sóng Compton của neutron</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>tỉ số mômen từ neutron-electron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>tỉ số khối lượng neutron-electron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>thừa số g của neutron (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>tỉ số từ hồi chuyển của neutron (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>tỉ số từ hồi chuyển của neutron tính bằng MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>mômen từ của neutron (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ neutron trên magneton Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ neutron trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>khối lượng neutron (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng neutron</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng neutron tính bằng MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>khối lượng neutron tính bằng u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>khối lượng mol của neutron (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>tỉ số khối lượng neutron-muon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>hiệu khối lượng neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>năng lượng tương đương hiệu khối lượng neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>năng lượng tương đương hiệu khối lượng neutron-proton tính bằng MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>hiệu khối lượng neutron-proton tính bằng u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>tỉ số khối lượng neutron-proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>khối lượng nguyên tử tương đối của neutron (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>tỉ số khối lượng neutron-tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ neutron trên proton bị chắn</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>bước sóng Compton rút gọn của neutron</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>tỉ số mômen từ deuteron-electron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>tỉ số khối lượng deuteron-electron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>thừa số g của deuteron</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>mômen từ của deuteron</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ deuteron trên magneton Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ deuteron trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>khối lượng deuteron</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng deuteron</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng deuteron tính bằng MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>khối lượng deuteron tính bằng u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>khối lượng mol của deuteron</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>tỉ số mômen từ deuteron-neutron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ deuteron-proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>tỉ số khối lượng deuteron-proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>khối lượng nguyên tử tương đối của deuteron (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>bán kính điện tích hiệu dụng (rms) của deuteron</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>tỉ số khối lượng triton-electron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>thừa số g của triton (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>mômen từ của triton (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ triton trên magneton Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ triton trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>khối lượng triton (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng triton</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng triton tính bằng MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>khối lượng triton tính bằng u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>khối lượng mol của triton (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>tỉ số khối lượng triton-proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>khối lượng nguyên tử tương đối của triton (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ triton trên proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>tỉ số khối lượng helion-electron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>thừa số g của helion (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>mômen từ của helion (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ helion trên magneton Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ helion trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>khối lượng helion (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng helion</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng helion tính bằng MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>khối lượng helion tính bằng u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>khối lượng mol của helion (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>tỉ số khối lượng helion-proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>khối lượng nguyên tử tương đối của helion (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>độ dịch chuyển do chắn của helion</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>tỉ số từ hồi chuyển của helion bị chắn</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>tỉ số từ hồi chuyển của helion bị chắn tính bằng MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>mômen từ của helion bị chắn</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>tỉ số mômen từ helion bị chắn trên magneton Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>tỉ số mômen từ helion bị chắn trên magneton hạt nhân</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ helion bị chắn trên proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>tỉ số mômen từ helion bị chắn trên proton bị chắn</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>khối lượng hạt alpha</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>khối lượng hạt alpha tính bằng u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>năng lượng tương đương khối lượng hạt alpha</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>năng lượng tương đương khối lượng hạt alpha tính bằng MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>tỉ số khối lượng hạt alpha-electron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>tỉ số khối lượng hạt alpha-proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>bán kính điện tích hiệu dụng (rms) của hạt alpha</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>khối lượng mol của hạt alpha</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>khối lượng nguyên tử tương đối của hạt alpha (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>hằng số khối lượng nguyên tử (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>hằng số Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>hằng số Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>hằng số Boltzmann tính bằng eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>hằng số Boltzmann tính bằng Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>hằng số Boltzmann tính bằng mét nghịch đảo trên kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>electron vôn (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>hằng số Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>hằng số bức xạ thứ nhất (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>hằng số bức xạ thứ nhất cho độ chói phổ</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>hằng số khí mol (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>hằng số Loschmidt (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>hằng số Loschmidt (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>hằng số Planck mol</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>hằng số bức xạ thứ hai (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>hằng số Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>khoảng cách mạng của Si lý tưởng (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>năng lượng tương đương hằng số khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>năng lượng tương đương hằng số khối lượng nguyên tử tính bằng MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>quan hệ đơn vị khối lượng nguyên tử-electron vôn</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>hằng số khối lượng mol (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>khối lượng mol của cacbon-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>thể tích mol của khí lý tưởng (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>thể tích mol của khí lý tưởng (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>thể tích mol của silic</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>hằng số Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>hằng số Sackur-Tetrode (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>hằng số định luật dịch chuyển Wien theo tần số</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>hằng số định luật dịch chuyển Wien theo bước sóng</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmôtphe tiêu chuẩn (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>áp suất trạng thái chuẩn (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>Angstrom sao (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>đơn vị x của đồng</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>đơn vị x của molypden</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>đơn vị nguyên tử của độ từ hóa</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>đơn vị nguyên tử của khối lượng (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>đơn vị nguyên tử của động lượng</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>đơn vị nguyên tử của độ điện thẩm</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>đơn vị nguyên tử của thời gian</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>đơn vị nguyên tử của vận tốc</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>quan hệ hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>quan hệ hartree-mét nghịch đảo</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>quan hệ hartree-jun</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>quan hệ hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>quan hệ hartree-kilôgam</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>hiệu độ chắn của d và p trong HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>hiệu độ chắn của t và p trong HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>số pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>số Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>tỉ lệ vàng (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>hằng số Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>bán kính Mặt Trời danh định</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>tổng độ rọi Mặt Trời danh định</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>độ sáng Mặt Trời danh định</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nhiệt độ hiệu dụng Mặt Trời danh định</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>tham số khối lượng Mặt Trời danh định</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>bán kính xích đạo Trái Đất danh định</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>bán kính cực Trái Đất danh định</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>tham số khối lượng Trái Đất danh định</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>bán kính xích đạo Sao Mộc danh định</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>bán kính cực Sao Mộc danh định</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>tham số khối lượng Sao Mộc danh định</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>giá trị trung bình của một trừ tốc độ TCG so với TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>tham số khối lượng Mặt Trời (tương thích TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>tham số khối lượng Mặt Trời (tương thích TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>bán kính xích đạo của Trái Đất (tương thích TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>hệ số dạng động lực của Trái Đất</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>tốc độ biến thiên theo thời gian của hệ số dạng động lực của Trái Đất</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>hằng số hấp dẫn địa tâm (tương thích TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>hằng số hấp dẫn địa tâm (tương thích TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>hằng số hấp dẫn địa tâm (tương thích TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>thế năng của geoid</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>vận tốc góc trung bình danh định của Trái Đất (tương thích TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>tỉ số khối lượng Mặt Trăng trên Trái Đất</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Thủy</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Kim</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Hỏa</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Mộc</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Thổ</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Thiên Vương</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>tỉ số khối lượng Mặt Trời trên Sao Hải Vương</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>tỉ số khối lượng Mặt Trời trên (134340) Diêm Vương</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>tỉ số khối lượng Mặt Trời trên (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>tỉ số khối lượng (1) Ceres trên Mặt Trời</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>tỉ số khối lượng (2) Pallas trên Mặt Trời</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>tỉ số khối lượng (4) Vesta trên Mặt Trời</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>độ nghiêng trung bình của hoàng đạo tại J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Lĩnh vực</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Lĩnh vực con</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Không tìm thấy kết quả phù hợp</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Hằng số</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Khoa học (rộng)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Khoa học (hẹp)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Bàn phím tùy chỉnh</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Sao chép mẫu</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Số hàng:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Số cột:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Mẫu:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Hàng</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Cột</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Nhãn</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Hành vi</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Nhấn Sao chép mẫu để thay bảng bằng bố cục đã chọn.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Nhấp đúp vào ô Nhãn hoặc Văn bản để sửa. Nhãn hiển thị trên nút. Văn bản được chèn vào biểu thức.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Chẩn đoán ứng dụng</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Sao chép vào bảng tạm</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>mét</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilôgam</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampe</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radian</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradian</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>newton</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>pascal</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>oát</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>coulomb</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>vôn</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>fara</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ôm</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>siemens</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>weber</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>henry</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>độ C</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumen</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>lux</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>becquerel</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>gray</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>sievert</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>katal</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>mét khối</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milimét khối</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>xentimét khối</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>đềximét khối</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilômét khối</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milimét vuông</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilômét vuông</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>mét vuông</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>phút</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>giờ</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ngày</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>đơn vị thiên văn</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>độ</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>phút góc</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>giây góc</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>mili giây góc</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>micrô giây góc</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>héc-ta</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>lít</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tấn</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>electron vôn</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>mẫu Anh</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmôtphe</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>đơn vị khối lượng nguyên tử</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>đơn vị nhiệt Anh</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>calo</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>carat</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>cốc</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>cốc (Anh)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>cốc (Nhật)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>cốc (Mỹ)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>độ F</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>sải</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>aoxơ chất lỏng (Anh)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>aoxơ chất lỏng (Mỹ)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dram chất lỏng (Anh)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dram chất lỏng (Mỹ)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>foot</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>foot vuông</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>foot khối</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galông (Anh)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galông (Mỹ)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (Anh)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (Mỹ)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>grad</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gren</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gam</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>đơn vị năng lượng Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>mã lực</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>inch vuông</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>inch khối</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>kara (độ tinh khiết vàng)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>hải lý/giờ (knot)</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>phút ánh sáng</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>giây ánh sáng</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>năm ánh sáng</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tấn dài</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>dặm</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>dặm vuông</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>dặm khối</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>dặm trên giờ</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilômét trên giờ</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>hải lý</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>aoxơ</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>panh (Anh)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>panh (Mỹ)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pound</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>pound trên inch vuông</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (Anh)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (Mỹ)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>thùng dầu</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>thùng bia (Mỹ)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yard vuông</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yard khối</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tấn ngắn</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>thìa canh</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>thìa canh (Úc)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>thìa canh (Anh)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>thìa canh (Mỹ)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>thìa tráng miệng</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>thìa cà phê</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>thìa cà phê (Anh)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>thìa cà phê (Mỹ)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>vòng</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>vòng quay</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>vòng trên phút</translation>
    </message>
    <message>
        <source>week</source>
        <translation>tuần</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilôoát giờ</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milimét thủy ngân</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yard</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>thế kỷ Julius</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>năm Julius</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>năm thiên văn (sidereal)</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>năm chí tuyến</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Kết quả hiện tại:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Kết quả vùng chọn: không có</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Kết quả vùng chọn:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Kết quả vùng chọn: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Đơn vị người dùng</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Hàm người dùng</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Đối số</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Biểu thức</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 là tên dành riêng, vui lòng chọn tên khác</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 là định nghĩa người dùng toàn cục và không thể bị ghi đè trong phiên này.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 là tên biến, vui lòng chọn tên khác hoặc xóa biến đó</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>đối số %1 được dùng nhiều hơn một lần</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 là tên đơn vị có sẵn, vui lòng chọn tên khác</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>đơn vị không được bằng không</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 là tên hàm người dùng, vui lòng chọn tên khác hoặc xóa hàm đó</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>lỗi cú pháp</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>không thể tính toán với NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Đã hủy tính toán - gặp bất ổn định số học</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>tràn dưới - kết quả quá nhỏ, nằm ngoài phạm vi số của Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>tràn số - kết quả quá lớn, nằm ngoài phạm vi số của Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>chia cho không</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>tràn số - kết quả logic vượt quá giới hạn 256 bit</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>tràn số - kết quả số nguyên vượt quá giới hạn số nguyên</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>quá tốn thời gian - phép tính bị từ chối</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>thứ nguyên không khớp - không thể so sánh, cộng, v.v. các đại lượng có thứ nguyên khác nhau</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>thứ nguyên không hợp lệ - phép toán có thể cần đối số không thứ nguyên</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>phép toán không được định nghĩa cho các đối số này</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>không nhận NaN làm đối số</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>không xác định trên miền đối số</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>kết quả nằm ngoài phạm vi</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>lỗi nội bộ, vui lòng báo lỗi</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>phép tính quá tốn kém</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>sai số lượng đối số</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>thứ nguyên không hợp lệ - hàm có thể cần đối số không thứ nguyên</translation>
    </message>
    <message>
        <source>error</source>
        <translation>lỗi</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>biểu thức không hợp lệ</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>đơn vị không xác định</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>hàm hoặc biến không xác định</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>không hỗ trợ đệ quy</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>định nghĩa đã lưu bị hỏng; vui lòng định nghĩa lại hàm</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>đích chuyển đổi phải là một đơn vị</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Chuyển đổi thất bại - thứ nguyên không khớp</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>tài liệu JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>tài liệu văn bản thuần</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>tài liệu HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Giá trị lớn nhất</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Giá trị nhỏ nhất</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Tích</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Phép lấy tổng</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Số lượng</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Danh sách trực tiếp</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Độ góc</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Grad góc</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Vòng</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Giá trị tuyệt đối</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Căn bậc ba</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Làm tròn lên (trần)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Làm tròn xuống (sàn)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Phần phân số</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Phần nguyên</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Làm tròn nửa ra xa số không</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; độ chính xác]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Làm tròn nửa về số chẵn</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Hàm dấu</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Căn bậc n</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Căn bậc hai</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Làm tròn về phía không (cắt bỏ)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Chuyển sang biểu diễn nhị phân</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Chuyển sang biểu diễn nhị phân có đệm</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Chuyển sang biểu diễn thập phân</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Chuyển sang biểu diễn thập lục phân</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Chuyển sang biểu diễn thập lục phân có đệm</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Chuyển sang biểu diễn bát phân</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Chuyển sang biểu diễn bát phân có đệm</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND logic</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Che theo số bit</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT logic</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR logic</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Đếm bit 1 (trọng số Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Dịch trái số học</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Dịch phải số học</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Mở rộng dấu một giá trị</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR logic</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Khối lượng chất</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Nồng độ mol</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Khối lượng mol</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Tổ hợp (hệ số nhị thức)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Chỉnh hợp (hoán vị)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Số phức liên hợp</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Phần ảo</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Pha của số phức</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Phần thực</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Chuyển sang dạng phức đại số (chữ nhật)</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Chuyển sang dạng phức lượng giác</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Chuyển sang dạng phức mũ</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Chuyển sang dạng phức cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Chuyển sang dạng phức phasor</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Chuyển dấu thời gian Unix thành ngày</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_timestamp; x giờ lệch so với GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Chuyển ngày thành dấu thời gian Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x giờ lệch so với GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Hàm mũ</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Lôgarit tự nhiên</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Lôgarit cơ số bất kỳ</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>cơ_số; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Lôgarit thập phân</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Lôgarit cơ số 2</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Giải mã giá trị nhị phân IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; số_bit_mũ; số_bit_định_trị [; độ_lệch_mũ]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Giải mã giá trị độ chính xác kép 64 bit</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Mã hóa giá trị độ chính xác kép 64 bit</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Phần dư khi làm tròn độ chính xác kép 64 bit</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Mã hóa giá trị nhị phân IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Phần dư khi làm tròn độ chính xác đơn 32 bit</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Giải mã giá trị độ chính xác nửa 16 bit</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Mã hóa giá trị độ chính xác nửa 16 bit</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Phần dư khi làm tròn độ chính xác nửa 16 bit</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Giải mã giá trị độ chính xác bốn 128 bit</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Mã hóa giá trị độ chính xác bốn 128 bit</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Phần dư khi làm tròn độ chính xác bốn 128 bit</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Làm tròn thành giá trị độ chính xác kép 64 bit</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Làm tròn thành giá trị độ chính xác đơn 32 bit</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Làm tròn thành giá trị độ chính xác nửa 16 bit</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Làm tròn thành giá trị độ chính xác bốn 128 bit</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Giải mã giá trị độ chính xác đơn 32 bit</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Mã hóa giá trị độ chính xác đơn 32 bit</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulo Euclid</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>giá_trị; modulo</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Ước chung lớn nhất</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Thương nguyên</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>số_bị_chia; số_chia</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Bội chung nhỏ nhất</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Lũy thừa modulo</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>cơ_số; số_mũ; modulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Chuyển sang ký hiệu lục thập phân</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Chuyển sang ký hiệu kỹ thuật</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Chuyển sang biểu diễn hữu tỉ</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Chuyển sang ký hiệu khoa học</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Giá trị số của đại lượng</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Hàm phân phối tích lũy nhị thức</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>tối_đa; số_phép_thử; xác_suất</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Kỳ vọng của phân phối nhị thức</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>số_phép_thử; xác_suất</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Hàm khối xác suất nhị thức</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>số_lần_thành_công; số_phép_thử; xác_suất</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Phương sai của phân phối nhị thức</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hàm phân phối tích lũy siêu bội</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>tối_đa; tổng_số; số_thành_công; số_lần_rút</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Kỳ vọng của phân phối siêu bội</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>tổng_số; số_thành_công; số_lần_rút</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hàm khối xác suất siêu bội</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>số_đếm; tổng_số; số_thành_công; số_lần_rút</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Phương sai của phân phối siêu bội</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Hàm phân phối tích lũy Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>số_sự_kiện; số_sự_kiện_trung_bình</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Kỳ vọng của phân phối Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>số_sự_kiện_trung_bình</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Hàm khối xác suất Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Phương sai của phân phối Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Số thập phân ngẫu nhiên</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[số_chữ_số]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Số nguyên ngẫu nhiên</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>tối_đa [; tối_thiểu]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Hàm lỗi</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Hàm lỗi bù</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Mở rộng của giai thừa [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Độ lệch tuyệt đối</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Trung bình (trung bình cộng)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Trung bình</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Trung bình nhân</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Độ lệch tuyệt đối trung vị</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Trung vị (phân vị thứ 50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Độ lệch chuẩn tổng thể (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Độ lệch chuẩn mẫu (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Phương sai tổng thể (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Phương sai mẫu (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Số cột của ma trận</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Ma trận tương quan tổng thể (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Ma trận tương quan mẫu (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Ma trận hiệp phương sai tổng thể (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Ma trận hiệp phương sai mẫu (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Tích có hướng</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Định thức</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Tích vô hướng</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Làm phẳng ma trận</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Ma trận nghịch đảo</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Chuẩn của vectơ hoặc ma trận</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Hạng của ma trận</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Số hàng của ma trận</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Kích thước danh sách hoặc ma trận</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Vết của ma trận</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Ma trận chuyển vị</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arccosin</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Hàm cosin hyperbolic ngược</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arcsin</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arctang</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arctang với hai đối số</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Hàm sin hyperbolic ngược</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Hàm tang hyperbolic ngược</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosin</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosin hyperbolic</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosin cộng i nhân sin</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotang</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosec</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sin hyperbolic</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tang</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tang hyperbolic</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Số học</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Hóa học</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Số phức</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Tổ hợp</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Xác suất</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Thống kê</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Tổng hợp</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Ngẫu nhiên</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Chuyển đổi cơ số</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Định dạng số</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Số học số nguyên</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Hàm đặc biệt</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Mũ &amp; lôgarit</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Chuyển đổi góc</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Lượng giác</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Thao tác bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Dấu phẩy động</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ngày &amp; giờ</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Đại số tuyến tính</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Định danh</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Lĩnh vực</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Không tìm thấy kết quả phù hợp</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Hàm</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Xóa mọi phép tính phía trên</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Xóa phép tính này</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Xóa mọi phép tính phía dưới</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Trình soạn biểu thức</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Cuộn kết quả</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Tìm hằng số</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Biểu thức trước trong lịch sử</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Biểu thức sau trong lịch sử</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Cuộn kết quả lên một trang</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Cuộn kết quả xuống một trang</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Cuộn kết quả lên một dòng</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Cuộn kết quả xuống một dòng</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Cuộn tới kết quả đầu tiên</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Cuộn tới kết quả cuối cùng</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Phím tắt</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Tìm thao tác:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Tìm theo thao tác, nhóm hoặc phím tắt</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Thao tác</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Nhấp vào một ô rồi nhấn phím tắt. Dùng menu của hàng để tắt phím tắt hoặc khôi phục mặc định.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Khôi phục tất cả mặc định</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Nhấp vào một ô Tùy chỉnh rồi nhấn phím tắt của bạn. Dùng menu của hàng để tắt một phím tắt hoặc khôi phục mặc định. Chuỗi phím có thể gồm tối đa bốn tổ hợp phím.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Phím tắt tùy chỉnh cho %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Tùy chọn phím tắt cho %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Tắt phím tắt</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Khôi phục mặc định</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Phím tắt này đã bị tắt.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Phím tắt tùy chỉnh: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Dùng phím tắt mặc định: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Có tác dụng trong trình soạn biểu thức.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Có tác dụng trong cửa sổ Quarkulator đang hoạt động.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Ghi một phím tắt sẽ thay thế các phím tắt thay thế hiện có.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Phím tắt hệ thống có thể bị chặn trước khi tới Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Nhấn phím tắt...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Đã tắt</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Dùng mặc định</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Phím tắt không hợp lệ</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Hãy chọn một tổ hợp phím để gán.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Phím dành riêng</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter và Return dùng để tính biểu thức. Escape đóng cửa sổ bật lên, Tab chuyển tiêu điểm. Hãy chọn phím tắt khác.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Phím tắt đã được gán</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Phím tắt này xung đột với:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Gán lại và xóa các liên kết xung đột? Một chuỗi ngắn hơn cũng xung đột với các chuỗi bắt đầu bằng cùng các phím.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Gán lại</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Tính biểu thức</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Phép cộng</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Phép trừ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Phép nhân</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Phép chia</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dấu thập phân</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Xóa biểu thức</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Ký hiệu khoa học</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Dấu ngoặc mở</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Dấu ngoặc đóng</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Lũy thừa</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Căn bậc hai</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Căn bậc n</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Lôgarit thập phân</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Phần trăm theo ngữ cảnh</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Giai thừa</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Số pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Kết quả gần nhất</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Bình phương</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Dấu phân cách đối số</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Hàm mũ</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Lôgarit tự nhiên</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcsin</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosin</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arccosin</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tang</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arctang</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Biến người dùng toàn cục</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Hàm người dùng toàn cục</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Đơn vị người dùng toàn cục</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Giữ lại</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Chuyển thành riêng tư...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Tắt</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Tắt</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Điều hướng</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Khác</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Văn bản &amp;thuần</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>N&amp;hập...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Định nghĩa người &amp;dùng...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>&amp;Thẻ mới</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Thẻ &amp;riêng tư mới</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>&amp;Cửa sổ mới</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Mở...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Đổ&amp;i tên...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Nhân bản...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Xó&amp;a lịch sử</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Đóng thẻ (&amp;A)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Mở lại thẻ đã đóng (&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Mở thư mục &amp;phiên</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Th&amp;oát</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Hoàn tác</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Làm lại</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cắ&amp;t</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Xóa biểu thức</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Đặt &amp;lại</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>&amp;Sao chép kết quả gần nhất</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Sao &amp;chép</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Dán</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Chọn &amp;biểu thức</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Bọc trong dấu &amp;ngoặc</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Hằng số</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Chế độ t&amp;oàn màn hình</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Hà&amp;m</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Lịch sử</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>Cơ &amp;bản</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Khoa học (rộng)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Khoa học (hẹp)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>Tùy &amp;chỉnh</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Sổ tay công thức</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Thanh trạng thái</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>M&amp;enu chính</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Biến &amp;người dùng</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Trường bit</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Trái</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Phải</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Lên</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Xuống</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Đón&amp;g ô</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Hàm người &amp;dùng</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Đơn &amp;vị người dùng</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>Độ (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radian</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Vòng</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Vòng &amp;quay</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Luôn ở &amp;trên cùng</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Mở thẻ riêng tư khi khởi động</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Mở và đưa tiêu điểm vào một thẻ riêng tư mới mỗi khi Quarkulator khởi động.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Kích hoạt cửa sổ hiện có</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Mở cửa sổ mới</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Mở thẻ mới</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Tự độ&amp;ng chèn ans</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Nếu biểu thức mới bắt đầu bằng +, -, * hoặc /, Quarkulator sẽ chèn &quot;ans&quot; trước.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Tự động hoàn thành</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Chấp nhận bằng Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Chấp nhận gợi ý tự động hoàn thành hiện tại bằng Enter mà không cần chọn trước bằng phím mũi tên.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Hàm có sẵn</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Biến có sẵn</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Đơn &amp;vị</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Hàm &amp;người dùng</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Biến người &amp;dùng</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Giữ biểu thức sau khi tính</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Sau khi nhấn Enter, giữ biểu thức đã nhập ở trạng thái được chọn trong trình soạn.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Định dạng số...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Đặt lại mọi cài đặt...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Phím tắt...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Sửa &amp;bàn phím tùy chỉnh...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Phóng to</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Th&amp;u nhỏ</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Thẻ phiên hoặc ô tiếp theo</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Thẻ phiên hoặc ô trước</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Chuyển tiêu điểm tới điều khiển tiếp theo</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Chuyển tiêu điểm tới điều khiển trước</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Ký hiệu &amp;&amp; độ chính xác...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Không bao giờ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Chỉ với biểu thức một dòng</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Hiện xem trước kết quả trực tiế&amp;p</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>&amp;Lưu vị trí cửa sổ khi thoát</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Tô &amp;sáng cú pháp</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Nhóm chữ số kh&amp;i nhập</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Nhóm các chữ số nhập vào theo định dạng số đã chọn.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Tự động điều chỉnh đầu vào</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Tự động điều chỉnh toán tử, khoảng trắng, dấu ngoặc và lũy thừa, và chỉ cho phép nhập ký tự hợp lệ.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Con trỏ nhấp nháy</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Cho con trỏ nhấp nháy trong trình soạn biểu thức.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape xóa trình soạn</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Xóa trình soạn biểu thức đang có tiêu điểm bằng Escape sau khi đóng cửa sổ bật lên hoặc bản xem trước.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Tô sáng khi di chuột</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Đã tắt</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Khoảng cách nhỏ</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Khoảng cách vừa</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Khoảng cách lớn</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Chỉ nhóm phần nguyên</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Tự động sao chép kết quả mới</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Bỏ qua xác nhận khi xóa lịch sử</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Rút gọn biểu thức hiển thị</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Giới hạn kích thước lịch sử...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Phông chữ...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>Chọ&amp;n chủ đề...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Cổ điển</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Dùng giao diện giống Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Hiện đại</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Dùng chủ đề Quarkulator cho mọi phần của cửa sổ</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Kết hợp</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Dùng giao diện Cổ điển với các khung neo theo chủ đề Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Tùy chỉnh</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Theo hệ thống</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Sáng</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>Tố&amp;i</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Hệ thống</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Chủ đề Quarkula&amp;tor</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Ngôn ngữ...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>Dấu &amp;phẩy</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Mặc định của hệ thống</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Dấu chấm</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Dấu &amp;chấm và dấu phẩy</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 chữ số</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 chữ số</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 chữ số</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 chữ số</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 chữ số</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 chữ số</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Tùy &amp;chỉnh...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Gần nhất, nử&amp;a ra xa số không (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>&amp;Gần nhất, nửa về số chẵn (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Về phía không (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Làm tròn lên (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Làm tròn xuống (fl&amp;oor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Tự động</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Nhị phân</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Kỹ thuật</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>&amp;Bỏ các số không ở cuối</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Dấu chấm cố định</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Thập &amp;lục phân</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Bát phân</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Hữu tỉ</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>Khoa &amp;học</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>Đại &amp;số (chữ nhật)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Dạng mũ</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Lượng giác</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Phasor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Lục thập &amp;phân</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Dạng mũ (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>Dạng &amp;phân số (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Hướng dẫn sử dụng</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>&amp;Sự cố và góp ý</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Cộng đồng</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Mã nguồn</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Quyên góp</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Giới thiệu Qu&amp;arkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Chẩ&amp;n đoán ứng dụng</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Trợ giúp theo ngữ cảnh</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Không thể tính lại từ phép tính %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Đã đạt giới hạn kích thước lịch sử</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Phép tính này chiếm chỗ trống cuối cùng trong lịch sử. Các phép tính sau sẽ xóa phép tính cũ nhất khỏi lịch sử. Bạn có thể tăng giới hạn trong Phiên &gt; Giới hạn kích thước lịch sử.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Chỉ số bắt đầu tính lại không hợp lệ</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Đang sửa phép tính. Nhấn Esc hai lần để hủy.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Giá trị hiện tại: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Xóa các phép tính và biểu thức chưa xong của phiên này?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Biến, hàm và đơn vị của phiên được giữ lại.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Đặt lại</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Đặt lại các phép tính, biểu thức chưa xong, biến, hàm và đơn vị của phiên này?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Các định nghĩa người dùng toàn cục được giữ lại.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Cài đặt tính toán</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Kết quả kiểm tra</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Áp dụng kết quả</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Đã lưu định nghĩa người dùng.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Định nghĩa người dùng</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Không thể ghi tệp định nghĩa người dùng.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Hằng số</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Hàm</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Biến người dùng</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Hàm người dùng</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Đơn vị người dùng</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Lịch sử</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Nhập phiên</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Tệp JSON (*.json);;Mọi tệp (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Không thể đọc từ tệp %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Tệp đã chọn không phải JSON hợp lệ: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Tệp đã chọn không phải tệp JSON phiên Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Tệp này dùng định dạng phiên Quarkulator đã lỗi thời và không thể nhập.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Tệp JSON đã chọn thiếu trường bắt buộc $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Tệp JSON đã chọn dùng lược đồ JSON không được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Tệp JSON đã chọn thiếu mã định danh lược đồ phiên Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Tệp JSON đã chọn dùng định dạng phiên Quarkulator không được hỗ trợ: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Tệp JSON đã chọn thiếu tên phiên bắt buộc.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Tệp JSON đã chọn có tên phiên trống.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Tệp JSON đã chọn có dữ liệu phiên Quarkulator không hợp lệ hoặc không đầy đủ.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Không thể lưu phiên vào %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Xuất phiên dưới dạng HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Tệp HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Xuất phiên dưới dạng JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Xuất phiên dưới dạng văn bản thuần</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tệp văn bản (*.txt);;Mọi tệp (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Không thể ghi vào tệp %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Mở thư mục phiên</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Không thể tạo thư mục phiên: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Không thể mở thư mục phiên: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Đóng bản xem trước</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Phiên riêng tư: nội dung sẽ bị hủy khi đóng.
Chọn Phiên &gt; Giữ lại để chuyển thành phiên thường.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Riêng tư]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Đặt lại mọi cài đặt</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Đặt lại mọi cài đặt về giá trị mặc định?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Bao gồm giao diện, chỉnh sửa, định dạng kết quả, phím tắt và tùy chọn cửa sổ. Các phép tính, phiên đang mở và định nghĩa người dùng của bạn được giữ lại.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Không thể ghi tệp cài đặt.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Không thể lưu cài đặt vào %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Độ chính xác tùy chỉnh</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Số chữ số thập phân:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Giới hạn kích thước lịch sử</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Số mục lịch sử tối đa cho phiên này (0 = không giới hạn):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Số chữ số thập phân:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Tên phiên:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Mở phiên</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Không thể mở tệp phiên %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Xóa phiên</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Đổi tên phiên</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Đã có phiên tên là %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Không thể lưu tệp phiên %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Không thể xóa tệp phiên %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Nhân bản phiên</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Không thể ghi tệp phiên %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Chuyển phiên thành riêng tư</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Phiên đã lưu %1 sẽ bị xóa. Nội dung của nó vẫn mở trong một phiên riêng tư và sẽ bị hủy khi phiên đó đóng hoặc khi Quarkulator thoát.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Chuyển thành riêng tư</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Không thể xóa phiên đã lưu %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Giữ lại phiên</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Không thể lưu phiên. Phiên vẫn ở chế độ riêng tư.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Đổi tên...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Nhân bản...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Đóng thẻ</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Thẻ mới</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Thẻ riêng tư mới</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Mở...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Mở lại thẻ đã đóng</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Tách ô</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Đóng ô</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Chế độ góc:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Ký hiệu:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Độ chính xác:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vòng</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Vòng quay</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Độ</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Thập phân tự động</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Thập phân dấu chấm cố định</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Thập phân dạng khoa học</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Thập phân dạng kỹ thuật</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Hữu tỉ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Nhị phân</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Bát phân</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Thập lục phân</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Lục thập phân</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Đóng phiên</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Phiên</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Sửa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Xem</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Bàn phím</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Tá&amp;ch ô</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>Cài đặ&amp;t</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Gi&amp;ao diện</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Mẫu kiểu</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Chế độ màu hệ thống</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>M&amp;enu</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Khung neo</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>Nhập l&amp;iệu và kết quả</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Thu phóng</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Soạn thảo</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Tự động &amp;hoàn thành</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Lịch sử bằng phím mũi tên lên/xuống</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Kết quả</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Chế độ làm tròn</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Dạng số phứ&amp;c</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Đơn &amp;vị ảo</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Cách ghi đơn vị</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Chế độ góc</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Cửa sổ (&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Ở các lần khởi động sau</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Ký hiệu</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Thập phân</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>Độ &amp;chính xác</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Màu sắc</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Chủ đề sáng</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Chủ đề tối</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Nhập...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Xuất...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Chọn màu cho %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Nhập chủ đề</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Tệp chủ đề (*.json);;Mọi tệp (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Ghi đè chủ đề</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Xuất chủ đề</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Tệp chủ đề không hợp lệ.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Không thể nhập chủ đề &quot;%1&quot; vì nó xung đột với một chủ đề có sẵn.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Không tìm thấy thư mục chủ đề có thể ghi.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Không thể ghi đè tệp chủ đề %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Không thể sao chép tệp chủ đề vào %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Đã có một chủ đề tùy chỉnh tên &quot;%1&quot;. Bạn có muốn ghi đè lên nó không?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Không thể xuất chủ đề dưới tên &quot;%1&quot; vì nó xung đột với một chủ đề có sẵn.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Chọn ngôn ngữ:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Phông chữ trình soạn và kết quả</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Xuất</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>C&amp;hú giải công cụ</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>không phải là định nghĩa hợp lệ</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Định nghĩa người dùng có lỗi: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Xuất các phiên chưa lưu</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Không thể nhập tệp chủ đề %1 vì tên của nó trống hoặc bắt đầu bằng dấu chấm.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Không thể xuất tệp chủ đề %1 vì tên của nó trống hoặc bắt đầu bằng dấu chấm.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Không thể đọc tệp phiên %1: %2; tệp được giữ nguyên</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Xóa phiên &quot;%1&quot; và tệp của phiên?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Bố cục đã lưu được đơn giản hóa để khôi phục; mọi thẻ đều được giữ lại.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Đang xuất phiên sang %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Đã xuất phiên sang %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Hướng dẫn Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Hướng dẫn Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Không thể mở hướng dẫn.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Định dạng số</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Chọn định dạng số cho kết quả và cách nhóm chữ số khi nhập.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Lưu ý: với số nhập vào, các định dạng rõ ràng vẫn được chấp nhận ngay cả khi khác với định dạng hiển thị đã chọn.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Thập phân tự động</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Thập phân dấu chấm cố định</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Thập phân dạng kỹ thuật</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Thập phân dạng khoa học</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Hữu tỉ</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Nhị phân</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Bát phân</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Thập lục phân</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Lục thập phân</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Chèn văn bản</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Xóa lùi</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Xóa biểu thức</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Tính biểu thức</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Không thể khởi động Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator không thể liên lạc với phiên bản đang chạy hoặc khởi động máy chủ cục bộ của nó. Hãy chờ một lát rồi thử lại.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>ghi thất bại</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>đã hủy ghi</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>không phải tệp phiên Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator đang chạy với thư mục dữ liệu %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Không thể mở trang web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Đóng phiên riêng tư</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Đóng phiên riêng tư &quot;%1&quot;? Các phép tính của phiên này sẽ không thể khôi phục.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Một người dùng khác đang giữ khóa của thư mục dữ liệu.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>đây không phải là tệp chỉ thuộc về bạn</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>đây không phải là thư mục chỉ thuộc về bạn</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Không thể dùng %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator không thể bảo đảm rằng không có bản sao thứ hai của nó dùng thư mục dữ liệu %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Hãy xóa hoặc sửa thứ đang cản trở một trong các khóa này, rồi khởi động lại Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>tệp đã thay đổi trong khi đang được đọc</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Phép tính chưa lưu</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Xuất...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Vẫn thoát</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Không thể lưu các tệp sau:
%1

Hãy thử lại, xuất các phiên sang thư mục khác, hoặc thoát mà không lưu chúng.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Không thể lưu cài đặt:
%1

Mọi phiên đều đã được lưu. Hãy thử lại khi có thể ghi tệp, hoặc thoát mà không lưu cài đặt.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Không thể lưu các phiên này và cài đặt:
%1

Hãy thử lại, xuất các phiên sang thư mục khác, hoặc thoát mà không lưu chúng. Việc xuất chỉ gồm các phiên: cài đặt chỉ được lưu bằng cách thử lại.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Hủy chỉnh sửa</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Sao chép kết quả</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Sửa biểu thức</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Thay đổi cài đặt</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Xóa phép tính</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Vùng chọn</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Biểu thức</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Kết quả</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Phép tính</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Phép tính trên một dòng</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Sửa biểu thức</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Thay đổi cài đặt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Phép tính này</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Mọi phép tính phía trên</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Mọi phép tính phía dưới</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Thẻ mới</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Thẻ riêng tư mới</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Phiên</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Mở...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>N&amp;hập...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Xuất</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Văn bản &amp;thuần</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Nhân bản...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Đổi tên...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Giữ lại</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Chuyển thành riêng tư...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Xóa lịch sử</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Tách ô</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Đóng ô</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu chính</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Cuộn xuống cuối</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Kết quả</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Dòng chính</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Dòng phụ #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Dòng phụ #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Dòng phụ #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Dòng phụ #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Ký hiệu &amp; độ chính xác</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Dòng kết quả</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Đã bật</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Ký hiệu</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Số chữ số thập phân</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>không thể tạo bản sao làm việc của tệp cài đặt</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>không thể ghi cài đặt</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>không thể ghi đầy đủ cài đặt</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>không thể tạo thư mục cài đặt</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Tệp chưa lưu: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Định nghĩa người dùng</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Các định nghĩa này là toàn cục và được nạp vào mọi phiên.
Chúng không thể thay đổi trong phiên và ghi đè các định nghĩa cùng tên từ trình soạn của phiên.
Nhập mỗi dòng một định nghĩa.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Ví dụ:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>none</source>
        <translation>không có</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Biến đã nhập: %1
Hàm đã nhập: %2
Đơn vị đã nhập: %3
Số dòng có lỗi: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Dòng %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Các dòng sau có lỗi:
%1

Vẫn lưu các định nghĩa?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Không tìm thấy kết quả phù hợp</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Hàm người dùng</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Không tìm thấy kết quả phù hợp</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Đơn vị người dùng</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Tìm kiếm</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Không tìm thấy kết quả phù hợp</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Chèn</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Biến người dùng</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Không có kết nối. Vui lòng kiểm tra kết nối Internet rồi thử lại.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Không thể xác minh phiên bản mới nhất hiện có.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 đã là bản mới nhất.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Có bản cập nhật</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Đã có phiên bản mới hơn (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Truy cập trang web để tải về.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
