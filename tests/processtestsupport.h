// Runs the calculator binary as a user starts it, in a home of its own: own
// HOME and XDG folders (the state folder the home's own), a private runtime folder (0700, as QTemporaryDir
// makes it) for its single-instance channel, a settings file that knows the number format style (no
// first-run question) and no version check; and a count of the files saved
// into a folder. Header-only, Qt Core and Test.
#pragma once

#include "layouttestsupport.h"
#include "processwait.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include <csignal>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

struct CalculatorProcessHome {
    QTemporaryDir home;
    QString data = home.filePath(QStringLiteral("data"));
    QString appData = data + QStringLiteral("/Quarkulator");
    // The runtime folder lies outside the home, which a test may make read-only.
    QTemporaryDir runtimeFolder;
    QString runtime = runtimeFolder.path();
    QString platform = QStringLiteral("offscreen");

    explicit CalculatorProcessHome(int subsequentLaunchAction = 0)
    {
        QDir().mkpath(appData + QStringLiteral("/sessions"));
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ConfigVersion"), 1200);
        ini.setValue(QStringLiteral("Quarkulator/General/NumberFormatStyle"), 0);
        ini.setValue(QStringLiteral("Quarkulator/General/SubsequentLaunchAction"), subsequentLaunchAction);
    }
    QString iniPath() const { return appData + QStringLiteral("/Quarkulator.ini"); }
    QString sessionsFolder() const { return appData + QStringLiteral("/sessions"); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), data);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        // The private lock folder lies in the home too (~/.local/state).
        env.remove(QStringLiteral("XDG_STATE_HOME"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QUARKULATOR_TEST_SKIP_UPDATE_CHECK"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        return env;
    }
    // The data folder's lock file, and the channel address its holder
    // recorded there (a socket path, or "@" and an abstract name; empty
    // when none is recorded).
    QString lockPath() const { return appData + QStringLiteral("/Quarkulator.lock"); }
    QString recordedAddress() const
    {
        QFile file(lockPath());
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray text = file.readAll();
        return text.endsWith('\n') ? QFile::decodeName(text.left(text.indexOf('\n'))) : QString();
    }
    // The running instance's socket in the runtime folder, or empty.
    QString socketPath() const
    {
        const QStringList found = QDir(runtime).entryList({QStringLiteral("quarkulator-single-instance-*")},
                                                          QDir::System | QDir::Files);
        return found.isEmpty() ? QString() : runtime + QLatin1Char('/') + found.first();
    }
    // The windows of the saved layout document, each as its tab names.
    QList<QStringList> layoutWindows() const
    {
        QSettings ini(iniPath(), QSettings::IniFormat);
        return layoutWindowTabNames(ini.value(QStringLiteral("Quarkulator/Layout/SessionLayoutJson")).toString());
    }
    // Starts the binary here; its output goes to the test's.
    bool start(QProcess &process, const QString &binary, const QProcessEnvironment &env) const
    {
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(binary, {});
        return process.waitForStarted(10000);
    }
    bool start(QProcess &process, const QString &binary) const { return start(process, binary, environment()); }
    // Runs the binary here to its end, as a later start: its exit code, or
    // -1 when it did not end normally within ProcessEndWaitMs (it is killed
    // then).
    int runToEnd(const QString &binary, const QProcessEnvironment &env) const
    {
        QProcess process;
        if (!start(process, binary, env))
            return -1;
        if (!process.waitForFinished(ProcessEndWaitMs)) {
            process.kill();
            process.waitForFinished(ProcessEndWaitMs);
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

// The stacks of every thread of a running process, written to the test's
// log when the process seems stuck, so that a rare hang shows where it
// waits; nothing without gdb or when gdb cannot attach.
inline void logThreadStacks(const QProcess &process, const char *why)
{
    const qint64 pid = process.processId();
    if (pid <= 0 || QStandardPaths::findExecutable(QStringLiteral("gdb")).isEmpty())
        return;
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-nx"), QStringLiteral("-batch"), QStringLiteral("-p"),
                                      QString::number(pid), QStringLiteral("-ex"),
                                      QStringLiteral("thread apply all bt")});
    if (!gdb.waitForFinished(ProcessEndWaitMs)) {
        gdb.kill();
        gdb.waitForFinished(ProcessEndWaitMs);
    }
    qWarning("%s: the threads of process %lld:\n%s", why, pid, gdb.readAll().constData());
}

// Waits up to timeoutMs (a shorter time only where a loop looks again) for a
// started process to end; true also when it already ended while a test's
// event loop ran (waitForFinished alone then answers false).
inline bool waitForEnd(QProcess &process, int timeoutMs = ProcessEndWaitMs)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(timeoutMs);
}

// Waits for a signalled calculator to end; a process that does not end has
// its threads logged and is killed, so that no stuck process outlives the
// test.
inline bool waitForSignalledEnd(QProcess &process)
{
    if (waitForEnd(process))
        return true;
    logThreadStacks(process, "the calculator did not end after the signal");
    process.kill();
    process.waitForFinished(ProcessEndWaitMs);
    return false;
}

// Ends a running calculator with a signal; true when it exits normally with 0.
inline bool endWithSignal(QProcess &process, int signalNumber)
{
    ::kill(pid_t(process.processId()), signalNumber);
    if (!waitForSignalledEnd(process))
        return false;
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    qWarning("the calculator ended after the signal with status %d and code %d",
             int(process.exitStatus()), process.exitCode());
    return false;
}

// Counts, by name, how often a file took its final name in a folder: an
// atomic save ends either in a rename onto the name or, for a new file, in
// linking an unnamed file there; both count once.
class FolderWrites
{
public:
    explicit FolderWrites(const QString &folder)
    {
        fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd >= 0)
            ::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_TO | IN_CREATE);
    }
    ~FolderWrites()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool isValid() const { return fd >= 0; }
    // Reads the events so far; the writes of name.
    int count(const QString &name)
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0) {
                    const QString file = QFile::decodeName(event->name);
                    if (event->mask & (IN_MOVED_TO | IN_CREATE))
                        writes[file] += 1;
                }
                at += qsizetype(sizeof(inotify_event)) + event->len;
            }
        }
        return writes.value(name);
    }

private:
    int fd = -1;
    QHash<QString, int> writes;
};
