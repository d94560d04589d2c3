<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>À propos de Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>L&apos;équipe Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Auteur principal | Logo | Mainteneur</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Développeurs principaux</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Auteur d&apos;origine</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Moteur de calcul</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Toutes les personnes qui ont signalé un problème, testé une version ou traduit le programme</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 L&apos;équipe Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator est un logiciel libre : vous pouvez l&apos;utiliser, le copier, le modifier et le partager selon les termes de la licence publiée avec son code source.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Il est distribué dans l&apos;espoir qu&apos;il sera utile, mais sans aucune garantie, pas même la garantie implicite de qualité marchande ou d&apos;adéquation à un usage particulier.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Remettre les bits à zéro</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inverser les bits</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Décaler les bits vers la gauche</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Décaler les bits vers la droite</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>area</source>
        <translation>aire</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>périmètre</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diamètre</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>rayon</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>aire de la surface</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>génératrice</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonale d&apos;une face</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>grande diagonale</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>longueur de l&apos;arête</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>longueur de l&apos;arc</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>angle au centre (degrés)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>résistance</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tension</translation>
    </message>
    <message>
        <source>current</source>
        <translation>intensité</translation>
    </message>
    <message>
        <source>power</source>
        <translation>puissance</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>réactance inductive</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>réactance capacitive</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductance</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacité</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>fréquence de résonance</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>permittivité relative</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>diamètre intérieur du conducteur extérieur</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diamètre extérieur du conducteur intérieur</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>vitesse de la lumière</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>puissance d&apos;entrée</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>puissance réfléchie</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>puissance transmise</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>affaiblissement de réflexion</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coefficient de réflexion</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>rapport d&apos;ondes stationnaires</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impédance normalisée</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>fréquence (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Cône</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cylindre</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Secteur circulaire</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphère</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Équation du second degré</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Changement de base d&apos;un logarithme</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Loi d&apos;Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Réactance</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Résonance</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofréquence</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impédance caractéristique (coaxial)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Vitesse de propagation (coaxial)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Rapport d&apos;ondes stationnaires &amp; affaiblissement de réflexion</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Longueur d&apos;onde en espace libre</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennes</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algèbre</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Électronique</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formulaire</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Rechercher des constantes</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucun résultat</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Mathématiques</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Physique (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chimie (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomie</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sans catégorie</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universelles</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Électromagnétiques</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Physico-chimiques</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomique &amp; nucléaire — Généralités</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomique &amp; nucléaire — Électrofaible</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomique &amp; nucléaire — Électron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomique &amp; nucléaire — Muon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomique &amp; nucléaire — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomique &amp; nucléaire — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomique &amp; nucléaire — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomique &amp; nucléaire — Deuton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomique &amp; nucléaire — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomique &amp; nucléaire — Hélion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomique &amp; nucléaire — Particule alpha</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomique &amp; nucléaire — Unités atomiques</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomique &amp; nucléaire — Relations de conversion d&apos;énergie</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomique &amp; nucléaire — Unités de rayons X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomique &amp; nucléaire — Corrections d&apos;écran magnétique</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masses</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Durées de vie</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masses molaires</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Électronégativité</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Énergie d&apos;ionisation</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Constantes nominales (UAI 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Meilleures estimations actuelles (UAI NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impédance caractéristique du vide (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>constante de Planck réduite (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permittivité diélectrique du vide (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>constante gravitationnelle (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>perméabilité magnétique du vide (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constante de Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>vitesse de la lumière dans le vide (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>accélération normale de la pesanteur (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>constante gravitationnelle divisée par ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>longueur de Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>constante de Planck en eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>masse de Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>équivalent énergétique de la masse de Planck en GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>température de Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>temps de Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>constante de Planck réduite en eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>constante de Planck réduite fois c en MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnéton de Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>quantum de conductance (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>constante de Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>charge élémentaire (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>charge élémentaire divisée par ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>valeur conventionnelle de la constante de Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>constante de Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>valeur conventionnelle de l&apos;ampère-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>valeur conventionnelle du coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>valeur conventionnelle du farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>valeur conventionnelle du henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>valeur conventionnelle de l&apos;ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>valeur conventionnelle du volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>valeur conventionnelle du watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>quantum de flux magnétique (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnéton nucléaire</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inverse du quantum de conductance</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>valeur conventionnelle de la constante de von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>constante de von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>unité atomique de moment dipolaire magnétique</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unité atomique d&apos;induction magnétique</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnéton de Bohr en eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnéton de Bohr en Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnéton de Bohr en mètre inverse par tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnéton de Bohr en K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnéton nucléaire en eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnéton nucléaire en mètre inverse par tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnéton nucléaire en K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnéton nucléaire en MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>rayon de Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>constante de structure fine (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>énergie de Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>énergie de Hartree en eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>quantum de circulation</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>quantum de circulation fois 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>constante de Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relation unité de masse atomique–hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relation unité de masse atomique–hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relation unité de masse atomique–mètre inverse</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relation unité de masse atomique–joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relation unité de masse atomique–kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relation unité de masse atomique–kilogramme</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unité atomique de première hyperpolarisabilité</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unité atomique de seconde hyperpolarisabilité</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>unité atomique de charge (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>unité atomique de densité de charge</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>unité atomique de courant</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unité atomique de moment dipolaire électrique</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unité atomique de champ électrique</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unité atomique de gradient de champ électrique</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unité atomique de polarisabilité électrique</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unité atomique de potentiel électrique</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unité atomique de moment quadrupolaire électrique</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unité atomique d&apos;action</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unité atomique d&apos;énergie</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unité atomique de force</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unité atomique de longueur</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relation hertz–unité de masse atomique</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relation hertz–électronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relation hertz–hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relation hertz–mètre inverse</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relation hertz–joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relation hertz–kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relation hertz–kilogramme</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>fréquence de la transition hyperfine du Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverse de la constante de structure fine (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relation mètre inverse–unité de masse atomique</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relation mètre inverse–électronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relation mètre inverse–hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relation mètre inverse–hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relation mètre inverse–joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relation mètre inverse–kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relation mètre inverse–kilogramme</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relation joule–unité de masse atomique</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relation joule–électronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relation joule–hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relation joule–hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relation joule–mètre inverse</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relation joule–kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relation joule–kilogramme</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relation kelvin–unité de masse atomique</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relation kelvin–électronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relation kelvin–hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relation kelvin–hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relation kelvin–mètre inverse</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relation kelvin–joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relation kelvin–kilogramme</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relation kilogramme–unité de masse atomique</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relation kilogramme–électronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relation kilogramme–hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relation kilogramme–hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relation kilogramme–mètre inverse</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relation kilogramme–joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relation kilogramme–kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>paramètre de maille du silicium (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>efficacité lumineuse</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unité naturelle d&apos;énergie</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unité naturelle d&apos;énergie en MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unité naturelle d&apos;action (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unité naturelle d&apos;action en eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unité naturelle de longueur</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unité naturelle de masse</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unité naturelle de quantité de mouvement</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unité naturelle de quantité de mouvement en MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>unité naturelle de temps</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>unité naturelle de vitesse</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>constante de Rydberg fois c en Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>constante de Rydberg fois hc en eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>constante de Rydberg fois hc en J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>constante de couplage de Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>angle de mélange faible</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>rapport des masses W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>section efficace de Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>masse de l&apos;électron (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>masse de l&apos;électron en u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>équivalent énergétique de la masse de l&apos;électron (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse de l&apos;électron en MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton réduite</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>rayon classique de l&apos;électron (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>rapport charge/masse de l&apos;électron</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>rapport des moments magnétiques électron/deuton</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>rapport des masses électron/deuton</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>facteur g de l&apos;électron (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>rapport gyromagnétique de l&apos;électron (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>rapport gyromagnétique de l&apos;électron en MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>rapport des masses électron/hélion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>moment magnétique de l&apos;électron (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalie du moment magnétique de l&apos;électron (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique de l&apos;électron en magnétons de Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique de l&apos;électron en magnétons nucléaires</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>masse molaire de l&apos;électron (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>rapport des moments magnétiques électron/muon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>rapport des masses électron/muon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>rapport des moments magnétiques électron/neutron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>rapport des masses électron/neutron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques électron/proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>rapport des masses électron/proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>masse atomique relative de l&apos;électron (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>rapport des masses électron/tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>rapport des masses électron/particule alpha</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>rapport des moments magnétiques électron/hélion écranté</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques électron/proton écranté</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>rapport des masses électron/triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relation électronvolt–unité de masse atomique</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relation électronvolt–hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relation électronvolt–hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relation électronvolt–mètre inverse</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relation électronvolt–joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relation électronvolt–kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relation électronvolt–kilogramme</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relation hartree–unité de masse atomique</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relation hartree–électronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton du muon</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>rapport des masses muon/électron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>facteur g du muon</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>moment magnétique du muon</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalie du moment magnétique du muon</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique du muon en magnétons de Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique du muon en magnétons nucléaires</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>masse du muon</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>équivalent énergétique de la masse du muon</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse du muon en MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>masse du muon en u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>masse molaire du muon</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>rapport des masses muon/neutron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques muon/proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>rapport des masses muon/proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>rapport des masses muon/tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton réduite du muon</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton réduite du tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton du tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>rapport des masses tau/électron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>masse du tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>équivalent énergétique de la masse du tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>masse du tau en u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>masse molaire du tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>rapport des masses tau/muon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>rapport des masses tau/neutron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>rapport des masses tau/proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>rapport charge/masse du proton</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton du proton</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>rapport des masses proton/électron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>facteur g du proton (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>rapport gyromagnétique du proton (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>rapport gyromagnétique du proton en MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>moment magnétique du proton (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique du proton en magnétons de Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique du proton en magnétons nucléaires</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>correction d&apos;écran magnétique du proton</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>masse du proton (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>équivalent énergétique de la masse du proton</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse du proton en MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>masse du proton en u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>masse molaire du proton (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>rapport des masses proton/muon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>rapport des moments magnétiques proton/neutron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>rapport des masses proton/neutron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>masse atomique relative du proton (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>rayon quadratique moyen de charge du proton</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>rapport des masses proton/tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton réduite du proton</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>rapport gyromagnétique du proton écranté</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>rapport gyromagnétique du proton écranté en MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>moment magnétique du proton écranté</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique du proton écranté en magnétons de Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique du proton écranté en magnétons nucléaires</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton du neutron</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>rapport des moments magnétiques neutron/électron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>rapport des masses neutron/électron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>facteur g du neutron (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>rapport gyromagnétique du neutron (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>rapport gyromagnétique du neutron en MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>moment magnétique du neutron (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique du neutron en magnétons de Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique du neutron en magnétons nucléaires</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>masse du neutron (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>équivalent énergétique de la masse du neutron</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse du neutron en MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>masse du neutron en u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>masse molaire du neutron (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>rapport des masses neutron/muon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques neutron/proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>différence de masse neutron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>équivalent énergétique de la différence de masse neutron–proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>équivalent énergétique de la différence de masse neutron–proton en MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>différence de masse neutron–proton en u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>rapport des masses neutron/proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>masse atomique relative du neutron (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>rapport des masses neutron/tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques neutron/proton écranté</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>longueur d&apos;onde de Compton réduite du neutron</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>rapport des moments magnétiques deuton/électron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>rapport des masses deuton/électron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>facteur g du deuton</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>moment magnétique du deuton</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique du deuton en magnétons de Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique du deuton en magnétons nucléaires</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>masse du deuton</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>équivalent énergétique de la masse du deuton</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse du deuton en MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>masse du deuton en u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>masse molaire du deuton</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>rapport des moments magnétiques deuton/neutron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques deuton/proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>rapport des masses deuton/proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>masse atomique relative du deuton (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>rayon quadratique moyen de charge du deuton</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>rapport des masses triton/électron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>facteur g du triton (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>moment magnétique du triton (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique du triton en magnétons de Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique du triton en magnétons nucléaires</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>masse du triton (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>équivalent énergétique de la masse du triton</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse du triton en MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>masse du triton en u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>masse molaire du triton (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>rapport des masses triton/proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>masse atomique relative du triton (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques triton/proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>rapport des masses hélion/électron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>facteur g de l&apos;hélion (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>moment magnétique de l&apos;hélion (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique de l&apos;hélion en magnétons de Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique de l&apos;hélion en magnétons nucléaires</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>masse de l&apos;hélion (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>équivalent énergétique de la masse de l&apos;hélion</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse de l&apos;hélion en MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>masse de l&apos;hélion en u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>masse molaire de l&apos;hélion (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>rapport des masses hélion/proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>masse atomique relative de l&apos;hélion (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>déplacement d&apos;écran de l&apos;hélion</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>rapport gyromagnétique de l&apos;hélion écranté</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>rapport gyromagnétique de l&apos;hélion écranté en MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>moment magnétique de l&apos;hélion écranté</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>moment magnétique de l&apos;hélion écranté en magnétons de Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>moment magnétique de l&apos;hélion écranté en magnétons nucléaires</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques hélion écranté/proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>rapport des moments magnétiques hélion écranté/proton écranté</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>masse de la particule alpha</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>masse de la particule alpha en u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>équivalent énergétique de la masse de la particule alpha</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>équivalent énergétique de la masse de la particule alpha en MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>rapport des masses particule alpha/électron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>rapport des masses particule alpha/proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>rayon quadratique moyen de charge de la particule alpha</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>masse molaire de la particule alpha</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>masse atomique relative de la particule alpha (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>constante de masse atomique (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>constante d&apos;Avogadro</translation>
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
        <translation>constante de Boltzmann en mètre inverse par kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>électronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>constante de Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>première constante de rayonnement (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>première constante de rayonnement pour la luminance spectrale</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>constante molaire des gaz (R)</translation>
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
        <translation>constante de Planck molaire</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>deuxième constante de rayonnement (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>constante de Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>distance interréticulaire du Si idéal (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>équivalent énergétique de la constante de masse atomique</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>équivalent énergétique de la constante de masse atomique en MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relation unité de masse atomique–électronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>constante de masse molaire (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>masse molaire du carbone 12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volume molaire du gaz parfait (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volume molaire du gaz parfait (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volume molaire du silicium</translation>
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
        <translation>constante de la loi du déplacement de Wien (fréquence)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constante de la loi du déplacement de Wien (longueur d&apos;onde)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosphère normale (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>pression de l&apos;état standard (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångström étoile (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unité X du cuivre</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unité X du molybdène</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unité atomique de magnétisabilité</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unité atomique de masse (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unité atomique de quantité de mouvement</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unité atomique de permittivité</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>unité atomique de temps</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>unité atomique de vitesse</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relation hartree–hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relation hartree–mètre inverse</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relation hartree–joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relation hartree–kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relation hartree–kilogramme</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>différence d&apos;écran entre d et p dans HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>différence d&apos;écran entre t et p dans HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>nombre d&apos;Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>nombre d&apos;or (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>constante d&apos;Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>rayon solaire nominal</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>éclairement solaire total nominal</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>luminosité solaire nominale</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>température effective solaire nominale</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>paramètre de masse solaire nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>rayon équatorial terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>rayon polaire terrestre nominal</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>paramètre de masse terrestre nominal</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>rayon équatorial jovien nominal</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>rayon polaire jovien nominal</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>paramètre de masse jovien nominal</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valeur moyenne de un moins le taux de TCG par rapport à TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>paramètre de masse solaire (compatible TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>paramètre de masse solaire (compatible TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>rayon équatorial de la Terre (compatible TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>facteur de forme dynamique de la Terre</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>taux de variation temporelle du facteur de forme dynamique de la Terre</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>constante gravitationnelle géocentrique (compatible TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>constante gravitationnelle géocentrique (compatible TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>constante gravitationnelle géocentrique (compatible TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potentiel du géoïde</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>vitesse angulaire moyenne nominale de la Terre (compatible TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>rapport des masses Lune/Terre</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>rapport des masses Soleil/Mercure</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>rapport des masses Soleil/Vénus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>rapport des masses Soleil/Mars</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>rapport des masses Soleil/Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>rapport des masses Soleil/Saturne</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>rapport des masses Soleil/Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>rapport des masses Soleil/Neptune</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>rapport des masses Soleil/(134340) Pluton</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>rapport des masses Soleil/(136199) Éris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>rapport des masses (1) Cérès/Soleil</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>rapport des masses (2) Pallas/Soleil</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>rapport des masses (4) Vesta/Soleil</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>obliquité moyenne de l&apos;écliptique à J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Sous-domaine</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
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
        <translation>Basique</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Scientifique (large)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Scientifique (étroit)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Clavier personnalisé</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copier le modèle</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Cliquez sur « Copier le modèle » pour remplacer le tableau par la disposition choisie.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Double-cliquez sur une cellule « Libellé » ou « Texte » pour la modifier. Le libellé s&apos;affiche sur la touche, le texte est inséré dans l&apos;expression.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnostic de l&apos;application</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramme</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>ampère</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>kelvin</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mole</translation>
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
        <translation>stéradian</translation>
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
        <translation>degré Celsius</translation>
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
        <translation>mètre cube</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>millimètre cube</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centimètre cube</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>décimètre cube</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kilomètre cube</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>millimètre carré</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>kilomètre carré</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>mètre carré</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unité astronomique</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>degré</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>minute d&apos;arc</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>seconde d&apos;arc</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milliseconde d&apos;arc</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microseconde d&apos;arc</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectare</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litre</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonne</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>électronvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acre</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>ångström</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>atmosphère</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>unité de masse atomique</translation>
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
        <translation>British thermal unit</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>octet</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>calorie</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>carat métrique</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tasse</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>tasse (impériale)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>tasse (japonaise)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>tasse (US)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>degré Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>brasse</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>once liquide (impériale)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>once liquide (US)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>drachme liquide (impériale)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>drachme liquide (US)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pied</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>pied carré</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>pied cube</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (impérial)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (US)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (impérial)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (US)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>grade</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grain</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramme</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>unité d&apos;énergie de Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>cheval-vapeur</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>pouce carré</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>pouce cube</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>carat (titre de l&apos;or)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nœud</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minute-lumière</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>seconde-lumière</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>année-lumière</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonne longue</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mile</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>mile carré</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>mile cube</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mile par heure</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilomètre par heure</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>mille marin</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>once</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinte (impériale)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinte (US)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>livre par pouce carré</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (impérial)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (US)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>baril de pétrole</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>baril de bière (US)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>perche</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yard carré</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yard cube</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonne courte</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>cuillère à soupe</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>cuillère à soupe (australienne)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>cuillère à soupe (impériale)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>cuillère à soupe (US)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>cuillère à dessert</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>cuillère à café</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>cuillère à café (impériale)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>cuillère à café (US)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>révolution</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>tour par minute</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowattheure</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimètre de mercure</translation>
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
        <translation>siècle julien</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>année julienne</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>année sidérale</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>année tropique</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Résultat actuel :&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Résultat de la sélection : –</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Résultat de la sélection :&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Résultat de la sélection : %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unité utilisateur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Fonction utilisateur</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 est un nom réservé, veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 est une définition utilisateur globale et ne peut pas être redéfinie dans cette session.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 est un nom de variable, veuillez en choisir un autre ou supprimer la variable</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>l&apos;argument %1 est utilisé plusieurs fois</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 est le nom d&apos;une unité intégrée, veuillez en choisir un autre</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>l&apos;unité ne doit pas être nulle</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 est le nom d&apos;une fonction utilisateur, veuillez en choisir un autre ou supprimer la fonction</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>erreur de syntaxe</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>impossible de calculer avec un NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Calcul interrompu - instabilité numérique rencontrée</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>dépassement inférieur - le résultat minuscule sort de la plage des nombres de Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>dépassement de capacité - le résultat énorme sort de la plage des nombres de Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>division par zéro</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>dépassement de capacité - le résultat logique dépasse le maximum de 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>dépassement de capacité - le résultat entier dépasse la limite maximale des entiers</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>trop long - le calcul a été refusé</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensions incompatibles - des grandeurs de dimensions différentes ne peuvent être ni comparées, ni additionnées, etc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimension invalide - l&apos;opération exige peut-être des arguments sans dimension</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>l&apos;opération n&apos;est pas définie pour ces arguments</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>n&apos;accepte pas NaN comme argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>non défini pour ce domaine d&apos;arguments</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>résultat hors limites</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>erreur interne, veuillez signaler le bogue</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>calcul trop coûteux</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nombre d&apos;arguments incorrect</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimension invalide - la fonction exige peut-être des arguments sans dimension</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erreur</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>expression invalide</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unité inconnue</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>fonction ou variable inconnue</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>récursivité non prise en charge</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>la définition enregistrée est endommagée ; veuillez redéfinir la fonction</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>la cible de la conversion doit être une unité</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Échec de la conversion - dimensions incompatibles</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>document JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>document texte brut</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>document HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sommation</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre d&apos;éléments</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Liste littérale</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Degrés d&apos;arc</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Grades</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Tours</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valeur absolue</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Racine cubique</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Arrondi supérieur (partie entière par excès)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Arrondi inférieur (partie entière par défaut)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Partie fractionnaire</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Partie entière</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Arrondi, moitié à l&apos;opposé de zéro</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; précision]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Arrondi, moitié au pair</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signe</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Racine n-ième</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Arrondi vers zéro (troncature)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Convertir en représentation binaire</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Convertir en représentation binaire complétée par des zéros</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Convertir en représentation décimale</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Convertir en représentation hexadécimale</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Convertir en représentation hexadécimale complétée par des zéros</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Convertir en représentation octale</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Convertir en représentation octale complétée par des zéros</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>ET logique</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Masquer à un nombre de bits</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NON logique</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OU logique</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Nombre de bits à 1 (poids de Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Décalage arithmétique à gauche</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Décalage arithmétique à droite</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Étendre le signe d&apos;une valeur</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>OU exclusif logique</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Masse de substance</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarité</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Masse molaire</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinaison (coefficient binomial)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutation (arrangement)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Conjugué complexe</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Partie imaginaire</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Argument d&apos;un nombre complexe</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Partie réelle</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Convertir en forme algébrique</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Convertir en forme trigonométrique</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Convertir en forme exponentielle</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Convertir en forme cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Convertir en forme phaseur</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Convertir un horodatage Unix en date</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>horodatage_unix; x heures de décalage par rapport à GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Convertir une date en horodatage Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>aaaammjj.hhmmss; x heures de décalage par rapport à GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logarithme de base quelconque</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>base; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logarithme binaire</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Décoder une valeur binaire IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bits_exposant; bits_mantisse [; biais_exposant]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Décoder une valeur double précision sur 64 bits</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Encoder une valeur double précision sur 64 bits</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Reste de l&apos;arrondi en double précision sur 64 bits</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Encoder une valeur binaire IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Reste de l&apos;arrondi en simple précision sur 32 bits</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Décoder une valeur demi-précision sur 16 bits</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Encoder une valeur demi-précision sur 16 bits</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Reste de l&apos;arrondi en demi-précision sur 16 bits</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Décoder une valeur quadruple précision sur 128 bits</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Encoder une valeur quadruple précision sur 128 bits</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Reste de l&apos;arrondi en quadruple précision sur 128 bits</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Arrondir en double précision sur 64 bits</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Arrondir en simple précision sur 32 bits</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Arrondir en demi-précision sur 16 bits</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Arrondir en quadruple précision sur 128 bits</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Décoder une valeur simple précision sur 32 bits</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Encoder une valeur simple précision sur 32 bits</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulo euclidien</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>valeur; modulo</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Plus grand commun diviseur</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Quotient entier</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividende; diviseur</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Plus petit commun multiple</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Exponentiation modulaire</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>base; exposant; modulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Convertir en notation sexagésimale</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Convertir en notation ingénieur</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Convertir en représentation rationnelle</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Convertir en notation scientifique</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valeur numérique d&apos;une grandeur</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Fonction de répartition de la loi binomiale</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; essais; probabilité</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Espérance de la loi binomiale</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>essais; probabilité</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Fonction de masse de la loi binomiale</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>succès; essais; probabilité</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Variance de la loi binomiale</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Fonction de répartition de la loi hypergéométrique</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; total; succès; essais</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Espérance de la loi hypergéométrique</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>total; succès; essais</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Fonction de masse de la loi hypergéométrique</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>nombre; total; succès; essais</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Variance de la loi hypergéométrique</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Fonction de répartition de la loi de Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>événements; moyenne_événements</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Espérance de la loi de Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>moyenne_événements</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Fonction de masse de la loi de Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Variance de la loi de Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Nombre décimal aléatoire</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[chiffres]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Entier aléatoire</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Fonction d&apos;erreur</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Fonction d&apos;erreur complémentaire</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Prolongement de la factorielle [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Écart absolu moyen</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Moyenne (moyenne arithmétique)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Moyenne géométrique</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Écart absolu médian</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Médiane (50e centile)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Écart type de la population (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Écart type de l&apos;échantillon (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Variance de la population (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Variance de l&apos;échantillon (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Nombre de colonnes d&apos;une matrice</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matrice de corrélation de la population (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matrice de corrélation de l&apos;échantillon (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matrice de covariance de la population (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matrice de covariance de l&apos;échantillon (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Produit vectoriel</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Déterminant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Produit scalaire</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Aplatir une matrice</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matrice inverse</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norme d&apos;un vecteur ou d&apos;une matrice</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang d&apos;une matrice</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Nombre de lignes d&apos;une matrice</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forme d&apos;une liste ou d&apos;une matrice</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Trace d&apos;une matrice</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Transposée d&apos;une matrice</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Argument cosinus hyperbolique</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arc tangente à deux arguments</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Argument sinus hyperbolique</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Argument tangente hyperbolique</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosinus hyperbolique</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus plus i fois sinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangente</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosécante</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Sécante</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hyperbolique</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangente hyperbolique</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmétique</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chimie</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Nombres complexes</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatoire</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilités</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Agrégation</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Changement de base</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Mise en forme des nombres</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Arithmétique entière</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Fonctions spéciales</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponentielles &amp; logarithmes</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Conversion d&apos;angles</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonométrie</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Opérations bit à bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgule flottante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; heure</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Algèbre linéaire</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Supprimer tous les calculs au-dessus</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Supprimer ce calcul</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Supprimer tous les calculs en dessous</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Éditeur d&apos;expression</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Défilement des résultats</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Rechercher des constantes</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Expression précédente de l&apos;historique</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Expression suivante de l&apos;historique</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Faire défiler les résultats d&apos;une page vers le haut</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Faire défiler les résultats d&apos;une page vers le bas</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Faire défiler les résultats d&apos;une ligne vers le haut</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Faire défiler les résultats d&apos;une ligne vers le bas</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Aller au premier résultat</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Aller au dernier résultat</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Rechercher des actions :</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Rechercher par action, catégorie ou raccourci</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Cliquez dans une case et appuyez sur un raccourci. Le menu de la ligne permet de le désactiver ou de rétablir sa valeur par défaut.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Tout rétablir par défaut</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Cliquez dans une case « Personnalisé » et appuyez sur votre raccourci. Le menu de la ligne permet de désactiver un raccourci ou de rétablir sa valeur par défaut. Une séquence peut contenir jusqu&apos;à quatre combinaisons de touches.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Raccourci personnalisé pour %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Options du raccourci pour %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Désactiver le raccourci</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Ce raccourci est désactivé.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Raccourci personnalisé : %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Utilise le raccourci par défaut : %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Agit dans l&apos;éditeur d&apos;expression.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Agit dans la fenêtre Quarkulator active.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Enregistrer un raccourci remplace les alternatives existantes.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Les raccourcis du système peuvent être interceptés avant d&apos;atteindre Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Appuyez sur un raccourci...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Utiliser la valeur par défaut</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Raccourci invalide</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Choisissez une combinaison de touches à attribuer.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Touche réservée</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Entrée et Retour évaluent les expressions, Échap ferme les fenêtres contextuelles et Tab déplace le focus. Choisissez un autre raccourci.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Raccourci déjà attribué</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Ce raccourci entre en conflit avec :
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Le réattribuer et supprimer les affectations en conflit ? Une séquence plus courte entre aussi en conflit avec les séquences qui commencent par les mêmes touches.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Réattribuer</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Évaluer l&apos;expression</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Effacer l&apos;expression</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notation scientifique</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Racine n-ième</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Pourcentage selon le contexte</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Factorielle</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Le dernier résultat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Séparateur d&apos;arguments</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arc tangente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variable utilisateur globale</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Fonction utilisateur globale</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unité utilisateur globale</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Rendre privée...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Désactiver</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Texte &amp;brut</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Définitions utilisateur...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nouvel &amp;onglet</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nouvel onglet &amp;privé</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nouvelle &amp;fenêtre</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ou&amp;vrir...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Cloner...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Effacer l&apos;&amp;historique</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Fermer l&apos;o&amp;nglet</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Ro&amp;uvrir l&apos;onglet fermé</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Ouvrir le &amp;dossier des sessions</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Effacer l&apos;expression</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Réinitiali&amp;ser</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copier le &amp;dernier résultat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Sélectionner l&apos;expression</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>&amp;Mettre entre parenthèses</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>C&amp;onstantes</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Mode &amp;plein écran</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Fo&amp;nctions</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Basique</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Scientifique (large)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Scientifique (étroit)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Formulaire</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barre d&apos;état</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menu principal</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variables utilisateur</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Champ de bits</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Droite</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Fermer le pann&amp;eau</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Fonctions &amp;utilisateur</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Unités u&amp;tilisateur</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Degré</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radian</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Grade</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Tour</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Ré&amp;volution</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Ouvrir un onglet privé au démarrage</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Ouvrir un nouvel onglet privé et lui donner le focus à chaque démarrage de Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Activer la fenêtre existante</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Ouvrir une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Ouvrir un nouvel onglet</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Insérer a&amp;ns automatiquement</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Si une nouvelle expression commence par +, -, * ou /, Quarkulator insère d&apos;abord « ans ».</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Complétion automatique</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Accepter avec &amp;Entrée</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Accepter la suggestion d&apos;autocomplétion actuelle avec Entrée sans la sélectionner d&apos;abord avec les flèches.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Fonctions intégrées</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variables intégrées</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unités</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Fonctions u&amp;tilisateur</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Variables utilisateu&amp;r</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Conserver l&apos;expression après l&apos;évaluation</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Après avoir appuyé sur Entrée, garder l&apos;expression saisie sélectionnée dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Format des nombres...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Réinitialiser tous les paramètres...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Raccourcis &amp;clavier...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Modifier le clavier &amp;personnalisé...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Onglet ou panneau de session suivant</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Onglet ou panneau de session précédent</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Focus sur le contrôle suivant</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Focus sur le contrôle précédent</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notation &amp;&amp; précision...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Seulement pour les expressions sur une ligne</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Afficher l&apos;a&amp;perçu du résultat en direct</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Enregistrer la position de la &amp;fenêtre en quittant</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Coloration s&amp;yntaxique</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Grouper les chiffres de la saisie</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Grouper les chiffres saisis selon le format des nombres choisi.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Ajustements automatiques de la saisie</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Ajuster automatiquement les opérateurs, les espaces, les parenthèses et les puissances, et limiter la saisie aux caractères valides.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>Curseur &amp;clignotant</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Faire clignoter le curseur dans l&apos;éditeur d&apos;expression.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Éc&amp;hap efface l&apos;éditeur</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Effacer l&apos;éditeur d&apos;expression actif avec Échap, après la fermeture des fenêtres contextuelles ou des aperçus.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Surbrillance au survol</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Espace fine</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Espace moyenne</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Espace large</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Grouper seulement la partie entière</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copier automatiquement les nouveaux résultats</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Ne pas confirmer l&apos;effacement de l&apos;historique</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Simplifier les expressions affichées</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Limite de l&apos;historique...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Thème...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Utiliser une apparence proche de Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderne</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Utiliser le thème Quarkulator dans toutes les parties de la fenêtre</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybride</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Utiliser l&apos;apparence classique avec des panneaux ancrés au thème Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personnalisé</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Suivre le système</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>S&amp;ombre</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Thème Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Langue...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Virgule</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Valeur du &amp;système</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Point &amp;et virgule</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 chiffre</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 chiffres</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 chiffres</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 chiffres</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 chiffres</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 chiffres</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personnalisée...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Au plus proche, moitié à l&apos;&amp;opposé de zéro (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Au plus proche, moitié au &amp;pair (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Vers &amp;zéro (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Arrondi &amp;supérieur (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Arrondi &amp;inférieur (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatique</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binaire</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Ingénieur</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Supprimer les &amp;zéros de fin</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Virgule fixe</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadécimal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Octal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rationnel</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientifique</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Algébrique</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentielle</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonométrique</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Phaseur</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagésimal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exposants (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Fraction (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Manuel utilisateur</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Rechercher des mises à &amp;jour</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problèmes et &amp;retours</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Code source</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>À &amp;propos de Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Dia&amp;gnostic de l&apos;application</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Aide contextuelle</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Impossible de recalculer à partir du calcul %1 : %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Limite de l&apos;historique atteinte</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Ce calcul occupe la dernière place libre de l&apos;historique. Les calculs suivants en retireront le calcul le plus ancien. Vous pouvez augmenter la limite dans Session &gt; Limite de l&apos;historique.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Indice de départ du recalcul invalide</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Modification du calcul. Appuyez deux fois sur Échap pour annuler.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valeur actuelle : %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Effacer les calculs de cette session et l&apos;expression en cours ?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Les variables, fonctions et unités de la session sont conservées.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Réinitialiser les calculs, l&apos;expression en cours, les variables, les fonctions et les unités de cette session ?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Les définitions utilisateur globales sont conservées.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Résultats du test</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Résultats après application</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Définitions utilisateur enregistrées.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Définitions utilisateur</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Le fichier des définitions utilisateur n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constantes</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Fonctions</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables utilisateur</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Fonctions utilisateur</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unités utilisateur</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importer une session</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Fichier JSON (*.json);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Le fichier choisi n&apos;est pas du JSON valide : %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Le fichier choisi n&apos;est pas un fichier JSON de session Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Ce fichier utilise un format de session Quarkulator obsolète et ne peut pas être importé.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Il manque au fichier JSON choisi le champ obligatoire $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Le fichier JSON choisi utilise un schéma JSON non pris en charge : %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Il manque au fichier JSON choisi l&apos;identifiant de schéma de session Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Le fichier JSON choisi utilise un format de session Quarkulator non pris en charge : %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Il manque au fichier JSON choisi le nom de session obligatoire.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Le fichier JSON choisi a un nom de session vide.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Le fichier JSON choisi contient des données de session Quarkulator invalides ou incomplètes.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Impossible d&apos;enregistrer la session dans %1 : %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Exporter la session en HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Fichier HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Exporter la session en JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Exporter la session en texte brut</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Fichier texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Impossible d&apos;écrire dans le fichier %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Ouvrir le dossier des sessions</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Impossible de créer le dossier des sessions : %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Impossible d&apos;ouvrir le dossier des sessions : %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Session privée : son contenu est abandonné à la fermeture.
Choisissez Session &gt; Conserver pour en faire une session ordinaire.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privée]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Réinitialiser tous les paramètres</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Rétablir tous les paramètres à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Cela concerne l&apos;apparence, la saisie, les formats de résultat, les raccourcis clavier et les préférences de fenêtre. Vos calculs, vos sessions ouvertes et vos définitions utilisateur sont conservés.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Le fichier des paramètres n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Impossible d&apos;enregistrer les paramètres dans %1 : %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Précision personnalisée</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Chiffres après la virgule :</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limite de l&apos;historique</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Nombre maximal d&apos;entrées d&apos;historique pour cette session (0 = illimité) :</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Décimales :</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nom de la session :</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Ouvrir une session</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier de session %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Supprimer la session</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Renommer la session</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Une session nommée %1 existe déjà.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Impossible d&apos;enregistrer le fichier de session %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Impossible de supprimer le fichier de session %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Cloner la session</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Impossible d&apos;écrire le fichier de session %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Rendre la session privée</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>La session enregistrée %1 va être supprimée. Son contenu reste ouvert dans une session privée, qui sera abandonnée à sa fermeture ou à la sortie de Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Rendre privée</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Impossible de supprimer la session enregistrée %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Conserver la session</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Impossible d&apos;enregistrer la session. Elle reste privée.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Cloner...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l&apos;onglet</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nouvel onglet privé</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Rouvrir l&apos;onglet fermé</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviser le panneau</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Fermer le panneau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Unité d&apos;angle :</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notation :</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Précision :</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radian</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Révolution</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degré</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Décimal automatique</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Décimal à virgule fixe</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Décimal scientifique</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Décimal ingénieur</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationnel</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagésimal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Session</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Clavier</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Diviser le panneau</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Apparence</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Préréglages de style</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Mode de c&amp;ouleur du système</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menus</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Panneaux &amp;ancrés</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Saisie et résultats</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Saisie</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>A&amp;utocomplétion</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Historique avec les flèches haut/bas</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Mode d&apos;arrondi</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Forme &amp;complexe</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unité &amp;imaginaire</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notation des unités</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Unité d&apos;angle</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenêtre</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Lors d&apos;un lancement ultérieur</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notation</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Décimal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Précision</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Thèmes clairs</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Thèmes sombres</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Choisir la couleur de %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importer un thème</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Fichier de thème (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Écraser le thème</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Exporter le thème</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Fichier de thème non valide.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Impossible d&apos;importer le thème « %1 », car il est en conflit avec un thème intégré.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Impossible de trouver un dossier de thèmes accessible en écriture.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Impossible d&apos;écraser le fichier de thème %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Impossible de copier le fichier de thème vers %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Un thème personnalisé nommé « %1 » existe déjà. Voulez-vous l&apos;écraser ?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Impossible d&apos;exporter le thème sous le nom « %1 », car ce nom est en conflit avec un thème intégré.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Valeur du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Choisissez la langue :</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Police de l&apos;éditeur et des résultats</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Infobulles</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>définition non valide</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Définitions utilisateur en erreur : %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Exporter les sessions non enregistrées</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Impossible d&apos;importer le fichier de thème %1, car son nom est vide ou commence par un point.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Impossible d&apos;exporter le fichier de thème %1, car son nom est vide ou commence par un point.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Impossible de lire le fichier de session %1 : %2 ; il n&apos;a pas été modifié</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Supprimer la session « %1 » et son fichier ?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>La disposition enregistrée a été simplifiée pour pouvoir être restaurée ; tous les onglets ont été conservés.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Exportation de la session vers %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>La session a été exportée vers %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Manuel de Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Manuel de Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Le manuel ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Format des nombres</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Choisissez le format des nombres pour les résultats et le groupement des chiffres saisis.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Remarque : pour les nombres saisis, les formats sans ambiguïté sont acceptés même s&apos;ils diffèrent du format d&apos;affichage choisi.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Décimal automatique</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Décimal à virgule fixe</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Décimal ingénieur</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Décimal scientifique</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationnel</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaire</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagésimal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Insérer du texte</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Effacer l&apos;expression</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Évaluer l&apos;expression</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Impossible de démarrer Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator ne peut ni joindre l&apos;instance en cours d&apos;exécution ni démarrer son serveur local. Patientez un instant et réessayez.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>écriture annulée</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>ce n&apos;est pas un fichier de session Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator est déjà en cours d&apos;exécution avec le dossier de données %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Impossible d&apos;ouvrir la page web : %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Fermer la session privée</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Fermer la session privée « %1 » ? Ses calculs ne pourront pas être récupérés.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Un autre utilisateur détient le verrou du dossier de données.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>ce n&apos;est pas un fichier qui vous appartient à vous seul</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>ce n&apos;est pas un dossier qui vous appartient à vous seul</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 ne peut pas être utilisé : %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator ne peut pas garantir qu&apos;une deuxième copie de lui-même n&apos;utilise pas le dossier de données %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Supprimez ou corrigez ce qui fait obstacle à l&apos;un de ces verrous, puis redémarrez Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>le fichier a changé pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Calculs non enregistrés</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Quitter quand même</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Impossible d&apos;enregistrer ces fichiers :
%1

Réessayez, exportez les sessions dans un autre dossier ou quittez sans les enregistrer.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Impossible d&apos;enregistrer les paramètres :
%1

Toutes les sessions sont enregistrées. Réessayez lorsque le fichier pourra être écrit, ou quittez sans enregistrer les paramètres.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Impossible d&apos;enregistrer ces sessions et les paramètres :
%1

Réessayez, exportez les sessions dans un autre dossier ou quittez sans les enregistrer. Une exportation ne comprend que les sessions : les paramètres ne sont enregistrés qu&apos;en réessayant.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copier le résultat</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Modifier l&apos;expression</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Supprimer le calcul</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Calcul sur une seule ligne</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Modifier l&apos;expression</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Modifier les paramètres</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Ce calcul</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Tous les calculs au-dessus</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Tous les calculs en dessous</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nouvel onglet</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nouvel onglet privé</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Texte &amp;brut</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Cloner...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Rendre privée...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Diviser le panneau</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Fermer le panneau</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Défiler jusqu&apos;en bas</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Ligne principale</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Ligne supplémentaire nº 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Ligne supplémentaire nº 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Ligne supplémentaire nº 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Ligne supplémentaire nº 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notation &amp; précision</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Ligne de résultat</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notation</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Décimales</translation>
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
        <translation>impossible de créer une copie de travail du fichier des paramètres</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>les paramètres n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>les paramètres n&apos;ont pas pu être écrits entièrement</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>le dossier des paramètres n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Fichiers non enregistrés : %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Définitions utilisateur</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Ces définitions sont globales et chargées dans chaque session.
Les sessions ne peuvent pas les modifier et elles priment sur les définitions de même nom saisies dans l&apos;éditeur de la session.
Saisissez une définition par ligne.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Exemples :
mon_taux=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variables importées : %1
Fonctions importées : %2
Unités importées : %3
Numéros des lignes en erreur : %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Ces lignes contiennent des erreurs :
%1

Enregistrer les définitions quand même ?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Fonctions utilisateur</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unités utilisateur</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variables utilisateur</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Pas de connexion. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Impossible de vérifier la dernière version disponible.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 est à jour.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Une version plus récente (%1) est disponible.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Rendez-vous sur le site web pour la télécharger.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
