<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small German catalogue for the tests: only the markers of the global
     user definitions, compiled into the test under ":/locale/de.qm". -->
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Global User Variable</source>
        <translation>Globale Benutzervariable</translation>
    </message>
    <message>
        <source>Global User Function</source>
        <translation>Globale Benutzerfunktion</translation>
    </message>
    <message>
        <source>Global User Unit</source>
        <translation>Globale Benutzereinheit</translation>
    </message>
</context>
</TS>
