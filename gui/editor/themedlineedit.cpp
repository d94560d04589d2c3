#include "themedlineedit.h"

#include "appearance/menuappearance.h"
#include "editor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QToolButton>

namespace {

// Present (true) on a themed line edit only while its base class paints.
const char HideNativeTextCursorProperty[] = "quarkulatorHideNativeTextCursor";

} // namespace

int ThemedLineEditStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_TextCursorWidth) {
        // The line edit may ask through its option rather than as the widget.
        const QObject *asking = widget ? static_cast<const QObject *>(widget) : option ? option->styleObject : nullptr;
        if (qobject_cast<const ThemedLineEdit *>(asking) && asking->property(HideNativeTextCursorProperty).toBool())
            return 0;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

ThemedLineEdit::ThemedLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // The proxy stands over a style of the application style's kind, which
    // it owns; the field owns the proxy.
    caretStyle = new ThemedLineEditStyle(QStyleFactory::create(QApplication::style()->name()));
    caretStyle->setParent(this);
    caretBlinkTimer = new QTimer(this);
    caretBlinkTimer->setSingleShot(false);
    connect(caretBlinkTimer, &QTimer::timeout, this, [this] {
        caretVisible = !caretVisible;
        update(caretRect());
    });
    connect(this, &QLineEdit::cursorPositionChanged, this, &ThemedLineEdit::restartCaretBlink);
    connect(this, &QLineEdit::textEdited, this, &ThemedLineEdit::restartCaretBlink);
}

ThemedLineEdit::~ThemedLineEdit()
{
    // The proxy dies with the field's children; the field lets go of it first.
    if (caret.isValid())
        setStyle(nullptr);
}

int ThemedLineEdit::blinkInterval(int flashTime)
{
    return flashTime > 0 ? qMax(1, flashTime / 2) : 500;
}

void ThemedLineEdit::setCaretColor(const QColor &color)
{
    if (color == caret)
        return;
    caret = color;
    setStyle(caret.isValid() ? static_cast<QStyle *>(caretStyle) : nullptr);
    updateFocusRectAttribute();
    update();
}

QRect ThemedLineEdit::caretRect() const
{
    const QRect cursor = inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor.isValid() && cursor.height() > 0)
        return QRect(cursor.x() + (cursor.width() - 2) / 2 + 1, cursor.y(), 2, cursor.height());
    // Without a cursor rectangle: a bar at the start of the contents.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const int height = qMax(contents.height() - 4, 1);
    return QRect(contents.left(), contents.top() + (contents.height() - height) / 2, 2, height);
}

void ThemedLineEdit::restartCaretBlink()
{
    caretVisible = true;
    if (hasFocus())
        caretBlinkTimer->start(blinkInterval(QApplication::cursorFlashTime()));
    update();
}

void ThemedLineEdit::updateFocusRectAttribute()
{
    if (!caret.isValid() && styleSheet().isEmpty())
        setAttribute(Qt::WA_MacShowFocusRect, true);
}

void ThemedLineEdit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::StyleChange)
        updateFocusRectAttribute();
}

void ThemedLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The base class's menu, shown as the base class shows it.
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    takeInterfaceDirection(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ThemedLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    caretVisible = true;
    if (hasFocus())
        caretBlinkTimer->start(blinkInterval(QApplication::cursorFlashTime()));
    update();
}

void ThemedLineEdit::focusOutEvent(QFocusEvent *event)
{
    caretBlinkTimer->stop();
    caretVisible = false;
    update(caretRect());
    QLineEdit::focusOutEvent(event);
}

void ThemedLineEdit::paintEvent(QPaintEvent *event)
{
    if (!caret.isValid()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // The base paints with a native caret of width 0.
    setProperty(HideNativeTextCursorProperty, true);
    QLineEdit::paintEvent(event);
    setProperty(HideNativeTextCursorProperty, QVariant());
    if (hasFocus() && caretVisible) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.fillRect(caretRect(), caret);
    }
}

namespace {

// Sets the clear icon on every action of the field (its clear action) and
// on every tool button of it, with the icon size of the drawn pixmaps.
void setClearIcon(QLineEdit *edit, const QIcon &icon)
{
    for (QAction *action : lineEditIconActions(edit))
        action->setIcon(icon);
    for (QToolButton *button : edit->findChildren<QToolButton *>()) {
        if (QAction *action = button->defaultAction())
            action->setIcon(icon);
        button->setIcon(icon);
        button->setIconSize(QSize(16, 16));
    }
}

} // namespace

QList<QAction *> lineEditIconActions(const QLineEdit *edit)
{
    Q_ASSERT(edit);
    // The clear button's action is a child of the field, not one of its actions().
    QList<QAction *> actions = edit->actions();
    for (QAction *action : edit->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (!actions.contains(action))
            actions.append(action);
    }
    return actions;
}

void applyThemedClearIcon(QLineEdit *edit, const QColor &discColor, const QColor &crossColor)
{
    Q_ASSERT(edit);
    QIcon icon;
    for (qreal ratio : {1.0, 2.0, 3.0})
        icon.addPixmap(Editor::clearIconPixmap(ratio, discColor, crossColor));
    setClearIcon(edit, icon);
}

void applyStandardClearIcon(QLineEdit *edit)
{
    Q_ASSERT(edit);
    setClearIcon(edit, edit->style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, edit));
}
