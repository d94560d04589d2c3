// What a person sees of a themed dock under a real X server (Xvfb): a dock
// list in a dark scheme with its level colours set, hovered through the X
// server's own pointer (xdotool), and a dock combo box opened by a click,
// with its chevron and its rounded themed popup. The grabs are kept as PNGs
// with the test output. Expected tones come from the theme file's
// background through the colour arithmetic.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "../themetestsupport.h"
#include "screenshotsupport.h"
#include "appearance/dockcombobox.h"
#include "appearance/docklists.h"
#include "appearance/menuappearance.h"
#include "appearance/styling.h"
#include "settings.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QListView>
#include <QMainWindow>
#include <QProcess>
#include <QStringListModel>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

// Pixels of the area whose colour lies within a small distance of the colour.
int pixelsNear(const QImage &image, const QRect &area, const QColor &color, int distance)
{
    int count = 0;
    const QRect clipped = area.intersected(image.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QColor c(image.pixel(x, y));
            if (qAbs(c.red() - color.red()) + qAbs(c.green() - color.green()) + qAbs(c.blue() - color.blue())
                <= distance)
                ++count;
        }
    return count;
}

QRect globalRect(const QWidget *widget, const QRect &local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

} // namespace

class ScreenshotDockLists : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;
    QList<QColor> tones;
    QMainWindow *window = nullptr;
    QListView *list = nullptr;
    QComboBox *combo = nullptr;
    QStringListModel model{QStringList{QStringLiteral("Speed of light"), QStringLiteral("Planck constant"),
                                       QStringLiteral("Elementary charge"), QStringLiteral("Boltzmann constant"),
                                       QStringLiteral("Avogadro constant"), QStringLiteral("Gravitational constant")}};

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Settings *s = Settings::instance();
        s->colorSchemeName = QStringLiteral("One Dark");
        s->dockAppearance = 1;
        s->menuAppearance = 1;
        tones = surfaceTones(schemeFileBackground(QStringLiteral("One Dark")));
        QCOMPARE(tones.size(), 6);
        installMenuAppearanceFilter();

        // A window of the deepest tone with one dock: a combo box over a list.
        window = new QMainWindow;
        QPalette windowPalette = window->palette();
        windowPalette.setColor(QPalette::Window, tones.at(0));
        window->setPalette(windowPalette);
        window->setCentralWidget(new QWidget(window));
        auto *dock = new QDockWidget(QStringLiteral("Constants"), window);
        auto *contents = new QWidget;
        auto *layout = new QVBoxLayout(contents);
        combo = new QComboBox(contents);
        combo->addItems({QStringLiteral("Universal"), QStringLiteral("Electromagnetic"), QStringLiteral("Atomic"),
                         QStringLiteral("Physicochemical")});
        list = new QListView(contents);
        list->setModel(&model);
        layout->addWidget(combo);
        layout->addWidget(list);
        dock->setWidget(contents);
        window->addDockWidget(Qt::LeftDockWidgetArea, dock);

        // The list's level colours as the dock content styling sets them.
        makeDockList(list);
        QPalette listPalette = list->palette();
        listPalette.setColor(QPalette::Base, tones.at(2));
        listPalette.setColor(QPalette::Text, textOn(tones.at(2)));
        list->setPalette(listPalette);
        list->setProperty("dockListHoverBackground", tones.at(4));
        list->setProperty("dockListHoverForeground", textOn(tones.at(4)));
        list->setProperty("dockListActiveSelectionBackground", tones.at(5));
        list->setProperty("dockListInactiveSelectionBackground", tones.at(5));

        // The sheets the dock content styling hands over.
        DockComboBoxStyleItems items;
        items.comboStyleSheet =
            QStringLiteral("QComboBox { background-color: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                           " padding: 4px 32px 4px 8px;}QComboBox::drop-down { subcontrol-origin: border;"
                           " subcontrol-position: top right; width: 28px; border: none; background: transparent;}"
                           "QComboBox::down-arrow { image: none; width: 0px; height: 0px;}")
                .arg(tones.at(2).name(), textOn(tones.at(2)).name(), tones.at(3).name());
        items.popupViewStyleSheet =
            QStringLiteral("QAbstractItemView { background-color: %1; color: %2; border: 0; border-radius: 8px;"
                           " outline: 0; padding: 6px 8px;}QAbstractItemView::item { border: 0; border-radius: 6px;}"
                           "QAbstractItemView::item:hover { background-color: %3; color: %4; border-radius: 6px;}")
                .arg(tones.at(3).name(), textOn(tones.at(3)).name(), tones.at(4).name(), textOn(tones.at(4)).name());
        items.popupPalette = paletteWithBackground(menuPaletteFor(combo->view()),
                                                   ThemeColorPair{tones.at(3), textOn(tones.at(3))});
        installDockComboBoxChevron(combo, textOn(tones.at(2)), items);

        window->resize(520, 420);
        window->move(20, 20);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::qWait(200);
    }

    void cleanupTestCase() { delete window; }

    void hoveredRow()
    {
        const QRect row3 = globalRect(list->viewport(), list->visualRect(model.index(3, 0)));
        QVERIFY(movePointer(row3.center()));
        QTRY_COMPARE_WITH_TIMEOUT(list->property("dockListHoveredRow").toInt(), 3, 10000);
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("dock-list-hover.png"));

        // The right end of each row holds no text: the hover fill on row 3, the base elsewhere.
        const int x = row3.right() - 6;
        const QPoint hovered(x, row3.center().y());
        QVERIFY2(QColor(shot.pixel(hovered)).rgb() == tones.at(4).rgb(),
                 qPrintable(describe(shot, hovered) + QStringLiteral(" wanted ") + tones.at(4).name()));
        for (int row : {1, 2, 4, 5}) {
            const QRect r = globalRect(list->viewport(), list->visualRect(model.index(row, 0)));
            const QPoint p(x, r.center().y());
            QVERIFY2(QColor(shot.pixel(p)).rgb() == tones.at(2).rgb(),
                     qPrintable(describe(shot, p) + QStringLiteral(" wanted ") + tones.at(2).name()));
        }
        // Rounded: the row's outermost corner pixel is no hover fill.
        QVERIFY(QColor(shot.pixel(row3.topLeft() + QPoint(1, 1))).rgb() != tones.at(4).rgb());

        // The closed combo box's chevron: strokes in its right 28 pixels and
        // nowhere just left of them.
        const QRect comboRect = globalRect(combo, combo->rect());
        const QColor chevron = textOn(tones.at(2));
        const QRect arrowArea(comboRect.right() - 27, comboRect.top() + 2, 28, comboRect.height() - 4);
        const QRect nextToIt(arrowArea.left() - 28, arrowArea.top(), 24, arrowArea.height());
        const int strokes = pixelsNear(shot, arrowArea, chevron, 150);
        QVERIFY2(strokes >= 4, qPrintable(QString::number(strokes)));
        QCOMPARE(pixelsNear(shot, nextToIt, chevron, 150), 0);
    }

    void openedComboBox()
    {
        const QRect comboRect = globalRect(combo, combo->rect());
        QVERIFY(movePointer(comboRect.center()));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QWidget *popup = combo->view()->window();
        QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 10000);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QTRY_COMPARE_WITH_TIMEOUT(combo->findChild<QWidget *>(QStringLiteral("quarkulatorDockComboBoxChevron"))
                                      ->property("angle").toDouble(),
                                  180.0, 10000);
        QTest::qWait(300);
        const QImage shot = grabScreen();
        saveShot(shot, QStringLiteral("dock-combo-popup.png"));

        // The popup: the themed body in the popup tone, the container's
        // corners cut away so that what lies behind shows there.
        QAbstractItemView *view = combo->view();
        const QPoint body = view->mapToGlobal(QPoint(view->width() - 3, view->height() / 2));
        QVERIFY2(QColor(shot.pixel(body)).rgb() == tones.at(3).rgb(),
                 qPrintable(describe(shot, body) + QStringLiteral(" wanted ") + tones.at(3).name()));
        const QRect g = popup->geometry();
        for (const QPoint &corner : {g.topLeft(), g.topRight(), g.bottomLeft(), g.bottomRight()})
            QVERIFY2(QColor(shot.pixel(corner)).rgb() != tones.at(3).rgb(), qPrintable(describe(shot, corner)));
        QVERIFY(!popup->mask().contains(QPoint(0, 0)));
        QVERIFY(!popup->mask().isEmpty());
        combo->hidePopup();
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotDockLists)

#include "screenshot_docklists.moc"
