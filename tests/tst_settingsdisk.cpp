// The settings file of a running window on a nearly full disk that also
// holds the temporary folder, where the settings are worked on in a copy: a
// layout save that cannot be written (a new tab) is told and leaves the last
// whole file in place, through the retries that follow and a kill right
// after them; once space is back, a retry writes the whole file with the
// new layout, and a kill after that keeps it.
//
// Each case runs in a process of its own (the test starts itself with
// "--scenario <name>"), whose home is a small tmpfs that the test mounts (it
// needs root; the case is skipped elsewhere, saying so). The process tells
// the file it leaves on its standard output and waits; the test kills it
// and reads the file. Offscreen, in test mode.
#include "disktestsupport.h"
#include "layouttestsupport.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/unsavedfiles.h"
#include "mainwindow/windowlayouts.h"
#include "scenariotestsupport.h"
#include "settings.h"
#include "windowsettings/windowsettings.h"
#include "testhelper.h"
#include "windowtestsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tabs of the one window of the layout in a settings file; -1 when the
// layout has not exactly one window.
int tabsOfLayoutIn(const QString &path)
{
    QSettings file(path, QSettings::IniFormat);
    const QList<QStringList> windows = layoutWindowTabNames(
        file.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString());
    return windows.size() == 1 ? int(windows.first().size()) : -1;
}

// The bytes a scenario leaves in the settings file, on one line of its
// standard output: "settings <path> <bytes in Base64>".
void tellSettingsFile(const QString &path, const QByteArray &bytes)
{
    std::printf("settings %s %s\n", QFile::encodeName(path).constData(),
                bytes.toBase64().constData());
    std::fflush(stdout);
}

// The free space left on the disk for a settings file of fileSize bytes:
// the working copy fits, with a page for its lock file and one more, but a
// second copy of the file does not (a tmpfs counts whole pages of 4 KiB).
// For a file of one page these are the 12 KiB of the fault this guards.
qint64 nearlyFullBytes(qint64 fileSize)
{
    constexpr qint64 page = 4096;
    return ((fileSize + page - 1) / page + 2) * page;
}

// A window whose settings file is whole; the disk is then filled all but
// nearlyFullBytes and a new tab asks for a layout save, which fails. With
// spaceComesBack the space is freed and the retry writes the file. The
// file is told, and the process runs on (its retries too) until killed.
int layoutSaveOnNearlyFullDisk(bool spaceComesBack)
{
    const QString home = QDir::homePath();
    const QString path = Settings::filePath();
    bool ok =
        expect(QStorageInfo(QDir::tempPath()).rootPath() == QStorageInfo(home).rootPath() &&
                   QStorageInfo(Settings::dataFolder()).rootPath() == QStorageInfo(home).rootPath(),
               "the data folder and the temporary folder lie on the small disk");
    UnsavedFiles *unsaved = UnsavedFiles::instance();
    unsaved->setRetryInterval(100);
    MainWindow *window = startRestoredWindow();
    window->layouts()->saveSessionLayout(false, false);
    ok &= expect(window->windowSettings()->saveNow(), "the whole settings file is written");
    const QByteArray before = fileBytes(path);
    ok &= expect(before.size() > 2048, "the settings file holds the whole record");
    ok &= expect(tabsOfLayoutIn(path) == 1, "the settings file holds the layout of one tab");
    ok &= expect(fillDiskLeaving(home, nearlyFullBytes(before.size())), "the disk is nearly full");

    window->action(QStringLiteral("sessionNewTab"))->trigger();
    ok &= expect(QTest::qWaitFor([&] { return unsaved->contains(path); }, 10000),
                 "the failed save is told");
    // Retries run and fail while the disk stays full.
    QSignalSpy retries(unsaved, &UnsavedFiles::retryDue);
    ok &= expect(QTest::qWaitFor([&] { return retries.count() >= 3; }, 10000), "the retries ran");
    ok &= expect(unsaved->contains(path), "the settings file is still unsaved");
    ok &= expect(fileBytes(path) == before, "the file is as it was");

    QByteArray left = before;
    if (spaceComesBack) {
        ok &= expect(QFile::remove(diskFillerPath(home)), "the space is back");
        ok &= expect(QTest::qWaitFor([&] { return unsaved->isEmpty(); }, 10000),
                     "the retry wrote every file");
        left = fileBytes(path);
        ok &= expect(tabsOfLayoutIn(path) == 2, "the written layout holds both tabs");
    }
    if (!ok)
        return 1;
    tellSettingsFile(path, left);
    return QApplication::exec();
}

int killedWhileFull()
{
    return layoutSaveOnNearlyFullDisk(false);
}

int killedAfterSpaceCameBack()
{
    return layoutSaveOnNearlyFullDisk(true);
}

const Scenarios &scenarios()
{
    static const Scenarios table{
        {QStringLiteral("killedWhileFull"), killedWhileFull},
        {QStringLiteral("killedAfterSpaceCameBack"), killedAfterSpaceCameBack},
    };
    return table;
}

} // namespace

class SettingsDiskTest : public QObject
{
    Q_OBJECT

private slots:
    void scenario_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tabs"); // in the layout the file keeps
        QTest::newRow("killed while the disk is full") << QStringLiteral("killedWhileFull") << 1;
        QTest::newRow("killed after space came back")
            << QStringLiteral("killedAfterSpaceCameBack") << 2;
    }

    void scenario()
    {
        QFETCH(QString, name);
        QFETCH(int, tabs);
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString home = outside.filePath(QStringLiteral("home"));
        SmallDisk disk(home, 512);
        if (!disk.isMounted())
            QSKIP("a small tmpfs could not be mounted over the home folder (this needs root)");
        const QString temporaryFolder = home + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temporaryFolder));

        // The home and the temporary folder on the small disk; what the
        // libraries below Qt keep (font caches) outside it.
        QProcessEnvironment env = scenarioEnvironment(home, outside.path());
        env.insert(QStringLiteral("TMPDIR"), temporaryFolder);
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--scenario"), name});
        QVERIFY(child.waitForStarted());
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(1000);
        const QList<QByteArray> told = child.readLine().trimmed().split(' ');
        const bool running = child.state() == QProcess::Running;
        child.kill();
        child.waitForFinished(ProcessEndWaitMs);
        QVERIFY2(running,
                 qPrintable(QStringLiteral("the scenario ended with %1").arg(child.exitCode())));
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.first(), QByteArray("settings"));

        // The file holds what the killed process left, and that is a whole
        // file: the version, the keys of each group a save writes (the
        // style the seeded file held among them) and the layout.
        const QString path = QFile::decodeName(told.at(1));
        QVERIFY(path.startsWith(home));
        const QByteArray left = QByteArray::fromBase64(told.at(2));
        QCOMPARE(fileBytes(path), left);
        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.status(), QSettings::NoError);
        QVERIFY(isCompleteIniText(left, file.allKeys().size()));
        QCOMPARE(file.value(QStringLiteral("ConfigVersion")).toInt(), 1200);
        for (const char *key :
             {"Quarkulator/General/NumberFormatStyle", "Quarkulator/Format/QuinaryComplexForm",
              "Quarkulator/Layout/DockColumnOrders", "Quarkulator/Display/CustomColorSchemeJson"})
            QVERIFY2(file.contains(QString::fromLatin1(key)), key);
        QCOMPARE(tabsOfLayoutIn(path), tabs);
    }
};

int main(int argc, char *argv[])
{
    return scenarioTestMain<SettingsDiskTest>(argc, argv, scenarios());
}

#include "tst_settingsdisk.moc"
