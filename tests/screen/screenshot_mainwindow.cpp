// Starts the calculator binary on a seeded session and layout under a real
// X server (Xvfb), grabs the screen from the server into a PNG kept with the
// test output and checks what a person would see: a window that is not one
// colour, whose history area shows text. Then ends the program the way the
// desktop does (SIGTERM) and checks that it saved its session.
//
// Run by CTest through xvfb-run; argv[1] is the calculator binary and
// argv[2] the folder for the screenshot.
#include <QtTest/QtTest>

#include "../layouttestsupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>

namespace {
QString calculatorBinary;
QString screenshotFolder;

// The One Dark scheme's background: the default colour scheme.
const QColor SchemeBackground(0x28, 0x2c, 0x34);

struct ScreenFacts {
    bool uniform = true;
    QRect backgroundBox;
    int textPixels = 0;
};

ScreenFacts examine(const QImage &image)
{
    ScreenFacts facts;
    const QRgb first = image.pixel(0, 0);
    const QRgb background = SchemeBackground.rgb();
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
} // namespace

class ScreenshotMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowShowsTheRestoredHistory()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "this test needs an X server (run it through xvfb-run)");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.filePath(QStringLiteral("data"));
        const QString appData = data + QStringLiteral("/Quarkulator");
        QVERIFY(QDir().mkpath(appData + QStringLiteral("/sessions")));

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
        QFile sessionFile(appData + QStringLiteral("/sessions/Seeded.json"));
        QVERIFY(sessionFile.open(QIODevice::WriteOnly));
        sessionFile.write(QJsonDocument(session).toJson(QJsonDocument::Compact));
        sessionFile.close();

        const QJsonObject layout = oneSessionLayout(QStringLiteral("Seeded"), QStringLiteral("Seeded.json"));
        {
            QSettings ini(appData + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("ConfigVersion"), 1200);
            ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
            ini.setValue(QStringLiteral("Quarkulator/Display/ColorSchemeName"), QStringLiteral("One Dark"));
            ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                         QString::fromUtf8(QJsonDocument(layout).toJson(QJsonDocument::Compact)));
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("QUARKULATOR_TEST_SKIP_UPDATE_CHECK"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess calculator;
        calculator.setProcessEnvironment(env);
        calculator.setProcessChannelMode(QProcess::ForwardedChannels);
        calculator.start(calculatorBinary, {});
        QVERIFY(calculator.waitForStarted(10000));

        // Wait until the server shows the history area with text in it.
        QScreen *screen = QGuiApplication::primaryScreen();
        QImage shot;
        ScreenFacts facts;
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
            facts = examine(shot);
            if (facts.backgroundBox.width() > 100 && facts.textPixels > 50)
                break;
            QTest::qWait(100);
        }
        QDir().mkpath(screenshotFolder);
        const QString png = screenshotFolder + QStringLiteral("/mainwindow.png");
        QVERIFY(shot.save(png));
        qInfo("screenshot: %s", qPrintable(png));

        QVERIFY2(!facts.uniform, "the screen is one colour");
        QVERIFY2(facts.backgroundBox.width() > 100 && facts.backgroundBox.height() > 100,
                 "no history area in the scheme's background colour");
        QVERIFY2(facts.textPixels > 50, "the history area shows no text");

        // The desktop ends the program; it persists its state and exits 0.
        ::kill(pid_t(calculator.processId()), SIGTERM);
        QVERIFY(calculator.waitForFinished(15000));
        QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(calculator.exitCode(), 0);
        QVERIFY(sessionFile.open(QIODevice::ReadOnly));
        const QJsonObject saved = QJsonDocument::fromJson(sessionFile.readAll()).object();
        QCOMPARE(saved.value(QStringLiteral("history")).toArray().size(), 2);
        QSettings after(appData + QStringLiteral("/Quarkulator.ini"), QSettings::IniFormat);
        QVERIFY(after.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString().contains(
            QStringLiteral("Seeded")));
    }
};

int main(int argc, char *argv[])
{
    if (argc < 3) {
        qCritical("usage: %s <calculator binary> <screenshot folder>", argv[0]);
        return 2;
    }
    calculatorBinary = QString::fromLocal8Bit(argv[1]);
    screenshotFolder = QString::fromLocal8Bit(argv[2]);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    ScreenshotMainWindow test;
    return QTest::qExec(&test, 1, argv);
}

#include "screenshot_mainwindow.moc"
