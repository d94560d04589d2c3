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
// A constant's symbol, which its name gives in parentheses at its end
// ("electron mass (mₑ)"), can also be typed in ASCII: constantSymbolSpellings
// lists the ways ("m_e") the constant lists search for it.
//
// Pure functions; nothing fails: every record has both texts, and a name
// without a symbol has no spellings.
#pragma once

#include "constants.h"

#include <QString>
#include <QStringList>

// The text inserted for the constant: "π" or "e" for the catalogue's
// mathematical π and e without unit, the value alone without unit, else the
// value, a no-break space (U+00A0) and the unit in square brackets.
QString constantInsertText(const Constants::Constant &constant);
// The constant's unit text exactly as the catalogue stores it (empty for a
// dimensionless constant).
QString constantUnitText(const Constants::Constant &constant);
// The ASCII spellings of the symbol that the name ends with in parentheses
// (the part before a comma when the parentheses hold more, as in
// "(n₀, 273.15 K, 100 kPa)"; a part of at most 8 characters without spaces):
// a subscript run after "_", a superscript run after "^", a Greek letter by
// its name, "ℏ" as "hbar", a trailing "∞" as "_inf", "·" as "*"
// ("mₑ·c²" → "m_e*c^2", "μ₀" → "mu_0", "α⁻¹" → "alpha^-1"); then the usual
// longer spelling of a symbol the catalogue writes short ("k" of the
// Boltzmann constant as "k_B"). None when the name ends in no symbol, the
// symbol is plain ASCII already or holds a character without an ASCII
// spelling ("p°").
QStringList constantSymbolSpellings(const QString &name);
