// The executor: runs compiled code on a value stack, resolves names at run
// time, calls built-in and user functions, runs summation, molar mass and
// mass itself, and applies and converts units.
#include "evaluator.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>

#include "chemistry.h"
#include "functionrepo.h"
#include "glyphs.h"
#include "lookalike.h"
#include "numbererror.h"
#include "pendingnames.h"
#include "quantitymath.h"
#include "settings.h"
#include "textrewrites.h"
#include "units.h"
#include "unitvalues.h"
#include "displayunit.h"

namespace {

constexpr int gramUnitId = 83;

// Summations with more terms are refused: a term of a typical summand costs
// 5 to 50 microseconds, so this keeps one summation within about a second
// on the GUI thread.
constexpr int maximumSummationTerms = 20000;

Quantity failed()
{
    return Quantity::nanWithError(NoNumberError);
}

QString boldPrefix(const QString &name)
{
    return QStringLiteral("<b>%1</b>: ").arg(name);
}

// A call without the arguments its function needs: the name in bold, the
// reason, and on the next line the call as it is written.
QString emptyCallText(const QString &name, const QString &usage)
{
    return boldPrefix(name) + Evaluator::tr("wrong number of arguments") + QStringLiteral("<br/>") + name
           + QLatin1Char('(') + usage + QLatin1Char(')');
}

// The call of a user function without its arguments: its call pattern with
// the argument names.
QString userFunctionCallText(const UserFunction &function)
{
    return emptyCallText(function.name, function.arguments.join(QLatin1Char(';')));
}

// The integer of an exponent text, "−" read as "-".
bool readExponent(QString text, int *value)
{
    text.replace(QChar(Glyph::minusSign), QLatin1Char('-'));
    bool ok = false;
    *value = text.toInt(&ok);
    return ok;
}

QString superscriptInteger(int value)
{
    QString out;
    if (value < 0)
        out += QChar(Glyph::superscriptMinus);
    const QString digits = QString::number(qAbs(qint64(value)));
    for (const QChar d : digits)
        out += superscriptDigit(d.unicode() - u'0');
    return out;
}

// The unit is applied by an affine conversion (a temperature scale).
bool isAffineScale(const Quantity &unit)
{
    RealNumber base;
    return Units::convertToBase(unit.unitName(), RealNumber(0), &base);
}

} // namespace

// ---- unit-name text functions ---------------------------------------------------

bool isWrappedInParentheses(const QString &text)
{
    if (text.size() < 2 || !text.startsWith(QLatin1Char('(')) || !text.endsWith(QLatin1Char(')')))
        return false;
    return matchingCloseParenthesis(text, 0) == text.size() - 1;
}

QString unitExponentsToSuperscripts(const QString &text)
{
    static const QRegularExpression exponent(
        QStringLiteral("\\^\\(([\u2212-]?\\d+)\\)|\\^([\u2212-]?\\d+)"));
    QString out = text;
    qsizetype from = 0;
    while (from <= out.size()) {
        const QRegularExpressionMatch m = exponent.match(out, from);
        if (!m.hasMatch())
            break;
        QString digits = m.captured(1);
        if (digits.isEmpty())
            digits = m.captured(2);
        int value = 0;
        if (readExponent(digits, &value)) {
            out.replace(m.capturedStart(), m.capturedLength(), superscriptInteger(value));
            from = m.capturedStart() + 1;
        } else {
            from = m.capturedEnd();
        }
    }
    return out;
}

int parseSuperscriptInteger(const QString &text, bool *ok)
{
    Q_ASSERT(ok);
    *ok = false;
    if (text.isEmpty())
        return 0;
    qsizetype i = 0;
    bool negative = false;
    if (isSuperscriptPlusOrMinus(text.at(0))) {
        negative = text.at(0) == Glyph::superscriptMinus;
        i = 1;
    }
    if (i == text.size())
        return 0;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const int digit = superscriptDigitValue(text.at(i));
        if (digit < 0)
            return 0;
        value = value * 10 + digit;
        if (value > qint64(INT_MAX))
            return 0;
    }
    *ok = true;
    return int(negative ? -value : value);
}

QString invertUnitTerm(const QString &term)
{
    const QString t = term.trimmed();
    if (t.isEmpty())
        return t;
    static const QRegularExpression powered(
        QStringLiteral("^(.*?)(?:\\^\\(([\u2212-]?\\d+)\\)|\\^([\u2212-]?\\d+))$"));
    const QRegularExpressionMatch m = powered.match(t);
    if (m.hasMatch()) {
        QString digits = m.captured(2);
        if (digits.isEmpty())
            digits = m.captured(3);
        int value = 0;
        if (readExponent(digits, &value))
            return m.captured(1) + QLatin1Char('^') + QString::number(-qint64(value));
    }
    qsizetype start = t.size();
    while (start > 0 && isSuperscriptCharacter(t.at(start - 1)))
        --start;
    if (start < t.size()) {
        bool ok = false;
        const int value = parseSuperscriptInteger(t.mid(start), &ok);
        if (ok)
            return t.left(start) + QLatin1Char('^') + QString::number(-qint64(value));
    }
    return t + QStringLiteral("^-1");
}

QString unitNameWithNegativeExponents(const QString &text)
{
    if (!text.contains(QLatin1Char('/')))
        return unitExponentsToSuperscripts(text);
    const QStringList parts = text.split(QLatin1Char('/'));
    QString result = parts.first().trimmed();
    for (qsizetype p = 1; p < parts.size(); ++p) {
        QString part = parts.at(p).trimmed();
        if (part.startsWith(QLatin1Char('(')) && part.endsWith(QLatin1Char(')')) && part.size() >= 2)
            part = part.mid(1, part.size() - 2).trimmed();
        part.replace(QChar(Glyph::middleDot), QLatin1Char('*'));
        const QStringList pieces = part.split(QLatin1Char('*'), Qt::SkipEmptyParts);
        for (const QString &piece : pieces) {
            const QString inverted = invertUnitTerm(piece);
            if (inverted.isEmpty())
                continue;
            if (!result.isEmpty())
                result += QLatin1Char('*');
            result += inverted;
        }
    }
    result = unitExponentsToSuperscripts(result);
    result.replace(QLatin1Char('*'), QChar(Glyph::middleDot));
    return result;
}

// ---- the run ----------------------------------------------------------------------

struct Evaluator::ExecutionState
{
    struct StackValue
    {
        // Made in its place by emplace_back: the constructors spell out what
        // parenthesised aggregate initialisation gives where the compiler has it.
        StackValue() = default;
        StackValue(const Quantity &v, bool p) : value(v), percent(p) {}
        StackValue(Quantity &&v, bool p) : value(std::move(v)), percent(p) {}

        Quantity value;
        bool percent = false;
        // The value is the placeholder of a function name whose call has
        // not run yet (its name is in pendingCalls at this value's height).
        bool pendingCall = false;
    };

    // A copy (shared until written): a step may blank a later opcode, and a
    // summation may replace the evaluator's own program while this run goes on.
    CompiledProgram program;
    // The position of the opcode being run.
    int position = 0;
    // A typical line holds a few values at a time: they stay in place.
    QVarLengthArray<StackValue, 8> stack;
    // Stack size after a function name's placeholder -> the name.
    PendingNames pendingCalls;

    // The value is made in its place on the stack.
    void push(const Quantity &value, bool percent = false) { stack.emplace_back(value, percent); }
    void push(Quantity &&value, bool percent = false) { stack.emplace_back(std::move(value), percent); }
    Quantity pop(bool *percent = nullptr)
    {
        Q_ASSERT(!stack.isEmpty());
        StackValue &top = stack.last();
        if (percent)
            *percent = top.percent;
        Quantity value = std::move(top.value);
        stack.removeLast();
        return value;
    }
    bool hasPending(int position, bool (*test)(const QString &)) const
    {
        return pendingCalls.any(position, test);
    }
    bool hasPendingSummation(int position) const { return hasPending(position, isSummationFunction); }
    bool hasPendingMolarMass(int position) const { return hasPending(position, isMolarMassFunction); }
    bool hasPendingMass(int position) const { return hasPending(position, isMassFunction); }
    // A summation, molmass or mass call below the given stack height waits
    // for its arguments.
    bool hasPendingTextArgument(int position) const
    {
        return hasPendingSummation(position) || hasPendingMolarMass(position)
               || hasPendingMass(position);
    }
    // The values from stack index first on lie in the argument that a
    // pending summation, molmass or mass call reads from its text, its last
    // one: a summation's third, molmass's first, mass's second (a call's
    // arguments start at the stack index equal to its name's height).
    bool insideTextArgument(qsizetype first) const
    {
        const int index = int(first);
        return hasPendingSummation(index - 2) || hasPendingMolarMass(index) || hasPendingMass(index - 1);
    }
};

Quantity Evaluator::checkResult(Quantity value, const ExecutionState &state,
                                bool placeholderOperand)
{
    reportResult(value, state, placeholderOperand);
    return value;
}

void Evaluator::reportResult(const Quantity &value, const ExecutionState &state, bool placeholderOperand)
{
    reportResult(value, state, int(state.stack.size()), placeholderOperand);
}

void Evaluator::reportResult(const Quantity &value, const ExecutionState &state, int position,
                             bool placeholderOperand)
{
    // Inside the arguments of a summation, molmass or mass the placeholders of
    // the index and of element symbols spread: whatever an operation on one
    // of them gives is not reported, as a call on one is not made.
    const int code = value.error();
    if ((placeholderOperand || code == NumberErrorNanOperand) && state.hasPendingTextArgument(position))
        return;
    setMathErrorTextOf(code);
}

Quantity Evaluator::runCode(const CompiledProgram &program)
{
    ExecutionState state;
    state.program = program;
    for (int position = 0; position < state.program.code.size(); ++position) {
        if (!runStep(state, position))
            return failed();
    }
    if (state.stack.size() != 1) {
        errorText = tr("invalid expression");
        return failed();
    }
    // A function name that is the whole line (or body) was never called.
    if (!holdsNoUncalledFunction(state, 0, 1))
        return failed();
    return std::move(state.stack.first().value);
}

bool Evaluator::runStep(ExecutionState &state, int position)
{
    using Step = bool (Evaluator::*)(ExecutionState &, const Opcode &);
    // One step per opcode type, indexed by the type's stored number.
    static constexpr Step steps[Opcode::LastType + 1] = {
        nullptr,
        &Evaluator::loadConstant,    // LoadConstant
        &Evaluator::loadIdentifier,  // LoadIdentifier
        &Evaluator::callFunction,    // CallFunction
        &Evaluator::makeList,        // MakeList
        &Evaluator::addOrSubtract,   // Add
        &Evaluator::addOrSubtract,   // Subtract
        &Evaluator::unaryOperation,  // Negate
        &Evaluator::unaryOperation,  // BitwiseNot
        &Evaluator::binaryOperation, // Multiply
        &Evaluator::binaryOperation, // Divide
        &Evaluator::binaryOperation, // Power
        &Evaluator::unaryOperation,  // Factorial
        &Evaluator::binaryOperation, // Modulo
        &Evaluator::binaryOperation, // IntegerDivide
        &Evaluator::binaryOperation, // ShiftLeft
        &Evaluator::binaryOperation, // ShiftRight
        &Evaluator::binaryOperation, // BitwiseAnd
        &Evaluator::binaryOperation, // BitwiseOr
        &Evaluator::convertUnit,     // Convert
        &Evaluator::unaryOperation,  // Percent
        &Evaluator::binaryOperation, // Polar
        &Evaluator::loadUnit,        // LoadUnit
        &Evaluator::applyUnitBracket, // ApplyUnit
        &Evaluator::divideApplyUnit, // DivideApplyUnit
    };
    Q_ASSERT(position >= 0 && position < state.program.code.size());
    state.position = position;
    const Opcode op = state.program.code.at(position);
    // Types outside the table (and opcodes blanked by an earlier step) are
    // skipped.
    if (op.type < Opcode::FirstType || op.type > Opcode::LastType)
        return true;
    return (this->*steps[op.type])(state, op);
}

bool Evaluator::invalidExpression()
{
    errorText = tr("invalid expression");
    return false;
}

bool Evaluator::hasOperands(const ExecutionState &state, qsizetype count)
{
    if (count < 0 || state.stack.size() < count)
        return invalidExpression();
    return holdsNoUncalledFunction(state, state.stack.size() - count, state.stack.size());
}

bool Evaluator::holdsNoUncalledFunction(const ExecutionState &state, qsizetype first, qsizetype last)
{
    Q_ASSERT(first >= 0 && first <= last && last <= state.stack.size());
    // While a function is defined, its argument names and the names it
    // calls stand for placeholders; inside the text arguments of a
    // summation, molmass or mass the names are read again from the text.
    if (functionAssignment || state.insideTextArgument(first))
        return true;
    for (qsizetype k = first; k < last; ++k) {
        if (state.stack.at(k).pendingCall) {
            errorText = uncalledFunctionText(state.pendingCalls.at(int(k + 1)));
            return false;
        }
    }
    return true;
}

QString Evaluator::uncalledFunctionText(const QString &name) const
{
    if (Function *function = FunctionRepo::instance()->find(name))
        return emptyCallText(name, function->usage());
    if (const UserFunction *stored = definitionStore.userFunction(name))
        return userFunctionCallText(*stored);
    return tr("invalid expression");
}

bool Evaluator::loadConstant(ExecutionState &state, const Opcode &op)
{
    if (op.index < 0 || op.index >= state.program.constants.size())
        return invalidExpression();
    state.push(state.program.constants.at(op.index));
    return true;
}

bool Evaluator::makeList(ExecutionState &state, const Opcode &op)
{
    if (!hasOperands(state, op.index))
        return false;
    QList<Quantity> elements(op.index);
    for (int k = op.index - 1; k >= 0; --k)
        elements[k] = state.pop();
    state.push(setMathErrorText(Quantity::fromList(elements)));
    return true;
}

bool Evaluator::addOrSubtract(ExecutionState &state, const Opcode &op)
{
    if (!hasOperands(state, 2))
        return false;
    const qsizetype n = state.stack.size();
    if (!state.stack.at(n - 1).percent) {
        // The sum takes the left operand's place; the report reads the
        // stack height below both operands, as after popping them.
        ExecutionState::StackValue &left = state.stack[n - 2];
        const Quantity &a = left.value;
        const Quantity &b = state.stack.at(n - 1).value;
        Quantity result = op.type == Opcode::Add ? a.plus(b, lineEngine) : a.minus(b, lineEngine);
        reportResult(result, state, int(n - 2), a.isNan() || b.isNan());
        left.value = std::move(result);
        left.percent = false;
        left.pendingCall = false;
        state.stack.removeLast();
        return true;
    }
    bool percent = false;
    Quantity b = state.pop(&percent);
    const Quantity a = state.pop();
    const bool placeholder = a.isNan() || b.isNan();
    // "a + b%" adds b percent of a.
    if (percent)
        b = checkResult(a.times(b, lineEngine), state, placeholder);
    Quantity result = op.type == Opcode::Add ? a.plus(b, lineEngine) : a.minus(b, lineEngine);
    reportResult(result, state, placeholder);
    state.push(std::move(result));
    return true;
}

bool Evaluator::unaryOperation(ExecutionState &state, const Opcode &op)
{
    if (!hasOperands(state, 1))
        return false;
    bool percent = false;
    const Quantity a = state.pop(&percent);
    Quantity r;
    switch (op.type) {
    case Opcode::Negate: r = -a; break;
    case Opcode::BitwiseNot: r = ~a; break;
    case Opcode::Factorial: r = QuantityMath::factorial(a, Quantity(1), lineEngine); break;
    default: r = a / 100; break;
    }
    // A negation keeps the operand's percent flag; a percent sets it.
    const bool flag = op.type == Opcode::Percent || (op.type == Opcode::Negate && percent);
    state.push(checkResult(std::move(r), state, a.isNan()), flag);
    return true;
}

bool Evaluator::binaryOperation(ExecutionState &state, const Opcode &op)
{
    if (!hasOperands(state, 2))
        return false;
    const Quantity b = state.pop();
    const Quantity a = state.pop();
    const bool placeholder = a.isNan() || b.isNan();
    Quantity r;
    switch (op.type) {
    case Opcode::Multiply: r = a.times(b, lineEngine); break;
    case Opcode::Divide: r = a.dividedBy(b, lineEngine); break;
    case Opcode::Power: r = QuantityMath::raise(a, b, lineEngine); break;
    case Opcode::Modulo: r = a % b; break;
    case Opcode::IntegerDivide:
        r = QuantityMath::integer(checkResult(a.dividedBy(b, lineEngine), state, placeholder),
                                  lineEngine);
        break;
    // Shifts and bit operations are checked like every other operator,
    // so that their failures are reported too.
    case Opcode::ShiftLeft: r = a << b; break;
    case Opcode::ShiftRight: r = a >> b; break;
    case Opcode::BitwiseAnd: r = a & b; break;
    case Opcode::BitwiseOr: r = a | b; break;
    default: r = a.times(cisOfAngle(b), lineEngine); break;
    }
    if (op.type != Opcode::IntegerDivide)
        r = checkResult(std::move(r), state, placeholder);
    state.push(std::move(r));
    return true;
}

bool Evaluator::loadUnit(ExecutionState &state, const Opcode &op)
{
    if (op.index < 0 || op.index >= state.program.identifiers.size())
        return invalidExpression();
    const QString name = state.program.identifiers.at(op.index);
    Quantity unit;
    if (functionArguments.contains(name)) {
        state.push(failed());
    } else if (definitionStore.lookupUnit(name, lineEngine, &unit)) {
        state.push(unit);
    } else {
        errorText = boldPrefix(name) + tr("unknown unit");
        return false;
    }
    return true;
}

bool Evaluator::applyUnitBracket(ExecutionState &state, const Opcode &)
{
    if (!hasOperands(state, 2))
        return false;
    const Quantity unit = state.pop();
    Quantity value = state.pop();
    // "-40[°C]" means minus forty degrees on that scale: a negation that
    // follows the application of an affine scale directly is applied to
    // the number before the conversion.
    QList<Opcode> &code = state.program.code;
    const int next = state.position + 1;
    const bool negateFirst = next < code.size() && code.at(next).type == Opcode::Negate
                             && !value.hasDimension() && !value.hasUnit() && !value.isArray()
                             && value.numericValue().isNearReal() && isAffineScale(unit);
    if (negateFirst) {
        value = -value;
        code[next] = Opcode(); // consumed; type 0 is skipped
    }
    state.push(applyUnit(value, unit, state));
    return true;
}

bool Evaluator::divideApplyUnit(ExecutionState &state, const Opcode &op)
{
    if (!hasOperands(state, 3))
        return false;
    const Quantity unit = state.pop();
    Quantity b = state.pop();
    const Quantity a = state.pop();
    const bool odd = (op.index % 2) != 0;
    if (a.hasUnit() || a.hasDimension()) {
        b = applyUnit(b, unit, state);
        if (odd)
            b = -b;
        state.push(checkResult(a.dividedBy(b, lineEngine), state, a.isNan() || b.isNan()));
    } else {
        if (odd)
            b = -b;
        const Quantity q = checkResult(a.dividedBy(b, lineEngine), state, a.isNan() || b.isNan());
        state.push(applyUnit(q, unit, state));
    }
    return true;
}

bool Evaluator::loadIdentifier(ExecutionState &state, const Opcode &op)
{
    if (op.index < 0 || op.index >= state.program.identifiers.size())
        return invalidExpression();
    const QString name = state.program.identifiers.at(op.index);
    const auto pushPlaceholder = [&] {
        state.push(failed());
        state.stack.last().pendingCall = true;
        state.pendingCalls.set(int(state.stack.size()), name);
    };
    const int position = int(state.stack.size());

    if (functionArguments.contains(name)) {
        state.push(failed());
    } else if (definitionStore.hasVariable(name)) {
        state.push(definitionStore.variable(name).value);
    } else if (FunctionRepo::instance()->find(name) || functionAssignment || definitionStore.hasUserFunction(name)) {
        pushPlaceholder();
    } else if (name.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0
               && state.hasPendingSummation(position)) {
        state.push(failed());
    } else if (state.hasPendingMolarMass(position) || state.hasPendingMass(position)) {
        state.push(failed());
    } else {
        errorText = boldPrefix(name) + tr("unknown function or variable");
        return false;
    }
    return true;
}

bool Evaluator::callFunction(ExecutionState &state, const Opcode &op)
{
    const int k = op.index;
    const int key = int(state.stack.size()) - k;
    QString name;
    if (k < 0 || !state.pendingCalls.take(key, &name))
        return invalidExpression();

    Function *function = FunctionRepo::instance()->find(name);
    UserFunction userFunction;
    const UserFunction *stored = function ? nullptr : definitionStore.userFunction(name);
    const bool isUser = stored != nullptr;
    if (isUser)
        userFunction = *stored;
    if (!function && !isUser && !functionAssignment) {
        errorText = boldPrefix(name) + tr("unknown function or variable");
        return false;
    }
    if (state.stack.size() < k + 1)
        return invalidExpression();
    // A function name among the arguments was never called, except in the
    // last argument of a summation, molmass or mass call, which the call
    // reads from its text (op.text).
    const qsizetype valuesEnd = state.stack.size() - (op.text.isEmpty() || k == 0 ? 0 : 1);
    if (!holdsNoUncalledFunction(state, key, valuesEnd))
        return false;
    QList<Quantity> arguments(k);
    for (int i = k - 1; i >= 0; --i)
        arguments[i] = state.pop();
    state.pop(); // the placeholder

    if (isUser && k == 0 && !userFunction.arguments.isEmpty()) {
        errorText = userFunctionCallText(userFunction);
        return false;
    }
    if (functionAssignment) {
        // Nothing is called while a function is being defined.
        state.push(failed());
        return true;
    }
    // Inside the arguments of a summation, molmass or mass the placeholder of
    // the index or of an element symbol may reach a call: the call is not
    // made and its value stays a placeholder (the summand is evaluated from
    // its text for every index value).
    const int position = int(state.stack.size());
    if (std::any_of(arguments.cbegin(), arguments.cend(), [](const Quantity &q) { return q.isNan(); })
        && state.hasPendingTextArgument(position)) {
        state.push(failed());
        return true;
    }
    if (isUser) {
        const Quantity result = callUserFunction(userFunction, arguments);
        if (!errorText.isEmpty())
            return false;
        state.push(result);
        return true;
    }
    return callBuiltIn(state, op, function, name, arguments);
}

bool Evaluator::callBuiltIn(ExecutionState &state, const Opcode &op, Function *function,
                            const QString &name, const QList<Quantity> &arguments)
{
    Q_ASSERT(function);
    // The summation, molar-mass and mass calls are told by the identifier
    // of the function (aliases share it); every other call goes straight to
    // its body.
    const QString &identifier = function->identifier();
    const bool molarMassCall = identifier == QLatin1String("molmass");
    const bool massCall = identifier == QLatin1String("mass");
    const bool summationCall = identifier == QLatin1String("summation");
    if (!molarMassCall && !massCall && !summationCall) {
        int code = NoNumberError;
        Quantity result = std::as_const(*function).call(arguments, lineContext, &code);
        if (code == NoNumberError) {
            state.push(std::move(result));
            return true;
        }
        if (arguments.isEmpty() && code == NumberErrorWrongArgCount)
            errorText = emptyCallText(name, function->usage());
        else
            errorText = functionErrorText(*function, code);
        return false;
    }
    const QString prefix = boldPrefix(name);
    // The molar mass of the call's chemical formula, after the argument count.
    auto molarMassOfFormula = [&](int argumentCount, Quantity *molar) {
        if (arguments.size() != argumentCount) {
            errorText = prefix + tr("wrong number of arguments");
            return false;
        }
        if (op.text.isEmpty() || !parseChemicalFormula(op.text, lineEngine, molar)) {
            errorText = prefix + tr("invalid expression");
            return false;
        }
        return true;
    };
    if (molarMassCall) {
        Quantity molar;
        if (!molarMassOfFormula(1, &molar))
            return false;
        state.push(molar);
        return true;
    }
    if (massCall) {
        Quantity molar;
        if (!molarMassOfFormula(2, &molar))
            return false;
        Quantity amount = arguments.first();
        const Quantity mole = Units::mole();
        if (!amount.hasDimension())
            amount = amount.times(mole, lineEngine);
        else if (!Quantity::sameDimension(amount, mole)) {
            errorText = prefix + tr("undefined for argument domain");
            return false;
        }
        Quantity mass = checkResult(amount.times(molar, lineEngine), state);
        mass.setDisplayUnit(Units::gram().numericValue(), Units::unitSymbol(gramUnitId));
        state.push(mass);
        return true;
    }
    if (arguments.size() != 3) {
        errorText = prefix + tr("wrong number of arguments");
        return false;
    }
    if (!arguments.at(0).isInteger() || !arguments.at(1).isInteger()) {
        errorText = prefix + tr("undefined for argument domain");
        return false;
    }
    return runSummation(state, op, prefix, arguments);
}

void Evaluator::setTemporaryVariable(const QString &name, const Quantity &value)
{
    definitionStore.insertVariable(Variable(name, value, Variable::UserDefined));
}

bool Evaluator::runSummation(ExecutionState &state, const Opcode &op, const QString &prefix,
                             const QList<Quantity> &arguments)
{
    const Quantity start = arguments.at(0);
    const Quantity end = arguments.at(1);
    const bool upward = start <= end;
    const Quantity span = upward ? end.minus(start, lineEngine) : start.minus(end, lineEngine);
    if (span >= Quantity(maximumSummationTerms)) {
        errorText = prefix + tr("too time consuming - computation was rejected");
        return false;
    }
    const int count = span.numericValue().toInt() + 1;
    const Quantity step(upward ? 1 : -1);

    // The names the summand may use: "n" and, inside a user function, the
    // arguments of the running call. Their records are put back afterwards.
    QStringList names;
    if (!argumentScopes.isEmpty())
        names = argumentScopes.last().keys();
    names.removeAll(QStringLiteral("n"));
    names.append(QStringLiteral("n"));
    QList<std::optional<Variable>> saved;
    for (const QString &name : names)
        saved.append(definitionStore.hasVariable(name) ? std::optional<Variable>(definitionStore.variable(name)) : std::nullopt);
    if (!argumentScopes.isEmpty()) {
        const QHash<QString, Quantity> &scope = argumentScopes.last();
        for (auto it = scope.cbegin(); it != scope.cend(); ++it) {
            if (it.key() != QLatin1String("n"))
                setTemporaryVariable(it.key(), it.value());
        }
    }
    const auto restoreSummationIndex = [&] {
        for (qsizetype i = names.size() - 1; i >= 0; --i) {
            const QString &name = names.at(i);
            if (saved.at(i)) {
                const Variable &v = *saved.at(i);
                definitionStore.eraseVariable(name);
                definitionStore.setVariable(name, v.value, lineContext, v.type, v.description, QString());
            } else {
                definitionStore.eraseVariable(name);
            }
        }
    };

    // Every field of the line being run is saved: the summand is a line of
    // its own, compiled once and run once per index value.
    struct Saved
    {
        bool dirty, valid, functionAssignment, unitAssignment, functionDefinitionOnly;
        QString errorText, expressionText, assignmentName;
        QString variableDescription, unitDescription, functionBody, unitDefinition,
            functionDescription;
        QStringList functionArguments;
        CompiledProgram program;
    };
    const bool hasText = !op.text.isEmpty();
    Saved line;
    if (hasText) {
        line = {dirty, valid, functionAssignment, unitAssignment, functionDefinitionOnly,
                errorText, expressionText, assignmentName,
                variableDescription, unitDescription, functionBody, unitDefinition,
                functionDescription, functionArguments, lineProgram};
        setExpression(op.text);
    }
    const auto restoreLine = [&] {
        if (!hasText)
            return;
        dirty = line.dirty;
        valid = line.valid;
        functionAssignment = line.functionAssignment;
        unitAssignment = line.unitAssignment;
        functionDefinitionOnly = line.functionDefinitionOnly;
        errorText = line.errorText;
        expressionText = line.expressionText;
        assignmentName = line.assignmentName;
        variableDescription = line.variableDescription;
        unitDescription = line.unitDescription;
        functionBody = line.functionBody;
        unitDefinition = line.unitDefinition;
        functionDescription = line.functionDescription;
        functionArguments = line.functionArguments;
        lineProgram = line.program;
    };

    // The sum starts from its first term, so terms with a unit add up ("n [m]"
    // gives metres) instead of meeting a dimensionless zero.
    Quantity sum(0);
    Quantity k = start;
    for (int i = 0; i < count; ++i) {
        setTemporaryVariable(QStringLiteral("n"), k);
        Quantity term = arguments.at(2);
        if (hasText) {
            // The summand runs under the context of the line around it.
            term = evaluateWithoutAssignment(lineContext);
            if (!errorText.isEmpty()) {
                const QString inner = errorText;
                restoreLine();
                restoreSummationIndex();
                errorText = prefix + inner;
                return false;
            }
        }
        sum = i == 0 ? term : sum.plus(term, lineEngine);
        k = k.plus(step, lineEngine);
    }
    restoreLine();
    restoreSummationIndex();
    state.push(checkResult(sum, state));
    return true;
}

Quantity Evaluator::callUserFunction(const UserFunction &function, const QList<Quantity> &arguments)
{
    const QString prefix = boldPrefix(function.name);
    if (arguments.size() != function.arguments.size()) {
        errorText = prefix + tr("wrong number of arguments");
        return failed();
    }
    if (functionsInCall.contains(function.name)) {
        errorText = prefix + tr("recursion not supported");
        return failed();
    }

    // Code from a session file is checked before it runs; damaged code is
    // compiled again from the function's text.
    UserFunction body = function;
    if (!body.hasValidCode()) {
        if (!recompileUserFunction(&body, lineContext)) {
            errorText = prefix + tr("the stored definition is damaged; please define the function again");
            return failed();
        }
        if (definitionStore.hasUserFunction(body.name))
            definitionStore.setUserFunction(body);
    }

    functionsInCall.insert(body.name);
    // The body with every load of an argument turned into a load of the
    // argument's value, appended to a copy of the constant pool.
    CompiledProgram bound = body.program;
    QList<Opcode> &boundCode = bound.code;
    boundCode.clear();
    boundCode.reserve(body.opcodes().size());
    QHash<QString, Quantity> scope;
    for (qsizetype a = 0; a < body.arguments.size(); ++a) {
        if (!scope.contains(body.arguments.at(a)))
            scope.insert(body.arguments.at(a), arguments.at(a));
    }
    for (const Opcode &op : body.opcodes()) {
        if (op.type == Opcode::LoadIdentifier) {
            const qsizetype a = body.arguments.indexOf(body.identifiers().at(op.index));
            if (a >= 0) {
                boundCode.append(Opcode(Opcode::LoadConstant, int(bound.constants.size())));
                bound.constants.append(arguments.at(a));
                continue;
            }
        }
        boundCode.append(op);
    }

    argumentScopes.append(scope);
    const Quantity result = runCode(bound);
    argumentScopes.removeLast();
    if (!errorText.isEmpty())
        errorText = prefix + errorText;
    functionsInCall.remove(body.name);
    return result;
}

bool Evaluator::recompileUserFunction(UserFunction *function, const EvalContext &context, QString *errorMessage)
{
    Q_ASSERT(function);
    if (function->name.isEmpty() || function->expression.trimmed().isEmpty()) {
        if (errorMessage)
            *errorMessage = tr("invalid expression");
        return false;
    }
    // A scratch evaluator that knows the same names compiles the definition
    // line without running it.
    Evaluator scratch;
    scratch.definitionStore = definitionStore;
    scratch.definitionStore.setEvaluatingGlobalDefinitions(true);
    scratch.definitionStore.unsetUserFunction(function->name);
    scratch.setExpression(QStringLiteral("%1(%2)=%3").arg(
        function->name, function->arguments.join(QLatin1Char(';')), function->expression));
    scratch.setFunctionDefinitionOnly(true);
    scratch.evaluate(context);
    const UserFunction *compiled = scratch.definitionStore.userFunction(function->name);
    if (!scratch.errorText.isEmpty() || !compiled || compiled->arguments != function->arguments || !compiled->hasValidCode()) {
        if (errorMessage)
            *errorMessage = scratch.errorText.isEmpty() ? tr("syntax error") : scratch.errorText;
        return false;
    }
    // The new program; the function's own interpreted text wins when it has one.
    const QString interpreted = function->interpretedExpression();
    function->program = compiled->program;
    if (!interpreted.isEmpty())
        function->setInterpretedExpression(interpreted);
    return true;
}

// ---- units ---------------------------------------------------------------------------

Quantity Evaluator::applyUnit(const Quantity &value, const Quantity &unit,
                              const ExecutionState &state)
{
    if (!value.hasDimension() && !value.isArray() && value.numericValue().isNearReal()) {
        RealNumber base;
        if (Units::convertToBase(unit.unitName(), value.numericValue().re, &base)) {
            Quantity result = Quantity(base).times(Units::kelvin(), lineEngine);
            result.setDisplayUnit(ComplexNumber(1), unit.unitName());
            return checkResult(result, state, value.isNan());
        }
    }
    return checkResult(value.times(unit, lineEngine), state, value.isNan() || unit.isNan());
}

Quantity Evaluator::cisOfAngle(const Quantity &angle) const
{
    Quantity theta = angle;
    if (!(theta.hasUnit() && Units::isAngleUnitName(theta.unitName())
          && Units::angleValue(&theta, lineEngine))) {
        if (theta.isReal()) {
            switch (lineContext.angleMode) {
            case 'd':
                theta = QuantityMath::degreesToRadians(theta, lineEngine);
                break;
            case 'g':
                theta = QuantityMath::gradiansToRadians(theta, lineEngine);
                break;
            case 't':
            case 'v':
                theta = theta.times(Quantity(2).times(QuantityMath::pi(), lineEngine), lineEngine);
                break;
            default:
                break;
            }
        }
    }
    const Quantity iSine = QuantityMath::i().times(QuantityMath::sin(theta, lineEngine), lineEngine);
    Quantity result = QuantityMath::cos(theta, lineEngine).plus(iSine, lineEngine);
    result.stripUnits();
    return result;
}

bool Evaluator::convertUnit(ExecutionState &state, const Opcode &op)
{
    if (state.stack.size() < 2)
        return invalidExpression();

    const TokenList tokens = tokenize(op.text, lineContext);
    bool namesUnit = false;
    if (tokens.valid) {
        for (const Token &t : tokens) {
            if (t.type == Token::UnitName
                || (t.type == Token::Identifier
                    && definitionStore.lookupUnit(t.text, lineEngine, nullptr))) {
                namesUnit = true;
                break;
            }
        }
    }
    if (!namesUnit) {
        errorText = tr("conversion target must be a unit");
        return false;
    }
    // The target is told by its text; the value converted must be one.
    const qsizetype valueIndex = state.stack.size() - 2;
    if (!holdsNoUncalledFunction(state, valueIndex, valueIndex + 1))
        return false;
    const Quantity b = state.pop();
    Quantity a = state.pop();
    if (b.isZero()) {
        errorText = tr("unit must not be zero");
        return false;
    }
    if (!Quantity::sameDimension(a, b)) {
        errorText = tr("Conversion failed - dimension mismatch");
        return false;
    }

    const bool registeredName = Units::isUnitName(b.unitName());
    ComplexNumber unitValue = registeredName ? ComplexNumber(1) : b.numericValue();

    QString name = op.text.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']'))) {
        const int closes = matchingCloseBracket(name, 0, u'[', u']');
        if (closes == name.size() - 1)
            name = name.mid(1, name.size() - 2).trimmed();
    }
    if (name.startsWith(QLatin1String("((")) && isWrappedInParentheses(name))
        name = name.mid(1, name.size() - 2).trimmed();
    if (isWrappedInParentheses(name)) {
        static const QRegularExpression simpleName(
            QStringLiteral("^[A-Za-z_\u00B5\u03BC\u03A9\u00B0\u00BA\u02DA][A-Za-z0-9_\u00B5\u03BC\u03A9\u00B0\u00BA\u02DA]*$"));
        const QString inside = name.mid(1, name.size() - 2).trimmed();
        if (simpleName.match(inside).hasMatch())
            name = inside;
    }
    name = replaceLookalikeUnitCharacters(name);

    if (op.text.contains(QLatin1String("->")) || op.text.contains(QChar(Glyph::rightArrow))) {
        Quantity chosen = b;
        chosen.stripUnits();
        if (chosen.hasDimension())
            Units::findDisplayUnit(chosen, lineEngine);
        if (chosen.hasUnit()) {
            unitValue = chosen.unit();
            name = chosen.unitName();
        }
    }
    if (registeredName)
        name = b.unitName();
    name = lineEngine.superscriptExponents() ? unitNameWithNegativeExponents(name)
                                             : unitExponentsToSuperscripts(name);
    a.setDisplayUnit(unitValue, name);
    state.push(a);
    return true;
}
