// Shared pieces of the screenshot tests that show widgets of their own under
// a real X server (Xvfb): grabbing the whole screen, keeping a shot as a PNG
// in the folder named on the command line, and the test program's main.
#pragma once

#include <QtTest/QtTest>

#include "../testhelper.h"

#include <QApplication>
#include <QDir>
#include <QScreen>

// Folder for the screenshots: argv[1] of the test program.
inline QString screenshotFolder;

// The whole screen of the X server, as the person at it sees it.
inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves the shot under the name in the screenshot folder; returns its path.
inline QString saveShot(const QImage &shot, const QString &name)
{
    QDir().mkpath(screenshotFolder);
    const QString path = screenshotFolder + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
    return path;
}

// main of a screenshot test: takes the screenshot folder as its one
// argument, turns test mode on and runs the test object in a QApplication.
#define QUARK_SCREENSHOT_MAIN(TestObject)                                    \
    int main(int argc, char *argv[])                                         \
    {                                                                        \
        if (argc < 2) {                                                      \
            qCritical("usage: %s <screenshot folder>", argv[0]);             \
            return 2;                                                        \
        }                                                                    \
        screenshotFolder = QString::fromLocal8Bit(argv[1]);                  \
        TestHelper::enableTestMode();                                        \
        int qtArgc = 1;                                                      \
        QApplication app(qtArgc, argv);                                      \
        TestObject test;                                                     \
        return QTest::qExec(&test, 1, argv);                                 \
    }
