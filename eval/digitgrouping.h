// Digit grouping of number literals under the number-format style, and the
// input-side tests with which the scanner decides whether a typed "." or ","
// is a radix character or a digit-group separator.
//
// The style (1 to 15) fixes the radix character, the group separator and
// whether fraction digits are grouped too; every function that depends on it
// reads it from the evaluation context it is given.
// Decimal and octal literals group by 3, hexadecimal and binary by 4; style
// 15 groups decimal integer parts 3 then 2 ("12,34,567").
//
// Error discipline: pure functions; the tests answer false, the display
// functions leave text they do not understand unchanged. Any thread may call
// them.
#pragma once

#include <QChar>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include "evalcontext.h"

namespace NumberFormatting {

// The literal prefixes "0b", "0x" and "0o" (compared case-insensitively).
extern const QString binaryPrefix;
extern const QString hexadecimalPrefix;
extern const QString octalPrefix;

// One number literal found in a text: [start, end), its base prefix ("0x",
// "0o", "0b": length 2, else 0), the position of its radix or group character
// (-1 when it has none) and where its exponent starts ("e" or "E"; end when
// it has none; decimal literals only).
struct NumberLiteralSpan {
    qsizetype start = 0;
    qsizetype end = 0;
    int prefixLength = 0;
    qsizetype separator = -1;
    qsizetype exponent = 0;
};

// The first number literal at or after `from`: "0x" hexadecimal, "0o" octal,
// "0b" binary or decimal digits, each with an optional "." or "," part, a
// decimal one with an optional exponent ("e", a sign "+", "-" or "−",
// digits). Digits are ASCII. A literal neither follows nor runs into a letter
// or number of any script; where the whole would, the part before its "." or
// "," is the literal. False when none is left. One pass over the text, which
// must be valid UTF-16: callers leave a text with a lone surrogate unchanged.
bool findNumberLiteral(QStringView text, qsizetype from, NumberLiteralSpan *span);
// The end of a literal with a base prefix together with the digit groups
// after it that a blank or an underscore separates ("0x1 2E09", "0b1_0010"),
// and the fraction after such groups ("0x1 2E09.8E3"), which the literal
// itself stops before; span.end for any other literal.
qsizetype groupedLiteralEnd(QStringView text, const NumberLiteralSpan &span);
// Whether a letter or number of any script starts at i, a surrogate pair
// read as one code point; false at the end of the text.
bool isLetterOrNumberAt(QStringView text, qsizetype i);
// Whether a letter or number of any script ends just before i; false at 0.
bool isLetterOrNumberBefore(QStringView text, qsizetype i);
// The whole text is one such literal, with an optional sign before it and
// ASCII white space around both.
bool isWholeNumberLiteral(QStringView text);
// An exponent at the end of a literal.
const QRegularExpression &exponentSuffixRegex();

// Every number literal of the text regrouped, its radix made the style's.
QString groupDigitsInText(const QString &text, const EvalContext &context);
// Whether groupDigitsInText leaves the text as it is under any context, seen
// from its characters alone: ASCII digits in runs of at most three, and
// otherwise only blanks, the ASCII signs + - * / ^, parentheses and the
// minus sign.
bool keepsDigitGrouping(QStringView text);
// The digits with the style's separator inserted at digitGroupPositions.
QString insertDigitGroupSeparators(const QString &digits, int groupSize, bool integerPart,
                                   const EvalContext &context);
// Positions (from the left of a digit run) before which a separator belongs.
QList<int> digitGroupPositions(int length, int groupSize, bool fraction, const EvalContext &context);
// The letters and digits of the text, in order.
QString lettersAndDigitsOnly(const QString &text);
// The context's style number followed by 'i' (integer part only) or 'f'.
QString numberFormatStyleTag(const EvalContext &context);

// A literal holding both "." and "," grouped the way the style groups fractions.
bool isGroupedNumberLiteral(const QString &text, const EvalContext &context);
// A literal with one "other" separator followed by exactly one full digit
// group: three decimal or octal digits, four hexadecimal or binary ones
// ("1,234", "0x1,2E09").
bool isAmbiguousThousandsLiteral(const QString &text, const EvalContext &context);
// Whether the literal's separators may be stripped with that radix (null: none).
bool stripDigitGroupSeparators(const QString &text, QChar radix, int base);
// Parts split at the separator: first 1..groupSize long, the rest exactly groupSize.
bool hasValidGroupSeparators(QStringView text, QChar separator, int base, int groupSize);
// Every character is a digit of the base; an empty text passes.
bool isDigitStringOfBase(int base, QStringView text);

} // namespace NumberFormatting
