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
// Error discipline: nothing fails; a missing session shows an empty list.
// GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class Session;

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
    // Appends the row of entry index; nothing for an index out of range.
    void appendEntryItem(int index);
    void rebuildList();
    // Re-texts the rows whose expression differs from their entry's, or all
    // of them when the format changed.
    void refreshItemTexts(bool formatChanged);
    // Whether rows 0 … count-1 hold the expressions of entries first … first+count-1.
    bool rowsMatchEntries(int firstRow, int firstEntry, int count);
    void clearList();

    QListWidget *list = nullptr;
    Session *session = nullptr;
    QString lastFormatTag;
    bool pendingUpdate = false;
};
