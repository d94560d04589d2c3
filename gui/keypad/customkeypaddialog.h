// The modal editor of the user-defined keypad.
//
// The dialog shows the keypad as a grid of up to 20 × 20 cells, one table row
// per cell (row-major: table row d is grid cell (d / columns, d % columns)),
// in which the user sets each cell's label, behaviour and inserted text. The
// spin boxes change how much of the grid shows; "Copy Preset" replaces the
// whole grid with one of the three standard layouts.
//
// The dialog keeps every cell of the full 20 × 20 grid that it was given or
// that the user edited, shown or not, until it closes: a grid size on its
// way to another (typing 20 passes through 2) or a shrink followed by a
// growth hides cells and shows them again, it never empties them. Only the
// cells of the grid shown when OK is pressed are returned.
//
// Invariants: whenever the table is rebuilt, `rows` and `columns` equal the
// two spin boxes' values, the table shows rows × columns cells, and `cells`
// always holds the whole grid (MaximumRows × MaximumColumns, index
// row × MaximumColumns + column). The dialog works on its own copy of the
// layout, reads no file and writes no setting: a cancelled dialog changes
// nothing. Nothing is validated beyond the spin box range (a label without a
// text, or a text without a label, is kept). GUI thread only.
#pragma once

#include "customkeypad.h"

#include <QDialog>
#include <QList>
#include <QString>

class QSpinBox;
class QTableWidget;

// One cell of the grid as the dialog edits it; empty with action InsertText
// when new.
struct CustomKeypadCell {
    QString label;
    QString text;
    int action = CustomKeypadButton::InsertText;

    friend bool operator==(const CustomKeypadCell &, const CustomKeypadCell &) = default;
};

class CustomKeypadDialog : public QDialog
{
    Q_OBJECT

public:
    CustomKeypadDialog(const CustomKeypadLayout &layout, QWidget *parent);
    ~CustomKeypadDialog() override;

    // The edited keypad: the spin boxes' grid size and every cell inside it
    // that is not empty, in row-major order.
    CustomKeypadLayout buttons() const;
    // A standard layout as a custom one: 1 wide scientific, 2 narrow
    // scientific, any other value basic; the radix character in force now.
    static CustomKeypadLayout presetButtons(int preset);

private:
    // The table anew: the rows × columns cells of the kept grid.
    void rebuildTable();
    // The table's cells (rows × columns, row-major), with the user's edits.
    QList<CustomKeypadCell> tableCells() const;
    // Keeps the table's cells, with the user's edits, in the whole grid.
    void keepTableCells();
    // Shows a newRows × newColumns part of the grid; hidden cells are kept.
    void resizeGrid(int newRows, int newColumns);
    // Replaces the grid with a preset, without a question.
    void applyPreset(int preset);
    // Empties the whole grid and writes the layout's buttons into it; the
    // buttons outside the 20 × 20 grid are dropped.
    void fillCells(const CustomKeypadLayout &layout);
    // The kept cell of grid cell (row, column).
    CustomKeypadCell &cellAt(int row, int column);

    QSpinBox *rowsSpinBox = nullptr;
    QSpinBox *columnsSpinBox = nullptr;
    QTableWidget *table = nullptr;
    // The whole grid, shown or not.
    QList<CustomKeypadCell> cells;
    int rows = 1;
    int columns = 1;
};
