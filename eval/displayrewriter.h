// Display rewriter: turns an expression text (as a rule the interpreted text of
// a line) into the form shown to people, and optionally simplifies its terms.
//
// Two layers live here:
// - term simplification (simplifySum and its helpers): text to text, cutting
//   sums into terms, merging repeated factors into powers, cancelling factors
//   of quotients, folding plain decimal numbers of at most 15 digits in double
//   arithmetic and combining like terms. Nothing is evaluated with the number
//   engine; a step that meets something it does not handle returns its input.
// - the display passes (rewriteExpressionForDisplay): spacing of operators,
//   typographic minus and multiplication signs, unit symbols in brackets,
//   superscript exponents and the comment suffix.
//
// Invariants: every function answers a text (never fails, never throws) and
// writes no settings: the display scans run under a context of their own
// (full-stop style, both "." and "," read as the radix character) made from
// the caller's context. Every double-to-integer conversion is range-checked
// before the cast.
//
// The evaluator given answers for user units and variables; without one the
// process-wide evaluator does, on the GUI thread only.
#pragma once

#include "token.h"

#include <QString>

class Evaluator;

namespace DisplayRewriter {

// ---- number shapes and number text ------------------------------------------

// "^[+-]?\d+(\.\d+)?$"
bool isSignedDecimalText(const QString &text);
// "^\d+(\.\d+)?$"
bool isUnsignedDecimalText(const QString &text);
// A signed decimal with at most 15 decimal digits.
bool isExactDecimalText(const QString &text);
// A whole value (within 1e-12) as an integer, else '%.15g' without trailing
// zeros. Values outside the 64-bit range, infinities and NaN never reach an
// integer cast (they are written with 'g' 15).
QString formatDoubleForDisplay(double value);
// "pi" and "e" as whole words written as "π" and "ℯ" (used to build keys).
QString prettifyConstantNames(const QString &text);
// "/", "\", "÷", "⧸" or "∕".
bool isDivisionSign(const QString &op);

// ---- factors ------------------------------------------------------------------

// An identifier, an unsigned decimal or a function call.
bool isPowerBase(const QString &text);
// A factor "base" or "base^n" with integer n > 0; false when not a power factor.
bool parsePowerFactor(const QString &factor, QString *base, int *exponent);
// The factor without enclosing parentheses and leading signs; false when empty.
bool stripFactorSign(const QString &factor, QString *core, int *sign);
// A sum or difference of plain numbers, folded; false when it is not one.
bool foldNumericSum(const QString &factor, QString *folded, const EvalContext &context);
// A plain number or a parenthesised sum of plain numbers.
bool evaluateNumericTerm(const QString &term, double *value, const EvalContext &context);
// "c*rest" with c an exact decimal.
bool splitNumericCoefficient(const QString &term, double *coefficient, QString *rest, const EvalContext &context);
// The key under which like terms combine (unit names normalised, no blanks).
QString likeTermKey(const QString &term, const EvalContext &context);
// Continued-fraction approximation of |c| with denominators up to 1,000,000
// (numerator signed like c). False when c is not finite.
bool continuedFraction(double c, qint64 *numerator, qint64 *denominator);

// ---- term simplification ------------------------------------------------------

QString simplifySum(const QString &text, const TokenList &tokens, const EvalContext &context);
// A sum or difference of two or more plain decimals read from its text
// ("12 + 3.5 - 4": each literal digits, optionally "." and digits, at most 15
// digits; ASCII "+" or "-" between them; blanks around): the token pass's
// spacing of it and its terms added in double arithmetic, written by
// formatDoubleForDisplay as simplifySum folds such a sum.
struct PlainNumberSum
{
    QString spaced; // the literals as written, " + " and " \u2212 " between them
    QString folded; // formatDoubleForDisplay of the sum
};
// False for any other text (a sign in front, a comment, a bracket, ...).
bool readPlainNumberSum(QStringView text, PlainNumberSum *sum);
QString simplifyTerm(const QString &text, const EvalContext &context);
QString simplifyProduct(const QString &text);
QString simplifyDivisor(const QString &segment);
bool absorbNumericDivisor(QString &previous, const QString &divisor);
QString simplifyParenthesizedDivisors(const QString &text, const EvalContext &context);
QString collectPowers(const QString &text, int &negations, const QString &wholeTerm, const EvalContext &context);

// ---- token classes and numeric range tests --------------------------------------

bool endsOperand(const Token &token);
bool beginsOperand(const Token &token);
bool isImaginaryUnit(const Token &token, const EvalContext &context);
bool hasTightOperatorBetween(const TokenList &tokens, int first, int last);
bool isNumericOperand(const TokenList &tokens, int first, int last);
bool isNumericPower(const TokenList &tokens, int first, int last);
bool isNumericFactor(const TokenList &tokens, int first, int last);
bool isIntegerOperand(const TokenList &tokens, int first, int last);
bool isNumericOperandBefore(const TokenList &tokens, int k);
bool isNumericOperandAfter(const TokenList &tokens, int k);
bool closesFunctionCall(const TokenList &tokens, int k);

// ---- display passes -------------------------------------------------------------

// The scan under the context's display-scan form: number-format style 1 and
// radix "both".
TokenList tokenizeForDisplay(const QString &text, const EvalContext &context);
// The display scan of a text made of plain decimals (digits, optionally "."
// and digits), the signs "+", "-", "\u2212", "*", "\u00D7", "\u00B7", "/",
// "\u00F7" and "^", parentheses and blanks, in the shape
// operand (operator operand)* with signs before operands and balanced
// parentheses, read without the scanner: the same token types, texts and
// scanned text; each span is the token's own characters, so that the text of
// a span range, trimmed, is the scanner's. False (leaving *tokens as it was)
// for any other text, including two numbers with only blanks between them
// and "**".
bool scanPlainArithmetic(const QString &text, TokenList *tokens);
// A built-in unit name or a user unit of the evaluator (which may be null).
bool isKnownUnitName(const QString &name, const Evaluator *evaluator);
QString parenthesizeTightTerms(const QString &text, const TokenList &tokens);
QString stripTrivialFactors(const QString &text);
bool unwrapMultipliedGroup(QString &text);
QString rewriteUnitBrackets(const QString &text);
QString normalizeDegreeFactors(const QString &expression);
// A call of a trigonometric or angle function ("sin", "cos", "tan", "cot",
// "sec", "csc", "cis", "arcsin", "arccos", "arctan", "arctan2", "radians",
// "degrees", "gradians") as a whole word, any letter case, blanks allowed
// before its "(".
bool containsTrigFunctionCall(QStringView text);
// The display text; simplifying drops the comment and simplifies terms.
QString rewriteExpressionForDisplay(const QString &text, bool simplifying,
                                    const Evaluator *evaluator, const EvalContext &context);
// The two display texts of one expression.
struct DisplayRewrites
{
    QString plain;      // rewriteExpressionForDisplay without simplifying
    QString simplified; // rewriteExpressionForDisplay with simplifying
};
// Both display texts at once, each the same as rewriteExpressionForDisplay
// gives; the steps the two share are taken once.
DisplayRewrites rewriteBothForDisplay(const QString &text, const Evaluator *evaluator,
                                      const EvalContext &context);

} // namespace DisplayRewriter
