<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>இயக்ககம்</translation>
    </message>
    <message>
        <source>File</source>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>கோப்புக் கோப்புறை</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>கோப்புறை</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>மாற்றுப்பெயர்</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>குறுக்குவழி</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>தெரியாதது</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>அதிகரி(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>குறை(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>சாயல்(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>செறிவு(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>மதிப்பு(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>சிவப்பு(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>பச்சை(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>நீலம்(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>ஆல்ஃபா சேனல்(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>அடிப்படை வண்ணங்கள்(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>தனிப்பயன் வண்ணங்கள்(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>தனிப்பயன் வண்ணங்களில் சேர்(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>திரையிலிருந்து வண்ணத்தை எடு(&amp;P)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>சுட்டி %1, %2 இல்
ரத்துசெய்ய Esc ஐ அழுத்தவும்</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>வண்ணத்தைத் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>இதில் பார்:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>பின்செல்</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>பின்னே செல்</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>முன்செல்</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>முன்னே செல்</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>மேல் கோப்புறை</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>மேல் கோப்புறைக்குச் செல்</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>புதிய கோப்புறையை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>ஒரு புதிய கோப்புறையை உருவாக்கு</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>பட்டியல் காட்சி</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>பட்டியல் காட்சிக்கு மாற்று</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>விவரக் காட்சி</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>விவரக் காட்சிக்கு மாற்று</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>பக்கப்பட்டி</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>இடங்கள், புத்தகக்குறிகளின் பட்டியல்</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>கோப்பு வகை:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>கோப்புப் பெயர்(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>திற(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>தேர்ந்தெடு(&amp;C)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>அனைத்துக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>அனைத்துக் கோப்புகளும் (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>காட்டு: </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>மறுபெயரிடு(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>நீக்கு(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>மறைந்த கோப்புகளைக் காட்டு(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>புதிய கோப்புறை(&amp;N)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>கோப்புறைகள்</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>கோப்புறை:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>அண்மைய இடங்கள்</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ஏற்கெனவே உள்ளது.
அதை மாற்ற விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
கோப்பு கிடைக்கவில்லை.
சரியான கோப்புப் பெயர் கொடுக்கப்பட்டதா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
கோப்புறை கிடைக்கவில்லை.
சரியான கோப்புறைப் பெயர் கொடுக்கப்பட்டதா எனச் சரிபார்க்கவும்.</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' எழுதுவதிலிருந்து பாதுகாக்கப்பட்டுள்ளது.
இருந்தாலும் அதை நீக்க விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>'%1' ஐ நிச்சயமாக நீக்க விரும்புகிறீர்களா?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>கோப்புறையை நீக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>இவ்வாறு சேமி</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>கோப்புறையைத் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>அகற்று</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>வகை</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>மாற்றிய தேதி</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Any</source>
        <translation>ஏதேனும்</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>லத்தின்</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>கிரேக்கம்</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>சிரிலிக்</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>அர்மேனியன்</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ஹீப்ரு</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>அரபிக்</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>சிரியாக்</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>தானா</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>தேவநாகரி</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>வங்காளம்</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>குர்முகி</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>குஜராத்தி</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>ஒடியா</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>தமிழ்</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>தெலுங்கு</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>கன்னடம்</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>மலையாளம்</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>சிங்களம்</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>தாய்</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>லாவோ</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>திபெத்தியன்</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>மியான்மர்</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>ஜார்ஜியன்</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>கெமர்</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>எளிதாக்கப்பட்ட சீனம்</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>பாரம்பரிய சீனம்</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ஜப்பானியம்</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>கொரியன்</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>வியட்நாமீஸ்</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>சின்னங்கள்</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>ஒகாம்</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>ருனிக்</translation>
    </message>
    <message>
        <source>N'Ko</source>
        <translation>என்கோ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>இயல்பு</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>சாய்வு</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>சரிவு</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>தடிமன்</translation>
    </message>
    <message>
        <source>Demi Bold</source>
        <translation>அரைத் தடிமன்</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>நடுத்தரம்</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>கருப்பு</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>இலேசு</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>மெல்லிய</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>மிக இலேசு</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>மிகு தடிமன்</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>மிக</translation>
    </message>
    <message>
        <source>Demi</source>
        <translation>அரை</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>எழுத்துரு(&amp;F)</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>எழுத்துரு நடை(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>அளவு(&amp;S)</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>விளைவுகள்</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>குறுக்குக்கோடு(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>அடிக்கோடு(&amp;U)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>மாதிரி</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>எழுத்து முறை(&amp;I)</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>எழுத்துருவைத் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>சரி(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>சேமி(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ரத்துசெய்(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>மூடு(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>சேமிக்காமல் மூடு</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>குறுக்குவழியை அழுத்தவும்</translation>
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
        <translation>செயல்தவிர்(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>மீண்டும் செய்(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>வெட்டு(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>நகலெடு(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ஒட்டு(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>அனைத்தையும் சேமி</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>திற</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ஆம்(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>அனைத்துக்கும் ஆம்(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>இல்லை(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>அனைத்துக்கும் இல்லை(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>நிறுத்து</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>மீண்டும் முயல்</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>புறக்கணி</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>நிராகரி</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>உதவி</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>பயன்படுத்து</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>மீட்டமை</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>இயல்புநிலைகளை மீட்டமை</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>இங்கே உருட்டு</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>இடது விளிம்பு</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>மிக மேலே</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>வலது விளிம்பு</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>மிக கீழே</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>பக்கம் இடதுபுறம்</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>பக்கம் மேலே</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>பக்கம் வலதுபுறம்</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>பக்கம் கீழே</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>இடதுபுறம் உருட்டு</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>மேலே உருட்டு</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>வலதுபுறம் உருட்டு</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>கீழே உருட்டு</translation>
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
        <translation>இடைவெளி</translation>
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
        <translation>இடது</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>மேலே</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>வலது</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>கீழே</translation>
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
        <translation>செயல்தவிர்(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>மீண்டும் செய்(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>வெட்டு(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>நகலெடு(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ஒட்டு(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>அனைத்தையும் தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>இணைப்பு முகவரியை நகலெடு(&amp;L)</translation>
    </message>
</context>
</TS>
