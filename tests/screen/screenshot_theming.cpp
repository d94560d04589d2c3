// What a person sees of the themed menus and popups under a real X server
// (Xvfb): a themed menu with icons, a hovered entry and a disabled entry, and
// a themed popup frame, each grabbed from the server into a PNG kept with the
// test output. Expected tones come from the theme file's background through
// the colour arithmetic.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "screenshotsupport.h"
#include "../themetestsupport.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "appearance/themecolors.h"
#include "popups/popups.h"
#include "settings.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

class ScreenshotTheming : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QList<QColor> tones;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        s->menuAppearance = 1;
        s->toolTipAppearance = 1;
        tones = surfaceTones(schemeFileBackground(QStringLiteral("One Dark")));
        QCOMPARE(tones.size(), 6);
        installMenuAppearanceFilter();
    }

    void themedMenu()
    {
        QMainWindow window;
        QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Calculation"));
        QAction *copy = menu->addAction(squareIcon(Qt::red), QStringLiteral("Copy Result"));
        QAction *paste = menu->addAction(squareIcon(Qt::blue), QStringLiteral("Paste"));
        QAction *disabled = menu->addAction(squareIcon(Qt::green), QStringLiteral("Disabled Entry"));
        disabled->setEnabled(false);
        menu->addAction(QStringLiteral("Clear History"));
        window.resize(420, 320);
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        refreshMenuAppearance();

        menu->popup(window.mapToGlobal(QPoint(30, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(paste);
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("themed-menu.png"));

        const QColor body = tones.at(3);
        const QColor hovered = tones.at(4);
        const QColor text = textOn(body);
        const QColor hoveredText = textOn(hovered);
        const QRect frame = menu->geometry();
        auto rowOf = [&](QAction *action) {
            const QRect local = menu->actionGeometry(action);
            return QRect(menu->mapToGlobal(local.topLeft()), local.size());
        };
        const QRect copyRow = rowOf(copy);
        const QRect pasteRow = rowOf(paste);
        // Right end of a row: no text there, only the item background.
        const QPoint copyBody(copyRow.right() - 6, copyRow.center().y());
        const QPoint pasteBody(pasteRow.right() - 6, pasteRow.center().y());
        QVERIFY2(QColor(shot.pixel(copyBody)).rgb() == body.rgb(),
                 qPrintable(describe(shot, copyBody) + QStringLiteral(" wanted ") + body.name()));
        QVERIFY2(QColor(shot.pixel(pasteBody)).rgb() == hovered.rgb(),
                 qPrintable(describe(shot, pasteBody) + QStringLiteral(" wanted ") + hovered.name()));
        // The icons are drawn in the text colour, the hovered one in the
        // hovered text colour.
        const QRect iconColumn(copyRow.left(), copyRow.top(), 40, copyRow.height());
        QVERIFY2(hasSolidBlock(shot, iconColumn, text, 8), "no icon in the menu text colour");
        QVERIFY2(hasSolidBlock(shot, iconColumn.translated(0, pasteRow.top() - copyRow.top()), hoveredText, 8),
                 "no icon in the hovered text colour");
        QVERIFY(!hasSolidBlock(shot, frame, Qt::red, 4));
        QVERIFY(!hasSolidBlock(shot, frame, Qt::blue, 4));
        menu->hide();
    }

    void themedPopupFrame()
    {
        QMainWindow window;
        window.resize(420, 320);
        window.move(20, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QLabel *label = nullptr;
        PopupFrame *popup = Popups::createPopupFrame(&window, QStringLiteral("statePopup"),
                                                     QStringLiteral("statePopupLabel"), Qt::PlainText, &label,
                                                     true, QMargins(8, 6, 8, 6));
        const PopupThemeColors colors =
            popupThemeColors(themeColorsFromSettings(Settings::instance()), 1, PopupBorderLevel);
        Popups::applyPopupTheme(popup, label, &window, colors);
        Popups::showPopupText(popup, label, QStringLiteral("Current result: 42"), &window,
                              window.mapToGlobal(QPoint(60, 80)), colors.cornerRadius);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("themed-popup.png"));

        const QRect g = popup->geometry();
        const QColor body = tones.at(3);
        const QColor border = tones.at(4);
        const QPoint topEdge(g.center().x(), g.top());
        const QPoint leftEdge(g.left(), g.center().y());
        const QPoint insideTop(g.center().x(), g.top() + 2);
        const QPoint insideLeft(g.left() + 3, g.center().y());
        for (const QPoint &p : {topEdge, leftEdge})
            QVERIFY2(QColor(shot.pixel(p)).rgb() == border.rgb(),
                     qPrintable(describe(shot, p) + QStringLiteral(" wanted border ") + border.name()));
        for (const QPoint &p : {insideTop, insideLeft})
            QVERIFY2(QColor(shot.pixel(p)).rgb() == body.rgb(),
                     qPrintable(describe(shot, p) + QStringLiteral(" wanted body ") + body.name()));
        // The text is drawn in the body's text colour somewhere inside.
        int textPixels = 0;
        for (int y = g.top() + 2; y < g.bottom() - 1; ++y)
            for (int x = g.left() + 2; x < g.right() - 1; ++x)
                textPixels += QColor(shot.pixel(x, y)).rgb() == textOn(body).rgb();
        QVERIFY2(textPixels > 10, "the popup shows no text");
        // Rounded corners: the corner pixel belongs to what lies behind.
        QVERIFY(QColor(shot.pixel(g.topLeft())).rgb() != border.rgb());
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotTheming)

#include "screenshot_theming.moc"
