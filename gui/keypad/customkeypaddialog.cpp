/*
 * Lets the user edit a keypad as a table with one line per grid cell and hands the result back as
 * a layout. Cell contents live in two places: a backing grid of the largest size, which outlasts
 * size changes, and the table's items and combo boxes, which hold the current edits of the visible
 * part. A size change writes the table back to the grid before rebuilding it, while a preset
 * overwrites the grid and rebuilds without writing back. The result is read from the table, so
 * cells outside the visible size are left out.
 */
#include "keypad/customkeypaddialog.h"

#include "keypad/keypad.h"
#include "settings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The table's columns.
enum Column { RowColumn = 0, ColumnColumn, LabelColumn, BehaviorColumn, TextColumn, ColumnCount };

// The behaviours as the combo box lists them, with their action values.
struct Behavior {
    const char *name;
    // Stored as the combo item's data, so the choice is found and read back by value and not by
    // list position.
    int action;
};
// The first entry doubles as the fallback that rebuildTable selects for an action not listed here.
const Behavior Behaviors[] = {
    {QT_TRANSLATE_NOOP("QObject", "Insert text"), CustomKeypadButton::InsertText},
    {QT_TRANSLATE_NOOP("QObject", "Backspace"), CustomKeypadButton::Backspace},
    {QT_TRANSLATE_NOOP("QObject", "Clear expression"), CustomKeypadButton::ClearExpression},
    {QT_TRANSLATE_NOOP("QObject", "Evaluate expression"), CustomKeypadButton::EvaluateExpression},
};

// The preset combo's items and their data.
struct Preset {
    const char *name;
    // The dialog's own preset number; presetButtons maps it to the layout number that Keypad
    // expects.
    int value;
};
const Preset Presets[] = {
    {QT_TRANSLATE_NOOP("CustomKeypadDialog", "Basic"), 0},
    {QT_TRANSLATE_NOOP("CustomKeypadDialog", "Scientific (wide)"), 1},
    {QT_TRANSLATE_NOOP("CustomKeypadDialog", "Scientific (narrow)"), 2},
};

// The label column's first width: twelve wide letters and some room.
const QString LabelColumnSample = QStringLiteral("MMMMMMMMMMMM");
constexpr int LabelColumnExtra = 24;

// Changes the editable flag alone, so a read-only cell can still be selected. A null item is
// ignored.
void setReadOnly(QTableWidgetItem *item, bool readOnly)
{
    if (!item)
        return;
    item->setFlags(readOnly ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
}

// The range goes in before the value because setValue clamps to the range in force: with a maximum
// of 10, a value of 0 would become 1.
QSpinBox *gridSpinBox(const QString &objectName, int value, int maximum, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setRange(1, maximum);
    box->setValue(value);
    return box;
}

} // namespace

CustomKeypadDialog::CustomKeypadDialog(const CustomKeypadLayout &layout, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Custom Keypad"));
    resize(860, 520);

    // The grid size, clamped to what the spin boxes offer, and the cells.
    rows = std::clamp(layout.rows, 1, int(CustomKeypadLayout::MaximumRows));
    // The stored size has to equal what the spin boxes show, as rebuildTable asserts. Clamping
    // first ensures this: a layout with 0 columns opens with 1.
    columns = std::clamp(layout.columns, 1, int(CustomKeypadLayout::MaximumColumns));
    rowsSpinBox = gridSpinBox(QStringLiteral("CustomKeypadRows"), rows, CustomKeypadLayout::MaximumRows, this);
    columnsSpinBox = gridSpinBox(QStringLiteral("CustomKeypadColumns"), columns, CustomKeypadLayout::MaximumColumns, this);
    table = new QTableWidget(this);
    table->setObjectName(QStringLiteral("CustomKeypadTable"));
    fillCells(layout);

    // The top row: grid size and presets.
    auto *top = new QGridLayout;
    auto *presetBox = new QComboBox(this);
    presetBox->setObjectName(QStringLiteral("CustomKeypadPreset"));
    for (const Preset &preset : Presets)
        presetBox->addItem(tr(preset.name), preset.value);
    presetBox->setCurrentIndex(0);
    auto *copyPreset = new QPushButton(tr("Copy Preset"), this);
    copyPreset->setObjectName(QStringLiteral("CopyKeypadPreset"));
    // Push buttons in a dialog are auto-default, so Enter could otherwise trigger this one and
    // replace the table.
    copyPreset->setAutoDefault(false);
    top->addWidget(new QLabel(tr("Rows:"), this), 0, 0);
    top->addWidget(rowsSpinBox, 0, 1);
    top->addWidget(new QLabel(tr("Columns:"), this), 0, 2);
    top->addWidget(columnsSpinBox, 0, 3);
    top->addWidget(new QLabel(tr("Preset:"), this), 0, 4);
    top->addWidget(presetBox, 0, 5);
    top->addWidget(copyPreset, 0, 6);
    top->setColumnStretch(7, 1);

    // The table of cells.
    table->setColumnCount(ColumnCount);
    table->setAlternatingRowColors(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTextElideMode(Qt::ElideRight);
    table->verticalHeader()->hide();
    QHeaderView *header = table->horizontalHeader();
    // Header sections exist once the column count is set, so the resize modes have to come after
    // it.
    header->setSectionResizeMode(RowColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ColumnColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(LabelColumn, QHeaderView::Interactive);
    header->setSectionResizeMode(BehaviorColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TextColumn, QHeaderView::Stretch);
    table->setColumnWidth(LabelColumn,
                          QFontMetrics(table->font()).horizontalAdvance(LabelColumnSample) + LabelColumnExtra);
    table->setHorizontalHeaderLabels({tr("Row"), tr("Column"), tr("Label"), tr("Behavior"), tr("Text")});

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A label or text cell shows its whole text as tool tip when elided.
    connect(table, &QTableWidget::itemChanged, this, [](QTableWidgetItem *item) {
        if ((item->column() == LabelColumn || item->column() == TextColumn) && item->toolTip() != item->text())
            item->setToolTip(item->text());
    });
    // Connected after the boxes got their first values: resizeGrid copies the table into the grid,
    // and with the table still empty it would blank the cells just loaded.
    connect(rowsSpinBox, &QSpinBox::valueChanged, this, [this](int v) { resizeGrid(v, columnsSpinBox->value()); });
    connect(columnsSpinBox, &QSpinBox::valueChanged, this, [this](int v) { resizeGrid(rowsSpinBox->value(), v); });
    connect(copyPreset, &QPushButton::clicked, this,
            [this, presetBox] { applyPreset(presetBox->currentData().toInt()); });

    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    auto *presetHint = new QLabel(tr("Click Copy Preset to replace the table with the selected layout."), this);
    presetHint->setWordWrap(true);
    column->addWidget(presetHint);
    column->addWidget(table);
    auto *editHint = new QLabel(tr("Double-click a Label or Text cell to edit it. Label is shown on the button. "
                                   "Text is inserted into the expression."),
                                this);
    editHint->setWordWrap(true);
    column->addWidget(editHint);
    column->addWidget(buttonBox);

    // Runs last because it needs the spin boxes, the filled grid and the table's columns. The
    // itemChanged connection is already in place, so the first items get their tool tips too.
    rebuildTable();
}

CustomKeypadDialog::~CustomKeypadDialog() = default;

// Starts from a new list, so earlier cells are dropped, hidden ones included. Buttons are checked
// against the maximum size and not the layout's own, so one beyond the visible size is kept and
// appears when the grid grows. If two buttons share a position, the later one wins.
void CustomKeypadDialog::fillCells(const CustomKeypadLayout &layout)
{
    cells = QList<CustomKeypadCell>(qsizetype(CustomKeypadLayout::MaximumRows) * CustomKeypadLayout::MaximumColumns);
    for (const CustomKeypadButton &button : layout.buttons) {
        if (button.row < 0 || button.row >= CustomKeypadLayout::MaximumRows || button.column < 0
            || button.column >= CustomKeypadLayout::MaximumColumns)
            continue;
        cellAt(button.row, button.column) = {button.label, button.text, button.action};
    }
}

// The row stride is the maximum column count whatever size is shown, so a cell keeps its index
// when the grid is resized. The table's line numbers use the visible column count instead; the two
// must not be mixed.
CustomKeypadCell &CustomKeypadDialog::cellAt(int row, int column)
{
    Q_ASSERT(row >= 0 && row < CustomKeypadLayout::MaximumRows && column >= 0
             && column < CustomKeypadLayout::MaximumColumns);
    return cells[qsizetype(row) * CustomKeypadLayout::MaximumColumns + column];
}

// Fills the table from the grid and overwrites edits not yet saved by keepTableCells. Callers must
// first bring the spin boxes and the stored size into line.
void CustomKeypadDialog::rebuildTable()
{
    const int r = rowsSpinBox->value();
    const int c = columnsSpinBox->value();
    Q_ASSERT(r == rows && c == columns);
    Q_ASSERT(cells.size() == qsizetype(CustomKeypadLayout::MaximumRows) * CustomKeypadLayout::MaximumColumns);
    table->setRowCount(r * c);
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            const int d = i * c + j;
            const CustomKeypadCell &cell = cellAt(i, j);
            auto *rowItem = new QTableWidgetItem(QString::number(i + 1));
            setReadOnly(rowItem, true);
            // The table takes ownership of the item and deletes the one it replaces, so item
            // pointers must not be kept across a rebuild.
            table->setItem(d, RowColumn, rowItem);
            auto *columnItem = new QTableWidgetItem(QString::number(j + 1));
            setReadOnly(columnItem, true);
            table->setItem(d, ColumnColumn, columnItem);
            table->setItem(d, LabelColumn, new QTableWidgetItem(cell.label));

            auto *behavior = new QComboBox(table);
            for (const Behavior &b : Behaviors)
                behavior->addItem(QCoreApplication::translate("QObject", b.name), b.action);
            // findData gives -1 for an unknown action, which becomes index 0, the Insert text
            // entry.
            behavior->setCurrentIndex(std::max(0, behavior->findData(cell.action)));
            table->setCellWidget(d, BehaviorColumn, behavior);

            auto *textItem = new QTableWidgetItem(cell.text);
            setReadOnly(textItem, cell.action != CustomKeypadButton::InsertText);
            table->setItem(d, TextColumn, textItem);

            // Only an Insert text cell's text is editable; the text stays.
            connect(behavior, &QComboBox::currentIndexChanged, this, [this, behavior, d] {
                setReadOnly(table->item(d, TextColumn),
                            behavior->currentData().toInt() != CustomKeypadButton::InsertText);
            });
        }
    }
}

// Returns the visible cells in table line order. The stored size must still describe the table as
// it was built. A missing item leaves its string empty.
QList<CustomKeypadCell> CustomKeypadDialog::tableCells() const
{
    QList<CustomKeypadCell> result(qsizetype(rows) * columns);
    for (int d = 0; d < result.size(); ++d) {
        if (const QTableWidgetItem *item = table->item(d, LabelColumn))
            result[d].label = item->text();
        if (const QTableWidgetItem *item = table->item(d, TextColumn))
            result[d].text = item->text();
        // The behavior column has no item; its value exists just in the combo box placed over the
        // cell.
        const auto *behavior = qobject_cast<const QComboBox *>(table->cellWidget(d, BehaviorColumn));
        result[d].action = behavior ? behavior->currentData().toInt() : CustomKeypadButton::InsertText;
    }
    return result;
}

// Copies from the table's stride to the grid's. Cells outside the visible size are not touched.
void CustomKeypadDialog::keepTableCells()
{
    const QList<CustomKeypadCell> shown = tableCells();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cellAt(row, column) = shown[qsizetype(row) * columns + column];
}

void CustomKeypadDialog::resizeGrid(int newRows, int newColumns)
{
    Q_ASSERT(newRows >= 1 && newRows <= CustomKeypadLayout::MaximumRows);
    Q_ASSERT(newColumns >= 1 && newColumns <= CustomKeypadLayout::MaximumColumns);
    // The edits in the table go into the grid before the table shows
    // another part of it; the cells it no longer shows stay in the grid.
    keepTableCells();
    rows = newRows;
    columns = newColumns;
    rebuildTable();
}

CustomKeypadLayout CustomKeypadDialog::presetButtons(int preset)
{
    // Maps the dialog's numbers to Keypad's: Basic (0) asks for layout 1, wide (1) for layout 0
    // and narrow (2) for layout 2. Other values are treated as Basic.
    const int layout = preset == 1 ? 0 : preset == 2 ? 2 : 1;
    CustomKeypadLayout result;
    const QList<Keypad::CustomButton> buttons =
        Keypad::presetButtons(layout, Settings::radixCharacter(), &result.rows, &result.columns);
    for (const Keypad::CustomButton &b : buttons)
        result.buttons.append({b.row, b.column, b.label, b.text, b.action});
    return result;
}

// Discards the table's edits and the hidden cells; keepTableCells is deliberately not part of this
// path.
void CustomKeypadDialog::applyPreset(int preset)
{
    const CustomKeypadLayout layout = presetButtons(preset);
    {
        // The spin boxes follow without resizing the grid.
        const QSignalBlocker rowsBlocker(rowsSpinBox);
        // Without the blockers each setValue that changes a box would run resizeGrid and rebuild
        // the table from the old cells.
        const QSignalBlocker columnsBlocker(columnsSpinBox);
        rowsSpinBox->setValue(layout.rows);
        columnsSpinBox->setValue(layout.columns);
    }
    // Set by hand because the blocked signals no longer do it, and before rebuildTable, which
    // compares them with the spin boxes.
    rows = layout.rows;
    columns = layout.columns;
    fillCells(layout);
    rebuildTable();
}

// Reads the table and not the grid, because the grid lacks edits made since the last resize or
// preset.
CustomKeypadLayout CustomKeypadDialog::buttons() const
{
    CustomKeypadLayout layout;
    layout.rows = rowsSpinBox->value();
    layout.columns = columnsSpinBox->value();
    const QList<CustomKeypadCell> current = tableCells();
    for (int i = 0; i < layout.rows; ++i) {
        for (int j = 0; j < layout.columns; ++j) {
            const qsizetype d = qsizetype(i) * layout.columns + j;
            if (d >= current.size())
                continue;
            const CustomKeypadCell &cell = current[d];
            // A blank cell that inserts text does nothing, so it yields no button. A blank cell
            // with another action, such as Backspace, is kept.
            if (cell.label.isEmpty() && cell.text.isEmpty() && cell.action == CustomKeypadButton::InsertText)
                continue;
            layout.buttons.append({i, j, cell.label, cell.text, cell.action});
        }
    }
    return layout;
}
