// What the dock tests share: a dock whose platform the test chooses and
// whose system moves are counted instead of made, and left-button mouse
// events sent straight to a widget.
#pragma once

#include "docks/dockwidget.h"

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStyleOptionDockWidget>

// A dock on Wayland or elsewhere, as the test says, counting the moves it asks for.
class ProbeDock : public DockWidget
{
public:
    explicit ProbeDock(bool wayland, QWidget *parent = nullptr) : DockWidget(parent), fakeWayland(wayland) {}
    bool isWayland() const override { return fakeWayland; }
    bool startSystemMove() override
    {
        ++systemMoves;
        return true;
    }
    // The title area as the style lays it out, in dock coordinates.
    QRect titleArea() const
    {
        QStyleOptionDockWidget option;
        initStyleOption(&option);
        return option.rect;
    }
    bool fakeWayland;
    int systemMoves = 0;
};

// A left-button mouse event of the type at the point (widget coordinates).
inline void sendLeftMouse(QWidget *widget, QEvent::Type type, const QPoint &at)
{
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A "Formula Book" probe dock in the left area of a 600 × 400 window with
// an empty centre; the window owns it and is not shown yet.
inline ProbeDock *addProbeDock(QMainWindow &window, bool wayland)
{
    window.setCentralWidget(new QWidget);
    auto *dock = new ProbeDock(wayland, &window);
    dock->setWindowTitle(QStringLiteral("Formula Book"));
    dock->setWidget(new QWidget);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.resize(600, 400);
    return dock;
}
