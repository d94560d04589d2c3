// The evaluator object: records, construction, reset, the stored line and
// the checks of compiled code read from outside.
#include "evaluator.h"

#include "bracketscan.h"
#include "settings.h"
#include "units.h"

// ---- records --------------------------------------------------------------------

Variable::Variable()
    : value(Quantity(0))
{
}

Variable::Variable(const QString &identifier, const Quantity &value, int type,
                   const QString &description)
    : identifier(identifier), value(value), type(type), description(description)
{
}

UserFunction::UserFunction(const QString &name, const QStringList &arguments,
                           const QString &expression, const QString &description)
    : name(name), arguments(arguments), expression(expression), description(description)
{
}

bool UserFunction::hasValidCode() const
{
    return !opcodes.isEmpty() && isValidStoredCode(opcodes, constants.size(), identifiers.size());
}

UserUnit::UserUnit(const QString &name, const Quantity &value, const QString &expression,
                   const QString &interpretedExpression, const QString &description)
    : name(name), value(value), expression(expression),
      interpretedExpression(interpretedExpression), description(description)
{
}

bool isValidStoredCode(const QList<Opcode> &code, qsizetype constantCount,
                       qsizetype identifierCount)
{
    Q_ASSERT(constantCount >= 0 && identifierCount >= 0);
    for (const Opcode &op : code) {
        if (op.type < Opcode::FirstType || op.type > Opcode::LastType)
            return false;
        switch (op.type) {
        case Opcode::LoadConstant:
            if (op.index < 0 || op.index >= constantCount)
                return false;
            break;
        case Opcode::LoadIdentifier:
        case Opcode::LoadUnit:
            if (op.index < 0 || op.index >= identifierCount)
                return false;
            break;
        case Opcode::CallFunction:
        case Opcode::MakeList:
            // A count can never exceed the number of values the code pushes.
            if (op.index < 0 || op.index > code.size())
                return false;
            break;
        case Opcode::DivideApplyUnit:
            if (op.index != 0 && op.index != 1)
                return false;
            break;
        default:
            break;
        }
    }
    return true;
}

// ---- the evaluator object ---------------------------------------------------------

Evaluator::Evaluator()
    : QObject(nullptr)
{
    reset();
}

Evaluator::~Evaluator() = default;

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
    interpretedText.clear();
    clearAssignmentFields();
    code.clear();
    constants.clear();
    constantTexts.clear();
    implicitMultiplications.clear();
    functionsInCall.clear();
    dirty = true;
    valid = false;
    evaluatingGlobalDefinitions = false;
    functionDefinitionOnly = false;
}

void Evaluator::setExpression(const QString &text)
{
    QString converted;
    converted.reserve(text.size() + 16);
    bool inComment = false;
    for (const QChar ch : text) {
        if (!inComment && ch == QLatin1Char('?'))
            inComment = true;
        if (!inComment && ch == QLatin1Char('{'))
            converted += QStringLiteral("list(");
        else if (!inComment && ch == QLatin1Char('}'))
            converted += QLatin1Char(')');
        else
            converted += ch;
    }
    expressionText = converted;
    dirty = true;
    valid = false;
    errorText.clear();
    interpretedText.clear();
    functionDefinitionOnly = false;
}

bool Evaluator::isCommentOnly(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.isSpace())
            continue;
        return ch == QLatin1Char('?');
    }
    return false;
}

bool Evaluator::isVariableAssignment() const
{
    return !assignmentName.isEmpty() && !functionAssignment && !unitAssignment;
}

void Evaluator::applyAngleModeSetting()
{
    Units::setAngleMode(Settings::instance()->angleMode);
}

int Evaluator::findCommentSeparator(const QString &text)
{
    return firstIndexAtDepthZero(text, 0, [&](int i) {
        return text.at(i) == u'?' && i > 0 && text.at(i - 1).isSpace()
            && (i + 1 == text.size() || text.at(i + 1).isSpace());
    });
}

TokenList Evaluator::tokenize(const QString &text) const
{
    return tokenizeExpression(text);
}

TokenList Evaluator::tokenize(const QString &text, const EvalContext &context) const
{
    return tokenizeExpression(text, context);
}

void Evaluator::useContext(const EvalContext &context)
{
    if (context.numberFormatStyle != lineContext.numberFormatStyle
        || context.radixCharacter != lineContext.radixCharacter
        || context.groupIntegerPartOnly != lineContext.groupIntegerPartOnly)
        dirty = true;
    lineContext = context;
}
