/*
 * Edits the formats of the result lines through an array of plain rows that stands between the
 * data and the widgets. Each constructor builds the layout, loads the rows from its source and
 * pushes them into the widgets. While the dialog is open, toggles only enable or disable controls;
 * the rows change when OK runs readRowsAndAccept. After that, chosenLines or entryContext gives
 * the result.
 */
#include "resultslotsdialog.h"

#include "settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The notations the combo offers: name (context "QObject") and letter. A
// separator follows the decimal notations.
struct NotationItem {
    const char *name;
    char letter;
};
// QT_TRANSLATE_NOOP only marks the names for translation. createNotationComboBox translates them
// at run time and must use the same context, "QObject".
constexpr NotationItem decimalNotations[] = {
    {QT_TRANSLATE_NOOP("QObject", "Automatic decimal"), 'g'},
    {QT_TRANSLATE_NOOP("QObject", "Fixed-point decimal"), 'f'},
    {QT_TRANSLATE_NOOP("QObject", "Engineering decimal"), 'n'},
    {QT_TRANSLATE_NOOP("QObject", "Scientific decimal"), 'e'},
};
constexpr NotationItem otherNotations[] = {
    {QT_TRANSLATE_NOOP("QObject", "Rational"), 'r'},
    {QT_TRANSLATE_NOOP("QObject", "Binary"), 'b'},
    {QT_TRANSLATE_NOOP("QObject", "Octal"), 'o'},
    {QT_TRANSLATE_NOOP("QObject", "Hexadecimal"), 'h'},
    {QT_TRANSLATE_NOOP("QObject", "Sexagesimal"), 's'},
};

// The row labels, main line first.
constexpr const char *rowLabels[ResultSlotsDialog::RowCount] = {
    QT_TRANSLATE_NOOP("ResultSlotsDialog", "Main Line"), QT_TRANSLATE_NOOP("ResultSlotsDialog", "Extra Line #1"),
    QT_TRANSLATE_NOOP("ResultSlotsDialog", "Extra Line #2"), QT_TRANSLATE_NOOP("ResultSlotsDialog", "Extra Line #3"),
    QT_TRANSLATE_NOOP("ResultSlotsDialog", "Extra Line #4"),
};

// The Settings fields of one result line; the main line has no enabled
// flag (always shown) and no complex-enabled flag.
constexpr std::array<ResultSlotsDialog::LineFields, ResultSlotsDialog::RowCount> lineFields = {{
    {&Settings::mainType, &Settings::mainPrecision, &Settings::mainComplexForm, nullptr, nullptr},
    {&Settings::secondaryType, &Settings::secondaryPrecision, &Settings::secondaryComplexForm,
     &Settings::secondaryEnabled, &Settings::secondaryComplexEnabled},
    {&Settings::tertiaryType, &Settings::tertiaryPrecision, &Settings::tertiaryComplexForm,
     &Settings::tertiaryEnabled, &Settings::tertiaryComplexEnabled},
    {&Settings::quaternaryType, &Settings::quaternaryPrecision, &Settings::quaternaryComplexForm,
     &Settings::quaternaryEnabled, &Settings::quaternaryComplexEnabled},
    {&Settings::quinaryType, &Settings::quinaryPrecision, &Settings::quinaryComplexForm,
     &Settings::quinaryEnabled, &Settings::quinaryComplexEnabled},
}};

// The precision a spin box shows for an automatic one.
constexpr int ShownAutomaticPrecision = 8;

// The enabled flag has no place in a slot: an extra line counts as enabled by being in the
// context's list.
ResultSlot slotOf(const ResultSlotsDialog::Row &row)
{
    ResultSlot slot;
    slot.notation = row.notation;
    slot.precision = row.precision;
    slot.complexForm = row.complexForm;
    return slot;
}

} // namespace

ResultSlotsDialog::ResultSlotsDialog(const Settings &record, QWidget *parent)
    : QDialog(parent), editsSettings(true)
{
    buildLayout(tr("Notation & Precision"));
    loadRowsFromSettings(record);
    updateWidgetsFromRows();
    // The sizes are frozen last, once the rows are built and filled, and the container goes first
    // because the dialog's own hint depends on it.
    container->setFixedSize(container->sizeHint());
    setFixedSize(sizeHint());
}

ResultSlotsDialog::ResultSlotsDialog(const QString &title, const HistoryEntryContext &context, QWidget *parent)
    : QDialog(parent), editsSettings(false)
{
    buildLayout(title);
    loadRowsFromContext(context);
    updateWidgetsFromRows();
    container->setFixedSize(container->sizeHint());
    setFixedSize(sizeHint());
}

void ResultSlotsDialog::buildLayout(const QString &title)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    // The container must exist before buildRowsGrid, which makes it the parent of the grid and its
    // widgets.
    container = new QWidget(this);
    buildRowsGrid();
    layout->addWidget(container);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through readRowsAndAccept rather than straight to accept, so that the rows hold the
    // user's choices before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &ResultSlotsDialog::readRowsAndAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QLabel *ResultSlotsDialog::createHeaderLabel(const QString &text)
{
    auto *label = new QLabel(text, container);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

QComboBox *ResultSlotsDialog::createNotationComboBox()
{
    auto *combo = new QComboBox(container);
    for (const NotationItem &item : decimalNotations)
        combo->addItem(QCoreApplication::translate("QObject", item.name), QString(QLatin1Char(item.letter)));
    // The separator takes up an index of its own: with four decimal notations it is item 4 and
    // "Rational" is item 5. Items are therefore found by their letter, stored as a string in the
    // item data, and not by table position.
    combo->insertSeparator(combo->count());
    for (const NotationItem &item : otherNotations)
        combo->addItem(QCoreApplication::translate("QObject", item.name), QString(QLatin1Char(item.letter)));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}

void ResultSlotsDialog::buildRowsGrid()
{
    auto *grid = new QGridLayout(container);
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);

    grid->addWidget(createHeaderLabel(tr("Result Line")), 0, 0);
    grid->addWidget(createHeaderLabel(tr("Enabled")), 0, 1);
    grid->addWidget(createHeaderLabel(tr("Notation")), 0, 2);
    grid->addWidget(createHeaderLabel(tr("Decimal Places")), 0, 3);

    // Grid row 0 holds the headers, so line n sits in grid row n + 1.
    for (int row = 0; row < RowCount; ++row) {
        RowWidgets &w = rowWidgets[row];
        grid->addWidget(new QLabel(tr(rowLabels[row]), container), row + 1, 0);

        // The main line is always shown: its box is checked and fixed.
        w.enabled = new QCheckBox(container);
        w.enabled->setChecked(row == 0);
        w.enabled->setEnabled(row != 0);
        grid->addWidget(w.enabled, row + 1, 1, Qt::AlignCenter);

        w.notation = createNotationComboBox();
        grid->addWidget(w.notation, row + 1, 2);

        auto *places = new QWidget(container);
        auto *placesLayout = new QHBoxLayout(places);
        placesLayout->setContentsMargins(0, 0, 0, 0);
        w.automatic = new QCheckBox(tr("Auto"), places);
        w.precision = new QSpinBox(places);
        w.precision->setRange(0, 50);
        placesLayout->addWidget(w.automatic);
        placesLayout->addWidget(w.precision);
        grid->addWidget(places, row + 1, 3);

        // The row number is captured by value, since the loop variable is gone when the signal
        // arrives.
        connect(w.enabled, &QCheckBox::toggled, this, [this, row](bool checked) { updateRowEnabledState(row, checked); });
        connect(w.automatic, &QCheckBox::toggled, this, [this, row](bool checked) {
            // The spin box is usable only when its line is enabled and "Auto" is off, the same
            // rule as in updateRowEnabledState and updateWidgetsFromRows.
            const RowWidgets &r = rowWidgets.at(row);
            r.precision->setEnabled(r.enabled->isChecked() && !checked);
        });
    }
}

const std::array<ResultSlotsDialog::LineFields, ResultSlotsDialog::RowCount> &ResultSlotsDialog::settingsLineFields()
{
    return lineFields;
}

void ResultSlotsDialog::loadRowsFromSettings(const Settings &record)
{
    const Settings *s = &record;
    for (int row = 0; row < RowCount; ++row) {
        const LineFields &f = lineFields[row];
        rows[row].notation = s->*f.type;
        rows[row].precision = s->*f.precision;
        rows[row].complexForm = s->*f.complexForm;
        // The main line has a null member pointer here, which must not be dereferenced; it counts
        // as enabled.
        rows[row].enabled = f.enabled ? s->*f.enabled : true;
    }
}

void ResultSlotsDialog::loadRowsFromContext(const HistoryEntryContext &context)
{
    rows[0] = Row{context.main.notation, context.main.precision, context.main.complexForm, true};
    for (int row = 1; row < RowCount; ++row) {
        // Row n takes extra slot n - 1. With two extra slots, rows 1 and 2 are filled from them,
        // while rows 3 and 4 get the disabled default.
        if (context.extra.size() >= row) {
            const ResultSlot &slot = context.extra.at(row - 1);
            rows[row] = Row{slot.notation, slot.precision, slot.complexForm, true};
        } else {
            rows[row] = Row{0, -1, 'r', false};
        }
    }
}

void ResultSlotsDialog::updateWidgetsFromRows()
{
    for (int row = 0; row < RowCount; ++row) {
        const Row &r = rows.at(row);
        const RowWidgets &w = rowWidgets.at(row);
        w.enabled->setChecked(row == 0 || r.enabled);

        // The item carrying the letter, else automatic decimal.
        int index = r.notation ? w.notation->findData(QString(QLatin1Char(r.notation)), Qt::UserRole,
                                                      Qt::MatchExactly | Qt::MatchCaseSensitive)
                               : -1;
        if (index < 0)
            index = w.notation->findData(QStringLiteral("g"));
        w.notation->setCurrentIndex(index);

        w.automatic->setChecked(r.precision < 0);
        // The 8 is only a starting value for a user who unticks "Auto"; while that stays ticked,
        // OK saves -1. Other values are clamped to the box's range, so 60 would show as 50.
        w.precision->setValue(r.precision < 0 ? ShownAutomaticPrecision : r.precision);

        // Set directly because toggled fires only on a change: an extra row that starts unchecked
        // and stays so sends no signal, and its controls would remain usable.
        const bool enabled = w.enabled->isChecked();
        w.notation->setEnabled(enabled);
        w.automatic->setEnabled(enabled);
        w.precision->setEnabled(enabled && !w.automatic->isChecked());
    }
}

// Runs when a line's box is toggled. Re-enabling a line leaves the spin box disabled if "Auto" is
// still ticked.
void ResultSlotsDialog::updateRowEnabledState(int row, bool checked)
{
    Q_ASSERT(row >= 0 && row < RowCount);
    const RowWidgets &w = rowWidgets.at(row);
    w.notation->setEnabled(checked);
    w.automatic->setEnabled(checked);
    w.precision->setEnabled(checked && !w.automatic->isChecked());
}

// Copies the widgets back into the rows, leaving complexForm as loaded because no widget shows it.
void ResultSlotsDialog::readRowsAndAccept()
{
    for (int row = 0; row < RowCount; ++row) {
        Row &r = rows[row];
        const RowWidgets &w = rowWidgets.at(row);
        r.enabled = row == 0 || w.enabled->isChecked();
        const QString data = w.notation->currentData().toString();
        // An item without data would give notation 0, which means none.
        r.notation = data.isEmpty() ? char(0) : data.at(0).toLatin1();
        r.precision = w.automatic->isChecked() ? -1 : w.precision->value();
    }
    // Emitted after all rows are read and before accept, so a directly connected receiver already
    // finds the new lines in chosenLines.
    if (editsSettings)
        emit linesChosen();
    accept();
}

// Starts from a copy of base so that fields the dialog does not edit survive. Before OK, the rows
// still hold the lines as loaded.
HistoryEntryContext ResultSlotsDialog::entryContext(const HistoryEntryContext &base) const
{
    HistoryEntryContext context = base;
    context.main = slotOf(rows.at(0));
    context.complexNumbers = true;
    // Without this the chosen lines would be added after the slots that base already has.
    context.extra.clear();
    // Disabled lines leave no gap: with only rows 1 and 3 enabled, row 3 becomes the second extra
    // slot, and a dialog opened on the result shows it as row 2.
    for (int row = 1; row < RowCount; ++row)
        if (rows.at(row).enabled)
            context.extra.append(slotOf(rows.at(row)));
    return context;
}
