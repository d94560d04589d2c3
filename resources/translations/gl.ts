<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Acerca de Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>O equipo de Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Autor principal | Logotipo | Mantedor</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Desenvolvedores principais</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Autor orixinal</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Motor matemático</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Agradecementos</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>A todas as persoas que informaron dun problema, probaron unha versión ou traduciron o programa</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 O equipo de Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator é software libre: pode usalo, copialo, modificalo e compartilo segundo os termos da licenza publicada co seu código fonte.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Distribúese coa esperanza de que sexa útil, mais sen ningunha garantía; nin sequera a garantía implícita de comerciabilidade ou de adecuación a un propósito determinado.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Restablecer os bits a cero</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inverter os bits</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Desprazar os bits á esquerda</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Desprazar os bits á dereita</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>area</source>
        <translation>área</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perímetro</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diámetro</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>raio</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>área da superficie</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>xeratriz</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonal da cara</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>diagonal do espazo</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>lonxitude da aresta</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>lonxitude do arco</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>ángulo central (graos)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistencia</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensión</translation>
    </message>
    <message>
        <source>current</source>
        <translation>intensidade de corrente</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potencia</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reactancia indutiva</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reactancia capacitiva</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>indutancia</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacidade</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frecuencia</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>frecuencia de resonancia</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>constante dieléctrica</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>diámetro interior do condutor exterior</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diámetro exterior do condutor interior</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>velocidade da luz</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>potencia de entrada</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>potencia reflectida</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>potencia transmitida</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>perdas de retorno</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coeficiente de reflexión</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>razón de onda estacionaria</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedancia normalizada</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cono</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cubo</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Sector circular</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Ecuación de segundo grao</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Cambio de base de logaritmos</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Lei de Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reactancia</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonancia</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrecuencia</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedancia característica (coaxial)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Velocidade de propagación (coaxial)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Razón de onda estacionaria e perdas de retorno</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Lonxitude de onda no espazo libre</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenas</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Álxebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Xeometría</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Electrónica</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Buscar constantes</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Non se atopou ningunha coincidencia</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemáticas</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Física (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Química (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomía</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sen categoría</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universais</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Electromagnéticas</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fisicoquímicas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atómicas e nucleares — Xerais</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atómicas e nucleares — Electrofraca</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atómicas e nucleares — Electrón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atómicas e nucleares — Muón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atómicas e nucleares — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atómicas e nucleares — Protón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atómicas e nucleares — Neutrón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atómicas e nucleares — Deuterón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atómicas e nucleares — Tritón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atómicas e nucleares — Helión</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atómicas e nucleares — Partícula alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atómicas e nucleares — Unidades atómicas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atómicas e nucleares — Relacións de conversión de enerxía</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atómicas e nucleares — Unidades de raios X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atómicas e nucleares — Correccións de apantallamento magnético</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masas</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Vidas medias</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masas molares</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Electronegatividade</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Enerxía de ionización</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Constantes nominais (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Mellores estimacións actuais (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedancia característica do baleiro (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>constante de Planck reducida (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permitividade eléctrica do baleiro (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>constante de gravitación universal (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilidade magnética do baleiro (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constante de Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>velocidade da luz no baleiro (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>aceleración estándar da gravidade (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>constante de gravitación universal entre h-barra c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>lonxitude de Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>constante de Planck en eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>masa de Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>equivalente enerxético da masa de Planck en GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>temperatura de Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>tempo de Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>constante de Planck reducida en eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>constante de Planck reducida por c en MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnetón de Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>cuanto de condutancia (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>constante de Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>carga elemental (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>carga elemental entre h-barra</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>valor convencional da constante de Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>constante de Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>valor convencional do ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>valor convencional do coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>valor convencional do farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>valor convencional do henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>valor convencional do ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>valor convencional do volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>valor convencional do watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>cuanto de fluxo magnético (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetón nuclear</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inversa do cuanto de condutancia</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>valor convencional da constante de von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>constante de von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>unidade atómica de momento dipolar magnético</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unidade atómica de densidade de fluxo magnético</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnetón de Bohr en eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnetón de Bohr en Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnetón de Bohr en metros inversos por tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnetón de Bohr en K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetón nuclear en eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetón nuclear en metros inversos por tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetón nuclear en K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetón nuclear en MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>raio de Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>constante de estrutura fina (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>enerxía de Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>enerxía de Hartree en eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>cuanto de circulación</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>cuanto de circulación por 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>constante de Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relación unidade de masa atómica-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relación unidade de masa atómica-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relación unidade de masa atómica-metro inverso</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relación unidade de masa atómica-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relación unidade de masa atómica-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relación unidade de masa atómica-quilogramo</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unidade atómica da primeira hiperpolarizabilidade</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unidade atómica da segunda hiperpolarizabilidade</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>unidade atómica de carga (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>unidade atómica de densidade de carga</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>unidade atómica de intensidade de corrente</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unidade atómica de momento dipolar eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unidade atómica de campo eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unidade atómica de gradiente de campo eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unidade atómica de polarizabilidade eléctrica</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unidade atómica de potencial eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unidade atómica de momento cuadrupolar eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unidade atómica de acción</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unidade atómica de enerxía</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unidade atómica de forza</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unidade atómica de lonxitude</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relación hertz-unidade de masa atómica</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relación hertz-electronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relación hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relación hertz-metro inverso</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relación hertz-joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relación hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relación hertz-quilogramo</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frecuencia de transición hiperfina do Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inversa da constante de estrutura fina (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relación metro inverso-unidade de masa atómica</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relación metro inverso-electronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relación metro inverso-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relación metro inverso-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relación metro inverso-joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relación metro inverso-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relación metro inverso-quilogramo</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relación joule-unidade de masa atómica</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relación joule-electronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relación joule-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relación joule-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relación joule-metro inverso</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relación joule-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relación joule-quilogramo</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relación kelvin-unidade de masa atómica</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relación kelvin-electronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relación kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relación kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relación kelvin-metro inverso</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relación kelvin-joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relación kelvin-quilogramo</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relación quilogramo-unidade de masa atómica</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relación quilogramo-electronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relación quilogramo-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relación quilogramo-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relación quilogramo-metro inverso</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relación quilogramo-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relación quilogramo-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>parámetro de rede do silicio (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>eficacia luminosa</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unidade natural de enerxía</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unidade natural de enerxía en MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unidade natural de acción (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unidade natural de acción en eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unidade natural de lonxitude</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unidade natural de masa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unidade natural de momento lineal</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unidade natural de momento lineal en MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>unidade natural de tempo</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>unidade natural de velocidade</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>constante de Rydberg por c en Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>constante de Rydberg por hc en eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>constante de Rydberg por hc en J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>constante de acoplamento de Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>ángulo de mestura débil</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>razón de masas W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>sección eficaz de Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masa do electrón (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masa do electrón en u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>equivalente enerxético da masa do electrón (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do electrón en MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>lonxitude de onda Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>lonxitude de onda Compton reducida</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>raio clásico do electrón (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>cociente carga-masa do electrón</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>razón de momentos magnéticos electrón-deuterón</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>razón de masas electrón-deuterón</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>factor g do electrón (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>razón xiromagnética do electrón (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>razón xiromagnética do electrón en MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>razón de masas electrón-helión</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>momento magnético do electrón (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalía do momento magnético do electrón (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do electrón e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do electrón e o magnetón nuclear</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>masa molar do electrón (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>razón de momentos magnéticos electrón-muón</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>razón de masas electrón-muón</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>razón de momentos magnéticos electrón-neutrón</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>razón de masas electrón-neutrón</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>razón de momentos magnéticos electrón-protón</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>razón de masas electrón-protón</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>masa atómica relativa do electrón (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>razón de masas electrón-tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>razón entre a masa do electrón e a da partícula alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>razón entre o momento magnético do electrón e o do helión apantallado</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>razón entre o momento magnético do electrón e o do protón apantallado</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>razón de masas electrón-tritón</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relación electronvolt-unidade de masa atómica</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relación electronvolt-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relación electronvolt-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relación electronvolt-metro inverso</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relación electronvolt-joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relación electronvolt-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relación electronvolt-quilogramo</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relación hartree-unidade de masa atómica</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relación hartree-electronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>lonxitude de onda Compton do muón</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>razón de masas muón-electrón</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>factor g do muón</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>momento magnético do muón</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalía do momento magnético do muón</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do muón e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do muón e o magnetón nuclear</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masa do muón</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>equivalente enerxético da masa do muón</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do muón en MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masa do muón en u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>masa molar do muón</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>razón de masas muón-neutrón</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>razón de momentos magnéticos muón-protón</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>razón de masas muón-protón</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>razón de masas muón-tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>lonxitude de onda Compton reducida do muón</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>lonxitude de onda Compton reducida do tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>lonxitude de onda Compton do tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>razón de masas tau-electrón</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masa do tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>equivalente enerxético da masa do tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masa do tau en u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>masa molar do tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>razón de masas tau-muón</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>razón de masas tau-neutrón</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>razón de masas tau-protón</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>cociente carga-masa do protón</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>lonxitude de onda Compton do protón</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>razón de masas protón-electrón</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>factor g do protón (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>razón xiromagnética do protón (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>razón xiromagnética do protón en MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>momento magnético do protón (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do protón e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do protón e o magnetón nuclear</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>corrección de apantallamento magnético do protón</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masa do protón (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>equivalente enerxético da masa do protón</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do protón en MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masa do protón en u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>masa molar do protón (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>razón de masas protón-muón</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>razón de momentos magnéticos protón-neutrón</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>razón de masas protón-neutrón</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>masa atómica relativa do protón (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>raio cadrático medio de carga do protón</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>razón de masas protón-tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>lonxitude de onda Compton reducida do protón</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>razón xiromagnética do protón apantallado</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>razón xiromagnética do protón apantallado en MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>momento magnético do protón apantallado</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do protón apantallado e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do protón apantallado e o magnetón nuclear</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>lonxitude de onda Compton do neutrón</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>razón de momentos magnéticos neutrón-electrón</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>razón de masas neutrón-electrón</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>factor g do neutrón (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>razón xiromagnética do neutrón (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>razón xiromagnética do neutrón en MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>momento magnético do neutrón (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do neutrón e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do neutrón e o magnetón nuclear</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masa do neutrón (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>equivalente enerxético da masa do neutrón</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do neutrón en MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masa do neutrón en u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>masa molar do neutrón (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>razón de masas neutrón-muón</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>razón de momentos magnéticos neutrón-protón</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>diferenza de masas neutrón-protón</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>equivalente enerxético da diferenza de masas neutrón-protón</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>equivalente enerxético da diferenza de masas neutrón-protón en MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>diferenza de masas neutrón-protón en u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>razón de masas neutrón-protón</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>masa atómica relativa do neutrón (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>razón de masas neutrón-tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>razón entre o momento magnético do neutrón e o do protón apantallado</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>lonxitude de onda Compton reducida do neutrón</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>razón de momentos magnéticos deuterón-electrón</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>razón de masas deuterón-electrón</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>factor g do deuterón</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>momento magnético do deuterón</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do deuterón e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do deuterón e o magnetón nuclear</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masa do deuterón</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>equivalente enerxético da masa do deuterón</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do deuterón en MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masa do deuterón en u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>masa molar do deuterón</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>razón de momentos magnéticos deuterón-neutrón</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>razón de momentos magnéticos deuterón-protón</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>razón de masas deuterón-protón</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>masa atómica relativa do deuterón (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>raio cadrático medio de carga do deuterón</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>razón de masas tritón-electrón</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>factor g do tritón (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>momento magnético do tritón (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do tritón e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do tritón e o magnetón nuclear</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masa do tritón (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>equivalente enerxético da masa do tritón</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do tritón en MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masa do tritón en u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>masa molar do tritón (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>razón de masas tritón-protón</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>masa atómica relativa do tritón (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>razón entre o momento magnético do tritón e o do protón</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>razón de masas helión-electrón</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>factor g do helión (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>momento magnético do helión (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do helión e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do helión e o magnetón nuclear</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masa do helión (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>equivalente enerxético da masa do helión</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa do helión en MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masa do helión en u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>masa molar do helión (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>razón de masas helión-protón</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>masa atómica relativa do helión (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>desprazamento por apantallamento do helión</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>razón xiromagnética do helión apantallado</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>razón xiromagnética do helión apantallado en MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>momento magnético do helión apantallado</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>razón entre o momento magnético do helión apantallado e o magnetón de Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>razón entre o momento magnético do helión apantallado e o magnetón nuclear</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>razón entre o momento magnético do helión apantallado e o do protón</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>razón entre o momento magnético do helión apantallado e o do protón apantallado</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masa da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masa da partícula alfa en u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>equivalente enerxético da masa da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>equivalente enerxético da masa da partícula alfa en MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>razón de masas partícula alfa-electrón</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>razón de masas partícula alfa-protón</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>raio cadrático medio de carga da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>masa molar da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>masa atómica relativa da partícula alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>constante de masa atómica (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>constante de Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>constante de Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>constante de Boltzmann en eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>constante de Boltzmann en Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>constante de Boltzmann en metros inversos por kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>electronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>constante de Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>primeira constante de radiación (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>primeira constante de radiación para a radiancia espectral</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>constante molar dos gases (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>constante de Loschmidt (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>constante de Loschmidt (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>constante de Planck molar</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>segunda constante de radiación (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>constante de Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>espazamento reticular do Si ideal (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>equivalente enerxético da constante de masa atómica</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>equivalente enerxético da constante de masa atómica en MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relación unidade de masa atómica-electronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>constante de masa molar (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>masa molar do carbono 12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volume molar do gas ideal (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volume molar do gas ideal (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volume molar do silicio</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>constante de Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>constante de Sackur-Tetrode (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>constante da lei de desprazamento de Wien en frecuencia</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constante da lei de desprazamento de Wien en lonxitude de onda</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera estándar (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>presión do estado estándar (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom estrela (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unidade x do cobre</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unidade x do molibdeno</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unidade atómica de magnetizabilidade</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unidade atómica de masa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unidade atómica de momento lineal</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unidade atómica de permitividade</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>unidade atómica de tempo</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>unidade atómica de velocidade</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relación hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relación hartree-metro inverso</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relación hartree-joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relación hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relación hartree-quilogramo</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>diferenza de apantallamento entre d e p en HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>diferenza de apantallamento entre t e p en HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>número de Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>número áureo (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>constante de Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>raio solar nominal</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>irradiancia solar total nominal</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>luminosidade solar nominal</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>temperatura efectiva solar nominal</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>parámetro de masa solar nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>raio ecuatorial terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>raio polar terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>parámetro de masa terrestre nominal</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>raio ecuatorial xoviano nominal</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>raio polar xoviano nominal</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>parámetro de masa xoviano nominal</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valor medio de un menos o ritmo do TCG respecto do TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>parámetro de masa solar (compatible con TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>parámetro de masa solar (compatible con TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>raio ecuatorial da Terra (compatible con TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>factor de forma dinámico da Terra</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>variación temporal do factor de forma dinámico da Terra</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>constante gravitacional xeocéntrica (compatible con TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>constante gravitacional xeocéntrica (compatible con TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>constante gravitacional xeocéntrica (compatible con TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potencial do xeoide</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>velocidade angular media nominal da Terra (compatible con TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>razón entre a masa da Lúa e a da Terra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>razón entre a masa do Sol e a de Mercurio</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>razón entre a masa do Sol e a de Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>razón entre a masa do Sol e a de Marte</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>razón entre a masa do Sol e a de Xúpiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>razón entre a masa do Sol e a de Saturno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>razón entre a masa do Sol e a de Urano</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>razón entre a masa do Sol e a de Neptuno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>razón entre a masa do Sol e a de (134340) Plutón</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>razón entre a masa do Sol e a de (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>razón entre a masa de (1) Ceres e a do Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>razón entre a masa de (2) Palas e a do Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>razón entre a masa de (4) Vesta e a do Sol</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>oblicuidade media da eclíptica en J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Subdominio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Non se atopou ningunha coincidencia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Científico (ancho)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Científico (estreito)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Teclado personalizado</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copiar predefinición</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinición:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Prema «Copiar predefinición» para substituír a táboa pola disposición seleccionada.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Faga dobre clic nunha cela de Etiqueta ou de Texto para editala. A etiqueta móstrase no botón. O texto insírese na expresión.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnóstico da aplicación</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar no portapapeis</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>quilogramo</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampere</translation>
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
        <translation>radián</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>estereorradián</translation>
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
        <translation>joule</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>watt</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>coulomb</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>farad</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ohm</translation>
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
        <translation>grao Celsius</translation>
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
        <translation>metro cúbico</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>milímetro cúbico</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centímetro cúbico</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>decímetro cúbico</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>quilómetro cúbico</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milímetro cadrado</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>quilómetro cadrado</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metro cadrado</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unidade astronómica</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grao</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>minuto de arco</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>segundo de arco</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milisegundo de arco</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microsegundo de arco</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectárea</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litro</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonelada</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>electronvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acre</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>angstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosfera</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>unidade de masa atómica</translation>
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
        <translation>unidade térmica británica</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>caloría</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>quilate</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>cunca</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>cunca (imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>cunca (xaponesa)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>cunca (EUA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grao Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braza</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>onza líquida (imperial)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>onza líquida (EUA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dracma líquida (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dracma líquida (EUA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pé</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>pé cadrado</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>pé cúbico</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>galón (imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galón (EUA)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (EUA)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradián</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gran</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramo</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>unidade de enerxía de Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>cabalo de potencia</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polgada</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>polgada cadrada</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>polgada cúbica</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>quilate (de pureza)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nó</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minuto luz</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>segundo luz</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>ano luz</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonelada longa</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milla cadrada</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milla cúbica</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milla por hora</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>quilómetro por hora</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>milla náutica</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>onza</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>pársec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (imperial)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (EUA)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libra</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>libras por polgada cadrada</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>cuarto de galón (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>cuarto de galón (EUA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>barril de petróleo</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>barril de cervexa (EUA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>vara</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>iarda cadrada</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>iarda cúbica</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonelada curta</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>culler de sopa</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>culler de sopa (australiana)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>culler de sopa (imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>culler de sopa (EUA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>culler de sobremesa</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>culler de café</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>culler de café (imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>culler de café (EUA)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>volta</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>revolución</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>revolucións por minuto</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>quilowatt hora</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milímetro de mercurio</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>iarda</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>século xuliano</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>ano xuliano</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>ano sideral</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>ano trópico</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Resultado actual:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultado da selección: non dispoñible</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultado da selección:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultado da selección: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unidade do usuario</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Función do usuario</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumento</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 é un nome reservado; escolla outro</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 é unha definición global do usuario e non se pode sobrescribir nesta sesión.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 é o nome dunha variable; escolla outro ou elimine a variable</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>o argumento %1 úsase máis dunha vez</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 é o nome dunha unidade incorporada; escolla outro</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>a unidade non pode ser cero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 é o nome dunha función do usuario; escolla outro ou elimine a función</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erro de sintaxe</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>non se pode operar cun NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Cálculo interrompido: atopouse inestabilidade numérica</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>subdesbordamento: o resultado, moi pequeno, está fóra do intervalo numérico de Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>desbordamento: o resultado, moi grande, está fóra do intervalo numérico de Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>división por cero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>desbordamento: o resultado lóxico supera o máximo de 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>desbordamento: o resultado enteiro supera o límite máximo para enteiros</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>demasiado custoso en tempo: rexeitouse o cálculo</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensións incompatibles: non se poden comparar, sumar etc. magnitudes de dimensións diferentes</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensión non válida: a operación pode requirir argumentos adimensionais</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>a operación non está definida para estes argumentos</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>non admite NaN como argumento</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>non definida no dominio do argumento</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultado fóra do intervalo</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>erro interno; informe do fallo</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>cálculo demasiado custoso</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>número incorrecto de argumentos</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensión non válida: a función pode requirir argumentos adimensionais</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>expresión non válida</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unidade descoñecida</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>función ou variable descoñecida</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>non se admite a recursión</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>a definición gardada está danada; volva definir a función</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>o destino da conversión debe ser unha unidade</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Fallou a conversión: dimensións incompatibles</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>documento JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>documento de texto sinxelo</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>documento HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumatorio</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Reconto</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Lista literal</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Graos sexaxesimais</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Graos centesimais</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiáns</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Raíz cúbica</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Arredondar cara arriba (teito)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Arredondar cara abaixo (chan)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Parte fraccionaria</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Parte enteira</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Arredondar a metade afastándose de cero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precisión]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Arredondar a metade ao par</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Función signo</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Raíz n-ésima</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Raíz cadrada</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Arredondar cara a cero (truncamento)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Converter á representación binaria</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Converter á representación binaria con recheo</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Converter á representación decimal</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Converter á representación hexadecimal</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Converter á representación hexadecimal con recheo</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Converter á representación octal</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Converter á representación octal con recheo</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND lóxico</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Máscara a un tamaño en bits</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT lóxico</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR lóxico</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Reconto de bits a 1 (peso de Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Desprazamento aritmético á esquerda</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Desprazamento aritmético á dereita</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Extensión de signo dun valor</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR lóxico</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masa de substancia</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaridade</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Masa molar</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinación (coeficiente binomial)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Variación (permutación)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Conxugado complexo</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Parte imaxinaria</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase dun número complexo</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Parte real</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Converter á forma complexa rectangular</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Converter á forma complexa trigonométrica</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Converter á forma complexa exponencial</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Converter á forma complexa cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Converter á forma complexa fasorial</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Converter marca de tempo Unix en data</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>marca_de_tempo_unix; x horas de desfase respecto do GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Converter data en marca de tempo Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x horas de desfase respecto do GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritmo neperiano</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritmo en base arbitraria</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>base; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logaritmo binario</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Descodificar un valor binario IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bits_expoñente; bits_mantisa [; nesgo_expoñente]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Descodificar un valor de dobre precisión de 64 bits</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Codificar un valor de dobre precisión de 64 bits</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Residuo do arredondamento a dobre precisión de 64 bits</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Codificar un valor binario IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Residuo do arredondamento a precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Descodificar un valor de media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Codificar un valor de media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Residuo do arredondamento a media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Descodificar un valor de precisión cuádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Codificar un valor de precisión cuádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Residuo do arredondamento a precisión cuádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Arredondar a un valor de dobre precisión de 64 bits</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Arredondar a un valor de precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Arredondar a un valor de media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Arredondar a un valor de precisión cuádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Descodificar un valor de precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Codificar un valor de precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Módulo euclidiano</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>valor; módulo</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Máximo común divisor</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Cociente enteiro</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividendo; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mínimo común múltiplo</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Exponenciación modular</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>base; expoñente; módulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Converter á notación sexaxesimal</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Converter á notación de enxeñaría</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Converter á representación racional</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Converter á notación científica</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valor numérico dunha magnitude</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Función de distribución acumulada binomial</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>máx; ensaios; probabilidade</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Media da distribución binomial</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>ensaios; probabilidade</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Función de masa de probabilidade binomial</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>éxitos; ensaios; probabilidade</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varianza da distribución binomial</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Función de distribución acumulada hiperxeométrica</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>máx; total; éxitos; ensaios</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Media da distribución hiperxeométrica</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; éxitos; ensaios</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Función de masa de probabilidade hiperxeométrica</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>reconto; total; éxitos; ensaios</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varianza da distribución hiperxeométrica</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Función de distribución acumulada de Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>sucesos; media_sucesos</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Media da distribución de Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>media_sucesos</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Función de masa de probabilidade de Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varianza da distribución de Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Número decimal aleatorio</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[díxitos]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Número enteiro aleatorio</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>máx [; mín]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Función erro</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Función erro complementaria</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Extensión do factorial [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Desviación absoluta</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Media (media aritmética)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Media xeométrica</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Desviación absoluta mediana</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (percentil 50)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Desviación típica da poboación (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Desviación típica da mostra (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Varianza da poboación (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Varianza da mostra (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Número de columnas da matriz</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matriz de correlación da poboación (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matriz de correlación da mostra (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matriz de covarianza da poboación (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matriz de covarianza da mostra (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Produto vectorial</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Produto escalar</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Aplanar a matriz</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matriz inversa</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma dun vector ou dunha matriz</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rango da matriz</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Número de filas da matriz</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forma dunha lista ou matriz</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Traza da matriz</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Matriz trasposta</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arco coseno</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Argumento coseno hiperbólico</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arco tanxente</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arco tanxente con dous argumentos</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Argumento seno hiperbólico</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Argumento tanxente hiperbólica</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Coseno hiperbólico</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Coseno máis seno imaxinario</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotanxente</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosecante</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secante</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Seno hiperbólico</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanxente</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tanxente hiperbólica</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmética</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexos</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatoria</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidade</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatística</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agregación</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Números aleatorios</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Cambio de base</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formato de números</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmética de enteiros</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funcións especiais</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponenciais e logarítmicas</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Conversión de ángulos</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometría</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Operacións bit a bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Coma flotante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Álxebra linear</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Non se atopou ningunha coincidencia</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funcións</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Eliminar todos os cálculos de enriba</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Eliminar este cálculo</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Eliminar todos os cálculos de embaixo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editor de expresións</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Desprazamento dos resultados</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Buscar constantes</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Expresión anterior do historial</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Expresión seguinte do historial</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Desprazar os resultados unha páxina cara arriba</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Desprazar os resultados unha páxina cara abaixo</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Desprazar os resultados unha liña cara arriba</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Desprazar os resultados unha liña cara abaixo</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Ir ao primeiro resultado</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Ir ao último resultado</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atallos de teclado</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Buscar accións:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Buscar por acción, categoría ou atallo</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Prema nunha caixa e prema un atallo. Use o menú da fila para desactivalo ou restaurar o predeterminado.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Restaurar todos os predeterminados</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Prema nunha caixa Personalizado e prema o seu atallo. Use o menú da fila para desactivar un atallo ou restaurar o predeterminado. As secuencias poden conter ata catro combinacións de teclas.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Atallo personalizado para %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opcións de atallo para %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Desactivar o atallo</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restaurar o predeterminado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ningún</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Este atallo está desactivado.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Atallo personalizado: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Usa o atallo predeterminado: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funciona no editor de expresións.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funciona na xanela activa de Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Gravar un atallo substitúe as alternativas existentes.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>O sistema pode interceptar os seus atallos antes de que cheguen a Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Prema o atallo...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usar o predeterminado</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Atallo non válido</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Escolla unha combinación de teclas para asignar.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tecla reservada</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Intro e Retorno avalían as expresións, Escape pecha as xanelas emerxentes e Tab move o foco. Escolla outro atallo.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Atallo xa asignado</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Este atallo entra en conflito con:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Quere reasignalo e eliminar as asociacións en conflito? Unha secuencia máis curta tamén entra en conflito coas secuencias que comezan polas mesmas teclas.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Reasignar</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Avaliar a expresión</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Borrar a expresión</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notación científica</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Paréntese esquerda</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Paréntese dereita</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cadrada</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Raíz n-ésima</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimal</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Porcentaxe segundo o contexto</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorial</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>O último resultado</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cadrado</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separador de argumentos</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo neperiano</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arco coseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tanxente</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arco tanxente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variable global do usuario</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Función global do usuario</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unidade global do usuario</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Facer privada...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Desactivar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Texto simple</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definicións do usuario...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>&amp;Nova lapela</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nova &amp;lapela privada</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nova &amp;xanela</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renomear...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Clonar...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Borrar o &amp;historial</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Pec&amp;har a lapela</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Rea&amp;brir a lapela pechada</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Abrir o cartafol de &amp;sesións</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ír</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cortar</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Borrar a expresión</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>R&amp;establecer</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copiar o &amp;último resultado</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Seleccionar a expresión</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Poñer &amp;entre parénteses</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Constantes</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>M&amp;odo de pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>F&amp;uncións</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Básico</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Científico (ancho)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Científico (estreito)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formulario</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra de estado</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menú principal</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variables do usuario</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Campo de bits</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Esquerda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Dereita</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;baixo</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Pechar a área</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Fu&amp;ncións do usuario</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Un&amp;idades do usuario</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Graos</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiáns</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Graos &amp;centesimais</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Voltas</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>R&amp;evolucións</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>&amp;Sempre enriba</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Abrir unha lapela privada ao iniciar</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Abrir e enfocar unha nova lapela privada cada vez que se inicia Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Activar a xanela existente</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Abrir unha nova xanela</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Abrir unha nova lapela</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>&amp;Inserir ans automaticamente</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Se unha nova expresión comeza por +, -, * ou /, Quarkulator insire primeiro &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Completado automático</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Aceptar con Intro</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Aceptar a suxestión de autocompletado actual con Intro sen seleccionala antes coas teclas de frecha.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Funcións incorporadas</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variables incorporadas</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Fu&amp;ncións do usuario</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Va&amp;riables do usuario</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Conservar a expresión despois de avaliala</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Despois de premer Intro, manter seleccionada no editor a expresión introducida.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formato de números...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Restablecer toda a configuración...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Atallos de &amp;teclado...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Editar o teclado &amp;personalizado...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Lapela de sesión ou área seguinte</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Lapela de sesión ou área anterior</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Enfocar o control seguinte</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Enfocar o control anterior</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notación &amp;&amp; precisión...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Só para expresións dunha liña</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>&amp;Mostrar a vista previa do resultado en directo</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>&amp;Gardar a posición da xanela ao saír</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Realce de &amp;sintaxe</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Agrupar os &amp;díxitos na entrada</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Agrupar os díxitos da entrada segundo o formato de números seleccionado.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Axustes automáticos da entrada</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Axustar automaticamente operadores, espazado, parénteses e potencias, e limitar a entrada a caracteres válidos.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Cursor intermitente</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Facer que o cursor pestanexe no editor de expresións.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape borra o editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Borrar co Escape o editor de expresións que ten o foco, despois de pechar calquera xanela emerxente ou vista previa.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Realce ao pasar o rato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Espazo pequeno</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Espazo mediano</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Espazo grande</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Agrupar só a parte enteira</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copiar automaticamente os novos resultados</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Omitir a confirmación de borrar o historial</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplificar as expresións mostradas</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Límite de &amp;tamaño do historial...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Tipo de letra...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;ema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Usar unha aparencia semellante a Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Usar o tema de Quarkulator en todas as partes da xanela</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Híbrido</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Usar a aparencia clásica con paneis co tema de Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Seguir o sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escuro</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Tema de Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Coma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Predeterminado do sistema</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>&amp;Punto e coma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>0 &amp;díxitos</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>15 díxi&amp;tos</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>2 d&amp;íxitos</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>3 dí&amp;xitos</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>50 díxit&amp;os</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>8 díx&amp;itos</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizado...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>&amp;Máis próximo, metade afastándose de cero (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Máis &amp;próximo, metade ao par (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>&amp;Cara a cero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>&amp;Arredondar cara arriba (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>A&amp;rredondar cara abaixo (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binario</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Enxeñaría</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>&amp;Eliminar os ceros finais</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Coma fixa</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Racional</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>C&amp;ientífica</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rectangular</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonométrica</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasorial</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexaxesimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponencial (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Fraccionaria (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Manual do usuario</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Buscar actualizacións</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>&amp;Incidencias e comentarios</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Código fonte</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doar</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Acerca de &amp;Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diagnóstico da &amp;aplicación</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Axuda contextual</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Non se puido recalcular desde o cálculo %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Alcanzouse o límite do historial</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Este cálculo ocupa o último espazo dispoñible do historial. Os cálculos futuros eliminarán do historial o cálculo máis antigo. Pode aumentar o límite en Sesión &gt; Límite de tamaño do historial.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Índice de inicio do recálculo non válido</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Editando o cálculo. Prema Esc dúas veces para cancelar.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valor actual: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar o historial</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Quere borrar os cálculos desta sesión e a expresión sen rematar?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Consérvanse as variables, funcións e unidades da sesión.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Quere restablecer os cálculos desta sesión, a expresión sen rematar, as variables, as funcións e as unidades?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Consérvanse as definicións globais do usuario.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Configuración do cálculo</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados da proba</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Resultados da aplicación</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Gardáronse as definicións do usuario.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definicións do usuario</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Non se puido escribir o ficheiro de definicións do usuario.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funcións</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables do usuario</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funcións do usuario</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unidades do usuario</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importar unha sesión</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Ficheiro JSON (*.json);;Calquera ficheiro (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Non se pode ler o ficheiro %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>O ficheiro seleccionado non é JSON válido: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>O ficheiro seleccionado non é un ficheiro JSON de sesión de Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Este ficheiro usa un formato de sesión de Quarkulator obsoleto e non se pode importar.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Ao ficheiro JSON seleccionado fáltalle o campo obrigatorio $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>O ficheiro JSON seleccionado usa un esquema JSON non admitido: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Ao ficheiro JSON seleccionado fáltalle o identificador do esquema de sesión de Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>O ficheiro JSON seleccionado usa un formato de sesión de Quarkulator non admitido: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Ao ficheiro JSON seleccionado fáltalle o nome de sesión obrigatorio.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>O ficheiro JSON seleccionado ten un nome de sesión baleiro.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>O ficheiro JSON seleccionado ten datos de sesión de Quarkulator non válidos ou incompletos.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Non se puido gardar a sesión en %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportar a sesión como HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Ficheiro HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportar a sesión como JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportar a sesión como texto simple</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Ficheiro de texto (*.txt);;Calquera ficheiro (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Non se pode escribir no ficheiro %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Abrir o cartafol de sesións</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Non se puido crear o cartafol de sesións: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Non se puido abrir o cartafol de sesións: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Pechar a vista previa</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sesión privada: o seu contido descártase ao pechala.
Escolla Sesión &gt; Conservar para convertela nunha sesión normal.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privada]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Restablecer toda a configuración</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Quere restablecer toda a configuración aos valores predeterminados?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Isto inclúe a aparencia, a edición, os formatos dos resultados, os atallos de teclado e as preferencias da xanela. Os seus cálculos, as sesións abertas e as definicións do usuario consérvanse.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Non se puido escribir o ficheiro de configuración.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Non se puido gardar a configuración en %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Precisión personalizada</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Díxitos decimais:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Límite de tamaño do historial</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Número máximo de entradas do historial para esta sesión (0 = sen límite):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cifras decimais:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nome da sesión:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir unha sesión</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Non se puido abrir o ficheiro de sesión %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Eliminar a sesión</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Renomear a sesión</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Xa existe unha sesión chamada %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Non se puido gardar o ficheiro de sesión %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Non se puido eliminar o ficheiro de sesión %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clonar a sesión</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Non se puido escribir o ficheiro de sesión %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Facer privada a sesión</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Eliminarase a sesión gardada %1. O seu contido seguirá aberto nunha sesión privada e descartarase ao pechar esa sesión ou ao saír de Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Facer privada</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Non se puido eliminar a sesión gardada %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Conservar a sesión</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Non se puido gardar a sesión. Segue sendo privada.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonar...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Pechar a lapela</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nova lapela</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nova lapela privada</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Reabrir a lapela pechada</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dereita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Pechar a área</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Modo angular:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notación:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiáns</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Graos centesimais</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Voltas</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Revolucións</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Graos</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimal automático</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal de coma fixa</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimal científico</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal de enxeñaría</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexaxesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Pechar a sesión</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sesión</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Teclado</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Dividir</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aparencia</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Estilos &amp;predefinidos</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Modo de cor do sistema</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>Me&amp;nús</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>P&amp;aneis</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>Entrada e &amp;resultados</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utocompletado</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historial coas frechas arriba/abaixo</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Modo de arredondamento</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Forma complexa</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Unidade imaxinaria</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notación das unidades</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Modo angular</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Xanela</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Nos inicios seguintes</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notación</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisión</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Axuda</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Temas claros</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Temas escuros</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Seleccionar a cor de %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importar un tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Ficheiro de tema (*.json);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Sobrescribir o tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportar o tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>O ficheiro de tema non é válido.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Non se pode importar o tema &quot;%1&quot; porque entra en conflito cun tema incorporado.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Non se atopa ningún cartafol de temas no que se poida escribir.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Non se pode sobrescribir o ficheiro de tema %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Non se pode copiar o ficheiro de tema en %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Xa existe un tema personalizado chamado &quot;%1&quot;. Quere sobrescribilo?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Non se pode exportar o tema como &quot;%1&quot; porque entra en conflito cun tema incorporado.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Seleccione o idioma:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Tipo de letra do editor e dos resultados</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Ex&amp;portar</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>A&amp;xudas emerxentes</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>non é unha definición válida</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definicións do usuario con erros: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportar as sesións sen gardar</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Non se pode importar o ficheiro de tema %1 porque o seu nome está baleiro ou comeza por un punto.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Non se pode exportar o ficheiro de tema %1 porque o seu nome está baleiro ou comeza por un punto.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Non se puido ler o ficheiro de sesión %1: %2; deixouse sen cambios</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Eliminar a sesión &quot;%1&quot; e o seu ficheiro?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>A disposición gardada simplificouse para poder restaurala; conserváronse todas as lapelas.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Exportando a sesión a %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>A sesión exportouse a %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Manual de Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Manual de Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Non se pode abrir o manual.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Formato de números</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Seleccione o formato de números para os resultados e para a agrupación de díxitos da entrada.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Nota: nos números introducidos acéptanse os formatos evidentes aínda que difiran do formato de visualización seleccionado.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimal automático</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal de coma fixa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal de enxeñaría</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimal científico</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binario</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexaxesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Inserir texto</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Borrar a expresión</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Avaliar a expresión</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Non se pode iniciar Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator non pode contactar coa instancia en execución nin iniciar o seu servidor local. Agarde un momento e ténteo de novo.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>fallou a escritura</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>cancelouse a escritura</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>non é un ficheiro de sesión de Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator xa se está a executar co cartafol de datos %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Non se puido abrir a páxina web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Pechar a sesión privada</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Pechar a sesión privada &quot;%1&quot;? Os seus cálculos non se poderán recuperar.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Outro usuario ten o bloqueo do cartafol de datos.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>non é un ficheiro só seu</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>non é un cartafol só seu</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Non se pode usar %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator non pode garantir que unha segunda copia súa non use o cartafol de datos %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Elimine ou arranxe o que impide un destes bloqueos e despois inicie Quarkulator de novo.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>o ficheiro cambiou mentres se lía</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Cálculos sen gardar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Saír igualmente</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Non se puideron gardar estes ficheiros:
%1

Ténteo de novo, exporte as sesións a outro cartafol ou saia sen gardalas.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Non se puido gardar a configuración:
%1

Todas as sesións están gardadas. Ténteo de novo cando se poida escribir o ficheiro ou saia sen gardar a configuración.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Non se puideron gardar estas sesións nin a configuración:
%1

Ténteo de novo, exporte as sesións a outro cartafol ou saia sen gardalas. A exportación só inclúe as sesións: a configuración só se garda tentándoo de novo.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Cancelar a edición</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar o resultado</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Editar a expresión</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Cambiar a configuración</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Eliminar o cálculo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expresión</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Cálculo nunha soa liña</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Editar a expresión</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Cambiar a configuración</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Este cálculo</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Todos os cálculos de enriba</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Todos os cálculos de embaixo</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nova lapela</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nova lapela privada</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Texto simple</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonar...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renomear...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Facer privada...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar o historial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Dereita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Pechar a área</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Ir ao final</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Liña principal</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Liña adicional n.º 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Liña adicional n.º 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Liña adicional n.º 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Liña adicional n.º 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notación e precisión</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Liña de resultado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notación</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Cifras decimais</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>non se puido facer unha copia de traballo do ficheiro de configuración</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>non se puido escribir a configuración</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>non se puido escribir a configuración por completo</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>non se puido crear o cartafol da configuración</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Ficheiros sen gardar: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definicións do usuario</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Estas definicións son globais e cárganse en todas as sesións.
As sesións non as poden cambiar e prevalecen sobre as definicións co mesmo nome do editor da sesión.
Introduza unha definición por liña.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Exemplos:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ningunha</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variables importadas: %1
Funcións importadas: %2
Unidades importadas: %3
Números de liña con erros: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Liña %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Estas liñas teñen erros:
%1

Gardar as definicións igualmente?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrición</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Non se atopou ningunha coincidencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funcións do usuario</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrición</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Non se atopou ningunha coincidencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unidades do usuario</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrición</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Non se atopou ningunha coincidencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables do usuario</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizacións</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Non hai conexión. Comprobe a súa conexión a Internet e ténteo de novo.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Non se puido comprobar a última versión dispoñible.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 está actualizado.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Hai unha actualización dispoñible</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Hai unha versión máis recente (%1) dispoñible.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visite o sitio web para descargala.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
