// The About box and the diagnostics report: the report's 41 lines as golden
// text from values of the test's choosing, its resource-use lines, the
// facts it reads from the program (build type, tree state, update checks,
// translation), the window counts that leave unread sessions unread, the
// dialog's copy button, and the About box's text and logo. Runs offscreen
// with its own home (test mode).
#include "dialogs/aboutbox.h"
#include "dialogs/diagnosticsdialog.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowhelp.h"
#include "mainwindow/windowlayouts.h"
#include "session.h"
#include "settings.h"
#include "shell/buildinfo.h"
#include "shell/diagnosticsreport.h"
#include "shell/launchtime.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

// Checks the diagnostics report, the dialog that shows it and the About box. The text tests feed
// chosen facts, usage figures and window counts to the formatting functions and compare the
// strings, so they don't depend on the machine. Other tests read this process, its environment and
// an open window, and look for single lines or relations between values where exact numbers can't
// be known. The steps share one temporary home, set up before the first test, and a test that
// changes the process's environment or application properties puts them back for those after it.
Q_DECLARE_METATYPE(ProcessUsage)

class MainWindowTestAccess
{
public:
    // Goes straight to the window's panes, so a test can hand over a session it has prepared
    // itself, here one whose file is still unread.
    static void addSession(MainWindow *w, Session *s) { w->panes()->adoptSession(s); }
};

namespace {

// Every fact set to a value that shows where it lands.
DiagnosticsFacts sampleFacts()
{
    // Both the golden test and the single-line tests start from these values. A change here must
    // be matched in the golden text, and a row of reportLines must ask for a value that differs
    // from the one set here, or it proves nothing.
    DiagnosticsFacts f;
    f.sourceRevision = QStringLiteral("0123456789abcdef0123456789abcdef01234567");
    f.sourceTreeState = QStringLiteral("modified");
    f.osName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    f.osVersion = QStringLiteral("12");
    f.kernelType = QStringLiteral("linux");
    f.kernelVersion = QStringLiteral("6.1.0-18-amd64");
    f.buildCpu = QStringLiteral("x86_64");
    f.currentCpu = QStringLiteral("x86_64");
    f.buildAbi = QStringLiteral("x86_64-little_endian-lp64");
    f.qtRuntimeVersion = QStringLiteral("6.4.2");
    f.qtBuildVersion = QStringLiteral("6.4.2");
    f.buildType = QStringLiteral("Debug");
    // "C" stands for no language chosen: the report then prints "System (de_DE)" instead of the
    // code. An explicit code such as pt_BR is printed as it is.
    f.settingsLanguage = QStringLiteral("C");
    f.defaultLocaleName = QStringLiteral("de_DE");
    f.systemLocaleName = QStringLiteral("de_DE");
    f.systemUiLanguages = {QStringLiteral("de-DE"), QStringLiteral("de")};
    // An empty name is reported as "unavailable", not as an empty field.
    f.loadedTranslation = QString();
    f.platformName = QStringLiteral("xcb");
    f.widgetStyle = QStringLiteral("fusion");
    f.cpuThreads = 8;
    f.fontFamilies = 42;
    f.colorScheme = QStringLiteral("Unknown");
    f.applicationWindowColor = QStringLiteral("#efefef");
    f.applicationTextColor = QStringLiteral("#000000");
    f.menuWindowColor = QStringLiteral("#ffffff");
    f.menuTextColor = QStringLiteral("#101010");
    // Width, height, scale, logical DPI and refresh rate. One screen has whole numbers and the
    // other fractions, so the golden text shows that 1 and 60 print without decimals while 1.5 and
    // 59.95 keep theirs.
    f.screens = {{1920, 1080, 1, 96, 60}, {2560, 1440, 1.5, 144, 59.95}};
    f.themeName = QStringLiteral("Nord Dark");
    // 2 prints as Dark, 1 as Light; the value 7, used further down, prints as Follow System.
    f.systemColorMode = 2;
    f.editorDisplayStyle = 0;
    // The four appearance values alternate between 1 (Quarkulator Theme) and 0 (System), so two
    // neighbouring lines that swapped their facts would show up in the golden text.
    f.dockAppearance = 1;
    f.menuAppearance = 0;
    f.statusBarAppearance = 1;
    f.toolTipAppearance = 0;
    f.autoCalc = false;
    f.syntaxHighlighting = true;
    f.autoCompletion = false;
    f.complexNumbers = true;
    f.mainPrecision = 12;
    f.multipleLines = true;
    // Four lines of text, of which one is empty and one holds only spaces. The report counts the
    // other two: "Global definition lines: 2".
    f.definitionsText = QStringLiteral("a = 1\n\n   \nf(x) = x^2\n");
    // Twelve characters but 13 bytes, since Ä takes two bytes in UTF-8. The golden text expects
    // 13, so a count of characters would fail.
    f.sessionLayoutJson = QStringLiteral(u"{\"name\":\"Ä\"}");
    f.keypadMode = 4;
    f.keypadZoomPercent = 150;
    f.updateChecksEnabled = false;
    return f;
}

} // namespace

class DiagnosticsTest : public QObject
{
    Q_OBJECT

private:
    // A member, not a local, so that the folder lasts as long as the test object; the directory is
    // deleted when this is destroyed.
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        // Qt Test runs this slot before the others, and a failure here keeps them from running, so
        // no test goes on without its own home.
        QVERIFY(home.isValid());
        QVERIFY(useOwnHomeWithSettings(home));
    }

    // The report of chosen values, line by line.
    void goldenReport()
    {
        const QString usage = QStringLiteral("Process launch to main(): unavailable\n");
        // In order: windows, visible panes, sessions, sessions not read, history entries,
        // variables, functions and units. Formatting them with the real function puts its wording
        // under the golden comparison too.
        const QString counts = windowCountsText({2, 3, 4, 1, 10, 5, 2, 1});
        const QString expected = QStringLiteral(
            "Quarkulator 1.2.0\n"
            "Portable: no\n"
            "Source commit: 0123456789abcdef0123456789abcdef01234567\n"
            "Source tree: modified\n"
            "OS: Debian GNU/Linux 12 (bookworm)\n"
            "OS version: 12\n"
            "Kernel: linux 6.1.0-18-amd64\n"
            "Architecture (build / CPU): x86_64 / x86_64\n"
            "Build ABI: x86_64-little_endian-lp64\n"
            "Qt (runtime / build): 6.4.2 / 6.4.2\n"
            "Build: Debug\n"
            "App language: System (de_DE)\n"
            "System language: de_DE\n"
            "System UI languages: de-DE, de\n"
            "Loaded translation: unavailable\n"
            "Qt platform: xcb\n"
            "Widget style: fusion\n"
            "CPU threads available: 8\n"
            "Font families: 42\n"
            "Effective Qt color scheme: Unknown\n"
            "Application colors (background / text): #efefef / #000000\n"
            "Menu colors (background / text): #ffffff / #101010\n"
            "Screen 1: 1920x1080, scale 1, logical DPI 96, refresh 60 Hz\n"
            "Screen 2: 2560x1440, scale 1.5, logical DPI 144, refresh 59.95 Hz\n"
            "\n"
            "Process launch to main(): unavailable\n"
            "\n"
            "Open windows: 2\n"
            "Visible session panes: 3\n"
            "Loaded sessions: 4\n"
            "Sessions not read yet: 1\n"
            "Loaded history entries: 10\n"
            "Variables: 5\n"
            "User functions: 2\n"
            "User units: 1\n"
            "Theme: Nord Dark\n"
            "System color mode: Dark\n"
            "Editor appearance: Modern\n"
            "Dock appearance: Quarkulator Theme\n"
            "Menu appearance: System\n"
            "Status bar appearance: Quarkulator Theme\n"
            "Tooltip appearance: System\n"
            "Automatic calculation: off\n"
            "Syntax highlighting: on\n"
            "Automatic completion: off\n"
            "Complex numbers: on\n"
            "Result precision setting: 12\n"
            "Extra result lines: on\n"
            "Global definition lines: 2\n"
            "Saved window layout size: 13 bytes\n"
            "Keypad mode / zoom: 4 / 150%\n"
            "Update checks: disabled\n"
            "\n"
            "Startup timings\n"
            "Startup recording disabled in this build.\n");
        // The usage and count texts are passed in ready-made and land between blank lines, after
        // the screens and before the theme. The comparison covers the whole string, so a new,
        // moved or reworded line in the report must be changed in the golden text as well.
        QCOMPARE(diagnosticsReportText(sampleFacts(), usage, counts), expected);
    }

    // Lines that depend on one value each.
    void reportLines_data()
    {
        // The field is only a key for the chain of conditions in reportLines(). A new row needs a
        // branch there, otherwise the sample facts stay as they are.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("line");
        QTest::newRow("explicit language") << "language" << "App language: pt_BR\n";
        QTest::newRow("loaded translation") << "translation" << "Loaded translation: Deutsch\n";
        QTest::newRow("light mode") << "light" << "System color mode: Light\n";
        QTest::newRow("follow system") << "follow" << "System color mode: Follow System\n";
        QTest::newRow("classic editor") << "classic" << "Editor appearance: Classic\n";
        QTest::newRow("update checks on") << "updates" << "Update checks: enabled\n";
        QTest::newRow("clean tree") << "clean" << "Source tree: clean\n";
    }

    void reportLines()
    {
        QFETCH(QString, field);
        QFETCH(QString, line);
        DiagnosticsFacts f = sampleFacts();
        if (field == u"language")
            f.settingsLanguage = QStringLiteral("pt_BR");
        else if (field == u"translation")
            f.loadedTranslation = QStringLiteral("Deutsch");
        else if (field == u"light")
            f.systemColorMode = 1;
        else if (field == u"follow")
            f.systemColorMode = 7;
        else if (field == u"classic")
            f.editorDisplayStyle = 1;
        else if (field == u"updates")
            f.updateChecksEnabled = true;
        else if (field == u"clean")
            f.sourceTreeState = QStringLiteral("clean");
        // The usage and count texts can be empty because none of the expected lines come from
        // them. The line break at the end of each expected line makes the value match to its end,
        // so "Light" followed by more text would fail.
        QVERIFY(diagnosticsReportText(f, QString(), QString()).contains(line));
    }

    void processUsage_data()
    {
        // A column of this type needs the metatype declaration at the top of the file, and QFETCH
        // must name the same type.
        QTest::addColumn<ProcessUsage>("usage");
        QTest::addColumn<QString>("text");
        ProcessUsage all;
        // 50 MiB is 52428800 bytes, and 104858 is a tenth of a MiB rounded up, so one decimal is
        // needed to print 50.1. The peak is exactly 70 MiB and still prints its ".0".
        all.residentBytes = 52428800 + 104858;   // 50.1 MiB
        all.peakResidentBytes = 73400320;         // 70.0 MiB
        // Three decimals, rounded: 1.2346 becomes 1.235, 0.0004 becomes 0.000, and the 12345678 ns
        // below become 12.346 ms.
        all.userSeconds = 1.2346;
        all.systemSeconds = 0.0004;
        all.launchToMainNs = 12345678;
        QTest::newRow("everything") << all
                                    << "Current resident memory: 50.1 MiB\nPeak resident memory: 70.0 MiB\n"
                                       "Process CPU time since launch (user / system): 1.235 / 0.000 s\n"
                                       "Process launch to main(): 12.346 ms\n";
        // With nothing set, memory and CPU time share a single "unavailable" line, while the
        // launch time has its own.
        ProcessUsage none;
        QTest::newRow("nothing readable") << none
                                          << "Process memory and CPU time: unavailable on this platform\n"
                                             "Process launch to main(): unavailable\n";
        // The memory values stay unset. Their lines are then left out without a notice, because
        // the CPU times can still be shown.
        ProcessUsage cpuOnly;
        cpuOnly.userSeconds = 2;
        cpuOnly.systemSeconds = 0.5;
        // Zero is a measured time and prints as 0.000 ms; only a launch time that was never set
        // reads "unavailable".
        cpuOnly.launchToMainNs = 0;
        QTest::newRow("CPU only") << cpuOnly
                                  << "Process CPU time since launch (user / system): 2.000 / 0.500 s\n"
                                     "Process launch to main(): 0.000 ms\n";
    }

    void processUsage()
    {
        QFETCH(ProcessUsage, usage);
        QFETCH(QString, text);
        QCOMPARE(processUsageText(usage), text);
    }

    // This process: memory and CPU lines from Linux, a measured launch time.
    void processUsageOfThisProcess()
    {
        // The test records the launch time itself before reading it, so the checks below have a
        // value whatever ran earlier.
        recordLaunchToMain();
        QVERIFY(launchToMainNanoseconds() >= 0);
        const ProcessUsage usage = currentProcessUsage();
        // Each value may be absent, so its presence is tested before it is read. The exact sizes
        // change from run to run; only their relation can be checked, a peak no lower than the
        // current size.
        QVERIFY(usage.residentBytes && *usage.residentBytes > 0);
        QVERIFY(usage.peakResidentBytes && *usage.peakResidentBytes >= *usage.residentBytes);
        // This tests presence, not size: a CPU time of 0 seconds passes.
        QVERIFY(usage.userSeconds && usage.systemSeconds);
        // The launch line ends in " ms" only when a time was measured; otherwise it ends in
        // "unavailable".
        QVERIFY(processUsageReport().contains(QStringLiteral(" ms\n")));
    }

    // The report states the build as configured and the update checks as
    // the environment has them.
    void reportTellsTheTruth()
    {
        // The report is built anew on each call, so the variable must be set before the call whose
        // text is checked.
        qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
        QString report = buildDiagnosticsReport(QString());
        // The line break in front ties the match to the start of a line, here and in the checks
        // that follow.
        QVERIFY(report.contains(QStringLiteral("\nUpdate checks: disabled\n")));
        QVERIFY(report.contains(QStringLiteral("\nBuild: ") + QStringLiteral(QUARK_TEST_BUILD_TYPE) + u'\n'));
        const QString tree = BuildInfo::sourceTreeState();
        QVERIFY2(tree == u"clean" || tree == u"modified" || tree == u"unknown", qPrintable(tree));
        QVERIFY(report.contains(QStringLiteral("\nSource tree: ") + tree + u'\n'));
        QVERIFY(report.contains(QStringLiteral("\nLoaded translation: unavailable\n")));
        // A lower bound, since the report has one line per screen and the number of screens
        // depends on the platform.
        QCOMPARE(report.count(u'\n') >= 41, true);

        qunsetenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK");
        // The report takes the loaded translation from this application property; above, with the
        // property unset, it said "unavailable".
        qApp->setProperty("quarkulatorTranslationLanguage", QStringLiteral("English (fallback)"));
        report = buildDiagnosticsReport(QString());
        QVERIFY(report.contains(QStringLiteral("\nUpdate checks: enabled\n")));
        QVERIFY(report.contains(QStringLiteral("\nLoaded translation: English (fallback)\n")));
        // Later tests in this process open windows, so the variable is set again before they run.
        qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
        // Setting an invalid QVariant removes a dynamic property, which brings back the state the
        // first half of this test relied on.
        qApp->setProperty("quarkulatorTranslationLanguage", QVariant());
    }

    // Counting the windows' contents reads no session that waits for its
    // file.
    void windowCountsLeaveUnreadSessions()
    {
        resetWindowTestState();
        MainWindow *w = startRestoredWindow();
        enter(w, QStringLiteral("x = 2"));
        enter(w, QStringLiteral("1 + 1"));
        // A session that waits for its file, as a restored layout leaves it.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("later.json"));
        {
            // The inner block closes the file, and so writes out its contents, before the path is
            // handed over.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        auto *later = new Session;
        later->setName(QStringLiteral("later"));
        // The file is attached before the window gets the session, so the session is already
        // waiting when it arrives.
        w->layouts()->deferSessionFile(later, path, true);
        MainWindowTestAccess::addSession(w, later);
        const WindowCounts counts = WindowHelp::diagnosticsWindowCounts();
        QCOMPARE(counts.windows, 1);
        // The added session is counted among the window's sessions but takes no visible pane: one
        // pane, two sessions, one of them unread.
        QCOMPARE(counts.visiblePanes, 1);
        QCOMPARE(counts.sessions, 2);
        QCOMPARE(counts.sessionsNotRead, 1);
        // Both come from the two lines entered above; the waiting session adds none.
        QCOMPARE(counts.historyEntries, 2);
        // Checked after the counting, as this is the point of the test: had the counting read the
        // session's file, its loader would be gone.
        QVERIFY(later->hasDeferredLoader());
        closeWindow(w);
    }

    // "Copy to Clipboard" copies exactly what is shown and keeps the dialog.
    void copyToClipboard()
    {
        const QString report = diagnosticsReportText(sampleFacts(), QString(), QString());
        DiagnosticsDialog dialog(report);
        QCOMPARE(dialog.objectName(), QStringLiteral("AppDiagnosticsDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("App Diagnostics"));
        QCOMPARE(dialog.size(), QSize(760, 560));
        QPlainTextEdit *view = dialog.findChild<QPlainTextEdit *>(QStringLiteral("DiagnosticsText"));
        QVERIFY(view && view->isReadOnly());
        QCOMPARE(view->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(view->toPlainText(), report);
        // The dialog must be visible first, or the later checks that copying keeps it open and
        // Close hides it would say nothing.
        dialog.show();
        // Emptied so that text left from before can't pass for a successful copy.
        QGuiApplication::clipboard()->clear();
        auto *copy = dialog.findChild<QPushButton *>(QStringLiteral("CopyDiagnostics"));
        QVERIFY(copy);
        QCOMPARE(copy->text(), QStringLiteral("Copy to Clipboard"));
        copy->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), report);
        QVERIFY(dialog.isVisible());
        // Close carries the reject role in a QDialogButtonBox, hence the Rejected result expected
        // below.
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // The About box: logo, version, revision, Qt, credits of the team and
    // the licence, a Close button at the bottom right.
    void aboutBox()
    {
        AboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("AboutBox"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About Quarkulator"));
        const QString html = AboutBox::aboutText();
        // Checked as one unbroken prefix, so the order of logo, version, revision and Qt version
        // counts as well as their presence. The Qt version is the one the test was built with.
        QVERIFY(html.startsWith(QStringLiteral("<center><img src=\":/quarkulator.png\"><br><b>Quarkulator 1.2.0</b><br>(")
                                + BuildInfo::shortSourceRevision() + QStringLiteral(")<br>Qt ")
                                + QStringLiteral(QT_VERSION_STR) + QStringLiteral("<br>")));
        for (const char *section : {"Main author | Logo | Maintainer", "Core developers", "Original author",
                                    "Math engine", "Thanks"})
            QVERIFY2(html.contains(QStringLiteral("<b>%1</b><br>").arg(QLatin1String(section))), section);
        // Each credit names the project's team.
        for (const char *section : {"Main author | Logo | Maintainer", "Core developers", "Original author",
                                    "Math engine"})
            QVERIFY2(html.contains(QStringLiteral("<b>%1</b><br>The Quarkulator team").arg(QLatin1String(section))),
                     section);
        QVERIFY(html.contains(QStringLiteral(u"Copyright \u00A9 2026 The Quarkulator team")));
        QVERIFY(html.endsWith(QStringLiteral("</p></center>")));
        QVERIFY(box.textView()->isReadOnly());

        // The logo resource is a picture, not one flat colour.
        const QImage logo(QStringLiteral(":/quarkulator.png"));
        // A missing or unreadable resource gives a null image of size 0x0, so this check fails
        // before any pixel is read.
        QCOMPARE(logo.size(), QSize(128, 128));
        QSet<QRgb> colours;
        // Every fourth pixel both ways gives 32 x 32 = 1024 samples, enough to tell a picture from
        // a flat area without reading all 16384 pixels.
        for (int y = 0; y < logo.height(); y += 4)
            for (int x = 0; x < logo.width(); x += 4)
                colours.insert(logo.pixel(x, y));
        QVERIFY(colours.size() > 10);

        auto *layout = qobject_cast<QGridLayout *>(box.layout());
        QVERIFY(layout);
        // Row 1, column 1 of the grid. Together with the stretch of column 0, which takes up the
        // spare width, this keeps the button at the right edge.
        auto *close = qobject_cast<QPushButton *>(layout->itemAtPosition(1, 1)->widget());
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Close"));
        QCOMPARE(layout->columnStretch(0), 1);
        box.show();
        close->click();
        QVERIFY(!box.isVisible());
    }
};

QUARK_TEST_MAIN(DiagnosticsTest)

#include "tst_diagnostics.moc"
