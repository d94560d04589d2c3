// The state label: showing and placing it over the active editor, the
// preview of the current result and its dismissal, the notice of unsaved
// files, and its look.
#include "statelabel.h"

#include "appearance/themecolors.h"
#include "theming/windowstyling.h"
#include "editor/editor.h"
#include "glyphs.h"
#include "popups/popups.h"
#include "settings.h"
#include "unsavedfiles.h"
#include "windowregistry.h"
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>

namespace {

// The flat close button of the state label: no border, padding, margin or
// outline, transparent in every state.
const QString StateLabelButtonSheet = QStringLiteral(
    "QPushButton { border: none; padding: 0px; margin: 0px; outline: none; background: transparent; }"
    " QPushButton:hover { border: none; padding: 0px; margin: 0px; outline: none; background: transparent; }"
    " QPushButton:pressed { border: none; padding: 0px; margin: 0px; outline: none; background: transparent; }");

} // namespace

StateLabel::StateLabel(QMainWindow *windowArg, const Settings &record)
    : QLabel(windowArg), window(windowArg), settings(&record)
{
    Q_ASSERT(windowArg);
    setObjectName(QStringLiteral("EditorStatePopup"));
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setTextFormat(Qt::AutoText);
    setWordWrap(false);
    closeButtonWidget = new QPushButton(this);
    closeButtonWidget->setText(QString(QChar(Glyph::multiplicationSign)));
    closeButtonWidget->setFocusPolicy(Qt::NoFocus);
    closeButtonWidget->setFlat(true);
    closeButtonWidget->setToolTip(QCoreApplication::translate("MainWindow", "Close preview"));
    closeButtonWidget->setStyleSheet(StateLabelButtonSheet);
    closeButtonWidget->hide();
    connect(closeButtonWidget, &QPushButton::clicked, this, &StateLabel::hideText);
    hide();
}

void StateLabel::showText(const QString &text, AutoCalcMessageKind kind)
{
    // Placed anew with the text it shows, the notice stays the notice.
    const bool sameNotice = holdsUnsavedNotice && isVisible() && this->text() == text;
    present(text, kind, sameNotice);
}

void StateLabel::present(const QString &text, AutoCalcMessageKind kind, bool unsavedNotice)
{
    holdsUnsavedNotice = unsavedNotice;
    if (kind == AutoCalcMessageKind::CurrentResult)
        lastCurrentResultText = text;
    shownKind = kind;
    applyTheme(themeColorsFromSettings(settings), settings->toolTipAppearance);
    QWidget *over = (anchor && anchor->window() == window)
                        ? static_cast<QWidget *>(anchor.data())
                        : static_cast<QWidget *>(paneFocus().activeDisplayTracker.data());
    if (!over)
        return;
    const int h = qMax(QFontMetrics(over->font()).height() - 2, 14);
    setContentsMargins(6, 3, h + 4, 3);
    setFont(over->font());
    setText(text);
    closeButtonWidget->setFixedSize(h, h);
    // One line when it fits over the editor, else wrapped to its width,
    // with a name too long for one line (a pasted one) shortened to fit, so
    // that no line runs past the label and its close button.
    setWordWrap(false);
    adjustSize();
    const int room = over->width() - 16;
    if (room > 0 && width() > room) {
        setWordWrap(true);
        resize(room, heightForWidth(room));
        const QString fitted = Popups::fitBoldNames(text, font(), contentsRect().width() - 2);
        if (fitted != text) {
            setText(fitted);
            resize(room, heightForWidth(room));
        }
    }
    closeButtonWidget->move(width() - h - 2, 1);
    closeButtonWidget->setVisible(!unsavedNotice);
    closeButtonWidget->raise();
    show();
    raise();
    const QPoint topLeft = over->mapTo(window, QPoint(8, -height()));
    move(parentWidget() ? parentWidget()->mapFrom(window, topLeft) : topLeft);
}

void StateLabel::hideText()
{
    if (showsCurrentResult()) {
        currentResultDismissed = true;
        if (anchor)
            anchor->markEscapePressed();
    }
    hide();
    holdsUnsavedNotice = false;
    // While files are not saved, the notice takes the label again.
    const QString notice = UnsavedFiles::instance()->notice();
    if (!notice.isEmpty())
        present(notice, AutoCalcMessageKind::Other, true);
}

void StateLabel::hideUnlessCurrentResult()
{
    if (showsMessage() && !showsCurrentResult())
        hideText();
}

bool StateLabel::showsMessage() const
{
    return isVisible() && !holdsUnsavedNotice;
}

bool StateLabel::showsCurrentResult() const
{
    return isVisible() && shownKind == AutoCalcMessageKind::CurrentResult;
}

void StateLabel::offerPreview(const QString &message, AutoCalcMessageKind kind)
{
    if (kind == AutoCalcMessageKind::CurrentResult) {
        const bool hidden = !showsMessage();
        if ((hidden && message == lastCurrentResultText) || currentResultDismissed)
            return;
    }
    showText(message, kind);
}

void StateLabel::dismissCurrentResult()
{
    if (!showsCurrentResult())
        return;
    currentResultDismissed = true;
    if (anchor)
        anchor->markEscapePressed();
}

void StateLabel::clearDismissal()
{
    currentResultDismissed = false;
}

void StateLabel::setAnchor(Editor *editor)
{
    anchor = editor;
}

void StateLabel::reposition()
{
    if (isVisible())
        showText(text(), shownKind);
}

void StateLabel::refreshUnsavedNotice()
{
    const QString notice = UnsavedFiles::instance()->notice();
    if (notice.isEmpty()) {
        if (holdsUnsavedNotice) {
            holdsUnsavedNotice = false;
            hide();
        }
        return;
    }
    // A message about the user's work (an error, a preview) stays; the
    // notice takes the label again when that message goes.
    if (showsMessage())
        return;
    present(notice, AutoCalcMessageKind::Other, true);
}

void StateLabel::applyTheme(const ThemeColors &colors, int toolTipAppearance)
{
    ::styleStateLabel(this, closeButtonWidget, colors, toolTipAppearance);
}

void StateLabel::paintEvent(QPaintEvent *event)
{
    // With the system's tool-tip look, the label sits on the native panel.
    if (settings->toolTipAppearance == 0)
        Popups::paintNativeToolTipPanel(this);
    QLabel::paintEvent(event);
}

void StateLabel::resizeEvent(QResizeEvent *event)
{
    if (settings->toolTipAppearance == 0)
        Popups::updatePopupMask(this);
    QLabel::resizeEvent(event);
}

void StateLabel::mousePressEvent(QMouseEvent *event)
{
    // A left click closes the label.
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    hideText();
    event->accept();
}
