// The README's statements against the program: its opening, "What it
// does", "Set-up on Debian 12", "Where files live", "What survives a crash
// or a full disk" and "What it does not do". One table of statements, each a
// text its section must hold (white space folded, so the wrapping of a
// paragraph does not matter) and, where the text alone does not carry it, a
// check of the program that makes it true. A text built from one of the
// program's constants or counts (a delay, an exit status, a limit, the
// functions the Functions dock lists, the units, constants, colour schemes
// and catalogues, the tests `ctest -N` lists in the build, a Qt version of
// gui/qtfeatures.h) fails as soon as the program changes and the README does
// not; a check fails as soon as the program stops doing what the README
// says.
//
// The files of "Where files live" come from a session of the program in a
// process of its own: this executable with "--session <root>", started as
// main starts the calculator (application identity, single-instance guard,
// first window), with QStandardPaths' test mode off, in a fresh home inside
// <root> with no XDG data, configuration or cache folder set, so that every
// path is the one a user's program takes. The session answers the
// first-start question, gets its version check answered by a loopback
// server, makes a calculation, a new tab with one and a private tab with
// one, changes a setting through the menus, saves definitions, imports a
// theme, exports the session through Qt's file dialog and opens the manual,
// then waits while the test lists the files under <root>, and quits through
// Session › Quit. Every file listed (while
// it runs and after it ended) is named by exactly one row of the section's
// tables, every row names a file the session wrote, and the rows that say
// "while it runs" name files that are gone after the end; the version
// check's file holds its three "updates/" keys and no other.
#include "appearance/colorscheme.h"
#include "constants.h"
#include "customkeypad.h"
#include "docks/functionswidget.h"
#include "editor/editor.h"
#include "contexttestsupport.h"
#include "evaluator.h"
#include "historyentry.h"
#include "mainwindow/globaldefinitions.h"
#include "mainwindow/layoutdocument.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/unsavedfiles.h"
#include "mainwindow/windowlayouts.h"
#include "mainwindow/windowpersistence.h"
#include "mainwindow/windowregistry.h"
#include "modaltestsupport.h"
#include "processwait.h"
#include "projectwebsite.h"
#include "qtfeatures.h"
#include "readmetestsupport.h"
#include "runtimefolder.h"
#include "session.h"
#include "settings.h"
#include "shell/manualserver.h"
#include "shell/manualwindow.h"
#include "shell/versioncheck.h"
#include "mainwindow/windowhelp.h"
#include "singleinstance.h"
#include "testhelper.h"
#include "units.h"
#include "themeprompttestsupport.h"
#include "versionservertestsupport.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <cstdio>
#include <functional>

class TestReadmeStatements;

namespace {

// ---- the session of the program -----------------------------------------------------------------

// The folders of a session below its root.
const QString HomeFolder = QStringLiteral("home");
const QString RuntimeFolder = QStringLiteral("runtime");
const QString TemporaryFolder = QStringLiteral("tmp");
// Beside them, never listed: the theme file the session imports.
const QString OutsideFolder = QStringLiteral("outside");
const QString ImportedThemeName = QStringLiteral("Readme Theme.json");

// What the session tells the test once its steps are done; the test then
// lists the files and answers with a line, on which the session quits.
constexpr char SessionReady[] = "readme-session-ready";

// The environment of a session under root: a home with no XDG data,
// configuration or cache folder named (so that the defaults under the home
// are used), a private runtime folder and a temporary folder of its own,
// offscreen, the version check on, no proxy between it and the loopback
// server.
QProcessEnvironment sessionEnvironment(const QString &root)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "QUARKULATOR_TEST_SKIP_UPDATE_CHECK",
                             "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), root + QLatin1Char('/') + HomeFolder);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QLatin1Char('/') + RuntimeFolder);
    env.insert(QStringLiteral("TMPDIR"), root + QLatin1Char('/') + TemporaryFolder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// A failed step of the session: told on stderr, the session ends with 1.
bool sessionStep(bool done, const char *what)
{
    if (!done)
        std::fprintf(stderr, "readme session: %s\n", what);
    return done;
}

// The file the session exports into the outside folder.
const QString ExportedSessionName = QStringLiteral("Readme Export.json");

// Answers the session's modal dialogs: the definitions dialog gets a line
// and OK, the export's file dialog a file in the outside folder of root,
// every other dialog (the first-start number format question, the update
// announcement) its default answer.
void answerSessionDialog(QWidget *modal, const QString &root)
{
    if (auto *files = qobject_cast<QFileDialog *>(modal)) {
        files->selectFile(root + QLatin1Char('/') + OutsideFolder + QLatin1Char('/') + ExportedSessionName);
        // Its Save button, as a user presses it.
        if (auto *buttons = files->findChild<QDialogButtonBox *>())
            for (QAbstractButton *button : buttons->buttons())
                if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    button->click();
        return;
    }
    if (modal->objectName() == QLatin1String("UserDefinitionsDialog")) {
        if (auto *editor = modal->findChild<QPlainTextEdit *>(QStringLiteral("UserDefinitionsEditor")))
            editor->setPlainText(QStringLiteral("g_readme = 9.81"));
        if (auto *buttons = modal->findChild<QDialogButtonBox *>())
            buttons->button(QDialogButtonBox::Ok)->click();
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->accept();
}

// The steps of a session in its first window, in order; false at the first
// that fails.
bool runSessionSteps(MainWindow *window, const VersionServer &server, const QString &root)
{
    const auto trigger = [window](const char *id) {
        QAction *action = window->action(QString::fromLatin1(id));
        if (action)
            action->trigger();
        return action != nullptr;
    };
    if (!sessionStep(QTest::qWaitFor([window] { return !window->lifecycle()->isRestoring(); }, 60000),
                     "the window did not finish restoring"))
        return false;
    // The automatic check, answered with a newer version and announced.
    VersionCheck *check = window->help()->versionCheckObject();
    if (!sessionStep(QTest::qWaitFor([&] { return server.requests > 0 && !check->isRequestRunning(); }, 60000),
                     "the version check did not ask the loopback server"))
        return false;

    enter(window, QStringLiteral("6*7"));
    if (!sessionStep(trigger("sessionNewTab"), "no new tab command"))
        return false;
    enter(window, QStringLiteral("2+3"));
    if (!sessionStep(trigger("sessionNewPrivate"), "no new private tab command"))
        return false;
    enter(window, QStringLiteral("1+1"));

    QString fault;
    QAction *degree = followMenuPath(window, QStringLiteral(u"Settings \u203A Angle Mode \u203A Degree"), &fault);
    if (!sessionStep(degree != nullptr, "no angle unit in the menus"))
        return false;
    degree->trigger();

    window->globalDefinitions()->showUserDefinitionsImportDialog();

    ScriptedThemePrompts prompts;
    prompts.files = {root + QLatin1Char('/') + OutsideFolder + QLatin1Char('/') + ImportedThemeName};
    {
        ThemeDialog themes(Settings::instance(), prompts, window, {});
        themes.importTheme();
        if (!sessionStep(prompts.errors().isEmpty(), "the theme import failed"))
            return false;
    }

    // Session › Export › JSON, through Qt's file dialog; the file is written
    // on a thread of its own.
    if (!sessionStep(trigger("sessionExportJson"), "no JSON export command"))
        return false;
    const QString exported = root + QLatin1Char('/') + OutsideFolder + QLatin1Char('/') + ExportedSessionName;
    if (!sessionStep(QTest::qWaitFor([&] { return QFile::exists(exported); }, 60000), "the export wrote no file"))
        return false;

    window->help()->showManualWindow();
    ManualWindow *manual = window->help()->manualWindowObject();
    if (!sessionStep(manual && ManualServer::instance()->isAvailable(), "the manual did not open"))
        return false;
    manual->close();
    return true;
}

// The session: the program started as main starts it, its steps, the wait
// for the test, and the quit; its exit code (0: every step held).
int runSession(const QString &root)
{
    // Nothing outside root may be touched: the folders the environment
    // names must be root's before any path is asked for without test mode.
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {QStringLiteral("HOME"), QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("TMPDIR")})
        if (!env.value(name).startsWith(root + QLatin1Char('/')))
            return 2;
    if (env.contains(QStringLiteral("XDG_DATA_HOME")) || env.contains(QStringLiteral("XDG_CONFIG_HOME"))
        || env.contains(QStringLiteral("XDG_CACHE_HOME")))
        return 2;
    QStandardPaths::setTestModeEnabled(false);

    int argc = 1;
    char name[] = "quarkulator";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quarkulator"));
    QApplication::setOrganizationDomain(QUrl(QString::fromUtf16(projectWebSite)).host());
    if (!QDir::homePath().startsWith(root + QLatin1Char('/')))
        return 2;

    SingleInstance guard(privateRuntimeFolder(), Settings::dataFolder(), privateLockFolder());
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&guard] {
        markShutdownInProgress();
        guard.stopListening();
        if (MainWindow *primary = primaryWindow())
            primary->layouts()->persistState();
    });
    if (!sessionStep(guard.start(singleInstanceServerName(), LaunchRequest::fromEnvironment())
                         == SingleInstance::BecamePrimary,
                     "the session did not become the running program"))
        return 1;
    Settings::instance();

    VersionServer server;
    server.body = "9.9.9\n";
    ModalResponder dialogs([&root](QWidget *modal) { answerSessionDialog(modal, root); });
    auto *window = new MainWindow(true);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->help()->versionCheckObject()->setVersionUrl(server.url());
    window->showWhenReady();
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &app, [] {
        if (!isShutdownInProgress())
            QCoreApplication::quit();
    });

    // The steps run outside every dialog's own event loop, as a user's
    // commands do; the dialogs they open are answered from within those.
    const bool held = runSessionSteps(window, server, root);
    std::printf("%s\n", SessionReady);
    std::fflush(stdout);
    char answer[8];
    (void)std::fgets(answer, sizeof answer, stdin);
    // Session › Quit, once the event loop runs.
    QTimer::singleShot(0, window, [window] { window->action(QStringLiteral("sessionQuit"))->trigger(); });
    const int code = app.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool announced =
        sessionStep(dialogs.titles.contains(QStringLiteral("Update Available")), "no update was announced");
    const int exitCode = exitCodeAfterShutdown(code);
    return held && announced && exitCode == 0 ? 0 : 1;
}

// Every file below root but the outside folder, as a path relative to root.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir base(root);
    while (it.hasNext()) {
        const QString path = base.relativeFilePath(it.next());
        if (!path.startsWith(OutsideFolder + QLatin1Char('/')))
            files.append(path);
    }
    files.sort();
    return files;
}

// ---- the tables of "Where files live" -----------------------------------------------------------

// One row of the section's tables: the file as written, the expression of
// the paths below a session's root it names, and whether it is there only
// while the program runs.
struct FileRow {
    QString written;
    QRegularExpression paths;
    bool whileRunning = false;
};

// The paths below root that the README's file text names: "~/" is the
// home, "$XDG_RUNTIME_DIR/" the runtime folder, a name in angle brackets
// any name, and a folder (ending in "/") everything in it; a name without
// either start lies in the data folder.
QRegularExpression pathsNamed(const QString &written, const QString &dataFolder)
{
    static const QRegularExpression anyName(QStringLiteral("<[a-z]+>"));
    const QString home = QStringLiteral("~/");
    const QString runtime = QStringLiteral("$XDG_RUNTIME_DIR/");
    QString path = written.startsWith(home) || written.startsWith(runtime) ? written : dataFolder + written;
    QString pattern;
    if (path.startsWith(runtime)) {
        pattern = QRegularExpression::escape(RuntimeFolder + QLatin1Char('/'));
        path = path.mid(runtime.size());
    } else if (path.startsWith(home)) {
        pattern = QRegularExpression::escape(HomeFolder + QLatin1Char('/'));
        path = path.mid(home.size());
    }
    // The literal pieces escaped, each name in angle brackets one name.
    qsizetype done = 0;
    for (const QRegularExpressionMatch &m : anyName.globalMatch(path)) {
        pattern += QRegularExpression::escape(path.mid(done, m.capturedStart() - done)) + QStringLiteral("[^/]+");
        done = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(path.mid(done));
    if (path.endsWith(QLatin1Char('/')))
        pattern += QStringLiteral(".+");
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
}

// The rows of the tables of the section "Where files live": each row whose
// first cell is a file in backticks. The data folder is the first folder
// in backticks of the section's text.
QList<FileRow> fileRows(const QString &section)
{
    static const QRegularExpression folder(QStringLiteral("`(~/[^`]*/)`"));
    static const QRegularExpression row(QStringLiteral("^\\| `([^`]+)` \\|(.*)\\|$"),
                                        QRegularExpression::MultilineOption);
    const QString dataFolder = folder.match(section).captured(1);
    QList<FileRow> rows;
    for (const QRegularExpressionMatch &m : row.globalMatch(section))
        rows.append({m.captured(1), pathsNamed(m.captured(1), dataFolder),
                     m.captured(2).trimmed().startsWith(QLatin1String("while it runs"))});
    return rows;
}

// What is wrong with the files of a session against the rows: a file named
// by no row or by several, a row no file matches, a file of a row said to
// be there only while the program runs that is still there after the end;
// empty when nothing is.
QString filesAgainstRows(const QList<FileRow> &rows, const QStringList &running, const QStringList &ended)
{
    QStringList faults;
    QStringList seen = running + ended;
    seen.removeDuplicates();
    for (const QString &file : std::as_const(seen)) {
        qsizetype naming = 0;
        for (const FileRow &row : rows)
            naming += row.paths.match(file).hasMatch() ? 1 : 0;
        if (naming != 1)
            faults.append(QStringLiteral("%1 is named by %2 rows").arg(file).arg(naming));
    }
    for (const FileRow &row : rows) {
        const bool written = std::any_of(seen.cbegin(), seen.cend(),
                                         [&row](const QString &file) { return row.paths.match(file).hasMatch(); });
        if (!written)
            faults.append(QStringLiteral("the session wrote no %1").arg(row.written));
        if (!row.whileRunning)
            continue;
        for (const QString &file : ended)
            if (row.paths.match(file).hasMatch())
                faults.append(QStringLiteral("%1 is still there after the end").arg(file));
    }
    return faults.join(QStringLiteral("; "));
}

// ---- the table of statements ---------------------------------------------------------------------

// The Qt version of a QT_VERSION_CHECK value as the README writes it: major
// and minor, and the patch only when it is not 0.
QString qtVersionText(int versionCheck)
{
    const QVersionNumber version = qtVersionOf(versionCheck);
    return version.microVersion() == 0 ? QStringLiteral("%1.%2").arg(version.majorVersion()).arg(version.minorVersion())
                                       : version.toString();
}

// The README's text before its first section.
const QString Opening;
const QString FeaturesSection = QStringLiteral("What it does");
const QString SetupSection = QStringLiteral("Set-up on Debian 12");
const QString FilesSection = QStringLiteral("Where files live");
const QString CrashSection = QStringLiteral("What survives a crash or a full disk");
const QString LimitsSection = QStringLiteral("What it does not do");
const QString LanguagesSection = QStringLiteral("Languages");

// The evaluator's message for a user function that calls itself.
const QString RecursionMessage = QStringLiteral("recursion not supported");

// A statement: the section it stands in, its text, the check of the program
// that makes it true (empty when the text carries it), which gives what is
// wrong, or an empty text; and why this build cannot hold it (empty when it
// can).
struct Statement {
    QString section;
    QString text;
    std::function<QString(TestReadmeStatements &)> check;
    QString unheld = {};
};

// A number as the README writes it, with a comma between thousands.
QString writtenNumber(qsizetype n)
{
    return QLocale(QLocale::English).toString(qlonglong(n));
}

// ---- the counts of the program ---------------------------------------------------------------

// The functions the Functions dock lists, as it shows them in all categories.
int listedFunctionCount()
{
    FunctionsWidget widget;
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return -1;
    return widget.treeWidget()->topLevelItemCount();
}

// The built-in colour schemes among the themes the program knows.
int builtInSchemeCount()
{
    const QStringList names = ColorScheme::availableNames();
    return int(std::count_if(names.cbegin(), names.cend(),
                             [](const QString &name) { return ColorScheme::isBuiltIn(name); }));
}

// The codes of the interface catalogues the build compiles in: every
// resources/translations/<code>.ts but the catalogues of Qt's texts.
QStringList catalogueCodes()
{
    QStringList codes;
    const QDir folder(QStringLiteral(QUARK_TEST_DATA_DIR "/../../resources/translations"));
    for (const QString &file : folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name))
        if (!file.startsWith(QLatin1String("qt_")))
            codes.append(QFileInfo(file).completeBaseName());
    return codes;
}

// The tests that `ctest -N` lists in the build this test belongs to; -1 when
// it could not be asked.
int registeredTestCount()
{
    QProcess ctest;
    ctest.setWorkingDirectory(QStringLiteral(QUARK_BUILD_ROOT));
    ctest.start(QStringLiteral(QUARK_CTEST_COMMAND), {QStringLiteral("-N")});
    if (!ctest.waitForFinished(ProcessEndWaitMs) || ctest.exitStatus() != QProcess::NormalExit
        || ctest.exitCode() != 0)
        return -1;
    static const QRegularExpression total(QStringLiteral("^Total Tests: (\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = total.match(QString::fromLocal8Bit(ctest.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestReadmeStatements : public QObject
{
    Q_OBJECT

public:
    // ---- the checks --------------------------------------------------------------------------

    // The files of a session are the files the section's tables name.
    QString filesOfASession()
    {
        const QList<FileRow> rows = fileRows(readmeSection(fixture.readme, FilesSection));
        if (rows.size() < 5)
            return QStringLiteral("%1 file rows in the section").arg(rows.size());
        QTemporaryDir root;
        const QString outside = root.filePath(OutsideFolder);
        if (!QDir().mkpath(outside) || !QDir().mkpath(root.filePath(HomeFolder))
            || !QDir().mkpath(root.filePath(TemporaryFolder)) || !QDir().mkdir(root.filePath(RuntimeFolder))
            || !QFile::setPermissions(root.filePath(RuntimeFolder),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return QStringLiteral("the session's folders could not be made");
        QFile theme(outside + QLatin1Char('/') + ImportedThemeName);
        if (!theme.open(QIODevice::WriteOnly)
            || theme.write("{\"$schema\": \"https://json-schema.org/draft/2020-12/schema\", "
                           "\"$id\": \"https://quarkulator.org/schemas/theme-v1.schema.json\", "
                           "\"background\": \"#202020\", \"number\": \"#80c0ff\"}")
                   < 0)
            return QStringLiteral("the theme to import could not be written");
        theme.close();

        QProcess session;
        session.setProcessEnvironment(sessionEnvironment(root.path()));
        session.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        session.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--session"), root.path()});
        if (!session.waitForStarted(30000))
            return QStringLiteral("the session did not start");
        QByteArray said;
        while (!said.contains(SessionReady) && session.state() == QProcess::Running && session.waitForReadyRead(240000))
            said += session.readAllStandardOutput();
        if (!said.contains(SessionReady)) {
            session.kill();
            session.waitForFinished(ProcessEndWaitMs);
            return QStringLiteral("the session ended before its files were listed: %1")
                .arg(QString::fromLocal8Bit(said));
        }
        const QStringList running = filesBelow(root.path());
        session.write("\n");
        session.closeWriteChannel();
        if (!session.waitForFinished(ProcessEndWaitMs)) {
            session.kill();
            session.waitForFinished(ProcessEndWaitMs);
            return QStringLiteral("the session did not quit");
        }
        if (session.exitStatus() != QProcess::NormalExit || session.exitCode() != 0)
            return QStringLiteral("the session failed with exit code %1").arg(session.exitCode());
        const QStringList ended = filesBelow(root.path());
        const QString fault = filesAgainstRows(rows, running, ended);
        if (!fault.isEmpty())
            return fault + QStringLiteral(" (while running: %1; after the end: %2)")
                               .arg(running.join(QStringLiteral(", ")), ended.join(QStringLiteral(", ")));
        return versionCheckKeys(
            root.filePath(HomeFolder + QStringLiteral("/.config/quarkulator.org/Quarkulator.conf")));
    }

    // The version check's file holds its three keys under "updates/" and
    // nothing else.
    static QString versionCheckKeys(const QString &path)
    {
        const QStringList expected{QStringLiteral("updates/lastFetchedVersion"),
                                   QStringLiteral("updates/lastNotifiedVersion"),
                                   QStringLiteral("updates/lastVersionCheckUtcMsecs")};
        QStringList keys = QSettings(path, QSettings::NativeFormat).allKeys();
        keys.sort();
        return keys == expected ? QString()
                                : QStringLiteral("the version check's file holds: %1").arg(keys.join(u','));
    }

    // A setting chosen in the menus is in the settings file after one turn
    // of the event loop: Degree and then Radian under Settings › Angle Mode.
    QString settingWrittenOnTheNextTurn()
    {
        for (const auto &[entry, letter] : {std::pair{QStringLiteral("Degree"), QStringLiteral("d")},
                                            std::pair{QStringLiteral("Radian"), QStringLiteral("r")}}) {
            QString fault;
            QAction *choice =
                followMenuPath(fixture.window, QStringLiteral(u"Settings \u203A Angle Mode \u203A ") + entry, &fault);
            if (!choice)
                return fault;
            choice->trigger();
            QCoreApplication::processEvents();
            const QSettings file(Settings::filePath(), QSettings::IniFormat);
            const QString stored = file.value(QStringLiteral("Quarkulator/General/AngleMode")).toString();
            if (stored != letter)
                return QStringLiteral("after %1 the file holds \"%2\"").arg(entry, stored);
        }
        return QString();
    }

    // A session's history keeps its last entries up to the default limit:
    // one entry more drops the first.
    QString historyKeepsItsLastEntries()
    {
        Session session;
        const int limit = Session::DefaultHistorySizeLimit;
        for (int n = 1; n <= limit + 1; ++n)
            session.addHistoryEntry(
                HistoryEntry(QString::number(n), Quantity(), QString::number(n), HistoryEntryContext()));
        if (session.historySize() != limit)
            return QStringLiteral("%1 entries kept").arg(session.historySize());
        const QString first = session.historyExpression(0);
        const QString last = session.historyExpression(limit - 1);
        return first == QLatin1String("2") && last == QString::number(limit + 1)
                   ? QString()
                   : QStringLiteral("the entries kept run from %1 to %2").arg(first, last);
    }

    // Every code of the README's list of languages is a catalogue of the
    // build, each once, and every catalogue is in the list.
    QString languagesListed()
    {
        static const QRegularExpression item(QStringLiteral("^- .+ \\(([A-Za-z_]+)\\)$"),
                                             QRegularExpression::MultilineOption);
        QStringList listed;
        for (const QRegularExpressionMatch &m : item.globalMatch(readmeSection(fixture.readme, LanguagesSection)))
            listed.append(m.captured(1));
        QStringList codes = catalogueCodes();
        listed.sort();
        codes.sort();
        return listed == codes ? QString()
                               : QStringLiteral("listed: %1; compiled in: %2")
                                     .arg(listed.join(QStringLiteral(", ")), codes.join(QStringLiteral(", ")));
    }

    // A quit that leaves files unwritten ends with the status, a loss the
    // user accepted (Quit Anyway, or the sessions exported) with 0.
    QString unwrittenFilesExitStatus()
    {
        UnsavedFiles *unsaved = UnsavedFiles::instance();
        const QString path = QDir(fixture.home.path()).filePath(QStringLiteral("never written.json"));
        unsaved->noteFailed({path, UnsavedFiles::Kind::Session, QStringLiteral("no space left on device")});
        const int refused = exitCodeAfterShutdown(0);
        unsaved->acceptLossOfListed();
        const int accepted = exitCodeAfterShutdown(0);
        unsaved->forget(path);
        return refused == UnsavedFilesExitCode && accepted == 0
                   ? QString()
                   : QStringLiteral("exit status %1, after the loss was accepted %2").arg(refused).arg(accepted);
    }

    // The Units entry of the completion's settings changes nothing the
    // completion offers inside square brackets, and unit names are offered.
    QString unitCompletionIgnoresItsSwitch()
    {
        Editor *editor = fixture.window->panes()->currentEditor();
        QString fault;
        QAction *units = followMenuPath(
            fixture.window, QStringLiteral(u"Settings \u203A Editing \u203A Autocomplete \u203A Units"), &fault);
        if (!units)
            return fault;
        QStringList offered[2];
        for (QStringList &texts : offered) {
            units->trigger();
            texts = editor->completionItemTexts(QStringLiteral("me"), true);
        }
        if (offered[0].isEmpty())
            return QStringLiteral("no unit names offered");
        return offered[0] == offered[1] ? QString() : QStringLiteral("the Units entry changes the unit names offered");
    }

    // The evaluator refuses a function that calls itself with the message.
    QString recursionRefused()
    {
        GlobalDefinitionNames names;
        Evaluator evaluator(&names);
        for (const QString &line : {QStringLiteral("f(x) = f(x)"), QStringLiteral("f(1)")}) {
            evaluator.setExpression(evaluator.normalizeInput(line, settingsNow()));
            evaluator.evaluateAndStoreAns(settingsNow());
        }
        const QString error = evaluator.error();
        return error.endsWith(QStringLiteral(": ") + RecursionMessage) ? QString() : error;
    }

    // F1 in the editor opens the page of the function at the cursor, and of
    // pi and e, which the catalogue names with their symbols.
    QString contextHelpPages()
    {
        MainWindow *w = fixture.window;
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        Editor *editor = w->panes()->currentEditor();
        const auto catalogueName = [](const char *valueStart) {
            for (const Constants::Constant &c : Constants::instance()->list())
                if (c.unit.isEmpty() && c.value.startsWith(QLatin1String(valueStart)))
                    return c.name;
            return QString();
        };
        struct Line {
            QString text;
            int cursor;
            QString title;
        };
        const QList<Line> lines{{QStringLiteral("2 + sin(3)"), 5, QStringLiteral("sin")},
                                {QStringLiteral("2 * pi"), 5, catalogueName("3.14159265358979")},
                                {QStringLiteral("e^2"), 1, catalogueName("2.71828182845904")}};
        QString fault;
        for (const Line &line : lines) {
            editor->setText(line.text);
            editor->setCursorPosition(line.cursor);
            editor->setFocus(Qt::OtherFocusReason);
            if (!QTest::qWaitFor([editor] { return editor->hasFocus(); }, 5000))
                return QStringLiteral("the editor did not take the focus");
            w->help()->showContextHelp(editor);
            ManualWindow *manual = w->help()->manualWindowObject();
            const QString shown = manual ? manual->windowTitle() : QString();
            if (line.title.isEmpty() || shown != line.title + QStringLiteral(" - Quarkulator Manual"))
                fault += QStringLiteral("%1: \"%2\"; ").arg(line.text, shown);
            if (manual)
                manual->close();
        }
        editor->clear();
        return fault;
    }

    // The instance lock file, the runtime folder's lock that guards where no
    // data folder can: made while the program runs, gone once it has ended.
    QString instanceLockRemoved()
    {
        QTemporaryDir runtime;
        if (!runtime.isValid())
            return QStringLiteral("no temporary folder");
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QString serverName = QStringLiteral("quarkulator-single-instance-readmestatement");
        auto guard = std::make_unique<SingleInstance>(runtime.path());
        if (guard->start(serverName, LaunchRequest()) != SingleInstance::BecamePrimary)
            return QStringLiteral("the guard did not become the running instance");
        const QString lock = runtime.filePath(singleInstanceLockFileName(serverName));
        if (!QFileInfo(lock).fileName().startsWith(QLatin1String("quarkulator-instance-")) || !QFileInfo::exists(lock))
            return QStringLiteral("no lock file %1 while it runs").arg(lock);
        guard.reset();
        return QFileInfo::exists(lock) ? QStringLiteral("%1 is left after the end").arg(lock) : QString();
    }

    // Every interface language of the README's list gets the English manual.
    QString manualInEnglish()
    {
        QFile list(QStringLiteral(QUARK_TEST_DATA_DIR "/../../resources/translations/complete.txt"));
        if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
            return QStringLiteral("no list of languages");
        QStringList codes;
        for (const QByteArray &line : list.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith('#'))
                codes.append(QString::fromLatin1(line.trimmed()));
        if (codes.size() < 40)
            return QStringLiteral("%1 languages listed").arg(codes.size());
        QStringList others;
        for (const QString &code : std::as_const(codes))
            if (ManualServer::manualLanguageFor(code) != QLatin1String("en_US"))
                others.append(code + QStringLiteral(": ") + ManualServer::manualLanguageFor(code));
        return others.join(QStringLiteral(", "));
    }

private:
    ReadmeWindow fixture;

    // The rows, made once: their texts count what the program holds.
    static const QList<Statement> &statements()
    {
        static const QList<Statement> all = madeStatements();
        return all;
    }

    static QList<Statement> madeStatements()
    {
        using T = TestReadmeStatements;
        const QString testsLeftOut = QStringLiteral(QUARK_TESTS_LEFT_OUT);
        return {
            {Opening,
             QStringLiteral("keeps the last %1 by default (**Session \u203A History Size Limit...**)")
                 .arg(writtenNumber(Session::DefaultHistorySizeLimit)),
             &T::historyKeepsItsLastEntries},
            {FeaturesSection,
             QStringLiteral("with %1 built-in functions (listed in the Functions dock)").arg(listedFunctionCount()),
             {}},
            {FeaturesSection, QStringLiteral("Knows %1 units").arg(Units::unitTable().size()), {}},
            {FeaturesSection,
             QStringLiteral("and %1 constants with their units").arg(Constants::instance()->list().size()), {}},
            {FeaturesSection,
             QStringLiteral("a grid of up to %1 \u00D7 %2 buttons")
                 .arg(CustomKeypadLayout::MaximumRows)
                 .arg(CustomKeypadLayout::MaximumColumns),
             {}},
            {FeaturesSection, QStringLiteral("%1 colour schemes and your own").arg(builtInSchemeCount()), {}},
            {FeaturesSection, QStringLiteral("%1 interface languages").arg(catalogueCodes().size()),
             &T::languagesListed},
            {SetupSection,
             QStringLiteral("The suite has %1 tests (`ctest -N` in `build/sanitize` lists them)")
                 .arg(testsLeftOut.isEmpty() ? registeredTestCount() : 0),
             {},
             testsLeftOut.isEmpty() ? QString()
                                    : QStringLiteral("this build leaves out tests: %1").arg(testsLeftOut)},
            {FilesSection, QStringLiteral("data folder, `~/.local/share/Quarkulator/`"), &T::filesOfASession},
            {CrashSection, QStringLiteral("saved %1 ms after the last change").arg(WindowPersistence::saveDelayMs), {}},
            {CrashSection,
             QStringLiteral("at most %1 s after the first change not yet saved")
                 .arg(WindowPersistence::saveBoundMs / 1000),
             {}},
            {CrashSection, QStringLiteral("starts the write within %1 ms").arg(sessionWriterLookIntervalMs), {}},
            {CrashSection,
             QStringLiteral("tries again every %1 seconds").arg(UnsavedFiles::defaultRetryIntervalMs / 1000), {}},
            {CrashSection,
             QStringLiteral("written to the settings file at once, on the next turn of the event loop"),
             &T::settingWrittenOnTheNextTurn},
            {CrashSection, QStringLiteral("exits with status %1").arg(UnsavedFilesExitCode), {}},
            {CrashSection,
             QStringLiteral("exits with status %1, so that a session manager or a script can tell. Quit Anyway and "
                            "Export... end with status 0")
                 .arg(UnsavedFilesExitCode),
             &T::unwrittenFilesExitStatus},
            {CrashSection, QStringLiteral("A layout of more than %1 windows").arg(LayoutLimits::MaxWindows), {}},
            {CrashSection, QStringLiteral("a window of more than %1 panes").arg(LayoutLimits::MaxPanes), {}},
            {CrashSection, QStringLiteral("splits nested more than %1 deep").arg(LayoutLimits::MaxSplitDepth), {}},
            {FeaturesSection,
             QStringLiteral("`F1` in the editor opens the manual's page of the function at the cursor, or of "
                            "`pi` or `e` there"),
             &T::contextHelpPages},
            {LimitsSection, QStringLiteral("The manual is in English whatever the interface language"),
             &T::manualInEnglish},
            {LimitsSection,
             QStringLiteral("the instance lock file `quarkulator-instance-<hash>.lock` beside the socket, each "
                            "locked with `flock` and removed as the program ends"),
             &T::instanceLockRemoved},
            {LimitsSection,
             QStringLiteral("**Settings \u203A Editing \u203A Autocomplete \u203A Units** is stored but not used: "
                            "inside square brackets the completion offers the unit names whichever way it is set"),
             &T::unitCompletionIgnoresItsSwitch},
            {LimitsSection, QStringLiteral("the line `f(1)` says \"%1\"").arg(RecursionMessage), &T::recursionRefused},
            {LimitsSection,
             QStringLiteral("telling Qt the colour mode needs Qt %1").arg(qtVersionText(QUARK_QT_SETS_COLOR_SCHEME())),
             {}},
            {LimitsSection,
             QStringLiteral("palette follows it from Qt %1")
                 .arg(qtVersionText(QUARK_QT_FUSION_FOLLOWS_COLOR_SCHEME())),
             {}},
            {LimitsSection,
             QStringLiteral("reads the colour scheme Qt is using from Qt %1 on")
                 .arg(qtVersionText(QUARK_QT_READS_COLOR_SCHEME())),
             {}},
            {LimitsSection,
             QStringLiteral("accent colour from Qt %1 on").arg(qtVersionText(QUARK_QT_PALETTE_ACCENT())), {}},
            {LimitsSection,
             QStringLiteral("place them beside the editor needs Qt %1")
                 .arg(qtVersionText(QUARK_QT_WAYLAND_POPUP_ANCHOR())),
             {}},
            {LimitsSection,
             QStringLiteral("Qt %1 lets the calculator name a fallback font")
                 .arg(qtVersionText(QUARK_QT_FALLBACK_FONT_FAMILIES())),
             {}},
        };
    }

private slots:
    void initTestCase()
    {
        const QString fault = fixture.start();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void cleanupTestCase() { fixture.close(); }

    void statement_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        const QList<Statement> all = statements();
        for (qsizetype i = 0; i < all.size(); ++i)
            QTest::newRow(qPrintable(all.at(i).text)) << all.at(i).section << all.at(i).text << int(i);
    }

    // The section holds the statement, and the program does as it says.
    void statement()
    {
        QFETCH(QString, section);
        QFETCH(QString, text);
        QFETCH(int, index);
        const Statement &checked = statements().at(index);
        if (!checked.unheld.isEmpty())
            QSKIP(qPrintable(checked.unheld));
        const QString body = readmeSection(fixture.readme, section);
        QVERIFY2(!body.isEmpty(), qPrintable(QStringLiteral("no section \"%1\"").arg(section)));
        QVERIFY2(foldedWhiteSpace(body).contains(foldedWhiteSpace(text)),
                 qPrintable(QStringLiteral("\"%1\" does not say: %2").arg(section, text)));
        if (checked.check) {
            const QString fault = checked.check(*this);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
};

int main(int argc, char *argv[])
{
    // The session runs in a process of its own, without test mode.
    if (argc == 3 && qstrcmp(argv[1], "--session") == 0)
        return runSession(QString::fromLocal8Bit(argv[2]));
    TestHelper::enableTestMode();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestReadmeStatements test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_readmestatements.moc"
