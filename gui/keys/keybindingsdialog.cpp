// The Keyboard Shortcuts dialog; see keybindingsdialog.h.
#include "keybindingsdialog.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Stands between category and action, both in the row tool tips and in the list of conflicting
// actions.
const QString PathSeparator = QStringLiteral(" / ");

// The line edit inside a sequence edit, or null.
QLineEdit *innerLineEdit(QKeySequenceEdit *edit)
{
    // The line edit is an internal child of QKeySequenceEdit and not part of its interface, so
    // callers check for null.
    return edit ? edit->findChild<QLineEdit *>() : nullptr;
}

// Enter, Return, Escape and Tab keep their meaning in the calculator when
// pressed alone or with Shift.
bool isReservedChord(QKeyCombination chord)
{
    switch (chord.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Other modifiers make these keys available: Ctrl+Return may be assigned, Return and
        // Shift+Return may not. Shift+Tab usually arrives as Backtab, which is why that key is
        // listed too.
        return chord.keyboardModifiers() == Qt::NoModifier || chord.keyboardModifiers() == Qt::ShiftModifier;
    default:
        return false;
    }
}

// The shortcut acts in the expression editor rather than the window.
bool worksInEditor(const QString &id)
{
    // The three prefixes cover the ids that KeyBindings::editorActions returns. A new editor
    // action under another prefix would be described to assistive tools as working in the whole
    // window.
    return id.startsWith(u"editor") || id.startsWith(u"resultsScroll") || id.startsWith(u"settingsDisplayZoom");
}
} // namespace

void ShortcutOptionsButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    // Clearing the flag after the base class has filled the option keeps the style from drawing a
    // menu arrow beside the "..." text. The button still has its menu, which opens on a click.
    option->features &= ~QStyleOptionToolButton::HasMenu;
}

// Both override copies start equal: overrides is the working copy that rows change,
// appliedOverrides is what was last announced through shortcutsApplied. Apply compares the two.
// The rows are built first and filled at the end, because refreshRows also updates the buttons
// created in between.
KeyBindingsDialog::KeyBindingsDialog(const QList<KeyBindings::Action> &actionList,
                                     const KeyBindings::Overrides &initialOverrides, QWidget *parent)
    : QDialog(parent), actions(actionList), overrides(initialOverrides), appliedOverrides(initialOverrides)
{
    setObjectName(QStringLiteral("KeyBindingsDialog"));
    setWindowTitle(tr("Keyboard Shortcuts"));
    resize(960, 640);
    setMinimumSize(640, 420);

    // The search field and its label.
    auto *searchLabel = new QLabel(tr("&Search actions:"), this);
    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("ShortcutSearch"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setPlaceholderText(tr("Search by action, category, or shortcut"));
    searchLabel->setBuddy(searchEdit);

    // The tree: categories with their actions; the Custom column records.
    actionTree = new QTreeWidget(this);
    actionTree->setObjectName(QStringLiteral("ShortcutActions"));
    actionTree->setHeaderLabels({tr("Action"), tr("Default"), tr("Custom")});
    actionTree->headerItem()->setToolTip(
        2, tr("Click a box and press a shortcut. Use the row menu to disable it or restore its default."));
    actionTree->setSelectionMode(QAbstractItemView::SingleSelection);
    actionTree->header()->setStretchLastSection(false);
    actionTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    actionTree->header()->setSectionResizeMode(1, QHeaderView::Interactive);
    actionTree->header()->setSectionResizeMode(2, QHeaderView::Interactive);
    actionTree->setColumnWidth(1, 210);
    actionTree->setColumnWidth(2, 270);
    setTabOrder(searchEdit, actionTree);

    // One row per action under its category, categories in the order of
    // their first action.
    QHash<QString, QTreeWidgetItem *> categoryItems;
    // The last widget in the tab order so far. buildRow takes it by reference and moves it on,
    // which chains the rows one after another.
    QWidget *previous = actionTree;
    for (const KeyBindings::Action &action : std::as_const(actions)) {
        QTreeWidgetItem *categoryItem = categoryItems.value(action.category);
        if (!categoryItem) {
            categoryItem = new QTreeWidgetItem(actionTree, {action.category});
            // A category row carries no action id, so it is kept out of selection.
            categoryItem->setFlags(categoryItem->flags() & ~Qt::ItemIsSelectable);
            categoryItem->setFirstColumnSpanned(true);
            categoryItem->setExpanded(true);
            categoryItems.insert(action.category, categoryItem);
        }
        buildRow(action, categoryItem, previous);
    }

    restoreAllButton = new QPushButton(tr("Restore All Defaults"), this);
    restoreAllButton->setObjectName(QStringLiteral("RestoreAllShortcutDefaults"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise set off a reset of all
    // shortcuts.
    restoreAllButton->setAutoDefault(false);
    hintLabel = new QLabel(tr("Click a Custom box and press your shortcut. Use the row menu to disable a shortcut "
                              "or restore its default. Sequences can contain up to four key combinations."),
                           this);
    hintLabel->setObjectName(QStringLiteral("ShortcutHint"));
    hintLabel->setWordWrap(true);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(searchLabel);
    layout->addWidget(searchEdit);
    layout->addWidget(actionTree, 1);
    layout->addWidget(hintLabel);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(restoreAllButton);
    buttonRow->addStretch();
    buttonRow->addWidget(buttonBox);
    layout->addLayout(buttonRow);

    connect(searchEdit, &QLineEdit::textChanged, this, &KeyBindingsDialog::filter);
    connect(actionTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const QString id = item->data(0, Qt::UserRole).toString();
        // Waits until the tree has finished handling the double click before moving the focus into
        // the row. The id is captured instead of the item. A category row yields an empty id, for
        // which focusRow finds nothing.
        QTimer::singleShot(0, this, [this, id] { focusRow(id); });
    });
    connect(actionTree, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { focusRow(item->data(0, Qt::UserRole).toString()); });
    connect(restoreAllButton, &QPushButton::clicked, this, &KeyBindingsDialog::restoreAll);
    connect(buttonBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            &KeyBindingsDialog::applyOverrides);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &KeyBindingsDialog::acceptIfApplied);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &KeyBindingsDialog::reject);

    // Has to come after the tree, the buttons and the connections are set up: it fills the edits
    // from the overrides, then runs filter and updateButtonStates, which use the search field,
    // Restore All and Apply.
    refreshRows(true);
    searchEdit->setFocus(Qt::OtherFocusReason);
}

KeyBindingsDialog::~KeyBindingsDialog()
{
    // Nothing a dying child signals may reach the half-destroyed dialog.
    for (const Row &row : std::as_const(rows)) {
        // The child widgets are deleted by the base class destructors, when rows, itemsById and
        // overrides no longer exist. A late focus or change signal would otherwise run handlers
        // that read them.
        row.edit->removeEventFilter(this);
        disconnect(row.edit, nullptr, this, nullptr);
    }
    disconnect(actionTree, nullptr, this, nullptr);
    disconnect(searchEdit, nullptr, this, nullptr);
}

// The action's tree row and its Custom cell: the recorder and the options
// button with Disable Shortcut and Restore Default.
void KeyBindingsDialog::buildRow(const KeyBindings::Action &action, QTreeWidgetItem *categoryItem,
                                 QWidget *&previous)
{
    const QString &id = action.id;
    auto *item = new QTreeWidgetItem(categoryItem);
    item->setText(0, action.description);
    item->setData(0, Qt::UserRole, id);
    item->setToolTip(0, action.category + PathSeparator + action.description);
    itemsById.insert(id, item);

    // Created without a parent, because setItemWidget hands the cell to the tree. The filled
    // background keeps the item beneath from showing through.
    auto *cell = new QWidget;
    cell->setAutoFillBackground(true);
    auto *cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(4, 3, 4, 3);
    cellLayout->setSpacing(2);

    auto *edit = new QKeySequenceEdit(cell);
    edit->setObjectName(QStringLiteral("ShortcutSequence.") + id);
    // Lets eventFilter get from the watched edit back to its action.
    edit->setProperty("keyBindingId", id);
    edit->setClearButtonEnabled(true);
    edit->setAccessibleName(tr("Custom shortcut for %1").arg(action.description));
    edit->installEventFilter(this);

    auto *button = new ShortcutOptionsButton(cell);
    button->setObjectName(QStringLiteral("ShortcutOptions.") + id);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setText(QStringLiteral("..."));
    button->setAutoRaise(true);
    const QString optionsText = tr("Shortcut options for %1").arg(action.description);
    button->setToolTip(optionsText);
    button->setAccessibleName(optionsText);
    auto *menu = new QMenu(button);
    QAction *disableAction = menu->addAction(tr("Disable Shortcut"));
    disableAction->setObjectName(QStringLiteral("DisableShortcut.") + id);
    QAction *restoreAction = menu->addAction(tr("Restore Default"));
    restoreAction->setObjectName(QStringLiteral("RestoreShortcutDefault.") + id);
    button->setMenu(menu);

    cellLayout->addWidget(edit, 1);
    cellLayout->addWidget(button, 0);
    actionTree->setItemWidget(item, 2, cell);
    // The committed sequence starts empty; the forced refresh at the end of the constructor sets
    // the real one.
    rows.insert(id, Row{edit, disableAction, restoreAction, QKeySequence()});

    // setTabOrder needs both widgets in the same window, so this has to follow setItemWidget,
    // which brings the cell into the dialog.
    setTabOrder(previous, edit);
    setTabOrder(edit, button);
    previous = button;

    // A change while recording touches the button states and not the overrides; those wait for
    // commitRow.
    connect(edit, &QKeySequenceEdit::keySequenceChanged, this, &KeyBindingsDialog::updateButtonStates);
    connect(menu, &QMenu::aboutToShow, this, &KeyBindingsDialog::updateButtonStates);
    connect(edit, &QKeySequenceEdit::editingFinished, this, [this, id] {
        // Committing may open a message box, so it is put off until the edit has finished its own
        // event handling. The closing flag is read when the timer fires, so a recording left
        // behind by Cancel is dropped without a question.
        QTimer::singleShot(0, this, [this, id] {
            if (!closing)
                commitRow(id);
        });
    });
    connect(disableAction, &QAction::triggered, this, [this, id] { disableShortcut(id); });
    connect(restoreAction, &QAction::triggered, this, [this, id] { restoreDefault(id); });
}

// Gives back a copy, or nothing for an unknown id, such as the empty id of a category row.
std::optional<KeyBindings::Action> KeyBindingsDialog::actionById(const QString &id) const
{
    for (const KeyBindings::Action &action : actions)
        if (action.id == id)
            return action;
    return std::nullopt;
}

// Reads the working copy, so changes that are not yet applied already count for display and
// conflicts.
QList<QKeySequence> KeyBindingsDialog::effectiveShortcuts(const KeyBindings::Action &action) const
{
    return KeyBindings::shortcuts(action, overrides);
}

// Brings the rows in line with the overrides. With force, recordings are thrown away; without it,
// an edit that differs from its committed sequence is left alone. Callers that want one row reset
// first set its committedSequence to the edit's content, which makes it count as unchanged.
void KeyBindingsDialog::refreshRows(bool force)
{
    for (const KeyBindings::Action &action : std::as_const(actions)) {
        const QString &id = action.id;
        const QList<QKeySequence> effective = effectiveShortcuts(action);
        const QString effectiveText = KeyBindings::shortcutText(effective);
        QTreeWidgetItem *item = itemsById.value(id);
        const QString defaultText =
            action.defaultShortcuts.isEmpty() ? tr("None") : KeyBindings::shortcutText(action.defaultShortcuts);
        item->setText(1, defaultText);
        item->setToolTip(1, defaultText);

        // The edit shows the first custom shortcut, unless it holds a
        // recording that is kept.
        Row &row = rows[id];
        if (force || row.edit->keySequence() == row.committedSequence) {
            // Empty stands for both "uses the default" and "disabled"; the placeholder tells them
            // apart. An override of Ctrl+K and F2 shows Ctrl+K here, while the accessible
            // description names both.
            row.committedSequence =
                overrides.contains(id) && !effective.isEmpty() ? effective.first() : QKeySequence();
            // Setting the sequence would emit keySequenceChanged and run updateButtonStates for
            // each changed row, in the middle of the refresh. It runs once at the end instead.
            const QSignalBlocker blocker(row.edit);
            row.edit->setKeySequence(row.committedSequence);
            updatePlaceholder(id);
        }

        QStringList description;
        if (overrides.contains(id))
            description << (effectiveText.isEmpty() ? tr("This shortcut is disabled.")
                                                    : tr("Custom shortcut: %1.").arg(effectiveText));
        else
            description << tr("Uses the default shortcut: %1.").arg(defaultText);
        description << (worksInEditor(id) ? tr("Works in the expression editor.")
                                          : tr("Works in the active Quarkulator window."));
        // commitRow assigns a list with the one recorded sequence, so further alternatives are
        // lost.
        if (effective.size() > 1)
            description << tr("Recording a shortcut replaces the existing alternatives.");
        description << tr("System shortcuts may be intercepted before they reach Quarkulator.");
        row.edit->setAccessibleDescription(description.join(QLatin1Char(' ')));
    }
    // The search also looks at current shortcuts, so a changed row may have to appear or vanish.
    filter();
    updateButtonStates();
}

void KeyBindingsDialog::updatePlaceholder(const QString &id)
{
    const auto row = rows.constFind(id);
    if (row == rows.cend())
        return;
    QLineEdit *lineEdit = innerLineEdit(row->edit);
    if (!lineEdit)
        return;
    // The placeholder is visible only while the edit is empty. An override with a usable sequence
    // fills the edit, so the mere presence of an entry is enough to choose "Disabled".
    if (row->edit->hasFocus())
        lineEdit->setPlaceholderText(tr("Press shortcut..."));
    else if (overrides.contains(id))
        lineEdit->setPlaceholderText(tr("Disabled"));
    else
        lineEdit->setPlaceholderText(tr("Use default"));
}

bool KeyBindingsDialog::hasPendingRecording() const
{
    for (const Row &row : rows)
        if (row.edit->keySequence() != row.committedSequence)
            return true;
    return false;
}

// A recording that is not yet committed enables both row commands, since either one discards it.
// Restore All depends on overrides existing, applied or not, while Apply depends on a difference
// from the last applied state. Undoing a change by hand therefore turns Apply off again.
void KeyBindingsDialog::updateButtonStates()
{
    for (const KeyBindings::Action &action : std::as_const(actions)) {
        const Row &row = rows[action.id];
        const bool uncommitted = row.edit->keySequence() != row.committedSequence;
        row.disableAction->setEnabled(uncommitted || !effectiveShortcuts(action).isEmpty());
        row.restoreAction->setEnabled(uncommitted || overrides.contains(action.id));
    }
    const bool pending = hasPendingRecording();
    restoreAllButton->setEnabled(pending || !overrides.isEmpty());
    buttonBox->button(QDialogButtonBox::Apply)->setEnabled(pending || overrides != appliedOverrides);
}

void KeyBindingsDialog::filter()
{
    const QString needle = searchEdit->text().trimmed();
    for (int i = 0; i < actionTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *categoryItem = actionTree->topLevelItem(i);
        bool anyShown = false;
        for (int j = 0; j < categoryItem->childCount(); ++j) {
            QTreeWidgetItem *item = categoryItem->child(j);
            const std::optional<KeyBindings::Action> action = actionById(item->data(0, Qt::UserRole).toString());
            const QStringList portable =
                action ? KeyBindings::portableText(effectiveShortcuts(*action)) : QStringList();
            // The default appears in native text and the current shortcut in portable text. On
            // macOS, "ctrl" can thus find a current shortcut whose native form shows only a
            // symbol. As the category is included, typing its name shows all of its rows.
            const QString haystack = categoryItem->text(0) + QLatin1Char(' ') + item->text(0) + QLatin1Char(' ')
                                     + item->text(1) + QLatin1Char(' ') + portable.join(QLatin1Char(' '));
            const bool shown = needle.isEmpty() || haystack.contains(needle, Qt::CaseInsensitive);
            item->setHidden(!shown);
            anyShown = anyShown || shown;
        }
        categoryItem->setHidden(!anyShown);
        // A match inside a collapsed category would stay out of sight. Clearing the search does
        // not collapse it again.
        if (!needle.isEmpty())
            categoryItem->setExpanded(true);
    }
}

void KeyBindingsDialog::focusRow(const QString &id)
{
    const auto row = rows.constFind(id);
    if (row == rows.cend())
        return;
    row->edit->setFocus(Qt::ShortcutFocusReason);
    if (QLineEdit *lineEdit = innerLineEdit(row->edit))
        lineEdit->selectAll();
}

bool KeyBindingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *edit = qobject_cast<QKeySequenceEdit *>(watched)) {
        const QString id = edit->property("keyBindingId").toString();
        if (event->type() == QEvent::FocusIn) {
            QTreeWidgetItem *item = itemsById.value(id);
            // Makes the tree follow when the focus reaches the edit by Tab, which may lead to a
            // row outside the visible part.
            actionTree->setCurrentItem(item);
            if (item)
                actionTree->scrollToItem(item);
            updatePlaceholder(id);
        } else if (event->type() == QEvent::KeyRelease) {
            // The filter sees the event before the edit does, so the button states are worked out
            // after the edit has processed the release.
            QTimer::singleShot(0, this, &KeyBindingsDialog::updateButtonStates);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Takes a finished recording into the overrides through assignShortcut. True also means that there
// was nothing to do; false means that the recording was refused.
bool KeyBindingsDialog::commitRow(const QString &id)
{
    // The message boxes of assignShortcut run their own event loop, in which a delayed commit of
    // this or another row can fire. The updating flag turns such nested calls away.
    if (updating || closing || !rows.contains(id))
        return true;
    QKeySequenceEdit *edit = rows.value(id).edit;
    if (edit->keySequence() == rows.value(id).committedSequence) {
        // The edit may have lost the focus without a change, so "Press shortcut..." has to give
        // way to the resting text.
        updatePlaceholder(id);
        return true;
    }
    const bool wasUpdating = updating;
    updating = true;
    const QKeySequence recorded = edit->keySequence();
    // A cleared edit is passed on as an empty list, which disables the action; it does not bring
    // back the default.
    const bool accepted =
        assignShortcut(id, recorded.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{recorded});
    // The row then shows the model's state, whether the recording was taken
    // or refused.
    rows[id].committedSequence = edit->keySequence();
    // Unforced, so unfinished recordings in other rows survive, while rows that lost a sequence to
    // this one show their new state.
    refreshRows(false);
    updating = wasUpdating;
    return accepted;
}

// Stops at the first refusal. Rows committed before it keep their new shortcuts in the working
// copy.
bool KeyBindingsDialog::commitPendingEdits()
{
    const QStringList ids = rows.keys();
    for (const QString &id : ids)
        if (!commitRow(id))
            return false;
    return true;
}

// Checks first and writes last: overrides change only after validation and, on a conflict, the
// user's consent, so a refusal leaves them as they were. The edits are not touched, so callers
// refresh the rows afterwards. An unknown id counts as done.
bool KeyBindingsDialog::assignShortcut(const QString &id, const QList<QKeySequence> &sequences)
{
    const std::optional<KeyBindings::Action> action = actionById(id);
    if (!action)
        return true;

    // Every sequence must be a real key combination and leave the keys of
    // evaluation, popups and focus alone.
    for (const QKeySequence &sequence : sequences) {
        if (!KeyBindings::isValidShortcut(sequence)) {
            QMessageBox::warning(this, tr("Invalid Shortcut"), tr("Choose a key combination to assign."));
            return false;
        }
        for (int i = 0; i < sequence.count(); ++i) {
            // Later chords are checked too, so "Ctrl+K, Return" is refused.
            if (isReservedChord(sequence[i])) {
                QMessageBox::warning(this, tr("Reserved Key"),
                                     tr("Enter and Return evaluate expressions. Escape closes popups, and Tab "
                                        "moves focus. Choose another shortcut."));
                return false;
            }
        }
    }

    // Other actions lose the sequences that conflict with the new ones.
    QMap<QString, QList<QKeySequence>> replacements;
    QStringList conflictLines;
    for (const KeyBindings::Action &other : std::as_const(actions)) {
        if (other.id == id)
            continue;
        const QList<QKeySequence> effective = effectiveShortcuts(other);
        QList<QKeySequence> kept;
        for (const QKeySequence &sequence : effective) {
            // With an empty list nothing conflicts, so disabling an action asks no question.
            // Conflicts include prefixes: a new "Ctrl+K" also takes "Ctrl+K, Ctrl+C" away from
            // another action, which keeps an unrelated F2.
            const bool conflicting = std::any_of(sequences.cbegin(), sequences.cend(), [&](const QKeySequence &s) {
                return KeyBindings::conflicts(sequence, s);
            });
            if (!conflicting)
                kept.append(sequence);
        }
        if (kept != effective) {
            replacements.insert(other.id, kept);
            conflictLines.append(other.category + PathSeparator + other.description);
        }
    }
    if (!conflictLines.isEmpty()) {
        QMessageBox box(QMessageBox::Question, tr("Shortcut Already Assigned"),
                        tr("This shortcut conflicts with:\n%1").arg(conflictLines.join(QLatin1Char('\n'))),
                        QMessageBox::Cancel, this);
        box.setInformativeText(tr("Reassign it and remove the conflicting bindings? A shorter sequence also "
                                  "conflicts with sequences that begin with the same keys."));
        QPushButton *reassign = box.addButton(tr("Reassign"), QMessageBox::AcceptRole);
        // Enter and Escape both lead to Cancel, so other actions lose bindings only when Reassign
        // is chosen.
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != reassign)
            return false;
    }
    replacements.insert(id, sequences);

    // An action back at its defaults has no entry; one that lost everything
    // to the reassignment is disabled.
    for (auto it = replacements.cbegin(); it != replacements.cend(); ++it) {
        const std::optional<KeyBindings::Action> replaced = actionById(it.key());
        // Leaving out entries equal to the defaults keeps the map comparable: recording the
        // default Ctrl+K for editorConstants removes its entry, and an empty map means that no
        // action is overridden.
        if (replaced && it.value() == replaced->defaultShortcuts)
            overrides.remove(it.key());
        else
            overrides.insert(it.key(), KeyBindings::portableText(it.value()));
    }
    return true;
}

void KeyBindingsDialog::disableShortcut(const QString &id)
{
    assignShortcut(id, {});
    // Marks a recording in progress as settled, so the unforced refresh may clear the edit.
    rows[id].committedSequence = rows.value(id).edit->keySequence();
    refreshRows(false);
}

void KeyBindingsDialog::restoreDefault(const QString &id)
{
    const std::optional<KeyBindings::Action> action = actionById(id);
    if (!action)
        return;
    const bool wasUpdating = updating;
    updating = true;
    // The default goes through the same checks as a recording, because another action may have
    // taken it since. If the user declines the reassignment, the override stays and the refresh
    // shows it again.
    assignShortcut(id, action->defaultShortcuts);
    rows[id].committedSequence = rows.value(id).edit->keySequence();
    refreshRows(false);
    updating = wasUpdating;
}

void KeyBindingsDialog::restoreAll()
{
    // Needs no conflict check, as all actions return to their defaults together. Nothing is
    // announced until Apply or OK, because appliedOverrides is left alone.
    overrides.clear();
    refreshRows(true);
}

bool KeyBindingsDialog::applyOverrides()
{
    // Recordings are committed first so that they are part of what is announced. If one is
    // refused, nothing is emitted and OK leaves the dialog open.
    if (!commitPendingEdits())
        return false;
    if (overrides != appliedOverrides) {
        emit shortcutsApplied(overrides);
        appliedOverrides = overrides;
    }
    updateButtonStates();
    return true;
}

void KeyBindingsDialog::acceptIfApplied()
{
    if (applyOverrides()) {
        // Set before accept, so that a commit still waiting in a timer does nothing once the
        // dialog closes.
        closing = true;
        accept();
    }
}

void KeyBindingsDialog::reject()
{
    // Must precede the base call: closing takes the focus from an edit, and the commit that
    // follows could open a message box for a cancelled recording. Working changes since the last
    // Apply are simply not emitted; those already applied stay in force.
    closing = true;
    QDialog::reject();
}
