// Degree, minute and second literals ("12°30′15″") and hour-minute-second
// literals ("1:30:15").
//
// A literal is turned into one plain decimal number text in the smallest
// unit that it names, together with that unit's identifier ("degree",
// "arcminute", "arcsecond", "hour", "minute" or "second"), so that the
// scanner can emit the number followed by the bracketed unit. Only the last
// non-zero field may carry a fraction; a sign on the first field applies to
// every field.
//
// Error discipline: a rejected literal gives a null string; nothing else is
// reported. Any thread may read literals.
#pragma once

#include <QString>

class RealNumber;
struct EvalContext;

// The literal's value as a decimal text, with *unitText set to the unit
// identifier (left empty for a literal without marks or colons); a null
// string when the marks are out of order or a field is malformed. The
// fields' separators are read under the context.
QString parseSexagesimalLiteral(const QString &literal, QString *unitText, const EvalContext &context);

// One field's number: 0 for an empty text, the digits before the first
// minute mark, second mark or colon otherwise, read under the context; NaN
// when they do not scan.
RealNumber parseSexagesimalField(const QString &field, const EvalContext &context);
