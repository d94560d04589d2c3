// The single-instance guard: one running process per user and installation.
//
// A start of the program first offers its LaunchRequest to a running
// instance over a local socket; when that instance answers "accepted" the
// new process ends. Otherwise the process takes an exclusive lock (an flock
// held for the life of the process) and listens; every later start's request
// is answered once and, when accepted and not seen among the last 1024
// request ids, passed on through launchRequested.
//
// The channel: one request line from the new process, one reply line
// ("accepted", "shutting-down" or "invalid") from the running instance, then
// the server disconnects. Socket and lock live in the user's private runtime
// folder (runtimefolder.h); both ends check that the peer runs as the same
// user, and a peer of another user is treated as absent. Without a private
// folder the process starts as the primary instance without a channel.
// All limits and time-outs are those of LaunchProtocol below. GUI thread
// only; the client side blocks with bounded waits before the event loop runs.
// Nothing throws: start() returns its outcome, the codec returns false for
// an invalid line.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocalServer>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QLocalSocket;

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

class SingleInstance : public QObject
{
    Q_OBJECT

public:
    enum StartResult { BecamePrimary = 0, Forwarded = 1, Failed = 2 };

    // runtimeFolder: the private folder of socket and lock (empty: none).
    explicit SingleInstance(const QString &runtimeFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Forwards request to a running instance (Forwarded), or takes the lock
    // and listens (BecamePrimary), or neither within LockWaitMs (Failed).
    int start(const QString &serverName, const LaunchRequest &request);
    // True only when a running instance of this user answered "accepted".
    bool sendToRunningInstance(const QString &serverName, const LaunchRequest &request);
    static QByteArray encodeRequest(const LaunchRequest &request) { return encodeLaunchRequest(request); }
    static bool decodeRequest(QByteArrayView line, LaunchRequest *request)
    {
        return decodeLaunchRequest(line, request);
    }
    // Stops listening and releases the lock (its file goes).
    void close();

    bool isListening() const { return server.isListening(); }
    bool holdsLock() const { return lockHandle >= 0; }
    // Where the socket and the lock of serverName lie; empty without a folder.
    QString socketPath(const QString &serverName) const;
    QString lockFilePath(const QString &serverName) const;

signals:
    void launchRequested(const LaunchRequest &request);

private:
    enum class LockAttempt { Taken, Busy, Failed };
    LockAttempt tryLock(const QString &path);
    void releaseLock();
    void acceptConnections();
    void answer(QLocalSocket *socket);
    // Records an accepted id; false when it was seen already.
    bool rememberId(const QString &id);

    QString folder;
    QLocalServer server;
    int lockHandle = -1;
    QString heldLockPath;
    QSet<QString> seenIds;
    QStringList idOrder;
};
