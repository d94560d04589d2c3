// The functions dock's content: the built-in functions as a two-column list
// (identifier, translated name), narrowed by a category combo box ("All"
// first, then the categories in the dock's order) and a search field.
//
// Activating a row (double click, Return or Enter anywhere in the widget)
// emits functionSelected with its identifier. Only ASCII identifiers are
// listed (the symbol aliases ∑, √ and ∛ stay out); the search matches the
// identifier or the name, ignoring letter case.
//
// Invariants: the list holds one row per listed function, made anew only
// when the language's texts (names, categories, "All") or the layout
// direction changed; the category and the search only show or hide rows.
// An update whose signature (the translated "All", category, search, layout
// direction and every listed function's texts) is unchanged does nothing,
// so it keeps the selection and the scroll position; any other update
// leaves no current row. The columns are as wide as their widest shown
// texts, found among texts measured once per rows or font (DockListColumns).
// Typing restarts a 500 ms single-shot timer; a category chosen by the user
// applies at once. While the dock is closed or a tab behind another, an
// update only sets the pending flag; the dock's exposure or
// horizontalOverflow catch up. In right-to-left layouts the identifier
// column is aligned right.
//
// Error discipline: nothing fails. A saved category that no longer exists
// leaves "All"; a search that matches nothing shows "No match found" over the
// empty list. GUI thread only.
#pragma once

#include "appearance/docklists.h"
#include "docklistrows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ThemedLineEdit;

class FunctionsWidget : public QWidget
{
    Q_OBJECT

public:
    // The category text to preselect and the search text (null leaves the field empty).
    struct InitialState
    {
        QString domain;
        QString searchText;
    };

    explicit FunctionsWidget(QWidget *parent = nullptr, const InitialState &state = InitialState());
    ~FunctionsWidget() override;

    QString searchText() const;
    QString currentDomain() const;
    // Sets the search text with signals live: a change filters 500 ms later.
    void setSearchText(const QString &text);
    // Pixels by which the columns exceed the list's viewport, after a pending update.
    int horizontalOverflow();

    // The parts a test or the window's styling reaches.
    QTreeWidget *treeWidget() const { return list; }
    ThemedLineEdit *searchField() const { return searchEdit; }
    QComboBox *categoryComboBox() const { return categoryCombo; }
    QLabel *noMatchLabelWidget() const { return noMatchLabel; }

signals:
    void functionSelected(const QString &identifier);

public slots:
    void handleItemActivated(QTreeWidgetItem *item, int column);
    void changeEvent(QEvent *event) override;
    void clearSelection();
    // Rebuilds the list when its signature changed (or marks it due while hidden).
    void updateList();
    void retranslateText();
    // Restarts the 500 ms timer after a keystroke (or marks an update due while hidden).
    void triggerFilter();

private:
    // Gives both labels the width of the wider, so combo and field start together.
    void alignLabelWidths();
    // The translations and the category list; the constructor's part of retranslateText.
    void applyTexts();
    // One row per function the repository resolves, sorted by identifier, all shown.
    void makeRows(const QStringList &identifiers, Qt::LayoutDirection direction);
    // Shows the rows that pass the selection and hides the others.
    void showPassingRows(const FunctionFilter &selection);

    QTimer *filterTimer = nullptr;
    QComboBox *categoryCombo = nullptr;
    QLabel *categoryLabel = nullptr;
    QTreeWidget *list = nullptr;
    QLabel *noMatchLabel = nullptr;
    ThemedLineEdit *searchEdit = nullptr;
    QLabel *searchLabel = nullptr;
    QStringList lastSignature;
    bool pendingUpdate = false;
    // What the rows show (functionRowsSignature), and per row in tree order
    // its identifier, its name and whether it is shown.
    QStringList lastRowsSignature;
    QStringList rowIdentifiers;
    QStringList rowNames;
    QList<bool> rowShown;
    DockListColumns columns;
};
