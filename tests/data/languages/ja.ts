<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the language tests: the title of the Settings menu
     and its Language entry, compiled into the test under ":/locale/ja.qm";
     and one of Qt's texts, worded otherwise than in the program's catalogue
     of Qt's texts, which it is asked before. -->
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>言語(&amp;L)...</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ディスク</translation>
    </message>
</context>
</TS>
