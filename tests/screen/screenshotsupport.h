// What the screenshot tests share: grabbing the whole X screen and keeping
// a shot as a PNG in the test output folder.
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>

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
