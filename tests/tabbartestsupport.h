// What the tests of session tab bars share: a bar of given tabs in a tab
// row, shown at a fixed size, with a look at its close buttons.
#pragma once

#include "tabs/sessiontabbar.h"

#include <QApplication>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

// A bar of the given tabs in a row widget, shown at a fixed size.
struct BarFixture {
    QWidget row;
    SessionTabBar *bar = nullptr;

    explicit BarFixture(const QStringList &names, int width = 600)
    {
        row.setObjectName(QStringLiteral("SessionTabBarRow"));
        auto *layout = new QVBoxLayout(&row);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new SessionTabBar(&row);
        layout->addWidget(bar);
        for (const QString &n : names)
            bar->addTab(n);
        row.resize(width, 40);
        row.show();
        bar->refreshCloseButtons();
        QApplication::processEvents();
    }

    QToolButton *button(int i) const
    {
        return qobject_cast<QToolButton *>(bar->tabButton(i, QTabBar::RightSide));
    }
    bool buttonShown(int i) const { return button(i) && button(i)->isVisibleTo(bar); }
};
