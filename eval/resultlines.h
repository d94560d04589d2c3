// Result lines: the short stack of texts shown for one calculation. The
// expression line (the calculation read back), then an optional simplified
// expression, an optional sexagesimal time line, the main result line, up to
// four extra lines in other notations, an optional radian line and an optional
// exact trigonometric form; and the HTML of the auto-calculation preview.
//
// Invariants: free functions without state; every format choice comes from
// the evaluation context given; nothing here reads or writes the settings; a
// composed list holds no empty line and no line twice. The texts are read by
// hand-written passes, without regular expressions. The number engine writes
// under the engine context of the context given (its rounding, imaginary unit,
// angle unit and unit exponent style).
// Error discipline: nothing fails; texts that fit no rule come back unchanged
// and lines that cannot be made are left out. A thread may compose the lines
// of its own values with an evaluator of its own (the process-wide evaluator
// belongs to the GUI thread).
#pragma once

#include <QString>
#include <QStringList>

#include "evalcontext.h"
#include "textpredicates.h"
#include "token.h"

class Evaluator;
class Quantity;
class RealNumber;

namespace ResultLineFormatUtils {

// ---- composition ----------------------------------------------------------------

// The result lines of one calculation under a context.
QStringList resultLines(const QString &expression, const QString &interpretedExpression, const Quantity &result,
                        const Evaluator *evaluator, bool plain, bool mainLineOnly, const EvalContext &context);
// One result in one notation, without prefix.
QString formatResultLine(const Quantity &result, const QString &expression, const QString &interpretedExpression,
                         char notation, int precision, bool complexNumbers, char complexForm,
                         const Evaluator *evaluator, const EvalContext &context);
// The preview: the plain lines under a context, HTML-escaped, joined with
// "<br/>"; with lineLimit > 0, a line longer than lineLimit characters is
// cut there and ends in "…" (a popup shows a few lines, not a whole
// 40×40 matrix). lineLimit 0: every line whole.
QString autoCalcHtml(const Quantity &result, const QString &evaluatedText, const QString &interpretedExpression,
                     const QString &shownText, const Evaluator *evaluator, const EvalContext &context,
                     int lineLimit = 0);
void appendUnique(QStringList &list, const QString &line);
QString rewriteUnitTail(const QString &line);
QString attachTrailingAngleSign(const QString &line, QChar sign);

// ---- expression line --------------------------------------------------------------

QString expressionLine(const QString &expression, const QString &interpretedExpression, const Evaluator *evaluator,
                       const EvalContext &context);
QString symbolicUnitBrackets(const QString &text);
QString restoreBracketedUnits(const QString &display, const QString &typed);
QString restoreQuotientBeforeUnit(const QString &display, const QString &typed);
int countQuotientsBeforeUnit(const QString &typed);
QString restoreDivisorWithUnit(const QString &display, const QString &typed);
int countDivisorsWithUnit(const QString &typed);
QString bindDigitToUnit(const QString &text);
QString attachAngleUnitSymbols(const QString &text);
bool isInsideTrigCall(const QString &text, qsizetype position);
bool isTrigFunctionName(const QString &name);

// ---- angles ---------------------------------------------------------------------------

// A trigonometric function called in the text (the interpreted one when there
// is one), directly or through a user function of evaluator (not null).
bool expressionUsesTrigFunction(const QString &expression, const QString &interpreted, const Evaluator *evaluator);
QString appendAngleUnit(const QString &line, const QString &expression, const QString &interpreted,
                        const Quantity &result, char notation, const Evaluator *evaluator,
                        const EvalContext &context);
bool endsWithUnitSymbol(const QString &line, const QString &symbol);
bool containsPolarOperator(const QString &expression, const QString &interpreted);
QString radianLine(const QString &expression, const QString &interpreted, const Quantity &result,
                   const Evaluator *evaluator, const EvalContext &context);
QString conversionTarget(const QString &text);
bool isRadianUnitText(const QString &text);
bool angleInRadians(const Quantity &result, const EngineContext &engine, RealNumber *value);
// x as a multiple of π with denominator at most 3600 ("π / 2", "3 / 2 · π"), or empty.
QString piFractionText(const RealNumber &x);

// ---- simplified-expression line ---------------------------------------------------------

QString simplifiedExpressionLine(const QString &interpreted, const QString &expression, bool simplify,
                                 const Evaluator *evaluator, const EvalContext &context);
QString formatSimplifiedExpression(const QString &text, const EvalContext &context);
bool isOperandSwap(const QString &a, const QString &b);
bool haveSameAdditiveTerms(const QString &a, const QString &b);
bool splitAdditiveTerms(const QString &text, QStringList *list);
QString removeWhitespace(const QString &text);
bool isNumericText(const QString &text);
bool isNumericPowerTokens(const TokenList &tokens, qsizetype first, qsizetype last);

} // namespace ResultLineFormatUtils
