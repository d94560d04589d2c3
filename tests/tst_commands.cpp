// The history and editor commands of the main window. Headless tables for
// the insertion rules (start guard, selection text, typed key codes, the
// entry under edit after removals); then whole windows (offscreen, own data
// folders): removing entries and changing an entry's result lines through
// the display's menu, Clear History and Reset with their questions,
// inserting text, the selection preview, copying the last result, the dock
// input test and the number-format dialogs with the first-run question and
// the keypad's decimal key, which follows the chosen style at once.
// Truth: the input rules and texts as designed and hand-checked values
// (10 is 0xA in hexadecimal, 0o12 in octal and 0b1010 in binary).
#include "testhelper.h"

#include "dialogs/numberformatdialog.h"
#include "dialogs/resultslotsdialog.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "keypad/keypad.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/keypadpanel.h"
#include "windowsettings/windowsettings.h"
#include "modaltestsupport.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessionsaving.h"
#include "text/insertedtext.h"
#include "windowtestsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>
#include <optional>

// Static shortcuts into one window: they add a dock to it and read the notation and precision the
// window itself works with. Tests compare these values with the shared record in
// Settings::instance(), which is a separate object.
class MainWindowTestAccess
{
public:
    // Registers the dock with the window's docks on the left side. dockTextInput() needs this
    // step: a dock that is merely a child of the window does not count there.
    static void addDock(MainWindow *w, QDockWidget *dock) { w->docks()->addDock(dock, false, Qt::LeftDockWidgetArea); }
    static char resultFormat(const MainWindow *w) { return w->windowSettings()->resultFormat(); }
    static int precision(const MainWindow *w) { return w->windowSettings()->precision(); }
};

// Lets the enum be a column type of a test table, as removalIndexes_data() uses it. The macro has
// to stand outside any namespace and before the first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(HistoryRemoval)

namespace {

// The expressions of a session, oldest first.
QStringList expressions(Session *s)
{
    // Reads the live session in memory. savedExpressions() reads the stored file and
    // expressionLines() the display, so a test can compare the three with the same list.
    QStringList out;
    for (int k = 0; k < s->historySize(); ++k)
        out << s->historyEntry(k).expression();
    return out;
}

// The expressions stored in a session file.
QStringList savedExpressions(const QString &name)
{
    // The file holds what the last finished save wrote, so callers first flush the deferred save
    // and wait for pending saves.
    QFile file(sessionFilePath(name));
    // A file that cannot be opened gives a marker text rather than an empty list. A missing file
    // thus cannot pass for a saved empty history, and the failed comparison shows the cause.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    QStringList out;
    // Each step falls back to an empty value: text that is no JSON, or an object without
    // "history", ends as an empty array and so as an empty list.
    const QJsonArray history = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("history")).toArray();
    for (const QJsonValue &entry : history)
        out << entry.toObject().value(QStringLiteral("xpr")).toString();
    return out;
}

// The display's lines that are not result lines, empty ones left out.
QStringList expressionLines(ResultDisplay *display)
{
    QStringList out;
    // Walks the document block by block, one block per line. After entering 1 and 2 the result
    // lines, which start with '=', are passed over and the list is "1", "2".
    for (QTextBlock b = display->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty() && !b.text().startsWith(QLatin1Char('=')))
            out << b.text();
    return out;
}

// A viewport point over the entry, found by scanning the display.
QPoint pointOnEntry(ResultDisplay *display, int entry)
{
    // Steps down the viewport two pixels at a time, close to the left edge, and asks the display
    // which entry lies there. Just the visible part is searched, so an entry scrolled out of view
    // is not found and gives (-1, -1).
    for (int y = 0; y < display->viewport()->height(); y += 2)
        if (display->entryAt(QPoint(12, y)) == entry)
            return QPoint(12, y);
    return QPoint(-1, -1);
}

// Triggers the display's context-menu action with that text over the entry
// (-1: over no entry).
bool triggerMenuAction(ResultDisplay *display, int entry, const QString &text)
{
    // For "no entry" the point lies two pixels above the viewport's lower edge. That works while
    // the history is short enough to leave the bottom empty, as with the two entries of
    // clearAndReset().
    const QPoint at = entry >= 0 ? pointOnEntry(display, entry) : QPoint(12, display->viewport()->height() - 2);
    // The entry was not found on screen. Stopping here makes the caller's QVERIFY fail instead of
    // opening a menu for some other place.
    if (at.y() < 0)
        return false;
    // The menu is owned here and deleted on return, after the action has run. findChildren
    // searches recursively, so actions of submenus that are children of the menu are found too.
    std::unique_ptr<QMenu> menu(display->showContextMenu(at));
    for (QAction *action : menu->findChildren<QAction *>())
        if (action->text() == text) {
            // trigger() emits its signal at once, so a modal dialog opened by the action is
            // answered before this returns. The result true means that the action was found, not
            // that the history changed; the rows where nothing is to be removed rely on that.
            action->trigger();
            return true;
        }
    return false;
}

// Clicks the button of a message box by its text ("Escape" presses the key).
void answerBox(QWidget *top, const QString &answer)
{
    // A modal widget that is no message box is closed, so that the call that opened it returns and
    // the test can fail on its checks rather than hang.
    auto *box = qobject_cast<QMessageBox *>(top);
    if (!box) {
        top->close();
        return;
    }
    if (answer == QLatin1String("Escape")) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
    }
    // Any answer other than "Yes" and "Escape" clicks No. button() returns null for a button the
    // box does not have, so the box must offer both Yes and No.
    box->button(answer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
}

// The number format's key in the settings file.
const QString numberFormatKey = QStringLiteral("Quarkulator/General/NumberFormatStyle");

// A first run's number format: none in the settings file, none stored in
// the record. False when the file could not be written.
bool forgetNumberFormat()
{
    // Both places have to be cleared: the key in the file and the flag in the shared record.
    // Removing just the key would leave a record that still says a style is stored.
    QSettings ini(Settings::filePath(), QSettings::IniFormat);
    ini.remove(numberFormatKey);
    // Writes the removal to disk now. Without it the file would still hold the key when the next
    // window starts, and status() could not yet report a failed write.
    ini.sync();
    Settings::instance()->numberFormatStyleStored = false;
    return ini.status() == QSettings::NoError;
}

// Waits until the dialog is the application's active window, which the
// keys typed reach (a dialog's own window counts as active as soon as its
// parent window is, so that does not tell).
bool waitUntilActiveWindow(QWidget *dialog)
{
    // Runs the event loop while it waits, so the activation can be delivered. It gives false when
    // the wait times out; callers keep the result and check it after the dialog has closed,
    // outside the responder.
    return QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
}

// Accepts a dialog through its button box, the way a user would, so the dialog's own accept path
// runs. A dialog without a button box is closed instead, which keeps the blocking call from
// waiting forever.
void pressOk(QWidget *dialog)
{
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    if (buttons)
        buttons->button(QDialogButtonBox::Ok)->click();
    else
        dialog->close();
}

// Records the key presses it receives.
class KeyRecorder : public QWidget
{
public:
    // A copy of the event's fields, because the event itself is gone once the handler returns.
    struct Press {
        int key;
        QString text;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
        int count;
    };
    // The presses in the order of arrival; nothing clears the list, so counts add up over several
    // calls.
    QList<Press> presses;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // The base class is not called, so the press is taken here and not passed on to a parent
        // widget.
        presses.append({event->key(), event->text(), event->modifiers(), event->isAutoRepeat(), event->count()});
    }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test function and each row of its table, so
// every row works on a window of its own. A slot named like a test with "_data" at the end fills
// that test's table. The settings record and the home folder are shared by all rows, which is why
// init() sets the values the tests depend on.
class TestCommands : public QObject
{
    Q_OBJECT

private:
    // Holds the settings and session files of the run. The folder is removed when the test object
    // is destroyed.
    QTemporaryDir home;
    // The window under test. init() starts it; the first-run tests close it and put another in its
    // place, so cleanup() closes whichever one is current.
    MainWindow *window = nullptr;

    // Enters 1, 2, 3 and so on as separate calculations. Indexes start at 0, so the entry at index
    // k holds the expression k + 1: index 2 holds "3". The removal tests count on this.
    void enterNumbers(int count)
    {
        for (int k = 1; k <= count; ++k)
            enter(window, QString::number(k));
        // A failing QCOMPARE returns from this helper alone; the calling test is marked as failed
        // but runs on.
        QCOMPARE(window->panes()->currentSession()->historySize(), count);
    }

private slots:
    void initTestCase()
    {
        // Checked first, because the settings and session files are placed in this folder before
        // any window is started.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // Brings the shared record to a known state and then starts the window. The order matters: the
    // settings have to be in place when the window starts with them.
    void init()
    {
        resetWindowTestState();
        Settings *s = Settings::instance();
        s->automaticInputAdjustments = true;
        s->skipClearSessionConfirmation = false;
        s->startupDefinitions.clear();
        s->multipleLinesEnabled = false;
        s->secondaryEnabled = s->tertiaryEnabled = s->quaternaryEnabled = s->quinaryEnabled = false;
        s->mainType = 'g';
        s->mainPrecision = -1;
        s->numberFormatStyle = Settings::PlainDot;
        // Assigning the style changes the record's number; this call puts the style into effect,
        // so the two go together here and in cleanup().
        s->applyNumberFormatStyle();
        // The history needs the window's height; no keypad takes it.
        s->keypadMode = 0;
        window = startRestoredWindow();
    }

    void cleanup()
    {
        // A first-run test that stops at a failed check may leave no usable window, hence the test
        // for null.
        if (window)
            closeWindow(window);
        // autoAns is put back here because init() does not assign it itself, while insertion()
        // switches it on for some rows. The number format is restored for the same reason: the
        // next row should not inherit a comma.
        Settings *s = Settings::instance();
        s->autoAns = false;
        s->numberFormatStyle = Settings::PlainDot;
        s->applyNumberFormatStyle();
    }

    // ---- the rules, headless -------------------------------------------------

    void startGuard_data()
    {
        // prefix is the text already in front of the insertion point, text is what is to be
        // inserted, and inserted tells whether the guard lets it through.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("adjustments");
        QTest::addColumn<bool>("autoAns");
        QTest::addColumn<bool>("inserted");

        // Feeds the values in the order of the columns above; Qt Test matches them by position and
        // type, so a change to one needs the same change to the other.
        auto row = [](const char *name, const QString &prefix, const QString &text, bool adjustments, bool autoAns,
                      bool inserted) {
            QTest::newRow(name) << prefix << text << adjustments << autoAns << inserted;
        };
        // Nothing can be closed at the start of an expression, so ")" after an empty prefix is
        // refused. With the adjustments off the same text passes, as the guard then does not
        // apply.
        row("')' refused", "", ")", true, false, false);
        row("')' without adjustments", "", ")", false, false, true);
        // Blanks in front count as an empty start, so "  " refuses ")" just as "" does; the "2" of
        // the next row is real content and lets it in.
        row("')' after blanks", "  ", ")", true, false, false);
        row("')' after a number", "2", ")", true, false, true);
        // A binary operator, '!' or '^' needs a left operand. At an empty start that can be the
        // last answer, so these texts pass with AutoAns and are refused without it, in their
        // typographic and full-width forms too.
        row("'+' without AutoAns", "", "+2", true, false, false);
        row("'+' with AutoAns", "", "+2", true, true, true);
        row("'*' without AutoAns", "", "*2", true, false, false);
        row("'×' with AutoAns", "", QStringLiteral(u"\u00D72"), true, true, true);
        row("'·' with AutoAns", "", QStringLiteral(u"\u00B7m"), true, true, true);
        row("'/' with AutoAns", "", "/2", true, true, true);
        row("'÷' with AutoAns", "", QStringLiteral(u"\u00F72"), true, true, true);
        row("'∗' with AutoAns", "", QStringLiteral(u"\u22172"), true, true, true);
        row("full-width plus with AutoAns", "", QStringLiteral(u"\uFF0B2"), true, true, true);
        row("'!' with AutoAns", "", "!", true, true, true);
        row("'^' with AutoAns", "", "^2", true, true, true);
        row("'!' without AutoAns", "", "!", true, false, false);
        // AutoAns does not help these signs: the row has it switched on and the text is still
        // refused, as for ',', '.' and '%' below.
        row("'=' even with AutoAns", "", "=2", true, true, false);
        row("','", "", ",5", true, true, false);
        row("'.'", "", ".5", true, true, false);
        row("'%'", "", "%", true, true, false);
        // The text may bring blanks of its own: " 42" is judged by its first character that is not
        // blank.
        row("digit after blanks", " ", " 42", true, false, true);
        row("letter", "", "sin(1)", true, false, true);
        row("Greek letter", "", QStringLiteral(u"\u03C0"), true, false, true);
        // The ordinal signs count as letters in Unicode, so a plain letter test would let them in.
        // The guard has to exclude them by itself, unlike the Greek letter above.
        row("'ª' is no start", "", QStringLiteral(u"\u00AA"), true, false, false);
        row("'º' is no start", "", QStringLiteral(u"\u00BA"), true, false, false);
        row("currency sign", "", QStringLiteral(u"\u20AC5"), true, false, true);
        // Both minus signs pass without AutoAns, since an expression can begin with a negative
        // number; '+' in the rows above gets no such treatment.
        row("minus sign", "", QStringLiteral(u"\u22125"), true, false, true);
        row("hyphen-minus", "", "-5", true, false, true);
        // One row for each sign, named after it, with an "x" behind it: "(" is tested as "(x".
        // These signs can open an expression, so they pass without AutoAns.
        for (const char *start : {"_", "$", "~", "#", "(", "?", "[", "{"})
            row(start, "", QString::fromLatin1(start) + QStringLiteral("x"), true, false, true);
        row("sum sign", "", QStringLiteral(u"\u2211"), true, false, true);
        row("square root", "", QStringLiteral(u"\u221A2"), true, false, true);
        row("cube root", "", QStringLiteral(u"\u221B2"), true, false, true);
        // Blanks alone hold no character the guard could object to, so they are let through.
        row("blank text", "", "   ", true, false, true);
    }

    void startGuard()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, text);
        QFETCH(bool, adjustments);
        QFETCH(bool, autoAns);
        QFETCH(bool, inserted);
        QCOMPARE(passesInsertionStartGuard(prefix, text, adjustments, autoAns), inserted);
    }

    void selectionText_data()
    {
        // selected is text as taken from the display, expression is what should reach the editor.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expression");
        // Without an expression in the selection the result itself is wanted, less its '=' and the
        // blanks: "= 42" gives "42".
        QTest::newRow("a result line") << "= 42" << "42";
        // As soon as an expression is selected along with its result, the result line is dropped
        // and "1 + 2" alone remains.
        QTest::newRow("expression and result") << "1 + 2\n= 3" << "1 + 2";
        // U+2029 is the line separator that QTextCursor::selectedText() puts between blocks, so it
        // has to be split like a newline.
        QTest::newRow("paragraph separator") << QStringLiteral(u"1 + 2\u2029= 3") << "1 + 2";
        // Each line is trimmed, the empty one is left out, the result "= 5" is dropped, and the
        // rest is joined with one blank: "a = 5" and "b" give "a = 5 b". The '=' inside "a = 5"
        // does not make that line a result, because it is not at its start.
        QTest::newRow("two expressions joined") << "  a = 5 \n\nb\n= 5" << "a = 5 b";
        // The first line has nothing behind its '=' and adds nothing, not even a blank; " = 7 "
        // then supplies the "7".
        QTest::newRow("a bare '=' line is skipped") << "=\n = 7 " << "7";
        QTest::newRow("only blanks") << "  \n  " << "";
        QTest::newRow("plain text trimmed") << "  x  " << "x";
    }

    void selectionText()
    {
        QFETCH(QString, selected);
        QFETCH(QString, expression);
        QCOMPARE(selectionToEditorText(selected), expression);
    }

    void keyCodes_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("key");
        // Digits and the listed ASCII signs have key codes of their own. Letters, the blank, '='
        // and the typographic signs give Key_unknown; a press for them is told by its text, as
        // typedKeys() shows.
        const QList<QPair<QString, int>> rows{
            {"!", Qt::Key_Exclam},     {"%", Qt::Key_Percent},  {"(", Qt::Key_ParenLeft}, {")", Qt::Key_ParenRight},
            {"*", Qt::Key_Asterisk},   {"+", Qt::Key_Plus},     {",", Qt::Key_Comma},     {"-", Qt::Key_Minus},
            {".", Qt::Key_Period},     {"/", Qt::Key_Slash},    {"^", Qt::Key_AsciiCircum}, {"0", Qt::Key_0},
            {"7", Qt::Key_7},          {"9", Qt::Key_9},        {"a", Qt::Key_unknown},   {" ", Qt::Key_unknown},
            {"=", Qt::Key_unknown},    {QStringLiteral(u"\u00D7"), Qt::Key_unknown}, {QStringLiteral(u"\u2212"), Qt::Key_unknown}};
        for (const auto &[character, key] : rows)
            QTest::newRow(qPrintable(character)) << character << key;
    }

    void keyCodes()
    {
        QFETCH(QString, character);
        QFETCH(int, key);
        QCOMPARE(typedKeyCode(character.at(0)), key);
    }

    // Covers which removals are allowed and where the entry under edit ends up. Indexes run from
    // the oldest entry, so "above" means lower indexes and "below" higher ones; an edited index of
    // -1 means that no entry is being edited.
    void removalIndexes_data()
    {
        QTest::addColumn<HistoryRemoval>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("edited");
        QTest::addColumn<int>("editedAfter");
        using R = HistoryRemoval;
        // The entry under edit is itself removed, so the edit ends with -1. In the next row entry
        // 4 moves up to 3, as one entry before it is gone; entry 1 in the row after that stays
        // where it is.
        QTest::newRow("at: the edited entry") << R::At << 2 << 5 << true << 2 << -1;
        QTest::newRow("at: below the edited one") << R::At << 2 << 5 << true << 4 << 3;
        QTest::newRow("at: above the edited one") << R::At << 2 << 5 << true << 1 << 1;
        QTest::newRow("at: no edit") << R::At << 0 << 1 << true << -1 << -1;
        // With five entries the last valid index is 4, so 5 is refused.
        QTest::newRow("at: past the end") << R::At << 5 << 5 << false << -1 << -1;
        QTest::newRow("at: negative") << R::At << -1 << 5 << false << -1 << -1;
        // Nothing lies above the first entry, so this is not a valid removal; likewise for "below"
        // at the last index.
        QTest::newRow("above: index 0") << R::Above << 0 << 5 << false << -1 << -1;
        // Above 2 removes the entries 0 and 1 and keeps 2. The edited entry 1 is among them; an
        // edited 3 becomes 3 - 2 = 1, and an edited 2 becomes 0.
        QTest::newRow("above: edited among the removed") << R::Above << 2 << 5 << true << 1 << -1;
        QTest::newRow("above: edited kept") << R::Above << 2 << 5 << true << 3 << 1;
        QTest::newRow("above: edited at the index") << R::Above << 2 << 5 << true << 2 << 0;
        QTest::newRow("above: the last index") << R::Above << 4 << 5 << true << -1 << -1;
        QTest::newRow("above: past the end") << R::Above << 5 << 5 << false << -1 << -1;
        QTest::newRow("above: empty history") << R::Above << 0 << 0 << false << -1 << -1;
        QTest::newRow("below: the last index") << R::Below << 4 << 5 << false << -1 << -1;
        // Below 1 removes the entries 2 to 4 and keeps 1. The edited entry 3 is lost with them,
        // while an edited entry 1 keeps its index, since nothing before it went away.
        QTest::newRow("below: edited among the removed") << R::Below << 1 << 5 << true << 3 << -1;
        QTest::newRow("below: edited at the index") << R::Below << 1 << 5 << true << 1 << 1;
        QTest::newRow("below: index 0") << R::Below << 0 << 5 << true << -1 << -1;
        QTest::newRow("below: negative") << R::Below << -1 << 5 << false << -1 << -1;
        QTest::newRow("below: empty history") << R::Below << 0 << 0 << false << -1 << -1;
    }

    void removalIndexes()
    {
        QFETCH(HistoryRemoval, kind);
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(bool, valid);
        QFETCH(int, edited);
        QFETCH(int, editedAfter);
        QCOMPARE(isHistoryRemovalValid(kind, index, size), valid);
        // The new index is defined for a valid removal alone. In the invalid rows the last column
        // is a filler that is not compared.
        if (valid)
            QCOMPARE(editedIndexAfterRemoval(kind, index, edited), editedAfter);
    }

    // ---- removing entries through the display's menu ------------------------

    void removeThroughTheMenu_data()
    {
        // action is the text of the menu entry exactly as triggerMenuAction() compares it, so a
        // change to the menu's wording has to be followed here.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QStringList>("remaining");
        // Entry 2 is the third calculation, "3", which is the one missing from the remaining list.
        QTest::newRow("this calculation") << "This Calculation" << 2 << QStringList{"1", "2", "4", "5"};
        QTest::newRow("the first one") << "This Calculation" << 0 << QStringList{"2", "3", "4", "5"};
        QTest::newRow("all above") << "All Calculations Above" << 2 << QStringList{"3", "4", "5"};
        QTest::newRow("all below") << "All Calculations Below" << 2 << QStringList{"1", "2", "3"};
        // The menu action can still be triggered at the ends of the history, but must leave all
        // five entries in place.
        QTest::newRow("above the first: nothing") << "All Calculations Above" << 0
                                                  << QStringList{"1", "2", "3", "4", "5"};
        QTest::newRow("below the last: nothing") << "All Calculations Below" << 4
                                                 << QStringList{"1", "2", "3", "4", "5"};
    }

    void removeThroughTheMenu()
    {
        QFETCH(QString, action);
        QFETCH(int, entry);
        QFETCH(QStringList, remaining);
        enterNumbers(5);
        // Gets the five entries onto disk before the removal, so that no save from entering them
        // is still under way when the file is compared at the end.
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        Session *s = window->panes()->currentSession();
        // Created after the entries were made, so it counts the signals of the removal alone.
        QSignalSpy changed(window, &MainWindow::historyChanged);

        QVERIFY(triggerMenuAction(window->panes()->currentDisplay(), entry, action));
        QCOMPARE(expressions(s), remaining);
        // One signal for the whole removal, however many entries it takes, and none when all five
        // remain.
        QCOMPARE(changed.count(), remaining.size() == 5 ? 0 : 1);
        // The display has to follow the session; a removal that changed one but not the other
        // fails here.
        QCOMPARE(expressionLines(window->panes()->currentDisplay()), remaining);
        // The removal's save is deferred as well. Without flushing and waiting, the file could
        // still hold the old five entries.
        window->sessionSaving()->flushDeferredSave();
        waitForPendingSaves();
        QCOMPARE(savedExpressions(s->name), remaining);
    }

    void removalKeepsTheEditorText_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("edited");
        QTest::addColumn<int>("editedAfter");
        // edited is the index opened for editing, entry the one the menu acts on. Removing entry 0
        // moves the edited 2 to 1; removing all above 2 moves the edited 3 to 1; removing all
        // below 1 takes the edited 3 with it.
        QTest::newRow("the edited entry") << "This Calculation" << 2 << 2 << -1;
        QTest::newRow("an older entry") << "This Calculation" << 0 << 2 << 1;
        QTest::newRow("above the edited one") << "All Calculations Above" << 2 << 3 << 1;
        QTest::newRow("below, with the edited one") << "All Calculations Below" << 1 << 3 << -1;
    }

    void removalKeepsTheEditorText()
    {
        QFETCH(QString, action);
        QFETCH(int, entry);
        QFETCH(int, edited);
        QFETCH(int, editedAfter);
        enterNumbers(5);
        // Starts the edit before the text is set, so that "99" stands for an unfinished change to
        // that entry. No calculation has this expression, so it cannot be mistaken for one the
        // editor was given anew.
        window->calculation()->startHistoryEntryEdit(edited);
        Editor *e = window->panes()->currentEditor();
        e->setText(QStringLiteral("99"));

        QVERIFY(triggerMenuAction(window->panes()->currentDisplay(), entry, action));
        // The calculation flow and the display each know the entry under edit; both have to agree
        // after the removal. The text has to survive even when the edit itself has ended.
        QCOMPARE(window->calculation()->isEditingHistoryEntry(), editedAfter >= 0);
        QCOMPARE(window->panes()->currentDisplay()->currentEditedEntry(), editedAfter);
        QCOMPARE(e->text(), QStringLiteral("99"));
        if (editedAfter >= 0) {
            // Return changes the same calculation as before.
            const QString under = window->panes()->currentSession()->historyEntry(editedAfter).expression();
            // Shows that the index still means the same calculation: an edited index of 2 was the
            // expression "3", and after the removal of entry 0 "3" is found at index 1.
            QCOMPARE(under, QString::number(edited + 1));
            // Return must replace the entry at its new index. With the old index kept, it would
            // overwrite a neighbour or reach past the end.
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(window->panes()->currentSession()->historyEntry(editedAfter).expression(), QStringLiteral("99"));
        }
    }

    // ---- Change Settings -------------------------------------------------------

    void changeSettingsRecalculates()
    {
        Settings *s = Settings::instance();
        // The extra lines are on just while the two calculations are entered and off again
        // afterwards. The entries must keep the lines they were made with, which the size of 3
        // confirms.
        s->multipleLinesEnabled = true;
        s->secondaryEnabled = s->tertiaryEnabled = s->quaternaryEnabled = true;
        s->secondaryType = 'h';
        s->tertiaryType = 'b';
        s->quaternaryType = 'o';
        enter(window, QStringLiteral("10"));
        // Depends on the entry before it, so changing the first one means that this one is
        // calculated again.
        enter(window, QStringLiteral("ans + 1"));
        s->multipleLinesEnabled = false;
        s->secondaryEnabled = s->tertiaryEnabled = s->quaternaryEnabled = false;
        Session *session = window->panes()->currentSession();
        QCOMPARE(session->historyEntry(0).context().extra.size(), 3);
        QVERIFY(session->historyEntry(0).renderedLines().join(u'|').contains(QStringLiteral("0b1010")));

        // Extra Line #2 (binary) off.
        ModalResponder responder([](QWidget *top) {
            // The dialog is modal, so the responder has to exist before the menu action is
            // triggered: the action does not return until the dialog is closed.
            auto *dialog = qobject_cast<ResultSlotsDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            // Index 0 is the main result line, so the extra lines count from 1: here 1 is 'h', 2
            // is 'b' and 3 is 'o'.
            dialog->enabledBox(2)->setChecked(false);
            pressOk(dialog);
        });
        QVERIFY(triggerMenuAction(window->panes()->currentDisplay(), 0, QStringLiteral("Change Settings")));
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Calculation Settings")});

        // Read again after the dialog, as the entry has been replaced or changed by then. The two
        // lines left close up and keep their order, so 'o' moves from position 2 to 1.
        const HistoryEntry changed = session->historyEntry(0);
        QCOMPARE(changed.context().extra.size(), 2);
        QCOMPARE(changed.context().extra.at(0).notation, 'h');
        QCOMPARE(changed.context().extra.at(1).notation, 'o');
        const QString lines = changed.renderedLines().join(u'|');
        QVERIFY2(lines.contains(QStringLiteral("0xA")) && lines.contains(QStringLiteral("0o12")), qPrintable(lines));
        QVERIFY2(!lines.contains(QStringLiteral("0b1010")), qPrintable(lines));
        // What follows is recalculated; the display shows the new lines.
        QCOMPARE(session->historySize(), 2);
        // The session was checked above; this makes sure that the display was redrawn and no
        // longer shows the binary line.
        QVERIFY(window->panes()->currentDisplay()->toPlainText().contains(QStringLiteral("0o12")));
        QVERIFY(!window->panes()->currentDisplay()->toPlainText().contains(QStringLiteral("0b1010")));
    }

    void changeSettingsCancelled()
    {
        enter(window, QStringLiteral("10"));
        // A copy made before the dialog opens, compared as a whole afterwards, so that any changed
        // part of the context is noticed.
        const HistoryEntryContext before = window->panes()->currentSession()->historyEntry(0).context();
        QSignalSpy changed(window, &MainWindow::historyChanged);
        ModalResponder responder([](QWidget *top) {
            if (auto *dialog = qobject_cast<QDialog *>(top))
                dialog->reject();
        });
        // Called directly instead of through the menu, because the calls with an index out of
        // range below have no place on the display to click.
        window->calculation()->editHistoryEntryContext(0);
        QCOMPARE(responder.titles.size(), 1);
        QCOMPARE(window->panes()->currentSession()->historyEntry(0).context(), before);
        QCOMPARE(changed.count(), 0);
        // Out of range opens nothing.
        window->calculation()->editHistoryEntryContext(1);
        window->calculation()->editHistoryEntryContext(-1);
        QCOMPARE(responder.titles.size(), 1);
    }

    // ---- Clear History and Reset ------------------------------------------------

    void clearAndReset_data()
    {
        QTest::addColumn<QString>("command");
        // skip is the setting that leaves out the question. It applies to clearing the history;
        // the reset rows have it set and still expect to be asked.
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("clear, No") << "clear" << false << "No" << true << false;
        QTest::newRow("clear, Escape") << "clear" << false << "Escape" << true << false;
        QTest::newRow("clear, Yes") << "clear" << false << "Yes" << true << true;
        QTest::newRow("clear from the menu, Yes") << "menu" << false << "Yes" << true << true;
        QTest::newRow("clear, skipped") << "clear" << true << "" << false << true;
        QTest::newRow("clear from the menu, skipped") << "menu" << true << "" << false << true;
        QTest::newRow("reset, No") << "reset" << true << "No" << true << false;
        QTest::newRow("reset, Escape") << "reset" << true << "Escape" << true << false;
        QTest::newRow("reset, Yes (skip set)") << "reset" << true << "Yes" << true << true;
    }

    void clearAndReset()
    {
        QFETCH(QString, command);
        QFETCH(bool, skip);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, cleared);
        Settings *s = Settings::instance();
        s->skipClearSessionConfirmation = skip;
        enter(window, QStringLiteral("x = 5"));
        enter(window, QStringLiteral("1+1"));
        window->panes()->currentEditor()->setText(QStringLiteral("7"));
        // A global definition, to come back after a reset.
        s->startupDefinitions = QStringLiteral("gv = 7");
        Evaluator *evaluator = window->panes()->currentEvaluator();
        QVERIFY(!evaluator->definitions().hasVariable(QStringLiteral("gv")));

        QStringList texts;
        // Collects the main text and then the informative text before answering, since the box is
        // gone once it has been answered. The texts are kept by reference so that the test can
        // compare them after the command.
        ModalResponder responder([&texts, answer](QWidget *top) {
            if (auto *box = qobject_cast<QMessageBox *>(top))
                texts << box->text() << box->informativeText();
            answerBox(top, answer);
        });
        // Both spies start after the entries and the editor text are in place, so what they count
        // comes from the command.
        QSignalSpy changed(window, &MainWindow::historyChanged);
        QSignalSpy variables(window, &MainWindow::variablesChanged);
        // The names are close but the commands differ: clearSession() is Reset, which also drops
        // the session's definitions, and clearHistory() leaves these alone. The menu row reaches
        // Clear History over an empty part of the display.
        if (command == QLatin1String("reset"))
            window->calculation()->clearSession();
        else if (command == QLatin1String("menu"))
            QVERIFY(triggerMenuAction(window->panes()->currentDisplay(), -1, QStringLiteral("Clear History")));
        else
            window->calculation()->clearHistory();

        QCOMPARE(responder.titles.size(), asked ? 1 : 0);
        if (asked && command == QLatin1String("reset")) {
            QCOMPARE(responder.titles.first(), QStringLiteral("Reset"));
            QCOMPARE(texts, (QStringList{
                                QStringLiteral("Reset this session's calculations, unfinished expression, variables, "
                                               "functions, and units?"),
                                QStringLiteral("Global user definitions are kept.")}));
        } else if (asked) {
            QCOMPARE(responder.titles.first(), QStringLiteral("Clear History"));
            QCOMPARE(texts, (QStringList{QStringLiteral("Clear this session's calculations and unfinished expression?"),
                                         QStringLiteral("Session variables, functions, and units are kept.")}));
        }

        // Session and evaluator are fetched again, so the checks hold whether or not the command
        // has put new objects in place of the old ones.
        Session *session = window->panes()->currentSession();
        evaluator = window->panes()->currentEvaluator();
        // The two entries are "x = 5" and "1+1". A refused question must leave them, and the "7"
        // in the editor, untouched.
        QCOMPARE(session->historySize(), cleared ? 0 : 2);
        QCOMPARE(window->panes()->currentEditor()->text(), cleared ? QString() : QStringLiteral("7"));
        QCOMPARE(changed.count(), cleared ? 1 : 0);
        // True just for a Reset that was answered with Yes. Then x is gone and gv has come in; in
        // every other row it is the other way round.
        const bool reset = cleared && command == QLatin1String("reset");
        QCOMPARE(evaluator->definitions().hasVariable(QStringLiteral("x")), !reset);
        QCOMPARE(evaluator->definitions().hasVariable(QStringLiteral("gv")), reset);
        QCOMPARE(variables.count() > 0, reset);
        // Built-in variables are back after a reset.
        QVERIFY(evaluator->definitions().hasVariable(QStringLiteral("pi")));
    }

    void clearOnEmptyAsksNothing()
    {
        ModalResponder responder([](QWidget *top) { answerBox(top, QStringLiteral("No")); });
        // Neither entries nor editor text are there to lose, so no box appears. The responder
        // answers No, so the Reset below is asked but not carried out.
        window->calculation()->clearHistory();
        QCOMPARE(responder.titles.size(), 0);
        // The built-in variables are always there: Reset still asks.
        window->calculation()->clearSession();
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Reset")});
    }

    // ---- text into the editor -------------------------------------------------

    void insertion_data()
    {
        // style is the number of a number format: 1 has the radix '.', 2 the radix ','. before is
        // the editor's text with the cursor at its end, and command picks the function that
        // insertion() calls.
        QTest::addColumn<bool>("adjustments");
        QTest::addColumn<bool>("autoAns");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursor");

        QTest::newRow("')' refused") << true << false << 1 << "" << "text" << ")" << "" << 0;
        QTest::newRow("')' without adjustments") << false << false << 1 << "" << "text" << ")" << ")" << 1;
        QTest::newRow("')' after a number") << true << false << 1 << "2" << "text" << ")" << "2)" << 2;
        QTest::newRow("'+' refused") << true << false << 1 << "" << "text" << "+" << "" << 0;
        // The sign goes in alone: the editor then holds "+" and not the last answer in front of
        // it.
        QTest::newRow("'+' with AutoAns") << true << true << 1 << "" << "text" << "+" << "+" << 1;
        // '*' is turned into the multiplication sign while the adjustments are on. It is still one
        // character, so the cursor ends at 3.
        QTest::newRow("normalised") << true << false << 1 << "" << "text" << "2*3" << QStringLiteral(u"2\u00D73") << 3;
        // Text after '?' is a comment and is not rewritten. The cursor stands at 4 + 3 = 7.
        QTest::newRow("in a comment as it is") << true << false << 1 << "1 ? " << "text" << "2*3" << "1 ? 2*3" << 7;
        // The cursor lands between the parentheses, ready for the argument: "sin(" has 4
        // characters. In the same way "2+summation(" gives 2 + 9 + 1 = 12.
        QTest::newRow("a function") << true << false << 1 << "" << "function" << "sin" << "sin()" << 4;
        QTest::newRow("sqrt stays a name") << true << false << 1 << "" << "function" << "sqrt" << "sqrt()" << 5;
        QTest::newRow("summation stays a name") << true << false << 1 << "2+" << "function" << "summation"
                                                << "2+summation()" << 12;
        // A constant is handed over with '.' whatever the format, and gets the current radix
        // character as it is inserted: "1.5" becomes "1,5".
        QTest::newRow("a constant, radix ','") << true << false << 2 << "" << "constant" << "1.5" << "1,5" << 3;
        QTest::newRow("a constant, radix '.'") << true << false << 1 << "" << "constant" << "1.5" << "1.5" << 3;
        QTest::newRow("a variable") << true << false << 1 << "3" << "variable" << "x" << "3x" << 2;
        QTest::newRow("an earlier expression") << true << false << 1 << "" << "history" << QStringLiteral(u"2\u00D73")
                                               << QStringLiteral(u"2\u00D73") << 3;
        // With the adjustments off the signs of an earlier expression are turned back into plain
        // ones that can be typed: the multiplication sign into '*' and the minus sign into '-'.
        QTest::newRow("an earlier expression, plain input") << false << false << 1 << "" << "history"
                                                            << QStringLiteral(u"2\u00D73\u22121") << "2*3-1" << 5;
        // The same expression keeps its signs when it lands in a comment, even with the
        // adjustments off.
        QTest::newRow("an earlier expression into a comment") << false << false << 1 << "1 ? " << "history"
                                                              << QStringLiteral(u"2\u00D73") << QStringLiteral(u"1 ? 2\u00D73") << 7;
        QTest::newRow("empty text") << true << false << 1 << "5" << "text" << "" << "5" << 1;
    }

    void insertion()
    {
        QFETCH(bool, adjustments);
        QFETCH(bool, autoAns);
        QFETCH(int, style);
        QFETCH(QString, before);
        QFETCH(QString, command);
        QFETCH(QString, argument);
        QFETCH(QString, after);
        QFETCH(int, cursor);
        // The values go through the window's settings object, not straight into the record, so
        // that the window and its editor learn of the change.
        WindowSettings *owner = window->windowSettings();
        owner->change(&Settings::automaticInputAdjustments, adjustments);
        owner->change(&Settings::autoAns, autoAns);
        owner->setNumberFormatStyle(style);
        Editor *e = window->panes()->currentEditor();
        e->setText(before);
        // The insertion happens at the cursor, so its place is set explicitly after the text.
        e->setCursorPosition(int(before.size()));

        if (command == QLatin1String("function"))
            window->calculation()->insertFunctionIntoEditor(argument);
        else if (command == QLatin1String("constant"))
            window->calculation()->insertConstantIntoEditor(argument);
        else if (command == QLatin1String("variable"))
            window->calculation()->insertVariableIntoEditor(argument);
        else if (command == QLatin1String("history"))
            window->calculation()->insertHistoryExpressionIntoEditor(argument);
        else
            window->calculation()->insertTextIntoEditor(argument);
        QCOMPARE(e->text(), after);
        QCOMPARE(e->cursorPosition(), cursor);
        // Whatever way the text came in, completion must be on again afterwards, or the next typed
        // name would get no suggestions.
        QVERIFY(e->isAutoCompletionEnabled());
    }

    void chosenExpressionEntersTheEditor()
    {
        enter(window, QStringLiteral("2*3"));
        QSignalSpy chosen(window->panes()->currentDisplay(), &ResultDisplay::expressionSelected);
        // Emits the display's signal directly in place of a user's choice, so this tests the
        // connection from display to editor: the expression must arrive there unchanged.
        emit window->panes()->currentDisplay()->expressionSelected(window->panes()->currentSession()->historyEntry(0).expression());
        QCOMPARE(window->panes()->currentEditor()->text(), window->panes()->currentSession()->historyEntry(0).expression());
    }

    void typedKeys()
    {
        KeyRecorder recorder;
        // The keys go to the widget given, not to the one with the focus, so a recorder that was
        // never shown still receives them.
        window->calculation()->typeTextIntoEditor(&recorder, QStringLiteral("1+(a"));
        QCOMPARE(recorder.presses.size(), 4);
        // 'a' has no key code in the table of typedKeyCode(); its press still carries the text
        // "a", which is what the receiver can go by.
        const int keys[] = {Qt::Key_1, Qt::Key_Plus, Qt::Key_ParenLeft, Qt::Key_unknown};
        const QString texts = QStringLiteral("1+(a");
        for (int k = 0; k < 4; ++k) {
            const KeyRecorder::Press &p = recorder.presses.at(k);
            QCOMPARE(p.key, keys[k]);
            QCOMPARE(p.text, QString(texts.at(k)));
            QCOMPARE(p.modifiers, Qt::NoModifier);
            QVERIFY(!p.autoRepeat);
            QCOMPARE(p.count, 1);
        }
        // No receiver and no text are both allowed and send nothing, so the count stays at 4.
        window->calculation()->typeTextIntoEditor(nullptr, QStringLiteral("1"));
        window->calculation()->typeTextIntoEditor(&recorder, QString());
        QCOMPARE(recorder.presses.size(), 4);

        // Into the editor, the keys follow the typing rules.
        window->panes()->currentEditor()->setText(QString());
        window->calculation()->typeTextIntoEditor(window->panes()->currentEditor(), QStringLiteral("12"));
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("12"));
    }

    void selectWrapClear()
    {
        Editor *e = window->panes()->currentEditor();
        e->setText(QStringLiteral("1+2"));
        // The steps build on each other: wrapSelection() puts the parentheses around what is
        // selected here, turning "1+2" into "(1+2)".
        window->calculation()->selectEditorExpression();
        QCOMPARE(e->textCursor().selectedText(), QStringLiteral("1+2"));
        window->calculation()->wrapSelection();
        QCOMPARE(e->text(), QStringLiteral("(1+2)"));
        window->calculation()->clearEditor();
        QCOMPARE(e->text(), QString());
        e->setText(QStringLiteral("4"));
        window->calculation()->clearEditorAndBitfield();
        QCOMPARE(e->text(), QString());
    }

    void deleteDefinitions()
    {
        enter(window, QStringLiteral("x = 5"));
        enter(window, QStringLiteral("f(a) = a*2"));
        Evaluator *evaluator = window->panes()->currentEvaluator();
        QVERIFY(evaluator->definitions().hasVariable(QStringLiteral("x")));
        QVERIFY(evaluator->definitions().hasUserFunction(QStringLiteral("f")));
        // The two deletions are independent: after this one x is gone and f is still there. The
        // calculations that made the definitions stay in the history.
        window->calculation()->deleteVariables();
        QVERIFY(!evaluator->definitions().hasVariable(QStringLiteral("x")));
        QVERIFY(evaluator->definitions().hasUserFunction(QStringLiteral("f")));
        window->calculation()->deleteUserFunctions();
        QVERIFY(!evaluator->definitions().hasUserFunction(QStringLiteral("f")));
        QCOMPARE(window->panes()->currentSession()->historySize(), 2);
    }

    // ---- text out of the window -----------------------------------------------

    void copyLastResult_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("copied");
        // The copied text is plain: no leading '=', and an ASCII hyphen as the minus, so that
        // other programs can read it as a number.
        QTest::newRow("negative") << "1-3" << "-2";
        QTest::newRow("a quarter") << "1/4" << "0.25";
    }

    void copyLastResult()
    {
        QFETCH(QString, line);
        QFETCH(QString, copied);
        enter(window, line);
        // Empties the clipboard first, so that a result left from an earlier row cannot make a
        // failed copy look right.
        QGuiApplication::clipboard()->clear();
        window->calculation()->copyResultToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void selectionPreview_data()
    {
        // Blocks are lines of the display: with one calculation entered, 0 is the expression and 1
        // its result.
        QTest::addColumn<int>("firstBlock");
        QTest::addColumn<int>("lastBlock");
        QTest::addColumn<bool>("asExpression");
        QTest::newRow("the result line") << 1 << 1 << true;
        QTest::newRow("the expression line") << 0 << 0 << true;
        QTest::newRow("two lines as they are") << 0 << 1 << false;
    }

    void selectionPreview()
    {
        QFETCH(int, firstBlock);
        QFETCH(int, lastBlock);
        QFETCH(bool, asExpression);
        enter(window, QStringLiteral("12*3"));
        ResultDisplay *d = window->panes()->currentDisplay();
        Editor *e = window->panes()->currentEditor();
        // The cursor starts at the beginning of the first block and is then moved to the end of
        // the last one with the anchor kept. A block's length includes its separator, hence the 1
        // taken off.
        QTextCursor selection(d->document()->findBlockByNumber(firstBlock));
        selection.setPosition(d->document()->findBlockByNumber(lastBlock).position()
                                  + d->document()->findBlockByNumber(lastBlock).length() - 1,
                              QTextCursor::KeepAnchor);
        const QString selected = selection.selectedText();

        // What the editor previews for the text the selection stands for
        // (a selection over several lines previews nothing of its own).
        auto messages = [](const QSignalSpy &spy) {
            QStringList out;
            for (const QList<QVariant> &arguments : spy)
                out << arguments.at(0).toString();
            return out;
        };
        QStringList expected;
        {
            // The expected messages come from the editor itself, by asking it directly for the
            // same preview. The inner scope ends this spy before the display is used, so the two
            // runs are recorded apart.
            QSignalSpy direct(e, &Editor::autoCalcMessageAvailable);
            e->autoCalcSelection(asExpression ? selectionToEditorText(selected) : selected);
            expected = messages(direct);
        }
        // Guards the comparison below: without it, two empty lists would match even if the preview
        // did not work at all.
        QCOMPARE(expected.size(), asExpression ? 1 : 0);
        // The direct call may have shown the label already. Hiding it makes sure that its
        // visibility further down comes from the selection.
        window->stateLabel()->hideText();

        QSignalSpy previews(e, &Editor::autoCalcMessageAvailable);
        d->setTextCursor(selection);
        QCOMPARE(messages(previews), expected);
        QCOMPARE(window->stateLabel()->isVisible(), asExpression);

        // Without a selection the label goes.
        QTextCursor none = d->textCursor();
        // textCursor() returns a copy, so clearing its selection has no effect on the display
        // until the cursor is set again.
        none.clearSelection();
        d->setTextCursor(none);
        QVERIFY(!window->stateLabel()->isVisible());
    }

    // ---- the dock input test ----------------------------------------------------

    void dockTextInput()
    {
        // Everything made here has the window, directly or through another widget, as its parent
        // and is deleted with it.
        auto *dock = new QDockWidget(QStringLiteral("Variables"), window);
        auto *inner = new QWidget(dock);
        auto *search = new QLineEdit(inner);
        auto *notes = new QPlainTextEdit(inner);
        dock->setWidget(inner);
        MainWindowTestAccess::addDock(window, dock);
        auto *otherDock = new QDockWidget(QStringLiteral("Elsewhere"), window);
        auto *unlisted = new QLineEdit(otherDock);
        auto *marked = new QLineEdit(window);
        marked->setProperty("quarkulatorDockTextInput", true);
        auto *inPane = new QLineEdit(window->panes()->currentDisplay());

        // The widget is passed in as if it had the focus, so none has to be focused. A line edit
        // counts inside a registered dock, or anywhere with the property set. The multi-line
        // editor, the dock that was not added, the field in the display and null do not count.
        QVERIFY(window->docks()->isDockTextInputFocused(search));
        QVERIFY(window->docks()->isDockTextInputFocused(marked));
        QVERIFY(!window->docks()->isDockTextInputFocused(notes));
        QVERIFY(!window->docks()->isDockTextInputFocused(unlisted));
        QVERIFY(!window->docks()->isDockTextInputFocused(inPane));
        QVERIFY(!window->docks()->isDockTextInputFocused(nullptr));
    }

    // ---- the number-format dialogs ------------------------------------------------

    void numberFormatCommand_data()
    {
        // item is the position in the dialog's list, which differs from the style number stored:
        // item 0 is style 1 and item 3 is style 7. told is how often the window must announce a
        // change.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("style");
        QTest::addColumn<char>("radix");
        QTest::addColumn<int>("told");
        // Accepting the style already in use is no change, so nothing is announced, the same as
        // for a cancelled dialog.
        QTest::newRow("the same style") << 0 << true << 1 << '.' << 0;
        QTest::newRow("1.234.567,12345") << 3 << true << 7 << ',' << 1;
        QTest::newRow("cancelled") << 3 << false << 1 << '.' << 0;
    }

    void numberFormatCommand()
    {
        QFETCH(int, item);
        QFETCH(bool, accept);
        QFETCH(int, style);
        QFETCH(char, radix);
        QFETCH(int, told);
        QSignalSpy highlighting(window->windowSettings(), &WindowSettings::syntaxHighlightingChanged);
        ModalResponder responder([item, accept](QWidget *top) {
            auto *dialog = qobject_cast<NumberFormatDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            dialog->styleComboBox()->setCurrentIndex(item);
            if (accept)
                pressOk(dialog);
            else
                dialog->reject();
        });
        // Returns after the responder has closed the dialog, so the checks below see the final
        // state.
        window->windowSettings()->showNumberFormatDialog();
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Number Format")});
        QCOMPARE(Settings::instance()->numberFormatStyle, style);
        QCOMPARE(Settings::radixCharacter(), radix);
        QCOMPARE(highlighting.count(), told);
        // A new style is in the settings file once the event loop turns.
        if (told > 0) {
            // The save is not done within the call; this runs the event loop long enough for it.
            // The file is then read through a QSettings object of its own.
            QTest::qWait(20);
            QSettings ini(Settings::filePath(), QSettings::IniFormat);
            QCOMPARE(ini.value(QStringLiteral("Quarkulator/General/NumberFormatStyle")).toInt(), style);
        }
    }

    // The keypad's decimal key shows the radix character of each style as
    // soon as the style is chosen, and inserts it.
    void decimalKeyFollowsNumberFormat_data()
    {
        // The samples are chosen one after the other in the same window; the character at position
        // i of keys is what the decimal key must show after sample i.
        QTest::addColumn<QStringList>("samples");
        QTest::addColumn<QString>("keys");
        QTest::newRow("comma, then dot again")
            << QStringList{QStringLiteral("1.234.567,12345"), QStringLiteral("1,234,567.12345")} << QStringLiteral(",.");
        QTest::newRow("spaced comma, then plain dot")
            << QStringList{QStringLiteral("1 234 567,12345"), QStringLiteral("1234567.12345")} << QStringLiteral(",.");
        // Between two comma styles the radix does not change, so the key has to keep its comma
        // rather than fall back to the dot.
        QTest::newRow("comma to another comma style")
            << QStringList{QStringLiteral("1234567,12345"), QStringLiteral("1_234_567,123_45")} << QStringLiteral(",,");
        QTest::newRow("dot styles only")
            << QStringList{QStringLiteral("12,34,567.12345"), QStringLiteral("1_234_567.12345")} << QStringLiteral("..");
    }

    void decimalKeyFollowsNumberFormat()
    {
        QFETCH(QStringList, samples);
        QFETCH(QString, keys);
        // init() starts the window without a keypad, so one with a decimal key is opened first. It
        // shows "." because the format is still the plain dot style.
        window->keypadPanel()->setKeypadMode(window->action(QStringLiteral("viewKeypadScientificWide")));
        QVERIFY(window->keypadPanel()->keypad());
        QPushButton *key = window->keypadPanel()->keypad()->button(Keypad::DecimalSeparator);
        QVERIFY(key);
        QCOMPARE(key->text(), QStringLiteral("."));
        Editor *e = window->panes()->currentEditor();
        for (int i = 0; i < samples.size(); ++i) {
            const QString sample = samples.at(i);
            // A new responder for each step, so that its list of titles holds this step's dialog
            // alone.
            ModalResponder responder([sample](QWidget *top) {
                auto *dialog = qobject_cast<NumberFormatDialog *>(top);
                if (!dialog) {
                    top->close();
                    return;
                }
                // Looks the style up by the text shown in the list, so the row does not depend on
                // the order of the items.
                dialog->styleComboBox()->setCurrentIndex(dialog->styleComboBox()->findText(sample));
                pressOk(dialog);
            });
            window->windowSettings()->showNumberFormatDialog();
            QCOMPARE(responder.titles, QStringList{QStringLiteral("Number Format")});
            QCOMPARE(key->text(), keys.mid(i, 1));
            // Starts each step from the same text with the cursor at its end: a click on the key
            // then makes "1," or "1.", which shows that the key inserts what it displays.
            e->setText(QStringLiteral("1"));
            e->moveCursor(QTextCursor::End);
            QTest::mouseClick(key, Qt::LeftButton);
            QCOMPARE(e->text(), QStringLiteral("1") + keys.mid(i, 1));
        }
    }

    void firstRunAsksOnce()
    {
        // The question belongs to the start of a window, so the one from init() is closed and
        // another started after the flag has been cleared.
        closeWindow(window);
        Settings *s = Settings::instance();
        s->numberFormatStyleStored = false;
        bool activeWhenAnswered = false;
        ModalResponder responder([&activeWhenAnswered](QWidget *top) {
            auto *dialog = qobject_cast<NumberFormatDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            // Keys reach the active window: the question is answered once it is.
            activeWhenAnswered = waitUntilActiveWindow(dialog);
            // Down, Down: the third item, 1,234,567.12345.
            QTest::keyClick(dialog->styleComboBox(), Qt::Key_Down);
            QTest::keyClick(dialog->styleComboBox(), Qt::Key_Down);
            pressOk(dialog);
        });
        window = startRestoredWindow();
        // The question is asked from the event loop and may come after the start has returned, so
        // the title is waited for.
        QTRY_COMPARE(responder.titles, QStringList{QStringLiteral("Number Format")});
        QVERIFY(activeWhenAnswered);
        QCOMPARE(s->numberFormatStyle, int(Settings::CommaDot));
        QVERIFY(s->numberFormatStyleStored);
        // A further window does not ask again.
        MainWindow *second = window->createNewWindow(false);
        QVERIFY(second);
        // Gives a second question time to appear; checking at once would pass even if one were
        // about to open.
        QTest::qWait(100);
        QCOMPARE(responder.titles.size(), 1);
        closeWindow(second);
    }

    // The first-run question is marked as asked in the record only: while it
    // is open nothing writes the style to the settings file, so a program
    // ended meanwhile asks again at its next start. As the dialog closes the
    // style is written, whether chosen, kept with OK or kept on Cancel, so a
    // program killed afterwards, before any quit, does not ask again.
    void firstRunMarkWaitsForTheAnswer_data()
    {
        // keyDowns: the Down keys pressed in the style list before OK; -1
        // cancels.
        QTest::addColumn<int>("keyDowns");
        QTest::addColumn<int>("style");
        QTest::newRow("another style chosen") << 2 << int(Settings::CommaDot);
        QTest::newRow("OK on the preselected style") << 0 << int(Settings::PlainDot);
        QTest::newRow("cancelled") << -1 << int(Settings::PlainDot);
    }

    void firstRunMarkWaitsForTheAnswer()
    {
        QFETCH(int, keyDowns);
        QFETCH(int, style);
        closeWindow(window);
        const QString key = numberFormatKey;
        // Done after the old window is closed, so that anything it writes while closing comes
        // before the key is removed.
        QVERIFY(forgetNumberFormat());
        Settings *s = Settings::instance();
        // Empty until the responder has run. This keeps "never asked" apart from "asked, and the
        // key was not there": just the second equals false in the comparison below.
        std::optional<bool> keyWhileAsking;
        bool activeWhenAnswered = false;
        ModalResponder responder([&](QWidget *top) {
            auto *dialog = qobject_cast<NumberFormatDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            // Leaves time for a write that was already due, so that the look into the file would
            // notice it while the dialog is open.
            QTest::qWait(50);
            // Keys reach the active window: the question is answered once it is.
            activeWhenAnswered = waitUntilActiveWindow(dialog);
            // A temporary QSettings object looks into the file, because the record in memory
            // already has its mark and cannot tell.
            keyWhileAsking = QSettings(Settings::filePath(), QSettings::IniFormat).contains(key);
            if (keyDowns < 0) {
                dialog->reject();
                return;
            }
            // With 0 the loop does nothing and OK keeps the preselected plain dot style; 2 moves
            // from the first item to the third, the style with comma and dot.
            for (int i = 0; i < keyDowns; ++i)
                QTest::keyClick(dialog->styleComboBox(), Qt::Key_Down);
            pressOk(dialog);
        });
        window = startRestoredWindow();
        QTRY_COMPARE(responder.titles, QStringList{QStringLiteral("Number Format")});
        QVERIFY(s->numberFormatStyleStored);
        QVERIFY(activeWhenAnswered);
        QCOMPARE(keyWhileAsking, std::optional<bool>(false));
        // No quit and no other save comes: the dialog's close wrote it.
        QTRY_VERIFY(QSettings(Settings::filePath(), QSettings::IniFormat).contains(key));
        QCOMPARE(QSettings(Settings::filePath(), QSettings::IniFormat).value(key).toInt(), style);
        QCOMPARE(s->numberFormatStyle, style);
    }

    // The first-run question waits for its window's show: a restoring window
    // restored but not shown yet has not asked. A question asked over a
    // hidden window loses the activation to the window shown after it; the
    // keys typed at it then reach that window's editor (Down: its history
    // navigation) and the preselected style is written, not the chosen one.
    void firstRunQuestionWaitsForTheWindow()
    {
        closeWindow(window);
        const QString key = numberFormatKey;
        QVERIFY(forgetNumberFormat());
        Settings *s = Settings::instance();
        std::optional<bool> windowShownWhenAsked;
        bool activeWhenAnswered = false;
        ModalResponder responder([&](QWidget *top) {
            auto *dialog = qobject_cast<NumberFormatDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            // Recorded at the moment of asking, since by the time of the checks the window is
            // shown in any case.
            windowShownWhenAsked = dialog->parentWidget() && dialog->parentWidget()->isVisible();
            activeWhenAnswered = waitUntilActiveWindow(dialog);
            // Down, Down: the third item, 1,234,567.12345.
            QTest::keyClick(dialog->styleComboBox(), Qt::Key_Down);
            QTest::keyClick(dialog->styleComboBox(), Qt::Key_Down);
            pressOk(dialog);
        });
        // Made by hand rather than with startRestoredWindow(), so that the test can stop between
        // the end of the restoring and the show.
        window = new MainWindow(true);
        QVERIFY(QTest::qWaitFor([this] { return !window->lifecycle()->isRestoring(); }));
        // The turn of the event loop that would have asked.
        QCoreApplication::processEvents();
        QVERIFY(!window->isVisible());
        // The window is restored but still hidden: no dialog has come up, and the record is not
        // marked as asked, so the question is still to come.
        QCOMPARE(responder.titles, QStringList());
        QVERIFY(!s->numberFormatStyleStored);

        // Showing the window is what brings the question; it must then have a visible parent and
        // be active, so that the two Down keys reach its list.
        window->showWhenReady();
        QTRY_COMPARE(responder.titles, QStringList{QStringLiteral("Number Format")});
        QCOMPARE(windowShownWhenAsked, std::optional<bool>(true));
        QVERIFY(activeWhenAnswered);
        QCOMPARE(s->numberFormatStyle, int(Settings::CommaDot));
        QTRY_VERIFY(QSettings(Settings::filePath(), QSettings::IniFormat).contains(key));
        QCOMPARE(QSettings(Settings::filePath(), QSettings::IniFormat).value(key).toInt(), int(Settings::CommaDot));
    }

    void resultLinesCommand()
    {
        ModalResponder responder([](QWidget *top) {
            auto *dialog = qobject_cast<ResultSlotsDialog *>(top);
            if (!dialog) {
                top->close();
                return;
            }
            // Index 0 is the main result line, so these choices end up in mainType and
            // mainPrecision; index 1 is the first extra line.
            QComboBox *notation = dialog->notationBox(0);
            notation->setCurrentIndex(notation->findData(QStringLiteral("h")));
            // With the automatic precision off the fixed value counts: mainPrecision becomes 3,
            // where init() had set -1.
            dialog->autoBox(0)->setChecked(false);
            dialog->precisionBox(0)->setValue(3);
            // Switching on one extra line must also switch on multipleLinesEnabled, which init()
            // cleared; the checks below look at both.
            dialog->enabledBox(1)->setChecked(true);
            pressOk(dialog);
        });
        window->windowSettings()->showResultSlotsDialog();
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Notation & Precision")});
        Settings *s = Settings::instance();
        QCOMPARE(s->mainType, 'h');
        QCOMPARE(s->mainPrecision, 3);
        QVERIFY(s->secondaryEnabled);
        QVERIFY(s->multipleLinesEnabled);
        // The window's own values have to match the shared record, as new calculations in this
        // window are made with them.
        QCOMPARE(MainWindowTestAccess::resultFormat(window), 'h');
        QCOMPARE(MainWindowTestAccess::precision(window), 3);
        // A calculation now shows the new lines.
        enter(window, QStringLiteral("10"));
        QVERIFY(window->panes()->currentSession()->historyEntry(0).renderedLines().join(u'|').contains(QStringLiteral("0xA")));
    }
};

// Supplies the program's main function for this class. As the class with Q_OBJECT is defined in a
// source file, its generated meta-object code has to be included after it, at the end.
QUARK_TEST_MAIN(TestCommands)

#include "tst_commands.moc"
