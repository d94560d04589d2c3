// What a person sees of the main window's status bar under a real X server
// (Xvfb): a wide window with its three indicators, a narrow one with fewer,
// and the precision menu open in the themed menu look, each grabbed from the
// server into a PNG kept with the test output. Checks: each shown indicator
// carries drawn text and they run notation, precision, angle from left to
// right; the narrow bar keeps the angle unit and shortens or drops the
// others, every shown word whole inside the window; the menu's spin box lies on the
// theme's level-4 tone and its chevrons are drawn in that level's text colour.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../windowtestsupport.h"
#include "screenshotsupport.h"
#include "appearance/colorscheme.h"
#include "appearance/themecolors.h"
#include "mainwindow/mainwindow.h"
#include "windowsettings/windowsettings.h"
#include "settings.h"
#include "statusbar/menuprecisionspinbox.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

class MainWindowTestAccess
{
public:
    // The three indicators, left to right.
    static QList<QWidget *> indicators(const MainWindow *w)
    {
        return {w->windowSettings()->statusIndicators().formatIndicator, w->windowSettings()->statusIndicators().precisionIndicator, w->windowSettings()->statusIndicators().angleIndicator};
    }
    static QList<QPushButton *> buttons(const MainWindow *w)
    {
        return {w->windowSettings()->statusIndicators().formatButton, w->windowSettings()->statusIndicators().precisionButton, w->windowSettings()->statusIndicators().angleButton};
    }
};

namespace {

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Pixels of the area within `tolerance` of the colour in every channel.
int pixelsNear(const QImage &image, const QRect &area, const QColor &color, int tolerance)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            n += qAbs(c.red() - color.red()) <= tolerance && qAbs(c.green() - color.green()) <= tolerance
                 && qAbs(c.blue() - color.blue()) <= tolerance;
        }
    return n;
}

} // namespace

class ScreenshotStatusBar : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    MainWindow *window = nullptr;

    // The window at the width, shown and laid out (the resize fits the
    // status bar), grabbed into name.
    QImage showAtWidth(int width, const QString &name)
    {
        window->resize(width, 360);
        QTest::qWait(600);
        const QImage shot = grabScreen();
        saveShot(shot, name);
        return shot;
    }

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(seedSettingsFile());
        Settings *s = Settings::instance();
        s->statusBarVisible = true;
        // A keypad would hold the window wider than the narrow case.
        s->keypadMode = 0;
        s->menuAppearance = 1;
        s->colorSchemeName = QStringLiteral("One Dark");
        s->mainPrecision = 12;
        window = new MainWindow(false);
        window->move(30, 30);
        window->resize(900, 360);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, 60000));
        window->activateWindow();
    }

    void cleanupTestCase() { closeWindow(window); }

    void wideWindowShowsThreeIndicators()
    {
        const QImage shot = showAtWidth(900, QStringLiteral("statusbar-900.png"));
        const QList<QWidget *> indicators = MainWindowTestAccess::indicators(window);
        const QList<QPushButton *> buttons = MainWindowTestAccess::buttons(window);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(indicators[i]->isVisible(), qPrintable(buttons[i]->text()));
            QVERIFY2(inkPixels(shot, onScreen(buttons[i]).adjusted(2, 2, -2, -2)) > 10,
                     qPrintable(buttons[i]->text() + QStringLiteral(" is not drawn")));
        }
        QVERIFY(onScreen(indicators[0]).right() < onScreen(indicators[1]).left());
        QVERIFY(onScreen(indicators[1]).right() < onScreen(indicators[2]).left());
    }

    void narrowWindowShowsFewer()
    {
        const QImage shot = showAtWidth(260, QStringLiteral("statusbar-260.png"));
        const QList<QWidget *> indicators = MainWindowTestAccess::indicators(window);
        const QList<QPushButton *> buttons = MainWindowTestAccess::buttons(window);
        // The angle unit changes results: it stays.
        QVERIFY(indicators[2]->isVisible());
        int shownWhole = 0;
        for (int i = 0; i < 3; ++i) {
            if (!indicators[i]->isVisible())
                continue;
            auto *caption = indicators[i]->findChild<QLabel *>();
            QVERIFY(caption);
            shownWhole += caption->isVisible();
            QVERIFY(onScreen(indicators[i]).right() <= onScreen(window).right());
            QVERIFY(buttons[i]->width() >= buttons[i]->sizeHint().width());
            QVERIFY2(inkPixels(shot, onScreen(buttons[i]).adjusted(2, 2, -2, -2)) > 10,
                     qPrintable(buttons[i]->text() + QStringLiteral(" is not drawn")));
        }
        QVERIFY(shownWhole < 3);
    }

    void precisionMenuInTheThemedLook()
    {
        showAtWidth(900, QStringLiteral("statusbar-before-menu.png"));
        const ThemeColorPair level4 = themeColor(resolveThemeColors(activeColorScheme(Settings::instance())), 4);
        QImage shot;
        QRect boxArea;
        QRect upButton;
        QRect downButton;
        QTimer::singleShot(800, window, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            auto *box = menu ? menu->findChild<MenuPrecisionSpinBox *>() : nullptr;
            if (box) {
                shot = grabScreen();
                boxArea = onScreen(box);
                // The buttons are the right 18 pixels, one above the other.
                upButton = QRect(boxArea.right() - 17, boxArea.top(), 18, boxArea.height() / 2);
                downButton = QRect(boxArea.right() - 17, boxArea.center().y(), 18, boxArea.height() / 2);
            }
            if (menu)
                menu->close();
        });
        window->windowSettings()->showPrecisionContextMenu(QPoint(0, 0));
        QVERIFY2(!shot.isNull(), "the precision menu did not open with its spin box");
        saveShot(shot, QStringLiteral("statusbar-precision-menu.png"));
        QVERIFY2(hasSolidBlock(shot, boxArea, level4.background, 4),
                 qPrintable(QStringLiteral("no %1 block in the spin box; centre %2")
                                .arg(level4.background.name(), describe(shot, boxArea.center()))));
        QVERIFY2(pixelsNear(shot, upButton, level4.foreground, 40) >= 3, "no up chevron in the text colour");
        QVERIFY2(pixelsNear(shot, downButton, level4.foreground, 40) >= 3, "no down chevron in the text colour");
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotStatusBar)

#include "screenshot_statusbar.moc"
