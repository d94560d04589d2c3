// What the screen tests of the calculator binary share to reach its windows
// on the X server: xdotool runs with their output, the place of a visible
// window found by its title, and the box of one colour in a grab. Header-only, Qt Core, Gui and Test; for
// the tests that start the binary (the widget screen tests have their own
// xdotool in screenshotsupport.h and do not include this one).
#pragma once

#include "../processwait.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest/QtTest>

// In a test's initTestCase: fails without an X server (the test runs
// under one of its own, xvfb-session.sh), skips without xdotool.
#define QUARK_REQUIRE_X_SERVER_AND_XDOTOOL()                                                        \
    do {                                                                                            \
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),                          \
                 "this test needs an X server (run it through screen/xvfb-session.sh)");                        \
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())                   \
            QSKIP("xdotool is not installed");                                                      \
    } while (false)

// Runs an xdotool command line against the X server of this test; its
// standard output goes to *output when given.
inline bool xdotool(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    const bool finished = tool.waitForFinished(ProcessEndWaitMs);
    if (!finished) {
        // A hung call (a focus that never arrives) is ended, so it can be tried again.
        tool.kill();
        tool.waitForFinished(ProcessEndWaitMs);
    }
    const bool ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    if (output)
        *output = tool.readAllStandardOutput();
    return ok;
}

// The place of the first visible window whose title matches the regular
// expression pattern (waiting at most a minute for it), or an empty rectangle.
inline QRect visibleWindowRectMatching(const QString &pattern)
{
    const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             pattern};
    QByteArray ids;
    if (!QTest::qWaitFor([&] { return xdotool(search, &ids); }, 60000))
        return QRect();
    QByteArray shell;
    if (!xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"),
                  QString::fromLatin1(ids.split('\n').first().trimmed())},
                 &shell))
        return QRect();
    QHash<QByteArray, int> values;
    for (const QByteArray &line : shell.split('\n'))
        if (const int eq = line.indexOf('='); eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1).toInt());
    return QRect(values.value("X"), values.value("Y"), values.value("WIDTH"), values.value("HEIGHT"));
}

// The place of the first visible window titled exactly title.
inline QRect visibleWindowRect(const QString &title)
{
    return visibleWindowRectMatching(QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$'));
}

// The middle third of a window's height: a band that the window's areas
// cross but the buttons of its title rows do not.
inline QRect middleBand(const QRect &window)
{
    return window.adjusted(0, window.height() / 3, 0, -window.height() / 3);
}

// The bounding box of the pixels of image within `within` that have exactly
// the colour's RGB value, or an empty rectangle when there is none.
inline QRect colourBox(const QImage &image, const QRect &within, const QColor &colour)
{
    const QRgb wanted = colour.rgb() & 0xffffff;
    int left = within.right() + 1, top = within.bottom() + 1, right = -1, bottom = -1;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == wanted) {
                left = qMin(left, x);
                top = qMin(top, y);
                right = qMax(right, x);
                bottom = qMax(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
