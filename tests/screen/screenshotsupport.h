// Shared pieces of the screenshot tests that show widgets of their own under
// a real X server (Xvfb): grabbing the whole screen (after showing a
// widget), keeping a shot as a PNG in the folder named on the command line,
// pixel probes and text bands, and the test program's main.
// Invariants: screenshotFolder() is set by QUARK_SCREENSHOT_MAIN before any
// test function runs.
// Errors: a shot that cannot be saved is only not announced; the checks of
// the test decide whether it passes.
#pragma once

#include <QtTest/QtTest>

#include "../processwait.h"
#include "../testhelper.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

// The folder the shots are kept in (the program's first argument).
inline QString &screenshotFolder()
{
    static QString folder;
    return folder;
}

// The whole X screen as the server shows it.
inline QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// Keeps a shot as name in the screenshot folder; returns its path.
inline QString saveShot(const QImage &shot, const QString &name)
{
    QDir().mkpath(screenshotFolder());
    const QString path = screenshotFolder() + QLatin1Char('/') + name;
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

// Pixels of the area that differ from its background, taken as the colour
// of the area's centre-right end (where no text reaches): the ink of the
// drawn text.
inline int inkPixels(const QImage &image, const QRect &area)
{
    const QRect clipped = area.intersected(image.rect());
    if (clipped.isEmpty())
        return 0;
    const QRgb background = image.pixel(clipped.right() - 2, clipped.center().y());
    int ink = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            ink += image.pixel(x, y) != background;
    return ink;
}

// The colour most pixels of the area have.
inline QColor dominantColor(const QImage &image, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            best = it.key();
            most = it.value();
        }
    return QColor(best);
}

// A widget's area on the screen.
inline QRect screenRect(QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// Shows widget at (30, 30), grabs the screen once it is drawn and saves the
// shot under name; a null image when the widget never appeared.
inline QImage showAndGrab(QWidget *widget, const QString &name)
{
    widget->move(30, 30);
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QImage();
    QTest::qWait(500);
    const QImage shot = grabScreen();
    saveShot(shot, name);
    return shot;
}

// The rows of area that hold a pixel other than background, as bands of
// adjacent rows (one band per line of text).
inline int textBands(const QImage &image, const QRect &area, const QColor &background)
{
    int bands = 0;
    bool inBand = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = QColor(image.pixel(x, y)).rgb() != background.rgb();
        if (ink && !inBand)
            ++bands;
        inBand = ink;
    }
    return bands;
}

// A pixel's colour and place, for failure messages.
inline QString describe(const QImage &image, const QPoint &p)
{
    return QColor(image.pixel(p)).name() + QStringLiteral(" at %1,%2").arg(p.x()).arg(p.y());
}

// Checks that the test runs on an X server and gives it its own home;
// returns why it cannot run, or an empty text.
inline QString startOnXServer(const QTemporaryDir &home)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("this test needs an X server (run it through screen/xvfb-session.sh)");
    if (!home.isValid())
        return QStringLiteral("no temporary home");
    useOwnHome(home);
    return QString();
}

// Runs xdotool with the arguments while this program keeps handling its
// events (keys and pointer moves arrive through the X server); true on
// success.
inline bool xdotool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForStarted(10000))
        return false;
    if (!QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, ProcessEndWaitMs))
        return false;
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// Moves the X pointer to a global point.
inline bool movePointer(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// The test program's main: argv[1] is the screenshot folder.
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
