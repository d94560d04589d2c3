// Starts the calculator binary on a seeded session and layout under a real
// X server (Xvfb), grabs the screen from the server into a PNG kept with the
// test output and checks what a person would see: a window that is not one
// colour, whose history area shows text. Then ends the program the way the
// desktop does (SIGTERM) and checks that it saved its session. A first start
// asks for the number format, and the answer reaches the settings file. The
// notice of a full history leaves the keys to the editor, and Ctrl+Q while
// the session cannot be written asks about it.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the calculator binary and argv[2] the folder for the screenshot.
#include <QtTest/QtTest>

#include "calculatortestmain.h"

#include "../layouttestsupport.h"
#include "../processtestsupport.h"
#include "../themetestsupport.h"
#include "xwindowsupport.h"

#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>

namespace {
QString calculatorBinary;
QString screenshotFolder;

// The One Dark scheme's background as its theme file states it.
QColor schemeBackground()
{
    return schemeFileBackground(QStringLiteral("One Dark"));
}

// The pane surface the history stands on: the second tone of the scheme's
// ramp, from the colour arithmetic.
QColor paneSurface()
{
    return schemePaneSurface(QStringLiteral("One Dark"));
}

struct ScreenFacts {
    bool uniform = true;
    QRect backgroundBox;
    int textPixels = 0;
};

ScreenFacts examine(const QImage &image)
{
    ScreenFacts facts;
    const QRgb first = image.pixel(0, 0);
    const QRgb background = paneSurface().rgb();
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != first)
                facts.uniform = false;
            if ((p & 0xffffff) == (background & 0xffffff)) {
                left = qMin(left, x);
                top = qMin(top, y);
                right = qMax(right, x);
                bottom = qMax(bottom, y);
            }
        }
    if (right < 0)
        return facts;
    facts.backgroundBox = QRect(QPoint(left, top), QPoint(right, bottom));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if ((image.pixel(x, y) & 0xffffff) != (background & 0xffffff))
                ++facts.textPixels;
    return facts;
}

// A home folder of its own for the calculator (processtestsupport.h), on
// the X server, with the One Dark colour scheme.
struct CalculatorHome : CalculatorProcessHome {
    CalculatorHome()
    {
        platform = QStringLiteral("xcb");
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/Display/ColorSchemeName"), QStringLiteral("One Dark"));
    }
    QString sessionPath(const QString &name) const
    {
        return sessionsFolder() + QLatin1Char('/') + name + QStringLiteral(".json");
    }
};

// Starts the calculator binary in the given home.
bool startCalculator(QProcess &process, const CalculatorHome &home)
{
    process.setProcessEnvironment(home.environment());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(calculatorBinary, {});
    return process.waitForStarted(10000);
}

// Grabs the screen until the history area shows text (or 20 s passed).
QImage grabUntilHistoryShowsText(ScreenFacts *facts)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    QImage shot;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        *facts = examine(shot);
        if (facts->backgroundBox.width() > 100 && facts->textPixels > 50)
            break;
        QTest::qWait(100);
    }
    return shot;
}

QJsonObject readJson(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()).object() : QJsonObject();
}

// Waits until the calculator's window is on the screen, found by its title,
// and gives it the keyboard; search and focus are tried again together for
// at most a minute. (The first window exists unmapped while it restores its
// sessions, and a window found a moment too early can be gone or not yet
// take focus on a loaded machine; only a mapped one takes focus. The title
// names the session while the window shows a single one.)
bool focusCalculatorWindow()
{
    const QStringList searchAndFocus{QStringLiteral("search"),      QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"),      QStringLiteral("^Quarkulator( - .+)?$"),
                                     QStringLiteral("windowfocus"), QStringLiteral("--sync")};
    return QTest::qWaitFor([&searchAndFocus] { return xdotool(searchAndFocus); }, 60000);
}

// Types line on the keyboard, key by key, and presses Return.
bool typeLineAndReturn(const QString &line)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), line})
           && xdotool({QStringLiteral("key"), QStringLiteral("Return")});
}

// The longest run of one colour other than the pane surface along a row
// inside box: the state label is such a run (its filled background
// around the text), while the history and the editor show text on the
// surface. The editor's field is the scheme's background lightened by factor
// 115 (a dark scheme) and counts as background too; so do the menu bar and thin
// frame lines.
int longestForeignRun(const QImage &image, const QRect &box)
{
    const QRgb background = paneSurface().rgb() & 0xffffff;
    const QRgb editorField = schemeBackground().lighter(115).rgb() & 0xffffff;
    int longest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int run = 0;
        QRgb runColor = 0;
        // A colour that fills the row from the window's left edge (the menu
        // bar) is no label: the label starts inside the window.
        const QRgb rowEdge = image.pixel(box.left(), y) & 0xffffff;
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xffffff;
            if (p == background || p == editorField || p == rowEdge) {
                run = 0;
                continue;
            }
            // The label is a filled block: a thin line (the editor's focus
            // frame) is no label.
            if (y + 4 > box.bottom() || (image.pixel(x, y + 4) & 0xffffff) != p) {
                run = 0;
                continue;
            }
            run = (run > 0 && p == runColor) ? run + 1 : 1;
            runColor = p;
            longest = qMax(longest, run);
        }
    }
    return longest;
}

// Runs `sh -c script` in a mount namespace of its own (so that no mount
// outlives it); true when it exits with 0.
bool runInOwnMountNamespace(const QString &script, const QStringList &arguments = {})
{
    QProcess shell;
    shell.start(QStringLiteral("unshare"),
                QStringList{QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script} + arguments);
    return shell.waitForFinished(ProcessEndWaitMs) && shell.exitStatus() == QProcess::NormalExit
           && shell.exitCode() == 0;
}

// Makes $H read-only for the rest of the script: a read-only bind mount of
// the folder over itself, which stops even root from writing there.
const QString ReadOnlyHome = QStringLiteral(
    "mount --make-rprivate / && mount --bind \"$H\" \"$H\" && mount -o remount,bind,ro \"$H\" \"$H\"");

// Ends the program as the desktop does and checks that it ends well: with
// the exit code given (0 when every file was written, 1 when one could not
// be).
#define END_CALCULATOR_WITH(process, code)                                                          \
    do {                                                                                            \
        ::kill(pid_t((process).processId()), SIGTERM);                                              \
        QVERIFY(waitForSignalledEnd((process)));                                                    \
        QCOMPARE((process).exitStatus(), QProcess::NormalExit);                                     \
        QCOMPARE((process).exitCode(), (code));                                                     \
    } while (false)
#define END_CALCULATOR(process) END_CALCULATOR_WITH(process, 0)

} // namespace

class ScreenshotMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "this test needs an X server (run it through screen/xvfb-session.sh)");
    }

    void windowShowsTheRestoredHistory()
    {
        CalculatorHome home;
        // A session file with two calculations, their lines stored as shown.
        const QJsonArray history{
            QJsonObject{{QStringLiteral("xpr"), QStringLiteral("1+2")},
                        {QStringLiteral("prt"), QJsonArray{QStringLiteral("1 + 2"), QStringLiteral("= 3")}}},
            QJsonObject{{QStringLiteral("xpr"), QStringLiteral("sqrt(2)")},
                        {QStringLiteral("prt"),
                         QJsonArray{QStringLiteral("sqrt(2)"), QStringLiteral("= 1.41421356237309504880")}}}};
        const QJsonObject session{
            {QStringLiteral("$schema"), QStringLiteral("https://json-schema.org/draft/2020-12/schema")},
            {QStringLiteral("$id"), QStringLiteral("https://quarkulator.org/schemas/session-v1.schema.json")},
            {QStringLiteral("session"), QStringLiteral("Seeded")},
            {QStringLiteral("history"), history}};
        QFile sessionFile(home.sessionPath(QStringLiteral("Seeded")));
        QVERIFY(sessionFile.open(QIODevice::WriteOnly));
        sessionFile.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
        sessionFile.close();
        const QJsonObject layout = oneSessionLayout(QStringLiteral("Seeded"), QStringLiteral("Seeded.json"));
        {
            QSettings ini(home.iniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                         QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact)));
        }

        QProcess calculator;
        QVERIFY(startCalculator(calculator, home));

        ScreenFacts facts;
        const QImage shot = grabUntilHistoryShowsText(&facts);
        QDir().mkpath(screenshotFolder);
        const QString png = screenshotFolder + QStringLiteral("/mainwindow.png");
        QVERIFY(shot.save(png));
        qInfo("screenshot: %s", qPrintable(png));
        QVERIFY2(!facts.uniform, "the screen is one colour");
        QVERIFY2(facts.backgroundBox.width() > 100 && facts.backgroundBox.height() > 100,
                 "no history area in the scheme's background colour");
        QVERIFY2(facts.textPixels > 50, "the history area shows no text");

        END_CALCULATOR(calculator);
        QCOMPARE(readJson(home.sessionPath(QStringLiteral("Seeded"))).value(QStringLiteral("history")).toArray().size(),
                 2);
        QSettings after(home.iniPath(), QSettings::IniFormat);
        QVERIFY(after.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString().contains(
            QStringLiteral("Seeded")));
    }

    // A home folder the calculator cannot write to: after the first
    // calculation the window says that the session could not be saved. The
    // home is made read-only by a bind mount in a mount namespace of the
    // calculator's own (root cannot write there either); where mounts are not
    // allowed, the sessions folder's path is taken by a plain file instead, so
    // that the folder cannot be made.
    void saveFailureIsShownOnScreen()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        CalculatorHome home;
        QProcess calculator;
        const QString probe = QStringLiteral("H=\"$1\"; ") + ReadOnlyHome
                              + QStringLiteral(" && ! touch \"$H/probe\" 2>/dev/null");
        if (runInOwnMountNamespace(probe, {QStringLiteral("sh"), home.home.path()})) {
            qInfo("the home folder is a read-only bind mount");
            calculator.setProcessEnvironment(home.environment());
            calculator.setProcessChannelMode(QProcess::ForwardedChannels);
            calculator.start(QStringLiteral("unshare"),
                             {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("H=\"$1\"; shift; ") + ReadOnlyHome + QStringLiteral(" && exec \"$@\""),
                              QStringLiteral("sh"), home.home.path(), calculatorBinary});
            QVERIFY(calculator.waitForStarted(10000));
        } else {
            qInfo("mounts are not allowed here: the sessions folder's path is a plain file");
            const QString folder = home.appData + QStringLiteral("/sessions");
            QVERIFY(QDir(folder).removeRecursively());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            QVERIFY(startCalculator(calculator, home));
        }
        QVERIFY(focusCalculatorWindow());
        QScreen *screen = QGuiApplication::primaryScreen();
        QTest::qWait(500);
        QImage before = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(screenshotFolder);
        before.save(screenshotFolder + QStringLiteral("/save-failure-before.png"));
        const ScreenFacts beforeFacts = examine(before);
        QVERIFY2(beforeFacts.backgroundBox.width() > 100, "no window in the scheme's background colour");
        // Before any calculation no label is shown.
        QVERIFY(longestForeignRun(before, beforeFacts.backgroundBox) < 200);

        QVERIFY(typeLineAndReturn(QStringLiteral("1+2")));
        // The save runs 200 ms after the calculation; its failure comes back
        // to the window as the state label over the history.
        QImage shot;
        QDeadlineTimer deadline(10000);
        int run = 0;
        while (!deadline.hasExpired()) {
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            run = longestForeignRun(shot, beforeFacts.backgroundBox);
            if (run >= 200)
                break;
            QTest::qWait(100);
        }
        QDir().mkpath(screenshotFolder);
        QVERIFY(shot.save(screenshotFolder + QStringLiteral("/save-failure.png")));
        qInfo("screenshot: %s", qPrintable(screenshotFolder + QStringLiteral("/save-failure.png")));
        // The message ("Could not save the session to Untitled-1.json: ...")
        // is a long label: its background runs well over 200 pixels.
        QVERIFY2(run >= 200, "no state label after the calculation");
        // The session is still not on disk: the end says so.
        END_CALCULATOR_WITH(calculator, 1);
    }

    // A session that keeps two calculations: the second one says so over the
    // editor, in a label that takes no key (no box opens), and the line
    // typed right after it is calculated and saved.
    void historyLimitNoticeLeavesTheKeys()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        CalculatorHome home;
        const QJsonObject session{
            {QStringLiteral("$schema"), QStringLiteral("https://json-schema.org/draft/2020-12/schema")},
            {QStringLiteral("$id"), QStringLiteral("https://quarkulator.org/schemas/session-v1.schema.json")},
            {QStringLiteral("session"), QStringLiteral("Limited")},
            {QStringLiteral("limit"), 2},
            {QStringLiteral("history"), QJsonArray()}};
        const QString file = home.sessionPath(QStringLiteral("Limited"));
        QFile sessionFile(file);
        QVERIFY(sessionFile.open(QIODevice::WriteOnly));
        sessionFile.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
        sessionFile.close();
        {
            QSettings ini(home.iniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                         QString::fromUtf8(QJsonDocument(oneSessionLayout(QStringLiteral("Limited"),
                                                                          QStringLiteral("Limited.json")))
                                               .toJson(QJsonDocument::Compact)));
        }
        QProcess calculator;
        QVERIFY(startCalculator(calculator, home));
        QVERIFY(focusCalculatorWindow());
        QVERIFY(typeLineAndReturn(QStringLiteral("1+2")));
        QVERIFY(typeLineAndReturn(QStringLiteral("3+4")));

        // The notice is a label over the editor.
        QScreen *screen = QGuiApplication::primaryScreen();
        QImage shot;
        int run = 0;
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            const ScreenFacts facts = examine(shot);
            run = facts.backgroundBox.isEmpty() ? 0 : longestForeignRun(shot, facts.backgroundBox);
            if (run >= 200)
                break;
            QTest::qWait(100);
        }
        QDir().mkpath(screenshotFolder);
        QVERIFY(shot.save(screenshotFolder + QStringLiteral("/history-limit.png")));
        QVERIFY2(run >= 200, "no notice over the editor");
        QVERIFY2(!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                           QStringLiteral("^History Size Limit Reached$")}),
                 "a box took the place of the notice");

        // The next line goes to the editor and into the session's file.
        QVERIFY(typeLineAndReturn(QStringLiteral("5+6")));
        const auto lastSaved = [&file] {
            const QJsonArray saved = readJson(file).value(QStringLiteral("history")).toArray();
            return saved.isEmpty() ? QString() : saved.last().toObject().value(QStringLiteral("xpr")).toString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(lastSaved(), QStringLiteral("5 + 6"), 10000);
        QCOMPARE(readJson(file).value(QStringLiteral("history")).toArray().size(), 2);
        END_CALCULATOR(calculator);
    }

    // Ctrl+Q while the session cannot be written (a home made read-only by a
    // bind mount in a mount namespace of the calculator's own): the question
    // names the file and waits for the user; the desktop's terminate signal
    // still ends the program at once, with no further question, and with an
    // exit code that says the session was not saved.
    void quitAsksAboutTheUnsavedSession()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        CalculatorHome home;
        const QString probe = QStringLiteral("H=\"$1\"; ") + ReadOnlyHome
                              + QStringLiteral(" && ! touch \"$H/probe\" 2>/dev/null");
        if (!runInOwnMountNamespace(probe, {QStringLiteral("sh"), home.home.path()}))
            QSKIP("mounts are not allowed here: the home cannot be made read-only");
        QProcess calculator;
        calculator.setProcessEnvironment(home.environment());
        calculator.setProcessChannelMode(QProcess::ForwardedChannels);
        calculator.start(QStringLiteral("unshare"),
                         {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("H=\"$1\"; shift; ") + ReadOnlyHome + QStringLiteral(" && exec \"$@\""),
                          QStringLiteral("sh"), home.home.path(), calculatorBinary});
        QVERIFY(calculator.waitForStarted(10000));
        QVERIFY(focusCalculatorWindow());
        QVERIFY(typeLineAndReturn(QStringLiteral("1+2")));
        // The failed save is known before the quit.
        QTest::qWait(1500);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
        const QRect question = visibleWindowRect(QStringLiteral("Unsaved Calculations"));
        QVERIFY2(!question.isEmpty(), "no question after Ctrl+Q");
        QScreen *screen = QGuiApplication::primaryScreen();
        const QImage shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        QDir().mkpath(screenshotFolder);
        QVERIFY(shot.save(screenshotFolder + QStringLiteral("/quit-question.png")));
        // The box shows its text: more than its background colour inside it.
        const QRect inside = question.intersected(shot.rect());
        QVERIFY(!inside.isEmpty());
        QSet<QRgb> colours;
        for (int y = inside.top(); y <= inside.bottom(); y += 2)
            for (int x = inside.left(); x <= inside.right(); x += 2)
                colours.insert(shot.pixel(x, y) & 0xffffff);
        QVERIFY2(colours.size() > 4, "the question shows no text");
        // It waits for an answer.
        QTest::qWait(500);
        QCOMPARE(calculator.state(), QProcess::Running);
        // The terminate signal leaves the session unwritten: the end says so.
        END_CALCULATOR_WITH(calculator, 1);
    }

    // What a user does: types a line on the keyboard, presses Return, quits,
    // starts again and finds the calculation in the history.
    void typedLineComesBackAfterRestart()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        CalculatorHome home;
        QProcess first;
        QVERIFY(startCalculator(first, home));
        QVERIFY(focusCalculatorWindow());
        QVERIFY(typeLineAndReturn(QStringLiteral("1+2")));
        const QString file = home.sessionPath(QStringLiteral("Untitled-1"));
        // The deferred save writes the session 200 ms after the calculation.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(file), 10000);
        END_CALCULATOR(first);

        const QJsonArray saved = readJson(file).value(QStringLiteral("history")).toArray();
        QCOMPARE(saved.size(), 1);
        // Typing spaces the operator: the keys 1, +, 2 make "1 + 2".
        QCOMPARE(saved.at(0).toObject().value(QStringLiteral("xpr")).toString(), QStringLiteral("1 + 2"));
        QCOMPARE(saved.at(0).toObject().value(QStringLiteral("prt")).toArray().last().toString(),
                 QStringLiteral("= 3"));

        QProcess second;
        QVERIFY(startCalculator(second, home));
        ScreenFacts facts;
        const QImage shot = grabUntilHistoryShowsText(&facts);
        QVERIFY(shot.save(screenshotFolder + QStringLiteral("/restarted.png")));
        QVERIFY2(facts.textPixels > 20, "the restarted window shows no history");
        END_CALCULATOR(second);
        QCOMPARE(readJson(file).value(QStringLiteral("history")).toArray().size(), 1);
    }

    // A first start (no number format in the settings file) asks for the
    // number format; Down, Down and Return choose "1,234,567.12345" (style
    // 5), which the settings file holds once the program has ended.
    void firstStartAsksForTheNumberFormat()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        CalculatorHome home;
        {
            QSettings ini(home.iniPath(), QSettings::IniFormat);
            ini.remove(QStringLiteral("Quarkulator/General/NumberFormatStyle"));
        }
        QProcess calculator;
        QVERIFY(startCalculator(calculator, home));

        const QRect dialog = visibleWindowRect(QStringLiteral("Number Format"));
        if (dialog.isEmpty())
            logThreadStacks(calculator, "no Number Format dialog appeared");
        QVERIFY2(dialog.width() > 150 && dialog.height() > 60, "no Number Format dialog on the screen");
        // The dialog's place shows a dialog: a surface with text and a combo
        // box on it, not one colour. A mapped dialog can take a moment to
        // paint on a busy machine, so the screen is grabbed until it does
        // (at most 20 s).
        const auto pixelsOffTheDominantColour = [&dialog](const QImage &shot) {
            const QImage area = shot.copy(dialog.intersected(shot.rect()));
            QHash<QRgb, int> counts;
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x)
                    ++counts[area.pixel(x, y) & 0xffffff];
            int dominant = 0;
            for (int n : std::as_const(counts))
                dominant = qMax(dominant, n);
            return area.width() * area.height() - dominant;
        };
        QImage shot;
        QElapsedTimer painting;
        painting.start();
        do {
            QTest::qWait(500);
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        } while (pixelsOffTheDominantColour(shot) <= 500 && painting.elapsed() < 20000);
        QDir().mkpath(screenshotFolder);
        const QString png = screenshotFolder + QStringLiteral("/first-start-number-format.png");
        QVERIFY(shot.save(png));
        qInfo("screenshot: %s", qPrintable(png));
        QVERIFY2(pixelsOffTheDominantColour(shot) > 500, "the dialog shows no text");

        QVERIFY(xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("^Number Format$"), QStringLiteral("windowfocus"), QStringLiteral("--sync")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"), QStringLiteral("Down"),
                         QStringLiteral("Down"), QStringLiteral("Return")}));
        // The dialog goes; the choice is saved with the settings at the end.
        QTRY_VERIFY_WITH_TIMEOUT(!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--name"), QStringLiteral("^Number Format$")}),
                                 20000);
        END_CALCULATOR(calculator);
        QSettings after(home.iniPath(), QSettings::IniFormat);
        QCOMPARE(after.value(QStringLiteral("Quarkulator/General/NumberFormatStyle")).toInt(), 5);
    }
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN(ScreenshotMainWindow)

#include "screenshot_mainwindow.moc"
