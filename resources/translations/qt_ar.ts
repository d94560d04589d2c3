<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>محرّك أقراص</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملفّ</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>مجلّد ملفّات</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلّد</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>اسم مستعار</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>اختصار</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>خطوة لأعلى(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>خطوة لأسفل(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>تحديد الكل(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>أضف إلى الألوان المخصّصة(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>الألوان الأساسيّة(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>الألوان المخصّصة(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>الأخضر(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>اختر لونًا من الشّاشة(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>الأحمر(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>الإشباع(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>القيمة(&amp;V):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>قناة ألفا(&amp;L):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>الأزرق(&amp;U):</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>الصّبغة(&amp;E):</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>&amp;Show this message again</source>
        <translation>أظهر هذه الرّسالة مجدّدًا(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>حسنًا(&amp;O)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>اختر(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>احذف(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>افتح(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>أعد التّسمية(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>احفظ(&amp;S)</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>اسم الملفّ(&amp;N):</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>أظهر الملفّات المخفيّة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>مجلّد جديد(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Oblique</source>
        <translation>منحرف</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>الخطّ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>الحجم(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>تحته خطّ(&amp;U)</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>يتوسّطه خطّ(&amp;K)</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>نظام الكتابة(&amp;I)</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>نمط الخطّ(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>ألغِ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>أغلق(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>احفظ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>حسنًا(&amp;O)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص(&amp;T)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>أغلق(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>انقل(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>استعد(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>الحجم(&amp;S)</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>ابقي في الأعلى(&amp;T)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>صغّر(&amp;N)</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>كبّر(&amp;X)</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>لا(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا للكلّ(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>نعم للكلّ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم(&amp;Y)</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Print</source>
        <translation>اطبع(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>خيارات(&amp;O) &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>خيارات(&amp;O) &gt;&gt;</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>الاسم(&amp;N):</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>الملفّ الخرج(&amp;F):</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>خصائص(&amp;R)</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة(&amp;R)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>نسخ موقع الرابط(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص(&amp;T)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&amp;Finish</source>
        <translation>أنهِ(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>التّالي(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>التّالي &gt;(&amp;N)</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; السّابق(&amp;B)</translation>
    </message>
</context>
</TS>
