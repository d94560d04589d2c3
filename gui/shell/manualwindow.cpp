// The manual window: loading pages from the manual server, links, history
// keys and the title.
#include "manualwindow.h"

#include "manualserver.h"
#include <QCloseEvent>
#include <QDesktopServices>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

namespace {
bool isManualUrl(const QUrl &url) { return url.scheme() == u"qthelp"; }
} // namespace

ManualWindow::ManualWindow(QWidget *parent)
    : QTextBrowser(parent)
{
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

    server = ManualServer::instance();
    const QUrl home = server->homeUrl();
    if (home.isValid())
        setSource(home);
    retranslateText();
}

QUrl ManualWindow::resolved(const QUrl &url) const
{
    return url.isRelative() ? source().resolved(url) : url;
}

QVariant ManualWindow::loadResource(int type, const QUrl &name)
{
    // Pages, images and style sheets come from the manual alone.
    if (type <= QTextDocument::StyleSheetResource) {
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
        server->ensureCorrectLanguage();
        reload();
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
        QTextBrowser::mouseReleaseEvent(event);
    }
}

void ManualWindow::closeEvent(QCloseEvent *event)
{
    emit windowClosed();
    QTextBrowser::closeEvent(event);
}
