// The single-instance guard: one running process per data folder.
//
// A start of the program first offers its LaunchRequest to a running
// instance over a local socket; when that instance answers "accepted" the
// new process ends. Otherwise the process takes the lock of its data folder
// (an flock on a file inside it, held for the life of the process, see
// InstanceLock), opens its channel and writes the channel's address into the
// lock file; every later start's request is answered once and, when accepted
// and not seen among the last 1024 request ids, passed on through
// launchRequested. A start that finds the data folder's lock held hands its
// launch over at the address the holder recorded (so that a start with
// another runtime folder still reaches it) or at the runtime folder's
// socket; when neither answers within LockWaitMs it is refused (Refused),
// having written nothing. Where the data folder can take no lock (a folder
// of another user, a read-only folder without the file), the runtime
// folder's lock guards instead, as it records the address the same way.
//
// The channel: one request line from the new process, one reply line
// ("accepted", "shutting-down" or "invalid") from the running instance, then
// the server disconnects. The socket lives in the user's private runtime
// folder (runtimefolder.h) when its path fits a socket address; otherwise,
// on Linux, it is an abstract socket of a random name. Both ends check that
// the peer runs as the same user, and a peer of another user is treated as
// absent. A process that holds its lock but can make no channel still
// starts, as the one instance; without a private folder and without a data
// folder lock it starts without a channel.
// All limits and time-outs are those of LaunchProtocol below. GUI thread
// only; the client side blocks with bounded waits before the event loop runs.
// Nothing throws: start() returns its outcome, the codec returns false for
// an invalid line.
#pragma once

#include "shell/localchannel.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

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

// A lock file held by the process that owns something (a data folder, a
// runtime folder's channel) for its whole life, with the address at which
// that process takes launches written into it.
//
// The lock is an flock on a regular file of this user: opened without
// following links, refused when another user owns it or it is no regular
// file, and kept without write access for group and others. The kernel drops
// the lock when the process ends, however it ends, so a killed holder never
// blocks the next start. The holder removes the file before it lets go; a
// taker that then finds the path naming another file tries again. The
// recorded address is only read from a file of this user that no one else
// may write, and whoever connects to it still checks the peer.
class InstanceLock
{
public:
    enum class Attempt { Taken, Busy, Unavailable };

    InstanceLock() = default;
    ~InstanceLock() { release(); }
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // The lock file's path; empty: there is no lock to take.
    void setPath(const QString &path);
    const QString &path() const { return filePath; }
    bool isHeld() const { return handle >= 0; }
    // Takes the lock without waiting: Busy while another process holds it,
    // Unavailable when the file cannot be had (no path, a link, no regular
    // file, another user's file, a folder that can hold none).
    Attempt tryTake();
    // The holder records where it listens (a socket path, or "@" and an
    // abstract socket's name); false when the file cannot be written.
    bool recordAddress(const QString &address);
    // The address the holder recorded; empty when none is recorded or the
    // file is not this user's alone.
    QString recordedAddress() const;
    // Removes the file and lets go of the lock; nothing when not held.
    void release();

private:
    QString filePath;
    int handle = -1;
};

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // Refused: the data folder's lock is held by a process that could not
    // be reached. Failed: the runtime folder's lock, guarding in its place,
    // is held by one that could not be reached, or its file cannot be had.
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
    bool holdsLock() const { return runtimeLock.isHeld() || dataLock.isHeld(); }
    bool holdsDataFolderLock() const { return dataLock.isHeld(); }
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
    // The runtime folder's socket path of serverName when it fits a socket
    // address, else empty.
    QString usableSocketPath(const QString &serverName) const;
    // Listens at the runtime socket, else at an abstract socket; sets
    // listeningAddress (empty when no channel could be made). True when a
    // running instance took the launch at the runtime socket instead.
    bool openChannel(const QString &runtimeSocket, const LaunchRequest &request);
    void acceptConnections();
    void answer(LocalConnection *connection);
    // Records an accepted id; false when it was seen already.
    bool rememberId(const QString &id);

    QString folder;
    QString dataFolder;
    LocalServer server;
    QString listeningAddress;
    InstanceLock runtimeLock;
    InstanceLock dataLock;
    QSet<QString> seenIds;
    QStringList idOrder;
};
