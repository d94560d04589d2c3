// The manual window: loading pages from the manual server, links, history
// keys and the title.
#include "manualwindow.h"

#include "manualserver.h"

#include <algorithm>

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTextDocument>

namespace {
bool isManualUrl(const QUrl &url) { return url.scheme() == u"qthelp"; }

// The gap between the main window's frame and the manual's.
constexpr int WindowGap = 8;
// The narrowest frame the manual is given to stay beside the main window.
constexpr int NarrowestBeside = 400;
} // namespace

// With available 1920 px wide from x 0 and beside spanning x 100 to 899, roomRight is 1919 - 899 -
// 8 = 1012 and roomLeft is 100 - 0 - 8 = 92. A frame 1100 px wide fits on neither side, so the
// right one is taken as the wider: the width becomes 1012 and x is 899 + 1 + 8 = 908, which ends
// exactly at 1919.
QRect manualWindowPlacement(const QRect &beside, const QSize &frame, const QRect &available)
{
    Q_ASSERT(available.isValid());
    QSize size = frame.boundedTo(available.size());
    const int roomRight = available.right() - beside.right() - WindowGap;
    const int roomLeft = beside.left() - available.left() - WindowGap;
    const bool right = roomRight >= size.width() || (roomLeft < size.width() && roomRight >= roomLeft);
    const int room = right ? roomRight : roomLeft;
    int x = 0;
    // The minimum lets a frame narrower than 400 px count as fitting: one of 300 px needs only 300
    // px of room.
    if (room >= std::min(size.width(), NarrowestBeside)) {
        // Beside the window, narrowed to the room there when it must be.
        size.setWidth(std::min(size.width(), room));
        x = right ? beside.right() + 1 + WindowGap : beside.left() - WindowGap - size.width();
    } else {
        // Too little room either side: against the screen edge on the wider side.
        x = right ? available.right() + 1 - size.width() : available.left();
    }
    // The height was bounded to the free area above, so the upper bound is never below the lower
    // one, which std::clamp requires.
    const int y = std::clamp(beside.top(), available.top(), available.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

ManualWindow::ManualWindow(QWidget *parent)
    : QTextBrowser(parent)
{
    // Keeps this a top-level window even when it has a parent.
    setWindowFlag(Qt::Window, true);
    setWindowIcon(QIcon(QStringLiteral(":/quarkulator.png")));
    setStyleSheet(QStringLiteral("QTextBrowser { background-color: #FFFFFF; }"));
    QFont pageFont(QStringLiteral("Helvetica"), 10, QFont::Normal);
    pageFont.setStyleHint(QFont::SansSerif);
    setFont(pageFont);

    // Links are followed here, not by the browser itself.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &ManualWindow::handleAnchorClick);
    connect(this, &QTextBrowser::sourceChanged, this, &ManualWindow::handleSourceChanged);

    // The server must be set before the first page is loaded, because setSource calls
    // loadResource, which reads through it.
    server = ManualServer::instance();
    showStartPage();
    // Gives the window its title when no start page was set, as sourceChanged does not come then.
    retranslateText();
}

void ManualWindow::showStartPage()
{
    // This has to come before isAvailable, which is true until the first deployment; homeUrl is
    // what deploys the manual and tries to open it.
    const QUrl home = server->homeUrl();
    if (home.isValid()) {
        setSource(home);
        return;
    }
    if (!server->isAvailable())
        setPlainText(tr("The manual cannot be opened.") + QStringLiteral("\n\n") + server->unavailableReason());
}

void ManualWindow::placeBeside(const QWidget *window, const QSize &size)
{
    Q_ASSERT(window);
    QScreen *screen = window->screen();
    if (!screen) {
        resize(size);
        return;
    }
    // The window manager's frame around a window not shown yet is taken to
    // be the main window's.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins frameMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QSize frame = size.grownBy(frameMargins);
    const QRect placed = manualWindowPlacement(outer, frame, screen->availableGeometry());
    // resize takes the size without the frame while move takes the frame's corner, so the margins
    // added above come off again here.
    resize(placed.size().shrunkBy(frameMargins));
    move(placed.topLeft());
}

QUrl ManualWindow::resolved(const QUrl &url) const
{
    return url.isRelative() ? source().resolved(url) : url;
}

QVariant ManualWindow::loadResource(int type, const QUrl &name)
{
    // Pages, images and style sheets come from the manual alone.
    if (type <= QTextDocument::StyleSheetResource) {
        // A URL of another scheme falls through to the empty array, so a page cannot pull in local
        // files or network content.
        const QUrl url = resolved(name);
        if (isManualUrl(url))
            return server->fileData(url);
    }
    return QByteArray();
}

void ManualWindow::openPage(const QUrl &url) { setSource(url); }

void ManualWindow::retranslateText()
{
    const QString title = documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Quarkulator Manual") : tr("%1 - Quarkulator Manual").arg(title));
}

void ManualWindow::handleAnchorClick(const QUrl &url)
{
    const QUrl target = resolved(url);
    if (isManualUrl(target))
        setSource(target);
    else
        QDesktopServices::openUrl(target);
}

void ManualWindow::handleSourceChanged(const QUrl &) { retranslateText(); }

void ManualWindow::paintEvent(QPaintEvent *event)
{
    // The flag is never reset, so this happens once, at the first paint with a valid source, with
    // or without a fragment. It is set before scrolling so that a repaint caused by the scroll
    // does not repeat it.
    if (!scrolledToFragment && source().isValid()) {
        scrolledToFragment = true;
        if (source().hasFragment())
            scrollToAnchor(source().fragment());
    }
    QTextBrowser::paintEvent(event);
}

void ManualWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The server switches language first, so that the reload reads the same URL from the new
        // collection. Without a page, the start page is tried again.
        server->ensureCorrectLanguage();
        if (source().isValid())
            reload();
        else
            showStartPage();
        retranslateText();
        return;
    }
    QTextBrowser::changeEvent(event);
}

void ManualWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Back:
        backward();
        break;
    case Qt::Key_Home:
        // Goes to the first page of the history, which is the start page if the constructor could
        // load it.
        home();
        break;
    case Qt::Key_Forward:
        forward();
        break;
    default:
        QTextBrowser::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ManualWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton) {
        backward();
        event->accept();
    } else if (event->button() == Qt::ForwardButton) {
        forward();
        event->accept();
    } else {
        // The base class turns a release over a link into anchorClicked, so other buttons must
        // reach it.
        QTextBrowser::mouseReleaseEvent(event);
    }
}

void ManualWindow::closeEvent(QCloseEvent *event)
{
    // Emitted first, so a directly connected slot runs before close() hides the window.
    emit windowClosed();
    QTextBrowser::closeEvent(event);
}
