<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small catalogue for the language tests: the title of the Settings menu
     and its Language entry, compiled into the test under ":/locale/ko.qm". -->
<TS version="2.1" language="ko">
<context>
    <name>MainWindow</name>
    <message>
        <source>Se&amp;ttings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Language...</source>
        <translation>언어(&amp;L)...</translation>
    </message>
</context>
</TS>
