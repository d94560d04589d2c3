<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the language tests: the title of the Settings menu
     and its Language entry, compiled into the test under ":/locale/pt_PT.qm". -->
<TS version="2.1" language="pt_PT">
<context>
    <name>MainWindow</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
</context>
</TS>
