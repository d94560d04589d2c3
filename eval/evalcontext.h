// The evaluation context: every preference that decides how one line is
// read, computed and written, as one plain copyable value.
//
// A context is made from the settings record once per line
// (EvalContext::fromSettings), or from a history entry's stored context, and
// is handed by value or by const reference to the scanner, the normaliser,
// the compiler, the executor, the display rewriter and the result-line
// formatting. None of those layers writes the settings record.
//
// Invariants:
// - A context made by fromSettings answers exactly what the record holds;
//   nothing in a context refers back to the record, so a later change of the
//   settings never changes a context already made.
// - The number engine and the quantity code below this layer keep a few
//   process-wide letters of their own (complex switch, imaginary unit, angle
//   unit, output rounding, unit exponent style). EngineModeScope sets them from
//   a context for the length of one call and always puts the previous ones
//   back, so a call under an old entry's context leaves no trace.
//
// Error discipline: nothing fails; unknown letters are kept as given and the
// readers fall back as they do for the settings record. GUI thread only.
#pragma once

#include <QChar>
#include <QString>

#include <array>

class Settings;

// The format of one result line: notation letter (g f n e r b o h s), digits
// after the point (-1 automatic) and complex-form letter (r e t c p).
struct ResultLineFormat
{
    // Extra lines only: the line is shown.
    bool enabled = false;
    char notation = 'g';
    int precision = -1;
    // Extra lines only: whether the line shows complex values at all.
    bool complexEnabled = true;
    char complexForm = 'r';

    bool operator==(const ResultLineFormat &o) const = default;
};

struct EvalContext
{
    static constexpr int MaximumExtraLines = 4;

    // 'r' radians, 'd' degrees, 'g' gradians, 't' turns, 'v' revolutions.
    char angleMode = 'r';
    bool complexNumbers = true;
    // One of the settings' number-format styles (1 to 15).
    int numberFormatStyle = 1;
    // The stored radix character: 0 automatic, '.', ',' or '*' for both.
    char radixCharacter = 0;
    // Digit groups only in the integer part.
    bool groupIntegerPartOnly = true;
    // 'i' or 'j'.
    char imaginaryUnit = 'i';
    // Negative unit exponents: 's' superscripts, 'f' fraction.
    char unitExponentStyle = 's';
    // Rounding of shown digits: 'a', 'e', 'z', 'p' or 'm'.
    char roundingMode = 'a';
    // The main result line; its precision is the line's precision.
    ResultLineFormat main;
    // The extra result lines in their order (secondary first); only read when
    // multipleLines is set, and each only when enabled.
    bool multipleLines = false;
    std::array<ResultLineFormat, MaximumExtraLines> extraLines{};
    // Simplified-expression and sexagesimal lines are shown.
    bool simplifyResultExpressions = true;
    // Results drop trailing zeros of their fraction.
    bool removeTrailingZeroes = true;

    // The context the settings record describes now.
    static EvalContext fromSettings(const Settings &settings);
    // fromSettings of the process-wide record.
    static EvalContext current();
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

// Sets the engine's process-wide letters (complex switch, imaginary unit,
// angle unit of complex texts, output rounding, unit exponent style) from a
// context and puts the previous letters back when it goes. Scopes nest. The
// unit catalogue's angle mode is not among them: it follows the settings when
// they are applied.
class EngineModeScope
{
public:
    explicit EngineModeScope(const EvalContext &context);
    ~EngineModeScope();
    EngineModeScope(const EngineModeScope &) = delete;
    EngineModeScope &operator=(const EngineModeScope &) = delete;

private:
    unsigned char savedComplex;
    QChar savedImaginaryUnit;
    char savedAngleUnit;
    char savedRounding;
    char savedExponentStyle;
};
