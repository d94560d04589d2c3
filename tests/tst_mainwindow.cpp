// The main window end to end: a typed line enters the history and the
// session file, errors go to the state label, earlier calculations can be
// edited, and the session comes back in a new window after the shutdown
// path; a new window copies the status bar, docks and keypad it is opened
// from. Runs offscreen with its own data folders (test mode).
#include "appearance/menuappearance.h"
#include "appearance/themecolors.h"
#include "contexttestsupport.h"
#include "mainwindow/windowappearance.h"
#include "atomicfile.h"
#include "display/resultdisplay.h"
#include "editor/editor.h"
#include "evaluator.h"
#include "keypad/customkeypaddialog.h"
#include "keypad/keypad.h"
#include "mainwindow/keypadpanel.h"
#include "keys/actionregistry.h"
#include "layouttestsupport.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/unsavedfiles.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "popups/popups.h"
#include "quantityformatting.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "testhelper.h"
#include "themetestsupport.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>
#include <unistd.h>

class MainWindowTestAccess
{
public:
    static bool autoAnsArmed(MainWindow *w) { return w->calculation()->isAutoAnsArmed(); }
    static bool saveTimerActive(MainWindow *w) { return w->persistence()->isSaveTimerActive(); }
    static bool saveRequested(MainWindow *w) { return w->persistence()->isSaveRequested(); }
};

namespace {

// The texts of a status bar's captions and buttons, in layout order.
QStringList indicatorTexts(const QStatusBar *bar)
{
    QStringList out;
    for (const QWidget *w : bar->findChildren<QWidget *>()) {
        if (const auto *label = qobject_cast<const QLabel *>(w))
            out.append(label->text());
        else if (const auto *button = qobject_cast<const QPushButton *>(w))
            out.append(button->text());
    }
    return out;
}

QStringList documentLines(ResultDisplay *display)
{
    QStringList lines;
    for (QTextBlock b = display->document()->begin(); b.isValid(); b = b.next())
        lines.append(b.text());
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ways a session file can fail to be written that the window must tell:
// a step of the atomic writer made to fail, or the sessions folder itself.
enum class SaveFault { Injected, ReadOnlyFolder, FolderIsFile };

// Makes the next session saves fail in the given way (step: the writer's
// step for Injected); false with a reason in *skip when this machine cannot
// show it.
bool applySaveFault(SaveFault fault, AtomicWriteFailure step, QString *skip)
{
    const QString folder = sessionsFolderPath();
    switch (fault) {
    case SaveFault::Injected:
        setAtomicWriteFailure(step);
        return true;
    case SaveFault::ReadOnlyFolder:
        if (::geteuid() == 0) {
            *skip = QStringLiteral("runs as root: folder permissions do not stop root's writes");
            return false;
        }
        return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    case SaveFault::FolderIsFile: {
        // The folder's path taken by a plain file: the folder cannot be made.
        if (!QDir(folder).removeRecursively())
            return false;
        QFile blocker(folder);
        return blocker.open(QIODevice::WriteOnly);
    }
    }
    return false;
}

void clearSaveFault(SaveFault fault)
{
    const QString folder = sessionsFolderPath();
    setAtomicWriteFailure(AtomicWriteFailure::None);
    if (fault == SaveFault::ReadOnlyFolder)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (fault == SaveFault::FolderIsFile && QFileInfo(folder).isFile())
        QFile::remove(folder);
}

// Records the texts of the key presses that reach an object.
class KeyPressRecorder : public QObject
{
public:
    explicit KeyPressRecorder(QStringList *texts) : texts(texts) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            texts->append(static_cast<QKeyEvent *>(event)->text());
        return false;
    }

private:
    QStringList *texts;
};

} // namespace

Q_DECLARE_METATYPE(SaveFault)
Q_DECLARE_METATYPE(AtomicWriteFailure)

class TestMainWindow : public QObject
{
    Q_OBJECT

private:
    MainWindow *window = nullptr;
    QTemporaryDir home;

    MainWindow *startWindow() { return startRestoredWindow(); }


private slots:
    void initTestCase()
    {
        // A home and XDG folders of this test's own, set before anything
        // asks for a folder; the settings file is seeded with the number
        // format style, so there is no first-run question.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        QVERIFY(Settings::instance()->numberFormatStyleStored);
        // Files that could not be saved are tried again at a pace a test can wait for.
        UnsavedFiles::instance()->setRetryInterval(100);
    }

    void init()
    {
        resetWindowTestState();
        Settings *s = Settings::instance();
        s->leaveLastExpression = false;
        s->angleMode = 'r';
        s->keypadMode = 3;
        s->keypadZoomPercent = 100;
        window = startWindow();
    }

    void cleanup()
    {
        if (window)
            closeWindow(window);
        // A failed save test leaves no fault and no unsaved file behind.
        for (SaveFault fault : {SaveFault::ReadOnlyFolder, SaveFault::FolderIsFile})
            clearSaveFault(fault);
        setAtomicWriteFailure(AtomicWriteFailure::None);
        const QList<UnsavedFiles::File> left = UnsavedFiles::instance()->list();
        for (const UnsavedFiles::File &file : left)
            UnsavedFiles::instance()->forget(file.path);
    }

    void typedLineEntersHistory()
    {
        enter(window, QStringLiteral("1+2"));
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), 1);
        QCOMPARE(window->panes()->currentEditor()->text(), QString());
        const QStringList lines = window->panes()->currentDisplay()->entryLines(s->historyEntry(0), s->evaluator.get(), settingsNow());
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines.contains(QStringLiteral("= 3")));
        QCOMPARE(documentLines(window->panes()->currentDisplay()), lines + QStringList{QString()});
    }

    void errorGoesToStateLabel()
    {
        enter(window, QStringLiteral("1+2"));
        enter(window, QStringLiteral("1/0"));
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
        QVERIFY(window->stateLabel()->isVisible());
        QVERIFY2(window->stateLabel()->text().contains(QStringLiteral("division by zero"),
                                                             Qt::CaseInsensitive),
                 qPrintable(window->stateLabel()->text()));
        // The failed text stays in the editor for correction.
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("1/0"));
    }

    // Return on a line that cannot be evaluated is never silent: the label
    // shows why (not a preview) and the line stays in the editor. The keys
    // are typed, so "sin(" is completed to "sin()" as a user sees it.
    void unevaluableLineSaysWhy_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        const QString count = QStringLiteral("wrong number of arguments");
        QTest::newRow("sin( completed") << QStringLiteral("sin(") << count;
        QTest::newRow("sqrt()") << QStringLiteral("sqrt()") << count;
        QTest::newRow("ln()") << QStringLiteral("ln()") << count;
        QTest::newRow("a user function") << QStringLiteral("f()") << count;
        QTest::newRow("empty brackets") << QStringLiteral("()") << QStringLiteral("syntax error");
        QTest::newRow("1/0") << QStringLiteral("1/0") << QStringLiteral("division by zero");
    }

    void unevaluableLineSaysWhy()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        enter(window, QStringLiteral("f(x; y) = x*y"));
        Editor *e = window->panes()->currentEditor();
        e->setFocus();
        QTest::keyClicks(e, typed);
        const QString shown = e->text();
        QVERIFY(!shown.isEmpty());
        // What the preview showed goes away, so the label can only be Return's.
        window->stateLabel()->hide();
        QTest::keyClick(e, Qt::Key_Return);
        QLabel *label = window->stateLabel();
        QVERIFY2(label->isVisible(), qPrintable(shown));
        QVERIFY(!label->text().isEmpty());
        QVERIFY2(!label->text().contains(QStringLiteral("Current result:")), qPrintable(label->text()));
        QVERIFY2(label->text().contains(reason, Qt::CaseInsensitive), qPrintable(label->text()));
        QCOMPARE(e->text(), shown);
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
    }

    // The message for a very long unknown name (a pasted one) shows whole
    // within the window: the name shortened with an ellipsis, the message
    // wrapped inside the label, the close button inside the label.
    void longNameMessageFits_data()
    {
        QTest::addColumn<bool>("pressReturn");
        QTest::addColumn<int>("width");
        QTest::newRow("preview, 542 px") << false << 542;
        QTest::newRow("Return, 542 px") << true << 542;
        QTest::newRow("Return, 900 px") << true << 900;
    }

    void longNameMessageFits()
    {
        QFETCH(bool, pressReturn);
        QFETCH(int, width);
        window->resize(width, 500);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        Editor *e = window->panes()->currentEditor();
        e->setFocus();
        const QString name = QStringLiteral("q") + QString(4999, QLatin1Char('z'));
        e->setText(QString());
        e->insert(name);
        if (pressReturn) {
            window->stateLabel()->hide();
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(e->text(), name);
        }
        QLabel *label = window->stateLabel();
        QTRY_VERIFY(label->isVisible());
        QVERIFY2(label->text().contains(QStringLiteral("…")), qPrintable(label->text().left(200)));
        QVERIFY2(label->text().size() < 400, qPrintable(label->text().left(200)));
        QVERIFY2(label->text().contains(QStringLiteral("unknown"), Qt::CaseInsensitive),
                 qPrintable(label->text().left(200)));
        // Inside the window, and the close button inside the label.
        const QRect inWindow(label->mapTo(window, QPoint(0, 0)), label->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(QStringLiteral("label at %1,%2 %3x%4")
                                                                   .arg(inWindow.x())
                                                                   .arg(inWindow.y())
                                                                   .arg(inWindow.width())
                                                                   .arg(inWindow.height())));
        QWidget *close = nullptr;
        for (QWidget *child : label->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                close = child;
        QVERIFY(close);
        QVERIFY(label->rect().contains(close->geometry()));
        // No line of the laid-out message is wider than the label's text area.
        QTextDocument laidOut;
        laidOut.setDefaultFont(label->font());
        laidOut.setDocumentMargin(0);
        laidOut.setHtml(label->text());
        const int area = label->contentsRect().width();
        laidOut.setTextWidth(area);
        QVERIFY2(laidOut.idealWidth() <= area,
                 qPrintable(QStringLiteral("%1 px of text in %2 px").arg(laidOut.idealWidth()).arg(area)));
        QVERIFY(laidOut.size().height() <= label->contentsRect().height() + 1);
    }

    // Quotients by huge and tiny divisors and the IEEE-754 rounding of a
    // dimensioned value, as a user sees them: the result line in the
    // history, or the error text in the state label and no new entry.
    void rangeEndsAndDimensionedRounding_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("error");
        QTest::newRow("1/1e268435456") << "1/1e268435456"
                                       << QStringLiteral("= 1 \u00D7 10\u207B\u00B2\u2076\u2078\u2074\u00B3\u2075\u2074\u2075\u2076")
                                       << "";
        QTest::newRow("1e536870911/1e536870911") << "1e536870911/1e536870911" << "= 1" << "";
        QTest::newRow("(1+i)/(1e300000000 i), scaled back")
            << "(1+i)/(1e300000000 i) * 1e300000000" << QStringLiteral("= 1 \u2212 1i") << "";
        QTest::newRow("1/1e-536870912") << "1/1e-536870912" << ""
                                        << "overflow - huge result is out of Quarkulator's number range";
        QTest::newRow("ieee754_round_float(2 [m])")
            << "ieee754_round_float(2 [m])" << ""
            << "<b>ieee754_round_float</b>: invalid dimension - function might require dimensionless arguments";
    }

    void rangeEndsAndDimensionedRounding()
    {
        QFETCH(QString, line);
        QFETCH(QString, result);
        QFETCH(QString, error);
        enter(window, line);
        Session *s = window->panes()->currentSession();
        if (!result.isEmpty()) {
            QCOMPARE(s->historySize(), 1);
            QVERIFY(!window->stateLabel()->isVisible());
            const QStringList lines = window->panes()->currentDisplay()->entryLines(s->historyEntry(0), s->evaluator.get(), settingsNow());
            QVERIFY2(lines.contains(result), qPrintable(lines.join(QLatin1Char('|'))));
        } else {
            QCOMPARE(s->historySize(), 0);
            QVERIFY(window->stateLabel()->isVisible());
            QCOMPARE(window->stateLabel()->text(), error);
        }
    }

    void blankLineDoesNothing()
    {
        enter(window, QStringLiteral("   "));
        QCOMPARE(window->panes()->currentSession()->historySize(), 0);
        QVERIFY(!window->stateLabel()->isVisible());
    }

    void burstGivesOneWrite()
    {
        const QString path = sessionFilePath(window->panes()->currentSession()->name);
        QElapsedTimer burst;
        burst.start();
        for (int i = 1; i <= 5; ++i)
            enter(window, QStringLiteral("%1*2").arg(i));
        if (burst.elapsed() >= 150)
            QSKIP("the five calculations took longer than the save delay on this machine");
        // Nothing is written while the burst lasts.
        QVERIFY(!QFile::exists(path));
        QVERIFY(MainWindowTestAccess::saveTimerActive(window));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 3000);
        waitForPendingSaves();
        // One save was scheduled for the path: its generation is 1.
        QVERIFY(isLatestSaveGeneration(path, 1));
        QJsonObject body;
        QVERIFY(readSessionFile(path, &body));
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 5);
    }

    void flow_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("entries");
        QTest::addColumn<QStringList>("lastEntryLines");

        QTest::newRow("definition enters with expression line only")
            << QStringList{QStringLiteral("f(x)=x^2")} << 1 << QStringList{};
        QTest::newRow("comment-only line enters")
            << QStringList{QStringLiteral("? a note")} << 1 << QStringList{};
        QTest::newRow("NaN result of a plain line is dropped")
            << QStringList{QStringLiteral("1+1"), QStringLiteral("nan")} << 1
            << QStringList{QStringLiteral("= 2")};
        QTest::newRow("variable assignment") << QStringList{QStringLiteral("a=6"), QStringLiteral("a*7")} << 2
                                             << QStringList{QStringLiteral("= 42")};
        // Operators on the summation index: 1!+2!+3!+4!+5! = 153.
        QTest::newRow("factorials summed") << QStringList{QStringLiteral("summation(1; 5; n!)")} << 1
                                           << QStringList{QStringLiteral("= 153")};
        // A root sign directly before a number: the square root of 2 to 20 digits.
        QTest::newRow("root sign before a number") << QStringList{QStringLiteral(u"\u221A2")} << 1
                                                   << QStringList{QStringLiteral("= 1.4142135623730950488")};
        QTest::newRow("cube root sign before a number") << QStringList{QStringLiteral(u"\u221B8")} << 1
                                                        << QStringList{QStringLiteral("= 2")};
        // Operator look-alikes pasted from documents: 5×6, 5−6, 12−2.
        QTest::newRow("dot operator between numbers") << QStringList{QStringLiteral(u"5 \u22C5 6")} << 1
                                                      << QStringList{QStringLiteral("= 30")};
        QTest::newRow("en dash between numbers") << QStringList{QStringLiteral(u"5 \u2013 6")} << 1
                                                 << QStringList{QStringLiteral(u"= \u22121")};
        QTest::newRow("figure dash between numbers") << QStringList{QStringLiteral(u"12 \u2012 2")} << 1
                                                     << QStringList{QStringLiteral("= 10")};
    }

    void flow()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, entries);
        QFETCH(QStringList, lastEntryLines);
        for (const QString &line : lines)
            enter(window, line);
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), entries);
        const QStringList shown = window->panes()->currentDisplay()->entryLines(s->historyEntry(entries - 1),
                                                                       s->evaluator.get(), settingsNow());
        if (lastEntryLines.isEmpty())
            QCOMPARE(shown.size(), 1); // the expression line only
        else
            QCOMPARE(shown.mid(1), lastEntryLines);
    }

    void definitionEmitsFunctionsChanged()
    {
        QSignalSpy functions(window, &MainWindow::functionsChanged);
        enter(window, QStringLiteral("g(x)=2*x"));
        QCOMPARE(functions.count(), 1);
        QVERIFY(!MainWindowTestAccess::autoAnsArmed(window));
    }

    void autoAns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plus") << QStringLiteral("+") << true << QStringLiteral("ans+");
        QTest::newRow("tilde") << QStringLiteral("~") << true << QStringLiteral("~ans");
        QTest::newRow("slash") << QStringLiteral("/") << true << QStringLiteral("ans/");
        QTest::newRow("caret") << QStringLiteral("^") << true << QStringLiteral("ans^");
        // The typing rules refuse '%' in an empty editor; inserted, it stays.
        QTest::newRow("percent unchanged") << QStringLiteral("%") << false << QStringLiteral("%");
    }

    void autoAns()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byKeys);
        QFETCH(QString, expected);
        window->windowSettings()->change(&Settings::autoAns, true);
        enter(window, QStringLiteral("2+2"));
        QVERIFY(MainWindowTestAccess::autoAnsArmed(window));
        if (byKeys)
            QTest::keyClicks(window->panes()->currentEditor(), typed);
        else
            window->panes()->currentEditor()->insert(typed);
        QCOMPARE(window->panes()->currentEditor()->text(), expected);
    }

    void autoAnsOnlyOncePerResult()
    {
        window->windowSettings()->change(&Settings::autoAns, true);
        enter(window, QStringLiteral("2+2"));
        QTest::keyClicks(window->panes()->currentEditor(), QStringLiteral("+"));
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("ans+"));
        window->panes()->currentEditor()->setText(QString());
        QTest::keyClicks(window->panes()->currentEditor(), QStringLiteral("+"));
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("+"));
    }

    // The calculation that fills the last history slot says so once, in the
    // state label: no box takes the editor's keys, and the line typed while
    // the notice shows is evaluated.
    void historyLimitNoticeKeepsTyping()
    {
        window->panes()->currentSession()->setHistorySizeLimit(3);
        const QString notice = QStringLiteral(
            "History Size Limit Reached\nThis calculation fills the last available history slot. Future "
            "calculations will remove the oldest calculation from history. You can increase the limit from "
            "Session > History Size Limit.");
        QLabel *label = window->stateLabel();
        const auto showsNotice = [label, &notice] { return label->isVisible() && label->text() == notice; };
        enter(window, QStringLiteral("1"));
        enter(window, QStringLiteral("2"));
        QTest::qWait(50);
        QVERIFY(!showsNotice());
        enter(window, QStringLiteral("3"));
        QTest::qWait(50);
        QVERIFY(showsNotice());
        QVERIFY(!QApplication::activeModalWidget());
        // The notice fits over the editor.
        QVERIFY(label->width() <= window->panes()->currentEditor()->width());

        Editor *editor = window->panes()->currentEditor();
        QTest::keyClicks(editor, QStringLiteral("4*5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::qWait(50);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(window->panes()->currentSession()->historySize(), 3);
        QCOMPARE(NumberFormatting::formatQuantity(window->panes()->currentSession()->historyEntry(2).result(), settingsNow()),
                 QStringLiteral("20"));
        QVERIFY(!showsNotice());
    }

    void editFailingLaterRollsBack()
    {
        const QStringList lines{QStringLiteral("x=5"), QStringLiteral("y=x-1"), QStringLiteral("z=y+1"),
                                QStringLiteral("1/(y-3)"), QStringLiteral("7")};
        for (const QString &line : lines)
            enter(window, line);
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), 5);
        const QList<HistoryEntry> before = window->calculation()->historySnapshot();
        window->calculation()->startHistoryEntryEdit(1);
        QVERIFY(window->calculation()->isEditingHistoryEntry());
        QCOMPARE(window->stateLabel()->text(),
                 QStringLiteral("Editing calculation. Press Esc twice to cancel."));
        window->panes()->currentEditor()->setText(QStringLiteral("y=x-2"));
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Return);
        // Entry 4 divides by zero now: reported, everything as before.
        QVERIFY2(window->stateLabel()->text().startsWith(
                     QStringLiteral("Could not recalculate from calculation 4: ")),
                 qPrintable(window->stateLabel()->text()));
        QVERIFY(window->calculation()->isEditingHistoryEntry());
        QCOMPARE(s->historySize(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(s->historyEntry(i).expression(), before.at(i).expression());
        QCOMPARE(NumberFormatting::formatQuantity(s->evaluator->definitions().variable(QStringLiteral("y")).value, settingsNow()), QStringLiteral("4"));
        // The editor shows typed minus signs as U+2212.
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("y=x\u22122"));

        // A working edit replays the rest and leaves edit mode.
        window->panes()->currentEditor()->setText(QStringLiteral("y=x+1"));
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Return);
        QVERIFY(!window->calculation()->isEditingHistoryEntry());
        QCOMPARE(s->historyEntry(1).expression(), QStringLiteral("y=x+1"));
        QCOMPARE(NumberFormatting::formatQuantity(s->evaluator->definitions().variable(QStringLiteral("z")).value, settingsNow()), QStringLiteral("7"));
    }

    void escapeTwiceCancelsEdit()
    {
        enter(window, QStringLiteral("1+1"));
        window->calculation()->startHistoryEntryEdit(0);
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Escape);
        QVERIFY(!window->stateLabel()->isVisible());
        QVERIFY(window->calculation()->isEditingHistoryEntry());
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Escape);
        QVERIFY(!window->calculation()->isEditingHistoryEntry());
        QCOMPARE(window->panes()->currentEditor()->text(), QString());
    }

    void recalculationStartOutOfRange()
    {
        enter(window, QStringLiteral("1"));
        int failed = 7;
        QString error;
        QVERIFY(!window->calculation()->recalculateHistoryFrom(window->calculation()->historySnapshot(), 2, &failed, &error));
        QCOMPARE(error, QStringLiteral("Invalid recalculation start index"));
        QCOMPARE(failed, -1);
        QVERIFY(window->calculation()->recalculateHistoryFrom(window->calculation()->historySnapshot(), 1, &failed, &error));
    }

    void sessionComesBackAfterShutdown()
    {
        enter(window, QStringLiteral("1+2"));
        enter(window, QStringLiteral("k=10"));
        const QString name = window->panes()->currentSession()->name;
        window->panes()->currentEditor()->setText(QStringLiteral("unfinished"));
        window->layouts()->persistState();
        QVERIFY(window->lifecycle()->hasPersistedState());
        // A second call is a no-op.
        window->layouts()->persistState();
        closeWindow(window);

        window = startWindow();
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->name, name);
        QCOMPARE(s->historySize(), 2);
        QCOMPARE(s->historyEntry(0).expression(), QStringLiteral("1+2"));
        QCOMPARE(NumberFormatting::formatQuantity(s->evaluator->definitions().variable(QStringLiteral("k")).value, settingsNow()), QStringLiteral("10"));
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("unfinished"));
        // The expression line spaces its binary operators.
        QCOMPARE(documentLines(window->panes()->currentDisplay()).first(), QStringLiteral("1 + 2"));
    }

    void refusedFileKeepsItsBytes()
    {
        // A layout naming a session whose file the reader refuses.
        ensureSessionsFolder();
        const QString path = QDir(sessionsFolderPath()).filePath(QStringLiteral("Work.json"));
        const QByteArray refused =
            QByteArrayLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\",\"$id\":\"")
            + sessionSchemaId().toUtf8() + QByteArrayLiteral("\",\"session\":\"Work\",\"history\":[\"x\"]}");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(refused);
        }
        const QJsonObject layout = oneSessionLayout(QStringLiteral("Work"), QStringLiteral("Work.json"));
        for (int restart = 0; restart < 2; ++restart) {
            closeWindow(window);
            Settings::instance()->sessionLayoutJson =
                QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact));
            window = startWindow();
            QVERIFY(window->panes()->currentSession()->name != QStringLiteral("Work"));
            enter(window, QStringLiteral("1+1"));
            window->layouts()->persistState();
            QCOMPARE(fileBytes(path), refused);
        }
    }

    // A complete temporary file left by a writer that died beside a good
    // session file: the start removes it and leaves the session file alone.
    void leftoverTemporaryFileGoesAtStart()
    {
        closeWindow(window);
        ensureSessionsFolder();
        const QDir folder(sessionsFolderPath());
        const QByteArray good =
            QByteArrayLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\",\"$id\":\"")
            + sessionSchemaId().toUtf8() + QByteArrayLiteral("\",\"session\":\"Work\",\"limit\":1000}");
        for (const QString &name : {QStringLiteral("Work.json"), QStringLiteral("Work.json.AbC123")}) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(good);
        }
        window = startWindow();
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Work.json.AbC123"))));
        QCOMPARE(fileBytes(folder.filePath(QStringLiteral("Work.json"))), good);
    }

    void layoutFileOutsideFolderIsIgnored()
    {
        // A "file" that leads out of the sessions folder reads the name's own
        // file instead.
        enter(window, QStringLiteral("5*5"));
        window->layouts()->persistState();
        const QString name = window->panes()->currentSession()->name;
        QJsonObject doc = QJsonDocument::fromJson(Settings::instance()->sessionLayoutJson.toUtf8()).object();
        QJsonArray windows = doc.value(QStringLiteral("windows")).toArray();
        QJsonObject win = windows.at(0).toObject();
        QJsonObject root = win.value(QStringLiteral("root")).toObject();
        QJsonArray tabs = root.value(QStringLiteral("tabs")).toArray();
        QJsonObject tab = tabs.at(0).toObject();
        tab.insert(QStringLiteral("file"), QStringLiteral("../../elsewhere.json"));
        tabs[0] = tab;
        root.insert(QStringLiteral("tabs"), tabs);
        win.insert(QStringLiteral("root"), root);
        windows[0] = win;
        doc.insert(QStringLiteral("windows"), windows);
        closeWindow(window);
        Settings::instance()->sessionLayoutJson = QString::fromUtf8(QJsonDocument(doc).toJson());
        window = startWindow();
        QCOMPARE(window->panes()->currentSession()->name, name);
        QCOMPARE(window->panes()->currentSession()->historySize(), 1);
    }

    void layoutDocumentShape()
    {
        enter(window, QStringLiteral("1+2"));
        window->panes()->currentEditor()->setText(QStringLiteral("draft"));
        window->layouts()->saveSessionLayout(true, true);
        const QJsonObject doc =
            QJsonDocument::fromJson(Settings::instance()->sessionLayoutJson.toUtf8()).object();
        QCOMPARE(doc.value(QStringLiteral("scheme")).toInt(), 1);
        QCOMPARE(doc.value(QStringLiteral("kind")).toString(), QStringLiteral("session-layout"));
        QCOMPARE(doc.value(QStringLiteral("activeWindow")).toString(), QStringLiteral("window-0"));
        const QJsonObject win = doc.value(QStringLiteral("windows")).toArray().at(0).toObject();
        const QJsonObject root = win.value(QStringLiteral("root")).toObject();
        QCOMPARE(root.value(QStringLiteral("type")).toString(), QStringLiteral("tabs"));
        const QJsonObject tab = root.value(QStringLiteral("tabs")).toArray().at(0).toObject();
        QCOMPARE(tab.value(QStringLiteral("file")).toString(), window->panes()->currentSession()->name + ".json");
        QCOMPARE(tab.value(QStringLiteral("editor")).toObject().value(QStringLiteral("text")).toString(),
                 QStringLiteral("draft"));
        QVERIFY(tab.contains(QStringLiteral("scroll")));
        // The first tab of the layout written now.
        const auto writtenTab = [this](bool captureEditors) {
            window->layouts()->saveSessionLayout(false, captureEditors);
            return QJsonDocument::fromJson(Settings::instance()->sessionLayoutJson.toUtf8())
                .object().value(QStringLiteral("windows"))
                .toArray().at(0).toObject()
                .value(QStringLiteral("root")).toObject()
                .value(QStringLiteral("tabs")).toArray().at(0).toObject();
        };
        // A line on disk stays there at every layout written, asked or not,
        // until the editor is empty.
        QCOMPARE(writtenTab(false).value(QStringLiteral("editor")).toObject().value(QStringLiteral("text")),
                 QJsonValue(QStringLiteral("draft")));
        window->panes()->currentEditor()->setText(QString());
        QCOMPARE(writtenTab(false).value(QStringLiteral("editor")).toObject().value(QStringLiteral("text")),
                 QJsonValue(QString()));
        // With no line on disk, editors are not captured unless asked for.
        window->panes()->currentEditor()->setText(QStringLiteral("again"));
        QVERIFY(!writtenTab(false).contains(QStringLiteral("editor")));
    }

    void displayTakesColorScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("file");
        // Every built-in scheme by its display name; two of them carry an
        // accent that their file names do not.
        const QStringList files = QDir(QStringLiteral(":/color-schemes")).entryList({QStringLiteral("*.json")});
        QCOMPARE(files.size(), 42);
        for (const QString &file : files) {
            QString name = file.chopped(5);
            name.replace(QStringLiteral("Rose Pine"), QStringLiteral("Ros\u00e9 Pine"));
            QTest::newRow(qPrintable(file)) << name << file.chopped(5);
        }
    }

    void displayTakesColorScheme()
    {
        QFETCH(QString, scheme);
        QFETCH(QString, file);
        const QColor background = schemeFileBackground(file);
        QVERIFY(background.isValid());
        // The history stands on the pane surface, level 1 of the scheme's tones.
        const QColor expected = themeColor(resolveThemeColors(ColorScheme::load(scheme)), 1).background;
        QVERIFY(expected.isValid());
        window->windowSettings()->change(&Settings::colorSchemeName, scheme);
        window->appearance()->applyThemeToPanes();
        window->resize(640, 480);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // A point of the history view away from any text, and the editor.
        const QImage history = window->panes()->currentDisplay()->viewport()->grab().toImage();
        QCOMPARE(history.pixelColor(history.width() - 3, history.height() - 3).rgb(), expected.rgb());
        // The editor's field stands out from the scheme's background: lighter
        // on a dark scheme, darker on a light one, by factor 115.
        const QColor field =
            background.lightnessF() < 0.5 ? background.lighter(115) : background.darker(115);
        // The editor as painted, at a point of its typing area away from text
        // (its viewport itself is transparent over the field).
        Editor *typingEditor = window->panes()->currentEditor();
        const QImage typing = typingEditor->grab().toImage();
        const QRect area = typingEditor->viewport()->geometry();
        QCOMPARE(typing.pixelColor(area.right() - 3, area.center().y()).rgb(), field.rgb());
        window->windowSettings()->change(&Settings::colorSchemeName, QStringLiteral("One Dark"));
    }

    void historyShowsNumbersInTheSchemeColour()
    {
        window->windowSettings()->change(&Settings::colorSchemeName, QStringLiteral("One Dark"));
        window->appearance()->applyThemeToPanes();
        window->resize(640, 480);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        enter(window, QStringLiteral("12345+67890"));
        QFile f(QStringLiteral(":/color-schemes/One Dark.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonObject scheme = QJsonDocument::fromJson(f.readAll()).object();
        const QRgb number = QColor(scheme.value(QStringLiteral("number")).toString()).rgb();
        const QImage image = window->panes()->currentDisplay()->viewport()->grab().toImage();
        int hits = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                hits += image.pixel(x, y) == number;
        QVERIFY2(hits > 10, "no pixel of the number colour in the history");
    }

    // The state label as painted: a themed popup on level 3 of the scheme,
    // or the native tool-tip colours with system tool tips; its text reads
    // at 4.5:1 or more on its fill either way.
    void stateLabelIsReadable_data()
    {
        QTest::addColumn<int>("toolTipAppearance");
        QTest::newRow("themed tool tips") << 1;
        QTest::newRow("system tool tips") << 0;
    }

    void stateLabelIsReadable()
    {
        QFETCH(int, toolTipAppearance);
        const int previous = Settings::instance()->toolTipAppearance;
        const auto restore = qScopeGuard([previous] { Settings::instance()->toolTipAppearance = previous; });
        Settings::instance()->toolTipAppearance = toolTipAppearance;
        window->resize(640, 480);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        enter(window, QStringLiteral("1/0"));
        QLabel *label = window->stateLabel();
        QTRY_VERIFY(label->isVisible());
        const QColor fill = toolTipAppearance == 1
                                ? themeColor(themeColorsFromSettings(Settings::instance()), 3).background
                                : Popups::nativeToolTipPalette().color(QPalette::ToolTipBase);
        const QImage image = label->grab().toImage();
        // The fill inside the border, left of the text's middle row.
        QCOMPARE(image.pixelColor(4, image.height() / 2).rgb(), fill.rgb());
        // WCAG 2 contrast ratio, computed here from the sRGB formula.
        auto luminance = [](const QColor &c) {
            auto channel = [](double v) {
                return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        auto ratio = [&luminance](const QColor &x, const QColor &y) {
            const double a = luminance(x), b = luminance(y);
            return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
        };
        // The text: the painted colour that stands out most from the fill.
        double best = 1.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                best = qMax(best, ratio(image.pixelColor(x, y), fill));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

    // The state label takes the look of the moment at every message: a
    // message after the tool-tip appearance changed is painted in the new
    // look, and one after a message in the same look keeps it.
    void stateLabelFollowsAppearanceChange_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("themed, then system") << 1 << 0;
        QTest::newRow("system, then themed") << 0 << 1;
        QTest::newRow("themed twice") << 1 << 1;
        QTest::newRow("system twice") << 0 << 0;
    }

    void stateLabelFollowsAppearanceChange()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        const int previous = Settings::instance()->toolTipAppearance;
        const auto restore = qScopeGuard([previous] { Settings::instance()->toolTipAppearance = previous; });
        window->resize(640, 480);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QLabel *label = window->stateLabel();
        Settings::instance()->toolTipAppearance = first;
        enter(window, QStringLiteral("1/0"));
        QTRY_VERIFY(label->isVisible());
        Settings::instance()->toolTipAppearance = second;
        enter(window, QStringLiteral("2/0"));
        QTRY_VERIFY(label->isVisible());
        QVERIFY(label->text().contains(QStringLiteral("division by zero"), Qt::CaseInsensitive));
        const QColor fill = second == 1 ? themeColor(themeColorsFromSettings(Settings::instance()), 3).background
                                        : Popups::nativeToolTipPalette().color(QPalette::ToolTipBase);
        const QImage image = label->grab().toImage();
        // The fill inside the border, left of the text's middle row.
        QCOMPARE(image.pixelColor(4, image.height() / 2).rgb(), fill.rgb());
    }

    // A new window stands on the scheme's deepest tone and keeps no style
    // sheet of its own; its menus are watched by the menu appearance.
    void newWindowTakesDeepestTone()
    {
        const QColor background = schemeFileBackground(QStringLiteral("One Dark"));
        QVERIFY(background.isValid());
        const QColor deepest = surfaceTones(background).at(0);
        QCOMPARE(window->palette().color(QPalette::Window).rgb(), deepest.rgb());
        QCOMPARE(window->palette().color(QPalette::WindowText).rgb(), textOn(deepest).rgb());
        QVERIFY(window->styleSheet().isEmpty());
        QVERIFY(window->autoFillBackground());
        QVERIFY(qApp->findChild<QObject *>(QStringLiteral("quarkulatorMenuAppearanceFilter"),
                                           Qt::FindDirectChildrenOnly));
    }

    // The window icon is set once the window is shown, and a menu takes the
    // theme look when it first opens: both still arrive.
    void deferredLooksArrive()
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(!window->windowIcon().isNull());
        const QIcon logo(QStringLiteral(":/quarkulator.png"));
        QVERIFY(!logo.isNull());
        QCOMPARE(window->windowIcon().pixmap(QSize(64, 64)).toImage(), logo.pixmap(QSize(64, 64)).toImage());

        window->action(QStringLiteral("settingsMenuAppearanceQuarkulator"))->trigger();
        QMenu *menu = window->actionRegistry()->menu(QStringLiteral("settingsMenu"));
        QVERIFY(menu);
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(menu->styleSheet().startsWith(QStringLiteral("QMenu { background-color: ")));
        QCOMPARE(menu->palette().color(QPalette::Window), menuThemeColors(menu).background);
        menu->hide();
        window->action(QStringLiteral("settingsMenuAppearanceSystem"))->trigger();
        QVERIFY(menu->styleSheet().isEmpty());
    }

    void privateSessionNeverSaves()
    {
        window->panes()->currentSession()->isPrivate = true;
        enter(window, QStringLiteral("2*3"));
        QVERIFY(!MainWindowTestAccess::saveTimerActive(window));
        window->layouts()->persistState();
        QVERIFY(!QFile::exists(sessionFilePath(window->panes()->currentSession()->name)));
    }
    // A session file that cannot be written: the state label says so,
    // naming the file and the reason, and keeps saying it until the file is
    // written; the file keeps what reached it; the session stays due for
    // saving; once the fault is gone the retry saves everything without any
    // further change, and the notice goes.
    void failedSaveIsTold_data()
    {
        QTest::addColumn<SaveFault>("fault");
        QTest::addColumn<AtomicWriteFailure>("step");
        QTest::addColumn<bool>("fileSurvives");
        const AtomicWriteFailure none = AtomicWriteFailure::None;
        QTest::newRow("write refused") << SaveFault::Injected << AtomicWriteFailure::BeforeWrite << true;
        QTest::newRow("half written") << SaveFault::Injected << AtomicWriteFailure::PartialWrite << true;
        QTest::newRow("disk full at the flush") << SaveFault::Injected << AtomicWriteFailure::FailedFlush << true;
        QTest::newRow("commit refused") << SaveFault::Injected << AtomicWriteFailure::BeforeCommit << true;
        QTest::newRow("read-only sessions folder") << SaveFault::ReadOnlyFolder << none << true;
        QTest::newRow("sessions folder path is a file") << SaveFault::FolderIsFile << none << false;
    }

    void failedSaveIsTold()
    {
        QFETCH(SaveFault, fault);
        QFETCH(AtomicWriteFailure, step);
        QFETCH(bool, fileSurvives);
        QSignalSpy finished(SessionSaveNotifier::instance(), &SessionSaveNotifier::sessionSaveFinished);
        UnsavedFiles *unsaved = UnsavedFiles::instance();
        const QString name = window->panes()->currentSession()->name;
        const QString path = sessionFilePath(name);
        const QString fileName = QFileInfo(path).fileName();
        QLabel *label = window->stateLabel();
        const auto tellsFailure = [label, fileName] {
            const QString start =
                QStringLiteral("Files not saved: 1. Could not save the session to %1: ").arg(fileName);
            return label->isVisible() && label->text().startsWith(start) && label->text().size() > start.size();
        };

        // One calculation reaches the disk.
        enter(window, QStringLiteral("1+2"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        const QByteArray firstBody = fileBytes(path);
        QVERIFY(!firstBody.isEmpty());

        QString skip;
        if (!applySaveFault(fault, step, &skip)) {
            clearSaveFault(fault);
            if (!skip.isEmpty())
                QSKIP(qPrintable(skip));
            QFAIL("could not set up the fault");
        }
        // The failing save is told, with the file's name and a reason.
        enter(window, QStringLiteral("2+3"));
        QTRY_VERIFY2(tellsFailure(), qPrintable(label->text()));
        QVERIFY(MainWindowTestAccess::saveRequested(window));
        if (fileSurvives)
            QCOMPARE(fileBytes(path), firstBody);

        // Dismissed, it stays; further changes and failed retries keep it.
        window->stateLabel()->hideText();
        QVERIFY(tellsFailure());
        enter(window, QStringLiteral("3+4"));
        QTest::qWait(3 * unsaved->retryInterval());
        QVERIFY2(tellsFailure(), qPrintable(label->text()));
        if (fileSurvives)
            QCOMPARE(fileBytes(path), firstBody);

        // With the fault gone, the retry saves all of it, no change needed,
        // and the notice goes.
        clearSaveFault(fault);
        QTRY_VERIFY_WITH_TIMEOUT(unsaved->isEmpty(), 5000);
        QVERIFY(!label->isVisible());
        waitForPendingSaves();
        QJsonObject body;
        QVERIFY(readSessionFile(path, &body));
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 3);

        // A new failure is told again, and its success takes it away.
        QVERIFY(applySaveFault(fault, step, &skip));
        enter(window, QStringLiteral("4+5"));
        QTRY_VERIFY2(tellsFailure(), qPrintable(label->text()));
        clearSaveFault(fault);
        QTRY_VERIFY_WITH_TIMEOUT(unsaved->isEmpty(), 5000);
        QVERIFY(!label->isVisible());
        waitForPendingSaves();
        QVERIFY(readSessionFile(path, &body));
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 4);
    }

    // An earlier line keeps its meaning after the number format changed: Up
    // (or an edit of the entry) puts it into the editor in the format of the
    // moment, and Return gives the value it had. Entries after an edited
    // one are read as they were typed when they are replayed. The values
    // are written by hand in the new format.
    void recallAfterFormatChange_data()
    {
        QTest::addColumn<int>("fromStyle");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("toStyle");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("recalled");
        QTest::addColumn<QStringList>("values");
        const QStringList product{QStringLiteral("1.234*2")};
        QTest::newRow("up: full stop to 1.234.567,12345")
            << int(Settings::PlainDot) << product << int(Settings::DotComma) << false
            << QStringLiteral("1,234\u00d72") << QStringList{QStringLiteral("2,468"), QStringLiteral("2,468")};
        QTest::newRow("up: comma to 1,234,567.12345")
            << int(Settings::PlainComma) << QStringList{QStringLiteral("1,5*2")} << int(Settings::CommaDot) << false
            << QStringLiteral("1.5\u00d72") << QStringList{QStringLiteral("3"), QStringLiteral("3")};
        QTest::newRow("up: 1 234 567,123 45 to 1_234_567.12345")
            << int(Settings::SpaceCommaGroupedFraction) << QStringList{QStringLiteral("0,25+1")}
            << int(Settings::UnderscoreDot) << false << QStringLiteral("0.25+1")
            << QStringList{QStringLiteral("1.25"), QStringLiteral("1.25")};
        QTest::newRow("edit: the edited line and the ones after it")
            << int(Settings::PlainDot) << QStringList{QStringLiteral("1.5*2"), QStringLiteral("ans+0.25")}
            << int(Settings::DotComma) << true << QStringLiteral("1,5\u00d72")
            << QStringList{QStringLiteral("3"), QStringLiteral("3,25")};
    }

    void recallAfterFormatChange()
    {
        QFETCH(int, fromStyle);
        QFETCH(QStringList, lines);
        QFETCH(int, toStyle);
        QFETCH(bool, edit);
        QFETCH(QString, recalled);
        QFETCH(QStringList, values);
        // The style changes the way the number format dialog changes it:
        // through the window's settings owner, which hands the new settings
        // to the editor and the display.
        WindowSettings *owner = window->windowSettings();
        const int savedStyle = Settings::instance()->numberFormatStyle;
        const auto restoreStyle = qScopeGuard([owner, savedStyle] { owner->setNumberFormatStyle(savedStyle); });
        owner->setNumberFormatStyle(fromStyle);
        for (const QString &line : lines)
            enter(window, line);
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), lines.size());

        owner->setNumberFormatStyle(toStyle);
        Editor *e = window->panes()->currentEditor();
        if (edit) {
            window->calculation()->startHistoryEntryEdit(0);
        } else {
            e->setFocus();
            QTest::keyClick(e, Qt::Key_Up);
        }
        QCOMPARE(e->text(), recalled);
        QTest::keyClick(e, Qt::Key_Return);
        if (edit) {
            QVERIFY(!window->calculation()->isEditingHistoryEntry());
            QCOMPARE(s->historySize(), lines.size());
            for (int i = 0; i < values.size(); ++i)
                QCOMPARE(NumberFormatting::formatQuantity(s->historyEntry(i).result(), settingsNow()), values.at(i));
        } else {
            QCOMPARE(s->historySize(), lines.size() + 1);
            // The first value and the recalled one, both in the new format.
            QCOMPARE(NumberFormatting::formatQuantity(s->historyEntry(0).result(), settingsNow()), values.at(0));
            QCOMPARE(NumberFormatting::formatQuantity(s->historyEntry(lines.size()).result(), settingsNow()), values.at(1));
        }
    }

    // Recalling earlier expressions and coming back to the unfinished line
    // leaves the history view where it was: at the bottom, or part way up.
    // Every seventh entry is long enough to wrap, so the editor grows and
    // shrinks on the way; PageUp while recalling scrolls the view itself.
    void recallReturnsTheView_data()
    {
        QTest::addColumn<bool>("fromBottom");
        QTest::addColumn<bool>("pageUpWhileRecalling");
        QTest::newRow("at the bottom") << true << false;
        QTest::newRow("part way up") << false << false;
        QTest::newRow("at the bottom, view paged up meanwhile") << true << true;
        QTest::newRow("part way up, view paged up meanwhile") << false << true;
    }

    void recallReturnsTheView()
    {
        QFETCH(bool, fromBottom);
        QFETCH(bool, pageUpWhileRecalling);
        window->resize(420, 500);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QString longSum;
        for (int k = 1; k <= 40; ++k)
            longSum += QStringLiteral("+%1").arg(k);
        for (int i = 0; i < 200; ++i)
            enter(window, QString::number(i) + (i % 7 == 3 ? longSum : QStringLiteral("+1")));
        QCoreApplication::processEvents();
        QScrollBar *bar = window->panes()->currentDisplay()->verticalScrollBar();
        QVERIFY(bar->maximum() > 100);
        if (!fromBottom)
            bar->setValue(bar->maximum() / 2);
        const int before = bar->value();
        Editor *e = window->panes()->currentEditor();
        e->setFocus();
        e->setText(QStringLiteral("12"));
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(e, Qt::Key_Up);
        QCOMPARE(e->text(), QString::number(180) + QStringLiteral("+1"));
        if (pageUpWhileRecalling) {
            QTest::keyClick(e, Qt::Key_PageUp);
            // The page scroll is animated: wait for it to end.
            QTRY_VERIFY(!window->panes()->currentDisplay()->isScrollAnimationRunning());
            QVERIFY(bar->value() < before);
        }
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(e, Qt::Key_Down);
        QCOMPARE(e->text(), QStringLiteral("12"));
        QCoreApplication::processEvents();
        // The range grows as the view lays out wrapped entries it scrolls
        // over; the bottom stays the bottom.
        if (fromBottom)
            QCOMPARE(bar->value(), bar->maximum());
        else
            QCOMPARE(bar->value(), before);
    }

    // Selecting in the editor leaves the history view where it was; a new
    // result is shown at the bottom, also when the line stays in the editor
    // selected ("Keep Expression After Evaluation").
    void historyViewStaysWithTheNewest_data()
    {
        QTest::addColumn<bool>("fromBottom");
        QTest::addColumn<bool>("keepExpression");
        QTest::addColumn<int>("returns");
        QTest::newRow("Ctrl+A at the bottom") << true << false << 0;
        QTest::newRow("Ctrl+A part way up") << false << false << 0;
        QTest::newRow("Ctrl+A at the bottom, expression kept") << true << true << 0;
        QTest::newRow("Return, expression kept") << true << true << 1;
        QTest::newRow("Return twice, expression kept") << true << true << 2;
        QTest::newRow("Return from part way up, expression kept") << false << true << 1;
    }

    void historyViewStaysWithTheNewest()
    {
        QFETCH(bool, fromBottom);
        QFETCH(bool, keepExpression);
        QFETCH(int, returns);
        Settings::instance()->leaveLastExpression = keepExpression;
        window->resize(420, 500);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (int i = 0; i < 60; ++i)
            enter(window, QString::number(i) + QStringLiteral("+1"));
        // The view rebuilt as for a session read at start-up.
        window->panes()->currentDisplay()->clear();
        window->panes()->currentDisplay()->refresh();
        QCoreApplication::processEvents();
        QScrollBar *bar = window->panes()->currentDisplay()->verticalScrollBar();
        QVERIFY(bar->maximum() > 20);
        bar->setValue(bar->maximum());
        if (!fromBottom)
            bar->setValue(bar->maximum() / 2);
        const int before = bar->value();
        Editor *e = window->panes()->currentEditor();
        e->setFocus();
        e->setText(QStringLiteral("7*6"));
        const QString line = e->text();
        if (returns == 0) {
            QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCOMPARE(e->textCursor().selectedText(), line);
            QCOMPARE(bar->value(), before);
            return;
        }
        for (int r = 0; r < returns; ++r) {
            QTest::keyClick(e, Qt::Key_Return);
            QCoreApplication::processEvents();
            QCOMPARE(window->panes()->currentSession()->historySize(), 61 + r);
            QCOMPARE(e->textCursor().selectedText(), line);
            QCOMPARE(bar->value(), bar->maximum());
            // The newest result's line is inside the view.
            const QStringList lines = documentLines(window->panes()->currentDisplay());
            QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("= 42"));
            ResultDisplay *d = window->panes()->currentDisplay();
            const QTextBlock last = d->document()->findBlockByNumber(d->document()->blockCount() - 2);
            const QRect shown = d->cursorRect(QTextCursor(last));
            QVERIFY2(shown.bottom() <= d->viewport()->height() + 1 && shown.top() >= 0,
                     qPrintable(QStringLiteral("the newest result at %1..%2 of %3")
                                    .arg(shown.top())
                                    .arg(shown.bottom())
                                    .arg(d->viewport()->height())));
        }
    }

    // ---- the keypad and the window geometry ------------------------------------------------

    void keypadRestoredLayout_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("expectedMode");
        QTest::addColumn<int>("shownButtons");
        QTest::addColumn<QString>("checkedAction");
        QTest::newRow("2 is the basic keypad") << true << 2 << 1 << 20 << QStringLiteral("viewKeypadBasicWide");
        QTest::newRow("narrow") << true << 4 << 4 << 40 << QStringLiteral("viewKeypadScientificNarrow");
        QTest::newRow("7 keeps the mode") << true << 7 << 3 << 40 << QStringLiteral("viewKeypadScientificWide");
        QTest::newRow("-1 keeps the mode") << true << -1 << 3 << 40 << QStringLiteral("viewKeypadScientificWide");
        QTest::newRow("hidden") << false << 4 << 0 << 0 << QStringLiteral("viewKeypadDisabled");
        QTest::newRow("none") << true << 0 << 0 << 0 << QStringLiteral("viewKeypadDisabled");
    }

    void keypadRestoredLayout()
    {
        QFETCH(bool, visible);
        QFETCH(int, mode);
        QFETCH(int, expectedMode);
        QFETCH(int, shownButtons);
        QFETCH(QString, checkedAction);
        QCOMPARE(window->keypadPanel()->mode(), 3);
        QVERIFY(window->keypadPanel()->keypad());
        window->keypadPanel()->restoreWindowKeypadLayout(visible, mode);
        QCOMPARE(window->keypadPanel()->mode(), expectedMode);
        QVERIFY(window->action(checkedAction)->isChecked());
        Keypad *keypad = window->keypadPanel()->keypad();
        QCOMPARE(keypad != nullptr, shownButtons > 0);
        if (keypad) {
            int shown = 0;
            for (QPushButton *b : keypad->findChildren<QPushButton *>())
                shown += b->isVisibleTo(keypad) ? 1 : 0;
            QCOMPARE(shown, shownButtons);
        }
        // The settings keep their mode.
        QCOMPARE(Settings::instance()->keypadMode, 3);
    }

    void keypadRestoredZoom()
    {
        QPointer<Keypad> before = window->keypadPanel()->keypad();
        window->keypadPanel()->restoreWindowKeypadZoom(120);
        QCOMPARE(window->keypadPanel()->zoom(), 100);
        QCOMPARE(window->keypadPanel()->keypad(), before.data());
        window->keypadPanel()->restoreWindowKeypadZoom(150);
        QCOMPARE(window->keypadPanel()->zoom(), 150);
        QVERIFY(window->keypadPanel()->keypad() && window->keypadPanel()->keypad() != before);
        QCOMPARE(window->keypadPanel()->keypad()->zoom(), 150);
        QCOMPARE(Settings::instance()->keypadZoomPercent, 100);
        // The old keypad goes on the next turn of the event loop.
        QTRY_VERIFY(before.isNull());
    }

    void keypadFitsTheScreen_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("widerThanScreen");
        QTest::newRow("scientific wide") << QStringLiteral("viewKeypadScientificWide") << true;
        QTest::newRow("scientific narrow") << QStringLiteral("viewKeypadScientificNarrow") << false;
        QTest::newRow("basic") << QStringLiteral("viewKeypadBasicWide") << false;
    }

    // At the largest zoom the keypad is wider than the offscreen screen, yet
    // the window's minimum width stays within the screen; the keypad keeps
    // its size and scrolls sideways, and where it fits it asks for its full
    // width as before.
    void keypadFitsTheScreen()
    {
        QFETCH(QString, mode);
        QFETCH(bool, widerThanScreen);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int available = window->screen()->availableGeometry().width();
        window->keypadPanel()->setKeypadMode(window->action(mode));
        QVERIFY(window->keypadPanel()->keypad());
        const QWidget *area = window->keypadPanel()->container()->parentWidget()->parentWidget();
        QVERIFY(qobject_cast<const QScrollArea *>(area));
        QCOMPARE(area->minimumSizeHint().width(),
                 qMin(window->keypadPanel()->container()->minimumSizeHint().width(), available));

        window->keypadPanel()->setKeypadZoom(window->action(QStringLiteral("viewKeypadZoom200")));
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad && keypad->zoom() == 200);
        if (widerThanScreen)
            QVERIFY2(keypad->sizeHint().width() > available, "the keypad must be wider than the screen here");
        QVERIFY(window->minimumSizeHint().width() <= available);
        QTRY_VERIFY(window->width() <= available);
        QCOMPARE(keypad->size(), keypad->sizeHint());

        // Hidden, the keypad leaves the minimum width alone.
        window->keypadPanel()->setKeypadMode(window->action(QStringLiteral("viewKeypadDisabled")));
        QVERIFY(window->minimumSizeHint().width() <= available);
        Settings::instance()->keypadZoomPercent = 100;
    }

    void keypadSettingsSlots()
    {
        Settings *s = Settings::instance();
        window->keypadPanel()->setKeypadMode(window->action(QStringLiteral("viewKeypadScientificNarrow")));
        QCOMPARE(s->keypadMode, 4);
        QCOMPARE(window->keypadPanel()->keypad()->standardLayout(), 2);
        QVERIFY(window->action(QStringLiteral("viewKeypadScientificNarrow"))->isChecked());
        window->keypadPanel()->setKeypadMode(window->action(QStringLiteral("viewKeypadDisabled")));
        QCOMPARE(s->keypadMode, 0);
        QVERIFY(!window->keypadPanel()->keypad());
        // A zoom change without a keypad only records the zoom.
        window->keypadPanel()->setKeypadZoom(window->action(QStringLiteral("viewKeypadZoom150")));
        QCOMPARE(window->keypadPanel()->zoom(), 150);
        QCOMPARE(s->keypadZoomPercent, 150);
        QVERIFY(!window->keypadPanel()->keypad());
        window->keypadPanel()->setKeypadMode(window->action(QStringLiteral("viewKeypadBasicWide")));
        QCOMPARE(window->keypadPanel()->keypad()->zoom(), 150);
        window->keypadPanel()->setKeypadZoom(nullptr);
        window->keypadPanel()->setKeypadMode(nullptr);
        QCOMPARE(s->keypadMode, 1);
    }

    void keypadPressesEvaluate()
    {
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad);
        // x² reaches the editor as two key presses.
        QStringList typed;
        KeyPressRecorder recorder(&typed);
        window->panes()->currentEditor()->installEventFilter(&recorder);
        keypad->button(Keypad::Digit3)->click();
        keypad->button(Keypad::Square)->click();
        window->panes()->currentEditor()->removeEventFilter(&recorder);
        QCOMPARE(typed, (QStringList{QStringLiteral("3"), QStringLiteral("^"), QStringLiteral("2")}));
        keypad->button(Keypad::Evaluate)->click();
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), 1);
        QVERIFY(window->panes()->currentDisplay()->entryLines(s->historyEntry(0), s->evaluator.get(), settingsNow())
                    .contains(QStringLiteral("= 9")));
    }

    void keypadSquareRootGoesThroughInputRules()
    {
        Keypad *keypad = window->keypadPanel()->keypad();
        keypad->button(Keypad::SquareRoot)->click();
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("\u221A("));
        keypad->button(Keypad::Digit1)->click();
        keypad->button(Keypad::Digit6)->click();
        keypad->button(Keypad::RightParenthesis)->click();
        keypad->button(Keypad::Backspace)->click();
        keypad->button(Keypad::RightParenthesis)->click();
        keypad->button(Keypad::Evaluate)->click();
        Session *s = window->panes()->currentSession();
        QCOMPARE(s->historySize(), 1);
        QVERIFY(window->panes()->currentDisplay()->entryLines(s->historyEntry(0), s->evaluator.get(), settingsNow())
                    .contains(QStringLiteral("= 4")));
        keypad->button(Keypad::Digit5)->click();
        keypad->button(Keypad::Clear)->click();
        QCOMPARE(window->panes()->currentEditor()->text(), QString());
    }

    void customKeypad()
    {
        Settings *s = Settings::instance();
        const CustomKeypadLayout saved = s->customKeypad;
        s->customKeypad = CustomKeypadLayout{
            4, 5,
            {{0, 0, QStringLiteral("7"), QStringLiteral("7"), CustomKeypadButton::InsertText},
             {0, 1, QStringLiteral("times"), QStringLiteral("*6"), CustomKeypadButton::InsertText},
             {0, 2, QStringLiteral("go"), QString(), CustomKeypadButton::EvaluateExpression},
             {1, 0, QStringLiteral("back"), QString(), CustomKeypadButton::Backspace},
             {1, 1, QStringLiteral("clear"), QString(), CustomKeypadButton::ClearExpression},
             {5, 0, QStringLiteral("below the grid"), QStringLiteral("1"), CustomKeypadButton::InsertText}}};
        window->keypadPanel()->restoreWindowKeypadLayout(true, 5);
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad && keypad->isCustom());
        const QList<QPushButton *> buttons = keypad->customButtonWidgets();
        QCOMPARE(buttons.size(), 5);
        for (QPushButton *b : buttons)
            QVERIFY(b->text() != QStringLiteral("below the grid"));
        buttons[0]->click();
        buttons[1]->click();
        buttons[2]->click();
        Session *session = window->panes()->currentSession();
        QCOMPARE(session->historySize(), 1);
        QVERIFY(window->panes()->currentDisplay()->entryLines(session->historyEntry(0), session->evaluator.get(), settingsNow())
                    .contains(QStringLiteral("= 42")));
        buttons[0]->click();
        buttons[0]->click();
        buttons[3]->click();
        QCOMPARE(window->panes()->currentEditor()->text(), QStringLiteral("7"));
        buttons[4]->click();
        QCOMPARE(window->panes()->currentEditor()->text(), QString());
        s->customKeypad = saved;
    }

    void editCustomKeypadCopiesPreset()
    {
        Settings *s = Settings::instance();
        const CustomKeypadLayout saved = s->customKeypad;
        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            auto *dialog = qobject_cast<CustomKeypadDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            dialog->findChild<QPushButton *>(QStringLiteral("CopyKeypadPreset"))->click();
            dialog->accept();
        });
        window->keypadPanel()->editCustomKeypad();
        QVERIFY(seen);
        QCOMPARE(s->customKeypad.rows, 4);
        QCOMPARE(s->customKeypad.columns, 5);
        QCOMPARE(s->customKeypad.buttons.size(), 20);
        QCOMPARE(s->keypadMode, 5);
        QCOMPARE(window->keypadPanel()->mode(), 5);
        QCOMPARE(window->keypadPanel()->keypad()->customButtonWidgets().size(), 20);
        QVERIFY(window->action(QStringLiteral("viewKeypadCustom"))->isChecked());
        s->customKeypad = saved;
    }

    void keypadContextMenu()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QStringList entries;
        QMenu *zoomMenu = window->actionRegistry()->menu(QStringLiteral("keypadZoomMenu"));
        QTimer::singleShot(0, this, [&entries, zoomMenu] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions())
                entries << (a->isSeparator()        ? QStringLiteral("|")
                            : a->menu() == zoomMenu ? QStringLiteral("zoom menu")
                                                    : a->property("keyBindingId").toString());
            menu->close();
        });
        window->keypadPanel()->showKeypadContextMenu(QPoint(4, 4));
        QCOMPARE(entries.size(), 9);
        QCOMPARE(entries.mid(0, 5), (QStringList{"viewKeypadDisabled", "viewKeypadBasicWide",
                                                 "viewKeypadScientificWide", "viewKeypadScientificNarrow",
                                                 "viewKeypadCustom"}));
        QCOMPARE(entries.mid(5), (QStringList{"|", "settingsCustomKeypad", "|", "zoom menu"}));
    }

    void geometryRestore()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize restoredSize = window->minimumSizeHint().expandedTo(QSize(700, 500)) + QSize(40, 30);
        window->setGeometry(QRect(QPoint(100, 120), restoredSize));
        const QByteArray geometry = window->saveGeometry();
        const int before = window->layouts()->geometryRestoreCount();
        window->layouts()->restoreWindowGeometry(QByteArray());
        QCOMPARE(window->layouts()->geometryRestoreCount(), before);
        window->layouts()->restoreWindowGeometry(QByteArrayLiteral("not a geometry"));
        QCOMPARE(window->layouts()->geometryRestoreCount(), before);

        // A window maximized after the restore stays maximized on the
        // deferred passes.
        window->resize(restoredSize - QSize(20, 20));
        window->layouts()->restoreWindowGeometry(geometry);
        QCOMPARE(window->layouts()->geometryRestoreCount(), before + 1);
        QCOMPARE(window->size(), restoredSize);
        window->showMaximized();
        QVERIFY(window->isMaximized());
        // A deferred pass of the saved normal geometry would take the
        // maximized state away again.
        QTest::qWait(100);
        QVERIFY(window->isMaximized());
        QTRY_VERIFY(window->size() != restoredSize);
    }

    void windowWithoutGeometryTakesKeypadWidth_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("no keypad") << 0;
        QTest::newRow("wide keypad") << 3;
    }

    void windowWithoutGeometryTakesKeypadWidth()
    {
        QFETCH(int, mode);
        Settings *s = Settings::instance();
        s->keypadMode = mode;
        s->windowGeometry.clear();
        auto *fresh = new MainWindow(false);
        const int expected = fresh->keypadPanel()->keypad() ? fresh->keypadPanel()->keypad()->sizeHint().width() : 640;
        QCOMPARE(fresh->keypadPanel()->keypad() != nullptr, mode != 0);
        QCOMPARE(fresh->size(), QSize(std::max(expected, fresh->minimumSizeHint().width()), 480));
        closeWindow(fresh);
    }

    void newWindowTakesKeypad()
    {
        window->keypadPanel()->restoreWindowKeypadLayout(true, 4);
        window->keypadPanel()->restoreWindowKeypadZoom(75);
        MainWindow *other = window->createNewWindow(false);
        QVERIFY(other);
        QCOMPARE(other->keypadPanel()->mode(), 4);
        QCOMPARE(other->keypadPanel()->zoom(), 75);
        QVERIFY(other->keypadPanel()->keypad());
        QCOMPARE(other->keypadPanel()->keypad()->zoom(), 75);
        closeWindow(other);
    }

    // A new window copies what the current window shows: its status bar
    // (with the window's status choices), whatever the settings say, and
    // its docks, beside its keypad.
    void newWindowCopiesVisibleState_data()
    {
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<bool>("barSetting");
        QTest::addColumn<bool>("historyDock");
        QTest::newRow("bar shown, the settings hide it") << true << false << false;
        QTest::newRow("bar hidden, the settings show it") << false << true << false;
        QTest::newRow("bar shown, a dock open") << true << true << true;
        QTest::newRow("bar hidden, a dock open") << false << false << true;
    }

    void newWindowCopiesVisibleState()
    {
        QFETCH(bool, barShown);
        QFETCH(bool, barSetting);
        QFETCH(bool, historyDock);
        Settings *s = Settings::instance();
        const bool storedBar = s->statusBarVisible;
        auto restore = qScopeGuard([&] { s->statusBarVisible = storedBar; });
        window->windowSettings()->setStatusBarVisible(barShown);
        s->statusBarVisible = barSetting;
        // The window's own choices differ from the settings'.
        window->windowSettings()->setStatusChoices('d', 'h', 12);
        window->windowSettings()->refreshStatusIndicators();
        if (historyDock)
            window->action(QStringLiteral("viewHistory"))->trigger();

        MainWindow *other = window->createNewWindow(false);
        QVERIFY(other);
        auto close = qScopeGuard([&] { closeWindow(other); });
        auto *bar = other->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(bar && !bar->isHidden(), barShown);
        QCOMPARE(other->action(QStringLiteral("viewStatusBar"))->isChecked(), barShown);
        QCOMPARE(other->windowSettings()->angleUnit(), 'd');
        if (barShown) {
            // The indicators read as the first window's.
            auto *own = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(own);
            QCOMPARE(indicatorTexts(bar), indicatorTexts(own));
        }
        QCOMPARE(other->docks()->openDockObjectNames().contains(QStringLiteral("HistoryDock")), historyDock);
        QCOMPARE(other->action(QStringLiteral("viewHistory"))->isChecked(), historyDock);
        QCOMPARE(other->keypadPanel()->keypad() != nullptr, window->keypadPanel()->keypad() != nullptr);
    }

    void resetKeypadToSettings()
    {
        window->keypadPanel()->restoreWindowKeypadLayout(true, 1);
        window->keypadPanel()->restoreWindowKeypadZoom(200);
        window->keypadPanel()->resetKeypadToSettings();
        QVERIFY(!window->keypadPanel()->keypad());
        QCOMPARE(window->keypadPanel()->mode(), 3);
        QCOMPARE(window->keypadPanel()->zoom(), 100);
        window->applySettings(false);
        QVERIFY(window->keypadPanel()->keypad());
        QCOMPARE(window->keypadPanel()->keypad()->standardLayout(), 0);
    }
};

QUARK_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
