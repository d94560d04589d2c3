// What the screenshot tests share: the folder the PNGs go to, a grab of the
// whole X screen, saving a shot, and pixel probes with readable failures.
#pragma once

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>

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
