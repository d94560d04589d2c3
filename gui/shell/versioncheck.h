// The weekly version check: asks the project's web site which version is
// the latest and tells the user when it is newer than the running one.
//
// Each main window owns one VersionCheck. Its automatic check is armed at
// construction and runs two turns of the event loop after the window is
// first shown (so that nothing of it precedes the first frame), at most once in
// seven days across all windows and runs (unless the environment variable
// "QUARKULATOR_TEST_SKIP_UPDATE_CHECK" is set); a manual check runs on
// demand and ignores both limits. Every request runs on a worker thread of
// its own (one thread and one worker per check); the result dialogs are
// shown on the GUI thread. Time stamps and versions live in the native
// settings store (a default QSettings' file, not the program's INI file)
// under "updates/…", each written into it whole or not at all
// (writeIniValue). Every step logs to the category "quarkulator.updatecheck",
// the program's only log output.
//
// Invariants: at most one request per VersionCheck runs at a time; the due
// test and the time-stamp write happen under versionCheckMutex, which the
// workers of several windows share. A fetched version reaches the user only
// when it is at most 64 characters of [0-9A-Za-z.+-] and then only
// HTML-escaped; the update dialog's link opens the fixed download address,
// never a text from the network.
//
// The fetch itself is made by the network module, loaded when the first
// check starts (programmodules.h, versionfetch.h).
//
// Errors: network, TLS, HTTP, size (more than 1024 bytes) and deadline
// (5000 ms) failures arrive as a QNetworkReply::NetworkError code with a
// text, and a network module that cannot be loaded as
// VersionFetchError::ProtocolUnknown; an automatic check only logs them, a
// manual one shows a dialog. Nothing throws.
#pragma once

#include "versionfetch.h"

#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <memory>

class QDialog;
class QThread;

Q_DECLARE_LOGGING_CATEGORY(updateCheckLog)

// The version this program is.
inline constexpr char16_t runningVersion[] = u"1.2.0";

// The request of one check, on the worker thread.
class VersionCheckWorker : public QObject
{
    Q_OBJECT
public:
    // A worker that fetches versionUrl with fetchers from factory.
    VersionCheckWorker(const QUrl &versionUrl, VersionFetcherFactory *factory);
    ~VersionCheckWorker() override;

public slots:
    // Sends the request when the check is manual (trigger 1) or due.
    void startRequest(int trigger);

signals:
    void requestDispatched();
    void requestSkipped();
    // error is a VersionFetchError code (a QNetworkReply::NetworkError).
    void requestFinished(int error, const QString &latestVersion, int httpStatus, const QString &errorString,
                         bool comparable, int comparison, bool shouldNotify);

private:
    void handleReplyFinished(const VersionFetchResult &result, int trigger);

    QUrl versionUrl;
    VersionFetcherFactory *factory = nullptr;
    std::unique_ptr<VersionFetcher> fetcher;
};

class VersionCheck : public QObject
{
    Q_OBJECT
public:
    enum Trigger : int { Automatic = 0, Manual = 1 };
    static constexpr qint64 checkIntervalMsecs = 604800000; // seven days

    // The check of mainWindow, whose dialogs it parents; a child of parent.
    VersionCheck(QWidget *mainWindow, QObject *parent);
    // Asks a running worker to stop and joins its thread, and those of
    // finished checks, within 5 s.
    ~VersionCheck() override;

    // The project's version document: "/version" on the web site's host.
    static QUrl defaultVersionUrl();
    // Where the requests go; only tests point it elsewhere.
    void setVersionUrl(const QUrl &url) { versionUrl = url; }
    // The module that makes the fetch (ProgramModules::netFetch); only
    // tests name another, looked for in the same folders.
    void setFetchModule(const QString &baseName) { fetchModule = baseName; }

    // Watches the window (only it) for its first show, unless the environment
    // variable is set or the check is already armed; a window shown already
    // schedules the check at once.
    void armAutomaticCheck();
    // A manual check; while one runs, the could-not-verify dialog instead.
    void checkForUpdates();
    bool eventFilter(QObject *watched, QEvent *event) override;

    bool isRequestRunning() const { return requestRunning; }
    bool isAutomaticArmed() const { return automaticArmed; }

    // ---- pure rules --------------------------------------------------
    // "QUARKULATOR_TEST_SKIP_UPDATE_CHECK" is set: no automatic check.
    static bool isAutomaticCheckDisabled();
    // Whether a check is due at now for the stored time stamp (both in ms
    // since the epoch); a stamp of 0 or less is always due.
    static bool isCheckDueAt(qint64 stored, qint64 now);
    // The due test on the native store, with its log lines.
    static bool isCheckDue();
    // Whether an automatic check announces latest, given the stored
    // "updates/lastNotifiedVersion".
    static bool shouldNotify(const QString &latest);
    // Numbers and pre-release flag of a version text; false when it is not
    // a version ("1..2", "1.2-", "", "x").
    static bool parseVersion(const QString &text, QList<quint64> *numbers, bool *preRelease);
    // -1, 0 or +1 in *comparison; false when either text does not parse.
    static bool compareVersions(const QString &a, const QString &b, int *comparison);
    // A fetched version may be shown: 1 to 64 characters of [0-9A-Za-z.+-].
    static bool isPresentableVersion(const QString &text);
    // The error codes that mean no connection at all (codes 1 to 11, 99,
    // 101 to 105 and 199): the manual check says so.
    static bool isConnectivityError(int error);

    // The update dialog for version (escaped), not yet shown.
    static QDialog *createUpdateAvailableDialog(const QString &version, QWidget *parent);
    // Opens the download page: the only address the update dialog opens.
    static void openDownloadPage();

private:
    void runAutomaticCheck();
    // Runs the automatic check two turns of the event loop from now.
    void scheduleAutomaticCheck();
    void startCheck(int trigger);
    void handleCheckFinished(int error, const QString &latestVersion, int httpStatus, const QString &errorString,
                             bool comparable, int comparison, bool notify);
    void stopThread();
    QWidget *dialogParent() const { return window.data(); }
    void showNoConnectivityDialog();
    void showVersionUnverifiedDialog();
    void showUpToDateDialog();
    void showUpdateAvailableDialog(const QString &version);

    QPointer<QWidget> window;
    QPointer<QThread> workerThread;
    // Threads of finished checks that were told to quit and are not yet
    // deleted; the destructor joins them.
    QList<QPointer<QThread>> retiredThreads;
    VersionCheckWorker *worker = nullptr;
    bool requestRunning = false;
    int trigger = Automatic;
    bool automaticArmed = false;
    QUrl versionUrl;
    QString fetchModule;
};
