// The version check: the automatic and manual triggers, the request on its
// worker thread, the version rules and the result dialogs.
#include "versioncheck.h"

#include "inivalue.h"
#include "programmodules.h"
#include "projectwebsite.h"
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

Q_LOGGING_CATEGORY(updateCheckLog, "quarkulator.updatecheck", QtDebugMsg)

namespace {
// Milliseconds since the epoch in UTC, written by the worker before it sends and read by
// isCheckDue().
const QString lastCheckKey = QStringLiteral("updates/lastVersionCheckUtcMsecs");
const QString lastFetchedKey = QStringLiteral("updates/lastFetchedVersion");
// Written only after an automatic check has shown its dialog, and read by shouldNotify() to keep
// later automatic checks quiet about the same version.
const QString lastNotifiedKey = QStringLiteral("updates/lastNotifiedVersion");
// Its presence alone counts: even an empty value or "0" turns the automatic check off. Manual
// checks do not look at it.
const char skipVariable[] = "QUARKULATOR_TEST_SKIP_UPDATE_CHECK";
// The longest version text that is shown to the user.
constexpr qsizetype maximumVersionLength = 64;

// Guards the due test and the time-stamp write, which the workers of
// several windows may reach at once.
QMutex &versionCheckMutex()
{
    static QMutex mutex;
    return mutex;
}

// Writes one of the check's keys into its store whole or not at all; a
// write that fails leaves the store as it was and is logged.
void storeValue(const QString &key, const QVariant &value)
{
    QString errorText;
    // A failed write is only logged and the check goes on. An unrecorded time stamp means the next
    // automatic check may come early.
    if (!writeIniValue(QSettings().fileName(), key, value, &errorText))
        qCWarning(updateCheckLog) << "Could not record" << key << ":" << errorText;
}

const char *triggerName(int trigger) { return trigger == VersionCheck::Manual ? "manual" : "automatic"; }

QString running() { return QString::fromUtf16(runningVersion); }

// Deletes the thread once it has finished; polls every 10 ms until then
// (the polling ends with the event loop).
void deleteThreadWhenFinished(const QPointer<QThread> &thread)
{
    if (!thread)
        return;
    // A zero deadline makes this a test that never blocks the event loop. It is needed because
    // finished() is emitted while the thread is still winding down, and deleting a QThread that
    // still runs is fatal.
    if (thread->wait(QDeadlineTimer(0))) {
        delete thread.data();
        return;
    }
    // The lambda holds a QPointer, so if the destructor of VersionCheck joins and deletes the
    // thread in the meantime, the next turn sees null and stops.
    QTimer::singleShot(10, qApp, [thread] { deleteThreadWhenFinished(thread); });
}

// A modal dialog with a label over a single OK button.
QDialog *createMessageDialog(const QString &title, const QString &text, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(text, dialog);
    label->setWordWrap(true);
    // Text is shown literally, with no markup read from it. createUpdateAvailableDialog() switches
    // its own label to rich text after escaping what it inserts.
    label->setTextFormat(Qt::PlainText);
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(buttons);
    return dialog;
}

// Runs a dialog modally and deletes it (unless its parent took it along).
void runDialog(QDialog *dialog)
{
    QPointer<QDialog> guarded(dialog);
    dialog->exec();
    delete guarded.data();
}
} // namespace

// ---- the worker ----------------------------------------------------------------------------

VersionCheckWorker::VersionCheckWorker(const QUrl &url, VersionFetcherFactory *fetcherFactory)
    : versionUrl(url), factory(fetcherFactory)
{
    Q_ASSERT(factory);
}

VersionCheckWorker::~VersionCheckWorker() = default;

// Runs on the worker's thread, queued there by startCheck(). It ends in one of three ways:
// requestSkipped when the check is not due, a fetch whose answer goes to handleReplyFinished(), or
// a silent return after an interruption, which the destructor of VersionCheck requests when nobody
// is left to hear the answer.
void VersionCheckWorker::startRequest(int trigger)
{
    QThread *thread = QThread::currentThread();
    if (thread->isInterruptionRequested())
        return;

    // The time stamp is taken before sending, so that the windows of this
    // and later runs do not all ask within the same week.
    {
        QMutexLocker lock(&versionCheckMutex());
        // The due test is repeated here although runAutomaticCheck() made it already. Two windows
        // may both have found the check due; under the lock the first worker writes the stamp, and
        // the second then reads it and skips. A manual check ignores the interval but still renews
        // the stamp.
        if (trigger == VersionCheck::Manual || VersionCheck::isCheckDue()) {
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            storeValue(lastCheckKey, now);
            qCDebug(updateCheckLog) << "Recorded update check timestamp (UTC msecs):" << now;
        } else {
            qCDebug(updateCheckLog) << "Update check skipped: next check not due yet.";
            emit requestSkipped();
            return;
        }
    }

    if (thread->isInterruptionRequested())
        return;
    qCDebug(updateCheckLog) << "Starting update check request to" << versionUrl << "; trigger ="
                            << triggerName(trigger);
    // Created here and not in the constructor, which runs on the caller's thread before
    // moveToThread(), so that the fetcher is made on the thread that uses it.
    if (!fetcher)
        fetcher = factory->createFetcher();
    if (thread->isInterruptionRequested())
        return;
    // The fetcher belongs to this worker: its answer never outlives it.
    fetcher->fetch(versionUrl, [this, trigger](const VersionFetchResult &result) {
        handleReplyFinished(result, trigger);
    });
}

// Turns the raw answer into the values the window needs, so that handleCheckFinished() only has to
// choose a dialog. A failed fetch is passed on with an empty version and comparable false, and
// nothing is recorded as fetched.
void VersionCheckWorker::handleReplyFinished(const VersionFetchResult &result, int trigger)
{
    if (result.error != VersionFetchError::NoError) {
        emit requestFinished(result.error, QString(), result.httpStatus, result.errorText, false, 0, false);
        return;
    }

    // The first line of the body, without surrounding white space.
    QString latest = QString::fromUtf8(result.body).trimmed();
    // The first trim drops leading blank lines, the second the carriage return before the line
    // feed: "1.5.0\r\nnotes" gives "1.5.0".
    const qsizetype lineEnd = latest.indexOf(u'\n');
    if (lineEnd >= 0)
        latest = latest.left(lineEnd).trimmed();
    int comparison = 0;
    // The presentable test comes first, so a long or oddly spelled text, such as an HTML error
    // page, is never compared and never reaches a dialog.
    const bool comparable =
        VersionCheck::isPresentableVersion(latest) && VersionCheck::compareVersions(latest, running(), &comparison);
    storeValue(lastFetchedKey, latest);
    qCDebug(updateCheckLog) << "Recorded latest fetched version:" << latest;
    bool notify = false;
    // A manual check reports any newer version, even one already announced; an automatic one asks
    // shouldNotify().
    if (comparable && comparison > 0)
        notify = trigger == VersionCheck::Manual || VersionCheck::shouldNotify(latest);
    emit requestFinished(result.error, latest, result.httpStatus, result.errorText, comparable, comparison, notify);
}

// ---- the check of one window ---------------------------------------------------------------

VersionCheck::VersionCheck(QWidget *mainWindow, QObject *parent)
    : QObject(parent), window(mainWindow), versionUrl(defaultVersionUrl()),
      fetchModule(QString::fromUtf16(ProgramModules::netFetch))
{
}

// Stops a running request and joins every thread this object started, including those that
// stopThread() retired without waiting.
VersionCheck::~VersionCheck()
{
    if (automaticArmed && qApp)
        qApp->removeEventFilter(this);
    // A running request is abandoned: the thread stops at its next test or
    // event and its worker goes with it.
    if (workerThread) {
        QThread *thread = workerThread.data();
        thread->requestInterruption();
        // Posted to the worker, so quit() runs on its thread after any startRequest() queued
        // earlier, which by then sees the interruption and returns without sending.
        QMetaObject::invokeMethod(worker, [thread] { thread->quit(); }, Qt::QueuedConnection);
        retiredThreads.append(workerThread);
    }
    // Joined here, so that no thread outlives the application even when
    // the event loop no longer runs to delete them.
    const QDeadlineTimer deadline(5000);
    // The deadline is shared, so all threads together get five seconds, not five each. An entry is
    // null when its thread was already deleted through the finished() connection.
    for (const QPointer<QThread> &thread : std::as_const(retiredThreads)) {
        if (!thread)
            continue;
        if (thread->wait(deadline))
            delete thread.data();
        else
            deleteThreadWhenFinished(thread);
    }
}

// Keeps the host of the project's web site but sets the scheme and path, so the request goes over
// https whatever scheme the site's address carries.
QUrl VersionCheck::defaultVersionUrl()
{
    QUrl url(QString::fromUtf16(projectWebSite));
    url.setScheme(QStringLiteral("https"));
    url.setPath(QStringLiteral("/version"));
    return url;
}

// Takes effect at most once per object. A window already visible has had its Show event, so
// waiting for another could take forever; it is scheduled directly.
void VersionCheck::armAutomaticCheck()
{
    if (isAutomaticCheckDisabled() || automaticArmed || !window)
        return;
    automaticArmed = true;
    if (window->isVisible())
        scheduleAutomaticCheck();
    else
        window->installEventFilter(this);
}

void VersionCheck::scheduleAutomaticCheck()
{
    // Two turns of the event loop later, so the window is on screen.
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { runAutomaticCheck(); }); });
}

bool VersionCheck::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && window && watched == window.data()) {
        // Removed at the first Show, so hiding and showing the window again does not start another
        // check.
        window->removeEventFilter(this);
        scheduleAutomaticCheck();
    }
    return QObject::eventFilter(watched, event);
}

// A first due test on the window's own thread, which spares loading the network module and
// starting a thread when there is nothing to do. The binding test follows in startRequest().
void VersionCheck::runAutomaticCheck()
{
    if (isAutomaticCheckDisabled())
        return;
    if (requestRunning) {
        qCDebug(updateCheckLog) << "Update check skipped: request already in progress.";
        return;
    }
    if (isCheckDue())
        startCheck(Automatic);
    else
        qCDebug(updateCheckLog) << "Update check skipped: next check not due yet.";
}

// Skips the due test and the environment variable. While another request runs, no second one is
// queued; the user gets an immediate answer and the running request keeps its own trigger.
void VersionCheck::checkForUpdates()
{
    if (!requestRunning) {
        startCheck(Manual);
        return;
    }
    qCDebug(updateCheckLog) << "Manual update check requested while another request is running.";
    showVersionUnverifiedDialog();
}

// Sets up the module, thread and worker, queues the request and returns without waiting. The
// result comes back as a queued call to handleCheckFinished(), or to the requestSkipped handler
// below; both clear requestRunning and retire the thread, which allows the next check.
void VersionCheck::startCheck(int kind)
{
    trigger = kind;
    requestRunning = true;
    qCDebug(updateCheckLog) << "Queuing update check; trigger =" << triggerName(kind);

    // stopThread() clears the worker after each finished or skipped check, so the next check
    // builds a new pair.
    if (!worker) {
        // The network code is loaded with the first check that needs it.
        QString loadError;
        auto *factory = ProgramModules::loadInterface<VersionFetcherFactory>(fetchModule, &loadError);
        if (!factory) {
            qCDebug(updateCheckLog) << "Network module not loaded:" << loadError;
            // Answered as a request would be: after this call returns.
            QMetaObject::invokeMethod(this, [this, loadError] {
                // Takes the same path as a failed fetch: requestRunning is cleared there, and a
                // manual check still gets its dialog. No worker exists yet, so stopThread() has
                // nothing to retire.
                handleCheckFinished(VersionFetchError::ProtocolUnknown, QString(), 0, loadError, false, 0, false);
            }, Qt::QueuedConnection);
            return;
        }
        // Without a parent, because the thread may have to outlive this object;
        // deleteThreadWhenFinished() or the destructor deletes it.
        auto *thread = new QThread;
        worker = new VersionCheckWorker(versionUrl, factory);
        worker->moveToThread(thread);
        // The worker is deleted on its own thread: deferred deletions are still carried out there
        // after finished() is emitted, though the event loop has ended.
        connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        const QPointer<QThread> guarded(thread);
        // The context is the application and not this object, so the clean-up still happens when
        // the window's check is gone before the thread ends.
        connect(thread, &QThread::finished, qApp, [guarded] { deleteThreadWhenFinished(guarded); },
                Qt::QueuedConnection);
        // Queued, so the dialogs open on this object's thread. If this object is destroyed first,
        // the connection goes with it and a late answer is dropped.
        connect(worker, &VersionCheckWorker::requestFinished, this, &VersionCheck::handleCheckFinished,
                Qt::QueuedConnection);
        // An automatic check that lost the due test to another window ends here without a dialog
        // or a result.
        connect(worker, &VersionCheckWorker::requestSkipped, this, [this] {
            requestRunning = false;
            stopThread();
        }, Qt::QueuedConnection);
        workerThread = thread;
        thread->start(QThread::InheritPriority);
    }

    // A local copy, because the lambda runs on the worker's thread and must not read the member,
    // which stopThread() may set to null meanwhile.
    VersionCheckWorker *target = worker;
    // The call waits in the worker's event queue until the new thread's event loop picks it up.
    QMetaObject::invokeMethod(target, [target, kind] { target->startRequest(kind); }, Qt::QueuedConnection);
    emit target->requestDispatched();
}

// Asks the thread to end but does not wait, so the window stays responsive. The thread moves to
// retiredThreads, where the destructor can still join it.
void VersionCheck::stopThread()
{
    if (workerThread) {
        workerThread->quit();
        // Threads deleted since the last check have left null entries; dropping them keeps the
        // list from growing with each check.
        retiredThreads.removeIf([](const QPointer<QThread> &thread) { return thread.isNull(); });
        retiredThreads.append(workerThread);
    }
    workerThread = nullptr;
    worker = nullptr;
}

void VersionCheck::handleCheckFinished(int error, const QString &latestVersion, int httpStatus,
                                       const QString &errorString, bool comparable, int comparison, bool notify)
{
    // The state is reset before any dialog opens. Dialogs run a nested event loop in which the
    // user may start another check, and stopping the thread afterwards would end that new one.
    requestRunning = false;
    stopThread();
    // Copied for the same reason: a check started while a dialog is open overwrites trigger.
    const int kind = trigger;
    qCDebug(updateCheckLog) << "Update check response received." << "HTTP status:" << httpStatus;

    if (error != VersionFetchError::NoError) {
        qCDebug(updateCheckLog) << "Update check failed:" << errorString;
        // Automatic checks fail silently, with only a log entry; a user who asked for the check is
        // told the outcome.
        if (kind == Manual) {
            if (isConnectivityError(error))
                showNoConnectivityDialog();
            else
                showVersionUnverifiedDialog();
        }
        return;
    }

    qCDebug(updateCheckLog) << "Parsed versions:" << "remote =" << latestVersion << ", local =" << running()
                            << ", comparable =" << comparable << ", compare result =" << comparison;
    // The answer arrived but is no usable version, so it is neither shown nor taken for "up to
    // date".
    if (!comparable) {
        qCDebug(updateCheckLog) << "Could not compare versions.";
        if (kind == Manual)
            showVersionUnverifiedDialog();
    } else if (comparison <= 0) {
        qCDebug(updateCheckLog) << "No newer version available.";
        if (kind == Manual)
            showUpToDateDialog();
    } else if (notify) {
        qCDebug(updateCheckLog) << "Newer version found; showing update dialog.";
        showUpdateAvailableDialog(latestVersion);
        // Recorded once the dialog has been closed. A manual check leaves the key alone, so it
        // does not use up the automatic notice for that version.
        if (kind == Automatic) {
            storeValue(lastNotifiedKey, latestVersion);
            qCDebug(updateCheckLog) << "Recorded notified version:" << latestVersion;
        }
    } else {
        qCDebug(updateCheckLog) << "Newer version found, but user was already notified for this version.";
    }
}

// ---- the rules -----------------------------------------------------------------------------

bool VersionCheck::isAutomaticCheckDisabled() { return qEnvironmentVariableIsSet(skipVariable); }

bool VersionCheck::isCheckDueAt(qint64 stored, qint64 now)
{
    // Zero or a negative stamp means no check was recorded. The interval's end counts as due: with
    // stored at 1000, a check is due from 1000 + checkIntervalMsecs on, and not one millisecond
    // earlier.
    return stored <= 0 || now - stored >= checkIntervalMsecs;
}

bool VersionCheck::isCheckDue()
{
    // A missing or non-numeric value reads as 0 and so makes the check due.
    const qint64 stored = QSettings().value(lastCheckKey, 0).toLongLong();
    if (stored <= 0) {
        qCDebug(updateCheckLog) << "No previous update check timestamp found; check is due.";
        return true;
    }
    const qint64 elapsed = QDateTime::currentMSecsSinceEpoch() - stored;
    // stored + elapsed is the current time again; reading the clock just once keeps the logged
    // figures and the decision in step.
    const bool due = isCheckDueAt(stored, stored + elapsed);
    qCDebug(updateCheckLog) << "Last update check elapsed msecs:" << elapsed << "; interval msecs:"
                            << checkIntervalMsecs << "; due =" << due;
    return due;
}

// Expects a version already known to be newer than the running one, and answers whether it is also
// newer than the last one announced. With "1.5" recorded, "1.5" and "1.5.0" stay quiet and "1.6"
// is announced. Without a readable record the user is told.
bool VersionCheck::shouldNotify(const QString &latest)
{
    const QString notified = QSettings().value(lastNotifiedKey).toString().trimmed();
    if (notified.isEmpty())
        return true;
    int comparison = 0;
    if (compareVersions(latest, notified, &comparison))
        return comparison > 0;
    qCDebug(updateCheckLog) << "Could not compare against last notified version; notifying by default."
                            << "remote =" << latest << ", lastNotified =" << notified;
    return true;
}

// Reads dot-separated decimal numbers with an optional pre-release suffix: "2.10-rc1" gives 2 and
// 10 with preRelease true. Refused are "1.2-" (nothing after the hyphen), "-beta" (nothing before
// it), "1..2" and "1." (empty parts). On failure the output arguments are left untouched.
bool VersionCheck::parseVersion(const QString &text, QList<quint64> *numbers, bool *preRelease)
{
    Q_ASSERT(numbers && preRelease);
    QString version = text.trimmed();
    bool pre = false;
    const qsizetype dash = version.indexOf(u'-');
    if (dash >= 0) {
        // Whatever follows the first hyphen only marks a pre-release.
        if (dash == version.size() - 1)
            return false;
        version.truncate(dash);
        pre = true;
    }
    if (version.isEmpty())
        return false;
    QList<quint64> parsed;
    for (const QString &part : version.split(u'.', Qt::KeepEmptyParts)) {
        if (part.isEmpty())
            return false;
        // Stricter than toULongLong(), which would also take a sign. A plus before any hyphen is
        // therefore refused, as in "1.2+3", while "1.2-rc+3" passes because the suffix is cut off
        // first.
        for (const QChar c : part)
            if (c < u'0' || c > u'9')
                return false;
        // With only digits left, the conversion can fail just for a number too large for 64 bits.
        bool ok = false;
        const quint64 value = part.toULongLong(&ok, 10);
        if (!ok)
            return false;
        parsed.append(value);
    }
    *numbers = parsed;
    *preRelease = pre;
    return true;
}

// Sets *comparison to -1, 0 or 1 as a is older than, equal to or newer than b. Parts compare as
// numbers, so "1.10" is newer than "1.9". Returns false with 0 when either text does not parse, so
// callers must test the return value before trusting the 0.
bool VersionCheck::compareVersions(const QString &a, const QString &b, int *comparison)
{
    Q_ASSERT(comparison);
    *comparison = 0;
    QList<quint64> left, right;
    bool leftPre = false, rightPre = false;
    if (!parseVersion(a, &left, &leftPre) || !parseVersion(b, &right, &rightPre))
        return false;
    const qsizetype length = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < length; ++i) {
        // Missing parts count as zero, which makes "1.2" equal to "1.2.0".
        const quint64 x = i < left.size() ? left.at(i) : 0;
        const quint64 y = i < right.size() ? right.at(i) : 0;
        if (x != y) {
            *comparison = x < y ? -1 : 1;
            return true;
        }
    }
    // Reached only with equal numbers: "1.2-rc1" is older than "1.2". Two pre-releases compare
    // equal whatever their suffixes, so "1.2-rc1" and "1.2-rc2" give 0.
    if (leftPre != rightPre)
        *comparison = leftPre ? -1 : 1;
    return true;
}

// Limits length and characters only; whether the text is a version is left to parseVersion().
// "beta" passes here and fails there, while spaces, angle brackets and non-ASCII letters are
// refused here.
bool VersionCheck::isPresentableVersion(const QString &text)
{
    if (text.isEmpty() || text.size() > maximumVersionLength)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')
            || u == u'.' || u == u'+' || u == u'-';
        if (!allowed)
            return false;
    }
    return true;
}

bool VersionCheck::isConnectivityError(int code)
{
    // These codes lead to the no-connectivity dialog after a manual check. Others, such as 12 or
    // 100, lead to the one saying the version could not be verified.
    return (code >= 1 && code <= 11) || code == 99 || (code >= 101 && code <= 105) || code == 199;
}

// ---- the dialogs ---------------------------------------------------------------------------

void VersionCheck::showNoConnectivityDialog()
{
    runDialog(createMessageDialog(tr("Check for Updates"),
                                  tr("No connectivity. Please check your internet connection and try again."),
                                  dialogParent()));
}

void VersionCheck::showVersionUnverifiedDialog()
{
    runDialog(createMessageDialog(tr("Check for Updates"), tr("Could not verify the latest available version."),
                                  dialogParent()));
}

void VersionCheck::showUpToDateDialog()
{
    runDialog(createMessageDialog(tr("Check for Updates"), tr("Quarkulator %1 is up to date.").arg(running()),
                                  dialogParent()));
}

void VersionCheck::showUpdateAvailableDialog(const QString &version)
{
    qCDebug(updateCheckLog) << "Displaying update dialog for version" << version;
    runDialog(createUpdateAvailableDialog(version, dialogParent()));
}

QDialog *VersionCheck::createUpdateAvailableDialog(const QString &version, QWidget *parent)
{
    const QString site = QString::fromUtf16(projectWebSite);
    // Both values are escaped before they enter the markup. The two-argument arg() fills both
    // places in one pass, so a "%2" inside the version would not be replaced.
    QDialog *dialog = createMessageDialog(
        tr("Update Available"),
        tr("A newer version (%1) is available.<br/><a href=\"%2\">Visit website to download.</a>")
            .arg(version.toHtmlEscaped(), site.toHtmlEscaped()),
        parent);
    // createMessageDialog() puts a single label into the dialog, so the search by type finds the
    // right one.
    auto *label = dialog->findChild<QLabel *>();
    label->setTextFormat(Qt::RichText);
    // With external links on, QLabel would open the link itself and not emit linkActivated, and
    // the handler below would never run.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);
    // Whatever the link says, only the project's own page is opened.
    connect(label, &QLabel::linkActivated, label, [] { openDownloadPage(); });
    return dialog;
}

void VersionCheck::openDownloadPage() { QDesktopServices::openUrl(QUrl(QString::fromUtf16(projectWebSite))); }
