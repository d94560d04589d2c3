// What the screenshot tests share: the folder the PNGs go to, a grab of the
// whole X screen, saving a shot, pixel probes with readable failures, and
// their main.
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QtTest/QtTest>

#include "../testhelper.h"

// Set by main from argv[1].
inline QString screenshotFolder;

inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

inline QString saveShot(const QImage &shot, const QString &name)
{
    QDir().mkpath(screenshotFolder);
    const QString path = screenshotFolder + QLatin1Char('/') + name;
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

inline QString describe(const QImage &image, const QPoint &p)
{
    return QColor(image.pixel(p)).name() + QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
}

// The main of a screenshot test: argv[1] names the screenshot folder; the
// test object runs with Qt's own arguments only.
template <class Test>
int runScreenshotTest(int argc, char *argv[])
{
    if (argc < 2) {
        qCritical("usage: %s <screenshot folder>", argv[0]);
        return 2;
    }
    screenshotFolder = QString::fromLocal8Bit(argv[1]);
    TestHelper::enableTestMode();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Test test;
    return QTest::qExec(&test, 1, argv);
}
