<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the language tests: the title of the Settings menu
     and its Language entry, compiled into the test under ":/locale/de.qm". -->
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Sprache...</translation>
    </message>
</context>
</TS>
