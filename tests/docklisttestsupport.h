// What the tests of the list docks share: a window with the list's dock and
// a second dock tabbed with it, so that the list can be brought to the front
// or tabbed away, and the texts of a tree's rows. A list dock keeps its rows
// and hides those its filter does not pass: the rows here are the shown ones,
// what the user sees.
#pragma once

#include "appearance/docklists.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QMainWindow>
#include <QTest>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

// The contents (made by the test with the dock as parent, as the window
// makes them) in a dock tabbed with an empty "Other" dock; not shown yet.
template <typename Contents> struct DockedList
{
    QMainWindow window;
    QDockWidget *dock = new QDockWidget(QStringLiteral("List"), &window);
    QDockWidget *otherDock = new QDockWidget(QStringLiteral("Other"), &window);
    Contents *contents = nullptr;

    explicit DockedList(const std::function<Contents *(QWidget *dock)> &make)
    {
        window.setCentralWidget(new QWidget(&window));
        contents = make(dock);
        dock->setWidget(contents);
        otherDock->setWidget(new QWidget);
        window.addDockWidget(Qt::LeftDockWidgetArea, dock);
        window.addDockWidget(Qt::LeftDockWidgetArea, otherDock);
        window.tabifyDockWidget(dock, otherDock);
        window.resize(900, 500);
    }
    // Shows the window with the list's dock in front.
    bool showInFront()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        dock->raise();
        return QTest::qWaitFor([this] { return !isDockListHidden(contents); });
    }
    // Brings the other dock to the front, hiding the list behind its tab.
    bool tabAway()
    {
        otherDock->raise();
        return QTest::qWaitFor([this] { return isDockListHidden(contents); });
    }
};

// The shown rows, top to bottom.
inline QList<QTreeWidgetItem *> shownItems(const QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!tree->topLevelItem(i)->isHidden())
            items.append(tree->topLevelItem(i));
    return items;
}

inline int shownRowsOf(const QTreeWidget *tree)
{
    return int(shownItems(tree).size());
}

// The shown row number row.
inline QTreeWidgetItem *shownItem(const QTreeWidget *tree, int row)
{
    return shownItems(tree).value(row);
}

// The texts of one column, shown row by shown row.
inline QStringList columnTexts(const QTreeWidget *tree, int column)
{
    QStringList texts;
    for (const QTreeWidgetItem *item : shownItems(tree))
        texts.append(item->text(column));
    return texts;
}

// Makes the shown row the tree's current row, scrolled to the middle of the
// view; answers the scroll bar's value then.
inline int selectRowAtCentre(QTreeWidget *tree, int row)
{
    QTreeWidgetItem *item = shownItem(tree, row);
    tree->setCurrentItem(item);
    tree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    return tree->verticalScrollBar()->value();
}

// The first shown row with a cell wider than its column (the item
// delegate would cut its text short with an ellipsis), as "row/column: text";
// empty when every shown cell fits.
inline QString cellCutShort(const QTreeWidget *tree)
{
    for (QTreeWidgetItem *item : shownItems(tree)) {
        const int row = tree->indexOfTopLevelItem(item);
        for (int column = 0; column < tree->columnCount(); ++column) {
            const QModelIndex index = tree->model()->index(row, column);
            if (tree->sizeHintForIndex(index).width() > tree->columnWidth(column))
                return QStringLiteral("%1/%2: %3").arg(row).arg(column).arg(item->text(column));
        }
    }
    return QString();
}

// The widths of every column.
inline QList<int> columnWidths(const QTreeWidget *tree)
{
    QList<int> widths;
    for (int column = 0; column < tree->columnCount(); ++column)
        widths.append(tree->columnWidth(column));
    return widths;
}

// The widths the view's own resizing to contents gives every column: the
// widest shown cell by the delegate, at least the header's hint.
inline QList<int> contentsWidths(const QTreeWidget *tree)
{
    // The view's column hint, reached through the base class where it is public.
    const QAbstractItemView *view = tree;
    QList<int> widths;
    for (int column = 0; column < tree->columnCount(); ++column)
        widths.append(std::max(tree->header()->sectionSizeHint(column), view->sizeHintForColumn(column)));
    return widths;
}

// The widths the columns should have: contentsWidths, except that a last
// column the header stretches fills the viewport when that is wider.
inline QList<int> fittedWidths(const QTreeWidget *tree)
{
    QList<int> widths = contentsWidths(tree);
    const int last = tree->columnCount() - 1;
    if (last >= 0 && tree->header()->stretchLastSection()) {
        int before = 0;
        for (int column = 0; column < last; ++column)
            before += tree->columnWidth(column);
        widths[last] = std::max(widths.at(last), tree->viewport()->width() - before);
    }
    return widths;
}

// The shown row of the tree's current item, -1 for none (or a hidden one).
inline int currentRowOf(const QTreeWidget *tree)
{
    return tree->currentItem() ? int(shownItems(tree).indexOf(tree->currentItem())) : -1;
}
