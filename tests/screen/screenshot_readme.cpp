// The picture of the calculator that the README shows, taken under a real X
// server (Xvfb): a window in the default scheme and the Modern style preset
// (menus, docks, status bar and tool tips in the scheme's colours) with a
// few calculations in its history, a line being typed in the editor, the
// constants dock opened from the View menu and the scientific keypad,
// grabbed from the server.
//
// The picture in the source tree, docs/window.png, is written by this test
// alone and only when asked: with QUARK_README_SCREENSHOT_WRITE=1 in the
// environment (the build target readme_screenshot sets it) the grab replaces
// the file. Every run checks the grab and the picture in the source tree
// with pixel probes at the places of the window's parts: the history and
// the keypad on the scheme's pane tone with text on them, ink in the editor
// and in the dock, and the picture as large as the window.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../themetestsupport.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "appearance/appearancepresets.h"
#include "display/resultdisplay.h"
#include "mainwindow/dockmanager.h"
#include "editor/editor.h"
#include "keypad/keypad.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"

#include <QAction>
#include <QCursor>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QScreen>
#include <QFileInfo>
#include <QToolTip>

namespace {

// The picture the README shows.
QString readmePicturePath()
{
    return QStringLiteral(QUARK_SOURCE_DIR "/docs/window.png");
}

// The grab is to replace the README's picture.
bool writeRequested()
{
    return qEnvironmentVariable("QUARK_README_SCREENSHOT_WRITE") == QLatin1String("1");
}

// The calculations in the history, lines the README teaches.
const QStringList HistoryLines{
    QStringLiteral("5 [km] + 3 [mi] in [m]"),
    QStringLiteral(u"20 [°C] in [°F]"),
    QStringLiteral("{1; 2; 3} * 2"),
    QStringLiteral("f(x) = x^2"),
    QStringLiteral("f(4)"),
    QStringLiteral("sqrt(-4)"),
};

// The window's parts, in coordinates of the window's own top-left corner.
struct Parts {
    QRect window;  // on the screen
    QRect history;
    QRect editor;
    QRect dock;
    QRect keypad;
};

QRect within(const QRect &window, QWidget *widget)
{
    return screenRect(widget).translated(-window.topLeft());
}

} // namespace

class ScreenshotReadme : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

    // The probes a picture of the window must pass; an empty text when it
    // does, else what failed.
    static QString probe(const QImage &picture, const Parts &parts, const QColor &pane)
    {
        if (picture.size() != parts.window.size())
            return QStringLiteral("picture %1×%2, window %3×%4")
                .arg(picture.width())
                .arg(picture.height())
                .arg(parts.window.width())
                .arg(parts.window.height());
        if (!hasSolidBlock(picture, parts.history, pane, 12))
            return QStringLiteral("history not on the pane tone %1").arg(pane.name());
        // An expression and a result line for each calculation but the
        // definition, which has no result.
        const int bands = textBands(picture, parts.history.adjusted(8, 4, -24, -4), pane);
        if (bands < 2 * int(HistoryLines.size()) - 1)
            return QStringLiteral("%1 lines of text in the history").arg(bands);
        if (inkPixels(picture, parts.editor) < 40)
            return QStringLiteral("no text in the editor");
        if (inkPixels(picture, parts.dock) < 200)
            return QStringLiteral("no text in the dock");
        if (!hasSolidBlock(picture, parts.keypad, pane, 4))
            return QStringLiteral("keypad not on the pane tone %1").arg(pane.name());
        if (inkPixels(picture, parts.keypad) < 500)
            return QStringLiteral("no labels on the keypad");
        return QString();
    }

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
    }

    void windowAsTheReadmeShowsIt()
    {
        Settings *s = Settings::instance();
        QCOMPARE(s->colorSchemeName, QStringLiteral("One Dark"));
        // The look the README names: the Modern style preset, which a
        // settings file without appearance choices has.
        QCOMPARE(matchPreset(choicesFromSettings(s)), PresetMatch::Modern);
        s->keypadMode = 3;
        s->keypadZoomPercent = 100;
        MainWindow *window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        // The pointer off the window from the start: no hovered button, no
        // tool tip.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(4, 4));
        window->resize(1100, 720);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();

        for (const QString &line : HistoryLines)
            enter(window, line);
        QAction *constants = window->action(QStringLiteral("viewConstants"));
        QVERIFY(constants);
        constants->trigger();
        QDockWidget *dock = window->docks()->dock(DockRow::Constants);
        QVERIFY(dock && dock->isVisible());
        Editor *editor = window->panes()->currentEditor();
        editor->setFocus();
        editor->insert(QStringLiteral("2 * pi * 50"));
        // The pointer off the window: no hovered button, no tool tip.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight() - QPoint(4, 4));
        QToolTip::hideText();
        // The dock widens the window for its columns in deferred steps, which
        // a loaded machine runs late: the picture waits until the columns fit
        // or the window fills the screen's width, and then until the width
        // has held for a while.
        const int screenWidth = window->screen()->availableGeometry().width();
        const auto widened = [&] {
            return dockHorizontalOverflow(dock) < 1 || window->frameGeometry().width() >= screenWidth;
        };
        QVERIFY(QTest::qWaitFor(widened, 60000));
        QElapsedTimer settling;
        settling.start();
        int heldWidth = -1;
        while (heldWidth != window->width() && settling.elapsed() < 30000) {
            heldWidth = window->width();
            QTest::qWait(1500);
        }

        Parts parts;
        parts.window = screenRect(window);
        parts.history = within(parts.window, window->panes()->currentDisplay()->viewport());
        parts.editor = within(parts.window, editor);
        parts.dock = within(parts.window, dock);
        QVERIFY(window->keypadPanel()->keypad() && window->keypadPanel()->container());
        parts.keypad = within(parts.window, window->keypadPanel()->container());

        const QImage shot = grabScreen().copy(parts.window);
        saveShot(shot, QStringLiteral("readme-window.png"));
        const QColor pane = schemePaneSurface(QStringLiteral("One Dark"));
        const QString liveFault = probe(shot, parts, pane);
        QVERIFY2(liveFault.isEmpty(), qPrintable(liveFault));

        if (writeRequested()) {
            QVERIFY(QDir().mkpath(QFileInfo(readmePicturePath()).absolutePath()));
            QVERIFY2(shot.save(readmePicturePath()), qPrintable(readmePicturePath()));
            qInfo("README picture written: %s", qPrintable(readmePicturePath()));
        }
        const QImage kept(readmePicturePath());
        QVERIFY2(!kept.isNull(), qPrintable(readmePicturePath() + QStringLiteral(" is missing: build the target "
                                                                                 "readme_screenshot")));
        const QString keptFault = probe(kept.convertToFormat(QImage::Format_RGB32), parts, pane);
        QVERIFY2(keptFault.isEmpty(), qPrintable(QStringLiteral("docs/window.png: ") + keptFault));

        closeWindow(window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotReadme)

#include "screenshot_readme.moc"
