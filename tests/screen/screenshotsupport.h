// What the X server shows, for the screenshot tests that run a program of
// their own under Xvfb: the whole screen grabbed from the server, and the
// shot kept as a PNG in the test's screenshot folder (argv[1]).
#pragma once

#include "../testhelper.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>

// The folder the screenshots are kept in; set once by main.
inline QString screenshotFolder;

inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves the shot under name in the screenshot folder; the file's path.
inline QString saveShot(const QImage &shot, const QString &name)
{
    QDir().mkpath(screenshotFolder);
    const QString path = screenshotFolder + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
    return path;
}

// main() of a screenshot test program: argv[1] is the screenshot folder.
#define QUARK_SCREENSHOT_MAIN(TestObject)                                        \
    int main(int argc, char *argv[])                                             \
    {                                                                            \
        if (argc < 2) {                                                          \
            qCritical("usage: %s <screenshot folder>", argv[0]);                 \
            return 2;                                                            \
        }                                                                        \
        screenshotFolder = QString::fromLocal8Bit(argv[1]);                      \
        TestHelper::enableTestMode();                                            \
        int qtArgc = 1;                                                          \
        QApplication app(qtArgc, argv);                                          \
        TestObject test;                                                         \
        return QTest::qExec(&test, 1, argv);                                     \
    }
