// The version check's fetch as the window layer sees it: one small HTTP(S)
// GET whose body is kept within VersionResponse's limits, made by the
// network module (a shared library loaded at the first version check, see
// programmodules.h), so that the program links no network library.
//
// VersionFetcher and VersionFetcherFactory are plain interfaces, declared
// only in this header; VersionResponse is inline. The module implements
// the interfaces without linking the window layer, and the window layer
// reaches them through the module's root object (qobject_cast to
// VersionFetcherFactory).
//
// Invariants: a fetcher lives on the thread that created it and answers
// there; each fetch calls its done function exactly once, unless the
// fetcher is deleted first. The body never holds more than
// VersionResponse::responseLimit bytes.
//
// Errors: a VersionFetchResult carries a QNetworkReply::NetworkError code
// (the named ones below are those the version check tells apart), the
// HTTP status (0 when none) and a text for the log. Nothing throws.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The error codes of a fetch, as QNetworkReply numbers them.
namespace VersionFetchError {
enum Code : int {
    NoError = 0,
    Timeout = 4,           // QNetworkReply::TimeoutError
    UnknownContent = 299,  // QNetworkReply::UnknownContentError: the size limit
    ProtocolUnknown = 301, // QNetworkReply::ProtocolUnknownError: no fetch at all
};
} // namespace VersionFetchError

// The body of a version reply as it arrives: at most responseLimit bytes,
// the deadline started with the request, and why the transfer was cut.
struct VersionResponse {
    static constexpr int responseLimit = 1024;
    static constexpr int deadlineMsecs = 5000;

    QByteArray body;
    QDeadlineTimer deadline{deadlineMsecs, Qt::PreciseTimer};
    bool sizeExceeded = false;
    bool timedOut = false;

    // Appends what the reply has available, as long as the body stays within
    // the limit; one byte more marks the size exceeded and clears the body.
    void readChunk(QIODevice *reply)
    {
        Q_ASSERT(reply);
        if (sizeExceeded || reply->bytesAvailable() <= 0)
            return;
        const qsizetype room = responseLimit - body.size();
        const QByteArray chunk = reply->read(room + 1);
        if (chunk.size() > room) {
            sizeExceeded = true;
            body.clear();
            return;
        }
        body.append(chunk);
    }
};

// What one fetch brought back.
struct VersionFetchResult {
    int error = VersionFetchError::NoError;
    int httpStatus = 0;
    QString errorText;
    QByteArray body;
};

class VersionFetcher
{
public:
    virtual ~VersionFetcher() = default;

    // Sends a GET of url on the calling thread (redirects followed except
    // from HTTPS to plain HTTP; transfer time-out, timer and deadline of
    // VersionResponse::deadlineMsecs; body cut at the size limit) and calls
    // done once with the outcome on the same thread.
    virtual void fetch(const QUrl &url, std::function<void(const VersionFetchResult &)> done) = 0;
};

class VersionFetcherFactory
{
public:
    virtual ~VersionFetcherFactory() = default;

    // A fetcher living on the calling thread.
    virtual std::unique_ptr<VersionFetcher> createFetcher() = 0;
};

#define QuarkVersionFetcherFactory_iid "org.quarkulator.VersionFetcherFactory/1"
Q_DECLARE_INTERFACE(VersionFetcherFactory, QuarkVersionFetcherFactory_iid)
