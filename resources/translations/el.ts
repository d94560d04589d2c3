<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en_US">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Quarkulator</source>
        <translation>Σχετικά με το Quarkulator</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The Quarkulator team</source>
        <translation>Η ομάδα του Quarkulator</translation>
    </message>
    <message>
        <source>Main author | Logo | Maintainer</source>
        <translation>Κύριος συγγραφέας | Λογότυπο | Συντηρητής</translation>
    </message>
    <message>
        <source>Core developers</source>
        <translation>Βασικοί προγραμματιστές</translation>
    </message>
    <message>
        <source>Original author</source>
        <translation>Αρχικός συγγραφέας</translation>
    </message>
    <message>
        <source>Math engine</source>
        <translation>Μηχανή υπολογισμών</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Ευχαριστίες</translation>
    </message>
    <message>
        <source>Everyone who reported an issue, tested a release or translated the program</source>
        <translation>Όλοι όσοι ανέφεραν ένα πρόβλημα, δοκίμασαν μια έκδοση ή μετέφρασαν το πρόγραμμα</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Quarkulator team</source>
        <translation>Copyright © 2026 Η ομάδα του Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is free software: you may use, copy, change and share it under the terms of the licence published with its source code.</source>
        <translation>Το Quarkulator είναι ελεύθερο λογισμικό: μπορείτε να το χρησιμοποιείτε, να το αντιγράφετε, να το τροποποιείτε και να το διανέμετε σύμφωνα με τους όρους της άδειας που δημοσιεύεται μαζί με τον πηγαίο κώδικά του.</translation>
    </message>
    <message>
        <source>It is distributed in the hope that it will be useful, but without any warranty; without even the implied warranty of merchantability or fitness for a particular purpose.</source>
        <translation>Διανέμεται με την ελπίδα ότι θα είναι χρήσιμο, αλλά χωρίς καμία εγγύηση· ακόμη και χωρίς την έμμεση εγγύηση εμπορευσιμότητας ή καταλληλότητας για συγκεκριμένο σκοπό.</translation>
    </message>
</context>
<context>
    <name>BitFieldWidget</name>
    <message>
        <source>Reset bits to zero</source>
        <translation>Μηδενισμός των bit</translation>
    </message>
    <message>
        <source>Invert bits</source>
        <translation>Αντιστροφή των bit</translation>
    </message>
    <message>
        <source>Shift bits left</source>
        <translation>Ολίσθηση των bit αριστερά</translation>
    </message>
    <message>
        <source>Shift bits right</source>
        <translation>Ολίσθηση των bit δεξιά</translation>
    </message>
</context>
<context>
    <name>Book</name>
    <message>
        <source>Index</source>
        <translation>Περιεχόμενα</translation>
    </message>
    <message>
        <source>area</source>
        <translation>εμβαδόν</translation>
    </message>
    <message>
        <source>perimeter</source>
        <translation>περίμετρος</translation>
    </message>
    <message>
        <source>diameter</source>
        <translation>διάμετρος</translation>
    </message>
    <message>
        <source>radius</source>
        <translation>ακτίνα</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>όγκος</translation>
    </message>
    <message>
        <source>surface area</source>
        <translation>εμβαδόν επιφάνειας</translation>
    </message>
    <message>
        <source>height</source>
        <translation>ύψος</translation>
    </message>
    <message>
        <source>slant height</source>
        <translation>γενέτειρα</translation>
    </message>
    <message>
        <source>face diagonal</source>
        <translation>διαγώνιος έδρας</translation>
    </message>
    <message>
        <source>space diagonal</source>
        <translation>διαγώνιος του κύβου</translation>
    </message>
    <message>
        <source>edge length</source>
        <translation>μήκος ακμής</translation>
    </message>
    <message>
        <source>arc length</source>
        <translation>μήκος τόξου</translation>
    </message>
    <message>
        <source>central angle (degrees)</source>
        <translation>επίκεντρη γωνία (μοίρες)</translation>
    </message>
    <message>
        <source>resistance</source>
        <translation>αντίσταση</translation>
    </message>
    <message>
        <source>voltage</source>
        <translation>τάση</translation>
    </message>
    <message>
        <source>current</source>
        <translation>ένταση ρεύματος</translation>
    </message>
    <message>
        <source>power</source>
        <translation>ισχύς</translation>
    </message>
    <message>
        <source>inductive reactance</source>
        <translation>επαγωγική αντίσταση</translation>
    </message>
    <message>
        <source>capacitive reactance</source>
        <translation>χωρητική αντίσταση</translation>
    </message>
    <message>
        <source>inductance</source>
        <translation>αυτεπαγωγή</translation>
    </message>
    <message>
        <source>capacitance</source>
        <translation>χωρητικότητα</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>συχνότητα</translation>
    </message>
    <message>
        <source>resonance frequency</source>
        <translation>συχνότητα συντονισμού</translation>
    </message>
    <message>
        <source>dielectric constant</source>
        <translation>διηλεκτρική σταθερά</translation>
    </message>
    <message>
        <source>outer conductor&apos;s inner diameter</source>
        <translation>εσωτερική διάμετρος του εξωτερικού αγωγού</translation>
    </message>
    <message>
        <source>inner conductor&apos;s outer diameter</source>
        <translation>εξωτερική διάμετρος του εσωτερικού αγωγού</translation>
    </message>
    <message>
        <source>speed of light</source>
        <translation>ταχύτητα του φωτός</translation>
    </message>
    <message>
        <source>input power</source>
        <translation>ισχύς εισόδου</translation>
    </message>
    <message>
        <source>reflected power</source>
        <translation>ανακλώμενη ισχύς</translation>
    </message>
    <message>
        <source>transmitted power</source>
        <translation>μεταδιδόμενη ισχύς</translation>
    </message>
    <message>
        <source>return loss</source>
        <translation>απώλειες επιστροφής</translation>
    </message>
    <message>
        <source>reflection coefficient</source>
        <translation>συντελεστής ανάκλασης</translation>
    </message>
    <message>
        <source>standing wave ratio</source>
        <translation>λόγος στάσιμου κύματος</translation>
    </message>
    <message>
        <source>normalized impedance</source>
        <translation>κανονικοποιημένη σύνθετη αντίσταση</translation>
    </message>
    <message>
        <source>frequency (Hz)</source>
        <translation>συχνότητα (Hz)</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Κύκλος</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Κώνος</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>Κύβος</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Κύλινδρος</translation>
    </message>
    <message>
        <source>Sector</source>
        <translation>Κυκλικός τομέας</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Σφαίρα</translation>
    </message>
    <message>
        <source>Quadratic Equation</source>
        <translation>Εξίσωση δευτέρου βαθμού</translation>
    </message>
    <message>
        <source>Logarithmic Base Conversion</source>
        <translation>Αλλαγή βάσης λογαρίθμου</translation>
    </message>
    <message>
        <source>Ohm&apos;s Law</source>
        <translation>Νόμος του Ohm</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Ισχύς</translation>
    </message>
    <message>
        <source>Reactance</source>
        <translation>Άεργος αντίσταση</translation>
    </message>
    <message>
        <source>Resonance</source>
        <translation>Συντονισμός</translation>
    </message>
    <message>
        <source>Radio Frequency</source>
        <translation>Ραδιοσυχνότητες</translation>
    </message>
    <message>
        <source>Characteristic Impedance (coax)</source>
        <translation>Χαρακτηριστική σύνθετη αντίσταση (ομοαξονικό)</translation>
    </message>
    <message>
        <source>Velocity of Propagation (coax)</source>
        <translation>Ταχύτητα διάδοσης (ομοαξονικό)</translation>
    </message>
    <message>
        <source>Standing Wave Ratio &amp; Return Loss</source>
        <translation>Λόγος στάσιμου κύματος &amp; απώλειες επιστροφής</translation>
    </message>
    <message>
        <source>Free Space Wavelength</source>
        <translation>Μήκος κύματος στον ελεύθερο χώρο</translation>
    </message>
    <message>
        <source>Antennas</source>
        <translation>Κεραίες</translation>
    </message>
    <message>
        <source>Algebra</source>
        <translation>Άλγεβρα</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Γεωμετρία</translation>
    </message>
    <message>
        <source>Electronics</source>
        <translation>Ηλεκτρονική</translation>
    </message>
</context>
<context>
    <name>BookDock</name>
    <message>
        <source>Formula Book</source>
        <translation>Τυπολόγιο</translation>
    </message>
</context>
<context>
    <name>ConstantCompletion</name>
    <message>
        <source>Search constants</source>
        <translation>Αναζήτηση σταθερών</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Δεν βρέθηκε αποτέλεσμα</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Mathematics</source>
        <translation>Μαθηματικά</translation>
    </message>
    <message>
        <source>Physics (CODATA 2022)</source>
        <translation>Φυσική (CODATA 2022)</translation>
    </message>
    <message>
        <source>Chemistry (IUPAC - CIAAW 2021)</source>
        <translation>Χημεία (IUPAC - CIAAW 2021)</translation>
    </message>
    <message>
        <source>Astronomy</source>
        <translation>Αστρονομία</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Χωρίς κατηγορία</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>Παγκόσμιες</translation>
    </message>
    <message>
        <source>Electromagnetic</source>
        <translation>Ηλεκτρομαγνητικές</translation>
    </message>
    <message>
        <source>Physicochemical</source>
        <translation>Φυσικοχημικές</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — General</source>
        <translation>Ατομική &amp; πυρηνική — Γενικά</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electroweak</source>
        <translation>Ατομική &amp; πυρηνική — Ηλεκτρασθενής</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Electron</source>
        <translation>Ατομική &amp; πυρηνική — Ηλεκτρόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Muon</source>
        <translation>Ατομική &amp; πυρηνική — Μιόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Tau</source>
        <translation>Ατομική &amp; πυρηνική — Ταυ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Proton</source>
        <translation>Ατομική &amp; πυρηνική — Πρωτόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Neutron</source>
        <translation>Ατομική &amp; πυρηνική — Νετρόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Deuteron</source>
        <translation>Ατομική &amp; πυρηνική — Δευτερόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Triton</source>
        <translation>Ατομική &amp; πυρηνική — Τριτόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Helion</source>
        <translation>Ατομική &amp; πυρηνική — Ηλιόνιο</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Alpha particle</source>
        <translation>Ατομική &amp; πυρηνική — Σωματίδιο άλφα</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Atomic units</source>
        <translation>Ατομική &amp; πυρηνική — Ατομικές μονάδες</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Energy conversion relationships</source>
        <translation>Ατομική &amp; πυρηνική — Σχέσεις μετατροπής ενέργειας</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — X-ray units</source>
        <translation>Ατομική &amp; πυρηνική — Μονάδες ακτίνων Χ</translation>
    </message>
    <message>
        <source>Atomic &amp; Nuclear — Magnetic shielding corrections</source>
        <translation>Ατομική &amp; πυρηνική — Διορθώσεις μαγνητικής θωράκισης</translation>
    </message>
    <message>
        <source>Masses</source>
        <translation>Μάζες</translation>
    </message>
    <message>
        <source>Lifetimes</source>
        <translation>Χρόνοι ζωής</translation>
    </message>
    <message>
        <source>Molar Masses</source>
        <translation>Γραμμομοριακές μάζες</translation>
    </message>
    <message>
        <source>Electronegativity</source>
        <translation>Ηλεκτραρνητικότητα</translation>
    </message>
    <message>
        <source>Ionization Energy</source>
        <translation>Ενέργεια ιοντισμού</translation>
    </message>
    <message>
        <source>Nominal Constants (IAU 2015)</source>
        <translation>Ονομαστικές σταθερές (IAU 2015)</translation>
    </message>
    <message>
        <source>Current Best Estimates (IAU NSFA 2026-04)</source>
        <translation>Τρέχουσες βέλτιστες εκτιμήσεις (IAU NSFA 2026-04)</translation>
    </message>
    <message>
        <source>characteristic impedance of vacuum (Z₀)</source>
        <translation>χαρακτηριστική σύνθετη αντίσταση του κενού (Z₀)</translation>
    </message>
    <message>
        <source>reduced Planck constant (ℏ)</source>
        <translation>ανηγμένη σταθερά του Planck (ℏ)</translation>
    </message>
    <message>
        <source>vacuum electric permittivity (ϵ₀)</source>
        <translation>ηλεκτρική διαπερατότητα του κενού (ϵ₀)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation (G)</source>
        <translation>σταθερά της παγκόσμιας έλξης (G)</translation>
    </message>
    <message>
        <source>vacuum magnetic permeability (μ₀)</source>
        <translation>μαγνητική διαπερατότητα του κενού (μ₀)</translation>
    </message>
    <message>
        <source>Planck constant (h)</source>
        <translation>σταθερά του Planck (h)</translation>
    </message>
    <message>
        <source>speed of light in vacuum (c)</source>
        <translation>ταχύτητα του φωτός στο κενό (c)</translation>
    </message>
    <message>
        <source>standard acceleration of gravity (gₙ)</source>
        <translation>κανονική επιτάχυνση της βαρύτητας (gₙ)</translation>
    </message>
    <message>
        <source>Newtonian constant of gravitation over h-bar c</source>
        <translation>σταθερά της παγκόσμιας έλξης διά ℏc</translation>
    </message>
    <message>
        <source>Planck length</source>
        <translation>μήκος Planck</translation>
    </message>
    <message>
        <source>Planck constant in eV/Hz (h)</source>
        <translation>σταθερά του Planck σε eV/Hz (h)</translation>
    </message>
    <message>
        <source>Planck mass</source>
        <translation>μάζα Planck</translation>
    </message>
    <message>
        <source>Planck mass energy equivalent in GeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας Planck σε GeV</translation>
    </message>
    <message>
        <source>Planck temperature</source>
        <translation>θερμοκρασία Planck</translation>
    </message>
    <message>
        <source>Planck time</source>
        <translation>χρόνος Planck</translation>
    </message>
    <message>
        <source>reduced Planck constant in eV·s (ℏ)</source>
        <translation>ανηγμένη σταθερά του Planck σε eV·s (ℏ)</translation>
    </message>
    <message>
        <source>reduced Planck constant times c in MeV·fm</source>
        <translation>ανηγμένη σταθερά του Planck επί c σε MeV·fm</translation>
    </message>
    <message>
        <source>Bohr magneton</source>
        <translation>μαγνητόνη Bohr</translation>
    </message>
    <message>
        <source>conductance quantum (G₀)</source>
        <translation>κβάντο αγωγιμότητας (G₀)</translation>
    </message>
    <message>
        <source>Coulomb constant (kₑ)</source>
        <translation>σταθερά του Coulomb (kₑ)</translation>
    </message>
    <message>
        <source>elementary charge (e)</source>
        <translation>στοιχειώδες φορτίο (e)</translation>
    </message>
    <message>
        <source>elementary charge over h-bar</source>
        <translation>στοιχειώδες φορτίο διά ℏ</translation>
    </message>
    <message>
        <source>conventional value of Josephson constant</source>
        <translation>συμβατική τιμή της σταθεράς Josephson</translation>
    </message>
    <message>
        <source>Josephson constant</source>
        <translation>σταθερά Josephson</translation>
    </message>
    <message>
        <source>conventional value of ampere-90</source>
        <translation>συμβατική τιμή του αμπέρ-90</translation>
    </message>
    <message>
        <source>conventional value of coulomb-90</source>
        <translation>συμβατική τιμή του κουλόμπ-90</translation>
    </message>
    <message>
        <source>conventional value of farad-90</source>
        <translation>συμβατική τιμή του φαράντ-90</translation>
    </message>
    <message>
        <source>conventional value of henry-90</source>
        <translation>συμβατική τιμή του χένρι-90</translation>
    </message>
    <message>
        <source>conventional value of ohm-90</source>
        <translation>συμβατική τιμή του ωμ-90</translation>
    </message>
    <message>
        <source>conventional value of volt-90</source>
        <translation>συμβατική τιμή του βολτ-90</translation>
    </message>
    <message>
        <source>conventional value of watt-90</source>
        <translation>συμβατική τιμή του βατ-90</translation>
    </message>
    <message>
        <source>magnetic flux quantum (Φ₀)</source>
        <translation>κβάντο μαγνητικής ροής (Φ₀)</translation>
    </message>
    <message>
        <source>nuclear magneton</source>
        <translation>πυρηνική μαγνητόνη</translation>
    </message>
    <message>
        <source>inverse of conductance quantum</source>
        <translation>αντίστροφο του κβάντου αγωγιμότητας</translation>
    </message>
    <message>
        <source>conventional value of von Klitzing constant</source>
        <translation>συμβατική τιμή της σταθεράς von Klitzing</translation>
    </message>
    <message>
        <source>von Klitzing constant</source>
        <translation>σταθερά von Klitzing</translation>
    </message>
    <message>
        <source>atomic unit of magnetic dipole moment</source>
        <translation>ατομική μονάδα μαγνητικής διπολικής ροπής</translation>
    </message>
    <message>
        <source>atomic unit of magnetic flux density</source>
        <translation>ατομική μονάδα πυκνότητας μαγνητικής ροής</translation>
    </message>
    <message>
        <source>Bohr magneton in eV/T</source>
        <translation>μαγνητόνη Bohr σε eV/T</translation>
    </message>
    <message>
        <source>Bohr magneton in Hz/T</source>
        <translation>μαγνητόνη Bohr σε Hz/T</translation>
    </message>
    <message>
        <source>Bohr magneton in inverse meter per tesla</source>
        <translation>μαγνητόνη Bohr σε αντίστροφο μέτρο ανά τέσλα</translation>
    </message>
    <message>
        <source>Bohr magneton in K/T</source>
        <translation>μαγνητόνη Bohr σε K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in eV/T</source>
        <translation>πυρηνική μαγνητόνη σε eV/T</translation>
    </message>
    <message>
        <source>nuclear magneton in inverse meter per tesla</source>
        <translation>πυρηνική μαγνητόνη σε αντίστροφο μέτρο ανά τέσλα</translation>
    </message>
    <message>
        <source>nuclear magneton in K/T</source>
        <translation>πυρηνική μαγνητόνη σε K/T</translation>
    </message>
    <message>
        <source>nuclear magneton in MHz/T</source>
        <translation>πυρηνική μαγνητόνη σε MHz/T</translation>
    </message>
    <message>
        <source>Bohr radius (a₀)</source>
        <translation>ακτίνα του Bohr (a₀)</translation>
    </message>
    <message>
        <source>fine-structure constant (α)</source>
        <translation>σταθερά λεπτής υφής (α)</translation>
    </message>
    <message>
        <source>Hartree energy (Eₕ)</source>
        <translation>ενέργεια Hartree (Eₕ)</translation>
    </message>
    <message>
        <source>Hartree energy in eV</source>
        <translation>ενέργεια Hartree σε eV</translation>
    </message>
    <message>
        <source>quantum of circulation</source>
        <translation>κβάντο κυκλοφορίας</translation>
    </message>
    <message>
        <source>quantum of circulation times 2</source>
        <translation>κβάντο κυκλοφορίας επί 2</translation>
    </message>
    <message>
        <source>Rydberg constant (R∞)</source>
        <translation>σταθερά Rydberg (R∞)</translation>
    </message>
    <message>
        <source>atomic mass unit-hartree relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–χάρτρι</translation>
    </message>
    <message>
        <source>atomic mass unit-hertz relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–χερτζ</translation>
    </message>
    <message>
        <source>atomic mass unit-inverse meter relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>atomic mass unit-joule relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–τζάουλ</translation>
    </message>
    <message>
        <source>atomic mass unit-kelvin relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–κέλβιν</translation>
    </message>
    <message>
        <source>atomic mass unit-kilogram relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>atomic unit of 1st hyperpolarizability</source>
        <translation>ατομική μονάδα πρώτης υπερπολωσιμότητας</translation>
    </message>
    <message>
        <source>atomic unit of 2nd hyperpolarizability</source>
        <translation>ατομική μονάδα δεύτερης υπερπολωσιμότητας</translation>
    </message>
    <message>
        <source>atomic unit of charge (e)</source>
        <translation>ατομική μονάδα φορτίου (e)</translation>
    </message>
    <message>
        <source>atomic unit of charge density</source>
        <translation>ατομική μονάδα πυκνότητας φορτίου</translation>
    </message>
    <message>
        <source>atomic unit of current</source>
        <translation>ατομική μονάδα έντασης ρεύματος</translation>
    </message>
    <message>
        <source>atomic unit of electric dipole moment</source>
        <translation>ατομική μονάδα ηλεκτρικής διπολικής ροπής</translation>
    </message>
    <message>
        <source>atomic unit of electric field</source>
        <translation>ατομική μονάδα ηλεκτρικού πεδίου</translation>
    </message>
    <message>
        <source>atomic unit of electric field gradient</source>
        <translation>ατομική μονάδα βαθμίδας ηλεκτρικού πεδίου</translation>
    </message>
    <message>
        <source>atomic unit of electric polarizability</source>
        <translation>ατομική μονάδα ηλεκτρικής πολωσιμότητας</translation>
    </message>
    <message>
        <source>atomic unit of electric potential</source>
        <translation>ατομική μονάδα ηλεκτρικού δυναμικού</translation>
    </message>
    <message>
        <source>atomic unit of electric quadrupole moment</source>
        <translation>ατομική μονάδα ηλεκτρικής τετραπολικής ροπής</translation>
    </message>
    <message>
        <source>atomic unit of action</source>
        <translation>ατομική μονάδα δράσης</translation>
    </message>
    <message>
        <source>atomic unit of energy</source>
        <translation>ατομική μονάδα ενέργειας</translation>
    </message>
    <message>
        <source>atomic unit of force</source>
        <translation>ατομική μονάδα δύναμης</translation>
    </message>
    <message>
        <source>atomic unit of length</source>
        <translation>ατομική μονάδα μήκους</translation>
    </message>
    <message>
        <source>hertz-atomic mass unit relationship</source>
        <translation>σχέση χερτζ–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>hertz-electron volt relationship</source>
        <translation>σχέση χερτζ–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>hertz-hartree relationship</source>
        <translation>σχέση χερτζ–χάρτρι</translation>
    </message>
    <message>
        <source>hertz-inverse meter relationship</source>
        <translation>σχέση χερτζ–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>hertz-joule relationship</source>
        <translation>σχέση χερτζ–τζάουλ</translation>
    </message>
    <message>
        <source>hertz-kelvin relationship</source>
        <translation>σχέση χερτζ–κέλβιν</translation>
    </message>
    <message>
        <source>hertz-kilogram relationship</source>
        <translation>σχέση χερτζ–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>hyperfine transition frequency of Cs-133</source>
        <translation>συχνότητα υπέρλεπτης μετάβασης του Cs-133</translation>
    </message>
    <message>
        <source>inverse fine-structure constant (α⁻¹)</source>
        <translation>αντίστροφη σταθερά λεπτής υφής (α⁻¹)</translation>
    </message>
    <message>
        <source>inverse meter-atomic mass unit relationship</source>
        <translation>σχέση αντίστροφο μέτρο–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>inverse meter-electron volt relationship</source>
        <translation>σχέση αντίστροφο μέτρο–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>inverse meter-hartree relationship</source>
        <translation>σχέση αντίστροφο μέτρο–χάρτρι</translation>
    </message>
    <message>
        <source>inverse meter-hertz relationship</source>
        <translation>σχέση αντίστροφο μέτρο–χερτζ</translation>
    </message>
    <message>
        <source>inverse meter-joule relationship</source>
        <translation>σχέση αντίστροφο μέτρο–τζάουλ</translation>
    </message>
    <message>
        <source>inverse meter-kelvin relationship</source>
        <translation>σχέση αντίστροφο μέτρο–κέλβιν</translation>
    </message>
    <message>
        <source>inverse meter-kilogram relationship</source>
        <translation>σχέση αντίστροφο μέτρο–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>joule-atomic mass unit relationship</source>
        <translation>σχέση τζάουλ–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>joule-electron volt relationship</source>
        <translation>σχέση τζάουλ–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>joule-hertz relationship</source>
        <translation>σχέση τζάουλ–χερτζ</translation>
    </message>
    <message>
        <source>joule-hartree relationship</source>
        <translation>σχέση τζάουλ–χάρτρι</translation>
    </message>
    <message>
        <source>joule-inverse meter relationship</source>
        <translation>σχέση τζάουλ–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>joule-kelvin relationship</source>
        <translation>σχέση τζάουλ–κέλβιν</translation>
    </message>
    <message>
        <source>joule-kilogram relationship</source>
        <translation>σχέση τζάουλ–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>kelvin-atomic mass unit relationship</source>
        <translation>σχέση κέλβιν–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>kelvin-electron volt relationship</source>
        <translation>σχέση κέλβιν–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>kelvin-hertz relationship</source>
        <translation>σχέση κέλβιν–χερτζ</translation>
    </message>
    <message>
        <source>kelvin-hartree relationship</source>
        <translation>σχέση κέλβιν–χάρτρι</translation>
    </message>
    <message>
        <source>kelvin-inverse meter relationship</source>
        <translation>σχέση κέλβιν–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>kelvin-joule relationship</source>
        <translation>σχέση κέλβιν–τζάουλ</translation>
    </message>
    <message>
        <source>kelvin-kilogram relationship</source>
        <translation>σχέση κέλβιν–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>kilogram-atomic mass unit relationship</source>
        <translation>σχέση χιλιόγραμμο–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>kilogram-electron volt relationship</source>
        <translation>σχέση χιλιόγραμμο–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>kilogram-hertz relationship</source>
        <translation>σχέση χιλιόγραμμο–χερτζ</translation>
    </message>
    <message>
        <source>kilogram-hartree relationship</source>
        <translation>σχέση χιλιόγραμμο–χάρτρι</translation>
    </message>
    <message>
        <source>kilogram-inverse meter relationship</source>
        <translation>σχέση χιλιόγραμμο–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>kilogram-joule relationship</source>
        <translation>σχέση χιλιόγραμμο–τζάουλ</translation>
    </message>
    <message>
        <source>kilogram-kelvin relationship</source>
        <translation>σχέση χιλιόγραμμο–κέλβιν</translation>
    </message>
    <message>
        <source>lattice parameter of silicon (a)</source>
        <translation>πλεγματική σταθερά του πυριτίου (a)</translation>
    </message>
    <message>
        <source>luminous efficacy</source>
        <translation>φωτεινή απόδοση</translation>
    </message>
    <message>
        <source>natural unit of energy</source>
        <translation>φυσική μονάδα ενέργειας</translation>
    </message>
    <message>
        <source>natural unit of energy in MeV</source>
        <translation>φυσική μονάδα ενέργειας σε MeV</translation>
    </message>
    <message>
        <source>natural unit of action (ℏ)</source>
        <translation>φυσική μονάδα δράσης (ℏ)</translation>
    </message>
    <message>
        <source>natural unit of action in eV·s</source>
        <translation>φυσική μονάδα δράσης σε eV·s</translation>
    </message>
    <message>
        <source>natural unit of length</source>
        <translation>φυσική μονάδα μήκους</translation>
    </message>
    <message>
        <source>natural unit of mass</source>
        <translation>φυσική μονάδα μάζας</translation>
    </message>
    <message>
        <source>natural unit of momentum</source>
        <translation>φυσική μονάδα ορμής</translation>
    </message>
    <message>
        <source>natural unit of momentum in MeV/c</source>
        <translation>φυσική μονάδα ορμής σε MeV/c</translation>
    </message>
    <message>
        <source>natural unit of time</source>
        <translation>φυσική μονάδα χρόνου</translation>
    </message>
    <message>
        <source>natural unit of velocity</source>
        <translation>φυσική μονάδα ταχύτητας</translation>
    </message>
    <message>
        <source>Rydberg constant times c in Hz</source>
        <translation>σταθερά Rydberg επί c σε Hz</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in eV</source>
        <translation>σταθερά Rydberg επί hc σε eV</translation>
    </message>
    <message>
        <source>Rydberg constant times hc in J</source>
        <translation>σταθερά Rydberg επί hc σε J</translation>
    </message>
    <message>
        <source>Fermi coupling constant</source>
        <translation>σταθερά σύζευξης Fermi</translation>
    </message>
    <message>
        <source>weak mixing angle</source>
        <translation>γωνία ασθενούς μίξης</translation>
    </message>
    <message>
        <source>W to Z mass ratio</source>
        <translation>λόγος μαζών W/Z</translation>
    </message>
    <message>
        <source>Thomson cross section (σₑ)</source>
        <translation>ενεργός διατομή Thomson (σₑ)</translation>
    </message>
    <message>
        <source>electron mass (mₑ)</source>
        <translation>μάζα του ηλεκτρονίου (mₑ)</translation>
    </message>
    <message>
        <source>electron mass in u</source>
        <translation>μάζα του ηλεκτρονίου σε u</translation>
    </message>
    <message>
        <source>electron mass energy equivalent (mₑ·c²)</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του ηλεκτρονίου (mₑ·c²)</translation>
    </message>
    <message>
        <source>electron mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του ηλεκτρονίου σε MeV</translation>
    </message>
    <message>
        <source>Compton wavelength</source>
        <translation>μήκος κύματος Compton</translation>
    </message>
    <message>
        <source>reduced Compton wavelength</source>
        <translation>ανηγμένο μήκος κύματος Compton</translation>
    </message>
    <message>
        <source>classical electron radius (rₑ)</source>
        <translation>κλασική ακτίνα του ηλεκτρονίου (rₑ)</translation>
    </message>
    <message>
        <source>electron charge to mass quotient</source>
        <translation>λόγος φορτίου προς μάζα του ηλεκτρονίου</translation>
    </message>
    <message>
        <source>electron-deuteron magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών ηλεκτρονίου/δευτερονίου</translation>
    </message>
    <message>
        <source>electron-deuteron mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/δευτερονίου</translation>
    </message>
    <message>
        <source>electron g factor (gₑ)</source>
        <translation>παράγοντας g του ηλεκτρονίου (gₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio (γₑ)</source>
        <translation>γυρομαγνητικός λόγος του ηλεκτρονίου (γₑ)</translation>
    </message>
    <message>
        <source>electron gyromagnetic ratio in MHz/T</source>
        <translation>γυρομαγνητικός λόγος του ηλεκτρονίου σε MHz/T</translation>
    </message>
    <message>
        <source>electron-helion mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/ηλιονίου</translation>
    </message>
    <message>
        <source>electron magnetic moment (μₑ)</source>
        <translation>μαγνητική ροπή του ηλεκτρονίου (μₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment anomaly (aₑ)</source>
        <translation>ανωμαλία της μαγνητικής ροπής του ηλεκτρονίου (aₑ)</translation>
    </message>
    <message>
        <source>electron magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του ηλεκτρονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>electron magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του ηλεκτρονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>electron molar mass (Mₑ)</source>
        <translation>γραμμομοριακή μάζα του ηλεκτρονίου (Mₑ)</translation>
    </message>
    <message>
        <source>electron-muon magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών ηλεκτρονίου/μιονίου</translation>
    </message>
    <message>
        <source>electron-muon mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/μιονίου</translation>
    </message>
    <message>
        <source>electron-neutron magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών ηλεκτρονίου/νετρονίου</translation>
    </message>
    <message>
        <source>electron-neutron mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/νετρονίου</translation>
    </message>
    <message>
        <source>electron-proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών ηλεκτρονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>electron-proton mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>electron relative atomic mass (Ar(e))</source>
        <translation>σχετική ατομική μάζα του ηλεκτρονίου (Ar(e))</translation>
    </message>
    <message>
        <source>electron-tau mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/ταυ</translation>
    </message>
    <message>
        <source>electron to alpha particle mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/σωματιδίου άλφα</translation>
    </message>
    <message>
        <source>electron to shielded helion magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών ηλεκτρονίου/θωρακισμένου ηλιονίου</translation>
    </message>
    <message>
        <source>electron to shielded proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών ηλεκτρονίου/θωρακισμένου πρωτονίου</translation>
    </message>
    <message>
        <source>electron-triton mass ratio</source>
        <translation>λόγος μαζών ηλεκτρονίου/τριτονίου</translation>
    </message>
    <message>
        <source>electron volt-atomic mass unit relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>electron volt-hartree relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–χάρτρι</translation>
    </message>
    <message>
        <source>electron volt-hertz relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–χερτζ</translation>
    </message>
    <message>
        <source>electron volt-inverse meter relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>electron volt-joule relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–τζάουλ</translation>
    </message>
    <message>
        <source>electron volt-kelvin relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–κέλβιν</translation>
    </message>
    <message>
        <source>electron volt-kilogram relationship</source>
        <translation>σχέση ηλεκτρονιοβόλτ–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>hartree-atomic mass unit relationship</source>
        <translation>σχέση χάρτρι–μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>hartree-electron volt relationship</source>
        <translation>σχέση χάρτρι–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>muon Compton wavelength</source>
        <translation>μήκος κύματος Compton του μιονίου</translation>
    </message>
    <message>
        <source>muon-electron mass ratio</source>
        <translation>λόγος μαζών μιονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>muon g factor</source>
        <translation>παράγοντας g του μιονίου</translation>
    </message>
    <message>
        <source>muon magnetic moment</source>
        <translation>μαγνητική ροπή του μιονίου</translation>
    </message>
    <message>
        <source>muon magnetic moment anomaly</source>
        <translation>ανωμαλία της μαγνητικής ροπής του μιονίου</translation>
    </message>
    <message>
        <source>muon magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του μιονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>muon magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του μιονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>muon mass</source>
        <translation>μάζα του μιονίου</translation>
    </message>
    <message>
        <source>muon mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του μιονίου</translation>
    </message>
    <message>
        <source>muon mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του μιονίου σε MeV</translation>
    </message>
    <message>
        <source>muon mass in u</source>
        <translation>μάζα του μιονίου σε u</translation>
    </message>
    <message>
        <source>muon molar mass</source>
        <translation>γραμμομοριακή μάζα του μιονίου</translation>
    </message>
    <message>
        <source>muon-neutron mass ratio</source>
        <translation>λόγος μαζών μιονίου/νετρονίου</translation>
    </message>
    <message>
        <source>muon-proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών μιονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>muon-proton mass ratio</source>
        <translation>λόγος μαζών μιονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>muon-tau mass ratio</source>
        <translation>λόγος μαζών μιονίου/ταυ</translation>
    </message>
    <message>
        <source>reduced muon Compton wavelength</source>
        <translation>ανηγμένο μήκος κύματος Compton του μιονίου</translation>
    </message>
    <message>
        <source>reduced tau Compton wavelength</source>
        <translation>ανηγμένο μήκος κύματος Compton του ταυ</translation>
    </message>
    <message>
        <source>tau Compton wavelength</source>
        <translation>μήκος κύματος Compton του ταυ</translation>
    </message>
    <message>
        <source>tau-electron mass ratio</source>
        <translation>λόγος μαζών ταυ/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>tau mass</source>
        <translation>μάζα του ταυ</translation>
    </message>
    <message>
        <source>tau mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του ταυ</translation>
    </message>
    <message>
        <source>tau mass in u</source>
        <translation>μάζα του ταυ σε u</translation>
    </message>
    <message>
        <source>tau molar mass</source>
        <translation>γραμμομοριακή μάζα του ταυ</translation>
    </message>
    <message>
        <source>tau-muon mass ratio</source>
        <translation>λόγος μαζών ταυ/μιονίου</translation>
    </message>
    <message>
        <source>tau-neutron mass ratio</source>
        <translation>λόγος μαζών ταυ/νετρονίου</translation>
    </message>
    <message>
        <source>tau-proton mass ratio</source>
        <translation>λόγος μαζών ταυ/πρωτονίου</translation>
    </message>
    <message>
        <source>proton charge to mass quotient</source>
        <translation>λόγος φορτίου προς μάζα του πρωτονίου</translation>
    </message>
    <message>
        <source>proton Compton wavelength</source>
        <translation>μήκος κύματος Compton του πρωτονίου</translation>
    </message>
    <message>
        <source>proton-electron mass ratio</source>
        <translation>λόγος μαζών πρωτονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>proton g factor (gₚ)</source>
        <translation>παράγοντας g του πρωτονίου (gₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio (γₚ)</source>
        <translation>γυρομαγνητικός λόγος του πρωτονίου (γₚ)</translation>
    </message>
    <message>
        <source>proton gyromagnetic ratio in MHz/T</source>
        <translation>γυρομαγνητικός λόγος του πρωτονίου σε MHz/T</translation>
    </message>
    <message>
        <source>proton magnetic moment (μₚ)</source>
        <translation>μαγνητική ροπή του πρωτονίου (μₚ)</translation>
    </message>
    <message>
        <source>proton magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του πρωτονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>proton magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του πρωτονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>proton magnetic shielding correction</source>
        <translation>διόρθωση μαγνητικής θωράκισης του πρωτονίου</translation>
    </message>
    <message>
        <source>proton mass (mₚ)</source>
        <translation>μάζα του πρωτονίου (mₚ)</translation>
    </message>
    <message>
        <source>proton mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του πρωτονίου</translation>
    </message>
    <message>
        <source>proton mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του πρωτονίου σε MeV</translation>
    </message>
    <message>
        <source>proton mass in u</source>
        <translation>μάζα του πρωτονίου σε u</translation>
    </message>
    <message>
        <source>proton molar mass (Mₚ)</source>
        <translation>γραμμομοριακή μάζα του πρωτονίου (Mₚ)</translation>
    </message>
    <message>
        <source>proton-muon mass ratio</source>
        <translation>λόγος μαζών πρωτονίου/μιονίου</translation>
    </message>
    <message>
        <source>proton-neutron magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών πρωτονίου/νετρονίου</translation>
    </message>
    <message>
        <source>proton-neutron mass ratio</source>
        <translation>λόγος μαζών πρωτονίου/νετρονίου</translation>
    </message>
    <message>
        <source>proton relative atomic mass (Ar(p))</source>
        <translation>σχετική ατομική μάζα του πρωτονίου (Ar(p))</translation>
    </message>
    <message>
        <source>proton rms charge radius</source>
        <translation>ενεργός (rms) ακτίνα φορτίου του πρωτονίου</translation>
    </message>
    <message>
        <source>proton-tau mass ratio</source>
        <translation>λόγος μαζών πρωτονίου/ταυ</translation>
    </message>
    <message>
        <source>reduced proton Compton wavelength</source>
        <translation>ανηγμένο μήκος κύματος Compton του πρωτονίου</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio</source>
        <translation>γυρομαγνητικός λόγος του θωρακισμένου πρωτονίου</translation>
    </message>
    <message>
        <source>shielded proton gyromagnetic ratio in MHz/T</source>
        <translation>γυρομαγνητικός λόγος του θωρακισμένου πρωτονίου σε MHz/T</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment</source>
        <translation>μαγνητική ροπή του θωρακισμένου πρωτονίου</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του θωρακισμένου πρωτονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>shielded proton magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του θωρακισμένου πρωτονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>neutron Compton wavelength</source>
        <translation>μήκος κύματος Compton του νετρονίου</translation>
    </message>
    <message>
        <source>neutron-electron magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών νετρονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>neutron-electron mass ratio</source>
        <translation>λόγος μαζών νετρονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>neutron g factor (gₙ)</source>
        <translation>παράγοντας g του νετρονίου (gₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio (γₙ)</source>
        <translation>γυρομαγνητικός λόγος του νετρονίου (γₙ)</translation>
    </message>
    <message>
        <source>neutron gyromagnetic ratio in MHz/T</source>
        <translation>γυρομαγνητικός λόγος του νετρονίου σε MHz/T</translation>
    </message>
    <message>
        <source>neutron magnetic moment (μₙ)</source>
        <translation>μαγνητική ροπή του νετρονίου (μₙ)</translation>
    </message>
    <message>
        <source>neutron magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του νετρονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>neutron magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του νετρονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>neutron mass (mₙ)</source>
        <translation>μάζα του νετρονίου (mₙ)</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του νετρονίου</translation>
    </message>
    <message>
        <source>neutron mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του νετρονίου σε MeV</translation>
    </message>
    <message>
        <source>neutron mass in u</source>
        <translation>μάζα του νετρονίου σε u</translation>
    </message>
    <message>
        <source>neutron molar mass (Mₙ)</source>
        <translation>γραμμομοριακή μάζα του νετρονίου (Mₙ)</translation>
    </message>
    <message>
        <source>neutron-muon mass ratio</source>
        <translation>λόγος μαζών νετρονίου/μιονίου</translation>
    </message>
    <message>
        <source>neutron-proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών νετρονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>neutron-proton mass difference</source>
        <translation>διαφορά μαζών νετρονίου–πρωτονίου</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της διαφοράς μαζών νετρονίου–πρωτονίου</translation>
    </message>
    <message>
        <source>neutron-proton mass difference energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της διαφοράς μαζών νετρονίου–πρωτονίου σε MeV</translation>
    </message>
    <message>
        <source>neutron-proton mass difference in u</source>
        <translation>διαφορά μαζών νετρονίου–πρωτονίου σε u</translation>
    </message>
    <message>
        <source>neutron-proton mass ratio</source>
        <translation>λόγος μαζών νετρονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>neutron relative atomic mass (Ar(n))</source>
        <translation>σχετική ατομική μάζα του νετρονίου (Ar(n))</translation>
    </message>
    <message>
        <source>neutron-tau mass ratio</source>
        <translation>λόγος μαζών νετρονίου/ταυ</translation>
    </message>
    <message>
        <source>neutron to shielded proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών νετρονίου/θωρακισμένου πρωτονίου</translation>
    </message>
    <message>
        <source>reduced neutron Compton wavelength</source>
        <translation>ανηγμένο μήκος κύματος Compton του νετρονίου</translation>
    </message>
    <message>
        <source>deuteron-electron magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών δευτερονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>deuteron-electron mass ratio</source>
        <translation>λόγος μαζών δευτερονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>deuteron g factor</source>
        <translation>παράγοντας g του δευτερονίου</translation>
    </message>
    <message>
        <source>deuteron magnetic moment</source>
        <translation>μαγνητική ροπή του δευτερονίου</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του δευτερονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>deuteron magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του δευτερονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>deuteron mass</source>
        <translation>μάζα του δευτερονίου</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του δευτερονίου</translation>
    </message>
    <message>
        <source>deuteron mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του δευτερονίου σε MeV</translation>
    </message>
    <message>
        <source>deuteron mass in u</source>
        <translation>μάζα του δευτερονίου σε u</translation>
    </message>
    <message>
        <source>deuteron molar mass</source>
        <translation>γραμμομοριακή μάζα του δευτερονίου</translation>
    </message>
    <message>
        <source>deuteron-neutron magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών δευτερονίου/νετρονίου</translation>
    </message>
    <message>
        <source>deuteron-proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών δευτερονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>deuteron-proton mass ratio</source>
        <translation>λόγος μαζών δευτερονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>deuteron relative atomic mass (Ar(d))</source>
        <translation>σχετική ατομική μάζα του δευτερονίου (Ar(d))</translation>
    </message>
    <message>
        <source>deuteron rms charge radius</source>
        <translation>ενεργός (rms) ακτίνα φορτίου του δευτερονίου</translation>
    </message>
    <message>
        <source>triton-electron mass ratio</source>
        <translation>λόγος μαζών τριτονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>triton g factor (gₜ)</source>
        <translation>παράγοντας g του τριτονίου (gₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment (μₜ)</source>
        <translation>μαγνητική ροπή του τριτονίου (μₜ)</translation>
    </message>
    <message>
        <source>triton magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του τριτονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>triton magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του τριτονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>triton mass (mₜ)</source>
        <translation>μάζα του τριτονίου (mₜ)</translation>
    </message>
    <message>
        <source>triton mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του τριτονίου</translation>
    </message>
    <message>
        <source>triton mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του τριτονίου σε MeV</translation>
    </message>
    <message>
        <source>triton mass in u</source>
        <translation>μάζα του τριτονίου σε u</translation>
    </message>
    <message>
        <source>triton molar mass (Mₜ)</source>
        <translation>γραμμομοριακή μάζα του τριτονίου (Mₜ)</translation>
    </message>
    <message>
        <source>triton-proton mass ratio</source>
        <translation>λόγος μαζών τριτονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>triton relative atomic mass (Ar(t))</source>
        <translation>σχετική ατομική μάζα του τριτονίου (Ar(t))</translation>
    </message>
    <message>
        <source>triton to proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών τριτονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>helion-electron mass ratio</source>
        <translation>λόγος μαζών ηλιονίου/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>helion g factor (gₕ)</source>
        <translation>παράγοντας g του ηλιονίου (gₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment (μₕ)</source>
        <translation>μαγνητική ροπή του ηλιονίου (μₕ)</translation>
    </message>
    <message>
        <source>helion magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του ηλιονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>helion magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του ηλιονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>helion mass (mₕ)</source>
        <translation>μάζα του ηλιονίου (mₕ)</translation>
    </message>
    <message>
        <source>helion mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του ηλιονίου</translation>
    </message>
    <message>
        <source>helion mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του ηλιονίου σε MeV</translation>
    </message>
    <message>
        <source>helion mass in u</source>
        <translation>μάζα του ηλιονίου σε u</translation>
    </message>
    <message>
        <source>helion molar mass (Mₕ)</source>
        <translation>γραμμομοριακή μάζα του ηλιονίου (Mₕ)</translation>
    </message>
    <message>
        <source>helion-proton mass ratio</source>
        <translation>λόγος μαζών ηλιονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>helion relative atomic mass (Ar(h))</source>
        <translation>σχετική ατομική μάζα του ηλιονίου (Ar(h))</translation>
    </message>
    <message>
        <source>helion shielding shift</source>
        <translation>μετατόπιση θωράκισης του ηλιονίου</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio</source>
        <translation>γυρομαγνητικός λόγος του θωρακισμένου ηλιονίου</translation>
    </message>
    <message>
        <source>shielded helion gyromagnetic ratio in MHz/T</source>
        <translation>γυρομαγνητικός λόγος του θωρακισμένου ηλιονίου σε MHz/T</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment</source>
        <translation>μαγνητική ροπή του θωρακισμένου ηλιονίου</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to Bohr magneton ratio</source>
        <translation>μαγνητική ροπή του θωρακισμένου ηλιονίου σε μαγνητόνες Bohr</translation>
    </message>
    <message>
        <source>shielded helion magnetic moment to nuclear magneton ratio</source>
        <translation>μαγνητική ροπή του θωρακισμένου ηλιονίου σε πυρηνικές μαγνητόνες</translation>
    </message>
    <message>
        <source>shielded helion to proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών θωρακισμένου ηλιονίου/πρωτονίου</translation>
    </message>
    <message>
        <source>shielded helion to shielded proton magnetic moment ratio</source>
        <translation>λόγος μαγνητικών ροπών θωρακισμένου ηλιονίου/θωρακισμένου πρωτονίου</translation>
    </message>
    <message>
        <source>alpha particle mass</source>
        <translation>μάζα του σωματιδίου άλφα</translation>
    </message>
    <message>
        <source>alpha particle mass in u</source>
        <translation>μάζα του σωματιδίου άλφα σε u</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του σωματιδίου άλφα</translation>
    </message>
    <message>
        <source>alpha particle mass energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της μάζας του σωματιδίου άλφα σε MeV</translation>
    </message>
    <message>
        <source>alpha particle-electron mass ratio</source>
        <translation>λόγος μαζών σωματιδίου άλφα/ηλεκτρονίου</translation>
    </message>
    <message>
        <source>alpha particle-proton mass ratio</source>
        <translation>λόγος μαζών σωματιδίου άλφα/πρωτονίου</translation>
    </message>
    <message>
        <source>alpha particle rms charge radius</source>
        <translation>ενεργός (rms) ακτίνα φορτίου του σωματιδίου άλφα</translation>
    </message>
    <message>
        <source>alpha particle molar mass</source>
        <translation>γραμμομοριακή μάζα του σωματιδίου άλφα</translation>
    </message>
    <message>
        <source>alpha particle relative atomic mass (Ar(α))</source>
        <translation>σχετική ατομική μάζα του σωματιδίου άλφα (Ar(α))</translation>
    </message>
    <message>
        <source>atomic mass constant (mᵤ)</source>
        <translation>σταθερά ατομικής μάζας (mᵤ)</translation>
    </message>
    <message>
        <source>Avogadro constant</source>
        <translation>σταθερά Avogadro</translation>
    </message>
    <message>
        <source>Boltzmann constant (k)</source>
        <translation>σταθερά Boltzmann (k)</translation>
    </message>
    <message>
        <source>Boltzmann constant in eV/K</source>
        <translation>σταθερά Boltzmann σε eV/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in Hz/K</source>
        <translation>σταθερά Boltzmann σε Hz/K</translation>
    </message>
    <message>
        <source>Boltzmann constant in inverse meter per kelvin</source>
        <translation>σταθερά Boltzmann σε αντίστροφο μέτρο ανά κέλβιν</translation>
    </message>
    <message>
        <source>electron volt (eV)</source>
        <translation>ηλεκτρονιοβόλτ (eV)</translation>
    </message>
    <message>
        <source>Faraday constant (F)</source>
        <translation>σταθερά Faraday (F)</translation>
    </message>
    <message>
        <source>first radiation constant (c₁)</source>
        <translation>πρώτη σταθερά ακτινοβολίας (c₁)</translation>
    </message>
    <message>
        <source>first radiation constant for spectral radiance</source>
        <translation>πρώτη σταθερά ακτινοβολίας για τη φασματική ακτινοβολία</translation>
    </message>
    <message>
        <source>molar gas constant (R)</source>
        <translation>παγκόσμια σταθερά των αερίων (R)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 100 kPa)</source>
        <translation>σταθερά Loschmidt (n₀, 273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Loschmidt constant (n₀, 273.15 K, 101.325 kPa)</source>
        <translation>σταθερά Loschmidt (n₀, 273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar Planck constant</source>
        <translation>γραμμομοριακή σταθερά Planck</translation>
    </message>
    <message>
        <source>second radiation constant (c₂)</source>
        <translation>δεύτερη σταθερά ακτινοβολίας (c₂)</translation>
    </message>
    <message>
        <source>Stefan-Boltzmann constant (σ)</source>
        <translation>σταθερά Stefan-Boltzmann (σ)</translation>
    </message>
    <message>
        <source>lattice spacing of ideal Si (d₂₂₀)</source>
        <translation>απόσταση πλεγματικών επιπέδων ιδανικού Si (d₂₂₀)</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent</source>
        <translation>ενεργειακό ισοδύναμο της σταθεράς ατομικής μάζας</translation>
    </message>
    <message>
        <source>atomic mass constant energy equivalent in MeV</source>
        <translation>ενεργειακό ισοδύναμο της σταθεράς ατομικής μάζας σε MeV</translation>
    </message>
    <message>
        <source>atomic mass unit-electron volt relationship</source>
        <translation>σχέση μονάδα ατομικής μάζας–ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>molar mass constant (Mᵤ)</source>
        <translation>σταθερά γραμμομοριακής μάζας (Mᵤ)</translation>
    </message>
    <message>
        <source>molar mass of carbon-12</source>
        <translation>γραμμομοριακή μάζα του άνθρακα-12</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 100 kPa)</source>
        <translation>γραμμομοριακός όγκος ιδανικού αερίου (273,15 K, 100 kPa)</translation>
    </message>
    <message>
        <source>molar volume of ideal gas (273.15 K, 101.325 kPa)</source>
        <translation>γραμμομοριακός όγκος ιδανικού αερίου (273,15 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>molar volume of silicon</source>
        <translation>γραμμομοριακός όγκος του πυριτίου</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 100 kPa)</source>
        <translation>σταθερά Sackur-Tetrode (1 K, 100 kPa)</translation>
    </message>
    <message>
        <source>Sackur-Tetrode constant (1 K, 101.325 kPa)</source>
        <translation>σταθερά Sackur-Tetrode (1 K, 101,325 kPa)</translation>
    </message>
    <message>
        <source>Wien frequency displacement law constant</source>
        <translation>σταθερά του νόμου μετατόπισης του Wien (συχνότητα)</translation>
    </message>
    <message>
        <source>Wien wavelength displacement law constant</source>
        <translation>σταθερά του νόμου μετατόπισης του Wien (μήκος κύματος)</translation>
    </message>
    <message>
        <source>standard atmosphere (atm)</source>
        <translation>κανονική ατμόσφαιρα (atm)</translation>
    </message>
    <message>
        <source>standard-state pressure (p°)</source>
        <translation>πίεση πρότυπης κατάστασης (p°)</translation>
    </message>
    <message>
        <source>Angstrom star (Å*)</source>
        <translation>άνγκστρεμ αστέρι (Å*)</translation>
    </message>
    <message>
        <source>Copper x unit</source>
        <translation>μονάδα x χαλκού</translation>
    </message>
    <message>
        <source>Molybdenum x unit</source>
        <translation>μονάδα x μολυβδαινίου</translation>
    </message>
    <message>
        <source>atomic unit of magnetizability</source>
        <translation>ατομική μονάδα μαγνητισιμότητας</translation>
    </message>
    <message>
        <source>atomic unit of mass (mₑ)</source>
        <translation>ατομική μονάδα μάζας (mₑ)</translation>
    </message>
    <message>
        <source>atomic unit of momentum</source>
        <translation>ατομική μονάδα ορμής</translation>
    </message>
    <message>
        <source>atomic unit of permittivity</source>
        <translation>ατομική μονάδα διηλεκτρικής σταθεράς</translation>
    </message>
    <message>
        <source>atomic unit of time</source>
        <translation>ατομική μονάδα χρόνου</translation>
    </message>
    <message>
        <source>atomic unit of velocity</source>
        <translation>ατομική μονάδα ταχύτητας</translation>
    </message>
    <message>
        <source>hartree-hertz relationship</source>
        <translation>σχέση χάρτρι–χερτζ</translation>
    </message>
    <message>
        <source>hartree-inverse meter relationship</source>
        <translation>σχέση χάρτρι–αντίστροφο μέτρο</translation>
    </message>
    <message>
        <source>hartree-joule relationship</source>
        <translation>σχέση χάρτρι–τζάουλ</translation>
    </message>
    <message>
        <source>hartree-kelvin relationship</source>
        <translation>σχέση χάρτρι–κέλβιν</translation>
    </message>
    <message>
        <source>hartree-kilogram relationship</source>
        <translation>σχέση χάρτρι–χιλιόγραμμο</translation>
    </message>
    <message>
        <source>shielding difference of d and p in HD</source>
        <translation>διαφορά θωράκισης d και p στο HD</translation>
    </message>
    <message>
        <source>shielding difference of t and p in HT</source>
        <translation>διαφορά θωράκισης t και p στο HT</translation>
    </message>
    <message>
        <source>pi (π)</source>
        <translation>πι (π)</translation>
    </message>
    <message>
        <source>Euler&apos;s number (e)</source>
        <translation>αριθμός του Euler (e)</translation>
    </message>
    <message>
        <source>golden ratio (φ)</source>
        <translation>χρυσή τομή (φ)</translation>
    </message>
    <message>
        <source>Euler-Mascheroni constant (γ)</source>
        <translation>σταθερά Euler-Mascheroni (γ)</translation>
    </message>
    <message>
        <source>nominal solar radius</source>
        <translation>ονομαστική ηλιακή ακτίνα</translation>
    </message>
    <message>
        <source>nominal solar total irradiance</source>
        <translation>ονομαστική συνολική ηλιακή ακτινοβολία</translation>
    </message>
    <message>
        <source>nominal solar luminosity</source>
        <translation>ονομαστική ηλιακή φωτεινότητα</translation>
    </message>
    <message>
        <source>nominal solar effective temperature</source>
        <translation>ονομαστική ενεργός θερμοκρασία του Ήλιου</translation>
    </message>
    <message>
        <source>nominal solar mass parameter</source>
        <translation>ονομαστική παράμετρος μάζας του Ήλιου</translation>
    </message>
    <message>
        <source>nominal terrestrial equatorial radius</source>
        <translation>ονομαστική ισημερινή ακτίνα της Γης</translation>
    </message>
    <message>
        <source>nominal terrestrial polar radius</source>
        <translation>ονομαστική πολική ακτίνα της Γης</translation>
    </message>
    <message>
        <source>nominal terrestrial mass parameter</source>
        <translation>ονομαστική παράμετρος μάζας της Γης</translation>
    </message>
    <message>
        <source>nominal jovian equatorial radius</source>
        <translation>ονομαστική ισημερινή ακτίνα του Δία</translation>
    </message>
    <message>
        <source>nominal jovian polar radius</source>
        <translation>ονομαστική πολική ακτίνα του Δία</translation>
    </message>
    <message>
        <source>nominal jovian mass parameter</source>
        <translation>ονομαστική παράμετρος μάζας του Δία</translation>
    </message>
    <message>
        <source>average value of one minus the rate of TCG relative to TCB</source>
        <translation>μέση τιμή του ένα μείον τον ρυθμό του TCG ως προς τον TCB</translation>
    </message>
    <message>
        <source>solar mass parameter (TCB-compatible)</source>
        <translation>παράμετρος μάζας του Ήλιου (συμβατή με TCB)</translation>
    </message>
    <message>
        <source>solar mass parameter (TDB-compatible)</source>
        <translation>παράμετρος μάζας του Ήλιου (συμβατή με TDB)</translation>
    </message>
    <message>
        <source>equatorial radius of the Earth (TT-compatible)</source>
        <translation>ισημερινή ακτίνα της Γης (συμβατή με TT)</translation>
    </message>
    <message>
        <source>dynamical form factor of the Earth</source>
        <translation>δυναμικός συντελεστής σχήματος της Γης</translation>
    </message>
    <message>
        <source>time rate of change in the dynamical form factor of the Earth</source>
        <translation>χρονικός ρυθμός μεταβολής του δυναμικού συντελεστή σχήματος της Γης</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TCB-compatible)</source>
        <translation>γεωκεντρική σταθερά βαρύτητας (συμβατή με TCB)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TT-compatible)</source>
        <translation>γεωκεντρική σταθερά βαρύτητας (συμβατή με TT)</translation>
    </message>
    <message>
        <source>geocentric gravitational constant (TDB-compatible)</source>
        <translation>γεωκεντρική σταθερά βαρύτητας (συμβατή με TDB)</translation>
    </message>
    <message>
        <source>potential of the geoid</source>
        <translation>δυναμικό του γεωειδούς</translation>
    </message>
    <message>
        <source>nominal mean angular velocity of the Earth (TT-compatible)</source>
        <translation>ονομαστική μέση γωνιακή ταχύτητα της Γης (συμβατή με TT)</translation>
    </message>
    <message>
        <source>ratio mass of the Moon to the Earth</source>
        <translation>λόγος μαζών Σελήνης/Γης</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mercury</source>
        <translation>λόγος μαζών Ήλιου/Ερμή</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Venus</source>
        <translation>λόγος μαζών Ήλιου/Αφροδίτης</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Mars</source>
        <translation>λόγος μαζών Ήλιου/Άρη</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Jupiter</source>
        <translation>λόγος μαζών Ήλιου/Δία</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Saturn</source>
        <translation>λόγος μαζών Ήλιου/Κρόνου</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Uranus</source>
        <translation>λόγος μαζών Ήλιου/Ουρανού</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to Neptune</source>
        <translation>λόγος μαζών Ήλιου/Ποσειδώνα</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (134340) Pluto</source>
        <translation>λόγος μαζών Ήλιου/(134340) Πλούτωνα</translation>
    </message>
    <message>
        <source>ratio of the mass of the Sun to (136199) Eris</source>
        <translation>λόγος μαζών Ήλιου/(136199) Έριδας</translation>
    </message>
    <message>
        <source>ratio of the mass of (1) Ceres to the Sun</source>
        <translation>λόγος μαζών (1) Δήμητρας/Ήλιου</translation>
    </message>
    <message>
        <source>ratio of the mass of (2) Pallas to the Sun</source>
        <translation>λόγος μαζών (2) Παλλάδας/Ήλιου</translation>
    </message>
    <message>
        <source>ratio of the mass of (4) Vesta to the Sun</source>
        <translation>λόγος μαζών (4) Εστίας/Ήλιου</translation>
    </message>
    <message>
        <source>mean obliquity of the ecliptic at J2000.0</source>
        <translation>μέση λόξωση της εκλειπτικής στο J2000.0</translation>
    </message>
</context>
<context>
    <name>ConstantsWidget</name>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>Subdomain</source>
        <translation>Υποτομέας</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Δεν βρέθηκε αποτέλεσμα</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Σταθερές</translation>
    </message>
</context>
<context>
    <name>CustomKeypadDialog</name>
    <message>
        <source>Basic</source>
        <translation>Βασικό</translation>
    </message>
    <message>
        <source>Scientific (wide)</source>
        <translation>Επιστημονικό (φαρδύ)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Επιστημονικό (στενό)</translation>
    </message>
    <message>
        <source>Custom Keypad</source>
        <translation>Προσαρμοσμένο πληκτρολόγιο</translation>
    </message>
    <message>
        <source>Copy Preset</source>
        <translation>Αντιγραφή προτύπου</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Γραμμές:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Στήλες:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Πρότυπο:</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Στήλη</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Ετικέτα</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Συμπεριφορά</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Κείμενο</translation>
    </message>
    <message>
        <source>Click Copy Preset to replace the table with the selected layout.</source>
        <translation>Πατήστε «Αντιγραφή προτύπου» για να αντικαταστήσετε τον πίνακα με την επιλεγμένη διάταξη.</translation>
    </message>
    <message>
        <source>Double-click a Label or Text cell to edit it. Label is shown on the button. Text is inserted into the expression.</source>
        <translation>Κάντε διπλό κλικ σε ένα κελί «Ετικέτα» ή «Κείμενο» για να το επεξεργαστείτε. Η ετικέτα εμφανίζεται πάνω στο πλήκτρο, το κείμενο εισάγεται στην παράσταση.</translation>
    </message>
</context>
<context>
    <name>DiagnosticsDialog</name>
    <message>
        <source>App Diagnostics</source>
        <translation>Διαγνωστικά εφαρμογής</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Αντιγραφή στο πρόχειρο</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>second</source>
        <translation>δευτερόλεπτο</translation>
    </message>
    <message>
        <source>metre</source>
        <translation>μέτρο</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>χιλιόγραμμο</translation>
    </message>
    <message>
        <source>Ampere</source>
        <translation>αμπέρ</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>κέλβιν</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>γραμμομόριο</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>καντέλα</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>ακτίνιο</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>στερακτίνιο</translation>
    </message>
    <message>
        <source>Hertz</source>
        <translation>χερτζ</translation>
    </message>
    <message>
        <source>Newton</source>
        <translation>νιούτον</translation>
    </message>
    <message>
        <source>Pascal</source>
        <translation>πασκάλ</translation>
    </message>
    <message>
        <source>Joule</source>
        <translation>τζάουλ</translation>
    </message>
    <message>
        <source>Watt</source>
        <translation>βατ</translation>
    </message>
    <message>
        <source>Coulomb</source>
        <translation>κουλόμπ</translation>
    </message>
    <message>
        <source>Volt</source>
        <translation>βολτ</translation>
    </message>
    <message>
        <source>Farad</source>
        <translation>φαράντ</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>ωμ</translation>
    </message>
    <message>
        <source>Siemens</source>
        <translation>ζίμενς</translation>
    </message>
    <message>
        <source>Weber</source>
        <translation>βέμπερ</translation>
    </message>
    <message>
        <source>Tesla</source>
        <translation>τέσλα</translation>
    </message>
    <message>
        <source>Henry</source>
        <translation>χένρι</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>βαθμός Κελσίου</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>λούμεν</translation>
    </message>
    <message>
        <source>lux</source>
        <translation>λουξ</translation>
    </message>
    <message>
        <source>Becquerel</source>
        <translation>μπεκερέλ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>γκρέι</translation>
    </message>
    <message>
        <source>sievert</source>
        <translation>σίβερτ</translation>
    </message>
    <message>
        <source>katal</source>
        <translation>κατάλ</translation>
    </message>
    <message>
        <source>cubic metre</source>
        <translation>κυβικό μέτρο</translation>
    </message>
    <message>
        <source>cubic millimetre</source>
        <translation>κυβικό χιλιοστόμετρο</translation>
    </message>
    <message>
        <source>cubic centimetre</source>
        <translation>κυβικό εκατοστόμετρο</translation>
    </message>
    <message>
        <source>cubic decimetre</source>
        <translation>κυβικό δεκατόμετρο</translation>
    </message>
    <message>
        <source>cubic kilometre</source>
        <translation>κυβικό χιλιόμετρο</translation>
    </message>
    <message>
        <source>square millimetre</source>
        <translation>τετραγωνικό χιλιοστόμετρο</translation>
    </message>
    <message>
        <source>square kilometre</source>
        <translation>τετραγωνικό χιλιόμετρο</translation>
    </message>
    <message>
        <source>square metre</source>
        <translation>τετραγωνικό μέτρο</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>λεπτό</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ώρα</translation>
    </message>
    <message>
        <source>day</source>
        <translation>ημέρα</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>αστρονομική μονάδα</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>μοίρα</translation>
    </message>
    <message>
        <source>arcminute</source>
        <translation>λεπτό τόξου</translation>
    </message>
    <message>
        <source>arcsecond</source>
        <translation>δευτερόλεπτο τόξου</translation>
    </message>
    <message>
        <source>milliarcsecond</source>
        <translation>χιλιοστό του δευτερολέπτου τόξου</translation>
    </message>
    <message>
        <source>microarcsecond</source>
        <translation>εκατομμυριοστό του δευτερολέπτου τόξου</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>εκτάριο</translation>
    </message>
    <message>
        <source>litre</source>
        <translation>λίτρο</translation>
    </message>
    <message>
        <source>tonne</source>
        <translation>τόνος</translation>
    </message>
    <message>
        <source>Dalton</source>
        <translation>ντάλτον</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>ηλεκτρονιοβόλτ</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>έικρ</translation>
    </message>
    <message>
        <source>Angstrom</source>
        <translation>άνγκστρεμ</translation>
    </message>
    <message>
        <source>atmosphere</source>
        <translation>ατμόσφαιρα</translation>
    </message>
    <message>
        <source>atomic mass unit</source>
        <translation>μονάδα ατομικής μάζας</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>μπαρ</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>British thermal unit</source>
        <translation>βρετανική θερμική μονάδα</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>θερμίδα</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>μετρικό καράτι</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>φλιτζάνι</translation>
    </message>
    <message>
        <source>cup (Imperial)</source>
        <translation>φλιτζάνι (βρετανικό)</translation>
    </message>
    <message>
        <source>cup (Japanese)</source>
        <translation>φλιτζάνι (ιαπωνικό)</translation>
    </message>
    <message>
        <source>cup (US)</source>
        <translation>φλιτζάνι (ΗΠΑ)</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>βαθμός Φαρενάιτ</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>οργιά</translation>
    </message>
    <message>
        <source>fluid ounce (Imperial)</source>
        <translation>ουγγιά όγκου (βρετανική)</translation>
    </message>
    <message>
        <source>fluid ounce (US)</source>
        <translation>ουγγιά όγκου (ΗΠΑ)</translation>
    </message>
    <message>
        <source>fluid dram (Imperial)</source>
        <translation>δράμι όγκου (βρετανικό)</translation>
    </message>
    <message>
        <source>fluid dram (US)</source>
        <translation>δράμι όγκου (ΗΠΑ)</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>πόδι</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>τετραγωνικό πόδι</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>κυβικό πόδι</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>φέρλονγκ</translation>
    </message>
    <message>
        <source>gallon (Imperial)</source>
        <translation>γαλόνι (βρετανικό)</translation>
    </message>
    <message>
        <source>gallon (US)</source>
        <translation>γαλόνι (ΗΠΑ)</translation>
    </message>
    <message>
        <source>gill (Imperial)</source>
        <translation>γκιλ (βρετανικό)</translation>
    </message>
    <message>
        <source>gill (US)</source>
        <translation>γκιλ (ΗΠΑ)</translation>
    </message>
    <message>
        <source>gradian</source>
        <translation>βαθμός (grad)</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>κόκκος (grain)</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>γραμμάριο</translation>
    </message>
    <message>
        <source>Hartley</source>
        <translation>χάρτλεϊ</translation>
    </message>
    <message>
        <source>Hartree energy unit</source>
        <translation>μονάδα ενέργειας Hartree</translation>
    </message>
    <message>
        <source>horsepower</source>
        <translation>ίππος</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>ίντσα</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>τετραγωνική ίντσα</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>κυβική ίντσα</translation>
    </message>
    <message>
        <source>karat</source>
        <translation>καράτι (καθαρότητα χρυσού)</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>κόμβος</translation>
    </message>
    <message>
        <source>lightminute</source>
        <translation>φωτεινό λεπτό</translation>
    </message>
    <message>
        <source>lightsecond</source>
        <translation>φωτεινό δευτερόλεπτο</translation>
    </message>
    <message>
        <source>lightyear</source>
        <translation>έτος φωτός</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>μακρύς τόνος (βρετανικός)</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>μίλι</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>τετραγωνικό μίλι</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>κυβικό μίλι</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>μίλι ανά ώρα</translation>
    </message>
    <message>
        <source>kilometre per hour</source>
        <translation>χιλιόμετρο ανά ώρα</translation>
    </message>
    <message>
        <source>nat</source>
        <translation>νατ</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>ναυτικό μίλι</translation>
    </message>
    <message>
        <source>ounce</source>
        <translation>ουγγιά</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>παρσέκ</translation>
    </message>
    <message>
        <source>pint (Imperial)</source>
        <translation>πίντα (βρετανική)</translation>
    </message>
    <message>
        <source>pint (US)</source>
        <translation>πίντα (ΗΠΑ)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>λίβρα</translation>
    </message>
    <message>
        <source>pounds per square inch</source>
        <translation>λίβρες ανά τετραγωνική ίντσα</translation>
    </message>
    <message>
        <source>quart (Imperial)</source>
        <translation>κουάρτ (βρετανικό)</translation>
    </message>
    <message>
        <source>quart (US)</source>
        <translation>κουάρτ (ΗΠΑ)</translation>
    </message>
    <message>
        <source>oil barrel</source>
        <translation>βαρέλι πετρελαίου</translation>
    </message>
    <message>
        <source>beer barrel (US)</source>
        <translation>βαρέλι μπίρας (ΗΠΑ)</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>ροντ</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>τετραγωνική γιάρδα</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>κυβική γιάρδα</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>κοντός τόνος (αμερικανικός)</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>στόουν</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>κουτάλι της σούπας</translation>
    </message>
    <message>
        <source>tablespoon (Australian)</source>
        <translation>κουτάλι της σούπας (αυστραλιανό)</translation>
    </message>
    <message>
        <source>tablespoon (Imperial)</source>
        <translation>κουτάλι της σούπας (βρετανικό)</translation>
    </message>
    <message>
        <source>tablespoon (US)</source>
        <translation>κουτάλι της σούπας (ΗΠΑ)</translation>
    </message>
    <message>
        <source>dessert spoon</source>
        <translation>κουτάλι του γλυκού</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>κουταλάκι του τσαγιού</translation>
    </message>
    <message>
        <source>teaspoon (Imperial)</source>
        <translation>κουταλάκι του τσαγιού (βρετανικό)</translation>
    </message>
    <message>
        <source>teaspoon (US)</source>
        <translation>κουταλάκι του τσαγιού (ΗΠΑ)</translation>
    </message>
    <message>
        <source>Torr</source>
        <translation>τορ</translation>
    </message>
    <message>
        <source>turn</source>
        <translation>στροφή</translation>
    </message>
    <message>
        <source>revolution</source>
        <translation>περιστροφή</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>περιστροφή ανά λεπτό</translation>
    </message>
    <message>
        <source>week</source>
        <translation>εβδομάδα</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>κιλοβατώρα</translation>
    </message>
    <message>
        <source>millimetre of mercury</source>
        <translation>χιλιοστό στήλης υδραργύρου</translation>
    </message>
    <message>
        <source>quad</source>
        <translation>κουάντ</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>γιάρδα</translation>
    </message>
    <message>
        <source>Julian century</source>
        <translation>ιουλιανός αιώνας</translation>
    </message>
    <message>
        <source>Julian year</source>
        <translation>ιουλιανό έτος</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>αστρικό έτος</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>τροπικό έτος</translation>
    </message>
    <message>
        <source>Current result:&lt;br/&gt;%1</source>
        <translation>Τρέχον αποτέλεσμα:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: n/a</source>
        <translation>Αποτέλεσμα επιλογής: –</translation>
    </message>
    <message>
        <source>Selection result:&lt;br/&gt;%1</source>
        <translation>Αποτέλεσμα επιλογής:&lt;br/&gt;%1</translation>
    </message>
    <message>
        <source>Selection result: %1</source>
        <translation>Αποτέλεσμα επιλογής: %1</translation>
    </message>
    <message>
        <source>User unit</source>
        <translation>Μονάδα χρήστη</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Μονάδα</translation>
    </message>
    <message>
        <source>User function</source>
        <translation>Συνάρτηση χρήστη</translation>
    </message>
    <message>
        <source>Argument</source>
        <translation>Όρισμα</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Παράσταση</translation>
    </message>
</context>
<context>
    <name>Evaluator</name>
    <message>
        <source>%1 is a reserved name, please choose another</source>
        <translation>Το %1 είναι δεσμευμένο όνομα, επιλέξτε άλλο</translation>
    </message>
    <message>
        <source>%1 is a global user definition and cannot be overridden in this session.</source>
        <translation>Το %1 είναι καθολικός ορισμός χρήστη και δεν μπορεί να αντικατασταθεί σε αυτή τη συνεδρία.</translation>
    </message>
    <message>
        <source>%1 is a variable name, please choose another or delete the variable</source>
        <translation>Το %1 είναι όνομα μεταβλητής, επιλέξτε άλλο ή διαγράψτε τη μεταβλητή</translation>
    </message>
    <message>
        <source>argument %1 is used more than once</source>
        <translation>το όρισμα %1 χρησιμοποιείται περισσότερες από μία φορές</translation>
    </message>
    <message>
        <source>%1 is a built-in unit name, please choose another</source>
        <translation>Το %1 είναι όνομα ενσωματωμένης μονάδας, επιλέξτε άλλο</translation>
    </message>
    <message>
        <source>unit must not be zero</source>
        <translation>η μονάδα δεν πρέπει να είναι μηδέν</translation>
    </message>
    <message>
        <source>%1 is a user function name, please choose another or delete the function</source>
        <translation>Το %1 είναι όνομα συνάρτησης χρήστη, επιλέξτε άλλο ή διαγράψτε τη συνάρτηση</translation>
    </message>
    <message>
        <source>syntax error</source>
        <translation>συντακτικό σφάλμα</translation>
    </message>
    <message>
        <source>cannot operate on a NaN</source>
        <translation>δεν είναι δυνατός ο υπολογισμός με NaN</translation>
    </message>
    <message>
        <source>Computation aborted - encountered numerical instability</source>
        <translation>Ο υπολογισμός διακόπηκε - εμφανίστηκε αριθμητική αστάθεια</translation>
    </message>
    <message>
        <source>underflow - tiny result is out of Quarkulator&apos;s number range</source>
        <translation>υποχείλιση - το πολύ μικρό αποτέλεσμα είναι εκτός του εύρους αριθμών του Quarkulator</translation>
    </message>
    <message>
        <source>overflow - huge result is out of Quarkulator&apos;s number range</source>
        <translation>υπερχείλιση - το πολύ μεγάλο αποτέλεσμα είναι εκτός του εύρους αριθμών του Quarkulator</translation>
    </message>
    <message>
        <source>division by zero</source>
        <translation>διαίρεση με το μηδέν</translation>
    </message>
    <message>
        <source>overflow - logic result exceeds maximum of 256 bits</source>
        <translation>υπερχείλιση - το λογικό αποτέλεσμα υπερβαίνει το μέγιστο των 256 bit</translation>
    </message>
    <message>
        <source>overflow - integer result exceeds maximum limit for integers</source>
        <translation>υπερχείλιση - το ακέραιο αποτέλεσμα υπερβαίνει το ανώτατο όριο των ακεραίων</translation>
    </message>
    <message>
        <source>too time consuming - computation was rejected</source>
        <translation>πολύ χρονοβόρο - ο υπολογισμός απορρίφθηκε</translation>
    </message>
    <message>
        <source>dimension mismatch - quantities with different dimensions cannot be compared, added, etc.</source>
        <translation>ασυμφωνία διαστάσεων - μεγέθη με διαφορετικές διαστάσεις δεν μπορούν να συγκριθούν, να προστεθούν κ.λπ.</translation>
    </message>
    <message>
        <source>invalid dimension - operation might require dimensionless arguments</source>
        <translation>μη έγκυρη διάσταση - η πράξη ίσως απαιτεί αδιάστατα ορίσματα</translation>
    </message>
    <message>
        <source>operation is not defined for these arguments</source>
        <translation>η πράξη δεν ορίζεται για αυτά τα ορίσματα</translation>
    </message>
    <message>
        <source>does not take NaN as an argument</source>
        <translation>δεν δέχεται NaN ως όρισμα</translation>
    </message>
    <message>
        <source>undefined for argument domain</source>
        <translation>δεν ορίζεται στο πεδίο αυτών των ορισμάτων</translation>
    </message>
    <message>
        <source>result out of range</source>
        <translation>αποτέλεσμα εκτός εύρους</translation>
    </message>
    <message>
        <source>internal error, please report a bug</source>
        <translation>εσωτερικό σφάλμα, αναφέρετε το πρόβλημα</translation>
    </message>
    <message>
        <source>computation too expensive</source>
        <translation>υπερβολικά δαπανηρός υπολογισμός</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>λάθος πλήθος ορισμάτων</translation>
    </message>
    <message>
        <source>invalid dimension - function might require dimensionless arguments</source>
        <translation>μη έγκυρη διάσταση - η συνάρτηση ίσως απαιτεί αδιάστατα ορίσματα</translation>
    </message>
    <message>
        <source>error</source>
        <translation>σφάλμα</translation>
    </message>
    <message>
        <source>invalid expression</source>
        <translation>μη έγκυρη παράσταση</translation>
    </message>
    <message>
        <source>unknown unit</source>
        <translation>άγνωστη μονάδα</translation>
    </message>
    <message>
        <source>unknown function or variable</source>
        <translation>άγνωστη συνάρτηση ή μεταβλητή</translation>
    </message>
    <message>
        <source>recursion not supported</source>
        <translation>η αναδρομή δεν υποστηρίζεται</translation>
    </message>
    <message>
        <source>the stored definition is damaged; please define the function again</source>
        <translation>ο αποθηκευμένος ορισμός είναι κατεστραμμένος· ορίστε ξανά τη συνάρτηση</translation>
    </message>
    <message>
        <source>conversion target must be a unit</source>
        <translation>ο στόχος της μετατροπής πρέπει να είναι μονάδα</translation>
    </message>
    <message>
        <source>Conversion failed - dimension mismatch</source>
        <translation>Η μετατροπή απέτυχε - ασυμφωνία διαστάσεων</translation>
    </message>
</context>
<context>
    <name>FileDialogLocale</name>
    <message>
        <source>JSON document</source>
        <translation>Έγγραφο JSON</translation>
    </message>
    <message>
        <source>plain text document</source>
        <translation>Έγγραφο απλού κειμένου</translation>
    </message>
    <message>
        <source>HTML document</source>
        <translation>Έγγραφο HTML</translation>
    </message>
</context>
<context>
    <name>FunctionRepo</name>
    <message>
        <source>Maximum</source>
        <translation>Μέγιστο</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Ελάχιστο</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Γινόμενο</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Άθροισμα</translation>
    </message>
    <message>
        <source>Summation</source>
        <translation>Άθροιση</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Πλήθος</translation>
    </message>
    <message>
        <source>List Literal</source>
        <translation>Λίστα τιμών</translation>
    </message>
    <message>
        <source>Degrees of Arc</source>
        <translation>Μοίρες τόξου</translation>
    </message>
    <message>
        <source>Gradians of arc</source>
        <translation>Βαθμοί (grad)</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Ακτίνια</translation>
    </message>
    <message>
        <source>Turns</source>
        <translation>Στροφές</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Απόλυτη τιμή</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Κυβική ρίζα</translation>
    </message>
    <message>
        <source>Round Up (Ceiling)</source>
        <translation>Στρογγυλοποίηση προς τα πάνω (άνω ακέραιο μέρος)</translation>
    </message>
    <message>
        <source>Round Down (Floor)</source>
        <translation>Στρογγυλοποίηση προς τα κάτω (κάτω ακέραιο μέρος)</translation>
    </message>
    <message>
        <source>Fractional Part</source>
        <translation>Κλασματικό μέρος</translation>
    </message>
    <message>
        <source>Integer Part</source>
        <translation>Ακέραιο μέρος</translation>
    </message>
    <message>
        <source>Round Half Away from Zero</source>
        <translation>Στρογγυλοποίηση, το μισό μακριά από το μηδέν</translation>
    </message>
    <message>
        <source>x [; precision]</source>
        <translation>x [; ακρίβεια]</translation>
    </message>
    <message>
        <source>Round Half Even</source>
        <translation>Στρογγυλοποίηση, το μισό προς τον άρτιο</translation>
    </message>
    <message>
        <source>Signum</source>
        <translation>Πρόσημο (signum)</translation>
    </message>
    <message>
        <source>Nth Root</source>
        <translation>Ν-οστή ρίζα</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Τετραγωνική ρίζα</translation>
    </message>
    <message>
        <source>Round Toward Zero (Truncation)</source>
        <translation>Στρογγυλοποίηση προς το μηδέν (αποκοπή)</translation>
    </message>
    <message>
        <source>Convert to Binary Representation</source>
        <translation>Μετατροπή σε δυαδική αναπαράσταση</translation>
    </message>
    <message>
        <source>Convert to Padded Binary Representation</source>
        <translation>Μετατροπή σε δυαδική αναπαράσταση με συμπλήρωση μηδενικών</translation>
    </message>
    <message>
        <source>Convert to Decimal Representation</source>
        <translation>Μετατροπή σε δεκαδική αναπαράσταση</translation>
    </message>
    <message>
        <source>Convert to Hexadecimal Representation</source>
        <translation>Μετατροπή σε δεκαεξαδική αναπαράσταση</translation>
    </message>
    <message>
        <source>Convert to Padded Hexadecimal Representation</source>
        <translation>Μετατροπή σε δεκαεξαδική αναπαράσταση με συμπλήρωση μηδενικών</translation>
    </message>
    <message>
        <source>Convert to Octal Representation</source>
        <translation>Μετατροπή σε οκταδική αναπαράσταση</translation>
    </message>
    <message>
        <source>Convert to Padded Octal Representation</source>
        <translation>Μετατροπή σε οκταδική αναπαράσταση με συμπλήρωση μηδενικών</translation>
    </message>
    <message>
        <source>Logical AND</source>
        <translation>Λογικό ΚΑΙ</translation>
    </message>
    <message>
        <source>Mask to a bit size</source>
        <translation>Μάσκα σε πλήθος bit</translation>
    </message>
    <message>
        <source>Logical NOT</source>
        <translation>Λογικό ΟΧΙ</translation>
    </message>
    <message>
        <source>Logical OR</source>
        <translation>Λογικό Ή</translation>
    </message>
    <message>
        <source>Population Count (Hamming Weight)</source>
        <translation>Πλήθος bit ίσων με 1 (βάρος Hamming)</translation>
    </message>
    <message>
        <source>Arithmetic Shift Left</source>
        <translation>Αριθμητική ολίσθηση αριστερά</translation>
    </message>
    <message>
        <source>Arithmetic Shift Right</source>
        <translation>Αριθμητική ολίσθηση δεξιά</translation>
    </message>
    <message>
        <source>Sign-extend a value</source>
        <translation>Επέκταση προσήμου μιας τιμής</translation>
    </message>
    <message>
        <source>Logical XOR</source>
        <translation>Λογικό αποκλειστικό Ή</translation>
    </message>
    <message>
        <source>Substance Mass</source>
        <translation>Μάζα ουσίας</translation>
    </message>
    <message>
        <source>Molarity</source>
        <translation>Γραμμομοριακή συγκέντρωση</translation>
    </message>
    <message>
        <source>Molar Mass</source>
        <translation>Γραμμομοριακή μάζα</translation>
    </message>
    <message>
        <source>Combination (Binomial Coefficient)</source>
        <translation>Συνδυασμοί (διωνυμικός συντελεστής)</translation>
    </message>
    <message>
        <source>Permutation (Arrangement)</source>
        <translation>Διατάξεις</translation>
    </message>
    <message>
        <source>Complex Conjugate</source>
        <translation>Συζυγής μιγαδικός</translation>
    </message>
    <message>
        <source>Imaginary Part</source>
        <translation>Φανταστικό μέρος</translation>
    </message>
    <message>
        <source>Phase of Complex Number</source>
        <translation>Όρισμα μιγαδικού αριθμού</translation>
    </message>
    <message>
        <source>Real Part</source>
        <translation>Πραγματικό μέρος</translation>
    </message>
    <message>
        <source>Convert to Rectangular Complex Form</source>
        <translation>Μετατροπή σε καρτεσιανή μορφή</translation>
    </message>
    <message>
        <source>Convert to Trigonometric Complex Form</source>
        <translation>Μετατροπή σε τριγωνομετρική μορφή</translation>
    </message>
    <message>
        <source>Convert to Exponential Complex Form</source>
        <translation>Μετατροπή σε εκθετική μορφή</translation>
    </message>
    <message>
        <source>Convert to Cis Complex Form</source>
        <translation>Μετατροπή σε μορφή cis</translation>
    </message>
    <message>
        <source>Convert to Phasor Complex Form</source>
        <translation>Μετατροπή σε μορφή φάσορα</translation>
    </message>
    <message>
        <source>Convert Unix timestamp to Date</source>
        <translation>Μετατροπή χρονοσφραγίδας Unix σε ημερομηνία</translation>
    </message>
    <message>
        <source>unix_timestamp; x hours offset to GMT</source>
        <translation>χρονοσφραγίδα_unix; x ώρες διαφορά από GMT</translation>
    </message>
    <message>
        <source>Convert Date to Unix timestamp</source>
        <translation>Μετατροπή ημερομηνίας σε χρονοσφραγίδα Unix</translation>
    </message>
    <message>
        <source>yyyymmdd.hhmmss; x hours offset to GMT</source>
        <translation>yyyymmdd.hhmmss; x ώρες διαφορά από GMT</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Εκθετική συνάρτηση</translation>
    </message>
    <message>
        <source>Natural Logarithm</source>
        <translation>Φυσικός λογάριθμος</translation>
    </message>
    <message>
        <source>Logarithm to Arbitrary Base</source>
        <translation>Λογάριθμος με οποιαδήποτε βάση</translation>
    </message>
    <message>
        <source>base; x</source>
        <translation>βάση; x</translation>
    </message>
    <message>
        <source>Common Logarithm</source>
        <translation>Δεκαδικός λογάριθμος</translation>
    </message>
    <message>
        <source>Binary Logarithm</source>
        <translation>Δυαδικός λογάριθμος</translation>
    </message>
    <message>
        <source>Decode IEEE-754 Binary Value</source>
        <translation>Αποκωδικοποίηση δυαδικής τιμής IEEE-754</translation>
    </message>
    <message>
        <source>x; exponent_bits; significand_bits [; exponent_bias]</source>
        <translation>x; bit_εκθέτη; bit_σημαντικού [; πόλωση_εκθέτη]</translation>
    </message>
    <message>
        <source>Decode 64-bit Double-Precision Value</source>
        <translation>Αποκωδικοποίηση τιμής διπλής ακρίβειας 64 bit</translation>
    </message>
    <message>
        <source>Encode 64-bit Double-Precision Value</source>
        <translation>Κωδικοποίηση τιμής διπλής ακρίβειας 64 bit</translation>
    </message>
    <message>
        <source>Residual from 64-bit Double-Precision Rounding</source>
        <translation>Υπόλοιπο στρογγυλοποίησης σε διπλή ακρίβεια 64 bit</translation>
    </message>
    <message>
        <source>Encode IEEE-754 Binary Value</source>
        <translation>Κωδικοποίηση δυαδικής τιμής IEEE-754</translation>
    </message>
    <message>
        <source>Residual from 32-bit Single-Precision Rounding</source>
        <translation>Υπόλοιπο στρογγυλοποίησης σε απλή ακρίβεια 32 bit</translation>
    </message>
    <message>
        <source>Decode 16-bit Half-Precision Value</source>
        <translation>Αποκωδικοποίηση τιμής μισής ακρίβειας 16 bit</translation>
    </message>
    <message>
        <source>Encode 16-bit Half-Precision Value</source>
        <translation>Κωδικοποίηση τιμής μισής ακρίβειας 16 bit</translation>
    </message>
    <message>
        <source>Residual from 16-bit Half-Precision Rounding</source>
        <translation>Υπόλοιπο στρογγυλοποίησης σε μισή ακρίβεια 16 bit</translation>
    </message>
    <message>
        <source>Decode 128-bit Quad-Precision Value</source>
        <translation>Αποκωδικοποίηση τιμής τετραπλής ακρίβειας 128 bit</translation>
    </message>
    <message>
        <source>Encode 128-bit Quad-Precision Value</source>
        <translation>Κωδικοποίηση τιμής τετραπλής ακρίβειας 128 bit</translation>
    </message>
    <message>
        <source>Residual from 128-bit Quad-Precision Rounding</source>
        <translation>Υπόλοιπο στρογγυλοποίησης σε τετραπλή ακρίβεια 128 bit</translation>
    </message>
    <message>
        <source>Round to 64-bit Double-Precision Value</source>
        <translation>Στρογγυλοποίηση σε τιμή διπλής ακρίβειας 64 bit</translation>
    </message>
    <message>
        <source>Round to 32-bit Single-Precision Value</source>
        <translation>Στρογγυλοποίηση σε τιμή απλής ακρίβειας 32 bit</translation>
    </message>
    <message>
        <source>Round to 16-bit Half-Precision Value</source>
        <translation>Στρογγυλοποίηση σε τιμή μισής ακρίβειας 16 bit</translation>
    </message>
    <message>
        <source>Round to 128-bit Quad-Precision Value</source>
        <translation>Στρογγυλοποίηση σε τιμή τετραπλής ακρίβειας 128 bit</translation>
    </message>
    <message>
        <source>Decode 32-bit Single-Precision Value</source>
        <translation>Αποκωδικοποίηση τιμής απλής ακρίβειας 32 bit</translation>
    </message>
    <message>
        <source>Encode 32-bit Single-Precision Value</source>
        <translation>Κωδικοποίηση τιμής απλής ακρίβειας 32 bit</translation>
    </message>
    <message>
        <source>Euclidean Modulo</source>
        <translation>Ευκλείδειο υπόλοιπο</translation>
    </message>
    <message>
        <source>value; modulo</source>
        <translation>τιμή; μέτρο</translation>
    </message>
    <message>
        <source>Greatest Common Divisor</source>
        <translation>Μέγιστος κοινός διαιρέτης</translation>
    </message>
    <message>
        <source>Integer Quotient</source>
        <translation>Ακέραιο πηλίκο</translation>
    </message>
    <message>
        <source>dividend; divisor</source>
        <translation>διαιρετέος; διαιρέτης</translation>
    </message>
    <message>
        <source>Least Common Multiple</source>
        <translation>Ελάχιστο κοινό πολλαπλάσιο</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Υπόλοιπο (modulo)</translation>
    </message>
    <message>
        <source>Modular Exponentiation</source>
        <translation>Ύψωση σε δύναμη modulo</translation>
    </message>
    <message>
        <source>base; exponent; modulo</source>
        <translation>βάση; εκθέτης; μέτρο</translation>
    </message>
    <message>
        <source>Convert to Sexagesimal Notation</source>
        <translation>Μετατροπή σε εξηκονταδική γραφή</translation>
    </message>
    <message>
        <source>Convert to Engineering Notation</source>
        <translation>Μετατροπή σε γραφή μηχανικού</translation>
    </message>
    <message>
        <source>Convert to Rational Representation</source>
        <translation>Μετατροπή σε ρητή αναπαράσταση</translation>
    </message>
    <message>
        <source>Convert to Scientific Notation</source>
        <translation>Μετατροπή σε επιστημονική γραφή</translation>
    </message>
    <message>
        <source>Numerical Value of Quantity</source>
        <translation>Αριθμητική τιμή μεγέθους</translation>
    </message>
    <message>
        <source>Binomial Cumulative Distribution Function</source>
        <translation>Αθροιστική συνάρτηση κατανομής της διωνυμικής κατανομής</translation>
    </message>
    <message>
        <source>max; trials; probability</source>
        <translation>max; δοκιμές; πιθανότητα</translation>
    </message>
    <message>
        <source>Binomial Distribution Mean</source>
        <translation>Μέση τιμή της διωνυμικής κατανομής</translation>
    </message>
    <message>
        <source>trials; probability</source>
        <translation>δοκιμές; πιθανότητα</translation>
    </message>
    <message>
        <source>Binomial Probability Mass Function</source>
        <translation>Συνάρτηση πιθανότητας της διωνυμικής κατανομής</translation>
    </message>
    <message>
        <source>hits; trials; probability</source>
        <translation>επιτυχίες; δοκιμές; πιθανότητα</translation>
    </message>
    <message>
        <source>Binomial Distribution Variance</source>
        <translation>Διακύμανση της διωνυμικής κατανομής</translation>
    </message>
    <message>
        <source>Hypergeometric Cumulative Distribution Function</source>
        <translation>Αθροιστική συνάρτηση κατανομής της υπεργεωμετρικής κατανομής</translation>
    </message>
    <message>
        <source>max; total; hits; trials</source>
        <translation>max; σύνολο; επιτυχίες; δοκιμές</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Mean</source>
        <translation>Μέση τιμή της υπεργεωμετρικής κατανομής</translation>
    </message>
    <message>
        <source>total; hits; trials</source>
        <translation>σύνολο; επιτυχίες; δοκιμές</translation>
    </message>
    <message>
        <source>Hypergeometric Probability Mass Function</source>
        <translation>Συνάρτηση πιθανότητας της υπεργεωμετρικής κατανομής</translation>
    </message>
    <message>
        <source>count; total; hits; trials</source>
        <translation>πλήθος; σύνολο; επιτυχίες; δοκιμές</translation>
    </message>
    <message>
        <source>Hypergeometric Distribution Variance</source>
        <translation>Διακύμανση της υπεργεωμετρικής κατανομής</translation>
    </message>
    <message>
        <source>Poissonian Cumulative Distribution Function</source>
        <translation>Αθροιστική συνάρτηση κατανομής της κατανομής Poisson</translation>
    </message>
    <message>
        <source>events; average_events</source>
        <translation>γεγονότα; μέσος_αριθμός_γεγονότων</translation>
    </message>
    <message>
        <source>Poissonian Distribution Mean</source>
        <translation>Μέση τιμή της κατανομής Poisson</translation>
    </message>
    <message>
        <source>average_events</source>
        <translation>μέσος_αριθμός_γεγονότων</translation>
    </message>
    <message>
        <source>Poissonian Probability Mass Function</source>
        <translation>Συνάρτηση πιθανότητας της κατανομής Poisson</translation>
    </message>
    <message>
        <source>Poissonian Distribution Variance</source>
        <translation>Διακύμανση της κατανομής Poisson</translation>
    </message>
    <message>
        <source>Random Decimal Number</source>
        <translation>Τυχαίος δεκαδικός αριθμός</translation>
    </message>
    <message>
        <source>[digits]</source>
        <translation>[ψηφία]</translation>
    </message>
    <message>
        <source>Random Integer Number</source>
        <translation>Τυχαίος ακέραιος αριθμός</translation>
    </message>
    <message>
        <source>max [; min]</source>
        <translation>max [; min]</translation>
    </message>
    <message>
        <source>Error Function</source>
        <translation>Συνάρτηση σφάλματος</translation>
    </message>
    <message>
        <source>Complementary Error Function</source>
        <translation>Συμπληρωματική συνάρτηση σφάλματος</translation>
    </message>
    <message>
        <source>Extension of Factorials [= (x-1)!]</source>
        <translation>Επέκταση του παραγοντικού [= (x-1)!]</translation>
    </message>
    <message>
        <source>Absolute Deviation</source>
        <translation>Μέση απόλυτη απόκλιση</translation>
    </message>
    <message>
        <source>Average (Arithmetic Mean)</source>
        <translation>Μέσος όρος (αριθμητικός μέσος)</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Μέση τιμή</translation>
    </message>
    <message>
        <source>Geometric Mean</source>
        <translation>Γεωμετρικός μέσος</translation>
    </message>
    <message>
        <source>Median Absolute Deviation</source>
        <translation>Διάμεση απόλυτη απόκλιση</translation>
    </message>
    <message>
        <source>Median Value (50th Percentile)</source>
        <translation>Διάμεσος (50ό εκατοστημόριο)</translation>
    </message>
    <message>
        <source>Population Standard Deviation (n)</source>
        <translation>Τυπική απόκλιση πληθυσμού (n)</translation>
    </message>
    <message>
        <source>Sample Standard Deviation (n-1)</source>
        <translation>Τυπική απόκλιση δείγματος (n-1)</translation>
    </message>
    <message>
        <source>Population Variance (n)</source>
        <translation>Διακύμανση πληθυσμού (n)</translation>
    </message>
    <message>
        <source>Sample Variance (n-1)</source>
        <translation>Διακύμανση δείγματος (n-1)</translation>
    </message>
    <message>
        <source>Matrix Column Count</source>
        <translation>Πλήθος στηλών πίνακα</translation>
    </message>
    <message>
        <source>Population Correlation Matrix (n)</source>
        <translation>Πίνακας συσχέτισης πληθυσμού (n)</translation>
    </message>
    <message>
        <source>Sample Correlation Matrix (n-1)</source>
        <translation>Πίνακας συσχέτισης δείγματος (n-1)</translation>
    </message>
    <message>
        <source>Population Covariance Matrix (n)</source>
        <translation>Πίνακας συνδιακύμανσης πληθυσμού (n)</translation>
    </message>
    <message>
        <source>Sample Covariance Matrix (n-1)</source>
        <translation>Πίνακας συνδιακύμανσης δείγματος (n-1)</translation>
    </message>
    <message>
        <source>Cross Product</source>
        <translation>Εξωτερικό γινόμενο</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Ορίζουσα</translation>
    </message>
    <message>
        <source>Dot Product</source>
        <translation>Εσωτερικό γινόμενο</translation>
    </message>
    <message>
        <source>Flatten Matrix</source>
        <translation>Μετατροπή πίνακα σε λίστα</translation>
    </message>
    <message>
        <source>Inverse Matrix</source>
        <translation>Αντίστροφος πίνακας</translation>
    </message>
    <message>
        <source>Vector or Matrix Norm</source>
        <translation>Νόρμα διανύσματος ή πίνακα</translation>
    </message>
    <message>
        <source>Matrix Rank</source>
        <translation>Τάξη πίνακα</translation>
    </message>
    <message>
        <source>Matrix Row Count</source>
        <translation>Πλήθος γραμμών πίνακα</translation>
    </message>
    <message>
        <source>List or Matrix Shape</source>
        <translation>Σχήμα λίστας ή πίνακα</translation>
    </message>
    <message>
        <source>Matrix Trace</source>
        <translation>Ίχνος πίνακα</translation>
    </message>
    <message>
        <source>Transpose Matrix</source>
        <translation>Ανάστροφος πίνακας</translation>
    </message>
    <message>
        <source>Arc Cosine</source>
        <translation>Τόξο συνημιτόνου</translation>
    </message>
    <message>
        <source>Area Hyperbolic Cosine</source>
        <translation>Αντίστροφο υπερβολικό συνημίτονο</translation>
    </message>
    <message>
        <source>Arc Sine</source>
        <translation>Τόξο ημιτόνου</translation>
    </message>
    <message>
        <source>Arc Tangent</source>
        <translation>Τόξο εφαπτομένης</translation>
    </message>
    <message>
        <source>Arc Tangent with two Arguments</source>
        <translation>Τόξο εφαπτομένης με δύο ορίσματα</translation>
    </message>
    <message>
        <source>Area Hyperbolic Sine</source>
        <translation>Αντίστροφο υπερβολικό ημίτονο</translation>
    </message>
    <message>
        <source>Area Hyperbolic Tangent</source>
        <translation>Αντίστροφη υπερβολική εφαπτομένη</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Συνημίτονο</translation>
    </message>
    <message>
        <source>Hyperbolic Cosine</source>
        <translation>Υπερβολικό συνημίτονο</translation>
    </message>
    <message>
        <source>Cosine plus Imaginary Sine</source>
        <translation>Συνημίτονο συν i επί ημίτονο</translation>
    </message>
    <message>
        <source>Cotangent</source>
        <translation>Συνεφαπτομένη</translation>
    </message>
    <message>
        <source>Cosecant</source>
        <translation>Συντέμνουσα</translation>
    </message>
    <message>
        <source>Secant</source>
        <translation>Τέμνουσα</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Ημίτονο</translation>
    </message>
    <message>
        <source>Hyperbolic Sine</source>
        <translation>Υπερβολικό ημίτονο</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Εφαπτομένη</translation>
    </message>
    <message>
        <source>Hyperbolic Tangent</source>
        <translation>Υπερβολική εφαπτομένη</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Αριθμητική</translation>
    </message>
    <message>
        <source>Chemistry</source>
        <translation>Χημεία</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Μιγαδικοί αριθμοί</translation>
    </message>
    <message>
        <source>Combinatorics</source>
        <translation>Συνδυαστική</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Πιθανότητες</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Στατιστική</translation>
    </message>
    <message>
        <source>Aggregation</source>
        <translation>Συνάθροιση</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Τυχαίοι αριθμοί</translation>
    </message>
    <message>
        <source>Base conversion</source>
        <translation>Αλλαγή βάσης</translation>
    </message>
    <message>
        <source>Number formatting</source>
        <translation>Μορφοποίηση αριθμών</translation>
    </message>
    <message>
        <source>Integer arithmetic</source>
        <translation>Ακέραια αριθμητική</translation>
    </message>
    <message>
        <source>Special functions</source>
        <translation>Ειδικές συναρτήσεις</translation>
    </message>
    <message>
        <source>Exponential &amp; Logarithmic</source>
        <translation>Εκθετικές &amp; λογαριθμικές</translation>
    </message>
    <message>
        <source>Angle conversion</source>
        <translation>Μετατροπή γωνιών</translation>
    </message>
    <message>
        <source>Trigonometry</source>
        <translation>Τριγωνομετρία</translation>
    </message>
    <message>
        <source>Bitwise</source>
        <translation>Πράξεις bit</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Κινητή υποδιαστολή</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Ημερομηνία &amp; ώρα</translation>
    </message>
    <message>
        <source>Linear algebra</source>
        <translation>Γραμμική άλγεβρα</translation>
    </message>
</context>
<context>
    <name>FunctionsWidget</name>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Identifier</source>
        <translation>Αναγνωριστικό</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Τομέας</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Δεν βρέθηκε αποτέλεσμα</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Συναρτήσεις</translation>
    </message>
</context>
<context>
    <name>HistoryWidget</name>
    <message>
        <source>Remove All Calculations Above</source>
        <translation>Αφαίρεση όλων των υπολογισμών από πάνω</translation>
    </message>
    <message>
        <source>Remove This Calculation</source>
        <translation>Αφαίρεση αυτού του υπολογισμού</translation>
    </message>
    <message>
        <source>Remove All Calculations Below</source>
        <translation>Αφαίρεση όλων των υπολογισμών από κάτω</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Expression Editor</source>
        <translation>Επεξεργαστής παραστάσεων</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Result Scrolling</source>
        <translation>Κύλιση αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Search Constants</source>
        <translation>Αναζήτηση σταθερών</translation>
    </message>
    <message>
        <source>Previous History Expression</source>
        <translation>Προηγούμενη παράσταση του ιστορικού</translation>
    </message>
    <message>
        <source>Next History Expression</source>
        <translation>Επόμενη παράσταση του ιστορικού</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Scroll Results Up One Page</source>
        <translation>Κύλιση αποτελεσμάτων μία σελίδα πάνω</translation>
    </message>
    <message>
        <source>Scroll Results Down One Page</source>
        <translation>Κύλιση αποτελεσμάτων μία σελίδα κάτω</translation>
    </message>
    <message>
        <source>Scroll Results Up One Line</source>
        <translation>Κύλιση αποτελεσμάτων μία γραμμή πάνω</translation>
    </message>
    <message>
        <source>Scroll Results Down One Line</source>
        <translation>Κύλιση αποτελεσμάτων μία γραμμή κάτω</translation>
    </message>
    <message>
        <source>Scroll to First Result</source>
        <translation>Μετάβαση στο πρώτο αποτέλεσμα</translation>
    </message>
    <message>
        <source>Scroll to Last Result</source>
        <translation>Μετάβαση στο τελευταίο αποτέλεσμα</translation>
    </message>
</context>
<context>
    <name>KeyBindingsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Συντομεύσεις πληκτρολογίου</translation>
    </message>
    <message>
        <source>&amp;Search actions:</source>
        <translation>&amp;Αναζήτηση ενεργειών:</translation>
    </message>
    <message>
        <source>Search by action, category, or shortcut</source>
        <translation>Αναζήτηση κατά ενέργεια, κατηγορία ή συντόμευση</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ενέργεια</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένη</translation>
    </message>
    <message>
        <source>Click a box and press a shortcut. Use the row menu to disable it or restore its default.</source>
        <translation>Πατήστε σε ένα πλαίσιο και πιέστε μια συντόμευση. Από το μενού της γραμμής μπορείτε να την απενεργοποιήσετε ή να επαναφέρετε την προεπιλογή της.</translation>
    </message>
    <message>
        <source>Restore All Defaults</source>
        <translation>Επαναφορά όλων των προεπιλογών</translation>
    </message>
    <message>
        <source>Click a Custom box and press your shortcut. Use the row menu to disable a shortcut or restore its default. Sequences can contain up to four key combinations.</source>
        <translation>Πατήστε σε ένα πλαίσιο «Προσαρμοσμένη» και πιέστε τη συντόμευσή σας. Από το μενού της γραμμής μπορείτε να απενεργοποιήσετε μια συντόμευση ή να επαναφέρετε την προεπιλογή της. Μια ακολουθία μπορεί να έχει έως τέσσερις συνδυασμούς πλήκτρων.</translation>
    </message>
    <message>
        <source>Custom shortcut for %1</source>
        <translation>Προσαρμοσμένη συντόμευση για %1</translation>
    </message>
    <message>
        <source>Shortcut options for %1</source>
        <translation>Επιλογές συντόμευσης για %1</translation>
    </message>
    <message>
        <source>Disable Shortcut</source>
        <translation>Απενεργοποίηση συντόμευσης</translation>
    </message>
    <message>
        <source>Restore Default</source>
        <translation>Επαναφορά προεπιλογής</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>This shortcut is disabled.</source>
        <translation>Αυτή η συντόμευση είναι απενεργοποιημένη.</translation>
    </message>
    <message>
        <source>Custom shortcut: %1.</source>
        <translation>Προσαρμοσμένη συντόμευση: %1.</translation>
    </message>
    <message>
        <source>Uses the default shortcut: %1.</source>
        <translation>Χρησιμοποιεί την προεπιλεγμένη συντόμευση: %1.</translation>
    </message>
    <message>
        <source>Works in the expression editor.</source>
        <translation>Λειτουργεί στον επεξεργαστή παραστάσεων.</translation>
    </message>
    <message>
        <source>Works in the active Quarkulator window.</source>
        <translation>Λειτουργεί στο ενεργό παράθυρο του Quarkulator.</translation>
    </message>
    <message>
        <source>Recording a shortcut replaces the existing alternatives.</source>
        <translation>Η καταγραφή μιας συντόμευσης αντικαθιστά τις υπάρχουσες εναλλακτικές.</translation>
    </message>
    <message>
        <source>System shortcuts may be intercepted before they reach Quarkulator.</source>
        <translation>Οι συντομεύσεις του συστήματος μπορεί να αναχαιτιστούν πριν φτάσουν στο Quarkulator.</translation>
    </message>
    <message>
        <source>Press shortcut...</source>
        <translation>Πιέστε συντόμευση...</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Use default</source>
        <translation>Χρήση προεπιλογής</translation>
    </message>
    <message>
        <source>Invalid Shortcut</source>
        <translation>Μη έγκυρη συντόμευση</translation>
    </message>
    <message>
        <source>Choose a key combination to assign.</source>
        <translation>Επιλέξτε έναν συνδυασμό πλήκτρων για ανάθεση.</translation>
    </message>
    <message>
        <source>Reserved Key</source>
        <translation>Δεσμευμένο πλήκτρο</translation>
    </message>
    <message>
        <source>Enter and Return evaluate expressions. Escape closes popups, and Tab moves focus. Choose another shortcut.</source>
        <translation>Τα Enter και Return υπολογίζουν παραστάσεις, το Escape κλείνει τα αναδυόμενα και το Tab μετακινεί την εστίαση. Επιλέξτε άλλη συντόμευση.</translation>
    </message>
    <message>
        <source>Shortcut Already Assigned</source>
        <translation>Η συντόμευση έχει ήδη ανατεθεί</translation>
    </message>
    <message>
        <source>This shortcut conflicts with:
%1</source>
        <translation>Αυτή η συντόμευση συγκρούεται με:
%1</translation>
    </message>
    <message>
        <source>Reassign it and remove the conflicting bindings? A shorter sequence also conflicts with sequences that begin with the same keys.</source>
        <translation>Να ανατεθεί εκ νέου και να αφαιρεθούν οι αντιτιθέμενες αντιστοιχίσεις; Μια συντομότερη ακολουθία συγκρούεται επίσης με ακολουθίες που αρχίζουν με τα ίδια πλήκτρα.</translation>
    </message>
    <message>
        <source>Reassign</source>
        <translation>Νέα ανάθεση</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Evaluate expression</source>
        <translation>Υπολογισμός παράστασης</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Πρόσθεση</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Πολλαπλασιασμός</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Διαίρεση</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Υποδιαστολή</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Διαγραφή παράστασης</translation>
    </message>
    <message>
        <source>Scientific notation</source>
        <translation>Επιστημονική γραφή</translation>
    </message>
    <message>
        <source>Left parenthesis</source>
        <translation>Αριστερή παρένθεση</translation>
    </message>
    <message>
        <source>Right parenthesis</source>
        <translation>Δεξιά παρένθεση</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Δύναμη</translation>
    </message>
    <message>
        <source>Square root</source>
        <translation>Τετραγωνική ρίζα</translation>
    </message>
    <message>
        <source>Nth root</source>
        <translation>Ν-οστή ρίζα</translation>
    </message>
    <message>
        <source>Common logarithm</source>
        <translation>Δεκαδικός λογάριθμος</translation>
    </message>
    <message>
        <source>Modulo</source>
        <translation>Υπόλοιπο (modulo)</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Διαγραφή προηγούμενου</translation>
    </message>
    <message>
        <source>Contextual percentage</source>
        <translation>Ποσοστό ανάλογα με τα συμφραζόμενα</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Παραγοντικό</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Πι</translation>
    </message>
    <message>
        <source>The last result</source>
        <translation>Το τελευταίο αποτέλεσμα</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Τετράγωνο</translation>
    </message>
    <message>
        <source>Argument separator</source>
        <translation>Διαχωριστικό ορισμάτων</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Εκθετική συνάρτηση</translation>
    </message>
    <message>
        <source>Natural logarithm</source>
        <translation>Φυσικός λογάριθμος</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Ημίτονο</translation>
    </message>
    <message>
        <source>Inverse sine</source>
        <translation>Τόξο ημιτόνου</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Συνημίτονο</translation>
    </message>
    <message>
        <source>Inverse cosine</source>
        <translation>Τόξο συνημιτόνου</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Εφαπτομένη</translation>
    </message>
    <message>
        <source>Inverse tangent</source>
        <translation>Τόξο εφαπτομένης</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Καθολική μεταβλητή χρήστη</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Καθολική συνάρτηση χρήστη</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Καθολική μονάδα χρήστη</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Διατήρηση</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Μετατροπή σε ιδιωτική...</translation>
    </message>
    <message>
        <source>&amp;Disabled</source>
        <translation>&amp;Απενεργοποιημένο</translation>
    </message>
    <message>
        <source>&amp;Disable</source>
        <translation>&amp;Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Απενεργοποίηση</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Πλοήγηση</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Άλλα</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Απλό &amp;κείμενο</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Εισαγωγή...</translation>
    </message>
    <message>
        <source>User &amp;Definitions...</source>
        <translation>&amp;Ορισμοί χρήστη...</translation>
    </message>
    <message>
        <source>New &amp;Tab</source>
        <translation>Νέα &amp;καρτέλα</translation>
    </message>
    <message>
        <source>New &amp;Private Tab</source>
        <translation>Νέα &amp;ιδιωτική καρτέλα</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>Νέο &amp;παράθυρο</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ά&amp;νοιγμα...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Μετονομασία...</translation>
    </message>
    <message>
        <source>Clo&amp;ne...</source>
        <translation>Κλ&amp;ωνοποίηση...</translation>
    </message>
    <message>
        <source>Clear &amp;History</source>
        <translation>Διαγραφή &amp;ιστορικού</translation>
    </message>
    <message>
        <source>&amp;Close Tab</source>
        <translation>Κλείσιμο κ&amp;αρτέλας</translation>
    </message>
    <message>
        <source>Reopen Clo&amp;sed Tab</source>
        <translation>Επανάνοιγμα κ&amp;λειστής καρτέλας</translation>
    </message>
    <message>
        <source>Open Sessions &amp;Folder</source>
        <translation>Άνοιγμα φακέλου &amp;συνεδριών</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έξο&amp;δος</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>Clear E&amp;xpression</source>
        <translation>&amp;Διαγραφή παράστασης</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>Επανα&amp;φορά</translation>
    </message>
    <message>
        <source>Copy &amp;Last Result</source>
        <translation>Αντιγραφή &amp;τελευταίου αποτελέσματος</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message>
        <source>&amp;Select Expression</source>
        <translation>Επιλογή &amp;παράστασης</translation>
    </message>
    <message>
        <source>&amp;Wrap in Parentheses</source>
        <translation>Περίκλειση σε παρενθέ&amp;σεις</translation>
    </message>
    <message>
        <source>&amp;Constants</source>
        <translation>&amp;Σταθερές</translation>
    </message>
    <message>
        <source>Full Scr&amp;een Mode</source>
        <translation>Πλήρης &amp;οθόνη</translation>
    </message>
    <message>
        <source>&amp;Functions</source>
        <translation>Συ&amp;ναρτήσεις</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Ιστορικό</translation>
    </message>
    <message>
        <source>&amp;Basic</source>
        <translation>&amp;Βασικό</translation>
    </message>
    <message>
        <source>&amp;Scientific (wide)</source>
        <translation>&amp;Επιστημονικό (φαρδύ)</translation>
    </message>
    <message>
        <source>Scientific (narrow)</source>
        <translation>Επιστημονικό (στενό)</translation>
    </message>
    <message>
        <source>&amp;Custom</source>
        <translation>&amp;Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>Formula &amp;Book</source>
        <translation>&amp;Τυπολόγιο</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Γραμμή κατάστασης</translation>
    </message>
    <message>
        <source>Main &amp;Menu</source>
        <translation>Κύριο μ&amp;ενού</translation>
    </message>
    <message>
        <source>User &amp;Variables</source>
        <translation>&amp;Μεταβλητές χρήστη</translation>
    </message>
    <message>
        <source>Bitfield</source>
        <translation>Πεδίο bit</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Αριστερά</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Δεξιά</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Πάνω</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Κάτω</translation>
    </message>
    <message>
        <source>Close Pa&amp;ne</source>
        <translation>&amp;Κλείσιμο πλαισίου</translation>
    </message>
    <message>
        <source>Use&amp;r Functions</source>
        <translation>Συναρτήσεις &amp;χρήστη</translation>
    </message>
    <message>
        <source>User &amp;Units</source>
        <translation>Μονάδες χ&amp;ρήστη</translation>
    </message>
    <message>
        <source>&amp;Degree</source>
        <translation>&amp;Μοίρα</translation>
    </message>
    <message>
        <source>&amp;Radian</source>
        <translation>&amp;Ακτίνιο</translation>
    </message>
    <message>
        <source>&amp;Gradian</source>
        <translation>&amp;Βαθμός (grad)</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>&amp;Στροφή</translation>
    </message>
    <message>
        <source>Re&amp;volution</source>
        <translation>&amp;Περιστροφή</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Πάντα &amp;μπροστά</translation>
    </message>
    <message>
        <source>Open a Private Tab on Startup</source>
        <translation>Άνοιγμα ιδιωτικής καρτέλας κατά την εκκίνηση</translation>
    </message>
    <message>
        <source>Open and focus a new private tab whenever Quarkulator starts.</source>
        <translation>Άνοιγμα και εστίαση μιας νέας ιδιωτικής καρτέλας σε κάθε εκκίνηση του Quarkulator.</translation>
    </message>
    <message>
        <source>Activate Existing Window</source>
        <translation>Ενεργοποίηση του υπάρχοντος παραθύρου</translation>
    </message>
    <message>
        <source>Open New Window</source>
        <translation>Άνοιγμα νέου παραθύρου</translation>
    </message>
    <message>
        <source>Open New Tab</source>
        <translation>Άνοιγμα νέας καρτέλας</translation>
    </message>
    <message>
        <source>Auto-Insert a&amp;ns</source>
        <translation>Αυτόματη εισαγωγή a&amp;ns</translation>
    </message>
    <message>
        <source>If a new expression starts with +, -, *, or /, Quarkulator inserts &quot;ans&quot; first.</source>
        <translation>Αν μια νέα παράσταση αρχίζει με +, -, * ή /, το Quarkulator εισάγει πρώτα το «ans».</translation>
    </message>
    <message>
        <source>Automatic &amp;Completion</source>
        <translation>Αυτόματη &amp;συμπλήρωση</translation>
    </message>
    <message>
        <source>&amp;Accept with Enter</source>
        <translation>Αποδοχή με &amp;Enter</translation>
    </message>
    <message>
        <source>Accept the current autocomplete suggestion with Enter without first selecting it with the arrow keys.</source>
        <translation>Αποδοχή της τρέχουσας πρότασης αυτόματης συμπλήρωσης με Enter, χωρίς να επιλεγεί πρώτα με τα βέλη.</translation>
    </message>
    <message>
        <source>&amp;Built-in Functions</source>
        <translation>Ενσωματωμένες &amp;συναρτήσεις</translation>
    </message>
    <message>
        <source>Built-in &amp;Variables</source>
        <translation>Ενσωματωμένες &amp;μεταβλητές</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>Μο&amp;νάδες</translation>
    </message>
    <message>
        <source>User &amp;Functions</source>
        <translation>Συναρτήσεις &amp;χρήστη</translation>
    </message>
    <message>
        <source>User Va&amp;riables</source>
        <translation>Μεταβλητές χ&amp;ρήστη</translation>
    </message>
    <message>
        <source>Keep Expression After Evaluation</source>
        <translation>Διατήρηση της παράστασης μετά τον υπολογισμό</translation>
    </message>
    <message>
        <source>After pressing Enter, keep the entered expression selected in the editor.</source>
        <translation>Μετά το Enter, η παράσταση που πληκτρολογήθηκε μένει επιλεγμένη στον επεξεργαστή.</translation>
    </message>
    <message>
        <source>Number Format...</source>
        <translation>Μορφή αριθμών...</translation>
    </message>
    <message>
        <source>Reset All Settings...</source>
        <translation>Επαναφορά όλων των ρυθμίσεων...</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts...</source>
        <translation>&amp;Συντομεύσεις πληκτρολογίου...</translation>
    </message>
    <message>
        <source>Edit &amp;Custom Keypad...</source>
        <translation>Προσαρμοσμένο πλη&amp;κτρολόγιο...</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Μεγέ&amp;θυνση</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Σμίκρ&amp;υνση</translation>
    </message>
    <message>
        <source>Next Session Tab or Pane</source>
        <translation>Επόμενη καρτέλα ή πλαίσιο συνεδρίας</translation>
    </message>
    <message>
        <source>Previous Session Tab or Pane</source>
        <translation>Προηγούμενη καρτέλα ή πλαίσιο συνεδρίας</translation>
    </message>
    <message>
        <source>Focus Next Control</source>
        <translation>Εστίαση στο επόμενο στοιχείο ελέγχου</translation>
    </message>
    <message>
        <source>Focus Previous Control</source>
        <translation>Εστίαση στο προηγούμενο στοιχείο ελέγχου</translation>
    </message>
    <message>
        <source>Notation &amp;&amp; Precision...</source>
        <translation>Γραφή &amp;&amp; ακρίβεια...</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ποτέ</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Πάντα</translation>
    </message>
    <message>
        <source>Only for Single-Line Expressions</source>
        <translation>Μόνο για παραστάσεις μίας γραμμής</translation>
    </message>
    <message>
        <source>Show Live Result &amp;Preview</source>
        <translation>&amp;Προεπισκόπηση αποτελέσματος σε πραγματικό χρόνο</translation>
    </message>
    <message>
        <source>Save &amp;Window Position on Exit</source>
        <translation>Αποθήκευση θέσης &amp;παραθύρου κατά την έξοδο</translation>
    </message>
    <message>
        <source>Syntax &amp;Highlighting</source>
        <translation>Επισήμανση σύ&amp;νταξης</translation>
    </message>
    <message>
        <source>Group Digits in &amp;Input</source>
        <translation>&amp;Ομαδοποίηση ψηφίων στην εισαγωγή</translation>
    </message>
    <message>
        <source>Group input digits using the selected number format.</source>
        <translation>Ομαδοποίηση των ψηφίων που πληκτρολογούνται σύμφωνα με την επιλεγμένη μορφή αριθμών.</translation>
    </message>
    <message>
        <source>Automatic Input &amp;Adjustments</source>
        <translation>Αυτόματες &amp;προσαρμογές εισαγωγής</translation>
    </message>
    <message>
        <source>Automatically adjust operators, spacing, brackets, and powers, and restrict input to valid characters.</source>
        <translation>Αυτόματη προσαρμογή τελεστών, κενών, παρενθέσεων και δυνάμεων, και περιορισμός της εισαγωγής σε έγκυρους χαρακτήρες.</translation>
    </message>
    <message>
        <source>&amp;Blinking Cursor</source>
        <translation>&amp;Δρομέας που αναβοσβήνει</translation>
    </message>
    <message>
        <source>Blink the cursor in the expression editor.</source>
        <translation>Ο δρομέας αναβοσβήνει στον επεξεργαστή παραστάσεων.</translation>
    </message>
    <message>
        <source>&amp;Escape Clears Editor</source>
        <translation>Το &amp;Escape καθαρίζει τον επεξεργαστή</translation>
    </message>
    <message>
        <source>Clear the focused expression editor with Escape after dismissing any popup or preview.</source>
        <translation>Το Escape καθαρίζει τον ενεργό επεξεργαστή παραστάσεων, αφού κλείσει πρώτα τυχόν αναδυόμενο παράθυρο ή προεπισκόπηση.</translation>
    </message>
    <message>
        <source>Hover Highlighting</source>
        <translation>Επισήμανση κατά το πέρασμα του δείκτη</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Απενεργοποιημένη</translation>
    </message>
    <message>
        <source>Small Space</source>
        <translation>Μικρό κενό</translation>
    </message>
    <message>
        <source>Medium Space</source>
        <translation>Μεσαίο κενό</translation>
    </message>
    <message>
        <source>Large Space</source>
        <translation>Μεγάλο κενό</translation>
    </message>
    <message>
        <source>Group Integer Part Only</source>
        <translation>Ομαδοποίηση μόνο του ακέραιου μέρους</translation>
    </message>
    <message>
        <source>Copy New Results Automatically</source>
        <translation>Αυτόματη αντιγραφή νέων αποτελεσμάτων</translation>
    </message>
    <message>
        <source>Skip Clear History Confirmation</source>
        <translation>Χωρίς επιβεβαίωση διαγραφής ιστορικού</translation>
    </message>
    <message>
        <source>Simplify Displayed Expressions</source>
        <translation>Απλοποίηση των εμφανιζόμενων παραστάσεων</translation>
    </message>
    <message>
        <source>History Size &amp;Limit...</source>
        <translation>Ό&amp;ριο ιστορικού...</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Γραμματοσειρά...</translation>
    </message>
    <message>
        <source>&amp;Theme...</source>
        <translation>&amp;Θέμα...</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Κλασικό</translation>
    </message>
    <message>
        <source>Use an appearance similar to Quarkulator 0.12</source>
        <translation>Χρήση εμφάνισης παρόμοιας με το Quarkulator 0.12</translation>
    </message>
    <message>
        <source>&amp;Modern</source>
        <translation>&amp;Μοντέρνο</translation>
    </message>
    <message>
        <source>Use the Quarkulator theme in all parts of the window</source>
        <translation>Χρήση του θέματος Quarkulator σε όλα τα μέρη του παραθύρου</translation>
    </message>
    <message>
        <source>&amp;Hybrid</source>
        <translation>&amp;Υβριδικό</translation>
    </message>
    <message>
        <source>Use the Classic appearance with Quarkulator-themed docks</source>
        <translation>Χρήση της κλασικής εμφάνισης με προσαρτημένα πλαίσια στο θέμα Quarkulator</translation>
    </message>
    <message>
        <source>C&amp;ustom</source>
        <translation>&amp;Προσαρμοσμένο</translation>
    </message>
    <message>
        <source>&amp;Follow System</source>
        <translation>&amp;Ακολούθηση συστήματος</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Φωτεινή</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Σκοτεινή</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Συστήματος</translation>
    </message>
    <message>
        <source>Quarkulator &amp;Theme</source>
        <translation>&amp;Θέμα Quarkulator</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Γλώσσα...</translation>
    </message>
    <message>
        <source>&amp;Comma</source>
        <translation>&amp;Κόμμα</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>&amp;Dot</source>
        <translation>&amp;Τελεία</translation>
    </message>
    <message>
        <source>Dot &amp;And Comma</source>
        <translation>Τελεία και κό&amp;μμα</translation>
    </message>
    <message>
        <source>&amp;0 Digits</source>
        <translation>&amp;0 ψηφία</translation>
    </message>
    <message>
        <source>&amp;15 Digits</source>
        <translation>&amp;15 ψηφία</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 ψηφία</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 ψηφία</translation>
    </message>
    <message>
        <source>&amp;50 Digits</source>
        <translation>&amp;50 ψηφία</translation>
    </message>
    <message>
        <source>&amp;8 Digits</source>
        <translation>&amp;8 ψηφία</translation>
    </message>
    <message>
        <source>&amp;Custom...</source>
        <translation>&amp;Προσαρμοσμένη...</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Away (round)</source>
        <translation>Πλησιέστερος, το μισό &amp;μακριά από το μηδέν (round)</translation>
    </message>
    <message>
        <source>Nearest, Half &amp;Even (roundeven)</source>
        <translation>Πλησιέστερος, το μισό προς ά&amp;ρτιο (roundeven)</translation>
    </message>
    <message>
        <source>Toward &amp;Zero (trunc)</source>
        <translation>Προς το μη&amp;δέν (trunc)</translation>
    </message>
    <message>
        <source>Round Up (&amp;ceil)</source>
        <translation>Προς τα &amp;πάνω (ceil)</translation>
    </message>
    <message>
        <source>Round Down (&amp;floor)</source>
        <translation>Προς τα &amp;κάτω (floor)</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Αυτόματη</translation>
    </message>
    <message>
        <source>&amp;Binary</source>
        <translation>Δ&amp;υαδική</translation>
    </message>
    <message>
        <source>&amp;Engineering</source>
        <translation>&amp;Μηχανικού</translation>
    </message>
    <message>
        <source>Remove Trailing &amp;Zeroes</source>
        <translation>Αφαίρεση &amp;μηδενικών στο τέλος</translation>
    </message>
    <message>
        <source>&amp;Fixed-Point</source>
        <translation>&amp;Σταθερής υποδιαστολής</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>Δεκαε&amp;ξαδική</translation>
    </message>
    <message>
        <source>&amp;Octal</source>
        <translation>&amp;Οκταδική</translation>
    </message>
    <message>
        <source>&amp;Rational</source>
        <translation>&amp;Ρητή</translation>
    </message>
    <message>
        <source>&amp;Scientific</source>
        <translation>&amp;Επιστημονική</translation>
    </message>
    <message>
        <source>&amp;Rectangular</source>
        <translation>&amp;Καρτεσιανή</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Εκθετική</translation>
    </message>
    <message>
        <source>Trigonometric</source>
        <translation>Τριγωνομετρική</translation>
    </message>
    <message>
        <source>Phasor</source>
        <translation>Φάσορας</translation>
    </message>
    <message>
        <source>&amp;Sexagesimal</source>
        <translation>&amp;Εξηκονταδική</translation>
    </message>
    <message>
        <source>&amp;Exponential (m·s⁻¹)</source>
        <translation>&amp;Εκθέτες (m·s⁻¹)</translation>
    </message>
    <message>
        <source>&amp;Fractional (m/s)</source>
        <translation>&amp;Κλάσμα (m/s)</translation>
    </message>
    <message>
        <source>User &amp;Manual</source>
        <translation>&amp;Εγχειρίδιο χρήστη</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Έλεγχος για ε&amp;νημερώσεις</translation>
    </message>
    <message>
        <source>Issues and &amp;Feedback</source>
        <translation>Προβλήματα και &amp;σχόλια</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Κοινότητα</translation>
    </message>
    <message>
        <source>Source Code</source>
        <translation>Πηγαίος κώδικας</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Δωρεά</translation>
    </message>
    <message>
        <source>&amp;About Quarkulator</source>
        <translation>Σχετικά με το &amp;Quarkulator</translation>
    </message>
    <message>
        <source>App Diag&amp;nostics</source>
        <translation>Διαγνωστικά ε&amp;φαρμογής</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Βοήθεια για το στοιχείο</translation>
    </message>
    <message>
        <source>Could not recalculate from calculation %1: %2</source>
        <translation>Δεν ήταν δυνατός ο επανυπολογισμός από τον υπολογισμό %1: %2</translation>
    </message>
    <message>
        <source>History Size Limit Reached</source>
        <translation>Συμπληρώθηκε το όριο του ιστορικού</translation>
    </message>
    <message>
        <source>This calculation fills the last available history slot. Future calculations will remove the oldest calculation from history. You can increase the limit from Session &gt; History Size Limit.</source>
        <translation>Αυτός ο υπολογισμός καταλαμβάνει την τελευταία ελεύθερη θέση του ιστορικού. Οι επόμενοι υπολογισμοί θα αφαιρούν τον παλαιότερο υπολογισμό από το ιστορικό. Μπορείτε να αυξήσετε το όριο από Συνεδρία &gt; Όριο ιστορικού.</translation>
    </message>
    <message>
        <source>Invalid recalculation start index</source>
        <translation>Μη έγκυρη αρχική θέση επανυπολογισμού</translation>
    </message>
    <message>
        <source>Editing calculation. Press Esc twice to cancel.</source>
        <translation>Επεξεργασία υπολογισμού. Πατήστε δύο φορές Esc για ακύρωση.</translation>
    </message>
    <message>
        <source>Current value: %1</source>
        <translation>Τρέχουσα τιμή: %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Διαγραφή ιστορικού</translation>
    </message>
    <message>
        <source>Clear this session&apos;s calculations and unfinished expression?</source>
        <translation>Διαγραφή των υπολογισμών και της ημιτελούς παράστασης αυτής της συνεδρίας;</translation>
    </message>
    <message>
        <source>Session variables, functions, and units are kept.</source>
        <translation>Οι μεταβλητές, οι συναρτήσεις και οι μονάδες της συνεδρίας διατηρούνται.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Reset this session&apos;s calculations, unfinished expression, variables, functions, and units?</source>
        <translation>Επαναφορά των υπολογισμών, της ημιτελούς παράστασης, των μεταβλητών, των συναρτήσεων και των μονάδων αυτής της συνεδρίας;</translation>
    </message>
    <message>
        <source>Global user definitions are kept.</source>
        <translation>Οι καθολικοί ορισμοί χρήστη διατηρούνται.</translation>
    </message>
    <message>
        <source>Calculation Settings</source>
        <translation>Ρυθμίσεις υπολογισμού</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Αποτελέσματα δοκιμής</translation>
    </message>
    <message>
        <source>Apply Results</source>
        <translation>Αποτελέσματα εφαρμογής</translation>
    </message>
    <message>
        <source>User definitions saved.</source>
        <translation>Οι ορισμοί χρήστη αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>User Definitions</source>
        <translation>Ορισμοί χρήστη</translation>
    </message>
    <message>
        <source>The user definitions file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου ορισμών χρήστη.</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Σταθερές</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Συναρτήσεις</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Μεταβλητές χρήστη</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Συναρτήσεις χρήστη</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Μονάδες χρήστη</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>Import Session</source>
        <translation>Εισαγωγή συνεδρίας</translation>
    </message>
    <message>
        <source>JSON file (*.json);;Any file (*.*)</source>
        <translation>Αρχείο JSON (*.json);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Can&apos;t read from file %1</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου %1</translation>
    </message>
    <message>
        <source>The selected file is not valid JSON: %1</source>
        <translation>Το επιλεγμένο αρχείο δεν είναι έγκυρο JSON: %1</translation>
    </message>
    <message>
        <source>The selected file is not a Quarkulator session JSON file.</source>
        <translation>Το επιλεγμένο αρχείο δεν είναι αρχείο JSON συνεδρίας του Quarkulator.</translation>
    </message>
    <message>
        <source>This file uses an obsolete Quarkulator session format and cannot be imported.</source>
        <translation>Αυτό το αρχείο χρησιμοποιεί παρωχημένη μορφή συνεδρίας του Quarkulator και δεν μπορεί να εισαχθεί.</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required $schema field.</source>
        <translation>Από το επιλεγμένο αρχείο JSON λείπει το υποχρεωτικό πεδίο $schema.</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported JSON schema: %1</source>
        <translation>Το επιλεγμένο αρχείο JSON χρησιμοποιεί μη υποστηριζόμενο σχήμα JSON: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the Quarkulator session schema identifier ($id).</source>
        <translation>Από το επιλεγμένο αρχείο JSON λείπει το αναγνωριστικό σχήματος συνεδρίας του Quarkulator ($id).</translation>
    </message>
    <message>
        <source>The selected JSON file uses an unsupported Quarkulator session format: %1</source>
        <translation>Το επιλεγμένο αρχείο JSON χρησιμοποιεί μη υποστηριζόμενη μορφή συνεδρίας του Quarkulator: %1</translation>
    </message>
    <message>
        <source>The selected JSON file is missing the required session name.</source>
        <translation>Από το επιλεγμένο αρχείο JSON λείπει το υποχρεωτικό όνομα συνεδρίας.</translation>
    </message>
    <message>
        <source>The selected JSON file has an empty session name.</source>
        <translation>Το επιλεγμένο αρχείο JSON έχει κενό όνομα συνεδρίας.</translation>
    </message>
    <message>
        <source>The selected JSON file has invalid or incomplete Quarkulator session data.</source>
        <translation>Το επιλεγμένο αρχείο JSON περιέχει μη έγκυρα ή ελλιπή δεδομένα συνεδρίας του Quarkulator.</translation>
    </message>
    <message>
        <source>Could not save the session to %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της συνεδρίας στο %1: %2</translation>
    </message>
    <message>
        <source>Export session as HTML</source>
        <translation>Εξαγωγή συνεδρίας ως HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Αρχείο HTML (*.html)</translation>
    </message>
    <message>
        <source>Export session as JSON</source>
        <translation>Εξαγωγή συνεδρίας ως JSON</translation>
    </message>
    <message>
        <source>Export session as plain text</source>
        <translation>Εξαγωγή συνεδρίας ως απλό κείμενο</translation>
    </message>
    <message>
        <source>Text file (*.txt);;Any file (*.*)</source>
        <translation>Αρχείο κειμένου (*.txt);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Can&apos;t write to file %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή στο αρχείο %1</translation>
    </message>
    <message>
        <source>Open Sessions Folder</source>
        <translation>Άνοιγμα φακέλου συνεδριών</translation>
    </message>
    <message>
        <source>Could not create the sessions folder: %1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του φακέλου συνεδριών: %1</translation>
    </message>
    <message>
        <source>Could not open the sessions folder: %1</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του φακέλου συνεδριών: %1</translation>
    </message>
    <message>
        <source>Close preview</source>
        <translation>Κλείσιμο προεπισκόπησης</translation>
    </message>
    <message>
        <source>%1
Private session: contents are discarded when closed.
Choose Session &gt; Keep to turn it into a regular session.</source>
        <translation>%1
Ιδιωτική συνεδρία: το περιεχόμενο απορρίπτεται με το κλείσιμο.
Επιλέξτε Συνεδρία &gt; Διατήρηση για να γίνει κανονική συνεδρία.</translation>
    </message>
    <message>
        <source>Quarkulator - %1 [Private]</source>
        <translation>Quarkulator - %1 [Ιδιωτική]</translation>
    </message>
    <message>
        <source>Reset All Settings</source>
        <translation>Επαναφορά όλων των ρυθμίσεων</translation>
    </message>
    <message>
        <source>Reset all settings to their default values?</source>
        <translation>Επαναφορά όλων των ρυθμίσεων στις προεπιλεγμένες τιμές τους;</translation>
    </message>
    <message>
        <source>This includes appearance, editing, result formats, keyboard shortcuts, and window preferences. Your calculations, open sessions, and user definitions will be kept.</source>
        <translation>Αυτό περιλαμβάνει την εμφάνιση, την επεξεργασία, τις μορφές αποτελεσμάτων, τις συντομεύσεις πληκτρολογίου και τις προτιμήσεις παραθύρου. Οι υπολογισμοί σας, οι ανοιχτές συνεδρίες και οι ορισμοί χρήστη θα διατηρηθούν.</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου ρυθμίσεων.</translation>
    </message>
    <message>
        <source>Could not save the settings to %1: %2</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων στο %1: %2</translation>
    </message>
    <message>
        <source>Custom Precision</source>
        <translation>Προσαρμοσμένη ακρίβεια</translation>
    </message>
    <message>
        <source>Fractional digits:</source>
        <translation>Δεκαδικά ψηφία:</translation>
    </message>
    <message>
        <source>History Size Limit</source>
        <translation>Όριο ιστορικού</translation>
    </message>
    <message>
        <source>Maximum number of history entries for this session (0 = unlimited):</source>
        <translation>Μέγιστο πλήθος καταχωρίσεων ιστορικού για αυτή τη συνεδρία (0 = χωρίς όριο):</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμοσμένη</translation>
    </message>
    <message>
        <source>Decimal places:</source>
        <translation>Δεκαδικές θέσεις:</translation>
    </message>
    <message>
        <source>Session name:</source>
        <translation>Όνομα συνεδρίας:</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Άνοιγμα συνεδρίας</translation>
    </message>
    <message>
        <source>Could not open session file %1.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα του αρχείου συνεδρίας %1.</translation>
    </message>
    <message>
        <source>Delete Session</source>
        <translation>Διαγραφή συνεδρίας</translation>
    </message>
    <message>
        <source>Rename Session</source>
        <translation>Μετονομασία συνεδρίας</translation>
    </message>
    <message>
        <source>A session named %1 already exists.</source>
        <translation>Υπάρχει ήδη συνεδρία με όνομα %1.</translation>
    </message>
    <message>
        <source>Could not save session file %1.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου συνεδρίας %1.</translation>
    </message>
    <message>
        <source>Could not delete session file %1.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του αρχείου συνεδρίας %1.</translation>
    </message>
    <message>
        <source>Clone Session</source>
        <translation>Κλωνοποίηση συνεδρίας</translation>
    </message>
    <message>
        <source>Could not write session file %1.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου συνεδρίας %1.</translation>
    </message>
    <message>
        <source>Make Session Private</source>
        <translation>Μετατροπή συνεδρίας σε ιδιωτική</translation>
    </message>
    <message>
        <source>The saved session %1 will be deleted. Its contents will stay open in a private session and will be discarded when that session is closed or Quarkulator exits.</source>
        <translation>Η αποθηκευμένη συνεδρία %1 θα διαγραφεί. Το περιεχόμενό της θα μείνει ανοιχτό σε μια ιδιωτική συνεδρία και θα απορριφθεί όταν κλείσει αυτή η συνεδρία ή τερματιστεί το Quarkulator.</translation>
    </message>
    <message>
        <source>Make Private</source>
        <translation>Μετατροπή σε ιδιωτική</translation>
    </message>
    <message>
        <source>Could not delete the saved session %1.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή της αποθηκευμένης συνεδρίας %1.</translation>
    </message>
    <message>
        <source>Keep Session</source>
        <translation>Διατήρηση συνεδρίας</translation>
    </message>
    <message>
        <source>Could not save the session. It remains private.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της συνεδρίας. Παραμένει ιδιωτική.</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Μετονομασία...</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Κλωνοποίηση...</translation>
    </message>
    <message>
        <source>Close Tab</source>
        <translation>Κλείσιμο καρτέλας</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Νέα καρτέλα</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Νέα ιδιωτική καρτέλα</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Άνοιγμα...</translation>
    </message>
    <message>
        <source>Reopen Closed Tab</source>
        <translation>Επανάνοιγμα κλειστής καρτέλας</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Διαχωρισμός</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Κλείσιμο πλαισίου</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Angle Mode:</source>
        <translation>Μονάδα γωνίας:</translation>
    </message>
    <message>
        <source>Notation:</source>
        <translation>Γραφή:</translation>
    </message>
    <message>
        <source>Precision:</source>
        <translation>Ακρίβεια:</translation>
    </message>
    <message>
        <source>Radian</source>
        <translation>Ακτίνιο</translation>
    </message>
    <message>
        <source>Gradian</source>
        <translation>Βαθμός (grad)</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Στροφή</translation>
    </message>
    <message>
        <source>Revolution</source>
        <translation>Περιστροφή</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Μοίρα</translation>
    </message>
    <message>
        <source>Automatic decimal</source>
        <translation>Αυτόματη δεκαδική</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Δεκαδική σταθερής υποδιαστολής</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Δεκαδική επιστημονική</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Δεκαδική μηχανικού</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Ρητή</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Δυαδική</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Οκταδική</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Δεκαεξαδική</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Εξηκονταδική</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Αυτόματη</translation>
    </message>
    <message>
        <source>Close Session</source>
        <translation>Κλείσιμο συνεδρίας</translation>
    </message>
    <message>
        <source>&amp;Session</source>
        <translation>&amp;Συνεδρία</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>&amp;Keypad</source>
        <translation>&amp;Πληκτρολόγιο</translation>
    </message>
    <message>
        <source>S&amp;plit</source>
        <translation>&amp;Διαχωρισμός</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Εμφάνιση</translation>
    </message>
    <message>
        <source>Style &amp;Presets</source>
        <translation>Προκαθορισμένα &amp;στυλ</translation>
    </message>
    <message>
        <source>System &amp;Color Mode</source>
        <translation>&amp;Χρωματική λειτουργία συστήματος</translation>
    </message>
    <message>
        <source>&amp;Menus</source>
        <translation>&amp;Μενού</translation>
    </message>
    <message>
        <source>&amp;Docks</source>
        <translation>Προσ&amp;αρτημένα πλαίσια</translation>
    </message>
    <message>
        <source>&amp;Input and Results</source>
        <translation>Ε&amp;ισαγωγή και αποτελέσματα</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Ζουμ</translation>
    </message>
    <message>
        <source>&amp;Editing</source>
        <translation>Επιλογές επε&amp;ξεργασίας</translation>
    </message>
    <message>
        <source>A&amp;utocomplete</source>
        <translation>&amp;Αυτόματη συμπλήρωση</translation>
    </message>
    <message>
        <source>Up/Down Arrow History</source>
        <translation>Ιστορικό με τα βέλη πάνω/κάτω</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Αποτελέσματα</translation>
    </message>
    <message>
        <source>Rounding Mode</source>
        <translation>Τρόπος στρογγυλοποίησης</translation>
    </message>
    <message>
        <source>&amp;Complex Form</source>
        <translation>Μι&amp;γαδική μορφή</translation>
    </message>
    <message>
        <source>&amp;Imaginary Unit</source>
        <translation>&amp;Φανταστική μονάδα</translation>
    </message>
    <message>
        <source>Unit Notation</source>
        <translation>Γραφή μονάδων</translation>
    </message>
    <message>
        <source>Angle &amp;Mode</source>
        <translation>&amp;Μονάδα γωνίας</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Παράθυρο</translation>
    </message>
    <message>
        <source>On Subsequent Launch</source>
        <translation>Σε επόμενη εκκίνηση</translation>
    </message>
    <message>
        <source>&amp;Notation</source>
        <translation>&amp;Γραφή</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Δεκαδική</translation>
    </message>
    <message>
        <source>&amp;Precision</source>
        <translation>&amp;Ακρίβεια</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <source>Light Themes</source>
        <translation>Φωτεινά θέματα</translation>
    </message>
    <message>
        <source>Dark Themes</source>
        <translation>Σκοτεινά θέματα</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Εισαγωγή...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Εξαγωγή...</translation>
    </message>
    <message>
        <source>Select color for %1</source>
        <translation>Επιλογή χρώματος για %1</translation>
    </message>
    <message>
        <source>Import Theme</source>
        <translation>Εισαγωγή θέματος</translation>
    </message>
    <message>
        <source>Theme file (*.json);;All files (*)</source>
        <translation>Αρχείο θέματος (*.json);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Overwrite Theme</source>
        <translation>Αντικατάσταση θέματος</translation>
    </message>
    <message>
        <source>Export Theme</source>
        <translation>Εξαγωγή θέματος</translation>
    </message>
    <message>
        <source>Invalid theme file.</source>
        <translation>Μη έγκυρο αρχείο θέματος.</translation>
    </message>
    <message>
        <source>Can&apos;t import theme &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Δεν είναι δυνατή η εισαγωγή του θέματος «%1», επειδή συγκρούεται με ενσωματωμένο θέμα.</translation>
    </message>
    <message>
        <source>Can&apos;t find a writable theme folder.</source>
        <translation>Δεν είναι δυνατή η εύρεση φακέλου θεμάτων με δικαίωμα εγγραφής.</translation>
    </message>
    <message>
        <source>Can&apos;t overwrite theme file %1</source>
        <translation>Δεν είναι δυνατή η αντικατάσταση του αρχείου θέματος %1</translation>
    </message>
    <message>
        <source>Can&apos;t copy theme file to %1</source>
        <translation>Δεν είναι δυνατή η αντιγραφή του αρχείου θέματος στο %1</translation>
    </message>
    <message>
        <source>A custom theme named &quot;%1&quot; already exists. Do you want to overwrite it?</source>
        <translation>Υπάρχει ήδη προσαρμοσμένο θέμα με όνομα «%1». Θέλετε να το αντικαταστήσετε;</translation>
    </message>
    <message>
        <source>Can&apos;t export theme as &quot;%1&quot; because it conflicts with a built-in theme.</source>
        <translation>Δεν είναι δυνατή η εξαγωγή του θέματος ως «%1», επειδή το όνομα συγκρούεται με ενσωματωμένο θέμα.</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Select the language:</source>
        <translation>Επιλέξτε τη γλώσσα:</translation>
    </message>
    <message>
        <source>Editor and Results Font</source>
        <translation>Γραμματοσειρά επεξεργαστή και αποτελεσμάτων</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>Ε&amp;ξαγωγή</translation>
    </message>
    <message>
        <source>T&amp;ooltips</source>
        <translation>&amp;Επεξηγήσεις</translation>
    </message>
    <message>
        <source>not a valid definition</source>
        <translation>μη έγκυρος ορισμός</translation>
    </message>
    <message>
        <source>User definitions with errors: %1</source>
        <translation>Ορισμοί χρήστη με σφάλματα: %1</translation>
    </message>
    <message>
        <source>Export Unsaved Sessions</source>
        <translation>Εξαγωγή μη αποθηκευμένων συνεδριών</translation>
    </message>
    <message>
        <source>Can&apos;t import theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Δεν είναι δυνατή η εισαγωγή του αρχείου θέματος %1, επειδή το όνομά του είναι κενό ή αρχίζει με τελεία.</translation>
    </message>
    <message>
        <source>Can&apos;t export theme file %1 because its name is empty or starts with a dot.</source>
        <translation>Δεν είναι δυνατή η εξαγωγή του αρχείου θέματος %1, επειδή το όνομά του είναι κενό ή αρχίζει με τελεία.</translation>
    </message>
    <message>
        <source>Could not read session file %1: %2; it was left unchanged</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου συνεδρίας %1: %2· παρέμεινε αμετάβλητο</translation>
    </message>
    <message>
        <source>Delete the session &quot;%1&quot; and its file?</source>
        <translation>Διαγραφή της συνεδρίας «%1» και του αρχείου της;</translation>
    </message>
    <message>
        <source>The saved layout was simplified to be restored; every tab was kept.</source>
        <translation>Η αποθηκευμένη διάταξη απλοποιήθηκε για να αποκατασταθεί· διατηρήθηκαν όλες οι καρτέλες.</translation>
    </message>
    <message>
        <source>Exporting the session to %1...</source>
        <translation>Εξαγωγή της συνεδρίας στο %1...</translation>
    </message>
    <message>
        <source>The session was exported to %1.</source>
        <translation>Η συνεδρία εξήχθη στο %1.</translation>
    </message>
</context>
<context>
    <name>ManualWindow</name>
    <message>
        <source>Quarkulator Manual</source>
        <translation>Εγχειρίδιο του Quarkulator</translation>
    </message>
    <message>
        <source>%1 - Quarkulator Manual</source>
        <translation>%1 - Εγχειρίδιο του Quarkulator</translation>
    </message>
    <message>
        <source>The manual cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του εγχειριδίου.</translation>
    </message>
</context>
<context>
    <name>NumberFormatDialog</name>
    <message>
        <source>Number Format</source>
        <translation>Μορφή αριθμών</translation>
    </message>
    <message>
        <source>&lt;b&gt;Select the number format for results and input digit grouping.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Note: for input numbers, obvious formats are accepted even when they differ from the selected display format.&lt;br/&gt;</source>
        <translation>&lt;b&gt;Επιλέξτε τη μορφή αριθμών για τα αποτελέσματα και την ομαδοποίηση ψηφίων κατά την εισαγωγή.&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Σημείωση: στους αριθμούς που πληκτρολογείτε γίνονται δεκτές οι σαφείς μορφές, ακόμη κι αν διαφέρουν από την επιλεγμένη μορφή εμφάνισης.&lt;br/&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Automatic decimal</source>
        <translation>Αυτόματη δεκαδική</translation>
    </message>
    <message>
        <source>Fixed-point decimal</source>
        <translation>Δεκαδική σταθερής υποδιαστολής</translation>
    </message>
    <message>
        <source>Engineering decimal</source>
        <translation>Δεκαδική μηχανικού</translation>
    </message>
    <message>
        <source>Scientific decimal</source>
        <translation>Δεκαδική επιστημονική</translation>
    </message>
    <message>
        <source>Rational</source>
        <translation>Ρητή</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Δυαδική</translation>
    </message>
    <message>
        <source>Octal</source>
        <translation>Οκταδική</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Δεκαεξαδική</translation>
    </message>
    <message>
        <source>Sexagesimal</source>
        <translation>Εξηκονταδική</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Εισαγωγή κειμένου</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Διαγραφή προηγούμενου</translation>
    </message>
    <message>
        <source>Clear expression</source>
        <translation>Διαγραφή παράστασης</translation>
    </message>
    <message>
        <source>Evaluate expression</source>
        <translation>Υπολογισμός παράστασης</translation>
    </message>
    <message>
        <source>Cannot Start Quarkulator</source>
        <translation>Δεν είναι δυνατή η εκκίνηση του Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator cannot contact the running instance or start its local server. Wait a moment and try again.</source>
        <translation>Το Quarkulator δεν μπορεί να επικοινωνήσει με την εκτελούμενη εφαρμογή ούτε να ξεκινήσει τον τοπικό του διακομιστή. Περιμένετε λίγο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>η εγγραφή απέτυχε</translation>
    </message>
    <message>
        <source>write cancelled</source>
        <translation>η εγγραφή ακυρώθηκε</translation>
    </message>
    <message>
        <source>not a Quarkulator session file</source>
        <translation>δεν είναι αρχείο συνεδρίας του Quarkulator</translation>
    </message>
    <message>
        <source>Quarkulator is already running with the data folder %1.</source>
        <translation>Το Quarkulator εκτελείται ήδη με τον φάκελο δεδομένων %1.</translation>
    </message>
    <message>
        <source>Could not open the web page: %1</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα της ιστοσελίδας: %1</translation>
    </message>
    <message>
        <source>Close Private Session</source>
        <translation>Κλείσιμο ιδιωτικής συνεδρίας</translation>
    </message>
    <message>
        <source>Close the private session &quot;%1&quot;? Its calculations cannot be recovered.</source>
        <translation>Κλείσιμο της ιδιωτικής συνεδρίας «%1»; Οι υπολογισμοί της δεν μπορούν να ανακτηθούν.</translation>
    </message>
    <message>
        <source>Another user holds the lock of the data folder.</source>
        <translation>Άλλος χρήστης κρατά το κλείδωμα του φακέλου δεδομένων.</translation>
    </message>
    <message>
        <source>it is not a file of yours alone</source>
        <translation>δεν είναι αρχείο μόνο δικό σας</translation>
    </message>
    <message>
        <source>it is not a folder of yours alone</source>
        <translation>δεν είναι φάκελος μόνο δικός σας</translation>
    </message>
    <message>
        <source>%1 cannot be used: %2.</source>
        <translation>Το %1 δεν μπορεί να χρησιμοποιηθεί: %2.</translation>
    </message>
    <message>
        <source>Quarkulator cannot make sure that no second copy of it uses the data folder %1.</source>
        <translation>Το Quarkulator δεν μπορεί να διασφαλίσει ότι δεύτερο αντίγραφό του δεν χρησιμοποιεί τον φάκελο δεδομένων %1.</translation>
    </message>
    <message>
        <source>Remove or mend what is in the way of one of these locks, then start Quarkulator again.</source>
        <translation>Αφαιρέστε ή διορθώστε ό,τι εμποδίζει ένα από αυτά τα κλειδώματα και, στη συνέχεια, ξεκινήστε ξανά το Quarkulator.</translation>
    </message>
    <message>
        <source>the file changed while it was read</source>
        <translation>το αρχείο άλλαξε κατά την ανάγνωσή του</translation>
    </message>
</context>
<context>
    <name>QuitDecision</name>
    <message>
        <source>Unsaved Calculations</source>
        <translation>Μη αποθηκευμένοι υπολογισμοί</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Νέα προσπάθεια</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Εξαγωγή...</translation>
    </message>
    <message>
        <source>Quit Anyway</source>
        <translation>Έξοδος παρ&apos; όλα αυτά</translation>
    </message>
    <message>
        <source>These files could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση αυτών των αρχείων:
%1

Δοκιμάστε ξανά, εξαγάγετε τις συνεδρίες σε άλλο φάκελο ή βγείτε χωρίς να τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>The settings could not be saved:
%1

The sessions are all saved. Try again once the file can be written, or quit without saving the settings.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση των ρυθμίσεων:
%1

Όλες οι συνεδρίες έχουν αποθηκευτεί. Δοκιμάστε ξανά μόλις γίνει δυνατή η εγγραφή του αρχείου ή βγείτε χωρίς να αποθηκεύσετε τις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>These sessions and the settings could not be saved:
%1

Try again, export the sessions to another folder, or quit without saving them. An export takes the sessions only: the settings are saved only by trying again.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση αυτών των συνεδριών και των ρυθμίσεων:
%1

Δοκιμάστε ξανά, εξαγάγετε τις συνεδρίες σε άλλο φάκελο ή βγείτε χωρίς να τις αποθηκεύσετε. Η εξαγωγή περιλαμβάνει μόνο τις συνεδρίες: οι ρυθμίσεις αποθηκεύονται μόνο με νέα προσπάθεια.</translation>
    </message>
</context>
<context>
    <name>ResultDisplay</name>
    <message>
        <source>Cancel editing</source>
        <translation>Ακύρωση επεξεργασίας</translation>
    </message>
    <message>
        <source>Copy result</source>
        <translation>Αντιγραφή αποτελέσματος</translation>
    </message>
    <message>
        <source>Edit expression</source>
        <translation>Επεξεργασία παράστασης</translation>
    </message>
    <message>
        <source>Change settings</source>
        <translation>Αλλαγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Remove calculation</source>
        <translation>Αφαίρεση υπολογισμού</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Expression</source>
        <translation>Παράσταση</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Αποτέλεσμα</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Υπολογισμός</translation>
    </message>
    <message>
        <source>Calculation as Single Line</source>
        <translation>Υπολογισμός σε μία γραμμή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Edit Expression</source>
        <translation>Επεξεργασία παράστασης</translation>
    </message>
    <message>
        <source>Change Settings</source>
        <translation>Αλλαγή ρυθμίσεων</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>This Calculation</source>
        <translation>Αυτός ο υπολογισμός</translation>
    </message>
    <message>
        <source>All Calculations Above</source>
        <translation>Όλοι οι υπολογισμοί από πάνω</translation>
    </message>
    <message>
        <source>All Calculations Below</source>
        <translation>Όλοι οι υπολογισμοί από κάτω</translation>
    </message>
    <message>
        <source>New Tab</source>
        <translation>Νέα καρτέλα</translation>
    </message>
    <message>
        <source>New Private Tab</source>
        <translation>Νέα ιδιωτική καρτέλα</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Συνεδρία</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Άνοιγμα...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Εισαγωγή...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>Ε&amp;ξαγωγή</translation>
    </message>
    <message>
        <source>Plain &amp;text</source>
        <translation>Απλό &amp;κείμενο</translation>
    </message>
    <message>
        <source>Clone...</source>
        <translation>Κλωνοποίηση...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Μετονομασία...</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Διατήρηση</translation>
    </message>
    <message>
        <source>Make Private...</source>
        <translation>Μετατροπή σε ιδιωτική...</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Διαγραφή ιστορικού</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Διαχωρισμός</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερά</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξιά</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Πάνω</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Κάτω</translation>
    </message>
    <message>
        <source>Close Pane</source>
        <translation>Κλείσιμο πλαισίου</translation>
    </message>
    <message>
        <source>Main Menu</source>
        <translation>Κύριο μενού</translation>
    </message>
    <message>
        <source>Scroll to bottom</source>
        <translation>Κύλιση στο τέλος</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Αποτελέσματα</translation>
    </message>
</context>
<context>
    <name>ResultSlotsDialog</name>
    <message>
        <source>Main Line</source>
        <translation>Κύρια γραμμή</translation>
    </message>
    <message>
        <source>Extra Line #1</source>
        <translation>Πρόσθετη γραμμή αρ. 1</translation>
    </message>
    <message>
        <source>Extra Line #2</source>
        <translation>Πρόσθετη γραμμή αρ. 2</translation>
    </message>
    <message>
        <source>Extra Line #3</source>
        <translation>Πρόσθετη γραμμή αρ. 3</translation>
    </message>
    <message>
        <source>Extra Line #4</source>
        <translation>Πρόσθετη γραμμή αρ. 4</translation>
    </message>
    <message>
        <source>Notation &amp; Precision</source>
        <translation>Γραφή &amp; ακρίβεια</translation>
    </message>
    <message>
        <source>Result Line</source>
        <translation>Γραμμή αποτελέσματος</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ενεργή</translation>
    </message>
    <message>
        <source>Notation</source>
        <translation>Γραφή</translation>
    </message>
    <message>
        <source>Decimal Places</source>
        <translation>Δεκαδικές θέσεις</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Αυτόματα</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>no working copy of the settings file could be made</source>
        <translation>δεν ήταν δυνατή η δημιουργία αντιγράφου εργασίας του αρχείου ρυθμίσεων</translation>
    </message>
    <message>
        <source>the settings could not be written</source>
        <translation>δεν ήταν δυνατή η εγγραφή των ρυθμίσεων</translation>
    </message>
    <message>
        <source>the settings could not be written completely</source>
        <translation>δεν ήταν δυνατή η πλήρης εγγραφή των ρυθμίσεων</translation>
    </message>
    <message>
        <source>the settings folder could not be made</source>
        <translation>δεν ήταν δυνατή η δημιουργία του φακέλου ρυθμίσεων</translation>
    </message>
</context>
<context>
    <name>UnsavedFiles</name>
    <message>
        <source>Files not saved: %1. %2</source>
        <translation>Μη αποθηκευμένα αρχεία: %1. %2</translation>
    </message>
</context>
<context>
    <name>UserDefinitionsDialog</name>
    <message>
        <source>User Definitions</source>
        <translation>Ορισμοί χρήστη</translation>
    </message>
    <message>
        <source>These definitions are global and are loaded into every session.
They are immutable for sessions and override same-name definitions from the session editor.
Enter one definition per line.</source>
        <translation>Αυτοί οι ορισμοί είναι καθολικοί και φορτώνονται σε κάθε συνεδρία.
Οι συνεδρίες δεν μπορούν να τους αλλάξουν και υπερισχύουν των ομώνυμων ορισμών από τον επεξεργαστή της συνεδρίας.
Γράψτε έναν ορισμό ανά γραμμή.</translation>
    </message>
    <message>
        <source>Examples:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</source>
        <translation>Παραδείγματα:
my_rate=1.25
f(x)=x^2+1
[cm_s]=[centimetre/second]</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Εφαρμογή</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Έλεγχος</translation>
    </message>
    <message>
        <source>none</source>
        <translation>καμία</translation>
    </message>
    <message>
        <source>Imported variables: %1
Imported functions: %2
Imported units: %3
Line numbers with errors: %4</source>
        <translation>Μεταβλητές που εισήχθησαν: %1
Συναρτήσεις που εισήχθησαν: %2
Μονάδες που εισήχθησαν: %3
Αριθμοί γραμμών με σφάλματα: %4</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Γραμμή %1: %2</translation>
    </message>
    <message>
        <source>These lines have errors:
%1

Save the definitions anyway?</source>
        <translation>Αυτές οι γραμμές έχουν σφάλματα:
%1

Να αποθηκευτούν οι ορισμοί παρ&apos; όλα αυτά;</translation>
    </message>
</context>
<context>
    <name>UserFunctionListWidget</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Δεν βρέθηκε αποτέλεσμα</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>User Functions</source>
        <translation>Συναρτήσεις χρήστη</translation>
    </message>
</context>
<context>
    <name>UserUnitListWidget</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Δεν βρέθηκε αποτέλεσμα</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>User Units</source>
        <translation>Μονάδες χρήστη</translation>
    </message>
</context>
<context>
    <name>VariableListWidget</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Περιγραφή</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>No match found</source>
        <translation>Δεν βρέθηκε αποτέλεσμα</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>User Variables</source>
        <translation>Μεταβλητές χρήστη</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>No connectivity. Please check your internet connection and try again.</source>
        <translation>Δεν υπάρχει σύνδεση. Ελέγξτε τη σύνδεσή σας στο διαδίκτυο και δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Could not verify the latest available version.</source>
        <translation>Δεν ήταν δυνατή η επαλήθευση της τελευταίας διαθέσιμης έκδοσης.</translation>
    </message>
    <message>
        <source>Quarkulator %1 is up to date.</source>
        <translation>Το Quarkulator %1 είναι ενημερωμένο.</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Διαθέσιμη ενημέρωση</translation>
    </message>
    <message>
        <source>A newer version (%1) is available.&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Visit website to download.&lt;/a&gt;</source>
        <translation>Είναι διαθέσιμη νεότερη έκδοση (%1).&lt;br/&gt;&lt;a href=&quot;%2&quot;&gt;Επισκεφθείτε τον ιστότοπο για λήψη.&lt;/a&gt;</translation>
    </message>
</context>
</TS>
