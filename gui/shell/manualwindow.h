// The manual window: a top-level text browser that shows the manual's pages
// from the ManualServer.
//
// Only "qthelp" pages load inside the window; any other link goes to the
// system's browser. A page URL with a fragment scrolls to that anchor on the
// first paint. The window follows the interface language (it reloads its
// page and takes a new title) and tells its owner when it closes.
//
// A new window without a saved geometry opens beside the main window that
// asks for it, not over it, and whole on that window's screen
// (manualWindowPlacement).
//
// Errors: a page that the server does not have shows as an empty page;
// nothing is reported. When the server cannot read the manual at all (its
// help engine module is missing or broken), the window says that the
// manual cannot be opened, and why. GUI thread only.
#pragma once

#include <QRect>
#include <QTextBrowser>
#include <QUrl>

class ManualServer;

// Where a manual window whose frame has the size frame goes beside a main
// window whose frame is beside, on a screen whose free area is available:
// right of it when it fits there, else left of it when it fits there, else
// on the side with more room, narrowed to that room when it is at least
// 400 px wide, and otherwise against the screen edge on that side, so that
// it covers as little of the main window as it can. The top is the main
// window's top, moved down or up as far as needed to keep the frame on the
// screen; a frame larger than the screen is cut to it. The result is a
// frame rectangle, 8 px away from the main window's when beside it.
QRect manualWindowPlacement(const QRect &beside, const QSize &frame, const QRect &available);

class ManualWindow : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ManualWindow(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
    // Gives the window size and moves it beside window on window's screen
    // (manualWindowPlacement); before the window is shown its frame is
    // taken to be as wide as window's own.
    void placeBeside(const QWidget *window, const QSize &size);

signals:
    void windowClosed();

public slots:
    void openPage(const QUrl &url);
    // The title: "%1 - Quarkulator Manual" after the document title, or
    // "Quarkulator Manual" without one.
    void retranslateText();
    void handleAnchorClick(const QUrl &url);
    void handleSourceChanged(const QUrl &url);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // url resolved against the page shown, when it is relative.
    QUrl resolved(const QUrl &url) const;
    // Shows the start page, or why the manual cannot be opened.
    void showStartPage();

    bool scrolledToFragment = false;
    ManualServer *server = nullptr;
};
