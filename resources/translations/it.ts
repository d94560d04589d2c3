<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Informazioni su Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Il team di Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Autore principale | Logo | Manutentore</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Sviluppatori principali</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Autore originale</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Motore matematico</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Tutti coloro che hanno segnalato un problema, provato una versione o tradotto il programma</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Il team di Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator è software libero: puoi usarlo, copiarlo, modificarlo e condividerlo secondo i termini della licenza pubblicata con il suo codice sorgente.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>È distribuito nella speranza che sia utile, ma senza alcuna garanzia; neppure la garanzia implicita di commerciabilità o di idoneità a uno scopo particolare.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Azzera i bit</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Inverti i bit</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Sposta i bit a sinistra</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Sposta i bit a destra</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>area</source>
        <translation>area</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>perimetro</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diametro</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>raggio</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>area della superficie</translation>
    </message>
    <message>
        <source>height</source>
        <translation>altezza</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>apotema</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonale della faccia</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>diagonale del cubo</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>lunghezza dello spigolo</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>lunghezza dell&apos;arco</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>angolo al centro (gradi)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>resistenza</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>tensione</translation>
    </message>
    <message>
        <source>current</source>
        <translation>corrente</translation>
    </message>
    <message>
        <source>power</source>
        <translation>potenza</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>reattanza induttiva</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>reattanza capacitiva</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>induttanza</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capacità</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequenza</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>frequenza di risonanza</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>costante dielettrica</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>diametro interno del conduttore esterno</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>diametro esterno del conduttore interno</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>velocità della luce</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>potenza in ingresso</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>potenza riflessa</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>potenza trasmessa</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>perdita di ritorno</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>coefficiente di riflessione</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>rapporto di onda stazionaria</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>impedenza normalizzata</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frequenza (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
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
        <translation>Settore circolare</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Equazione di secondo grado</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Cambiamento di base dei logaritmi</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Legge di Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reattanza</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Risonanza</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrequenza</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Impedenza caratteristica (coassiale)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Velocità di propagazione (coassiale)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Rapporto di onda stazionaria e perdita di ritorno</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Lunghezza d&apos;onda nello spazio libero</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Elettronica</translation>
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
        <translation>Cerca costanti</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Matematica</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Fisica (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Chimica (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Astronomia</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Senza categoria</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universali</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elettromagnetiche</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Chimico-fisiche</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atomiche e nucleari — Generali</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atomiche e nucleari — Elettrodeboli</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atomiche e nucleari — Elettrone</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atomiche e nucleari — Muone</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atomiche e nucleari — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atomiche e nucleari — Protone</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atomiche e nucleari — Neutrone</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atomiche e nucleari — Deutone</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atomiche e nucleari — Tritone</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atomiche e nucleari — Elione</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atomiche e nucleari — Particella alfa</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atomiche e nucleari — Unità atomiche</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atomiche e nucleari — Relazioni di conversione dell&apos;energia</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atomiche e nucleari — Unità X</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atomiche e nucleari — Correzioni di schermatura magnetica</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Vite medie</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Masse molari</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elettronegatività</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Energia di ionizzazione</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Costanti nominali (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Migliori stime attuali (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>impedenza caratteristica del vuoto (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>costante di Planck ridotta (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>permittività elettrica del vuoto (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>costante di gravitazione universale (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>permeabilità magnetica del vuoto (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>costante di Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>velocità della luce nel vuoto (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>accelerazione di gravità standard (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>costante di gravitazione universale divisa per h tagliato per c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>lunghezza di Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>costante di Planck in eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>massa di Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>equivalente energetico della massa di Planck in GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>temperatura di Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>tempo di Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>costante di Planck ridotta in eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>costante di Planck ridotta per c in MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>magnetone di Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>quanto di conduttanza (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>costante di Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>carica elementare (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>carica elementare divisa per h tagliato</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>valore convenzionale della costante di Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>costante di Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>valore convenzionale dell&apos;ampere-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>valore convenzionale del coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>valore convenzionale del farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>valore convenzionale dell&apos;henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>valore convenzionale dell&apos;ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>valore convenzionale del volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>valore convenzionale del watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>quanto di flusso magnetico (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>magnetone nucleare</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inverso del quanto di conduttanza</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>valore convenzionale della costante di von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>costante di von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>unità atomica di momento di dipolo magnetico</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>unità atomica di densità di flusso magnetico</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>magnetone di Bohr in eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>magnetone di Bohr in Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>magnetone di Bohr in metri inversi per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>magnetone di Bohr in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>magnetone nucleare in eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>magnetone nucleare in metri inversi per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>magnetone nucleare in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>magnetone nucleare in MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>raggio di Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>costante di struttura fine (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>energia di Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>energia di Hartree in eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>quanto di circolazione</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>quanto di circolazione per 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>costante di Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relazione unità di massa atomica-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relazione unità di massa atomica-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relazione unità di massa atomica-metro inverso</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relazione unità di massa atomica-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relazione unità di massa atomica-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relazione unità di massa atomica-chilogrammo</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>unità atomica di prima iperpolarizzabilità</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>unità atomica di seconda iperpolarizzabilità</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>unità atomica di carica (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>unità atomica di densità di carica</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>unità atomica di corrente</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>unità atomica di momento di dipolo elettrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>unità atomica di campo elettrico</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>unità atomica di gradiente di campo elettrico</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>unità atomica di polarizzabilità elettrica</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>unità atomica di potenziale elettrico</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>unità atomica di momento di quadrupolo elettrico</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>unità atomica di azione</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>unità atomica di energia</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>unità atomica di forza</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>unità atomica di lunghezza</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relazione hertz-unità di massa atomica</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relazione hertz-elettronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relazione hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relazione hertz-metro inverso</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relazione hertz-joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relazione hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relazione hertz-chilogrammo</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frequenza della transizione iperfine del Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverso della costante di struttura fine (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relazione metro inverso-unità di massa atomica</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relazione metro inverso-elettronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relazione metro inverso-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relazione metro inverso-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relazione metro inverso-joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relazione metro inverso-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relazione metro inverso-chilogrammo</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relazione joule-unità di massa atomica</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relazione joule-elettronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relazione joule-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relazione joule-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relazione joule-metro inverso</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relazione joule-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relazione joule-chilogrammo</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relazione kelvin-unità di massa atomica</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relazione kelvin-elettronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relazione kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relazione kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relazione kelvin-metro inverso</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relazione kelvin-joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relazione kelvin-chilogrammo</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relazione chilogrammo-unità di massa atomica</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relazione chilogrammo-elettronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relazione chilogrammo-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relazione chilogrammo-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relazione chilogrammo-metro inverso</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relazione chilogrammo-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relazione chilogrammo-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>parametro reticolare del silicio (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>efficienza luminosa</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>unità naturale di energia</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>unità naturale di energia in MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>unità naturale di azione (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>unità naturale di azione in eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>unità naturale di lunghezza</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>unità naturale di massa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>unità naturale di quantità di moto</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>unità naturale di quantità di moto in MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>unità naturale di tempo</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>unità naturale di velocità</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>costante di Rydberg per c in Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>costante di Rydberg per hc in eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>costante di Rydberg per hc in J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>costante di accoppiamento di Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>angolo di mescolamento debole</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>rapporto tra le masse di W e Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>sezione d&apos;urto di Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>massa dell&apos;elettrone (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>massa dell&apos;elettrone in u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>equivalente energetico della massa dell&apos;elettrone (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa dell&apos;elettrone in MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton ridotta</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>raggio classico dell&apos;elettrone (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>rapporto carica/massa dell&apos;elettrone</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici elettrone-deutone</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>rapporto delle masse elettrone-deutone</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>fattore g dell&apos;elettrone (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>rapporto giromagnetico dell&apos;elettrone (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>rapporto giromagnetico dell&apos;elettrone in MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>rapporto delle masse elettrone-elione</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>momento magnetico dell&apos;elettrone (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalia del momento magnetico dell&apos;elettrone (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico dell&apos;elettrone e magnetone di Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico dell&apos;elettrone e magnetone nucleare</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>massa molare dell&apos;elettrone (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici elettrone-muone</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>rapporto delle masse elettrone-muone</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici elettrone-neutrone</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>rapporto delle masse elettrone-neutrone</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici elettrone-protone</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>rapporto delle masse elettrone-protone</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>massa atomica relativa dell&apos;elettrone (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>rapporto delle masse elettrone-tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>rapporto tra le masse dell&apos;elettrone e della particella alfa</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>rapporto tra i momenti magnetici dell&apos;elettrone e dell&apos;elione schermato</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>rapporto tra i momenti magnetici dell&apos;elettrone e del protone schermato</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>rapporto delle masse elettrone-tritone</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relazione elettronvolt-unità di massa atomica</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relazione elettronvolt-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relazione elettronvolt-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relazione elettronvolt-metro inverso</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relazione elettronvolt-joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relazione elettronvolt-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relazione elettronvolt-chilogrammo</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relazione hartree-unità di massa atomica</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relazione hartree-elettronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton del muone</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>rapporto delle masse muone-elettrone</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>fattore g del muone</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>momento magnetico del muone</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalia del momento magnetico del muone</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico del muone e magnetone di Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico del muone e magnetone nucleare</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>massa del muone</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>equivalente energetico della massa del muone</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa del muone in MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>massa del muone in u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>massa molare del muone</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>rapporto delle masse muone-neutrone</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici muone-protone</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>rapporto delle masse muone-protone</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>rapporto delle masse muone-tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton ridotta del muone</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton ridotta del tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton del tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>rapporto delle masse tau-elettrone</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>massa del tau</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>equivalente energetico della massa del tau</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>massa del tau in u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>massa molare del tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>rapporto delle masse tau-muone</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>rapporto delle masse tau-neutrone</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>rapporto delle masse tau-protone</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>rapporto carica/massa del protone</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton del protone</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>rapporto delle masse protone-elettrone</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>fattore g del protone (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>rapporto giromagnetico del protone (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>rapporto giromagnetico del protone in MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>momento magnetico del protone (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico del protone e magnetone di Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico del protone e magnetone nucleare</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>correzione di schermatura magnetica del protone</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>massa del protone (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>equivalente energetico della massa del protone</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa del protone in MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>massa del protone in u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>massa molare del protone (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>rapporto delle masse protone-muone</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici protone-neutrone</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>rapporto delle masse protone-neutrone</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>massa atomica relativa del protone (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>raggio quadratico medio di carica del protone</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>rapporto delle masse protone-tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton ridotta del protone</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>rapporto giromagnetico del protone schermato</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>rapporto giromagnetico del protone schermato in MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>momento magnetico del protone schermato</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico del protone schermato e magnetone di Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico del protone schermato e magnetone nucleare</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton del neutrone</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici neutrone-elettrone</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>rapporto delle masse neutrone-elettrone</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>fattore g del neutrone (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>rapporto giromagnetico del neutrone (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>rapporto giromagnetico del neutrone in MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>momento magnetico del neutrone (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico del neutrone e magnetone di Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico del neutrone e magnetone nucleare</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>massa del neutrone (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>equivalente energetico della massa del neutrone</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa del neutrone in MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>massa del neutrone in u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>massa molare del neutrone (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>rapporto delle masse neutrone-muone</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici neutrone-protone</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>differenza di massa neutrone-protone</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>equivalente energetico della differenza di massa neutrone-protone</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>equivalente energetico della differenza di massa neutrone-protone in MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>differenza di massa neutrone-protone in u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>rapporto delle masse neutrone-protone</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>massa atomica relativa del neutrone (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>rapporto delle masse neutrone-tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>rapporto tra i momenti magnetici del neutrone e del protone schermato</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>lunghezza d&apos;onda Compton ridotta del neutrone</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici deutone-elettrone</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>rapporto delle masse deutone-elettrone</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>fattore g del deutone</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>momento magnetico del deutone</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico del deutone e magnetone di Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico del deutone e magnetone nucleare</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>massa del deutone</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>equivalente energetico della massa del deutone</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa del deutone in MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>massa del deutone in u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>massa molare del deutone</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici deutone-neutrone</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>rapporto dei momenti magnetici deutone-protone</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>rapporto delle masse deutone-protone</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>massa atomica relativa del deutone (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>raggio quadratico medio di carica del deutone</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>rapporto delle masse tritone-elettrone</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>fattore g del tritone (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>momento magnetico del tritone (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico del tritone e magnetone di Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico del tritone e magnetone nucleare</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>massa del tritone (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>equivalente energetico della massa del tritone</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa del tritone in MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>massa del tritone in u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>massa molare del tritone (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>rapporto delle masse tritone-protone</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>massa atomica relativa del tritone (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>rapporto tra i momenti magnetici del tritone e del protone</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>rapporto delle masse elione-elettrone</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>fattore g dell&apos;elione (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>momento magnetico dell&apos;elione (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico dell&apos;elione e magnetone di Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico dell&apos;elione e magnetone nucleare</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>massa dell&apos;elione (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>equivalente energetico della massa dell&apos;elione</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa dell&apos;elione in MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>massa dell&apos;elione in u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>massa molare dell&apos;elione (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>rapporto delle masse elione-protone</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>massa atomica relativa dell&apos;elione (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>spostamento di schermatura dell&apos;elione</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>rapporto giromagnetico dell&apos;elione schermato</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>rapporto giromagnetico dell&apos;elione schermato in MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>momento magnetico dell&apos;elione schermato</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>rapporto tra momento magnetico dell&apos;elione schermato e magnetone di Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>rapporto tra momento magnetico dell&apos;elione schermato e magnetone nucleare</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>rapporto tra i momenti magnetici dell&apos;elione schermato e del protone</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>rapporto tra i momenti magnetici dell&apos;elione schermato e del protone schermato</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>massa della particella alfa</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>massa della particella alfa in u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>equivalente energetico della massa della particella alfa</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>equivalente energetico della massa della particella alfa in MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>rapporto delle masse particella alfa-elettrone</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>rapporto delle masse particella alfa-protone</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>raggio quadratico medio di carica della particella alfa</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>massa molare della particella alfa</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>massa atomica relativa della particella alfa (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>costante di massa atomica (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>costante di Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>costante di Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>costante di Boltzmann in eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>costante di Boltzmann in Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>costante di Boltzmann in metri inversi per kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elettronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>costante di Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>prima costante di radiazione (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>prima costante di radiazione per la radianza spettrale</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>costante molare dei gas (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>costante di Loschmidt (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>costante di Loschmidt (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>costante di Planck molare</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>seconda costante di radiazione (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>costante di Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>passo reticolare del Si ideale (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>equivalente energetico della costante di massa atomica</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>equivalente energetico della costante di massa atomica in MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relazione unità di massa atomica-elettronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>costante di massa molare (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>massa molare del carbonio-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>volume molare del gas ideale (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>volume molare del gas ideale (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>volume molare del silicio</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>costante di Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>costante di Sackur-Tetrode (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>costante della legge di spostamento di Wien in frequenza</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>costante della legge di spostamento di Wien in lunghezza d&apos;onda</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>atmosfera standard (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>pressione dello stato standard (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>angstrom star (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>unità x del rame</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>unità x del molibdeno</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>unità atomica di magnetizzabilità</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>unità atomica di massa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>unità atomica di quantità di moto</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>unità atomica di permittività</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>unità atomica di tempo</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>unità atomica di velocità</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relazione hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relazione hartree-metro inverso</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relazione hartree-joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relazione hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relazione hartree-chilogrammo</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>differenza di schermatura tra d e p in HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>differenza di schermatura tra t e p in HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi greco (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>numero di Nepero (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>sezione aurea (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>costante di Eulero-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>raggio solare nominale</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>irradianza solare totale nominale</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>luminosità solare nominale</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>temperatura efficace solare nominale</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>parametro di massa solare nominale</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>raggio equatoriale terrestre nominale</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>raggio polare terrestre nominale</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>parametro di massa terrestre nominale</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>raggio equatoriale gioviano nominale</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>raggio polare gioviano nominale</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>parametro di massa gioviano nominale</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>valore medio di uno meno il rapporto tra TCG e TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>parametro di massa solare (compatibile con TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>parametro di massa solare (compatibile con TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>raggio equatoriale della Terra (compatibile con TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>fattore di forma dinamico della Terra</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>variazione nel tempo del fattore di forma dinamico della Terra</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>costante gravitazionale geocentrica (compatibile con TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>costante gravitazionale geocentrica (compatibile con TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>costante gravitazionale geocentrica (compatibile con TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potenziale del geoide</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>velocità angolare media nominale della Terra (compatibile con TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>rapporto tra la massa della Luna e quella della Terra</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>rapporto tra la massa del Sole e quella di Mercurio</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>rapporto tra la massa del Sole e quella di Venere</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>rapporto tra la massa del Sole e quella di Marte</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>rapporto tra la massa del Sole e quella di Giove</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>rapporto tra la massa del Sole e quella di Saturno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>rapporto tra la massa del Sole e quella di Urano</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>rapporto tra la massa del Sole e quella di Nettuno</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>rapporto tra la massa del Sole e quella di (134340) Plutone</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>rapporto tra la massa del Sole e quella di (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>rapporto tra la massa di (1) Cerere e quella del Sole</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>rapporto tra la massa di (2) Pallade e quella del Sole</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>rapporto tra la massa di (4) Vesta e quella del Sole</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>obliquità media dell&apos;eclittica a J2000.0</translation>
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
        <translation>Sottodominio</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Costanti</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Scientifico (largo)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Scientifico (stretto)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Tastierino personalizzato</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Copia preimpostazione</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preimpostazione:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonna</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Fai clic su Copia preimpostazione per sostituire la tabella con la disposizione selezionata.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Fai doppio clic su una cella Etichetta o Testo per modificarla. L&apos;etichetta è mostrata sul pulsante. Il testo è inserito nell&apos;espressione.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Diagnostica dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>chilogrammo</translation>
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
        <translation>mole</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiante</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiante</translation>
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
        <translation>metro cubo</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>millimetro cubo</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>centimetro cubo</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>decimetro cubo</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>chilometro cubo</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>millimetro quadrato</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>chilometro quadrato</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>metro quadrato</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unità astronomica</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grado</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>primo d&apos;arco</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>secondo d&apos;arco</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>millisecondo d&apos;arco</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microsecondo d&apos;arco</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>ettaro</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>litro</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>tonnellata</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elettronvolt</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acro</translation>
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
        <translation>unità di massa atomica</translation>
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
        <translation>unità termica britannica</translation>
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
        <translation>carato (massa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tazza</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>tazza (imperiale)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>tazza (giapponese)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>tazza (USA)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grado Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braccio</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>oncia liquida (imperiale)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>oncia liquida (USA)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>dramma liquida (imperiale)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>dramma liquida (USA)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>piede</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>piede quadrato</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>piede cubo</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallone (imperiale)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallone (USA)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (imperiale)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (USA)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>grado centesimale</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grano</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grammo</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>unità di energia di Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>cavallo vapore</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollice</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>pollice quadrato</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>pollice cubo</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>carato (purezza)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nodo</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>minuto luce</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>secondo luce</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>anno luce</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonnellata lunga</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miglio</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>miglio quadrato</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>miglio cubo</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>miglio orario</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>chilometro orario</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>miglio nautico</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>oncia</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pinta (imperiale)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pinta (USA)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libbra</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>libbre per pollice quadrato</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quarto di gallone (imperiale)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quarto di gallone (USA)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>barile di petrolio</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>barile di birra (USA)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>pertica</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>iarda quadrata</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>iarda cuba</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonnellata corta</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>cucchiaio</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>cucchiaio (australiano)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>cucchiaio (imperiale)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>cucchiaio (USA)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>cucchiaio da dessert</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>cucchiaino</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>cucchiaino (imperiale)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>cucchiaino (USA)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>giro</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>rivoluzione</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>giri al minuto</translation>
    </message>
    <message>
        <source>week</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>chilowattora</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimetro di mercurio</translation>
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
        <translation>secolo giuliano</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>anno giuliano</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>anno siderale</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>anno tropico</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Risultato attuale:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Risultato della selezione: n/d</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Risultato della selezione:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Risultato della selezione: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Unità dell&apos;utente</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Funzione dell&apos;utente</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argomento</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 è un nome riservato, scegline un altro</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 è una definizione globale dell&apos;utente e non può essere ridefinita in questa sessione.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 è il nome di una variabile, scegline un altro o elimina la variabile</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>l&apos;argomento %1 è usato più di una volta</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 è il nome di un&apos;unità integrata, scegline un altro</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>l&apos;unità non deve essere zero</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 è il nome di una funzione dell&apos;utente, scegline un altro o elimina la funzione</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>errore di sintassi</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>impossibile operare su un NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Calcolo interrotto - rilevata instabilità numerica</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>underflow - risultato troppo piccolo, fuori dall&apos;intervallo numerico di Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>overflow - risultato troppo grande, fuori dall&apos;intervallo numerico di Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>divisione per zero</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>overflow - il risultato logico supera il massimo di 256 bit</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>overflow - il risultato intero supera il limite massimo per gli interi</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>richiede troppo tempo - calcolo rifiutato</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensioni incompatibili - grandezze con dimensioni diverse non possono essere confrontate, sommate ecc.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>dimensione non valida - l&apos;operazione potrebbe richiedere argomenti adimensionali</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>l&apos;operazione non è definita per questi argomenti</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>non accetta NaN come argomento</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>non definita nel dominio dell&apos;argomento</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>risultato fuori intervallo</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>errore interno, segnala il bug</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>calcolo troppo oneroso</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>numero di argomenti errato</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>dimensione non valida - la funzione potrebbe richiedere argomenti adimensionali</translation>
    </message>
    <message>
        <source>error</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>espressione non valida</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>unità sconosciuta</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>funzione o variabile sconosciuta</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>ricorsione non supportata</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>la definizione salvata è danneggiata; definisci di nuovo la funzione</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>la destinazione della conversione deve essere un&apos;unità</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Conversione non riuscita - dimensioni incompatibili</translation>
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
        <translation>documento in testo semplice</translation>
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
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sommatoria</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Lista letterale</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Gradi d&apos;arco</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gradi centesimali d&apos;arco</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valore assoluto</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Radice cubica</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Arrotonda per eccesso (parte intera superiore)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Arrotonda per difetto (parte intera inferiore)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Parte frazionaria</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Parte intera</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Arrotonda con metà lontano da zero</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precisione]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Arrotonda con metà al pari</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Segno</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Radice n-esima</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Arrotonda verso zero (troncamento)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Converti in rappresentazione binaria</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Converti in rappresentazione binaria con riempimento</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Converti in rappresentazione decimale</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Converti in rappresentazione esadecimale</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Converti in rappresentazione esadecimale con riempimento</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Converti in rappresentazione ottale</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Converti in rappresentazione ottale con riempimento</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>AND logico</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maschera a una dimensione in bit</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>NOT logico</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>OR logico</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Conteggio dei bit a uno (peso di Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Scorrimento aritmetico a sinistra</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Scorrimento aritmetico a destra</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Estensione del segno di un valore</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>XOR logico</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Massa di sostanza</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molarità</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Massa molare</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinazione (coefficiente binomiale)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutazione (disposizione)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Complesso coniugato</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Parte immaginaria</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase del numero complesso</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Parte reale</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Converti in forma complessa rettangolare</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Converti in forma complessa trigonometrica</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Converti in forma complessa esponenziale</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Converti in forma complessa cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Converti in forma complessa fasoriale</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Converti timestamp Unix in data</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>timestamp_unix; x ore di scostamento da GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Converti data in timestamp Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>aaaammgg.hhmmss; x ore di scostamento da GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritmo in base arbitraria</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>base; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Logaritmo binario</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Decodifica valore binario IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bit_esponente; bit_mantissa [; bias_esponente]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Decodifica valore a doppia precisione a 64 bit</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Codifica valore a doppia precisione a 64 bit</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Residuo dell&apos;arrotondamento a doppia precisione a 64 bit</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Codifica valore binario IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Residuo dell&apos;arrotondamento a singola precisione a 32 bit</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Decodifica valore a mezza precisione a 16 bit</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Codifica valore a mezza precisione a 16 bit</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Residuo dell&apos;arrotondamento a mezza precisione a 16 bit</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Decodifica valore a precisione quadrupla a 128 bit</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Codifica valore a precisione quadrupla a 128 bit</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Residuo dell&apos;arrotondamento a precisione quadrupla a 128 bit</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Arrotonda a valore a doppia precisione a 64 bit</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Arrotonda a valore a singola precisione a 32 bit</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Arrotonda a valore a mezza precisione a 16 bit</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Arrotonda a valore a precisione quadrupla a 128 bit</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Decodifica valore a singola precisione a 32 bit</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Codifica valore a singola precisione a 32 bit</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Modulo euclideo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>valore; modulo</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Massimo comune divisore</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Quoziente intero</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>dividendo; divisore</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Minimo comune multiplo</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Esponenziazione modulare</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>base; esponente; modulo</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Converti in notazione sessagesimale</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Converti in notazione ingegneristica</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Converti in rappresentazione razionale</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Converti in notazione scientifica</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Valore numerico della grandezza</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Funzione di ripartizione binomiale</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; prove; probabilità</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Media della distribuzione binomiale</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>prove; probabilità</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Funzione di probabilità binomiale</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>successi; prove; probabilità</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Varianza della distribuzione binomiale</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Funzione di ripartizione ipergeometrica</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; totale; successi; prove</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Media della distribuzione ipergeometrica</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>totale; successi; prove</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Funzione di probabilità ipergeometrica</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>conteggio; totale; successi; prove</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Varianza della distribuzione ipergeometrica</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Funzione di ripartizione di Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>eventi; eventi_medi</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Media della distribuzione di Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>eventi_medi</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Funzione di probabilità di Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Varianza della distribuzione di Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Numero decimale casuale</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[cifre]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Numero intero casuale</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Funzione degli errori</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Funzione degli errori complementare</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Estensione del fattoriale [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Deviazione assoluta</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Media (media aritmetica)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Media geometrica</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Deviazione assoluta mediana</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediana (50° percentile)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Deviazione standard della popolazione (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Deviazione standard campionaria (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Varianza della popolazione (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Varianza campionaria (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Numero di colonne della matrice</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Matrice di correlazione della popolazione (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Matrice di correlazione campionaria (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Matrice di covarianza della popolazione (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Matrice di covarianza campionaria (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Prodotto vettoriale</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Prodotto scalare</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Appiattisci matrice</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Matrice inversa</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norma di vettore o matrice</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rango della matrice</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Numero di righe della matrice</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Forma di lista o matrice</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Traccia della matrice</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Trasponi matrice</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Settore coseno iperbolico</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arcotangente a due argomenti</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Settore seno iperbolico</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Settore tangente iperbolica</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Coseno iperbolico</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Coseno più seno immaginario</translation>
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
        <translation>Seno iperbolico</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangente iperbolica</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Aritmetica</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Chimica</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Numeri complessi</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Calcolo combinatorio</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Probabilità</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Aggregazione</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Numeri casuali</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Conversione di base</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Formattazione dei numeri</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Aritmetica degli interi</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Funzioni speciali</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Esponenziali e logaritmi</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Conversione degli angoli</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Trigonometria</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Operazioni bit a bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Virgola mobile</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Algebra lineare</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificatore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Rimuovi tutti i calcoli sopra</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Rimuovi questo calcolo</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Rimuovi tutti i calcoli sotto</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Editor di espressioni</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Scorrimento dei risultati</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Cerca costanti</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Espressione precedente della cronologia</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Espressione successiva della cronologia</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Scorri i risultati di una pagina in su</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Scorri i risultati di una pagina in giù</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Scorri i risultati di una riga in su</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Scorri i risultati di una riga in giù</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Scorri al primo risultato</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Scorri all&apos;ultimo risultato</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Cerca azioni:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Cerca per azione, categoria o scorciatoia</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Fai clic su una casella e premi una scorciatoia. Usa il menu della riga per disattivarla o ripristinare quella predefinita.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Ripristina tutte le predefinite</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Fai clic su una casella Personalizzata e premi la tua scorciatoia. Usa il menu della riga per disattivare una scorciatoia o ripristinare quella predefinita. Le sequenze possono contenere fino a quattro combinazioni di tasti.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Scorciatoia personalizzata per %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Opzioni della scorciatoia per %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Disattiva scorciatoia</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Ripristina predefinita</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Questa scorciatoia è disattivata.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Scorciatoia personalizzata: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Usa la scorciatoia predefinita: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Funziona nell&apos;editor di espressioni.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Funziona nella finestra attiva di Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Registrare una scorciatoia sostituisce le alternative esistenti.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Le scorciatoie di sistema possono essere intercettate prima di raggiungere Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Premi la scorciatoia...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Usa predefinita</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Scorciatoia non valida</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Scegli una combinazione di tasti da assegnare.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Tasto riservato</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Invio e A capo valutano le espressioni. Esc chiude i popup e Tab sposta il focus. Scegli un&apos;altra scorciatoia.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Scorciatoia già assegnata</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Questa scorciatoia è in conflitto con:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Riassegnarla e rimuovere le associazioni in conflitto? Una sequenza più corta è in conflitto anche con le sequenze che iniziano con gli stessi tasti.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Riassegna</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Valuta l&apos;espressione</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addizione</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Sottrazione</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Moltiplicazione</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Divisione</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Cancella l&apos;espressione</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Notazione scientifica</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Parentesi aperta</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Parentesi chiusa</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Radice n-esima</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Logaritmo decimale</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Percentuale contestuale</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Fattoriale</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>L&apos;ultimo risultato</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Separatore degli argomenti</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arcotangente</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Variabile globale dell&apos;utente</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Funzione globale dell&apos;utente</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Unità globale dell&apos;utente</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Rendi privata...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Disattiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Testo semplice</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Definizioni dell&apos;utente...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nuova &amp;scheda</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nuova scheda &amp;privata</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nuo&amp;va finestra</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Rinomina...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Clo&amp;na...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Cancella cr&amp;onologia</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Chiudi sc&amp;heda</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Riapri scheda chi&amp;usa</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Apri &amp;cartella delle sessioni</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>Cancella &amp;espressione</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Reimp&amp;osta</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Copia &amp;ultimo risultato</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>&amp;Seleziona espressione</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Racchiudi tra &amp;parentesi</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Costanti</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Modalità a sch&amp;ermo intero</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Funzioni</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Cronolo&amp;gia</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Base</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Scientifico (largo)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Scientifico (stretto)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Personalizzato</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>F&amp;ormulario</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Barra di stato</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>&amp;Menu principale</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Variabili dell&apos;utente</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Campo di bit</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Sinistra</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Destra</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>S&amp;u</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Giù</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Chiudi ri&amp;quadro</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Funzioni dell&apos;&amp;utente</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>U&amp;nità dell&apos;utente</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Grado sessagesimale</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radiante</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>Grado &amp;centesimale</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>G&amp;iro</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Ri&amp;voluzione</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Apri una scheda privata all&apos;avvio</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Apri e attiva una nuova scheda privata a ogni avvio di Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Attiva la finestra esistente</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Apri una nuova finestra</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Apri una nuova scheda</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Inserisci automaticamente a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Se una nuova espressione inizia con +, -, * o /, Quarkulator inserisce prima &quot;ans&quot;.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>&amp;Completamento automatico</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Accetta con Invio</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Accetta il suggerimento di completamento corrente con Invio senza prima selezionarlo con i tasti freccia.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Funzioni &amp;integrate</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>&amp;Variabili integrate</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unità</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>&amp;Funzioni dell&apos;utente</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Va&amp;riabili dell&apos;utente</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Mantieni l&apos;espressione dopo la valutazione</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Dopo aver premuto Invio, mantieni selezionata nell&apos;editor l&apos;espressione inserita.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Formato dei numeri...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Reimposta tutte le impostazioni...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>Scorciatoie da &amp;tastiera...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Modifica tastierino &amp;personalizzato...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Riduci</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Scheda di sessione o riquadro successivo</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Scheda di sessione o riquadro precedente</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Sposta il focus al controllo successivo</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Sposta il focus al controllo precedente</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notazione &amp;&amp; precisione...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Solo per espressioni su una riga</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Mostra l&apos;anteprima del risultato in &amp;tempo reale</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>&amp;Salva la posizione della finestra all&apos;uscita</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Evidenziazione della &amp;sintassi</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Raggruppa le cifre in &amp;inserimento</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Raggruppa le cifre inserite secondo il formato dei numeri selezionato.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>&amp;Adattamenti automatici dell&apos;inserimento</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Adatta automaticamente operatori, spaziatura, parentesi e potenze, e limita l&apos;inserimento ai caratteri validi.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>Cursore &amp;lampeggiante</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Fai lampeggiare il cursore nell&apos;editor di espressioni.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Esc cancella l&apos;editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Cancella con Esc l&apos;editor di espressioni attivo dopo aver chiuso eventuali popup o anteprime.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Evidenziazione al passaggio del mouse</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Spazio piccolo</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Spazio medio</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Spazio grande</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Raggruppa solo la parte intera</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Copia automaticamente i nuovi risultati</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Salta la conferma della cancellazione della cronologia</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Semplifica le espressioni visualizzate</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Limite della cronologia...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>Ca&amp;rattere...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;ema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classico</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Usa un aspetto simile a Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Moderno</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Usa il tema di Quarkulator in tutte le parti della finestra</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Ibrido</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Usa l&apos;aspetto classico con pannelli a tema Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Personalizzato</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Segui il sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Chiaro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>Sc&amp;uro</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Tema di Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Lingua...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Virgola</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Predefinito di &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punto</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punto &amp;e virgola</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 cifre</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 cifre</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 cifre</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 cifre</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 cifre</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 cifre</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Personalizzata...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Al più vicino, metà lontano d&amp;a zero (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Al più vicino, metà al pa&amp;ri (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Verso &amp;zero (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Per &amp;eccesso (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Per &amp;difetto (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatica</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binaria</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Ingegneristica</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Rimuovi gli &amp;zeri finali</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>A &amp;virgola fissa</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Esadecimale</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Ottale</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Razionale</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Scientifica</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rettangolare</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Trigonometrica</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasoriale</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>Sessa&amp;gesimale</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Esponenziale (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Frazionaria (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Manuale utente</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Verifica &amp;aggiornamenti</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Segnalazioni e &amp;commenti</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunità</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Codice sorgente</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donazioni</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Informazioni su Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Diag&amp;nostica dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Guida contestuale</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Impossibile ricalcolare dal calcolo %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Limite della cronologia raggiunto</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Questo calcolo occupa l&apos;ultimo posto disponibile nella cronologia. I calcoli successivi rimuoveranno dalla cronologia il calcolo più vecchio. Puoi aumentare il limite da Sessione &gt; Limite della cronologia.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Indice di inizio del ricalcolo non valido</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Modifica del calcolo. Premi Esc due volte per annullare.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Valore attuale: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Cancellare i calcoli di questa sessione e l&apos;espressione non terminata?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Le variabili, le funzioni e le unità della sessione vengono mantenute.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Reimpostare i calcoli di questa sessione, l&apos;espressione non terminata, le variabili, le funzioni e le unità?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Le definizioni globali dell&apos;utente vengono mantenute.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Impostazioni di calcolo</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Prova i risultati</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Applica i risultati</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Definizioni dell&apos;utente salvate.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Definizioni dell&apos;utente</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Impossibile scrivere il file delle definizioni dell&apos;utente.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Costanti</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funzioni</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variabili dell&apos;utente</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funzioni dell&apos;utente</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unità dell&apos;utente</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Importa sessione</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>File JSON (*.json);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Impossibile leggere dal file %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Il file selezionato non è un JSON valido: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Il file selezionato non è un file JSON di sessione di Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Questo file usa un formato di sessione di Quarkulator obsoleto e non può essere importato.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Nel file JSON selezionato manca il campo obbligatorio $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Il file JSON selezionato usa uno schema JSON non supportato: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Nel file JSON selezionato manca l&apos;identificatore dello schema di sessione di Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Il file JSON selezionato usa un formato di sessione di Quarkulator non supportato: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Nel file JSON selezionato manca il nome obbligatorio della sessione.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Il file JSON selezionato ha un nome di sessione vuoto.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Il file JSON selezionato contiene dati di sessione di Quarkulator non validi o incompleti.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Impossibile salvare la sessione in %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Esporta la sessione come HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Esporta la sessione come JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Esporta la sessione come testo semplice</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>File di testo (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Impossibile scrivere nel file %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Apri cartella delle sessioni</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Impossibile creare la cartella delle sessioni: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Impossibile aprire la cartella delle sessioni: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Sessione privata: il contenuto viene scartato alla chiusura.
Scegli Sessione &gt; Mantieni per trasformarla in una sessione normale.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privata]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Reimposta tutte le impostazioni</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Reimpostare tutte le impostazioni ai valori predefiniti?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Sono inclusi aspetto, modifica, formati dei risultati, scorciatoie da tastiera e preferenze della finestra. I tuoi calcoli, le sessioni aperte e le definizioni dell&apos;utente saranno mantenuti.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Impossibile salvare le impostazioni in %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Precisione personalizzata</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Cifre frazionarie:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Limite della cronologia</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Numero massimo di voci della cronologia per questa sessione (0 = illimitato):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Cifre decimali:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Nome della sessione:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Apri sessione</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Impossibile aprire il file di sessione %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Elimina sessione</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Rinomina sessione</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Esiste già una sessione di nome %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Impossibile salvare il file di sessione %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Impossibile eliminare il file di sessione %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Clona sessione</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Impossibile scrivere il file di sessione %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Rendi privata la sessione</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>La sessione salvata %1 sarà eliminata. Il suo contenuto resterà aperto in una sessione privata e sarà scartato quando la sessione verrà chiusa o Quarkulator terminerà.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Rendi privata</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Impossibile eliminare la sessione salvata %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Mantieni la sessione</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Impossibile salvare la sessione. Resta privata.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clona...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Chiudi scheda</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nuova scheda privata</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Riapri scheda chiusa</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi riquadro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Chiudi riquadro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Modalità angolare:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notazione:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radiante</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Grado centesimale</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Rivoluzione</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grado sessagesimale</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimale automatico</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimale a virgola fissa</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimale scientifico</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimale ingegneristico</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Razionale</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaria</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ottale</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sessagesimale</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Chiudi sessione</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sessione</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Tastierino</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Dividi riquadro</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Aspetto</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>&amp;Preimpostazioni di stile</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Modalità &amp;colore del sistema</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menu</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Pa&amp;nnelli</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Inserimento e risultati</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Inserimento</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>&amp;Completamento automatico</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Cronologia con frecce su/giù</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Risultati</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Modalità di arrotondamento</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Forma &amp;complessa</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>Unità &amp;immaginaria</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Notazione delle unità</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Modalità angolare</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Finestra</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Agli avvii successivi</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notazione</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimale</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisione</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Temi chiari</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Temi scuri</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Seleziona il colore per %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Importa tema</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>File del tema (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Sovrascrivi tema</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Esporta tema</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>File del tema non valido.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Impossibile importare il tema &quot;%1&quot; perché è in conflitto con un tema integrato.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Impossibile trovare una cartella dei temi scrivibile.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Impossibile sovrascrivere il file del tema %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Impossibile copiare il file del tema in %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Esiste già un tema personalizzato di nome &quot;%1&quot;. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Impossibile esportare il tema come &quot;%1&quot; perché è in conflitto con un tema integrato.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Seleziona la lingua:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Carattere dell&apos;editor e dei risultati</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Espor&amp;ta</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>S&amp;uggerimenti</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>definizione non valida</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Definizioni dell&apos;utente con errori: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Esporta le sessioni non salvate</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Impossibile importare il file del tema %1 perché il suo nome è vuoto o inizia con un punto.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Impossibile esportare il file del tema %1 perché il suo nome è vuoto o inizia con un punto.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Impossibile leggere il file di sessione %1: %2; è stato lasciato invariato</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Eliminare la sessione &quot;%1&quot; e il relativo file?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Il layout salvato è stato semplificato per poterlo ripristinare; tutte le schede sono state mantenute.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Esportazione della sessione in %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sessione esportata in %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Manuale di Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Manuale di Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Impossibile aprire il manuale.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Formato dei numeri</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Seleziona il formato dei numeri per i risultati e per il raggruppamento delle cifre inserite.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Nota: per i numeri inseriti sono accettati i formati ovvi anche quando differiscono dal formato di visualizzazione selezionato.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Decimale automatico</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimale a virgola fissa</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Decimale ingegneristico</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Decimale scientifico</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Razionale</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binaria</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Ottale</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Esadecimale</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sessagesimale</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Inserisci testo</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Cancella l&apos;espressione</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Valuta l&apos;espressione</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Impossibile avviare Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator non riesce a contattare l&apos;istanza in esecuzione né ad avviare il proprio server locale. Attendi un momento e riprova.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>scrittura non riuscita</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>scrittura annullata</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>non è un file di sessione di Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator è già in esecuzione con la cartella dei dati %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Impossibile aprire la pagina web: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Chiudi sessione privata</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Chiudere la sessione privata &quot;%1&quot;? I suoi calcoli non potranno essere recuperati.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Un altro utente detiene il blocco della cartella dei dati.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>non è un file soltanto tuo</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>non è una cartella soltanto tua</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Impossibile usare %1: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator non può garantire che una seconda copia di sé non usi la cartella dei dati %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Rimuovi o sistema ciò che ostacola uno di questi blocchi, poi avvia di nuovo Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>il file è cambiato durante la lettura</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Calcoli non salvati</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Esci comunque</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Impossibile salvare questi file:
%1

Riprova, esporta le sessioni in un&apos;altra cartella oppure esci senza salvarle.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Impossibile salvare le impostazioni:
%1

Tutte le sessioni sono salvate. Riprova quando il file potrà essere scritto, oppure esci senza salvare le impostazioni.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Impossibile salvare queste sessioni e le impostazioni:
%1

Riprova, esporta le sessioni in un&apos;altra cartella oppure esci senza salvarle. L&apos;esportazione comprende solo le sessioni: le impostazioni si salvano solo riprovando.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Annulla la modifica</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Copia il risultato</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Modifica l&apos;espressione</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Cambia le impostazioni</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Rimuovi il calcolo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Espressione</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Calcolo su una sola riga</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Modifica espressione</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Cambia impostazioni</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Questo calcolo</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Tutti i calcoli sopra</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Tutti i calcoli sotto</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nuova scheda</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nuova scheda privata</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>&amp;Testo semplice</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Clona...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Mantieni</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Rendi privata...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividi riquadro</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Chiudi riquadro</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Scorri in fondo</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Riga principale</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Riga aggiuntiva n. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Riga aggiuntiva n. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Riga aggiuntiva n. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Riga aggiuntiva n. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notazione e precisione</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Riga del risultato</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notazione</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Cifre decimali</translation>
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
        <translation>impossibile creare una copia di lavoro del file delle impostazioni</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>impossibile scrivere le impostazioni</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>impossibile scrivere completamente le impostazioni</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>impossibile creare la cartella delle impostazioni</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>File non salvati: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Definizioni dell&apos;utente</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Queste definizioni sono globali e vengono caricate in ogni sessione.
Non sono modificabili dalle sessioni e prevalgono sulle definizioni con lo stesso nome dell&apos;editor della sessione.
Inserisci una definizione per riga.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Esempi:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Variabili importate: %1
Funzioni importate: %2
Unità importate: %3
Numeri di riga con errori: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Queste righe contengono errori:
%1

Salvare comunque le definizioni?</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Funzioni dell&apos;utente</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Unità dell&apos;utente</translation>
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
        <translation>Valore</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Nessuna corrispondenza trovata</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Variabili dell&apos;utente</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Nessuna connessione. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Impossibile verificare l&apos;ultima versione disponibile.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 è aggiornato.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>È disponibile una versione più recente (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visita il sito web per scaricarla.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
