// Session files on disk: names, reading, the asynchronous atomic writer and
// its queue, writes that fail (a refused flush, a full disk) for every writer
// of the program's files, leftover temporary files, naming of new sessions
// and the legacy history migration.
#include "testhelper.h"

#include "atomicfile.h"
#include "disktestsupport.h"
#include "rawhistory.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "startupdefinitions.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <unistd.h>

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray body(const QString &name, const QString &extra = QString())
{
    return QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                          "\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\","
                          "\"session\":\"%1\"%2}")
        .arg(name, extra)
        .toUtf8();
}

// A history array of count entries, about 110 bytes each.
QByteArray longHistory(int count)
{
    QByteArray text("[");
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            text += ',';
        text += "{\"ctx\":{\"ang\":\"r\",\"lns\":{\"ext\":[]}},\"rst\":{\"val\":\"" + QByteArray::number(k + 1)
                + "e0\"},\"xpr\":\"" + QByteArray::number(k) + " + 1\",\"prt\":[\"= [1]\",\"{x}\"]}";
    }
    return text + "]";
}

// A history array of count entries whose strings hold escaped quotes and
// backslashes and brackets, each entry one byte longer than the one before,
// so that they fall on every place of a 64-byte block.
QByteArray escapedHistory(int count)
{
    QByteArray text("[");
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            text += ',';
        text += "{\"xpr\":\"" + QByteArray(k % 130, 'a') + "say \\\"x\\\" \\\\ [ { } ]\\\\\",\"z\":[\"\\\\\"]}";
    }
    return text + "]";
}

// count objects named by strings, as the elements of an array.
QByteArray longList(int count)
{
    QByteArray text;
    for (int k = 0; k < count; ++k)
        text += (k > 0 ? ",{\"id\":\"v" : "{\"id\":\"v") + QByteArray::number(k) + "\"}";
    return text;
}

// The file holding bytes read in two steps (readSessionFileBody) gives what
// Qt's reader of the whole text gives: the same verdict and reason, the
// same fields and entries.
void agreesWithWholeRead(const QByteArray &bytes)
{
    const QString path = sessionFilePath(QStringLiteral("probe"));
    writeAll(path, bytes);
    QJsonObject whole;
    QString wholeReason;
    const bool wholeOk = readSessionFile(path, &whole, &wholeReason);
    SessionFileBody read;
    QString reason;
    QCOMPARE(readSessionFileBody(path, &read, &reason), wholeOk);
    QCOMPARE(reason, wholeReason);
    if (wholeOk) {
        QCOMPARE(read.history.toArray(), whole.value(QStringLiteral("history")).toArray());
        whole.remove(QStringLiteral("history"));
        QCOMPARE(read.fields, whole);
    }
}

// Runs the finished handlers of the writer threads and deletes them.
void drainEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void emptySessionsFolder()
{
    QDir(sessionsFolderPath()).removeRecursively();
}

// The "session" member of the JSON in a file.
QString storedName(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object().value(QStringLiteral("session")).toString();
}

// The files of a folder, sorted.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The program's file writers, each writing a body of about `size` bytes to
// its own file below the data folder. Each answers the write's result and
// the reason it gave.
enum class Writer { SessionJson, SessionAsync, Definitions, Settings };

// Every writer that must keep the old file when it fails, with its row name.
const QList<std::pair<const char *, Writer>> &allWriters()
{
    static const QList<std::pair<const char *, Writer>> writers{
        {"session file", Writer::SessionJson},
        {"deferred session save", Writer::SessionAsync},
        {"definitions", Writer::Definitions},
        {"settings", Writer::Settings}};
    return writers;
}

QString writerPath(Writer writer)
{
    switch (writer) {
    case Writer::SessionJson:
    case Writer::SessionAsync:
        return sessionFilePath(QStringLiteral("Work"));
    case Writer::Definitions:
        return startupDefinitionsFilePath();
    case Writer::Settings:
        return Settings::dataFolder() + QStringLiteral("/Quarkulator.ini");
    }
    return QString();
}

// A session whose body is about size bytes (a long variable description).
void fillSession(Session *session, int size)
{
    session->setName(QStringLiteral("Work"));
    session->addVariable(Variable(QStringLiteral("v"), Quantity(1), Variable::UserDefined,
                                  QString(size, QLatin1Char('d'))));
}

// The session name and file of a queued save ("<file>:<name>").
struct QueuedSave {
    QString file;
    QString name;
};

QueuedSave queuedSave(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return {text.left(colon), text.mid(colon + 1)};
}

// Queues a save of a session named name whose body is about size bytes.
void queueSave(const QString &path, const QString &name, int size)
{
    Session session;
    fillSession(&session, size);
    session.setName(name);
    saveSessionAsync(session, path);
}

// Nothing when the deferred save sent no report.
std::optional<bool> runWriter(Writer writer, int size, QString *reason)
{
    switch (writer) {
    case Writer::SessionJson: {
        Session session;
        fillSession(&session, size);
        QJsonObject json;
        session.serialize(json);
        return writeJsonFileAtomically(json, writerPath(writer), 0, reason);
    }
    case Writer::SessionAsync: {
        Session session;
        fillSession(&session, size);
        QSignalSpy spy(SessionSaveNotifier::instance(), &SessionSaveNotifier::sessionSaveFinished);
        saveSessionAsync(session, writerPath(writer));
        waitForPendingSaves();
        // The result arrives through a queued call on this thread.
        if (spy.isEmpty() && !spy.wait(5000))
            return std::nullopt;
        if (spy.size() != 1)
            return std::nullopt;
        const QList<QVariant> report = spy.takeFirst();
        *reason = report.at(2).toString();
        return report.at(0).toString() == writerPath(writer) && report.at(1).toBool();
    }
    case Writer::Definitions: {
        Settings settings;
        settings.startupDefinitions = QStringLiteral("d=1\n") + QString(size, QLatin1Char('7'));
        return saveStartupDefinitions(&settings, reason);
    }
    case Writer::Settings: {
        Settings settings;
        settings.load();
        settings.customColorSchemeJson = QString(size, QLatin1Char('c'));
        return settings.save(reason);
    }
    }
    return std::nullopt;
}

// How the kernel schedules one thread of this process: its policy (0 the
// normal one, 5 the idle one) and its nice value, from
// /proc/self/task/<tid>/stat (fields 41 and 19).
struct TaskScheduling {
    int policy = -1;
    int nice = 0;
    bool operator==(const TaskScheduling &) const = default;
};

std::optional<TaskScheduling> taskScheduling(const QString &tid)
{
    const QByteArray stat = readAll(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    // The name in parentheses may hold blanks; the fields after it start at 3.
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).trimmed().split(' ');
    if (fields.size() < 41 - 2)
        return std::nullopt;
    return TaskScheduling{fields.at(41 - 3).toInt(), fields.at(19 - 3).toInt()};
}

// The thread ids of this process's threads named name.
QStringList tasksNamed(const QString &name)
{
    QStringList found;
    for (const QString &tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QString::fromUtf8(readAll(QStringLiteral("/proc/self/task/%1/comm").arg(tid))).trimmed() == name)
            found.append(tid);
    }
    return found;
}

} // namespace

class TestSessionFiles : public QObject
{
    Q_OBJECT

    // The test's own home: the folder it empties and the files it writes
    // are in no folder that a run of the same test from another build uses
    // at the same time.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
    }

    void init()
    {
        QVERIFY(QStandardPaths::isTestModeEnabled());
        emptySessionsFolder();
        QFile::remove(legacyHistoryFilePath());
        setAtomicWriteFailure(AtomicWriteFailure::None);
    }

    void cleanupTestCase()
    {
        waitForPendingSaves();
        drainEvents();
        emptySessionsFolder();
    }

    void fileBaseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("base");
        QTest::newRow("umlauts") << QStringLiteral("Mein \u00C4rger/\u00DCbung?")
                                 << QStringLiteral("Mein \u00C4rger_\u00DCbung_");
        QTest::newRow("space slash space") << QStringLiteral(" / ") << QStringLiteral("_");
        QTest::newRow("empty") << QString() << QStringLiteral("main");
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("main");
        QTest::newRow("plain") << QStringLiteral("work-1_a b") << QStringLiteral("work-1_a b");
        QTest::newRow("outside BMP") << QStringLiteral("a\U0001F600b") << QStringLiteral("a__b");
        QTest::newRow("dots") << QStringLiteral("../x") << QStringLiteral("___x");
        QTest::newRow("trimmed") << QStringLiteral("  ab  ") << QStringLiteral("ab");
    }

    void fileBaseNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, base);
        QCOMPARE(sessionFileBaseName(name), base);
        QCOMPARE(QFileInfo(sessionFilePath(name)).fileName(), base + QStringLiteral(".json"));
        QVERIFY(QFileInfo(sessionsFolderPath()).isDir());
    }

    void readSessionFileChecks_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reason"); // what a failed read says
        const QString notSession = QStringLiteral("not a Quarkulator session file");
        QTest::newRow("good") << body(QStringLiteral("a")) << true << QString();
        QTest::newRow("blank name") << body(QStringLiteral("  ")) << false << notSession;
        QTest::newRow("no name") << QByteArray("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\",\"$id\":\"https://quarkulator.org/schemas/session-v1.schema.json\"}") << false << notSession;
        QTest::newRow("scheme") << body(QStringLiteral("a"), QStringLiteral(",\"scheme\":1")) << false << notSession;
        // The parser's own words for a file cut short.
        QTest::newRow("not json") << QByteArray("{\"a\":") << false << QStringLiteral("unterminated object");
        QTest::newRow("cut inside a text") << body(QStringLiteral("a")).left(40) << false
                                           << QStringLiteral("unterminated string");
        QTest::newRow("array") << QByteArray("[1]") << false << notSession;
        // Accepted by the file test but refused by the session reader: the
        // same answer as an unreadable file.
        QTest::newRow("limit as text") << body(QStringLiteral("a"), QStringLiteral(",\"limit\":\"5\"")) << false << notSession;
        QTest::newRow("history element text") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[\"x\"]")) << false << notSession;
    }

    void readSessionFileChecks()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        const QString path = sessionFilePath(QStringLiteral("probe"));
        writeAll(path, bytes);
        QJsonObject out{{"untouched", true}};
        QString reason;
        QCOMPARE(readSessionFile(path, &out, &reason), ok);
        if (!ok) {
            QCOMPARE(out, QJsonObject({{"untouched", true}}));
            QTEST(reason, "reason");
        } else {
            QCOMPARE(out.value(QStringLiteral("session")).toString(), QStringLiteral("a"));
        }
        QVERIFY(!readSessionFile(sessionFilePath(QStringLiteral("missing")), nullptr, &reason));
        QCOMPARE(reason, QStringLiteral("no such file or directory"));
    }

    // A file read with its history apart gives what the whole read gives
    // (the reference): the same verdict and reason, the same fields and the
    // same history entries. Plainly laid-out texts are split without the
    // whole tree; the others are read whole.
    void readSessionFileBodyAgreesWithWholeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("split"); // taken apart without a whole read
        const QString entries = QStringLiteral(
            ",\"history\":[{\"xpr\":\"1 + 2\",\"rst\":{\"val\":\"3e0\"},\"ctx\":{\"ang\":\"r\"}},"
            "{\"xpr\":\"say \\\"x\\\" \\\\ [ { } ]\",\"extra\":[1,[2,{\"z\":null}],true]}]");
        QTest::newRow("compact with history") << body(QStringLiteral("a"), entries) << true;
        QTest::newRow("no history") << body(QStringLiteral("a")) << true;
        QTest::newRow("empty history") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[ ]")) << true;
        QTest::newRow("indented") << QJsonDocument::fromJson(body(QStringLiteral("a"), entries)).toJson(QJsonDocument::Indented)
                                  << true;
        QTest::newRow("history first, blanks around") << QByteArray(" \n{ \"history\" : [ {\"xpr\":\"1\"} , {} ] ,")
                                                               + body(QStringLiteral("a")).mid(1) + "\n" << true;
        QTest::newRow("key spelled with an escape") << body(QStringLiteral("a"), QStringLiteral(",\"hist\\u006fry\":[{\"xpr\":\"2\"}]"))
                                                  << true;
        QTest::newRow("history twice") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{\"xpr\":\"1\"}],\"history\":[]"))
                                       << false;
        QTest::newRow("history not an array") << body(QStringLiteral("a"), QStringLiteral(",\"history\":{}")) << false;
        QTest::newRow("history element text") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[\"x\"]")) << false;
        QTest::newRow("trailing comma in history") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{},]")) << false;
        QTest::newRow("garbage between entries") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{} x {}]")) << false;
        QTest::newRow("brackets crossed in an entry") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{\"a\":[}]]")) << false;
        // A history whose closing bracket is a brace: counted, its brackets
        // come out even, and it is read whole, which refuses it.
        QTest::newRow("history closed by a brace, alone") << QByteArray(R"({"history":[{}}})") << false;
        QTest::newRow("history closed by a brace, members after it")
            << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{\"xpr\":\"1\"}},\"limit\":1")) << false;
        QTest::newRow("empty history closed by a brace") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[}"))
                                                         << false;
        QTest::newRow("entry closed by a bracket, history by a brace")
            << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{\"xpr\":\"1\"]}")) << false;
        QTest::newRow("garbage after the object") << body(QStringLiteral("a"), entries) + " x" << false;
        QTest::newRow("cut inside the history") << body(QStringLiteral("a"), entries).chopped(20) << false;
        QTest::newRow("entry nested 600 deep") << body(QStringLiteral("a"), QStringLiteral(",\"history\":[{\"d\":%1%2}]")
                                                                               .arg(QString(600, QLatin1Char('[')), QString(600, QLatin1Char(']'))))
                                               << false;
        QTest::newRow("not a session") << QByteArray("{\"history\":[{\"xpr\":\"1\"}]}") << true;
        QTest::newRow("array") << QByteArray("[1]") << false;
    }

    void readSessionFileBodyAgreesWithWholeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, split);
        agreesWithWholeRead(bytes);
        QJsonObject fields;
        RawHistory history;
        QCOMPARE(readBodyWithRawHistory(bytes, &fields, &history), split);
    }

    // Files longer than the first block the reader takes, read a block at
    // a time, with what can go wrong placed far into them.
    void longFileAgreesWithWholeRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("inBlocks"); // opened without the whole text
        const QByteArray history = longHistory(3000);
        const QByteArray members = ",\"variables\":[" + longList(10000) + "]";
        QTest::newRow("long history") << body(QStringLiteral("a"), ",\"history\":" + history) << true;
        QTest::newRow("escapes at every place") << body(QStringLiteral("a"), ",\"history\":" + escapedHistory(2000)) << true;
        QTest::newRow("long members after the history")
            << body(QStringLiteral("a"), ",\"history\":" + history + members) << true;
        QTest::newRow("short history, long members after it")
            << body(QStringLiteral("a"), ",\"history\":[{\"xpr\":\"1\"}]" + members) << true;
        QTest::newRow("history after a long member")
            << body(QStringLiteral("a"), members + ",\"history\":" + history) << false;
        QTest::newRow("indented")
            << QJsonDocument::fromJson(body(QStringLiteral("a"), ",\"history\":" + history + members))
                   .toJson(QJsonDocument::Indented) << true;
        QTest::newRow("cut inside the history") << body(QStringLiteral("a"), ",\"history\":" + history).first(150000) << false;
        QTest::newRow("cut after the history")
            << body(QStringLiteral("a"), ",\"history\":" + history + members).chopped(5000) << false;
        QTest::newRow("entry nested 600 deep far in")
            << body(QStringLiteral("a"), ",\"history\":" + history.chopped(1) + ",{\"d\":" + QByteArray(600, '[')
                                                + QByteArray(600, ']') + "}]") << false;
        QTest::newRow("damaged entry far in")
            << body(QStringLiteral("a"), ",\"history\":" + history.chopped(1) + ",{\"xpr\":\"1\"} x]") << true;
        QTest::newRow("history closed by a brace far in")
            << body(QStringLiteral("a"), ",\"history\":" + history.chopped(1) + "}") << true;
        QTest::newRow("history twice, far apart")
            << body(QStringLiteral("a"), ",\"history\":" + history + ",\"history\":[]") << false;
        QTest::newRow("garbage after the object") << body(QStringLiteral("a"), ",\"history\":" + history) + " x" << false;
        QTest::newRow("not a session") << "{\"history\":" + history + "}" << false;
        QTest::newRow("empty object, blanks after it") << "{}" + QByteArray(120000, ' ') << false;
    }

    void longFileAgreesWithWholeRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, inBlocks);
        QVERIFY(bytes.size() > 100000);
        agreesWithWholeRead(bytes);
        SessionHistoryText rest;
        readSessionFileOpening(sessionFilePath(QStringLiteral("probe")), nullptr, &rest);
        QCOMPARE(rest.file != nullptr, inBlocks);
    }

    // A long file changed in place between the reader's two steps: entries
    // changed are read as they are then; a body that changed is refused.
    void longFileChangedBetweenSteps_data()
    {
        QTest::addColumn<QByteArray>("at"); // the bytes overwritten
        QTest::addColumn<QByteArray>("with");
        QTest::addColumn<qint64>("cutTo"); // -1: the file keeps its length
        QTest::addColumn<bool>("read");
        QTest::newRow("an entry changed") << QByteArray("\"xpr\":\"2999 + 1\"") << QByteArray("\"xpr\":\"2999 + 7\"")
                                          << qint64(-1) << true;
        QTest::newRow("the first entry changed") << QByteArray("\"xpr\":\"0 + 1\"") << QByteArray("\"xpr\":\"5 + 5\"")
                                                 << qint64(-1) << true;
        QTest::newRow("the body changed") << QByteArray("\"session\":\"a\"") << QByteArray("\"session\":\"b\"")
                                          << qint64(-1) << false;
        QTest::newRow("the members after the history changed") << QByteArray("\"limit\":5") << QByteArray("\"limit\":6")
                                                                << qint64(-1) << false;
        QTest::newRow("cut short") << QByteArray() << QByteArray() << qint64(120000) << false;
    }

    void longFileChangedBetweenSteps()
    {
        QFETCH(QByteArray, at);
        QFETCH(QByteArray, with);
        QFETCH(qint64, cutTo);
        QFETCH(bool, read);
        const QString path = sessionFilePath(QStringLiteral("probe"));
        const QByteArray bytes = body(QStringLiteral("a"), ",\"history\":" + longHistory(3000) + ",\"limit\":5");
        writeAll(path, bytes);
        SessionFileBody opened;
        SessionHistoryText rest;
        QVERIFY(readSessionFileOpening(path, &opened, &rest));
        QVERIFY(rest.begin > 0);
        QCOMPARE(opened.fields.value(QStringLiteral("limit")).toInt(), 5);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (cutTo >= 0) {
            QVERIFY(file.resize(cutTo));
        } else {
            const qsizetype place = bytes.indexOf(at);
            QVERIFY(place > 0);
            QCOMPARE(with.size(), at.size());
            QVERIFY(file.seek(place));
            QCOMPARE(file.write(with), with.size());
        }
        file.close();

        RawHistory history;
        QString reason;
        QCOMPARE(readSessionFileHistory(rest, &history, &reason), read);
        if (read) {
            QJsonObject now;
            QVERIFY(readSessionFile(path, &now));
            QCOMPARE(history.toArray(), now.value(QStringLiteral("history")).toArray());
        } else {
            QCOMPARE(reason, QStringLiteral("the file changed while it was read"));
        }
    }

    void saveAndReadBack()
    {
        Session s;
        s.setName(QStringLiteral("saved"));
        s.addVariable(Variable(QStringLiteral("x"), Quantity(3)));
        const QString path = sessionFilePath(s.name);
        saveSessionAsync(s, path);
        waitForPendingSaves();
        QJsonObject out;
        QVERIFY(readSessionFile(path, &out));
        QVERIFY(!readAll(path).contains('\n')); // compact
        Session back;
        QVERIFY(back.deSerialize(out));
        QVERIFY(back.evaluator->definitions().hasVariable(QStringLiteral("x")));

        Session hidden;
        hidden.isPrivate = true;
        const QString privatePath = sessionFilePath(QStringLiteral("hidden"));
        saveSessionAsync(hidden, privatePath);
        waitForPendingSaves();
        QVERIFY(!QFile::exists(privatePath));
        QVERIFY(isLatestSaveGeneration(privatePath, 0)); // no generation taken
        waitForPendingSaves(); // nothing pending: returns at once
        drainEvents();
    }

    // The session writer, started by a save from this thread, runs as this
    // thread does: the kernel reports the same policy and nice value for it,
    // so that a busy machine delays a save no more than this thread's work.
    void writerRunsAtInheritedPriority()
    {
        queueSave(sessionFilePath(QStringLiteral("priority")), QStringLiteral("priority"), 100);
        waitForPendingSaves();
        // The thread names itself once it first runs.
        QTRY_COMPARE_WITH_TIMEOUT(tasksNamed(QStringLiteral("session writer")).size(), 1, 10000);
        const QStringList writers = tasksNamed(QStringLiteral("session writer"));
        const std::optional<TaskScheduling> writer = taskScheduling(writers.first());
        const std::optional<TaskScheduling> starter = taskScheduling(QString::number(::gettid()));
        QVERIFY(writer && starter);
        QCOMPARE(writer->policy, starter->policy);
        QCOMPARE(writer->nice, starter->nice);
        drainEvents();
    }

    // Saves scheduled from several threads: the body scheduled last is in
    // the file, every time.
    void burstFromThreadsLeavesLastBody()
    {
        const QString path = sessionFilePath(QStringLiteral("burst"));
        constexpr int Threads = 4;
        constexpr int SavesPerThread = 6;
        for (int round = 0; round < 25; ++round) {
            std::vector<std::unique_ptr<Session>> sessions;
            for (int k = 0; k < Threads * SavesPerThread; ++k) {
                sessions.push_back(std::make_unique<Session>());
                sessions.back()->setName(QStringLiteral("burst %1 %2").arg(round).arg(k));
            }
            QMutex order;
            QString lastScheduled;
            std::atomic<int> next{0};
            QList<QThread *> workers;
            for (int t = 0; t < Threads; ++t) {
                workers.append(QThread::create([&] {
                    for (int i = 0; i < SavesPerThread; ++i) {
                        Session *s = sessions[next.fetch_add(1)].get();
                        // The test's own lock makes the scheduling order known.
                        QMutexLocker locker(&order);
                        saveSessionAsync(*s, path);
                        lastScheduled = s->name;
                    }
                }));
            }
            for (QThread *w : workers)
                w->start();
            for (QThread *w : workers) {
                w->wait();
                delete w;
            }
            waitForPendingSaves();
            QCOMPARE(storedName(path), lastScheduled);
            drainEvents();
        }
    }

    // waitForPendingSaves also waits for what starts while it waits: a
    // thread registered then, or a save queued then (a large body, whose
    // write takes a while).
    void waitCoversLateWork_data()
    {
        QTest::addColumn<bool>("lateSave");
        QTest::newRow("thread registered while waiting") << false;
        QTest::newRow("save queued while waiting") << true;
    }

    void waitCoversLateWork()
    {
        QFETCH(bool, lateSave);
        const QString path = sessionFilePath(QStringLiteral("late"));
        std::atomic<bool> lateDone{false};
        QThread *late = QThread::create([&lateDone] {
            QThread::msleep(150);
            lateDone = true;
        });
        QThread *first = QThread::create([&] {
            QThread::msleep(50);
            if (lateSave) {
                queueSave(path, QStringLiteral("late save"), 4 << 20);
                lateDone = true;
            } else {
                registerPendingThread(late);
                late->start();
            }
            QThread::msleep(50);
        });
        registerPendingThread(first);
        first->start();
        waitForPendingSaves();
        QVERIFY(lateDone.load());
        if (lateSave) {
            QCOMPARE(storedName(path), QStringLiteral("late save"));
            delete late;
        }
        drainEvents();
    }

    // The sessions folder follows every input of the data location: after
    // each change it is the folder Qt derives from the inputs now.
    void sessionsFolderFollowsItsInputs_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("HOME") << "HOME";
        QTest::newRow("XDG_DATA_HOME, outside test mode") << "XDG_DATA_HOME";
        QTest::newRow("test mode") << "test mode";
        QTest::newRow("organization name") << "organization";
        QTest::newRow("application name") << "application";
    }

    void sessionsFolderFollowsItsInputs()
    {
        QFETCH(QString, input);
        const auto derivedByQt = [] {
            return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                .filePath(QStringLiteral("sessions"));
        };
        const QString start = sessionsFolderPath();
        QCOMPARE(start, derivedByQt());
        // Every input as it was, however the test ends.
        const QByteArray home = qgetenv("HOME");
        const std::optional<QByteArray> dataHome =
            qEnvironmentVariableIsSet("XDG_DATA_HOME") ? std::optional(qgetenv("XDG_DATA_HOME")) : std::nullopt;
        const QString organization = QCoreApplication::organizationName();
        const QString application = QCoreApplication::applicationName();
        const auto restore = [&] {
            qputenv("HOME", home);
            if (dataHome)
                qputenv("XDG_DATA_HOME", *dataHome);
            else
                qunsetenv("XDG_DATA_HOME");
            QStandardPaths::setTestModeEnabled(true);
            QCoreApplication::setOrganizationName(organization);
            QCoreApplication::setApplicationName(application);
        };
        const auto restoreAtEnd = qScopeGuard(restore);
        QTemporaryDir other;
        QVERIFY(other.isValid());

        // In test mode Qt's folder does not follow XDG_DATA_HOME.
        if (input == QLatin1String("XDG_DATA_HOME"))
            QStandardPaths::setTestModeEnabled(false);
        const QString previous = sessionsFolderPath();
        QCOMPARE(previous, derivedByQt());
        if (input == QLatin1String("HOME"))
            qputenv("HOME", QFile::encodeName(other.path()));
        else if (input == QLatin1String("XDG_DATA_HOME"))
            qputenv("XDG_DATA_HOME", QFile::encodeName(other.filePath(QStringLiteral("data"))));
        else if (input == QLatin1String("test mode"))
            QStandardPaths::setTestModeEnabled(false);
        else if (input == QLatin1String("organization"))
            QCoreApplication::setOrganizationName(QStringLiteral("Another Organization"));
        else
            QCoreApplication::setApplicationName(QStringLiteral("Another Application"));
        QCOMPARE(sessionsFolderPath(), derivedByQt());
        QVERIFY(sessionsFolderPath() != previous);

        restore();
        QCOMPARE(sessionsFolderPath(), start);
    }

    // ---- the session writer ----
    // Saves queued for one or more files in a row: once waitForPendingSaves
    // returns, each file holds the body queued last for it, or, when every
    // write fails, the file it had; each write that ran reported its result,
    // never more often than saves were queued for its file.
    void writerQueue_data()
    {
        QTest::addColumn<QStringList>("requests"); // "<file>:<session name>", in queue order
        QTest::addColumn<int>("size");             // about the bytes of each body
        QTest::addColumn<int>("failure");          // the step at which every write fails
        QTest::addColumn<QStringList>("expected"); // "<file>:<session name>" afterwards

        const auto burst = [](const QString &file, int count) {
            QStringList requests;
            for (int k = 1; k <= count; ++k)
                requests << QStringLiteral("%1:%1%2").arg(file).arg(k);
            return requests;
        };
        const int none = int(AtomicWriteFailure::None);
        QTest::newRow("burst of 40 on one file")
            << burst(QStringLiteral("a"), 40) << 100 << none << QStringList{"a:a40"};
        QTest::newRow("burst of large bodies on one file")
            << burst(QStringLiteral("a"), 8) << (2 << 20) << none << QStringList{"a:a8"};
        QTest::newRow("two files, one save each")
            << QStringList{"a:a1", "b:b1"} << 100 << none << QStringList{"a:a1", "b:b1"};
        QTest::newRow("two files interleaved")
            << QStringList{"a:a1", "b:b1", "a:a2", "b:b2", "a:a3", "b:b3", "a:a4"} << 100 << none
            << QStringList{"a:a4", "b:b3"};
        QTest::newRow("burst behind a large body on another file")
            << (QStringList{"big:big1"} + burst(QStringLiteral("a"), 20)) << (1 << 20) << none
            << QStringList{"big:big1", "a:a20"};
        QTest::newRow("burst whose flushes are refused")
            << burst(QStringLiteral("a"), 10) << 100 << int(AtomicWriteFailure::FailedFlush)
            << QStringList{"a:old"};
        QTest::newRow("two files written by half")
            << QStringList{"a:a1", "b:b1", "a:a2"} << (1 << 20)
            << int(AtomicWriteFailure::PartialWrite) << QStringList{"a:old", "b:old"};
    }

    void writerQueue()
    {
        QFETCH(QStringList, requests);
        QFETCH(int, size);
        QFETCH(int, failure);
        QFETCH(QStringList, expected);
        // Files of their own for each row: generations are never reset.
        static int row = 0;
        ++row;
        const auto pathOf = [](const QString &file) {
            return sessionFilePath(QStringLiteral("queue %1 %2").arg(row).arg(file));
        };
        for (const QString &text : expected)
            writeAll(pathOf(queuedSave(text).file), body(QStringLiteral("old")));
        QHash<QString, int> queuedFor;
        for (const QString &text : requests)
            ++queuedFor[pathOf(queuedSave(text).file)];

        QSignalSpy spy(SessionSaveNotifier::instance(), &SessionSaveNotifier::sessionSaveFinished);
        setAtomicWriteFailure(AtomicWriteFailure(failure));
        for (const QString &text : requests) {
            const QueuedSave save = queuedSave(text);
            queueSave(pathOf(save.file), save.name, size);
        }
        waitForPendingSaves();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        for (const QString &text : expected) {
            const QueuedSave save = queuedSave(text);
            QCOMPARE(storedName(pathOf(save.file)), save.name);
        }
        // No temporary file is left behind.
        QCOMPARE(filesIn(sessionsFolderPath()).size(), expected.size());

        // The reports wait as queued calls on the notifier.
        QCoreApplication::sendPostedEvents(SessionSaveNotifier::instance(), QEvent::MetaCall);
        QHash<QString, int> reportsFor;
        for (const QList<QVariant> &report : std::as_const(spy)) {
            const QString path = report.at(0).toString();
            QVERIFY2(queuedFor.contains(path), qPrintable(path));
            ++reportsFor[path];
            QCOMPARE(report.at(1).toBool(), failure == int(AtomicWriteFailure::None));
            QCOMPARE(report.at(2).toString().isEmpty(), failure == int(AtomicWriteFailure::None));
        }
        for (auto it = queuedFor.cbegin(); it != queuedFor.cend(); ++it) {
            QVERIFY2(reportsFor.value(it.key()) >= 1, qPrintable(it.key()));
            QVERIFY2(reportsFor.value(it.key()) <= it.value(), qPrintable(it.key()));
        }
        drainEvents();
    }

    // A body queued with nobody waiting for the saves reaches its file:
    // soon after a write, while the writer looks at the queue by itself, a
    // few spaced like the saves of quick entry; and once it has stopped
    // looking and sleeps until woken.
    void bodyQueuedAfterWriteIsWritten_data()
    {
        QTest::addColumn<int>("pauseMs"); // between the write and the next body
        QTest::newRow("soon after a write") << 0;
        QTest::newRow("once the writer stopped looking") << sessionWriterWatchAfterWriteMs + 500;
    }

    void bodyQueuedAfterWriteIsWritten()
    {
        QFETCH(int, pauseMs);
        const QString path = sessionFilePath(QStringLiteral("unwaited"));
        queueSave(path, QStringLiteral("first"), 100);
        waitForPendingSaves();
        QCOMPARE(storedName(path), QStringLiteral("first"));
        QThread::msleep(pauseMs);
        for (int k = 1; k <= 3; ++k) {
            const QString name = QStringLiteral("next %1").arg(k);
            queueSave(path, name, 100);
            QTRY_COMPARE_WITH_TIMEOUT(storedName(path), name, 3000);
        }
        drainEvents();
    }

    // A write that fails at any step leaves the old complete file.
    void interruptedWrites_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("newBody");
        QTest::newRow("no failure") << int(AtomicWriteFailure::None) << true;
        QTest::newRow("before write") << int(AtomicWriteFailure::BeforeWrite) << false;
        QTest::newRow("half written") << int(AtomicWriteFailure::PartialWrite) << false;
        QTest::newRow("before commit") << int(AtomicWriteFailure::BeforeCommit) << false;
        QTest::newRow("flush refused") << int(AtomicWriteFailure::FailedFlush) << false;
    }

    void interruptedWrites()
    {
        QFETCH(int, step);
        QFETCH(bool, newBody);
        const QString path = sessionFilePath(QStringLiteral("steps"));
        writeAll(path, body(QStringLiteral("old")));
        setAtomicWriteFailure(AtomicWriteFailure(step));
        Session s;
        s.setName(QStringLiteral("new"));
        QJsonObject json;
        s.serialize(json);
        QCOMPARE(writeJsonFileAtomically(json, path, 0), newBody);
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QJsonObject out;
        QVERIFY(readSessionFile(path, &out));
        QCOMPARE(out.value(QStringLiteral("session")).toString(),
                 newBody ? QStringLiteral("new") : QStringLiteral("old"));
        // No temporary files are left behind.
        QCOMPARE(QDir(sessionsFolderPath()).entryList(QDir::Files), QStringList({"steps.json"}));
    }

    void overtakenGenerationWritesNothing()
    {
        Session s;
        s.setName(QStringLiteral("gen"));
        const QString path = sessionFilePath(s.name);
        saveSessionAsync(s, path);
        waitForPendingSaves();
        QJsonObject json;
        s.serialize(json);
        QVERIFY(!writeJsonFileAtomically(json, path + QStringLiteral(".other"), 7));
        QVERIFY(!QFile::exists(path + QStringLiteral(".other")));
        drainEvents();
    }

    // ---- failed writes ----
    void failedWrites_data()
    {
        QTest::addColumn<int>("writer");
        for (const auto &[name, writer] : allWriters())
            QTest::newRow(name) << int(writer);
    }

    // A flush refused for want of space: every writer answers false with a
    // reason, and the previous file stays byte for byte.
    void failedWrites()
    {
        QFETCH(int, writer);
        const auto kind = Writer(writer);
        QString reason;
        QCOMPARE(runWriter(kind, 100, &reason), std::optional<bool>(true));
        const QString path = writerPath(kind);
        const QByteArray before = readAll(path);
        QVERIFY(!before.isEmpty());
        const QStringList filesBefore = filesIn(QFileInfo(path).absolutePath());

        setAtomicWriteFailure(AtomicWriteFailure::FailedFlush);
        const std::optional<bool> written = runWriter(kind, 200, &reason);
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QCOMPARE(written, std::optional<bool>(false));
        QCOMPARE(reason, QStringLiteral("no space left on device"));
        QCOMPARE(readAll(path), before);
        QCOMPARE(filesIn(QFileInfo(path).absolutePath()), filesBefore);
        drainEvents();
    }

    // A file the user may not replace: the reason says so in a few words,
    // without the path the caller names anyway, and the file stays.
    void readOnlyFileReason()
    {
        if (geteuid() == 0)
            QSKIP("root may replace a read-only file; this case needs an ordinary user");
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("readonly-target.json"));
        QFile::remove(path);
        QVERIFY(writeFileAtomically(path, QByteArrayLiteral("{}")));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QString reason;
        const bool written = writeFileAtomically(path, QByteArrayLiteral("{\"a\":1}"), &reason);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(!written);
        QCOMPARE(reason, QStringLiteral("permission denied"));
        QCOMPARE(readAll(path), QByteArrayLiteral("{}"));
        QFile::remove(path);
    }

    void fullDisk_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("size");
        for (const auto &[name, writer] : allWriters()) {
            for (const int size : {8 * 1024, 13 * 1024, 18 * 1024})
                QTest::addRow("%s, %d KB", name, size / 1024) << int(writer) << size;
        }
    }

    void readOnlyMount_data()
    {
        QTest::addColumn<int>("writer");
        for (const auto &[name, writer] : allWriters())
            QTest::newRow(name) << int(writer);
    }

    // A data folder mounted read-only: every writer gives the system's own
    // reason, not a refused permission, and the file stays as it was.
    void readOnlyMount()
    {
        QFETCH(int, writer);
        const auto kind = Writer(writer);
        (void)Settings::instance();
        QString reason;
        QCOMPARE(runWriter(kind, 100, &reason), std::optional<bool>(true));
        const QString path = writerPath(kind);
        const QByteArray before = readAll(path);
        ReadOnlyFolder folder(Settings::dataFolder());
        if (!folder.isReadOnly())
            QSKIP("a read-only bind mount could not be made (this needs root)");
        reason.clear();
        QCOMPARE(runWriter(kind, 200, &reason), std::optional<bool>(false));
        QCOMPARE(reason, QStringLiteral("read-only file system"));
        QCOMPARE(readAll(path), before);
        drainEvents();
    }

    // A real full disk: whatever the body's size, the writer answers false
    // with the system's reason and the previous file stays byte for byte.
    void fullDisk()
    {
        QFETCH(int, writer);
        QFETCH(int, size);
        const auto kind = Writer(writer);
        (void)Settings::instance(); // loaded before the small disk hides its file
        SmallDisk disk(Settings::dataFolder());
        if (!disk.isMounted())
            QSKIP("a small tmpfs could not be mounted (this needs root); the full-disk case is "
                  "skipped, the refused-flush case (failedWrites) still runs");
        QString reason;
        QCOMPARE(runWriter(kind, 100, &reason), std::optional<bool>(true));
        const QString path = writerPath(kind);
        const QByteArray before = readAll(path);
        QVERIFY(!before.isEmpty());
        QVERIFY(disk.fill());
        const QStringList filesBefore = filesIn(QFileInfo(path).absolutePath());

        reason.clear();
        QCOMPARE(runWriter(kind, size, &reason), std::optional<bool>(false));
        QCOMPARE(reason, QStringLiteral("no space left on device"));
        QCOMPARE(readAll(path), before);
        // No temporary file is left behind.
        QCOMPARE(filesIn(QFileInfo(path).absolutePath()), filesBefore);
        drainEvents();
    }

    void shortWrite_data()
    {
        QTest::addColumn<int>("freeBytes"); // left on the disk before the write
        QTest::addColumn<int>("size"); // of the new content
        QTest::addColumn<int>("block"); // the bytes are handed over in blocks of this size; 0: all in one
        QTest::newRow("421,584 bytes, 207,331 free, in one block") << 207331 << 421584 << 0;
        QTest::newRow("421,584 bytes, 207,331 free, in blocks of 64 KiB") << 207331 << 421584 << 64 * 1024;
        QTest::newRow("421,584 bytes, 207,331 free, in blocks of 100 bytes") << 207331 << 421584 << 100;
        QTest::newRow("30,000 bytes, one page free, in one block") << 4096 << 30000 << 0;
        QTest::newRow("30,000 bytes, one page free, in blocks of 100 bytes") << 4096 << 30000 << 100;
    }

    // The disk fills part-way through the write: the system takes some of
    // the bytes and then no more. The writer answers false with the
    // system's reason, and the old file stays byte for byte, alone.
    void shortWrite()
    {
        QFETCH(int, freeBytes);
        QFETCH(int, size);
        QFETCH(int, block);
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("disk"));
        SmallDisk disk(folder, 1024);
        if (!disk.isMounted())
            QSKIP("a small tmpfs could not be mounted (this needs root)");
        const QString path = QDir(folder).filePath(QStringLiteral("Seeded.json"));
        const QByteArray old = QByteArrayLiteral("{\"old\":true}");
        QVERIFY(writeFileAtomically(path, old));
        QVERIFY(fillDiskLeaving(folder, freeBytes));
        const QStringList filesBefore = filesIn(folder);

        const QByteArray bytes(size, 'n');
        QString reason;
        const bool written = block == 0 ? writeFileAtomically(path, bytes, &reason)
                                        : writeFileAtomically(
                                              path, size,
                                              [&](const ByteBlockWriter &write) {
                                                  for (qsizetype at = 0; at < size; at += block)
                                                      if (!write(QByteArrayView(bytes).sliced(
                                                              at, std::min<qsizetype>(block, size - at))))
                                                          return false;
                                                  return true;
                                              },
                                              &reason);
        QVERIFY(!written);
        QCOMPARE(reason, QStringLiteral("no space left on device"));
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(folder), filesBefore);
    }

    // A settings file with a second hard link is rewritten in place; on a
    // full disk the space is refused before any byte of it changes.
    void hardLinkedSettingsOnFullDisk()
    {
        (void)Settings::instance();
        SmallDisk disk(Settings::dataFolder());
        if (!disk.isMounted())
            QSKIP("a small tmpfs could not be mounted (this needs root)");
        const QString path = writerPath(Writer::Settings);
        QString reason;
        QCOMPARE(runWriter(Writer::Settings, 100, &reason), std::optional<bool>(true));
        const QString second = QDir(Settings::dataFolder()).filePath(QStringLiteral("shared.ini"));
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
        const QByteArray before = readAll(path);
        QVERIFY(disk.fill());

        QCOMPARE(runWriter(Writer::Settings, 13 * 1024, &reason), std::optional<bool>(false));
        QCOMPARE(reason, QStringLiteral("no space left on device"));
        QCOMPARE(readAll(path), before);
        QVERIFY(isLinkedFile(path));
        QCOMPARE(readAll(second), before);
    }

    // With no room for a working copy anywhere, the settings still load from
    // the file, and a save is refused without touching it.
    void settingsWithoutWorkingCopy()
    {
        (void)Settings::instance();
        SmallDisk disk(Settings::dataFolder());
        if (!disk.isMounted())
            QSKIP("a small tmpfs could not be mounted (this needs root)");
        const QString path = writerPath(Writer::Settings);
        {
            Settings settings;
            settings.load();
            settings.angleMode = 'g';
            settings.customColorSchemeJson = QString(6000, QLatin1Char('c'));
            QVERIFY(settings.save());
        }
        const QByteArray before = readAll(path);
        QVERIFY(disk.fill(false));
        const QByteArray tempFolder = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(QDir(Settings::dataFolder()).filePath(QStringLiteral("none"))));
        Settings settings;
        settings.load();
        settings.angleMode = 'd';
        QString reason;
        const bool written = settings.save(&reason);
        if (tempFolder.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", tempFolder);
        QCOMPARE(settings.customColorSchemeJson.size(), 6000);
        QVERIFY(!written);
        QVERIFY(!reason.isEmpty());
        QCOMPARE(readAll(path), before);
    }

    // ---- leftover temporary files ----
    void staleTemporaryFiles()
    {
        const QString folder = sessionsFolderPath();
        writeAll(sessionFilePath(QStringLiteral("Work")), body(QStringLiteral("Work")));
        const QByteArray good = readAll(sessionFilePath(QStringLiteral("Work")));
        const QStringList leftovers{QStringLiteral("Work.json.AbC123"), QStringLiteral("Gone.json.zz9ZZ9")};
        // Names that are not temporary files of a session file.
        const QStringList kept{QStringLiteral("Work.json"), QStringLiteral("Notes.json"),
                               QStringLiteral("Work.json.AbC12"), QStringLiteral("Work.json.AbC1234"),
                               QStringLiteral("Work.json.AbC-23"), QStringLiteral("notes.txt.AbC123"),
                               QStringLiteral("Work.JSON.AbC123")};
        for (const QString &name : leftovers + kept) {
            if (name != QLatin1String("Work.json"))
                writeAll(QDir(folder).filePath(name), body(QStringLiteral("Work")));
        }
        const QString definitionsLeftover = startupDefinitionsFilePath() + QStringLiteral(".Q1w2E3");
        writeAll(definitionsLeftover, "{}");

        QCOMPARE(removeStaleTemporaryFiles(), 3);
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(filesIn(folder), expected);
        QCOMPARE(readAll(sessionFilePath(QStringLiteral("Work"))), good);
        QVERIFY(!QFileInfo::exists(definitionsLeftover));
        QCOMPARE(removeStaleTemporaryFiles(), 0);
    }

    // ---- naming ----
    void uniqueNames()
    {
        Session a, b;
        SessionTable table{{QStringLiteral("main"), &a}};
        QCOMPARE(uniqueSessionName(QStringLiteral("main"), table), QStringLiteral("main (2)"));
        writeAll(sessionFilePath(QStringLiteral("main (2)")), body(QStringLiteral("main (2)")));
        QCOMPARE(uniqueSessionName(QStringLiteral("main"), table), QStringLiteral("main (3)"));
        QCOMPARE(uniqueSessionName(QStringLiteral("   "), SessionTable()), QStringLiteral("main"));
        // Names that share a file are taken: case, and characters that map to "_".
        table.insert(QStringLiteral("a/b"), &b);
        QCOMPARE(uniqueSessionName(QStringLiteral("A_B"), table), QStringLiteral("A_B (2)"));
        QCOMPARE(uniqueSessionName(QStringLiteral("MAIN"), table), QStringLiteral("MAIN (3)"));
        writeAll(sessionFilePath(QStringLiteral("Notes")), body(QStringLiteral("Notes")));
        QVERIFY(isSessionNameTaken(QStringLiteral("notes"), SessionTable()));
        QVERIFY(!isSessionNameTaken(QStringLiteral("notes2"), SessionTable()));
    }

    void newNames()
    {
        Session a;
        QCOMPARE(newUntitledSessionName(SessionTable()), QStringLiteral("Untitled-1"));
        const SessionTable table{{QStringLiteral("untitled-1"), &a}};
        QCOMPARE(newUntitledSessionName(table), QStringLiteral("Untitled-2"));
        QCOMPARE(newSessionName(false, table), QStringLiteral("Untitled-2"));
        QCOMPARE(newSessionName(true, SessionTable()), QStringLiteral("Private-1"));
        writeAll(sessionFilePath(QStringLiteral("Private-1")), body(QStringLiteral("Private-1")));
        QCOMPARE(newSessionName(true, SessionTable()), QStringLiteral("Private-2"));
    }

    void untitledNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("lower case") << "untitled-7" << 7;
        QTest::newRow("plain") << "Untitled-12" << 12;
        QTest::newRow("zero") << "Untitled-0" << -1;
        QTest::newRow("letter") << "Untitled-x" << -1;
        QTest::newRow("nothing") << "Untitled-" << -1;
        QTest::newRow("negative") << "Untitled--3" << -1;
        QTest::newRow("too big") << "Untitled-99999999999" << -1;
        QTest::newRow("other") << "Private-3" << -1;
    }

    void untitledNumbers()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QCOMPARE(untitledSessionNumber(name), number);
    }

    // ---- legacy migration ----
    void migration_data()
    {
        QTest::addColumn<QByteArray>("legacy");
        QTest::addColumn<bool>("folderHasFile");
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("moved");
        QTest::newRow("moved") << body(QStringLiteral("old")) << false << int(AtomicWriteFailure::None) << true;
        QTest::newRow("older format") << body(QStringLiteral("old"), QStringLiteral(",\"scheme\":1")) << false << int(AtomicWriteFailure::None) << false;
        QTest::newRow("not json") << QByteArray("{{") << false << int(AtomicWriteFailure::None) << false;
        QTest::newRow("folder not empty") << body(QStringLiteral("old")) << true << int(AtomicWriteFailure::None) << false;
        QTest::newRow("write fails") << body(QStringLiteral("old")) << false << int(AtomicWriteFailure::BeforeCommit) << false;
        QTest::newRow("half written") << body(QStringLiteral("old")) << false << int(AtomicWriteFailure::PartialWrite) << false;
    }

    void migration()
    {
        QFETCH(QByteArray, legacy);
        QFETCH(bool, folderHasFile);
        QFETCH(int, failure);
        QFETCH(bool, moved);
        writeAll(legacyHistoryFilePath(), legacy);
        if (folderHasFile)
            writeAll(QDir(sessionsFolderPath()).filePath(QStringLiteral("unrelated.txt")), "x");
        setAtomicWriteFailure(AtomicWriteFailure(failure));
        migrateLegacyHistoryFile();
        setAtomicWriteFailure(AtomicWriteFailure::None);
        const QString target = QDir(sessionsFolderPath()).filePath(QStringLiteral("Untitled-1.json"));
        QCOMPARE(QFile::exists(legacyHistoryFilePath()), !moved);
        QCOMPARE(QFile::exists(target), moved);
        if (moved)
            QCOMPARE(storedName(target), QStringLiteral("Untitled-1"));
        else
            QCOMPARE(readAll(legacyHistoryFilePath()), legacy);
    }

    void migrationWithoutLegacyFile()
    {
        migrateLegacyHistoryFile();
        QVERIFY(!QFile::exists(sessionsFolderPath()));
    }
};

QUARK_TEST_GUILESS_MAIN(TestSessionFiles)
#include "tst_sessionfiles.moc"
