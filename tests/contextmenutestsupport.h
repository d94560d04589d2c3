// Opens a context menu as a person does and walks through its sub-menus:
// a context-menu event at a point of a widget (the propagation up to a
// parent that shows the menu included), then each enabled sub-menu, depth
// first, opened through its parent's active entry as the pointer opens it.
// Every menu is noted with its title and its reading direction while it is
// shown; at the end all popups are closed. Menus shown with exec() (whose
// loop runs the walk) and menus only popped up are handled alike.
#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QList>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QtTest>

struct ShownMenu {
    QString title;      // the menu's title without mnemonic marks; "" for the menu itself
    bool rightToLeft;   // its direction while it was shown
};

class ContextMenuWalk : public QObject
{
public:
    // Sends a mouse context-menu event at pos (in receiver's coordinates) and
    // walks the menu it opens; empty when none opened within the poll limit.
    QList<ShownMenu> run(QWidget *receiver, const QPoint &pos)
    {
        Q_ASSERT(receiver);
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { step(); });
        timer.start();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, receiver->mapToGlobal(pos));
        QCoreApplication::sendEvent(receiver, &event);
        // A menu only popped up is walked after the event has returned.
        (void)QTest::qWaitFor([this] { return finished; }, PollLimit * 10);
        timer.stop();
        closePopups();
        return shown;
    }

private:
    // A menu on the open path and the sub-menu entries still to open from it.
    struct Level {
        QPointer<QMenu> menu;
        QList<QAction *> entries;
    };

    void step()
    {
        if (finished)
            return;
        if (++polls > PollLimit) {
            closePopups();
            finished = true;
            return;
        }
        if (path.isEmpty()) {
            if (auto *root = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                enter(root, QString());
            return;
        }
        if (awaited) {
            if (awaited->isVisible()) {
                QMenu *opened = awaited;
                awaited = nullptr;
                enter(opened, opened->title().remove(QLatin1Char('&')));
            }
            return;
        }
        Level &level = path.last();
        if (!level.menu || level.entries.isEmpty()) {
            path.removeLast();
            if (path.isEmpty()) {
                closePopups();
                finished = true;
            }
            return;
        }
        QAction *next = level.entries.takeFirst();
        awaited = next->menu();
        level.menu->setActiveAction(next);
    }

    void enter(QMenu *menu, const QString &title)
    {
        shown.append({title, menu->isRightToLeft()});
        Level level{menu, {}};
        for (QAction *action : menu->actions())
            if (action->menu() && action->isEnabled() && action->isVisible())
                level.entries.append(action);
        path.append(level);
    }

    static void closePopups()
    {
        for (int open = 0; open < 32; ++open) {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                break;
            popup->close();
        }
    }

    // Polls of 10 ms before the walk gives up and closes what is open.
    static constexpr int PollLimit = 3000;

    QList<ShownMenu> shown;
    QList<Level> path;
    QPointer<QMenu> awaited;
    int polls = 0;
    bool finished = false;
};
