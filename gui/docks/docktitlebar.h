// The title bar a dock draws itself where the window system would decorate
// its floating window instead (Wayland).
//
// Qt lets the window system decorate a floating dock everywhere but on an
// X server; on Wayland the compositor's decoration then stands in for the
// dock's title, with neither the float button nor a title that docks the
// dock again when double-clicked. A DockTitleBar, set as the dock's
// title-bar widget, keeps the dock's own title in both states: it draws the
// title as the dock's style draws a dock title (the dock's style sheet and
// palette, its active and inactive look), and holds a float button and a
// close button named as Qt names a dock's own ("qt_dockwidget_floatbutton",
// "qt_dockwidget_closebutton"), drawn as Qt draws them and shown as the
// dock's features allow. The float button floats a docked dock and docks a
// floating one; the close button closes the dock. Every other mouse event
// is left to the dock (the bar ignores it), which handles its title as
// Qt's: a docked dock drags and floats on a double click, and a floating
// one (DockWidget) moves through the compositor and docks on a double
// click. Being a title-bar widget, the bar also makes Qt draw the floating
// dock frameless, so the compositor adds no title of its own.
//
// Invariants: the bar is a child of its dock for the dock's life; its
// buttons follow the dock's features, title and style. Nothing fails. GUI
// thread only.
#pragma once

#include <QWidget>

class QAbstractButton;
class QDockWidget;
class QStyleOptionDockWidget;

class DockTitleBar : public QWidget
{
    Q_OBJECT

public:
    explicit DockTitleBar(QDockWidget *dock);

    QAbstractButton *floatButton() const { return floatButtonWidget; }
    QAbstractButton *closeButton() const { return closeButtonWidget; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The dock's title as its style sees it, over the bar's whole area.
    QStyleOptionDockWidget titleOption() const;
    // The buttons shown as the dock's features allow, with the style's icons.
    void updateButtons();
    // The buttons placed where the style puts a dock title's buttons.
    void placeButtons();

    QDockWidget *dock;
    QAbstractButton *floatButtonWidget;
    QAbstractButton *closeButtonWidget;
};
