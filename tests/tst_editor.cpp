// The expression editor widget: height, zoom, key dispatch, its key-binding
// actions, spaced-operator deletion, history recall, bracket marking, and
// its painting: the two style sheets, the painted caret and the digit-group
// separators, probed in grabbed pixels.
// Expected values are counted by hand or derived from the font's metrics;
// the style sheets are written out by hand.
#include "appearance/colorutils.h"
#include "editor/editor.h"
#include "editor/editorstyle.h"
#include "editor/syntaxhighlighter.h"
#include "historyentry.h"
#include "session.h"
#include "settings.h"
#include "editortestsupport.h"
#include "testhelper.h"

#include <QAction>
#include <QJsonObject>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest/QtTest>

#include <cmath>

// Drives the expression editor through synthetic keys, wheel events and direct calls, then
// compares its text, cursor, sizes, signals, style sheets and grabbed pixels with values counted
// by hand. The tests share one Settings singleton, which init() puts back to known values before a
// test builds its editor, either bare with recordOptions() or on screen through ShownEditor. A
// test that changes a setting while its editor already exists calls handRecord() on that editor
// before relying on the new value. Tests that depend on layout, painting or queued work process
// events or wait before they measure.
class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: initTestCase() runs once before the tests, and init()
    // runs before a test function and again before each further data row of it.
    void initTestCase();
    void init();
    // A slot ending in _data is not a test itself; it fills the table for the slot of the same
    // name without the suffix. Renaming one of a pair without the other leaves the test without
    // its rows, and QFETCH then fails.
    void emptyHeight_data();
    void emptyHeight();
    void fiveLinesNeverScroll();
    void typingIntoLongLine_data();
    void typingIntoLongLine();
    void longLineColouredWhereShown_data();
    void longLineColouredWhereShown();
    void zoomLimits();
    void returnAndEscape();
    void tabInsertsNothing();
    void deleteBackward_data();
    void deleteBackward();
    void backspaceAndDeleteKeys();
    void leftRightSkipSpacedOperators();
    void actionsFireForDefaultKeys_data();
    void actionsFireForDefaultKeys();
    void userShortcutFires();
    void copyKeyEmitsSignal();
    void setTextNormalises();
    void historyEditingDisablesRecall();
    void upDownBehaviour();
    void clearIcon_data();
    void clearIcon();
    void wrapSelection();
    void helpTopic();
    void historyRestoresDraft();
    void historyFollowsFullRing();
    void historyOfRestoredSession();
    void historyPlainOperators();
    void wheelRecallsHistory();
    void caretRectangle();
    void bracketMatching_data();
    void bracketMatching();

    // painting and appearance
    void styleSheets_data();
    void styleSheets();
    void derivedColors_data();
    void derivedColors();
    void classicMarkMovesNoText();
    void unchangedRestyleSetsNoSheet();
    void presetFrameTakenByFirstStyling();
    void inactivePaneShowsNoCaret();
    void paintedCaretIsTwoPixelBar();
    void caretOnScreenMatchesRepaint_data();
    void caretOnScreenMatchesRepaint();
    void separatorsInGaps_data();
    void separatorsInGaps();
    void separatorTakesSelectionTextColor();
    void ownPathSelectionColor();
};

namespace {

// The result is fixed at 1 and the context left at its default, because the recall tests compare
// nothing but the expression text.
HistoryEntry entry(const QString &expression)
{
    return HistoryEntry(expression, Quantity(1), QString(), HistoryEntryContext());
}


// Looks the action up by object name, so "editorHistoryNext" is searched as
// "KeyBinding.editorHistoryNext". The result is null when no child carries that name;
// historyEditingDisablesRecall() therefore checks the pointer before it asks for the enabled
// state.
QAction *editorAction(Editor *editor, const QString &id)
{
    return editor->findChild<QAction *>(QStringLiteral("KeyBinding.") + id);
}

// A pure colour, so that the pixel tests can count exact matches of it. The expected style sheets
// spell the same colour as #ff0000, and the two must be changed together.
const QColor FrameRed(0xff, 0x00, 0x00);

// A shown editor on "1234567" with separator grouping of the style, restyled.
void showGroupedNumber(Editor *editor, int style)
{
    // Both settings are written before handRecord(), and the text and the rehighlighting come
    // after it, so that the number is laid out under the new grouping. The events processed at the
    // end let queued work finish before a caller measures gaps or grabs pixels.
    Settings::instance()->numberFormatStyle = style;
    Settings::instance()->inputDigitGrouping = true;
    handRecord(editor);
    editor->setText(QStringLiteral("1234567"));
    editor->rehighlight();
    QCoreApplication::processEvents();
}

} // namespace

void TestEditor::initTestCase()
{
    // Set in the environment here, ahead of the first editor that a test builds.
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
}

// The tests do not undo their own changes: bracketMatching(), for one, leaves syntax highlighting
// off, and setTextNormalises() leaves the input adjustments off. A test that changes a setting not
// listed here must add it, or the value leaks into the tests that run later.
void TestEditor::init()
{
    Settings *settings = Settings::instance();
    // Style 1 is Classic and 0 is Modern, as the rows of emptyHeight_data() pair them.
    settings->editorDisplayStyle = 1;
    settings->upDownArrowBehavior = 1;
    settings->syntaxHighlighting = true;
    settings->keyBindingOverrides.clear();
    settings->automaticInputAdjustments = true;
    settings->numberFormatStyle = Settings::PlainDot;
    settings->inputDigitGrouping = true;
}

void TestEditor::emptyHeight_data()
{
    QTest::addColumn<int>("style");
    // The pixels added to the line height are the vertical parts of the style sheet plus the
    // document margin of 2 above and below. Classic: border 1 + padding 5 + 4 + margins 4 = 14.
    // Modern: borders 2 + 2, margin 4 + 8, padding 6 + 6, document margins 4 = 32. A change to
    // either sheet's vertical values has to be carried over to these rows.
    QTest::addColumn<int>("addition");
    QTest::newRow("classic") << 1 << 14;
    QTest::newRow("modern") << 0 << 32;
}

void TestEditor::emptyHeight()
{
    QFETCH(int, style);
    QFETCH(int, addition);
    // The style is chosen before the editor is built, so the editor starts with it and needs no
    // restyling.
    Settings::instance()->editorDisplayStyle = style;
    ShownEditor shown;
    shown.editor->setText(QString());
    const QFontMetricsF metrics(shown.editor->font());
    // One line with its leading included.
    const qreal line = metrics.height() + qMax<qreal>(0, metrics.leading());
    // The line height is rounded up before the whole-pixel addition. A line of 17.2 px in Classic
    // gives 18 + 14 = 32. The size hint on the next line leaves the leading out, so the two values
    // agree for a font without leading and may differ for one that has it.
    QCOMPARE(shown.editor->height(), int(std::ceil(line)) + addition);
    QCOMPARE(shown.editor->sizeHint().height(), int(std::ceil(metrics.height())) + addition);
}

// The height of five lines is measured on the editor itself and then serves as the limit for six
// and eight lines, so the test holds for whatever font is in use.
void TestEditor::fiveLinesNeverScroll()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    editor->setText(QStringLiteral("1"));
    // One line is measured first to show that the editor grows at all; an editor of fixed height
    // would otherwise pass the comparisons below.
    const int one = editor->height();
    editor->setText(QStringLiteral("1\n2\n3\n4\n5"));
    const int five = editor->height();
    QVERIFY(five > one);
    // Attempts to scroll leave the view at the top.
    editor->setCursorPosition(int(editor->text().size()));
    editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
    QCOMPARE(editor->verticalScrollBar()->value(), editor->verticalScrollBar()->minimum());
    // Six lines keep the height of five.
    editor->setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    // From the sixth line on the text is taller than the editor, which keeps its size and has to
    // scroll instead.
    QCOMPARE(editor->height(), five);
    editor->setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
    QCOMPARE(editor->height(), five);
}

void TestEditor::typingIntoLongLine_data()
{
    // A line of about `characters` characters ("1 + 2 + 3 + …"), the cursor
    // moved left from its end by `left` keys, then the digits typed, each
    // key's press and release at once.
    QTest::addColumn<int>("characters");
    // Counts presses of Left, not characters, since one press can pass a whole spaced operator.
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("digits");
    QTest::newRow("five lines, one left") << 200 << 1 << "5";
    QTest::newRow("past five lines, one left") << 500 << 1 << "5";
    // The second digit arrives when the first has already changed the line, so a cursor misplaced
    // by the first insertion shows up as digits in the wrong order or place.
    QTest::newRow("past five lines, two digits") << 500 << 1 << "57";
    QTest::newRow("past five lines, three left") << 500 << 3 << "8";
    QTest::newRow("past five lines, at the end") << 500 << 0 << "9";
    QTest::newRow("twenty lines, one left") << 2000 << 1 << "5";
}

// The expected text is spliced together at the cursor position read just before typing. The test
// therefore checks that the digits land at the cursor, that the cursor ends behind them and that
// it is still in view.
void TestEditor::typingIntoLongLine()
{
    QFETCH(int, characters);
    QFETCH(int, left);
    QFETCH(QString, digits);
    ShownEditor shown;
    Editor *editor = shown.editor;
    editor->setText(QStringLiteral("1\n2\n3\n4\n5"));
    // The limit for the height is taken from a text of five short lines before the long line
    // replaces it.
    const int fiveLines = editor->height();
    const QString line = longSum(characters, QStringLiteral(" + "));
    editor->setText(line);
    editor->setCursorPosition(int(line.size()));
    // The view lays the text out and paints it before the keys come.
    QTest::qWait(20);
    for (int k = 0; k < left; ++k)
        QTest::keyClick(editor, Qt::Key_Left);
    // Read back from the editor instead of computed as the length minus the presses: in "2 + 3"
    // two presses of Left from position 5 lead to 1, not to 3.
    const int position = editor->cursorPosition();
    for (QChar digit : digits)
        QTest::keyClick(editor, digit.toLatin1());
    QCOMPARE(editor->text(), line.left(position) + digits + line.mid(position));
    // The cursor must move on by the number of digits typed, so two digits typed at position p end
    // at p + 2.
    QCOMPARE(editor->cursorPosition(), position + int(digits.size()));
    // The height is that of five lines at most, and the cursor is in view.
    QVERIFY(editor->height() <= fiveLines);
    // Both rectangles are in viewport coordinates, and the whole cursor rectangle has to lie
    // inside, so a cursor cut off at an edge fails as well. The message gives the numbers needed
    // to see by how much.
    QVERIFY2(editor->viewport()->rect().contains(editor->cursorRect()),
             qPrintable(QStringLiteral("cursor %1,%2 %3x%4 in a viewport of %5x%6")
                            .arg(editor->cursorRect().x()).arg(editor->cursorRect().y())
                            .arg(editor->cursorRect().width()).arg(editor->cursorRect().height())
                            .arg(editor->viewport()->width()).arg(editor->viewport()->height())));
}

void TestEditor::longLineColouredWhereShown_data()
{
    // A line of "sin(2) + " pieces of about `characters` characters; `step`
    // is what happens after the cursor is put at its end: nothing, a digit
    // typed, the cursor taken to the start (the view follows it), or the
    // view scrolled to the top with the cursor left at the end (out of view).
    QTest::addColumn<int>("characters");
    // The steps are compared as strings in the test, and an unknown one would silently act like
    // the empty step, so a new step needs its own branch there.
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("startColoured");
    QTest::addColumn<bool>("endColoured");
    QTest::newRow("a short line is coloured whole") << 2000 << "" << true << true;
    QTest::newRow("a long line around its end") << 10000 << "" << false << true;
    QTest::newRow("a long line after a key at its end") << 10000 << "key" << false << true;
    QTest::newRow("a long line with the cursor taken to its start") << 10000 << "home" << true << false;
    QTest::newRow("a long line scrolled to its start") << 10000 << "scroll" << true << false;
}

// A line longer than the highlighter colours whole is coloured around the
// cursor and what the view shows, so that a key costs what is near it; the
// rest keeps the number colour until a scroll or the cursor shows it.
void TestEditor::longLineColouredWhereShown()
{
    QFETCH(int, characters);
    QFETCH(QString, step);
    QFETCH(bool, startColoured);
    QFETCH(bool, endColoured);
    ShownEditor shown;
    Editor *editor = shown.editor;
    QString line;
    // Pieces of nine characters are added until the wanted length is reached, and a last "sin(2)"
    // follows. For 10000 this makes 1112 pieces, 10008 characters, and 10014 with the end piece.
    // The line thus begins and ends with a function name whose colour can be probed.
    while (line.size() < characters)
        line += QStringLiteral("sin(2) + ");
    line += QStringLiteral("sin(2)");
    editor->setText(line);
    editor->setCursorPosition(int(line.size()));
    // Gives the view time to lay out and paint the line, as what gets coloured depends on what is
    // shown.
    QTest::qWait(20);
    if (step == QLatin1String("key")) {
        QTest::keyClick(editor, '5');
        QCOMPARE(editor->text(), line + QStringLiteral("5"));
    } else if (step == QLatin1String("home")) {
        editor->setCursorPosition(0);
    } else if (step == QLatin1String("scroll")) {
        QScrollBar *bar = editor->verticalScrollBar();
        // Without a range to scroll, the next line would do nothing and the row would test the
        // unscrolled view.
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->minimum());
        // The scroll must leave the cursor at the far end; otherwise the colouring at the start
        // could come from the cursor instead of the view, which is the case the "home" row covers.
        QCOMPARE(editor->cursorPosition(), int(editor->text().size()));
    }
    // The child is searched by its Qt base class and then narrowed; a highlighter of another class
    // gives null and fails the check that follows.
    const auto *highlighter = dynamic_cast<SyntaxHighlighter *>(editor->findChild<QSyntaxHighlighter *>());
    QVERIFY(highlighter);
    const QColor function = highlighter->scheme().color(ColorScheme::Function);
    const QColor number = highlighter->scheme().color(ColorScheme::Number);
    // The two colours have to differ, or the comparisons below could not tell a coloured function
    // name from an uncoloured one.
    QVERIFY(function.isValid() && function != number);
    const QTextBlock block = editor->document()->firstBlock();
    // Returns the text colour of the first format run that covers the position, a run reaching
    // from its start up to but not including start + length. A position outside every run gives an
    // invalid colour. The runs are read from the block's layout, where a syntax highlighter puts
    // its formats without touching the document's text.
    const auto colourAt = [&block](int position) {
        for (const QTextLayout::FormatRange &range : block.layout()->formats())
            if (position >= range.start && position < range.start + range.length)
                return range.format.foreground().color();
        return QColor();
    };
    QCOMPARE(colourAt(0), startColoured ? function : number);
    // Six characters back from the end of the built line is the "s" of the last "sin(2)". The
    // length is that of the line before the key step, so the digit typed there does not shift the
    // probe.
    QCOMPARE(colourAt(int(line.size()) - 6), endColoured ? function : number);
    // A long line holds a bounded number of format runs.
    if (characters > SyntaxHighlighter::LongBlockLength)
        QVERIFY2(block.layout()->formats().size() < 2000,
                 qPrintable(QString::number(block.layout()->formats().size())));
}

// The point size moves in steps of one and stays within 8 to 96. Each limit is approached from
// both sides: the step beyond it changes nothing, and the step back from it works at once.
void TestEditor::zoomLimits()
{
    Editor editor(nullptr, recordOptions());
    QFont font = editor.font();
    font.setPointSize(8);
    editor.setFont(font);
    editor.decreaseFontPointSize();
    QCOMPARE(editor.font().pointSize(), 8);
    editor.increaseFontPointSize();
    QCOMPARE(editor.font().pointSize(), 9);
    font.setPointSize(96);
    editor.setFont(font);
    const int height = editor.height();
    editor.increaseFontPointSize();
    QCOMPARE(editor.font().pointSize(), 96);
    editor.decreaseFontPointSize();
    QCOMPARE(editor.font().pointSize(), 95);
    // The comparison allows equal heights, since one point less need not change the height in
    // whole pixels.
    QVERIFY(editor.height() <= height);
}

void TestEditor::returnAndEscape()
{
    ShownEditor shown;
    QSignalSpy returned(shown.editor, &Editor::returnPressed);
    QSignalSpy escaped(shown.editor, &Editor::escapePressed);
    shown.editor->setText(QStringLiteral("1+2"));
    QTest::keyClick(shown.editor, Qt::Key_Return);
    QCOMPARE(returned.count(), 1);
    // The Enter key of the numeric pad has a key code of its own, so it is checked apart from
    // Return; both must give the same signal.
    QTest::keyClick(shown.editor, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returned.count(), 2);
    // Neither key may leave a line break in the text.
    QCOMPARE(shown.editor->text(), QStringLiteral("1+2"));
    QCOMPARE(escaped.count(), 0);
    // With the editor emptied first, Escape has no text to act on and the signal must still come.
    shown.editor->setText(QString());
    QTest::keyClick(shown.editor, Qt::Key_Escape);
    QCOMPARE(escaped.count(), 1);
    // Escape must not count as Return, just as the two Return presses above gave no escape signal.
    QCOMPARE(returned.count(), 2);
}

// Without handling of its own, the text edit would insert a tab character here.
void TestEditor::tabInsertsNothing()
{
    ShownEditor shown;
    shown.editor->setText(QStringLiteral("12"));
    QTest::keyClick(shown.editor, Qt::Key_Tab);
    QCOMPARE(shown.editor->text(), QStringLiteral("12"));
}

void TestEditor::deleteBackward_data()
{
    QTest::addColumn<QString>("text");
    // The cursor position in characters before the deletion; what is removed ends there.
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("adjustments");
    QTest::addColumn<QString>("expected");
    // The operator goes together with its blanks: from position 4 the three characters " + " are
    // removed and "2" remains.
    QTest::newRow("spaced plus") << "2 + " << 4 << true << "2";
    // An operator of two characters counts as one unit too, so four characters go in one step.
    QTest::newRow("spaced shift") << "2 << " << 5 << true << "2";
    // The sign is U+2212, not the ASCII hyphen. Here text follows the cursor, and the operands
    // close up to "23".
    QTest::newRow("spaced minus") << QStringLiteral(u"2 \u2212 3") << 4 << true << "23";
    // The question mark that opens a comment is removed together with the blank after it, which
    // leaves the comment's words as plain text.
    QTest::newRow("comment marker") << "? note" << 2 << true << "note";
    QTest::newRow("plain char") << "2+" << 2 << true << "2";
    // With the adjustments off one character goes, the blank, and the operator stays.
    QTest::newRow("adjustments off") << "2 + " << 4 << false << "2 +";
    QTest::newRow("at start") << "12" << 0 << true << "12";
}

void TestEditor::deleteBackward()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, adjustments);
    QFETCH(QString, expected);
    // Set before the editor is built, so that it is created with the row's value.
    Settings::instance()->automaticInputAdjustments = adjustments;
    Editor editor(nullptr, recordOptions());
    editor.setText(text);
    editor.setCursorPosition(position);
    editor.deleteBackward();
    QCOMPARE(editor.text(), expected);
}

// Position 4 lies just behind the spaced operator and position 1 just in front of it, so Backspace
// and Delete reach the same three characters from opposite sides and leave the same text.
void TestEditor::backspaceAndDeleteKeys()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    editor->setText(QStringLiteral("1 + 2"));
    editor->setCursorPosition(4);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(editor->text(), QStringLiteral("12"));
    editor->setText(QStringLiteral("1 + 2"));
    editor->setCursorPosition(1);
    QTest::keyClick(editor, Qt::Key_Delete);
    QCOMPARE(editor->text(), QStringLiteral("12"));
    // One undo step brings the operator back whole.
    editor->undo();
    QCOMPARE(editor->text(), QStringLiteral("1 + 2"));
}

// The positions in "2 + 3" are 1 before the operator and 4 behind it; 2 and 3 lie inside. Single
// steps jump between 1 and 4, and a cursor placed at 2 or 3 leaves the operator in the direction
// of the key.
void TestEditor::leftRightSkipSpacedOperators()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    editor->setText(QStringLiteral("2 + 3"));
    editor->setCursorPosition(5);
    QTest::keyClick(editor, Qt::Key_Left);
    QCOMPARE(editor->cursorPosition(), 4);
    QTest::keyClick(editor, Qt::Key_Left);
    QCOMPARE(editor->cursorPosition(), 1);
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(editor->cursorPosition(), 4);
    // From inside the operator a step goes to its end or start.
    editor->setCursorPosition(2);
    QTest::keyClick(editor, Qt::Key_Right);
    QCOMPARE(editor->cursorPosition(), 4);
    editor->setCursorPosition(3);
    QTest::keyClick(editor, Qt::Key_Left);
    QCOMPARE(editor->cursorPosition(), 1);
    // Shift extends the selection over the whole operator.
    editor->setCursorPosition(4);
    QTest::keyClick(editor, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral(" + "));

    // Word moves never stop inside the operator (positions 3 and 4 of 12 + 34).
    editor->setText(QStringLiteral("12 + 34"));
    // Starts at 0 going right and at 7, the end of the text, going left. Six presses are more than
    // the text has stops, so the last one recorded must be the far end.
    for (const bool right : {false, true}) {
        editor->setCursorPosition(right ? 0 : 7);
        QList<int> stops;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(editor, right ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
            stops.append(editor->cursorPosition());
        }
        // The positions before and behind the spaced operator, 2 and 5, are allowed stops; 3 and 4
        // are on either side of the plus sign itself.
        QVERIFY2(!stops.contains(3) && !stops.contains(4), qPrintable(QString::number(stops.first())));
        QCOMPARE(stops.last(), right ? 7 : 0);
    }
}

void TestEditor::actionsFireForDefaultKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Holds the string made by the SIGNAL macro, code prefix included, which is the form
    // QSignalSpy expects when it is given a signal as text. The parameter list is part of it, so a
    // changed signature has to be changed here as well.
    QTest::addColumn<QByteArray>("signal");
    const int shift = int(Qt::ShiftModifier);
    QTest::newRow("zoom in") << int(Qt::Key_Up) << shift << QByteArray(SIGNAL(shiftUpPressed()));
    QTest::newRow("zoom out") << int(Qt::Key_Down) << shift << QByteArray(SIGNAL(shiftDownPressed()));
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << QByteArray(SIGNAL(pageUpPressed()));
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << QByteArray(SIGNAL(pageDownPressed()));
    QTest::newRow("line up") << int(Qt::Key_PageUp) << shift << QByteArray(SIGNAL(shiftPageUpPressed()));
    QTest::newRow("line down") << int(Qt::Key_PageDown) << shift << QByteArray(SIGNAL(shiftPageDownPressed()));
}

void TestEditor::actionsFireForDefaultKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QByteArray, signal);
    ShownEditor shown;
    shown.editor->setText(QStringLiteral("1\n2\n3"));
    // Position 2 is the start of the middle line, with a line above and one below. A key that
    // reached the text edit instead of the action would find room to move the cursor, and the last
    // check would notice.
    shown.editor->setCursorPosition(2);
    QSignalSpy spy(shown.editor, signal.constData());
    QTest::keyClick(shown.editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), 1);
    // The key was taken by the action: the cursor did not move.
    QCOMPARE(shown.editor->cursorPosition(), 2);
}

// The overrides are in place before the editor is created, so the first half covers bindings read
// at creation. The second half covers an editor that already exists, which has to be told through
// refreshKeyBindings().
void TestEditor::userShortcutFires()
{
    Settings::instance()->keyBindingOverrides.insert(QStringLiteral("resultsScrollTop"),
                                                     {QStringLiteral("Ctrl+Home")});
    Settings::instance()->keyBindingOverrides.insert(QStringLiteral("resultsScrollBottom"),
                                                     {QStringLiteral("Ctrl+End")});
    ShownEditor shown;
    QSignalSpy top(shown.editor, &Editor::controlPageUpPressed);
    QSignalSpy bottom(shown.editor, &Editor::controlPageDownPressed);
    QTest::keyClick(shown.editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(shown.editor, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(top.count(), 1);
    QCOMPARE(bottom.count(), 1);
    // Without the override the keys are not bound.
    Settings::instance()->keyBindingOverrides.clear();
    handRecord(shown.editor);
    shown.editor->refreshKeyBindings();
    QTest::keyClick(shown.editor, Qt::Key_Home, Qt::ControlModifier);
    // The count stays at the one press made while the override was in force.
    QCOMPARE(top.count(), 1);
}

// The first half checks that the copy key is announced by a signal. The second half moves Undo to
// F8 and then presses Ctrl+Z, which must no longer undo.
void TestEditor::copyKeyEmitsSignal()
{
    ShownEditor shown;
    QSignalSpy copied(shown.editor, &Editor::copySequencePressed);
    shown.editor->setText(QStringLiteral("12"));
    QTest::keyClick(shown.editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(copied.count(), 1);
    // A rebound Undo leaves the platform key without effect.
    Settings::instance()->keyBindingOverrides.insert(QStringLiteral("editUndo"), {QStringLiteral("F8")});
    handRecord(shown.editor);
    shown.editor->setCursorPosition(2);
    // The typed digit gives Undo something to take back; with nothing to undo, an unchanged text
    // would prove nothing.
    QTest::keyClicks(shown.editor, QStringLiteral("3"));
    QCOMPARE(shown.editor->text(), QStringLiteral("123"));
    QTest::keyClick(shown.editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shown.editor->text(), QStringLiteral("123"));
}

// With the adjustments on, setText() turns the asterisk into U+00D7 and SQRT, written in capitals
// here, into the root sign. What follows the question mark is a comment and keeps its asterisk.
// With the adjustments off the text is taken as given.
void TestEditor::setTextNormalises()
{
    Editor editor(nullptr, recordOptions());
    editor.setText(QStringLiteral("2*3"));
    QCOMPARE(editor.text(), QStringLiteral(u"2\u00D73"));
    editor.setText(QStringLiteral("SQRT(4) ? a*b"));
    QCOMPARE(editor.text(), QStringLiteral(u"\u221A(4) ? a*b"));
    Settings::instance()->automaticInputAdjustments = false;
    handRecord(&editor);
    editor.setText(QStringLiteral("2*3"));
    QCOMPARE(editor.text(), QStringLiteral("2*3"));
}

// Four actions are switched off and on again as a group. The test relies on init() having set the
// up and down behaviour to 1, because under behaviour 0 the history actions would be disabled from
// the start.
void TestEditor::historyEditingDisablesRecall()
{
    Editor editor(nullptr, recordOptions());
    const QStringList ids{"editorHistoryPrevious", "editorHistoryNext", "settingsDisplayZoomIn",
                          "settingsDisplayZoomOut"};
    for (const QString &id : ids) {
        QVERIFY2(editorAction(&editor, id), qPrintable(id));
        QVERIFY2(editorAction(&editor, id)->isEnabled(), qPrintable(id));
    }
    editor.setHistoryEditing(false);
    for (const QString &id : ids)
        QVERIFY2(!editorAction(&editor, id)->isEnabled(), qPrintable(id));
    // An action outside the group must stay usable, which shows that the switch does not disable
    // the key bindings as a whole.
    QVERIFY(editorAction(&editor, QStringLiteral("editorConstants"))->isEnabled());
    editor.setHistoryEditing(true);
    for (const QString &id : ids)
        QVERIFY2(editorAction(&editor, id)->isEnabled(), qPrintable(id));
}

// Walks through the values of upDownArrowBehavior that depend on the situation. Under 0 the recall
// action is off unless the user bound a key to it; under 2 it follows the number of lines. Value
// 1, set by init(), is what the recall tests further down run with.
void TestEditor::upDownBehaviour()
{
    Settings::instance()->upDownArrowBehavior = 0;
    ShownEditor shown;
    Editor *editor = shown.editor;
    // The pointer is looked up once and used to the end, across refreshKeyBindings(), so the test
    // also needs the action object to survive a refresh.
    QAction *previous = editorAction(editor, QStringLiteral("editorHistoryPrevious"));
    QVERIFY(!previous->isEnabled());
    // Up moves the cursor in a multi-line text.
    editor->setText(QStringLiteral("1\n2"));
    // The end of the second line, so Up has a line to move to.
    editor->setCursorPosition(3);
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(editor->textCursor().blockNumber(), 0);
    // A user shortcut enables the action whatever the behaviour.
    Settings::instance()->keyBindingOverrides.insert(QStringLiteral("editorHistoryPrevious"),
                                                     {QStringLiteral("Alt+Up")});
    handRecord(editor);
    editor->refreshKeyBindings();
    QVERIFY(previous->isEnabled());
    // The user shortcut has to go before behaviour 2 is tested, since it enables the action
    // regardless of the lines.
    Settings::instance()->keyBindingOverrides.clear();
    // Behaviour 2: only while the editor shows one line.
    Settings::instance()->upDownArrowBehavior = 2;
    handRecord(editor);
    editor->setText(QStringLiteral("1"));
    // The states are brought up to date by an explicit call after the text is set, so the check
    // does not depend on when the editor would do so by itself.
    editor->updateActionStates();
    QVERIFY(previous->isEnabled());
    editor->setText(QStringLiteral("1\n2"));
    editor->updateActionStates();
    QVERIFY(!previous->isEnabled());
}

void TestEditor::clearIcon_data()
{
    QTest::addColumn<qreal>("ratio");
    // The side in device pixels is 16 times the ratio: 1.25 gives 20 and 1.5 gives 24.
    QTest::addColumn<int>("side");
    QTest::newRow("1") << qreal(1.0) << 16;
    QTest::newRow("1.25") << qreal(1.25) << 20;
    QTest::newRow("1.5") << qreal(1.5) << 24;
    QTest::newRow("2") << qreal(2.0) << 32;
}

void TestEditor::clearIcon()
{
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    // The first colour fills the disc and the second draws the strokes; the probes below tell them
    // apart.
    const QPixmap pixmap = Editor::clearIconPixmap(ratio, QColor(Qt::red), QColor(Qt::blue));
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    const QImage image = pixmap.toImage();
    // Takes logical coordinates of the 16 × 16 icon and cuts them to a device pixel: at ratio 1.25
    // the point (3.5, 8) is read at (4, 10).
    const auto at = [&](qreal x, qreal y) { return image.pixelColor(int(x * ratio), int(y * ratio)); };
    // The corner lies outside the disc and must stay fully transparent.
    QCOMPARE(at(0, 0).alpha(), 0);
    QCOMPARE(at(8, 8), QColor(Qt::blue));   // where the two strokes cross
    QCOMPARE(at(3.5, 8), QColor(Qt::red));  // inside the disc, off the strokes
}

// Without a selection the whole text is wrapped; with one, just the selected part. In both cases
// the cursor ends right behind the closing bracket: position 5 is the end of "(1+2)" and lies
// between the bracket and the 3 in "1+(2)3".
void TestEditor::wrapSelection()
{
    Editor editor(nullptr, recordOptions());
    editor.setText(QStringLiteral("1+2"));
    editor.wrapSelection();
    QCOMPARE(editor.text(), QStringLiteral("(1+2)"));
    QCOMPARE(editor.cursorPosition(), 5);
    editor.setText(QStringLiteral("1+23"));
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(2);
    // Keeping the anchor at 2 while moving to 3 selects the single digit 2.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
    editor.wrapSelection();
    QCOMPARE(editor.text(), QStringLiteral("1+(2)3"));
    QCOMPARE(editor.cursorPosition(), 5);
}

// The search starts at the cursor and goes back through the text to the nearest name that has a
// topic. At the end of "sin(2) + 3" it passes the number and the operator and arrives at "sin"; in
// "1 + 2" it finds nothing and gives an empty string.
void TestEditor::helpTopic()
{
    Editor editor(nullptr, recordOptions());
    editor.setText(QStringLiteral("sin(2) + 3"));
    editor.setCursorPosition(10);
    QCOMPARE(editor.helpTopicAtCursor(), QStringLiteral("sin"));
    editor.setText(QStringLiteral("1 + 2"));
    editor.setCursorPosition(5);
    QCOMPARE(editor.helpTopicAtCursor(), QString());
    // A name nothing completes is passed over for the one before it.
    editor.setText(QStringLiteral("cos(1) + zzqx"));
    editor.setCursorPosition(13);
    QCOMPARE(editor.helpTopicAtCursor(), QStringLiteral("cos"));
    // A token after the cursor does not count.
    editor.setText(QStringLiteral("sin(1) + cos(2)"));
    editor.setCursorPosition(3);
    QCOMPARE(editor.helpTopicAtCursor(), QStringLiteral("sin"));
    // Inside unit brackets the unit names are searched.
    editor.setText(QStringLiteral("2 [m]"));
    // Position 4 is between the "m" and the closing bracket, so the cursor is still inside the
    // unit.
    editor.setCursorPosition(4);
    QCOMPARE(editor.helpTopicAtCursor(), QStringLiteral("m"));
}

// What was typed before the first Up is kept as a draft behind the newest entry. Up walks to older
// entries and stays at the oldest; Down walks back, restores the draft and stays there.
void TestEditor::historyRestoresDraft()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    Session session;
    // An empty history leaves the editor alone.
    editor->setSession(&session);
    editor->setText(QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(editor->text(), QStringLiteral("7"));

    session.addHistoryEntry(entry(QStringLiteral("1+1")));
    session.addHistoryEntry(entry(QStringLiteral("2+2")));
    // The entries were added after setSession(), so the editor has to be told of them before the
    // keys can reach them.
    editor->updateHistory();
    editor->setText(QStringLiteral("unfinished"));
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(editor->text(), QStringLiteral("2+2"));
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(editor->text(), QStringLiteral("1+1"));
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(editor->text(), QStringLiteral("1+1"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(editor->text(), QStringLiteral("2+2"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(editor->text(), QStringLiteral("unfinished"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(editor->text(), QStringLiteral("unfinished"));

    // A multi-line expression puts the cursor at the end of its first line.
    session.addHistoryEntry(entry(QStringLiteral("12\n34")));
    editor->updateHistory();
    QTest::keyClick(editor, Qt::Key_Up);
    QCOMPARE(editor->cursorPosition(), 2);
    // The session is declared after the editor and is therefore destroyed first. Taking it away
    // here keeps the editor from being left with a pointer to a dead session while it is torn
    // down.
    editor->setSession(nullptr);
}

namespace {

// The editor's text after each of count presses of Up.
QStringList recallUpward(Editor *editor, int count)
{
    QStringList recalled;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(editor, Qt::Key_Up);
        recalled.append(editor->text());
    }
    return recalled;
}

} // namespace

void TestEditor::historyFollowsFullRing()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    Session session;
    // With a limit of 3 the history is already full when the editor gets the session.
    session.setHistorySizeLimit(3);
    for (const char *e : {"1", "2", "3"})
        session.addHistoryEntry(entry(QString::fromLatin1(e)));
    editor->setSession(&session);
    // At the limit the ring drops "1" while it takes "4".
    session.addHistoryEntry(entry(QStringLiteral("4")));
    // The size is the same before and after the addition although the content has moved on by one.
    // An editor that looked for changes in the number of entries alone would miss this one.
    QCOMPARE(session.historySize(), 3);
    editor->updateHistory();
    editor->setText(QString());
    // One press more than there are entries, so the last recall repeats the oldest. The dropped
    // "1" must not appear.
    QCOMPARE(recallUpward(editor, 4), (QStringList{"4", "3", "2", "2"}));
    editor->setSession(nullptr);
}

// A restored history is recalled from its stored expressions as they stand
// (one changed in place included) and stays unparsed.
void TestEditor::historyOfRestoredSession()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    Session session;
    session.setHistorySizeLimit(0);
    for (const char *e : {"1+1", "2+2", "3+3"}) {
        // The entries are put into rawHistory directly as JSON objects with just the expression
        // key, the state of a history that has been loaded but not yet turned into HistoryEntry
        // objects.
        QJsonObject stored;
        stored.insert(QStringLiteral("xpr"), QString::fromLatin1(e));
        session.rawHistory.append(stored);
    }
    // Changes the middle entry through the session, and the recall below must show the new text in
    // its place.
    session.historyEntryAt(1)->setExpression(QStringLiteral("changed"));
    editor->setSession(&session);
    // An empty history list is the sign that nothing was parsed. It is checked both after the
    // session is set and after the recall, as either step could have triggered the parsing.
    QVERIFY(session.history.isEmpty());
    editor->setText(QString());
    QCOMPARE(recallUpward(editor, 4), (QStringList{"3+3", "changed", "1+1", "1+1"}));
    QVERIFY(session.history.isEmpty());
    editor->setSession(nullptr);
}

// With false the typographic signs become ones that can be typed: the multiplication sign turns
// into an asterisk, the superscript two into ^2, U+2212 into a hyphen, the division sign into a
// slash and the arrow into ->. The comment behind the question mark keeps its signs. With true the
// text comes back unchanged.
void TestEditor::historyPlainOperators()
{
    QCOMPARE(Editor::historyEntryText(QStringLiteral(u"2\u00D7x\u00B2\u22123\u00F7y \u2192 m ? a\u00D7b"), false),
             QStringLiteral(u"2*x^2-3/y -> m ? a\u00D7b"));
    QCOMPARE(Editor::historyEntryText(QStringLiteral(u"2\u00D7x"), true), QStringLiteral(u"2\u00D7x"));
}

void TestEditor::wheelRecallsHistory()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    Session session;
    // Added before setSession(), so no updateHistory() is needed here.
    session.addHistoryEntry(entry(QStringLiteral("5+5")));
    editor->setSession(&session);
    editor->setText(QStringLiteral("draft"));
    const QPointF centre = QRectF(editor->viewport()->rect()).center();
    // Sends one notch of the wheel, 120 being the standard step in angle units, to the viewport,
    // where a scroll area receives its wheel events. A positive delta recalls the older entry and
    // a negative one returns to the draft. A failing check inside the lambda leaves just the
    // lambda, but the test is still recorded as failed.
    auto wheel = [&](int delta) {
        QWheelEvent event(centre, editor->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(editor->viewport(), &event);
        QVERIFY(event.isAccepted());
    };
    wheel(120);
    QCOMPARE(editor->text(), QStringLiteral("5+5"));
    wheel(-120);
    QCOMPARE(editor->text(), QStringLiteral("draft"));
    editor->setSession(nullptr);
}

void TestEditor::caretRectangle()
{
    ShownEditor shown;
    shown.editor->setText(QStringLiteral("12"));
    shown.editor->setCursorPosition(1);
    const QRect caret = shown.editor->thinCursorRect();
    const QRect cursor = shown.editor->cursorRect();
    QVERIFY(caret.isValid());
    QCOMPARE(caret.width(), 2);
    QCOMPARE(caret.height(), cursor.height());
    // The two-pixel bar is centred on the text edit's own cursor rectangle. The division drops the
    // fraction towards zero, so a rectangle one pixel wide gives an offset of 0 and the bar starts
    // at the same left edge.
    QCOMPARE(caret.left(), cursor.left() + (cursor.width() - 2) / 2);
}

void TestEditor::bracketMatching_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // The start positions in the order in which the editor lists its marks: the partner comes
    // first and the bracket at the cursor last. That is why the pair at the start reads 4, 0 and
    // the pair at the end 0, 4.
    QTest::addColumn<QList<int>>("marked");
    QTest::newRow("pair at end") << "(1+2)" << 5 << QList<int>{0, 4};
    QTest::newRow("pair at start") << "(1+2)" << 0 << QList<int>{4, 0};
    // Going back from the round bracket, the search meets a square one that does not fit, so
    // nothing is marked.
    QTest::newRow("crossed") << "[(])" << 4 << QList<int>();
    // The closing bracket at 3 pairs with the nearer opening one at 1; the outer one at 0 has no
    // partner and stays unmarked.
    QTest::newRow("unclosed outer") << "((1)" << 4 << QList<int>{1, 3};
    // The cursor stands between the closing bracket at 2 and the opening one at 3, and the one to
    // its right is taken.
    QTest::newRow("right pair wins") << "(a)(b)" << 3 << QList<int>{5, 3};
    QTest::newRow("unit brackets") << "5 [m]" << 5 << QList<int>{2, 4};
    QTest::newRow("no bracket") << "1+2" << 3 << QList<int>();
}

void TestEditor::bracketMatching()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QList<int>, marked);
    Editor editor(nullptr, recordOptions());
    editor.setText(text);
    editor.setCursorPosition(position);
    // The marks are set by work that runs from the event loop, so they are read after the events
    // have been processed.
    QCoreApplication::processEvents();
    QList<int> actual;
    for (const QTextEdit::ExtraSelection &selection : editor.extraSelections())
        actual.append(selection.cursor.selectionStart());
    QCOMPARE(actual, marked);

    // With syntax highlighting off, the next run clears the marks.
    Settings::instance()->syntaxHighlighting = false;
    handRecord(&editor);
    // Called by name through the meta-object system, which the compiler does not check: after a
    // rename the call would fail at run time with no effect, and this string has to follow the
    // rename.
    QMetaObject::invokeMethod(&editor, "doMatchingPar");
    QVERIFY(editor.extraSelections().isEmpty());
}

// ---- painting and appearance -------------------------------------------------------------

void TestEditor::styleSheets_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<bool>("marked");
    // The border colour is passed in ready-made; which colour it is for a given state is the
    // matter of derivedColors().
    QTest::addColumn<QString>("border");
    QTest::addColumn<QString>("expected");
    // Written out by hand: a line break first, the selector and brace
    // indented by 12 blanks, declarations by 16, 8 blanks at the end.
    QTest::newRow("Modern")
        << false << false << "transparent"
        << "\n"
           "            QPlainTextEdit {\n"
           "                background-color: #303540;\n"
           "                color: #ff0000;\n"
           "                border: 2px solid transparent;\n"
           "                border-radius: 8px;\n"
           "                margin: 4px 8px 8px 8px;\n"
           "                padding: 6px 6px;\n"
           "            }\n"
           "        ";
    // In Modern the mark shows in the border colour alone; the width and the padding are those of
    // the unmarked sheet.
    QTest::newRow("Modern, marked")
        << false << true << "#ff0000"
        << "\n"
           "            QPlainTextEdit {\n"
           "                background-color: #303540;\n"
           "                color: #ff0000;\n"
           "                border: 2px solid #ff0000;\n"
           "                border-radius: 8px;\n"
           "                margin: 4px 8px 8px 8px;\n"
           "                padding: 6px 6px;\n"
           "            }\n"
           "        ";
    // The unmarked border has the colour of the background, so its one pixel takes up room without
    // being seen.
    QTest::newRow("Classic")
        << true << false << "#303540"
        << "\n"
           "            QPlainTextEdit {\n"
           "                background-color: #303540;\n"
           "                color: #ff0000;\n"
           "                border: 0;\n"
           "                border-top: 1px solid #303540;\n"
           "                border-radius: 0;\n"
           "                margin: 0;\n"
           "                padding: 5px 6px 4px;\n"
           "            }\n"
           "        ";
    // The marked border is one pixel wider and the top padding one pixel smaller: 2 + 4 equals 1 +
    // 5, so the text stays where it is.
    QTest::newRow("Classic, marked")
        << true << true << "#ff0000"
        << "\n"
           "            QPlainTextEdit {\n"
           "                background-color: #303540;\n"
           "                color: #ff0000;\n"
           "                border: 0;\n"
           "                border-top: 2px solid #ff0000;\n"
           "                border-radius: 0;\n"
           "                margin: 0;\n"
           "                padding: 4px 6px 4px;\n"
           "            }\n"
           "        ";
}

void TestEditor::styleSheets()
{
    QFETCH(bool, classic);
    QFETCH(bool, marked);
    QFETCH(QString, border);
    QFETCH(QString, expected);
    // The window colour is left unset because it has no place in this sheet. The caret colour
    // appears as the sheet's text colour.
    EditorStyleColors colors;
    colors.editorBackground = QColor(0x30, 0x35, 0x40);
    colors.caret = FrameRed;
    colors.border = border;
    QCOMPARE(editorStyleSheet(colors, classic, marked), expected);
}

void TestEditor::derivedColors_data()
{
    QTest::addColumn<QColor>("scheme");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<QColor>("background");
    // An input that overrides the window colour; the result expected for it is in the column
    // editorWindow.
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QColor>("caret");
    QTest::addColumn<QColor>("editorBackground");
    QTest::addColumn<QColor>("editorWindow");
    QTest::addColumn<QString>("border");
    const QColor dark(0x28, 0x2c, 0x34);
    const QColor light(0xfa, 0xfa, 0xfa);
    const QColor text(0x01, 0x02, 0x03);
    // A dark scheme is lightened and a light one darkened by factor 115;
    // the caret is the frame colour, else the scheme's accent, else Text.
    QTest::newRow("dark Modern, the accent as caret")
        << dark << QColor() << QColor() << QColor() << false << false << ColorUtils::accentColor(dark)
        << dark.lighter(115) << dark.lighter(115) << "transparent";
    // In Classic the window keeps the scheme's own colour and just the editor is darkened, while
    // in the Modern row above both take the shifted colour.
    QTest::newRow("light Classic, marked in the frame colour")
        << light << FrameRed << QColor() << QColor() << true << true << FrameRed << light.darker(115) << light
        << "#ff0000";
    // Given colours are used as they are, without lightening or darkening. The unmarked Classic
    // border repeats the editor background, hence #123456 and not the red of the frame.
    QTest::newRow("overrides, Classic unmarked")
        << dark << FrameRed << QColor(0x12, 0x34, 0x56) << QColor(0x65, 0x43, 0x21) << false << true << FrameRed
        << QColor(0x12, 0x34, 0x56) << QColor(0x65, 0x43, 0x21) << "#123456";
    // With neither a scheme nor a frame colour the caret falls back to the text colour, and the
    // window takes the given editor background.
    QTest::newRow("no scheme colour: the palette's Text")
        << QColor() << QColor() << QColor(0x12, 0x34, 0x56) << QColor() << false << false << text
        << QColor(0x12, 0x34, 0x56) << QColor(0x12, 0x34, 0x56) << "transparent";
}

void TestEditor::derivedColors()
{
    QFETCH(QColor, scheme);
    QFETCH(QColor, frame);
    QFETCH(QColor, background);
    QFETCH(QColor, window);
    QFETCH(bool, marked);
    QFETCH(bool, classic);
    EditorStyleInput input;
    input.schemeBackground = scheme;
    input.frameColor = frame;
    input.backgroundColor = background;
    input.windowColor = window;
    input.fallbackText = QColor(0x01, 0x02, 0x03);
    input.highlightFrame = marked;
    input.classic = classic;
    const EditorStyleColors colors = deriveEditorStyleColors(input);
    // QTEST compares a value with the column of that name in the current row, so the second
    // argument must match a column declared in derivedColors_data().
    QTEST(colors.caret, "caret");
    QTEST(colors.editorBackground, "editorBackground");
    QTEST(colors.window, "editorWindow");
    QTEST(colors.border, "border");
}

// Switches the mark off on a live Classic editor and checks that neither the text nor the height
// moves, which the sheets promise by trading one pixel of border for one of padding.
void TestEditor::classicMarkMovesNoText()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    editor->setText(QStringLiteral("12"));
    editor->setFrameColor(FrameRed, true);
    QCoreApplication::processEvents();
    QVERIFY(editor->styleSheet().contains(QStringLiteral("border-top: 2px solid #ff0000;")));
    QVERIFY(editor->styleSheet().contains(QStringLiteral("padding: 4px 6px 4px;")));
    // Mapped into the editor's coordinates, because the viewport itself would shift if the border
    // and padding did not add up to the same sum; the cursor's place within the viewport would not
    // show that.
    const QPoint markedText = editor->viewport()->mapTo(editor, editor->cursorRect().topLeft());
    const int markedHeight = editor->height();
    editor->setFrameColor(FrameRed, false);
    QCoreApplication::processEvents();
    QVERIFY(editor->styleSheet().contains(QStringLiteral("padding: 5px 6px 4px;")));
    // Red itself stays in the sheet as the text colour, so a search for it alone would always
    // succeed. The border line is followed directly by the border radius, and this longer pattern
    // finds red in the border and nowhere else.
    QVERIFY(!editor->styleSheet().contains(QStringLiteral("#ff0000;\n                border-radius")));
    QCOMPARE(editor->viewport()->mapTo(editor, editor->cursorRect().topLeft()), markedText);
    QCOMPARE(editor->height(), markedHeight);
    // The caret colour is the text role of editor and viewport.
    QCOMPARE(editor->palette().color(QPalette::Text), FrameRed);
    QCOMPARE(editor->viewport()->palette().color(QPalette::Text), FrameRed);
    QCOMPARE(editor->viewport()->palette().color(QPalette::Base), editor->palette().color(QPalette::Base));
    QCOMPARE(editor->viewport()->styleSheet(), QStringLiteral("QWidget#editorViewport { background: transparent; }"));
    // This margin, above and below the text, makes up 4 of the pixels that emptyHeight() adds to
    // the line.
    QCOMPARE(editor->document()->documentMargin(), 2.0);
}

// Setting a style sheet re-polishes the widget even when the text is the same, so a rehighlighting
// that changes no colour has to leave the sheet alone. The counter starts after the first styling
// and sees just what comes later.
void TestEditor::unchangedRestyleSetsNoSheet()
{
    Editor editor(nullptr, recordOptions());
    editor.setFrameColor(FrameRed, true);
    const QString sheet = editor.styleSheet();
    QVERIFY(!sheet.isEmpty());
    // The style changes (re-polishes) that a sheet set causes.
    EventCounter counter(&editor, {QEvent::StyleChange});
    editor.rehighlight();
    editor.rehighlight();
    QCOMPARE(editor.styleSheet(), sheet);
    QCOMPARE(counter.count, 0);
    // A change of the mark is a new sheet.
    editor.setFrameColor(FrameRed, false);
    QVERIFY(editor.styleSheet() != sheet);
    // Shows that the counter does notice a new sheet, so the zero above is a real result.
    QVERIFY(counter.count > 0);
}

// A preset frame sets no sheet; the first styling takes it, and setting the
// same frame afterwards restyles nothing.
void TestEditor::presetFrameTakenByFirstStyling()
{
    Editor editor(nullptr, recordOptions());
    editor.presetFrameColor(FrameRed, true);
    QVERIFY(editor.styleSheet().isEmpty());
    editor.rehighlight();
    const QString sheet = editor.styleSheet();
    // A second editor, styled in the ordinary way with the same frame, supplies the sheet to
    // compare with.
    Editor marked(nullptr, recordOptions());
    marked.setFrameColor(FrameRed, true);
    QCOMPARE(sheet, marked.styleSheet());
    EventCounter styleChanges(&editor, {QEvent::StyleChange});
    editor.setFrameColor(FrameRed, true);
    QCOMPARE(editor.styleSheet(), sheet);
    QCOMPARE(styleChanges.count, 0);
}

void TestEditor::inactivePaneShowsNoCaret()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    // Without this the caret could be in the dark half of its blinking when the picture is taken,
    // and the count would depend on timing.
    editor->setCursorBlinkingEnabled(false);
    editor->setFrameColor(FrameRed, false);
    editor->setThickCursor(false);
    // The frame is unmarked, so the border is not red, and any red pixel found would belong to a
    // caret.
    QCOMPARE(pixelsOf(editor->grab().toImage(), editor->rect(), FrameRed), 0);
    // The active pane's editor shows it.
    editor->setThickCursor(true);
    QVERIFY(pixelsOf(editor->grab().toImage(), editor->rect(), FrameRed) > 0);
}

void TestEditor::paintedCaretIsTwoPixelBar()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    editor->setCursorBlinkingEnabled(false);
    editor->setFrameColor(FrameRed, false);
    const QImage image = editor->grab().toImage();
    // The caret rectangle is relative to the viewport, whereas the picture shows the whole editor,
    // so it is mapped before the pixels are counted.
    const QRect caret = inEditor(editor, editor->thinCursorRect());
    QCOMPARE(caret.width(), 2);
    QCOMPARE(pixelsOf(image, caret, FrameRed), 2 * caret.height());
    // The same count over the whole editor as inside the caret: the bar is filled completely and
    // nothing outside it is painted in its colour.
    QCOMPARE(pixelsOf(image, editor->rect(), FrameRed), 2 * caret.height());
}

// What is on screen after each step is what a full paint gives: the caret,
// painted in the frame colour or drawn by the text edit itself, shows where
// the cursor is, also when a restart of its blinking brings it back at the
// same place ("restart" after "hide").
void TestEditor::caretOnScreenMatchesRepaint_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addColumn<QStringList>("steps");
    // The second "hide" is followed by a key instead of a restart, so the list covers both ways of
    // bringing the caret back: at the same place, and at a new one after a move.
    const QStringList steps{u"type"_qs, u"left"_qs, u"hide"_qs, u"restart"_qs, u"type"_qs,
                            u"hide"_qs, u"left"_qs, u"backspace"_qs, u"restart"_qs};
    // Both rows run the same steps, so a difference between them comes from the way the caret is
    // drawn.
    QTest::newRow("painted caret") << true << steps;
    QTest::newRow("native caret") << false << steps;
}

void TestEditor::caretOnScreenMatchesRepaint()
{
    QFETCH(bool, painted);
    QFETCH(QStringList, steps);
    ShownEditor shown;
    Editor *editor = shown.editor;
    // Blinking would change the screen between the two pictures; with it off, the caret changes
    // through the steps alone.
    editor->setCursorBlinkingEnabled(false);
    if (painted)
        editor->setFrameColor(FrameRed, false);
    editor->setText(QStringLiteral("12 + 34"));
    editor->setCursorPosition(7);
    QCoreApplication::processEvents();
    for (qsizetype step = 0; step < steps.size(); ++step) {
        const QString &what = steps.at(step);
        const QString label = QString::number(step) + u' ' + what;
        if (what == u"type")
            QTest::keyClicks(editor, QStringLiteral("5"));
        else if (what == u"left")
            QTest::keyClick(editor, Qt::Key_Left);
        else if (what == u"backspace")
            QTest::keyClick(editor, Qt::Key_Backspace);
        else if (what == u"hide")
            editor->stopCursorBlink();
        else
            editor->restartCursorBlink();
        // Several passes, so that updates posted while earlier events are handled are carried out
        // too before the picture is taken.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        QWidget *window = editor->window();
        // The screen is read before the forced repaint. In the other order the repaint would clear
        // up a leftover or missing caret and the comparison could not fail.
        const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
        // repaint() paints at once instead of queuing the work, so the second picture can be taken
        // right after it.
        window->repaint();
        const QImage repainted = window->screen()->grabWindow(window->winId()).toImage();
        QVERIFY2(!onScreen.isNull(), qPrintable(label));
        QVERIFY2(onScreen == repainted, qPrintable(label));
        // The native caret is not drawn in the frame colour, so counting red makes sense for the
        // painted one alone.
        if (painted) {
            const QRect caret = inEditor(editor, editor->thinCursorRect()).translated(editor->mapTo(window, QPoint()));
            const int red = pixelsOf(onScreen, caret, FrameRed);
            // Red must fill the two-pixel bar after every step except "hide", where none may be
            // left. That includes "left" right after "hide": a key press makes the caret visible
            // again.
            QVERIFY2(red == (what == u"hide" ? 0 : 2 * caret.height()), qPrintable(label));
        }
    }
}

void TestEditor::separatorsInGaps_data()
{
    // The numbers are values of numberFormatStyle; the row names tell which separator goes with
    // each.
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("ownPath");
    // True for separators that leave ink in the gap; a blank merely widens the space between the
    // groups.
    QTest::addColumn<bool>("drawn");
    QTest::newRow("\",\" on the native path") << 5 << false << true;
    QTest::newRow("\",\" on the own path") << 5 << true << true;
    QTest::newRow("\"_\" on the own path") << 11 << true << true;
    QTest::newRow("a blank: the gap alone") << 9 << false << false;
    QTest::newRow("a blank on the own path") << 9 << true << false;
}

void TestEditor::separatorsInGaps()
{
    QFETCH(int, style);
    QFETCH(bool, ownPath);
    QFETCH(bool, drawn);
    ShownEditor shown;
    Editor *editor = shown.editor;
    if (ownPath)
        editor->setThickCursor(false);
    showGroupedNumber(editor, style);
    // Two groups before the last: "1,234,567".
    const QList<QRect> gaps = digitGroupGaps(editor);
    // Seven digits grouped by three from the right have two gaps, one after the 1 and one after
    // the 4.
    QCOMPARE(gaps.size(), 2);
    const QImage image = editor->grab().toImage();
    for (const QRect &gap : gaps) {
        const int ink = inkPixels(image, gap, plainEditorPoint(editor));
        // A visible separator needs at least one inked pixel, as its shape depends on the font; a
        // blank must leave none at all.
        QVERIFY2(drawn ? ink > 0 : ink == 0, qPrintable(QString::number(ink)));
    }
    // The text itself holds no separator.
    QCOMPARE(editor->text(), QStringLiteral("1234567"));
}

// Selects the grouped number and looks for the selection's text colour in the first gap, which
// proves that the separator is recoloured along with the digits.
void TestEditor::separatorTakesSelectionTextColor()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    showGroupedNumber(editor, 5);
    // Starts from the editor's own palette, so that the roles not set here keep their colours.
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0xff));
    palette.setColor(QPalette::HighlightedText, QColor(0x00, 0xff, 0x00));
    editor->setPalette(palette);
    const QList<QRect> gaps = digitGroupGaps(editor);
    QVERIFY(!gaps.isEmpty());
    const QRect gap = gaps.first();
    // Green ink on the blue selection: mostly green, little red.
    const auto greenInk = [&gap](const QImage &image) {
        int n = 0;
        for (int y = gap.top(); y <= gap.bottom(); ++y)
            for (int x = gap.left(); x <= gap.right(); ++x) {
                const QColor c(image.pixel(x, y));
                // Counts a pixel when green clearly prevails, which allows for smoothed edges:
                // three parts green to one part blue, about (0, 191, 64), counts, while the plain
                // blue of the selection does not.
                n += c.green() > 128 && c.red() < 64 && c.blue() < 128;
            }
        return n;
    };
    // No green may be there before the selection; otherwise the count afterwards would prove
    // nothing.
    QCOMPARE(greenInk(editor->grab().toImage()), 0);
    editor->selectAll();
    QVERIFY(greenInk(editor->grab().toImage()) > 0);
}

// The same selection is pictured before and after setSelectionColors(), so the blue pixels can
// come from that call alone. The selected text gets a different colour and is not counted with the
// background.
void TestEditor::ownPathSelectionColor()
{
    ShownEditor shown;
    Editor *editor = shown.editor;
    const QColor selection(0x00, 0x00, 0xff);
    editor->setFrameColor(FrameRed, false);
    editor->setText(QStringLiteral("1234567"));
    editor->selectAll();
    QCOMPARE(pixelsOf(editor->grab().toImage(), editor->rect(), selection), 0);
    editor->setSelectionColors(selection, QColor(0x00, 0x80, 0x00));
    QVERIFY(pixelsOf(editor->grab().toImage(), editor->rect(), selection) > 0);
}

// The test class is defined in a source file and uses Q_OBJECT, so the moc output has to be
// included after it; without that, the class would lack its meta-object code and the program would
// not link.
QUARK_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
