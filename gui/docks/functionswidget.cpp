/*
 * Shows the repository's functions as a list that a category and a search text narrow. Keystrokes
 * go through a timer, while a chosen category, a language change and the dock's exposure lead
 * straight to updateList. That method compares signatures to decide between doing nothing, only
 * hiding and showing rows, and making the rows anew. The rows' identifiers, names and shown flags
 * are kept in parallel lists indexed by tree row, so the tree must not be reordered or changed
 * without refilling them.
 */
#include "functionswidget.h"

#include "editor/previewworker.h"
#include "appearance/docklists.h"
#include "docklistrows.h"
#include "editor/themedlineedit.h"
#include "functionrepo.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

FunctionsWidget::FunctionsWidget(QWidget *parent, const InitialState &state) : QWidget(parent)
{
    filterTimer = makeDockListFilterTimer(this);
    categoryCombo = new QComboBox(this);
    categoryLabel = new QLabel(this);
    list = new QTreeWidget(this);
    noMatchLabel = new QLabel(list);
    searchEdit = new ThemedLineEdit(this);
    searchLabel = new QLabel(this);

    makeDockListTree(list, 2);

    noMatchLabel->setAlignment(Qt::AlignCenter);
    noMatchLabel->adjustSize();
    noMatchLabel->hide();
    searchEdit->setClearButtonEnabled(true);
    categoryCombo->setEditable(false);
    categoryCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);

    // Category row, search row, list.
    auto *categoryRow = new QWidget(this);
    auto *categoryLayout = new QHBoxLayout(categoryRow);
    categoryLayout->setSpacing(6);
    categoryLayout->setContentsMargins(8, 6, 8, 0);
    categoryLayout->addWidget(categoryLabel);
    categoryLayout->addWidget(categoryCombo);
    QWidget *searchRow = makeDockSearchRow(this, searchLabel, searchEdit, 6);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(categoryRow);
    layout->addWidget(searchRow);
    layout->addWidget(list);
    setTabOrder(searchEdit, list);
    setFocusProxy(searchEdit);

    // Fills the combo box, so it must run before the saved category is looked up below; until then
    // there is nothing to find.
    applyTexts();

    connect(filterTimer, &QTimer::timeout, this, &FunctionsWidget::updateList);
    connect(categoryCombo, &QComboBox::activated, this, &FunctionsWidget::updateList);
    connect(list, &QTreeWidget::itemActivated, this, &FunctionsWidget::handleItemActivated);
    connect(searchEdit, &QLineEdit::textChanged, this, &FunctionsWidget::triggerFilter);

    // With no current row the keys do nothing. That is the state after each update that changed
    // the list, until the user picks a row.
    addDockListActivationKeys(this, [this] {
        if (QTreeWidgetItem *item = list->currentItem())
            emit functionSelected(item->text(0));
    });

    watchDockListExposure(this, [this] {
        if (pendingUpdate)
            updateList();
    });

    // The saved category and search. The update below stops the timer the
    // new text starts; the field's signals stay live so that its clear
    // button follows the text.
    const int index =
        categoryCombo->findText(state.domain, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Selecting by code does not emit activated, which only a user's choice does, so the list
    // waits for the one updateList call at the end.
    if (index >= 0)
        categoryCombo->setCurrentIndex(index);
    if (!state.searchText.isNull())
        searchEdit->setText(state.searchText);
    updateList();
}

FunctionsWidget::~FunctionsWidget()
{
    filterTimer->stop();
}

QString FunctionsWidget::searchText() const
{
    return searchEdit->text();
}

QString FunctionsWidget::currentDomain() const
{
    return categoryCombo->currentText();
}

void FunctionsWidget::setSearchText(const QString &text)
{
    searchEdit->setText(text);
}

int FunctionsWidget::horizontalOverflow()
{
    // A due update is tried first, so that the widths measured belong to the rows the present
    // filter shows.
    if (pendingUpdate)
        updateList();
    return dockListOverflow(list, columns.widths(list, rowShown));
}

void FunctionsWidget::handleItemActivated(QTreeWidgetItem *item, int)
{
    Q_ASSERT(item);
    emit functionSelected(item->text(0));
}

void FunctionsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateText();
        return;
    }
    QWidget::changeEvent(event);
    // The direction is part of both signatures, so the update that follows makes the rows again
    // with the identifier column's new alignment.
    if (event->type() == QEvent::LayoutDirectionChange)
        retranslateText();
    else if (event->type() == QEvent::FontChange)
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, once the font event has been delivered; with this widget
            // as context, the call is dropped if the widget is destroyed first. Without rows, as
            // before the first update of a hidden dock, there is nothing to measure.
            alignLabelWidths();
            // The texts are measured again in the new font.
            if (!rowIdentifiers.isEmpty())
                columns.apply(list, rowShown);
        });
}

void FunctionsWidget::clearSelection()
{
    list->clearSelection();
}

void FunctionsWidget::updateList()
{
    // Leaves before any text is read or compared, so a held update keeps the old signatures and
    // the later one still sees the difference.
    if (holdDockListFilter(this, filterTimer, &pendingUpdate))
        return;

    FunctionRepo *repo = FunctionRepo::instance();
    const FunctionFilter selection{tr("All"), categoryCombo->currentText(), searchEdit->text()};
    const QStringList identifiers = repo->getAsciiIdentifiers();
    {
        // No preview reads the texts while they change.
        const PreviewRetranslation retranslating;
        repo->retranslateText();
    }
    const Qt::LayoutDirection direction = layoutDirection();
    // Typing a letter and deleting it before the timer fires yields the same signature as before,
    // so the user's selection and scroll position survive. The return comes before updates are
    // switched off, so they are never left off.
    QStringList signature = functionsSignature(identifiers, *repo, selection, direction);
    if (signature == lastSignature)
        return;

    setUpdatesEnabled(false);
    // Leaves out the chosen category and the search text, since those only decide which rows are
    // hidden. Searching therefore keeps the existing items and their measured texts.
    QStringList rowsSignature = functionRowsSignature(identifiers, *repo, selection.all, direction);
    if (rowsSignature != lastRowsSignature) {
        makeRows(identifiers, direction);
        lastRowsSignature = std::move(rowsSignature);
    }
    showPassingRows(selection);
    lastSignature = std::move(signature);
    setUpdatesEnabled(true);
}

// Replaces all items and the lists that run parallel to them. An identifier the repository cannot
// resolve gets no row, so there may be fewer rows than identifiers.
void FunctionsWidget::makeRows(const QStringList &identifiers, Qt::LayoutDirection direction)
{
    FunctionRepo *repo = FunctionRepo::instance();
    list->clear();
    QList<QTreeWidgetItem *> items;
    const Qt::Alignment identifierAlignment =
        direction == Qt::LeftToRight ? Qt::AlignLeft : Qt::AlignRight;
    for (const QString &identifier : identifiers) {
        const Function *function = repo->find(identifier);
        if (!function)
            continue;
        auto *item = new QTreeWidgetItem({identifier, function->name()});
        item->setTextAlignment(0, identifierAlignment);
        item->setTextAlignment(1, Qt::AlignLeft);
        items.append(item);
    }
    list->addTopLevelItems(items);
    list->sortItems(0, Qt::AscendingOrder);

    // Read back from the tree because sorting moved the rows. Given "sin", "abs", the tree holds
    // "abs" in row 0, and so must rowIdentifiers, or showPassingRows would hide the wrong row.
    rowIdentifiers.clear();
    rowNames.clear();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        rowIdentifiers.append(list->topLevelItem(row)->text(0));
        rowNames.append(list->topLevelItem(row)->text(1));
    }
    // New items start visible, so the flags start true; showPassingRows relies on them matching
    // the tree. The measured widths belong to the old texts and are dropped.
    rowShown = QList<bool>(rowIdentifiers.size(), true);
    columns.invalidate();
}

void FunctionsWidget::showPassingRows(const FunctionFilter &selection)
{
    FunctionRepo *repo = FunctionRepo::instance();
    int shown = 0;
    for (qsizetype row = 0; row < rowIdentifiers.size(); ++row) {
        // Looked up again rather than kept from makeRows, so no pointer into the repository is
        // held between updates. A function no longer found simply hides its row.
        const Function *function = repo->find(rowIdentifiers.at(row));
        const bool passes = function
                            && functionPasses(rowIdentifiers.at(row), rowNames.at(row),
                                              function->categoryName(), selection);
        // Only rows whose state flips touch the tree. If 3 of 200 rows change, setHidden runs 3
        // times.
        if (passes != rowShown.at(row)) {
            list->topLevelItem(int(row))->setHidden(!passes);
            rowShown[row] = passes;
        }
        shown += passes ? 1 : 0;
    }
    // A changed list starts with no current row, at its top.
    list->setCurrentItem(nullptr);
    list->clearSelection();
    list->scrollToTop();
    // Must follow the loop, since the widths depend on which rows are now shown.
    columns.apply(list, rowShown);

    if (shown == 0)
        styleDockListNoMatchLabel(list, noMatchLabel);
    else
        noMatchLabel->hide();
}

void FunctionsWidget::retranslateText()
{
    applyTexts();
    updateList();
}

void FunctionsWidget::applyTexts()
{
    FunctionRepo *repo = FunctionRepo::instance();
    {
        // No preview reads the texts while they change.
        const PreviewRetranslation retranslating;
        repo->retranslateText();
    }
    list->setHeaderLabels({tr("Identifier"), tr("Name")});
    list->setAccessibleName(tr("Functions"));
    searchLabel->setText(tr("Search"));
    categoryLabel->setText(tr("Domain"));
    alignLabelWidths();

    // The category by text, then by position (the order is fixed), else "All".
    const QString text = categoryCombo->currentText();
    // Text and position are read before clear, which resets both. Example: with position 3 chosen
    // and the language changed, the old text is usually not found, so position 3 is chosen again
    // under its new name. On the first call the position is -1, which falls back to 0, "All".
    const int index = categoryCombo->currentIndex();
    categoryCombo->clear();
    categoryCombo->addItem(tr("All"));
    categoryCombo->addItems(repo->orderedCategoryNames());
    int selected = categoryCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (selected < 0)
        selected = index >= 0 && index < categoryCombo->count() ? index : 0;
    categoryCombo->setCurrentIndex(selected);

    noMatchLabel->setText(tr("No match found"));
}

void FunctionsWidget::triggerFilter()
{
    restartDockListFilter(this, filterTimer, &pendingUpdate);
}

void FunctionsWidget::alignLabelWidths()
{
    // sizeHint follows the text and font and ignores an earlier fixed width, so the labels can
    // also shrink after a change of language.
    const int width = std::max(categoryLabel->sizeHint().width(), searchLabel->sizeHint().width());
    categoryLabel->setFixedWidth(width);
    searchLabel->setFixedWidth(width);
}
