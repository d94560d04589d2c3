// Text rewrites of expression lines, the compiler's token stack and the
// pieces of the interpreted-expression renderer.
//
// Three groups of plain functions from text to text:
// - superscript and power-of-ten notation: towards evaluation ("x²" to
//   "x^2", "1.5×10⁻³" to "1.5e−3") and towards display ("x^2" to "x²");
// - input normalisation helpers used by Evaluator::normalizeInput (trailing
//   operators, function powers, parenthesised units, unit after a quotient,
//   root and summation words);
// - compiler and renderer helpers (precedences, argument splitting, the token
//   stack, rendered operands and the text tests they share).
//
// Invariants: every rewrite returns its input unchanged when its pattern does
// not match completely; numbers folded by the power rewrites never exceed
// 1000000. Expressions with fixed text are compiled once (function-local
// statics) and only read afterwards.
//
// Error discipline: nothing here fails or throws. TokenStack records a pop of
// an empty stack as an error text that the compiler reports.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include "bracketscan.h"
#include "glyphs.h"
#include "token.h"

class Evaluator;

// ---- superscript and power-of-ten notation ---------------------------------

// Superscript digits to ASCII digits, "⁻" to U+2212 and "⁺" to "+".
QString superscriptsToPlainExponent(const QString &text);
// "1.5×10⁻³" and "2 * 10²" to "1.5e−3" and "2e2".
void timesTenPowerToExponent(QString &text);
// Function powers after their argument, then superscript runs to "^" powers:
// "sin²(x)" to "sin(x)^2", "s⁻¹" to "s^(-1)", "2²3" to "2^(2)3". A function
// of the built-in library or of evaluator (which may be null) written without
// parentheses takes its power after the argument it reads ("sin²30" to
// "sin(30)^2"); with no argument after it the run stays, which the scanner
// refuses.
void superscriptsToCaret(QString &text, const Evaluator *evaluator);
// superscriptsToCaret of the text before the first "?"; the rest unchanged.
QString normalizeSuperscriptsBeforeComment(const QString &text);
// Integer "^" powers as superscripts for display, function powers in front
// of the argument; with simplify, nested and towered powers folded first.
QString caretExponentsToSuperscripts(const QString &text, bool simplify);
// "(x^2)^3" to "x^6" and "2^3^2" to "2^9" within the limit of 1000000.
QString simplifyPowerExponents(const QString &text);
// The right-to-left power of two or more unsigned integers joined by "^";
// false for any other text or when a step exceeds 1000000.
bool evaluatePowerTower(const QString &text, qint64 *value);

// ---- input normalisation helpers ---------------------------------------------

// A built-in function (any letter case) or a user function of evaluator
// (exact case; none when evaluator is null).
bool isFunctionName(const QString &name, const Evaluator *evaluator);

// What counts as a dangling operator at the end of a text: a run of signs
// goes as a whole; one multiplication sign goes, or two together, never
// three; "/" and "^" go alone, never doubled; a run of one repeatable
// character goes as a whole. What is left, trimmed, may not be empty nor
// end in a forbidden character.
struct TrailingOperatorRules
{
    bool (*isSign)(QChar);
    bool (*isProduct)(QChar);
    bool (*isRepeatable)(QChar);
    bool (*isForbiddenEnd)(QChar);
};
// True, with out filled, when a dangling operator by these rules was removed
// from the end of the trimmed text.
bool removeTrailingOperator(const QString &text, QString *out, const TrailingOperatorRules &rules);
// The same by the rules of input normalisation.
bool removeTrailingOperator(const QString &text, QString *out);
// "sin^2(x)" to "sin(x)^2", "cos^(-1)(x)" to "cos(x)^(-1)".
void moveFunctionPowerAfterArgument(QString &text);
// "5 ([m])" to "5 [m]"; calls of built-in or user functions (of evaluator,
// which may be null) stay.
void unwrapParenthesizedUnit(QString &text, const Evaluator *evaluator);
// "1/2 [m]" to "1/2 ·[m]": the unit applies to the quotient (a number read
// under the context's number format).
void applyUnitToNumberQuotient(QString &text, const EvalContext &context);
// Whole words "summation" and "sqrt" (any case) to "∑" and "√".
QString replaceRootAndSumWords(const QString &text);
// replaceRootAndSumWords, then a free-standing "∛" to "cbrt".
QString replaceCubeRootSign(const QString &text);

// ---- compiler helpers ----------------------------------------------------------

// Binding strength of an operator type for the compiler (higher binds tighter).
int tokenPrecedence(Token::OperatorType type);
// The text cut at every ";" outside round parentheses, pieces trimmed.
QStringList splitTopLevelArguments(const QString &text);
// A zero-width unit token that the scanner adds after an angle or
// hour-minute-second literal.
bool isSexagesimalUnitToken(const Token &token);

// The compiler's stack of tokens. Each entry also remembers whether the
// argument count of its "(" has been saved.
class TokenStack
{
public:
    // Marks a reduction whose lowest precedence is computed from the popped
    // operator tokens.
    static constexpr int ComputedPrecedence = INT_MIN;

    void clear();
    // Room for count tokens.
    void reserve(qsizetype count);
    void push(const Token &token);
    // The top token, removed; on an empty stack the error is recorded and
    // Token::null returned.
    Token pop();
    // Token k places below the top (0 is the top); k < size().
    const Token &at(int k) const
    {
        Q_ASSERT(k >= 0 && k < size());
        return tokens[tokens.size() - 1 - k];
    }
    int size() const { return int(tokens.size()); }
    bool countSaved(int k) const;
    void setCountSaved(int k);

    // Pops count tokens and pushes one in their place: a new Expression, or
    // a copy of *given (type and text kept); the span covers the popped
    // tokens. The lowest precedence is lowest or, with ComputedPrecedence,
    // the minimum precedence of the popped operator tokens.
    void reduce(int count, int lowest, const Token *given = nullptr, bool flag = false);

    bool hasError() const { return !errorText.isEmpty(); }
    QString errorText;

private:
    // A typical line fits the inline room and needs no allocation.
    QVarLengthArray<Token, 16> tokens;
    QVarLengthArray<bool, 16> saved;
};

// ---- interpreted-expression renderer -----------------------------------------------

// One entry of the renderer's stack.
struct RenderedOperand
{
    QString text;
    int precedence = INT_MAX;
    int opcodeType = 0;
    bool containsName = false;
    bool numericOnly = false;
    bool negated = false;

    // A number literal, possibly with a prefix sign.
    bool isPureNumber() const { return numericOnly && opcodeType == 0 && !containsName; }
};

// Binding strength of an opcode type for the renderer.
int opcodePrecedence(int opcodeType);
RenderedOperand renderBinaryOperation(const RenderedOperand &left, const RenderedOperand &right,
                                      int opcodeType, bool implicitMultiplication);
RenderedOperand renderPrefixOperation(const QString &sign, const RenderedOperand &operand,
                                      int precedence);
QString wrapInParentheses(const QString &text);
// The text is made of ASCII digits only (and not empty).
bool isDigitString(const QString &text);
// "(...)" whose first "(" closes at the last character.
bool isFullyParenthesized(const QString &text);
// "12.000" to "12" (true); any other text is left alone (false).
bool dropZeroFraction(QString &text);
