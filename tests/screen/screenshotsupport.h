// Shared pieces of the screenshot tests that run their own widgets under a
// real X server (Xvfb): grabbing the server's screen, keeping a shot in the
// screenshot folder, describing a pixel, and the main function that takes
// the folder from argv[1] and runs one test object in test mode.
#pragma once

#include "../testhelper.h"
#include "../themetestsupport.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace ScreenshotSupport {

// The folder the shots go to, set by runScreenshotTest.
inline QString &folder()
{
    static QString path;
    return path;
}

inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves the shot under the name in the folder; its path.
inline QString saveShot(const QImage &shot, const QString &name)
{
    QDir().mkpath(folder());
    const QString path = folder() + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
    return path;
}

// "#rrggbb at x,y" of a pixel.
inline QString describe(const QImage &image, const QPoint &p)
{
    return QColor(image.pixel(p)).name() + QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
}

// Checks for an X server and moves HOME and the XDG folders into `home`;
// what is missing, or empty when the run can go on.
inline QString prepareRun(const QTemporaryDir &home)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("this test needs an X server (run it through xvfb-run)");
    if (!home.isValid())
        return QStringLiteral("no temporary home folder");
    useOwnHome(home);
    return QString();
}

// The body of main: argv[1] is the screenshot folder.
template<typename Test>
int runScreenshotTest(int argc, char *argv[])
{
    if (argc < 2) {
        qCritical("usage: %s <screenshot folder>", argv[0]);
        return 2;
    }
    folder() = QString::fromLocal8Bit(argv[1]);
    TestHelper::enableTestMode();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Test test;
    return QTest::qExec(&test, 1, argv);
}

} // namespace ScreenshotSupport
