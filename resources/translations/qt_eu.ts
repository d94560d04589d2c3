<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unitatea</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxategia</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Fitxategi-karpeta</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Karpeta</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Aliasa</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Lasterbidea</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ezezaguna</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Hautatu dena</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Gehitu</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Txikitu</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Ñabar&amp;dura:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturazioa:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Balioa:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Gorria:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Be&amp;rdea:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Urdina:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lfa kanala:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Oinarrizko koloreak</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Kolore pertsonalizatuak</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Gehitu kolore &amp;pertsonalizatuetara</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Har&amp;tu kolorea pantailatik</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>Kurtsorea: %1, %2
Sakatu Esc uzteko</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Aukeratu kolorea</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Begiratu hemen:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atzera</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Joan atzera</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Aurrera</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Joan aurrera</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Karpeta gurasoa</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Joan karpeta gurasora</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Sortu karpeta berria</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Sortu karpeta berri bat</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Zerrenda-ikuspegia</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Aldatu zerrenda-ikuspegira</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Xehetasun-ikuspegia</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Aldatu xehetasun-ikuspegira</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Alboko barra</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lekuen eta laster-marken zerrenda</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fitxategiak</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Fitxategi mota:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Fitxategi-izena:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ireki</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Aukeratu</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Fitxategi guztiak (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Erakutsi </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Berrizendatu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ezabatu</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Erakutsi e&amp;zkutuko fitxategiak</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Karpeta berria</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Karpeta berria</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Karpetak</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Karpeta:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Azken lekuak</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 badago lehendik ere.
Ordeztu nahi duzu?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Ez da fitxategia aurkitu.
Egiaztatu fitxategi-izen zuzena eman dela.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ez da karpeta aurkitu.
Egiaztatu karpeta-izen zuzena eman dela.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» idazketaren aurka babestuta dago.
Hala ere ezabatu nahi duzu?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>Ziur zaude «%1» ezabatu nahi duzula?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Ezin izan da karpeta ezabatu.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ireki</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gorde honela</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Aukeratu karpeta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kendu</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>Ordenagailua</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Izena</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaina</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Mota</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Aldatze-data</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Any</source>
        <translation>Edozein</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latinoa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekoa</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Zirilikoa</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeniarra</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrearra</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabiarra</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Siriera</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>Thaana</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>Devanagaria</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalarra</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>Gurmukhia</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujaratarra</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriyarra</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamilarra</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Teluguarra</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kanadarra</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalamarra</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandiarra</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laosarra</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetarra</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>Birmaniarra</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiarra</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khemerarra</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Txinera sinplifikatua</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Txinera tradizionala</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japoniarra</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korearra</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamdarra</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Ikurrak</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>Oghamera</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>Errunikoa</translation>
    </message>
    <message>
        <source>N'Ko</source>
        <translation>N’ko</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Arrunta</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Etzana</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>Zeiharra</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Lodia</translation>
    </message>
    <message>
        <source>Demi Bold</source>
        <translation>Erdi-lodia</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Ertaina</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Beltza</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Arina</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Mehea</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>Oso arina</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>Oso lodia</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Oso</translation>
    </message>
    <message>
        <source>Demi</source>
        <translation>Erdi</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Letra-tipoa</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>Letra-&amp;estiloa</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Tamaina</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efektuak</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Marratua</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Azpimarratua</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Lagina</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>&amp;Idazketa-sistema</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>Aukeratu letra-tipoa</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Ados</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Gorde</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Utzi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Itxi</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>Itxi gorde gabe</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>Sakatu lasterbide bat</translation>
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
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ebaki</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Itsatsi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hautatu dena</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Gorde denak</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ireki</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Bai</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Bai &amp;denei</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ez</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Ez &amp;inori</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortatu</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Saiatu berriro</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ez ikusi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Baztertu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Laguntza</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplikatu</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Berrezarri</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Berrezarri lehenespenak</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Korritu hona</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Ezkerreko ertzera</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Hasierara</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Eskuineko ertzera</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Amaierara</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Orria ezkerrera</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Orria gora</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Orria eskuinera</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Orria behera</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Korritu ezkerrera</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Korritu gora</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Korritu eskuinera</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Korritu behera</translation>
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
        <translation>Maius</translation>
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
        <translation>Zuriunea</translation>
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
        <translation>Atzera-tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Atzera-tekla</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Sartu</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Inprimatu</translation>
    </message>
    <message>
        <source>SysReq</source>
        <translation>SysRq</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Garbitu</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hasiera</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Amaiera</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ezkerra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gora</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Eskuina</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Behera</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Orri gora</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Orri behera</translation>
    </message>
    <message>
        <source>CapsLock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>NumLock</source>
        <translation>Bloq Num</translation>
    </message>
    <message>
        <source>ScrollLock</source>
        <translation>Bloq Despl</translation>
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
        <translation>&amp;Desegin</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Berregin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ebaki</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiatu</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Itsatsi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Hautatu dena</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Kopiatu estekaren &amp;helbidea</translation>
    </message>
</context>
</TS>
