// The manual: the built help collection as sqlite3 reads it, the language
// chain, the start page and topic look-ups, the example lines of every
// function page and a sample of their results against independent values,
// the engine made anew for a new language, the copy into a full cache
// folder that keeps the earlier one whole, and the manual window from the
// main window's Help slots (F1 on a function, one window per main window,
// placed beside the main window, the project's web pages, whose address is
// shown to copy when no browser opens them, the geometry kept or forgotten when it
// closes, the settings reset's size). A fixture collection compiled
// in as the Esperanto manual has one name that is both a constant and a
// function. Runs offscreen with its own home; the system locale is German
// (LC_ALL, set by CTest), for which there is no manual.
#include "disktestsupport.h"
#include "editor/editor.h"
#include "processwait.h"
#include "functionrepo.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowhelp.h"
#include "mainwindow/windowlayouts.h"
#include "realmath.h"
#include "realnumber.h"
#include "settings.h"
#include "modaltestsupport.h"
#include "shell/linkopener.h"
#include "shell/manualserver.h"
#include "shell/manualwindow.h"
#include "testhelper.h"
#include "urlcatchersupport.h"
#include "windowtestsupport.h"
#include "mainwindow/sessionpanes.h"

#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString pageText(const QUrl &url) { return QString::fromUtf8(ManualServer::instance()->fileData(url)); }

// The server's help engine, as the help engine module made it.
QHelpEngineCore *engineOf(const ManualServer *server) { return qobject_cast<QHelpEngineCore *>(server->helpEngine()); }

QUrl functionPage(const QUrl &home, const QString &identifier)
{
    return home.resolved(QUrl(QStringLiteral("function-%1.html").arg(identifier)));
}

// The text of an HTML-escaped stretch.
QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The example rows of a function page: the line as typed to its result
// cell (result lines joined by "<br>").
QHash<QString, QString> exampleRows(const QString &page)
{
    static const QRegularExpression row(
        QStringLiteral("<tr><td><code>(.*?)</code>(?:<br>[^<]*)?</td><td class=\"result\">(.*?)</td></tr>"));
    QHash<QString, QString> rows;
    for (const QRegularExpressionMatch &m : row.globalMatch(page))
        rows.insert(unescaped(m.captured(1)), unescaped(m.captured(2)));
    return rows;
}

// The addresses an opener with no browser behind it was given.
QList<QUrl> &refusedLinks()
{
    static QList<QUrl> links;
    return links;
}

bool refusingOpener(const QUrl &url)
{
    refusedLinks().append(url);
    return false;
}

int manualWindowCount()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<ManualWindow *>(w) && !w->isHidden())
            ++count;
    return count;
}

} // namespace

class ManualTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;

    // A main window whose editor has the focus, with text and the cursor
    // at position.
    MainWindow *windowWithEditor(const QString &text, int position)
    {
        window = startRestoredWindow();
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        Editor *editor = window->panes()->currentEditor();
        editor->setText(text);
        editor->setCursorPosition(position);
        editor->setFocus(Qt::OtherFocusReason);
        if (!QTest::qWaitFor([editor] { return editor->hasFocus(); }, 5000))
            qWarning("the editor did not take the focus");
        return window;
    }

    void closeManual(MainWindow *w)
    {
        ManualWindow *manual = w->help()->manualWindowObject();
        QVERIFY(manual);
        QPointer<ManualWindow> guarded(manual);
        manual->close();
        QCOMPARE(w->help()->manualWindowObject(), nullptr);
        QTRY_VERIFY(guarded.isNull());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
    }

    void init() { Settings::instance()->language = QStringLiteral("en_US"); }

    void cleanup()
    {
        if (window)
            closeWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The collection compiled into the program lists the start page, the
    // functions and the constants, as sqlite3 reads it.
    void builtCollectionListsPages_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        QTest::newRow("function sin") << "SELECT Identifier FROM IndexTable WHERE Identifier = 'function.sin';"
                                      << "function.sin";
        QTest::newRow("a constant")
            << "SELECT Identifier FROM IndexTable WHERE Identifier = 'constant.speed of light in vacuum (c)';"
            << "constant.speed of light in vacuum (c)";
        QTest::newRow("start keyword") << "SELECT Name FROM IndexTable WHERE Name = 'Quarkulator';" << "Quarkulator";
        QTest::newRow("every function") << "SELECT COUNT(*) FROM IndexTable WHERE Identifier LIKE 'function.%';"
                                        << "150";
        QTest::newRow("every constant")
            << "SELECT COUNT(DISTINCT FileId) FROM IndexTable WHERE Identifier LIKE 'constant.%';" << "394";
        // The mathematical constants also under the names the editor knows.
        QTest::newRow("constants by their editor names")
            << "SELECT COUNT(*) FROM IndexTable WHERE Identifier IN ('constant.pi', 'constant.π', "
               "'constant.e', 'constant.ℯ');"
            << "4";
    }

    void builtCollectionListsPages()
    {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        const QString sqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (sqlite.isEmpty())
            QSKIP("sqlite3 is not installed");
        QTemporaryDir folder;
        const QString copy = folder.filePath(QStringLiteral("manual.qch"));
        QVERIFY(QFile::copy(QStringLiteral(":/manual/manual-en_US.qch"), copy));
        QProcess process;
        process.start(sqlite, {copy, query});
        QVERIFY(process.waitForFinished(ProcessEndWaitMs));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()).trimmed(), expected);
    }

    void languageChain_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("manual");
        QTest::newRow("English") << "en_US" << "en_US";
        QTest::newRow("Esperanto") << "eo" << "eo";
        QTest::newRow("Esperanto of a territory") << "eo_DE" << "eo";
        QTest::newRow("German falls back") << "de_DE" << "en_US";
        QTest::newRow("system German falls back") << "C" << "en_US";
        QTest::newRow("unknown") << "xx" << "en_US";
    }

    void languageChain()
    {
        QFETCH(QString, setting);
        QFETCH(QString, manual);
        QCOMPARE(ManualServer::manualLanguageFor(setting), manual);
    }

    // The start page, a function's and a constant's pages; no page for an
    // unknown name.
    void pagesOfTheManual()
    {
        ManualServer *server = ManualServer::instance();
        const QUrl home = server->homeUrl();
        QCOMPARE(home.scheme(), QStringLiteral("qthelp"));
        QVERIFY(pageText(home).contains(QStringLiteral("<h2>Units</h2>")));
        QVERIFY(pageText(home).contains(QStringLiteral("<h2>Sessions</h2>")));
        // The angle rule names the setting that decides it.
        QVERIFY(pageText(home).contains(QStringLiteral("under Settings \u203A Angle Mode")));

        const QUrl sine = server->urlForTopic(QStringLiteral("sin"));
        QVERIFY(sine.path().endsWith(QStringLiteral("/function-sin.html")));
        QVERIFY(pageText(sine).contains(QStringLiteral("Usage: <code>sin(x)</code>")));
        QVERIFY(pageText(sine).contains(QStringLiteral("Category: Trigonometry")));
        // The page of a function with aliases names them.
        QVERIFY(pageText(server->urlForTopic(QStringLiteral("rat"))).contains(QStringLiteral("ratio, rational")));

        const QUrl light = server->urlForTopic(QStringLiteral("speed of light in vacuum (c)"));
        QVERIFY(light.isValid());
        QVERIFY(pageText(light).contains(QStringLiteral("<code>299792458</code>")));

        QVERIFY(server->urlForTopic(QStringLiteral("nosuchname")).isEmpty());
    }

    // Every function's page shows at least one example with the result
    // lines the calculator gave when the manual was built, in a table of two
    // columns without an empty cell.
    void everyFunctionPageHasAnExample()
    {
        const QUrl home = ManualServer::instance()->homeUrl();
        const QStringList identifiers = FunctionRepo::instance()->getAsciiIdentifiers();
        QCOMPARE(identifiers.size(), 150);
        // Two columns, every cell of them filled; a note stands under its line.
        static const QRegularExpression emptyCell(QStringLiteral("<t[hd][^>]*>\\s*</t[hd]>"));
        static const QRegularExpression cell(QStringLiteral("<t[hd][ >]"));
        for (const QString &identifier : identifiers) {
            const QString page = pageText(functionPage(home, identifier));
            QVERIFY2(page.contains(QStringLiteral("<h2>Examples</h2>")), qPrintable(identifier));
            const QHash<QString, QString> rows = exampleRows(page);
            QVERIFY2(!rows.isEmpty(), qPrintable(identifier));
            QVERIFY2(!emptyCell.match(page).hasMatch(), qPrintable(identifier));
            const QString table = page.section(QStringLiteral("<table"), 1).section(QStringLiteral("</table>"), 0, 0);
            QCOMPARE(int(table.count(cell)), 2 * (int(rows.size()) + 1));
        }
        QVERIFY(pageText(functionPage(home, QStringLiteral("and")))
                    .contains(QStringLiteral("<code>and(12; 10)</code><br>1100 and 1010 in binary</td>")));
    }

    // A sample of the examples' results against independent values: exact
    // ones by hand, the others worked out with Python's decimal module to
    // 50 digits (π by Machin's formula, erf(1) by its Maclaurin series,
    // the float nearest 0.1 as 13421773 / 2²⁷), which the shown 20 digits
    // must match.
    void exampleResults_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("exact");
        QTest::newRow("log") << "log" << "log(2; 1024)" << "10" << true;
        QTest::newRow("log10") << "log10" << "log10(2)" << "0.30102999566398119521373889472449302676819" << false;
        QTest::newRow("ln") << "ln" << "ln(10)" << "2.3025850929940456840179914546843642076011" << false;
        QTest::newRow("sqrt") << "sqrt" << "sqrt(2)" << "1.4142135623730950488016887242096980785697" << false;
        QTest::newRow("sqrt of -4") << "sqrt" << "sqrt(-4)" << "2i" << true;
        QTest::newRow("erf") << "erf" << "erf(1)" << "0.84270079294971486934122063508260925929607" << false;
        QTest::newRow("gamma") << "gamma" << "gamma(0.5)" << "1.7724538509055160272981674833411451827975" << false;
        QTest::newRow("lngamma") << "lngamma" << "lngamma(10)" << "12.801827480081469611207717874566706164281"
                                 << false;
        QTest::newRow("arcsin") << "arcsin" << "arcsin(1)" << "1.5707963267948966192313216916397514420986"
                                << false;
        QTest::newRow("sin") << "sin" << "sin(pi/6)" << "0.5" << true;
        QTest::newRow("cos of degrees") << "cos" << "cos(60°)" << "0.5" << true;
        QTest::newRow("poipmf") << "poipmf" << "poipmf(2; 3)" << "0.22404180765538774340704087042527799484265"
                                << false;
        QTest::newRow("binompmf") << "binompmf" << "binompmf(2; 5; 0.5)" << "0.3125" << true;
        QTest::newRow("stdevs") << "stdevs" << "stdevs(2; 4; 4; 4; 5; 5; 7; 9)"
                                << "2.1380899352993950774764278470380281724320" << false;
        QTest::newRow("ncr") << "ncr" << "ncr(5; 2)" << "10" << true;
        QTest::newRow("det") << "det" << "det({{1; 2}; {3; 4}})" << "\u22122" << true;
        QTest::newRow("epoch") << "epoch" << "epoch(20000101.000000; 0)" << "946684800" << true;
        QTest::newRow("hex") << "hex" << "hex(255)" << "0xFF" << true;
        QTest::newRow("float nearest 0.1") << "ieee754_round_float" << "ieee754_round_float(0.1)"
                                           << "0.100000001490116119384765625" << false;
    }

    void exampleResults()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, typed);
        QFETCH(QString, value);
        QFETCH(bool, exact);
        const QString page = pageText(functionPage(ManualServer::instance()->homeUrl(), identifier));
        const QHash<QString, QString> rows = exampleRows(page);
        QVERIFY2(rows.contains(typed), qPrintable(page));
        // The main result line comes first.
        const QString shown = rows.value(typed).section(QStringLiteral("<br>"), 0, 0);
        QVERIFY2(shown.startsWith(QStringLiteral("= ")), qPrintable(shown));
        if (exact) {
            QCOMPARE(shown, QStringLiteral("= ") + value);
            return;
        }
        QString digits = shown.mid(2);
        digits.replace(QChar(0x2212), QLatin1Char('-'));
        const RealNumber got(digits.toLatin1().constData());
        const RealNumber want(value.toLatin1().constData());
        QVERIFY2(!got.isNan(), qPrintable(shown));
        const RealNumber tolerance = RealNumber("1e-19") * RealMath::max(RealMath::abs(want), RealNumber(1));
        QVERIFY2(!(RealMath::abs(got - want) > tolerance), qPrintable(shown + QStringLiteral(" against ") + value));
    }

    // A name that is a constant and a function leads to the constant; a new
    // language gets a new engine and the old one is gone.
    void constantWinsAndLanguageSwitch()
    {
        ManualServer *server = ManualServer::instance();
        server->ensureCorrectLanguage();
        QPointer<QHelpEngineCore> english = engineOf(server);
        QVERIFY(english);

        Settings::instance()->language = QStringLiteral("eo");
        const QUrl sine = server->urlForTopic(QStringLiteral("sin"));
        QVERIFY(english.isNull());
        QVERIFY(engineOf(server)->collectionFile().endsWith(QStringLiteral("/manual/manual-eo.qhc")));
        QVERIFY(sine.path().endsWith(QStringLiteral("/constant-sin.html")));
        const QFileInfo copy(engineOf(server)->collectionFile());
        QVERIFY(copy.permissions().testFlag(QFileDevice::WriteOwner));

        // Back to English: the function page again.
        Settings::instance()->language = QStringLiteral("en_US");
        QVERIFY(server->urlForTopic(QStringLiteral("sin")).path().endsWith(QStringLiteral("/function-sin.html")));
    }

    // A copy into a cache folder that has no space left leaves the earlier
    // copy of each file whole; with space again, the new copy is whole.
    void fullCacheKeepsTheEarlierCopy()
    {
        ManualServer *server = ManualServer::instance();
        // No engine holds the files while the folder changes under it.
        server->setHelpModule(QStringLiteral("quark_helpengine"));
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/manual");
        SmallDisk disk(folder, 1024);
        if (!disk.isMounted())
            QSKIP("a small disk could not be mounted (a mount needs root)");
        Settings::instance()->language = QStringLiteral("eo");
        const QByteArray earlier("the earlier copy");
        const QStringList extensions{QStringLiteral(".qhc"), QStringLiteral(".qch")};
        for (const QString &extension : extensions) {
            QFile file(folder + QStringLiteral("/manual-eo") + extension);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        QVERIFY(disk.fill(false));
        server->deployManual();
        for (const QString &extension : extensions) {
            QFile file(folder + QStringLiteral("/manual-eo") + extension);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(extension));
            QCOMPARE(file.readAll(), earlier);
        }
        QVERIFY(disk.free());
        server->deployManual();
        for (const QString &extension : extensions) {
            QFile file(folder + QStringLiteral("/manual-eo") + extension);
            QFile resource(QStringLiteral(":/manual/manual-eo") + extension);
            QVERIFY(file.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), resource.readAll());
        }
        server->setHelpModule(QStringLiteral("quark_helpengine"));
    }

    // F1 on a function's name opens its page in the manual window, on the
    // name of a constant the editor knows (pi, π, e, ℯ) the constant's page.
    void contextHelpOpensThePage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a function") << QStringLiteral("2 + sin(3)") << 6 << QStringLiteral("sin")
                                    << QStringLiteral("Sine");
        QTest::newRow("pi") << QStringLiteral("2 * pi") << 5 << QStringLiteral(u"pi (π)")
                            << QStringLiteral("Value: 3.14159265358979323846");
        QTest::newRow("π") << QStringLiteral(u"π / 2") << 1 << QStringLiteral(u"pi (π)")
                           << QStringLiteral("Value: 3.14159265358979323846");
        QTest::newRow("e") << QStringLiteral("e^2") << 1 << QStringLiteral("Euler's number (e)")
                           << QStringLiteral("Value: 2.71828182845904523536");
    }

    void contextHelpOpensThePage()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        MainWindow *w = windowWithEditor(text, position);
        w->help()->showContextHelp(w->panes()->currentEditor());
        ManualWindow *manual = w->help()->manualWindowObject();
        QVERIFY(manual);
        QVERIFY(manual->source().isValid());
        QCOMPARE(manual->windowTitle(), title + QStringLiteral(" - Quarkulator Manual"));
        QVERIFY2(manual->toPlainText().contains(shown), qPrintable(manual->toPlainText().left(300)));
        closeManual(w);
    }

    // Context help does nothing without the editor's focus or a topic.
    void contextHelpWithoutTopicDoesNothing()
    {
        MainWindow *w = windowWithEditor(QStringLiteral("2 + 3"), 3);
        w->help()->showContextHelp(w->panes()->currentEditor());
        QCOMPARE(w->help()->manualWindowObject(), nullptr);
        w->panes()->currentEditor()->setText(QStringLiteral("sin"));
        w->panes()->currentEditor()->clearFocus();
        w->help()->showContextHelp(w->panes()->currentEditor());
        QCOMPARE(w->help()->manualWindowObject(), nullptr);
    }

    // A help engine module that is missing, or is a module of another kind:
    // the manual window, from the menu or for a topic, says that the manual
    // cannot be opened, and why; with the module back, it opens again.
    void unloadableModuleSaysSo_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("contextHelp");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing, from the menu") << "quark_nosuchmodule" << false
                                                << "libquark_nosuchmodule.so is in none of ";
        QTest::newRow("missing, for a topic") << "quark_nosuchmodule" << true
                                              << "libquark_nosuchmodule.so is in none of ";
        QTest::newRow("another kind") << "quark_netfetch" << false
                                      << "libquark_netfetch.so does not provide "
                                         "org.quarkulator.HelpCollectionOpener/1.";
    }

    void unloadableModuleSaysSo()
    {
        QFETCH(QString, module);
        QFETCH(bool, contextHelp);
        QFETCH(QString, reason);
        ManualServer *server = ManualServer::instance();
        server->setHelpModule(module);
        MainWindow *w = windowWithEditor(QStringLiteral("sin"), 1);
        if (contextHelp)
            w->help()->showContextHelp(w->panes()->currentEditor());
        else
            w->help()->showManualWindow();
        ManualWindow *manual = w->help()->manualWindowObject();
        QVERIFY(manual);
        QVERIFY(!server->isAvailable());
        QCOMPARE(server->helpEngine(), nullptr);
        const QString text = manual->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("The manual cannot be opened.\n")), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(manual->windowTitle(), QStringLiteral("Quarkulator Manual"));
        closeManual(w);

        server->setHelpModule(QStringLiteral("quark_helpengine"));
        QVERIFY(server->homeUrl().isValid());
        QVERIFY(server->isAvailable());
        QVERIFY(engineOf(server));
    }

    // Opening twice raises the one window; it starts on the start page.
    void openingTwiceKeepsOneWindow()
    {
        MainWindow *w = windowWithEditor(QString(), 0);
        w->help()->showManualWindow();
        ManualWindow *manual = w->help()->manualWindowObject();
        QVERIFY(manual);
        QCOMPARE(manual->source(), ManualServer::instance()->homeUrl());
        QCOMPARE(manual->windowTitle(), QStringLiteral("Quarkulator - Quarkulator Manual"));
        w->help()->showManualWindow();
        QCOMPARE(w->help()->manualWindowObject(), manual);
        QCOMPARE(manualWindowCount(), 1);
        closeManual(w);
    }

    // Where a new manual window goes beside a main window (frames, on a
    // screen whose free area is 1920 × 1040 at the origin unless a row
    // says otherwise; 8 px between the frames).
    void placementBesideTheWindow_data()
    {
        QTest::addColumn<QRect>("beside");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1920, 1040);
        const QSize frame(640, 480);
        QTest::newRow("room on the right") << QRect(100, 100, 600, 500) << frame << screen
                                           << QRect(708, 100, 640, 480);
        QTest::newRow("room on the left only") << QRect(1200, 100, 600, 500) << frame << screen
                                               << QRect(552, 100, 640, 480);
        QTest::newRow("narrowed on the right") << QRect(300, 100, 1100, 500) << frame << screen
                                               << QRect(1408, 100, 512, 480);
        QTest::newRow("narrowed on the left") << QRect(500, 100, 1300, 500) << frame << screen
                                              << QRect(0, 100, 492, 480);
        QTest::newRow("no room, more on the right") << QRect(300, 100, 1300, 500) << frame << screen
                                                    << QRect(1280, 100, 640, 480);
        QTest::newRow("no room, more on the left") << QRect(400, 100, 1400, 500) << frame << screen
                                                   << QRect(0, 100, 640, 480);
        QTest::newRow("no room, the same on both sides") << QRect(350, 100, 1220, 500) << frame << screen
                                                         << QRect(1280, 100, 640, 480);
        QTest::newRow("window low on the screen") << QRect(100, 800, 600, 200) << frame << screen
                                                  << QRect(708, 560, 640, 480);
        QTest::newRow("window above the screen") << QRect(100, -50, 600, 500) << frame << screen
                                                 << QRect(708, 0, 640, 480);
        QTest::newRow("larger than the screen") << QRect(100, 100, 600, 500) << QSize(2500, 1200) << screen
                                                << QRect(708, 0, 1212, 1040);
        QTest::newRow("second screen") << QRect(2000, 50, 700, 400) << frame << QRect(1920, 0, 1280, 1024)
                                       << QRect(2708, 50, 492, 480);
    }

    void placementBesideTheWindow()
    {
        QFETCH(QRect, beside);
        QFETCH(QSize, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        QCOMPARE(manualWindowPlacement(beside, frame, available), placed);
    }

    // Without a saved geometry the manual opens at 640 × 480 beside the
    // main window, on the screen and off the window.
    void opensBesideTheMainWindow()
    {
        Settings *settings = Settings::instance();
        settings->manualWindowGeometry.clear();
        MainWindow *w = windowWithEditor(QString(), 0);
        const QRect available = w->screen()->availableGeometry();
        // Only the window's right edge on the screen: room for the manual there.
        w->move(available.left() + 100 - w->frameGeometry().width(), available.top());
        w->help()->showManualWindow();
        ManualWindow *manual = w->help()->manualWindowObject();
        QVERIFY(manual);
        QCOMPARE(manual->size(), QSize(640, 480));
        QVERIFY(!manual->frameGeometry().intersects(w->frameGeometry()));
        QVERIFY(available.contains(manual->frameGeometry()));
        closeManual(w);
    }

    // With window positions not kept, closing stores an empty geometry and
    // the next window opens at 640 × 480; with them kept, it opens as left.
    void geometryOnClose_data()
    {
        QTest::addColumn<bool>("positionSave");
        QTest::addColumn<QSize>("reopened");
        QTest::newRow("positions not kept") << false << QSize(640, 480);
        QTest::newRow("positions kept") << true << QSize(700, 520);
    }

    void geometryOnClose()
    {
        QFETCH(bool, positionSave);
        QFETCH(QSize, reopened);
        Settings *settings = Settings::instance();
        settings->windowPositionSave = positionSave;
        settings->manualWindowGeometry.clear();
        MainWindow *w = windowWithEditor(QString(), 0);
        w->help()->showManualWindow();
        QCOMPARE(w->help()->manualWindowObject()->size(), QSize(640, 480));
        w->help()->manualWindowObject()->resize(700, 520);
        closeManual(w);
        QCOMPARE(settings->manualWindowGeometry.isEmpty(), !positionSave);
        w->help()->showManualWindow();
        QCOMPARE(w->help()->manualWindowObject()->size(), reopened);
        closeManual(w);
        settings->windowPositionSave = true;
    }

    // The settings reset brings an open manual window back to 640 × 480;
    // shutting down keeps its geometry.
    void resetSizeAndShutdown()
    {
        Settings *settings = Settings::instance();
        settings->manualWindowGeometry.clear();
        MainWindow *w = windowWithEditor(QString(), 0);
        w->help()->showManualWindow();
        w->help()->manualWindowObject()->resize(800, 600);
        w->help()->resetManualWindowSize();
        QCOMPARE(w->help()->manualWindowObject()->size(), QSize(640, 480));
        w->layouts()->persistState();
        QVERIFY(!settings->manualWindowGeometry.isEmpty());
        QPointer<ManualWindow> manual = w->help()->manualWindowObject();
        closeWindow(window);
        // The manual window goes with its main window.
        QVERIFY(manual.isNull());
    }

    // Links outside the manual go to the browser; Backspace goes back,
    // Escape closes.
    // The Help menu's web pages: handed to the system, or, when nothing
    // opens them, a message titled as the menu entry shows the address.
    void helpWebPages_data()
    {
        QTest::addColumn<QString>("actionId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::newRow("community") << "helpCommunity" << "Community" << "https://quarkulator.org/community.html";
        QTest::newRow("feedback") << "helpFeedback" << "Issues and Feedback" << "https://quarkulator.org/issues.html";
        QTest::newRow("source") << "helpSource" << "Source Code" << "https://quarkulator.org/source.html";
        QTest::newRow("donate") << "helpDonate" << "Donate" << "https://quarkulator.org/donate.html";
    }

    void helpWebPages()
    {
        QFETCH(QString, actionId);
        QFETCH(QString, title);
        QFETCH(QString, address);
        window = startRestoredWindow();
        QStringList titles;
        QStringList texts;
        QList<Qt::TextInteractionFlags> flags;
        ModalResponder responder([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            titles.append(box->windowTitle());
            texts.append(box->text());
            if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                flags.append(label->textInteractionFlags());
            box->button(QMessageBox::Ok)->click();
        });

        // A browser takes the page: no message.
        UrlCatcher urls;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        window->action(actionId)->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(urls.opened, QList<QUrl>{QUrl(address)});
        QVERIFY(titles.isEmpty());

        // No browser: the user is told, with the address to copy.
        refusedLinks().clear();
        const LinkOpenerFunction previous = setLinkOpener(refusingOpener);
        window->action(actionId)->trigger();
        setLinkOpener(previous);
        QCOMPARE(refusedLinks(), QList<QUrl>{QUrl(address)});
        QCOMPARE(titles, QStringList{title});
        QCOMPARE(texts, QStringList{QStringLiteral("Could not open the web page: %1").arg(address)});
        QCOMPARE(flags.size(), 1);
        QVERIFY(flags.first().testFlag(Qt::TextSelectableByMouse));
    }

    void manualWindowLinksAndKeys()
    {
        UrlCatcher urls;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        ManualWindow manual;
        QSignalSpy closed(&manual, &ManualWindow::windowClosed);
        const QUrl home = manual.source();
        manual.handleAnchorClick(QUrl(QStringLiteral("functions.html")));
        QVERIFY(manual.source().path().endsWith(QStringLiteral("/functions.html")));
        QCOMPARE(manual.windowTitle(), QStringLiteral("Built-in functions - Quarkulator Manual"));
        manual.handleAnchorClick(QUrl(QStringLiteral("https://quarkulator.org/source.html")));
        QVERIFY(manual.source().path().endsWith(QStringLiteral("/functions.html")));
        QCOMPARE(urls.opened, QList<QUrl>{QUrl(QStringLiteral("https://quarkulator.org/source.html"))});
        QTest::keyClick(&manual, Qt::Key_Backspace);
        QCOMPARE(manual.source(), home);
        // Nothing but manual pages loads inside the window.
        QCOMPARE(manual.loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("file:///etc/passwd"))),
                 QVariant(QByteArray()));
        manual.show();
        QTest::keyClick(&manual, Qt::Key_Escape);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!manual.isVisible());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
};

QUARK_TEST_MAIN(ManualTest)

#include "tst_manual.moc"
