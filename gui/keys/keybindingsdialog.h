// The "Keyboard Shortcuts" dialog: one row per bindable action, grouped by
// category, where the user records a custom shortcut, disables an action's
// shortcut or restores its default.
//
// The dialog works on a copy of the overrides (`overrides`); every recording
// is checked (invalid, reserved key, conflict with another action) before it
// changes that copy. `shortcutsApplied` is the only output: emitted by Apply
// and OK when the working overrides differ from those last emitted. The
// dialog never writes settings itself.
//
// Invariants: the working overrides never hold an entry equal to the
// action's defaults; a row's `committedSequence` is what its edit showed
// after the last refresh or commit, so an edit that differs holds an
// uncommitted recording. Refused recordings are told in a message box and
// leave the overrides unchanged. GUI thread only; texts in the context
// "KeyBindingsDialog".
#pragma once

#include "keybindings.h"

#include <QDialog>
#include <QKeySequence>
#include <QList>
#include <QMap>
#include <QString>
#include <QToolButton>

#include <optional>

class QAction;
class QDialogButtonBox;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// A row's options button: a menu without the menu arrow.
class ShortcutOptionsButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;
};

class KeyBindingsDialog : public QDialog
{
    Q_OBJECT

public:
    KeyBindingsDialog(const QList<KeyBindings::Action> &actions, const KeyBindings::Overrides &overrides,
                      QWidget *parent);
    ~KeyBindingsDialog() override;

    // Commits pending recordings and emits the overrides when they changed;
    // false when a recording was refused.
    bool applyOverrides();
    // Validates and stores one action's new shortcut list, after asking
    // about conflicts; false when refused or cancelled.
    bool assignShortcut(const QString &id, const QList<QKeySequence> &sequences);
    // Commits the row's recording; false when it was refused.
    bool commitRow(const QString &id);
    // Commits every row in id order; false at the first refusal.
    bool commitPendingEdits();
    // The working overrides.
    const KeyBindings::Overrides &currentOverrides() const { return overrides; }

    void reject() override;

signals:
    void shortcutsApplied(const KeyBindings::Overrides &overrides);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row
    {
        QKeySequenceEdit *edit = nullptr;
        QAction *disableAction = nullptr;
        QAction *restoreAction = nullptr;
        QKeySequence committedSequence;
    };

    void buildRow(const KeyBindings::Action &action, QTreeWidgetItem *categoryItem, QWidget *&previous);
    // Puts every row back to the model's state; `force` also discards
    // uncommitted recordings.
    void refreshRows(bool force);
    void updateButtonStates();
    void updatePlaceholder(const QString &id);
    void filter();
    void focusRow(const QString &id);
    std::optional<KeyBindings::Action> actionById(const QString &id) const;
    QList<QKeySequence> effectiveShortcuts(const KeyBindings::Action &action) const;
    bool hasPendingRecording() const;
    void disableShortcut(const QString &id);
    void restoreDefault(const QString &id);
    void restoreAll();
    void acceptIfApplied();

    QList<KeyBindings::Action> actions;
    KeyBindings::Overrides overrides;
    KeyBindings::Overrides appliedOverrides;
    QMap<QString, QTreeWidgetItem *> itemsById;
    QMap<QString, Row> rows;
    QLineEdit *searchEdit = nullptr;
    QTreeWidget *actionTree = nullptr;
    QLabel *hintLabel = nullptr;
    QPushButton *restoreAllButton = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
    bool updating = false;
    bool closing = false;
};
