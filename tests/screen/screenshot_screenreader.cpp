// The calculator as a screen reader meets it, through AT-SPI on the test's
// own session bus: the calculator binary runs under Xvfb with Qt's
// accessibility bridge on, its keypad and the History, Functions, Constants
// and User Variables docks open, in English and in German; a walk of its
// accessible tree (atspi_walk.py, with Debian's python3-pyatspi) finds each
// part by its role and its name in the interface language: the editor, the
// result display, the four lists and the docks' search fields, and the
// keypad buttons with their glyph as name and what they do (their hover
// summary) as description. A calculation typed through xdotool is announced
// as the text the result display gained, "= 42" among it. The expected texts
// are the program's catalogues' (resources/translations/<code>.ts).
//
// Run by CTest under an X server of its own (xvfb-session.sh) on a bus of
// its own; argv[1] is the calculator binary and argv[2] the folder for the
// screenshots. Without pyatspi the test skips, saying so.
#include <QtTest/QtTest>

#include "calculatortestmain.h"

#include "../processtestsupport.h"
#include "xwindowsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSettings>
#include <QXmlStreamReader>

namespace {
QString calculatorBinary;
QString screenshotFolder;

const QString Walker = QStringLiteral(QUARK_TEST_DATA_DIR "/../screen/atspi_walk.py");

// One accessible object as the walk prints it.
struct Accessible {
    QString role;
    QString name;
    QString description;
    QStringList states;
};

// The translation of source in context from the program's catalogue of
// the language; the source itself for English.
QString catalogueText(const QString &language, const QString &context, const QString &source)
{
    if (language == QLatin1String("en"))
        return source;
    QFile file(QStringLiteral(QUARK_TEST_DATA_DIR "/../../resources/translations/%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    QString currentContext;
    QString currentSource;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            currentContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            currentSource = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && currentContext == context && currentSource == source)
            return xml.readElementText();
    }
    return QString();
}

// The home the calculator reads a screen: the keypad and four docks open,
// the interface in the language.
struct ReaderHome : CalculatorProcessHome {
    explicit ReaderHome(const QString &language)
    {
        platform = QStringLiteral("xcb");
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Quarkulator/General/Language"), language == QLatin1String("en") ? "C" : language);
        ini.setValue(QStringLiteral("Quarkulator/Layout/KeypadMode"), 3);
        for (const char *dock : {"HistoryDockVisible", "FunctionsDockVisible", "ConstantsDockVisible",
                                 "VariablesDockVisible"})
            ini.setValue(QStringLiteral("Quarkulator/Layout/") + QLatin1String(dock), true);
    }
    QProcessEnvironment readerEnvironment() const
    {
        QProcessEnvironment env = environment();
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        return env;
    }
};

} // namespace

class ScreenshotScreenReader : public QObject
{
    Q_OBJECT

    QString python;
    QHash<QString, QList<Accessible>> walks;
    QHash<QString, QStringList> announcements;

    // The accessible objects of the calculator in the language, and what
    // it announced while a calculation was typed; read once per language.
    bool readCalculator(const QString &language, QString *why)
    {
        if (walks.contains(language))
            return true;
        ReaderHome home(language);
        QProcess calculator;
        if (!home.start(calculator, calculatorBinary, home.readerEnvironment())) {
            *why = QStringLiteral("the calculator did not start");
            return false;
        }
        const bool shown = QTest::qWaitFor(
            [] { return !visibleWindowRectMatching(QStringLiteral("^Quarkulator( - .+)?$")).isEmpty(); }, 60000);
        QProcess walk;
        walk.start(python, {Walker, QStringLiteral("walk"), QStringLiteral("Quarkulator")});
        const bool walked = shown && walk.waitForFinished(120000) && walk.exitCode() == 0;
        QList<Accessible> found;
        for (const QByteArray &line : walk.readAllStandardOutput().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (!object.isEmpty())
                found.append({object.value(QStringLiteral("role")).toString(),
                              object.value(QStringLiteral("name")).toString(),
                              object.value(QStringLiteral("description")).toString(),
                              object.value(QStringLiteral("states")).toVariant().toStringList()});
        }
        // A calculation typed while the walker listens.
        QProcess listen;
        listen.start(python, {Walker, QStringLiteral("events"), QStringLiteral("Quarkulator"), QStringLiteral("6")});
        const bool listening = listen.waitForReadyRead(60000) && listen.readLine().trimmed() == "ready";
        if (listening) {
            xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("6*7")});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
        listen.waitForFinished(60000);
        QStringList texts;
        for (const QByteArray &line : listen.readAllStandardOutput().split('\n')) {
            const QJsonObject object = QJsonDocument::fromJson(line).object();
            if (!object.isEmpty())
                texts.append(object.value(QStringLiteral("name")).toString() + u'\t'
                             + object.value(QStringLiteral("text")).toString());
        }
        QDir().mkpath(screenshotFolder);
        const QString png = screenshotFolder + QStringLiteral("/screenreader-%1.png").arg(language);
        if (QGuiApplication::primaryScreen()->grabWindow(0).save(png))
            qInfo("screenshot: %s", qPrintable(png));
        endWithSignal(calculator, SIGTERM);
        if (!walked || found.isEmpty()) {
            *why = QStringLiteral("the walk found nothing: ") + QString::fromUtf8(walk.readAllStandardError());
            return false;
        }
        walks.insert(language, found);
        announcements.insert(language, texts);
        return true;
    }

private slots:
    void initTestCase()
    {
        QUARK_REQUIRE_X_SERVER_AND_XDOTOOL();
        // Debian's python3 has Debian's pyatspi; another python3 on the PATH may not.
        for (const QString &candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
            QProcess probe;
            probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
            if (probe.waitForFinished(ProcessEndWaitMs) && probe.exitStatus() == QProcess::NormalExit
                && probe.exitCode() == 0) {
                python = candidate;
                break;
            }
        }
        if (python.isEmpty())
            QSKIP("python3-pyatspi is not installed (tools/deps.sh installs it)");
    }

    // Each part by its role and its name in the interface language; keypad
    // buttons by their glyph, with what they do as description.
    void partsNamed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("nameContext");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("editable");
        for (const char *code : {"en", "de"}) {
            const QString language = QLatin1String(code);
            const auto row = [&](const char *part, const char *role, const char *context, const QString &name,
                                 const char *description, bool editable) {
                QTest::addRow("%s: %s", code, part)
                    << language << QString::fromLatin1(role) << QString::fromLatin1(context) << name
                    << (description ? catalogueText(language, QStringLiteral("Keypad"), QLatin1String(description))
                                    : QString())
                    << editable;
            };
            row("editor", "text", "Editor", QStringLiteral("Expression"), nullptr, true);
            row("result display", "text", "ResultDisplay", QStringLiteral("Results"), nullptr, false);
            row("History list", "list", "HistoryWidget", QStringLiteral("History"), nullptr, false);
            row("Functions list", "tree", "FunctionsWidget", QStringLiteral("Functions"), nullptr, false);
            row("Constants list", "tree", "ConstantsWidget", QStringLiteral("Constants"), nullptr, false);
            row("User Variables list", "tree", "VariableListWidget", QStringLiteral("User Variables"), nullptr,
                false);
            row("Constants search field", "text", "ConstantsWidget", QStringLiteral("Search"), nullptr, true);
            row("Functions search field", "text", "FunctionsWidget", QStringLiteral("Search"), nullptr, true);
            row("User Variables search field", "text", "VariableListWidget", QStringLiteral("Search"), nullptr,
                true);
            row("square root key", "push button", "", QStringLiteral("\u221A"), "Square root", false);
            row("square key", "push button", "", QStringLiteral("x\u00B2"), "Square", false);
            row("evaluate key", "push button", "", QStringLiteral("="), "Evaluate expression", false);
            row("digit key", "push button", "", QStringLiteral("7"), nullptr, false);
        }
    }

    void partsNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, role);
        QFETCH(QString, nameContext);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(bool, editable);
        QString why;
        if (!readCalculator(language, &why))
            QFAIL(qPrintable(why));
        const QString expected = nameContext.isEmpty() ? name : catalogueText(language, nameContext, name);
        QVERIFY(!expected.isEmpty());
        QStringList seen;
        bool found = false;
        for (const Accessible &a : walks.value(language)) {
            if (a.role != role || !a.states.contains(QLatin1String("showing")))
                continue;
            seen.append(a.name + QStringLiteral(" (") + a.description + u')');
            found = found
                    || (a.name == expected && a.description == description
                        && a.states.contains(QLatin1String("editable")) == editable);
        }
        QVERIFY2(found, qPrintable(QStringLiteral("no %1 \"%2\" described \"%3\" among: %4")
                                       .arg(role, expected, description, seen.join(QStringLiteral(", ")))));
    }

    // The new result reaches the screen reader as the text the result
    // display gained.
    void newResultAnnounced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("de") << QStringLiteral("de");
    }

    void newResultAnnounced()
    {
        QFETCH(QString, language);
        QString why;
        if (!readCalculator(language, &why))
            QFAIL(qPrintable(why));
        const QString display = catalogueText(language, QStringLiteral("ResultDisplay"), QStringLiteral("Results"));
        bool announced = false;
        for (const QString &text : announcements.value(language))
            announced = announced || (text.section(u'\t', 0, 0) == display && text.contains(QStringLiteral("= 42")));
        QVERIFY2(announced, qPrintable(announcements.value(language).join(QStringLiteral(" | "))));
    }
};

QUARK_CALCULATOR_SCREEN_TEST_MAIN_WITH(QApplication, ScreenshotScreenReader)

#include "screenshot_screenreader.moc"
