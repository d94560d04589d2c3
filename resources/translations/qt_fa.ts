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
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>پوشهٔ پرونده‌ها</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>نام مستعار</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>میان‌بر</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ناشناخته</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>Step &amp;down</source>
        <translation>کاهش(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>افزایش(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>گزینش همه(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Basic colors</source>
        <translation>رنگ‌های پایه(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>اشباع(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>مقدار(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>قرمز(&amp;R):</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>فام(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>افزودن به رنگ‌های سفارشی(&amp;A)</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>آبی(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>برداشتن رنگ از صفحهٔ نمایش(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>سبز(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>رنگ‌های سفارشی(&amp;C)</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>کانال آلفا(&amp;L):</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>&amp;OK</source>
        <translation>تأیید(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Show this message again</source>
        <translation>این پیغام را دوباره نمایش بده(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>نمایش پرونده‌های مخفی(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>باز کردن(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ذخیره(&amp;S)</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>نام پرونده(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>پوشهٔ جدید(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>انتخاب(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>تغییر نام(&amp;R)</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>قلم(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>اندازه(&amp;S)</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>سبک قلم(&amp;Y)</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>سامانهٔ نوشتاری(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>زیرخط‌دار(&amp;U)</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>خط‌خورده(&amp;K)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>انصراف(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>تأیید(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>ذخیره(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بستن(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Redo</source>
        <translation>ازنو(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>واگرد(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>برش(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>رونوشت(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسباندن(&amp;P)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>گزینش همه</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>بازیابی(&amp;R)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>بزرگ کردن(&amp;X)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>کوچک کردن(&amp;N)</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>بالاتر بماند(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>جابه‌جایی(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>اندازه(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>بستن(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>N&amp;o to All</source>
        <translation>نه برای همه(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>بله برای همه(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>نه(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>بله(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>تنظیمات(&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>تنظیمات(&amp;O) &gt;&gt;</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>چاپ(&amp;P)</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>P&amp;roperties</source>
        <translation>ویژگی‌ها(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>نام(&amp;N):</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>پروندهٔ خروجی(&amp;F):</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Redo</source>
        <translation>ازنو(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>واگرد(&amp;U)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>رونوشت نشانی پیوند(&amp;L)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>برش(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>رونوشت(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسباندن(&amp;P)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>گزینش همه</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&amp;Finish</source>
        <translation>پایان(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>بعدی(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>‫بعدی &gt;‬(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما(&amp;H)</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>‫&lt; عقب(&amp;B)‬</translation>
    </message>
</context>
</TS>
