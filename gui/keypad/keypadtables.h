// The static tables behind the keypad: the standard buttons in their
// creation order and the cells of the three standard grids. Keypad's own
// static lookups (keypad.h) read them; the keypad widget builds its standard
// buttons from standardButtonTable. Pure data, built on each call; any
// thread.
#pragma once

#include <QList>
#include <QString>

#include "keypad/keypad.h"

// One cell of a standard grid.
struct KeypadCell {
    int button; // a Keypad::Button value
    int row;
    int column;
};

// One entry of the standard button table. The DecimalSeparator entry holds
// the fixed label ","; a keypad shows the radix character instead.
struct StandardButtonEntry {
    QString label;
    Keypad::Button button;
    bool large; // uses the larger font
};

// The cells of layout 0 (wide), 1 (basic) or 2 (narrow), row by row and left
// to right; empty for any other layout.
QList<KeypadCell> standardLayoutCells(int layout);
// The 40 standard buttons in creation order.
QList<StandardButtonEntry> standardButtonTable();
