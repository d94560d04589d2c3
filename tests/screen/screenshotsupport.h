// What the screenshot tests share: grabbing the whole X screen, keeping a
// shot as a PNG in the test output folder, and the test's main, which takes
// that folder as its argument.
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QApplication>
#include <QString>
#include <QtTest/QtTest>

#include "../testhelper.h"

// The primary screen as the X server shows it.
inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves the shot as folder/name and logs the path; returns the path.
inline QString saveScreenshot(const QImage &shot, const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
    return path;
}

// The folder for the shots, set by the test's main.
inline QString &screenshotFolder()
{
    static QString folder;
    return folder;
}

// main of a screenshot test: argv[1] is the folder for the shots.
#define QUARK_SCREENSHOT_MAIN(TestObject)                                    \
    int main(int argc, char *argv[])                                         \
    {                                                                        \
        if (argc < 2) {                                                      \
            qCritical("usage: %s <screenshot folder>", argv[0]);             \
            return 2;                                                        \
        }                                                                    \
        screenshotFolder() = QString::fromLocal8Bit(argv[1]);               \
        TestHelper::enableTestMode();                                        \
        int qtArgc = 1;                                                      \
        QApplication app(qtArgc, argv);                                      \
        TestObject test;                                                     \
        return QTest::qExec(&test, 1, argv);                                 \
    }
