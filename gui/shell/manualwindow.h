// The manual window: a top-level text browser that shows the manual's pages
// from the ManualServer.
//
// Only "qthelp" pages load inside the window; any other link goes to the
// system's browser. A page URL with a fragment scrolls to that anchor on the
// first paint. The window follows the interface language (it reloads its
// page and takes a new title) and tells its owner when it closes.
//
// Errors: a page that the server does not have shows as an empty page;
// nothing is reported. GUI thread only.
#pragma once

#include <QTextBrowser>
#include <QUrl>

class ManualServer;

class ManualWindow : public QTextBrowser
{
    Q_OBJECT
public:
    explicit ManualWindow(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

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

    bool scrolledToFragment = false;
    ManualServer *server = nullptr;
};
