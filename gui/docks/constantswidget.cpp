/*
 * Lists the constants of the catalogue in a three-column tree, narrowed by domain, subdomain and
 * search text, and emits the insert text of the row the user activates. Changes of the controls
 * end in filter, which rebuilds the rows only when the records or their presentation changed and
 * otherwise just hides and shows existing rows. Rows are sorted once when made, so rowRecords maps
 * a tree row to its catalogue index, while rowShown mirrors which rows are visible. Work that
 * cannot be done yet is remembered in filterPending, columnsPending and fillPending. Details of a
 * row appear in a popup that is created on first use and hidden whenever its row may have moved.
 */
#include "constantswidget.h"

#include "editor/previewworker.h"
#include "appearance/docklists.h"
#include "appearance/styling.h"
#include "constants.h"
#include "docklistrows.h"
#include "editor/themedlineedit.h"
#include "popups/popups.h"
#include "settings.h"
#include "text/constanttext.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The combo boxes stand side by side from this width on, at the least.
constexpr int MinimumSideBySideWidth = 560;
constexpr int ComboSpacing = 6;
constexpr int MinimumHintWidth = 120;
// Where a row keeps the catalogue index of its constant.
constexpr int RecordRole = Qt::UserRole + 1;

} // namespace

ConstantsWidget::ConstantsWidget(QWidget *parent, const InitialState &state) : QWidget(parent)
{
    // Combo boxes with their labels.
    domainLabel = new QLabel(this);
    domainCombo = new QComboBox(this);
    domainCombo->setEditable(false);
    domainCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    subdomainLabel = new QLabel(this);
    subdomainCombo = new QComboBox(this);
    subdomainCombo->setEditable(false);
    subdomainCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The activated signal comes only from a choice by the user, so code that sets an index has to
    // refresh the subdomains and filter by itself.
    connect(domainCombo, &QComboBox::activated, this, &ConstantsWidget::handleDomainChanged);
    connect(subdomainCombo, &QComboBox::activated, this, &ConstantsWidget::filter);

    comboContainer = new QWidget(this);
    comboGrid = new QGridLayout(comboContainer);
    comboGrid->setContentsMargins(8, 6, 8, 0);
    comboGrid->setSpacing(ComboSpacing);

    // The search row.
    searchLabel = new QLabel(this);
    searchEdit = new ThemedLineEdit(this);
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setMinimumWidth(10 * fontMetrics().horizontalAdvance(u'X'));
    connect(searchEdit, &QLineEdit::textChanged, this, &ConstantsWidget::triggerFilter);
    searchRow = makeDockSearchRow(this, searchLabel, searchEdit, 6);

    // The tree.
    tree = new QTreeWidget(this);
    tree->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    tree->setAttribute(Qt::WA_MouseTracking);
    tree->viewport()->setAttribute(Qt::WA_MouseTracking);
    tree->viewport()->setAttribute(Qt::WA_Hover);
    tree->header()->setStretchLastSection(false);
    makeDockListTree(tree, 3);
    tree->setProperty("scriptedItemText", true);
    tree->installEventFilter(this);
    tree->viewport()->installEventFilter(this);
    // Scrolling moves another row under the pointer, so a popup left open would describe the wrong
    // constant.
    connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ConstantsWidget::hidePopup);
    connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ConstantsWidget::hidePopup);
    connect(tree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { handleItem(item); });

    // Return and Enter insert the current row, after a filter still waiting.
    addDockListActivationKeys(this, [this] {
        if (filterTimer->isActive())
            filter();
        if (QTreeWidgetItem *item = tree->currentItem())
            handleItem(item);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(comboContainer);
    layout->addWidget(searchRow);
    layout->addWidget(tree);

    filterTimer = makeDockListFilterTimer(this);
    connect(filterTimer, &QTimer::timeout, this, &ConstantsWidget::filter);

    noMatchLabel = new QLabel(this);
    noMatchLabel->setAlignment(Qt::AlignCenter);
    noMatchLabel->hide();

    // No filtering yet: applyState below ends with a filter, so the rows are built once, with the
    // initial selection already in place.
    updateTexts(false);
    noMatchLabel->adjustSize();
    updateComboLayout();

    setTabOrder(searchEdit, tree);
    setFocusProxy(searchEdit);

    watchDockListExposure(this, [this] {
        if (filterPending)
            filter();
    });

    // Needs the filter timer made above, because setting the search text starts it through
    // triggerFilter.
    applyState(state.domain, state.subdomain, state.searchText);
    searchEdit->installEventFilter(this);
}

ConstantsWidget::~ConstantsWidget()
{
    filterTimer->stop();
    hidePopup();
}

QString ConstantsWidget::searchText() const
{
    return searchEdit->text();
}

QString ConstantsWidget::currentDomain() const
{
    return domainCombo->currentText();
}

QString ConstantsWidget::currentSubdomain() const
{
    return subdomainCombo->currentText();
}

void ConstantsWidget::applyState(const QString &domain, const QString &subdomain,
                                 const QString &text)
{
    // The new text reaches triggerFilter, and the filter below stops the
    // timer it starts, so nothing waits. The field's signals stay live: with
    // them blocked its clear button would not learn of the text.
    if (!text.isNull())
        searchEdit->setText(text);
    // The domain is chosen before the subdomain because refreshSubdomains refills the second box
    // from the first. A name that is not in its box is ignored: the domain then stays as it was
    // and the subdomain stays at "All".
    if (!domain.isEmpty()) {
        const int index = domainCombo->findText(domain, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            domainCombo->setCurrentIndex(index);
    }
    refreshSubdomains();
    if (!subdomain.isEmpty()) {
        const int index =
            subdomainCombo->findText(subdomain, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            subdomainCombo->setCurrentIndex(index);
    }
    filter();
}

void ConstantsWidget::setToolTipThemeColors(const QColor &background, const QColor &foreground,
                                            const QColor &outline, int cornerRadius)
{
    popupBackground = background;
    popupForeground = foreground;
    popupOutline = outline;
    // A negative radius counts as 0, square corners.
    popupCornerRadius = std::max(cornerRadius, 0);
    applyPopupColors();
}

int ConstantsWidget::horizontalOverflow()
{
    // A filter still waiting runs first, so that the widths are measured for the rows that match
    // the current selection.
    if (filterPending)
        filter();
    return dockListOverflow(tree, columns.widths(tree, rowShown));
}

void ConstantsWidget::handleRadixCharacterChange()
{
    reloadDomains(true);
}

void ConstantsWidget::updateList()
{
    reloadDomains(true);
}

void ConstantsWidget::retranslateText()
{
    updateTexts(true);
}

void ConstantsWidget::handleDomainChanged()
{
    refreshSubdomains();
    filter();
}

void ConstantsWidget::handleItem(QTreeWidgetItem *item)
{
    Q_ASSERT(item);
    // Column 0 carries the text to insert, put there by makeRows; it can differ from what the row
    // displays.
    emit constantSelected(item->data(0, Qt::UserRole).toString());
}

void ConstantsWidget::updateTexts(bool andFilter)
{
    domainLabel->setText(tr("Domain"));
    subdomainLabel->setText(tr("Subdomain"));
    searchLabel->setText(tr("Search"));
    noMatchLabel->setText(tr("No match found"));
    tree->setAccessibleName(tr("Constants"));
    // From right to left the unit and the value trade places. The same direction is passed to
    // constantRowTexts, and the cells have to keep the order of these headers.
    if (layoutDirection() == Qt::LeftToRight)
        tree->setHeaderLabels({tr("Name"), tr("Value"), tr("Unit")});
    else
        tree->setHeaderLabels({tr("Name"), tr("Unit"), tr("Value")});
    updateLabelWidths();
    reloadDomains(andFilter);
}

void ConstantsWidget::reloadDomains(bool andFilter)
{
    // The selections are read before anything is cleared, since clearing a combo box loses both
    // its index and its text.
    const int domainIndex = domainCombo->currentIndex();
    const QString domainText = domainCombo->currentText();
    const int subdomainIndex = subdomainCombo->currentIndex();
    const QString subdomainText = subdomainCombo->currentText();

    Constants *constants = Constants::instance();
    domainCombo->clear();
    {
        // No preview reads the texts while they change.
        const PreviewRetranslation retranslating;
        constants->retranslateText();
    }
    domainCombo->addItems(constants->domains());
    domainCombo->insertItem(0, tr("All"));

    // The domain by text, then by position, else "All": a first search
    // looks in every domain.
    int index = domainCombo->findText(domainText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // After a language change the old text is usually not found, but the position still serves: a
    // domain at index 3 stays at index 3 under its new name. On the first call the box was empty,
    // its index was -1, and the result is 0, "All".
    if (index < 0 && domainIndex >= 0 && domainIndex < domainCombo->count())
        index = domainIndex;
    domainCombo->setCurrentIndex(std::max(index, 0));

    // Refills the subdomain box for the domain just set, which resets it to "All"; only then can
    // the old subdomain be looked up in it.
    refreshSubdomains();
    int subIndex =
        subdomainCombo->findText(subdomainText, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (subIndex < 0 && subdomainIndex >= 0 && subdomainIndex < subdomainCombo->count())
        subIndex = subdomainIndex;
    // When neither text nor position fits, the "All" set by refreshSubdomains remains.
    if (subIndex >= 0)
        subdomainCombo->setCurrentIndex(subIndex);

    if (andFilter)
        filter();
}

// Refills the second box for the current domain and leaves "All" selected. With the domain "All"
// the box holds that single entry and stays visible; for a domain without subdomains the box and
// its label are hidden. The domain is recognised by its translated text, so both boxes must have
// been filled in the same language.
void ConstantsWidget::refreshSubdomains()
{
    subdomainCombo->clear();
    const QString all = tr("All");
    if (domainCombo->currentText() == all) {
        subdomainCombo->insertItem(0, all);
        subdomainCombo->setCurrentIndex(0);
        subdomainLabel->show();
        subdomainCombo->show();
    } else {
        const QStringList subdomains =
            Constants::instance()->subdomains(domainCombo->currentText());
        subdomainCombo->addItems(subdomains);
        subdomainCombo->insertItem(0, all);
        subdomainCombo->setCurrentIndex(0);
        subdomainLabel->setVisible(!subdomains.isEmpty());
        subdomainCombo->setVisible(!subdomains.isEmpty());
    }
    // The column stretch depends on whether the subdomain box is hidden, so the layout is worked
    // out again after each refill.
    updateComboLayout();
}

void ConstantsWidget::triggerFilter()
{
    restartDockListFilter(this, filterTimer, &filterPending);
}

void ConstantsWidget::filter()
{
    // When the filter is held back, nothing is touched here; filterPending lets the exposure
    // callback and horizontalOverflow run it later.
    if (holdDockListFilter(this, filterTimer, &filterPending))
        return;

    const QList<Constants::Constant> &records = Constants::instance()->list();
    const QChar radix = QLatin1Char(Settings::radixCharacter());
    const ConstantFilter selection{tr("All"), domainCombo->currentText(),
                                   subdomainCombo->currentText(), searchEdit->text()};
    const Qt::LayoutDirection direction = layoutDirection();
    // Rows can be reused only if everything their texts were made from is unchanged: the records,
    // the radix character and the direction. The translated word "All" is compared as well, so a
    // language with another word for it also rebuilds them.
    const bool rowsCurrent = rowsMade && rowsRadix == radix && rowsDirection == direction
                             && rowsAll == selection.all && sameConstantRecords(rowCatalogue, records);
    // The tree already shows exactly this: selection and scroll position stay.
    if (rowsCurrent && filterShown && sameConstantFilter(shownFilter, selection))
        return;

    // Painting is off while rows are rebuilt, hidden and shown, so no half-filtered list appears.
    // There must be no return between here and the matching call below.
    setUpdatesEnabled(false);
    hidePopup();
    if (!rowsCurrent) {
        makeRows(records, radix, direction);
        rowsAll = selection.all;
    }
    showPassingRows(selection);
    shownFilter = selection;
    filterShown = true;
    setUpdatesEnabled(true);
}

// Rebuilds all rows from the records and leaves them all shown; showPassingRows then hides those
// that fail the selection. Two index spaces meet here: rowCatalogue and rowSymbols go by catalogue
// index, rowRecords and rowShown by sorted tree row. If record 0 sorts after record 1, rowRecords
// is {1, 0}.
void ConstantsWidget::makeRows(const QList<Constants::Constant> &records, QChar radix,
                               Qt::LayoutDirection direction)
{
    tree->clear();
    QList<QStringList> rowTexts;
    rowTexts.reserve(records.size());
    rowSymbols.clear();
    rowSymbols.reserve(records.size());
    for (const Constants::Constant &record : records) {
        rowTexts.append(constantRowTexts(record, radix, direction));
        rowSymbols.append(constantSymbolSpellings(record.name));
    }
    // With uniform heights Qt measures one row and uses its height for the rest, which is quick
    // for long lists but would cut off a text with a line break. One such text turns it off for
    // the whole tree.
    tree->setUniformRowHeights(
        std::none_of(rowTexts.cbegin(), rowTexts.cend(),
                     [](const QStringList &texts) { return containsLineBreak(texts); }));

    QList<QTreeWidgetItem *> items;
    items.reserve(records.size());
    const Qt::Alignment valueAlignment =
        direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    for (qsizetype i = 0; i < records.size(); ++i) {
        auto *item = new QTreeWidgetItem(rowTexts.at(i));
        item->setData(0, Qt::UserRole, constantInsertText(records.at(i)));
        // Sorting moves the items, so each carries its catalogue index along; rowRecords is read
        // back from it afterwards.
        item->setData(0, RecordRole, int(i));
        const QString tip = constantToolTip(records.at(i), radix);
        for (int column = 0; column < 3; ++column)
            item->setToolTip(column, tip);
        item->setTextAlignment(1, valueAlignment);
        item->setTextAlignment(2, Qt::AlignLeft);
        items.append(item);
    }
    tree->addTopLevelItems(items);
    tree->sortItems(0, Qt::AscendingOrder);

    // The catalogue record of each row, in the sorted order.
    rowCatalogue = records;
    rowRecords.clear();
    rowRecords.reserve(items.size());
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        rowRecords.append(tree->topLevelItem(row)->data(0, RecordRole).toInt());
    // New items start out visible, and this list has to agree with the tree, because
    // showPassingRows touches only rows whose state differs from it.
    rowShown = QList<bool>(rowRecords.size(), true);
    shownRows = int(rowRecords.size());
    rowsRadix = radix;
    rowsDirection = direction;
    rowsMade = true;
    // The column widths kept from the old rows no longer hold.
    columns.invalidate();
}

void ConstantsWidget::showPassingRows(const ConstantFilter &selection)
{
    shownRows = 0;
    for (qsizetype row = 0; row < rowRecords.size(); ++row) {
        const int record = rowRecords.at(row);
        const bool passes = constantPasses(rowCatalogue.at(record), selection, rowSymbols.at(record));
        // Only rows that change are touched: if 3 of 500 rows switch state, setHidden is called 3
        // times.
        if (passes != rowShown.at(row)) {
            tree->topLevelItem(int(row))->setHidden(!passes);
            rowShown[row] = passes;
        }
        shownRows += passes ? 1 : 0;
    }

    // The columns are sized at once only if the tree is visible; otherwise the flag stays set and
    // eventFilter sizes them when the tree is shown.
    columnsPending = true;
    if (tree->isVisible())
        resizeColumns();

    if (shownRows == 0) {
        fillLastColumn();
        scheduleFillLastColumn();
        styleDockListNoMatchLabel(tree, noMatchLabel);
    } else {
        noMatchLabel->hide();
        // A filter that changed something starts again from the first match; scrolling to the top
        // comes last, as setting the current item can scroll by itself.
        tree->setCurrentItem(firstShownRow(tree));
        tree->scrollToTop();
    }
}

// Moves the current row while the search field keeps the focus. It returns true even when nothing
// can move, so the Up or Down key is consumed and does not reach the line edit.
bool ConstantsWidget::stepCurrentRow(bool up)
{
    // A text just typed may still wait for the timer; filtering now makes the step go through the
    // rows that match it.
    if (filterTimer->isActive())
        filter();
    if (shownRows == 0)
        return true;
    QTreeWidgetItem *current = tree->currentItem();
    QTreeWidgetItem *target = nullptr;
    if (!current || current->isHidden())
        target = firstShownRow(tree, up);
    else
        target = nextShownRow(tree, current, up);
    // At the end of the list there is no next shown row, so the current one stays.
    if (!target)
        target = current;
    tree->setCurrentItem(target);
    tree->scrollToItem(target, QAbstractItemView::EnsureVisible);
    return true;
}

bool ConstantsWidget::eventFilter(QObject *object, QEvent *event)
{
    // Only Up and Down are taken from the search field; the other keys go on to it for editing.
    if (object == searchEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return stepCurrentRow(key == Qt::Key_Up);
        return false;
    }
    if (object == tree && event->type() == QEvent::Show && columnsPending)
        resizeColumns();
    if (object == tree && event->type() == QEvent::FontChange && rowsMade) {
        // The texts are measured again in the new font, once it is in place.
        columnsPending = true;
        // Several font changes can queue several of these calls; the first to size the columns
        // clears the flag and the rest do nothing. If the tree is hidden by then, the flag stays
        // for the Show event.
        QTimer::singleShot(0, this, [this] {
            if (columnsPending && tree->isVisible())
                resizeColumns();
        });
    }
    if (object != tree && object != tree->viewport())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Leave:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::Wheel:
        hidePopup();
        break;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The event may come from the tree or from its viewport, each with its own origin. Mapping
        // to viewport coordinates makes the row lookup right for both; for the viewport itself the
        // position is unchanged.
        const QPoint position =
            tree->viewport()->mapFrom(static_cast<QWidget *>(object), mouse->position().toPoint());
        showSummaryAt(position, mouse->globalPosition().toPoint());
        break;
    }
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPoint position =
            tree->viewport()->mapFrom(static_cast<QWidget *>(object), help->pos());
        showSummaryAt(position, help->globalPos());
        // The event is consumed so that the tree does not also open its standard tooltip from the
        // same item text.
        return true;
    }
    case QEvent::HoverMove: {
        const auto *hover = static_cast<QHoverEvent *>(event);
        const QPoint position =
            tree->viewport()->mapFrom(static_cast<QWidget *>(object), hover->position().toPoint());
        showSummaryAt(position, tree->viewport()->mapToGlobal(position));
        break;
    }
    default:
        break;
    }
    // Everything except tooltips and the two arrow keys is only observed, so the tree still
    // handles clicks, keys and the wheel.
    return false;
}

void ConstantsWidget::showSummaryAt(const QPoint &viewportPosition, const QPoint &globalPosition)
{
    if (tree->viewport()->rect().contains(viewportPosition)) {
        const QModelIndex index = tree->indexAt(viewportPosition);
        if (index.isValid()) {
            if (QTreeWidgetItem *item = tree->itemAt(viewportPosition)) {
                showItemSummary(item, index.column(), globalPosition);
                return;
            }
        }
    }
    // Reached when the pointer is outside the viewport or over no row, such as the blank area
    // below the last one.
    hidePopup();
}

void ConstantsWidget::showItemSummary(QTreeWidgetItem *item, int column,
                                      const QPoint &globalPosition)
{
    Q_ASSERT(item);
    QString text = item->toolTip(column);
    if (text.isEmpty())
        text = item->toolTip(0);
    if (text.isEmpty()) {
        hidePopup();
        return;
    }
    // Created once and reused. Colours set before that had no popup to go to, so they are applied
    // here from the stored fields.
    if (!popup) {
        popup = Popups::createPopupFrame(this, QStringLiteral("constantsSummaryPopup"),
                                         QStringLiteral("constantsSummaryPopupLabel"), Qt::RichText,
                                         &popupLabel, false, QMargins(6, 4, 6, 4));
        applyPopupColors();
    }
    Popups::showPopupText(popup, popupLabel, text, tree, globalPosition, popupCornerRadius);
}

void ConstantsWidget::applyPopupColors()
{
    if (!popup)
        return;
    Popups::applyPopupTheme(
        popup, popupLabel, this,
        PopupThemeColors{popupBackground, popupForeground, popupOutline, popupCornerRadius});
}

void ConstantsWidget::hidePopup()
{
    if (popup)
        popup->hide();
}

// Puts the two combo boxes side by side or one below the other, depending on the width. The
// widgets are placed again only when that choice changes, but stretch and label widths are updated
// on each call.
void ConstantsWidget::updateComboLayout()
{
    // Four widgets in a row have three gaps of 6 pixels, 18 in all. Size hints adding up to 500
    // give 518, so the minimum of 560 applies; hints adding up to 600 need 618.
    const int needed =
        std::max(MinimumSideBySideWidth,
                 subdomainCombo->minimumSizeHint().width() + domainLabel->sizeHint().width() +
                     subdomainLabel->sizeHint().width() + domainCombo->minimumSizeHint().width() +
                     3 * comboGrid->spacing());
    const int available = comboContainer->width() > 0 ? comboContainer->width() : width();
    const bool narrow = available < needed;
    // A hidden subdomain box gets no stretch, which leaves the width to the domain box. isHidden
    // is true only for an explicit hide, so the test also works before the window is shown.
    comboGrid->setColumnStretch(3, !narrow && !subdomainCombo->isHidden() ? 1 : 0);

    // The first call has to place the widgets whatever the width, since narrowLayout does not yet
    // describe a real arrangement.
    if (!layoutArranged || narrow != narrowLayout) {
        layoutArranged = true;
        narrowLayout = narrow;
        // takeAt hands over the layout item, which must be deleted here; the widget it refers to
        // lives on and is added again below.
        while (comboGrid->count() > 0)
            delete comboGrid->takeAt(0);
        comboGrid->setColumnStretch(1, 1);
        comboGrid->addWidget(domainLabel, 0, 0);
        comboGrid->addWidget(domainCombo, 0, 1);
        if (narrow) {
            comboGrid->addWidget(subdomainLabel, 1, 0);
            comboGrid->addWidget(subdomainCombo, 1, 1);
        } else {
            comboGrid->addWidget(subdomainLabel, 0, 2);
            comboGrid->addWidget(subdomainCombo, 0, 3);
        }
    }
    updateLabelWidths();
}

// Gives equal width to the labels that stand in the same left column. Stacked, these are all
// three: hints of 60, 80 and 50 make each 80 wide. Side by side, the subdomain label is elsewhere,
// and the other two become 60.
void ConstantsWidget::updateLabelWidths()
{
    if (narrowLayout) {
        const int w = std::max({domainLabel->sizeHint().width(), subdomainLabel->sizeHint().width(),
                                searchLabel->sizeHint().width()});
        domainLabel->setFixedWidth(w);
        subdomainLabel->setFixedWidth(w);
        searchLabel->setFixedWidth(w);
    } else {
        const int w = std::max(searchLabel->sizeHint().width(), domainLabel->sizeHint().width());
        searchLabel->setFixedWidth(w);
        domainLabel->setFixedWidth(w);
        // Lifts the fixed width that the stacked arrangement may have set, as setFixedWidth sets
        // both the minimum and the maximum.
        subdomainLabel->setMinimumWidth(0);
        subdomainLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void ConstantsWidget::resizeColumns()
{
    columnsPending = false;
    QHeaderView *header = tree->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    columns.apply(tree, rowShown);
    // Without shown rows there is no content to size by, so the last column is widened to fill the
    // header.
    if (shownRows == 0)
        fillLastColumn();
}

// Acts only on an empty list, widening the last column to the right edge but not below its
// header's own size. With 200 pixels used of 300 it gets 100, or more if its heading needs more.
void ConstantsWidget::fillLastColumn()
{
    QHeaderView *header = tree->header();
    if (shownRows > 0 || header->count() < 3)
        return;
    const int used = header->sectionSize(0) + header->sectionSize(1);
    const int target = std::max(header->width(), tree->viewport()->width());
    if (used < target)
        header->resizeSection(2, std::max(header->sectionSizeHint(2), target - used));
}

void ConstantsWidget::scheduleFillLastColumn()
{
    if (fillPending || shownRows > 0)
        return;
    // Keeps a single call queued, however many resizes ask for one before the event loop turns.
    fillPending = true;
    QTimer::singleShot(0, this, [this] {
        fillPending = false;
        fillLastColumn();
    });
}

void ConstantsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateComboLayout();
    // Filled at once to follow the drag, and again on the next turn of the event loop, when the
    // layout has given the tree its final width.
    fillLastColumn();
    scheduleFillLastColumn();
}

void ConstantsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        updateTexts(true);
        return;
    }
    QWidget::changeEvent(event);
    // A new direction swaps the value and unit headers, and filter rebuilds the rows because
    // rowsDirection no longer matches.
    if (event->type() == QEvent::LayoutDirectionChange)
        updateTexts(true);
    else if (event->type() == QEvent::FontChange)
        QTimer::singleShot(0, this, [this] { updateComboLayout(); });
}

QSize ConstantsWidget::minimumSizeHint() const
{
    QSize hint = QWidget::minimumSizeHint();
    // Room for the tree's frame, a column as wide as the search field's minimum, and the scroll
    // bar. The width from the base class is replaced, so the combo boxes do not keep the widget
    // from getting narrower; the height is kept.
    const int oneColumn =
        2 * tree->frameWidth() + searchEdit->minimumWidth() + tree->verticalScrollBar()->sizeHint().width();
    hint.setWidth(std::max({MinimumHintWidth, searchRow->minimumSizeHint().width(), oneColumn}));
    return hint;
}
