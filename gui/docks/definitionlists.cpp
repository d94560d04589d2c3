/*
 * Fills and drives a searchable tree of one kind of user definition, looking up what differs
 * between kinds in definitionKindRules. Keystrokes, language changes and deletions all lead to
 * updateList, which either leaves the work pending or reads the rows from the evaluator, filters
 * them by the search text and lets finishRefresh set widths and order. Actions run the other way:
 * they take the current row's texts, turn them into editor text or an evaluator call, and report
 * through signals. The tree is a snapshot, so a definition changed elsewhere shows only after the
 * next updateList.
 */
#include "definitionlists.h"

#include "appearance/docklists.h"
#include "appearance/menuappearance.h"
#include "editor/themedlineedit.h"
#include "evaluator.h"
#include "settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int ColumnCount = 3;
constexpr Qt::Alignment CellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Writes only the visible texts. The stored expression is not among them: rebuild adds it as item
// data, and refreshInPlace leaves it out.
void setRowTexts(QTreeWidgetItem *item, const DefinitionRow &row)
{
    item->setText(0, row.name);
    item->setText(1, row.value);
    item->setText(2, row.description);
    for (int column = 0; column < ColumnCount; ++column)
        item->setTextAlignment(column, CellAlignment);
}

} // namespace

DefinitionListWidget::DefinitionListWidget(DefinitionKind definitionKind, QWidget *parent)
    : QWidget(parent), kind(definitionKind)
{
    filterTimer = makeDockListFilterTimer(this);
    list = new QTreeWidget(this);
    // The menu is the actions' parent and the list is the menu's, so they all go with the list.
    // Adding the actions to the list further down does not transfer their ownership.
    auto *menu = new QMenu(list);
    insertAction = new QAction(menu);
    editAction = new QAction(menu);
    deleteAction = new QAction(menu);
    deleteAllAction = new QAction(menu);
    // A child of the tree rather than an entry of the layout, so it lies over the empty rows and
    // takes no space of its own.
    noMatchLabel = new QLabel(list);
    searchEdit = new ThemedLineEdit(this);
    searchLabel = new QLabel(this);
    listed = Evaluator::instance(EvalContext::fromSettings(*Settings::instance()));

    makeDockListTree(list, ColumnCount);

    noMatchLabel->setAlignment(Qt::AlignCenter);
    noMatchLabel->adjustSize();
    noMatchLabel->hide();
    searchEdit->setClearButtonEnabled(true);

    // The style's spacing between the search label and its field.
    QWidget *searchRow = makeDockSearchRow(this, searchLabel, searchEdit, -1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(searchRow);
    layout->addWidget(list);

    // The list's actions are its context menu, which reads in the
    // interface's direction although the list is kept left to right.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->addActions({insertAction, editAction, deleteAction, deleteAllAction});

    setTabOrder(searchEdit, list);
    // Giving focus to the whole widget puts the cursor into the search field.
    setFocusProxy(searchEdit);
    retranslateText();

    connect(list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { execActionsContextMenu(list, pos); });
    connect(filterTimer, &QTimer::timeout, this, &DefinitionListWidget::updateList);
    // textChanged also fires for setText, so setSearchText goes through the same delay as typing.
    connect(searchEdit, &QLineEdit::textChanged, this, &DefinitionListWidget::triggerFilter);
    connect(list, &QTreeWidget::itemActivated, this, &DefinitionListWidget::activateItem);
    connect(insertAction, &QAction::triggered, this, &DefinitionListWidget::activateItem);
    connect(editAction, &QAction::triggered, this, &DefinitionListWidget::editItem);
    connect(deleteAction, &QAction::triggered, this, &DefinitionListWidget::deleteItem);
    connect(deleteAllAction, &QAction::triggered, this, &DefinitionListWidget::deleteAllItems);

    addDockListActivationKeys(this, [this] { activateItem(); });

    // The list would take E as a keyboard search: Delete and E reach keyPressEvent first.
    list->installEventFilter(this);

    watchDockListExposure(this, [this] {
        if (pendingUpdate)
            updateList();
    });
    // The widget is not visible during construction, so this only marks a refresh as due;
    // showEvent or the exposure watcher above carries it out.
    updateList();
}

DefinitionListWidget::~DefinitionListWidget()
{
    filterTimer->stop();
}

QString DefinitionListWidget::searchText() const
{
    return searchEdit->text();
}

// Setting the text the field already holds emits no textChanged and therefore starts no refresh.
void DefinitionListWidget::setSearchText(const QString &text)
{
    searchEdit->setText(text);
}

// Callers should follow with updateList: until then the rows still name the previous evaluator's
// definitions while deleteItem already acts on the new one. The pointer is only borrowed, so the
// evaluator must stay alive as long as it is listed here.
void DefinitionListWidget::setEvaluator(Evaluator *evaluator)
{
    listed = evaluator ? evaluator : Evaluator::instance(EvalContext::fromSettings(*Settings::instance()));
}

void DefinitionListWidget::updateList()
{
    // A true result means the refresh was held back, and the rows stay as they are until something
    // catches up.
    if (holdDockListFilter(this, filterTimer, &pendingUpdate, !isVisible()))
        return;
    // Painting is off while rows come and go, so the user sees one change instead of each step.
    // Any new early return below must switch it on again.
    setUpdatesEnabled(false);
    if (definitionKindRules(kind).refreshInPlace)
        refreshInPlace();
    else
        rebuild();
    finishRefresh();
    setUpdatesEnabled(true);
}

// Indexes the items by name, updates or creates one per passing definition, then removes the rest.
// With rows a and b and definitions b and c, b's item gets new texts, c gets a new item and a is
// deleted. Reusing b's item is what keeps its selection and current state.
void DefinitionListWidget::refreshInPlace()
{
    const QString search = searchEdit->text();
    QHash<QString, QTreeWidgetItem *> existing;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = list->topLevelItem(i);
        existing.insert(item->text(0), item);
    }
    QSet<QString> kept;
    const EvalContext now = EvalContext::fromSettings(*Settings::instance());
    for (const DefinitionRow &row : definitionKindRules(kind).rows(*listed, now)) {
        // A row that stops matching the search is not added to kept either, so the last loop
        // removes it although its definition still exists.
        if (!definitionRowPasses(row, search))
            continue;
        kept.insert(row.name);
        QTreeWidgetItem *item = existing.value(row.name);
        if (!item) {
            item = new QTreeWidgetItem(list);
            // Registering the new item makes a second definition of the same name reuse it, so a
            // name never gets two new rows.
            existing.insert(row.name, item);
        }
        setRowTexts(item, row);
    }
    // Runs backwards because taking an item out shifts the indices of those after it.
    for (int i = list->topLevelItemCount() - 1; i >= 0; --i) {
        if (!kept.contains(list->topLevelItem(i)->text(0)))
            delete list->takeTopLevelItem(i);
    }
}

// Clearing destroys all items, and with them the current row and the selection. No pointer to an
// item may be kept across this call.
void DefinitionListWidget::rebuild()
{
    list->clear();
    const QString search = searchEdit->text();
    QList<QTreeWidgetItem *> items;
    const EvalContext now = EvalContext::fromSettings(*Settings::instance());
    for (const DefinitionRow &row : definitionKindRules(kind).rows(*listed, now)) {
        if (!definitionRowPasses(row, search))
            continue;
        // Created without a parent and handed over in one call after the loop; the tree owns the
        // items from then on.
        auto *item = new QTreeWidgetItem;
        setRowTexts(item, row);
        // Kept beside the shown value because editItem needs the stored text, which the columns do
        // not show.
        item->setData(1, Qt::UserRole, row.expression);
        items.append(item);
    }
    list->addTopLevelItems(items);
}

void DefinitionListWidget::finishRefresh()
{
    for (int column = 0; column < ColumnCount; ++column)
        list->resizeColumnToContents(column);
    if (list->topLevelItemCount() == 0) {
        styleDockListNoMatchLabel(list, noMatchLabel);
    } else {
        noMatchLabel->hide();
        // Sorting comes last because refreshInPlace creates its new items without regard to the
        // order by name.
        list->sortItems(0, Qt::AscendingOrder);
    }
}

void DefinitionListWidget::retranslateText()
{
    // Each kind translates in the context of its own class: the three lists
    // share their texts, one row of source texts per kind.
    enum Text { Name, Value, Description, Search, NoMatch, Insert, Edit, Delete, DeleteAll, ListName, TextCount };
    // Each row starts with its translation context, so a text sits one place after its enum value:
    // Search is 3 and is read from row[4]. The rows must follow the numeric order of
    // DefinitionKind, which indexes them, and the texts the order of the enum.
    static const char *const texts[][TextCount + 1] = {
        {"VariableListWidget", QT_TRANSLATE_NOOP("VariableListWidget", "Name"),
         QT_TRANSLATE_NOOP("VariableListWidget", "Value"), QT_TRANSLATE_NOOP("VariableListWidget", "Description"),
         QT_TRANSLATE_NOOP("VariableListWidget", "Search"), QT_TRANSLATE_NOOP("VariableListWidget", "No match found"),
         QT_TRANSLATE_NOOP("VariableListWidget", "Insert"), QT_TRANSLATE_NOOP("VariableListWidget", "Edit"),
         QT_TRANSLATE_NOOP("VariableListWidget", "Delete"), QT_TRANSLATE_NOOP("VariableListWidget", "Delete All"),
         QT_TRANSLATE_NOOP("VariableListWidget", "User Variables")},
        {"UserFunctionListWidget", QT_TRANSLATE_NOOP("UserFunctionListWidget", "Name"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "Value"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "Description"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "Search"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "No match found"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "Insert"), QT_TRANSLATE_NOOP("UserFunctionListWidget", "Edit"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "Delete"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "Delete All"),
         QT_TRANSLATE_NOOP("UserFunctionListWidget", "User Functions")},
        {"UserUnitListWidget", QT_TRANSLATE_NOOP("UserUnitListWidget", "Name"),
         QT_TRANSLATE_NOOP("UserUnitListWidget", "Value"), QT_TRANSLATE_NOOP("UserUnitListWidget", "Description"),
         QT_TRANSLATE_NOOP("UserUnitListWidget", "Search"), QT_TRANSLATE_NOOP("UserUnitListWidget", "No match found"),
         QT_TRANSLATE_NOOP("UserUnitListWidget", "Insert"), QT_TRANSLATE_NOOP("UserUnitListWidget", "Edit"),
         QT_TRANSLATE_NOOP("UserUnitListWidget", "Delete"), QT_TRANSLATE_NOOP("UserUnitListWidget", "Delete All"),
         QT_TRANSLATE_NOOP("UserUnitListWidget", "User Units")},
    };
    const char *const *row = texts[int(kind)];
    const auto text = [row](Text which) { return QCoreApplication::translate(row[0], row[which + 1]); };
    list->setHeaderLabels({text(Name), text(Value), text(Description)});
    searchLabel->setText(text(Search));
    noMatchLabel->setText(text(NoMatch));
    insertAction->setText(text(Insert));
    editAction->setText(text(Edit));
    deleteAction->setText(text(Delete));
    deleteAllAction->setText(text(DeleteAll));
    list->setAccessibleName(text(ListName));
    // Refreshes once control is back in the event loop, so that the columns are measured with the
    // new header texts. With this widget as the context object, the call is dropped if the widget
    // is gone by then.
    QTimer::singleShot(0, this, &DefinitionListWidget::updateList);
}

QTreeWidgetItem *DefinitionListWidget::currentRow() const
{
    QTreeWidgetItem *item = list->currentItem();
    // A tree can keep a current item after its selection was cleared; such a row must not be acted
    // on.
    if (!item || list->selectedItems().isEmpty())
        return nullptr;
    return item;
}

// Serves both the list's itemActivated and the Insert action. It ignores the item the signal
// passes and works on the current row.
void DefinitionListWidget::activateItem()
{
    if (const QTreeWidgetItem *item = currentRow())
        emitSelected(definitionKindRules(kind).selectedText(item->text(0)));
}

void DefinitionListWidget::editItem()
{
    if (const QTreeWidgetItem *item = currentRow()) {
        // Passes the shown value as well as the stored expression and leaves the choice to the
        // kind. For rows made by refreshInPlace the expression is empty.
        emitEdited(definitionEditText(kind, item->text(0), item->text(1),
                                      item->data(1, Qt::UserRole).toString(), item->text(2)));
    }
}

void DefinitionListWidget::deleteItem()
{
    if (const QTreeWidgetItem *item = currentRow()) {
        const DefinitionKindRules &rules = definitionKindRules(kind);
        const EvalContext now = EvalContext::fromSettings(*Settings::instance());
        // The evaluator may decline to delete, so the outcome is judged by counting. The count
        // covers all definitions, not just the rows the search lets through: 5 before and 5 after
        // means nothing went and no signal is sent.
        const qsizetype before = rules.rows(*listed, now).size();
        rules.deleteOne(*listed, item->text(0));
        // The refresh may destroy the item, so it must not be used from here on.
        updateList();
        if (rules.rows(*listed, now).size() != before)
            emit definitionsDeleted(false);
    }
}

void DefinitionListWidget::deleteAllItems()
{
    definitionKindRules(kind).deleteAll(*listed);
    updateList();
    // Deleting all also concerns definitions that a global one hides, which
    // no row shows: the signal goes out whatever the rows show.
    emit definitionsDeleted(true);
}

void DefinitionListWidget::triggerFilter()
{
    restartDockListFilter(this, filterTimer, &pendingUpdate);
}

void DefinitionListWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete) {
        deleteItem();
        event->accept();
    } else if (event->key() == Qt::Key_E) {
        editItem();
        event->accept();
    } else {
        QWidget::keyPressEvent(event);
    }
}

bool DefinitionListWidget::eventFilter(QObject *object, QEvent *event)
{
    // Both keys are consumed even when no row is current, so they never reach the list's own key
    // handling.
    if (object == list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_E) {
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

void DefinitionListWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The widget already counts as visible here, so its visibility no longer holds the refresh
    // back.
    if (pendingUpdate)
        updateList();
}

void DefinitionListWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Set again so that a right-to-left language does not mirror the widget.
        setLayoutDirection(Qt::LeftToRight);
        retranslateText();
        return;
    }
    QWidget::changeEvent(event);
}

// The kind given here is fixed for the widget's life and picks its rules, its refresh method and
// its translations.
VariableListWidget::VariableListWidget(QWidget *parent)
    : DefinitionListWidget(DefinitionKind::Variable, parent)
{
}

UserFunctionListWidget::UserFunctionListWidget(QWidget *parent)
    : DefinitionListWidget(DefinitionKind::UserFunction, parent)
{
}

UserUnitListWidget::UserUnitListWidget(QWidget *parent)
    : DefinitionListWidget(DefinitionKind::UserUnit, parent)
{
}
