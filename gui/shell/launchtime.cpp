// The launch time: process creation (from /proc) to main.
#include "launchtime.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <atomic>
#include <ctime>
#include <unistd.h>

namespace {
std::atomic<qint64> launchToMain{-1};
} // namespace

void recordLaunchToMain()
{
    // The process start time is field 22 of /proc/self/stat, in clock ticks
    // since boot; the boot-relative clock gives "now" on the same scale.
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    // Field 3 is the first after the command name; field 22 is index 19.
    if (fields.size() < 20)
        return;
    bool ok = false;
    const qint64 ticks = fields.at(19).toLongLong(&ok);
    const long hz = ::sysconf(_SC_CLK_TCK);
    timespec now{};
    if (!ok || hz <= 0 || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return;
    const qint64 created = ticks * (1000000000LL / hz);
    const qint64 current = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    if (current >= created)
        launchToMain.store(current - created);
}

qint64 launchToMainNanoseconds() { return launchToMain.load(); }
