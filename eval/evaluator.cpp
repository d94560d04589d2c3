// The evaluator object: construction, reset, the stored line and its
// read-only view.
#include "evaluator.h"

#include "bracketscan.h"
#include "settings.h"
#include "units.h"

// ---- the evaluator object ---------------------------------------------------------

Evaluator::Evaluator(GlobalDefinitionNames *registry)
    : definitionStore(registry)
{
    reset();
}

Evaluator::~Evaluator() = default;

// setExpression() does not call this, so after a new line is stored these fields still describe
// the previous one.
void Evaluator::clearAssignmentFields()
{
    assignmentName.clear();
    functionAssignment = false;
    functionArguments.clear();
    variableDescription.clear();
    unitDescription.clear();
    functionBody.clear();
    unitDefinition.clear();
    functionDescription.clear();
    unitAssignment = false;
}

void Evaluator::reset()
{
    expressionText.clear();
    errorText.clear();
    clearAssignmentFields();
    lineProgram = CompiledProgram();
    // callUserFunction() refuses a function whose name is in this set as recursion, so a leftover
    // name would block later calls.
    functionsInCall.clear();
    dirty = true;
    valid = false;
    definitionStore.setEvaluatingGlobalDefinitions(false);
    functionDefinitionOnly = false;
}

namespace {

// The text with each "{" before the comment made "list(" and each "}" made
// ")".
QString listCallsForBraces(const QString &text)
{
    QString converted;
    // Each "{" grows by four characters, so the 16 spare ones hold four lists before the string
    // must grow again.
    converted.reserve(text.size() + 16);
    bool inComment = false;
    for (const QChar ch : text) {
        // Set before the brace tests, so the rest is copied as it stands: "{1;2} ? {a}" becomes
        // "list(1;2) ? {a}".
        if (!inComment && ch == QLatin1Char('?'))
            inComment = true;
        if (!inComment && ch == QLatin1Char('{'))
            converted += QStringLiteral("list(");
        else if (!inComment && ch == QLatin1Char('}'))
            converted += QLatin1Char(')');
        else
            converted += ch;
    }
    return converted;
}

} // namespace

void Evaluator::setExpression(const QString &text)
{
    // Braces before the comment become list calls; a text without them is
    // kept as it is.
    bool hasBraces = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('?'))
            break;
        if (ch == QLatin1Char('{') || ch == QLatin1Char('}')) {
            hasBraces = true;
            break;
        }
    }
    expressionText = hasBraces ? listCallsForBraces(text) : text;
    dirty = true;
    valid = false;
    errorText.clear();
    // Only the text goes; the old code and pools stay, and dirty marks them as stale.
    lineProgram.interpretedText.clear();
    // The define-only mode must therefore be switched on after the line is stored, as
    // recompileUserFunction() does.
    functionDefinitionOnly = false;
}

// The first character that is not white space decides; empty or blank text gives false.
bool Evaluator::isCommentOnly(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.isSpace())
            continue;
        return ch == QLatin1Char('?');
    }
    return false;
}

Evaluator::AssignmentParts Evaluator::assignmentParts() const
{
    // Filled by position: the order must match the fields of AssignmentParts, since swapped
    // QString members would still compile.
    return {assignmentName, functionArguments, functionBody, functionDescription,
            variableDescription, unitDescription, unitDefinition};
}

bool Evaluator::isVariableAssignment() const
{
    return !assignmentName.isEmpty() && !functionAssignment && !unitAssignment;
}

int Evaluator::findCommentSeparator(const QString &text)
{
    // "2 + 3 ? sum" gives 6 and "2?3" gives -1. A "?" at index 0 does not count, and the bounds
    // tests come first to keep at() in range.
    return firstIndexAtDepthZero(text, 0, [&](int i) {
        return text.at(i) == u'?' && i > 0 && text.at(i - 1).isSpace()
            && (i + 1 == text.size() || text.at(i + 1).isSpace());
    });
}

TokenList Evaluator::tokenize(const QString &text, const EvalContext &context) const
{
    return tokenizeExpression(text, context);
}

void Evaluator::useContext(const EvalContext &context)
{
    // Compared before lineContext is overwritten. dirty is only raised here, so a line still
    // waiting to be compiled stays so. A new angle mode needs no compiling, because cisOfAngle()
    // reads it during the run.
    if (context.numberFormatStyle != lineContext.numberFormatStyle ||
        context.radixCharacter != lineContext.radixCharacter ||
        context.currentRadixCharacter != lineContext.currentRadixCharacter ||
        context.groupIntegerPartOnly != lineContext.groupIntegerPartOnly)
        dirty = true;
    lineContext = context;
    // Must follow every change of lineContext: the executor takes its arithmetic settings from
    // lineEngine.
    lineEngine = context.engine();
}
