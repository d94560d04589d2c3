// Quantity to text: the one place where a notation letter, a precision and a
// complex-form letter (from the evaluation context, a history entry's result
// slot or the value itself) become a number format, and where the engine's text gets
// rational display, scientific units, sexagesimal texts, the style's radix
// character, the bracketed unit tail, typographic minus signs and middle dots
// for runs of spaces.
//
// Notation letters: g general, f fixed, n engineering, e scientific,
// r rational, b binary, o octal, h hexadecimal, s sexagesimal; 0 stands for
// the context's main notation. Complex-form letters: r cartesian, e
// exponential, t trigonometric, c cis, p phasor. A value's own format fields
// win over the arguments wherever they are set; only the trim flag always
// follows the context's trailing-zero choice.
//
// Error discipline: nothing is reported; a value's error prints as the number
// engine prints it. The engine writes under the context's own letters
// (EvalContext::engine): its imaginary unit, angle unit, rounding and unit
// exponent style. Any thread may format under a context of its own.
#pragma once

#include <QString>

#include "enginecontext.h"

class Quantity;
struct EvalContext;

namespace NumberFormatting {

// formatQuantityAs with notation 0 and the context's main precision,
// complex switch and form.
QString formatQuantity(const Quantity &value, const EvalContext &context);
// The text of one result line for the value (taken by copy) under a
// context: its main notation stands for notation 0, its angle mode,
// imaginary unit, trailing-zero and radix choices apply.
QString formatQuantityAs(const Quantity &value, char notation, int precision, bool complexNumbers,
                         char complexForm, const EvalContext &context);
// The exact or continued-fraction rational text of a real value, its display
// unit found under the engine context where it has none; empty when none.
QString rationalApproximationText(const Quantity &value, const EngineContext &engine);
// The unit id of a display-unit name, an SI prefix removed where needed; 0 for none.
int findUnitIdByName(const QString &unitName);

} // namespace NumberFormatting
