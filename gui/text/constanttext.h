// The texts of a catalogue constant that the constant lists and the editor's
// constant search hand on: the text inserted into the editor and the unit
// text that is shown and searched.
//
// The inserted text keeps the value exactly as the catalogue stores it: every
// digit and '.' as the radix character, whatever the display radix (the
// editor puts its own radix character in when it inserts). A dimensionless
// mathematical constant whose value is the catalogue's π or e is inserted as
// its symbol, so that the expression keeps full precision.
//
// Pure functions; nothing fails: every record has both texts.
#pragma once

#include "constants.h"

#include <QString>

// The text inserted for the constant: "π" or "e" for the catalogue's
// mathematical π and e without unit, the value alone without unit, else the
// value, a no-break space (U+00A0) and the unit in square brackets.
QString constantInsertText(const Constants::Constant &constant);
// The constant's unit text exactly as the catalogue stores it (empty for a
// dimensionless constant).
QString constantUnitText(const Constants::Constant &constant);
