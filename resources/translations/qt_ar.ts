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
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>مجلّد</translation>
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
        <translation>&amp;خطوة لأعلى</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>خطوة لأسفل</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;أضف إلى الألوان المخصّصة</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>الألوان الأساسيّة</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>الألوان المخصّصة</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>الأخضر:</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>اختر لونًا من الشّاشة</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;الأحمر:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>الإشباع:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>القيمة:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;قناة ألفا:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>الأزرق:</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>الصّبغة:</translation>
    </message>
</context>
<context>
    <name>QErrorMessage</name>
    <message>
        <source>&amp;Show this message again</source>
        <translation>&amp;أظهر هذه الرّسالة مجدّدًا</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;اختر</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;احذف</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;افتح</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;أعد التّسمية</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;احفظ</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>اسم الملفّ:</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>أظهر الملفّات المخفيّة</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;الخطّ</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;تحته خطّ</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;يتوسّطه خطّ</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>نظام الكتابة</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ألغِ</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;أغلق</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;احفظ</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;انسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;ألصق</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أعد</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;أغلق</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;انقل</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>استعد</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>ابقي في الأعلى</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>لا للكلّ</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>نعم &amp;للكلّ</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;اطبع</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;الاسم:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>الملفّ الخرج:</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;انسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;ألصق</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أعد</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>انسخ &amp;وصلة المكان</translation>
    </message>
</context>
<context>
    <name>QWizard</name>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;أنهِ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;التّالي</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;التّالي &gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; السّابق</translation>
    </message>
</context>
</TS>
