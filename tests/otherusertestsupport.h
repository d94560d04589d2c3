// Another local user for the tests of what a user may do to another's
// program: the user "nobody", a forked child that becomes it for good, a
// file it put into a folder open to all, and a flood of its connections to an abstract socket (which any local user can
// see in /proc/net/unix and connect to). Becoming another user needs root;
// the tests skip, saying so, where it is missing. Header-only, Qt Core.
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
