<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Acerca de Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>El equipo de Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Autor principal | Logotipo | Mantenedor</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Desarrolladores principales</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Autor original</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Motor matemático</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>A todas las personas que informaron de un problema, probaron una versión o tradujeron el programa</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 El equipo de Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator es software libre: puede usarlo, copiarlo, modificarlo y compartirlo según los términos de la licencia publicada con su código fuente.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Se distribuye con la esperanza de que sea útil, pero sin ninguna garantía; ni siquiera la garantía implícita de comerciabilidad o de idoneidad para un propósito particular.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Poner los bits a cero</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Invertir los bits</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Desplazar los bits a la izquierda</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Desplazar los bits a la derecha</translation>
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
        <translation>radio</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>área de la superficie</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>generatriz</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonal de una cara</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>diagonal del espacio</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>longitud de la arista</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>longitud del arco</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>ángulo central (grados)</translation>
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
        <translation>corriente</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potencia</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reactancia inductiva</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reactancia capacitiva</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductancia</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacitancia</translation>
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
        <translation>diámetro interior del conductor exterior</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diámetro exterior del conductor interior</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>velocidad de la luz</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>potencia de entrada</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>potencia reflejada</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>potencia transmitida</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>pérdida de retorno</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coeficiente de reflexión</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>relación de onda estacionaria</translation>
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
        <translation>Ecuación cuadrática</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Cambio de base de logaritmos</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Ley de Ohm</translation>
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
        <translation>Velocidad de propagación (coaxial)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Relación de onda estacionaria y pérdida de retorno</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Longitud de onda en el espacio libre</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenas</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Álgebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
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
        <translation>No se encontró ninguna coincidencia</translation>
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
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universales</translation>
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
        <translation>Atómicas y nucleares — Generales</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atómicas y nucleares — Electrodébiles</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atómicas y nucleares — Electrón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atómicas y nucleares — Muon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atómicas y nucleares — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atómicas y nucleares — Protón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atómicas y nucleares — Neutrón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atómicas y nucleares — Deuterón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atómicas y nucleares — Tritón</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atómicas y nucleares — Helión</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atómicas y nucleares — Partícula alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atómicas y nucleares — Unidades atómicas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atómicas y nucleares — Relaciones de conversión de energía</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atómicas y nucleares — Unidades de rayos X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atómicas y nucleares — Correcciones de apantallamiento magnético</translation>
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
        <translation>Electronegatividad</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Energía de ionización</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Constantes nominales (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Mejores estimaciones actuales (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedancia característica del vacío (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>constante de Planck reducida (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permitividad eléctrica del vacío (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>constante de gravitación universal (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilidad magnética del vacío (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constante de Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>velocidad de la luz en el vacío (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>aceleración normal de la gravedad (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>constante de gravitación universal dividida entre h barra c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>longitud de Planck</translation>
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
        <translation>energía equivalente a la masa de Planck en GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>temperatura de Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>tiempo de Planck</translation>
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
        <translation>cuanto de conductancia (G₀)</translation>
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
        <translation>carga elemental dividida entre h barra</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>valor convencional de la constante de Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>constante de Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>valor convencional del ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>valor convencional del coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>valor convencional del farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>valor convencional del henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>valor convencional del ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>valor convencional del volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>valor convencional del watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>cuanto de flujo magnético (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetón nuclear</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inverso del cuanto de conductancia</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>valor convencional de la constante de von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>constante de von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>unidad atómica de momento dipolar magnético</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unidad atómica de densidad de flujo magnético</translation>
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
        <translation>radio de Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>constante de estructura fina (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>energía de Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>energía de Hartree en eV</translation>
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
        <translation>relación unidad de masa atómica-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relación unidad de masa atómica-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relación unidad de masa atómica-metro inverso</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relación unidad de masa atómica-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relación unidad de masa atómica-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relación unidad de masa atómica-kilogramo</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unidad atómica de primera hiperpolarizabilidad</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unidad atómica de segunda hiperpolarizabilidad</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>unidad atómica de carga (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>unidad atómica de densidad de carga</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>unidad atómica de corriente</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unidad atómica de momento dipolar eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unidad atómica de campo eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unidad atómica de gradiente de campo eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unidad atómica de polarizabilidad eléctrica</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unidad atómica de potencial eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unidad atómica de momento cuadrupolar eléctrico</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unidad atómica de acción</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unidad atómica de energía</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unidad atómica de fuerza</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unidad atómica de longitud</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relación hertz-unidad de masa atómica</translation>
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
        <translation>relación hertz-kilogramo</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frecuencia de la transición hiperfina del Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverso de la constante de estructura fina (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relación metro inverso-unidad de masa atómica</translation>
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
        <translation>relación metro inverso-kilogramo</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relación joule-unidad de masa atómica</translation>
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
        <translation>relación joule-kilogramo</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relación kelvin-unidad de masa atómica</translation>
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
        <translation>relación kelvin-kilogramo</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relación kilogramo-unidad de masa atómica</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relación kilogramo-electronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relación kilogramo-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relación kilogramo-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relación kilogramo-metro inverso</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relación kilogramo-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relación kilogramo-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>parámetro de red del silicio (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>eficacia luminosa</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unidad natural de energía</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unidad natural de energía en MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unidad natural de acción (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unidad natural de acción en eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unidad natural de longitud</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unidad natural de masa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unidad natural de momento lineal</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unidad natural de momento lineal en MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>unidad natural de tiempo</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>unidad natural de velocidad</translation>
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
        <translation>constante de acoplamiento de Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>ángulo de mezcla débil</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>cociente de masas W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>sección eficaz de Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masa del electrón (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masa del electrón en u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energía equivalente a la masa del electrón (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del electrón en MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>longitud de onda de Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>longitud de onda de Compton reducida</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>radio clásico del electrón (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>cociente entre la carga y la masa del electrón</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos electrón-deuterón</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>cociente de masas electrón-deuterón</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>factor g del electrón (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>razón giromagnética del electrón (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>razón giromagnética del electrón en MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>cociente de masas electrón-helión</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>momento magnético del electrón (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalía del momento magnético del electrón (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del electrón y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del electrón y el magnetón nuclear</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>masa molar del electrón (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos electrón-muon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>cociente de masas electrón-muon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos electrón-neutrón</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>cociente de masas electrón-neutrón</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos electrón-protón</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>cociente de masas electrón-protón</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>masa atómica relativa del electrón (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>cociente de masas electrón-tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>cociente de masas electrón-partícula alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos electrón-helión apantallado</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos electrón-protón apantallado</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>cociente de masas electrón-tritón</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relación electronvolt-unidad de masa atómica</translation>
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
        <translation>relación electronvolt-kilogramo</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relación hartree-unidad de masa atómica</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relación hartree-electronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>longitud de onda de Compton del muon</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>cociente de masas muon-electrón</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>factor g del muon</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>momento magnético del muon</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalía del momento magnético del muon</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del muon y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del muon y el magnetón nuclear</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masa del muon</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energía equivalente a la masa del muon</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del muon en MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masa del muon en u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>masa molar del muon</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>cociente de masas muon-neutrón</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos muon-protón</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>cociente de masas muon-protón</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>cociente de masas muon-tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>longitud de onda de Compton reducida del muon</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>longitud de onda de Compton reducida del tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>longitud de onda de Compton del tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>cociente de masas tau-electrón</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masa del tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energía equivalente a la masa del tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masa del tau en u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>masa molar del tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>cociente de masas tau-muon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>cociente de masas tau-neutrón</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>cociente de masas tau-protón</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>cociente entre la carga y la masa del protón</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>longitud de onda de Compton del protón</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>cociente de masas protón-electrón</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>factor g del protón (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>razón giromagnética del protón (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>razón giromagnética del protón en MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>momento magnético del protón (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del protón y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del protón y el magnetón nuclear</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>corrección de apantallamiento magnético del protón</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masa del protón (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energía equivalente a la masa del protón</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del protón en MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masa del protón en u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>masa molar del protón (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>cociente de masas protón-muon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos protón-neutrón</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>cociente de masas protón-neutrón</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>masa atómica relativa del protón (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>radio cuadrático medio de carga del protón</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>cociente de masas protón-tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>longitud de onda de Compton reducida del protón</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>razón giromagnética del protón apantallado</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>razón giromagnética del protón apantallado en MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>momento magnético del protón apantallado</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del protón apantallado y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del protón apantallado y el magnetón nuclear</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>longitud de onda de Compton del neutrón</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos neutrón-electrón</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>cociente de masas neutrón-electrón</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>factor g del neutrón (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>razón giromagnética del neutrón (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>razón giromagnética del neutrón en MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>momento magnético del neutrón (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del neutrón y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del neutrón y el magnetón nuclear</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masa del neutrón (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energía equivalente a la masa del neutrón</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del neutrón en MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masa del neutrón en u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>masa molar del neutrón (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>cociente de masas neutrón-muon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos neutrón-protón</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>diferencia de masas neutrón-protón</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energía equivalente a la diferencia de masas neutrón-protón</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energía equivalente a la diferencia de masas neutrón-protón en MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>diferencia de masas neutrón-protón en u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>cociente de masas neutrón-protón</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>masa atómica relativa del neutrón (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>cociente de masas neutrón-tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos neutrón-protón apantallado</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>longitud de onda de Compton reducida del neutrón</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos deuterón-electrón</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>cociente de masas deuterón-electrón</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>factor g del deuterón</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>momento magnético del deuterón</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del deuterón y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del deuterón y el magnetón nuclear</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masa del deuterón</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energía equivalente a la masa del deuterón</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del deuterón en MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masa del deuterón en u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>masa molar del deuterón</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos deuterón-neutrón</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos deuterón-protón</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>cociente de masas deuterón-protón</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>masa atómica relativa del deuterón (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>radio cuadrático medio de carga del deuterón</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>cociente de masas tritón-electrón</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>factor g del tritón (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>momento magnético del tritón (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del tritón y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del tritón y el magnetón nuclear</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masa del tritón (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energía equivalente a la masa del tritón</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del tritón en MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masa del tritón en u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>masa molar del tritón (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>cociente de masas tritón-protón</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>masa atómica relativa del tritón (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos tritón-protón</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>cociente de masas helión-electrón</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>factor g del helión (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>momento magnético del helión (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del helión y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del helión y el magnetón nuclear</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masa del helión (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energía equivalente a la masa del helión</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa del helión en MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masa del helión en u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>masa molar del helión (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>cociente de masas helión-protón</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>masa atómica relativa del helión (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>desplazamiento por apantallamiento del helión</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>razón giromagnética del helión apantallado</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>razón giromagnética del helión apantallado en MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>momento magnético del helión apantallado</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>cociente entre el momento magnético del helión apantallado y el magnetón de Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>cociente entre el momento magnético del helión apantallado y el magnetón nuclear</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos helión apantallado-protón</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>cociente de momentos magnéticos helión apantallado-protón apantallado</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masa de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masa de la partícula alfa en u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energía equivalente a la masa de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energía equivalente a la masa de la partícula alfa en MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>cociente de masas partícula alfa-electrón</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>cociente de masas partícula alfa-protón</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>radio cuadrático medio de carga de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>masa molar de la partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>masa atómica relativa de la partícula alfa (Ar(α))</translation>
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
        <translation>primera constante de radiación (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>primera constante de radiación para la radiancia espectral</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>constante molar de los gases (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>constante de Loschmidt (n₀, 273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>constante de Loschmidt (n₀, 273.15 K, 101.325 kPa)</translation>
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
        <translation>distancia interplanar del Si ideal (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energía equivalente a la constante de masa atómica</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energía equivalente a la constante de masa atómica en MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relación unidad de masa atómica-electronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>constante de masa molar (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>masa molar del carbono 12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volumen molar del gas ideal (273.15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volumen molar del gas ideal (273.15 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volumen molar del silicio</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>constante de Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>constante de Sackur-Tetrode (1 K, 101.325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>constante de la ley de desplazamiento de Wien para la frecuencia</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constante de la ley de desplazamiento de Wien para la longitud de onda</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmósfera normal (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>presión del estado normal (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångström estrella (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unidad x del cobre</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unidad x del molibdeno</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unidad atómica de magnetizabilidad</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unidad atómica de masa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unidad atómica de momento lineal</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unidad atómica de permitividad</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>unidad atómica de tiempo</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>unidad atómica de velocidad</translation>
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
        <translation>relación hartree-kilogramo</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>diferencia de apantallamiento entre d y p en HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>diferencia de apantallamiento entre t y p en HT</translation>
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
        <translation>razón áurea (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>constante de Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>radio solar nominal</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>irradiancia solar total nominal</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>luminosidad solar nominal</translation>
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
        <translation>radio ecuatorial terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>radio polar terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>parámetro de masa terrestre nominal</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>radio ecuatorial joviano nominal</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>radio polar joviano nominal</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>parámetro de masa joviano nominal</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valor medio de uno menos el ritmo del TCG respecto del TCB</translation>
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
        <translation>radio ecuatorial de la Tierra (compatible con TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>factor de forma dinámico de la Tierra</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>variación temporal del factor de forma dinámico de la Tierra</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>constante gravitacional geocéntrica (compatible con TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>constante gravitacional geocéntrica (compatible con TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>constante gravitacional geocéntrica (compatible con TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potencial del geoide</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>velocidad angular media nominal de la Tierra (compatible con TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>cociente entre la masa de la Luna y la de la Tierra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>cociente entre la masa del Sol y la de Mercurio</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>cociente entre la masa del Sol y la de Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>cociente entre la masa del Sol y la de Marte</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>cociente entre la masa del Sol y la de Júpiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>cociente entre la masa del Sol y la de Saturno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>cociente entre la masa del Sol y la de Urano</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>cociente entre la masa del Sol y la de Neptuno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>cociente entre la masa del Sol y la de (134340) Plutón</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>cociente entre la masa del Sol y la de (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>cociente entre la masa de (1) Ceres y la del Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>cociente entre la masa de (2) Palas y la del Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>cociente entre la masa de (4) Vesta y la del Sol</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>oblicuidad media de la eclíptica en J2000.0</translation>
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
        <translation>No se encontró ninguna coincidencia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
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
        <translation>Científico (angosto)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Teclado personalizado</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copiar preajuste</translation>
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
        <translation>Preajuste:</translation>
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
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Haga clic en Copiar preajuste para reemplazar la tabla con la distribución seleccionada.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Haga doble clic en una celda de Etiqueta o de Texto para editarla. La etiqueta se muestra en el botón. El texto se inserta en la expresión.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnóstico de la aplicación</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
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
        <translation>kilogramo</translation>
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
        <translation>grado Celsius</translation>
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
        <translation>kilómetro cúbico</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>milímetro cuadrado</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilómetro cuadrado</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metro cuadrado</translation>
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
        <translation>unidad astronómica</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grado</translation>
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
        <translation>ángstrom</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmósfera</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>unidad de masa atómica</translation>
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
        <translation>unidad térmica británica</translation>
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
        <translation>taza</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>taza (imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>taza (japonesa)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>taza (EE. UU.)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grado Fahrenheit</translation>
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
        <translation>onza líquida (EE. UU.)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dracma líquida (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dracma líquida (EE. UU.)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>pie cuadrado</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>pie cúbico</translation>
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
        <translation>galón (EE. UU.)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (EE. UU.)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gradián</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grano</translation>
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
        <translation>unidad de energía de Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>caballo de fuerza</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>pulgada cuadrada</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>pulgada cúbica</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>quilate de oro</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nudo</translation>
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
        <translation>año luz</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonelada larga</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milla cuadrada</translation>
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
        <translation>kilómetro por hora</translation>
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
        <translation>pinta (EE. UU.)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libra</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>libras por pulgada cuadrada</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>cuarto de galón (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>cuarto de galón (EE. UU.)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>barril de petróleo</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>barril de cerveza (EE. UU.)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yarda cuadrada</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yarda cúbica</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonelada corta</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>cucharada</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>cucharada (australiana)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>cucharada (imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>cucharada (EE. UU.)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>cuchara de postre</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>cucharadita</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>cucharadita (imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>cucharadita (EE. UU.)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>vuelta</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>revolución</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>revolución por minuto</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatt hora</translation>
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
        <translation>yarda</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>siglo juliano</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>año juliano</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>año sidéreo</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>año trópico</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Resultado actual:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultado de la selección: n/d</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultado de la selección:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultado de la selección: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unidad de usuario</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Función de usuario</translation>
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
        <translation>%1 es un nombre reservado; elija otro</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 es una definición global del usuario y no se puede redefinir en esta sesión.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 es el nombre de una variable; elija otro o elimine la variable</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>el argumento %1 se usa más de una vez</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 es el nombre de una unidad integrada; elija otro</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>la unidad no debe ser cero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 es el nombre de una función de usuario; elija otro o elimine la función</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>error de sintaxis</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>no se puede operar con un NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Cálculo interrumpido: se produjo una inestabilidad numérica</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>subdesbordamiento: el resultado, demasiado pequeño, está fuera del rango numérico de Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>desbordamiento: el resultado, demasiado grande, está fuera del rango numérico de Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>división entre cero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>desbordamiento: el resultado lógico supera el máximo de 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>desbordamiento: el resultado entero supera el límite máximo para enteros</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>demasiado tiempo de cálculo: se rechazó el cálculo</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensiones incompatibles: las magnitudes de dimensiones distintas no se pueden comparar, sumar, etc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensión no válida: la operación podría requerir argumentos adimensionales</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>la operación no está definida para estos argumentos</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>no admite NaN como argumento</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>no definida en el dominio del argumento</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultado fuera de rango</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>error interno; informe del fallo, por favor</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>cálculo demasiado costoso</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>número incorrecto de argumentos</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensión no válida: la función podría requerir argumentos adimensionales</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>expresión no válida</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unidad desconocida</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>función o variable desconocida</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>no se admite la recursión</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>la definición guardada está dañada; vuelva a definir la función</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>el destino de la conversión debe ser una unidad</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Falló la conversión: dimensiones incompatibles</translation>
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
        <translation>documento de texto sencillo</translation>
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
        <translation>Producto</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sumatoria</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteo</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Lista literal</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Grados sexagesimales</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gradianes</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Vueltas</translation>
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
        <translation>Redondeo hacia arriba (techo)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Redondeo hacia abajo (piso)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Parte fraccionaria</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Parte entera</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Redondeo de la mitad alejándose de cero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precisión]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Redondeo de la mitad al par</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signo</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Raíz enésima</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Redondeo hacia cero (truncamiento)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Convertir a representación binaria</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Convertir a representación binaria con relleno</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Convertir a representación decimal</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Convertir a representación hexadecimal</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Convertir a representación hexadecimal con relleno</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Convertir a representación octal</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Convertir a representación octal con relleno</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Y lógico</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Enmascarar a un tamaño en bits</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NO lógico</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>O lógico</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Conteo de bits a uno (peso de Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Desplazamiento aritmético a la izquierda</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Desplazamiento aritmético a la derecha</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Extender el signo de un valor</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>O exclusivo lógico</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masa de sustancia</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaridad</translation>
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
        <translation>Permutación (variación)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Conjugado complejo</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Parte imaginaria</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase de un número complejo</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Parte real</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Convertir a forma compleja rectangular</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Convertir a forma compleja trigonométrica</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Convertir a forma compleja exponencial</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Convertir a forma compleja cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Convertir a forma compleja fasorial</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Convertir una marca de tiempo Unix en fecha</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>marca_de_tiempo_unix; x horas de desfase respecto de GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Convertir una fecha en marca de tiempo Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x horas de desfase respecto de GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritmo natural</translation>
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
        <translation>Decodificar un valor binario IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bits_exponente; bits_significando [; sesgo_exponente]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Decodificar un valor de doble precisión de 64 bits</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Codificar un valor de doble precisión de 64 bits</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Residuo del redondeo a doble precisión de 64 bits</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Codificar un valor binario IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Residuo del redondeo a precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Decodificar un valor de media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Codificar un valor de media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Residuo del redondeo a media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Decodificar un valor de precisión cuádruple de 128 bits</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Codificar un valor de precisión cuádruple de 128 bits</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Residuo del redondeo a precisión cuádruple de 128 bits</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Redondear a un valor de doble precisión de 64 bits</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Redondear a un valor de precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Redondear a un valor de media precisión de 16 bits</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Redondear a un valor de precisión cuádruple de 128 bits</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Decodificar un valor de precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Codificar un valor de precisión simple de 32 bits</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Módulo euclídeo</translation>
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
        <translation>Cociente entero</translation>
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
        <translation>base; exponente; módulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Convertir a notación sexagesimal</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Convertir a notación de ingeniería</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Convertir a representación racional</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Convertir a notación científica</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valor numérico de una magnitud</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Función de distribución acumulada binomial</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>máx; ensayos; probabilidad</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Media de la distribución binomial</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>ensayos; probabilidad</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Función de probabilidad binomial</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>aciertos; ensayos; probabilidad</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varianza de la distribución binomial</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Función de distribución acumulada hipergeométrica</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>máx; total; aciertos; ensayos</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Media de la distribución hipergeométrica</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; aciertos; ensayos</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Función de probabilidad hipergeométrica</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>cantidad; total; aciertos; ensayos</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varianza de la distribución hipergeométrica</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Función de distribución acumulada de Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>eventos; eventos_promedio</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Media de la distribución de Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>eventos_promedio</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Función de probabilidad de Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varianza de la distribución de Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Número decimal aleatorio</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[dígitos]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Número entero aleatorio</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>máx [; mín]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Función error</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Función error complementaria</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Extensión del factorial [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Desviación absoluta</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Promedio (media aritmética)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Media geométrica</translation>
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
        <translation>Desviación estándar poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Desviación estándar muestral (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Varianza poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Varianza muestral (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Número de columnas de la matriz</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matriz de correlación poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matriz de correlación muestral (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matriz de covarianza poblacional (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matriz de covarianza muestral (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Producto vectorial</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Producto escalar</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Aplanar la matriz</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matriz inversa</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma de un vector o de una matriz</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rango de la matriz</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Número de filas de la matriz</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forma de la lista o de la matriz</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Traza de la matriz</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Trasponer la matriz</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arco coseno</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Arco coseno hiperbólico</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arco tangente de dos argumentos</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Arco seno hiperbólico</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Arco tangente hiperbólica</translation>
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
        <translation>Coseno más seno imaginario</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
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
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangente hiperbólica</translation>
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
        <translation>Números complejos</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatoria</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilidad</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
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
        <translation>Conversión de base</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formato de números</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmética entera</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funciones especiales</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponenciales y logarítmicas</translation>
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
        <translation>Operaciones bit a bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Punto flotante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Álgebra lineal</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>No se encontró ninguna coincidencia</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Eliminar todos los cálculos anteriores</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Eliminar este cálculo</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Eliminar todos los cálculos posteriores</translation>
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
        <translation>Editor de expresiones</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Desplazamiento de resultados</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Buscar constantes</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Expresión anterior del historial</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Expresión siguiente del historial</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Desplazar los resultados una página hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Desplazar los resultados una página hacia abajo</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Desplazar los resultados una línea hacia arriba</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Desplazar los resultados una línea hacia abajo</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Ir al primer resultado</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Ir al último resultado</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Buscar acciones:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Buscar por acción, categoría o atajo</translation>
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
        <translation>Haga clic en un cuadro y presione un atajo. Use el menú de la fila para desactivarlo o restablecer su valor predeterminado.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Restablecer todos los predeterminados</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Haga clic en un cuadro Personalizado y presione su atajo. Use el menú de la fila para desactivar un atajo o restablecer su valor predeterminado. Las secuencias pueden contener hasta cuatro combinaciones de teclas.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Atajo personalizado para %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opciones de atajo para %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Desactivar el atajo</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Restablecer el predeterminado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Este atajo está desactivado.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Atajo personalizado: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Usa el atajo predeterminado: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funciona en el editor de expresiones.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funciona en la ventana activa de Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Grabar un atajo reemplaza las alternativas existentes.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Es posible que los atajos del sistema se intercepten antes de llegar a Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Presione un atajo...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usar el predeterminado</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Atajo no válido</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Elija una combinación de teclas para asignar.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tecla reservada</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter y Return evalúan expresiones. Escape cierra las ventanas emergentes y Tab mueve el foco. Elija otro atajo.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Atajo ya asignado</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Este atajo entra en conflicto con:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>¿Reasignarlo y quitar las asignaciones en conflicto? Una secuencia más corta también entra en conflicto con las secuencias que empiezan con las mismas teclas.</translation>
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
        <translation>Evaluar la expresión</translation>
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
        <translation>Borrar la expresión</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notación científica</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Paréntesis izquierdo</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Paréntesis derecho</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Raíz enésima</translation>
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
        <translation>Porcentaje contextual</translation>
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
        <translation>El último resultado</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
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
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Seno inverso</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Coseno inverso</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Tangente inversa</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variable global del usuario</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Función global del usuario</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unidad global del usuario</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Hacer privada...</translation>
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
        <translation>Otros</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Texto sin formato</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definiciones de usuario...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nueva &amp;pestaña</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nueva pestaña p&amp;rivada</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nueva &amp;ventana</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Re&amp;nombrar...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Clonar...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Borrar el &amp;historial</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Cerrar pes&amp;taña</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Reabrir pestaña cerra&amp;da</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Abrir carpeta de sesi&amp;ones</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Borrar la e&amp;xpresión</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Vaciar la s&amp;esión</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copiar el ú&amp;ltimo resultado</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Seleccionar la expresión</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Encerrar entre paréntesis</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Constantes</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Pantalla compl&amp;eta</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funciones</translation>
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
        <translation>Científico (angosto)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>F&amp;ormulario</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menú principal</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variables de usuario</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Campo de bits</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Arriba</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;bajo</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Cerrar &amp;panel</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Funciones de &amp;usuario</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>U&amp;nidades de usuario</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grado</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radián</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Gra&amp;dián</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Vuelta</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>R&amp;evolución</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Abrir una pestaña privada al iniciar</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Abrir y enfocar una nueva pestaña privada cada vez que se inicia Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Activar la ventana existente</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Abrir una ventana nueva</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Abrir una pestaña nueva</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Insertar a&amp;ns automáticamente</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Si una nueva expresión empieza con +, -, * o /, Quarkulator inserta primero &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Completado automático</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Aceptar con Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Aceptar la sugerencia actual de autocompletado con Enter sin seleccionarla antes con las teclas de flecha.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Funciones &amp;integradas</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variables integradas</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Funciones de usuario</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Va&amp;riables de usuario</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Conservar la expresión tras evaluarla</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Después de presionar Enter, mantener seleccionada en el editor la expresión ingresada.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formato numérico...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Restablecer toda la configuración...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Atajos de &amp;teclado...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Editar teclado &amp;personalizado...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ale&amp;jar</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Siguiente pestaña o panel de sesión</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Pestaña o panel de sesión anterior</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Enfocar el control siguiente</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Enfocar el control anterior</translation>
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
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Solo en expresiones de una línea</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Mostrar &amp;vista previa del resultado</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Guardar la posición de la &amp;ventana al salir</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>&amp;Resaltado de sintaxis</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Agrupar dígitos en la &amp;entrada</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Agrupar los dígitos de la entrada según el formato numérico seleccionado.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Ajustes automáticos de la entrada</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Ajustar automáticamente operadores, espacios, paréntesis y potencias, y limitar la entrada a caracteres válidos.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Cursor parpadeante</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Hacer parpadear el cursor en el editor de expresiones.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Escape &amp;borra el editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Borrar con Escape el editor de expresiones activo después de cerrar cualquier ventana emergente o vista previa.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Resaltado al pasar el puntero</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Espacio pequeño</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Espacio mediano</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Espacio grande</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Agrupar solo la parte entera</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copiar automáticamente los resultados nuevos</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Omitir la confirmación al borrar el historial</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplificar las expresiones mostradas</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Límite del tamaño del historial...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>Tem&amp;a...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Usar una apariencia similar a la de Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Usar el tema de Quarkulator en todas las partes de la ventana</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Híbrido</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Usar la apariencia clásica con paneles acoplables con el tema de Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalizado</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Seguir al sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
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
        <translation>&amp;Predeterminado del sistema</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>P&amp;unto</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punto &amp;y coma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 dígitos</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 dígitos</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 dígitos</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 dígitos</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 dígitos</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 dígitos</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizada...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Al más cercano, mitad &amp;alejándose de cero (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Al más cercano, mitad al &amp;par (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Hacia c&amp;ero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Hacia arriba (&amp;ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Hacia abajo (fl&amp;oor)</translation>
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
        <translation>&amp;Ingeniería</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Eliminar &amp;ceros finales</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Punto fijo</translation>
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
        <translation>&amp;Científica</translation>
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
        <translation>&amp;Sexagesimal</translation>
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
        <translation>&amp;Manual del usuario</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemas y &amp;comentarios</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Código fuente</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Acerca de &amp;Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nóstico de la aplicación</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Ayuda contextual</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>No se pudo recalcular a partir del cálculo %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Se alcanzó el límite del tamaño del historial</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Este cálculo ocupa el último lugar disponible del historial. Los cálculos futuros eliminarán del historial el cálculo más antiguo. Puede aumentar el límite en Sesión &gt; Límite del tamaño del historial.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Índice de inicio del recálculo no válido</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Editando el cálculo. Presione Esc dos veces para cancelar.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valor actual: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>¿Borrar los cálculos de esta sesión y la expresión sin terminar?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Se conservan las variables, funciones y unidades de la sesión.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vaciar la sesión</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>¿Borrar los cálculos, la expresión sin terminar, las variables, las funciones y las unidades de esta sesión?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Se conservan las definiciones globales del usuario.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Configuración del cálculo</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados de la prueba</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Resultados de la aplicación</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Se guardaron las definiciones de usuario.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definiciones de usuario</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>No se pudo escribir el archivo de definiciones de usuario.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables de usuario</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funciones de usuario</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unidades de usuario</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importar sesión</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Archivo JSON (*.json);;Cualquier archivo (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>El archivo seleccionado no es un JSON válido: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>El archivo seleccionado no es un archivo JSON de sesión de Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Este archivo usa un formato de sesión de Quarkulator obsoleto y no se puede importar.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Al archivo JSON seleccionado le falta el campo obligatorio $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>El archivo JSON seleccionado usa un esquema JSON no compatible: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Al archivo JSON seleccionado le falta el identificador del esquema de sesión de Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>El archivo JSON seleccionado usa un formato de sesión de Quarkulator no compatible: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Al archivo JSON seleccionado le falta el nombre de sesión obligatorio.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>El archivo JSON seleccionado tiene un nombre de sesión vacío.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>El archivo JSON seleccionado contiene datos de sesión de Quarkulator no válidos o incompletos.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>No se pudo guardar la sesión en %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportar la sesión como HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Archivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportar la sesión como JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportar la sesión como texto sin formato</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Archivo de texto (*.txt);;Cualquier archivo (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>No se puede escribir en el archivo %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Abrir la carpeta de sesiones</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>No se pudo crear la carpeta de sesiones: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>No se pudo abrir la carpeta de sesiones: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Cerrar la vista previa</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sesión privada: su contenido se descarta al cerrarla.
Elija Sesión &gt; Conservar para convertirla en una sesión normal.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privada]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Restablecer toda la configuración</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>¿Restablecer toda la configuración a sus valores predeterminados?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Esto incluye la apariencia, la edición, los formatos de resultado, los atajos de teclado y las preferencias de ventana. Se conservarán sus cálculos, las sesiones abiertas y las definiciones de usuario.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>No se pudo escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>No se pudo guardar la configuración en %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Precisión personalizada</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Dígitos fraccionarios:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Límite del tamaño del historial</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Número máximo de entradas del historial de esta sesión (0 = ilimitado):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Posiciones decimales:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nombre de la sesión:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir sesión</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>No se pudo abrir el archivo de sesión %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Eliminar sesión</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Renombrar sesión</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Ya existe una sesión llamada %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>No se pudo guardar el archivo de sesión %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>No se pudo eliminar el archivo de sesión %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clonar sesión</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>No se pudo escribir el archivo de sesión %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Hacer privada la sesión</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Se eliminará la sesión guardada %1. Su contenido seguirá abierto en una sesión privada y se descartará cuando se cierre esa sesión o se salga de Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Hacer privada</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>No se pudo eliminar la sesión guardada %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Conservar la sesión</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>No se pudo guardar la sesión. Sigue siendo privada.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonar...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Cerrar pestaña</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nueva pestaña privada</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Reabrir pestaña cerrada</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir panel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Cerrar panel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Modo de ángulo:</translation>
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
        <translation>Radián</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gradián</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Vuelta</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Revolución</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimal automático</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal de punto fijo</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimal científico</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal de ingeniería</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaria</translation>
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
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Cerrar sesión</translation>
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
        <translation>&amp;Dividir panel</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Apariencia</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Preajustes de estilo</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Modo de &amp;color del sistema</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menús</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Paneles acop&amp;lables</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Entrada y resultados</translation>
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
        <translation>Historial con flechas arriba/abajo</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Modo de redondeo</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Forma compleja</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unidad &amp;imaginaria</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notación de unidades</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Modo de ángulo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ventana</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Al volver a iniciar</translation>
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
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Temas claros</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Temas oscuros</translation>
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
        <translation>Seleccionar el color de %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importar tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Archivo de tema (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Sobrescribir tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportar tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>El archivo de tema no es válido.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>No se puede importar el tema &quot;%1&quot; porque entra en conflicto con un tema integrado.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>No se encuentra ninguna carpeta de temas con permiso de escritura.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>No se puede sobrescribir el archivo de tema %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>No se puede copiar el archivo de tema en %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Ya existe un tema personalizado llamado &quot;%1&quot;. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>No se puede exportar el tema como &quot;%1&quot; porque entra en conflicto con un tema integrado.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Seleccione el idioma:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Fuente del editor y de los resultados</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Información emergente</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>no es una definición válida</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definiciones de usuario con errores: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportar las sesiones sin guardar</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>No se puede importar el archivo de tema %1 porque su nombre está vacío o empieza por un punto.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>No se puede exportar el archivo de tema %1 porque su nombre está vacío o empieza por un punto.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>No se pudo leer el archivo de sesión %1: %2; se dejó sin cambios</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>¿Eliminar la sesión &quot;%1&quot; y su archivo?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>El diseño guardado se simplificó para poder restaurarlo; se conservaron todas las pestañas.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Exportando la sesión a %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Se exportó la sesión a %1.</translation>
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
        <translation>No se puede abrir el manual.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Formato numérico</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Seleccione el formato numérico de los resultados y la agrupación de dígitos de la entrada.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Nota: en los números ingresados se aceptan los formatos evidentes aunque difieran del formato de visualización seleccionado.&lt;br/&gt;</translation>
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
        <translation>Decimal de punto fijo</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal de ingeniería</translation>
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
        <translation>Binaria</translation>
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
        <translation>Sexagesimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Insertar texto</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Borrar la expresión</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Evaluar la expresión</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>No se puede iniciar Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator no puede comunicarse con la instancia en ejecución ni iniciar su servidor local. Espere un momento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>se canceló la escritura</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>no es un archivo de sesión de Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator ya se está ejecutando con la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>No se pudo abrir la página web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Cerrar sesión privada</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>¿Cerrar la sesión privada &quot;%1&quot;? Sus cálculos no se podrán recuperar.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Otro usuario tiene el bloqueo de la carpeta de datos.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>no es un archivo solo suyo</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>no es una carpeta solo suya</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>No se puede usar %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator no puede garantizar que una segunda copia suya no use la carpeta de datos %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Elimine o corrija lo que impide uno de estos bloqueos y vuelva a iniciar Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>el archivo cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Cálculos sin guardar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Salir de todos modos</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>No se pudieron guardar estos archivos:
%1

Vuelva a intentarlo, exporte las sesiones a otra carpeta o salga sin guardarlas.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>No se pudo guardar la configuración:
%1

Todas las sesiones están guardadas. Vuelva a intentarlo cuando se pueda escribir el archivo o salga sin guardar la configuración.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>No se pudieron guardar estas sesiones ni la configuración:
%1

Vuelva a intentarlo, exporte las sesiones a otra carpeta o salga sin guardarlas. La exportación solo incluye las sesiones: la configuración solo se guarda al volver a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Cancelar la edición</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar el resultado</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Editar la expresión</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Cambiar la configuración</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Eliminar el cálculo</translation>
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
        <translation>Cálculo en una sola línea</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Editar la expresión</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Cambiar la configuración</translation>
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
        <translation>Todos los cálculos anteriores</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Todos los cálculos posteriores</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nueva pestaña</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nueva pestaña privada</translation>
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
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Texto sin formato</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clonar...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Hacer privada...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar el historial</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir panel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Cerrar panel</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Desplazarse al final</translation>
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
        <translation>Línea principal</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Línea adicional n.º 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Línea adicional n.º 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Línea adicional n.º 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Línea adicional n.º 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notación y precisión</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Línea de resultado</translation>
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
        <translation>Posiciones decimales</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>no se pudo hacer una copia de trabajo del archivo de configuración</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>no se pudo escribir la configuración</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>no se pudo escribir completamente la configuración</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>no se pudo crear la carpeta de configuración</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Archivos sin guardar: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definiciones de usuario</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Estas definiciones son globales y se cargan en todas las sesiones.
Las sesiones no pueden modificarlas y prevalecen sobre las definiciones del mismo nombre hechas en el editor de la sesión.
Ingrese una definición por línea.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Ejemplos:
mi_tasa=1.25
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
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variables importadas: %1
Funciones importadas: %2
Unidades importadas: %3
Números de línea con errores: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Estas líneas tienen errores:
%1

¿Guardar las definiciones de todos modos?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No se encontró ninguna coincidencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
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
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funciones de usuario</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No se encontró ninguna coincidencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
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
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unidades de usuario</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>No se encontró ninguna coincidencia</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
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
        <translation>Eliminar todas</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables de usuario</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Sin conexión. Verifique su conexión a internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>No se pudo verificar cuál es la última versión disponible.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 está actualizado.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Hay una versión más reciente (%1) disponible.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visite el sitio web para descargarla.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
