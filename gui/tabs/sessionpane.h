// SessionPane: one pane of a window's pane tree, a tab row over a content
// area that holds the pane's result display and, below it, its editor.
//
// The pane watches its content widgets (the window installs it as their
// event filter), so that a press anywhere in it activates the pane before
// the child handles the press. Its drop indicator is a translucent overlay
// over the content area, hidden unless a session tab is dragged over it.
// A session tab dragged over the content marks the zone a drop there takes
// (the whole area: the tab moves into the pane; an edge: a new pane is split
// off on that side); over the empty part of the tab row it marks the end of
// the pane's tab bar, where a drop adds the tab; drags of anything else are
// left to the children.
// Invariants: `dropIndicator` exists from construction and stays outside the
// layout; `contentArea` is null until the window has built the content.
// Unset callbacks are skipped; nothing reports an error. GUI thread only.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>

#include "tabdrag.h"

class QDropEvent;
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

    // The content area in pane coordinates, or the whole pane without one.
    QRect dropArea() const;
    DropZone dropZoneAt(const QPoint &p) const { return ::dropZoneAt(dropArea(), p); }
    QRect dropZoneRect(DropZone zone) const { return ::dropZoneRect(dropArea(), zone); }
    // Marks the zone under position (the event's own position when (0, 0))
    // for a session-tab drag and accepts it; false for any other drag.
    bool updateDropIndicator(QDropEvent *event, const QPoint &position);
    // Hands a session-tab drop from a tab bar of this process to dropTab;
    // false for any other drop.
    bool handleTabDrop(QDropEvent *event, const QPoint &position);
    // The drop of the named tab from sourceBar at position (pane
    // coordinates): beside the tab bar, the bar's onTabDropped at its end;
    // elsewhere onTabDropped. sourceBar is not null, name not empty.
    void dropTab(SessionTabBar *sourceBar, const QString &name, const QPoint &position);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The pane's tab bar when p lies on the tab row beside the bar (above
    // the content area); null elsewhere. A tab dropped there joins the bar.
    SessionTabBar *rowBarAt(const QPoint &p) const;
    // Takes the bar's insertion marker away when a drag shows one.
    void clearRowMarker();
    // Calls onActivated once per press, however many watched widgets and
    // the pane itself see it while it propagates.
    void activateFor(const QMouseEvent *press);
    quint64 lastPressTime = 0;
    QPointF lastPressPosition;
    bool pressSeen = false;
};
