// The formula book dock: the reference pages of the formula book in a text
// browser, in the theme's colours, with formula links that insert their
// formula into the editor.
//
// A click on a formula link ("formula:" and the percent-encoded expression)
// emits expressionSelected with the formula normalised, rewritten in its
// interpreted form when the evaluator compiles it, with middle dots for
// multiplication, superscript exponents and spaced operators. Any other link
// opens the page it names. The page's four fixed colour declarations are
// replaced by the theme's; a language change generates the page again.
//
// Invariants: the dock shows "index" from construction on; `appliedHtml` is
// what the browser was last given, and the browser is given a page only when
// its coloured HTML differs from that; palette, style and theme-colour
// changes fold into one refresh on a zero-delay timer whose context is the
// dock, and a refresh never nests.
// Error discipline: an unknown page id leaves the page shown but becomes the
// current page id; a formula the evaluator cannot compile is emitted in its
// normalised form. GUI thread only.
#pragma once

#include "dockwidget.h"

#include <QColor>
#include <QString>
#include <QUrl>

class PageServer;

class BookDock : public DockWidget
{
    Q_OBJECT

public:
    explicit BookDock(QWidget *parent = nullptr);

    // The theme's page background and text colours; invalid colours mean the
    // browser palette's window colours. Refreshes the page when they changed.
    void setThemeColors(const QColor &background, const QColor &foreground);
    // Pixels by which the laid-out page is wider than the browser's viewport;
    // never negative.
    int horizontalOverflow() const;
    TextBrowser *textBrowser() const { return browser; }

signals:
    // A formula to insert into the editor, in display form.
    void expressionSelected(const QString &expression);

public slots:
    // Shows the page with the id (an empty id is "index"); an unknown id
    // keeps the page shown.
    void openPage(const QUrl &url);
    // The title and the page in the current language.
    void retranslateText();
    // The id most recently asked for, "index" before any.
    QString currentPage();
    // A formula link emits its formula; any other link opens its page.
    void handleAnchorClick(const QUrl &url);
    // One refresh on the next turn of the event loop, however often asked.
    void schedulePaletteStyleRefresh();
    // The browser's palette and the page in its colours, set only when changed.
    void refreshCurrentPage();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The browser's Base and Text from the theme colours, over the dock's
    // palette (docks follow the theme) or the system look.
    void applyBrowserPalette();
    // The page with the browser palette's colours.
    QString coloredPage(const QString &html) const;

    PageServer *pageServer = nullptr;
    TextBrowser *browser = nullptr;
    QString requestedPageId;
    QString pageHtml;
    QString appliedHtml;
    QColor backgroundColor;
    QColor foregroundColor;
    bool refreshing = false;
    bool refreshScheduled = false;
};
