<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Kiendeshi</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Folda ya faili</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Folda</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Jina mbadala</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Njia ya mkato</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Haijulikani</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Chagua Zote</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Ongeza</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Punguza</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Kivuli cha rangi:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Ukolezaji:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Thamani:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Nyekundu:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Ki&amp;jani:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Bluu:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Chaneli ya &amp;alfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Rangi za &amp;msingi</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Rangi maa&amp;lum</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>On&amp;geza kwenye rangi maalum</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>&amp;Chagua rangi kutoka skrini</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Kishale kiko %1, %2
Bonyeza Esc ili kughairi</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Chagua Rangi</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Tafuta ndani ya:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Nyuma</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Rudi nyuma</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Mbele</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Nenda mbele</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folda Mzazi</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Nenda kwenye folda mzazi</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Unda Folda Mpya</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Unda folda mpya</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Mwonekano wa Orodha</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Badili hadi mwonekano wa orodha</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Mwonekano wa Maelezo</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Badili hadi mwonekano wa maelezo</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Upau wa Pembeni</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Orodha ya mahali na alamisho</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Aina ya faili:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Jina la faili:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Fungua</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Hifadhi</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Chagua</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Faili Zote (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Onyesha </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Badilisha Jina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Futa</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Onyesha faili &amp;zilizofichwa</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>Folda &amp;Mpya</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folda Mpya</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Folda</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folda:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Mahali pa Hivi Karibuni</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 tayari ipo.
Unataka kuibadilisha?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Faili haikupatikana.
Tafadhali hakikisha kwamba jina sahihi la faili limetolewa.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Folda haikupatikana.
Tafadhali hakikisha kwamba jina sahihi la folda limetolewa.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' imelindwa dhidi ya kuandikwa.
Unataka kuifuta hata hivyo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Una uhakika unataka kufuta '%1'?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Imeshindwa kufuta folda.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Hifadhi Kama</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Chagua Folda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ondoa</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Kompyuta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jina</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Ukubwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Aina</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Tarehe ya Kubadilishwa</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Any</source>
        <translation>Wowote</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Kilatini</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kigiriki</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kisiriliki</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Kiarmenia</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Kiebrania</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Kiarabu</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Kisiriaki</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>Kithaana</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Kidevanagari</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Kibengali</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>Kigurmukhi</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Kigujarati</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Kioriya</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Kitamil</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Kitelugu</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kikannada</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Kimalayalam</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Kisinhala</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Kithai</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Kilaosi</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Kitibeti</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Kimyanmar</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Kijojia</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Kikambodia</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Kichina Rahisi</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Kichina cha Jadi</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Kijapani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Kikorea</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Kivietinamu</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Alama</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>Ogham</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>Runiki</translation>
    </message>
    <message>
        <source>N'Ko</source>
        <translation>N’Ko</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Kawaida</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italiki</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Iliyoinama</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Nzito</translation>
    </message>
    <message>
        <source>Demi Bold</source>
        <translation>Nusu nzito</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Wastani</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nyeusi</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Nyepesi</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Nyembamba</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Nyepesi sana</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Nzito sana</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>sana</translation>
    </message>
    <message>
        <source>Demi</source>
        <translation>Nusu</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Fonti</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>Mtindo wa f&amp;onti</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Uku&amp;bwa</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Athari</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Mstari &amp;katikati</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>Mstari &amp;chini</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Sampuli</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>Mfumo wa &amp;maandishi</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Chagua Fonti</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Sawa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Hifadhi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Ghairi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Funga</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Funga bila Kuhifadhi</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>Bonyeza njia ya mkato</translation>
    </message>
    <message>
        <source>%1, ...</source>
        <translation>%1, ...</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Tendua</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rudia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kata</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nakili</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Bandika</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua Zote</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Hifadhi Zote</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Fungua</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ndiyo</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ndiyo kwa &amp;Zote</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hapana</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Hapana &amp;kwa Zote</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Katiza</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Jaribu Tena</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Puuza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Funga</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Tupa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Msaada</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Tumia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Weka Upya</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Rejesha Chaguo-msingi</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Sogeza hapa</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Ukingo wa kushoto</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Juu kabisa</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Ukingo wa kulia</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Chini kabisa</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Ukurasa kushoto</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Ukurasa juu</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Ukurasa kulia</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Ukurasa chini</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Sogeza kushoto</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Sogeza juu</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Sogeza kulia</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Sogeza chini</translation>
    </message>
</context>
<context>
    <name>QShortcut</name>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Num</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Nafasi</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backtab</source>
        <translation>Backtab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print Screen</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysRq</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kushoto</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Juu</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kulia</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Chini</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Num Lock</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>Scroll Lock</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Tendua</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rudia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kata</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Nakili</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Bandika</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chagua Zote</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Nakili &amp;Anwani ya Kiungo</translation>
    </message>
</context>
</TS>
