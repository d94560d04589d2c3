<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Sobre o Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>A equipa do Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Autor principal | Logótipo | Responsável pela manutenção</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Programadores principais</translation>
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
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Todos os que comunicaram um problema, testaram uma versão ou traduziram o programa</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 A equipa do Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>O Quarkulator é software livre: pode usá-lo, copiá-lo, alterá-lo e partilhá-lo nos termos da licença publicada com o seu código-fonte.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>É distribuído na esperança de que seja útil, mas sem qualquer garantia; nem sequer a garantia implícita de comercialização ou de adequação a um fim específico.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Pôr bits a zero</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inverter bits</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Deslocar bits para a esquerda</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Deslocar bits para a direita</translation>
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
        <translation>diâmetro</translation>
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
        <translation>área da superfície</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altura</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>geratriz</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonal da face</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>diagonal espacial</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>comprimento da aresta</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>comprimento do arco</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>ângulo central (graus)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistência</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensão</translation>
    </message>
    <message>
        <source>current</source>
        <translation>corrente</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potência</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reatância indutiva</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reatância capacitiva</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>indutância</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacitância</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequência</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>frequência de ressonância</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>constante dielétrica</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>diâmetro interno do condutor externo</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diâmetro externo do condutor interno</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>velocidade da luz</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>potência de entrada</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>potência refletida</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>potência transmitida</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>perda de retorno</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coeficiente de reflexão</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>relação de onda estacionária</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedância normalizada</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frequência (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cone</translation>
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
        <translation>Setor circular</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Equação do segundo grau</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Mudança de base de logaritmos</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Lei de Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reatância</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Ressonância</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrequência</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedância característica (coaxial)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Velocidade de propagação (coaxial)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Relação de onda estacionária e perda de retorno</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Comprimento de onda no espaço livre</translation>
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
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Eletrónica</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Procurar constantes</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Não foi encontrada nenhuma correspondência</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matemática</translation>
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
        <translation>Astronomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sem categoria</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universais</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Eletromagnéticas</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Físico-químicas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atómicas e nucleares — Gerais</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atómicas e nucleares — Eletrofracas</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atómicas e nucleares — Eletrão</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atómicas e nucleares — Muão</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atómicas e nucleares — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atómicas e nucleares — Protão</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atómicas e nucleares — Neutrão</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atómicas e nucleares — Deuterão</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atómicas e nucleares — Tritão</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atómicas e nucleares — Helião</translation>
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
        <translation>Atómicas e nucleares — Relações de conversão de energia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atómicas e nucleares — Unidades X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atómicas e nucleares — Correções de blindagem magnética</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massas</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Tempos de vida</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Massas molares</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Eletronegatividade</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Energia de ionização</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Constantes nominais (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Melhores estimativas atuais (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedância característica do vácuo (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>constante de Planck reduzida (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permissividade elétrica do vácuo (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>constante gravitacional de Newton (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilidade magnética do vácuo (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constante de Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>velocidade da luz no vácuo (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>aceleração normal da gravidade (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>constante gravitacional de Newton dividida por h cortado vezes c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>comprimento de Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>constante de Planck em eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>massa de Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>equivalente energético da massa de Planck em GeV</translation>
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
        <translation>constante de Planck reduzida em eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>constante de Planck reduzida vezes c em MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnetão de Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>quantum de condutância (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>constante de Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>carga elementar (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>carga elementar dividida por h cortado</translation>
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
        <translation>quantum de fluxo magnético (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetão nuclear</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inverso do quantum de condutância</translation>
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
        <translation>unidade atómica de momento de dipolo magnético</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unidade atómica de densidade de fluxo magnético</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnetão de Bohr em eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnetão de Bohr em Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnetão de Bohr em metro inverso por tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnetão de Bohr em K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetão nuclear em eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetão nuclear em metro inverso por tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetão nuclear em K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetão nuclear em MHz/T</translation>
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
        <translation>energia de Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>energia de Hartree em eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>quantum de circulação</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>quantum de circulação vezes 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>constante de Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relação unidade de massa atómica-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relação unidade de massa atómica-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relação unidade de massa atómica-metro inverso</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relação unidade de massa atómica-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relação unidade de massa atómica-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relação unidade de massa atómica-quilograma</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unidade atómica de primeira hiperpolarizabilidade</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unidade atómica de segunda hiperpolarizabilidade</translation>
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
        <translation>unidade atómica de corrente</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unidade atómica de momento de dipolo elétrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unidade atómica de campo elétrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unidade atómica de gradiente de campo elétrico</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unidade atómica de polarizabilidade elétrica</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unidade atómica de potencial elétrico</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unidade atómica de momento de quadrupolo elétrico</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unidade atómica de ação</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unidade atómica de energia</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unidade atómica de força</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unidade atómica de comprimento</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relação hertz-unidade de massa atómica</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relação hertz-eletrão-volt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relação hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relação hertz-metro inverso</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relação hertz-joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relação hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relação hertz-quilograma</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frequência da transição hiperfina do Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverso da constante de estrutura fina (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relação metro inverso-unidade de massa atómica</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relação metro inverso-eletrão-volt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relação metro inverso-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relação metro inverso-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relação metro inverso-joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relação metro inverso-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relação metro inverso-quilograma</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relação joule-unidade de massa atómica</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relação joule-eletrão-volt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relação joule-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relação joule-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relação joule-metro inverso</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relação joule-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relação joule-quilograma</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relação kelvin-unidade de massa atómica</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relação kelvin-eletrão-volt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relação kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relação kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relação kelvin-metro inverso</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relação kelvin-joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relação kelvin-quilograma</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relação quilograma-unidade de massa atómica</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relação quilograma-eletrão-volt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relação quilograma-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relação quilograma-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relação quilograma-metro inverso</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relação quilograma-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relação quilograma-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>parâmetro de rede do silício (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>eficácia luminosa</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unidade natural de energia</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unidade natural de energia em MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unidade natural de ação (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unidade natural de ação em eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unidade natural de comprimento</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unidade natural de massa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unidade natural de momento linear</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unidade natural de momento linear em MeV/c</translation>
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
        <translation>constante de Rydberg vezes c em Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>constante de Rydberg vezes hc em eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>constante de Rydberg vezes hc em J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>constante de acoplamento de Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>ângulo de mistura fraca</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>razão entre as massas de W e Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>secção eficaz de Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>massa do eletrão (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>massa do eletrão em u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>equivalente energético da massa do eletrão (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do eletrão em MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>comprimento de onda de Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>comprimento de onda de Compton reduzido</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>raio clássico do eletrão (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>razão carga/massa do eletrão</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do eletrão e do deuterão</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>razão entre as massas do eletrão e do deuterão</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>fator g do eletrão (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>razão giromagnética do eletrão (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>razão giromagnética do eletrão em MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>razão entre as massas do eletrão e do helião</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>momento magnético do eletrão (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalia do momento magnético do eletrão (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do eletrão e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do eletrão e o magnetão nuclear</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>massa molar do eletrão (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do eletrão e do muão</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>razão entre as massas do eletrão e do muão</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do eletrão e do neutrão</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>razão entre as massas do eletrão e do neutrão</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do eletrão e do protão</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>razão entre as massas do eletrão e do protão</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>massa atómica relativa do eletrão (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>razão entre as massas do eletrão e do tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>razão entre as massas do eletrão e da partícula alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do eletrão e do helião blindado</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do eletrão e do protão blindado</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>razão entre as massas do eletrão e do tritão</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relação eletrão-volt-unidade de massa atómica</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relação eletrão-volt-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relação eletrão-volt-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relação eletrão-volt-metro inverso</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relação eletrão-volt-joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relação eletrão-volt-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relação eletrão-volt-quilograma</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relação hartree-unidade de massa atómica</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relação hartree-eletrão-volt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>comprimento de onda de Compton do muão</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>razão entre as massas do muão e do eletrão</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>fator g do muão</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>momento magnético do muão</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalia do momento magnético do muão</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do muão e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do muão e o magnetão nuclear</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>massa do muão</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>equivalente energético da massa do muão</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do muão em MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>massa do muão em u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>massa molar do muão</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>razão entre as massas do muão e do neutrão</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do muão e do protão</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>razão entre as massas do muão e do protão</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>razão entre as massas do muão e do tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>comprimento de onda de Compton reduzido do muão</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>comprimento de onda de Compton reduzido do tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>comprimento de onda de Compton do tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>razão entre as massas do tau e do eletrão</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>massa do tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>equivalente energético da massa do tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>massa do tau em u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>massa molar do tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>razão entre as massas do tau e do muão</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>razão entre as massas do tau e do neutrão</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>razão entre as massas do tau e do protão</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>razão carga/massa do protão</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>comprimento de onda de Compton do protão</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>razão entre as massas do protão e do eletrão</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>fator g do protão (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>razão giromagnética do protão (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>razão giromagnética do protão em MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>momento magnético do protão (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do protão e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do protão e o magnetão nuclear</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>correção de blindagem magnética do protão</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>massa do protão (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>equivalente energético da massa do protão</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do protão em MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>massa do protão em u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>massa molar do protão (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>razão entre as massas do protão e do muão</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do protão e do neutrão</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>razão entre as massas do protão e do neutrão</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>massa atómica relativa do protão (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>raio quadrático médio de carga do protão</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>razão entre as massas do protão e do tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>comprimento de onda de Compton reduzido do protão</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>razão giromagnética do protão blindado</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>razão giromagnética do protão blindado em MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>momento magnético do protão blindado</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do protão blindado e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do protão blindado e o magnetão nuclear</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>comprimento de onda de Compton do neutrão</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do neutrão e do eletrão</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>razão entre as massas do neutrão e do eletrão</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>fator g do neutrão (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>razão giromagnética do neutrão (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>razão giromagnética do neutrão em MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>momento magnético do neutrão (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do neutrão e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do neutrão e o magnetão nuclear</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>massa do neutrão (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>equivalente energético da massa do neutrão</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do neutrão em MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>massa do neutrão em u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>massa molar do neutrão (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>razão entre as massas do neutrão e do muão</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do neutrão e do protão</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>diferença entre as massas do neutrão e do protão</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>equivalente energético da diferença entre as massas do neutrão e do protão</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>equivalente energético da diferença entre as massas do neutrão e do protão em MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>diferença entre as massas do neutrão e do protão em u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>razão entre as massas do neutrão e do protão</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>massa atómica relativa do neutrão (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>razão entre as massas do neutrão e do tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do neutrão e do protão blindado</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>comprimento de onda de Compton reduzido do neutrão</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do deuterão e do eletrão</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>razão entre as massas do deuterão e do eletrão</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>fator g do deuterão</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>momento magnético do deuterão</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do deuterão e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do deuterão e o magnetão nuclear</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>massa do deuterão</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>equivalente energético da massa do deuterão</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do deuterão em MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>massa do deuterão em u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>massa molar do deuterão</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do deuterão e do neutrão</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do deuterão e do protão</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>razão entre as massas do deuterão e do protão</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>massa atómica relativa do deuterão (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>raio quadrático médio de carga do deuterão</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>razão entre as massas do tritão e do eletrão</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>fator g do tritão (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>momento magnético do tritão (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do tritão e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do tritão e o magnetão nuclear</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>massa do tritão (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>equivalente energético da massa do tritão</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do tritão em MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>massa do tritão em u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>massa molar do tritão (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>razão entre as massas do tritão e do protão</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>massa atómica relativa do tritão (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do tritão e do protão</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>razão entre as massas do helião e do eletrão</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>fator g do helião (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>momento magnético do helião (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do helião e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do helião e o magnetão nuclear</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>massa do helião (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>equivalente energético da massa do helião</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa do helião em MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>massa do helião em u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>massa molar do helião (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>razão entre as massas do helião e do protão</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>massa atómica relativa do helião (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>deslocamento de blindagem do helião</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>razão giromagnética do helião blindado</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>razão giromagnética do helião blindado em MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>momento magnético do helião blindado</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>razão entre o momento magnético do helião blindado e o magnetão de Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>razão entre o momento magnético do helião blindado e o magnetão nuclear</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do helião blindado e do protão</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>razão entre os momentos magnéticos do helião blindado e do protão blindado</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>massa da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>massa da partícula alfa em u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>equivalente energético da massa da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>equivalente energético da massa da partícula alfa em MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>razão entre as massas da partícula alfa e do eletrão</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>razão entre as massas da partícula alfa e do protão</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>raio quadrático médio de carga da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>massa molar da partícula alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>massa atómica relativa da partícula alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>constante de massa atómica (mᵤ)</translation>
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
        <translation>constante de Boltzmann em eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>constante de Boltzmann em Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>constante de Boltzmann em metro inverso por kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>eletrão-volt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>constante de Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>primeira constante de radiação (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>primeira constante de radiação para radiância espectral</translation>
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
        <translation>segunda constante de radiação (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>constante de Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>espaçamento da rede do Si ideal (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>equivalente energético da constante de massa atómica</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>equivalente energético da constante de massa atómica em MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relação unidade de massa atómica-eletrão-volt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>constante de massa molar (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>massa molar do carbono-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volume molar do gás ideal (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volume molar do gás ideal (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volume molar do silício</translation>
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
        <translation>constante da lei de deslocamento de Wien para a frequência</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constante da lei de deslocamento de Wien para o comprimento de onda</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera normal (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>pressão do estado padrão (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom estrela (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unidade X do cobre</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unidade X do molibdénio</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unidade atómica de magnetizabilidade</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unidade atómica de massa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unidade atómica de momento linear</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unidade atómica de permissividade</translation>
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
        <translation>relação hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relação hartree-metro inverso</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relação hartree-joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relação hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relação hartree-quilograma</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>diferença de blindagem entre d e p em HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>diferença de blindagem entre t e p em HT</translation>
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
        <translation>número de ouro (φ)</translation>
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
        <translation>irradiância solar total nominal</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>luminosidade solar nominal</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>temperatura efetiva solar nominal</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>parâmetro de massa solar nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>raio equatorial terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>raio polar terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>parâmetro de massa terrestre nominal</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>raio equatorial joviano nominal</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>raio polar joviano nominal</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>parâmetro de massa joviano nominal</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valor médio de um menos a taxa de TCG relativa a TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>parâmetro de massa solar (compatível com TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>parâmetro de massa solar (compatível com TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>raio equatorial da Terra (compatível com TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>fator de forma dinâmico da Terra</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>taxa de variação temporal do fator de forma dinâmico da Terra</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>constante gravitacional geocêntrica (compatível com TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>constante gravitacional geocêntrica (compatível com TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>constante gravitacional geocêntrica (compatível com TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potencial do geoide</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>velocidade angular média nominal da Terra (compatível com TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>razão entre a massa da Lua e a da Terra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>razão entre a massa do Sol e a de Mercúrio</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>razão entre a massa do Sol e a de Vénus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>razão entre a massa do Sol e a de Marte</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>razão entre a massa do Sol e a de Júpiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>razão entre a massa do Sol e a de Saturno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>razão entre a massa do Sol e a de Urano</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>razão entre a massa do Sol e a de Neptuno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>razão entre a massa do Sol e a de (134340) Plutão</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>razão entre a massa do Sol e a de (136199) Éris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>razão entre a massa de (1) Ceres e a do Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>razão entre a massa de (2) Palas e a do Sol</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>razão entre a massa de (4) Vesta e a do Sol</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>obliquidade média da eclíptica em J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Subdomínio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Não foi encontrada nenhuma correspondência</translation>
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
        <translation>Científico (largo)</translation>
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
        <translation>Copiar modelo</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Coluna</translation>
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
        <translation>Clique em Copiar modelo para substituir a tabela pela disposição selecionada.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Faça duplo clique numa célula Etiqueta ou Texto para a editar. A etiqueta é apresentada no botão. O texto é inserido na expressão.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnóstico da aplicação</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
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
        <translation>quilograma</translation>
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
        <translation>radiano</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>esterradiano</translation>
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
        <translation>grau Celsius</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lúmen</translation>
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
        <translation>milímetro quadrado</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>quilómetro quadrado</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metro quadrado</translation>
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
        <translation>dia</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unidade astronómica</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grau</translation>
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
        <translation>milissegundo de arco</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microssegundo de arco</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectare</translation>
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
        <translation>eletrão-volt</translation>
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
        <translation>unidade de massa atómica</translation>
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
        <translation>unidade térmica britânica</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>caloria</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>quilate (massa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>chávena</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>chávena (imperial)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>chávena (japonesa)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>chávena (EUA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grau Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braça</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>onça líquida (imperial)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>onça líquida (EUA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dracma fluida (imperial)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dracma fluida (EUA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pé</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>pé quadrado</translation>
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
        <translation>galão (imperial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>galão (EUA)</translation>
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
        <translation>grado</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grão</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grama</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>unidade de energia de Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>cavalo-vapor</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>polegada quadrada</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>polegada cúbica</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>quilate (pureza)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nó</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minuto-luz</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>segundo-luz</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>ano-luz</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonelada longa</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milha</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milha quadrada</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milha cúbica</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milha por hora</translation>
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
        <translation>milha náutica</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>onça</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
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
        <translation>libras por polegada quadrada</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quarto (imperial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quarto (EUA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>barril de petróleo</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>barril de cerveja (EUA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>jarda quadrada</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>jarda cúbica</translation>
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
        <translation>colher de sopa</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>colher de sopa (australiana)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>colher de sopa (imperial)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>colher de sopa (EUA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>colher de sobremesa</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>colher de chá</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>colher de chá (imperial)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>colher de chá (EUA)</translation>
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
        <translation>revolução</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>rotações por minuto</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>quilowatt-hora</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>milímetro de mercúrio</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>quad</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jarda</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>século juliano</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>ano juliano</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>ano sideral</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>ano tropical</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Resultado atual:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultado da seleção: n/d</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultado da seleção:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultado da seleção: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unidade do utilizador</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Função do utilizador</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argumento</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 é um nome reservado, escolha outro</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 é uma definição global do utilizador e não pode ser redefinida nesta sessão.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 é um nome de variável, escolha outro ou elimine a variável</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>o argumento %1 é utilizado mais de uma vez</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 é o nome de uma unidade integrada, escolha outro</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>a unidade não pode ser zero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 é o nome de uma função do utilizador, escolha outro ou elimine a função</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erro de sintaxe</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>não é possível operar com um NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Cálculo interrompido - instabilidade numérica encontrada</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>underflow - resultado minúsculo fora do intervalo numérico do Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>overflow - resultado enorme fora do intervalo numérico do Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>divisão por zero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>overflow - resultado lógico excede o máximo de 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>overflow - resultado inteiro excede o limite máximo para inteiros</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>demasiado demorado - o cálculo foi rejeitado</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensões incompatíveis - grandezas com dimensões diferentes não podem ser comparadas, somadas etc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensão inválida - a operação pode exigir argumentos adimensionais</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>a operação não está definida para esses argumentos</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>não aceita NaN como argumento</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>indefinida no domínio do argumento</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultado fora do intervalo</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>erro interno, por favor comunique o erro</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>cálculo demasiado dispendioso</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>número errado de argumentos</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensão inválida - a função pode exigir argumentos adimensionais</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>expressão inválida</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unidade desconhecida</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>função ou variável desconhecida</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>recursividade não suportada</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>a definição guardada está danificada; defina a função novamente</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>o destino da conversão deve ser uma unidade</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Falha na conversão - dimensões incompatíveis</translation>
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
        <translation>documento em texto simples</translation>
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
        <translation>Soma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Somatório</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Literal de lista</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Graus de arco</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Grados de arco</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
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
        <translation>Raiz cúbica</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Arredondar por excesso (teto)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Arredondar por defeito (chão)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Parte fracionária</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Parte inteira</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Arredondar metade para longe do zero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precisão]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Arredondar metade para par</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Sinal</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Raiz n-ésima</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Arredondar em direção ao zero (truncatura)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Converter para representação binária</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Converter para representação binária preenchida</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Converter para representação decimal</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Converter para representação hexadecimal</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Converter para representação hexadecimal preenchida</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Converter para representação octal</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Converter para representação octal preenchida</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND lógico</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Mascarar para um tamanho em bits</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT lógico</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR lógico</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Contagem de bits 1 (peso de Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Deslocamento aritmético para a esquerda</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Deslocamento aritmético para a direita</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Extensão de sinal de um valor</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR lógico</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Massa de substância</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molaridade</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Massa molar</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinação (coeficiente binomial)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutação (arranjo)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Conjugado complexo</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Parte imaginária</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase do número complexo</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Parte real</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Converter para a forma complexa retangular</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Converter para a forma complexa trigonométrica</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Converter para a forma complexa exponencial</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Converter para a forma complexa cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Converter para a forma complexa fasorial</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Converter marca temporal Unix em data</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>marca_temporal_unix; x horas de diferença do GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Converter data em marca temporal Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>aaaammdd.hhmmss; x horas de diferença do GMT</translation>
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
        <translation>Logaritmo em base arbitrária</translation>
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
        <translation>Logaritmo binário</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Descodificar valor binário IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bits_expoente; bits_significando [; viés_expoente]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Descodificar valor de precisão dupla de 64 bits</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Codificar valor de precisão dupla de 64 bits</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Resíduo do arredondamento para precisão dupla de 64 bits</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Codificar valor binário IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Resíduo do arredondamento para precisão simples de 32 bits</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Descodificar valor de meia precisão de 16 bits</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Codificar valor de meia precisão de 16 bits</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Resíduo do arredondamento para meia precisão de 16 bits</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Descodificar valor de precisão quádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Codificar valor de precisão quádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Resíduo do arredondamento para precisão quádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Arredondar para valor de precisão dupla de 64 bits</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Arredondar para valor de precisão simples de 32 bits</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Arredondar para valor de meia precisão de 16 bits</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Arredondar para valor de precisão quádrupla de 128 bits</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Descodificar valor de precisão simples de 32 bits</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Codificar valor de precisão simples de 32 bits</translation>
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
        <translation>Máximo divisor comum</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Quociente inteiro</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividendo; divisor</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Mínimo múltiplo comum</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Módulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Exponenciação modular</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>base; expoente; módulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Converter para notação sexagesimal</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Converter para notação de engenharia</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Converter para representação racional</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Converter para notação científica</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valor numérico da grandeza</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Função de distribuição acumulada binomial</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>máx; tentativas; probabilidade</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Média da distribuição binomial</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>tentativas; probabilidade</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Função de probabilidade binomial</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>sucessos; tentativas; probabilidade</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Variância da distribuição binomial</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Função de distribuição acumulada hipergeométrica</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>máx; total; sucessos; tentativas</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Média da distribuição hipergeométrica</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; sucessos; tentativas</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Função de probabilidade hipergeométrica</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>contagem; total; sucessos; tentativas</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Variância da distribuição hipergeométrica</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Função de distribuição acumulada de Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>eventos; média_de_eventos</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Média da distribuição de Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>média_de_eventos</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Função de probabilidade de Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Variância da distribuição de Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Número decimal aleatório</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[dígitos]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Número inteiro aleatório</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>máx [; mín]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Função erro</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Função erro complementar</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Extensão do fatorial [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Desvio absoluto</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Média (média aritmética)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Média geométrica</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Desvio absoluto mediano</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50º percentil)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Desvio padrão populacional (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Desvio padrão amostral (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Variância populacional (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Variância amostral (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Número de colunas da matriz</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matriz de correlação populacional (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matriz de correlação amostral (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matriz de covariância populacional (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matriz de covariância amostral (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Produto vetorial</translation>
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
        <translation>Achatar matriz</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matriz inversa</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma de vetor ou matriz</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Característica da matriz</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Número de linhas da matriz</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forma de lista ou matriz</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Traço da matriz</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transpor matriz</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arco-cosseno</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Argumento cosseno hiperbólico</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arco-seno</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arco-tangente</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arco-tangente com dois argumentos</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Argumento seno hiperbólico</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Argumento tangente hiperbólica</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosseno hiperbólico</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosseno mais seno imaginário</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cossecante</translation>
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
        <translation>Números complexos</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Análise combinatória</translation>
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
        <translation>Agregação</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Números aleatórios</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Conversão de base</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formatação de números</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmética de inteiros</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funções especiais</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponenciais e logaritmos</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Conversão de ângulos</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Operações bit a bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Vírgula flutuante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Álgebra linear</translation>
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
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domínio</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Não foi encontrada nenhuma correspondência</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Remover todos os cálculos acima</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Remover este cálculo</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Remover todos os cálculos abaixo</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editor de expressões</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Deslocamento dos resultados</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Procurar constantes</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Expressão anterior do histórico</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Expressão seguinte do histórico</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Deslocar resultados uma página para cima</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Deslocar resultados uma página para baixo</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Deslocar resultados uma linha para cima</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Deslocar resultados uma linha para baixo</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Deslocar até ao primeiro resultado</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Deslocar até ao último resultado</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Procurar ações:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Procurar por ação, categoria ou atalho</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Clique numa caixa e prima um atalho. Use o menu da linha para o desativar ou repor a predefinição.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Repor todas as predefinições</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Clique numa caixa Personalizado e prima o seu atalho. Use o menu da linha para desativar um atalho ou repor a predefinição. As sequências podem conter até quatro combinações de teclas.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Atalho personalizado para %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opções de atalho para %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Desativar atalho</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Repor predefinição</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Este atalho está desativado.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Atalho personalizado: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Usa o atalho predefinido: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funciona no editor de expressões.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funciona na janela ativa do Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Registar um atalho substitui as alternativas existentes.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Atalhos do sistema podem ser interceptados antes de chegarem ao Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Prima o atalho...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usar predefinição</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Atalho inválido</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Escolha uma combinação de teclas para atribuir.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tecla reservada</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter e Return avaliam expressões. Esc fecha as janelas de contexto e Tab move o foco. Escolha outro atalho.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Atalho já atribuído</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Este atalho entra em conflito com:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Reatribuir e remover as associações em conflito? Uma sequência mais curta também entra em conflito com sequências que começam pelas mesmas teclas.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Reatribuir</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Avaliar expressão</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Limpar expressão</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notação científica</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parêntese de abertura</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parêntese de fecho</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Raiz n-ésima</translation>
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
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Percentagem contextual</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fatorial</translation>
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
        <translation>Quadrado</translation>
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
        <translation>Arco-seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arco-cosseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arco-tangente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variável global do utilizador</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Função global do utilizador</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unidade global do utilizador</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Tornar privada...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Desativado</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Desativar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Texto simples</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definições do utilizador...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Novo &amp;separador</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Novo separador &amp;privado</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nova &amp;janela</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renomear...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>C&amp;lonar...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Limpar &amp;histórico</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>&amp;Fechar separador</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Reabrir separador fe&amp;chado</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Abrir pas&amp;ta de sessões</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>S&amp;air</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Limpar e&amp;xpressão</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Rep&amp;or</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copiar último res&amp;ultado</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Selecionar expressão</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Colocar entre &amp;parênteses</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Constantes</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Modo de &amp;ecrã inteiro</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funções</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Básico</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Científico (largo)</translation>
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
        <translation>F&amp;ormulário</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de e&amp;stado</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menu principal</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variáveis do utilizador</translation>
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
        <translation>&amp;Direita</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Acima</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>A&amp;baixo</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Fechar pa&amp;inel</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Funções do &amp;utilizador</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>U&amp;nidades do utilizador</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grau</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiano</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Gra&amp;do</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Volta</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Revol&amp;ução</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Abrir um separador privado ao arrancar</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Abrir e focar um novo separador privado sempre que o Quarkulator arrancar.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Ativar a janela existente</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Abrir nova janela</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Abrir novo separador</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Inserir a&amp;ns automaticamente</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Se uma nova expressão começar com +, -, * ou /, o Quarkulator insere &quot;ans&quot; antes.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Preenchimento &amp;automático</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Aceitar com Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Aceitar a sugestão atual de preenchimento automático com Enter sem antes a selecionar com as teclas de seta.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Funções &amp;integradas</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variáveis integradas</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Funções do utilizador</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Va&amp;riáveis do utilizador</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Manter a expressão após a avaliação</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Depois de premir Enter, manter a expressão introduzida selecionada no editor.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formato de número...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Repor todas as configurações...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Ata&amp;lhos de teclado...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Editar teclado &amp;personalizado...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Aumentar zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Diminuir &amp;zoom</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Separador de sessão ou painel seguinte</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Separador de sessão ou painel anterior</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Focar o controlo seguinte</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Focar o controlo anterior</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notação &amp;&amp; precisão...</translation>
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
        <translation>Apenas para expressões de uma linha</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Mostrar &amp;pré-visualização do resultado em tempo real</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Guardar posição da &amp;janela ao sair</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>&amp;Realce de sintaxe</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Agrupar dígitos na &amp;entrada</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Agrupar os dígitos introduzidos conforme o formato de número selecionado.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Ajustes automáticos de entrada</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Ajustar automaticamente operadores, espaçamento, parênteses e potências, e restringir a entrada a caracteres válidos.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Cursor piscante</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Fazer o cursor piscar no editor de expressões.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>E&amp;sc limpa o editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Limpar com Esc o editor de expressões com foco, depois de fechar qualquer janela de contexto ou pré-visualização.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Realce ao passar o rato</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Espaço pequeno</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Espaço médio</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Espaço grande</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Agrupar apenas a parte inteira</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copiar novos resultados automaticamente</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Ignorar a confirmação de limpar o histórico</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplificar expressões apresentadas</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Limite do &amp;histórico...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Tipo de letra...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>Te&amp;ma...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Usar um aspeto semelhante ao do Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Usar o tema do Quarkulator em todas as partes da janela</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Híbrido</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Usar o aspeto clássico com janelas ancoráveis no tema do Quarkulator</translation>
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
        <translation>&amp;Tema do Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Vírgula</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Predefinição do &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Ponto</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Ponto &amp;e vírgula</translation>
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
        <translation>Mais próximo, metade para &amp;longe do zero (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Mais próximo, metade para &amp;par (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Em direção a &amp;zero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Para &amp;cima (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Para &amp;baixo (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automática</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binária</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Engenharia</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Remover &amp;zeros à direita</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>Vírgula fi&amp;xa</translation>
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
        <translation>&amp;Retangular</translation>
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
        <translation>&amp;Fracionária (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Manual do utilizador</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemas e &amp;comentários</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Código-fonte</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donativos</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Sobre o Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nóstico da aplicação</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Ajuda contextual</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Não foi possível recalcular a partir do cálculo %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Limite do histórico atingido</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Este cálculo ocupa a última posição disponível no histórico. Os cálculos seguintes removerão do histórico o cálculo mais antigo. Pode aumentar o limite em Sessão &gt; Limite do histórico.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Índice inicial de recálculo inválido</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>A editar o cálculo. Prima Esc duas vezes para cancelar.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valor atual: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Limpar os cálculos desta sessão e a expressão por concluir?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>As variáveis, funções e unidades da sessão são mantidas.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Repor os cálculos desta sessão, a expressão por concluir, as variáveis, as funções e as unidades?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>As definições globais do utilizador são mantidas.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Configurações de cálculo</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Testar resultados</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Aplicar resultados</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Definições do utilizador guardadas.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definições do utilizador</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de definições do utilizador.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variáveis do utilizador</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funções do utilizador</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unidades do utilizador</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importar sessão</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Ficheiro JSON (*.json);;Qualquer ficheiro (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Não foi possível ler o ficheiro %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>O ficheiro selecionado não é um JSON válido: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>O ficheiro selecionado não é um ficheiro JSON de sessão do Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Este ficheiro usa um formato de sessão do Quarkulator obsoleto e não pode ser importado.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Falta no ficheiro JSON selecionado o campo obrigatório $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>O ficheiro JSON selecionado usa um esquema JSON não suportado: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Falta no ficheiro JSON selecionado o identificador de esquema de sessão do Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>O ficheiro JSON selecionado usa um formato de sessão do Quarkulator não suportado: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Falta no ficheiro JSON selecionado o nome obrigatório da sessão.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>O ficheiro JSON selecionado tem um nome de sessão vazio.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>O ficheiro JSON selecionado tem dados de sessão do Quarkulator inválidos ou incompletos.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Não foi possível guardar a sessão em %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exportar sessão como HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Ficheiro HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exportar sessão como JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exportar sessão como texto simples</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Ficheiro de texto (*.txt);;Qualquer ficheiro (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Não foi possível escrever no ficheiro %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Abrir pasta de sessões</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Não foi possível criar a pasta de sessões: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Não foi possível abrir a pasta de sessões: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Fechar pré-visualização</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sessão privada: o conteúdo é descartado ao fechar.
Escolha Sessão &gt; Manter para a transformar numa sessão normal.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privada]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Repor todas as configurações</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Repor os valores predefinidos de todas as configurações?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Isto inclui aspeto, edição, formatos de resultado, atalhos de teclado e preferências da janela. Os seus cálculos, sessões abertas e definições do utilizador serão mantidos.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de configurações.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Não foi possível guardar as configurações em %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Precisão personalizada</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Dígitos fracionários:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limite do histórico</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Número máximo de entradas do histórico para esta sessão (0 = ilimitado):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Casas decimais:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nome da sessão:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Abrir sessão</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Não foi possível abrir o ficheiro de sessão %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Eliminar sessão</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Renomear sessão</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Já existe uma sessão com o nome %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Não foi possível guardar o ficheiro de sessão %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Não foi possível eliminar o ficheiro de sessão %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clonar sessão</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Não foi possível escrever o ficheiro de sessão %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Tornar a sessão privada</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>A sessão guardada %1 será eliminada. O seu conteúdo permanecerá aberto numa sessão privada e será descartado quando essa sessão for fechada ou o Quarkulator terminar.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Tornar privada</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Não foi possível eliminar a sessão guardada %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Manter sessão</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Não foi possível guardar a sessão. Continua privada.</translation>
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
        <translation>Fechar separador</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Novo separador</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Novo separador privado</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Reabrir separador fechado</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir painel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Fechar painel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Modo de ângulo:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notação:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisão:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiano</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grado</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Volta</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Revolução</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimal automático</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimal de vírgula fixa</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimal científico</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal de engenharia</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Racional</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binária</translation>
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
        <translation>Fechar sessão</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sessão</translation>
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
        <translation>&amp;Dividir painel</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Configurações</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aspeto</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>M&amp;odelos de estilo</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Modo de &amp;cor do sistema</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>M&amp;enus</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Janelas ancoráveis</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>E&amp;ntrada e resultados</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Edição</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Preenchimento a&amp;utomático</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Histórico com as teclas de seta para cima/baixo</translation>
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
        <translation>Forma &amp;complexa</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unidade &amp;imaginária</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notação das unidades</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Modo de ângulo</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Nos arranques seguintes</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notação</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisão</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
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
        <translation>Pré-visualização</translation>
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
        <translation>Selecionar cor para %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importar tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Ficheiro de tema (*.json);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Substituir tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exportar tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Ficheiro de tema inválido.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Não foi possível importar o tema &quot;%1&quot; porque entra em conflito com um tema integrado.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Não foi possível encontrar uma pasta de temas com permissão de escrita.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Não foi possível substituir o ficheiro de tema %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Não foi possível copiar o ficheiro de tema para %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Já existe um tema personalizado com o nome &quot;%1&quot;. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Não foi possível exportar o tema como &quot;%1&quot; porque entra em conflito com um tema integrado.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Selecione o idioma:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Tipo de letra do editor e dos resultados</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Dicas</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>não é uma definição válida</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definições do utilizador com erros: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exportar sessões não guardadas</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Não foi possível importar o ficheiro de tema %1 porque o seu nome está vazio ou começa por um ponto.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Não foi possível exportar o ficheiro de tema %1 porque o seu nome está vazio ou começa por um ponto.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Não foi possível ler o ficheiro de sessão %1: %2; foi mantido sem alterações</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Eliminar a sessão &quot;%1&quot; e o respetivo ficheiro?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>A disposição guardada foi simplificada para poder ser restaurada; todos os separadores foram mantidos.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>A exportar a sessão para %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sessão exportada para %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Manual do Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Manual do Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Não é possível abrir o manual.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Formato de número</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Selecione o formato de número para os resultados e para o agrupamento dos dígitos introduzidos.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Nota: para números introduzidos, são aceites formatos óbvios mesmo quando diferem do formato de apresentação selecionado.&lt;br/&gt;</translation>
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
        <translation>Decimal de vírgula fixa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimal de engenharia</translation>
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
        <translation>Binária</translation>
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
        <translation>Inserir texto</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Limpar expressão</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Avaliar expressão</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Não é possível iniciar o Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>O Quarkulator não consegue contactar a instância em execução nem iniciar o seu servidor local. Aguarde um momento e tente novamente.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>falha na escrita</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>escrita cancelada</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>não é um ficheiro de sessão do Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>O Quarkulator já está em execução com a pasta de dados %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Não foi possível abrir a página web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Fechar sessão privada</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Fechar a sessão privada &quot;%1&quot;? Os respetivos cálculos não poderão ser recuperados.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Outro utilizador detém o bloqueio da pasta de dados.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>não é um ficheiro só seu</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>não é uma pasta só sua</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Não é possível utilizar %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>O Quarkulator não consegue garantir que uma segunda cópia dele não utilize a pasta de dados %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Remova ou corrija o que está a impedir um destes bloqueios e inicie novamente o Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>o ficheiro mudou enquanto era lido</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Cálculos não guardados</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Sair mesmo assim</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Não foi possível guardar estes ficheiros:
%1

Tente novamente, exporte as sessões para outra pasta ou saia sem as guardar.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Não foi possível guardar as configurações:
%1

Todas as sessões estão guardadas. Tente novamente quando for possível escrever o ficheiro ou saia sem guardar as configurações.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Não foi possível guardar estas sessões nem as configurações:
%1

Tente novamente, exporte as sessões para outra pasta ou saia sem as guardar. A exportação inclui apenas as sessões: as configurações só são guardadas tentando novamente.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Cancelar edição</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copiar resultado</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Editar expressão</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Alterar configurações</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Remover cálculo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressão</translation>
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
        <translation>Cálculo numa única linha</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Editar expressão</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Alterar configurações</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Este cálculo</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Todos os cálculos acima</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Todos os cálculos abaixo</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Novo separador</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Novo separador privado</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessão</translation>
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
        <translation>&amp;Texto simples</translation>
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
        <translation>Manter</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Tornar privada...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividir painel</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Acima</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abaixo</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Fechar painel</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Deslocar até ao fim</translation>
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
        <translation>Linha principal</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Linha extra nº 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Linha extra nº 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Linha extra nº 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Linha extra nº 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notação e precisão</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Linha de resultado</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notação</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Casas decimais</translation>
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
        <translation>não foi possível criar uma cópia de trabalho do ficheiro de configurações</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>não foi possível escrever as configurações</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>não foi possível escrever as configurações na totalidade</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>não foi possível criar a pasta de configurações</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Ficheiros não guardados: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definições do utilizador</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Estas definições são globais e são carregadas em todas as sessões.
As sessões não as podem alterar, e prevalecem sobre as definições com o mesmo nome do editor da sessão.
Introduza uma definição por linha.</translation>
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
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variáveis importadas: %1
Funções importadas: %2
Unidades importadas: %3
Números das linhas com erros: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Linha %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Estas linhas têm erros:
%1

Guardar as definições mesmo assim?</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Não foi encontrada nenhuma correspondência</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funções do utilizador</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Não foi encontrada nenhuma correspondência</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unidades do utilizador</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Não foi encontrada nenhuma correspondência</translation>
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
        <translation>Eliminar tudo</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variáveis do utilizador</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Sem ligação. Verifique a sua ligação à Internet e tente novamente.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Não foi possível verificar a versão mais recente disponível.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>O Quarkulator %1 está atualizado.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Está disponível uma versão mais recente (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visite o site para a transferir.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
