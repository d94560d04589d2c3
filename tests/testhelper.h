// Shared set-up for every test executable.
//
// Test mode must be on before anything can ask QStandardPaths for a folder,
// so that no test ever reads or overwrites the user's real settings or data.
// The switch is flipped by a static constructor in testhelper.cpp (linked
// into every test as an object file) and once more by QUARK_TEST_MAIN.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest/QtTest>

// A waiting check (QTRY_VERIFY, QTRY_COMPARE) without its own limit waits up
// to 30 s instead of Qt's 5 s: a sanitizer build beside other tests on a
// loaded two-core machine can take longer than 5 s to get there, and a check
// that holds still returns as soon as it does.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), 30000)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, 30000)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), 30000)

// Counts the events of the given types that reach the objects it filters:
// the watched object from construction on, and any it is installed on.
struct EventCounter : QObject {
    explicit EventCounter(std::initializer_list<QEvent::Type> counted) : types(counted) {}
    EventCounter(QObject *watched, std::initializer_list<QEvent::Type> counted) : types(counted)
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += types.contains(event->type()) ? 1 : 0;
        return false;
    }
    QList<QEvent::Type> types;
    int count = 0;
};

namespace TestHelper {
// Turns QStandardPaths test mode on; safe to call more than once.
void enableTestMode();
// Absolute path of a file under tests/data.
QString dataPath(const QString &name);
} // namespace TestHelper

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but guarantees test mode first.
#define QUARK_TEST_MAIN_WITH(AppClass, TestObject)                           \
    int main(int argc, char *argv[])                                         \
    {                                                                        \
        TestHelper::enableTestMode();                                        \
        AppClass app(argc, argv);                                            \
        app.setAttribute(Qt::AA_Use96Dpi, true);                             \
        TestObject tc;                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                           \
        return QTest::qExec(&tc, argc, argv);                                \
    }

#define QUARK_TEST_GUILESS_MAIN(TestObject) QUARK_TEST_MAIN_WITH(QCoreApplication, TestObject)
#define QUARK_TEST_MAIN(TestObject) QUARK_TEST_MAIN_WITH(QApplication, TestObject)

// HOME and the XDG folders inside the temporary folder; no update check.
inline void useOwnHome(const QTemporaryDir &home)
{
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
}
