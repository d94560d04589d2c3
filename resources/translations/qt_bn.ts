<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en_US">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ড্রাইভ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>ফাইল ফোল্ডার</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>ফোল্ডার</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>উপনাম</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>শর্টকাট</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>অজানা</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>সব নির্বাচন করুন(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>বাড়ান(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>হ্রাস করুন(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>বর্ণ(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>সম্পৃক্তি(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>মান(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>লাল(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>সবুজ(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>নীল(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>আলফা চ্যানেল(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>মৌলিক রং(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>নিজস্ব রং(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>নিজস্ব রঙে যোগ করুন(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>স্ক্রিন থেকে রং নিন(&amp;P)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2
Press ESC to cancel</source>
        <translation>কার্সর %1, %2-এ
বাতিল করতে Esc চাপুন</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>রং বেছে নিন</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>এখানে দেখুন:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>পিছনে</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>পিছনে যান</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>সামনে</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>সামনে যান</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>মূল ফোল্ডার</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>মূল ফোল্ডারে যান</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>একটি নতুন ফোল্ডার তৈরি করুন</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>তালিকা দৃশ্য</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>তালিকা দৃশ্যে বদলান</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>বিস্তারিত দৃশ্য</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>বিস্তারিত দৃশ্যে বদলান</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>সাইডবার</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>অবস্থান ও বুকমার্কের তালিকা</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ফাইলের ধরন:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ফাইলের নাম(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>খুলুন(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>বেছে নিন(&amp;C)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>দেখান: </translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>নাম পরিবর্তন করুন(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>মুছুন(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>লুকানো ফাইল দেখান(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>নতুন ফোল্ডার(&amp;N)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>নতুন ফোল্ডার</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>ফোল্ডার</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>ফোল্ডার:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>সাম্প্রতিক অবস্থান</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 আগে থেকেই আছে।
আপনি কি এটি প্রতিস্থাপন করতে চান?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ফাইল পাওয়া যায়নি।
অনুগ্রহ করে যাচাই করুন যে সঠিক ফাইলের নাম দেওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
ফোল্ডার পাওয়া যায়নি।
অনুগ্রহ করে যাচাই করুন যে সঠিক ফোল্ডারের নাম দেওয়া হয়েছে।</translation>
    </message>
    <message>
        <source>'%1' is write protected.
Do you want to delete it anyway?</source>
        <translation>'%1' লেখা-সুরক্ষিত।
আপনি কি তবুও এটি মুছতে চান?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete '%1'?</source>
        <translation>আপনি কি নিশ্চিত যে '%1' মুছতে চান?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>ফোল্ডার মোছা যায়নি।</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>এই নামে সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>ফোল্ডার বেছে নিন</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>সরান</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Computer</source>
        <translation>কম্পিউটার</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>আকার</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ধরন</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>পরিবর্তনের তারিখ</translation>
    </message>
</context>
<context>
    <name>QFontDatabase</name>
    <message>
        <source>Any</source>
        <translation>যেকোনো</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>ল্যাটিন</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>গ্রিক</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>সিরিলিক</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>আর্মেনীয়</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>হিব্রু</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>আরবি</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>সিরিয়াক</translation>
    </message>
    <message>
        <source>Thaana</source>
        <translation>থানা</translation>
    </message>
    <message>
        <source>Devanagari</source>
        <translation>দেবনাগরী</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>বাংলা</translation>
    </message>
    <message>
        <source>Gurmukhi</source>
        <translation>গুরুমুখী</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>গুজরাটি</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>ওড়িয়া</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>তামিল</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>তেলুগু</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>কানাড়া</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>মালায়ালাম</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>সিংহলি</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>থাই</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>লাও</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>তিব্বতি</translation>
    </message>
    <message>
        <source>Myanmar</source>
        <translation>মায়ানমার</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>জর্জিয়ান</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>খমের</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>সরলীকৃত চীনা</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>ঐতিহ্যবাহী চীনা</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>জাপানি</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>কোরিয়ান</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ভিয়েতনামী</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>প্রতীক</translation>
    </message>
    <message>
        <source>Ogham</source>
        <translation>ওঘাম</translation>
    </message>
    <message>
        <source>Runic</source>
        <translation>রুনিক</translation>
    </message>
    <message>
        <source>N'Ko</source>
        <translation>এনকো</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>তির্যক</translation>
    </message>
    <message>
        <source>Oblique</source>
        <translation>হেলানো</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>Demi Bold</source>
        <translation>আধা গাঢ়</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>মাঝারি</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>কালো</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>সরু</translation>
    </message>
    <message>
        <source>Extra Light</source>
        <translation>অতি হালকা</translation>
    </message>
    <message>
        <source>Extra Bold</source>
        <translation>অতি গাঢ়</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>অতি</translation>
    </message>
    <message>
        <source>Demi</source>
        <translation>আধা</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>&amp;Font</source>
        <translation>ফন্ট(&amp;F)</translation>
    </message>
    <message>
        <source>Font st&amp;yle</source>
        <translation>ফন্টের শৈলী(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>আকার(&amp;S)</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>প্রভাব</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>কাটা রেখা(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>নিম্নরেখা(&amp;U)</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>নমুনা</translation>
    </message>
    <message>
        <source>Wr&amp;iting System</source>
        <translation>লিখন পদ্ধতি(&amp;I)</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>ফন্ট বেছে নিন</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>ঠিক আছে(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>সংরক্ষণ করুন(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>বাতিল করুন(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>বন্ধ করুন(&amp;C)</translation>
    </message>
    <message>
        <source>Close without Saving</source>
        <translation>সংরক্ষণ না করে বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>QKeySequenceEdit</name>
    <message>
        <source>Press shortcut</source>
        <translation>শর্টকাট চাপুন</translation>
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
        <translation>পূর্বাবস্থায় ফেরান(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>অনুলিপি(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>সব সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>সবগুলোর জন্য হ্যাঁ(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>সবগুলোর জন্য না(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>পরিত্যাগ করুন</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সহায়তা</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট করুন</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ডিফল্ট পুনরুদ্ধার করুন</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>এখানে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>বাম প্রান্ত</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>একেবারে ওপরে</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>ডান প্রান্ত</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>একেবারে নিচে</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>এক পৃষ্ঠা বামে</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>এক পৃষ্ঠা ওপরে</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>এক পৃষ্ঠা ডানে</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>এক পৃষ্ঠা নিচে</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>বামে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>ওপরে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>ডানে স্ক্রল করুন</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>নিচে স্ক্রল করুন</translation>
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
        <translation>স্পেস</translation>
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
        <translation>বাম</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>উপরে</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ডান</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>নিচে</translation>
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
        <translation>পূর্বাবস্থায় ফেরান(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>পুনরায় করুন(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>কাটুন(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>অনুলিপি(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>পেস্ট(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>লিংকের ঠিকানা অনুলিপি করুন(&amp;L)</translation>
    </message>
</context>
</TS>
