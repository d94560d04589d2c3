// What a person sees of the constants and functions lists under a real X
// server (Xvfb): a constants list narrowed to the Loschmidt constants, whose
// unit "m⁻³" is drawn with the "3" raised above the baseline of its "m",
// and a functions list that matches nothing, with "No match found" centred
// over the empty list. The grabs are kept as PNGs with the test output.
//
// Run by CTest under an X server of its own (xvfb-session.sh); argv[1] is
// the folder for the screenshots.
#include <QtTest/QtTest>

#include "../testhelper.h"
#include "docks/constantswidget.h"
#include "docks/functionswidget.h"
#include "screenshotsupport.h"
#include "settings.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTreeWidget>

namespace {

// The x ranges of the ink in area (columns holding a pixel other than
// background), one range per glyph or run of touching glyphs.
QList<QPair<int, int>> inkRuns(const QImage &image, const QRect &area, QRgb background)
{
    QList<QPair<int, int>> runs;
    bool inRun = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = area.top(); y <= area.bottom() && !ink; ++y)
            ink = image.pixel(x, y) != background;
        if (ink && !inRun)
            runs.append({x, x});
        if (ink)
            runs.last().second = x;
        inRun = ink;
    }
    return runs;
}

// The ink's bounding box in area; empty when there is none.
QRect inkBox(const QImage &image, const QRect &area, QRgb background)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The lowest row holding ink between the columns, within the rows of area.
int lowestInk(const QImage &image, const QRect &area, int left, int right, QRgb background)
{
    for (int y = area.bottom(); y >= area.top(); --y)
        for (int x = left; x <= right; ++x)
            if (image.pixel(x, y) != background)
                return y;
    return -1;
}

QRect globalRect(const QWidget *widget, const QRect &local)
{
    return QRect(widget->mapToGlobal(local.topLeft()), local.size());
}

// The rows the list shows: a list dock keeps its rows and hides those its
// filter does not pass.
QList<QTreeWidgetItem *> shownItems(const QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!tree->topLevelItem(i)->isHidden())
            items.append(tree->topLevelItem(i));
    return items;
}

} // namespace

class ScreenshotDockListWidgets : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir home;

private slots:
    void initTestCase()
    {
        const QString missing = startOnXServer(home);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        Settings::instance()->dockAppearance = 1;
        Settings::setRadixCharacter('.');
    }

    void constantUnitWithRaisedThree()
    {
        ConstantsWidget widget(nullptr, {QStringLiteral("Physics (CODATA 2022)"), QString(),
                                         QStringLiteral("Loschmidt")});
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        widget.setFont(font);
        widget.resize(760, 320);
        QTreeWidget *tree = widget.treeWidget();
        const QList<QTreeWidgetItem *> shown = shownItems(tree);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first()->text(2), QStringLiteral(u"m\u207B\u00B3"));
        const int firstRow = tree->indexOfTopLevelItem(shown.first());
        tree->setCurrentItem(nullptr);
        tree->clearSelection();

        const QImage shot = showAndGrab(&widget, QStringLiteral("constants-unit-superscript.png"));
        QVERIFY2(!shot.isNull(), "the constants list never appeared");
        const QRect cell =
            globalRect(tree->viewport(), tree->visualRect(tree->model()->index(firstRow, 2)))
                .adjusted(1, 1, -1, -1);
        const QRgb background = shot.pixel(cell.right() - 2, cell.center().y());
        const QList<QPair<int, int>> runs = inkRuns(shot, cell, background);
        QVERIFY2(runs.size() >= 2,
                 qPrintable(QStringLiteral("%1 glyph runs in the unit cell, background %2")
                                .arg(runs.size())
                                .arg(describe(shot, QPoint(cell.right() - 2, cell.center().y())))));
        const int mBottom =
            lowestInk(shot, cell, runs.first().first, runs.first().second, background);
        const int threeBottom =
            lowestInk(shot, cell, runs.last().first, runs.last().second, background);
        QVERIFY2(
            threeBottom < mBottom - 2,
            qPrintable(
                QStringLiteral("the 3 ends at y %1, the m at y %2").arg(threeBottom).arg(mBottom)));
    }

    void functionsWithoutMatch()
    {
        FunctionsWidget widget;
        widget.resize(420, 420);
        widget.setSearchText(QStringLiteral("no such function"));
        widget.updateList();
        QTreeWidget *list = widget.treeWidget();
        QCOMPARE(shownItems(list).size(), 0);

        const QImage shot = showAndGrab(&widget, QStringLiteral("functions-no-match.png"));
        QVERIFY2(!shot.isNull(), "the functions list never appeared");
        QVERIFY(widget.noMatchLabelWidget()->isVisible());
        const QRect viewport =
            globalRect(list->viewport(), list->viewport()->rect()).adjusted(2, 2, -2, -2);
        const QRgb background = shot.pixel(viewport.topLeft() + QPoint(3, 3));
        const QRect text = inkBox(shot, viewport, background);
        QVERIFY2(!text.isEmpty(), "no text over the empty list");
        // One line of text, centred both ways.
        QCOMPARE(textBands(shot, text, QColor(background)), 1);
        QVERIFY2(qAbs(text.center().x() - viewport.center().x()) <= 3,
                 qPrintable(QStringLiteral("text centre x %1, list centre x %2")
                                .arg(text.center().x())
                                .arg(viewport.center().x())));
        QVERIFY2(qAbs(text.center().y() - viewport.center().y()) <= 3,
                 qPrintable(QStringLiteral("text centre y %1, list centre y %2")
                                .arg(text.center().y())
                                .arg(viewport.center().y())));
        QVERIFY(text.width() > 60);
    }
};

QUARK_SCREENSHOT_MAIN(ScreenshotDockListWidgets)
#include "screenshot_docklistwidgets.moc"
