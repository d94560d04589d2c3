// The network module: VersionFetcherFactory on Qt Network's
// QNetworkAccessManager, loaded by the program at its first version check.
// It links Qt Network, which the window layer does not.
#include "shell/versionfetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSharedPointer>
#include <QTimer>
#include <QtPlugin>

namespace {

// The fetches of one worker, on its thread; the access manager is made with
// the first fetch.
class NetworkFetcher final : public VersionFetcher
{
public:
    void fetch(const QUrl &url, std::function<void(const VersionFetchResult &)> done) override;

private:
    static void finish(QNetworkReply *reply, const QSharedPointer<VersionResponse> &response,
                       const std::function<void(const VersionFetchResult &)> &done);

    std::unique_ptr<QNetworkAccessManager> network;
    // The receiver of every reply's signals; declared last, so it goes first
    // and no answer reaches a fetcher being destroyed.
    QObject context;
};

void NetworkFetcher::fetch(const QUrl &url, std::function<void(const VersionFetchResult &)> done)
{
    Q_ASSERT(done);
    if (!network)
        network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(VersionResponse::deadlineMsecs);
    const auto response = QSharedPointer<VersionResponse>::create();
    QNetworkReply *reply = network->get(request);
    reply->setReadBufferSize(VersionResponse::responseLimit + 1);

    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(reply, &QNetworkReply::finished, &context,
                     [reply, response, done = std::move(done)] { finish(reply, response, done); });
    QObject::connect(timer, &QTimer::timeout, &context, [reply, response] {
        response->timedOut = true;
        response->body.clear();
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &context, [reply, response] {
        response->readChunk(reply);
        if (response->sizeExceeded)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &context, [reply, response] {
        if (response->sizeExceeded)
            return;
        bool ok = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&ok);
        if (ok && length > VersionResponse::responseLimit) {
            response->sizeExceeded = true;
            response->body.clear();
            reply->abort();
        }
    });
    timer->start(int(qMax<qint64>(0, response->deadline.remainingTime())));
}

void NetworkFetcher::finish(QNetworkReply *reply, const QSharedPointer<VersionResponse> &response,
                            const std::function<void(const VersionFetchResult &)> &done)
{
    Q_ASSERT(reply && response);
    if (auto *timer = reply->findChild<QTimer *>())
        timer->stop();
    // The transfer time-out cancels the reply on a coarse timer, which may
    // fire a little before the deadline; the size guard and the deadline
    // timer mark their own aborts, so any other cancel is the time-out.
    if (response->deadline.hasExpired()
        || (reply->error() == QNetworkReply::OperationCanceledError && !response->sizeExceeded))
        response->timedOut = true;
    response->readChunk(reply);

    VersionFetchResult result;
    result.error = int(reply->error());
    result.errorText = reply->errorString();
    if (response->sizeExceeded) {
        result.error = VersionFetchError::UnknownContent;
        result.errorText = QStringLiteral("Update response exceeds the 1024-byte limit.");
    } else if (response->timedOut) {
        result.error = VersionFetchError::Timeout;
        result.errorText = QStringLiteral("Update request exceeds the five-second deadline.");
    }
    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.error == VersionFetchError::NoError)
        result.body = response->body;
    reply->deleteLater();
    done(result);
}

} // namespace

class NetFetchModule : public QObject, public VersionFetcherFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QuarkVersionFetcherFactory_iid)
    Q_INTERFACES(VersionFetcherFactory)

public:
    std::unique_ptr<VersionFetcher> createFetcher() override { return std::make_unique<NetworkFetcher>(); }
};

#include "netfetch.moc"
