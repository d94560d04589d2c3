// A window's persistence state without a window: the deferred save folds a
// burst into one and still writes within its bound while changes keep
// coming (on a driven clock), and the start-up read threads read the visible sessions and
// defer the others (unless a visible one failed). The record of files that
// could not be saved has a test of its own (tst_unsavedfiles).
#include "mainwindow/windowpersistence.h"
#include "session.h"
#include "sessionfiles.h"
#include "testhelper.h"
#include "historyarrival.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <limits>
#include <optional>
#include <QTemporaryDir>

namespace {

QByteArray sessionBody(const QString &name)
{
    return QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                          "\"$id\":\"%1\",\"session\":\"%2\",\"history\":[]}")
        .arg(sessionSchemaId(), name)
        .toUtf8();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

LayoutRestoreResult readLayout(WindowPersistence &persistence, const QList<LayoutRestoreItem> &items,
                               const QStringList &visible, bool restoreHistory)
{
    std::optional<LayoutRestoreResult> read;
    persistence.startLayoutRead(items, visible, restoreHistory,
                                [&read](const LayoutRestoreResult &result) { read = result; });
    if (!QTest::qWaitFor([&read] { return read.has_value(); }, 5000))
        qFatal("no read result");
    return *read;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestWindowPersistence : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir folder;

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
    }

    void cleanup()
    {
        waitForPendingSaves();
    }

    void burstGivesOneSave()
    {
        WindowPersistence persistence(nullptr);
        QSignalSpy due(&persistence, &WindowPersistence::saveDue);
        for (int i = 0; i < 5; ++i) {
            persistence.requestSave();
            QTest::qWait(WindowPersistence::saveDelayMs / 4);
        }
        QVERIFY(persistence.isSaveRequested());
        QVERIFY(due.wait(2000));
        QTest::qWait(WindowPersistence::saveDelayMs * 2);
        QCOMPARE(due.count(), 1);
        QVERIFY(persistence.takeSaveRequest());
        QVERIFY(!persistence.takeSaveRequest());
    }

    void cancelledSaveIsDropped()
    {
        WindowPersistence persistence(nullptr);
        QSignalSpy due(&persistence, &WindowPersistence::saveDue);
        persistence.requestSave();
        persistence.cancelSave();
        QVERIFY(!persistence.isSaveTimerActive());
        QVERIFY(!persistence.isSaveRequested());
        QTest::qWait(WindowPersistence::saveDelayMs * 2);
        QCOMPARE(due.count(), 0);
        // A save marked due without the timer waits for the next change.
        persistence.markSaveDue();
        QVERIFY(persistence.isSaveRequested());
        QVERIFY(!persistence.isSaveTimerActive());
    }

    // A stream of changes on a driven clock: the save timer is read after
    // each change and fired by the test when its time comes before the next
    // change (a change at the very moment the timer is due comes after it).
    // Each write takes the save, as the window's flush does. Whatever the
    // stream, a change is written at most saveBoundMs after the first change
    // not yet written, and a burst still gives few writes.
    void boundedSaveDuringBurst_data()
    {
        QTest::addColumn<QList<qint64>>("changes");
        QTest::addColumn<QList<qint64>>("writes");
        auto stream = [](qint64 spacing, int count) {
            QList<qint64> times;
            for (int i = 0; i < count; ++i)
                times.append(i * spacing);
            return times;
        };
        QTest::newRow("one change") << QList<qint64>{0} << QList<qint64>{200};
        QTest::newRow("a short burst: one write after the last change")
            << stream(150, 4) << QList<qint64>{650};
        QTest::newRow("pauses longer than the delay") << stream(300, 3) << QList<qint64>{200, 500, 800};
        QTest::newRow("120 ms apart for three seconds") << stream(120, 25) << QList<qint64>{1000, 2080, 3080};
        QTest::newRow("100 ms apart") << stream(100, 26) << QList<qint64>{1000, 2000, 2700};
        QTest::newRow("199 ms apart: the bound counts from each burst's first change")
            << stream(199, 12) << QList<qint64>{1000, 2194};
    }

    void boundedSaveDuringBurst()
    {
        QFETCH(QList<qint64>, changes);
        QFETCH(QList<qint64>, writes);
        qint64 now = 0;
        WindowPersistence persistence(nullptr);
        persistence.setClock([&now] { return now; });
        auto *timer = persistence.findChild<QTimer *>();
        QVERIFY(timer);
        QList<qint64> written;
        connect(&persistence, &WindowPersistence::saveDue, &persistence, [&] {
            written.append(now);
            QVERIFY(persistence.takeSaveRequest());
        });
        // Fires the timer when it is due at or before the time `until`.
        auto runTimerUntil = [&](qint64 until) {
            if (!timer->isActive())
                return;
            const qint64 due = now + timer->interval();
            if (due > until)
                return;
            timer->stop();
            now = due;
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        };
        for (qsizetype i = 0; i < changes.size(); ++i) {
            now = changes.at(i);
            persistence.requestSave();
            QVERIFY(timer->isActive());
            runTimerUntil(i + 1 < changes.size() ? changes.at(i + 1) : std::numeric_limits<qint64>::max());
        }
        QCOMPARE(written, writes);
        QVERIFY(!persistence.isSaveRequested());
    }

    void scrollMemory()
    {
        WindowPersistence persistence(nullptr);
        QCOMPARE(persistence.scrollAnchor(QStringLiteral("a")).block, -1);
        QCOMPARE(persistence.scrollValue(QStringLiteral("a")), -1);
        persistence.rememberScroll(QStringLiteral("a"), ScrollAnchor{3, 4}, INT_MAX);
        QCOMPARE(persistence.scrollAnchor(QStringLiteral("a")), (ScrollAnchor{3, 4}));
        QCOMPARE(persistence.scrollValue(QStringLiteral("a")), INT_MAX);
        persistence.replaceScrollMemory({{QStringLiteral("b"), ScrollAnchor{1, 0}}}, {});
        QCOMPARE(persistence.scrollValue(QStringLiteral("a")), -1);
        QCOMPARE(persistence.scrollAnchor(QStringLiteral("b")), (ScrollAnchor{1, 0}));
    }

    void layoutRead_data()
    {
        // Each item: "name:state" with state good (a session file), bad (a
        // file that is not a session) or missing.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("deferred");
        QTest::addColumn<QStringList>("order");
        // Files that are there but cannot be read: named, kept in the order
        // (their tabs go on), without scroll memory.
        QTest::addColumn<QStringList>("unreadable");

        QTest::newRow("visible read, others deferred")
            << QStringList{"a:good", "b:good", "c:missing"} << QStringList{"a"} << QStringList{"a"}
            << QStringList{"b", "c"} << QStringList{"a", "b", "c"} << QStringList{};
        QTest::newRow("visible names ignore case") << QStringList{"Work:good", "b:good"} << QStringList{"work"}
                                                   << QStringList{"Work"} << QStringList{"b"}
                                                   << QStringList{"Work", "b"} << QStringList{};
        QTest::newRow("a failed visible file reads all the others")
            << QStringList{"a:bad", "b:good", "c:missing", "d:good"} << QStringList{"a"}
            << QStringList{"b", "d"} << QStringList{} << QStringList{"a", "b", "d"} << QStringList{"a"};
        QTest::newRow("a missing visible file reads the others")
            << QStringList{"a:good", "b:missing", "c:good"} << QStringList{"a", "b"} << QStringList{"a", "c"}
            << QStringList{} << QStringList{"a", "c"} << QStringList{};
        QTest::newRow("nothing readable") << QStringList{"a:bad", "b:missing"} << QStringList{"a", "b"}
                                          << QStringList{} << QStringList{} << QStringList{"a"}
                                          << QStringList{"a"};
        QTest::newRow("many visible files")
            << QStringList{"s1:good", "s2:good", "s3:good", "s4:good", "s5:good", "s6:good", "s7:good"}
            << QStringList{"s1", "s2", "s3", "s4", "s5", "s6", "s7"}
            << QStringList{"s1", "s2", "s3", "s4", "s5", "s6", "s7"} << QStringList{}
            << QStringList{"s1", "s2", "s3", "s4", "s5", "s6", "s7"} << QStringList{};
    }

    void layoutRead()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, deferred);
        QFETCH(QStringList, order);
        QFETCH(QStringList, unreadable);
        const QDir dir(folder.path());
        QList<LayoutRestoreItem> restoreItems;
        for (const QString &spec : items) {
            const QString name = spec.section(QLatin1Char(':'), 0, 0);
            const QString state = spec.section(QLatin1Char(':'), 1);
            const QString path = dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + name + ".json");
            QFile::remove(path);
            if (state == QLatin1String("good"))
                writeFile(path, sessionBody(name));
            else if (state == QLatin1String("bad"))
                writeFile(path, QByteArrayLiteral("{\"session\":\"x\"}"));
            LayoutRestoreItem item;
            item.name = name;
            item.path = path;
            item.scrollAnchor = ScrollAnchor{1, 2};
            item.scrollValue = 30;
            restoreItems.append(item);
        }
        WindowPersistence persistence(nullptr);
        const LayoutRestoreResult result = readLayout(persistence, restoreItems, visible, true);
        QCOMPARE(sorted(result.loaded.keys()), sorted(loaded));
        QCOMPARE(sorted(result.deferredPaths.keys()), sorted(deferred));
        QCOMPARE(result.order, order);
        QCOMPARE(sorted(result.unreadable.keys()), sorted(unreadable));
        for (const QString &name : unreadable) {
            QVERIFY(!result.unreadable.value(name).reason.isEmpty());
            QCOMPARE(QFileInfo(result.unreadable.value(name).path).size(), qint64(15));
        }
        // Read items carry their scroll memory; dropped and unreadable ones do not.
        QStringList remembered = order;
        for (const QString &name : unreadable)
            remembered.removeAll(name);
        QCOMPARE(sorted(result.anchors.keys()), sorted(remembered));
        QCOMPARE(sorted(result.values.keys()), sorted(remembered));
        for (const QString &name : loaded)
            QCOMPARE(result.loaded.value(name).fields.value(QStringLiteral("session")).toString(), name);
    }

    // Readers in all, the reading thread included: min(files, ideal − 1, 4),
    // never fewer than the reading thread itself.
    void readerCount_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("ideal");
        QTest::addColumn<int>("readers");

        QTest::newRow("eight processors, ten files") << 10 << 8 << 4;
        QTest::newRow("one processor: the thread alone") << 10 << 1 << 1;
        QTest::newRow("two processors") << 10 << 2 << 1;
        QTest::newRow("three processors") << 10 << 3 << 2;
        QTest::newRow("fewer files than processors") << 2 << 8 << 2;
        QTest::newRow("one file") << 1 << 16 << 1;
        QTest::newRow("count unknown") << 5 << -1 << 1;
    }

    void readerCount()
    {
        QFETCH(int, files);
        QFETCH(int, ideal);
        QFETCH(int, readers);
        QCOMPARE(layoutReaderCount(files, ideal), readers);
    }

    // Ten visible files are all read whatever the machine offers.
    void readWithInjectedThreadCount_data()
    {
        QTest::addColumn<int>("ideal");
        QTest::newRow("eight") << 8;
        QTest::newRow("one") << 1;
    }

    void readWithInjectedThreadCount()
    {
        QFETCH(int, ideal);
        setIdealThreadCountForReading(ideal);
        const QDir dir(folder.path());
        QList<LayoutRestoreItem> restoreItems;
        QStringList names;
        for (int i = 0; i < 10; ++i) {
            LayoutRestoreItem item;
            item.name = QStringLiteral("t%1").arg(i);
            item.path = dir.filePath(QStringLiteral("threads-%1-%2.json").arg(ideal).arg(i));
            writeFile(item.path, sessionBody(item.name));
            restoreItems.append(item);
            names.append(item.name);
        }
        WindowPersistence persistence(nullptr);
        const LayoutRestoreResult result = readLayout(persistence, restoreItems, names, true);
        setIdealThreadCountForReading(0);
        QCOMPARE(sorted(result.loaded.keys()), sorted(names));
        QCOMPARE(result.order, names);
    }

    // The bodies come first, their histories' entries after them through
    // each body's arrival, announced by historiesArrived: the entries read,
    // none without the history restored, and a damaged entry delivered as a
    // failure with the reason a whole read of the file gives.
    void layoutReadHistoryAfterBody_data()
    {
        QTest::addColumn<QByteArray>("history");
        QTest::addColumn<bool>("restoreHistory");
        QTest::addColumn<int>("entries"); // -1: the entries could not be read
        QTest::newRow("history restored") << QByteArray("[{\"xpr\":\"1\"},{\"xpr\":\"2\"}]") << true << 2;
        QTest::newRow("history not restored") << QByteArray("[{\"xpr\":\"1\"}]") << false << 0;
        QTest::newRow("empty history") << QByteArray("[]") << true << 0;
        QTest::newRow("damaged entry") << QByteArray("[{\"xpr\":\"1\",}]") << true << -1;
    }

    void layoutReadHistoryAfterBody()
    {
        QFETCH(QByteArray, history);
        QFETCH(bool, restoreHistory);
        QFETCH(int, entries);
        const QString path = QDir(folder.path()).filePath(QStringLiteral("history.json"));
        writeFile(path, sessionBody(QStringLiteral("on disk")).replace("\"history\":[]", "\"history\":" + history));
        LayoutRestoreItem item;
        item.name = QStringLiteral("Renamed");
        item.path = path;
        WindowPersistence persistence(nullptr);
        QSignalSpy arrived(&persistence, &WindowPersistence::historiesArrived);
        const SessionFileBody body = readLayout(persistence, {item}, {item.name}, restoreHistory).loaded.value(item.name);
        QVERIFY(body.history.isEmpty());
        QVERIFY(!body.fields.contains(QStringLiteral("history")));
        // The body takes the name the layout gives it.
        QCOMPARE(body.fields.value(QStringLiteral("session")).toString(), item.name);
        const bool coming = restoreHistory;
        QCOMPARE(bool(body.arrival), coming);
        if (!coming)
            return;
        QTRY_COMPARE_WITH_TIMEOUT(arrived.count(), 1, 5000);
        QVERIFY(body.arrival->isDelivered());
        QCOMPARE(body.arrival->succeeded(), entries >= 0);
        if (entries >= 0) {
            QCOMPARE(body.arrival->takeEntries().size(), entries);
        } else {
            QString wholeReason;
            QVERIFY(!readSessionFile(path, nullptr, &wholeReason));
            QCOMPARE(body.arrival->failure(), wholeReason);
        }
    }

    void sessionFileRead_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("unusable");
        QTest::newRow("session file") << sessionBody(QStringLiteral("s")) << true << false;
        QTest::newRow("no file") << QByteArray() << false << false;
        QTest::newRow("file that is not a session") << QByteArrayLiteral("[1]") << false << true;
    }

    void sessionFileRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(bool, unusable);
        const QString path = QDir(folder.path()).filePath(QStringLiteral("single.json"));
        QFile::remove(path);
        if (!bytes.isEmpty())
            writeFile(path, bytes);
        WindowPersistence persistence(nullptr);
        int calls = 0;
        bool readOk = !ok, readUnusable = !unusable;
        SessionFileBody body;
        QString unreadablePath;
        persistence.startSessionFileRead(
            path, false, [&](bool okArg, const UnreadableSessionFile &unreadable, const SessionFileBody &bodyArg) {
                ++calls;
                readOk = okArg;
                readUnusable = !unreadable.path.isEmpty();
                unreadablePath = unreadable.path;
                body = bodyArg;
            });
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
        QCOMPARE(readOk, ok);
        QCOMPARE(readUnusable, unusable);
        // A file that is there but unreadable is named, so that it can be told and left alone.
        QCOMPARE(unreadablePath, unusable ? path : QString());
        // Read without its history.
        QVERIFY(body.history.isEmpty() && !body.fields.contains(QStringLiteral("history")));
        QCOMPARE(body.fields.isEmpty(), !ok);
    }

    // An object gone before its thread ends gets nothing and causes no error.
    void goneBeforeTheRead()
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("gone.json"));
        writeFile(path, sessionBody(QStringLiteral("gone")));
        auto *persistence = new WindowPersistence(nullptr);
        int calls = 0;
        persistence->startSessionFileRead(path, true,
                                          [&calls](bool, const UnreadableSessionFile &, const SessionFileBody &) { ++calls; });
        LayoutRestoreItem item{QStringLiteral("gone"), path, QJsonObject(), ScrollAnchor{}, -1};
        persistence->startLayoutRead({item}, {item.name}, true, [&calls](const LayoutRestoreResult &) { ++calls; });
        delete persistence;
        waitForPendingSaves();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 0);
    }
};

QUARK_TEST_GUILESS_MAIN(TestWindowPersistence)
#include "tst_windowpersistence.moc"
