// Expression display form: the way expression and result texts are shown in
// the history. Digit groups and the style's radix character in every number,
// "π" for "pi", root and sum signs, one space around the four arithmetic
// operators, compact unit expressions inside "[" "]", a no-break space
// (U+00A0) that keeps a number with its bracketed unit, and exponents written
// as " × 10" with superscript digits.
//
// Invariants: every function maps a text to a new text and keeps no state;
// the texts are read by hand-written passes.
// The operator spacing scans only where it must: a text whose operators
// already stand as it writes them comes back at once, and a text of plain
// decimal literals, names, parentheses and signs is respaced in one pass by
// the same rules; everything else goes through the scanner.
// Error discipline: nothing fails; a text that does not fit a rule comes back
// unchanged, and a scan whose token positions do not fit the text leaves the
// operator spacing without effect. Any thread may format texts.
#pragma once

#include "evalcontext.h"

#include <QRegularExpression>
#include <QString>

namespace ExpressionDisplay {

// The whole display form: groupDigitsInText on every literal, pi spellings,
// root and sum signs, operator spacing, compact units, digit-unit joining and
// no-break spaces before unit brackets, in this order; numbers grouped under
// the context's number-format style.
QString format(const QString &text, const EvalContext &context);
// Mathematical pi letters and the free-standing word "pi" become "π".
QString replacePiSpellings(const QString &text);
// " + ", " − ", " × ", " · ", " / " between operands; compact inside units.
QString spaceBinaryOperators(const QString &text, const EvalContext &context);
// No white space around "·", "×" and "/" inside brackets and in each
// conversion target after a "→".
QString compactUnitOperators(const QString &text);
// "2 * [m]" to "2", U+00A0, "[m]".
QString joinDigitAndUnit(const QString &text);
// A no-break space between a number literal and a following "[".
QString insertNoBreakSpaceBeforeUnit(const QString &text);
// The text (trailing white space ignored) ends with one whole number literal.
bool endsWithNumberLiteral(const QString &text);
// Position of the first "→" (length 1), else of the first "->" (length 2), else -1.
int conversionTargetIndex(const QString &text, int *length = nullptr);
// Brackets around each bare unit conversion target when the interpreted text
// has them. A conversion target ends at the next conversion arrow, at a
// comment, or at the ")", "]", "}" or ";" that closes or divides the group
// holding the conversion: "2 · (3 [m] → cm)" becomes "2 · (3 [m] → [cm])".
QString bracketConversionTarget(const QString &text, const QString &interpretedText);

} // namespace ExpressionDisplay

namespace NumberFormatting {

// "1.5e-7" to "1.5 × 10⁻⁷"; "2E+03" to "2 × 10⁰³" (leading zeros kept);
// literals with a base prefix stay.
QString superscriptExponents(const QString &text);

} // namespace NumberFormatting
