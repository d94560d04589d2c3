// The version check: the version rules as tables, and whole checks against
// a loopback HTTP server of the test's own (the request address is the one
// seam tests may set): the size limit with and without a Content-Length,
// the deadline of a silent server, the first line of the body, the
// store kept whole on a full disk, the dialogs of manual and automatic
// checks, the once-only announcement of an
// automatic check, the environment variable, a refused connection, and the
// network text that may not become markup or a link. Runs offscreen with
// its own home (test mode); dialogs are caught and closed by a timer.
#include "disktestsupport.h"
#include "shell/versioncheck.h"
#include "testhelper.h"
#include "urlcatchersupport.h"
#include "versionservertestsupport.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QNetworkReply>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A dialog as the user saw it.
struct SeenDialog {
    QString title;
    QString text;
};

// Closes every modal dialog as soon as it shows and keeps what it said.
class DialogCatcher : public QObject
{
public:
    DialogCatcher()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const QLabel *label = dialog->findChild<QLabel *>();
            seen.append({dialog->windowTitle(), label ? label->text() : QString()});
            dialog->accept();
        });
        timer.start(20);
    }
    QList<SeenDialog> seen;

private:
    QTimer timer;
};

const QString updateTitle = QStringLiteral("Update Available");
const QString checkTitle = QStringLiteral("Check for Updates");
const QString unverified = QStringLiteral("Could not verify the latest available version.");
const QString noConnectivity = QStringLiteral("No connectivity. Please check your internet connection and try again.");
const QString upToDate = QStringLiteral("Quarkulator 1.2.0 is up to date.");

void clearStore() { QSettings().remove(QStringLiteral("updates")); }

QVariant stored(const char *key) { return QSettings().value(QLatin1String("updates/") + QLatin1String(key)); }

// Runs one manual check against the server and waits for its answer.
bool runManual(VersionCheck &check)
{
    check.checkForUpdates();
    return QTest::qWaitFor([&check] { return !check.isRequestRunning(); }, 20000);
}

} // namespace

class VersionCheckTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QWidget window;

private slots:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        useOwnHome(home);
        QCoreApplication::setOrganizationDomain(QStringLiteral("quarkulator.org"));
        QCoreApplication::setApplicationName(QStringLiteral("Quarkulator"));
        // The loopback server is reached directly, whatever the environment says.
        for (const char *name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy"})
            qunsetenv(name);
    }

    void init()
    {
        clearStore();
        qputenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK", "1");
    }

    void cleanupTestCase()
    {
        // Finished worker threads are deleted by the event loop.
        QTest::qWait(100);
    }

    // ---- the rules ---------------------------------------------------

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("comparable");
        QTest::addColumn<int>("comparison");
        QTest::newRow("1.10 above 1.9") << "1.10" << "1.9" << true << 1;
        QTest::newRow("rc below release") << "1.2.0-rc1" << "1.2.0" << true << -1;
        QTest::newRow("release above beta") << "1.2.0" << "1.2.0-beta" << true << 1;
        QTest::newRow("missing part is 0") << "1.2" << "1.2.0" << true << 0;
        QTest::newRow("two pre-releases equal") << "1.2-a" << "1.2-b" << true << 0;
        QTest::newRow("spaces trimmed") << " 1.2.0 " << "1.2.0" << true << 0;
        QTest::newRow("older") << "1.1.9" << "1.2.0" << true << -1;
        QTest::newRow("64-bit parts") << "18446744073709551615" << "18446744073709551614" << true << 1;
        QTest::newRow("part beyond 64 bits") << "18446744073709551616" << "1" << false << 0;
        QTest::newRow("two dots") << "1..2" << "1.2" << false << 0;
        QTest::newRow("ends in hyphen") << "1.2-" << "1.2" << false << 0;
        QTest::newRow("empty") << "" << "1.2" << false << 0;
        QTest::newRow("letters") << "1.x" << "1.2" << false << 0;
        QTest::newRow("sign") << "+1.2" << "1.2" << false << 0;
        QTest::newRow("leading dot") << ".1" << "1" << false << 0;
        QTest::newRow("only a suffix") << "-rc" << "1" << false << 0;
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, comparable);
        QFETCH(int, comparison);
        int result = 99;
        QCOMPARE(VersionCheck::compareVersions(a, b, &result), comparable);
        QCOMPARE(result, comparison);
    }

    void due_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("due");
        const qint64 now = 1765000000000;
        QTest::newRow("no stamp") << qint64(0) << now << true;
        QTest::newRow("negative stamp") << qint64(-5) << now << true;
        QTest::newRow("604799999 ms ago") << now - 604799999 << now << false;
        QTest::newRow("604800000 ms ago") << now - 604800000 << now << true;
        QTest::newRow("just now") << now << now << false;
    }

    void due()
    {
        QFETCH(qint64, stored);
        QFETCH(qint64, now);
        QFETCH(bool, due);
        QCOMPARE(VersionCheck::isCheckDueAt(stored, now), due);
    }

    void presentable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("presentable");
        QTest::newRow("plain") << "1.3.0" << true;
        QTest::newRow("pre-release and build") << "1.3.0-rc.1+b7" << true;
        QTest::newRow("64 characters") << QString(64, u'1') << true;
        QTest::newRow("65 characters") << QString(65, u'1') << false;
        QTest::newRow("markup") << "9.9-<a href='x'>y</a>" << false;
        QTest::newRow("space") << "1.3 0" << false;
        QTest::newRow("ampersand") << "1.3&amp;" << false;
        QTest::newRow("non-ASCII digit") << QStringLiteral(u"1.\u0663") << false;
        QTest::newRow("empty") << "" << false;
    }

    void presentable()
    {
        QFETCH(QString, text);
        QFETCH(bool, presentable);
        QCOMPARE(VersionCheck::isPresentableVersion(text), presentable);
    }

    void connectivity_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("connectivity");
        QTest::newRow("connection refused") << int(QNetworkReply::ConnectionRefusedError) << true;
        QTest::newRow("host not found") << int(QNetworkReply::HostNotFoundError) << true;
        QTest::newRow("timeout") << int(QNetworkReply::TimeoutError) << true;
        QTest::newRow("TLS") << int(QNetworkReply::SslHandshakeFailedError) << true;
        QTest::newRow("unknown network") << int(QNetworkReply::UnknownNetworkError) << true;
        QTest::newRow("proxy") << int(QNetworkReply::ProxyConnectionRefusedError) << true;
        QTest::newRow("unknown proxy") << int(QNetworkReply::UnknownProxyError) << true;
        QTest::newRow("not found") << int(QNetworkReply::ContentNotFoundError) << false;
        QTest::newRow("size limit") << int(QNetworkReply::UnknownContentError) << false;
        QTest::newRow("server error") << int(QNetworkReply::InternalServerError) << false;
    }

    void connectivity()
    {
        QFETCH(int, code);
        QFETCH(bool, connectivity);
        QCOMPARE(VersionCheck::isConnectivityError(QNetworkReply::NetworkError(code)), connectivity);
    }

    // ---- manual checks against the loopback server -------------------

    void manualCheck_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fetched");
        const QString newer = QStringLiteral(
            "A newer version (%1) is available.<br/><a href=\"https://quarkulator.org\">Visit website to download.</a>");
        QTest::newRow("newer") << int(VersionServer::Answer) << QByteArray("1.3.0") << updateTitle
                               << newer.arg(QStringLiteral("1.3.0")) << "1.3.0";
        QTest::newRow("first line only") << int(VersionServer::Answer) << QByteArray("1.3.0\nmore\n") << updateTitle
                                         << newer.arg(QStringLiteral("1.3.0")) << "1.3.0";
        QTest::newRow("same version in spaces") << int(VersionServer::Answer) << QByteArray("  1.2.0  \n")
                                                << checkTitle << upToDate << "1.2.0";
        QTest::newRow("older") << int(VersionServer::Answer) << QByteArray("1.1") << checkTitle << upToDate << "1.1";
        QTest::newRow("rc of this version is older") << int(VersionServer::Answer) << QByteArray("1.2.0-rc1")
                                                     << checkTitle << upToDate << "1.2.0-rc1";
        QTest::newRow("not a version") << int(VersionServer::Answer) << QByteArray("1..2") << checkTitle << unverified
                                       << "1..2";
        // A newer version padded with a trailing comment line to exactly
        // 1024 bytes is read; one byte more is refused.
        QByteArray exact = "1.3.0\n" + QByteArray(1024 - 6, 'x');
        QTest::newRow("1024 bytes") << int(VersionServer::Answer) << exact << updateTitle
                                    << newer.arg(QStringLiteral("1.3.0")) << "1.3.0";
        QTest::newRow("1024 bytes without length")
            << int(VersionServer::AnswerWithoutLength) << exact << updateTitle << newer.arg(QStringLiteral("1.3.0"))
            << "1.3.0";
        QTest::newRow("1025 bytes") << int(VersionServer::Answer) << exact + 'x' << checkTitle << unverified << "";
        QTest::newRow("1025 bytes without length") << int(VersionServer::AnswerWithoutLength) << exact + 'x'
                                                   << checkTitle << unverified << "";
        // The network's text never becomes markup: refused before display.
        QTest::newRow("markup in the version") << int(VersionServer::Answer)
                                               << QByteArray("9.9-<a href='x'>y</a>") << checkTitle << unverified
                                               << "9.9-<a href='x'>y</a>";
    }

    void manualCheck()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, body);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, fetched);
        VersionServer server;
        server.mode = VersionServer::Mode(mode);
        server.body = body;
        VersionCheck check(&window, nullptr);
        check.setVersionUrl(server.url());
        DialogCatcher dialogs;
        // A manual check runs although the variable is set.
        QVERIFY(runManual(check));
        QCOMPARE(server.requests, 1);
        QCOMPARE(server.lastRequestLine, QByteArray("GET /version HTTP/1.1"));
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.first().title, title);
        QCOMPARE(dialogs.seen.first().text, text);
        QCOMPARE(stored("lastFetchedVersion").toString(), fetched);
        QVERIFY(stored("lastVersionCheckUtcMsecs").toLongLong() > 0);
        // A manual check does not record what it announced.
        QVERIFY(!stored("lastNotifiedVersion").isValid());
    }

    // On a disk with less space left than the store takes the store keeps
    // what it held, whole: a check writes each of its keys whole or not at
    // all; with space again it records them. (The store is made larger
    // than the one page left by a long notified version.)
    void fullDiskKeepsTheStore()
    {
        const QString path = QSettings().fileName();
        SmallDisk disk(QFileInfo(path).absolutePath(), 64);
        if (!disk.isMounted())
            QSKIP("a small disk could not be mounted (a mount needs root)");
        const QString notified = QStringLiteral("1.1-") + QString(6000, u'n');
        {
            QSettings store;
            store.setValue(QStringLiteral("updates/lastVersionCheckUtcMsecs"), 1);
            store.setValue(QStringLiteral("updates/lastFetchedVersion"), QStringLiteral("1.1"));
            store.setValue(QStringLiteral("updates/lastNotifiedVersion"), notified);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray held = file.readAll();
        file.close();
        QVERIFY(held.contains("lastFetchedVersion=1.1"));
        QVERIFY(disk.fill());
        VersionServer server;
        server.body = "1.3.0-" + QByteArray(58, 'a');
        VersionCheck check(&window, nullptr);
        check.setVersionUrl(server.url());
        DialogCatcher dialogs;
        QVERIFY(runManual(check));
        QCOMPARE(server.requests, 1);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), held);
        file.close();
        QVERIFY(disk.free());
        QVERIFY(runManual(check));
        QCOMPARE(stored("lastFetchedVersion").toString(), QString::fromLatin1(server.body));
        QCOMPARE(stored("lastNotifiedVersion").toString(), notified);
    }

    // More than 1024 bytes fails with its own text in the log.
    void oversizeIsLogged()
    {
        VersionServer server;
        server.body = QByteArray(1025, '1');
        VersionCheck check(&window, nullptr);
        check.setVersionUrl(server.url());
        DialogCatcher dialogs;
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression(QStringLiteral("Update check failed:.*Update response exceeds the "
                                                               "1024-byte limit\\.")));
        QVERIFY(runManual(check));
    }

    // A server that accepts the request and never answers fails at the
    // five-second deadline.
    void silentServerFailsAtTheDeadline()
    {
        VersionServer server;
        server.mode = VersionServer::Silent;
        VersionCheck check(&window, nullptr);
        check.setVersionUrl(server.url());
        DialogCatcher dialogs;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(
                                             "Update check failed:.*Update request exceeds the five-second deadline\\.")));
        QVERIFY(runManual(check));
        QCOMPARE(server.requests, 1);
        QCOMPARE(dialogs.seen.size(), 1);
        // The deadline is a time-out, so the user hears of the connection.
        QCOMPARE(dialogs.seen.first().text, noConnectivity);
    }

    // Nobody listens: a manual check says there is no connection.
    void refusedManualCheck()
    {
        QUrl closed;
        {
            VersionServer gone;
            closed = gone.url();
        }
        VersionCheck check(&window, nullptr);
        check.setVersionUrl(closed);
        DialogCatcher dialogs;
        QVERIFY(runManual(check));
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.first().title, checkTitle);
        QCOMPARE(dialogs.seen.first().text, noConnectivity);
    }

    // A network module that is missing, or is a module of another kind,
    // fails a manual check the way a failed request does, without sending
    // anything.
    void unloadableModuleFailsTheCheck_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("logged");
        QTest::newRow("missing") << "quark_nosuchmodule" << "libquark_nosuchmodule\\.so is in none of";
        QTest::newRow("another kind") << "quark_helpengine"
                                      << "libquark_helpengine\\.so does not provide "
                                         "org\\.quarkulator\\.VersionFetcherFactory/1\\.";
    }

    void unloadableModuleFailsTheCheck()
    {
        QFETCH(QString, module);
        QFETCH(QString, logged);
        VersionServer server;
        VersionCheck check(&window, nullptr);
        check.setVersionUrl(server.url());
        check.setFetchModule(module);
        DialogCatcher dialogs;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Update check failed:.*") + logged));
        QVERIFY(runManual(check));
        QCOMPARE(server.requests, 0);
        QCOMPARE(dialogs.seen.size(), 1);
        QCOMPARE(dialogs.seen.first().title, checkTitle);
        QCOMPARE(dialogs.seen.first().text, unverified);
        QVERIFY(!stored("lastVersionCheckUtcMsecs").isValid());
    }

    // A check that goes while its request runs (the window closes, the
    // program ends) stops and joins its worker; no answer comes later.
    void destroyedWhileRunning()
    {
        VersionServer server;
        server.mode = VersionServer::Silent;
        DialogCatcher dialogs;
        {
            VersionCheck check(&window, nullptr);
            check.setVersionUrl(server.url());
            check.checkForUpdates();
            QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 20000);
            QVERIFY(check.isRequestRunning());
        }
        QTest::qWait(200);
        QVERIFY(dialogs.seen.isEmpty());
    }

    // ---- automatic checks --------------------------------------------

    // The variable keeps the automatic check from arming; the window's
    // paint then sends nothing.
    void variableStopsTheAutomaticCheck()
    {
        VersionServer server;
        server.body = "1.3.0";
        QWidget shown;
        VersionCheck check(&shown, nullptr);
        check.setVersionUrl(server.url());
        check.armAutomaticCheck();
        QVERIFY(!check.isAutomaticArmed());
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QTest::qWait(200);
        QCOMPARE(server.requests, 0);
        QVERIFY(!check.isRequestRunning());
    }

    // An automatic check announces a newer version once; a manual check
    // announces it every time; a second window within the week asks nothing.
    void automaticAnnouncesOnce()
    {
        qunsetenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK");
        VersionServer server;
        server.body = "1.3.0";
        DialogCatcher dialogs;

        auto automaticRun = [&server](QWidget *shown) {
            auto *check = new VersionCheck(shown, shown);
            check->setVersionUrl(server.url());
            check->armAutomaticCheck();
            shown->show();
            return check;
        };

        {
            QWidget first;
            VersionCheck *check = automaticRun(&first);
            QVERIFY(check->isAutomaticArmed());
            QTRY_COMPARE_WITH_TIMEOUT(server.requests, 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!check->isRequestRunning(), 20000);
            QCOMPARE(dialogs.seen.size(), 1);
            QCOMPARE(dialogs.seen.first().title, updateTitle);
            QCOMPARE(stored("lastNotifiedVersion").toString(), QStringLiteral("1.3.0"));
        }
        {
            // Another window the same week: the time stamp says not due.
            QWidget second;
            VersionCheck *check = automaticRun(&second);
            QTest::ignoreMessage(QtDebugMsg, "Update check skipped: next check not due yet.");
            QVERIFY(QTest::qWaitForWindowExposed(&second));
            QTest::qWait(300);
            QCOMPARE(server.requests, 1);
            QVERIFY(!check->isRequestRunning());
        }
        {
            // A week later the same version is fetched but not announced again.
            QSettings().setValue(QStringLiteral("updates/lastVersionCheckUtcMsecs"),
                                 QDateTime::currentMSecsSinceEpoch() - VersionCheck::checkIntervalMsecs);
            QWidget third;
            VersionCheck *check = automaticRun(&third);
            QTest::ignoreMessage(QtDebugMsg, "Newer version found, but user was already notified for this version.");
            QTRY_COMPARE_WITH_TIMEOUT(server.requests, 2, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!check->isRequestRunning(), 20000);
            QCOMPARE(dialogs.seen.size(), 1);

            // The manual check announces it, twice in a row.
            QVERIFY(runManual(*check));
            QVERIFY(runManual(*check));
            QCOMPARE(server.requests, 4);
            QCOMPARE(dialogs.seen.size(), 3);
            QCOMPARE(dialogs.seen.at(1).title, updateTitle);
            QCOMPARE(dialogs.seen.at(2).title, updateTitle);
        }
    }

    // Offline, an automatic check only logs.
    void refusedAutomaticCheckOnlyLogs()
    {
        qunsetenv("QUARKULATOR_TEST_SKIP_UPDATE_CHECK");
        QUrl closed;
        {
            VersionServer gone;
            closed = gone.url();
        }
        DialogCatcher dialogs;
        QWidget shown;
        VersionCheck check(&shown, nullptr);
        check.setVersionUrl(closed);
        check.armAutomaticCheck();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("Update check failed:")));
        shown.show();
        QTRY_VERIFY_WITH_TIMEOUT(stored("lastVersionCheckUtcMsecs").toLongLong() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!check.isRequestRunning(), 20000);
        QVERIFY(dialogs.seen.isEmpty());
    }

    // ---- the update dialog -------------------------------------------

    // The version is shown as text, and a link opens only the download page.
    void updateDialogShowsTextAndOpensOnlyTheDownloadPage()
    {
        UrlCatcher urls;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("x"), &urls, "open");
        std::unique_ptr<QDialog> dialog(
            VersionCheck::createUpdateAvailableDialog(QStringLiteral("9.9-<a href='x'>y</a>"), &window));
        auto *label = dialog->findChild<QLabel *>();
        QVERIFY(label);
        QVERIFY(label->text().contains(QStringLiteral("9.9-&lt;a href='x'&gt;y&lt;/a&gt;")));
        QVERIFY(!label->openExternalLinks());
        emit label->linkActivated(QStringLiteral("x"));
        emit label->linkActivated(QStringLiteral("https://elsewhere.example/download"));
        QCOMPARE(urls.opened, (QList<QUrl>{QUrl(QStringLiteral("https://quarkulator.org")),
                                           QUrl(QStringLiteral("https://quarkulator.org"))}));
        for (const char *scheme : {"https", "http", "x"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
};

QUARK_TEST_MAIN(VersionCheckTest)

#include "tst_versioncheck.moc"
