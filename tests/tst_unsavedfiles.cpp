// Files that could not be saved, as a user meets them. The record keeps each
// file once, with its latest message, in the order its failures began, and
// asks for a retry every few seconds while it lists any file. The quit's rule
// asks until nothing is unsaved, an export succeeded or the user quits anyway,
// and never while the system ends the program; its question names every file,
// offers the export only for sessions, follows the record while it is open
// and closes by itself once every file was written; a loss the user accepted
// by quitting is told apart from one nobody chose. In a window on a disk that refuses
// writes (a full tmpfs, a read-only bind mount: both need root and are
// skipped elsewhere, saying so), the state label keeps saying how many files
// are unsaved and why until the retry, without any further calculation, has
// written every one; a quit exports the unsaved sessions on request; and a
// quit's question goes by itself once the retry has written everything. A
// tab switch writes every file whose write failed once, with the timer held
// off. Offscreen, with its own data folders (test mode).
#include "atomicfile.h"
#include "disktestsupport.h"
#include "editor/editor.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/quitdecision.h"
#include "mainwindow/unsavedfiles.h"
#include "modaltestsupport.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "testhelper.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/sessiontabcommands.h"
#include "mainwindow/windowpersistence.h"
#include "tabs/panetree.h"
#include "tabs/sessiontabbar.h"

#include <QFileDialog>
#include <QJsonArray>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

#include <functional>
#include <memory>

using File = UnsavedFiles::File;
using Kind = UnsavedFiles::Kind;
using Choice = QuitDecision::Choice;
using Outcome = QuitDecision::Outcome;

Q_DECLARE_METATYPE(File)
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(Outcome)

namespace {

File sessionFile(const QString &name,
                 const QString &reason = QStringLiteral("no space left on device"))
{
    return {QStringLiteral("/data/sessions/%1.json").arg(name), Kind::Session,
            QStringLiteral("Could not save the session to %1.json: %2").arg(name, reason)};
}

File settingsFile()
{
    return {
        QStringLiteral("/data/Quarkulator.ini"), Kind::Settings,
        QStringLiteral("Could not save the settings to Quarkulator.ini: read-only file system")};
}

// The entries of a session file's history, -1 when it does not read.
int historyEntriesIn(const QString &path)
{
    QJsonObject body;
    return readSessionFile(path, &body)
               ? int(body.value(QStringLiteral("history")).toArray().size())
               : -1;
}

// A modal responder's action that hands message boxes to act and closes
// every other modal widget.
std::function<void(QWidget *)> answerMessageBox(std::function<void(QMessageBox *)> act)
{
    return [act = std::move(act)](QWidget *top) {
        if (auto *box = qobject_cast<QMessageBox *>(top))
            act(box);
        else
            top->close();
    };
}

// A disk under the data folder that refuses writes until it is mended.
enum class Refusal { FullDisk, ReadOnlyMount };

class RefusingDisk
{
public:
    explicit RefusingDisk(Refusal kind) : kind(kind)
    {
        // The settings are read before the mount hides their file.
        (void)Settings::instance();
        if (kind == Refusal::FullDisk)
            disk = std::make_unique<SmallDisk>(Settings::dataFolder());
        else
            readOnly = std::make_unique<ReadOnlyFolder>(Settings::dataFolder(), false);
    }
    bool isMounted() const { return disk ? disk->isMounted() : readOnly->isMounted(); }
    QString skipReason() const
    {
        return kind == Refusal::FullDisk
                   ? QStringLiteral("a small tmpfs could not be mounted (this needs root)")
                   : QStringLiteral("a read-only bind mount could not be made (this needs root)");
    }
    bool refuse() { return disk ? disk->fill(false) : readOnly->setReadOnly(true); }
    bool mend() { return disk ? disk->free() : readOnly->setReadOnly(false); }

private:
    Refusal kind;
    std::unique_ptr<SmallDisk> disk;
    std::unique_ptr<ReadOnlyFolder> readOnly;
};

} // namespace

Q_DECLARE_METATYPE(Refusal)

class TestUnsavedFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;

    // The test's window with one line on disk and two more that the disk
    // refused; the session file's path, or empty when a step failed.
    QString startWithRefusedLines(RefusingDisk &disk)
    {
        window = startRestoredWindow();
        const QString path = sessionFilePath(window->panes()->currentSession()->name);
        enter(window, QStringLiteral("1+2"));
        if (!QTest::qWaitFor([&] { return historyEntriesIn(path) == 1; }, 5000) || !disk.refuse())
            return QString();
        enter(window, QStringLiteral("2+3"));
        enter(window, QStringLiteral("3+4"));
        return QTest::qWaitFor([] { return !UnsavedFiles::instance()->isEmpty(); }, 5000) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        UnsavedFiles::instance()->setRetryInterval(200);
    }

    void init() { resetWindowTestState(); }

    void cleanup()
    {
        if (window)
            closeWindow(window);
        const QList<File> left = UnsavedFiles::instance()->list();
        for (const File &file : left)
            UnsavedFiles::instance()->forget(file.path);
    }

    // ---- the record ----------------------------------------------------------------------

    void recordKeepsEachFileOnce()
    {
        UnsavedFiles record;
        QSignalSpy changed(&record, &UnsavedFiles::changed);
        QVERIFY(record.isEmpty());
        QCOMPARE(record.notice(), QString());

        record.noteFailed(sessionFile(QStringLiteral("t1")));
        record.noteFailed(settingsFile());
        QCOMPARE(record.notice(),
                 QStringLiteral("Files not saved: 2. Could not save the session to t1.json: "
                                "no space left on device"));
        // A newer reason for the first file keeps its place; the same one
        // again changes nothing.
        record.noteFailed(
            sessionFile(QStringLiteral("t1"), QStringLiteral("read-only file system")));
        record.noteFailed(
            sessionFile(QStringLiteral("t1"), QStringLiteral("read-only file system")));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(record.list(), (QList<File>{sessionFile(QStringLiteral("t1"),
                                                         QStringLiteral("read-only file system")),
                                             settingsFile()}));

        // A success takes a file off; a path never listed changes nothing.
        record.noteWritten(sessionFile(QStringLiteral("t1")).path);
        record.noteWritten(sessionFile(QStringLiteral("t9")).path);
        QCOMPARE(changed.count(), 4);
        QCOMPARE(record.notice(),
                 QStringLiteral("Files not saved: 1. Could not save the settings to "
                                "Quarkulator.ini: read-only file system"));
        record.forget(settingsFile().path);
        QVERIFY(record.isEmpty());
        QCOMPARE(record.notice(), QString());
        QCOMPARE(changed.count(), 5);
    }

    // Quitting without the listed files accepts their loss; a file that
    // fails afterwards, or fails again once written, is not accepted.
    void acceptedLoss_data()
    {
        // steps: "fail:<name>", "written:<name>" or "accept", in order.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("unaccepted");
        QTest::newRow("nothing accepted") << QStringList{"fail:t1", "fail:t2"} << QStringList{"t1", "t2"};
        QTest::newRow("all accepted") << QStringList{"fail:t1", "fail:t2", "accept"} << QStringList{};
        QTest::newRow("a failure after the acceptance")
            << QStringList{"fail:t1", "accept", "fail:t2"} << QStringList{"t2"};
        QTest::newRow("a new reason keeps the acceptance")
            << QStringList{"fail:t1", "accept", "fail:t1"} << QStringList{};
        QTest::newRow("written, then failing anew")
            << QStringList{"fail:t1", "accept", "written:t1", "fail:t1"} << QStringList{"t1"};
    }

    void acceptedLoss()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, unaccepted);
        UnsavedFiles record;
        int failures = 0;
        for (const QString &step : steps) {
            const QString name = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("fail:")))
                record.noteFailed(sessionFile(name, QStringLiteral("reason %1").arg(++failures)));
            else if (step.startsWith(QLatin1String("written:")))
                record.noteWritten(sessionFile(name).path);
            else
                record.acceptLossOfListed();
        }
        QStringList paths;
        for (const File &file : record.unacceptedFiles())
            paths.append(file.path);
        QStringList expected;
        for (const QString &name : unaccepted)
            expected.append(sessionFile(name).path);
        QCOMPARE(paths, expected);
    }

    // Retries are asked for every interval while a file is listed, and no
    // more once the list is empty.
    void retryTimerRunsWhileListed()
    {
        UnsavedFiles record;
        record.setRetryInterval(20);
        QSignalSpy due(&record, &UnsavedFiles::retryDue);
        QTest::qWait(60);
        QCOMPARE(due.count(), 0);
        record.noteFailed(sessionFile(QStringLiteral("t1")));
        QTRY_VERIFY(due.count() >= 2);
        record.noteWritten(sessionFile(QStringLiteral("t1")).path);
        const int asked = int(due.count());
        QTest::qWait(80);
        QCOMPARE(due.count(), asked);
    }

    // ---- the quit's rule -------------------------------------------------------------------

    void settle_data()
    {
        // unsaved: the number of unsaved files each time they are counted
        // (the last number stays); choices and exports: the user's answers
        // and the export's results in order; interruptAfter: the system
        // ends the program once this many questions were asked (-1 never);
        // exported: the number of files each export was given (those still
        // unsaved when Export was chosen).
        QTest::addColumn<QList<int>>("unsaved");
        QTest::addColumn<QList<Choice>>("choices");
        QTest::addColumn<QList<bool>>("exports");
        QTest::addColumn<int>("interruptAfter");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("retried");
        QTest::addColumn<QList<int>>("exported");
        const QList<bool> none;
        QTest::newRow("nothing unsaved")
            << QList<int>{0} << QList<Choice>{} << none << -1 << Outcome::AllSaved << 0 << 0 << QList<int>{};
        QTest::newRow("try again saves") << QList<int>{2, 0} << QList<Choice>{Choice::TryAgain}
                                         << none << -1 << Outcome::AllSaved << 1 << 1 << QList<int>{};
        QTest::newRow("try again until saved")
            << QList<int>{2, 1, 1, 0}
            << QList<Choice>{Choice::TryAgain, Choice::TryAgain, Choice::TryAgain} << none << -1
            << Outcome::AllSaved << 3 << 3 << QList<int>{};
        QTest::newRow("export") << QList<int>{1} << QList<Choice>{Choice::Export}
                                << QList<bool>{true} << -1 << Outcome::Exported << 1 << 0 << QList<int>{1};
        QTest::newRow("export fails, then quit anyway")
            << QList<int>{1} << QList<Choice>{Choice::Export, Choice::QuitAnyway}
            << QList<bool>{false} << -1 << Outcome::QuitAnyway << 2 << 0 << QList<int>{1};
        QTest::newRow("quit anyway") << QList<int>{1} << QList<Choice>{Choice::QuitAnyway} << none
                                     << -1 << Outcome::QuitAnyway << 1 << 0 << QList<int>{};
        QTest::newRow("system ends the program while asked")
            << QList<int>{1} << QList<Choice>{Choice::TryAgain, Choice::TryAgain} << none << 1
            << Outcome::Interrupted << 1 << 1 << QList<int>{};
        QTest::newRow("system ends the program first")
            << QList<int>{1} << QList<Choice>{} << none << 0 << Outcome::Interrupted << 0 << 0 << QList<int>{};
        QTest::newRow("the question closes once the retry wrote all")
            << QList<int>{2, 0} << QList<Choice>{Choice::NothingLeft} << none << -1 << Outcome::AllSaved
            << 1 << 0 << QList<int>{};
        QTest::newRow("closed by the retry, then a file fails anew")
            << QList<int>{2, 1, 1} << QList<Choice>{Choice::NothingLeft, Choice::QuitAnyway} << none << -1
            << Outcome::QuitAnyway << 2 << 0 << QList<int>{};
        QTest::newRow("export after the retry wrote part: what is left")
            << QList<int>{2, 1} << QList<Choice>{Choice::Export} << QList<bool>{true} << -1
            << Outcome::Exported << 1 << 0 << QList<int>{1};
        QTest::newRow("everything written before Export was chosen")
            << QList<int>{2, 0} << QList<Choice>{Choice::Export} << none << -1 << Outcome::AllSaved << 1 << 0
            << QList<int>{};
    }

    void settle()
    {
        QFETCH(QList<int>, unsaved);
        QFETCH(QList<Choice>, choices);
        QFETCH(QList<bool>, exports);
        QFETCH(int, interruptAfter);
        QFETCH(Outcome, outcome);
        QFETCH(int, asked);
        QFETCH(int, retried);
        QFETCH(QList<int>, exported);
        int counted = 0, askedNow = 0, retriedNow = 0;
        QList<int> exportedNow;
        QuitDecision::Steps steps;
        steps.unsaved = [&] {
            const int n = unsaved.value(counted, unsaved.constLast());
            ++counted;
            QList<File> files;
            for (int i = 0; i < n; ++i)
                files.append(sessionFile(QStringLiteral("t%1").arg(i + 1)));
            return files;
        };
        steps.ask = [&](const QList<File> &files) {
            [&] { QVERIFY(!files.isEmpty()); }();
            return choices.value(askedNow++, Choice::QuitAnyway);
        };
        steps.saveAgain = [&] { ++retriedNow; };
        steps.exportSessions = [&](const QList<File> &files) {
            exportedNow.append(int(files.size()));
            return exports.value(exportedNow.size() - 1, false);
        };
        steps.interrupted = [&] { return interruptAfter >= 0 && askedNow >= interruptAfter; };
        QCOMPARE(QuitDecision::settle(steps), outcome);
        QCOMPARE(askedNow, asked);
        QCOMPARE(retriedNow, retried);
        QCOMPARE(exportedNow, exported);
    }

    void question_data()
    {
        QTest::addColumn<QList<File>>("files");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Choice>("expected");
        const QList<File> both{sessionFile(QStringLiteral("t1")), settingsFile()};
        QTest::newRow("try again") << both << QStringLiteral("tryAgainButton") << Choice::TryAgain;
        QTest::newRow("export") << both << QStringLiteral("exportButton") << Choice::Export;
        QTest::newRow("quit anyway")
            << both << QStringLiteral("quitAnywayButton") << Choice::QuitAnyway;
        QTest::newRow("escape tries again") << both << QString() << Choice::TryAgain;
        QTest::newRow("settings alone: no export")
            << QList<File>{settingsFile()} << QStringLiteral("quitAnywayButton")
            << Choice::QuitAnyway;
    }

    // The question names every file with its reason; export is offered for
    // sessions only.
    void question()
    {
        QFETCH(QList<File>, files);
        QFETCH(QString, button);
        QFETCH(Choice, expected);
        QString text;
        bool exportOffered = false;
        ModalResponder responder(answerMessageBox([&](QMessageBox *box) {
            text = box->text();
            exportOffered =
                box->findChild<QPushButton *>(QStringLiteral("exportButton")) != nullptr;
            if (button.isEmpty())
                QTest::keyClick(box, Qt::Key_Escape);
            else if (QPushButton *b = box->findChild<QPushButton *>(button))
                b->click();
            else
                box->close();
        }));
        const Choice choice = QuitDecision::ask(nullptr, files);
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Unsaved Calculations")});
        QCOMPARE(choice, expected);
        QCOMPARE(exportOffered, QuitDecision::holdsSession(files));
        for (const File &file : files)
            QVERIFY2(text.contains(file.message), qPrintable(text));
    }

    void questionText_data()
    {
        QTest::addColumn<QList<File>>("files");
        QTest::addColumn<QString>("expected");
        const File t1 = sessionFile(QStringLiteral("t1"));
        const File t2 = sessionFile(QStringLiteral("t2"), QStringLiteral("read-only file system"));
        const QString sessionsAdvice = QStringLiteral(
            "Try again, export the sessions to another folder, or quit without saving them.");
        QTest::newRow("one session") << QList<File>{t1}
                                     << QStringLiteral("These files could not be saved:\n%1\n\n%2")
                                            .arg(t1.message, sessionsAdvice);
        QTest::newRow("two sessions") << QList<File>{t1, t2}
                                      << QStringLiteral("These files could not be saved:\n%1\n%2\n\n%3")
                                             .arg(t1.message, t2.message, sessionsAdvice);
        QTest::newRow("the settings alone")
            << QList<File>{settingsFile()}
            << QStringLiteral("The settings could not be saved:\n%1\n\nThe sessions are all saved. Try again "
                              "once the file can be written, or quit without saving the settings.")
                   .arg(settingsFile().message);
        QTest::newRow("a session and the settings")
            << QList<File>{t1, settingsFile()}
            << QStringLiteral("These sessions and the settings could not be saved:\n%1\n%2\n\n%3 An export "
                              "takes the sessions only: the settings are saved only by trying again.")
                   .arg(t1.message, settingsFile().message, sessionsAdvice);
        QTest::newRow("the settings first, then a session")
            << QList<File>{settingsFile(), t2}
            << QStringLiteral("These sessions and the settings could not be saved:\n%1\n%2\n\n%3 An export "
                              "takes the sessions only: the settings are saved only by trying again.")
                   .arg(settingsFile().message, t2.message, sessionsAdvice);
    }

    // The question says what could not be saved, the sessions, the settings
    // or both, names each file with its reason, and offers what helps for
    // it: the export only where a session is among them.
    void questionText()
    {
        QFETCH(QList<File>, files);
        QTEST(QuitDecision::questionText(files), "expected");
    }

    // The question follows the record while it is open: a file written
    // meanwhile leaves its text, and once every file is written it closes by
    // itself.
    void questionFollowsTheRecord_data()
    {
        QTest::addColumn<QList<File>>("files");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<Choice>("expected");
        const QList<File> both{sessionFile(QStringLiteral("t1")), settingsFile()};
        QTest::newRow("every file written: it closes by itself")
            << both << QStringList{sessionFile(QStringLiteral("t1")).path, settingsFile().path}
            << Choice::NothingLeft;
        QTest::newRow("one of two written: it stays with the other")
            << both << QStringList{sessionFile(QStringLiteral("t1")).path} << Choice::QuitAnyway;
        QTest::newRow("nothing written") << both << QStringList{} << Choice::QuitAnyway;
    }

    void questionFollowsTheRecord()
    {
        QFETCH(QList<File>, files);
        QFETCH(QStringList, written);
        QFETCH(Choice, expected);
        UnsavedFiles record;
        for (const File &file : files)
            record.noteFailed(file);
        QString textLeft;
        bool stayedOpen = false;
        ModalResponder responder(answerMessageBox([&](QMessageBox *box) {
            for (const QString &path : written)
                record.noteWritten(path);
            stayedOpen = box->isVisible();
            textLeft = box->text();
            if (stayedOpen)
                box->findChild<QPushButton *>(QStringLiteral("quitAnywayButton"))->click();
        }));
        const QList<File> listed = record.list();
        const Choice choice = QuitDecision::ask(nullptr, listed, &record);
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Unsaved Calculations")});
        QCOMPARE(choice, expected);
        QCOMPARE(stayedOpen, expected != Choice::NothingLeft);
        if (stayedOpen) {
            for (const File &file : files)
                QCOMPARE(textLeft.contains(file.message), !written.contains(file.path));
        }
    }

    // ---- in a window -----------------------------------------------------------------------

    void failedSaveStaysTold_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk")
            << Refusal::FullDisk << QStringLiteral("no space left on device");
        QTest::newRow("read-only mount")
            << Refusal::ReadOnlyMount << QStringLiteral("read-only file system");
    }

    // The session and the settings file cannot be written: the label says
    // so, comes back whenever it has nothing else to say, and goes only once
    // the retry, with no further calculation, has written both.
    void failedSaveStaysTold()
    {
        QFETCH(Refusal, refusal);
        QFETCH(QString, reason);
        RefusingDisk disk(refusal);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        window = startRestoredWindow();
        QLabel *label = window->stateLabel();
        const QString path = sessionFilePath(window->panes()->currentSession()->name);
        enter(window, QStringLiteral("1+2"));
        QTRY_COMPARE(historyEntriesIn(path), 1);

        QVERIFY(disk.refuse());
        enter(window, QStringLiteral("2+3"));
        const QString sessionMessage = QStringLiteral("Could not save the session to %1: %2")
                                           .arg(QFileInfo(path).fileName(), reason);
        QTRY_COMPARE(label->text(), QStringLiteral("Files not saved: 1. ") + sessionMessage);
        QVERIFY(label->isVisible());
        // The settings file fails too: two files, the first reason.
        const bool privateTab = Settings::instance()->openPrivateTabOnStartup;
        window->windowSettings()->choose(SettingsEntry::OpenPrivateTabOnStartup, !privateTab);
        QTRY_COMPARE(label->text(), QStringLiteral("Files not saved: 2. ") + sessionMessage);

        // Nothing dismisses it: not the label's own hiding, not Escape, not
        // a preview that comes and goes.
        window->stateLabel()->hideText();
        QVERIFY(label->isVisible());
        QTest::keyClick(window->panes()->currentEditor(), Qt::Key_Escape);
        QVERIFY(label->isVisible());
        QTest::keyClicks(window->panes()->currentEditor(), QStringLiteral("7"));
        window->panes()->currentEditor()->setText(QString());
        QTRY_COMPARE(label->text(), QStringLiteral("Files not saved: 2. ") + sessionMessage);
        QVERIFY(label->isVisible());
        // Retries that fail leave it as it is.
        QTest::qWait(3 * UnsavedFiles::instance()->retryInterval());
        QCOMPARE(UnsavedFiles::instance()->count(), 2);
        QCOMPARE(historyEntriesIn(path), 1);
        QVERIFY(label->isVisible());

        // Once the disk takes writes again, the retry writes both files.
        QVERIFY(disk.mend());
        QTRY_VERIFY_WITH_TIMEOUT(UnsavedFiles::instance()->isEmpty(), 10000);
        QVERIFY(!label->isVisible());
        waitForPendingSaves();
        QCOMPARE(historyEntriesIn(path), 2);
        QSettings written(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(
            written.value(QStringLiteral("Quarkulator/General/OpenPrivateTabOnStartup")).toBool(),
            !privateTab);
        window->windowSettings()->choose(SettingsEntry::OpenPrivateTabOnStartup, privateTab);
        closeWindow(window);
    }

    // A tab switch writes the due save of the tab left and every file whose
    // last write failed, without the retry timer (held off here) and
    // without a further change: the writes failed once (an injected
    // failure of the atomic writer), then the disk took writes again.
    void tabSwitchWritesFailedFilesAgain_data()
    {
        QTest::addColumn<QString>("failed"); // "left": the tab switched from; "earlier": a tab
                                             // left before; "settings": the settings file
        QTest::addColumn<bool>("lineDue");   // a line entered just before the switch
        QTest::newRow("the tab left failed") << "left" << false;
        QTest::newRow("a tab left earlier failed") << "earlier" << false;
        QTest::newRow("the settings failed") << "settings" << false;
        QTest::newRow("a line still due at the switch") << "left" << true;
    }

    void tabSwitchWritesFailedFilesAgain()
    {
        QFETCH(QString, failed);
        QFETCH(bool, lineDue);
        const int interval = UnsavedFiles::instance()->retryInterval();
        UnsavedFiles::instance()->setRetryInterval(3600 * 1000);
        const bool privateTab = Settings::instance()->openPrivateTabOnStartup;
        const auto restore = qScopeGuard([this, interval, privateTab] {
            setAtomicWriteFailure(AtomicWriteFailure::None);
            UnsavedFiles::instance()->setRetryInterval(interval);
            if (window)
                window->windowSettings()->choose(SettingsEntry::OpenPrivateTabOnStartup, privateTab);
        });
        window = startRestoredWindow();
        const auto switchTo = [this](const QString &name) {
            SessionTabBar *bar = window->panes()->tree().tabBar(window->panes()->currentDisplay());
            for (int i = 0; bar && i < bar->count(); ++i)
                if (bar->tabText(i) == name)
                    bar->setCurrentIndex(i);
            return window->panes()->currentSession()->name == name;
        };
        const QString first = window->panes()->currentSession()->name;
        const QString firstPath = sessionFilePath(first);
        enter(window, QStringLiteral("1+2"));
        QTRY_COMPARE(historyEntriesIn(firstPath), 1);
        window->tabCommands()->openNewSessionTab();
        const QString second = window->panes()->currentSession()->name;
        const QString secondPath = sessionFilePath(second);
        QVERIFY(second != first);
        enter(window, QStringLiteral("2+3"));
        QTRY_COMPARE(historyEntriesIn(secondPath), 1);
        QVERIFY(switchTo(first));
        waitForPendingSaves();
        QTRY_VERIFY(UnsavedFiles::instance()->isEmpty());

        // The writes fail: a calculation in the first tab, or a setting.
        setAtomicWriteFailure(AtomicWriteFailure::BeforeWrite);
        const QString failedPath = failed == u"settings" ? Settings::filePath() : firstPath;
        if (failed == u"settings")
            window->windowSettings()->choose(SettingsEntry::OpenPrivateTabOnStartup, !privateTab);
        else
            enter(window, QStringLiteral("3+4"));
        QTRY_VERIFY(UnsavedFiles::instance()->contains(failedPath));
        // Left for the second tab while the writes still fail.
        if (failed == u"earlier")
            QVERIFY(switchTo(second));
        waitForPendingSaves();
        QCoreApplication::processEvents();
        QVERIFY(UnsavedFiles::instance()->contains(failedPath));

        // The disk takes writes again; one switch writes everything.
        setAtomicWriteFailure(AtomicWriteFailure::None);
        if (lineDue)
            enter(window, QStringLiteral("5+6"));
        QVERIFY(switchTo(failed == u"earlier" ? first : second));
        QTRY_VERIFY_WITH_TIMEOUT(UnsavedFiles::instance()->isEmpty(), 5000);
        waitForPendingSaves();
        QCOMPARE(historyEntriesIn(firstPath), failed == u"settings" ? 1 : lineDue ? 3 : 2);
        QCOMPARE(historyEntriesIn(secondPath), 1);
        if (failed == u"settings") {
            QSettings written(Settings::filePath(), QSettings::IniFormat);
            QCOMPARE(written.value(QStringLiteral("Quarkulator/General/OpenPrivateTabOnStartup")).toBool(),
                     !privateTab);
        }
    }

    void quitQuestionGoesOnceRetrySaved_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::newRow("full disk") << Refusal::FullDisk;
        QTest::newRow("read-only mount") << Refusal::ReadOnlyMount;
    }

    // A quit while the session and the settings cannot be written asks; the
    // disk takes writes again while the question is open and nobody answers:
    // the retry writes every file, the question closes by itself and the
    // quit goes on with nothing lost.
    void quitQuestionGoesOnceRetrySaved()
    {
        QFETCH(Refusal, refusal);
        RefusingDisk disk(refusal);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = startWithRefusedLines(disk);
        QVERIFY(!path.isEmpty());

        // Unanswered, the question would stay: a late answer ends the test
        // rather than leaving it waiting.
        bool answeredLate = false;
        ModalResponder responder(answerMessageBox([&](QMessageBox *box) {
            QVERIFY(disk.mend());
            QTimer::singleShot(30000, box, [box, &answeredLate] {
                answeredLate = true;
                box->findChild<QPushButton *>(QStringLiteral("quitAnywayButton"))->click();
            });
        }));
        window->layouts()->persistStateAskingAboutUnsavedFiles(window);
        QCOMPARE(responder.titles, QStringList{QStringLiteral("Unsaved Calculations")});
        QVERIFY(!answeredLate);
        QVERIFY(UnsavedFiles::instance()->isEmpty());
        waitForPendingSaves();
        QCOMPARE(historyEntriesIn(path), 3);
        QCOMPARE(exitCodeAfterShutdown(0), 0);
        closeWindow(window);
    }

    // A quit while the session cannot be written asks; Export writes every
    // line of it into the folder the user chose, as the JSON export does.
    void quitExportsUnsavedSessions()
    {
        RefusingDisk disk(Refusal::FullDisk);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString path = startWithRefusedLines(disk);
        QVERIFY(!path.isEmpty());
        const QString name = window->panes()->currentSession()->name;

        ModalResponder responder([&](QWidget *top) {
            if (auto *box = qobject_cast<QMessageBox *>(top)) {
                box->findChild<QPushButton *>(QStringLiteral("exportButton"))->click();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(top)) {
                dialog->setDirectory(elsewhere.path());
                dialog->selectFile(elsewhere.path());
                QMetaObject::invokeMethod(dialog, "accept");
            } else {
                top->close();
            }
        });
        window->layouts()->persistStateAskingAboutUnsavedFiles(window);
        QCOMPARE(responder.titles, (QStringList{QStringLiteral("Unsaved Calculations"),
                                                QStringLiteral("Export Unsaved Sessions")}));
        QVERIFY(window->lifecycle()->hasPersistedState());
        const QString exported = QDir(elsewhere.path()).filePath(QFileInfo(path).fileName());
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject body = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(body.value(QStringLiteral("session")).toString(), name);
        QCOMPARE(body.value(QStringLiteral("history")).toArray().size(), 3);
        QCOMPARE(historyEntriesIn(path), 1);
        closeWindow(window);
    }
};

QUARK_TEST_MAIN(TestUnsavedFiles)

#include "tst_unsavedfiles.moc"
