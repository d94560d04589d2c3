<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="te" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>డ్రైవ్</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ఫైల్</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>ఫైల్ ఫోల్డర్</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>ఫోల్డర్</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>మారుపేరు</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>సత్వరమార్గం</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>తెలియదు</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>అన్నీ ఎంచుకో(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>పెంచు(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>తగ్గించు(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>వర్ణఛాయ(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>సంతృప్తత(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>విలువ(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>ఎరుపు(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>ఆకుపచ్చ(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>నీలం(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>ఆల్ఫా ఛానల్(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>ప్రాథమిక రంగులు(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>అనుకూల రంగులు(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>అనుకూల రంగులకు జోడించు(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>తెర నుండి రంగును ఎంచుకో(&amp;P)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>కర్సర్ %1, %2 వద్ద ఉంది
రద్దు చేయడానికి Esc నొక్కండి</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>రంగును ఎంచుకో</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>ఇందులో చూడు:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>వెనుకకు</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>వెనుకకు వెళ్లు</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>ముందుకు</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>ముందుకు వెళ్లు</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>మాతృ ఫోల్డర్</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>మాతృ ఫోల్డర్‌కు వెళ్లు</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>కొత్త ఫోల్డర్‌ను సృష్టించు</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ఒక కొత్త ఫోల్డర్‌ను సృష్టించు</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>జాబితా వీక్షణ</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>జాబితా వీక్షణకు మారు</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>వివరాల వీక్షణ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>వివరాల వీక్షణకు మారు</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>పక్కపట్టీ</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>స్థానాలు, బుక్‌మార్క్‌ల జాబితా</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ఫైళ్లు</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ఫైలు రకం:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ఫైలు పేరు(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>తెరువు(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>భద్రపరచు(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>ఎంచుకో(&amp;C)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>అన్ని ఫైళ్లు (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>చూపించు: </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>పేరు మార్చు(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>తొలగించు(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>దాచిన ఫైళ్లను చూపించు(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>కొత్త ఫోల్డర్(&amp;N)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>కొత్త ఫోల్డర్</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ఫోల్డర్లు</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ఫోల్డర్:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>ఇటీవలి స్థానాలు</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ఇప్పటికే ఉంది.
దాన్ని భర్తీ చేయాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ఫైలు కనబడలేదు.
దయచేసి సరైన ఫైలు పేరు ఇచ్చారో లేదో తనిఖీ చేయండి.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ఫోల్డర్ కనబడలేదు.
దయచేసి సరైన ఫోల్డర్ పేరు ఇచ్చారో లేదో తనిఖీ చేయండి.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' వ్రాయకుండా సంరక్షించబడింది.
అయినా దాన్ని తొలగించాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>మీరు నిజంగా '%1' ను తొలగించాలనుకుంటున్నారా?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ఫోల్డర్‌ను తొలగించడం కుదరలేదు.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>తెరువు</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ఇలా భద్రపరచు</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ఫోల్డర్‌ను ఎంచుకో</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>తీసివేయి</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>కంప్యూటర్</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>పేరు</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>పరిమాణం</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>రకం</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>సవరించిన తేదీ</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Any</source>
        <translation>ఏదైనా</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>లాటిన్</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>గ్రీక్</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>సిరిలిక్</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>అర్మేనియన్</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>హీబ్రు</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>అరబిక్</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>సిరియాక్</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>థానా</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>దేవనాగరి</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>బెంగాలీ</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>గుర్ముఖి</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>గుజరాతీ</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>ఒడియా</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>తమిళం</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>తెలుగు</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>కన్నడ</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>మలయాళం</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>సింహళం</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>థాయ్</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>లావో</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>టిబెటన్</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>మయన్మార్</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>జార్జియన్</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>ఖ్మేర్</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>సరళీకృత చైనీస్</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>సాంప్రదాయ చైనీస్</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>జపనీస్</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>కొరియన్</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>వియత్నామీస్</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>చిహ్నాలు</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>ఒఘమ్</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>రూనిక్</translation>
    </message>
    <message>
        <source>N'Ko</source>
        <translation>న్కో</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>సాధారణం</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>ఇటాలిక్</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>వాలు</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>బొద్దు</translation>
    </message>
    <message>
        <source>Demi Bold</source>
        <translation>సగం బొద్దు</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>మధ్యస్థం</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>నలుపు</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>తేలిక</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>పలుచని</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>అతి తేలిక</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>అతి బొద్దు</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>అతి</translation>
    </message>
    <message>
        <source>Demi</source>
        <translation>సగం</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>ఫాంట్(&amp;F)</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>ఫాంట్ శైలి(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>పరిమాణం(&amp;S)</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>ప్రభావాలు</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>కొట్టివేత గీత(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>అడుగుగీత(&amp;U)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>నమూనా</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>లిపి వ్యవస్థ(&amp;I)</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>ఫాంట్‌ను ఎంచుకో</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>సరే(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>భద్రపరచు(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>రద్దుచేయి(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>మూసివేయి(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>భద్రపరచకుండా మూసివేయి</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>షార్ట్‌కట్‌ను నొక్కండి</translation>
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
        <translation>రద్దుచేయి(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>మళ్లీ చేయి(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>కత్తిరించు(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>కాపీ చేయి(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>అతికించు(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>అన్నీ ఎంచుకో</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>సరే</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>భద్రపరచు</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>అన్నీ భద్రపరచు</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>తెరువు</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>అవును(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>అన్నింటికీ అవును(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>కాదు(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>అన్నింటికీ కాదు(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>విరమించు</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>మళ్లీ ప్రయత్నించు</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>విస్మరించు</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>మూసివేయి</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>రద్దుచేయి</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>పరిత్యజించు</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>సహాయం</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>వర్తింపజేయి</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>రీసెట్ చేయి</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>అప్రమేయాలను పునరుద్ధరించు</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>ఇక్కడికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>ఎడమ అంచు</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>పైభాగం</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>కుడి అంచు</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>అడుగుభాగం</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>పేజీ ఎడమకు</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>పేజీ పైకి</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>పేజీ కుడికి</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>పేజీ కిందికి</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>ఎడమకు స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>పైకి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>కుడికి స్క్రోల్ చేయి</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>కిందికి స్క్రోల్ చేయి</translation>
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
        <translation>స్పేస్</translation>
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
        <translation>Clear</translation>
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
        <translation>ఎడమ</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>పైకి</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>కుడి</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>కిందికి</translation>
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
        <translation>రద్దుచేయి(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>మళ్లీ చేయి(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>కత్తిరించు(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>కాపీ చేయి(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>అతికించు(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>తొలగించు</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>అన్నీ ఎంచుకో</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>లింక్ చిరునామాను కాపీ చేయి(&amp;L)</translation>
    </message>
</context>
</TS>
