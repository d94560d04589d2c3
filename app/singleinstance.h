// The single-instance guard: one running process per data folder.
//
// A start of the program first offers its LaunchRequest to a running
// instance over a local socket; when that instance answers "accepted" the
// new process ends. Otherwise the process takes the locks of its data
// folder, held for the life of the process: an flock on the folder itself
// (FolderLock), which holds whatever the folder's mode, and one on the file
// "Quarkulator.lock" inside it (InstanceLock), which no other user can take
// and which records the address of the channel. Every lock is held through
// a read-only descriptor, so the folder can still be remounted read-only.
// The process then opens its channel and writes its address into the lock
// file (into the runtime folder's lock file where the data folder cannot
// hold one); every later start's request is answered once and, when
// accepted and not seen among the last 1024 request ids, passed on through
// launchRequested. A start that finds a lock held hands its launch over at
// the address the holder recorded (so that a start with another runtime
// folder still reaches it) or at the runtime folder's socket; when neither
// answers within LockWaitMs it is refused (Refused), having written
// nothing. A lock on the folder that another user holds blocks nothing:
// the file's lock guards in its place. Where the data folder can take no
// lock at all (a folder of another user), the runtime folder's lock guards
// instead, as it records the address the same way.
//
// The channel: one request line from the new process, one reply line
// ("accepted", "shutting-down" or "invalid") from the running instance, then
// the server disconnects. The socket lives in the user's private runtime
// folder (runtimefolder.h) when its path fits a socket address; otherwise,
// on Linux, it is an abstract socket of a random name, which any local user
// can see and connect to. Both ends check that the peer runs as the same
// user: the server does so as it accepts, before anything is made for the
// connection, and closes a foreign one at once, so that a peer of another
// user that connects in a loop costs it next to nothing; a peer of another
// user is treated as absent. A process that holds its lock but can make no
// channel still starts, as the one instance; without a private folder and
// without a data folder lock it starts without a channel.
// All limits and time-outs are those of LaunchProtocol below; one timer
// aborts the connections that send no complete line in time. GUI thread
// only; the client side blocks with bounded waits before the event loop
// runs. Nothing throws: start() returns its outcome, the codec returns false
// for an invalid line.
#pragma once

#include "shell/localchannel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QObject>
#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <sys/stat.h>

namespace LaunchProtocol {
// A request line longer than this is invalid; the server's read buffer holds one byte more.
constexpr qsizetype MaxLineBytes = 16384;
constexpr qsizetype ServerReadBufferBytes = MaxLineBytes + 1;
constexpr qsizetype ClientReadBufferBytes = 256;
// The longest request id, in characters.
constexpr qsizetype MaxIdCharacters = 128;
constexpr int ConnectTimeoutMs = 250;
constexpr int WriteTimeoutMs = 250;
constexpr int ReplyTimeoutMs = 750;
// A connection that sends no complete line is aborted after this.
constexpr int ServerAbortMs = 2000;
// How long a start keeps trying to reach the instance or take the lock, and how often.
constexpr int LockWaitMs = 5000;
constexpr int LockRetryMs = 25;
// The longest channel address a lock file may record, in bytes.
constexpr qsizetype MaxAddressBytes = 4096;
// How many accepted request ids are remembered against duplicates.
constexpr qsizetype RememberedIds = 1024;
} // namespace LaunchProtocol

// A forwarded launch: the launching environment's activation token and
// startup-notification id (raw bytes, empty when absent) and a request id.
struct LaunchRequest {
    QByteArray token;
    QByteArray startupId;
    QString id;

    // Empty token and startup id, a fresh request id.
    LaunchRequest();
    // This process's launch: "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID" and a fresh id.
    static LaunchRequest fromEnvironment();
};
Q_DECLARE_METATYPE(LaunchRequest)

// A fresh request id: a random UUID as 32 lower-case hexadecimal digits.
QString newLaunchRequestId();
// The request line of a request, "\n" included.
QByteArray encodeLaunchRequest(const LaunchRequest &request);
// Fills request from one line; false (request untouched) for an invalid line.
bool decodeLaunchRequest(QByteArrayView line, LaunchRequest *request);

// "quarkulator-single-instance-" + 24 hex digits of SHA-1 over
// executable path + "|" + application data folder.
QString singleInstanceServerNameFor(const QString &executablePath, const QString &dataFolder);
// The server name of this installation and data folder.
QString singleInstanceServerName();
// "quarkulator-instance-" + the SHA-256 hex of the server name + ".lock".
QString singleInstanceLockFileName(const QString &serverName);
// The lock file inside a data folder: "Quarkulator.lock".
QString dataFolderLockFileName();

// An flock held through one descriptor of an entry of this user (a file or
// a folder) for as long as its holder wants it; the base of the two locks
// below, which say how they are taken and let go.
class DescriptorLock
{
public:
    DescriptorLock(const DescriptorLock &) = delete;
    DescriptorLock &operator=(const DescriptorLock &) = delete;

    // The entry to lock; empty: there is no lock to take.
    void setPath(const QString &path);
    const QString &path() const { return lockPath; }
    bool isHeld() const { return handle >= 0; }

protected:
    DescriptorLock() = default;
    ~DescriptorLock() = default;
    // Opens the entry with flags (O_CLOEXEC added); the descriptor, or -1
    // when it cannot be opened, is no entry of type (S_IFREG, S_IFDIR) or
    // belongs to another user. *opened: what was opened.
    int openOwnEntry(int flags, mode_t type, struct stat *opened) const;

    QString lockPath;
    int handle = -1;
};

// A lock file held by the process that owns something (a data folder, a
// runtime folder's channel) for its whole life, with the address at which
// that process takes launches written into it.
//
// The lock is an flock on a regular file of this user: opened without
// following links, refused when another user owns it or it is no regular
// file, and kept without write access for group and others. It is held
// through a read-only descriptor (made when missing), so it can be taken in
// a folder that no longer takes writes and keeps no file of the folder open
// for writing; the address is written through a descriptor of its own that
// is closed again. The kernel drops the lock when the process ends, however
// it ends, so a killed holder never blocks the next start. The holder
// removes the file before it lets go; a taker that then finds the path
// naming another file tries again. The recorded address is only read from a
// file of this user that no one else may write, and whoever connects to it
// still checks the peer.
class InstanceLock : public DescriptorLock
{
public:
    enum class Attempt { Taken, Busy, Unavailable };

    InstanceLock() = default;
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // Takes the lock without waiting: Busy while another process holds it,
    // Unavailable when the file cannot be had (no path, a link, no regular
    // file, another user's file, a folder that can hold none).
    Attempt tryTake();
    // The holder records where it listens (a socket path, or "@" and an
    // abstract socket's name); false when the file cannot be written (a
    // folder that takes no writes).
    bool recordAddress(const QString &address);
    // The address the holder recorded; empty when none is recorded or the
    // file is not this user's alone.
    QString recordedAddress() const;
    // Removes the file and lets go of the lock; nothing when not held.
    void release();
};

// The lock of a folder itself: an flock on a read-only descriptor of the
// folder, taken whatever the folder's mode (read-only, on a read-only mount,
// open to others) and leaving nothing in it. Only a folder of this user is
// locked (a link to one is followed: the user may keep the data elsewhere).
// Any user who may read the folder can lock it too, so a taker that finds it
// held asks the system's lock table who holds it (Linux, /proc/locks): a
// holder of another user is told apart from a process of this user. The
// kernel drops the lock when the holder ends, however it ends.
class FolderLock : public DescriptorLock
{
public:
    // HeldByOtherUser: a process of another user holds it; Busy: a process
    // of this user, or one that cannot be told.
    enum class Attempt { Taken, Busy, HeldByOtherUser, Unavailable };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock without waiting; Unavailable when there is no folder of
    // this user at the path.
    Attempt tryTake();
    // Lets go of the lock; nothing when not held.
    void release();
};

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Refused: a lock of the data folder (or the runtime folder's lock,
    // guarding in its place) is held by a process of this user that could
    // not be reached: the program is already running. Failed: no lock can be
    // had at all (the runtime folder's lock file, guarding alone, cannot be).
    enum StartResult { BecamePrimary = 0, Forwarded = 1, Failed = 2, Refused = 3 };

    // runtimeFolder: the private folder of the socket (empty: none);
    // dataFolder: the folder this process is to be the one writer of
    // (empty: the runtime folder's lock guards alone).
    explicit SingleInstance(const QString &runtimeFolder, const QString &dataFolder = QString(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Forwards request to a running instance (Forwarded), or takes the lock
    // and listens where it can (BecamePrimary), or neither within
    // LockWaitMs (Refused, Failed).
    int start(const QString &serverName, const LaunchRequest &request);
    // True only when a running instance of this user answered "accepted" at
    // the runtime folder's socket.
    bool sendToRunningInstance(const QString &serverName, const LaunchRequest &request);
    // The same at an address: a socket path, or "@" and an abstract name.
    bool sendTo(const QString &address, const LaunchRequest &request);
    static QByteArray encodeRequest(const LaunchRequest &request) { return encodeLaunchRequest(request); }
    static bool decodeRequest(QByteArrayView line, LaunchRequest *request)
    {
        return decodeLaunchRequest(line, request);
    }
    // Stops taking launches; the lock stays held, so that no other start
    // takes the data folder while this process still writes to it.
    void stopListening();
    // Stops listening and releases the lock (its file goes).
    void close();

    bool isListening() const { return server.isListening(); }
    bool holdsLock() const { return runtimeLock.isHeld() || holdsDataFolderLock(); }
    // The lock of the data folder itself or of its lock file.
    bool holdsDataFolderLock() const { return folderLock.isHeld() || dataLock.isHeld(); }
    // Where the socket and the lock of serverName lie in the runtime folder
    // (the socket's path may be too long to be used); empty without a folder.
    QString socketPath(const QString &serverName) const;
    QString lockFilePath(const QString &serverName) const;
    // The data folder's lock file; empty without a data folder.
    QString dataFolderLockPath() const;
    // Where this instance takes launches: a socket path, "@" and an
    // abstract name, or empty without a channel.
    QString channelAddress() const { return listeningAddress; }

signals:
    void launchRequested(const LaunchRequest &request);

private:
    enum class Claim { Taken, Busy, Unavailable, NoLock };

    // The runtime folder's socket path of serverName when it fits a socket
    // address, else empty.
    QString usableSocketPath(const QString &serverName) const;
    // One try at the locks, without waiting: the data folder's (the folder,
    // then its file) when ownDataFolder, else the runtime folder's. Busy
    // leaves none held; NoLock: there is no lock to take at all.
    Claim claimLocks(bool ownDataFolder);
    // Hands the launch to whoever holds a lock: at the addresses recorded in
    // the lock files, then at the runtime socket.
    bool reachHolder(const QString &runtimeSocket, const LaunchRequest &request);
    // Writes the channel's address where later starts look for it: the data
    // folder's lock file, else the runtime folder's (taken for it).
    void recordChannelAddress();
    // Listens at the runtime socket, else at an abstract socket; sets
    // listeningAddress (empty when no channel could be made). True when a
    // running instance took the launch at the runtime socket instead.
    bool openChannel(const QString &runtimeSocket, const LaunchRequest &request);
    void acceptConnections();
    void answer(LocalConnection *connection);
    // Aborts the connections whose time for a line is up and waits for the next.
    void abortLateConnections();
    // Records an accepted id; false when it was seen already.
    bool rememberId(const QString &id);

    QString folder;
    QString dataFolder;
    LocalServer server;
    QString listeningAddress;
    // Connections not yet answered, in the order they came (so by deadline),
    // and the one timer that aborts them when their time is up.
    struct WaitingConnection {
        QPointer<LocalConnection> connection;
        QDeadlineTimer deadline;
    };
    QList<WaitingConnection> waiting;
    QTimer abortTimer;
    InstanceLock runtimeLock;
    FolderLock folderLock;
    InstanceLock dataLock;
    QSet<QString> seenIds;
    QStringList idOrder;
};
