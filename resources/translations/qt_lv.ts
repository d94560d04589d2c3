<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Dzinis</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datne</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Datņu mape</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Mape</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Aizstājvārds</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Saīsne</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Izvēlēties &amp;ekrāna krāsu</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Kursors pie %1, %2
Nospiediet Esc, lai atceltu</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Medium</source>
        <translation>Vidējs</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Plāns</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Īpaši viegls</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Īpaši treknraksts</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Īpaši</translation>
    </message>
</context>
</TS>
