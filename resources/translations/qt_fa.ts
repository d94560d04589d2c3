<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;رنگ‌های پایه</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>اشباع:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;مقدار:</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>نمایش پرونده‌های &amp;مخفی</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;انصراف</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>بازانجام</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>بازگردانی</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;برش</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>بازیابی</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>بزرگ کردن</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;کوچک کردن</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>بالاتر بماند</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>N&amp;o to All</source>
        <translation>نه برای همه</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>بله برای &amp;همه</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;ویژگی‌ها</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Redo</source>
        <translation>بازانجام</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>بازگردانی</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>کپی &amp;نشانی پیوند</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;برش</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;پایان</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;بعدی</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>‫&amp;بعدی &gt;‬</translation>
    </message>
</context>
</TS>
