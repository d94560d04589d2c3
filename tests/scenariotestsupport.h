// Tests whose cases each run in a process of their own, for what cannot be
// undone within a process (a shutdown, a killed program): the test starts
// its own binary with "--scenario <name>", and that process runs the named
// scenario and ends with its exit code (0: every check held). The checks of
// a scenario are told on stderr. Header-only, Qt Widgets and Test.
#pragma once

#include "testhelper.h"
#include "windowtestsupport.h"

#include <QApplication>
#include <QHash>
#include <QProcessEnvironment>
#include <QString>
#include <QtTest/QtTest>

// A scenario: its exit code.
using Scenario = int (*)();
using Scenarios = QHash<QString, Scenario>;

// A failed check inside a scenario: told on stderr, the scenario fails.
inline bool expect(bool condition, const char *what)
{
    if (!condition)
        qCritical("scenario check failed: %s", what);
    return condition;
}

// The environment of a scenario's process: home as its home, the XDG
// folders below xdgFolder, no version check, offscreen.
inline QProcessEnvironment scenarioEnvironment(const QString &home, const QString &xdgFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(variable),
                   QDir(xdgFolder).filePath(QString::fromLatin1(variable)));
    env.insert(QStringLiteral("QUARKULATOR_TEST_SKIP_UPDATE_CHECK"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The main of such a test, in test mode: with "--scenario <name>" the
// scenario of that name runs in a home whose settings file is seeded (exit
// code 2 for an unknown name or a seed that failed); otherwise the cases of
// Test run.
template <typename Test> int scenarioTestMain(int argc, char *argv[], const Scenarios &scenarios)
{
    TestHelper::enableTestMode();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 3 && qstrcmp(argv[1], "--scenario") == 0) {
        const Scenario run = scenarios.value(QString::fromLocal8Bit(argv[2]));
        if (!run || !seedSettingsFile())
            return 2;
        return run();
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}
