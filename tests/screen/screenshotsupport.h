// What the screenshot tests share: the whole X screen grabbed from the
// server, the shots saved into the folder named on the command line, and the
// main function that takes that folder before Qt Test reads its arguments.
#pragma once

#include "../testhelper.h"
#include "../themetestsupport.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QString>

// The folder for the screenshots (argv[1]).
inline QString &screenshotFolder()
{
    static QString folder;
    return folder;
}

// The whole screen as the X server shows it.
inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves shot under name in the screenshot folder; the path.
inline QString saveShot(const QImage &shot, const QString &name)
{
    QDir().mkpath(screenshotFolder());
    const QString path = screenshotFolder() + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
    return path;
}

// The start of every screenshot test: an X server (not the offscreen
// platform), and a home of the test's own. A failure message, or empty.
inline QString startOnXServer(const QTemporaryDir &home)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("this test needs an X server (run it through xvfb-run)");
    if (!home.isValid())
        return QStringLiteral("no temporary home");
    useOwnHome(home);
    return QString();
}

// main of a screenshot test: argv[1] is the screenshot folder; Qt Test sees
// no further arguments.
#define QUARK_SCREENSHOT_MAIN(TestObject)                                     \
    int main(int argc, char *argv[])                                          \
    {                                                                         \
        if (argc < 2) {                                                       \
            qCritical("usage: %s <screenshot folder>", argv[0]);              \
            return 2;                                                         \
        }                                                                     \
        screenshotFolder() = QString::fromLocal8Bit(argv[1]);                 \
        TestHelper::enableTestMode();                                         \
        int qtArgc = 1;                                                       \
        QApplication app(qtArgc, argv);                                       \
        TestObject test;                                                      \
        return QTest::qExec(&test, 1, argv);                                  \
    }
