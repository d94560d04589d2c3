// What a person sees of a pane with two sessions, under a real X server
// (Xvfb): the tab row with both session names, the current tab's body
// raised to the fourth tone of the scheme's ramp on a row of the deepest
// tone, and the accent line under it. The tones come from the theme file's
// background through the colour arithmetic; the accent is the theme's
// primary colour. Sixteen tabs in a narrow window: the row scrolls, the
// window stays its width on the screen, the current tab and its close mark
// show. Ten tabs in a pane split off at the right: no two read the same.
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
#include "mainwindow/mainwindow.h"
#include "mainwindow/keypadpanel.h"
#include "session.h"
#include "sessionfiles.h"
#include "settings.h"
#include "mainwindow/sessionpanes.h"
#include "tabs/sessiontabbar.h"
#include "tabs/tabgeometry.h"

#include <QApplication>
#include <QCursor>
#include <QSet>
#include <QScreen>
#include <QToolButton>

class MainWindowTestAccess
{
public:
    // A second session listed as a tab of the window's pane.
    static void addTab(MainWindow *w, const QString &name)
    {
        auto *s = new Session;
        s->setName(name);
        w->panes()->adoptSession(s);
        ResultDisplay *d = w->panes()->currentDisplay();
        w->panes()->listPaneTabs(d, w->panes()->paneSessionNames(d) << name);
        w->panes()->updatePaneChrome();
    }
};

namespace {

int countOther(const QImage &image, const QRect &area, const QColor &color)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) != color.rgb();
    return n;
}

} // namespace

class ScreenshotPanes : public QObject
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

    void twoSessionsShowTheTabRow()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        MainWindow *window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        MainWindowTestAccess::addTab(window, QStringLiteral("Budget"));
        window->resize(640, 420);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        window->panes()->setActivePane(window->panes()->currentDisplay(), window->panes()->currentEditor(), true);
        QTest::qWait(500);

        SessionTabBar *bar = window->panes()->tree().tabBar(window->panes()->currentDisplay());
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->count(), 2);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("session-tabs.png"));

        // The row stands on the deepest tone of the scheme's ramp, the current
        // tab on the fourth.
        const QList<QColor> tones = surfaceTones(schemeFileBackground(QStringLiteral("One Dark")));
        const QColor row = tones.at(0);
        const QColor raised = tones.at(3);
        const QColor accent = themeColorsFromSettings(s).primary;
        QVERIFY(accent.isValid() && accent.rgb() != raised.rgb());
        auto global = [bar](const QRect &r) { return QRect(bar->mapToGlobal(r.topLeft()), r.size()); };
        const int current = bar->currentIndex();
        const QRect tab = bar->tabRect(current);
        const QRect body = global(tabBodyRect(tab));

        // The current tab's body stands on the raised tone.
        QVERIFY2(hasSolidBlock(shot, QRect(body.left() + 2, body.top() + 6, 10, body.height() - 12), raised, 5),
                 "no current tab body in the raised tone");
        // The accent line runs along the body's bottom.
        int accentRun = 0;
        for (int x = body.left() + 2; x <= body.right() - 2; ++x)
            accentRun += shot.pixel(x, body.bottom() - 1) == accent.rgb();
        QVERIFY2(accentRun >= body.width() - 8, qPrintable(QStringLiteral("accent run %1 of %2")
                                                               .arg(accentRun)
                                                               .arg(body.width())));
        // Both session names are drawn in the text colour of their tab's tone.
        for (int i = 0; i < bar->count(); ++i) {
            const QColor tone = i == current ? raised : row;
            const QColor text = textOn(tone);
            const QRect content = global(sessionTabContentRect(bar->tabRect(i), false, -1));
            QVERIFY2(countOther(shot, content, tone) > 20, qPrintable(bar->tabText(i)));
            int inks = 0;
            for (int y = content.top(); y <= content.bottom(); ++y)
                for (int x = content.left(); x <= content.right(); ++x)
                    inks += shot.pixel(x, y) == text.rgb();
            QVERIFY2(inks > 5, qPrintable(bar->tabText(i) + QStringLiteral(" not in ") + text.name()));
        }
        closeWindow(window);
    }

    // A window split right, the right pane with ten untitled sessions, the
    // last one current: in the shot no two tabs in view show the same text
    // (the ink of each tab's text area, against its own background, differs
    // from every other's), and the current tab's text is no narrower than
    // any other's.
    void tenTabsSplitRight()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        MainWindow *window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        window->resize(1200, 560);
        window->move(40, 40);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
        window->action(QStringLiteral("viewSplitRight"))->trigger();
        ResultDisplay *right = window->panes()->currentDisplay();
        for (int i = 3; i <= 11; ++i)
            MainWindowTestAccess::addTab(window, QStringLiteral("Untitled-%1").arg(i));
        window->panes()->showSessionByName(right, QStringLiteral("Untitled-11"));
        // The pointer away from every tab.
        QCursor::setPos(window->frameGeometry().bottomRight() + QPoint(20, 20));
        QTest::qWait(800);

        SessionTabBar *bar = window->panes()->tree().tabBar(right);
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->count(), 10);
        QCOMPARE(bar->tabText(bar->currentIndex()), QStringLiteral("Untitled-11"));
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("ten-session-tabs-split-right.png"));

        // The text areas wholly in view (clear of the scroll buttons).
        QRegion room(bar->rect());
        for (const QToolButton *b : bar->visibleScrollButtons())
            room -= b->geometry();
        QList<int> inView;
        for (int i = 0; i < bar->count(); ++i)
            if ((QRegion(bar->tabContentRect(i, bar->tabRect(i))) - room).isEmpty())
                inView.append(i);
        QVERIFY2(inView.size() >= 5, qPrintable(QString::number(inView.size())));
        QVERIFY(inView.contains(bar->currentIndex()));
        // Each text's ink, whatever its colours: the pixels at least half as
        // far from the area's background as its text colour (the farthest),
        // as offsets from the area's top left. The area stops above the
        // current tab's accent line.
        auto inkOf = [&](int i) {
            const QRect content = bar->tabContentRect(i, bar->tabRect(i)).adjusted(0, 0, 0, -4);
            const QRect area(bar->mapToGlobal(content.topLeft()), content.size());
            const QColor background = dominantColor(shot, area);
            auto distance = [&background](QRgb p) {
                return qAbs(qRed(p) - background.red()) + qAbs(qGreen(p) - background.green())
                       + qAbs(qBlue(p) - background.blue());
            };
            int text = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    text = qMax(text, distance(shot.pixel(x, y)));
            QSet<QPoint> ink;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (2 * distance(shot.pixel(x, y)) >= text)
                        ink.insert(QPoint(x - area.left(), y - area.top()));
            return ink;
        };
        // Two inks read the same when they differ in a twentieth of their
        // pixels at most (edges that different colours smooth differently).
        auto readAlike = [](const QSet<QPoint> &a, const QSet<QPoint> &b) {
            const qsizetype differing = (a - b).size() + (b - a).size();
            return differing <= qMax<qsizetype>(3, qMax(a.size(), b.size()) / 20);
        };
        QList<QSet<QPoint>> inks;
        for (int i : inView) {
            inks.append(inkOf(i));
            QVERIFY2(inks.last().size() > 10, qPrintable(bar->tabText(i)));
        }
        for (qsizetype a = 0; a < inks.size(); ++a)
            for (qsizetype b = 0; b < a; ++b)
                QVERIFY2(!readAlike(inks.at(a), inks.at(b)),
                         qPrintable(bar->tabText(inView.at(a)) + QStringLiteral(" reads as ")
                                    + bar->tabText(inView.at(b))));
        // The current text reaches at least as far right as any other.
        auto reach = [](const QSet<QPoint> &ink) {
            int most = 0;
            for (const QPoint &p : ink)
                most = qMax(most, p.x());
            return most;
        };
        const int currentReach = reach(inks.at(inView.indexOf(bar->currentIndex())));
        for (qsizetype a = 0; a < inks.size(); ++a)
            QVERIFY2(currentReach >= reach(inks.at(a)) - 1, qPrintable(bar->tabText(inView.at(a))));
        closeWindow(window);
    }

    // Sixteen tabs in a 640 px window: the window keeps its width within the
    // screen, the tab row scrolls, and the last tab, current, shows its body
    // and its close button inside the window.
    void sixteenTabsStayOnScreen()
    {
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        MainWindow *window = startRestoredWindow(60000);
        QVERIFY(!window->lifecycle()->isRestoring());
        // Without a keypad, whose buttons alone are wider than 640 px.
        window->keypadPanel()->setKeypadVisible(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(200);
        for (int i = 2; i <= 16; ++i)
            MainWindowTestAccess::addTab(window, QStringLiteral("Session-%1").arg(i));
        window->panes()->showSessionByName(window->panes()->currentDisplay(), QStringLiteral("Session-16"));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->resize(640, 420);
        window->move(40, 40);
        window->activateWindow();
        window->panes()->setActivePane(window->panes()->currentDisplay(), window->panes()->currentEditor(), true);
        QTest::qWait(500);

        SessionTabBar *bar = window->panes()->tree().tabBar(window->panes()->currentDisplay());
        QVERIFY(bar && bar->isVisible());
        QCOMPARE(bar->count(), 16);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("sixteen-session-tabs.png"));

        const QRect screen = window->screen()->geometry();
        QCOMPARE(window->width(), 640);
        QVERIFY(screen.contains(window->frameGeometry()));
        QVERIFY(!bar->visibleScrollButtons().isEmpty());

        // The current tab's body in the raised tone, inside the window.
        const QColor raised = surfaceTones(schemeFileBackground(QStringLiteral("One Dark"))).at(3);
        const int current = bar->currentIndex();
        QCOMPARE(bar->tabText(current), QStringLiteral("Session-16"));
        const QRect body(bar->mapToGlobal(tabBodyRect(bar->tabRect(current)).topLeft()),
                         tabBodyRect(bar->tabRect(current)).size());
        QVERIFY(screenRect(window).contains(body));
        QVERIFY2(hasSolidBlock(shot, QRect(body.left() + 2, body.top() + 6, 10, body.height() - 12), raised, 5),
                 "no current tab body in the raised tone");
        // Its close button: the × drawn on that body, inside the window.
        auto *close = qobject_cast<QToolButton *>(bar->tabButton(current, QTabBar::RightSide));
        QVERIFY(close && close->isVisible());
        const QRect cross = screenRect(close);
        QVERIFY(screenRect(window).contains(cross));
        QVERIFY2(countOther(shot, cross.adjusted(3, 3, -3, -3), raised) > 6,
                 qPrintable(QStringLiteral("no close mark at %1,%2").arg(cross.x()).arg(cross.y())));
        closeWindow(window);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotPanes)

#include "screenshot_panes.moc"
