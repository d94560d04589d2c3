/*
 * Mirrors a session's history in a list, one row per entry in the same order, doing as little work
 * as each change allows. An update gathers the state of list and session, lets historyUpdateStep
 * choose a step, carries it out and records the history generation the rows now show. That
 * generation later tells whether a single known change separates rows and history, which spares
 * comparing every row. Each item displays the expression with grouped digits but keeps the raw one
 * under Qt::UserRole, which comparisons and signals use.
 */
#include "historywidget.h"

#include "appearance/docklists.h"
#include "appearance/menuappearance.h"
#include "digitgrouping.h"
#include "docktext.h"
#include "session.h"
#include "settings.h"

#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

HistoryWidget::HistoryWidget(QWidget *parent) : QWidget(parent)
{
    list = new QListWidget(this);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setUniformItemSizes(true);
    makeDockList(list);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setAccessibleName(tr("History"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(list);

    connect(list, &QListWidget::itemActivated, this, &HistoryWidget::handleItem);
    connect(list, &QListWidget::customContextMenuRequested, this, &HistoryWidget::handleContextMenuRequested);

    // Return and the keypad's Enter are different keys to Qt, so each needs its own shortcut. The
    // context makes them work while focus is on this widget or anything inside it.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (QListWidgetItem *item = list->currentItem())
                handleItem(item);
        });
    }

    // The list view lays out all its rows again after any row is added or
    // removed; scrolling to the bottom needs that layout, so it waits for the
    // next pass of the event loop, where one layout serves every update made
    // before it.
    scrollTimer = new QTimer(this);
    scrollTimer->setSingleShot(true);
    scrollTimer->setInterval(0);
    connect(scrollTimer, &QTimer::timeout, list, &QListWidget::scrollToBottom);

    watchDockListExposure(this, [this] {
        if (pendingUpdate)
            updateHistory();
    });
    // Has to come after the timer is made, because an update may ask for a scroll to the bottom.
    updateHistory();
}

void HistoryWidget::scrollToBottomSoon()
{
    // Starting a running timer only restarts it, so several updates in a row end in a single
    // scroll.
    scrollTimer->start();
}

void HistoryWidget::setSession(Session *target)
{
    if (target == session)
        return;
    session = target;
    // Clearing also invalidates the recorded generation; otherwise a number noted for the old
    // session could be compared with the new one's.
    clearList();
    updateHistory();
}

void HistoryWidget::updateHistory()
{
    HistoryListState state;
    state.hidden = isDockListHidden(this);
    // Read before the flag is reset below, as this is how the step choice learns that changes may
    // have been missed while hidden.
    state.catchingUp = pendingUpdate;
    // Returns before the format tag is touched, so a number format changed while hidden is still
    // noticed at the next visible update.
    if (state.hidden) {
        pendingUpdate = true;
        return;
    }
    pendingUpdate = false;
    // One snapshot of the settings serves both the format tag and all texts made in this update,
    // so the two cannot disagree.
    const EvalContext now = EvalContext::fromSettings(*Settings::instance());
    state.hasSession = session != nullptr;
    state.entries = session ? session->historySize() : 0;
    state.rows = list->count();
    if (state.hasSession && state.entries > 0) {
        const QString tag = NumberFormatting::numberFormatStyleTag(now);
        state.formatChanged = tag != lastFormatTag;
        lastFormatTag = tag;
    }

    const int n = state.entries;
    const int c = state.rows;
    switch (historyUpdateStep(state)) {
    case HistoryUpdateStep::Defer:
        return;
    case HistoryUpdateStep::Clear:
        clearList();
        break;
    // With 3 rows and 4 entries, rows 0 to 2 must equal entries 0 to 2 before entry 3 is appended;
    // otherwise all rows are made again.
    case HistoryUpdateStep::VerifiedAppend:
        // The history may have been cleared and refilled while hidden;
        // only a single append since the rows were made is trusted unread.
        if (!isOnlyChangeSinceShown(Session::HistoryChange::Append) && !rowsMatchEntries(0, 0, c)) {
            rebuildList(now);
            break;
        }
        [[fallthrough]];
    case HistoryUpdateStep::Append:
        appendEntryItem(n - 1, now);
        scrollToBottomSoon();
        break;
    case HistoryUpdateStep::Rebuild:
        rebuildList(now);
        break;
    case HistoryUpdateStep::Retext:
        refreshItemTexts(state.formatChanged, now);
        scrollToBottomSoon();
        break;
    case HistoryUpdateStep::RotateOrRetext:
        // The full ring dropped its oldest entry when every kept row moved up by one.
        if (ringRotatedOnce(c)) {
            // takeItem hands the item to the caller, so it is deleted here. Dropping one row and
            // appending one keeps the row count equal to the history's size.
            delete list->takeItem(0);
            appendEntryItem(n - 1, now);
        } else {
            refreshItemTexts(false, now);
        }
        scrollToBottomSoon();
        break;
    }
    // Reached by every step but Defer, and only after the rows are right, since the checks above
    // need the generation of the previous update.
    noteShown();
}

bool HistoryWidget::isOnlyChangeSinceShown(Session::HistoryChange change) const
{
    // If the rows were made at generation 7 and the generation before the last change is also 7,
    // that change is the only one since. Any other number means more happened, and callers then
    // compare rows in full.
    return session && shownGenerationValid && session->previousHistoryGeneration() == shownGeneration
           && session->lastHistoryChange() == change;
}

// Example with 3 rows A, B, C and entries B, C, D: rows 1 and 2 must equal entries 0 and 1. The
// short check compares just the first and last of these pairs, so its cost does not grow with the
// history; it needs at least 2 rows.
bool HistoryWidget::ringRotatedOnce(int rows)
{
    Q_ASSERT(session && rows >= 2 && session->historySize() == rows);
    if (!isOnlyChangeSinceShown(Session::HistoryChange::AppendRotate))
        return rowsMatchEntries(1, 0, rows - 1);
    // One rotation since the rows were made: the kept rows are entries
    // 0 .. rows-2 now; their two ends confirm it.
    return rowsMatchEntries(1, 0, 1) && rowsMatchEntries(rows - 1, rows - 2, 1);
}

void HistoryWidget::noteShown()
{
    shownGenerationValid = session != nullptr;
    shownGeneration = session ? session->historyGeneration() : 0;
}

// Compares the raw expressions, because the displayed text depends on the number format. A count
// of 0 matches; otherwise both ranges must lie within the list and the history.
bool HistoryWidget::rowsMatchEntries(int firstRow, int firstEntry, int count)
{
    Q_ASSERT(session);
    Q_ASSERT(firstRow >= 0 && firstEntry >= 0 && count >= 0);
    for (int i = 0; i < count; ++i) {
        const QString stored = list->item(firstRow + i)->data(Qt::UserRole).toString();
        if (stored != session->historyExpression(firstEntry + i))
            return false;
    }
    return true;
}

void HistoryWidget::appendEntryItem(int index, const EvalContext &now)
{
    // An index outside the history adds nothing, for instance the -1 that n - 1 gives for an empty
    // one.
    if (!session || index < 0 || index >= session->historySize())
        return;
    const QString expression = session->historyExpression(index);
    auto *item = new QListWidgetItem(NumberFormatting::groupDigitsInText(expression, now));
    item->setData(Qt::UserRole, expression);
    list->addItem(item);
}

void HistoryWidget::rebuildList(const EvalContext &now)
{
    // Keeps the view from repainting for every row while the list is emptied and refilled.
    list->setUpdatesEnabled(false);
    clearList();
    const int n = session ? session->historySize() : 0;
    for (int i = 0; i < n; ++i)
        appendEntryItem(i, now);
    list->setUpdatesEnabled(true);
    scrollToBottomSoon();
}

void HistoryWidget::refreshItemTexts(bool formatChanged, const EvalContext &now)
{
    Q_ASSERT(session);
    for (int i = 0; i < list->count() && i < session->historySize(); ++i) {
        QListWidgetItem *item = list->item(i);
        const QString expression = session->historyExpression(i);
        // An unchanged expression still needs new text after a format change, since its digits may
        // be grouped differently.
        if (!formatChanged && item->data(Qt::UserRole).toString() == expression)
            continue;
        const QString text = NumberFormatting::groupDigitsInText(expression, now);
        if (item->text() != text)
            item->setText(text);
        item->setData(Qt::UserRole, expression);
    }
}

void HistoryWidget::clearList()
{
    list->clear();
    list->clearSelection();
    // An empty list shows no known generation; updateHistory records one again when its step is
    // done.
    shownGenerationValid = false;
}

void HistoryWidget::handleItem(QListWidgetItem *item)
{
    if (!item)
        return;
    list->clearSelection();
    // The expression is copied out of the item before the signal goes out, so a receiver may
    // change the history and thereby delete the item.
    emit expressionSelected(item->data(Qt::UserRole).toString());
}

void HistoryWidget::handleContextMenuRequested(const QPoint &position)
{
    // Empty space below the rows gives row -1 and no menu. A row number doubles as the history
    // index, so the signals carry it as it is.
    const int row = list->indexAt(position).row();
    if (row < 0)
        return;
    QMenu menu(list);
    takeInterfaceDirection(&menu);
    QAction *above = menu.addAction(tr("Remove All Calculations Above"));
    QAction *one = menu.addAction(tr("Remove This Calculation"));
    QAction *below = menu.addAction(tr("Remove All Calculations Below"));
    connect(above, &QAction::triggered, this, [this, row] { emit removeHistoryEntriesAboveRequested(row); });
    connect(one, &QAction::triggered, this, [this, row] { emit removeHistoryEntryRequested(row); });
    connect(below, &QAction::triggered, this, [this, row] { emit removeHistoryEntriesBelowRequested(row); });
    menu.exec(list->viewport()->mapToGlobal(position));
}

void HistoryWidget::changeEvent(QEvent *event)
{
    // The rows stay as they are, because expressions are not translated; the menu's texts are
    // looked up each time it opens.
    if (event->type() == QEvent::LanguageChange) {
        // Expressions read left to right in every language.
        setLayoutDirection(Qt::LeftToRight);
        list->setAccessibleName(tr("History"));
        return;
    }
    QWidget::changeEvent(event);
}
