// The constants dock's content: the catalogue's constants in a three-column
// tree (name, value, unit), narrowed by a domain and a subdomain combo box
// and a search field, one activation away from the editor.
//
// Activating a row (double click, Return or Enter anywhere in the widget)
// emits constantSelected with constantInsertText of its constant: the value
// as stored, with '.' as radix character whatever the display radix. The
// rows show the display radix in values and summaries; mathematical values
// are cut after 15 fraction digits for display only. Hovering a row shows
// its summary in the "constantsSummaryPopup" (created on first hover).
//
// Invariants: the tree holds one row per catalogue constant, made only by
// filter and only when what the rows are made from changed (the catalogue's
// texts and the language, the radix, the layout direction); the domain,
// subdomain and search only show or hide rows. A filter that changes
// nothing keeps the current row and the scroll position. The columns are as
// wide as their widest shown texts, found among texts measured once per rows
// or font (DockListColumns), so no name is cut short.
// Typing restarts a 500 ms single-shot timer; a combo box change filters at
// once. While the dock is closed or a tab behind another, a filter only sets
// filterPending; the dock's exposure, horizontalOverflow or the next filter
// catch up. The combo boxes stand in two rows when the widget is narrower than they need (at
// least 560 pixels). In right-to-left layouts the columns are name, unit
// (followed by U+200E) and value.
//
// A widget built without a saved domain searches every domain ("All"). The
// search finds a constant by its name, its unit, or its symbol typed in
// ASCII ("m_e" for mₑ, "k_B" for the Boltzmann constant's k).
//
// Error discipline: nothing fails. A saved domain or subdomain that no
// longer exists is ignored and the selection falls back by text, then by
// position, then to "All"; no passing constant shows "No match
// found" over the empty tree. GUI thread only.
#pragma once

#include "appearance/docklists.h"
#include "constants.h"
#include "docklistrows.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class PopupFrame;
class QComboBox;
class QGridLayout;
class QLabel;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ThemedLineEdit;

class ConstantsWidget : public QWidget
{
    Q_OBJECT

public:
    // What the window saved of the widget: display names as the combo boxes
    // show them and the search text. An empty domain or subdomain and a null
    // search text leave that part as it is.
    struct InitialState
    {
        QString domain;
        QString subdomain;
        QString searchText;
    };

    explicit ConstantsWidget(QWidget *parent = nullptr, const InitialState &state = InitialState());
    ~ConstantsWidget() override;

    QString searchText() const;
    QString currentDomain() const;
    QString currentSubdomain() const;
    // Puts the search text in (without starting the timer), selects the
    // domain and subdomain when they exist, then filters.
    void applyState(const QString &domain, const QString &subdomain, const QString &searchText);
    // Colours and corner radius of the summary popup; a negative radius is 0.
    void setToolTipThemeColors(const QColor &background, const QColor &foreground,
                               const QColor &outline, int cornerRadius);
    // Pixels by which the columns exceed the tree's viewport, after a pending filter.
    int horizontalOverflow();

    // The parts a test or the window's styling reaches.
    QTreeWidget *treeWidget() const { return tree; }
    ThemedLineEdit *searchField() const { return searchEdit; }
    QComboBox *domainComboBox() const { return domainCombo; }
    QComboBox *subdomainComboBox() const { return subdomainCombo; }
    QLabel *noMatchLabelWidget() const { return noMatchLabel; }
    bool isNarrowLayout() const { return narrowLayout; }

signals:
    void constantSelected(const QString &text);

public slots:
    // The display radix changed: refill and filter.
    void handleRadixCharacterChange();
    // Rebuilds the tree when its signature changed (or marks it due while hidden).
    void filter();
    void handleDomainChanged();
    void handleItem(QTreeWidgetItem *item);
    void refreshSubdomains();
    void retranslateText();
    // Restarts the 500 ms timer after a keystroke (or marks a filter due while hidden).
    void triggerFilter();
    void updateList();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

public:
    // As narrow as the widget gets: the search row whole (its label and a
    // field for ten characters) and a column of the tree as wide as that
    // field beside the tree's scroll bar; the combo boxes cut their texts.
    QSize minimumSizeHint() const override;

private:
    void updateTexts(bool andFilter);
    void reloadDomains(bool andFilter);
    void updateComboLayout();
    void updateLabelWidths();
    // One row per catalogue record, sorted by name, all shown.
    void makeRows(const QList<Constants::Constant> &records, QChar radix, Qt::LayoutDirection direction);
    // Shows the rows that pass the selection and hides the others; the first
    // shown row becomes current.
    void showPassingRows(const ConstantFilter &selection);
    void resizeColumns();
    void fillLastColumn();
    void scheduleFillLastColumn();
    void hidePopup();
    // Moves the current row one up or down from the search field; true when consumed.
    bool stepCurrentRow(bool up);
    void showSummaryAt(const QPoint &viewportPosition, const QPoint &globalPosition);
    void showItemSummary(QTreeWidgetItem *item, int column, const QPoint &globalPosition);
    void applyPopupColors();

    QComboBox *domainCombo = nullptr;
    QLabel *domainLabel = nullptr;
    QComboBox *subdomainCombo = nullptr;
    QLabel *subdomainLabel = nullptr;
    ThemedLineEdit *searchEdit = nullptr;
    QTimer *filterTimer = nullptr;
    QLabel *searchLabel = nullptr;
    QWidget *searchRow = nullptr;
    QTreeWidget *tree = nullptr;
    QLabel *noMatchLabel = nullptr;
    QWidget *comboContainer = nullptr;
    QGridLayout *comboGrid = nullptr;
    PopupFrame *popup = nullptr;
    QLabel *popupLabel = nullptr;
    QColor popupBackground;
    QColor popupForeground;
    QColor popupOutline;
    int popupCornerRadius = 0;
    bool narrowLayout = false;
    bool layoutArranged = false;
    bool fillPending = false;
    bool columnsPending = false;
    bool filterPending = false;
    // What the rows were made from: the catalogue (shared with it while it
    // is unchanged), the radix, the direction and the language's "All"; and
    // per row, in tree order, its catalogue index and whether it is shown.
    bool rowsMade = false;
    QList<Constants::Constant> rowCatalogue;
    // The ASCII spellings of each catalogue record's symbol, by catalogue index.
    QList<QStringList> rowSymbols;
    QChar rowsRadix;
    QString rowsAll;
    Qt::LayoutDirection rowsDirection = Qt::LeftToRight;
    QList<int> rowRecords;
    QList<bool> rowShown;
    int shownRows = 0;
    // The selection the shown rows pass; meaningful once filterShown is set.
    ConstantFilter shownFilter;
    bool filterShown = false;
    DockListColumns columns;
};
