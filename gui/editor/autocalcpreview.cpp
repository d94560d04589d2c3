#include "autocalcpreview.h"

#include "callhint.h"
#include "editortext.h"
#include "evaluator.h"
#include "resultlines.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The characters of one result line the preview popup shows: a dozen lines
// of a wide editor; the rest of a longer line (a large matrix) is left out,
// as the popup could neither show it on screen nor lay it out in the time
// of a keystroke.
constexpr int previewLineLimit = 1000;

// Evaluates expression without assignment; true when it gave no error.
bool evaluatePreview(Evaluator &evaluator, const QString &expression, Quantity *value, const EvalContext &context)
{
    evaluator.setExpression(expression);
    *value = evaluator.evaluateWithoutAssignment(context);
    return evaluator.error().isEmpty();
}

// A NaN that a definition or a comment gives has nothing to show.
bool isDefinitionOrComment(const Evaluator &evaluator, const Quantity &value, const QString &expression)
{
    return value.isNan() && (evaluator.isUserFunctionAssignment() || Evaluator::isCommentOnly(expression));
}

AutoCalcPreview disabled()
{
    AutoCalcPreview preview;
    preview.outcome = AutoCalcPreview::Outcome::Disabled;
    return preview;
}

AutoCalcPreview message(const QString &text, AutoCalcMessageKind kind)
{
    AutoCalcPreview preview;
    preview.outcome = AutoCalcPreview::Outcome::Message;
    preview.message = text;
    preview.kind = kind;
    return preview;
}

// The value of expression (just evaluated from shownText) under heading, a
// translated text with %1 for the formatted lines.
AutoCalcPreview result(const Evaluator &evaluator, const Quantity &value, const QString &expression,
                       const QString &shownText, const QString &heading, AutoCalcMessageKind kind,
                       const EvalContext &context)
{
    AutoCalcPreview preview;
    preview.outcome = AutoCalcPreview::Outcome::Result;
    preview.message = heading.arg(ResultLineFormatUtils::autoCalcHtml(
        value, expression, evaluator.interpretedExpression(), shownText, &evaluator, context, previewLineLimit));
    preview.kind = kind;
    preview.quantity = value;
    return preview;
}

// The whole text's value: nothing for a definition or a comment.
AutoCalcPreview currentResult(const Evaluator &evaluator, const Quantity &value, const QString &expression,
                              const QString &text, const EvalContext &context)
{
    if (isDefinitionOrComment(evaluator, value, expression))
        return disabled();
    return result(evaluator, value, expression, text,
                  QCoreApplication::translate("Editor", "Current result:<br/>%1"),
                  AutoCalcMessageKind::CurrentResult, context);
}

// The selection's value: "n/a" for a definition or a comment.
AutoCalcPreview selectionResult(const Evaluator &evaluator, const Quantity &value, const QString &expression,
                                const QString &text, const EvalContext &context)
{
    if (isDefinitionOrComment(evaluator, value, expression))
        return message(QCoreApplication::translate("Editor", "Selection result: n/a"),
                       AutoCalcMessageKind::SelectionResult);
    return result(evaluator, value, expression, text,
                  QCoreApplication::translate("Editor", "Selection result:<br/>%1"),
                  AutoCalcMessageKind::SelectionResult, context);
}

} // namespace

AutoCalcPreview previewWholeText(Evaluator &evaluator, const QString &text, int cursorPosition,
                                 const EvalContext &context)
{
    const QString expression = evaluator.normalizeInput(text, context);
    if (expression.isEmpty())
        return AutoCalcPreview();
    Quantity value;
    if (evaluatePreview(evaluator, expression, &value, context))
        return currentResult(evaluator, value, expression, text, context);

    // A lone sign shows nothing; an open call shows its usage.
    if (isPlusOrMinusOnly(expression))
        return disabled();
    const QString hint = functionCallHint(&evaluator, text, cursorPosition, context);
    if (!hint.isEmpty())
        return message(hint, AutoCalcMessageKind::Other);

    // One more try without a dangling operator; else the last error.
    QString stripped;
    if (stripTrailingOperator(expression, &stripped) && evaluatePreview(evaluator, stripped, &value, context))
        return currentResult(evaluator, value, stripped, text, context);
    return message(evaluator.error(), AutoCalcMessageKind::Other);
}

AutoCalcPreview previewSelection(Evaluator &evaluator, const QString &text, const EvalContext &context)
{
    // A selection over several lines arrives with paragraph separators.
    static const QRegularExpression lineBreak(QStringLiteral("[\\n\\r\\x{0085}\\x{2028}\\x{2029}]"));
    if (text.contains(lineBreak))
        return disabled();
    const QString expression = evaluator.normalizeInput(text, context);
    if (expression.isEmpty())
        return disabled();
    Quantity value;
    if (evaluatePreview(evaluator, expression, &value, context))
        return selectionResult(evaluator, value, expression, text, context);

    if (isPlusOrMinusOnly(expression))
        return disabled();
    QString stripped;
    if (stripTrailingOperator(expression, &stripped) && evaluatePreview(evaluator, stripped, &value, context))
        return selectionResult(evaluator, value, stripped, text, context);
    return message(QCoreApplication::translate("Editor", "Selection result: %1").arg(evaluator.error()),
                   AutoCalcMessageKind::SelectionResult);
}
