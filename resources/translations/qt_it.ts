<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en_US">
<context>
    <name>QFileDialog</name>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Mostra i file nascosti</translation>
    </message>
</context>
</TS>
