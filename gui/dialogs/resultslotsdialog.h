// The result slots dialog: the formats of a calculation's result lines, the
// main line and up to four extra lines, each with a notation and a number of
// decimal places (automatic or 0 to 50).
//
// It works in one of two modes. Built for the settings, it edits the global
// line formats as the Settings record holds them and, on OK, emits
// linesChosen; the caller writes chosenLines into the record (the window
// through its settings side, with settingsLineFields). Built for one history
// entry, it edits a copy of the entry's context; the caller reads
// entryContext after acceptance. Neither mode writes a setting.
//
// Invariants: the main line is always enabled; a row's complex form is
// carried through unchanged (the dialog has no control for it); a notation
// that no item carries shows and is saved as automatic decimal ('g').
// Errors: none; Cancel leaves settings and entry as they were.
#pragma once

#include "historyentry.h"
#include "settings.h"

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

class ResultSlotsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RowCount = 5;

    // One result line: notation letter (0 none), precision (-1 automatic),
    // complex form letter, whether it is shown.
    struct Row {
        char notation = 0;
        int precision = -1;
        char complexForm = 'r';
        bool enabled = true;
    };
    using Lines = std::array<Row, RowCount>;

    // The fields of the Settings record that hold one line, row 0 the main
    // line (which has no switches: null there).
    struct LineFields {
        char Settings::*type;
        int Settings::*precision;
        char Settings::*complexForm;
        bool Settings::*enabled;
        bool Settings::*complexEnabled;
    };
    static const std::array<LineFields, RowCount> &settingsLineFields();

    // The global line formats of record, titled "Notation & Precision".
    explicit ResultSlotsDialog(const Settings &record, QWidget *parent = nullptr);
    // The line formats of one history entry's context.
    ResultSlotsDialog(const QString &title, const HistoryEntryContext &context, QWidget *parent = nullptr);

    // base with the dialog's lines written in: the main slot, complex numbers
    // on, and the enabled extra lines in order as the extra slots.
    HistoryEntryContext entryContext(const HistoryEntryContext &base) const;
    // The lines as read, and after OK as chosen; row 0 is always enabled.
    const Lines &chosenLines() const { return rows; }

    // The widgets of a row (0 the main line), for the tests.
    QCheckBox *enabledBox(int row) const { return rowWidgets.at(row).enabled; }
    QComboBox *notationBox(int row) const { return rowWidgets.at(row).notation; }
    QCheckBox *autoBox(int row) const { return rowWidgets.at(row).automatic; }
    QSpinBox *precisionBox(int row) const { return rowWidgets.at(row).precision; }

signals:
    // OK in the settings mode: chosenLines holds the lines to write.
    void linesChosen();

private:
    struct RowWidgets {
        QCheckBox *enabled = nullptr;
        QComboBox *notation = nullptr;
        QCheckBox *automatic = nullptr;
        QSpinBox *precision = nullptr;
    };

    void buildLayout(const QString &title);
    void buildRowsGrid();
    QLabel *createHeaderLabel(const QString &text);
    QComboBox *createNotationComboBox();
    void loadRowsFromSettings(const Settings &record);
    void loadRowsFromContext(const HistoryEntryContext &context);
    void updateWidgetsFromRows();
    void updateRowEnabledState(int row, bool checked);
    void readRowsAndAccept();

    QWidget *container = nullptr;
    bool editsSettings = false;
    Lines rows{};
    std::array<RowWidgets, RowCount> rowWidgets{};
};
