// The history view: which entries it shows, how a new calculation reaches
// the document (appended, slid, or rebuilt), the lines of one entry under
// its own result settings, the marking of simplified lines, the clipboard
// text, the HTML export, scroll positions and font steps; the hover action
// buttons, double clicks, modifier wheel turns and the context menu; the
// scroll animation, the scroll-to-bottom button, the fading bands, the
// colour fallbacks and the painted buttons (grab() probes); where a long
// line wraps (between its elements, a number kept whole, a number wider
// than the line cut at its digit groups), as the display lays it out.
//
// Wrap places are marked by hand in the lines of the tables ("|" between
// elements, "^" between digit groups).
//
// Expected documents are written out by hand from the entries' stored lines
// or from values worked out on paper (sin 30° = 1/2, 255 = 0xFF, 2.5 rounded
// half away from zero is 3 and toward zero 2).
#include "resultsettingstestsupport.h"
#include "contexttestsupport.h"
#include "testhelper.h"

#include "appearance/colorscheme.h"
#include "appearance/colorutils.h"
#include "appearance/menuappearance.h"
#include "display/displaygeometry.h"
#include "display/historyexport.h"

#include "complexnumber.h"
#include "display/resultdisplay.h"
#include "editor/syntaxhighlighter.h"
#include "enginecontext.h"
#include "evaluator.h"
#include "historyentry.h"
#include "quantity.h"
#include "session.h"
#include "settings.h"
#include "text/resultlinebreaks.h"
#include "units.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QJsonDocument>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextStream>
#include <QToolButton>

#include <climits>

namespace {

// Marks a block so that a test can tell whether the block survived.
class Probe : public QTextBlockUserData
{
};

// The cast tests the dynamic type because blocks can also carry the highlighter's own data; a
// block without user data casts to null and counts as unmarked. A block owns its user data, so a
// probe vanishes when its block is removed. A test can therefore tell a kept block from one
// rebuilt with the same text.
bool hasProbe(const QTextBlock &block)
{
    return block.isValid() && dynamic_cast<Probe *>(block.userData()) != nullptr;
}

// An entry of the expression and result that carries its own stored lines.
HistoryEntry linesEntry(const QString &expression, const Quantity &result, const QStringList &lines)
{
    // The expression is given twice, as the typed text and as the interpreted text. The context
    // stays at its defaults, which does not matter for what is shown: an entry with stored lines
    // is displayed from those lines and not formatted again.
    HistoryEntry entry(expression, result, expression, HistoryEntryContext());
    entry.setRenderedLines(lines);
    return entry;
}

// An entry that carries its own stored lines: "e<k>" and "= <k>".
HistoryEntry storedEntry(const QString &firstLine, const QString &resultLine)
{
    // The value is 1 whatever the result line says. Tests that read the value back, such as those
    // that copy a result, use linesEntry with a value that matches the line.
    return linesEntry(firstLine, Quantity(1), {firstLine, resultLine});
}

// Each number gives its own text, so the plain text of the document tells which entries are shown
// and in which order: 7 gives "e7" and "= 7".
HistoryEntry numberedEntry(int k)
{
    return storedEntry(QStringLiteral("e%1").arg(k), QStringLiteral("= %1").arg(k));
}

// The document text for entries first .. last of numberedEntry.
QString numberedText(int first, int last)
{
    // An entry takes three lines: expression, result and an empty separator. The join puts no
    // break after the last one, so entries 0 to 1 give "e0\n= 0\n\ne1\n= 1\n" with a single break
    // at the end. Joining two such texts needs one more break between them. A last below first
    // gives the empty string.
    QStringList lines;
    for (int k = first; k <= last; ++k)
        lines << QStringLiteral("e%1").arg(k) << QStringLiteral("= %1").arg(k) << QString();
    return lines.join(QLatin1Char('\n'));
}

// The 25 result settings, as one list.
QList<int> resultSettingsState()
{
    const Settings *s = Settings::instance();
    // Characters and flags are widened to int so that one comparison covers them all; characters
    // compare by their code. A result setting added later has to be added here by hand, or the
    // tests that compare this list before and after formatting will not notice a change to it.
    return {s->complexNumbers,      s->imaginaryUnit,        s->angleMode,           s->mainType,
            s->mainPrecision,       s->mainComplexForm,      s->unitNegativeExponentStyle,
            s->resultRoundingMode,  s->multipleLinesEnabled, s->secondaryEnabled,    s->tertiaryEnabled,
            s->quaternaryEnabled,   s->quinaryEnabled,       s->secondaryType,       s->tertiaryType,
            s->quaternaryType,      s->quinaryType,          s->secondaryPrecision,  s->tertiaryPrecision,
            s->quaternaryPrecision, s->quinaryPrecision,     s->secondaryComplexForm, s->tertiaryComplexForm,
            s->quaternaryComplexForm, s->quinaryComplexForm};
}

// An entry of one expression line and `results` result lines "= 1" .. "= n".
HistoryEntry tallEntry(int k, int results)
{
    // The entry takes results + 1 lines plus the separator. With 7 results that is 9 blocks, the
    // figure painting() uses to find the scroll values of its entries.
    QStringList lines{QStringLiteral("t%1").arg(k)};
    for (int r = 1; r <= results; ++r)
        lines << QStringLiteral("= %1").arg(r);
    return linesEntry(lines.constFirst(), Quantity(1), lines);
}

// Shows the display over the session at the given size.
bool showOver(ResultDisplay &display, Session &session, const QSize &size)
{
    // The session is set last, so the document is filled in a view that already has its real size.
    // The result is false when the window is not exposed in time; callers check it with QVERIFY,
    // since positions and grabbed images mean little without it.
    display.resize(size);
    display.show();
    if (!QTest::qWaitForWindowExposed(&display))
        return false;
    display.setSession(&session);
    return true;
}

// A session of numbered entries and a display showing it.
struct NumberedView
{
    // Declared before the display on purpose: members are destroyed in reverse order, so the
    // display, which works on this session through a pointer, goes first.
    Session session;
    ResultDisplay display;

    bool show(int count, const QSize &size)
    {
        // The entries are added before the display knows the session, so the first document is
        // built in one go and no append or slide takes place before the test starts.
        for (int k = 0; k < count; ++k)
            session.addHistoryEntry(numberedEntry(k));
        return showOver(display, session, size);
    }
};

// A viewport point on the first line of a block, x pixels from the left.
QPoint onBlock(ResultDisplay &display, int block, int x = 10)
{
    // The cursor rectangle is in viewport coordinates and depends on the scroll position. A point
    // taken before a scroll or a resize is stale, and a block scrolled out of view gives a point
    // outside the viewport.
    const QTextCursor cursor(display.document()->findBlockByNumber(block));
    return QPoint(x, display.cursorRect(cursor).center().y());
}

// The event is sent straight to the viewport, so the hover state is up to date when the call
// returns and the real pointer plays no part. A move event names no button of its own; `buttons`
// holds those kept down, which makes the move a drag.
void moveMouse(ResultDisplay &display, const QPoint &point, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(point), QPointF(display.viewport()->mapToGlobal(point)),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(display.viewport(), &event);
}

QString popupText(const ResultDisplay &display)
{
    // A popup that does not exist, one that is hidden and one without its label all give the empty
    // string, so tests read an empty text as "no popup shown".
    const QWidget *popup = display.actionPopupFrame();
    if (!popup || !popup->isVisible())
        return QString();
    const auto *label = popup->findChild<QLabel *>(QStringLiteral("resultActionPopupLabel"));
    return label ? label->text() : QString();
}

// "path/text [enabled]" of every action of a menu, sub-menus after their row.
void describeMenu(const QMenu *menu, const QString &path, QStringList &out)
{
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            out << path + QStringLiteral("---");
            continue;
        }
        // The mark for a disabled row ends that row's text only. The path handed to the sub-menu
        // is built from the plain action text, so children of a disabled row are listed without
        // the mark. Shortcuts after a tab and "&" mnemonics stay in the text and must appear in
        // the expected rows.
        out << path + action->text() + (action->isEnabled() ? QString() : QStringLiteral(" [off]"));
        if (const QMenu *sub = action->menu())
            describeMenu(sub, path + action->text() + QLatin1Char('/'), out);
    }
}

// The action at a path such as "Remove/This Calculation".
QAction *menuAction(const QMenu *menu, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    const QMenu *current = menu;
    for (int k = 0; k < parts.size() && current; ++k) {
        // All actions of the level are looked through, so the last one wins when two share a text.
        // Only the part before a tab is compared: "Copy/Selection" finds the row whatever its
        // shortcut is, while a mnemonic such as in "Session/&Export" has to be spelled out.
        QAction *found = nullptr;
        for (QAction *action : current->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == parts.at(k))
                found = action;
        }
        if (!found || k == parts.size() - 1)
            return found;
        // An action without a sub-menu gives null here, which ends the loop and returns null: a
        // path that goes on below a plain action finds nothing.
        current = found->menu();
    }
    return nullptr;
}

QString withNativeShortcut(const QString &text, QKeySequence::StandardKey key)
{
    // The text of a standard shortcut differs between platforms and may be empty, so it is asked
    // from Qt instead of being written into the expected rows.
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut;
}

// Waits for a running scroll animation to end; the test counts steps, not time.
bool animationEnds(ResultDisplay &display)
{
    // The 20 seconds are only an upper bound. The condition is tested first, so the call returns
    // true at once when no animation runs.
    return QTest::qWaitFor([&] { return !display.isScrollAnimationRunning(); }, 20000);
}

// Whether two colours lie within a few steps per channel.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    // The tolerance is inclusive and holds for each channel by itself; alpha is not compared. A
    // tolerance of 0 asks for the same red, green and blue.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether some pixel of the area lies within the tolerance of the colour.
bool holdsColor(const QImage &image, const QRect &area, const QColor &color, int tolerance)
{
    // Clipping keeps the pixel reads inside the image. An invalid area, as an absent button gives,
    // leaves nothing to loop over and returns false, so a check that a colour is absent also
    // passes for it.
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (near(image.pixelColor(x, y), color, tolerance))
                return true;
    return false;
}


// A line with its wrap places marked: "|" between elements, "^" between
// digit groups; the marks are taken out and their places kept.
struct MarkedLine {
    // The text with the marks removed. Both lists hold offsets into this text, not into the marked
    // one; an offset names the character that would start the next line.
    QString text;
    QList<qsizetype> between;
    QList<qsizetype> groups;
};

MarkedLine unmarked(const QString &marked)
{
    // The current length of the text is the offset of the next kept character, so marks do not
    // shift later places: "= |1^234" gives the text "= 1234", an element place at 2 and a group
    // place at 3. A text under test cannot hold "|" or "^" itself.
    MarkedLine line;
    for (const QChar c : marked) {
        if (c == u'|')
            line.between.append(line.text.size());
        else if (c == u'^')
            line.groups.append(line.text.size());
        else
            line.text.append(c);
    }
    return line;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data fills the table of the slot it is named after, and init() and cleanup() run around each
// row of it, so every row starts from the same settings.
class TestResultDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowOfShownEntries_data();
    void windowOfShownEntries();
    void appendDoesNotRebuild();
    void rotationAtLimitSlides();
    void fullWindowSlides();
    void alikeEntriesRebuild();
    void editOfFirstEntryRebuilds_data();
    void editOfFirstEntryRebuilds();
    void removalRebuilds();
    void lastEntryRendersAgain();
    void deferredSessionLoads();
    void nanResultShowsExpressionOnly();
    void storedLinesUnchanged();
    void entryKeepsItsOwnFormat_data();
    void entryKeepsItsOwnFormat();
    void settingsRestoredAfterFormatting();
    void roundingLetterFallback();
    void markedResultLine_data();
    void markedResultLine();
    void markedLinesCarryData();
    void comparableLine_data();
    void comparableLine();
    void clipboardText_data();
    void clipboardText();
    void exportHtml();
    void exportMatchesView_data();
    void exportMatchesView();
    void exportKeepsTextOfObjectMarks();
    void scrollPositions();
    void scrollPositionInsideWrappedBlock();
    void wrapPlaces_data();
    void wrapPlaces();
    void lineEnds_data();
    void lineEnds();
    void numbersStayWhole_data();
    void numbersStayWhole();
    void endKeptWhileViewChanges_data();
    void endKeptWhileViewChanges();
    void fontSteps();
    void mouseAndState();

    void hoverButtons_data();
    void hoverButtons();
    void pressActsOnEntryUnderIt();
    void editingShowsOnlyCancel();
    void narrowViewHighlightsWithoutButtons();
    void scrollButtonCoversEntry();
    void leaveAndRefreshEndHover();
    void doubleClick_data();
    void doubleClick();
    void wheel_data();
    void wheel();
    void contextMenu_data();
    void contextMenu();
    void contextMenuActions_data();
    void contextMenuActions();
    void contextMenuCopies();
    void contextMenuMainMenu();
    void contextMenuColors();
    void pageAnimation_data();
    void pageAnimation();
    void scrollToEnds();
    void fadeBands();
    void colorFallbacks();
    void hoverTint_data();
    void hoverTint();
    void painting();

private:
    // The settings as they were before the current test or row, held by value. Tests write to the
    // shared Settings object directly and rely on this copy to undo it.
    Settings m_saved;
};

void TestResultDisplay::initTestCase()
{
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
}

void TestResultDisplay::init()
{
    // The copy has to be taken before the plain settings are put in, or cleanup() would restore
    // those in place of the earlier ones.
    m_saved = *Settings::instance();
    Settings *s = Settings::instance();
    setPlainResultSettings(s);
}

void TestResultDisplay::cleanup()
{
    *Settings::instance() = m_saved;
    // Called after the assignment so that the number format follows the restored values and not
    // those of the test that just ended.
    Settings::instance()->applyNumberFormatStyle();
}

// ---- window and refresh paths ----------------------------------------------------------------

void TestResultDisplay::windowOfShownEntries_data()
{
    // `firstShown` is an index into the history, `firstNumber` the number of the entry found
    // there. They differ once a limited history has dropped entries: the index counts from the
    // oldest entry still kept.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("firstShown");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("firstNumber");

    // A ring of 799 keeps entries 201..999 and shows all of them.
    QTest::newRow("limit 799") << 799 << 1000 << 0 << 799 << 201;
    // A limit of 0 means no limit. All 1000 entries are kept and the view shows the last 800, so
    // it starts at index 1000 - 800 = 200, which is also entry number 200.
    QTest::newRow("limit 0") << 0 << 1000 << 200 << 800 << 200;
    QTest::newRow("limit 1000") << 1000 << 1000 << 200 << 800 << 200;
    // Adding 900 entries to a ring of 800 drops numbers 0 to 99. The 800 that remain fill the view
    // exactly, so the index is 0 while the first number is 100.
    QTest::newRow("limit 800") << 800 << 900 << 0 << 800 << 100;
    QTest::newRow("limit 900") << 900 << 900 << 100 << 800 << 100;
    QTest::newRow("below window") << 5 << 3 << 0 << 3 << 0;
    QTest::newRow("empty") << 5 << 0 << 0 << 0 << 0;
}

void TestResultDisplay::windowOfShownEntries()
{
    QFETCH(int, limit);
    QFETCH(int, added);
    QFETCH(int, firstShown);
    QFETCH(int, shown);
    QFETCH(int, firstNumber);
    Session session;
    session.setHistorySizeLimit(limit);
    for (int k = 0; k < added; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.firstShownEntry(), firstShown);
    QCOMPARE(display.shownEntryCount(), shown);
    // For the empty history this asks for entries 0 to -1, which is the empty string: an empty
    // view holds no lone separator.
    QCOMPARE(display.toPlainText(), numberedText(firstNumber, firstNumber + shown - 1));
}

void TestResultDisplay::appendDoesNotRebuild()
{
    Session session;
    for (int k = 0; k < 3; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    // The mark sits on the first line of the oldest entry. An append leaves that block alone,
    // while a rebuild replaces it, and the plain text alone could not tell the two apart.
    display.document()->firstBlock().setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(3));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(0, 3));
    QVERIFY(hasProbe(display.document()->firstBlock()));

    // Nothing changed since: the view is rebuilt, which is always safe.
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(0, 3));
    QVERIFY(!hasProbe(display.document()->firstBlock()));

    // From an empty view an append needs no rebuild either.
    Session fresh;
    display.setSession(&fresh);
    QCOMPARE(display.toPlainText(), QString());
    fresh.addHistoryEntry(numberedEntry(7));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(7, 7));
}

void TestResultDisplay::rotationAtLimitSlides()
{
    Session session;
    session.setHistorySizeLimit(5);
    for (int k = 0; k < 5; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    // Entry 2's first line: blocks 0-2 hold entry 0, 3-5 entry 1.
    display.document()->findBlockByNumber(6).setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(5));
    // At the limit each new entry pushes out the oldest one. The history reports this apart from a
    // plain append, because the view has to drop lines at its top as well as add some at its end.
    QCOMPARE(session.lastHistoryChange(), Session::HistoryChange::AppendRotate);
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(1, 5));
    // Dropping entry 0 takes three blocks from the top, so the marked block moves from number 6 to
    // 3. Finding the mark there shows that the blocks were shifted and not written anew.
    QVERIFY(hasProbe(display.document()->findBlockByNumber(3)));
    // The index stays 0, unlike in fullWindowSlides(), because the history itself lost its oldest
    // entry and its indexes moved along with it.
    QCOMPARE(display.firstShownEntry(), 0);
    QCOMPARE(display.shownEntryCount(), 5);

    // A ring of one entry: the only entry is replaced.
    Session single;
    // With a limit of 1, removing the oldest entry empties the view before the new one is added,
    // so the slide has no kept entry to line up with.
    single.setHistorySizeLimit(1);
    single.addHistoryEntry(numberedEntry(0));
    display.setSession(&single);
    single.addHistoryEntry(numberedEntry(1));
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(1, 1));
}

void TestResultDisplay::fullWindowSlides()
{
    Session session;
    session.setHistorySizeLimit(0);
    // The history is filled to exactly what the view can show. The numbers 800 and 1 below are
    // written out for a maximum of 800 and have to follow if the constant changes.
    for (int k = 0; k < ResultDisplay::MaximumShownEntries; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    display.document()->findBlockByNumber(6).setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(800));
    // Without a limit nothing leaves the history, so the change is a plain append. The view still
    // has to drop its first entry, as 801 entries exceed what it shows.
    QCOMPARE(session.lastHistoryChange(), Session::HistoryChange::Append);
    display.refresh();
    QCOMPARE(display.toPlainText(), numberedText(1, 800));
    QVERIFY(hasProbe(display.document()->findBlockByNumber(3)));
    // Entry 0 is still in the history but no longer shown, so the index of the first shown entry
    // goes up by one.
    QCOMPARE(display.firstShownEntry(), 1);
}

void TestResultDisplay::alikeEntriesRebuild()
{
    Session session;
    session.setHistorySizeLimit(5);
    // This entry and the next share their first line and differ only in the result. The first line
    // of the view then does not tell whether the oldest entry has already been dropped, and the
    // test expects a rebuild instead of a slide.
    session.addHistoryEntry(storedEntry(QStringLiteral("same"), QStringLiteral("= 1")));
    session.addHistoryEntry(storedEntry(QStringLiteral("same"), QStringLiteral("= 2")));
    for (int k = 2; k < 5; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    display.document()->findBlockByNumber(6).setUserData(new Probe);

    session.addHistoryEntry(numberedEntry(5));
    display.refresh();
    QCOMPARE(display.toPlainText(), QStringLiteral("same\n= 2\n\n") + numberedText(2, 5));
    // After a slide the mark would have moved from block 6 to block 3, as in
    // rotationAtLimitSlides(). Its absence proves the rebuild, which the text check alone could
    // not do.
    QVERIFY(!hasProbe(display.document()->findBlockByNumber(3)));
}

void TestResultDisplay::editOfFirstEntryRebuilds_data()
{
    // Both rows leave five entries with the same texts. They differ in what the session reports:
    // in the first row the entries are added again, in the second the entry is changed through its
    // pointer without an add or a removal.
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("history recalculated") << false;
    QTest::newRow("entry overwritten in place") << true;
}

// Entry 0 is edited so that its first line reads like entry 1's: the view
// must show the new history, exactly as a fresh view of it does.
void TestResultDisplay::editOfFirstEntryRebuilds()
{
    QFETCH(bool, inPlace);
    Session session;
    QList<HistoryEntry> entries;
    for (int k = 0; k < 5; ++k)
        entries << numberedEntry(k);
    for (const HistoryEntry &e : entries)
        session.addHistoryEntry(e);
    ResultDisplay display;
    display.setSession(&session);

    // With the first line "e1" the edited history begins the way it would if entry 0 had been
    // dropped. The result "= 100" is what sets it apart from the real entry 1.
    const HistoryEntry edited = storedEntry(QStringLiteral("e1"), QStringLiteral("= 100"));
    if (inPlace) {
        *session.historyEntryAt(0) = edited;
    } else {
        // The window's recalculation from entry 0: clear, then add again.
        session.clearHistory();
        session.addHistoryEntry(edited);
        for (int k = 1; k < 5; ++k)
            session.addHistoryEntry(entries.at(k));
    }
    display.refresh();

    // "e1" appears twice, once for the edited entry 0 and once for the untouched entry 1. A view
    // that took the edit for a slide would lose one of them.
    const QString expected = QStringLiteral("e1\n= 100\n\n") + numberedText(1, 4);
    QCOMPARE(display.toPlainText(), expected);
    ResultDisplay fresh;
    fresh.setSession(&session);
    QCOMPARE(display.toPlainText(), fresh.toPlainText());
    QCOMPARE(display.firstShownEntry(), 0);
    QCOMPARE(display.shownEntryCount(), 5);
}

void TestResultDisplay::removalRebuilds()
{
    Session session;
    for (int k = 0; k < 4; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.setSession(&session);
    // A removal followed by an append leaves the size one above what was
    // shown before the removal's refresh: still not a plain append.
    session.removeHistoryEntry(1);
    // Four entries less one plus two make five, one more than the four on show. A test of the size
    // alone would take this for a single append and keep the removed entry 1 on screen.
    session.addHistoryEntry(numberedEntry(4));
    session.addHistoryEntry(numberedEntry(5));
    display.refresh();
    // The extra line break is needed because numberedText() ends after its separator line without
    // a break of its own.
    QCOMPARE(display.toPlainText(), numberedText(0, 0) + QLatin1Char('\n') + numberedText(2, 5));
}

void TestResultDisplay::lastEntryRendersAgain()
{
    Session session;
    session.addHistoryEntry(numberedEntry(0));
    HistoryEntryContext context;
    // This entry has no stored lines, so its lines are formatted from its value and its context
    // each time. Only such an entry can show a change of its context.
    session.addHistoryEntry(HistoryEntry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), context));
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), numberedText(0, 0) + QStringLiteral("\n255\n= 255\n"));
    display.document()->firstBlock().setUserData(new Probe);

    // The context is changed in place and the history itself is not touched. This is the case
    // refreshLastHistoryEntry() is for: the last entry is written again, here as 255 = 0xFF, and
    // the blocks above it stay.
    session.historyEntryAt(1)->context().main.notation = 'h';
    display.refreshLastHistoryEntry();
    QCOMPARE(display.toPlainText(), numberedText(0, 0) + QStringLiteral("\n255\n= 0xFF\n"));
    QVERIFY(hasProbe(display.document()->firstBlock()));

    // After a change of the history only a whole refresh is safe.
    *session.historyEntryAt(0) = numberedEntry(5);
    session.removeHistoryEntry(1);
    // The history has two entries again, as many as are shown, but both are new. Writing only the
    // last one again would leave the old entry 0 in the view.
    session.addHistoryEntry(numberedEntry(6));
    display.refreshLastHistoryEntry();
    QCOMPARE(display.toPlainText(), numberedText(5, 6));

    // With no last entry left to write, the call has to empty the view and not reach for an entry
    // that is gone.
    session.clearHistory();
    display.refreshLastHistoryEntry();
    QCOMPARE(display.toPlainText(), QString());
}

void TestResultDisplay::deferredSessionLoads()
{
    Session session;
    int runs = 0;
    // The function given here does the loading, so the path need not exist. The counter shows when
    // the loading happens.
    session.deferLoading(QStringLiteral("/nowhere.json"), [&runs](Session &s) {
        ++runs;
        s.addHistoryEntry(numberedEntry(0));
        s.addHistoryEntry(numberedEntry(1));
    });
    ResultDisplay display;
    // The false holds back the filling of the view, not the loading: the entries are in the
    // session after this call, but the text stays empty until refresh(). The highlighter already
    // works with the session's evaluator.
    display.setSession(&session, false);
    QCOMPARE(runs, 1);
    QCOMPARE(display.toPlainText(), QString());
    QCOMPARE(display.syntaxHighlighter()->currentEvaluator(), session.evaluator.get());
    display.refresh();
    // The two entries appear once each. Loading a second time would add them again and show as
    // four.
    QCOMPARE(display.toPlainText(), numberedText(0, 1));
    display.setSession(nullptr);
    // Without a session the highlighter falls back to the shared evaluator, so it does not keep
    // the one that belongs to the session just left.
    QCOMPARE(display.syntaxHighlighter()->currentEvaluator(), Evaluator::instance(settingsNow()));
}

// ---- lines of one entry ------------------------------------------------------------------------

void TestResultDisplay::nanResultShowsExpressionOnly()
{
    // The typed text "1+2" and the interpreted "1 + 2" differ on purpose: the line shown is the
    // interpreted one. A result that is not a number adds no line, and the document holds the
    // expression and its separator only.
    const HistoryEntry entry(QStringLiteral("1+2"), Quantity(ComplexNumber::nan()), QStringLiteral("1 + 2"),
                             HistoryEntryContext());
    QCOMPARE(ResultDisplay::entryLines(entry, nullptr, settingsNow()), QStringList{QStringLiteral("1 + 2")});
    Session session;
    session.addHistoryEntry(entry);
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), QStringLiteral("1 + 2\n"));
}

void TestResultDisplay::storedLinesUnchanged()
{
    HistoryEntry entry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), HistoryEntryContext());
    // None of these lines is what the formatter would write for 255 under the hexadecimal notation
    // set below, so any new formatting would show as a difference.
    const QStringList stored{QStringLiteral("old line"), QStringLiteral("= 0b11111111"), QStringLiteral("= x")};
    entry.setRenderedLines(stored);
    Settings::instance()->mainType = 'h';
    QCOMPARE(ResultDisplay::entryLines(entry, nullptr, settingsNow()), stored);
    Session session;
    session.addHistoryEntry(entry);
    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), stored.join(QLatin1Char('\n')) + QStringLiteral("\n"));
}

void TestResultDisplay::entryKeepsItsOwnFormat_data()
{
    // `angle` and `notation` are the settings while the line is computed. `lines` is what must
    // still be shown after both were changed.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<char>("angle");
    QTest::addColumn<char>("notation");
    QTest::addColumn<QStringList>("lines");

    // Formatting under the wrong angle mode would show at once: in radians sin(30) is about
    // -0.988, which is neither 0.5 nor 1 / 2.
    QTest::newRow("sine in degrees") << "sin(30)" << 'd' << 'g' << QStringList{"sin(30)", "= 0.5", "= 1 / 2"};
    QTest::newRow("arcsine in degrees") << "arcsin(1)" << 'd' << 'g' << QStringList{"arcsin(1)", "= 90"};
    QTest::newRow("hexadecimal") << "255" << 'r' << 'h' << QStringList{"255", "= 0xFF"};
    QTest::newRow("binary") << "10" << 'r' << 'b' << QStringList{"10", "= 0b1010"};
}

// Computed under one angle mode and notation, shown the same way after the
// user switched to radians and decimal output.
void TestResultDisplay::entryKeepsItsOwnFormat()
{
    QFETCH(QString, typed);
    QFETCH(char, angle);
    QFETCH(char, notation);
    QFETCH(QStringList, lines);

    // The settings have to be in place before the evaluation, because both the value and the
    // context stored with the entry are taken from them.
    Settings *s = Settings::instance();
    s->angleMode = angle;
    s->mainType = notation;
    Session session;
    Evaluator *e = session.evaluator.get();
    e->setExpression(e->normalizeInput(typed, settingsNow()));
    const Quantity result = e->evaluateAndStoreAns(settingsNow());
    QVERIFY2(e->error().isEmpty(), qPrintable(e->error()));
    // settingsNow() is read again here and becomes the entry's context. The settings must not
    // change between the evaluation and this line, or the entry would be shown in another format
    // than the one it was computed under.
    session.addHistoryEntry(HistoryEntry(typed, result, e->interpretedExpression(), settingsNow()));

    s->angleMode = 'r';
    s->mainType = 'g';
    // Taken after the switch to radians and decimal output. The comparisons further down thus
    // check that showing the entry in its own format leaves the user's present settings as they
    // are.
    const QList<int> before = resultSettingsState();
    QCOMPARE(ResultDisplay::entryLines(*session.historyEntryAt(0), e, settingsNow()), lines);
    QCOMPARE(resultSettingsState(), before);

    ResultDisplay display;
    display.setSession(&session);
    QCOMPARE(display.toPlainText(), lines.join(QLatin1Char('\n')) + QStringLiteral("\n"));
    QCOMPARE(resultSettingsState(), before);
}

void TestResultDisplay::settingsRestoredAfterFormatting()
{
    Settings *s = Settings::instance();
    // The values differ from the entry's context below wherever a leak should show: 'j' against
    // 'i', angle mode 'g' against 'd', main precision 7 against -1, rounding 'e' against 'z'. With
    // equal values a setting left behind by the formatter would go unnoticed.
    s->complexNumbers = false;
    s->imaginaryUnit = 'j';
    s->angleMode = 'g';
    s->mainType = 'e';
    s->mainPrecision = 7;
    s->mainComplexForm = 'p';
    s->unitNegativeExponentStyle = 'f';
    s->resultRoundingMode = 'e';
    s->multipleLinesEnabled = true;
    s->secondaryEnabled = true;
    s->tertiaryEnabled = false;
    s->quaternaryEnabled = true;
    s->quinaryEnabled = false;
    s->secondaryType = 'b';
    s->tertiaryType = 'o';
    s->quaternaryType = 'r';
    s->quinaryType = 'f';
    s->secondaryPrecision = 3;
    s->tertiaryPrecision = 4;
    s->quaternaryPrecision = 5;
    s->quinaryPrecision = 6;
    s->secondaryComplexForm = 'e';
    s->tertiaryComplexForm = 't';
    s->quaternaryComplexForm = 'c';
    s->quinaryComplexForm = 'p';
    const QList<int> before = resultSettingsState();

    HistoryEntryContext context;
    context.main = ResultSlot{'h', -1, 'r'};
    // The entry asks for two further lines of its own. They come from this list and not from the
    // secondary and quaternary lines switched on in the settings above.
    context.extra = {ResultSlot{'b', -1, 'r'}, ResultSlot{'o', -1, 'r'}};
    context.complexNumbers = true;
    context.imaginaryUnit = 'i';
    context.angleMode = 'd';
    context.unitExponentStyle = 'q';
    context.roundingMode = 'z';
    const HistoryEntry entry(QStringLiteral("255"), Quantity(255), QStringLiteral("255"), context);
    // The flag asks for the further lines as well. All three stand for one value: 0xFF is 15 · 16
    // + 15, 0o377 is 3 · 64 + 7 · 8 + 7, and both are 255. With the flag off only the main line is
    // returned.
    QCOMPARE(ResultDisplay::entryResultLines(entry, nullptr, true, settingsNow()),
             (QStringList{"= 0xFF", "= 0b11111111", "= 0o377"}));
    QCOMPARE(resultSettingsState(), before);
    QCOMPARE(ResultDisplay::entryResultLines(entry, nullptr, false, settingsNow()), QStringList{"= 0xFF"});
    QCOMPARE(resultSettingsState(), before);
}

// 2.5 at no decimals: half away from zero gives 3, toward zero 2; an
// unknown rounding letter formats like 'a'.
void TestResultDisplay::roundingLetterFallback()
{
    // The rounding letter goes into the entry's context while the settings keep theirs, so a
    // difference between the three results can only come from the context. 2.5 is a tie, which is
    // where the two rounding ways part.
    auto linesWith = [](char rounding) {
        HistoryEntryContext context;
        context.main = ResultSlot{'f', 0, 'r'};
        context.roundingMode = rounding;
        Evaluator *e = Evaluator::instance(settingsNow());
        e->setExpression(QStringLiteral("5/2"));
        const Quantity half = e->evaluate(settingsNow());
        return ResultDisplay::entryResultLines(HistoryEntry(QStringLiteral("5/2"), half, QStringLiteral("5 / 2"),
                                                            context),
                                               nullptr, false, settingsNow());
    };
    QCOMPARE(linesWith('a'), QStringList{"= 3"});
    QCOMPARE(linesWith('z'), QStringList{"= 2"});
    QCOMPARE(linesWith('x'), QStringList{"= 3"});
}

// ---- marked lines ----------------------------------------------------------------------------------

void TestResultDisplay::markedResultLine_data()
{
    // `lines` are handed to the function as written and need not be what the formatter gives for
    // the value, which lets a row set up cases such as two spellings of one number. An empty
    // `marked` means that no line is marked.
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("marked");

    const QStringList none;
    const QStringList x3{"x = 3"};
    QTest::newRow("variable name") << true << x3 << "2*x + 3*x"
                                   << QStringList{"2 · x + 3 · x", "= 5 · x", "= 15"} << "= 5 · x";
    QTest::newRow("simplify off") << false << x3 << "2*x + 3*x"
                                  << QStringList{"2 · x + 3 · x", "= 5 · x", "= 15"} << "";
    // The same line as in the first row, but with no reduced result below it. It is then the
    // result itself and not a simplified form of one, so it stays unmarked.
    QTest::newRow("two lines") << true << x3 << "2*x + 3*x" << QStringList{"2 · x + 3 · x", "= 5 · x"} << "";
    QTest::newRow("plain arithmetic") << true << none << "1+2" << QStringList{"1 + 2", "= 3", "= 3.0"} << "";
    // The candidate "6" lacks the leading "= " of a result line and is passed over, although a
    // result line follows it.
    QTest::newRow("not a result line") << true << x3 << "2*x" << QStringList{"2 · x", "6", "= 6"} << "";
    QTest::newRow("time of day") << true << none << "1:30"
                                 << QStringList{"90\u00A0[min]", "= 1:30:00", "= 5400\u00A0s"} << "";
    QTest::newRow("equation") << true << x3 << "2*x" << QStringList{"2 · x", "= y = 6", "= 6"} << "= y = 6";
    // π and roots alone: marked only when no reduced line reads the same.
    QTest::newRow("multiple of pi") << true << none << "pi/2"
                                    << QStringList{"π / 2", "= π / 2", "= 1.57079632679489661923"} << "= π / 2";
    // The two lines differ only in the grouping space, and a comparison without spaces finds them
    // the same: "=1000" both times. Marking would set off a line that says nothing new.
    QTest::newRow("same as reduced") << true << none << "sqrt(1000000)"
                                     << QStringList{"√(1000000)", "= 1 000", "= 1000"} << "";
    // Here the two spellings differ in more than spaces, yet 2 and 2.0 are one number, so again
    // nothing is marked.
    QTest::newRow("equal to reduced") << true << none << "sqrt(4)" << QStringList{"√(4)", "= 2", "= 2.0"} << "";
    QTest::newRow("decimal only") << true << none << "sin(45)"
                                  << QStringList{"sin(45)", "= 0.85090352453411842486", "= x"} << "";
    // A plain variable assignment marks only an equation line.
    QTest::newRow("assignment") << true << x3 << "y = 2*x + 3*x"
                                << QStringList{"y = 2 · x + 3 · x", "= 5 · x", "= 15"} << "";
    // The same assignment as in the row above except for its last line. With the equation "= y =
    // 15" there, the line "= 5 · x" is marked; with a plain "= 15" it is not.
    QTest::newRow("assignment with equation")
        << true << x3 << "y = 2*x + 3*x" << QStringList{"y = 2 · x + 3 · x", "= 5 · x", "= y = 15"} << "= 5 · x";
}

void TestResultDisplay::markedResultLine()
{
    QFETCH(bool, simplify);
    QFETCH(QStringList, setup);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, marked);

    Evaluator e;
    // A new evaluator does not know names such as pi, which some rows use, so the built-in
    // variables are defined first. Being local, it also keeps the x of one row out of the next.
    defineBuiltInVariables(e, settingsNow());
    // Each setup line is evaluated and stored in order, so that a name it defines, such as x = 3,
    // exists when the typed line is read.
    for (const QString &line : setup) {
        e.setExpression(e.normalizeInput(line, settingsNow()));
        e.evaluateAndStoreAns(settingsNow());
        QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    }
    e.setExpression(e.normalizeInput(typed, settingsNow()));
    const Quantity result = e.evaluateAndStoreAns(settingsNow());
    QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    // The setting is written before the entry is made, as settingsNow() passes it into the entry's
    // context. The function gets the same value as an argument too, so the two sources agree.
    Settings::instance()->simplifyResultExpressions = simplify;
    const HistoryEntry entry(typed, result, e.interpretedExpression(), settingsNow());
    QCOMPARE(ResultDisplay::markedResultLine(entry, &e, lines, simplify, settingsNow()), marked);
}

void TestResultDisplay::markedLinesCarryData()
{
    Session session;
    Evaluator *e = session.evaluator.get();
    // Only the second line has a simplified form to mark. The first defines x, which the second
    // needs, and the last is plain arithmetic, so a single marked block is expected.
    const QStringList typed{"x = 3", "2*x + 3*x", "1+2"};
    for (const QString &text : typed) {
        e->setExpression(e->normalizeInput(text, settingsNow()));
        const Quantity result = e->evaluateAndStoreAns(settingsNow());
        session.addHistoryEntry(HistoryEntry(text, result, e->interpretedExpression(), settingsNow()));
    }
    ResultDisplay display;
    display.setSession(&session);
    // Walks the whole document, since a mark belongs to a block and not to an entry. The cast
    // skips blocks without data and those that hold a test's probe.
    auto markedBlocks = [&display] {
        QStringList texts;
        for (QTextBlock b = display.document()->firstBlock(); b.isValid(); b = b.next()) {
            const auto *data = dynamic_cast<SyntaxHighlightBlockData *>(b.userData());
            if (data && data->isSimplifiedExpression)
                texts << b.text();
        }
        return texts;
    };
    QCOMPARE(markedBlocks(), QStringList{"= 5 · x"});

    // The appending path marks too.
    e->setExpression(e->normalizeInput(QStringLiteral("4*x - x"), settingsNow()));
    const Quantity result = e->evaluateAndStoreAns(settingsNow());
    session.addHistoryEntry(
        HistoryEntry(QStringLiteral("4*x - x"), result, e->interpretedExpression(), settingsNow()));
    // Setting the probe replaces the data the first block had. That block is the line "x = 3",
    // which carries no mark, so the list of marked lines is not affected.
    display.document()->firstBlock().setUserData(new Probe);
    display.refresh();
    QVERIFY(hasProbe(display.document()->firstBlock()));
    QCOMPARE(markedBlocks(), (QStringList{"= 5 · x", "= 3 · x"}));
}

void TestResultDisplay::comparableLine_data()
{
    // The comparable form drops ordinary, no-break and thin spaces, tabs, commas and also the
    // decimal point, and turns the minus sign U+2212 into "-". It serves to tell whether two lines
    // show the same digits and is not a number: "= −1 234.5" becomes "=-12345".
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("comparable");
    QTest::newRow("no-break space and minus") << QStringLiteral("= \u22121\u00A0234.5") << "=-12345";
    QTest::newRow("commas and tabs") << "= 1,000\t2" << "=10002";
    QTest::newRow("thin space") << QStringLiteral("= 1\u2009000") << "=1000";
}

void TestResultDisplay::comparableLine()
{
    QFETCH(QString, line);
    QFETCH(QString, comparable);
    QCOMPARE(ResultDisplay::comparableLine(line), comparable);
}

void TestResultDisplay::clipboardText_data()
{
    // The copied text has no "= " in front, an ASCII minus sign, and a no-break space before the
    // unit, so that number and unit stay together where they are pasted.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("unit after digit") << "5 [km]" << QStringLiteral("5\u00A0[km]");
    QTest::newRow("negative with unit") << "-5 [km]" << QStringLiteral("-5\u00A0[km]");
    QTest::newRow("negative number") << "-3" << "-3";
    QTest::newRow("plain number") << "1/4" << "0.25";
}

void TestResultDisplay::clipboardText()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    Evaluator e;
    defineBuiltInVariables(e, settingsNow());
    e.setExpression(e.normalizeInput(typed, settingsNow()));
    const Quantity value = e.evaluate(settingsNow());
    QVERIFY2(e.error().isEmpty(), qPrintable(e.error()));
    QCOMPARE(ResultDisplay::resultClipboardText(value, settingsNow()), text);
}

// ---- export, scrolling, fonts, state -------------------------------------------------------------------

void TestResultDisplay::exportHtml()
{
    Session session;
    session.addHistoryEntry(storedEntry(QStringLiteral("first calculation"), QStringLiteral("= 11")));
    session.addHistoryEntry(storedEntry(QStringLiteral("second calculation"), QStringLiteral("= 22")));
    ResultDisplay display;
    display.setSession(&session);
    // The colours are applied before the export, so the page and the palette checked at the end
    // use the same scheme.
    display.rehighlight();
    QByteArray exported;
    // The export hands out its bytes in blocks and goes on as long as the writer returns true. The
    // blocks are joined before decoding, since a block may end within a character of several
    // bytes.
    QVERIFY(display.exportHtml([&exported](QByteArrayView block) {
        exported += block;
        return true;
    }));
    const QString html = QString::fromUtf8(exported);
    // The coloured runs split the lines into spans; the text read back from
    // the HTML holds every line.
    QTextDocument parsed;
    parsed.setHtml(html);
    const QString text = parsed.toPlainText();
    QVERIFY(text.contains(QLatin1String("first calculation")));
    QVERIFY(text.contains(QLatin1String("second calculation")));
    QVERIFY(text.contains(QLatin1String("= 11")));
    QVERIFY(text.contains(QLatin1String("= 22")));
    // The name has the form "#rrggbb". It has to appear in the page and match the view's own base
    // colour, so that the exported text keeps its contrast.
    const QString background = display.syntaxHighlighter()->scheme().color(ColorScheme::Background).name();
    QVERIFY(html.contains(background));
    QCOMPARE(display.palette().color(QPalette::Base).name(), background);
}

namespace {

// text as a text stream in text mode writes it to a file in UTF-8, as the
// export has written its text.
QByteArray streamedBytes(const QString &text)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Text mode matters on Windows, where it turns each "\n" into "\r\n". Without it the expected
    // bytes would differ from those of a file written in text mode on that platform.
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&buffer);
    out << text;
    // The stream keeps text in a buffer of its own. Without the flush the array could be returned
    // short or empty.
    out.flush();
    return bytes;
}

// Typed lines evaluated one after the other into session's history.
void enterLines(Session &session, const QStringList &typed)
{
    // One evaluator serves all lines, so a name or function defined in one line can be used by
    // those after it, as with "x = 3" before "2*x + 3*x" or "f(x) = x^2" before "f(1234567)".
    Evaluator *e = session.evaluator.get();
    for (const QString &text : typed) {
        e->setExpression(e->normalizeInput(text, settingsNow()));
        const Quantity result = e->evaluateAndStoreAns(settingsNow());
        session.addHistoryEntry(HistoryEntry(text, result, e->interpretedExpression(), settingsNow()));
    }
}

// Entries that carry their stored lines, each a line and a result line.
void addStoredEntries(Session &session, const QList<QPair<QString, QString>> &entries)
{
    for (const auto &[line, result] : entries)
        session.addHistoryEntry(storedEntry(line, result));
}

// The entries and the display settings of an export fixture (see
// exportMatchesView_data).
void fillExportFixture(const QString &fixture, Session &session, ResultDisplayOptions &options)
{
    // The options are filled in here, before the caller builds its display from them. A change
    // made later would reach the export and not the view it is compared with.
    options.simplifyResultExpressions = true;
    if (fixture == QLatin1String("empty"))
        return;
    const QStringList calculations{"x = 3", "2*x + 3*x", "1+2", "pi/2", "4*x - x"};
    if (fixture == QLatin1String("digit groups")) {
        // These options change how digits are set apart, in fractions as well. The lines below
        // bring the kinds of number this can touch: decimal, hexadecimal, binary, a function
        // argument, an angle, a time of day and a line that already has its groups.
        options.highlight.digitGrouping = 2;
        options.highlight.digitGroupingIntegerPartOnly = false;
        enterLines(session, {"1234567.891 * 2", "0x1F2A3B + 0b1011011", "f(x) = x^2", "f(1234567)", "sin²(30°)",
                             "12:34:56 + 1", "2 + [3]"});
        addStoredEntries(session, {{"7654321", "= 7 654 321.123 4"}});
        return;
    }
    if (fixture == QLatin1String("markup and line breaks")) {
        // The characters here need care in at least one format: "<", "&" and quotes in HTML,
        // carriage returns and the separators U+2028 and U+2029 as line ends, U+FDD0 as a
        // noncharacter, one character beyond 16 bits, and half of such a pair, which has no valid
        // form in UTF-8.
        addStoredEntries(session, {{"a<b & \"c\" > 'd'", "= 1"},
                                   {"x\u00A0y\tz", "= 2\u00A0[m]"},
                                   {"p\u2028q", "= 3"},
                                   {"r\rs", "= 4"},
                                   {"t\r\nu", "= 5"},
                                   {"v\u2029w", "= 6"},
                                   {"y\uFDD0z", "= 7"},
                                   {"trailing\r", "= 8"},
                                   {QStringLiteral("\U0001F600 + 1"), "= 9"},
                                   {QStringLiteral("lone ") + QChar(0xD800) + QStringLiteral(" half"), "= 10"}});
        return;
    }
    if (fixture == QLatin1String("right to left")) {
        // The writing direction of a line depends on its text. The lines cover a start in Latin
        // order with Arabic or Hebrew at the end, a line wholly in Hebrew, and one where only the
        // invisible mark U+200F at the start sets the direction.
        addStoredEntries(session, {{"2 + 3 ? \u0645\u0631\u062D\u0628\u0627", "= 5"},
                                   {"\u05E9\u05DC\u05D5\u05DD", "= 1"},
                                   {"\u200F1+1", "= 2"},
                                   {"1+1 ? abc \u05D0", "= 2"}});
        return;
    }
    if (fixture == QLatin1String("first line empty")) {
        // The document then begins with an empty block, the place where a start of the text is
        // easily taken for no text at all or a line break is lost.
        addStoredEntries(session, {{QString(), "= 1"}});
        for (int k = 0; k < 3; ++k)
            session.addHistoryEntry(numberedEntry(k));
        return;
    }
    // This fixture and the next only change options. They do not return, so they go on to the
    // common entries at the end of the function.
    if (fixture == QLatin1String("highlighting off"))
        options.highlight.syntaxHighlighting = false;
    if (fixture == QLatin1String("equal colours")) {
        // One colour for numbers, results and variables, another for
        // operators and separators: runs of equal colour are one span.
        ColorScheme scheme = activeColorScheme(options.highlight.colorSchemeName, options.highlight.customColorSchemeJson);
        // Only the scheme's entries are made equal; the text is still split by role. Neighbouring
        // runs of different roles then have one colour, and the export has to merge them into one
        // span the way Qt's writer does.
        scheme.colors[ColorScheme::Result] = scheme.color(ColorScheme::Number);
        scheme.colors[ColorScheme::Variable] = scheme.color(ColorScheme::Number);
        scheme.colors[ColorScheme::Separator] = scheme.color(ColorScheme::Operator);
        // The changed scheme travels inside the options, as the custom scheme in its JSON form.
        // The display reads it from there like any other scheme, and the export gets the scheme
        // from the display.
        options.highlight.colorSchemeName = customColorSchemeName;
        options.highlight.customColorSchemeJson =
            QString::fromUtf8(QJsonDocument(scheme.toJson()).toJson(QJsonDocument::Compact));
    }
    // Calculations whose simplified lines the view marks, stored lines with
    // a no-break space before a unit, and numbered entries.
    enterLines(session, calculations);
    session.addHistoryEntry(
        linesEntry(QStringLiteral("1:30"), Quantity(1), {QStringLiteral("90\u00A0[min]"), QStringLiteral("= 5400\u00A0s")}));
    // Together with the five calculations and the stored entry this makes 26 entries. Runs of 7
    // then end in a short run of 5, and runs of 5 in a run of a single entry, so the joins between
    // runs and the last partial run are both covered.
    for (int k = 0; k < 20; ++k)
        session.addHistoryEntry(numberedEntry(k));
}

} // namespace

void TestResultDisplay::exportMatchesView_data()
{
    // Entries exported a batch at a time give the bytes of the view's own
    // document as Qt exports it (HTML) or as its plain text is written,
    // whatever the length of the batches and whatever the entries hold.
    QTest::addColumn<bool>("html");
    // The number of entries handled in one batch. It must not show in the output: each length is
    // compared with the same document of the view.
    QTest::addColumn<int>("runLength");
    QTest::addColumn<QString>("fixture");
    for (const bool html : {false, true}) {
        const QString kind = html ? QStringLiteral("HTML, ") : QStringLiteral("plain text, ");
        // Each fixture is used once per format, with the format put in front of the row's name so
        // that the names stay distinct. newRow() copies the name, so the temporary string may go
        // at the end of the statement.
        const auto row = [&](const char *name, int runLength, const char *fixture) {
            QTest::newRow(qPrintable(kind + QLatin1String(name))) << html << runLength << QString::fromUtf8(fixture);
        };
        row("runs of 1", 1, "calculations");
        row("runs of 7", 7, "calculations");
        row("one run", HistoryExportRunLength, "calculations");
        row("empty history", 7, "empty");
        row("digit groups", 3, "digit groups");
        row("markup and line breaks", 3, "markup and line breaks");
        row("right to left", 3, "right to left");
        row("first line empty", 3, "first line empty");
        row("highlighting off", 5, "highlighting off");
        row("equal colours", 5, "equal colours");
    }
}

void TestResultDisplay::exportMatchesView()
{
    QFETCH(bool, html);
    QFETCH(int, runLength);
    QFETCH(QString, fixture);
    Session session;
    ResultDisplayOptions options = ResultDisplayOptions::fromRecord(*Settings::instance());
    fillExportFixture(fixture, session, options);
    // The display is built from the same options the export gets below. With its own defaults it
    // could differ in grouping or colours, and the comparison would say nothing about the export.
    ResultDisplay display(nullptr, options);
    display.setSession(&session);
    // The view shows a limited number of entries while the export writes the whole history. The
    // bytes can only be equal if all entries are on show, so a fixture must stay within the view's
    // maximum.
    QCOMPARE(display.shownEntryCount(), session.historySize());
    const bool empty = session.historySize() == 0;

    QByteArray exported;
    const ByteBlockWriter collect = [&exported](QByteArrayView block) {
        exported += block;
        return true;
    };
    if (html) {
        QVERIFY(writeHistoryHtml(session, options, display.syntaxHighlighter()->scheme(), collect, runLength));
        // Qt's own export of the view's document is the reference, so the expected bytes need no
        // upkeep by hand when Qt changes its HTML.
        QCOMPARE(exported, streamedBytes(display.syntaxHighlighter()->asHtml()));
    } else {
        QVERIFY(writeHistoryPlainText(session, options.highlight.context, collect, runLength));
        // The reference text comes from toPlainText(), which turns no-break spaces into ordinary
        // ones. That is why the check below looks for "= 5400 s" although the entry stores a
        // no-break space before the unit.
        QCOMPARE(exported, streamedBytes(display.document()->toPlainText()));
    }
    if (fixture == QLatin1String("calculations"))
        QVERIFY(exported.contains(html ? "5400" : "= 5400 s"));
    // A writer that refuses a block stops the export.
    int offered = 0;
    // Refuses the first block and counts how often it is asked, which shows both that the export
    // reports the failure and that it does not go on after it.
    const ByteBlockWriter refuse = [&offered](QByteArrayView) {
        ++offered;
        return false;
    };
    const bool completed =
        html ? writeHistoryHtml(session, options, display.syntaxHighlighter()->scheme(), refuse, runLength)
             : writeHistoryPlainText(session, options.highlight.context, refuse, runLength);
    // Only an empty plain text has no block to refuse.
    QCOMPARE(completed, !html && empty);
    // One block at the most is offered, since the first refusal ends the export. HTML has a page
    // frame to write even for an empty history; plain text then has nothing to offer.
    QCOMPARE(offered, html || !empty ? 1 : 0);
}

void TestResultDisplay::exportKeepsTextOfObjectMarks()
{
    // A run of text that holds an object replacement character keeps its
    // text in the page, which Qt's writer drops whole.
    Session session;
    session.addHistoryEntry(storedEntry(QStringLiteral("a\uFFFCb + 1"), QStringLiteral("= 2")));
    ResultDisplayOptions options = ResultDisplayOptions::fromRecord(*Settings::instance());
    ResultDisplay display(nullptr, options);
    display.setSession(&session);
    QByteArray exported;
    QVERIFY(writeHistoryHtml(session, options, display.syntaxHighlighter()->scheme(), [&exported](QByteArrayView block) {
        exported += block;
        return true;
    }));
    // The run is looked for from the mark onwards, as the letter before it may stand in another
    // span of the page.
    const QByteArray run = QStringLiteral("\uFFFCb + 1").toUtf8();
    QVERIFY(exported.contains(run));
    // Shows that Qt's writer loses this text. The two outputs differ for such a line, so it is
    // tested here and is not one of the fixtures of exportMatchesView().
    QVERIFY(!display.syntaxHighlighter()->asHtml().toUtf8().contains("b + 1"));
}

void TestResultDisplay::scrollPositions()
{
    ResultDisplay display;
    // Block -1 stands for "no position", which is what a display without a session returns.
    // Restoring it has to leave the view where it is.
    QCOMPARE(display.scrollPosition(), (ScrollAnchor{-1, 0}));
    display.restoreScrollPosition({-1, 0});
    QCOMPARE(display.verticalScrollBar()->value(), 0);

    Session session;
    for (int k = 0; k < 60; ++k)
        session.addHistoryEntry(numberedEntry(k));
    // Small enough that 60 entries, 180 lines, need scrolling, and wide enough that the short
    // lines do not wrap. One line is then one step of the scroll bar, and block numbers and scroll
    // values agree below.
    display.resize(300, 200);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.setSession(&session);
    QScrollBar *bar = display.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);

    // Values outside the range are allowed and brought to the nearest end, so INT_MAX is a way to
    // ask for the end without knowing the maximum.
    display.setScrollValue(INT_MAX);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(display.scrollButton()->isHidden());
    display.setScrollValue(-5);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!display.scrollButton()->isHidden());
    display.setScrollValue(bar->maximum() + 10);
    QCOMPARE(bar->value(), bar->maximum());

    // Block 30 at the top; a position taken there comes back after a move.
    display.restoreScrollPosition({30, 0});
    QCOMPARE(display.scrollPosition(), (ScrollAnchor{30, 0}));
    display.scrollToTop();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(), 0);
    display.restoreScrollPosition({30, 0});
    // The restored position is set at once, without an animation, unlike scrollToTop() above it.
    QCOMPARE(bar->value(), 30);
    display.scrollLines(3);
    QCOMPARE(bar->value(), 33);
    display.scrollLineUp();
    QCOMPARE(bar->value(), 32);
    display.scrollLineDown();
    QCOMPARE(bar->value(), 33);
    // The step is worked out from the present viewport height and the font, since the number of
    // visible lines depends on the fonts of the machine that runs the test.
    const int page =
        DisplayGeometry::pageAnimationLines(display.viewport()->height(), display.fontMetrics().lineSpacing());
    display.scrollPageDown();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(), 33 + page);
    display.scrollPageUp();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(), 33);
    // A block past the end of the document, as a position kept from a longer history may name,
    // leads to the end of the view.
    display.restoreScrollPosition({100000, 0});
    QCOMPARE(bar->value(), bar->maximum());
    display.scrollToTop();
    QVERIFY(animationEnds(display));
    QVERIFY(!display.scrollButton()->isHidden());
    display.scrollButton()->click();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(display.scrollButton()->isHidden());

    // The button sits in the lower right corner of the text area.
    const QRect area = display.viewport()->geometry();
    const QPoint corner = display.scrollButton()->geometry().bottomRight();
    QVERIFY(area.contains(corner));
    // QRect::bottom() is the last row inside the rectangle on both sides, so the difference is the
    // plain gap of 10 pixels.
    QCOMPARE(area.bottom() - corner.y(), 10);
    QVERIFY(display.scrollButton()->geometry().right() < area.right());

    // Nothing to scroll: no button.
    Session small;
    small.addHistoryEntry(numberedEntry(0));
    display.setSession(&small);
    QCOMPARE(bar->maximum(), 0);
    QVERIFY(display.scrollButton()->isHidden());
}

// A position inside a block that wraps over several lines survives a
// move away and back.
void TestResultDisplay::scrollPositionInsideWrappedBlock()
{
    Session session;
    for (int k = 0; k < 20; ++k)
        session.addHistoryEntry(numberedEntry(k));
    // 600 digits without a space are far wider than the 250 pixel window, so this one block covers
    // several lines. A scroll bar that counts lines then no longer matches the block numbers.
    session.addHistoryEntry(storedEntry(QString(600, QLatin1Char('7')), QStringLiteral("= 1")));
    for (int k = 21; k < 60; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.resize(250, 200);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.setSession(&session);

    const int block = 60; // the long line of entry 20
    const QTextBlock wrapped = display.document()->findBlockByNumber(block);
    display.document()->documentLayout()->blockBoundingRect(wrapped); // lays it out
    // At least four lines are needed, so that a position in the third line still has a line of the
    // same block below it.
    QVERIFY(wrapped.layout()->lineCount() >= 4);
    const int lineHeight = int(wrapped.layout()->lineAt(0).height());
    // Two pixels into the third line of the block. The view starts at whole lines, so the scroll
    // bar has to stand two lines past the block's first line.
    display.restoreScrollPosition({block, 2 * lineHeight + 2});
    QCOMPARE(display.verticalScrollBar()->value(), wrapped.firstLineNumber() + 2);
    const ScrollAnchor taken = display.scrollPosition();
    QCOMPARE(taken.block, block);
    // The offset read back may be a little smaller than the one asked for, because the view starts
    // at the top of a line. It still has to lie in the same line, past the first line's height.
    QVERIFY(taken.offset > lineHeight && taken.offset <= 2 * lineHeight + 2);

    display.scrollToTop();
    QVERIFY(animationEnds(display));
    QCOMPARE(display.scrollPosition(), (ScrollAnchor{0, 0}));
    display.restoreScrollPosition(taken);
    // The position is compared with the one read back and not with the one first asked for, since
    // only the former is already aligned to a line.
    QCOMPARE(display.scrollPosition(), taken);
}

// Where a line may wrap: between its elements (after a separator and its
// space, at an operator with its spaces, before a unit), never inside a
// number, whose digit groups are the places it wraps at when it must.
void TestResultDisplay::wrapPlaces_data()
{
    // A place lies after the space or separator that precedes it, so the white space stays at the
    // end of the upper line and the next line starts with a visible character.
    QTest::addColumn<QString>("marked");
    QTest::newRow("a list of numbers without grouping")
        << QStringLiteral("= |{3^333^333.^333^333^333^333^333^333^3; |222^222^222.^222^222^222^222^222^222^22}");
    // Groups that are already written with spaces are taken as they stand. Here the fraction is
    // grouped too: "123 45" breaks after its space and not after each third digit from there.
    QTest::newRow("groups of spaces") << QStringLiteral("= |1 ^234 ^567.^123 ^45");
    QTest::newRow("comma groups, an ungrouped fraction") << QStringLiteral("= |1,^234,^567.^123^45");
    // The roles of point and comma are swapped against the row before: the point separates groups
    // and the comma starts the fraction. The digits on both sides get places in either case.
    QTest::newRow("a decimal comma") << QStringLiteral("= |1.^234.^567,^123.^45");
    // Digits without separators are counted from the right, so the short group comes first:
    // 0xFFFFFFFFFF gives FF, FFFF and FFFF. The prefix "0x" is not parted from its digits.
    QTest::newRow("hexadecimal by four") << QStringLiteral("= |0xFF^FFFF^FFFF");
    // The fraction is counted from the point to the right, which leaves the short group, the
    // single 3, at its end. The exponent "e-7" follows that digit without a place before or inside
    // it.
    QTest::newRow("an exponent stays with its number") << QStringLiteral("= |3.^333^333^333^3e-7");
    QTest::newRow("a power of ten stays with its number") << QStringLiteral(u"= |1.^234^5×10⁻⁷");
    QTest::newRow("operators with their spaces") << QStringLiteral("= |12^345 |+ |67^890i");
    QTest::newRow("a unit") << QStringLiteral("= |9^828.^032 |m");
    QTest::newRow("a minus sign stays with its number") << QStringLiteral(u"= |{−1^234; |−5}");
    QTest::newRow("a separator without a space") << QStringLiteral("= |{1;|2}");
    QTest::newRow("no-break spaces between groups")
        << QStringLiteral(u"= |1\u00A0^234\u202F^567");
    // A comma between letters is neither a separator with its space nor part of a number, so "y,z"
    // stays in one piece.
    QTest::newRow("a line without digits") << QStringLiteral("= |x |+ |y,z |m");
}

void TestResultDisplay::wrapPlaces()
{
    QFETCH(QString, marked);
    const MarkedLine line = unmarked(marked);
    const ResultLineBreaks breaks = resultLineBreaks(line.text);
    QCOMPARE(breaks.betweenElements, line.between);
    QCOMPARE(breaks.withinNumbers, line.groups);
}

// The end of each line, in a face where every character is one unit wide
// and a line holds `width` of them: the last place between elements that
// fits, unless the number past it would not fit a line of its own either.
void TestResultDisplay::lineEnds_data()
{
    // `starts` lists the offsets at which the lines begin in the text without its marks. The first
    // is 0, and the end of one line is the start of the next.
    QTest::addColumn<QString>("marked");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<qsizetype>>("starts");
    QTest::newRow("a list wraps after its separator") << QStringLiteral("= |{333; |222}") << 8
                                                      << QList<qsizetype>{0, 8};
    QTest::newRow("a number that fits a line moves to the next")
        << QStringLiteral("= |12^345") << 5 << QList<qsizetype>{0, 2};
    // The number has 10 digits and would not fit a line of 6 either, so moving it down would gain
    // nothing. It starts after "= " and is cut at the group place 6, which leaves "567890",
    // exactly one line.
    QTest::newRow("a number wider than a line starts at once, cut at a group")
        << QStringLiteral("= |1^234^567^890") << 6 << QList<qsizetype>{0, 6};
    // The second line could hold characters 6 to 12, just the rest of the number, but that would
    // part the ";" from it. It ends at the group place 9 instead, and the last line "890; 5" fills
    // its 6 characters.
    QTest::newRow("the rest of a cut number, then the next element")
        << QStringLiteral("= |1^234^567^890; |5") << 6 << QList<qsizetype>{0, 6, 9};
    // The first group "0xFFFF" has 6 characters, more than the line. After the break at 2 the line
    // is cut by width at 6, then the group place at 8 is used again and the last four digits fit.
    QTest::newRow("a group wider than the line is cut where the line ends")
        << QStringLiteral("= |0xFFFF^FFFF") << 4 << QList<qsizetype>{0, 2, 6, 8};
}

void TestResultDisplay::lineEnds()
{
    QFETCH(QString, marked);
    QFETCH(int, width);
    QFETCH(QList<qsizetype>, starts);
    const MarkedLine line = unmarked(marked);
    const ResultLineBreaks breaks = resultLineBreaks(line.text);
    QCOMPARE(breaks.betweenElements, line.between);
    QCOMPARE(breaks.withinNumbers, line.groups);
    const qsizetype length = line.text.size();
    // Stands in for measuring with a font: the range runs from `from` up to but not including
    // `to`, and fits when it has at most `width` characters.
    const FitsOneLine fits = [width](qsizetype from, qsizetype to) { return to - from <= width; };
    QList<qsizetype> laidOut;
    // Each end becomes the next start, so the loop only finishes if resultLineEnd() returns a
    // place past its start. The third argument is where the line is full, capped at the end of the
    // text for the last line.
    for (qsizetype start = 0; start < length;) {
        laidOut.append(start);
        start = resultLineEnd(breaks, start, std::min(start + width, length), length, fits);
    }
    QCOMPARE(laidOut, starts);
}

// The display's own lines of a long result, in a view whose lines hold the
// given share of the widest number of the line (measured in the view's font):
// every line after the first starts at a marked place, so no number that
// fits a line is cut and a wider one is cut at its groups only.
void TestResultDisplay::numbersStayWhole_data()
{
    // `share` sets the width of a line in units of the widest number. Above 1 each number fits a
    // line of its own; below 1 the widest one has to be cut. `minimumLines` makes sure the text
    // wrapped at all.
    QTest::addColumn<QString>("marked");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("minimumLines");
    QTest::newRow("a list, each number fitting a line")
        << QStringLiteral("= {3333333.3333333333333333333; |222222222.22222222222222222222; "
                          "|27272727.272727272727272727273; |3076923.0769230769230769230769; "
                          "|294117.64705882352941176471; |31578947.368421052631578947368; "
                          "|304347826.08695652173913043478; |2758620.6896551724137931034483}")
        << 1.3 << 5;
    // No "|" is marked, although an element place follows "= ". The number is wider than the line
    // and has to start on the first one, and the last check of the test depends on this empty
    // list.
    QTest::newRow("a number wider than the line")
        << QStringLiteral("= 1^234^567^890^123^456^789^012^345^678^901^234^567^890.^123^456^789^012") << 0.3 << 4;
    // The spaces inside the numbers are left unmarked on purpose. They are places to wrap at only
    // when a number is too wide, and at 1.6 times the widest number none is, so a line starting
    // there fails the test.
    QTest::newRow("grouped numbers beside each other")
        << QStringLiteral("= {1 234 567.123 45; |9 876 543.210 98; |1 111 111.111 11}") << 1.6 << 2;
}

void TestResultDisplay::numbersStayWhole()
{
    QFETCH(QString, marked);
    QFETCH(double, share);
    QFETCH(int, minimumLines);
    const MarkedLine line = unmarked(marked);
    Session session;
    session.addHistoryEntry(linesEntry(QStringLiteral("x"), Quantity(1), {QStringLiteral("x"), line.text}));
    ResultDisplay display;
    QVERIFY(showOver(display, session, QSize(400, 400)));

    // The widest number of the line in the view's font.
    const QFontMetricsF metrics(display.document()->defaultFont());
    // The width is measured in the document's own font, so the case is the same on machines with
    // other fonts. The ranges come from the function under test and end one past the last
    // character.
    qreal widest = 0;
    for (const auto &[start, end] : resultLineBreaks(line.text).numbers)
        widest = std::max(widest, metrics.horizontalAdvance(line.text.mid(start, end - start)));
    QVERIFY(widest > 0);
    const qreal margin = display.document()->documentMargin();
    const int room = int(std::ceil(widest * share));
    // The difference between display and viewport is what frame, margins and scroll bar take.
    // Adding the document's margin on both sides leaves `room` pixels for the text itself.
    display.resize(display.width() - display.viewport()->width() + room + int(std::ceil(2 * margin)), 400);
    QApplication::processEvents();

    const QTextBlock block = display.document()->findBlockByNumber(1);
    QCOMPARE(block.text(), line.text);
    // Asking for the block's rectangle makes the document lay the block out at the new width. The
    // lines of its layout could otherwise still be those of the old one.
    display.document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    QVERIFY2(layout->lineCount() >= minimumLines, qPrintable(QString::number(layout->lineCount())));
    QList<qsizetype> allowed = line.between + line.groups;
    QStringList shown;
    for (int k = 0; k < layout->lineCount(); ++k) {
        const QTextLine l = layout->lineAt(k);
        shown << line.text.mid(l.textStart(), l.textLength());
        // One pixel more is allowed, as the widths are fractions and the room was rounded to whole
        // pixels. The message lists the lines so far, which shows where a wrong break was made.
        QVERIFY2(l.naturalTextWidth() <= room + 1, qPrintable(shown.join(QStringLiteral(" / "))));
        if (k > 0)
            QVERIFY2(allowed.contains(l.textStart()), qPrintable(shown.join(QStringLiteral(" / "))));
    }
    // A number wider than the line starts on the first line, after "= ".
    if (line.between.isEmpty())
        QVERIFY2(layout->lineAt(0).textLength() > 2, qPrintable(shown.join(QStringLiteral(" / "))));
}

// A view sent to its end stays at its end when its viewport becomes lower
// or its long lines wrap anew, until it is scrolled elsewhere; then the
// view keeps the top line it shows. The history ends with long lines, so
// that the last screen wraps.
void TestResultDisplay::endKeptWhileViewChanges_data()
{
    // `scrolled` is a movement made after the view went to its end; empty means none. `atEnd` is
    // whether the view is then still expected to follow its end.
    QTest::addColumn<QString>("scrolled");
    QTest::addColumn<QSize>("resizeBy");
    QTest::addColumn<bool>("atEnd");
    QTest::newRow("lower") << QString() << QSize(0, -60) << true;
    // A narrower view makes each of the long lines take more lines. The end of the document moves
    // down without a new entry, and the view has to follow it.
    QTest::newRow("narrower") << QString() << QSize(-80, 0) << true;
    QTest::newRow("narrower and lower") << QString() << QSize(-80, -60) << true;
    QTest::newRow("line up, then lower") << QStringLiteral("line up") << QSize(0, -60) << false;
    QTest::newRow("to the top, then lower") << QStringLiteral("top") << QSize(0, -60) << false;
    QTest::newRow("position, then lower") << QStringLiteral("position") << QSize(0, -60) << false;
}

void TestResultDisplay::endKeptWhileViewChanges()
{
    QFETCH(QString, scrolled);
    QFETCH(QSize, resizeBy);
    QFETCH(bool, atEnd);
    Session session;
    for (int k = 0; k < 40; ++k)
        session.addHistoryEntry(numberedEntry(k));
    for (int k = 0; k < 4; ++k)
        session.addHistoryEntry(storedEntry(QString(300, QLatin1Char('7')), QStringLiteral("= %1").arg(k)));
    ResultDisplay display;
    const QSize size(300, 260);
    QVERIFY(showOver(display, session, size));
    QScrollBar *bar = display.verticalScrollBar();

    display.setScrollValue(INT_MAX);
    QCOMPARE(bar->value(), bar->maximum());
    // Going to the end sets this state, and it is kept apart from the scroll value: after a resize
    // the old value may no longer be the maximum although the user never left the end.
    QVERIFY(display.isKeptAtEnd());
    if (scrolled == QLatin1String("line up")) {
        display.scrollLineUp();
    } else if (scrolled == QLatin1String("top")) {
        display.scrollToTop();
        QVERIFY(animationEnds(display));
    } else if (scrolled == QLatin1String("position")) {
        display.restoreScrollPosition({10, 0});
    }
    // Taken after the extra movement. The rows that leave the end change only the height, so no
    // line wraps anew and the same scroll value still means the same top line.
    const int before = bar->value();
    const int maximumBefore = bar->maximum();
    QCOMPARE(display.isKeptAtEnd(), atEnd);

    display.resize(size + resizeBy);
    QCoreApplication::processEvents();
    if (atEnd) {
        // If the resize left the range as it was, a view that does nothing would pass too. The
        // check turns such a setup into a failure instead of an empty success.
        QVERIFY2(bar->maximum() != maximumBefore, "the range must change for the case to show anything");
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(display.scrollButton()->isHidden());
    } else {
        QCOMPARE(bar->value(), before);
        QVERIFY(bar->value() < bar->maximum());
    }
}

void TestResultDisplay::fontSteps()
{
    ResultDisplay display;
    QFont f = display.font();
    // 8 and 96 points are the ends of the range, and both belong to it. A step outward there
    // leaves the size alone, and a step inward moves it by one point.
    f.setPointSize(8);
    display.setFont(f);
    display.decreaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 8);
    display.increaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 9);
    f.setPointSize(96);
    display.setFont(f);
    display.increaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 96);
    display.decreaseFontPointSize();
    QCOMPARE(display.font().pointSize(), 95);
}

void TestResultDisplay::mouseAndState()
{
    Session session;
    for (int k = 0; k < 3; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    display.resize(300, 300);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.setSession(&session);
    QVERIFY(display.isReadOnly());
    QCOMPARE(display.focusPolicy(), Qt::NoFocus);

    QSignalSpy clicks(&display, &ResultDisplay::clicked);
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseRelease(display.viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mousePress(display.viewport(), Qt::RightButton, {}, QPoint(20, 5));
    // A full left click and a right press that is not yet released add up to two signals.
    QCOMPARE(clicks.count(), 2);

    // The entry map: separators belong to no entry.
    const QPoint onFirst(20, display.cursorRect(QTextCursor(display.document()->firstBlock())).center().y());
    QCOMPARE(display.entryAt(onFirst), 0);
    const QTextBlock separator = display.document()->findBlockByNumber(5);
    const QTextCursor cursor(separator);
    const QPoint onSeparator(20, display.cursorRect(cursor).center().y());
    // Block 5 is the separator after entry 1, as blocks 3 and 4 are its two lines. A point on it
    // gives -1, the same answer as a point on no entry.
    QCOMPARE(display.entryAt(onSeparator), -1);
    const QPoint onThird(20, display.cursorRect(QTextCursor(display.document()->findBlockByNumber(7))).center().y());
    QCOMPARE(display.entryAt(onThird), 2);

    // The edited entry is highlighted, line by line.
    display.setEditedEntry(1);
    QCOMPARE(display.currentEditedEntry(), 1);
    // One selection per line of the entry, without the separator. Each has its own cursor, so the
    // order of the lines can be checked.
    QCOMPARE(display.extraSelections().size(), 2);
    QCOMPARE(display.extraSelections().constFirst().cursor.block().text(), QStringLiteral("e1"));
    display.setEditedEntry(-1);
    QVERIFY(display.extraSelections().isEmpty());

    // Text keeps 8 px from the sides: the document margin plus the viewport's.
    const QRect before = display.viewport()->geometry();
    // A document margin of 12 already exceeds the 8 pixels wanted, so the viewport adds none and
    // this is the reference. With 3 it has to add 5 on each side, which makes the viewport 10
    // pixels narrower.
    display.document()->setDocumentMargin(12);
    display.updateViewportMargins();
    const QRect flush = display.viewport()->geometry();
    display.document()->setDocumentMargin(3);
    display.updateViewportMargins();
    const QRect wide = display.viewport()->geometry();
    QCOMPARE(wide.left() - flush.left(), 5);
    QCOMPARE(flush.width() - wide.width(), 10);
    QCOMPARE(wide.top(), flush.top());
    QCOMPARE(before.left() - flush.left(), 4); // the default margin is 4

    // A count below one is raised to 1.
    display.setSessionTabCount(0);
    QCOMPARE(display.sessionTabCount(), 1);
    display.setSessionTabCount(4);
    QCOMPARE(display.sessionTabCount(), 4);
    display.setHoverHighlightEnabled(false);
    QVERIFY(!display.isHoverHighlightEnabled());
    display.clearHoverFeedback();
    QCOMPARE(display.currentHoveredEntry(), -1);

    // No session: an empty view.
    display.setSession(nullptr);
    QCOMPARE(display.toPlainText(), QString());
    display.refresh();
    // The point lay on entry 0 before. Without a session the map of entries has to be empty as
    // well, or a click could act on an entry that no longer exists.
    QCOMPARE(display.entryAt(onFirst), -1);
}

// ---- hover actions -------------------------------------------------------------------------------------

void TestResultDisplay::hoverButtons_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("popup");
    QTest::addColumn<QByteArray>("signal");

    // The empty signal marks the one button that works without the window: it writes to the
    // clipboard itself. The others only ask for their action and pass the entry's index.
    QTest::newRow("copy") << int(ResultDisplay::CopyResult) << "Copy result" << QByteArray();
    QTest::newRow("edit") << int(ResultDisplay::EditExpression) << "Edit expression"
                          << QByteArray(SIGNAL(editHistoryEntryRequested(int)));
    QTest::newRow("settings") << int(ResultDisplay::ChangeSettings) << "Change settings"
                              << QByteArray(SIGNAL(editHistoryEntryContextRequested(int)));
    QTest::newRow("remove") << int(ResultDisplay::RemoveCalculation) << "Remove calculation"
                            << QByteArray(SIGNAL(removeHistoryEntryRequested(int)));
}

// Hovering entry 1 highlights its two lines and names the button under the
// mouse; a press on the button acts on entry 1 and starts no selection.
void TestResultDisplay::hoverButtons()
{
    QFETCH(int, action);
    QFETCH(QString, popup);
    QFETCH(QByteArray, signal);

    Session session;
    for (int k = 0; k < 3; ++k) {
        const QString expression = QStringLiteral("e%1").arg(k);
        // The value is one more than the index, so that the copied text "2" cannot be confused
        // with the index 1 that the signals carry.
        session.addHistoryEntry(linesEntry(expression, Quantity(k + 1), {expression, QStringLiteral("= %1").arg(k + 1)}));
    }
    ResultDisplay display;
    QVERIFY(showOver(display, session, QSize(320, 300)));

    moveMouse(display, onBlock(display, 3));
    QCOMPARE(display.currentHoveredEntry(), 1);
    QCOMPARE(display.extraSelections().size(), 2);
    QCOMPARE(display.extraSelections().at(1).cursor.block().text(), QStringLiteral("= 2"));
    // Action 0 stands for no button. Over the text of an entry the lines are highlighted, but the
    // popup waits until the mouse is on a button.
    QCOMPARE(display.currentHoveredAction(), 0);
    QCOMPARE(popupText(display), QString());

    const QRect button = display.actionButtonRect(1, action);
    QVERIFY(button.isValid());
    moveMouse(display, button.center());
    QCOMPARE(display.currentHoveredEntry(), 1);
    QCOMPARE(display.currentHoveredAction(), action);
    QCOMPARE(popupText(display), popup);
    QCOMPARE(display.viewport()->cursor().shape(), Qt::PointingHandCursor);

    // A known text to compare with: it has to survive the presses that only emit a signal and be
    // replaced by the copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const int position = display.textCursor().position();
    std::unique_ptr<QSignalSpy> spy;
    if (!signal.isEmpty())
        spy = std::make_unique<QSignalSpy>(&display, signal.constData());
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, button.center());
    QTest::mouseRelease(display.viewport(), Qt::LeftButton, {}, button.center());
    if (spy) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).toInt(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    } else {
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2"));
    }
    // The press is used up by the button. If it reached the text view, the text cursor would move
    // to the button's place and a drag from there could select text.
    QCOMPARE(display.textCursor().position(), position);
    QVERIFY(!display.textCursor().hasSelection());

    // Off the buttons and off the text: nothing hovered, the popup goes.
    moveMouse(display, QPoint(10, display.viewport()->height() - 3));
    QCOMPARE(display.currentHoveredEntry(), -1);
    QCOMPARE(display.currentHoveredAction(), 0);
    QCOMPARE(popupText(display), QString());
    QVERIFY(display.extraSelections().isEmpty());
}

void TestResultDisplay::pressActsOnEntryUnderIt()
{
    NumberedView view;
    QVERIFY(view.show(5, QSize(320, 400)));
    ResultDisplay &display = view.display;
    QSignalSpy removed(&display, &ResultDisplay::removeHistoryEntryRequested);

    // Entry 2 is hovered and stays so, while the press below lands on a button of entry 4 without
    // a move before it. The entry acted on has to come from the press point, as the hover state
    // may be out of date.
    moveMouse(display, onBlock(display, 6));
    QCOMPARE(display.currentHoveredEntry(), 2);
    const QPoint onFourth = display.actionButtonRect(4, ResultDisplay::RemoveCalculation).center();
    QCOMPARE(display.entryWithActionAt(onFourth), 4);
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, onFourth);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toInt(), 4);

    // Hover highlight off: a press on a button is a plain press.
    display.setHoverHighlightEnabled(false);
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, onFourth);
    QCOMPARE(removed.count(), 1);
    moveMouse(display, onBlock(display, 6));
    QCOMPARE(display.currentHoveredEntry(), -1);
    QVERIFY(display.extraSelections().isEmpty());
}

// While entry 1 is edited only its cancel button reacts.
void TestResultDisplay::editingShowsOnlyCancel()
{
    NumberedView view;
    QVERIFY(view.show(3, QSize(320, 300)));
    ResultDisplay &display = view.display;
    moveMouse(display, onBlock(display, 0));
    QCOMPARE(display.currentHoveredEntry(), 0);

    display.setEditedEntry(1);
    // Starting to edit ends the hover at once, without waiting for the next mouse move. Otherwise
    // the buttons of entry 0 would still be offered during the edit.
    QCOMPARE(display.currentHoveredEntry(), -1);
    const QRect cancel = display.actionButtonRect(1, ResultDisplay::CancelEditing);
    // Cancel takes the place of the remove button. That makes the state important: the same press
    // cancels while the entry is edited and removes it otherwise, so the test checks that no
    // removal is asked for.
    QCOMPARE(cancel, display.actionButtonRect(1, ResultDisplay::RemoveCalculation));

    QSignalSpy cancelled(&display, &ResultDisplay::cancelHistoryEditRequested);
    QSignalSpy removed(&display, &ResultDisplay::removeHistoryEntryRequested);
    QSignalSpy edited(&display, &ResultDisplay::editHistoryEntryRequested);
    moveMouse(display, display.actionButtonRect(0, ResultDisplay::EditExpression).center());
    QCOMPARE(display.currentHoveredEntry(), -1);
    QCOMPARE(display.currentHoveredAction(), 0);
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, display.actionButtonRect(0, 2).center());
    QCOMPARE(edited.count(), 0);

    moveMouse(display, cancel.center());
    QCOMPARE(display.currentHoveredAction(), int(ResultDisplay::CancelEditing));
    QCOMPARE(popupText(display), QStringLiteral("Cancel editing"));
    // Only the left button triggers an action button; the right one is left to the context menu.
    QTest::mousePress(display.viewport(), Qt::RightButton, {}, cancel.center());
    QCOMPARE(cancelled.count(), 0);
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, cancel.center());
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(removed.count(), 0);

    display.setEditedEntry(-1);
    // The mouse is on the same spot as before, and once editing has ended the spot means the
    // remove button again.
    moveMouse(display, cancel.center());
    QCOMPARE(display.currentHoveredEntry(), 1);
    QCOMPARE(display.currentHoveredAction(), int(ResultDisplay::RemoveCalculation));
}

// A viewport narrower than two button columns: no buttons, still a highlight.
void TestResultDisplay::narrowViewHighlightsWithoutButtons()
{
    Session session;
    for (int k = 0; k < 2; ++k)
        session.addHistoryEntry(numberedEntry(k));
    ResultDisplay display;
    QFont big = display.font();
    big.setPointSize(60);
    display.setFont(big);
    QVERIFY(showOver(display, session, QSize(150, 800)));
    // The button size follows the font height, with 12 pixels as the least. The check after it
    // makes sure that this font and window really leave too little room for two columns, so the
    // case does not depend on the machine's fonts unnoticed.
    const int h = std::max(12, display.fontMetrics().height());
    QVERIFY(display.viewport()->width() - h - 6 < h + 4);

    moveMouse(display, onBlock(display, 0));
    QCOMPARE(display.currentHoveredEntry(), 0);
    QVERIFY(display.extraSelections().size() >= 2); // the big lines may wrap
    QCOMPARE(display.extraSelections().constFirst().cursor.block().text(), QStringLiteral("e0"));
    for (int action = 1; action <= 4; ++action)
        QVERIFY(!display.actionButtonRect(0, action).isValid());
    // Without buttons the area they would take is an empty rectangle, so nothing is kept free or
    // painted for them.
    QCOMPARE(display.actionAreaRect(0), QRect());
}

// The round button covers the rows of the entries beneath it; those are not hovered.
void TestResultDisplay::scrollButtonCoversEntry()
{
    NumberedView view;
    QVERIFY(view.show(60, QSize(320, 200)));
    ResultDisplay &display = view.display;
    display.setScrollValue(0);
    QVERIFY(display.scrollButton()->isVisible());

    // The button is placed in the coordinates of the display while entryAt() expects those of the
    // viewport, so its position has to be mapped first.
    const QRect button(display.viewport()->mapFrom(&display, display.scrollButton()->pos()),
                       display.scrollButton()->size());
    const int covered = display.entryAt(QPoint(10, button.center().y()));
    int probeY = button.center().y();
    if (covered < 0) // the separator row: take the line above
        probeY -= display.fontMetrics().lineSpacing();
    const int entry = display.entryAt(QPoint(10, probeY));
    QVERIFY(entry >= 0);
    QVERIFY(display.entryUnderScrollButton(entry));
    QVERIFY(!display.entryUnderScrollButton(0));
    moveMouse(display, QPoint(10, probeY));
    QCOMPARE(display.currentHoveredEntry(), -1);
    moveMouse(display, onBlock(display, 0));
    QCOMPARE(display.currentHoveredEntry(), 0);
    // Coming from a hovered entry, the hover has to end and not stay on entry 0 when the mouse
    // reaches a covered one.
    moveMouse(display, QPoint(10, probeY));
    QCOMPARE(display.currentHoveredEntry(), -1);

    // Without the button the same entry is hovered.
    display.setScrollValue(INT_MAX);
    QVERIFY(display.scrollButton()->isHidden());
    QVERIFY(!display.entryUnderScrollButton(59));
}

void TestResultDisplay::leaveAndRefreshEndHover()
{
    NumberedView view;
    QVERIFY(view.show(3, QSize(320, 300)));
    Session &session = view.session;
    ResultDisplay &display = view.display;
    moveMouse(display, display.actionButtonRect(1, ResultDisplay::CopyResult).center());
    QCOMPARE(display.currentHoveredAction(), int(ResultDisplay::CopyResult));
    QEvent leave(QEvent::Leave);
    // The event goes to the display itself and not to its viewport, unlike the mouse moves.
    QApplication::sendEvent(&display, &leave);
    QCOMPARE(display.currentHoveredEntry(), -1);
    QCOMPARE(display.currentHoveredAction(), 0);
    QCOMPARE(popupText(display), QString());

    moveMouse(display, display.actionButtonRect(1, ResultDisplay::CopyResult).center());
    QCOMPARE(display.currentHoveredEntry(), 1);
    session.addHistoryEntry(numberedEntry(3));
    // New lines may put another entry under a mouse that has not moved. The refresh drops the
    // hover, and the next move sets it again.
    display.refresh();
    QCOMPARE(display.currentHoveredEntry(), -1);
    QCOMPARE(display.currentHoveredAction(), 0);

    // A drag with the left button ends only the button hover.
    moveMouse(display, display.actionButtonRect(1, ResultDisplay::CopyResult).center());
    moveMouse(display, display.actionButtonRect(1, ResultDisplay::CopyResult).center(), Qt::LeftButton);
    QCOMPARE(display.currentHoveredAction(), 0);
    QCOMPARE(display.currentHoveredEntry(), 1);
}

// ---- double clicks and wheel ----------------------------------------------------------------------

void TestResultDisplay::doubleClick_data()
{
    // `emitted` is the text passed on with the signal. Each row expects exactly one signal, even
    // where the text is empty.
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("emitted");

    // Blocks: 0 "√4", 1 "= 2"; 3 "30°", 4 "= 30°"; 6 "d", 7 "= 2 [m] °";
    // 9 "n", 10 "= abc" (a NaN result); 2, 5, 8, 11 separators.
    QTest::newRow("expression as typed") << 0 << "sqrt 4";
    QTest::newRow("result") << 1 << "2";
    // The value copied alone is "30". The sign is taken over from the end of the shown line, so
    // that the inserted text still means degrees.
    QTest::newRow("degree sign appended") << 4 << QString::fromUtf16(u"30\u00B0");
    // The shown line ends in a degree sign here too, but the copied value already carries its unit
    // in brackets, and a sign after "[m]" would not make sense.
    QTest::newRow("bracketed unit") << 7 << QString::fromUtf16(u"2\u00A0[m]");
    QTest::newRow("separator") << 2 << "";
    // There is no number to format, so the text of the line is used, without its leading "= ".
    QTest::newRow("NaN result line") << 10 << "abc";
    QTest::newRow("expression of the NaN entry") << 9 << "n";
}

void TestResultDisplay::doubleClick()
{
    QFETCH(int, block);
    QFETCH(QString, emitted);

    Session session;
    session.addHistoryEntry(
        linesEntry(QStringLiteral("sqrt 4"), Quantity(2), {QString::fromUtf16(u"\u221A4"), QStringLiteral("= 2")}));
    session.addHistoryEntry(linesEntry(QStringLiteral("30"), Quantity(30),
                                       {QString::fromUtf16(u"30\u00B0"), QString::fromUtf16(u"= 30\u00B0")}));
    Evaluator *e = session.evaluator.get();
    e->setExpression(e->normalizeInput(QStringLiteral("2 [m]"), settingsNow()));
    const Quantity metres = e->evaluateAndStoreAns(settingsNow());
    QVERIFY2(e->error().isEmpty(), qPrintable(e->error()));
    // Checks the exact text, including the no-break space, before the display is involved. If the
    // formatting of units changes, the test fails here and not at the double click.
    QCOMPARE(ResultDisplay::resultClipboardText(metres, settingsNow()), QString::fromUtf16(u"2\u00A0[m]"));
    session.addHistoryEntry(
        linesEntry(QStringLiteral("d"), metres, {QStringLiteral("d"), QString::fromUtf16(u"= 2 [m] \u00B0")}));
    session.addHistoryEntry(linesEntry(QStringLiteral("n"), Quantity(ComplexNumber::nan()),
                                       {QStringLiteral("n"), QStringLiteral("= abc")}));

    ResultDisplay display;
    QVERIFY(showOver(display, session, QSize(320, 400)));
    QSignalSpy selected(&display, &ResultDisplay::expressionSelected);
    // The press before the double click puts the text cursor on the line.
    QTest::mousePress(display.viewport(), Qt::LeftButton, {}, onBlock(display, block));
    QTest::mouseRelease(display.viewport(), Qt::LeftButton, {}, onBlock(display, block));
    QTest::mouseDClick(display.viewport(), Qt::LeftButton, {}, onBlock(display, block));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), emitted);
}

void TestResultDisplay::wheel_data()
{
    // `delta` is the vertical turn in eighths of a degree, so 120 is one notch of a common wheel.
    // An empty signal means that the turn scrolls the view.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QByteArray>("signal");

    const int shift = Qt::ShiftModifier, control = Qt::ControlModifier, alt = Qt::AltModifier;
    QTest::newRow("shift up") << shift << 120 << QByteArray(SIGNAL(shiftWheelUp()));
    QTest::newRow("shift down") << shift << -120 << QByteArray(SIGNAL(shiftWheelDown()));
    // Only a turn above zero counts as up, so a turn without a vertical part is reported as down.
    QTest::newRow("shift zero") << shift << 0 << QByteArray(SIGNAL(shiftWheelDown()));
    QTest::newRow("control up") << control << 120 << QByteArray(SIGNAL(controlWheelUp()));
    QTest::newRow("control down") << control << -120 << QByteArray(SIGNAL(controlWheelDown()));
    QTest::newRow("shift control up") << (shift | control) << 120 << QByteArray(SIGNAL(shiftControlWheelUp()));
    QTest::newRow("shift control down") << (shift | control) << -120
                                        << QByteArray(SIGNAL(shiftControlWheelDown()));
    // The modifiers have to match exactly; Shift together with Alt is none of the three
    // combinations. Both rows that scroll turn downward, since the view starts at its top.
    QTest::newRow("shift alt scrolls") << (shift | alt) << -120 << QByteArray();
    QTest::newRow("none scrolls") << 0 << -120 << QByteArray();
}

void TestResultDisplay::wheel()
{
    QFETCH(int, modifiers);
    QFETCH(int, delta);
    QFETCH(QByteArray, signal);

    NumberedView view;
    QVERIFY(view.show(60, QSize(320, 200)));
    ResultDisplay &display = view.display;
    display.setScrollValue(0);
    // All six signals are watched in every row, so a turn that emits the wrong signal, or a second
    // one besides the right one, is found too.
    const char *const all[] = {SIGNAL(shiftWheelUp()),        SIGNAL(shiftWheelDown()),
                               SIGNAL(controlWheelUp()),      SIGNAL(controlWheelDown()),
                               SIGNAL(shiftControlWheelUp()), SIGNAL(shiftControlWheelDown())};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char *s : all)
        spies.push_back(std::make_unique<QSignalSpy>(&display, s));

    const QPoint at(20, 20);
    QWheelEvent event(QPointF(at), QPointF(display.viewport()->mapToGlobal(at)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    QApplication::sendEvent(display.viewport(), &event);

    int emitted = 0;
    for (std::size_t k = 0; k < spies.size(); ++k) {
        const int expected = QByteArray(all[k]) == signal ? 1 : 0;
        QCOMPARE(spies[k]->count(), expected);
        emitted += spies[k]->count();
    }
    if (signal.isEmpty()) {
        QCOMPARE(emitted, 0);
        QVERIFY(display.verticalScrollBar()->value() > 0);
    } else {
        // A turn that was reported as a signal must not also scroll the view.
        QCOMPARE(display.verticalScrollBar()->value(), 0);
    }
}

// ---- context menu ----------------------------------------------------------------------------------

void TestResultDisplay::contextMenu_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("privateSession");
    QTest::addColumn<QStringList>("rows");

    const QString selection = withNativeShortcut(QStringLiteral("Selection"), QKeySequence::Copy);
    const QString selectAll = withNativeShortcut(QStringLiteral("Select All"), QKeySequence::SelectAll);
    // The rows that do not depend on the entry under the mouse. They begin with a separator, so
    // they can be added after either kind of first part.
    const QStringList session{
        "---", "New Tab", "New Private Tab", "Session",
        "Session/Open...", "Session/&Import...", "Session/&Export",
        "Session/&Export/JSON", "Session/&Export/Plain &text", "Session/&Export/&HTML",
        "Session/---", "Session/Clone...", "Session/Rename...", "Session/Make Private...",
        "Session/---", "Session/Clear History", "Session/Delete", "Session/---", "Session/Close",
        "---", "Split", "Split/Left", "Split/Right", "Split/Up", "Split/Down", "Close Pane"};
    QStringList onEntry{"Copy", "Copy/" + selection + " [off]", "Copy/---", "Copy/Expression", "Copy/Result",
                        "Copy/Calculation", "Copy/Calculation as Single Line", selectAll, "---",
                        "Edit Expression", "Change Settings", "Remove", "Remove/This Calculation",
                        "Remove/All Calculations Above", "Remove/All Calculations Below"};
    QTest::newRow("on an entry") << "entry" << false << onEntry + session;
    // Between entries nothing is left to copy without a selection, so the Copy menu itself is off,
    // and the rows for an entry are missing instead of being disabled.
    QStringList between{"Copy [off]", "Copy/" + selection + " [off]", selectAll};
    QTest::newRow("between entries") << "separator" << false << between + session;
    QStringList kept = between + session;
    kept.replaceInStrings(QStringLiteral("Make Private..."), QStringLiteral("Keep"));
    QTest::newRow("private session") << "separator" << true << kept;
    // The replacement works on a temporary copy of the list, as replaceInStrings() changes the
    // list it is called on. Only copying the result is off; expression and calculation can still
    // be copied.
    QTest::newRow("on a NaN result") << "nan" << false
                                     << QStringList(onEntry).replaceInStrings(QStringLiteral("Copy/Result"),
                                                                              QStringLiteral("Copy/Result [off]"))
                                            + session;
}

void TestResultDisplay::contextMenu()
{
    QFETCH(QString, where);
    QFETCH(bool, privateSession);
    QFETCH(QStringList, rows);

    Session session;
    session.isPrivate = privateSession;
    session.addHistoryEntry(numberedEntry(0));
    session.addHistoryEntry(linesEntry(QStringLiteral("n"), Quantity(ComplexNumber::nan()),
                                       {QStringLiteral("n"), QStringLiteral("= nan")}));
    ResultDisplay display;
    QVERIFY(showOver(display, session, QSize(320, 300)));
    // Blocks 0 and 1 belong to entry 0, block 2 is the separator, and block 3 is the first line of
    // the entry whose result is not a number.
    const int block = where == QLatin1String("entry") ? 1 : where == QLatin1String("nan") ? 3 : 2;

    // The call returns with the menu open and does not wait for a choice. The menu is a child of
    // the display; the pointer deletes it earlier, which is allowed because a deleted child leaves
    // its parent's list. It must therefore be declared after the display.
    std::unique_ptr<QMenu> menu(display.showContextMenu(onBlock(display, block)));
    QCOMPARE(menu->parent(), &display);
    QStringList described;
    describeMenu(menu.get(), QString(), described);
    QCOMPARE(described, rows);
}

void TestResultDisplay::contextMenuActions_data()
{
    // `argument` is the entry index expected with the signal; -1 stands for a signal without an
    // argument.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("argument");

    QTest::newRow("edit") << "Edit Expression" << QByteArray(SIGNAL(editHistoryEntryRequested(int))) << 1;
    QTest::newRow("settings") << "Change Settings" << QByteArray(SIGNAL(editHistoryEntryContextRequested(int)))
                              << 1;
    QTest::newRow("remove") << "Remove/This Calculation" << QByteArray(SIGNAL(removeHistoryEntryRequested(int)))
                            << 1;
    QTest::newRow("above") << "Remove/All Calculations Above"
                           << QByteArray(SIGNAL(removeHistoryEntriesAboveRequested(int))) << 1;
    QTest::newRow("below") << "Remove/All Calculations Below"
                           << QByteArray(SIGNAL(removeHistoryEntriesBelowRequested(int))) << 1;
    QTest::newRow("new tab") << "New Tab" << QByteArray(SIGNAL(newSessionRequested())) << -1;
    QTest::newRow("new private tab") << "New Private Tab" << QByteArray(SIGNAL(newPrivateSessionRequested())) << -1;
    QTest::newRow("open") << "Session/Open..." << QByteArray(SIGNAL(openSessionRequested())) << -1;
    QTest::newRow("import") << "Session/&Import..." << QByteArray(SIGNAL(importSessionRequested())) << -1;
    QTest::newRow("json") << "Session/&Export/JSON" << QByteArray(SIGNAL(exportSessionJsonRequested())) << -1;
    QTest::newRow("text") << "Session/&Export/Plain &text" << QByteArray(SIGNAL(exportSessionPlainTextRequested()))
                          << -1;
    QTest::newRow("html") << "Session/&Export/&HTML" << QByteArray(SIGNAL(exportSessionHtmlRequested())) << -1;
    QTest::newRow("clone") << "Session/Clone..." << QByteArray(SIGNAL(duplicateSessionRequested())) << -1;
    QTest::newRow("rename") << "Session/Rename..." << QByteArray(SIGNAL(renameSessionRequested())) << -1;
    QTest::newRow("privacy") << "Session/Make Private..." << QByteArray(SIGNAL(convertSessionPrivacyRequested()))
                             << -1;
    QTest::newRow("clear") << "Session/Clear History" << QByteArray(SIGNAL(clearSessionRequested())) << -1;
    QTest::newRow("delete") << "Session/Delete" << QByteArray(SIGNAL(deleteSessionRequested())) << -1;
    QTest::newRow("close") << "Session/Close" << QByteArray(SIGNAL(closeSessionRequested())) << -1;
    QTest::newRow("left") << "Split/Left" << QByteArray(SIGNAL(splitLeftRequested())) << -1;
    QTest::newRow("right") << "Split/Right" << QByteArray(SIGNAL(splitRightRequested())) << -1;
    QTest::newRow("up") << "Split/Up" << QByteArray(SIGNAL(splitUpRequested())) << -1;
    QTest::newRow("down") << "Split/Down" << QByteArray(SIGNAL(splitDownRequested())) << -1;
    QTest::newRow("close pane") << "Close Pane" << QByteArray(SIGNAL(closePaneRequested())) << -1;
}

// Each row emits its own signal once, entry rows with the entry's index;
// an entry row whose index went stale emits nothing.
void TestResultDisplay::contextMenuActions()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, signal);
    QFETCH(int, argument);

    NumberedView view;
    QVERIFY(view.show(3, QSize(320, 300)));
    Session &session = view.session;
    ResultDisplay &display = view.display;
    QSignalSpy spy(&display, signal.constData());

    // Block 3 is the first line of entry 1, so entry rows have to report index 1.
    std::unique_ptr<QMenu> menu(display.showContextMenu(onBlock(display, 3)));
    QAction *action = menuAction(menu.get(), path);
    QVERIFY(action);
    action->trigger();
    QCOMPARE(spy.count(), 1);
    if (argument >= 0)
        QCOMPARE(spy.at(0).at(0).toInt(), argument);

    if (argument >= 0) {
        // Removed from the end, so the indexes of the others stay valid in between. One entry is
        // left and the index 1 kept by the open menu no longer exists.
        session.removeHistoryEntry(2);
        session.removeHistoryEntry(1);
        display.refresh();
        action->trigger();
        QCOMPARE(spy.count(), 1);
    }
}

void TestResultDisplay::contextMenuCopies()
{
    Session session;
    session.addHistoryEntry(linesEntry(QStringLiteral("a+b"), Quantity(3),
                                       {QStringLiteral("a+b"), QStringLiteral("= 3"), QStringLiteral("= three")}));
    session.addHistoryEntry(numberedEntry(1));
    ResultDisplay display;
    QVERIFY(showOver(display, session, QSize(320, 300)));
    // The menu is opened on the second line of the entry, and the copies still cover all of it:
    // they depend on the entry under the mouse and not on the line.
    std::unique_ptr<QMenu> menu(display.showContextMenu(onBlock(display, 1)));
    QClipboard *clipboard = QGuiApplication::clipboard();

    menuAction(menu.get(), QStringLiteral("Copy/Calculation"))->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("a+b\n= 3\n= three"));
    menuAction(menu.get(), QStringLiteral("Copy/Calculation as Single Line"))->trigger();
    // The lines are joined by a single space, and each keeps its "= ", so the result reads as a
    // chain of equations.
    QCOMPARE(clipboard->text(), QStringLiteral("a+b = 3 = three"));
    menuAction(menu.get(), QStringLiteral("Copy/Expression"))->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("a+b"));
    menuAction(menu.get(), QStringLiteral("Copy/Result"))->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("3"));

    // A selection enables "Selection" and copies it.
    display.selectAll();
    menu.reset(display.showContextMenu(onBlock(display, 5)));
    QAction *copySelection = menuAction(menu.get(), QStringLiteral("Copy/Selection"));
    QVERIFY(copySelection->isEnabled());
    // The Copy menu was off between entries without a selection; an enabled entry inside it needs
    // its parent row to be enabled too.
    QVERIFY(menuAction(menu.get(), QStringLiteral("Copy"))->isEnabled());
    copySelection->trigger();
    QVERIFY(clipboard->text().startsWith(QStringLiteral("a+b")));

    // The history shrank under the menu: the copies of entry 0 do nothing.
    menu.reset(display.showContextMenu(onBlock(display, 4)));
    // The menu was opened on block 4. The first entry has three lines and a separator, blocks 0 to
    // 3, so this is the first line of the second entry. The display is not refreshed after the
    // removals below, so the actions have to check the session itself.
    clipboard->setText(QStringLiteral("kept"));
    session.removeHistoryEntry(1);
    session.removeHistoryEntry(0);
    menuAction(menu.get(), QStringLiteral("Copy/Result"))->trigger();
    menuAction(menu.get(), QStringLiteral("Copy/Expression"))->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
}

// A hidden menu bar is offered as "Main Menu", with the window's own actions.
void TestResultDisplay::contextMenuMainMenu()
{
    Session session;
    session.addHistoryEntry(numberedEntry(0));
    QMainWindow window;
    auto *display = new ResultDisplay;
    window.setCentralWidget(display);
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *quit = file->addAction(QStringLiteral("&Quit"));
    QMenu *recent = file->addMenu(QStringLiteral("&Recent"));
    // A sub-menu is switched off through the action that stands for it in its parent. The row has
    // to appear as disabled in the context menu too.
    recent->menuAction()->setEnabled(false);
    file->addSeparator();
    // An action placed directly in the menu bar, without a sub-menu. The expected rows do not
    // contain it: only menus are taken over.
    window.menuBar()->addAction(QStringLiteral("Plain"));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    display->setSession(&session);

    std::unique_ptr<QMenu> menu(display->showContextMenu(QPoint(5, 5)));
    // While the menu bar is visible, its entries are not repeated in the context menu.
    QVERIFY(!menuAction(menu.get(), QStringLiteral("Main Menu")));

    window.menuBar()->hide();
    menu.reset(display->showContextMenu(QPoint(5, 5)));
    QStringList described;
    describeMenu(menu.get(), QString(), described);
    // Starts one row earlier, to include the separator in front, and runs to the end of the list,
    // so it also shows that nothing follows the main menu.
    QCOMPARE(described.mid(described.indexOf(QStringLiteral("Main Menu")) - 1),
             (QStringList{"---", "Main Menu", "Main Menu/&File", "Main Menu/&File/&Quit",
                          "Main Menu/&File/&Recent [off]", "Main Menu/&File/---"}));
    // It is the same action and not a copy. Its shortcut, state and connections therefore hold in
    // both places.
    QCOMPARE(menuAction(menu.get(), QStringLiteral("Main Menu/&File/&Quit")), quit);
}

void TestResultDisplay::contextMenuColors()
{
    ResultDisplay display;
    const QColor background(0x20, 0x30, 0x40), text(0xee, 0xee, 0xee), selection(0x50, 0x60, 0x70);
    // The last colour, for the text of a selected row, is left invalid and is replaced by the
    // ordinary text colour, as the expected value shows.
    display.setHoverColors(QColor(), QColor(), background, text, selection, QColor());
    std::unique_ptr<QMenu> menu(display.showContextMenu(QPoint(5, 5)));
    QCOMPARE(menuThemeColors(menu.get()), (MenuColors{background, text, selection, text}));
    display.setHoverColors(QColor(), QColor(), background, QColor(), selection, text);
    menu.reset(display.showContextMenu(QPoint(5, 5)));
    // An invalid text colour leaves nothing to fall back on, so the menu must not take over this
    // set of colours.
    QVERIFY(menuThemeColors(menu.get()) != (MenuColors{background, QColor(), selection, text}));
}

// ---- scrolling -----------------------------------------------------------------------------------------

void TestResultDisplay::pageAnimation_data()
{
    // Heights are given in half lines, so that ten and a half lines can be written as the whole
    // number 21.
    QTest::addColumn<int>("halfLines");
    QTest::addColumn<int>("lines");

    // A viewport of 10 lines (200 px of 20 px lines) and of 10.5 lines (210 px).
    QTest::newRow("ten lines") << 20 << 10;
    QTest::newRow("ten and a half lines") << 21 << 12;
}

void TestResultDisplay::pageAnimation()
{
    QFETCH(int, halfLines);
    QFETCH(int, lines);

    NumberedView view;
    QVERIFY(view.show(100, QSize(320, 300)));
    ResultDisplay &display = view.display;
    const int lineHeight = display.fontMetrics().lineSpacing();
    // An odd number of half lines needs an even line height, or the viewport's height would be cut
    // to a whole pixel and the row would no longer test exactly ten and a half lines.
    QVERIFY(lineHeight % 2 == 0 || halfLines % 2 == 0);
    const int frame = display.height() - display.viewport()->height();
    display.resize(320, frame + halfLines * lineHeight / 2);
    QCOMPARE(display.viewport()->height(), halfLines * lineHeight / 2);
    // The length of a page comes out even, because the animation moves two lines at a time: ten
    // and a half lines become 12 and not 11.
    QCOMPARE(DisplayGeometry::pageAnimationLines(display.viewport()->height(), lineHeight), lines);

    QScrollBar *bar = display.verticalScrollBar();
    display.setScrollValue(40);
    // Counting the changes of the scroll value checks the single steps without depending on the
    // speed of the timer.
    QSignalSpy moves(bar, &QScrollBar::valueChanged);
    display.scrollPageDown();
    QVERIFY(display.isScrollAnimationRunning());
    QVERIFY(animationEnds(display));
    // From 40, a page of 10 lines takes 5 steps, 42, 44, 46, 48 and 50; a page of 12 takes 6 and
    // ends at 52.
    QCOMPARE(moves.count(), lines / 2);
    for (int k = 0; k < moves.count(); ++k)
        QCOMPARE(moves.at(k).at(0).toInt(), 40 + 2 * (k + 1));

    moves.clear();
    display.scrollPageUp();
    QVERIFY(animationEnds(display));
    QCOMPARE(moves.count(), lines / 2);
    QCOMPARE(bar->value(), 40);

    // A line step during a page only stops it; the next one moves a line.
    display.scrollPageDown();
    // No events are handled between the two calls, so the animation has not moved yet and the
    // value is still 40. The step is used up by stopping it.
    display.scrollLineDown();
    QVERIFY(!display.isScrollAnimationRunning());
    QCOMPARE(bar->value(), 40);
    display.scrollLineDown();
    QCOMPARE(bar->value(), 41);
    display.scrollPageUp();
    display.scrollLineUp();
    QVERIFY(!display.isScrollAnimationRunning());
    QCOMPARE(bar->value(), 41);
}

void TestResultDisplay::scrollToEnds()
{
    NumberedView view;
    QVERIFY(view.show(100, QSize(320, 200)));
    ResultDisplay &display = view.display;
    QScrollBar *bar = display.verticalScrollBar();

    // No timer at the ends.
    display.setScrollValue(INT_MAX);
    // At the end there is nowhere to go. An animation that started all the same would run without
    // changing the value.
    display.scrollPageDown();
    QVERIFY(!display.isScrollAnimationRunning());
    display.scrollToBottom();
    QVERIFY(!display.isScrollAnimationRunning());
    display.setScrollValue(0);
    display.scrollPageUp();
    QVERIFY(!display.isScrollAnimationRunning());
    display.scrollToTop();
    QVERIFY(!display.isScrollAnimationRunning());

    // To the bottom ten lines a tick; the button goes once nothing lies below.
    QVERIFY(display.scrollButton()->isVisible());
    QSignalSpy moves(bar, &QScrollBar::valueChanged);
    display.scrollToBottom();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(), bar->maximum());
    // The number of steps is the distance divided by ten and rounded up: a maximum of 285 would
    // take 28 steps of ten lines and a last one of five. The loop below leaves the last step out
    // for that reason.
    QCOMPARE(moves.count(), (bar->maximum() + 9) / 10);
    for (int k = 0; k + 1 < moves.count(); ++k)
        QCOMPARE(moves.at(k).at(0).toInt(), 10 * (k + 1));
    QVERIFY(display.scrollButton()->isHidden());

    moves.clear();
    display.scrollToTop();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(), 0);
    QCOMPARE(moves.count(), (bar->maximum() + 9) / 10);
    QVERIFY(display.scrollButton()->isVisible());

    // A page command while going to the end turns it into a page.
    display.scrollToBottom();
    // The page starts from where the view stands when the command comes. No events have been
    // handled since, so that is still 0, and the view ends exactly one page down.
    display.scrollPageDown();
    QVERIFY(animationEnds(display));
    QCOMPARE(bar->value(),
             DisplayGeometry::pageAnimationLines(display.viewport()->height(), display.fontMetrics().lineSpacing()));
}

void TestResultDisplay::fadeBands()
{
    NumberedView view;
    QVERIFY(view.show(100, QSize(320, 200)));
    ResultDisplay &display = view.display;
    // The height of a band depends on the fonts of the display and of the application and on the
    // viewport, so it is computed from the same three values and not written out.
    const int f = DisplayGeometry::fadeBandHeight(display.fontMetrics().lineSpacing(),
                                                  QFontMetrics(QApplication::font()).lineSpacing(),
                                                  display.viewport()->height());
    const QRect area = display.viewport()->rect();

    display.setScrollValue(0);
    ResultDisplay::FadeBands bands = display.scrollFadeBands();
    // A band appears only on a side where more text lies beyond the edge; at the top there is
    // nothing above to fade into.
    QVERIFY(!bands.top.isValid());
    QCOMPARE(bands.bottom, QRect(0, area.height() - f, area.width(), f));
    display.setScrollValue(INT_MAX);
    bands = display.scrollFadeBands();
    QCOMPARE(bands.top, QRect(0, 0, area.width(), f));
    QVERIFY(!bands.bottom.isValid());

    // A 40 px viewport: bands of 20 px each.
    const int frame = display.height() - display.viewport()->height();
    display.resize(320, frame + 40);
    display.setScrollValue(5);
    bands = display.scrollFadeBands();
    // In a low viewport each band is limited to half the height. They meet in the middle at 20 and
    // do not overlap.
    QCOMPARE(bands.top.height(), 20);
    QCOMPARE(bands.bottom, QRect(0, 20, display.viewport()->width(), 20));

    // Everything fits: no bands.
    Session small;
    small.addHistoryEntry(numberedEntry(0));
    display.resize(320, 300);
    display.setSession(&small);
    bands = display.scrollFadeBands();
    QVERIFY(!bands.top.isValid() && !bands.bottom.isValid());
}

// ---- colours and painting ------------------------------------------------------------------------------

void TestResultDisplay::colorFallbacks()
{
    ResultDisplay display;
    const QColor scheme = display.syntaxHighlighter()->scheme().color(ColorScheme::Background);
    QVERIFY(scheme.isValid());
    // The same five tones the view derives from its background; the second argument of the
    // comparison tells whether the base is dark. The tests below pick single tones by index: 1 for
    // the scroll bar, 2 for the round button.
    auto rampOf = [](const QColor &base) { return ColorUtils::tonalRamp(base, 5, ColorUtils::isDark(base)); };

    const QColor theme(0x10, 0x20, 0x30);
    display.setBackgroundColor(theme);
    // The style sheets are read after this call, so that the colours of the view, the scroll bar
    // and the button all come from the colour just set.
    display.rehighlight();
    QCOMPARE(display.effectiveBackground(), theme);
    QCOMPARE(display.styleSheet(), DisplayGeometry::backgroundStyleSheet(theme));
    QCOMPARE(display.viewport()->palette().color(QPalette::Base), theme);
    QVERIFY(display.verticalScrollBar()->styleSheet().contains(rampOf(theme).at(1).name()));
    QVERIFY(display.scrollButton()->styleSheet().contains(rampOf(theme).at(2).name()));

    // Invalid: the colour scheme's background for the view, scroll bar and button.
    display.setBackgroundColor(QColor());
    display.rehighlight();
    QCOMPARE(display.effectiveBackground(), scheme);
    QCOMPARE(display.styleSheet(), DisplayGeometry::backgroundStyleSheet(scheme));
    QCOMPARE(display.viewport()->styleSheet(), DisplayGeometry::viewportStyleSheet(scheme));
    QCOMPARE(display.palette().color(QPalette::Window), scheme);
    const QList<QColor> ramp = rampOf(scheme);
    const int half = DisplayGeometry::scrollBarHalfWidth(display.logicalDpiX());
    // The whole style sheet is compared here, while the case above only looks for one tone. This
    // fixes which tone is used for which part of the bar.
    QCOMPARE(display.verticalScrollBar()->styleSheet(),
             DisplayGeometry::scrollBarStyleSheet(ramp.at(1), ramp.at(2), ramp.at(3), ramp.at(4), half, half / 2));
    QCOMPARE(display.scrollButton()->styleSheet(),
             DisplayGeometry::scrollButtonStyleSheet(ramp.at(2), ramp.at(3), ramp.at(3)));

    // Hover fill and discs.
    QCOMPARE(display.hoverFill(), ResultDisplay::hoverTint(scheme));
    // Without a colour of their own the discs take one that can be read on the hover fill with a
    // contrast of at least 7.
    QCOMPARE(display.actionButtonFill(), ColorUtils::readableTextColor(display.hoverFill(), 7.0));
    const QColor highlight(0xc0, 0xd0, 0xff), glyph(0xff, 0, 0);
    display.setHoverColors(highlight, glyph, QColor(), QColor(), QColor(), QColor());
    QCOMPARE(display.hoverFill(), highlight);
    // No button is hovered, so the glyph has the highlight colour: it looks cut out of the disc.
    // The glyph colour set above is kept for the hovered button.
    QCOMPARE(display.actionGlyphColor(ResultDisplay::CopyResult), highlight);

    // The popup radius is never negative.
    display.setActionPopupColors(QColor(), QColor(), QColor(), -3);
    QCOMPARE(display.actionPopupCornerRadius(), 0);
    display.setActionPopupColors(QColor(), QColor(), QColor(), 5);
    QCOMPARE(display.actionPopupCornerRadius(), 5);
}

void TestResultDisplay::hoverTint_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("tint");

    // 12 % toward black on light colours, toward white on dark ones, truncated.
    QTest::newRow("white") << QColor(255, 255, 255) << QColor(224, 224, 224);   // 255 - 30.6
    QTest::newRow("black") << QColor(0, 0, 0) << QColor(30, 30, 30);            // 0 + 30.6
    // Each channel is worked out by itself: 200 · 0.88 = 176, 100 · 0.88 = 88 and 150 · 0.88 =
    // 132. These come out whole, so the row fails if rounding loses a step.
    QTest::newRow("light grey") << QColor(200, 100, 150) << QColor(176, 88, 132);
    QTest::newRow("dark blue") << QColor(16, 32, 48) << QColor(44, 58, 72);     // 16 + 28.08 ...
    // The tint is opaque even for a nearly transparent colour; only the red, green and blue of the
    // input count.
    QTest::newRow("translucent") << QColor(0, 0, 0, 10) << QColor(30, 30, 30, 255);
}

void TestResultDisplay::hoverTint()
{
    QFETCH(QColor, color);
    QFETCH(QColor, tint);
    QCOMPARE(ResultDisplay::hoverTint(color), tint);
}

// grab() probes: the discs and glyphs of the hovered entry, the hovered
// glyph in its own colour, the cancel button, and the two fading bands.
void TestResultDisplay::painting()
{
    Session session;
    // Nine blocks per entry, eight lines and a separator, leave room for the buttons beside the
    // text and make an entry tall enough to reach past a fading band.
    for (int k = 0; k < 40; ++k)
        session.addHistoryEntry(tallEntry(k, 7));
    ResultDisplay display;
    // A large font makes the buttons at least 20 pixels wide, which the probes below need: in a
    // small button a point beside the glyph could hit its smoothed edge.
    QFont font = display.font();
    font.setPointSize(20);
    display.setFont(font);
    const QColor background(0xff, 0xff, 0xff), highlight(0xc0, 0xd0, 0xff), glyph(0xff, 0, 0);
    display.setBackgroundColor(background);
    display.setHoverColors(highlight, glyph, QColor(), QColor(), QColor(), QColor());
    display.rehighlight();
    QVERIFY(showOver(display, session, QSize(400, 500)));
    display.setScrollValue(0);

    moveMouse(display, onBlock(display, 1));
    QCOMPARE(display.currentHoveredEntry(), 0);
    const QRect remove = display.actionButtonRect(0, ResultDisplay::RemoveCalculation);
    moveMouse(display, remove.center());
    QCOMPARE(display.currentHoveredAction(), int(ResultDisplay::RemoveCalculation));
    QImage image = display.viewport()->grab().toImage();
    const QColor disc = display.actionButtonFill();
    // The disc is chosen to be readable on the highlight. The highlight-coloured glyphs on it get
    // the same contrast.
    QVERIFY(ColorUtils::contrastRatio(disc, highlight) >= 7.0);

    for (int action = 1; action <= 4; ++action) {
        const QRect b = display.actionButtonRect(0, action);
        const int w = b.width();
        QVERIFY(w >= 20);
        // The width is used for both directions, so the centre is that of the square at the top of
        // the button's rectangle.
        const QPoint c = b.topLeft() + QPoint(w / 2, w / 2);
        // Beside every glyph, inside the disc.
        const QPoint beside = c + QPoint(int(0.35 * w), int(0.12 * w));
        QVERIFY2(image.pixelColor(beside) == disc, qPrintable(QStringLiteral("action %1: %2").arg(action).arg(
                                                                   image.pixelColor(beside).name())));
        // The glyph: red on the hovered button, the highlight on the others.
        const QColor expected = action == ResultDisplay::RemoveCalculation ? glyph : highlight;
        // The tolerance of 6 leaves room for smoothed edges, as a thin glyph may have no pixel of
        // the pure colour.
        QVERIFY2(holdsColor(image, b, expected, 6), qPrintable(QString::number(action)));
        if (action != ResultDisplay::RemoveCalculation)
            QVERIFY(!holdsColor(image, b, glyph, 60));
    }
    // The cross of the remove button runs through its centre diagonal.
    const QPoint rc = remove.topLeft() + QPoint(remove.width() / 2, remove.width() / 2);
    QCOMPARE(image.pixelColor(rc + QPoint(2, 2)), glyph);
    // Outside the buttons, the hover fill covers the entry's lines.
    QCOMPARE(image.pixelColor(display.viewport()->width() / 2, onBlock(display, 3).y()), highlight);

    // Editing: one stop-sign button, in the highlight colour.
    display.setEditedEntry(1);
    image = display.viewport()->grab().toImage();
    const QRect cancel = display.actionButtonRect(1, ResultDisplay::CancelEditing);
    // The tolerance is 0 here because the disc is a filled area and must hold pixels of the exact
    // colour.
    QVERIFY(holdsColor(image, cancel, disc, 0));
    QVERIFY(holdsColor(image, cancel, highlight, 6));
    // Neither the other buttons of the edited entry nor those of an entry that was hovered before
    // may still be painted.
    QVERIFY(!holdsColor(image, display.actionButtonRect(1, ResultDisplay::CopyResult), disc, 10));
    QVERIFY(!holdsColor(image, display.actionButtonRect(0, ResultDisplay::CopyResult), disc, 10));

    // The fading bands over an edited entry: the background at the edge,
    // the highlight just past the band.
    const int f = display.scrollFadeBands().bottom.height();
    QVERIFY(f > 0);
    const int vh = display.viewport()->height();
    const int x = display.viewport()->width() / 2; // between the text and the buttons
    bool bottomChecked = false;
    // Looks for a scroll value where one entry covers both the lowest row and the row just above
    // the band. Which one that is depends on the font, so ten neighbouring values are tried, a
    // little more than the nine blocks of an entry.
    for (int v = 9; v < 19 && !bottomChecked; ++v) {
        display.setScrollValue(v);
        const int edge = display.entryAt(QPoint(10, vh - 1));
        if (edge < 0 || display.entryAt(QPoint(10, vh - f - 3)) != edge)
            continue;
        display.setEditedEntry(edge);
        image = display.viewport()->grab().toImage();
        // The last row is almost but not quite the background, since the fade is painted over the
        // highlight; hence a tolerance, while the row above the band has to match exactly.
        QVERIFY2(near(image.pixelColor(x, vh - 1), background, 10), qPrintable(image.pixelColor(x, vh - 1).name()));
        QCOMPARE(image.pixelColor(x, vh - f - 3), highlight);
        bottomChecked = true;
    }
    // Fails when no scroll value suited, since the probes in the loop would otherwise have been
    // skipped without notice.
    QVERIFY(bottomChecked);
    // Entry 2's second line at the top: a top band, no highlight at y = 0.
    display.setScrollValue(2 * 9 + 1);
    // Entry 2 begins at block 2 · 9 = 18, so scroll value 19 puts its second line at the top and
    // part of the entry above the edge, which is what brings up the top band.
    QCOMPARE(display.entryAt(QPoint(10, 1)), 2);
    display.setEditedEntry(2);
    image = display.viewport()->grab().toImage();
    QVERIFY(display.scrollFadeBands().top.isValid());
    QVERIFY2(near(image.pixelColor(x, 0), background, 10), qPrintable(image.pixelColor(x, 0).name()));
    QCOMPARE(image.pixelColor(x, f + 2), highlight);
}

// The include after this line is needed because a class with Q_OBJECT is defined in a .cpp file:
// its generated code has to be compiled together with it.
QUARK_TEST_MAIN(TestResultDisplay)
#include "tst_resultdisplay.moc"
