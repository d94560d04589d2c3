// The key-binding model: the editor's action table, override resolution,
// event matching and the blocking of rebound platform edit keys; the text
// forms, among them menu texts as a list shows them, taken from the forms
// the catalogues give them.
#include "keys/keybindings.h"
#include "testhelper.h"

#include <QKeyEvent>
#include <QtTest/QtTest>

using KeyBindings::Overrides;

// Compares the results of the KeyBindings functions with literal shortcut lists, key events and
// menu texts. A slot whose name ends in _data fills a table first; the slot of the same name then
// runs once for each row and takes its columns by name with QFETCH. Shortcuts are written as
// portable text and parsed by sequences(), and key presses are built by press(), so no window has
// to receive them. The slots share no state: each builds the actions, overrides and events it
// needs.
class TestKeyBindings : public QObject
{
    Q_OBJECT

private slots:
    void editorActionTable_data();
    void editorActionTable();
    void editorActionOrder();
    void effectiveShortcuts_data();
    void effectiveShortcuts();
    void customizable_data();
    void customizable();
    void validity_data();
    void validity();
    void matching_data();
    void matching();
    void conflicts();
    void standardKeyBlocking();
    void textForms();
    void plainMenuText_data();
    void plainMenuText();
};

namespace {

// Gives one sequence for each text, in order, and drops nothing, so the result has the size of the
// input. "Ctrl+K, Ctrl+L" is one text with two chords and becomes a single sequence, not two.
QList<QKeySequence> sequences(const QStringList &texts)
{
    QList<QKeySequence> result;
    for (const QString &text : texts)
        result.append(QKeySequence::fromString(text, QKeySequence::PortableText));
    return result;
}

// The event is built in the return statement itself, so it comes into being directly in the
// caller's variable. A named local would need the copy constructor, which Qt 6 keeps protected for
// events.
QKeyEvent press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers);
}

} // namespace

// The order of the add calls below is the order the table must have; a line inserted here shifts
// the expected index of those after it.
void TestKeyBindings::editorActionTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shortcut");
    int row = 0;
    // row is captured by reference, so the count carries on from call to call: editorConstants
    // gets 0 and resultsScrollBottom 10. The id is the row's name too, so a failure names the
    // action.
    auto add = [&row](const char *id, const char *category, const char *description, const char *shortcut) {
        QTest::newRow(id) << row++ << QString::fromLatin1(id) << QString::fromLatin1(category)
                          << QString::fromLatin1(description) << QString::fromLatin1(shortcut);
    };
    add("editorConstants", "Expression Editor", "Search Constants", "Ctrl+K");
    add("editorHistoryPrevious", "Expression Editor", "Previous History Expression", "Up");
    add("editorHistoryNext", "Expression Editor", "Next History Expression", "Down");
    add("settingsDisplayZoomIn", "View", "Zoom In", "Shift+Up");
    add("settingsDisplayZoomOut", "View", "Zoom Out", "Shift+Down");
    add("resultsScrollPageUp", "Result Scrolling", "Scroll Results Up One Page", "PgUp");
    add("resultsScrollPageDown", "Result Scrolling", "Scroll Results Down One Page", "PgDown");
    add("resultsScrollLineUp", "Result Scrolling", "Scroll Results Up One Line", "Shift+PgUp");
    add("resultsScrollLineDown", "Result Scrolling", "Scroll Results Down One Line", "Shift+PgDown");
    // An empty text means no default: the test then wants an empty list, not a list holding an
    // empty sequence.
    add("resultsScrollTop", "Result Scrolling", "Scroll to First Result", "");
    add("resultsScrollBottom", "Result Scrolling", "Scroll to Last Result", "");
}

// Fetches the table again for each row and looks only at the entry with the row's index, so a
// right entry in the wrong place fails.
void TestKeyBindings::editorActionTable()
{
    QFETCH(int, row);
    QFETCH(QString, id);
    QFETCH(QString, category);
    QFETCH(QString, description);
    QFETCH(QString, shortcut);
    const QList<KeyBindings::Action> actions = KeyBindings::editorActions();
    // A failed QCOMPARE leaves the slot, so at(row) below is reached only with eleven entries,
    // which the rows 0 to 10 stay within.
    QCOMPARE(actions.size(), 11);
    const KeyBindings::Action &action = actions.at(row);
    QCOMPARE(action.id, id);
    QCOMPARE(action.category, category);
    QCOMPARE(action.description, description);
    if (shortcut.isEmpty()) {
        QVERIFY(action.defaultShortcuts.isEmpty());
    } else {
        // The size comes first because first() may not be called on an empty list.
        QCOMPARE(action.defaultShortcuts.size(), 1);
        QCOMPARE(action.defaultShortcuts.first(), QKeySequence::fromString(shortcut, QKeySequence::PortableText));
    }
}

void TestKeyBindings::editorActionOrder()
{
    // The ids are unique; the table is rebuilt on every call.
    QStringList ids;
    for (const KeyBindings::Action &action : KeyBindings::editorActions())
        ids.append(action.id);
    // The set drops duplicates. Together with the table's size of eleven, eleven members mean that
    // no id occurs twice.
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 11);
    QCOMPARE(KeyBindings::editorActions().first().id, ids.first());
}

// The overridden column separates two cases that look alike in the override column: no entry for
// the id, which leaves the default, and an entry with an empty list, which takes the shortcut
// away.
void TestKeyBindings::effectiveShortcuts_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("overridden");
    QTest::addColumn<QStringList>("override");
    QTest::addColumn<QStringList>("expected");
    const QStringList defaults{QStringLiteral("Ctrl+K")};
    QTest::newRow("no entry") << "editorConstants" << false << QStringList() << defaults;
    QTest::newRow("replaced") << "editorConstants" << true << QStringList{"Ctrl+J", "F3"} << QStringList{"Ctrl+J", "F3"};
    QTest::newRow("disabled") << "editorConstants" << true << QStringList() << QStringList();
    // When no text of an entry is usable, the action ends up without a shortcut; the default does
    // not come back.
    QTest::newRow("all invalid") << "editorConstants" << true << QStringList{"Ctrl+", "Shift", "no such key"}
                                 << QStringList();
    // The second F3 drops out and the first keeps its place, so the written order survives.
    QTest::newRow("duplicate") << "editorConstants" << true << QStringList{"F3", "F3", "Ctrl+J"}
                               << QStringList{"F3", "Ctrl+J"};
    // helpAbout is a fixed id, as customizable_data lists it, so its entry is passed over and
    // Ctrl+K stays.
    QTest::newRow("fixed id ignored") << "helpAbout" << true << QStringList{"F3"} << defaults;
}

// Builds a lone action under the row's id instead of taking one from the editor's table, so a row
// can use an id that the table lacks, such as helpAbout.
void TestKeyBindings::effectiveShortcuts()
{
    QFETCH(QString, id);
    QFETCH(bool, overridden);
    QFETCH(QStringList, override);
    QFETCH(QStringList, expected);
    KeyBindings::Action action;
    action.id = id;
    action.defaultShortcuts = sequences({QStringLiteral("Ctrl+K")});
    Overrides overrides;
    // An entry for another id is present in every row: a lookup that ignored the id would bring up
    // F9.
    overrides.insert(QStringLiteral("somethingElse"), {QStringLiteral("F9")});
    if (overridden)
        overrides.insert(id, override);
    QCOMPARE(KeyBindings::shortcuts(action, overrides), sequences(expected));
}

// Ids that nobody knows count as customizable, even the empty one, so the function can be asked
// about an id before any action exists for it. Case matters: HelpAbout is not the fixed helpAbout.
void TestKeyBindings::customizable_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("expected");
    QTest::newRow("editorConstants") << "editorConstants" << true;
    QTest::newRow("editCopy") << "editCopy" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("unknown") << "noSuchAction" << true;
    QTest::newRow("helpAbout") << "helpAbout" << false;
    QTest::newRow("sessionImport") << "sessionImport" << false;
    QTest::newRow("editorEvaluate") << "editorEvaluate" << false;
    QTest::newRow("sessionExportPlainText") << "sessionExportPlainText" << false;
    QTest::newRow("case differs") << "HelpAbout" << true;
}

void TestKeyBindings::customizable()
{
    QFETCH(QString, id);
    QFETCH(bool, expected);
    QCOMPARE(KeyBindings::isCustomizable(id), expected);
}

void TestKeyBindings::validity_data()
{
    QTest::addColumn<QKeySequence>("sequence");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty") << QKeySequence() << false;
    QTest::newRow("ctrl+k") << QKeySequence(Qt::CTRL | Qt::Key_K) << true;
    QTest::newRow("two chords") << QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_L) << true;
    // The Shift bit adds nothing here: the key itself is still a modifier, so there is no key to
    // press with it.
    QTest::newRow("bare shift") << QKeySequence(Qt::SHIFT | Qt::Key_Shift) << false;
    QTest::newRow("bare control") << QKeySequence(Qt::Key_Control) << false;
    QTest::newRow("bare alt") << QKeySequence(Qt::Key_Alt) << false;
    QTest::newRow("bare meta") << QKeySequence(Qt::Key_Meta) << false;
    QTest::newRow("unknown") << QKeySequence(Qt::Key_unknown) << false;
    // Ctrl+K would be valid alone; the bare Control after it spoils the whole sequence, so the
    // check may not stop at the first chord.
    QTest::newRow("second chord modifier") << QKeySequence(QKeyCombination(Qt::CTRL | Qt::Key_K), QKeyCombination(Qt::Key_Control)) << false;
}

void TestKeyBindings::validity()
{
    QFETCH(QKeySequence, sequence);
    QFETCH(bool, expected);
    QCOMPARE(KeyBindings::isValidShortcut(sequence), expected);
}

// Two answers are expected for one press: matches tells whether the press completes some shortcut
// of the list, firstChord whether it is the first chord of the list's first sequence.
void TestKeyBindings::matching_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<bool>("firstChord");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("ctrl+k") << QStringList{"Ctrl+K"} << int(Qt::Key_K) << ctrl << true << true;
    QTest::newRow("k alone") << QStringList{"Ctrl+K"} << int(Qt::Key_K) << 0 << false << false;
    QTest::newRow("extra shift") << QStringList{"Ctrl+K"} << int(Qt::Key_K) << (ctrl | int(Qt::ShiftModifier))
                                 << false << false;
    // Ctrl+K is only half of this shortcut, so matches is false, yet it equals the first chord, so
    // firstChord is true.
    QTest::newRow("two chords") << QStringList{"Ctrl+K, Ctrl+L"} << int(Qt::Key_K) << ctrl << false << true;
    // Up is found as the second entry; firstChord is compared with F3 alone and is false.
    QTest::newRow("second in list") << QStringList{"F3", "Up"} << int(Qt::Key_Up) << 0 << true << false;
    // Qt adds KeypadModifier to keys of the number pad; Ctrl+1 pressed there has to count as
    // Ctrl+1.
    QTest::newRow("keypad ignored") << QStringList{"Ctrl+1"} << int(Qt::Key_1)
                                    << (ctrl | int(Qt::KeypadModifier)) << true << true;
    QTest::newRow("empty list") << QStringList() << int(Qt::Key_Up) << 0 << false << false;
}

void TestKeyBindings::matching()
{
    QFETCH(QStringList, list);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, matches);
    QFETCH(bool, firstChord);
    const QKeyEvent event = press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(KeyBindings::matches(sequences(list), &event), matches);
    // first() needs a list with entries, so the empty row passes an empty sequence, which must not
    // match.
    const QKeySequence first = list.isEmpty() ? QKeySequence() : sequences(list).first();
    QCOMPARE(KeyBindings::matchesSingleChord(first, &event), firstChord);
}

// Two sequences conflict when they are equal or one begins the other: Ctrl+K alone takes the first
// chord of Ctrl+K, Ctrl+L. Both directions are tried. The empty sequence is the exception and
// conflicts with Ctrl+K from neither side.
void TestKeyBindings::conflicts()
{
    const QKeySequence ctrlK(Qt::CTRL | Qt::Key_K);
    const QKeySequence ctrlKL(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_L);
    const QKeySequence ctrlL(Qt::CTRL | Qt::Key_L);
    QVERIFY(KeyBindings::conflicts(ctrlK, ctrlK));
    QVERIFY(KeyBindings::conflicts(ctrlK, ctrlKL));
    QVERIFY(KeyBindings::conflicts(ctrlKL, ctrlK));
    QVERIFY(!KeyBindings::conflicts(ctrlK, ctrlL));
    QVERIFY(!KeyBindings::conflicts(QKeySequence(), ctrlK));
    QVERIFY(!KeyBindings::conflicts(ctrlK, QKeySequence()));
}

// Qt's text widgets act on platform edit keys by themselves, so a command moved to another
// shortcut would still answer to its old key. blocksStandardKey picks out the presses that have to
// be held back for this reason.
void TestKeyBindings::standardKeyBlocking()
{
    // Ctrl+C is the platform Copy key on every platform the tests run on.
    const QKeyEvent ctrlC = press(Qt::Key_C, Qt::ControlModifier);
    const QKeyEvent ctrlShiftC = press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Confirms the premise first: were Ctrl+C not the Copy key here, the checks that expect no
    // blocking would hold for the wrong reason.
    QVERIFY(ctrlC.matches(QKeySequence::Copy));

    Overrides none;
    QVERIFY(!KeyBindings::blocksStandardKey(none, &ctrlC));

    Overrides moved{{QStringLiteral("editCopy"), {QStringLiteral("Ctrl+Shift+C")}}};
    // The key Copy has given up is held back; the one it moved to is not a key to block.
    QVERIFY(KeyBindings::blocksStandardKey(moved, &ctrlC));
    QVERIFY(!KeyBindings::blocksStandardKey(moved, &ctrlShiftC));

    // Ctrl+C is still in the list, though second, so Copy keeps it and the press goes through.
    Overrides kept{{QStringLiteral("editCopy"), {QStringLiteral("Ctrl+Shift+C"), QStringLiteral("Ctrl+C")}}};
    QVERIFY(!KeyBindings::blocksStandardKey(kept, &ctrlC));

    // An empty list leaves Undo without a key, so Ctrl+Z is held back. Ctrl+C belongs to Copy,
    // which has no entry here, and passes.
    Overrides disabled{{QStringLiteral("editUndo"), {}}};
    const QKeyEvent ctrlZ = press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(KeyBindings::blocksStandardKey(disabled, &ctrlZ));
    QVERIFY(!KeyBindings::blocksStandardKey(disabled, &ctrlC));

    // Select All belongs to the editor's select-expression command.
    Overrides selectAll{{QStringLiteral("editSelectExpression"), {QStringLiteral("F7")}}};
    const QKeyEvent ctrlA = press(Qt::Key_A, Qt::ControlModifier);
    QVERIFY(KeyBindings::blocksStandardKey(selectAll, &ctrlA));
}

void TestKeyBindings::textForms()
{
    QCOMPARE(KeyBindings::stripMnemonic(QStringLiteral("Se&ttings")), QStringLiteral("Settings"));
    QCOMPARE(KeyBindings::stripMnemonic(QStringLiteral("Save && Quit")), QStringLiteral("Save & Quit"));
    // An & with nothing after it marks no letter and is dropped too.
    QCOMPARE(KeyBindings::stripMnemonic(QStringLiteral("End&")), QStringLiteral("End"));
    QCOMPARE(KeyBindings::stripMnemonic(QString()), QString());

    const QList<QKeySequence> list{QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::Key_F3)};
    QCOMPARE(KeyBindings::portableText(list), (QStringList{"Ctrl+K", "F3"}));
    QCOMPARE(KeyBindings::shortcutText({}), QString());
    // Only the separators are counted, one between two shortcuts; the spelling of the keys is left
    // open.
    QCOMPARE(KeyBindings::shortcutText(list).count(QStringLiteral(" / ")), 1);
}

void TestKeyBindings::plainMenuText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    // The forms of the catalogues (translations of "New &Tab", "&Open...",
    // "&Session", "Edit &Custom Keypad..." and others).
    QTest::newRow("English mnemonic") << "New &Tab" << "New Tab";
    QTest::newRow("English ellipsis") << "&Open..." << "Open";
    // The doubled & has to come out as one and not be taken for a mnemonic on the character after
    // it.
    QTest::newRow("doubled ampersand") << "Notation && Precision..." << "Notation & Precision";
    QTest::newRow("ja group") << u"新しいタブ(&T)"_qs << u"新しいタブ"_qs;
    QTest::newRow("ja group before ellipsis") << u"開く(&O)..."_qs << u"開く"_qs;
    QTest::newRow("ja menu title") << u"セッション(&S)"_qs << u"セッション"_qs;
    // Only the group with the & goes. The second bracket is part of the name and stays, with its
    // space.
    QTest::newRow("ja group before a bracketed name") << u"指数形式(&E) (m·s⁻¹)"_qs << u"指数形式 (m·s⁻¹)"_qs;
    QTest::newRow("ko group") << u"사용자 지정 키패드 편집(&C)..."_qs << u"사용자 지정 키패드 편집"_qs;
    QTest::newRow("zh_CN group") << u"编辑自定义键盘(&C)..."_qs << u"编辑自定义键盘"_qs;
    // The group need not stand at the end: the colon after it is kept.
    QTest::newRow("zh_CN group and full-width colon") << u"搜索操作(&S)："_qs << u"搜索操作："_qs;
    QTest::newRow("full-width brackets") << u"会话（&S）"_qs << u"会话"_qs;
    QTest::newRow("th group") << u"แท็บใหม่(&T)"_qs << u"แท็บใหม่"_qs;
    QTest::newRow("ta group") << u"திற(&O)..."_qs << u"திற"_qs;
    QTest::newRow("te group") << u"సెషన్(&S)"_qs << u"సెషన్"_qs;
    // The space before the group goes with it, or the name would end in a blank.
    QTest::newRow("vi group after a space") << u"Đóng thẻ (&A)"_qs << u"Đóng thẻ"_qs;
    QTest::newRow("ar mnemonic on a first letter") << u"&الجلسة"_qs << u"الجلسة"_qs;
    QTest::newRow("Unicode ellipsis") << u"Save As\u2026"_qs << "Save As";
    // Without an & a bracketed letter is no mnemonic.
    QTest::newRow("a symbol in brackets stays") << "Planck constant (h)" << "Planck constant (h)";
    QTest::newRow("inner dots stay") << "x...y" << "x...y";
    QTest::newRow("empty") << "" << "";
}

void TestKeyBindings::plainMenuText()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(KeyBindings::plainMenuText(text), plain);
}

QUARK_TEST_MAIN(TestKeyBindings)
#include "tst_keybindings.moc"
