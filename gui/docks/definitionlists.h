// The three dock lists of a session's user definitions: variables, user
// functions and user units. Each shows name, value and description in a
// searchable list and offers, on the current row, Insert, Edit, Delete and
// Delete All (context menu; Return and Enter insert, Delete deletes, E edits).
//
// One design on one base, DefinitionListWidget; the kinds differ only in the
// rules of definitionKindRules (docklistrows.h) and in their signal names.
// Inserting emits the selected signal with what to put into the editor;
// editing emits the edited signal with the definition text ("name = value",
// then " ? " and the description when there is one) for the user to change
// and evaluate again. Deleting asks the evaluator, whose rules decide what
// goes (global definitions stay), then shows the outcome and, when a
// definition went, says so (definitionsDeleted), so that the owner of the
// definitions can save them.
//
// Invariants: the rows are ordered by name. The variables list refreshes in
// place, keyed by name, so the current row and the selection survive; the
// other two rebuild and lose them. Typing restarts a 500 ms single-shot
// timer. While the widget is not visible or its dock is closed or a tab
// behind another, a refresh only sets the pending flag; showing the widget or
// exposing the dock catches up. A current row means a current item with a
// non-empty selection; every action does nothing without one.
//
// Error discipline: nothing fails; the evaluator is never owned, and a null
// evaluator means the process-wide one. GUI thread only.
#pragma once

#include "docklistrows.h"

#include <QString>
#include <QWidget>

class Evaluator;
class QAction;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ThemedLineEdit;

class DefinitionListWidget : public QWidget
{
    Q_OBJECT

public:
    ~DefinitionListWidget() override;

    QString searchText() const;
    // Sets the search text with signals live: a change refreshes 500 ms later.
    void setSearchText(const QString &text);
    // Lists the evaluator's definitions from the next refresh on; null means
    // the process-wide evaluator. Does not refresh.
    void setEvaluator(Evaluator *evaluator);
    Evaluator *evaluator() const { return listed; }

    // The parts a test or the window's styling reaches.
    QTreeWidget *treeWidget() const { return list; }
    ThemedLineEdit *searchField() const { return searchEdit; }
    QLabel *noMatchLabelWidget() const { return noMatchLabel; }

public slots:
    void updateList();
    void retranslateText();
    void activateItem();
    void editItem();
    void deleteItem();
    void deleteAllItems();
    // Restarts the 500 ms timer after a keystroke (or marks a refresh due while hidden).
    void triggerFilter();

signals:
    // Definitions of the listed evaluator were deleted: one row's (all
    // false), or every one of the kind (all true).
    void definitionsDeleted(bool all);

protected:
    DefinitionListWidget(DefinitionKind kind, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The kind's own signals.
    virtual void emitSelected(const QString &text) = 0;
    virtual void emitEdited(const QString &text) = 0;

private:
    // The current item when it is selected, else null.
    QTreeWidgetItem *currentRow() const;
    void refreshInPlace();
    void rebuild();
    // Column widths, the "No match found" overlay and the order by name.
    void finishRefresh();

    DefinitionKind kind;
    QTimer *filterTimer = nullptr;
    QTreeWidget *list = nullptr;
    QAction *insertAction = nullptr;
    QAction *editAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *deleteAllAction = nullptr;
    QLabel *noMatchLabel = nullptr;
    ThemedLineEdit *searchEdit = nullptr;
    QLabel *searchLabel = nullptr;
    Evaluator *listed = nullptr;
    bool pendingUpdate = false;
};

// The user variables: inserts the name, edits as "name = shown value".
class VariableListWidget : public DefinitionListWidget
{
    Q_OBJECT

public:
    explicit VariableListWidget(QWidget *parent = nullptr);

signals:
    void variableSelected(const QString &text);
    void variableEdited(const QString &text);

protected:
    void emitSelected(const QString &text) override { emit variableSelected(text); }
    void emitEdited(const QString &text) override { emit variableEdited(text); }
};

// The user functions: inserts "f(x;y)", edits as "f(x;y) = stored body".
class UserFunctionListWidget : public DefinitionListWidget
{
    Q_OBJECT

public:
    explicit UserFunctionListWidget(QWidget *parent = nullptr);

signals:
    void userFunctionSelected(const QString &text);
    void userFunctionEdited(const QString &text);

protected:
    void emitSelected(const QString &text) override { emit userFunctionSelected(text); }
    void emitEdited(const QString &text) override { emit userFunctionEdited(text); }
};

// The user units: inserts "[name]", edits as "[name] = stored expression".
class UserUnitListWidget : public DefinitionListWidget
{
    Q_OBJECT

public:
    explicit UserUnitListWidget(QWidget *parent = nullptr);

signals:
    void userUnitSelected(const QString &text);
    void userUnitEdited(const QString &text);

protected:
    void emitSelected(const QString &text) override { emit userUnitSelected(text); }
    void emitEdited(const QString &text) override { emit userUnitEdited(text); }
};
