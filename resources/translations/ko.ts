<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Quarkulator 정보</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Quarkulator 팀</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>주 저자 | 로고 | 관리자</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>핵심 개발자</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>원 저자</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>수학 엔진</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>감사의 말</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>문제를 보고하거나, 릴리스를 테스트하거나, 프로그램을 번역해 주신 모든 분</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Quarkulator 팀</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator는 자유 소프트웨어입니다. 소스 코드와 함께 공개된 라이선스 조건에 따라 사용, 복사, 수정, 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>이 프로그램은 유용하기를 바라며 배포되지만, 어떠한 보증도 하지 않습니다. 상품성이나 특정 목적에의 적합성에 대한 묵시적 보증도 하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>비트를 0으로 초기화</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>비트 반전</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>비트를 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>비트를 오른쪽으로 이동</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>area</source>
        <translation>넓이</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>둘레</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>지름</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>부피</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>겉넓이</translation>
    </message>
    <message>
        <source>height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>모선의 길이</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>면 대각선</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>공간 대각선</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>모서리 길이</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>호의 길이</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>중심각 (도)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>저항</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>current</source>
        <translation>전류</translation>
    </message>
    <message>
        <source>power</source>
        <translation>전력</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>유도 리액턴스</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>용량 리액턴스</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>인덕턴스</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>정전 용량</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>공진 주파수</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>유전 상수</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>외부 도체의 안지름</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>내부 도체의 바깥지름</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>빛의 속력</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>입력 전력</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>반사 전력</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>투과 전력</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>반사 손실</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>반사 계수</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>정재파비</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>정규화 임피던스</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>주파수 (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>원뿔</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>정육면체</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>원기둥</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>부채꼴</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>구</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>이차 방정식</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>로그의 밑 변환</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>옴의 법칙</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전력</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>리액턴스</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>공진</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>무선 주파수</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>특성 임피던스 (동축)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>전파 속도 (동축)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>정재파비와 반사 손실</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>자유 공간 파장</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>안테나</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>대수학</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>기하학</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>전자공학</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>공식집</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>상수 검색</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>수학</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>물리학 (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>화학 (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>천문학</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>미분류</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>보편 상수</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>전자기</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>물리화학</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>원자 및 원자핵 — 일반</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>원자 및 원자핵 — 약전자기</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>원자 및 원자핵 — 전자</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>원자 및 원자핵 — 뮤온</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>원자 및 원자핵 — 타우</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>원자 및 원자핵 — 양성자</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>원자 및 원자핵 — 중성자</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>원자 및 원자핵 — 중양성자</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>원자 및 원자핵 — 삼중양성자</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>원자 및 원자핵 — 헬리온</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>원자 및 원자핵 — 알파 입자</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>원자 및 원자핵 — 원자 단위</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>원자 및 원자핵 — 에너지 환산 관계</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>원자 및 원자핵 — X선 단위</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>원자 및 원자핵 — 자기 차폐 보정</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>질량</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>수명</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>몰 질량</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>전기 음성도</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>이온화 에너지</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>공칭 상수 (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>현재 최적 추정값 (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>진공의 특성 임피던스 (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>환산 플랑크 상수 (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>진공의 유전율 (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>뉴턴 중력 상수 (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>진공의 투자율 (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>플랑크 상수 (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>진공에서의 빛의 속력 (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>표준 중력 가속도 (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>뉴턴 중력 상수를 h-bar c로 나눈 값</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>플랑크 길이</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>eV/Hz 단위의 플랑크 상수 (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>플랑크 질량</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>GeV 단위의 플랑크 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>플랑크 온도</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>플랑크 시간</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>eV·s 단위의 환산 플랑크 상수 (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>MeV·fm 단위의 환산 플랑크 상수 곱하기 c</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>보어 마그네톤</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>전도도 양자 (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>쿨롱 상수 (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>기본 전하 (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>기본 전하를 h-bar로 나눈 값</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>조지프슨 상수의 관례값</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>조지프슨 상수</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>암페어-90의 관례값</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>쿨롬-90의 관례값</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>패럿-90의 관례값</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>헨리-90의 관례값</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>옴-90의 관례값</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>볼트-90의 관례값</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>와트-90의 관례값</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>자기 선속 양자 (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>핵 마그네톤</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>전도도 양자의 역수</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>폰 클리칭 상수의 관례값</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>폰 클리칭 상수</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>자기 쌍극자 모멘트의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>자기 선속 밀도의 원자 단위</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>eV/T 단위의 보어 마그네톤</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>Hz/T 단위의 보어 마그네톤</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>테슬라당 역미터 단위의 보어 마그네톤</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>K/T 단위의 보어 마그네톤</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>eV/T 단위의 핵 마그네톤</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>테슬라당 역미터 단위의 핵 마그네톤</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>K/T 단위의 핵 마그네톤</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>MHz/T 단위의 핵 마그네톤</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>보어 반지름 (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>미세 구조 상수 (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>하트리 에너지 (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>eV 단위의 하트리 에너지</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>순환 양자</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>순환 양자 곱하기 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>뤼드베리 상수 (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>원자 질량 단위-하트리 관계</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>원자 질량 단위-헤르츠 관계</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>원자 질량 단위-역미터 관계</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>원자 질량 단위-줄 관계</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>원자 질량 단위-켈빈 관계</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>원자 질량 단위-킬로그램 관계</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>제1 초분극률의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>제2 초분극률의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>전하의 원자 단위 (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>전하 밀도의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>전류의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>전기 쌍극자 모멘트의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>전기장의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>전기장 기울기의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>전기 분극률의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>전위의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>전기 사중극자 모멘트의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>작용의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>에너지의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>힘의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>길이의 원자 단위</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>헤르츠-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>헤르츠-전자볼트 관계</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>헤르츠-하트리 관계</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>헤르츠-역미터 관계</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>헤르츠-줄 관계</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>헤르츠-켈빈 관계</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>헤르츠-킬로그램 관계</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>Cs-133의 초미세 전이 주파수</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>미세 구조 상수의 역수 (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>역미터-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>역미터-전자볼트 관계</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>역미터-하트리 관계</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>역미터-헤르츠 관계</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>역미터-줄 관계</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>역미터-켈빈 관계</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>역미터-킬로그램 관계</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>줄-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>줄-전자볼트 관계</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>줄-헤르츠 관계</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>줄-하트리 관계</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>줄-역미터 관계</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>줄-켈빈 관계</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>줄-킬로그램 관계</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>켈빈-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>켈빈-전자볼트 관계</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>켈빈-헤르츠 관계</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>켈빈-하트리 관계</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>켈빈-역미터 관계</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>켈빈-줄 관계</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>켈빈-킬로그램 관계</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>킬로그램-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>킬로그램-전자볼트 관계</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>킬로그램-헤르츠 관계</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>킬로그램-하트리 관계</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>킬로그램-역미터 관계</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>킬로그램-줄 관계</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>킬로그램-켈빈 관계</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>규소의 격자 상수 (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>시감 효능</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>에너지의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>MeV 단위의 에너지의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>작용의 자연 단위 (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>eV·s 단위의 작용의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>길이의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>질량의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>운동량의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>MeV/c 단위의 운동량의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>시간의 자연 단위</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>속도의 자연 단위</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>Hz 단위의 뤼드베리 상수 곱하기 c</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>eV 단위의 뤼드베리 상수 곱하기 hc</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>J 단위의 뤼드베리 상수 곱하기 hc</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>페르미 결합 상수</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>약한 혼합각</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>W 보손과 Z 보손의 질량비</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>톰슨 산란 단면적 (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>전자 질량 (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>u 단위의 전자 질량</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>전자 질량 에너지 등가량 (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>MeV 단위의 전자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>콤프턴 파장</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>환산 콤프턴 파장</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>고전 전자 반지름 (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>전자의 비전하</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>전자-중양성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>전자-중양성자 질량비</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>전자 g 인자 (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>전자 자기 회전 비 (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 단위의 전자 자기 회전 비</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>전자-헬리온 질량비</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>전자 자기 모멘트 (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>전자 자기 모멘트 변칙 (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>전자 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>전자 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>전자 몰 질량 (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>전자-뮤온 자기 모멘트 비</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>전자-뮤온 질량비</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>전자-중성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>전자-중성자 질량비</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>전자-양성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>전자-양성자 질량비</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>전자 상대 원자 질량 (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>전자-타우 질량비</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>전자와 알파 입자의 질량비</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>전자와 차폐된 헬리온의 자기 모멘트 비</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>전자와 차폐된 양성자의 자기 모멘트 비</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>전자-삼중양성자 질량비</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>전자볼트-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>전자볼트-하트리 관계</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>전자볼트-헤르츠 관계</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>전자볼트-역미터 관계</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>전자볼트-줄 관계</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>전자볼트-켈빈 관계</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>전자볼트-킬로그램 관계</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>하트리-원자 질량 단위 관계</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>하트리-전자볼트 관계</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>뮤온 콤프턴 파장</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>뮤온-전자 질량비</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>뮤온 g 인자</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>뮤온 자기 모멘트</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>뮤온 자기 모멘트 변칙</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>뮤온 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>뮤온 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>뮤온 질량</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>뮤온 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>MeV 단위의 뮤온 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>u 단위의 뮤온 질량</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>뮤온 몰 질량</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>뮤온-중성자 질량비</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>뮤온-양성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>뮤온-양성자 질량비</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>뮤온-타우 질량비</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>환산 뮤온 콤프턴 파장</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>환산 타우 콤프턴 파장</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>타우 콤프턴 파장</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>타우-전자 질량비</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>타우 질량</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>타우 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>u 단위의 타우 질량</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>타우 몰 질량</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>타우-뮤온 질량비</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>타우-중성자 질량비</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>타우-양성자 질량비</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>양성자의 비전하</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>양성자 콤프턴 파장</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>양성자-전자 질량비</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>양성자 g 인자 (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>양성자 자기 회전 비 (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 단위의 양성자 자기 회전 비</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>양성자 자기 모멘트 (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>양성자 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>양성자 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>양성자 자기 차폐 보정</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>양성자 질량 (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>양성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>MeV 단위의 양성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>u 단위의 양성자 질량</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>양성자 몰 질량 (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>양성자-뮤온 질량비</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>양성자-중성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>양성자-중성자 질량비</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>양성자 상대 원자 질량 (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>양성자 rms 전하 반지름</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>양성자-타우 질량비</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>환산 양성자 콤프턴 파장</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>차폐된 양성자 자기 회전 비</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 단위의 차폐된 양성자 자기 회전 비</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>차폐된 양성자 자기 모멘트</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>차폐된 양성자 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>차폐된 양성자 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>중성자 콤프턴 파장</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>중성자-전자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>중성자-전자 질량비</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>중성자 g 인자 (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>중성자 자기 회전 비 (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 단위의 중성자 자기 회전 비</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>중성자 자기 모멘트 (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>중성자 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>중성자 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>중성자 질량 (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>중성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>MeV 단위의 중성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>u 단위의 중성자 질량</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>중성자 몰 질량 (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>중성자-뮤온 질량비</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>중성자-양성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>중성자-양성자 질량 차</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>중성자-양성자 질량 차의 에너지 등가량</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>MeV 단위의 중성자-양성자 질량 차의 에너지 등가량</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>u 단위의 중성자-양성자 질량 차</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>중성자-양성자 질량비</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>중성자 상대 원자 질량 (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>중성자-타우 질량비</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>중성자와 차폐된 양성자의 자기 모멘트 비</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>환산 중성자 콤프턴 파장</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>중양성자-전자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>중양성자-전자 질량비</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>중양성자 g 인자</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>중양성자 자기 모멘트</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>중양성자 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>중양성자 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>중양성자 질량</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>중양성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>MeV 단위의 중양성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>u 단위의 중양성자 질량</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>중양성자 몰 질량</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>중양성자-중성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>중양성자-양성자 자기 모멘트 비</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>중양성자-양성자 질량비</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>중양성자 상대 원자 질량 (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>중양성자 rms 전하 반지름</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>삼중양성자-전자 질량비</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>삼중양성자 g 인자 (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>삼중양성자 자기 모멘트 (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>삼중양성자 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>삼중양성자 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>삼중양성자 질량 (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>삼중양성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>MeV 단위의 삼중양성자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>u 단위의 삼중양성자 질량</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>삼중양성자 몰 질량 (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>삼중양성자-양성자 질량비</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>삼중양성자 상대 원자 질량 (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>삼중양성자와 양성자의 자기 모멘트 비</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>헬리온-전자 질량비</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>헬리온 g 인자 (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>헬리온 자기 모멘트 (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>헬리온 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>헬리온 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>헬리온 질량 (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>헬리온 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>MeV 단위의 헬리온 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>u 단위의 헬리온 질량</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>헬리온 몰 질량 (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>헬리온-양성자 질량비</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>헬리온 상대 원자 질량 (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>헬리온 차폐 이동</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>차폐된 헬리온 자기 회전 비</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>MHz/T 단위의 차폐된 헬리온 자기 회전 비</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>차폐된 헬리온 자기 모멘트</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>차폐된 헬리온 자기 모멘트와 보어 마그네톤의 비</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>차폐된 헬리온 자기 모멘트와 핵 마그네톤의 비</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>차폐된 헬리온과 양성자의 자기 모멘트 비</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>차폐된 헬리온과 차폐된 양성자의 자기 모멘트 비</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>알파 입자 질량</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>u 단위의 알파 입자 질량</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>알파 입자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>MeV 단위의 알파 입자 질량 에너지 등가량</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>알파 입자-전자 질량비</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>알파 입자-양성자 질량비</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>알파 입자 rms 전하 반지름</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>알파 입자 몰 질량</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>알파 입자 상대 원자 질량 (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>원자 질량 상수 (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>아보가드로 상수</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>볼츠만 상수 (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>eV/K 단위의 볼츠만 상수</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>Hz/K 단위의 볼츠만 상수</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>켈빈당 역미터 단위의 볼츠만 상수</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>전자볼트 (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>패러데이 상수 (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>제1 복사 상수 (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>분광 복사 휘도에 대한 제1 복사 상수</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>몰 기체 상수 (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>로슈미트 상수 (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>로슈미트 상수 (n₀, 273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>몰 플랑크 상수</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>제2 복사 상수 (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>슈테판-볼츠만 상수 (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>이상적인 Si의 격자 간격 (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>원자 질량 상수 에너지 등가량</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>MeV 단위의 원자 질량 상수 에너지 등가량</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>원자 질량 단위-전자볼트 관계</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>몰 질량 상수 (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>탄소-12의 몰 질량</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>이상 기체의 몰 부피 (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>이상 기체의 몰 부피 (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>규소의 몰 부피</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>자쿠르-테트로드 상수 (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>자쿠르-테트로드 상수 (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>빈 변위 법칙 상수 (주파수)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>빈 변위 법칙 상수 (파장)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>표준 대기압 (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>표준 상태 압력 (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>옹스트롬 스타 (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>구리 X 단위</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>몰리브데넘 X 단위</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>자기 분극률의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>질량의 원자 단위 (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>운동량의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>유전율의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>시간의 원자 단위</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>속도의 원자 단위</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>하트리-헤르츠 관계</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>하트리-역미터 관계</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>하트리-줄 관계</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>하트리-켈빈 관계</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>하트리-킬로그램 관계</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>HD에서 d와 p의 차폐 차이</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>HT에서 t와 p의 차폐 차이</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>원주율 (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>자연로그의 밑 (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>황금비 (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>오일러-마스케로니 상수 (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>공칭 태양 반지름</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>공칭 태양 총 복사 조도</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>공칭 태양 광도</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>공칭 태양 유효 온도</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>공칭 태양 질량 매개변수</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>공칭 지구 적도 반지름</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>공칭 지구 극 반지름</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>공칭 지구 질량 매개변수</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>공칭 목성 적도 반지름</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>공칭 목성 극 반지름</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>공칭 목성 질량 매개변수</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>1에서 TCB에 대한 TCG의 진행률을 뺀 값의 평균</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>태양 질량 매개변수 (TCB 호환)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>태양 질량 매개변수 (TDB 호환)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>지구 적도 반지름 (TT 호환)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>지구의 역학적 형상 계수</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>지구의 역학적 형상 계수의 시간 변화율</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>지심 중력 상수 (TCB 호환)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>지심 중력 상수 (TT 호환)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>지심 중력 상수 (TDB 호환)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>지오이드의 퍼텐셜</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>지구의 공칭 평균 각속도 (TT 호환)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>달과 지구의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>태양과 수성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>태양과 금성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>태양과 화성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>태양과 목성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>태양과 토성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>태양과 천왕성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>태양과 해왕성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>태양과 (134340) 명왕성의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>태양과 (136199) 에리스의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>(1) 케레스와 태양의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>(2) 팔라스와 태양의 질량비</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>(4) 베스타와 태양의 질량비</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>J2000.0에서 황도의 평균 경사</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>분야</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>세부 분야</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>상수</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>공학용 (넓게)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>공학용 (좁게)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>사용자 지정 키패드</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>프리셋 복사</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>행:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>프리셋:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>레이블</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>표를 선택한 배치로 바꾸려면 [프리셋 복사]를 누르십시오.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>레이블 또는 텍스트 셀을 두 번 눌러 편집하십시오. 레이블은 버튼에 표시됩니다. 텍스트는 식에 삽입됩니다.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>앱 진단</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>초</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>미터</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>킬로그램</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>암페어</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>켈빈</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>몰</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>칸델라</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>라디안</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>스테라디안</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>헤르츠</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>뉴턴</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>파스칼</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>줄</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>와트</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>쿨롬</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>볼트</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>패럿</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>옴</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>지멘스</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>웨버</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>테슬라</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>헨리</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>섭씨도</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>루멘</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>럭스</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>베크렐</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>그레이</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>시버트</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>카탈</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>세제곱미터</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>세제곱밀리미터</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>세제곱센티미터</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>세제곱데시미터</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>세제곱킬로미터</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>제곱밀리미터</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>제곱킬로미터</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>제곱미터</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>분</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>천문단위</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>도</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>각분</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>각초</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>밀리각초</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>마이크로각초</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>헥타르</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>리터</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>톤</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>돌턴</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>전자볼트</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>에이커</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>옹스트롬</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>기압</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>원자 질량 단위</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>바</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>비트</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>영국 열량 단위</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>바이트</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>칼로리</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>캐럿</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>컵</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>컵 (영국식)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>컵 (일본식)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>컵 (미국식)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>화씨도</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>패덤</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>액량 온스 (영국식)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>액량 온스 (미국식)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>액량 드램 (영국식)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>액량 드램 (미국식)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>피트</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>제곱피트</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>세제곱피트</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>펄롱</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>갤런 (영국식)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>갤런 (미국식)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>질 (영국식)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>질 (미국식)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>그레이드</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>그레인</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>그램</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>하틀리</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>하트리 에너지 단위</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>마력</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>제곱인치</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>세제곱인치</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>캐럿 (금 순도)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>광분</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>광초</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>광년</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>롱톤</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>마일</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>제곱마일</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>세제곱마일</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>시간당 마일</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>시간당 킬로미터</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>내트</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>해리</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>온스</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>파섹</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>파인트 (영국식)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>파인트 (미국식)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>파운드</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>제곱인치당 파운드</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>쿼트 (영국식)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>쿼트 (미국식)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>석유 배럴</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>맥주 배럴 (미국식)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>로드</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>제곱야드</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>세제곱야드</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>쇼트톤</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>스톤</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>큰술</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>큰술 (호주식)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>큰술 (영국식)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>큰술 (미국식)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>디저트 스푼</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>작은술</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>작은술 (영국식)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>작은술 (미국식)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>토르</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>바퀴</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>분당 회전수</translation>
    </message>
    <message>
        <source>week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>킬로와트시</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>수은주 밀리미터</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>쿼드</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>야드</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>율리우스 세기</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>율리우스년</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>항성년</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>회귀년</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>현재 결과:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>선택 영역 결과: 없음</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>선택 영역 결과:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>선택 영역 결과: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>사용자 단위</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>사용자 함수</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>인수</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>식</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1은(는) 예약된 이름입니다. 다른 이름을 선택하십시오</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1은(는) 전역 사용자 정의이므로 이 세션에서 재정의할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1은(는) 변수 이름입니다. 다른 이름을 선택하거나 변수를 삭제하십시오</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>인수 %1이(가) 두 번 이상 사용되었습니다</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1은(는) 기본 제공 단위 이름입니다. 다른 이름을 선택하십시오</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>단위는 0일 수 없습니다</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1은(는) 사용자 함수 이름입니다. 다른 이름을 선택하거나 함수를 삭제하십시오</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>구문 오류</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>NaN에 대해 연산할 수 없습니다</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>계산이 중단되었습니다 - 수치적 불안정성이 발생했습니다</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>언더플로 - 결과가 너무 작아 Quarkulator의 수 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>오버플로 - 결과가 너무 커서 Quarkulator의 수 범위를 벗어납니다</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>0으로 나누기</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>오버플로 - 논리 연산 결과가 최대 256비트를 초과합니다</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>오버플로 - 정수 결과가 정수의 최대 한도를 초과합니다</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>시간이 너무 오래 걸립니다 - 계산이 거부되었습니다</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>차원 불일치 - 차원이 다른 양은 비교하거나 더하는 등의 연산을 할 수 없습니다</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>잘못된 차원 - 이 연산에는 무차원 인수가 필요할 수 있습니다</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>이 인수들에 대해 연산이 정의되어 있지 않습니다</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>NaN을 인수로 받지 않습니다</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>인수의 정의역에서 정의되지 않습니다</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>결과가 범위를 벗어났습니다</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>내부 오류입니다. 버그를 보고해 주십시오</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>계산 비용이 너무 큽니다</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>인수의 개수가 잘못되었습니다</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>잘못된 차원 - 이 함수에는 무차원 인수가 필요할 수 있습니다</translation>
    </message>
    <message>
        <source>error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>잘못된 식</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>알 수 없는 단위</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>알 수 없는 함수 또는 변수</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>재귀는 지원되지 않습니다</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>저장된 정의가 손상되었습니다. 함수를 다시 정의하십시오</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>변환 대상은 단위여야 합니다</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>변환 실패 - 차원 불일치</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON 문서</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>일반 텍스트 문서</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML 문서</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>최댓값</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>최솟값</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>곱</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>총합</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>리스트 리터럴</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>각도 (도)</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>각도 (그레이드)</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>라디안</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>회전수</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>절댓값</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>세제곱근</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>올림 (천장 함수)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>내림 (바닥 함수)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>소수 부분</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>정수 부분</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>반올림 (0.5는 0에서 먼 쪽으로)</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; 정밀도]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>짝수 반올림 (0.5는 짝수 쪽으로)</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>부호 함수</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>n제곱근</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>0 방향으로 버림 (절사)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>2진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>앞자리를 0으로 채운 2진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>10진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>16진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>앞자리를 0으로 채운 16진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>8진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>앞자리를 0으로 채운 8진수 표현으로 변환</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>논리곱 (AND)</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>비트 크기로 마스크</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>논리 부정 (NOT)</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>논리합 (OR)</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>1인 비트 수 (해밍 무게)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>산술 왼쪽 시프트</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>산술 오른쪽 시프트</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>값의 부호 확장</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>배타적 논리합 (XOR)</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>물질의 질량</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>몰 농도</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>몰 질량</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>조합 (이항 계수)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>순열</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>켤레 복소수</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>허수부</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>복소수의 편각</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>실수부</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>직교 형식 복소수로 변환</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>삼각 형식 복소수로 변환</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>지수 형식 복소수로 변환</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>cis 형식 복소수로 변환</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>페이저 형식 복소수로 변환</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix 타임스탬프를 날짜로 변환</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_타임스탬프; GMT와의 시차 x시간</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>날짜를 Unix 타임스탬프로 변환</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; GMT와의 시차 x시간</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>지수 함수</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>자연로그</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>임의의 밑을 갖는 로그</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>밑; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>상용로그</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>이진 로그</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>IEEE-754 이진 값 디코딩</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; 지수_비트; 가수_비트 [; 지수_바이어스]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64비트 배정밀도 값 디코딩</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64비트 배정밀도 값 인코딩</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>64비트 배정밀도 반올림의 잔차</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>IEEE-754 이진 값 인코딩</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>32비트 단정밀도 반올림의 잔차</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16비트 반정밀도 값 디코딩</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16비트 반정밀도 값 인코딩</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>16비트 반정밀도 반올림의 잔차</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128비트 4배 정밀도 값 디코딩</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128비트 4배 정밀도 값 인코딩</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>128비트 4배 정밀도 반올림의 잔차</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>64비트 배정밀도 값으로 반올림</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>32비트 단정밀도 값으로 반올림</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>16비트 반정밀도 값으로 반올림</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>128비트 4배 정밀도 값으로 반올림</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32비트 단정밀도 값 디코딩</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32비트 단정밀도 값 인코딩</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>유클리드 나머지</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>값; 법</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>최대공약수</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>정수 몫</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>피제수; 제수</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>최소공배수</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>나머지</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>모듈러 거듭제곱</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>밑; 지수; 법</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>60진 표기법으로 변환</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>공학 표기법으로 변환</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>유리수 표현으로 변환</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>과학적 표기법으로 변환</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>양의 수치</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>이항 누적 분포 함수</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>최댓값; 시행_횟수; 확률</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>이항 분포의 평균</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>시행_횟수; 확률</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>이항 확률 질량 함수</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>성공_횟수; 시행_횟수; 확률</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>이항 분포의 분산</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>초기하 누적 분포 함수</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>최댓값; 전체; 성공_수; 시행_횟수</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>초기하 분포의 평균</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>전체; 성공_수; 시행_횟수</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>초기하 확률 질량 함수</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>개수; 전체; 성공_수; 시행_횟수</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>초기하 분포의 분산</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>푸아송 누적 분포 함수</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>사건_수; 평균_사건_수</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>푸아송 분포의 평균</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>평균_사건_수</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>푸아송 확률 질량 함수</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>푸아송 분포의 분산</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>무작위 소수</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[자릿수]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>무작위 정수</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>최댓값 [; 최솟값]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>오차 함수</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>여오차 함수</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>계승의 확장 [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>평균 절대 편차</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>평균 (산술 평균)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>기하 평균</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>중앙값 절대 편차</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>중앙값 (50번째 백분위수)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>모표준편차 (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>표본 표준편차 (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>모분산 (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>표본 분산 (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>행렬의 열 개수</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>모상관 행렬 (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>표본 상관 행렬 (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>모공분산 행렬 (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>표본 공분산 행렬 (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>벡터곱</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>행렬식</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>스칼라곱</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>행렬 평탄화</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>역행렬</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>벡터 또는 행렬의 노름</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>행렬의 계수</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>행렬의 행 개수</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>리스트 또는 행렬의 모양</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>행렬의 대각합</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>전치 행렬</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>아크코사인</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>역쌍곡코사인</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>아크사인</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>아크탄젠트</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>인수 두 개의 아크탄젠트</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>역쌍곡사인</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>역쌍곡탄젠트</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>코사인</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>쌍곡코사인</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>코사인 더하기 i 사인</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>코탄젠트</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>코시컨트</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>시컨트</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>사인</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>쌍곡사인</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>탄젠트</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>쌍곡탄젠트</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>산술</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>화학</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>복소수</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>조합론</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>확률</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>집계</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>난수</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>진법 변환</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>숫자 서식</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>정수 산술</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>특수 함수</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>지수와 로그</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>각도 변환</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>삼각법</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>비트 연산</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>부동소수점</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>날짜와 시간</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>선형대수</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>식별자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>분야</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>함수</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>위의 모든 계산 제거</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>이 계산 제거</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>아래의 모든 계산 제거</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>식 편집기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>결과 스크롤</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>상수 검색</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>기록의 이전 식</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>기록의 다음 식</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>결과를 한 페이지 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>결과를 한 페이지 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>결과를 한 줄 위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>결과를 한 줄 아래로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>첫 번째 결과로 스크롤</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>마지막 결과로 스크롤</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>동작 검색(&amp;S):</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>동작, 범주 또는 바로 가기 키로 검색</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>칸을 누른 다음 바로 가기 키를 누르십시오. 행 메뉴로 키를 사용하지 않게 하거나 기본값으로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>모두 기본값으로 복원</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>사용자 지정 칸을 누른 다음 원하는 바로 가기 키를 누르십시오. 행 메뉴로 바로 가기 키를 사용하지 않게 하거나 기본값으로 되돌릴 수 있습니다. 시퀀스에는 키 조합을 최대 네 개까지 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>%1의 사용자 지정 바로 가기 키</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>%1의 바로 가기 키 옵션</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>바로 가기 키 사용 안 함</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>이 바로 가기 키는 사용하지 않도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>사용자 지정 바로 가기 키: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>기본 바로 가기 키 사용: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>식 편집기에서 작동합니다.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>활성 Quarkulator 창에서 작동합니다.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>바로 가기 키를 기록하면 기존의 대체 키가 바뀝니다.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>시스템 바로 가기 키는 Quarkulator에 도달하기 전에 가로채질 수 있습니다.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>바로 가기 키를 누르십시오...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>기본값 사용</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>잘못된 바로 가기 키</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>할당할 키 조합을 선택하십시오.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>예약된 키</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter와 Return은 식을 계산합니다. Escape는 팝업을 닫고, Tab은 포커스를 옮깁니다. 다른 바로 가기 키를 선택하십시오.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>이미 할당된 바로 가기 키</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>이 바로 가기 키는 다음과 충돌합니다:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>다시 할당하고 충돌하는 키 할당을 제거하시겠습니까? 더 짧은 시퀀스는 같은 키로 시작하는 시퀀스와도 충돌합니다.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>다시 할당</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>식 계산</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>나눗셈</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>소수점 구분 기호</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>식 지우기</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>과학적 표기법</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>여는 괄호</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>닫는 괄호</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>거듭제곱</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>n제곱근</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>상용로그</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>나머지</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>문맥에 따른 백분율</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>계승</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>파이</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>마지막 결과</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>제곱</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>인수 구분 기호</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>지수 함수</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>자연로그</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>사인</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>역사인</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>코사인</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>역코사인</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>탄젠트</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>역탄젠트</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>전역 사용자 변수</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>전역 사용자 함수</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>전역 사용자 단위</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>비공개로 전환...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>사용 안 함(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>사용 중지(&amp;D)</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 중지</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>일반 텍스트(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>사용자 정의(&amp;D)...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>새 탭(&amp;T)</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>새 비공개 탭(&amp;P)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>새 창(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>이름 바꾸기(&amp;R)...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>복제(&amp;N)...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>기록 지우기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>탭 닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>닫은 탭 다시 열기(&amp;S)</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>세션 폴더 열기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>식 지우기(&amp;X)</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>초기화(&amp;E)</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>마지막 결과 복사(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>식 선택(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>괄호로 감싸기(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>상수(&amp;C)</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>전체 화면 모드(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>함수(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>기록(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>기본(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>공학용 (넓게)(&amp;S)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>공학용 (좁게)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>사용자 지정(&amp;C)</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>공식집(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>주 메뉴(&amp;M)</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>사용자 변수(&amp;V)</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>비트 필드</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>왼쪽(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>오른쪽(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>위(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>아래(&amp;D)</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>창 분할 닫기(&amp;N)</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>사용자 함수(&amp;R)</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>사용자 단위(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>도(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>라디안(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>그레이드(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>회전(&amp;T)</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>바퀴(&amp;V)</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>항상 위(&amp;T)</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>시작할 때 비공개 탭 열기</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Quarkulator가 시작될 때마다 새 비공개 탭을 열고 포커스를 옮깁니다.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>기존 창 활성화</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>새 창 열기</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>새 탭 열기</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>ans 자동 삽입(&amp;N)</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>새 식이 +, -, *, / 중 하나로 시작하면 Quarkulator가 먼저 &quot;ans&quot;를 삽입합니다.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>자동 완성(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Enter로 수락(&amp;A)</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>화살표 키로 먼저 선택하지 않아도 현재 자동 완성 제안을 Enter로 수락합니다.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>기본 제공 함수(&amp;B)</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>기본 제공 변수(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>단위(&amp;U)</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>사용자 함수(&amp;F)</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>사용자 변수(&amp;R)</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>계산 후 식 유지</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Enter를 누른 뒤에도 입력한 식이 편집기에서 선택된 상태로 남습니다.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>숫자 서식...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>모든 설정 초기화...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>바로 가기 키(&amp;K)...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>사용자 지정 키패드 편집(&amp;C)...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>축소(&amp;O)</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>다음 세션 탭 또는 창 영역</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>이전 세션 탭 또는 창 영역</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>다음 컨트롤로 포커스 이동</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>이전 컨트롤로 포커스 이동</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>표기법 &amp;&amp; 정밀도...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>한 줄 식에서만</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>결과 실시간 미리 보기 표시(&amp;P)</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>끝낼 때 창 위치 저장(&amp;W)</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>구문 강조(&amp;H)</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>입력 숫자 그룹화(&amp;I)</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>선택한 숫자 서식에 따라 입력 숫자를 그룹화합니다.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>입력 자동 조정(&amp;A)</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>연산자, 공백, 괄호, 거듭제곱을 자동으로 조정하고 입력을 유효한 문자로 제한합니다.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>커서 깜박임(&amp;B)</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>식 편집기에서 커서를 깜박입니다.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape로 편집기 지우기(&amp;E)</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>팝업이나 미리 보기를 닫은 뒤 Escape로 포커스가 있는 식 편집기를 지웁니다.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>마우스를 올리면 강조</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>좁은 공백</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>중간 공백</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>넓은 공백</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>정수 부분만 그룹화</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>새 결과 자동 복사</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>기록 지우기 확인 건너뛰기</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>표시되는 식 간소화</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>기록 크기 한도(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>글꼴(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>테마(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>클래식(&amp;C)</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Quarkulator 0.12와 비슷한 모양을 사용합니다</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>모던(&amp;M)</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>창의 모든 부분에 Quarkulator 테마를 사용합니다</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>하이브리드(&amp;H)</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>클래식 모양에 Quarkulator 테마의 도크를 함께 사용합니다</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>사용자 지정(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>시스템 설정 따르기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>밝게(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>어둡게(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>시스템(&amp;S)</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator 테마(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>언어(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>쉼표(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>시스템 기본값(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>점(&amp;D)</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>점과 쉼표(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0자리(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15자리(&amp;1)</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2자리(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3자리(&amp;3)</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50자리(&amp;5)</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8자리(&amp;8)</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>사용자 지정(&amp;C)...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>가장 가까운 값, 0.5는 0에서 먼 쪽(&amp;A) (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>가장 가까운 값, 0.5는 짝수 쪽(&amp;E) (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>0 방향(&amp;Z) (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>올림(&amp;C) (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>내림(&amp;F) (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>자동(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>2진수(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>공학 표기법(&amp;E)</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>끝의 0 제거(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>고정 소수점(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>16진수(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>8진수(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>유리수(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>과학적 표기법(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>직교 형식(&amp;R)</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>지수 형식</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>삼각 형식</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>페이저 형식</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>60진수(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>지수 형식(&amp;E) (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>분수 형식(&amp;F) (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>사용자 설명서(&amp;M)</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>업데이트 확인(&amp;U)</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>문제 및 의견(&amp;F)</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>커뮤니티</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>소스 코드</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>후원(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Quarkulator 정보(&amp;A)</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>앱 진단(&amp;N)</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>상황별 도움말</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>계산 %1부터 다시 계산할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>기록 크기 한도에 도달함</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>이 계산으로 마지막 남은 기록 칸이 채워졌습니다. 이후 계산부터는 가장 오래된 계산이 기록에서 제거됩니다. [세션] &gt; [기록 크기 한도]에서 한도를 늘릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>잘못된 재계산 시작 인덱스</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>계산을 편집하는 중입니다. 취소하려면 Esc를 두 번 누르십시오.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>현재 값: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>이 세션의 계산과 완료되지 않은 식을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>세션의 변수, 함수, 단위는 유지됩니다.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>이 세션의 계산, 완료되지 않은 식, 변수, 함수, 단위를 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>전역 사용자 정의는 유지됩니다.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>계산 설정</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>결과 테스트</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>결과 적용</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>사용자 정의를 저장했습니다.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>사용자 정의 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>상수</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>함수</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>사용자 변수</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>사용자 함수</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>사용자 단위</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>세션 가져오기</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON 파일 (*.json);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>파일 %1에서 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>선택한 파일이 올바른 JSON이 아닙니다: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>선택한 파일은 Quarkulator 세션 JSON 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>이 파일은 더 이상 사용되지 않는 Quarkulator 세션 형식을 사용하므로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>선택한 JSON 파일에 필수 $schema 필드가 없습니다.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>선택한 JSON 파일이 지원되지 않는 JSON 스키마를 사용합니다: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>선택한 JSON 파일에 Quarkulator 세션 스키마 식별자($id)가 없습니다.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>선택한 JSON 파일이 지원되지 않는 Quarkulator 세션 형식을 사용합니다: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>선택한 JSON 파일에 필수 세션 이름이 없습니다.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>선택한 JSON 파일의 세션 이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>선택한 JSON 파일의 Quarkulator 세션 데이터가 잘못되었거나 불완전합니다.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>세션을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>세션을 HTML로 내보내기</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML 파일 (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>세션을 JSON으로 내보내기</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>세션을 일반 텍스트로 내보내기</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>텍스트 파일 (*.txt);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>파일 %1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>세션 폴더 열기</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>세션 폴더를 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>세션 폴더를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>미리 보기 닫기</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
비공개 세션: 닫으면 내용이 삭제됩니다.
일반 세션으로 바꾸려면 [세션] &gt; [유지]를 선택하십시오.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [비공개]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>모든 설정 초기화</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>모든 설정을 기본값으로 초기화하시겠습니까?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>여기에는 모양, 편집, 결과 서식, 바로 가기 키, 창 기본 설정이 포함됩니다. 계산, 열려 있는 세션, 사용자 정의는 유지됩니다.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>설정 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>설정을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>사용자 지정 정밀도</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>소수 부분 자릿수:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>기록 크기 한도</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>이 세션의 최대 기록 항목 수 (0 = 무제한):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>소수 자릿수:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>세션 이름:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>세션 열기</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>세션 파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>세션 삭제</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>세션 이름 바꾸기</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>%1(이)라는 이름의 세션이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>세션 파일 %1을(를) 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>세션 파일 %1을(를) 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>세션 복제</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>세션 파일 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>세션을 비공개로 전환</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>저장된 세션 %1이(가) 삭제됩니다. 내용은 비공개 세션에 열린 채로 남으며, 그 세션을 닫거나 Quarkulator를 끝내면 삭제됩니다.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>비공개로 전환</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>저장된 세션 %1을(를) 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>세션 유지</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>세션을 저장할 수 없습니다. 비공개 상태로 남습니다.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>이름 바꾸기...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>복제...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>탭 닫기</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>새 비공개 탭</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>닫은 탭 다시 열기</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>창 분할 닫기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>각도 모드:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>표기법:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>정밀도:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>라디안</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>그레이드</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>바퀴</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>도</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>자동 (10진)</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>고정 소수점 (10진)</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>과학적 표기법 (10진)</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>공학 표기법 (10진)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>유리수</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2진수</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8진수</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>60진수</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>세션 닫기</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>세션(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>키패드(&amp;K)</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>분할(&amp;P)</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>설정(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>모양(&amp;A)</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>스타일 프리셋(&amp;P)</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>시스템 색 모드(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>메뉴(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>도크(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>입력 및 결과(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>확대/축소(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>편집 옵션(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>자동 완성(&amp;U)</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>위/아래 화살표로 기록 탐색</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>결과(&amp;R)</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>어림 방식</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>복소수 형식(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>허수 단위(&amp;I)</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>단위 표기법</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>각도 모드(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>창(&amp;W)</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>다음 실행 시</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>표기법(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>10진수(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>정밀도(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>밝은 테마</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>어두운 테마</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>가져오기...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>%1 색 선택</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>테마 가져오기</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>테마 파일 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>테마 덮어쓰기</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>테마 내보내기</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>잘못된 테마 파일입니다.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>테마 &quot;%1&quot;은(는) 기본 제공 테마와 충돌하므로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>쓰기 가능한 테마 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>테마 파일 %1을(를) 덮어쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>테마 파일을 %1에 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>&quot;%1&quot;(이)라는 이름의 사용자 지정 테마가 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>기본 제공 테마와 충돌하므로 테마를 &quot;%1&quot;(으)로 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>언어를 선택하십시오:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>편집기 및 결과 글꼴</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>내보내기(&amp;X)</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>도구 설명(&amp;O)</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>올바른 정의가 아닙니다</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>오류가 있는 사용자 정의: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>저장되지 않은 세션 내보내기</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>테마 파일 %1의 이름이 비어 있거나 점으로 시작하므로 가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>테마 파일 %1의 이름이 비어 있거나 점으로 시작하므로 내보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>세션 파일 %1을(를) 읽을 수 없습니다: %2. 파일은 변경되지 않았습니다</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>세션 &quot;%1&quot; 및 해당 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>저장된 레이아웃을 복원하기 위해 단순화했습니다. 모든 탭은 유지되었습니다.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>세션을 %1(으)로 내보내는 중...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>세션을 %1(으)로 내보냈습니다.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator 설명서</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator 설명서</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>설명서를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>숫자 서식</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;결과의 숫자 서식과 입력 숫자 그룹화를 선택하십시오.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;참고: 입력하는 수는 선택한 표시 서식과 달라도 명확한 형식이면 받아들입니다.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>자동 (10진)</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>고정 소수점 (10진)</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>공학 표기법 (10진)</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>과학적 표기법 (10진)</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>유리수</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>2진수</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>8진수</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>16진수</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>60진수</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>텍스트 삽입</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>식 지우기</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>식 계산</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Quarkulator를 시작할 수 없음</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator가 실행 중인 인스턴스에 연결하거나 로컬 서버를 시작할 수 없습니다. 잠시 기다린 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>쓰기 실패</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>쓰기 취소됨</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>Quarkulator 세션 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator가 이미 데이터 폴더 %1에서 실행 중입니다.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>웹 페이지를 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>비공개 세션 닫기</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>비공개 세션 &quot;%1&quot;을(를) 닫으시겠습니까? 계산 내용은 복구할 수 없습니다.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>다른 사용자가 데이터 폴더의 잠금을 보유하고 있습니다.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>사용자만의 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>사용자만의 폴더가 아닙니다</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1을(를) 사용할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator는 두 번째 Quarkulator 사본이 데이터 폴더 %1을(를) 사용하지 않도록 보장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>이 잠금 중 하나를 방해하는 항목을 제거하거나 고친 다음 Quarkulator를 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>읽는 동안 파일이 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>저장되지 않은 계산</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>내보내기...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>그래도 종료</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>다음 파일을 저장할 수 없습니다:
%1

다시 시도하거나, 세션을 다른 폴더로 내보내거나, 저장하지 않고 종료하십시오.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>설정을 저장할 수 없습니다:
%1

모든 세션은 저장되었습니다. 파일을 쓸 수 있게 되면 다시 시도하거나, 설정을 저장하지 않고 종료하십시오.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>다음 세션과 설정을 저장할 수 없습니다:
%1

다시 시도하거나, 세션을 다른 폴더로 내보내거나, 저장하지 않고 종료하십시오. 내보내기에는 세션만 포함됩니다. 설정은 다시 시도해야만 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>편집 취소</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>결과 복사</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>식 편집</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>설정 변경</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>계산 제거</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>선택 영역</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>식</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>한 줄로 된 계산</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>식 편집</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>설정 변경</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>이 계산</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>위의 모든 계산</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>아래의 모든 계산</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>새 탭</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>새 비공개 탭</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>일반 텍스트(&amp;T)</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>복제...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>이름 바꾸기...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>유지</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>비공개로 전환...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>분할</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>창 분할 닫기</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>주 메뉴</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>맨 아래로 스크롤</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>결과</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>기본 줄</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>추가 줄 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>추가 줄 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>추가 줄 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>추가 줄 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>표기법 및 정밀도</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>결과 줄</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>표기법</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>소수 자릿수</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>설정 파일의 작업 사본을 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>설정을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>설정을 완전히 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>설정 폴더를 만들 수 없습니다</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>저장되지 않은 파일: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>사용자 정의</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>이 정의들은 전역이며 모든 세션에 로드됩니다.
세션에서는 변경할 수 없으며, 세션 편집기에 있는 같은 이름의 정의보다 우선합니다.
한 줄에 정의를 하나씩 입력하십시오.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>예:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>none</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>가져온 변수: %1
가져온 함수: %2
가져온 단위: %3
오류가 있는 줄 번호: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1번째 줄: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>다음 줄에 오류가 있습니다:
%1

그래도 정의를 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>사용자 함수</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>사용자 단위</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>일치하는 항목이 없습니다</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>사용자 변수</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>연결되어 있지 않습니다. 인터넷 연결을 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>사용 가능한 최신 버전을 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1은(는) 최신 버전입니다.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>새 버전(%1)을 사용할 수 있습니다.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;웹 사이트를 방문하여 다운로드하십시오.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
