// Starts of the calculator binary with saved layouts that once stalled a
// start, each in a home of its own (processtestsupport.h), offscreen: a
// window beside 32,000 empty splits and 300 windows of a tab each. The
// start gives its window (a later start's new tab reaches it), and a
// terminate signal ends the program, sent while the layout restores or
// once it is restored; every tab of the layout is still in the layout
// document afterwards. The bounds only say that each step ends; the times
// are bench_layout's.
#include "processtestsupport.h"
#include "testhelper.h"
#include <QCoreApplication>

namespace {

const QString Binary = QStringLiteral(QUARKULATOR_BINARY);

// The layouts seeded here.
enum class Seeded { EmptySplits, ManyWindows };

QJsonArray oneTab(const QString &name)
{
    return QJsonArray{QJsonObject{{QStringLiteral("name"), name}}};
}

// Writes a session file with one calculation for each name and the layout
// into the home's settings: one window whose pane "s0" stands beside 32,000
// empty splits, or 300 windows, window i showing "s<i>". Returns the names.
QStringList seedLayout(const CalculatorProcessHome &home, Seeded kind)
{
    const int sessions = kind == Seeded::EmptySplits ? 1 : 300;
    QStringList names;
    for (int i = 0; i < sessions; ++i) {
        names.append(QStringLiteral("s%1").arg(i));
        const QJsonObject body{
            {QStringLiteral("$schema"), QStringLiteral("https://json-schema.org/draft/2020-12/schema")},
            {QStringLiteral("$id"), QStringLiteral("https://quarkulator.org/schemas/session-v1.schema.json")},
            {QStringLiteral("session"), names.last()},
            {QStringLiteral("history"), QJsonArray{QJsonObject{{QStringLiteral("xpr"), QStringLiteral("6*7")}}}}};
        QFile file(home.sessionsFolder() + QLatin1Char('/') + names.last() + QStringLiteral(".json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(body).toJson(QJsonDocument::Compact));
    }
    QJsonArray windows;
    if (kind == Seeded::EmptySplits) {
        QJsonArray children{QJsonObject{{QStringLiteral("type"), QStringLiteral("pane")},
                                        {QStringLiteral("active"), names.first()},
                                        {QStringLiteral("tabs"), oneTab(names.first())}}};
        for (int i = 0; i < 32000; ++i)
            children.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("split")},
                                        {QStringLiteral("children"), QJsonArray{}}});
        const QJsonObject root{{QStringLiteral("type"), QStringLiteral("split")},
                               {QStringLiteral("orientation"), QStringLiteral("horizontal")},
                               {QStringLiteral("active"), names.first()},
                               {QStringLiteral("tabs"), oneTab(names.first())},
                               {QStringLiteral("children"), children}};
        windows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("window-0")},
                                   {QStringLiteral("active"), true},
                                   {QStringLiteral("root"), root}});
    } else {
        for (int i = 0; i < sessions; ++i) {
            const QJsonObject root{{QStringLiteral("type"), QStringLiteral("tabs")},
                                   {QStringLiteral("active"), names.at(i)},
                                   {QStringLiteral("tabs"), oneTab(names.at(i))}};
            windows.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("window-%1").arg(i)},
                                       {QStringLiteral("active"), i == 0},
                                       {QStringLiteral("root"), root}});
        }
    }
    const QJsonObject document{{QStringLiteral("scheme"), 1},
                               {QStringLiteral("kind"), QStringLiteral("session-layout")},
                               {QStringLiteral("activeWindow"), QStringLiteral("window-0")},
                               {QStringLiteral("windows"), windows}};
    QSettings ini(home.iniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Quarkulator/Layout/SessionLayoutJson"),
                 QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)));
    return names;
}

// Every tab name of the saved layout, all windows.
QStringList savedTabNames(const CalculatorProcessHome &home)
{
    QStringList names;
    for (const QStringList &tabs : home.layoutWindows())
        names += tabs;
    return names;
}

} // namespace

class LayoutStartTest : public QObject
{
    Q_OBJECT

private slots:
    void stallingLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("restored"); // the signal comes once the window is there
        QTest::newRow("32,000 empty splits, signal while restoring") << int(Seeded::EmptySplits) << false;
        QTest::newRow("32,000 empty splits, signal once restored") << int(Seeded::EmptySplits) << true;
        QTest::newRow("300 windows, signal while restoring") << int(Seeded::ManyWindows) << false;
        QTest::newRow("300 windows, signal once restored") << int(Seeded::ManyWindows) << true;
    }

    void stallingLayout()
    {
        QFETCH(int, kind);
        QFETCH(bool, restored);
        // Later starts open a new tab.
        CalculatorProcessHome home(2);
        const QStringList names = seedLayout(home, Seeded(kind));
        QProcess calculator;
        QVERIFY(home.start(calculator, Binary));
        // It serves later starts (and takes signals) once it records where.
        QVERIFY(QTest::qWaitFor([&] { return !home.recordedAddress().isEmpty(); }, 60000));
        if (restored) {
            // The later start's tab enters the layout once the restore is
            // done. A start that finds the instance too busy to answer in
            // time (a slow build opening sixteen windows) is refused; the
            // next one gets through (the refused one may still open its tab).
            QVERIFY(QTest::qWaitFor([&] { return home.runToEnd(Binary, home.environment()) == 0; },
                                    2 * ProcessEndWaitMs));
            QVERIFY2(QTest::qWaitFor([&] { return savedTabNames(home).size() > names.size(); }, 120000),
                     qPrintable(QStringLiteral("%1 tabs saved").arg(savedTabNames(home).size())));
        }
        QVERIFY(endWithSignal(calculator, SIGTERM));

        // Every tab of the layout is still in it.
        QStringList saved = savedTabNames(home);
        saved.removeIf([](const QString &n) { return n.startsWith(QLatin1String("Untitled-")); });
        saved.sort();
        QStringList expected = names;
        expected.sort();
        QCOMPARE(saved, expected);
    }
};

QUARK_TEST_GUILESS_MAIN(LayoutStartTest)
#include "tst_layoutstart.moc"
