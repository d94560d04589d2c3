// What the screen tests of the calculator binary share to reach its windows
// on the X server: xdotool runs with their output, and the place of a
// visible window found by its title. Header-only, Qt Core, Gui and Test; for
// the tests that start the binary (the widget screen tests have their own
// xdotool in screenshotsupport.h and do not include this one).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest/QtTest>

// Runs an xdotool command line against the X server of this test; its
// standard output goes to *output when given.
inline bool xdotool(const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    const bool finished = tool.waitForFinished(10000);
    if (!finished) {
        // A hung call (a focus that never arrives) is ended, so it can be tried again.
        tool.kill();
        tool.waitForFinished(2000);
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
