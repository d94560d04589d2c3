// Session import and export in a window (offscreen, own data folders): each
// refusal of an imported file with its message, in the order of the checks;
// imported names made unique across the open windows and the sessions
// folder; the file an import writes; the three exports, a whole file name
// typed into the export dialog, which keeps its extension once, every entry
// of a session longer than the history view's window in the plain-text and
// HTML exports, and a failed export that keeps the old file; the sessions folder opened; and every import and
// export request of a pane's display reaching its dialog. The fixtures are
// written out here as JSON text; the messages are the program's own texts.
#include "atomicfile.h"
#include "display/resultdisplay.h"
#include "display/sessionexport.h"
#include "editor/editor.h"
#include "historyentry.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowregistry.h"
#include "modaltestsupport.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "testhelper.h"
#include "urlcatchersupport.h"
#include "windowtestsupport.h"
#include "mainwindow/calculationflow.h"
#include "mainwindow/sessionpanes.h"
#include "mainwindow/statelabel.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <utility>
#include <unistd.h>

namespace {

const char *schemaUri = "https://json-schema.org/draft/2020-12/schema";

// JSON text written with single quotes, so that it reads without escapes.
QByteArray json(const QByteArray &text)
{
    return QByteArray(text).replace('\'', '"');
}

// A session document of the name, as the program's session files are.
QByteArray sessionDocument(const QString &name)
{
    return json("{'$schema':'" + QByteArray(schemaUri) + "','$id':'" + sessionSchemaId().toUtf8() + "','session':'"
                + name.toUtf8() + "','history':[]}");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Closes every message box with Ok, recording its title and text.
struct MessageRecorder {
    QStringList texts;
    QStringList titles;
    ModalResponder responder{[this](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box) {
            w->close();
            return;
        }
        titles.append(box->windowTitle());
        texts.append(box->text());
        box->button(QMessageBox::Ok)->click();
    }};
};

// Adds count entries numbered from first to session, each with its own
// lines "e<k>" and "= <k>", and answers those lines in order.
QStringList addNumberedEntries(Session *session, int first, int count)
{
    QStringList lines;
    for (int k = first; k < first + count; ++k) {
        const QStringList entryLines{QStringLiteral("e%1").arg(k), QStringLiteral("= %1").arg(k)};
        HistoryEntry entry(entryLines.first(), Quantity(k), entryLines.first(), HistoryEntryContext());
        entry.setRenderedLines(entryLines);
        session->addHistoryEntry(entry);
        lines << entryLines;
    }
    return lines;
}

// The non-empty lines of an exported file: the plain text's, or the text of
// an HTML page read back as a document.
QStringList exportedLines(WindowLayouts::ExportKind kind, const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (kind == WindowLayouts::ExportKind::Html) {
        QTextDocument page;
        page.setHtml(text);
        text = page.toPlainText();
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

} // namespace

class TestImportExport : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QTemporaryDir files;
    MainWindow *window = nullptr;
    FurtherWindows further;

    // Exports the current session to path and waits until the export has
    // ended and told its outcome; true when the file was written.
    bool exportAndWait(WindowLayouts::ExportKind kind, const QString &path)
    {
        QSignalSpy finished(window->layouts(), &WindowLayouts::exportFinished);
        if (!window->layouts()->exportSessionTo(kind, path))
            return false;
        return waitForExport(finished) && finished.constLast().at(1).toBool();
    }

    // Waits for the one export spy watches to end; false when it did not.
    static bool waitForExport(QSignalSpy &spy)
    {
        return QTest::qWaitFor([&] { return spy.size() == 1; }, 60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(files.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    void init()
    {
        resetWindowTestState();
        window = startRestoredWindow();
    }

    void cleanup()
    {
        // An export a failed test left running ends before its window goes.
        QVERIFY(QTest::qWaitFor([] { return SessionExport::running().isEmpty(); }, 60000));
        setAtomicWriteFailure(AtomicWriteFailure::None);
        further.closeAll();
        if (window)
            closeWindow(window);
    }

    // ---- import ----------------------------------------------------------------------------------

    // One fixture per refusal, in the order the checks run: each file
    // passes every check before its own.
    void importRefusals_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("message");  // %1: the path

        const QByteArray id = sessionSchemaId().toUtf8();
        const QByteArray head = json("{'$schema':'" + QByteArray(schemaUri) + "','$id':'" + id + "'");
        QTest::newRow("unreadable") << QByteArray() << "Can't read from file %1";
        QTest::newRow("not JSON") << QByteArray("{\"session\": ") << "The selected file is not valid JSON: ";
        QTest::newRow("not an object") << QByteArray("[1,2]")
                                       << "The selected file is not a Quarkulator session JSON file.";
        QTest::newRow("obsolete format") << json("{'scheme':1,'session':'a'}")
                                         << "This file uses an obsolete Quarkulator session format and cannot be imported.";
        QTest::newRow("no $schema, no $id") << json("{'session':'a','history':[]}")
                                            << "The selected JSON file is missing the required $schema field.";
        QTest::newRow("$schema not a string") << json("{'$schema':5,'session':'a'}")
                                              << "The selected JSON file is missing the required $schema field.";
        QTest::newRow("other JSON schema") << json("{'$schema':'http://json-schema.org/draft-07/schema#'}")
                                           << "The selected JSON file uses an unsupported JSON schema: "
                                              "http://json-schema.org/draft-07/schema#";
        QTest::newRow("no $id") << json("{'$schema':'" + QByteArray(schemaUri) + "','session':'a'}")
                                << "The selected JSON file is missing the Quarkulator session schema identifier ($id).";
        QTest::newRow("other $id") << json("{'$schema':'" + QByteArray(schemaUri) + "','$id':'urn:other','session':'a'}")
                                   << "The selected JSON file uses an unsupported Quarkulator session format: urn:other";
        QTest::newRow("no session name") << head + json(",'history':[]}")
                                         << "The selected JSON file is missing the required session name.";
        QTest::newRow("blank session name") << head + json(",'session':'   ','history':[]}")
                                            << "The selected JSON file has an empty session name.";
        QTest::newRow("history not a list") << head + json(",'session':'a','history':7}")
                                            << "The selected JSON file has invalid or incomplete Quarkulator session data.";
    }

    void importRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString path = QDir(files.path()).filePath(QString::fromLatin1(QTest::currentDataTag()) + ".json");
        if (!bytes.isEmpty())
            QVERIFY(writeFile(path, bytes));
        const QStringList before = window->panes()->sessionTable().keys();
        MessageRecorder recorder;
        QVERIFY(!window->layouts()->importSessionFile(path));
        QCOMPARE(recorder.titles, QStringList{"Import Session"});
        const QString expected = message.contains(QLatin1String("%1")) ? message.arg(path) : message;
        if (expected.endsWith(QLatin1String(": ")))
            QVERIFY2(recorder.texts.value(0).startsWith(expected) && recorder.texts.value(0).size() > expected.size(),
                     qPrintable(recorder.texts.value(0)));
        else
            QCOMPARE(recorder.texts.value(0), expected);
        // Nothing changed in the window.
        QCOMPARE(window->panes()->sessionTable().keys(), before);
    }

    // An imported name is unique across the open windows and the files of
    // the sessions folder, compared ignoring case.
    void importedNames_data()
    {
        QTest::addColumn<QString>("imported");
        QTest::addColumn<QString>("otherWindowSession"); // empty: no other window
        QTest::addColumn<QStringList>("folderFiles");
        QTest::addColumn<QString>("expected");

        QTest::newRow("free name") << "Work" << "" << QStringList{} << "Work";
        QTest::newRow("Main held by another window") << "main" << "Main" << QStringList{} << "main (2)";
        QTest::newRow("file of the name") << "main" << "" << QStringList{"main"} << "main (2)";
        QTest::newRow("file main (2) too") << "main" << "" << QStringList{"main", "main (2)"} << "main (3)";
        QTest::newRow("file in other case") << "Notes" << "" << QStringList{"notes"} << "Notes (2)";
        QTest::newRow("trimmed") << "  Work  " << "" << QStringList{} << "Work";
    }

    void importedNames()
    {
        QFETCH(QString, imported);
        QFETCH(QString, otherWindowSession);
        QFETCH(QStringList, folderFiles);
        QFETCH(QString, expected);
        MessageRecorder recorder;
        ensureSessionsFolder();
        if (!otherWindowSession.isEmpty()) {
            // The other window holds the session; its file is gone again.
            MainWindow *other = further.open(window);
            const QString otherPath = QDir(files.path()).filePath(QStringLiteral("other.json"));
            QVERIFY(writeFile(otherPath, sessionDocument(otherWindowSession)));
            QVERIFY2(other->layouts()->importSessionFile(otherPath), qPrintable(recorder.texts.join(QLatin1Char('\n'))));
            QCOMPARE(other->panes()->currentSession()->name, otherWindowSession);
            waitForPendingSaves();
            QVERIFY(QFile::remove(sessionFilePath(otherWindowSession)));
        }
        for (const QString &f : folderFiles)
            QVERIFY(writeFile(sessionFilePath(f), sessionDocument(f)));

        const QString path = QDir(files.path()).filePath(QStringLiteral("import.json"));
        QVERIFY(writeFile(path, sessionDocument(imported)));
        QVERIFY2(window->layouts()->importSessionFile(path), qPrintable(recorder.texts.join(QLatin1Char('\n'))));
        QCOMPARE(window->panes()->currentSession()->name, expected);
        QVERIFY(window->panes()->sessionTable().contains(expected));
        // Its file is written at once, compact, under the new name.
        const QByteArray written = readAll(sessionFilePath(expected));
        QVERIFY(!written.isEmpty());
        QVERIFY(!written.contains('\n'));
        QCOMPARE(QJsonDocument::fromJson(written).object().value(QStringLiteral("session")).toString(), expected);
        // The layout names it.
        QVERIFY(Settings::instance()->sessionLayoutJson.contains(expected));
    }

    // A session file of an older version lists global definitions of its
    // own: a record that holds none takes them, one that holds some keeps
    // its own.
    void importedGlobalDefinitions_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none held") << "" << "legacyWidth=3\nlegacyDepth=4";
        QTest::newRow("own kept") << "ownWidth=5" << "ownWidth=5";
    }

    void importedGlobalDefinitions()
    {
        QFETCH(QString, held);
        QFETCH(QString, expected);
        Settings *record = Settings::instance();
        record->startupDefinitions = held;
        QJsonObject body = QJsonDocument::fromJson(sessionDocument(QStringLiteral("Old"))).object();
        body.insert(QStringLiteral("globals"),
                    QJsonArray{QStringLiteral(" legacyWidth=3 "), QStringLiteral(" "), QStringLiteral("legacyDepth=4")});
        const QString path = QDir(files.path()).filePath(QStringLiteral("old.json"));
        QVERIFY(writeFile(path, QJsonDocument(body).toJson()));
        MessageRecorder recorder;
        QVERIFY2(window->layouts()->importSessionFile(path), qPrintable(recorder.texts.join(QLatin1Char('\n'))));
        QCOMPARE(record->startupDefinitions, expected);
        record->startupDefinitions.clear();
    }

    // ---- export ----------------------------------------------------------------------------------

    void exports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("HTML") << int(WindowLayouts::ExportKind::Html) << "out.html";
        QTest::newRow("JSON") << int(WindowLayouts::ExportKind::Json) << "out.json";
        QTest::newRow("plain text") << int(WindowLayouts::ExportKind::PlainText) << "out.txt";
    }

    void exports()
    {
        QFETCH(int, kind);
        QFETCH(QString, fileName);
        for (const char *line : {"x = 2.5", "f(t) = t^2 + x", "[furlong_s] = [furlong/s]", "f(3) + 1e300", "sqrt(-2)",
                                 "100 [km/h] -> [m/s]", "{1; 2} * 3", "6*7"})
            enter(window, QString::fromLatin1(line));
        window->panes()->currentEditor()->setText(QStringLiteral("1+"));
        const QString path = QDir(files.path()).filePath(fileName);
        QVERIFY(writeFile(path, QByteArray(100000, 'x')));
        // The state label tells that the export runs, then that it is done.
        QSignalSpy finished(window->layouts(), &WindowLayouts::exportFinished);
        QVERIFY(window->layouts()->exportSessionTo(WindowLayouts::ExportKind(kind), path));
        QCOMPARE(window->stateLabel()->text(), QStringLiteral("Exporting the session to %1...").arg(fileName));
        QVERIFY(waitForExport(finished));
        QCOMPARE(window->stateLabel()->text(), QStringLiteral("The session was exported to %1.").arg(fileName));
        const QByteArray bytes = readAll(path);
        // The old, longer content is gone entirely.
        QVERIFY(!bytes.contains("xxxx"));
        QVERIFY(bytes.contains("42"));
        switch (WindowLayouts::ExportKind(kind)) {
        case WindowLayouts::ExportKind::Html:
            QVERIFY(bytes.contains("<html") || bytes.contains("<!DOCTYPE"));
            break;
        case WindowLayouts::ExportKind::Json: {
            // Indented, with the session's name: the session's body as Qt's
            // JSON writer indents it.
            QVERIFY(bytes.contains("\n    \""));
            const QJsonObject body = QJsonDocument::fromJson(bytes).object();
            QCOMPARE(body.value(QStringLiteral("session")).toString(), window->panes()->currentSession()->name);
            QJsonObject serialized;
            window->panes()->currentSession()->serialize(serialized);
            QCOMPARE(bytes, QJsonDocument(serialized).toJson(QJsonDocument::Indented));
            break;
        }
        case WindowLayouts::ExportKind::PlainText:
            QVERIFY(bytes.contains("6"));
            QVERIFY(!bytes.contains("<"));
            break;
        }
    }

    // A session longer than the history view's window of 800 entries
    // exports every entry, oldest first: "e<k>" over "= <k>", the entries'
    // own lines, each entry followed by an empty line. A restored session,
    // whose entries are held as their stored texts until they are needed,
    // exports every one of them too and stays unparsed.
    void exportHoldsEveryEntry_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("restored");
        for (const auto &[kind, name] : {std::pair{WindowLayouts::ExportKind::PlainText, "plain text"},
                                         std::pair{WindowLayouts::ExportKind::Html, "HTML"}}) {
            const auto row = [name = QLatin1String(name)](const char *what) {
                return QStringLiteral("%1, %2").arg(name, QLatin1String(what)).toUtf8();
            };
            QTest::newRow(row("1000 entries").constData()) << int(kind) << 1000 << 1000 << false;
            QTest::newRow(row("2500 entries, no limit").constData()) << int(kind) << 2500 << 0 << false;
            QTest::newRow(row("2500 entries restored, no limit").constData()) << int(kind) << 2500 << 0 << true;
            QTest::newRow(row("1500 entries restored, limit 1000").constData()) << int(kind) << 1500 << 1000 << true;
        }
    }

    void exportHoldsEveryEntry()
    {
        QFETCH(int, kind);
        QFETCH(int, entries);
        QFETCH(int, limit);
        QFETCH(bool, restored);
        Session *session = window->panes()->currentSession();
        QStringList lines;
        if (restored) {
            // The body a session file of these entries holds, read back.
            Session stored;
            stored.setHistorySizeLimit(0);
            lines = addNumberedEntries(&stored, 0, entries);
            stored.setHistorySizeLimit(limit);
            QJsonObject body;
            stored.serialize(body);
            QVERIFY(session->deSerialize(body));
            QVERIFY(session->history.isEmpty());
            const int kept = limit > 0 ? std::min(limit, entries) : entries;
            QCOMPARE(session->historySize(), kept);
            lines = lines.mid(2 * (entries - kept));
        } else {
            session->setHistorySizeLimit(limit);
            lines = addNumberedEntries(session, 0, entries);
        }
        ResultDisplay *display = window->panes()->currentDisplay();
        display->refresh();
        QCOMPARE(display->shownEntryCount(), ResultDisplay::MaximumShownEntries);

        const QString path = QDir(files.path()).filePath(QStringLiteral("every.%1").arg(kind));
        QVERIFY(exportAndWait(WindowLayouts::ExportKind(kind), path));
        if (restored)
            QVERIFY(session->history.isEmpty());
        const QString written = QString::fromUtf8(readAll(path));
        if (WindowLayouts::ExportKind(kind) == WindowLayouts::ExportKind::PlainText) {
            QStringList expected;
            for (qsizetype k = 0; k < lines.size(); k += 2)
                expected << lines.at(k) << lines.at(k + 1) << QString();
            QCOMPARE(written, expected.join(QLatin1Char('\n')));
            return;
        }
        // The page's text, read back, holds the same lines in the same order.
        QVERIFY(written.startsWith(QLatin1String("<!DOCTYPE")));
        QCOMPARE(exportedLines(WindowLayouts::ExportKind::Html, written.toUtf8()), lines);
        QCOMPARE(written.count(QLatin1String("-qt-paragraph-type:empty")), lines.size() / 2);
    }

    // The window goes on while an export runs: what the user does after the
    // start (calculations at the history's limit, which drop the oldest
    // entries, removed entries, a cleared history) leaves the file with
    // every entry the session held at the start, in order, and nothing else.
    void exportKeepsEntriesOfItsStart_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("change");
        for (const auto &[kind, name] : {std::pair{WindowLayouts::ExportKind::PlainText, "plain text"},
                                         std::pair{WindowLayouts::ExportKind::Html, "HTML"}}) {
            for (const char *change : {"calculations at the limit", "entries removed", "history cleared"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(change))))
                    << int(kind) << QString::fromLatin1(change);
        }
    }

    void exportKeepsEntriesOfItsStart()
    {
        QFETCH(int, kind);
        QFETCH(QString, change);
        constexpr int entries = 3000;
        Session *session = window->panes()->currentSession();
        session->setHistorySizeLimit(entries);
        const QStringList lines = addNumberedEntries(session, 0, entries);
        window->panes()->currentDisplay()->refresh();
        Settings *record = Settings::instance();
        const bool asked = record->skipClearSessionConfirmation;
        record->skipClearSessionConfirmation = true;
        const auto act = [&] {
            if (change == QLatin1String("calculations at the limit")) {
                enter(window, QStringLiteral("6*7"));
                enter(window, QStringLiteral("6*8"));
            } else if (change == QLatin1String("entries removed")) {
                window->calculation()->removeHistoryEntriesAbove(window->panes()->currentSession()->historySize() / 2);
                window->calculation()->removeHistoryEntryAt(0);
            } else {
                window->calculation()->clearHistory();
            }
        };

        const QString path = QDir(files.path()).filePath(QString::fromLatin1(QTest::currentDataTag()));
        QSignalSpy finished(window->layouts(), &WindowLayouts::exportFinished);
        QVERIFY(window->layouts()->exportSessionTo(WindowLayouts::ExportKind(kind), path));
        // The export is under way, not done, when the window takes the next step.
        QCOMPARE(finished.size(), 0);
        QVERIFY(!QFileInfo::exists(path));
        act();
        QTest::qWait(5);
        act();
        record->skipClearSessionConfirmation = asked;
        QVERIFY(waitForExport(finished));
        QVERIFY(finished.constFirst().at(1).toBool());
        Session *now = window->panes()->currentSession();
        QVERIFY(now->historySize() < entries || now->historyExpression(0) != QLatin1String("e0"));
        QCOMPARE(exportedLines(WindowLayouts::ExportKind(kind), readAll(path)), lines);
    }

    // A started export writes its file whole, whatever comes next: its
    // window closed (the outcome is told by another), or the program's end
    // (which waits for it as for the session writes). No temporary file
    // stays behind.
    void exportEndsWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("follows");
        for (const auto &[kind, name] : {std::pair{WindowLayouts::ExportKind::PlainText, "plain text"},
                                         std::pair{WindowLayouts::ExportKind::Html, "HTML"}}) {
            for (const char *follows : {"window closed", "program ends"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name), QLatin1String(follows))))
                    << int(kind) << QString::fromLatin1(follows);
        }
    }

    void exportEndsWhole()
    {
        QFETCH(int, kind);
        QFETCH(QString, follows);
        const bool closes = follows == QLatin1String("window closed");
        const QString folder = QDir(files.path()).filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("whole"));
        const QByteArray old("old content");
        QVERIFY(writeFile(path, old));

        MainWindow *exporting = closes ? further.open(window) : window;
        Session *session = exporting->panes()->currentSession();
        session->setHistorySizeLimit(0);
        const QStringList lines = addNumberedEntries(session, 0, 3000);
        QSignalSpy finished(window->layouts(), &WindowLayouts::exportFinished);
        QVERIFY(exporting->layouts()->exportSessionTo(WindowLayouts::ExportKind(kind), path));
        QCOMPARE(finished.size(), 0);
        if (closes) {
            delete exporting;
            QVERIFY(waitForExport(finished));
        } else {
            // The step of the program's end that writes what is due: it
            // returns once the export has ended and told its outcome.
            window->layouts()->persistState();
            QCOMPARE(finished.size(), 1);
        }
        QVERIFY(finished.constFirst().at(1).toBool());
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"whole"});
        QCOMPARE(exportedLines(WindowLayouts::ExportKind(kind), readAll(path)), lines);
    }

    // Two exports of one file: the later one is what the file holds, also
    // when it is the quicker to make (a short plain text after a long page).
    void laterExportOfTheSameFileWins()
    {
        Session *session = window->panes()->currentSession();
        session->setHistorySizeLimit(0);
        QStringList lines = addNumberedEntries(session, 0, 3000);
        const QString path = QDir(files.path()).filePath(QStringLiteral("twice"));
        QSignalSpy finished(window->layouts(), &WindowLayouts::exportFinished);
        QVERIFY(window->layouts()->exportSessionTo(WindowLayouts::ExportKind::Html, path));
        lines += addNumberedEntries(session, 3000, 1);
        QVERIFY(window->layouts()->exportSessionTo(WindowLayouts::ExportKind::PlainText, path));
        QVERIFY(QTest::qWaitFor([&] { return finished.size() == 2; }, 60000));
        QVERIFY(finished.at(0).at(1).toBool() && finished.at(1).at(1).toBool());
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.contains("<"));
        QCOMPARE(exportedLines(WindowLayouts::ExportKind::PlainText, bytes), lines);
    }

    // The export dialog proposes "<base>.<extension>" with the base
    // selected; a whole file name typed over it keeps its extension once.
    void typedNameKeepsItsExtensionOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::newRow("JSON") << int(WindowLayouts::ExportKind::Json) << "phys.json";
        QTest::newRow("JSON, extension in capitals") << int(WindowLayouts::ExportKind::Json) << "phys.JSON";
        QTest::newRow("HTML") << int(WindowLayouts::ExportKind::Html) << "table.html";
        QTest::newRow("plain text") << int(WindowLayouts::ExportKind::PlainText) << "notes.txt";
    }

    void typedNameKeepsItsExtensionOnce()
    {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        const QString folder = QDir(files.path()).filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        enter(window, QStringLiteral("6*7"));
        ModalResponder responder([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            auto *edit = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!edit) {
                w->close();
                return;
            }
            dialog->setDirectory(folder);
            // The proposed name back in the field, its base selected, as
            // the dialog shows it.
            const QString base = sessionFileBaseName(window->panes()->currentSession()->name);
            dialog->selectFile(base + QLatin1Char('.') + dialog->defaultSuffix());
            edit->setSelection(0, int(base.size()));
            QTest::keyClicks(edit, typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QSignalSpy finished(window->layouts(), &WindowLayouts::exportFinished);
        switch (WindowLayouts::ExportKind(kind)) {
        case WindowLayouts::ExportKind::Html:
            window->layouts()->exportHtml();
            break;
        case WindowLayouts::ExportKind::Json:
            window->layouts()->exportJson();
            break;
        case WindowLayouts::ExportKind::PlainText:
            window->layouts()->exportPlainText();
            break;
        }
        QVERIFY(waitForExport(finished));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{typed});
        QVERIFY(readAll(QDir(folder).filePath(typed)).contains("42"));
    }

    // A failed export says so and leaves the old file as it was.
    void failedExportKeepsOldFile_data()
    {
        QTest::addColumn<int>("failure"); // AtomicWriteFailure; None: a read-only folder
        QTest::addColumn<int>("kind");
        const int json = int(WindowLayouts::ExportKind::Json);
        QTest::newRow("read-only folder") << int(AtomicWriteFailure::None) << json;
        QTest::newRow("disk full at the flush") << int(AtomicWriteFailure::FailedFlush) << json;
        QTest::newRow("partial write") << int(AtomicWriteFailure::PartialWrite) << json;
        // The history exports hand their blocks on as they are made.
        QTest::newRow("HTML, partial write") << int(AtomicWriteFailure::PartialWrite)
                                             << int(WindowLayouts::ExportKind::Html);
        QTest::newRow("plain text, disk full at the flush") << int(AtomicWriteFailure::FailedFlush)
                                                            << int(WindowLayouts::ExportKind::PlainText);
    }

    void failedExportKeepsOldFile()
    {
        QFETCH(int, failure);
        QFETCH(int, kind);
        const QString folder = QDir(files.path()).filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("old.json"));
        const QByteArray old("old content");
        QVERIFY(writeFile(path, old));
        if (failure == int(AtomicWriteFailure::None)) {
            if (geteuid() == 0)
                QSKIP("permissions do not bind the superuser");
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        setAtomicWriteFailure(AtomicWriteFailure(failure));
        enter(window, QStringLiteral("1+1"));
        MessageRecorder recorder;
        QVERIFY(!exportAndWait(WindowLayouts::ExportKind(kind), path));
        setAtomicWriteFailure(AtomicWriteFailure::None);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(recorder.titles, QStringList{"Error"});
        QCOMPARE(recorder.texts, QStringList{QStringLiteral("Can't write to file %1").arg(path)});
        QCOMPARE(readAll(path), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"old.json"});
    }

    // ---- the sessions folder ---------------------------------------------------------------------

    void openSessionsFolder()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
        MessageRecorder recorder;
        window->layouts()->openSessionsFolder();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(sessionsFolderPath())});
        QVERIFY(recorder.texts.isEmpty());
    }

    void sessionsFolderCannotBeMade()
    {
        const QString folder = sessionsFolderPath();
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(writeFile(folder, "not a folder"));
        MessageRecorder recorder;
        window->layouts()->openSessionsFolder();
        QFile::remove(folder);
        ensureSessionsFolder();
        QCOMPARE(recorder.titles, QStringList{"Open Sessions Folder"});
        QCOMPARE(recorder.texts, QStringList{QStringLiteral("Could not create the sessions folder: %1").arg(folder)});
    }

    // ---- the panes' requests ---------------------------------------------------------------------

    // Each import and export request of a display, of the first pane and of
    // an added one, opens its dialog.
    void paneRequestsReachTheirDialogs()
    {
        window->action(QStringLiteral("viewSplitRight"))->trigger();
        QCOMPARE(window->panes()->displays().size(), 2);
        for (ResultDisplay *d : window->panes()->displays()) {
            const QList<std::pair<std::function<void()>, QString>> requests{
                {[d] { emit d->importSessionRequested(); }, QStringLiteral("Import Session")},
                {[d] { emit d->exportSessionJsonRequested(); }, QStringLiteral("Export session as JSON")},
                {[d] { emit d->exportSessionPlainTextRequested(); }, QStringLiteral("Export session as plain text")},
                {[d] { emit d->exportSessionHtmlRequested(); }, QStringLiteral("Export session as HTML")},
            };
            for (const auto &[request, title] : requests) {
                QStringList suffixes;
                QString selected;
                ModalResponder responder([&](QWidget *w) {
                    if (auto *dialog = qobject_cast<QFileDialog *>(w)) {
                        suffixes.append(dialog->defaultSuffix());
                        QTest::qWait(20);
                        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                            selected = edit->selectedText();
                        dialog->reject();
                    } else {
                        w->close();
                    }
                });
                request();
                QCOMPARE(responder.titles, QStringList{title});
                QCOMPARE(suffixes.size(), 1);
                // The export dialog proposes the session's file name with
                // its base name selected.
                if (title != QLatin1String("Import Session"))
                    QCOMPARE(selected, sessionFileBaseName(window->panes()->currentSession()->name));
            }
        }
    }
};

QUARK_TEST_MAIN(TestImportExport)
#include "tst_importexport.moc"
