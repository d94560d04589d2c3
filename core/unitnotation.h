// Unit notation: unit expressions written with unit names rewritten, for
// display, with unit symbols ("kilometre/hour" -> "km/h", "metre*metre" -> "m²").
//
// The module rewrites text only; it never evaluates an expression. A term is
// a maximal run of unit-name characters (letters, digits, "_", "°", "µ", "º",
// "Ω", "˚", "′", "″" and the superscript digits and signs); everything else
// (operators, blanks, brackets) is copied unchanged, and so is any term it
// does not recognise. A term may end in a superscript exponent, which is
// carried over. In a compound expression (with "*", "·", "×" or "/") the
// degree, arcminute and arcsecond are written "deg", "arcmin" and "arcsec",
// and repeated terms are merged into powers unless the expression has
// parentheses.
//
// Invariants: only registered unprefixed spellings whose value equals their
// unit's value get the unit's symbol; prefixes are recognised by their full
// names only, so a symbolic term ("km") is never rewritten again.
//
// Error discipline: none needed; every function answers with text.
//
// State: a cache of the symbols of unprefixed spellings on each thread,
// filled on first use of each spelling and never cleared, so that any number
// of threads may write notations at once.
#pragma once

#include <QChar>
#include <QString>

namespace UnitNotation {

// The whole expression written with symbols; an empty one unchanged.
QString symbolicUnitExpression(const QString &expression);
// One term (prefix name, unit spelling, optional superscript exponent) with
// symbols; the trimmed term when it is not recognised.
QString unitTermToSymbol(const QString &term);
// The symbol of the unit of a registered unprefixed spelling, empty otherwise.
QString unprefixedUnitSymbol(const QString &spelling);
// Repeated terms merged into powers ("N m / s / s" -> "N·m/s²"); unchanged
// when nothing repeats or the expression has parentheses.
QString mergeRepeatedTerms(const QString &expression);
// Where the trailing run of superscript characters of term begins; the
// length when there is none.
int superscriptSuffixStart(const QString &term);
// The integer value of the trailing superscript exponent of term: 1 (found
// false) when there is none, 0 (found false) when it cannot be read; on
// success *found is true and *baseLength is where the exponent begins.
int parseSuperscriptExponent(const QString &term, int *baseLength, bool *found);
// n in superscript digits for n > 1; empty for 1 and below.
QString superscriptNumber(int n);

} // namespace UnitNotation
