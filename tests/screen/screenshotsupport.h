// Helpers of the screenshot tests: grabbing the X server's screen, keeping a
// shot next to the test output and looking for solid blocks of a colour.
// The tests run under xvfb-run on the GUI thread; nothing here fails loudly:
// a shot that cannot be saved is only not announced.
#pragma once

#include "../testhelper.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>

// The whole screen, as 32-bit RGB.
inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Saves the shot as folder/name and announces the path; returns the path.
inline QString saveShot(const QString &folder, const QImage &shot, const QString &name)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    if (shot.save(path))
        qInfo("screenshot: %s", qPrintable(path));
    return path;
}

// Whether the area holds a solid block of side × side pixels of the colour.
inline bool hasSolidBlock(const QImage &image, const QRect &area, const QColor &color, int side)
{
    const QRgb wanted = color.rgb();
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y + side - 1 <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x + side - 1 <= clipped.right(); ++x) {
            bool solid = true;
            for (int dy = 0; dy < side && solid; ++dy)
                for (int dx = 0; dx < side && solid; ++dx)
                    solid = image.pixel(x + dx, y + dy) == wanted;
            if (solid)
                return true;
        }
    return false;
}

// The folder the screenshots go to: the program's first argument.
inline QString &screenshotFolder()
{
    static QString folder;
    return folder;
}

// The main function of a screenshot test: argv[1] names the screenshot
// folder; Qt Test sees no arguments of its own.
#define QUARK_SCREENSHOT_MAIN(TestObject)                                    \
    int main(int argc, char *argv[])                                         \
    {                                                                        \
        if (argc < 2) {                                                      \
            qCritical("usage: %s <screenshot folder>", argv[0]);             \
            return 2;                                                        \
        }                                                                    \
        screenshotFolder() = QString::fromLocal8Bit(argv[1]);                \
        TestHelper::enableTestMode();                                        \
        int qtArgc = 1;                                                      \
        QApplication app(qtArgc, argv);                                      \
        TestObject test;                                                     \
        return QTest::qExec(&test, 1, argv);                                 \
    }
