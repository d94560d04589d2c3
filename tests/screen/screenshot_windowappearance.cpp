// The whole window in the theme as a person sees it, under a real X server
// (Xvfb): a window with a dock, the keypad, the themed status bar and two
// panes, in a light and in a dark scheme, grabbed from the server into PNGs
// kept with the test output. The status bar stands on the deepest tone of
// the scheme's ramp, the histories and the keypad's surface on the pane
// tone, and only the active pane's current tab carries the accent line.
// With the system look, a forced dark colour mode draws the window, its
// menu bar, status bar and an open menu in dark tones, and a forced light
// mode in light ones.
// The tones come from the theme file's background through the colour
// arithmetic (themetestsupport.h); the accent is the theme's primary colour.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../themetestsupport.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "appearance/themecolors.h"
#include "display/resultdisplay.h"
#include "keypad/keypad.h"
#include "keys/actionregistry.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabgeometry.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace {

// The number of pixels of the colour along the row y between left and right.
int runOf(const QImage &image, int y, int left, int right, const QColor &color)
{
    int n = 0;
    for (int x = left; x <= right; ++x)
        n += image.pixel(x, y) == color.rgb();
    return n;
}

// The share (0 to 1) of the area's pixels whose lightness is below 96 (dark)
// or above 176 (light).
double shareOfTone(const QImage &image, const QRect &area, bool dark)
{
    const QRect r = area.intersected(image.rect());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int lightness = QColor(image.pixel(x, y)).lightness();
            n += dark ? lightness < 96 : lightness > 176;
        }
    return r.isEmpty() ? 0.0 : double(n) / (double(r.width()) * r.height());
}

} // namespace

class ScreenshotWindowAppearance : public QObject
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

    void windowFollowsTheScheme_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("light") << QStringLiteral("Solarized Light");
        QTest::newRow("dark") << QStringLiteral("One Dark");
    }

    void windowFollowsTheScheme()
    {
        QFETCH(QString, scheme);
        Settings *s = Settings::instance();
        s->colorSchemeName = scheme;
        s->keypadMode = 3;
        s->keypadZoomPercent = 100;
        s->statusBarVisible = true;
        s->statusBarAppearance = 1;
        s->dockAppearance = 1;
        s->toolTipAppearance = 1;
        MainWindow *window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        window->docks()->showDock(DockRow::History, false);
        window->panes()->splitActivePane(Qt::Horizontal, true);
        window->resize(1000, 760);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        window->panes()->setActivePane(window->panes()->currentDisplay(), window->panes()->currentEditor(), true);
        QTest::qWait(800);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("window-appearance-%1.png").arg(scheme.toLower().replace(QLatin1Char(' '), QLatin1Char('-'))));

        const QList<QColor> tones = surfaceTones(schemeFileBackground(scheme));
        const QColor accent = themeColorsFromSettings(s).primary;

        // The status bar on the deepest tone.
        QStatusBar *bar = window->findChild<QStatusBar *>();
        QVERIFY(bar && bar->isVisible());
        QVERIFY2(hasSolidBlock(shot, screenRect(bar), tones.at(0), 6),
                 qPrintable(QStringLiteral("status bar not in %1").arg(tones.at(0).name())));

        // Each history on the pane tone.
        const QList<ResultDisplay *> panes = window->panes()->displays();
        QCOMPARE(panes.size(), 2);
        for (ResultDisplay *d : panes)
            QVERIFY2(hasSolidBlock(shot, screenRect(d->viewport()), tones.at(1), 12),
                     qPrintable(QStringLiteral("history not in %1").arg(tones.at(1).name())));

        // The keypad's surface on the pane tone.
        Keypad *keypad = window->keypadPanel()->keypad();
        QVERIFY(keypad && window->keypadPanel()->container());
        QVERIFY2(hasSolidBlock(shot, screenRect(window->keypadPanel()->container()), tones.at(1), 6),
                 qPrintable(QStringLiteral("keypad surface not in %1").arg(tones.at(1).name())));

        // The accent line under the active pane's current tab only.
        ResultDisplay *active = window->panes()->currentDisplay();
        for (ResultDisplay *d : panes) {
            SessionTabBar *tabs = window->panes()->tree().tabBar(d);
            QVERIFY(tabs && tabs->isVisible());
            const QRect tab = tabs->tabRect(tabs->currentIndex());
            const QRect body(tabs->mapToGlobal(tabBodyRect(tab).topLeft()), tabBodyRect(tab).size());
            const int run = runOf(shot, body.bottom() - 1, body.left() + 2, body.right() - 2, accent);
            if (d == active)
                QVERIFY2(run >= body.width() - 8, qPrintable(QStringLiteral("accent run %1").arg(run)));
            else
                QVERIFY2(run == 0, qPrintable(QStringLiteral("accent on an inactive pane: %1").arg(run)));
        }
        closeWindow(window);
    }

    // The forced colour mode with the system look: the window, its menu bar
    // and status bar and the open Settings menu in the mode's tones.
    void systemColorModeTones_data()
    {
        QTest::addColumn<QStringList>("modes");
        QTest::newRow("dark, then light")
            << QStringList{QStringLiteral("settingsSystemColorModeDark"), QStringLiteral("settingsSystemColorModeLight")};
    }

    void systemColorModeTones()
    {
        QFETCH(QStringList, modes);
        Settings *s = Settings::instance();
        s->statusBarVisible = true;
        s->statusBarAppearance = 0;
        s->menuAppearance = 0;
        s->dockAppearance = 0;
        MainWindow *window = startRestoredWindow(60000);
        window->resize(700, 500);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        for (const QString &mode : modes) {
            const bool dark = mode.endsWith(QLatin1String("Dark"));
            window->action(mode)->trigger();
            QTest::qWait(300);
            window->activateWindow();
            QMenuBar *menuBar = window->menuBar();
            QMenu *menu = window->actionRegistry()->menu(QStringLiteral("settingsMenu"));
            menuBar->setActiveAction(menu->menuAction());
            QVERIFY(QTest::qWaitForWindowExposed(menu, 60000));
            QTest::qWait(500);
            const QImage shot = grabScreen();
            saveShot(shot, QStringLiteral("system-color-mode-%1.png").arg(dark ? "dark" : "light"));
            QStatusBar *bar = window->findChild<QStatusBar *>();
            QVERIFY(bar && bar->isVisible());
            const QList<QPair<const char *, QRect>> areas{{"menu bar", screenRect(menuBar)},
                                                          {"status bar", screenRect(bar)},
                                                          {"open menu", screenRect(menu)}};
            for (const auto &[name, area] : areas) {
                const double share = shareOfTone(shot, area, dark);
                QVERIFY2(share > 0.6, qPrintable(QStringLiteral("%1 %2: %3 of the pixels in the tone")
                                                     .arg(QLatin1String(name), dark ? "dark" : "light")
                                                     .arg(share)));
            }
            menu->hide();
            menuBar->setActiveAction(nullptr);
            QTest::qWait(200);
        }
        window->action(QStringLiteral("settingsSystemColorModeFollowSystem"))->trigger();
        closeWindow(window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotWindowAppearance)

#include "screenshot_windowappearance.moc"
