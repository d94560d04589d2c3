// The modal editor of the user-defined keypad.
//
// The dialog shows the keypad as a grid of up to 20 × 20 cells, one table row
// per cell (row-major: table row d is grid cell (d / columns, d % columns)),
// in which the user sets each cell's label, behaviour and inserted text. The
// spin boxes resize the grid keeping the overlapping cells; "Copy Preset"
// replaces the whole grid with one of the three standard layouts.
//
// Invariants: whenever the table is rebuilt, `rows` and `columns` equal the
// two spin boxes' values and `cells` holds rows × columns cells. The dialog
// works on its own copy of the layout, reads no file and writes no setting:
// a cancelled dialog changes nothing. Nothing is validated beyond the spin
// box range (a label without a text, or a text without a label, is kept).
// GUI thread only.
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

    // The edited keypad: the spin boxes' grid size and every cell that is not
    // empty, in row-major order.
    CustomKeypadLayout buttons() const;
    // A standard layout as a custom one: 1 wide scientific, 2 narrow
    // scientific, any other value basic; the radix character in force now.
    static CustomKeypadLayout presetButtons(int preset);

private:
    void rebuildTable();
    // The table's cells for the stored grid size, with the user's edits.
    QList<CustomKeypadCell> tableCells() const;
    // A new grid keeping the overlapping cells.
    void resizeGrid(int newRows, int newColumns);
    // Replaces the grid with a preset, without a question.
    void applyPreset(int preset);
    // Fills `cells` for a rows × columns grid from the layout's in-range buttons.
    void fillCells(const CustomKeypadLayout &layout);

    QSpinBox *rowsSpinBox = nullptr;
    QSpinBox *columnsSpinBox = nullptr;
    QTableWidget *table = nullptr;
    QList<CustomKeypadCell> cells;
    int rows = 1;
    int columns = 1;
};
