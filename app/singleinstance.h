// The single-instance guard: one running process per data folder.
//
// A start of the program first offers its LaunchRequest to a running
// instance over a local socket; when that instance answers "accepted" the
// new process ends. Otherwise the process takes the marks of its data
// folder, held for the life of the process, each an flock:
//   - on the folder itself (FolderLock), which holds whatever the folder's
//     mode or mount, but which any user who may read the folder can hold
//     too: it counts only while a process of this user is shown to hold it;
//   - on the file "Quarkulator.lock" inside it (InstanceLock), which only
//     this user can open, but which another user may put there first where
//     the folder is open to them, and which a folder that takes no writes
//     cannot get;
//   - on a file for this data folder (named by its device and inode) in the
//     user's private lock folder (runtimefolder.h), a folder of this user
//     alone that no one else can enter, outside the data folder: a mark only
//     this user can make, also for a folder that takes no writes.
// A mark that a process of this user holds means the program runs: the
// start hands its launch over or is refused. A mark that cannot be had, or
// that someone who cannot be shown to be this user holds, is passed by: no
// other user can stop a start that has a private lock folder. Every mark
// that can be had is taken, so two starts agree on the marks they both
// reach; the private lock folder is one they both reach whatever other
// users hold or plant. Where none of the three can be had (another user
// holds the folder's lock and put a lock file there first, or the folder
// takes no writes, and the private lock folder cannot be used), the start
// is refused (Failed), told what is in the way (obstacles()): no other
// lock would keep a second copy out, as the runtime folder's is not shared
// by every start. Only without a data folder of this user does the runtime
// folder's lock guard, for the starts that share the runtime folder. Every
// lock is held through a read-only descriptor, so the folder can still be
// remounted read-only.
// The process then opens its channel and writes its address into its lock
// files (the private lock folder's and the data folder's; the runtime
// folder's where neither takes it); every later start's request is answered
// once and, when accepted and not seen among the last 1024 request ids,
// passed on through launchRequested. A start that finds a mark held hands
// its launch over at the address the holder recorded (so that a start with
// another runtime folder still reaches it) or at the runtime folder's
// socket; when neither answers within LockWaitMs it is refused (Refused),
// having written nothing.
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
// channel still starts, as the one instance; without a private runtime
// folder and without a data folder of this user it starts without a lock
// or a channel.
// All limits and time-outs are those of LaunchProtocol below; one timer
// aborts the connections that send no complete line in time. GUI thread
// only; the client side blocks with bounded waits before the event loop
// runs. Nothing throws: start() returns its outcome, the codec returns false
// for an invalid line.
#pragma once

#include "runtimefolder.h"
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
// The lock file of a data folder in the private lock folder: "data-folder-"
// + its device in hexadecimal + "-" + its inode + ".lock", so that every
// path to the folder names the same file.
QString privateLockFileName(const struct stat &dataFolder);
// True when a process of this user is shown to hold an flock on the file
// (or folder) described by file: the system's lock table (Linux,
// /proc/locks) names the process that took the lock, and that process runs
// as this user (real and effective user id, /proc/<pid>/status) and one of
// its own descriptors holds the lock (its "lock:" line in
// /proc/<pid>/fdinfo). A holder that cannot be shown so (no table, a
// process gone since it took the lock and handed the descriptor on, one
// whose entries cannot be read, another user's) is not this user's.
bool isFlockHeldByThisUser(const struct stat &file);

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
    // What kept the last try out when it found the lock held by another
    // user or could not be had (kind None otherwise, and without a path).
    const LockObstacle &keptOutBy() const { return obstacle; }

protected:
    DescriptorLock() = default;
    ~DescriptorLock() = default;
    // Opens the entry with flags (O_CLOEXEC added; a file is made with mode
    // 0600); the descriptor, or -1 when it cannot be opened, is no entry of
    // type (S_IFREG, S_IFDIR) or belongs to another user. When the entry
    // must lie in a private folder, it is opened through a descriptor of
    // that folder, which must be no link and a folder of this user that
    // group and others cannot enter. *opened: what was opened. On failure
    // the obstacle says what is in the way.
    int openOwnEntry(int flags, mode_t type, struct stat *opened);

    QString lockPath;
    bool inPrivateFolder = false;
    int handle = -1;
    LockObstacle obstacle;
};

// A lock file held by the process that owns something (a data folder, a
// runtime folder's channel) for its whole life, with the address at which
// that process takes launches written into it.
//
// The lock is an flock on a regular file of this user: opened without
// following links, refused when another user owns it or it is no regular
// file, and kept without access for group and others. It is held through a
// read-only descriptor (made when missing), so it can be taken in a folder
// that no longer takes writes and keeps no file of the folder open for
// writing; the address is written through a descriptor of its own that is
// closed again. The kernel drops the lock when the process ends, however it
// ends, so a killed holder never blocks the next start. The holder removes
// the file before it lets go; a taker that then finds the path naming
// another file tries again. The recorded address is only read from a file
// of this user that no one else may write, and whoever connects to it still
// checks the peer. Only processes of this user can open the file (it is
// made 0600 and kept so), so whoever holds it is of this user.
class InstanceLock : public DescriptorLock
{
public:
    enum class Attempt { Taken, Busy, Unavailable };

    InstanceLock() = default;
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // The lock file lies in a folder of this user alone: every open of it
    // goes through a descriptor of that folder, checked anew each time
    // (openOwnEntry).
    void setPathInPrivateFolder(const QString &path);

    // Takes the lock without waiting: Busy while another process holds it,
    // Unavailable when the file cannot be had (no path, a link, no regular
    // file, another user's file, a folder that can hold none, a folder that
    // is not private where one must be).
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
// held asks who holds it (isFlockHeldByThisUser): only a process shown to
// be of this user keeps it out. The kernel drops the lock when the holder
// ends, however it ends.
class FolderLock : public DescriptorLock
{
public:
    // Busy: a process of this user holds it; HeldByOther: a holder that
    // cannot be shown to be of this user (another user's process, one gone
    // since it took the lock, one that cannot be looked at).
    enum class Attempt { Taken, Busy, HeldByOther, Unavailable };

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
    // Refused: a mark of the data folder (or the runtime folder's lock,
    // guarding in its place) is held by a process of this user that could
    // not be reached: the program is already running. Failed: no lock that
    // only this user holds can be had (no mark of the data folder, or
    // without a data folder of this user the runtime folder's lock file);
    // obstacles() says what is in the way.
    enum StartResult { BecamePrimary = 0, Forwarded = 1, Failed = 2, Refused = 3 };

    // runtimeFolder: the private folder of the socket (empty: none);
    // dataFolder: the folder this process is to be the one writer of
    // (empty: the runtime folder's lock guards alone); lockFolder: the
    // user's private lock folder (no path: none, the data folder's own marks
    // guard alone; its obstacle is told where none of them can be had).
    explicit SingleInstance(const QString &runtimeFolder, const QString &dataFolder = QString(),
                            const LockFolder &lockFolder = LockFolder(), QObject *parent = nullptr);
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
    // A mark of the data folder: the lock of the folder itself, of its lock
    // file or of its file in the private lock folder.
    bool holdsDataFolderLock() const { return folderLock.isHeld() || dataLock.isHeld() || privateLock.isHeld(); }
    // Where the socket and the lock of serverName lie in the runtime folder
    // (the socket's path may be too long to be used); empty without a folder.
    QString socketPath(const QString &serverName) const;
    QString lockFilePath(const QString &serverName) const;
    // The data folder's lock file; empty without a data folder.
    QString dataFolderLockPath() const;
    // The data folder's lock file in the private lock folder; empty until a
    // start found a data folder of this user and a private lock folder.
    QString privateLockPath() const { return privateLock.path(); }
    // Where this instance takes launches: a socket path, "@" and an
    // abstract name, or empty without a channel.
    QString channelAddress() const { return listeningAddress; }
    // After a start that Failed: what kept each lock out, in the order the
    // locks are tried (the data folder's own, its lock file, its file in
    // the private lock folder, or the runtime folder's lock file).
    const QList<LockObstacle> &obstacles() const { return startObstacles; }

signals:
    void launchRequested(const LaunchRequest &request);

private:
    enum class Claim { Taken, Busy, Unavailable, NoLock };

    // The runtime folder's socket path of serverName when it fits a socket
    // address, else empty.
    QString usableSocketPath(const QString &serverName) const;
    // One try at the locks, without waiting: every mark of the data folder
    // (the folder, its lock file, its file in the private lock folder) when
    // ownDataFolder, else the runtime folder's. Busy leaves none held;
    // Unavailable notes the obstacles; NoLock: there is no lock to take at
    // all (neither a data folder of this user nor a runtime folder).
    Claim claimLocks(bool ownDataFolder);
    // Lets go of the data folder's marks; each file goes while the folder
    // is still locked.
    void releaseDataFolderLocks();
    // Hands the launch to whoever holds a lock: at the addresses recorded in
    // the lock files, then at the runtime socket.
    bool reachHolder(const QString &runtimeSocket, const LaunchRequest &request);
    // Writes the channel's address where later starts look for it: the lock
    // files of the data folder that are held, else the runtime folder's
    // (taken for it).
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
    LockFolder lockFolder;
    QList<LockObstacle> startObstacles;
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
    InstanceLock privateLock;
    QSet<QString> seenIds;
    QStringList idOrder;
};
