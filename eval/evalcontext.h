// The evaluation context: every preference that decides how one line is
// read, computed and written, as one plain copyable value, and the part of
// it that a history entry keeps.
//
// HistoryEntryContext is what a line's history entry stores (the result
// lines, the complex and angle letters, rounding, unit exponents and the
// number format the line was typed in); EvalContext is that and the choices
// an entry does not store (the number format of the moment, digit groups,
// the extra lines' complex switches, the display choices). A line's context
// is made from the settings record once (EvalContext::fromSettings); its
// entry keeps the HistoryEntryContext part of that one value, and an old
// entry is evaluated and shown under its stored part over the choices of
// the moment (HistoryEntryContext::evalContext). The context is handed by
// value or by const reference to the scanner, the normaliser, the compiler,
// the executor, the display rewriter and the result-line formatting. None of
// those layers reads or writes the settings record: each function that
// depends on a preference takes the context as an argument, and a caller
// that means the settings as they are now makes the context from the
// process-wide record where it stands (EvalContext::fromSettings). The
// layers below take the part of the context they work under as an engine
// context (EvalContext::engine, enginecontext.h), so that no letter of the
// engine is process-wide either.
//
// Invariants:
// - A context made by fromSettings answers exactly what the record holds;
//   nothing in a context refers back to the record, so a later change of the
//   settings never changes a context already made.
// - A context holds at most four extra result lines, in the order they are
//   shown; the value stays trivially copyable.
// - The engine context of a context is made from its own letters alone: an
//   old entry's context hands the engine the entry's letters, and the radix
//   character of the moment (currentRadixCharacter) travels beside the
//   number format the line was typed in.
//
// Error discipline: nothing fails; unknown letters are kept as given and the
// readers fall back as they do for the settings record; a letter the engine
// does not know leaves the engine context's default in its place. A context
// is a plain value: any thread may use its own.
#pragma once

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>

#include "enginecontext.h"

class Settings;
struct EvalContext;

// The format of one result line: notation letter (g f n e r b o h s; 0 for a
// line without notation, which is not shown), digits after the point (-1
// automatic) and complex-form letter (r e t c p).
struct ResultSlot
{
    char notation = 'g';
    int precision = -1;
    char complexForm = 'r';

    bool operator==(const ResultSlot &o) const = default;
};

// The extra result lines of a context, in the order they are shown: a list
// of at most Capacity lines, held in place.
class ResultSlotList
{
public:
    static constexpr int Capacity = 4;

    ResultSlotList() = default;
    ResultSlotList(std::initializer_list<ResultSlot> list);

    qsizetype size() const { return count; }
    bool isEmpty() const { return count == 0; }
    const ResultSlot &at(qsizetype k) const;
    const ResultSlot *begin() const { return lines.data(); }
    const ResultSlot *end() const { return lines.data() + count; }
    void clear() { count = 0; }
    // Appends a slot to a list that has room (at most Capacity lines exist).
    void append(const ResultSlot &slot);

    bool operator==(const ResultSlotList &o) const;

private:
    std::array<ResultSlot, Capacity> lines{};
    int count = 0;
};

// The settings of one line that its history entry keeps.
struct HistoryEntryContext
{
    static constexpr int MaximumExtraLines = ResultSlotList::Capacity;

    ResultSlot main;
    ResultSlotList extra;
    bool complexNumbers = false;
    // 'i' or 'j'.
    char imaginaryUnit = 'i';
    // 'r' radians, 'd' degrees, 'g' gradians, 't' turns, 'v' revolutions.
    char angleMode = 'r';
    // Negative unit exponents: 's' superscripts, 'f' fraction.
    char unitExponentStyle = 's';
    // Rounding of shown digits: 'a', 'e', 'z', 'p' or 'm'.
    char roundingMode = 'a';
    // The number format the expression was typed in: style 1 to 15 and the
    // stored radix character (0 automatic, '.', ',', '*' both). Style 0: not
    // known (an entry of an older file), read in the format of the moment.
    int inputNumberFormatStyle = 0;
    char inputRadixCharacter = 0;

    // The evaluation context of the entry: its own fields over base, which
    // gives what an entry does not store (the number format of the moment,
    // the extra lines' complex switches, the display choices). The imaginary
    // unit reads as 'i' unless it is 'j', the exponent style as 's' unless it
    // is 'f' and an unknown rounding letter as 'a'.
    EvalContext evalContext(const EvalContext &base) const;
    // The context the expression was typed under: base with the recorded
    // number format, where one is known.
    EvalContext inputContext(const EvalContext &base) const;

    bool operator==(const HistoryEntryContext &o) const = default;
};

struct EvalContext : HistoryEntryContext
{
    // Complex numbers on; everything else as the members say.
    EvalContext() { complexNumbers = true; }

    // One of the settings' number-format styles (1 to 15).
    int numberFormatStyle = 1;
    // The stored radix character: 0 automatic, '.', ',' or '*' for both.
    char radixCharacter = 0;
    // The radix character chosen now, stored the same way, whatever number
    // format the line is read in: the characters that a scan drops as never
    // belonging to an expression are those it never reads as a radix point.
    char currentRadixCharacter = 0;
    // Digit groups only in the integer part.
    bool groupIntegerPartOnly = true;
    // Whether the k-th extra line shows complex values at all.
    std::array<bool, MaximumExtraLines> extraComplexEnabled{true, true, true, true};
    // Simplified-expression and sexagesimal lines are shown.
    bool simplifyResultExpressions = true;
    // Results drop trailing zeros of their fraction.
    bool removeTrailingZeroes = true;

    // The context the settings record describes now; its entry part says the
    // line was typed in the record's number format.
    static EvalContext fromSettings(const Settings &settings);
    // The context the display rewriter scans under: full-stop style and both
    // "." and "," read as the radix character.
    EvalContext forDisplayScan() const;
    // The engine context of these letters: the imaginary unit ('j' or 'i'),
    // the angle mode (radians for a letter that is none), complex numbers,
    // the rounding and exponent style letters the engine knows (the default
    // for any other) and the radix character of the moment.
    EngineContext engine() const;

    int precision() const { return main.precision; }
    // The radix character of the number-format style ('.' or ',').
    char radixCharacterForStyle() const;
    // "." and "," always; else the stored radix character unless it means both.
    bool isRadixPointCharacter(QChar ch) const;
    // The style's digit-group separator (empty for none), whether the style
    // groups digits at all and whether it groups the Indian way.
    QString groupSeparator() const;
    bool hasDigitGrouping() const;
    bool isIndianGrouping() const;

    bool operator==(const EvalContext &o) const = default;
};
