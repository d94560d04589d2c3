<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en_US">
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Thin</source>
        <translation>Prim</translation>
    </message>
</context>
</TS>
