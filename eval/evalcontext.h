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
// process-wide record where it stands (EvalContext::fromSettings).
//
// Invariants:
// - A context made by fromSettings answers exactly what the record holds;
//   nothing in a context refers back to the record, so a later change of the
//   settings never changes a context already made.
// - A context holds at most four extra result lines, in the order they are
//   shown; the value stays trivially copyable.
// - The number engine and the quantity code below this layer keep a few
//   process-wide letters of their own (complex switch, imaginary unit, angle
//   unit, output rounding, unit exponent style). Above this layer they are
//   set only through EngineLetters::apply: applyEngineLetters sets the ones
//   that follow the settings, and EngineModeScope lends a context's letters
//   for the length of one call and always puts the previous ones back, so a
//   call under an old entry's context leaves no trace. (The settings record
//   keeps its rounding and exponent letters in step when it loads; inside
//   this layer the evaluation and the formatting lend single letters with
//   scopes of their own.)
//
// Error discipline: nothing fails; unknown letters are kept as given and the
// readers fall back as they do for the settings record; a letter the engine
// does not know leaves the engine's own as it is. GUI thread only.
#pragma once

#include <QChar>
#include <QString>

#include <algorithm>
#include <array>
#include <initializer_list>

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

// Sets the number engine's complex-number switch for the length of one run
// and puts the previous state back when it goes.
class ComplexSwitchScope
{
public:
    explicit ComplexSwitchScope(bool on);
    ~ComplexSwitchScope();
    ComplexSwitchScope(const ComplexSwitchScope &) = delete;
    ComplexSwitchScope &operator=(const ComplexSwitchScope &) = delete;

private:
    unsigned char saved;
};

// The engine's process-wide letters as one value.
struct EngineLetters
{
    unsigned char complexNumbers = 1;
    QChar imaginaryUnit = QLatin1Char('i');
    char angleUnit = 'r';
    char rounding = 'a';
    char exponentStyle = 's';

    // The letters the engine holds now.
    static EngineLetters inEngine();
    // These letters with a context's: the complex switch and the imaginary
    // unit ('j' or 'i'), the rounding and exponent style letters the engine
    // knows (any other keeps this one's), and the angle unit only when
    // withAngleUnit is set.
    EngineLetters with(const HistoryEntryContext &context, bool withAngleUnit) const;
    // Writes the letters into the engine: the one place that does.
    void apply() const;
};

// Sets the engine's letters that follow the settings from a context: all
// but the angle unit of complex texts, which only EngineModeScope lends, for
// one call. What the settings owner calls after the record's result choices
// change.
void applyEngineLetters(const HistoryEntryContext &context);

// Sets the engine's process-wide letters (complex switch, imaginary unit,
// angle unit of complex texts, output rounding, unit exponent style) from a
// context and puts the previous letters back when it goes. Scopes nest. The
// unit catalogue's angle mode is not among them: it follows the settings when
// they are applied.
class EngineModeScope
{
public:
    explicit EngineModeScope(const HistoryEntryContext &context);
    ~EngineModeScope();
    EngineModeScope(const EngineModeScope &) = delete;
    EngineModeScope &operator=(const EngineModeScope &) = delete;

private:
    EngineLetters saved;
};
