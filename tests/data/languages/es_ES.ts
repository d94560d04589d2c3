<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the language tests: the Spanish of Spain beside the
     Latin American "es", compiled into the test under ":/locale/es_ES.qm". -->
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ajustes</translation>
    </message>
</context>
</TS>
