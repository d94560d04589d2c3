// Another local user for the tests of what a user may do to another's
// program: the user "nobody", a forked child that becomes it for good, a
// file it put into a folder open to all, an flock it holds (or one of this
// user's, for comparison), an flock it took and handed on to a child of its
// own before it ended, and a flood of its connections to an
// abstract socket (which any local user can see in /proc/net/unix and
// connect to). Becoming another user needs root; the tests skip, saying so,
// where it is missing. Header-only, Qt Core.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// The user "nobody"; found only when it exists and is not this process's user.
struct OtherUser {
    uid_t uid = 0;
    gid_t gid = 0;
    bool found = false;
};

inline OtherUser nobody()
{
    OtherUser user;
    if (const passwd *entry = ::getpwnam("nobody")) {
        user.uid = entry->pw_uid;
        user.gid = entry->pw_gid;
        user.found = user.uid != ::geteuid();
    }
    return user;
}

// True when this process may become user (root, and the user exists).
inline bool canBecome(const OtherUser &user) { return ::geteuid() == 0 && user.found; }

// In a forked child: becomes user for good; false when that fails.
inline bool becomeUser(const OtherUser &user)
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0 && ::getuid() == user.uid;
}

// A file that another user put at a path (made here, then given to them),
// and whether it is still as they left it.
class PlantedFile
{
public:
    PlantedFile(const QString &path, const OtherUser &user, const QByteArray &content)
        : filePath(path), owner(user.uid), text(content)
    {
        QFile file(path);
        planted = file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        file.close();
        planted = planted && ::chown(QFile::encodeName(path).constData(), user.uid, user.gid) == 0;
    }
    bool isPlanted() const { return planted; }
    // The same owner and the same bytes.
    bool isUntouched() const
    {
        struct stat info {};
        QFile file(filePath);
        return ::lstat(QFile::encodeName(filePath).constData(), &info) == 0 && info.st_uid == owner
               && file.open(QIODevice::ReadOnly) && file.readAll() == text;
    }

private:
    QString filePath;
    uid_t owner;
    QByteArray text;
    bool planted = false;
};

// A child process that holds an flock on a path (file or folder), as
// another user when one is given, until the object goes.
class FlockHolder
{
public:
    explicit FlockHolder(const QString &path, const OtherUser *asUser = nullptr)
    {
        const QByteArray encoded = QFile::encodeName(path);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            const int fd = asUser && !becomeUser(*asUser) ? -1 : ::open(encoded.constData(), O_RDONLY);
            const char go = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            if (::write(ready[1], &go, 1) != 1 || !go)
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char go = 0;
        held = child > 0 && ::read(ready[0], &go, 1) == 1 && go == 1;
        ::close(ready[0]);
    }
    ~FlockHolder() { letGo(); }
    FlockHolder(const FlockHolder &) = delete;
    FlockHolder &operator=(const FlockHolder &) = delete;

    bool holds() const { return held; }
    // Ends the child; its lock goes with it.
    void letGo()
    {
        if (child > 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        child = -1;
        held = false;
    }

private:
    pid_t child = -1;
    bool held = false;
};

// An flock on a path (a file or a folder) that a process of another user
// took, then handed on to a child it forked before it ended itself: the
// system's lock table (/proc/locks) names the process that took the lock,
// which no longer exists, while the child holds it. The child lets go when
// the object goes (its end of a pipe closes) or after MaxSeconds.
class HandedOnFlock
{
public:
    static constexpr int MaxSeconds = 600;

    HandedOnFlock(const QString &path, const OtherUser &user)
    {
        const QByteArray encoded = QFile::encodeName(path);
        int report[2], stop[2];
        if (::pipe2(report, O_CLOEXEC) != 0)
            return;
        if (::pipe2(stop, O_CLOEXEC) != 0) {
            ::close(report[0]);
            ::close(report[1]);
            return;
        }
        const pid_t locker = ::fork();
        if (locker == 0) {
            ::close(report[0]);
            ::close(stop[1]);
            takeAndHandOn(user, encoded, report[1], stop[0]);
        }
        ::close(report[1]);
        ::close(stop[0]);
        stopWrite = stop[1];
        reportRead = report[0];
        int status = 0;
        const bool lockerEnded = locker > 0 && ::waitpid(locker, &status, 0) == locker && WIFEXITED(status)
                                 && WEXITSTATUS(status) == 0;
        // The child says once it holds the lock alone.
        held = lockerEnded && readReport() == 'h';
    }
    ~HandedOnFlock() { letGo(); }
    HandedOnFlock(const HandedOnFlock &) = delete;
    HandedOnFlock &operator=(const HandedOnFlock &) = delete;

    // The child holds the lock and the process that took it has ended.
    bool holds() const { return held; }
    // The child lets go of the lock and says so before it ends.
    void letGo()
    {
        if (stopWrite >= 0) {
            ::close(stopWrite);
            stopWrite = -1;
            if (held)
                (void)readReport();
        }
        if (reportRead >= 0)
            ::close(reportRead);
        reportRead = -1;
        held = false;
    }

private:
    // One byte from the child, or 0 when none came within ten seconds.
    char readReport() const
    {
        char byte = 0;
        pollfd waiting{reportRead, POLLIN, 0};
        return ::poll(&waiting, 1, 10000) == 1 && ::read(reportRead, &byte, 1) == 1 ? byte : 0;
    }

    // The process that takes the lock: becomes user, locks, forks the child
    // that keeps the descriptor and ends. Only async-signal-safe calls.
    [[noreturn]] static void takeAndHandOn(const OtherUser &user, const QByteArray &path, int report, int stop)
    {
        if (!becomeUser(user))
            ::_exit(4);
        const int fd = ::open(path.constData(), O_RDONLY);
        if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0)
            ::_exit(3);
        const pid_t child = ::fork();
        if (child < 0)
            ::_exit(2);
        if (child > 0)
            ::_exit(0);
        // The child holds the lock until told to stop.
        const char holding = 'h';
        if (::write(report, &holding, 1) != 1)
            ::_exit(1);
        pollfd stopped{stop, POLLIN, 0};
        (void)::poll(&stopped, 1, MaxSeconds * 1000);
        ::close(fd);
        const char done = 'd';
        (void)::write(report, &done, 1);
        ::_exit(0);
    }

    int stopWrite = -1;
    int reportRead = -1;
    bool held = false;
};

// Processes of another user, each connecting to an abstract socket and
// closing the connection again in a loop, as fast as it can. Each stops by
// itself after MaxSeconds or MaxAttempts, or when the flood is stopped (its
// end of a pipe closes); the children are reaped by stop() or the
// destructor. Only async-signal-safe calls run in the children.
class ForeignConnectionFlood
{
public:
    static constexpr int MaxSeconds = 120;
    static constexpr long MaxAttempts = 50000000;

    ForeignConnectionFlood(const OtherUser &user, const QByteArray &abstractName, int processes)
    {
        Q_ASSERT(processes > 0 && abstractName.size() + 1 < qsizetype(sizeof(sockaddr_un{}.sun_path)));
        int stop[2];
        if (::pipe2(stop, O_CLOEXEC) != 0)
            return;
        stopWrite = stop[1];
        for (int i = 0; i < processes; ++i) {
            int result[2];
            if (::pipe2(result, O_CLOEXEC) != 0)
                break;
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(stop[1]);
                ::close(result[0]);
                flood(user, abstractName, stop[0], result[1]);
            }
            ::close(result[1]);
            if (pid < 0) {
                ::close(result[0]);
                break;
            }
            children.append({pid, result[0]});
        }
        ::close(stop[0]);
        // Each child says once it runs as the other user.
        started = children.size() == processes;
        for (const Child &child : std::as_const(children)) {
            char ready = 0;
            pollfd waiting{child.result, POLLIN, 0};
            started = started && ::poll(&waiting, 1, 10000) == 1 && ::read(child.result, &ready, 1) == 1
                      && ready == 'r';
        }
    }
    ~ForeignConnectionFlood() { stop(); }
    ForeignConnectionFlood(const ForeignConnectionFlood &) = delete;
    ForeignConnectionFlood &operator=(const ForeignConnectionFlood &) = delete;

    // Every child runs as the other user.
    bool isRunning() const { return started; }

    // Stops the children; the connections they made in all, or -1 when one
    // of them failed or did not report.
    qint64 stop()
    {
        if (stopWrite < 0)
            return connections;
        ::close(stopWrite);
        stopWrite = -1;
        for (const Child &child : std::as_const(children)) {
            long made = -1;
            pollfd waiting{child.result, POLLIN, 0};
            const bool reported = ::poll(&waiting, 1, 10000) == 1
                                  && ::read(child.result, &made, sizeof made) == ssize_t(sizeof made);
            if (!reported)
                ::kill(child.pid, SIGKILL);
            int status = 0;
            ::waitpid(child.pid, &status, 0);
            ::close(child.result);
            if (!reported || made < 0 || connections < 0)
                connections = -1;
            else
                connections += made;
        }
        children.clear();
        return connections;
    }

private:
    struct Child {
        pid_t pid;
        int result;
    };

    // The child's loop; reports the connections made on result and ends the process.
    [[noreturn]] static void flood(const OtherUser &user, const QByteArray &name, int stop, int result)
    {
        if (!becomeUser(user))
            ::_exit(4);
        const char ready = 'r';
        if (::write(result, &ready, 1) != 1)
            ::_exit(3);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path + 1, name.constData(), size_t(name.size()));
        const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(name.size()));
        timespec begun{}, now{};
        ::clock_gettime(CLOCK_MONOTONIC, &begun);
        long made = 0;
        for (long attempt = 0; attempt < MaxAttempts; ++attempt) {
            pollfd stopped{stop, POLLIN, 0};
            if (::poll(&stopped, 1, 0) != 0)
                break;
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            if (now.tv_sec - begun.tv_sec >= MaxSeconds)
                break;
            // Non-blocking: a full queue is tried again at once rather than waited on.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
                ::_exit(2);
            if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0)
                ++made;
            ::close(fd);
        }
        if (::write(result, &made, sizeof made) != ssize_t(sizeof made))
            ::_exit(1);
        ::_exit(0);
    }

    QList<Child> children;
    int stopWrite = -1;
    bool started = false;
    qint64 connections = 0;
};
