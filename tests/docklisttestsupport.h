// What the tests of the list docks share: a window with the list's dock and
// a second dock tabbed with it, so that the list can be brought to the front
// or tabbed away, and the texts of a tree's rows.
#pragma once

#include "appearance/docklists.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QTest>
#include <QScrollBar>
#include <QTreeWidget>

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

// The texts of one column, row by row.
inline QStringList columnTexts(const QTreeWidget *tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts.append(tree->topLevelItem(i)->text(column));
    return texts;
}

// Makes the row the tree's current row, scrolled to the middle of the view;
// answers the scroll bar's value then.
inline int selectRowAtCentre(QTreeWidget *tree, int row)
{
    QTreeWidgetItem *item = tree->topLevelItem(row);
    tree->setCurrentItem(item);
    tree->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    return tree->verticalScrollBar()->value();
}

// The row of the tree's current item, -1 for none.
inline int currentRowOf(const QTreeWidget *tree)
{
    return tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
}
