// The base of every dock of the main window, and the text browser the
// formula book shows its pages in.
//
// DockWidget behaves as QDockWidget everywhere but on Wayland, where a
// program cannot move its own top-level windows: there a left press on the
// title of a floating dock asks the compositor for an interactive move, and
// a left double click docks it again. Presses on the title's float and close
// buttons still reach the buttons, and a dock with a title-bar widget of its
// own is left alone. On a Wayland platform every dock draws its own title
// (a DockTitleBar, docktitlebar.h), docked and floating, which this counts
// as the dock's title rather than a title-bar widget of its own; floating,
// the dock also draws its frame around it.
// TextBrowser never navigates by itself (a clicked link only emits
// anchorClicked) and tells its owner of palette and style changes.
//
// Error discipline: a move the platform refuses leaves the dock where it is;
// nothing is reported. GUI thread only.
#pragma once

#include <QDockWidget>
#include <QTextBrowser>

class DockTitleBar;

class DockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit DockWidget(QWidget *parent = nullptr);

    // The application runs on a Wayland platform ("wayland…").
    virtual bool isWayland() const;
    // The title bar the dock draws itself on a Wayland platform; null elsewhere.
    DockTitleBar *ownTitleBar() const { return waylandTitle; }
    // Asks the window system to move the dock's window with the pointer;
    // false when the dock has no native window or the system refuses.
    virtual bool startSystemMove();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The dock's title is Qt's or its own title bar, not another title-bar widget.
    bool hasDockTitle() const;

    DockTitleBar *waylandTitle = nullptr;
};

class TextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    using QTextBrowser::QTextBrowser;

signals:
    // The palette or the style of the browser or the application changed.
    void paletteStyleChanged();

public slots:
    // Never navigates: links are the owner's business.
    void setSource(const QUrl &url);

protected:
    void changeEvent(QEvent *event) override;
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
};
