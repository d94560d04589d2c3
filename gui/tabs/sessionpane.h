// SessionPane: one pane of a window's pane tree, a tab row over a content
// area that holds the pane's result display and, below it, its editor.
//
// The pane watches its content widgets (the window installs it as their
// event filter), so that a press anywhere in it activates the pane before
// the child handles the press. Its drop indicator is a translucent overlay
// over the content area, hidden unless a session tab is dragged over it.
// Invariants: `dropIndicator` exists from construction and stays outside the
// layout; `contentArea` is null until the window has built the content.
// Unset callbacks are skipped; nothing reports an error. GUI thread only.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

class QStackedWidget;
class SessionTabBar;

class SessionPane : public QWidget
{
    Q_OBJECT

public:
    explicit SessionPane(QWidget *parent = nullptr);

    // A session tab dropped on the content (split or move).
    std::function<void(SessionTabBar *sourceBar, const QString &sessionName, const QPoint &position)> onTabDropped;
    // Whether a tab dragged from the bar may be dropped here.
    std::function<bool(SessionTabBar *sourceBar)> canAcceptTab;
    // A mouse press inside the pane.
    std::function<void()> onActivated;
    QWidget *dropIndicator = nullptr;
    QStackedWidget *contentArea = nullptr;

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
