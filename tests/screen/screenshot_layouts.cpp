// What a person sees after a start with a saved layout of two windows, the
// first split in two, under a real X server (Xvfb): both windows on the
// screen, the first with two history areas side by side, each history with
// its own calculations in ink on its ground. The layout document and the
// session files are seeded as JSON text before the first window restores.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "display/resultdisplay.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/windowregistry.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"

#include <QApplication>
#include <QFile>
#include <QSplitter>

namespace {

// The widget's rectangle in screen coordinates.
QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// A session file whose history holds the expressions, each shown with its
// result line.
bool writeSession(const QString &name, const QStringList &lines)
{
    QString history;
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char('='));
        history += QStringLiteral("%1{\"xpr\":\"%2\",\"itp\":\"%2\",\"prt\":[\"= %3\"]}")
                       .arg(history.isEmpty() ? QString() : QStringLiteral(","), parts.at(0), parts.at(1));
    }
    ensureSessionsFolder();
    QFile f(sessionFilePath(name));
    return f.open(QIODevice::WriteOnly)
           && f.write(QStringLiteral("{\"$schema\":\"https://json-schema.org/draft/2020-12/schema\","
                                     "\"$id\":\"%1\",\"session\":\"%2\",\"history\":[%3]}")
                          .arg(sessionSchemaId(), name, history)
                          .toUtf8())
                  > 0;
}

} // namespace

class ScreenshotLayouts : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
    }

    void twoWindowsFirstSplit()
    {
        QVERIFY(writeSession(QStringLiteral("Left"), {"11+1=12", "2*21=42"}));
        QVERIFY(writeSession(QStringLiteral("Right"), {"7*7=49", "100-1=99"}));
        QVERIFY(writeSession(QStringLiteral("Other"), {"3^3=27"}));
        Settings *s = Settings::instance();
        s->windowPositionSave = false;
        s->sessionLayoutJson = QStringLiteral(
            "{\"scheme\":1,\"kind\":\"session-layout\",\"activeWindow\":\"window-0\",\"windows\":["
            "{\"id\":\"window-0\",\"active\":true,\"keypadVisible\":false,\"root\":{\"type\":\"split\",\"orientation\":\"horizontal\","
            "\"sizes\":[300,300],\"active\":\"Left\",\"tabs\":[{\"name\":\"Left\"},{\"name\":\"Right\"}],"
            "\"children\":[{\"type\":\"pane\",\"active\":\"Left\",\"tabs\":[{\"name\":\"Left\"}]},"
            "{\"type\":\"pane\",\"active\":\"Right\",\"tabs\":[{\"name\":\"Right\"}]}]}},"
            "{\"id\":\"window-1\",\"active\":false,\"keypadVisible\":false,\"root\":{\"type\":\"tabs\",\"active\":\"Other\","
            "\"tabs\":[{\"name\":\"Other\"}]}}]}");

        MainWindow *first = startRestoredWindow(60000);
        QVERIFY(!first->lifecycle()->isRestoring());
        QVERIFY(QTest::qWaitFor(
            [] {
                const QList<MainWindow *> windows = WindowRegistry::liveWindows();
                return windows.size() == 2 && !windows.at(1)->lifecycle()->isRestoring() && windows.at(1)->isVisible();
            },
            60000));
        MainWindow *second = WindowRegistry::liveWindows().at(1);
        first->setGeometry(20, 40, 640, 420);
        second->setGeometry(first->frameGeometry().right() + 40, 40, 420, 420);
        QVERIFY(QTest::qWaitForWindowExposed(first, 60000));
        QVERIFY(QTest::qWaitForWindowExposed(second, 60000));
        QTest::qWait(500);

        // Two panes side by side in the first window, one in the second.
        const QList<ResultDisplay *> panes = first->panes()->displays();
        QCOMPARE(panes.size(), 2);
        auto *root = first->findChild<QSplitter *>(QStringLiteral("MainSplitContainer"));
        QVERIFY(root && root->orientation() == Qt::Horizontal && root->count() == 2);
        QCOMPARE(second->panes()->displays().size(), 1);
        QVERIFY(panes.at(0)->document()->toPlainText().contains(QLatin1String("42")));
        QVERIFY(panes.at(1)->document()->toPlainText().contains(QLatin1String("99")));
        QVERIFY(second->panes()->currentDisplay()->document()->toPlainText().contains(QLatin1String("27")));

        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("layout-two-windows.png"));

        // Side by side: the left history ends where the right one begins.
        const QRect left = globalRect(panes.at(0)->viewport());
        const QRect right = globalRect(panes.at(1)->viewport());
        QVERIFY(left.right() < right.left());
        QVERIFY(qAbs(left.top() - right.top()) < 4);
        // Both windows on the screen, apart.
        QVERIFY(!first->frameGeometry().intersects(second->frameGeometry()));
        // Every history shows its text.
        for (const QRect &area : {left, right, globalRect(second->panes()->currentDisplay()->viewport())})
            QVERIFY2(inkPixels(shot, area) > 30, qPrintable(describe(shot, area.center())));

        for (MainWindow *w : WindowRegistry::liveWindows())
            if (w != first)
                delete w;
        closeWindow(first);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotLayouts)

#include "screenshot_layouts.moc"
