// The history view's hover actions, context menu and mouse handling: the
// four round buttons beside the hovered entry (copy result, edit expression,
// change settings, remove calculation), the cancel button of the entry under
// edit, the popup naming the button under the mouse, double clicks that send
// an expression or a result to the editor, wheel turns with modifiers, and
// the context menu. The display changes no history itself: every edit,
// removal and session command leaves as a signal. Indexes captured by a menu
// or a button are checked again when they act, and do nothing when stale.
#include "resultdisplay.h"

#include "appearance/menuappearance.h"
#include "displaygeometry.h"
#include "glyphs.h"
#include "historyentry.h"
#include "popups/popups.h"
#include "quantity.h"
#include "session.h"
#include "settings.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The native text of a standard shortcut, after a tab, for a menu row.
QString withShortcut(const QString &text, QKeySequence::StandardKey key)
{
    // QKeySequence turns into an empty string on a platform that binds no key to the action; the
    // row then keeps its bare text with no trailing tab. The part after the tab only shows the
    // keys in the menu's shortcut column, it does not register them.
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    return shortcut.isEmpty() ? text : text + QLatin1Char('\t') + shortcut;
}

void copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

// The angle sign a result line ends with, checked as degree, minute, second.
QChar finalAngleSign(const QString &text)
{
    for (const char16_t sign : {Glyph::degreeSign, Glyph::prime, Glyph::doublePrime}) {
        if (text.endsWith(QChar(sign)))
            return QChar(sign);
    }
    // A null QChar means that the text ends with none of the three signs; the double click code
    // tests it with isNull().
    return QChar();
}

// Separators, sub-menus (title and enabled state, filled recursively) and,
// when keepPlainActions, the same plain actions, appended to the target.
void copyActionsInto(const QList<QAction *> &actions, QMenu *target, bool keepPlainActions)
{
    // Plain actions are added by pointer, not cloned, so a row in the copy triggers the original
    // action and follows its state. Sub-menus are new QMenu objects owned by the target. The
    // recursive call passes true, so keepPlainActions = false drops plain actions at the top level
    // only.
    for (QAction *action : actions) {
        if (action->isSeparator()) {
            target->addSeparator();
        } else if (QMenu *sub = action->menu()) {
            QMenu *copy = target->addMenu(sub->title());
            copy->setEnabled(action->isEnabled());
            copyActionsInto(sub->actions(), copy, true);
        } else if (keepPlainActions) {
            target->addAction(action);
        }
    }
}

} // namespace

// ---- entry geometry ------------------------------------------------------------------------------

bool ResultDisplay::isLiveEntry(int historyIndex)
{
    // Two limits are needed: the half-open range of entries laid out in the document, and the size
    // of the history, which may have shrunk since that range was set.
    return session && historyIndex >= shownEntryStart && historyIndex < shownEntryEnd
           && historyIndex < session->historySize();
}

std::optional<Quantity> ResultDisplay::liveResult(int historyIndex)
{
    // Unlike isLiveEntry(), this needs the entry to exist in the history but not to be shown. NaN
    // comes back as nullopt, so callers have a single test for "nothing to copy".
    if (!session || historyIndex < 0 || historyIndex >= session->historySize())
        return std::nullopt;
    Quantity result = session->historyEntryAt(historyIndex)->result();
    if (result.isNan())
        return std::nullopt;
    return result;
}

bool ResultDisplay::entrySpan(int historyIndex, int *top, int *bottom)
{
    // Gives the vertical extent of an entry in viewport coordinates; it may lie outside the
    // visible area when scrolled. Use the two outputs only when the result is true.
    Q_ASSERT(top && bottom);
    if (historyIndex < shownEntryStart || historyIndex >= shownEntryEnd)
        return false;
    ensureEntryMap();
    // The map is indexed from the first shown entry: with shownEntryStart at 20, history entry 23
    // is element 3.
    const int k = historyIndex - shownEntryStart;
    if (k < 0 || k >= entryBlockRanges.size())
        return false;
    const QPair<int, int> range = entryBlockRanges.at(k);
    // Both ends are block numbers and both are included, so an entry of one line has first equal
    // to second. A negative or reversed pair means that the entry has no blocks.
    if (range.first < 0 || range.second < range.first)
        return false;
    const QTextBlock first = document()->findBlockByNumber(range.first);
    const QTextBlock last = document()->findBlockByNumber(range.second);
    if (!first.isValid() || !last.isValid())
        return false;
    // Block geometry is relative to the document content; adding the content offset turns it into
    // viewport coordinates for the current scroll position, which is why spans are computed on
    // demand and not kept.
    const QPointF offset = contentOffset();
    *top = int(std::lround(blockBoundingGeometry(first).translated(offset).top()));
    *bottom = int(std::lround(blockBoundingGeometry(last).translated(offset).bottom()));
    // A span without height counts as no span, so callers can rely on bottom being greater than
    // top.
    return *top < *bottom;
}

QRect ResultDisplay::actionColumnRect(int historyIndex, int action)
{
    // Relies on the action codes being consecutive, from CopyResult as 1 to RemoveCalculation as
    // 4, with CancelEditing after them. Other codes, NoAction among them, give an invalid
    // rectangle.
    if (action < CopyResult || action > CancelEditing)
        return QRect();
    int top = 0;
    int bottom = 0;
    if (!entrySpan(historyIndex, &top, &bottom))
        return QRect();
    const auto columns =
        DisplayGeometry::actionColumns(viewport()->width(), fontMetrics().height(), top, bottom);
    // The cancel button takes the remove button's place.
    const int column = action == CancelEditing ? RemoveCalculation : action;
    // Codes start at 1 and columns at 0: CopyResult takes column 0, and both RemoveCalculation and
    // CancelEditing take column 3.
    return columns[std::size_t(column - 1)];
}

QRect ResultDisplay::actionButtonRect(int historyIndex, int action)
{
    return DisplayGeometry::actionButtonSquare(actionColumnRect(historyIndex, action), fontMetrics().height());
}

QRect ResultDisplay::actionAreaRect(int historyIndex)
{
    // The union ignores null rectangles, so an entry without a span yields a null area.
    // CancelEditing needs no turn in the loop because it shares the column of RemoveCalculation.
    QRect area;
    for (int action = CopyResult; action <= RemoveCalculation; ++action)
        area |= actionColumnRect(historyIndex, action);
    return area;
}

int ResultDisplay::actionAt(int historyIndex, const QPoint &viewportPoint)
{
    // Callers may pass -1 for "no entry" without testing it first.
    if (historyIndex < 0)
        return NoAction;
    // The test uses the button squares and not the full columns, so a point in the space around a
    // button hits no action.
    for (int action = CopyResult; action <= RemoveCalculation; ++action) {
        if (actionButtonRect(historyIndex, action).contains(viewportPoint))
            return action;
    }
    return NoAction;
}

int ResultDisplay::entryWithActionAt(const QPoint &viewportPoint)
{
    // Finds an entry by its buttons where entryAt() finds none at the point. It tries the shown
    // entries in order, so the lowest index wins if button squares of two entries overlap.
    ensureEntryMap();
    for (int i = shownEntryStart; i < shownEntryEnd; ++i) {
        if (actionAt(i, viewportPoint) != NoAction)
            return i;
    }
    return -1;
}

bool ResultDisplay::entryUnderScrollButton(int historyIndex)
{
    if (!scrollToBottomButton || !scrollToBottomButton->isVisible())
        return false;
    int top = 0;
    int bottom = 0;
    if (!entrySpan(historyIndex, &top, &bottom))
        return false;
    // The row is taken across the full viewport width. An entry therefore counts as covered as
    // soon as the scroll button overlaps its height, even when the mouse is far to the left of
    // that button.
    const QRect row(0, top, viewport()->width(), std::max(1, bottom - top));
    // The button's position is in the display's coordinates and the row is in the viewport's, so
    // it is mapped before the two are compared.
    const QRect button(viewport()->mapFrom(this, scrollToBottomButton->pos()), scrollToBottomButton->size());
    return row.intersects(button);
}

// ---- hover feedback ----------------------------------------------------------------------------------

void ResultDisplay::repaintAround(const QRect &rect)
{
    // The extra pixel on each side takes in the soft edge that antialiasing gives the disc.
    if (rect.isValid())
        viewport()->update(rect.adjusted(-1, -1, 1, 1));
}

void ResultDisplay::setHoveredAction(int action)
{
    // Mouse moves arrive in quick succession; leaving early when nothing changed avoids a repaint
    // for each of them.
    if (action == hoveredAction)
        return;
    // The cancel button belongs to the entry under edit, the four others to the hovered entry. The
    // old button is located through the current hoveredEntry, so a caller that clears hoveredEntry
    // must call this first, as leaveEvent() does, or repaint the old entry's area itself.
    auto buttonOf = [this](int code) {
        if (code == CancelEditing)
            return editedEntry >= 0 ? actionButtonRect(editedEntry, CancelEditing) : QRect();
        if (code >= CopyResult && code <= RemoveCalculation && hoveredEntry >= 0)
            return actionButtonRect(hoveredEntry, code);
        return QRect();
    };
    const QRect before = buttonOf(hoveredAction);
    hoveredAction = action;
    repaintAround(before);
    repaintAround(buttonOf(hoveredAction));
}

void ResultDisplay::hideActionPopup()
{
    if (actionPopup)
        actionPopup->hide();
}

void ResultDisplay::showHoverText(const QString &text)
{
    if (text.isEmpty()) {
        hideActionPopup();
        return;
    }
    showActionPopup(text, viewport(), QCursor::pos());
}

void ResultDisplay::applyActionPopupTheme()
{
    // The popup is created on first use. Colours set before that are simply stored, and
    // showActionPopup() calls this again once the frame exists.
    if (!actionPopup)
        return;
    PopupThemeColors colors;
    colors.background = actionPopupBackground;
    colors.text = actionPopupText;
    colors.border = actionPopupBorder;
    colors.cornerRadius = actionPopupRadius;
    Popups::applyPopupTheme(actionPopup, actionPopupLabel, this, colors);
}

void ResultDisplay::showActionPopup(const QString &text, QWidget *anchor, const QPoint &globalPoint)
{
    // The frame is built once and afterwards only hidden and shown again, with this display as its
    // parent.
    if (!actionPopup) {
        actionPopup = Popups::createPopupFrame(this, QStringLiteral("resultActionPopup"),
                                               QStringLiteral("resultActionPopupLabel"), Qt::PlainText,
                                               &actionPopupLabel, true, QMargins(6, 4, 6, 4));
        applyActionPopupTheme();
    }
    Popups::showPopupText(actionPopup, actionPopupLabel, text, anchor, globalPoint, actionPopupRadius);
}

// ---- mouse -------------------------------------------------------------------------------------------

void ResultDisplay::mouseMoveEvent(QMouseEvent *event)
{
    // The base class goes first so that dragging a selection keeps working in each of the branches
    // below.
    QPlainTextEdit::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();

    if (event->buttons() & Qt::LeftButton) {
        // A selection is being dragged: the buttons step aside.
        hideActionPopup();
        viewport()->unsetCursor();
        setHoveredAction(NoAction);
        return;
    }

    // While an entry is under edit only its cancel button reacts. The branch returns before the
    // hover code, so hoveredEntry is left as it was.
    if (editedEntry >= 0) {
        const QRect cancel = actionButtonRect(editedEntry, CancelEditing);
        const bool over = cancel.isValid() && cancel.contains(point);
        setHoveredAction(over ? CancelEditing : NoAction);
        showHoverText(over ? tr("Cancel editing") : QString());
        if (over)
            viewport()->setCursor(Qt::PointingHandCursor);
        else
            viewport()->unsetCursor();
        return;
    }

    if (!hoverHighlightEnabled) {
        if (hoveredEntry >= 0) {
            const int old = hoveredEntry;
            hoveredEntry = -1;
            // Assigned directly instead of through setHoveredAction(), since the whole action area
            // of the old entry is repainted just below.
            if (hoveredAction != NoAction)
                hoveredAction = NoAction;
            updateEntryHighlights();
            viewport()->update(actionAreaRect(old));
        }
        hideActionPopup();
        viewport()->unsetCursor();
        return;
    }

    int entry = entryAt(point);
    if (entry < 0)
        entry = entryWithActionAt(point);
    // An entry whose row reaches under the scroll-to-bottom button is treated as not hovered, so
    // its buttons do not compete with that button for the same spot.
    if (entry >= 0 && entryUnderScrollButton(entry))
        entry = -1;

    // Both action areas are repainted here because setHoveredAction() may do nothing: moving
    // straight from the copy button of entry 5 to that of entry 6 leaves the action code
    // unchanged, and it returns early.
    if (entry != hoveredEntry) {
        const int old = hoveredEntry;
        hoveredEntry = entry;
        updateEntryHighlights();
        if (old >= 0)
            viewport()->update(actionAreaRect(old));
        if (entry >= 0)
            viewport()->update(actionAreaRect(entry));
    }

    const int action = actionAt(hoveredEntry, point);
    if (action == NoAction) {
        setHoveredAction(NoAction);
        viewport()->unsetCursor();
        hideActionPopup();
        return;
    }
    setHoveredAction(action);
    viewport()->setCursor(Qt::PointingHandCursor);
    // The order must follow the action codes, as the text is looked up with action - 1. QT_TR_NOOP
    // only marks the strings for translation; tr() translates them when they are shown, so a
    // changed language takes effect.
    static const char *const texts[] = {QT_TR_NOOP("Copy result"), QT_TR_NOOP("Edit expression"),
                                        QT_TR_NOOP("Change settings"), QT_TR_NOOP("Remove calculation")};
    showHoverText(tr(texts[action - 1]));
}

void ResultDisplay::leaveEvent(QEvent *event)
{
    QPlainTextEdit::leaveEvent(event);
    viewport()->unsetCursor();
    // Comes before hoveredEntry is cleared, because the rectangle of the button to repaint is
    // computed from it.
    setHoveredAction(NoAction);
    hideActionPopup();
    if (hoveredEntry >= 0) {
        const int old = hoveredEntry;
        hoveredEntry = -1;
        updateEntryHighlights();
        viewport()->update(actionAreaRect(old));
    }
}

void ResultDisplay::mousePressEvent(QMouseEvent *event)
{
    // Sent for a press of any mouse button and before anything else, so it precedes the signal of
    // whichever action the press triggers.
    emit clicked();
    const QPoint point = event->position().toPoint();

    if (editedEntry >= 0) {
        const QRect cancel = actionButtonRect(editedEntry, CancelEditing);
        // During an edit a press outside the cancel button, or with another mouse button, is an
        // ordinary press in the text; the four hover actions cannot be reached.
        if (event->button() == Qt::LeftButton && cancel.isValid() && cancel.contains(point)) {
            emit cancelHistoryEditRequested();
            event->accept();
            return;
        }
        QPlainTextEdit::mousePressEvent(event);
        return;
    }

    // With hover highlighting off the buttons are not painted, so a press must not trigger one of
    // them either.
    if (event->button() != Qt::LeftButton || !hoverHighlightEnabled) {
        QPlainTextEdit::mousePressEvent(event);
        return;
    }

    // The entry under the press wins over the hovered one.
    const int entry = (hoveredEntry >= 0 && actionAt(hoveredEntry, point) != NoAction)
                          ? hoveredEntry
                          : entryWithActionAt(point);
    // The action is worked out again from the press position instead of read from hoveredAction,
    // which may date from before a scroll. An entry of -1 gives NoAction and ends in the default
    // branch.
    switch (actionAt(entry, point)) {
    case CopyResult:
        // A result that is NaN or gone copies nothing and leaves the clipboard as it was, but the
        // press still counts as handled.
        if (const std::optional<Quantity> result = liveResult(entry))
            copyToClipboard(resultClipboardText(*result, displayOptions.highlight.context));
        break;
    case EditExpression:
        emit editHistoryEntryRequested(entry);
        break;
    case ChangeSettings:
        emit editHistoryEntryContextRequested(entry);
        break;
    case RemoveCalculation:
        emit removeHistoryEntryRequested(entry);
        break;
    default:
        QPlainTextEdit::mousePressEvent(event);
        return;
    }
    // A button press starts no selection and leaves the text cursor alone.
    event->accept();
}

void ResultDisplay::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handler is not called, so no word gets selected; the whole block holding the text
    // cursor is selected instead. That cursor was placed by the first press of the double click.
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    const int selectedBlock = cursor.blockNumber();

    // The entry comes from the mouse position while the selected block comes from the text cursor.
    // The checks below compare the two before the entry's stored data is used in place of the
    // shown text.
    const int entry = entryAt(event->position().toPoint());
    QPair<int, int> range(-1, -1);
    if (entry >= shownEntryStart && entry - shownEntryStart < entryBlockRanges.size())
        range = entryBlockRanges.at(entry - shownEntryStart);
    const bool validRange = range.first >= 0 && range.second >= range.first;
    const bool live = session && entry >= 0 && entry < session->historySize();

    // The first block of an entry holds its expression. With a range of 12 to 14, block 12 sends
    // the stored expression, while 13 and 14 go on to the result handling.
    if (live && validRange && range.first == selectedBlock) {
        // The expression line: the expression as it was typed.
        emit expressionSelected(session->historyEntryAt(entry)->expression());
        return;
    }

    QString selected = cursor.selectedText();
    const QString resultPrefix = QStringLiteral("= ");
    // A line that does not start with the result prefix is sent exactly as it is displayed.
    if (!selected.startsWith(resultPrefix)) {
        emit expressionSelected(selected);
        return;
    }

    // For a result line the stored value is formatted again with the current options, so the
    // editor receives the same text that "Copy result" would put on the clipboard.
    if (validRange && isLiveEntry(entry) && range.first < selectedBlock) {
        if (const std::optional<Quantity> result = liveResult(entry)) {
            QString text = resultClipboardText(*result, displayOptions.highlight.context);
            // A sexagesimal line shows its angle sign; the value text keeps it
            // unless a unit in brackets already says what it is.
            const QChar shownSign = finalAngleSign(selected.mid(2));
            // A shown line "= 45°" with a value text of "45" sends "45°". A text that already ends
            // with one of the signs, or contains "[", stays as it is.
            if (!text.contains(QLatin1Char('[')) && finalAngleSign(text).isNull() && !shownSign.isNull())
                text += shownSign;
            emit expressionSelected(text);
            return;
        }
    }
    // Reached when no usable result backs the line, for example when the value is NaN: the
    // displayed text is sent without its "= ".
    selected.remove(resultPrefix);
    emit expressionSelected(selected);
}

void ResultDisplay::wheelEvent(QWheelEvent *event)
{
    // Other modifier bits, such as the keypad one, are masked out, because the comparisons below
    // ask for an exact match.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool up = event->angleDelta().y() > 0;
    using Signal = void (ResultDisplay::*)();
    // Stays null when the modifiers match none of the three combinations. Shift with Control needs
    // its own test, since the comparisons are exact and neither single-key case would match it.
    Signal signal = nullptr;
    if (modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        signal = up ? &ResultDisplay::shiftControlWheelUp : &ResultDisplay::shiftControlWheelDown;
    else if (modifiers == Qt::ShiftModifier)
        signal = up ? &ResultDisplay::shiftWheelUp : &ResultDisplay::shiftWheelDown;
    else if (modifiers == Qt::ControlModifier)
        signal = up ? &ResultDisplay::controlWheelUp : &ResultDisplay::controlWheelDown;
    if (!signal) {
        // Any other combination scrolls as usual.
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // Accepting the event without calling the base class keeps the turn from also scrolling the
    // view.
    event->accept();
    emit(this->*signal)();
}

// ---- context menu ------------------------------------------------------------------------------------

QString ResultDisplay::calculationText(int historyIndex)
{
    if (historyIndex < shownEntryStart || historyIndex >= shownEntryEnd)
        return QString();
    // The map has to be brought up to date before entryBlockRanges is read, as in entrySpan().
    ensureEntryMap();
    const int k = historyIndex - shownEntryStart;
    if (k >= entryBlockRanges.size())
        return QString();
    const QPair<int, int> range = entryBlockRanges.at(k);
    const QTextBlock first = document()->findBlockByNumber(range.first);
    const QTextBlock last = document()->findBlockByNumber(range.second);
    if (range.first < 0 || range.second < range.first || !first.isValid() || !last.isValid())
        return QString();
    // A separate cursor on the document collects the text, so the user's own selection is left
    // alone.
    QTextCursor cursor(document());
    cursor.setPosition(first.position());
    // A block's length includes its closing separator, and the - 1 leaves that out: a last block
    // at position 40 with length 8 ends the selection at 47.
    cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    // toPlainText() separates the lines with '\n', which "Calculation as Single Line" relies on;
    // QTextCursor::selectedText() would give Unicode paragraph separators instead.
    return cursor.selection().toPlainText();
}

void ResultDisplay::emitWhenLive(int historyIndex, void (ResultDisplay::*signal)(int))
{
    // Checked when the menu row is triggered, not when the menu was built. An index that has gone
    // out of range by then emits nothing.
    if (isLiveEntry(historyIndex))
        emit(this->*signal)(historyIndex);
}

void ResultDisplay::copyMenuInto(const QMenu *source, QMenu *target)
{
    Q_ASSERT(source && target);
    copyActionsInto(source->actions(), target, true);
}

QMenu *ResultDisplay::showContextMenu(const QPoint &viewportPoint)
{
    // Builds the menu without running it, and hands it to the caller, which runs and deletes it.
    auto *menu = new QMenu(this);
    // The display keeps its expressions left to right; the menu reads in
    // the interface's direction, and its sub-menus follow it.
    takeInterfaceDirection(menu);
    const int entry = entryAt(viewportPoint);
    const bool hit = entry >= 0;
    // The text is taken when the menu opens and captured by value, so the two calculation actions
    // copy what was shown then, whatever happens to the document afterwards.
    const QString calculation = hit ? calculationText(entry) : QString();
    const QPointer<ResultDisplay> self(this);
    // Kept as a plain pointer for comparison: the actions dereference it only after sameSession()
    // has found that the display still shows this very session.
    Session *const shown = session;
    // Copy actions act only while the same session is still shown here.
    auto sameSession = [self, shown] { return self && self->session == shown && shown; };

    QMenu *copyMenu = menu->addMenu(tr("Copy"));
    QAction *selection = copyMenu->addAction(withShortcut(tr("Selection"), QKeySequence::Copy), this,
                                             &QPlainTextEdit::copy);
    selection->setEnabled(textCursor().hasSelection());
    // A disabled sub-menu cannot be opened, so Copy stays enabled if either a selection or an
    // entry gives it something to do.
    copyMenu->setEnabled(selection->isEnabled() || hit);
    if (hit) {
        copyMenu->addSeparator();
        // The index is tested against the history size again on triggering, because entries may
        // have been removed while the menu was open.
        copyMenu->addAction(tr("Expression"), this, [self, shown, entry, sameSession] {
            if (sameSession() && entry < shown->historySize())
                copyToClipboard(shown->historyEntryAt(entry)->expression());
        });
        QAction *result = copyMenu->addAction(tr("Result"), this, [self, entry, sameSession] {
            if (!sameSession())
                return;
            if (const std::optional<Quantity> value = self->liveResult(entry))
                copyToClipboard(resultClipboardText(*value, self->displayOptions.highlight.context));
        });
        // Reflects the state at opening, so a NaN result shows a disabled row; the action still
        // asks liveResult() again when it runs.
        result->setEnabled(liveResult(entry).has_value());
        QAction *whole = copyMenu->addAction(tr("Calculation"), this, [calculation] {
            copyToClipboard(calculation);
        });
        whole->setEnabled(!calculation.isEmpty());
        QAction *single = copyMenu->addAction(tr("Calculation as Single Line"), this, [calculation] {
            // A by-value capture is const inside the lambda and replace() changes its string in
            // place, hence the copy. "1+2\n= 3" becomes "1+2 = 3".
            QString text = calculation;
            copyToClipboard(text.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        });
        single->setEnabled(!calculation.isEmpty());
    }

    QAction *selectAll = menu->addAction(QIcon::fromTheme(QStringLiteral("edit-select-all")),
                                         withShortcut(tr("Select All"), QKeySequence::SelectAll), this,
                                         &QPlainTextEdit::selectAll);
    selectAll->setEnabled(!document()->isEmpty());

    if (hit) {
        menu->addSeparator();
        // Passing this as the context object ties the connection to the display's lifetime, so the
        // lambda is not called after the display is gone, even though it captures a bare this.
        menu->addAction(tr("Edit Expression"), this,
                        [this, entry] { emitWhenLive(entry, &ResultDisplay::editHistoryEntryRequested); });
        menu->addAction(tr("Change Settings"), this,
                        [this, entry] { emitWhenLive(entry, &ResultDisplay::editHistoryEntryContextRequested); });
        QMenu *remove = menu->addMenu(tr("Remove"));
        remove->addAction(tr("This Calculation"), this,
                          [this, entry] { emitWhenLive(entry, &ResultDisplay::removeHistoryEntryRequested); });
        remove->addAction(tr("All Calculations Above"), this, [this, entry] {
            emitWhenLive(entry, &ResultDisplay::removeHistoryEntriesAboveRequested);
        });
        remove->addAction(tr("All Calculations Below"), this, [this, entry] {
            emitWhenLive(entry, &ResultDisplay::removeHistoryEntriesBelowRequested);
        });
    }

    menu->addSeparator();
    menu->addAction(tr("New Tab"), this, &ResultDisplay::newSessionRequested);
    menu->addAction(tr("New Private Tab"), this, &ResultDisplay::newPrivateSessionRequested);
    QMenu *sessionMenu = menu->addMenu(tr("Session"));
    sessionMenu->addAction(tr("Open..."), this, &ResultDisplay::openSessionRequested);
    sessionMenu->addAction(tr("&Import..."), this, &ResultDisplay::importSessionRequested);
    QMenu *exportMenu = sessionMenu->addMenu(tr("&Export"));
    exportMenu->addAction(QStringLiteral("JSON"), this, &ResultDisplay::exportSessionJsonRequested);
    exportMenu->addAction(tr("Plain &text"), this, &ResultDisplay::exportSessionPlainTextRequested);
    exportMenu->addAction(QStringLiteral("&HTML"), this, &ResultDisplay::exportSessionHtmlRequested);
    sessionMenu->addSeparator();
    sessionMenu->addAction(tr("Clone..."), this, &ResultDisplay::duplicateSessionRequested);
    sessionMenu->addAction(tr("Rename..."), this, &ResultDisplay::renameSessionRequested);
    // Both labels send the same signal; the receiver has to decide the direction from the
    // session's current state.
    sessionMenu->addAction((session && session->isPrivate) ? tr("Keep") : tr("Make Private..."), this,
                           &ResultDisplay::convertSessionPrivacyRequested);
    sessionMenu->addSeparator();
    sessionMenu->addAction(tr("Clear History"), this, &ResultDisplay::clearSessionRequested);
    sessionMenu->addAction(tr("Delete"), this, &ResultDisplay::deleteSessionRequested);
    sessionMenu->addSeparator();
    sessionMenu->addAction(tr("Close"), this, &ResultDisplay::closeSessionRequested);

    menu->addSeparator();
    QMenu *split = menu->addMenu(tr("Split"));
    split->addAction(tr("Left"), this, &ResultDisplay::splitLeftRequested);
    split->addAction(tr("Right"), this, &ResultDisplay::splitRightRequested);
    split->addAction(tr("Up"), this, &ResultDisplay::splitUpRequested);
    split->addAction(tr("Down"), this, &ResultDisplay::splitDownRequested);
    menu->addAction(tr("Close Pane"), this, &ResultDisplay::closePaneRequested);

    // A hidden menu bar stays reachable through a copy of its menus.
    if (const auto *window = qobject_cast<const QMainWindow *>(this->window())) {
        // menuWidget() is used because QMainWindow::menuBar() would create an empty bar if there
        // were none. A window without a QMenuBar, or with one that is not hidden, gets no "Main
        // Menu".
        if (const auto *bar = qobject_cast<const QMenuBar *>(window->menuWidget()); bar && bar->isHidden()) {
            menu->addSeparator();
            QMenu *mainMenu = menu->addMenu(tr("Main Menu"));
            // Plain actions of the bar itself have no place in a sub-menu.
            copyActionsInto(bar->actions(), mainMenu, false);
        }
    }

    // The theme colours apply only when background and text are both valid. A missing selection
    // colour falls back to its plain counterpart, in which case the selected row differs less from
    // the others or not at all.
    if (menuBackgroundColor.isValid() && menuTextColor.isValid()) {
        setMenuThemeColors(menu, menuBackgroundColor, menuTextColor,
                           menuSelectionBackgroundColor.isValid() ? menuSelectionBackgroundColor
                                                                  : menuBackgroundColor,
                           menuSelectionTextColor.isValid() ? menuSelectionTextColor : menuTextColor);
    } else {
        applyMenuAppearance(menu);
    }
    return menu;
}

void ResultDisplay::contextMenuEvent(QContextMenuEvent *event)
{
    // pos() is in viewport coordinates and finds the entry, while globalPos() places the menu on
    // the screen.
    QMenu *menu = showContextMenu(event->pos());
    menu->exec(event->globalPos());
    // exec() returns after the menu has closed. The menu is a child of the display, so without
    // this delete one more would pile up with each context menu opened.
    delete menu;
}
