// Where a line of the history view may wrap, as free functions without a
// widget: between the elements of an expression or result, and inside a
// number only at its digit groups.
//
// A line wraps between its elements: after white space (a list or argument
// separator with its space, an operator with its spaces, before a unit) or
// after a ";" that has none, but never inside a number: a number is a run of ASCII digits joined by single
// group separators (space, no-break spaces, ",", ".", "_") or its radix
// character, with a base prefix ("0x", "0o", "0b") or an exponent ("e-7",
// "×10⁻⁷") where it has one. A number that does not fit on a line of its own
// wraps at its digit groups: after each of its separators, and in a run of
// digits without one every three digits (four in a hexadecimal or binary
// number) counted from its radix character, leftwards in the integer part
// and rightwards in the fraction.
//
// Invariants: positions are UTF-16 offsets at which a new line may start,
// strictly between 0 and the line's length, in ascending order, each once.
// Pure functions; nothing fails.
#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// The places a line may wrap: between elements, and between the digit
// groups of a number (used only where that number does not fit a line).
struct ResultLineBreaks {
    QList<qsizetype> betweenElements;
    QList<qsizetype> withinNumbers;
    // The numbers of the line, each [start, end), in order.
    QList<std::pair<qsizetype, qsizetype>> numbers;
};

// The wrap places of one line of the history view.
ResultLineBreaks resultLineBreaks(const QString &line);

// Whether the characters [start, end) of the line fit one whole line.
using FitsOneLine = std::function<bool(qsizetype start, qsizetype end)>;

// Where a line that starts at start ends, when the characters up to fitEnd
// fit its width (length: the whole line's): the whole rest when it fits,
// else the last place between elements that fits, unless the number that
// runs past fitEnd would not fit a line of its own from there either (then
// its last digit-group place that fits), else the last digit-group place
// that fits, else fitEnd (a group wider than the line).
// Precondition: 0 <= start < fitEnd.
qsizetype resultLineEnd(const ResultLineBreaks &breaks, qsizetype start, qsizetype fitEnd, qsizetype length,
                        const FitsOneLine &fitsOneLine);
