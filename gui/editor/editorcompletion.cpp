#include "editorcompletion.h"

#include "editor.h"
#include "settings.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {

// How long a mouse acceptance keeps its editor as the recent target.
constexpr int RecentTargetMilliseconds = 250;
// The most rows the popup shows at once; the rest scroll.
constexpr int VisibleRows = 8;
// Pixels added to the measured column widths and to the rows' height.
constexpr int KindColumnPadding = 18;
constexpr int TextColumnPadding = 25;
constexpr int HeightPadding = 3;
// The wheel scrolls by the delta divided by this.
constexpr int WheelDivisor = 8;

enum Column { KindColumn = 0, NameColumn = 1, DescriptionColumn = 2 };

QPointer<QObject> &recentTarget()
{
    static QPointer<QObject> target;
    return target;
}

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// The keys the visible popup takes from the editor.
bool isPopupKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return isNavigationKey(key);
    }
}

// The height of one row as the view measures it; at least 1.
int rowHeight(const QTreeWidget *tree)
{
    return std::max(tree->sizeHintForRow(0), 1);
}

} // namespace

bool isCompletionPopupKey(int key)
{
    return key == Qt::Key_Backtab || isPopupKey(key);
}

QString completionEntryName(const QString &entry)
{
    const qsizetype colon = entry.indexOf(u':');
    return colon < 0 ? QString() : entry.left(colon);
}

QString completionEntryDescription(const QString &entry)
{
    const qsizetype colon = entry.indexOf(u':');
    return colon < 0 ? QString() : entry.mid(colon + 1);
}

const Token *lastCompletionToken(const TokenList &tokens, int end)
{
    for (qsizetype k = tokens.size() - 1; k >= 0; --k) {
        const Token &token = tokens.at(k);
        if ((token.type == Token::Identifier || token.type == Token::UnitName) && token.size > 0
            && token.position <= end)
            return &token;
    }
    return nullptr;
}

void addArgumentCandidates(const TokenList &tokens, const QString &prefix, QStringList *candidates)
{
    Q_ASSERT(candidates);
    // The parameter list of "f(x; y) = ..." starts with the third token.
    for (qsizetype k = 2; k < tokens.size(); ++k) {
        const Token &token = tokens.at(k);
        const Token::OperatorType op = token.operatorType();
        if (op == Token::Semicolon)
            continue;
        if (op == Token::RightBracket && token.text == u")")
            break;
        if (token.type != Token::Identifier || !token.text.startsWith(prefix))
            continue;
        candidates->removeIf([&](const QString &entry) { return completionEntryName(entry) == token.text; });
        candidates->append(token.text + QStringLiteral(": ") + QCoreApplication::translate("Editor", "Argument"));
    }
}

void completionWheelScroll(QAbstractScrollArea *view, QWheelEvent *event)
{
    Q_ASSERT(view && event);
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bar->value() - delta / WheelDivisor);
    event->accept();
}

QObject *recentCompletionTarget()
{
    return recentTarget().data();
}

void setRecentCompletionTarget(QObject *editor)
{
    Q_ASSERT(editor);
    recentTarget() = editor;
    QPointer<QObject> named(editor);
    QTimer::singleShot(RecentTargetMilliseconds, editor, [named] {
        // A later acceptance has named another target (or the same anew).
        if (recentTarget() == named)
            recentTarget() = nullptr;
    });
}

// ---- the popup ----------------------------------------------------------------------------

EditorCompletionPopup::EditorCompletionPopup(QWidget *parent)
    : CompletionPopup<QTreeWidget>(parent)
{
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
}

bool EditorCompletionPopup::event(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        completionWheelScroll(this, static_cast<QWheelEvent *>(event));
        return true;
    }
    return CompletionPopup<QTreeWidget>::event(event);
}

bool EditorCompletionPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport() && event->type() == QEvent::Wheel) {
        completionWheelScroll(this, static_cast<QWheelEvent *>(event));
        return true;
    }
    return CompletionPopup<QTreeWidget>::eventFilter(watched, event);
}

bool EditorCompletionPopup::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        completionWheelScroll(this, static_cast<QWheelEvent *>(event));
        return true;
    }
    return CompletionPopup<QTreeWidget>::viewportEvent(event);
}

void EditorCompletionPopup::wheelEvent(QWheelEvent *event)
{
    completionWheelScroll(this, event);
}

// ---- the controller -----------------------------------------------------------------------

EditorCompletion::EditorCompletion(Editor *editor)
    : QObject(editor)
    , editor(editor)
{
    Q_ASSERT(editor);
    popup = new EditorCompletionPopup(editor);
    popup->setObjectName(QStringLiteral("editorCompletionPopup"));
    popup->setFrameShape(QFrame::NoFrame);
    popup->setColumnCount(3);
    popup->setRootIsDecorated(false);
    popup->header()->hide();
    popup->header()->setStretchLastSection(false);
    popup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    popup->setAttribute(Qt::WA_MouseTracking, true);
    popup->setAttribute(Qt::WA_TranslucentBackground, false);
    popup->setAttribute(Qt::WA_ShowWithoutActivating, true);
    popup->setAttribute(Qt::WA_NoMouseReplay, true);
    popup->setFocusPolicy(Qt::NoFocus);
    popup->setFrameStyle(0);
    popup->setAutoFillBackground(true);
    popup->hide();

    // The application filter sees the popup's and its viewport's events as
    // well, so it is installed once: a second filter on the popup would
    // handle each of its events twice.
    qApp->installEventFilter(this);
    popup->viewport()->installEventFilter(popup);
}

bool EditorCompletion::isPopupVisible() const
{
    return popup->isVisible();
}

QAbstractScrollArea *EditorCompletion::popupView() const
{
    return popup;
}

bool EditorCompletion::filterKeyPress(QKeyEvent *event)
{
    Q_ASSERT(event);
    if (!popup->isVisible())
        return false;
    if (isPopupKey(event->key()))
        return handleKey(event);
    popup->hide();
    return false;
}

bool EditorCompletion::handleKey(QKeyEvent *event)
{
    Q_ASSERT(event);
    editor->stopAutoCompleteTimer();
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        editor->rememberDismissedCompletion();
        popup->hide();
        refocusEditor();
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!navigated && !Settings::instance()->autoCompletionAcceptWithEnter) {
            // Return evaluates as it does without a list.
            popup->hide();
            editor->setFocus(Qt::OtherFocusReason);
            QMetaObject::invokeMethod(editor, "triggerEnter", Qt::DirectConnection);
            return true;
        }
        doneCompletion();
        return true;
    }
    if (key == Qt::Key_Tab) {
        doneCompletion();
        return true;
    }
    if (navigate(key))
        return true;
    editor->rememberDismissedCompletion();
    popup->hide();
    editor->setFocus(Qt::OtherFocusReason);
    return false;
}

bool EditorCompletion::navigate(int key)
{
    if (!isNavigationKey(key))
        return false;
    navigated = true;
    const int count = popup->topLevelItemCount();
    if (count == 0)
        return true;
    const int row = std::max(popup->indexOfTopLevelItem(popup->currentItem()), 0);
    const int page = std::max(popup->height() / rowHeight(popup), 1);
    const int last = count - 1;
    int target = row;
    switch (key) {
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = last; break;
    case Qt::Key_Up: target = row - 1; break;
    case Qt::Key_Down: target = row + 1; break;
    case Qt::Key_PageUp: target = row - page; break;
    case Qt::Key_PageDown: target = row + page; break;
    default: break;
    }
    QTreeWidgetItem *item = popup->topLevelItem(std::clamp(target, 0, last));
    popup->setCurrentItem(item);
    popup->scrollToItem(item, QAbstractItemView::EnsureVisible);
    return true;
}

void EditorCompletion::setColors(const PopupColors &newColors)
{
    colors = newColors;
    applyColors();
}

void EditorCompletion::applyColors()
{
    const bool themed = colors.background.isValid();
    popup->setFrameShape(themed || colors.cornerRadius > 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    Popups::treePopupStyleSheet(popup, colors);
    Popups::enableSmoothCorners(popup, themed ? 0 : colors.cornerRadius);
}

void EditorCompletion::showRows(const QList<CompletionRow> &rows, bool inUnit)
{
    Q_ASSERT(!rows.isEmpty());
    navigated = false;
    applyColors();

    // The rows, sorted by name and, for equal names, by description (the
    // tree sorts stably).
    popup->setUpdatesEnabled(false);
    popup->clear();
    popup->setColumnHidden(KindColumn, inUnit);
    QFont kindFont = popup->font();
    kindFont.setItalic(true);
    const bool rightToLeft = editor->layoutDirection() == Qt::RightToLeft;
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    for (const CompletionRow &row : rows) {
        auto *item = new QTreeWidgetItem(QStringList{row.kind, row.name, row.description});
        if (rightToLeft)
            item->setTextAlignment(NameColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(KindColumn, Qt::AlignHCenter | Qt::AlignVCenter);
        item->setFont(KindColumn, kindFont);
        items.append(item);
    }
    popup->addTopLevelItems(items);
    popup->sortItems(DescriptionColumn, Qt::AscendingOrder);
    popup->sortItems(NameColumn, Qt::AscendingOrder);
    popup->setCurrentItem(popup->topLevelItem(0));

    // Column widths and the popup's size: at most VisibleRows rows high.
    for (int column : {KindColumn, NameColumn, DescriptionColumn})
        popup->resizeColumnToContents(column);
    if (!inUnit)
        popup->setColumnWidth(KindColumn, popup->columnWidth(KindColumn) + KindColumnPadding);
    popup->setColumnWidth(NameColumn, popup->columnWidth(NameColumn) + TextColumnPadding);
    popup->setColumnWidth(DescriptionColumn, popup->columnWidth(DescriptionColumn) + TextColumnPadding);
    const int visible = std::min(int(rows.size()), VisibleRows);
    const QSize size(popup->columnWidth(DescriptionColumn) + popup->columnWidth(NameColumn)
                         + (inUnit ? 0 : popup->columnWidth(KindColumn)) + 1,
                     rowHeight(popup) * visible + HeightPadding);

    // Placement beside the editor, from the start of the word being typed.
    QTextCursor wordStart = editor->textCursor();
    wordStart.movePosition(QTextCursor::StartOfWord);
    const QRect geometry = popup->placeBeside(editor, wordStart, size, colors.cornerRadius);
    popup->setUpdatesEnabled(true);
    if (!geometry.isValid()) {
        popup->hide();
        return;
    }
    popup->setGeometry(geometry);
    Popups::setSmoothCornerRadius(popup, colors.cornerRadius);
    popup->verticalScrollBar()->setValue(popup->verticalScrollBar()->minimum());
    popup->show();
    editor->setFocus(Qt::OtherFocusReason);
}

void EditorCompletion::doneCompletion()
{
    popup->hide();
    const QTreeWidgetItem *item = popup->currentItem();
    emit selectedCompletion(item ? item->text(NameColumn) : QString());
    refocusEditor();
}

void EditorCompletion::selectItem(const QString &name)
{
    if (name.isNull()) {
        popup->setCurrentItem(nullptr);
        return;
    }
    const QList<QTreeWidgetItem *> found = popup->findItems(name, Qt::MatchExactly, NameColumn);
    if (!found.isEmpty())
        popup->setCurrentItem(found.first());
}

void EditorCompletion::refocusEditor()
{
    editor->window()->activateWindow();
    editor->setFocus(Qt::OtherFocusReason);
    QPointer<Editor> target(editor);
    QTimer::singleShot(0, editor, [target] {
        if (!target)
            return;
        target->window()->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
        target->viewport()->setFocus(Qt::OtherFocusReason);
    });
}

void EditorCompletion::noteDismissal()
{
    editor->stopAutoCompleteTimer();
    editor->rememberDismissedCompletion();
    if (!editor->hasFocus())
        editor->stopCursorBlink();
}

bool EditorCompletion::isPopupWheel(QObject *watched, const QWheelEvent *event) const
{
    if (watched == popup || watched == popup->viewport())
        return true;
    if (watched->isWidgetType() && popup->isAncestorOf(static_cast<QWidget *>(watched)))
        return true;
    return popup->geometry().contains(event->globalPosition().toPoint());
}

bool EditorCompletion::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool own = watched == popup || watched == popup->viewport();

    // Anywhere in the application while the list is shown: the wheel over
    // it scrolls it, a press outside it closes it.
    if (type == QEvent::Wheel && popup->isVisible()) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (isPopupWheel(watched, wheel)
            && (wheel->angleDelta().y() != 0 || wheel->pixelDelta().y() != 0)) {
            completionWheelScroll(popup, wheel);
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonPress && popup->isVisible()) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!popup->geometry().contains(mouse->globalPosition().toPoint())) {
            noteDismissal();
            popup->hide();
        }
        return false;
    }
    if (!own)
        return false;

    switch (type) {
    case QEvent::ShortcutOverride:
        if (editor->isCompletionNavigationKey(static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::Hide:
        if (watched == popup)
            noteDismissal();
        return false;
    case QEvent::KeyPress:
        if (!handleKey(static_cast<QKeyEvent *>(event)))
            QCoreApplication::sendEvent(editor, event);
        return true;
    case QEvent::MouseButtonRelease: {
        if (watched != popup->viewport())
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        QTreeWidgetItem *item = popup->itemAt(mouse->position().toPoint());
        if (!item)
            return false;
        setRecentCompletionTarget(editor);
        popup->setCurrentItem(item);
        doneCompletion();
        return true;
    }
    default:
        return false;
    }
}
