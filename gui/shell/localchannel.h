// Local stream sockets of this user's processes, on POSIX AF_UNIX sockets
// with Qt Core only: a listening server and its accepted connections driven
// by the event loop, and a blocking client for use before the event loop
// runs (or before the application object exists).
//
// An address is a socket path or, on Linux, an abstract name (no file; the
// name's bytes follow a zero byte, the address length counts exactly them,
// as every other program on Linux writes it). It is given as text (a path
// in the file names' encoding, a name in UTF-8) or as its raw bytes, taken
// as they are. Either leaves one byte of the socket address's path field
// free, for the path's final zero byte or the name's leading one (107 bytes
// at most on Linux); a path holds no zero byte. A path socket is made with
// access for this user only (mode 0600, set before it listens) and is
// removed when the server closes, unless another socket has taken its place
// by then. Abstract sockets have no access bits: who is at the other end is
// the caller's to check.
//
// Every descriptor is made close-on-exec and non-blocking, and each has one
// owner that closes it on every path (LocalServer, LocalConnection,
// LocalClient). A system call cut short by a signal is repeated; a write to
// a peer that has gone raises no SIGPIPE. A connection reads at most its
// read limit ahead and then waits until the owner takes bytes out; the
// client waits at most the time-out it is given for each step.
//
// Nothing throws: failures come back as a LocalChannelError (None on
// success). A LocalServer and its connections belong to the thread that made
// the server and are driven by its event loop; a LocalClient belongs to the
// thread that uses it and needs no event loop.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <sys/types.h>

class QSocketNotifier;

enum class LocalChannelError {
    None,
    // The address cannot be used: too long, empty, or abstract where there are none.
    BadAddress,
    // Nothing listens there (no such file, or no one behind it).
    NotFound,
    // Listening: the address is taken (a file at the path, or the abstract name).
    AddressInUse,
    // The step did not complete within its time-out.
    TimedOut,
    // The peer closed the connection before the step completed.
    PeerClosed,
    // A line did not end within the byte limit it was given.
    LineTooLong,
    // Any other failure of the system.
    SystemError,
};

// Where a local socket listens: a socket path or an abstract name.
class LocalAddress
{
public:
    static LocalAddress path(const QString &path);
    static LocalAddress abstractName(const QString &name);
    // The same from the address's raw bytes (a bus address may name bytes
    // that are no text in any encoding).
    static LocalAddress pathBytes(QByteArrayView path);
    static LocalAddress abstractNameBytes(QByteArrayView name);

    bool isAbstract() const { return abstract; }
    const QByteArray &bytes() const { return encoded; }
    // False when empty, too long for a socket address, or abstract off Linux.
    bool isUsable() const;

private:
    QByteArray encoded;
    bool abstract = false;
};

// One accepted connection of a LocalServer: reads ahead up to its read limit
// and says so with readyRead; writes are queued and sent as the peer takes
// them. disconnected is emitted once, when the connection ends by either
// side; the descriptor is closed by then. Created by LocalServer only.
class LocalConnection : public QObject
{
    Q_OBJECT

public:
    ~LocalConnection() override;
    LocalConnection(const LocalConnection &) = delete;
    LocalConnection &operator=(const LocalConnection &) = delete;

    // The descriptor while the connection is open, else -1.
    int descriptor() const { return fd; }
    bool isOpen() const { return fd >= 0; }
    // At most this many bytes are read ahead; at least one.
    void setReadLimit(qsizetype bytes);
    qsizetype bytesAvailable() const { return readBuffer.size(); }
    bool canReadLine() const { return readBuffer.contains('\n'); }
    // Takes the bytes up to and including the first line feed, at most
    // maxBytes of them; without a line feed among them, takes none.
    QByteArray readLine(qsizetype maxBytes);
    // Queues bytes for the peer; false when the connection is no longer open.
    bool write(QByteArrayView bytes);
    // Ends the connection once the queued bytes are sent.
    void disconnectFromPeer();
    // Ends the connection now, dropping what is queued.
    void abort();

signals:
    void readyRead();
    void disconnected();

private:
    friend class LocalServer;
    LocalConnection(int descriptor, QObject *parent);

    void readAvailable();
    void writeQueued();
    // Closes the descriptor and emits disconnected, once.
    void finish();

    int fd = -1;
    qsizetype readLimit = 4096;
    QByteArray readBuffer;
    QByteArray writeBuffer;
    // The peer sends no more.
    bool peerEnded = false;
    // Ends once the queued bytes are sent.
    bool closing = false;
    QSocketNotifier *readNotifier = nullptr;
    QSocketNotifier *writeNotifier = nullptr;
};

// A listening local socket. Each incoming connection is accepted as the
// event loop reports it, becomes a LocalConnection child of the server and
// waits in a queue for nextPendingConnection; newConnection tells that the
// queue is not empty. A server with an accept filter asks it first, with the
// bare descriptor: a connection it turns away is closed at once, before
// anything is made for it, so that a peer that connects in a loop costs the
// server no more than the accept. Each turn of the event loop accepts a
// bounded number of connections, so that a stream of them never holds the
// loop.
class LocalServer : public QObject
{
    Q_OBJECT

public:
    // Whether the connection on a freshly accepted descriptor is taken; it
    // must not keep, read or close the descriptor.
    using AcceptFilter = bool (*)(int descriptor);

    explicit LocalServer(QObject *parent = nullptr);
    ~LocalServer() override;

    // The filter of later connections; null takes every connection.
    void setAcceptFilter(AcceptFilter filter) { acceptFilter = filter; }

    // Listens at address; a path socket gets mode 0600 before it listens.
    // AddressInUse when something is at the path or the name is taken.
    LocalChannelError listen(const LocalAddress &address);
    bool isListening() const { return fd >= 0; }
    // Stops listening, deletes the connections not yet taken and removes
    // the socket file this server made.
    void close();
    // The next accepted connection (the caller takes it; it stays the
    // server's child unless reparented), or null.
    LocalConnection *nextPendingConnection();

    // Removes the socket file at path (one left by a process that died).
    static bool removeSocketFile(const QString &path);

signals:
    void newConnection();

private:
    void acceptPending();

    AcceptFilter acceptFilter = nullptr;
    int fd = -1;
    QByteArray socketFile;
    dev_t socketDevice = 0;
    ino_t socketInode = 0;
    QSocketNotifier *notifier = nullptr;
    QList<LocalConnection *> pending;
};

// A blocking client connection: each step waits at most its time-out (ms,
// from the step's start) and reports how it ended. The descriptor is closed
// when the client is destroyed.
class LocalClient
{
public:
    LocalClient() = default;
    ~LocalClient();
    LocalClient(const LocalClient &) = delete;
    LocalClient &operator=(const LocalClient &) = delete;

    // Connects to address; NotFound when nothing listens there, TimedOut
    // when the server's queue stays full (a full queue is waited on, and
    // the wait ends as soon as the server accepts a connection).
    LocalChannelError connectTo(const LocalAddress &address, int timeoutMs);
    // The connected descriptor, else -1.
    int descriptor() const { return fd; }
    // Sends every byte; PeerClosed when the peer has gone.
    LocalChannelError writeAll(QByteArrayView bytes, int timeoutMs);
    // Reads one line, line feed included, of at most maxBytes bytes into
    // *line; LineTooLong when maxBytes pass without a line feed.
    LocalChannelError readLine(qsizetype maxBytes, int timeoutMs, QByteArray *line);
    // Reads exactly count bytes (count > 0) into *bytes: the bytes left
    // after the last line first.
    LocalChannelError readExactly(qsizetype count, int timeoutMs, QByteArray *bytes);
    void close();

private:
    // Appends what arrives, at most `most` bytes, to readAhead: at least one
    // byte, or the reason none came before the deadline.
    LocalChannelError receiveMore(qsizetype most, const QDeadlineTimer &deadline);

    int fd = -1;
    // Bytes read past the last line returned.
    QByteArray readAhead;
};
