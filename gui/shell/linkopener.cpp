// Link opener: the system's handler or a test's opener, and the message
// shown when an address cannot be opened; see linkopener.h.
#include "linkopener.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace {

bool systemOpener(const QUrl &url) { return QDesktopServices::openUrl(url); }

LinkOpenerFunction currentOpener = systemOpener;

} // namespace

bool openLink(const QUrl &url)
{
    Q_ASSERT(currentOpener);
    return currentOpener(url);
}

LinkOpenerFunction setLinkOpener(LinkOpenerFunction opener)
{
    const LinkOpenerFunction previous = currentOpener;
    currentOpener = opener ? opener : systemOpener;
    return previous;
}

bool openLinkOrTell(QWidget *parent, const QString &title, const QUrl &url)
{
    Q_ASSERT(url.isValid());
    if (openLink(url))
        return true;
    QMessageBox box(QMessageBox::Critical, title,
                    QObject::tr("Could not open the web page: %1")
                        .arg(url.toString(QUrl::FullyEncoded)),
                    QMessageBox::Ok, parent);
    // The address is there to be copied into a browser by hand.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    return false;
}
