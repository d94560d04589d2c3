// The history dock's list: the expressions the current session calculated,
// oldest at the top, one activation away from the editor.
//
// Each row shows its entry's expression with the number literals grouped
// in the current number format and keeps the expression as typed under
// Qt::UserRole; activation (double click, Return or Enter) emits that stored
// expression. The context menu asks the window to remove calculations; the
// widget removes nothing itself.
//
// Invariants: after an update on an exposed dock the list has one row per
// history entry, row i for entry i. An update appends one row when exactly
// one entry was added, drops the top row and appends one when the full ring
// rotated, rebuilds on any other change of length and re-texts the rows when
// the number format changed. While the dock is closed or tabbed behind
// another, an update only marks itself due; the catch-up on exposure
// checks the rows it keeps against the history before it appends.
// The list scrolls to its bottom on the next pass of the event loop, after
// the list view's own layout of the changed rows, once for all the updates
// made before it.
// The widget remembers the session's history stamp its rows show: when the
// session's last change is the one append or the one rotation since that
// stamp, the kept rows are known and an update costs the same whatever the
// history's length (a rotation only confirms the two ends of the kept
// rows); without that knowledge the kept rows are compared one by one.
// Error discipline: nothing fails; a missing session shows an empty list.
// GUI thread only.
#pragma once

#include "session.h"

#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QTimer;

class HistoryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryWidget(QWidget *parent = nullptr);

    // Shows the session's history (not owned); the same session again does nothing.
    void setSession(Session *session);
    QListWidget *listWidget() const { return list; }

signals:
    void expressionSelected(const QString &expression);
    void removeHistoryEntryRequested(int index);
    void removeHistoryEntriesAboveRequested(int index);
    void removeHistoryEntriesBelowRequested(int index);

public slots:
    // Brings the list up to date with the session's history.
    void updateHistory();
    // Emits the row's stored expression.
    void handleItem(QListWidgetItem *item);
    // The three-item menu for the row at position (viewport coordinates).
    void handleContextMenuRequested(const QPoint &position);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The row texts below are grouped in the number format of now, the
    // context of the settings as they are at the update.
    // Appends the row of entry index; nothing for an index out of range.
    void appendEntryItem(int index, const EvalContext &now);
    void rebuildList(const EvalContext &now);
    // Re-texts the rows whose expression differs from their entry's, or all
    // of them when the format changed.
    void refreshItemTexts(bool formatChanged, const EvalContext &now);
    // Whether rows firstRow … firstRow+count-1 hold the expressions of
    // entries firstEntry … firstEntry+count-1.
    bool rowsMatchEntries(int firstRow, int firstEntry, int count);
    // The session's last history change is of that kind and the only one
    // since the rows were last brought up to date.
    bool isOnlyChangeSinceShown(Session::HistoryChange change) const;
    // With as many rows as entries (at least 2): the full ring dropped its
    // oldest entry and appended one since the rows were made, so rows
    // 1 … rows-1 are entries 0 … rows-2.
    bool ringRotatedOnce(int rows);
    // Records the history stamp the rows now show.
    void noteShown();
    // Scrolls the list to its bottom on the next pass of the event loop.
    void scrollToBottomSoon();
    void clearList();

    QListWidget *list = nullptr;
    Session *session = nullptr;
    QString lastFormatTag;
    bool pendingUpdate = false;
    // The session's history stamp when the rows were last brought up to
    // date; meaningless while shownGenerationValid is false.
    quint64 shownGeneration = 0;
    bool shownGenerationValid = false;
    QTimer *scrollTimer = nullptr;
};
