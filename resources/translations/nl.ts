<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Over Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Het Quarkulator-team</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Hoofdauteur | Logo | Beheerder</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Kernontwikkelaars</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Oorspronkelijke auteur</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Rekenkern</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Dank</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Iedereen die een probleem heeft gemeld, een uitgave heeft getest of het programma heeft vertaald</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Het Quarkulator-team</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Quarkulator is vrije software: je mag het gebruiken, kopiëren, wijzigen en delen onder de voorwaarden van de licentie die met de broncode is gepubliceerd.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Het wordt verspreid in de hoop dat het nuttig is, maar zonder enige garantie; zelfs zonder de impliciete garantie van verkoopbaarheid of geschiktheid voor een bepaald doel.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Bits op nul zetten</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Bits omkeren</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Bits naar links schuiven</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Bits naar rechts schuiven</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>area</source>
        <translation>oppervlakte</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>omtrek</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>diameter</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>straal</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>inhoud</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>totale oppervlakte</translation>
    </message>
    <message>
        <source>height</source>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>schuine hoogte</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>diagonaal van een zijvlak</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>lichaamsdiagonaal</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>ribbelengte</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>booglengte</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>middelpuntshoek (graden)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>weerstand</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>spanning</translation>
    </message>
    <message>
        <source>current</source>
        <translation>stroom</translation>
    </message>
    <message>
        <source>power</source>
        <translation>vermogen</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>inductieve reactantie</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>capacitieve reactantie</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>inductantie</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>capaciteit</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>frequentie</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>resonantiefrequentie</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>diëlektrische constante</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>binnendiameter van de buitengeleider</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>buitendiameter van de binnengeleider</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>lichtsnelheid</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>ingangsvermogen</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>gereflecteerd vermogen</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>doorgelaten vermogen</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>retourverlies</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>reflectiecoëfficiënt</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>staandegolfverhouding</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>genormaliseerde impedantie</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>frequentie (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cirkel</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Kubus</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilinder</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Cirkelsector</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Bol</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Vierkantsvergelijking</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Omrekenen van logaritmegrondtal</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Wet van Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Reactantie</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Resonantie</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Radiofrequentie</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Karakteristieke impedantie (coax)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Voortplantingssnelheid (coax)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Staandegolfverhouding en retourverlies</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Golflengte in de vrije ruimte</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Antennes</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Algebra</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Meetkunde</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Elektronica</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Formuleboek</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Constanten zoeken</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Wiskunde</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Natuurkunde (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Scheikunde (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Sterrenkunde</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Zonder categorie</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Universeel</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Elektromagnetisch</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Fysisch-chemisch</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Atoom- en kernfysica — Algemeen</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Atoom- en kernfysica — Elektrozwak</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Atoom- en kernfysica — Elektron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Atoom- en kernfysica — Muon</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Atoom- en kernfysica — Tau</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Atoom- en kernfysica — Proton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Atoom- en kernfysica — Neutron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Atoom- en kernfysica — Deuteron</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Atoom- en kernfysica — Triton</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Atoom- en kernfysica — Helion</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Atoom- en kernfysica — Alfadeeltje</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Atoom- en kernfysica — Atomaire eenheden</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Atoom- en kernfysica — Energieomrekeningsrelaties</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Atoom- en kernfysica — Röntgeneenheden</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Atoom- en kernfysica — Magnetische afschermingscorrecties</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Massa&apos;s</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Levensduren</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Molaire massa&apos;s</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Elektronegativiteit</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ionisatie-energie</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Nominale constanten (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Huidige beste schattingen (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>karakteristieke impedantie van het vacuüm (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>gereduceerde constante van Planck (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>elektrische permittiviteit van het vacuüm (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>gravitatieconstante van Newton (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>magnetische permeabiliteit van het vacuüm (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>constante van Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>lichtsnelheid in vacuüm (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>standaardvalversnelling (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>gravitatieconstante van Newton gedeeld door h-streep c</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>planckafstand</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>constante van Planck in eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>planckmassa</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>energie-equivalent van de planckmassa in GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>plancktemperatuur</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>plancktijd</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>gereduceerde constante van Planck in eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>gereduceerde constante van Planck maal c in MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>bohrmagneton</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>geleidingskwantum (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>constante van Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>elementaire lading (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>elementaire lading gedeeld door h-streep</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>conventionele waarde van de josephsonconstante</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>josephsonconstante</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>conventionele waarde van de ampère-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>conventionele waarde van de coulomb-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>conventionele waarde van de farad-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>conventionele waarde van de henry-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>conventionele waarde van de ohm-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>conventionele waarde van de volt-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>conventionele waarde van de watt-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>magnetisch fluxkwantum (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>kernmagneton</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>inverse van het geleidingskwantum</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>conventionele waarde van de von-klitzingconstante</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>von-klitzingconstante</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>atomaire eenheid van magnetisch dipoolmoment</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>atomaire eenheid van magnetische fluxdichtheid</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>bohrmagneton in eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>bohrmagneton in Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>bohrmagneton in inverse meter per tesla</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>bohrmagneton in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>kernmagneton in eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>kernmagneton in inverse meter per tesla</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>kernmagneton in K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>kernmagneton in MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>bohrstraal (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>fijnstructuurconstante (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>hartree-energie (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>hartree-energie in eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>circulatiekwantum</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>circulatiekwantum maal 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>rydbergconstante (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>relatie atomaire massa-eenheid-hartree</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>relatie atomaire massa-eenheid-hertz</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>relatie atomaire massa-eenheid-inverse meter</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>relatie atomaire massa-eenheid-joule</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>relatie atomaire massa-eenheid-kelvin</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>relatie atomaire massa-eenheid-kilogram</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>atomaire eenheid van eerste hyperpolariseerbaarheid</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>atomaire eenheid van tweede hyperpolariseerbaarheid</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>atomaire eenheid van lading (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>atomaire eenheid van ladingsdichtheid</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>atomaire eenheid van stroom</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>atomaire eenheid van elektrisch dipoolmoment</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>atomaire eenheid van elektrisch veld</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>atomaire eenheid van elektrische veldgradiënt</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>atomaire eenheid van elektrische polariseerbaarheid</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>atomaire eenheid van elektrische potentiaal</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>atomaire eenheid van elektrisch quadrupoolmoment</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>atomaire eenheid van werking</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>atomaire eenheid van energie</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>atomaire eenheid van kracht</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>atomaire eenheid van lengte</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>relatie hertz-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>relatie hertz-elektronvolt</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>relatie hertz-hartree</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>relatie hertz-inverse meter</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>relatie hertz-joule</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>relatie hertz-kelvin</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>relatie hertz-kilogram</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>frequentie van de hyperfijnovergang van Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>inverse fijnstructuurconstante (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>relatie inverse meter-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>relatie inverse meter-elektronvolt</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>relatie inverse meter-hartree</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>relatie inverse meter-hertz</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>relatie inverse meter-joule</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>relatie inverse meter-kelvin</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>relatie inverse meter-kilogram</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>relatie joule-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>relatie joule-elektronvolt</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>relatie joule-hertz</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>relatie joule-hartree</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>relatie joule-inverse meter</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>relatie joule-kelvin</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>relatie joule-kilogram</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>relatie kelvin-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>relatie kelvin-elektronvolt</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>relatie kelvin-hertz</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>relatie kelvin-hartree</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>relatie kelvin-inverse meter</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>relatie kelvin-joule</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>relatie kelvin-kilogram</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>relatie kilogram-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>relatie kilogram-elektronvolt</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>relatie kilogram-hertz</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>relatie kilogram-hartree</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>relatie kilogram-inverse meter</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>relatie kilogram-joule</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>relatie kilogram-kelvin</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>roosterparameter van silicium (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>lichtrendement</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>natuurlijke eenheid van energie</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>natuurlijke eenheid van energie in MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>natuurlijke eenheid van werking (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>natuurlijke eenheid van werking in eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>natuurlijke eenheid van lengte</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>natuurlijke eenheid van massa</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>natuurlijke eenheid van impuls</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>natuurlijke eenheid van impuls in MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>natuurlijke eenheid van tijd</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>natuurlijke eenheid van snelheid</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>rydbergconstante maal c in Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>rydbergconstante maal hc in eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>rydbergconstante maal hc in J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>fermi-koppelingsconstante</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>zwakke menghoek</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>massaverhouding W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>thomsonwerkzame doorsnede (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>elektronmassa (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>elektronmassa in u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>energie-equivalent van de elektronmassa (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de elektronmassa in MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>comptongolflengte</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>gereduceerde comptongolflengte</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>klassieke elektronstraal (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>lading-massaverhouding van het elektron</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>magnetische-momentverhouding elektron-deuteron</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>massaverhouding elektron-deuteron</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>g-factor van het elektron (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>gyromagnetische verhouding van het elektron (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetische verhouding van het elektron in MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>massaverhouding elektron-helion</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>magnetisch moment van het elektron (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>anomalie van het magnetisch moment van het elektron (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het elektron tot bohrmagneton</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het elektron tot kernmagneton</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>molaire massa van het elektron (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>magnetische-momentverhouding elektron-muon</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>massaverhouding elektron-muon</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>magnetische-momentverhouding elektron-neutron</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>massaverhouding elektron-neutron</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding elektron-proton</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>massaverhouding elektron-proton</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>relatieve atoommassa van het elektron (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>massaverhouding elektron-tau</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>massaverhouding elektron tot alfadeeltje</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>magnetische-momentverhouding elektron tot afgeschermd helion</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding elektron tot afgeschermd proton</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>massaverhouding elektron-triton</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>relatie elektronvolt-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>relatie elektronvolt-hartree</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>relatie elektronvolt-hertz</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>relatie elektronvolt-inverse meter</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>relatie elektronvolt-joule</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>relatie elektronvolt-kelvin</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>relatie elektronvolt-kilogram</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>relatie hartree-atomaire massa-eenheid</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>relatie hartree-elektronvolt</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>comptongolflengte van het muon</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>massaverhouding muon-elektron</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>g-factor van het muon</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>magnetisch moment van het muon</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>anomalie van het magnetisch moment van het muon</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het muon tot bohrmagneton</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het muon tot kernmagneton</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>muonmassa</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>energie-equivalent van de muonmassa</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de muonmassa in MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>muonmassa in u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>molaire massa van het muon</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>massaverhouding muon-neutron</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding muon-proton</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>massaverhouding muon-proton</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>massaverhouding muon-tau</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>gereduceerde comptongolflengte van het muon</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>gereduceerde comptongolflengte van het tau</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>comptongolflengte van het tau</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>massaverhouding tau-elektron</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>taumassa</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>energie-equivalent van de taumassa</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>taumassa in u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>molaire massa van het tau</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>massaverhouding tau-muon</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>massaverhouding tau-neutron</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>massaverhouding tau-proton</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>lading-massaverhouding van het proton</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>comptongolflengte van het proton</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>massaverhouding proton-elektron</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>g-factor van het proton (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>gyromagnetische verhouding van het proton (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetische verhouding van het proton in MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>magnetisch moment van het proton (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het proton tot bohrmagneton</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het proton tot kernmagneton</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>magnetische afschermingscorrectie van het proton</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>protonmassa (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>energie-equivalent van de protonmassa</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de protonmassa in MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>protonmassa in u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>molaire massa van het proton (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>massaverhouding proton-muon</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>magnetische-momentverhouding proton-neutron</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>massaverhouding proton-neutron</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>relatieve atoommassa van het proton (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>rms-ladingsstraal van het proton</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>massaverhouding proton-tau</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>gereduceerde comptongolflengte van het proton</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>gyromagnetische verhouding van het afgeschermde proton</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetische verhouding van het afgeschermde proton in MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>magnetisch moment van het afgeschermde proton</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het afgeschermde proton tot bohrmagneton</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het afgeschermde proton tot kernmagneton</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>comptongolflengte van het neutron</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>magnetische-momentverhouding neutron-elektron</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>massaverhouding neutron-elektron</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>g-factor van het neutron (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>gyromagnetische verhouding van het neutron (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetische verhouding van het neutron in MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>magnetisch moment van het neutron (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het neutron tot bohrmagneton</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het neutron tot kernmagneton</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>neutronmassa (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>energie-equivalent van de neutronmassa</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de neutronmassa in MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>neutronmassa in u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>molaire massa van het neutron (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>massaverhouding neutron-muon</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>massaverschil neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>energie-equivalent van het massaverschil neutron-proton</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>energie-equivalent van het massaverschil neutron-proton in MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>massaverschil neutron-proton in u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>massaverhouding neutron-proton</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>relatieve atoommassa van het neutron (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>massaverhouding neutron-tau</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding neutron tot afgeschermd proton</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>gereduceerde comptongolflengte van het neutron</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>magnetische-momentverhouding deuteron-elektron</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>massaverhouding deuteron-elektron</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>g-factor van het deuteron</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>magnetisch moment van het deuteron</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het deuteron tot bohrmagneton</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het deuteron tot kernmagneton</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>deuteronmassa</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>energie-equivalent van de deuteronmassa</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de deuteronmassa in MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>deuteronmassa in u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>molaire massa van het deuteron</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>magnetische-momentverhouding deuteron-neutron</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding deuteron-proton</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>massaverhouding deuteron-proton</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>relatieve atoommassa van het deuteron (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>rms-ladingsstraal van het deuteron</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>massaverhouding triton-elektron</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>g-factor van het triton (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>magnetisch moment van het triton (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het triton tot bohrmagneton</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het triton tot kernmagneton</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>tritonmassa (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>energie-equivalent van de tritonmassa</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de tritonmassa in MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>tritonmassa in u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>molaire massa van het triton (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>massaverhouding triton-proton</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>relatieve atoommassa van het triton (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding triton tot proton</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>massaverhouding helion-elektron</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>g-factor van het helion (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>magnetisch moment van het helion (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het helion tot bohrmagneton</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het helion tot kernmagneton</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>helionmassa (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>energie-equivalent van de helionmassa</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de helionmassa in MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>helionmassa in u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>molaire massa van het helion (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>massaverhouding helion-proton</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>relatieve atoommassa van het helion (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>afschermingsverschuiving van het helion</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>gyromagnetische verhouding van het afgeschermde helion</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>gyromagnetische verhouding van het afgeschermde helion in MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>magnetisch moment van het afgeschermde helion</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>verhouding magnetisch moment van het afgeschermde helion tot bohrmagneton</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>verhouding magnetisch moment van het afgeschermde helion tot kernmagneton</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding afgeschermd helion tot proton</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>magnetische-momentverhouding afgeschermd helion tot afgeschermd proton</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>massa van het alfadeeltje</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>massa van het alfadeeltje in u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>energie-equivalent van de massa van het alfadeeltje</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>energie-equivalent van de massa van het alfadeeltje in MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>massaverhouding alfadeeltje-elektron</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>massaverhouding alfadeeltje-proton</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>rms-ladingsstraal van het alfadeeltje</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>molaire massa van het alfadeeltje</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>relatieve atoommassa van het alfadeeltje (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>atomaire-massaconstante (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>constante van Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>constante van Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>constante van Boltzmann in eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>constante van Boltzmann in Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>constante van Boltzmann in inverse meter per kelvin</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>elektronvolt (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>constante van Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>eerste stralingsconstante (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>eerste stralingsconstante voor spectrale radiantie</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>molaire gasconstante (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>constante van Loschmidt (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>constante van Loschmidt (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>molaire constante van Planck</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>tweede stralingsconstante (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>constante van Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>roosterafstand van ideaal Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>energie-equivalent van de atomaire-massaconstante</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>energie-equivalent van de atomaire-massaconstante in MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>relatie atomaire massa-eenheid-elektronvolt</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>molaire-massaconstante (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>molaire massa van koolstof-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>molair volume van een ideaal gas (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>molair volume van een ideaal gas (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>molair volume van silicium</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>constante van Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>constante van Sackur-Tetrode (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>constante van de verschuivingswet van Wien (frequentie)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>constante van de verschuivingswet van Wien (golflengte)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>standaardatmosfeer (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>standaarddruk (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>ångström-ster (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>x-eenheid van koper</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>x-eenheid van molybdeen</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>atomaire eenheid van magnetiseerbaarheid</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>atomaire eenheid van massa (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>atomaire eenheid van impuls</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>atomaire eenheid van permittiviteit</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>atomaire eenheid van tijd</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>atomaire eenheid van snelheid</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>relatie hartree-hertz</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>relatie hartree-inverse meter</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>relatie hartree-joule</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>relatie hartree-kelvin</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>relatie hartree-kilogram</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>afschermingsverschil van d en p in HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>afschermingsverschil van t en p in HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>pi (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>getal van Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>gulden snede (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>constante van Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>nominale zonnestraal</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>nominale totale zonnestraling</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>nominale zonnelichtkracht</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>nominale effectieve zonnetemperatuur</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>nominale massaparameter van de zon</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>nominale equatoriale straal van de aarde</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>nominale poolstraal van de aarde</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>nominale massaparameter van de aarde</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>nominale equatoriale straal van Jupiter</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>nominale poolstraal van Jupiter</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>nominale massaparameter van Jupiter</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>gemiddelde waarde van één min de snelheid van TCG ten opzichte van TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>massaparameter van de zon (TCB-compatibel)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>massaparameter van de zon (TDB-compatibel)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>equatoriale straal van de aarde (TT-compatibel)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>dynamische vormfactor van de aarde</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>tijdsafgeleide van de dynamische vormfactor van de aarde</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>geocentrische gravitatieconstante (TCB-compatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>geocentrische gravitatieconstante (TT-compatibel)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>geocentrische gravitatieconstante (TDB-compatibel)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>potentiaal van de geoïde</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>nominale gemiddelde hoeksnelheid van de aarde (TT-compatibel)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>massaverhouding van de maan tot de aarde</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>massaverhouding van de zon tot Mercurius</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>massaverhouding van de zon tot Venus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>massaverhouding van de zon tot Mars</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>massaverhouding van de zon tot Jupiter</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>massaverhouding van de zon tot Saturnus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>massaverhouding van de zon tot Uranus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>massaverhouding van de zon tot Neptunus</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>massaverhouding van de zon tot (134340) Pluto</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>massaverhouding van de zon tot (136199) Eris</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>massaverhouding van (1) Ceres tot de zon</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>massaverhouding van (2) Pallas tot de zon</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>massaverhouding van (4) Vesta tot de zon</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>gemiddelde helling van de ecliptica op J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Subdomein</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constanten</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Wetenschappelijk (breed)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Wetenschappelijk (smal)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Aangepast toetsenblok</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Voorinstelling kopiëren</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Voorinstelling:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Gedrag</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Klik op Voorinstelling kopiëren om de tabel te vervangen door de gekozen indeling.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Dubbelklik op een cel Label of Tekst om die te bewerken. Het label staat op de knop. De tekst wordt in de expressie ingevoegd.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>App-diagnose</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Naar klembord kopiëren</translation>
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
        <translation>meter</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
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
        <translation>mol</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiaal</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiaal</translation>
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
        <translation>graad Celsius</translation>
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
        <translation>kubieke meter</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>kubieke millimeter</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>kubieke centimeter</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>kubieke decimeter</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>kubieke kilometer</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>vierkante millimeter</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>vierkante kilometer</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>vierkante meter</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuut</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>astronomische eenheid</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>graad</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>boogminuut</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>boogseconde</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>milliboogseconde</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>microboogseconde</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectare</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>liter</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>ton</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronvolt</translation>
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
        <translation>atmosfeer</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>atomaire massa-eenheid</translation>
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
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>calorie</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karaat (massa)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>kop</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>kop (Brits)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>kop (Japans)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>kop (VS)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>graad Fahrenheit</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>vadem</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>vloeibare ons (Brits)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>vloeibare ons (VS)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>vloeibare drachme (Brits)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>vloeibare drachme (VS)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>voet</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>vierkante voet</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>kubieke voet</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>gallon (Brits)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>gallon (VS)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>gill (Brits)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>gill (VS)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>gon</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grein</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>hartley</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>hartree-energie-eenheid</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>paardenkracht</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>vierkante inch</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>kubieke inch</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>karaat (zuiverheid)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>knoop</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>lichtminuut</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>lichtseconde</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>lichtjaar</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>long ton</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mijl</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>vierkante mijl</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>kubieke mijl</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mijl per uur</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>kilometer per uur</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>nat</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>zeemijl</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>pint (Brits)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>pint (VS)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>pond</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>pond per vierkante inch</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>quart (Brits)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>quart (VS)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>olievat</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>biervat (VS)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>rod</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>vierkante yard</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>kubieke yard</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>short ton</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>eetlepel</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>eetlepel (Australisch)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>eetlepel (Brits)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>eetlepel (VS)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>dessertlepel</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>theelepel</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>theelepel (Brits)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>theelepel (VS)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>slag</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>omwenteling</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>omwenteling per minuut</translation>
    </message>
    <message>
        <source>week</source>
        <translation>week</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowattuur</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>millimeter kwik</translation>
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
        <translation>juliaanse eeuw</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>juliaans jaar</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>siderisch jaar</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>tropisch jaar</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Huidig resultaat:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Resultaat van selectie: n.v.t.</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Resultaat van selectie:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Resultaat van selectie: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Gebruikerseenheid</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Eenheid</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Gebruikersfunctie</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Argument</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressie</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>%1 is een gereserveerde naam, kies een andere</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>%1 is een globale gebruikersdefinitie en kan in deze sessie niet worden overschreven.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>%1 is een variabelenaam, kies een andere of verwijder de variabele</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>argument %1 wordt meer dan eens gebruikt</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>%1 is de naam van een ingebouwde eenheid, kies een andere</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>eenheid mag niet nul zijn</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>%1 is de naam van een gebruikersfunctie, kies een andere of verwijder de functie</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>syntaxisfout</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>kan niet rekenen met een NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Berekening afgebroken - numerieke instabiliteit aangetroffen</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>onderloop - piepklein resultaat valt buiten het getalbereik van Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>overloop - enorm resultaat valt buiten het getalbereik van Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>deling door nul</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>overloop - logisch resultaat overschrijdt het maximum van 256 bits</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>overloop - geheel resultaat overschrijdt de maximale grens voor gehele getallen</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>te tijdrovend - berekening is geweigerd</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>dimensies komen niet overeen - grootheden met verschillende dimensies kunnen niet worden vergeleken, opgeteld enz.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>ongeldige dimensie - de bewerking vereist mogelijk dimensieloze argumenten</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>bewerking is niet gedefinieerd voor deze argumenten</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>accepteert geen NaN als argument</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>niet gedefinieerd voor het domein van het argument</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>resultaat buiten bereik</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>interne fout, meld dit als bug</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>berekening te kostbaar</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>verkeerd aantal argumenten</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>ongeldige dimensie - de functie vereist mogelijk dimensieloze argumenten</translation>
    </message>
    <message>
        <source>error</source>
        <translation>fout</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>ongeldige expressie</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>onbekende eenheid</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>onbekende functie of variabele</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>recursie wordt niet ondersteund</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>de opgeslagen definitie is beschadigd; definieer de functie opnieuw</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>doel van de omrekening moet een eenheid zijn</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Omrekening mislukt - dimensies komen niet overeen</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>JSON-document</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>platte-tekstdocument</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>HTML-document</translation>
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
        <translation>Product</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Sommatie</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Lijstliteraal</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Booggraden</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Gon (boogmaat)</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radialen</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Slagen</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Absolute waarde</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Derdemachtswortel</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Naar boven afronden (plafond)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Naar beneden afronden (vloer)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Fractioneel deel</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Geheel deel</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Afronden, helft van nul af</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; precisie]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Afronden, helft naar even</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Signum</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>N-demachtswortel</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Afronden naar nul (afkappen)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Omzetten naar binaire weergave</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Omzetten naar binaire weergave met voorloopnullen</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Omzetten naar decimale weergave</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Omzetten naar hexadecimale weergave</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Omzetten naar hexadecimale weergave met voorloopnullen</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Omzetten naar octale weergave</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Omzetten naar octale weergave met voorloopnullen</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Logische AND</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Maskeren tot een bitgrootte</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Logische NOT</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Logische OR</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Bittelling (hammingsgewicht)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Aritmetische verschuiving naar links</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Aritmetische verschuiving naar rechts</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Tekenuitbreiding van een waarde</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Logische XOR</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Stofmassa</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Molariteit</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Molaire massa</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Combinatie (binomiaalcoëfficiënt)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Permutatie (variatie)</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Complex toegevoegde</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Imaginair deel</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Fase van een complex getal</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Reëel deel</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Omzetten naar rechthoekige complexe vorm</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Omzetten naar goniometrische complexe vorm</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Omzetten naar exponentiële complexe vorm</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Omzetten naar cis-complexe vorm</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Omzetten naar complexe fasorvorm</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Unix-tijdstempel omzetten naar datum</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>unix_tijdstempel; x uur verschil met GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Datum omzetten naar Unix-tijdstempel</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>jjjjmmdd.uummss; x uur verschil met GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiële functie</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Natuurlijke logaritme</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Logaritme met willekeurig grondtal</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>grondtal; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Briggse logaritme</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Binaire logaritme</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Binaire IEEE-754-waarde decoderen</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; exponentbits; significandbits [; exponentbias]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>64-bits waarde met dubbele precisie decoderen</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>64-bits waarde met dubbele precisie coderen</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Restfout van afronding naar 64-bits dubbele precisie</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Binaire IEEE-754-waarde coderen</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Restfout van afronding naar 32-bits enkele precisie</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>16-bits waarde met halve precisie decoderen</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>16-bits waarde met halve precisie coderen</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Restfout van afronding naar 16-bits halve precisie</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>128-bits waarde met viervoudige precisie decoderen</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>128-bits waarde met viervoudige precisie coderen</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Restfout van afronding naar 128-bits viervoudige precisie</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Afronden naar 64-bits waarde met dubbele precisie</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Afronden naar 32-bits waarde met enkele precisie</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Afronden naar 16-bits waarde met halve precisie</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Afronden naar 128-bits waarde met viervoudige precisie</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>32-bits waarde met enkele precisie decoderen</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>32-bits waarde met enkele precisie coderen</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Euclidische modulo</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>waarde; modulus</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Grootste gemene deler</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Geheeltallig quotiënt</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>deeltal; deler</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Kleinste gemene veelvoud</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Modulaire machtsverheffing</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>grondtal; exponent; modulus</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Omzetten naar sexagesimale notatie</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Omzetten naar technische notatie</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Omzetten naar rationale weergave</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Omzetten naar wetenschappelijke notatie</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Getalwaarde van een grootheid</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Binomiale cumulatieve verdelingsfunctie</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; pogingen; kans</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Verwachtingswaarde van de binomiale verdeling</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>pogingen; kans</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Binomiale kansfunctie</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>treffers; pogingen; kans</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Variantie van de binomiale verdeling</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Hypergeometrische cumulatieve verdelingsfunctie</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; totaal; treffers; pogingen</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Verwachtingswaarde van de hypergeometrische verdeling</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>totaal; treffers; pogingen</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Hypergeometrische kansfunctie</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>aantal; totaal; treffers; pogingen</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Variantie van de hypergeometrische verdeling</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Cumulatieve verdelingsfunctie van Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>gebeurtenissen; gemiddelde_gebeurtenissen</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Verwachtingswaarde van de poissonverdeling</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>gemiddelde_gebeurtenissen</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Kansfunctie van Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Variantie van de poissonverdeling</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Willekeurig decimaal getal</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[cijfers]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Willekeurig geheel getal</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Foutfunctie</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Complementaire foutfunctie</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Uitbreiding van de faculteit [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Absolute afwijking</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Gemiddelde (rekenkundig gemiddelde)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Meetkundig gemiddelde</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Mediane absolute afwijking</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Mediaan (50e percentiel)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Standaardafwijking van de populatie (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Standaardafwijking van de steekproef (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Variantie van de populatie (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Variantie van de steekproef (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Aantal kolommen van een matrix</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Correlatiematrix van de populatie (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Correlatiematrix van de steekproef (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Covariantiematrix van de populatie (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Covariantiematrix van de steekproef (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Uitwendig product</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinant</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Inwendig product</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Matrix afvlakken</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Inverse matrix</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Norm van een vector of matrix</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Rang van een matrix</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Aantal rijen van een matrix</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Vorm van een lijst of matrix</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Spoor van een matrix</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Matrix transponeren</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Areacosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Arctangens</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Arctangens met twee argumenten</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Areasinus hyperbolicus</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Areatangens hyperbolicus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Cosinus hyperbolicus</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Cosinus plus imaginaire sinus</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Cotangens</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Cosecans</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Secans</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Sinus hyperbolicus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Tangens hyperbolicus</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Rekenkunde</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Scheikunde</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complexe getallen</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Combinatoriek</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Kansrekening</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Aggregatie</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurige getallen</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Omzetting van talstelsel</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Getalopmaak</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Rekenen met gehele getallen</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Speciale functies</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Exponentiële functies en logaritmen</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Hoekomrekening</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Goniometrie</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Bitsgewijs</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Drijvende komma</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Lineaire algebra</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Identificator</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domein</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functies</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Alle berekeningen hierboven verwijderen</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Deze berekening verwijderen</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Alle berekeningen hieronder verwijderen</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Expressie-editor</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Resultaten schuiven</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Constanten zoeken</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Vorige expressie uit geschiedenis</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Volgende expressie uit geschiedenis</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Resultaten een pagina omhoog schuiven</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Resultaten een pagina omlaag schuiven</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Resultaten een regel omhoog schuiven</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Resultaten een regel omlaag schuiven</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Naar eerste resultaat schuiven</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Naar laatste resultaat schuiven</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>Acties &amp;zoeken:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Zoeken op actie, categorie of sneltoets</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Klik op een vak en druk op een sneltoets. Gebruik het rijmenu om hem uit te schakelen of de standaard te herstellen.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Alle standaarden herstellen</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Klik op een vak Aangepast en druk op je sneltoets. Gebruik het rijmenu om een sneltoets uit te schakelen of de standaard te herstellen. Reeksen kunnen tot vier toetscombinaties bevatten.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Aangepaste sneltoets voor %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Sneltoetsopties voor %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Sneltoets uitschakelen</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Deze sneltoets is uitgeschakeld.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Aangepaste sneltoets: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Gebruikt de standaardsneltoets: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Werkt in de expressie-editor.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Werkt in het actieve Quarkulator-venster.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Het opnemen van een sneltoets vervangt de bestaande alternatieven.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Systeemsneltoetsen kunnen worden onderschept voordat ze Quarkulator bereiken.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Druk op een sneltoets...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Standaard gebruiken</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Ongeldige sneltoets</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Kies een toetscombinatie om toe te wijzen.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Gereserveerde toets</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Enter en Return evalueren expressies. Escape sluit pop-ups en Tab verplaatst de focus. Kies een andere sneltoets.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Sneltoets al toegewezen</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Deze sneltoets conflicteert met:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Opnieuw toewijzen en de conflicterende koppelingen verwijderen? Een kortere reeks conflicteert ook met reeksen die met dezelfde toetsen beginnen.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Opnieuw toewijzen</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Expressie evalueren</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Expressie wissen</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Wetenschappelijke notatie</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Haakje openen</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Haakje sluiten</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Macht</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Vierkantswortel</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>N-demachtswortel</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Briggse logaritme</translation>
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
        <translation>Contextueel percentage</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faculteit</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Het laatste resultaat</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadraat</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Argumentscheidingsteken</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiële functie</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Natuurlijke logaritme</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Arcsinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Arccosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Arctangens</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globale gebruikersvariabele</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globale gebruikersfunctie</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globale gebruikerseenheid</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Privé maken...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Uitgeschakeld</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Uitschakelen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Platte &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>Gebruikers&amp;definities...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Nieuw &amp;tabblad</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Nieuw &amp;privétabblad</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Nieuw &amp;venster</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Hernoemen...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>&amp;Klonen...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>&amp;Geschiedenis wissen</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Tabblad &amp;sluiten</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Gesloten tabblad herope&amp;nen</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Sessie&amp;map openen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnieu&amp;w</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>E&amp;xpressie wissen</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Resetten</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Laatste &amp;resultaat kopiëren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Expressie &amp;selecteren</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Tussen &amp;haakjes zetten</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Constanten</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Volle&amp;dig scherm</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>&amp;Functies</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Basis</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Wetenschappelijk (breed)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Wetenschappelijk (smal)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Aangepast</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>Formule&amp;boek</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Hoofd&amp;menu</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>Gebruikers&amp;variabelen</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Bitveld</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Boven</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Onder</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>Deelve&amp;nster sluiten</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Gebruike&amp;rsfuncties</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Gebruikers&amp;eenheden</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Graden</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Radialen</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>G&amp;on</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Slag</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>Om&amp;wenteling</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Bij het starten een privétabblad openen</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Open en activeer een nieuw privétabblad telkens wanneer Quarkulator start.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Bestaand venster activeren</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Nieuw venster openen</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Nieuw tabblad openen</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Automatisch a&amp;ns invoegen</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Als een nieuwe expressie begint met +, -, * of /, voegt Quarkulator eerst &quot;ans&quot; in.</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Automatisch &amp;aanvullen</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>&amp;Accepteren met Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>De huidige aanvulsuggestie met Enter accepteren zonder haar eerst met de pijltoetsen te selecteren.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>&amp;Ingebouwde functies</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Ingebouwde &amp;variabelen</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Eenheden</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Gebruikers&amp;functies</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Gebruike&amp;rsvariabelen</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Expressie behouden na evaluatie</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Na het drukken op Enter blijft de ingevoerde expressie geselecteerd in de editor.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Getalnotatie...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Alle instellingen resetten...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Sneltoetsen...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>&amp;Aangepast toetsenblok bewerken...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Volgend sessietabblad of deelvenster</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Vorig sessietabblad of deelvenster</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Focus naar volgend besturingselement</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Focus naar vorig besturingselement</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Notatie &amp;&amp; precisie...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Altijd</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Alleen voor expressies van één regel</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>Live &amp;resultaatvoorbeeld tonen</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>&amp;Vensterpositie opslaan bij afsluiten</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Synta&amp;xismarkering</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>Cijfers groeperen bij &amp;invoer</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Ingevoerde cijfers groeperen volgens de gekozen getalnotatie.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Automatische invoer&amp;aanpassingen</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Operatoren, spatiëring, haakjes en machten automatisch aanpassen en de invoer beperken tot geldige tekens.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Knipperende cursor</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>De cursor in de expressie-editor laten knipperen.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>&amp;Escape wist editor</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>De actieve expressie-editor met Escape wissen nadat een eventuele pop-up of voorvertoning is gesloten.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Markering bij aanwijzen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Kleine spatie</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Middelgrote spatie</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Grote spatie</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Alleen geheel deel groeperen</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Nieuwe resultaten automatisch kopiëren</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Bevestiging bij geschiedenis wissen overslaan</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Weergegeven expressies vereenvoudigen</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>&amp;Geschiedenislimiet...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Lettertype...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>T&amp;hema...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassiek</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Een uiterlijk gebruiken dat lijkt op Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Modern</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Het Quarkulator-thema gebruiken in alle delen van het venster</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Hybride</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Het klassieke uiterlijk gebruiken met panelen in Quarkulator-thema</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Aangepast</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Systeem volgen</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Licht</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Donker</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Systeem</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>Quarkulator-&amp;thema</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Taal...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Komma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systeemstandaard</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Punt</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Punt &amp;en komma</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 cijfers</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 cijfers</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 cijfers</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 cijfers</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 cijfers</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 cijfers</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>Aan&amp;gepast...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Dichtstbijzijnde, helft van nul &amp;af (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Dichtstbijzijnde, helft naar &amp;even (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Naar &amp;nul (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Naar &amp;boven (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Naar bene&amp;den (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>&amp;Binair</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Technisch</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Nullen aan het einde &amp;verwijderen</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Vaste komma</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadecimaal</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Octaal</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Rationaal</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Wetenschappelijk</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Rechthoekig</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentieel</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Goniometrisch</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Fasor</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Sexagesimaal</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Exponentieel (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Breuk (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Zoeken naar &amp;updates</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Problemen en &amp;feedback</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Gemeenschap</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Broncode</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Doneren</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>&amp;Over Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>App-diag&amp;nose</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Contexthulp</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Kan niet herberekenen vanaf berekening %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Geschiedenislimiet bereikt</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Deze berekening vult de laatste vrije plaats in de geschiedenis. Volgende berekeningen verwijderen de oudste berekening uit de geschiedenis. Je kunt de limiet verhogen via Sessie &gt; Geschiedenislimiet.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Ongeldige startindex voor herberekening</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Berekening wordt bewerkt. Druk twee keer op Esc om te annuleren.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Huidige waarde: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>De berekeningen en de onvoltooide expressie van deze sessie wissen?</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Variabelen, functies en eenheden van de sessie blijven behouden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetten</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>De berekeningen, onvoltooide expressie, variabelen, functies en eenheden van deze sessie resetten?</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Globale gebruikersdefinities blijven behouden.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Rekeninstellingen</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultaten testen</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Resultaten toepassen</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Gebruikersdefinities opgeslagen.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Gebruikersdefinities</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Het bestand met gebruikersdefinities kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Constanten</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Functies</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Gebruikersvariabelen</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Gebruikersfuncties</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Gebruikerseenheden</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Sessie importeren</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>JSON-bestand (*.json);;Elk bestand (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Kan niet lezen uit bestand %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Het gekozen bestand is geen geldige JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Het gekozen bestand is geen JSON-sessiebestand van Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Dit bestand gebruikt een verouderde Quarkulator-sessie-indeling en kan niet worden geïmporteerd.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Het gekozen JSON-bestand mist het verplichte veld $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Het gekozen JSON-bestand gebruikt een niet-ondersteund JSON-schema: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Het gekozen JSON-bestand mist de schema-identificatie van een Quarkulator-sessie ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Het gekozen JSON-bestand gebruikt een niet-ondersteunde Quarkulator-sessie-indeling: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Het gekozen JSON-bestand mist de verplichte sessienaam.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Het gekozen JSON-bestand heeft een lege sessienaam.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Het gekozen JSON-bestand bevat ongeldige of onvolledige Quarkulator-sessiegegevens.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Kan de sessie niet opslaan in %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Sessie exporteren als HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-bestand (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Sessie exporteren als JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Sessie exporteren als platte tekst</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Tekstbestand (*.txt);;Elk bestand (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Kan niet schrijven naar bestand %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Sessiemap openen</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Kan de sessiemap niet aanmaken: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Kan de sessiemap niet openen: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Voorvertoning sluiten</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Privésessie: de inhoud wordt bij het sluiten verwijderd.
Kies Sessie &gt; Behouden om er een gewone sessie van te maken.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Privé]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Alle instellingen resetten</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Alle instellingen terugzetten naar hun standaardwaarden?</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Dit omvat uiterlijk, bewerken, resultaatnotaties, sneltoetsen en venstervoorkeuren. Je berekeningen, open sessies en gebruikersdefinities blijven behouden.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Het instellingenbestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Kan de instellingen niet opslaan in %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Aangepaste precisie</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Cijfers achter de komma:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Geschiedenislimiet</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Maximaal aantal geschiedenisitems voor deze sessie (0 = onbeperkt):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Decimalen:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Sessienaam:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Sessie openen</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Kan sessiebestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Sessie verwijderen</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Sessie hernoemen</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Er bestaat al een sessie met de naam %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Kan sessiebestand %1 niet opslaan.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Kan sessiebestand %1 niet verwijderen.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Sessie klonen</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Kan sessiebestand %1 niet schrijven.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Sessie privé maken</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>De opgeslagen sessie %1 wordt verwijderd. De inhoud blijft open in een privésessie en wordt verwijderd wanneer die sessie wordt gesloten of Quarkulator afsluit.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Privé maken</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Kan de opgeslagen sessie %1 niet verwijderen.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Sessie behouden</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Kan de sessie niet opslaan. Ze blijft privé.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Hernoemen...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonen...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Tabblad sluiten</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nieuw tabblad</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nieuw privétabblad</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Gesloten tabblad heropenen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Deelvenster sluiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Hoekmodus:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Notatie:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Precisie:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Radialen</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Gon</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Slag</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Omwenteling</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Graden</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatisch decimaal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimaal met vaste komma</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Wetenschappelijk decimaal</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Technisch decimaal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationaal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binair</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octaal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimaal</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Sessie sluiten</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Sessie</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Toetsenblok</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>Sp&amp;litsen</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Uiterlijk</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Stijl&amp;voorinstellingen</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>Systeem&amp;kleurmodus</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Menu&apos;s</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>&amp;Panelen</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>&amp;Invoer en resultaten</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>&amp;Invoer</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>Automatisch aan&amp;vullen</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Geschiedenis met pijl omhoog/omlaag</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultaten</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Afrondingsmodus</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>&amp;Complexe vorm</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Imaginaire eenheid</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Eenheidsnotatie</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Hoekmodus</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Venster</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Bij volgende starts</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Notatie</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimaal</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Precisie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Lichte thema&apos;s</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Donkere thema&apos;s</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Kleur kiezen voor %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Thema importeren</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Themabestand (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Thema overschrijven</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Thema exporteren</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Ongeldig themabestand.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan thema &quot;%1&quot; niet importeren omdat het conflicteert met een ingebouwd thema.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Kan geen themamap vinden waarin geschreven kan worden.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Kan themabestand %1 niet overschrijven</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Kan themabestand niet kopiëren naar %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Er bestaat al een aangepast thema met de naam &quot;%1&quot;. Wil je het overschrijven?</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Kan thema niet exporteren als &quot;%1&quot; omdat het conflicteert met een ingebouwd thema.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Kies de taal:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Lettertype voor editor en resultaten</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>Kn&amp;opinfo</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>geen geldige definitie</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Gebruikersdefinities met fouten: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Niet-opgeslagen sessies exporteren</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan themabestand %1 niet importeren omdat de naam leeg is of met een punt begint.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Kan themabestand %1 niet exporteren omdat de naam leeg is of met een punt begint.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Kan sessiebestand %1 niet lezen: %2; het is ongewijzigd gelaten</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Sessie &quot;%1&quot; en het bestand ervan verwijderen?</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>De opgeslagen indeling is vereenvoudigd om te kunnen worden hersteld; alle tabbladen zijn behouden.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Sessie wordt geëxporteerd naar %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Sessie geëxporteerd naar %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Quarkulator-handleiding</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Quarkulator-handleiding</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>De handleiding kan niet worden geopend.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Getalnotatie</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Kies de getalnotatie voor resultaten en voor het groeperen van ingevoerde cijfers.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Let op: voor ingevoerde getallen worden voor de hand liggende notaties geaccepteerd, ook als ze afwijken van de gekozen weergavenotatie.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Automatisch decimaal</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Decimaal met vaste komma</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Technisch decimaal</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Wetenschappelijk decimaal</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Rationaal</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Binair</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Octaal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimaal</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Sexagesimaal</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Tekst invoegen</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Expressie wissen</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Expressie evalueren</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Kan Quarkulator niet starten</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Quarkulator kan geen contact maken met het actieve exemplaar en kan zijn lokale server niet starten. Wacht even en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>schrijven mislukt</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>schrijven geannuleerd</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>geen sessiebestand van Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Quarkulator draait al met de gegevensmap %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Kan de webpagina niet openen: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Privésessie sluiten</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Privésessie &quot;%1&quot; sluiten? De berekeningen ervan kunnen niet worden hersteld.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Een andere gebruiker houdt de vergrendeling van de gegevensmap vast.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>het is geen bestand dat alleen van u is</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>het is geen map die alleen van u is</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>%1 kan niet worden gebruikt: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Quarkulator kan niet garanderen dat een tweede exemplaar van Quarkulator de gegevensmap %1 niet gebruikt.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Verwijder of herstel wat een van deze vergrendelingen in de weg staat en start Quarkulator daarna opnieuw.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>het bestand is tijdens het lezen gewijzigd</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Niet-opgeslagen berekeningen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Toch afsluiten</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Deze bestanden kunnen niet worden opgeslagen:
%1

Probeer het opnieuw, exporteer de sessies naar een andere map of sluit af zonder ze op te slaan.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>De instellingen kunnen niet worden opgeslagen:
%1

Alle sessies zijn opgeslagen. Probeer het opnieuw zodra het bestand kan worden geschreven, of sluit af zonder de instellingen op te slaan.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Deze sessies en de instellingen kunnen niet worden opgeslagen:
%1

Probeer het opnieuw, exporteer de sessies naar een andere map of sluit af zonder ze op te slaan. Een export omvat alleen de sessies: de instellingen worden alleen opgeslagen door het opnieuw te proberen.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Bewerken annuleren</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Resultaat kopiëren</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Expressie bewerken</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Instellingen wijzigen</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Berekening verwijderen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selectie</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Expressie</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Berekening</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Berekening als één regel</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Expressie bewerken</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Instellingen wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Deze berekening</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Alle berekeningen hierboven</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Alle berekeningen hieronder</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Nieuw tabblad</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Nieuw privétabblad</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Platte &amp;tekst</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Klonen...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Hernoemen...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Privé maken...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Deelvenster sluiten</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Hoofdmenu</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Naar onderen schuiven</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Hoofdregel</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Extra regel #1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Extra regel #2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Extra regel #3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Extra regel #4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Notatie en precisie</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Resultaatregel</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Notatie</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Decimalen</translation>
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
        <translation>er kon geen werkkopie van het instellingenbestand worden gemaakt</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>de instellingen konden niet worden geschreven</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>de instellingen konden niet volledig worden geschreven</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>de instellingenmap kon niet worden aangemaakt</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Niet-opgeslagen bestanden: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Gebruikersdefinities</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Deze definities zijn globaal en worden in elke sessie geladen.
Sessies kunnen ze niet wijzigen en ze gaan voor definities met dezelfde naam uit de sessie-editor.
Voer één definitie per regel in.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Voorbeelden:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valideren</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Geïmporteerde variabelen: %1
Geïmporteerde functies: %2
Geïmporteerde eenheden: %3
Regelnummers met fouten: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Deze regels bevatten fouten:
%1

De definities toch opslaan?</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Gebruikersfuncties</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Gebruikerseenheden</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Geen overeenkomst gevonden</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Gebruikersvariabelen</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Geen verbinding. Controleer je internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Kan de nieuwste beschikbare versie niet controleren.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Quarkulator %1 is up-to-date.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Er is een nieuwere versie (%1) beschikbaar.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Bezoek de website om te downloaden.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
