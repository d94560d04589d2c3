// The compiler: a shift-reduce parser from tokens to postfix code.
//
// Tokens are pushed on a token stack; before each push an ordered list of
// reduce rules is tried against the top of the stack and the incoming token,
// and every reduction that stands for an operation emits its opcode at once,
// so the code comes out in postfix order (operator-precedence parsing, see
// Aho, Lam, Sethi and Ullman, "Compilers", section 4.6).
#include "chemistry.h"
#include "evaluator.h"
#include "functionrepo.h"
#include "textrewrites.h"
#include "units.h"

#include <QRegularExpression>
#include <QVarLengthArray>

// ---- helpers ---------------------------------------------------------------------

int tokenPrecedence(Token::OperatorType type)
{
    switch (type) {
    case Token::Factorial:
    case Token::Percent:
        return 800;
    case Token::Power:
        return 700;
    case Token::IntegerDivide:
        return 600;
    case Token::Multiply:
    case Token::Divide:
    case Token::Polar:
        return 500;
    case Token::Plus:
    case Token::Minus:
        return 300;
    case Token::ShiftLeft:
    case Token::ShiftRight:
        return 200;
    case Token::BitwiseNot:
        return 150;
    case Token::BitwiseAnd:
        return 100;
    case Token::BitwiseOr:
        return 50;
    case Token::Conversion:
        return 0;
    case Token::RightBracket:
    case Token::Semicolon:
        return -100;
    default:
        return -200;
    }
}

QStringList splitTopLevelArguments(const QString &text)
{
    QStringList pieces;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'(') {
            ++depth;
        } else if (ch == u')') {
            if (depth > 0)
                --depth;
        } else if (ch == u';' && depth == 0) {
            pieces.append(text.mid(start, i - start).trimmed());
            start = i + 1;
        }
    }
    pieces.append(text.mid(start).trimmed());
    return pieces;
}

bool isSexagesimalUnitToken(const Token &token)
{
    if (token.type != Token::UnitName || token.size != 0)
        return false;
    static const int ids[] = {39, 38, 1, 42, 43, 44}; // hour, minute, second, degree, arcminute, arcsecond
    for (int id : ids) {
        if (token.text == Units::unitIdentifier(id))
            return true;
    }
    return false;
}

void TokenStack::clear()
{
    tokens.clear();
    saved.clear();
    errorText.clear();
}

void TokenStack::reserve(qsizetype count)
{
    tokens.reserve(count);
    saved.reserve(count);
}

void TokenStack::push(const Token &token)
{
    tokens.append(token);
    saved.append(false);
}

Token TokenStack::pop()
{
    if (tokens.isEmpty()) {
        errorText = QStringLiteral("token stack is empty (BUG)");
        return Token::null;
    }
    saved.removeLast();
    Token top = std::move(tokens.last());
    tokens.removeLast();
    return top;
}

bool TokenStack::countSaved(int k) const
{
    Q_ASSERT(k >= 0 && k < size());
    return saved.at(saved.size() - 1 - k);
}

void TokenStack::setCountSaved(int k)
{
    Q_ASSERT(k >= 0 && k < size());
    saved[saved.size() - 1 - k] = true;
}

void TokenStack::reduce(int count, int lowest, const Token *given, bool flag)
{
    Q_ASSERT(count > 0);
    int start = -1;
    int lastPosition = -1;
    int end = -1;
    int computed = INT_MAX;
    for (int n = 0; n < count; ++n) {
        const Token token = pop();
        if (hasError())
            return;
        if (token.position >= 0 && token.size >= 0) {
            if (start < 0 || token.position < start)
                start = token.position;
            if (token.position > lastPosition) {
                lastPosition = token.position;
                end = token.position + token.size;
            }
        }
        if (token.type >= Token::Operator && token.operatorType() != Token::NoOperator)
            computed = qMin(computed, tokenPrecedence(token.operatorType()));
    }
    Token result = given ? *given : Token(Token::Expression, QString(), -1, -1);
    result.position = start;
    result.size = start < 0 ? -1 : end - start;
    result.lowestPrecedence = lowest == ComputedPrecedence ? computed : lowest;
    result.flag = flag;
    tokens.append(std::move(result));
    saved.append(false);
}

// ---- the compiler ------------------------------------------------------------------

namespace {

bool isOperand(const Token &token)
{
    return token.type >= Token::Number && token.type <= Token::Expression;
}

bool isOperatorToken(const Token &token)
{
    return token.type >= Token::Operator;
}

bool hasOperatorType(const Token &token, Token::OperatorType type)
{
    return isOperatorToken(token) && token.operatorType() == type;
}

// An operator-class token whose text is the one character given.
bool isText(const Token &token, char16_t character)
{
    return isOperatorToken(token) && token.text.size() == 1 && token.text.at(0) == character;
}

bool isOpeningText(const Token &token)
{
    return isText(token, u'(') || isText(token, u'[');
}

bool isClosingText(const Token &token)
{
    return isText(token, u')') || isText(token, u']');
}

bool isSignOperator(const Token &token)
{
    if (!isOperatorToken(token))
        return false;
    const Token::OperatorType type = token.operatorType();
    return type == Token::Plus || type == Token::Minus || type == Token::BitwiseNot;
}

// prec(t): operands count as NoOperator.
int precedenceOf(const Token &token)
{
    return tokenPrecedence(isOperand(token) ? Token::NoOperator : token.operatorType());
}

QString spanText(const TokenList &tokens, const Token &token)
{
    if (token.position < 0 || token.size < 0)
        return QString();
    return tokens.scannedText.mid(token.position, token.size);
}

int binaryOpcode(Token::OperatorType type)
{
    switch (type) {
    case Token::Plus: return Opcode::Add;
    case Token::Minus: return Opcode::Subtract;
    case Token::Multiply: return Opcode::Multiply;
    case Token::Divide: return Opcode::Divide;
    case Token::IntegerDivide: return Opcode::IntegerDivide;
    case Token::Power: return Opcode::Power;
    case Token::ShiftLeft: return Opcode::ShiftLeft;
    case Token::ShiftRight: return Opcode::ShiftRight;
    case Token::BitwiseAnd: return Opcode::BitwiseAnd;
    case Token::BitwiseOr: return Opcode::BitwiseOr;
    case Token::Polar: return Opcode::Polar;
    case Token::Conversion: return Opcode::Convert;
    default: return 0;
    }
}

} // namespace

bool Evaluator::isFunctionToken(const Token &token) const
{
    if (token.type != Token::Identifier || token.text.isEmpty())
        return false;
    return FunctionRepo::instance()->find(token.text) != nullptr || definitionStore.hasUserFunction(token.text);
}

namespace {

// The shift-reduce run over one token list. Each reduce rule is a method that
// looks at the top of the stack and the incoming token; the rules are tried
// in their order of the table in run() until none applies, then the token is
// shifted. Rules emit their opcodes into the program as they reduce.
class TokenCompiler
{
public:
    enum class Outcome { Complete, Incomplete, SyntaxError, StackError };

    TokenCompiler(const Evaluator &evaluator, const TokenList &tokens, CompiledProgram &program)
        : evaluator(evaluator)
        , tokens(tokens)
        , program(program)
    {
        // Each token is shifted once and gives at most one load and one
        // operation.
        qsizetype numbers = 0;
        for (const Token &token : tokens)
            numbers += token.type == Token::Number ? 1 : 0;
        program.constants.reserve(numbers);
        program.constantTexts.reserve(numbers);
        program.code.reserve(2 * tokens.size());
        stack.reserve(tokens.size() + 1);
    }

    Outcome run();
    QString stackErrorText() const { return stack.errorText; }

private:
    // What a rule did with the stack.
    enum class Step { NoMatch, Reduced, Shifted, Failed };
    using Rule = Step (TokenCompiler::*)(const Token &next);

    // The reduce rules, one construct each.
    Step reduceCall(const Token &next);
    Step saveArgumentCount(const Token &next);
    Step reducePostfixOperator(const Token &next);
    Step dropEmptyUnitBracket(const Token &next);
    Step applyUnitBracket(const Token &next);
    Step applyParenthesizedUnit(const Token &next);
    Step reduceParentheses(const Token &next);
    Step callWithoutParentheses(const Token &next);
    Step signAfterFunctionName(const Token &next);
    Step foldArgument(const Token &next);
    Step dropTrailingSeparator(const Token &next);
    Step callWithoutArguments(const Token &next);
    Step reduceBinaryOperation(const Token &next);
    Step implicitMultiplication(const Token &next);
    Step prefixSign(const Token &next);

    // Whether token names a built-in or user function; each name is looked
    // up once per run.
    bool isFunction(const Token &token);
    // Whether the binary operation under the top of the stack binds before next.
    bool binaryReducesBefore(const Token &next, const Token &op, const Token &right) const;
    void emitBinaryOperation(const Token &op, const Token &right);
    // Loads a name or a literal that is shifted.
    void shift(const Token &next);
    void emitOp(int type, int index = 0, const QString &text = QString())
    {
        program.code.append(Opcode(type, index, text));
    }
    void emitSign(const Token &sign);
    const Token &t(int k) const { return stack.at(k); }

    const Evaluator &evaluator;
    const TokenList &tokens;
    CompiledProgram &program;
    TokenStack stack;
    int argumentCount = 1;
    QList<int> savedCounts;
    // An argument of the call was folded for the token being pushed.
    bool folded = false;
    // The names looked up so far in this run and whether each is a function.
    struct KnownName
    {
        QString name;
        bool function;
    };
    QVarLengthArray<KnownName, 4> knownNames;
};

bool TokenCompiler::isFunction(const Token &token)
{
    if (token.type != Token::Identifier || token.text.isEmpty())
        return false;
    for (const KnownName &known : knownNames) {
        if (known.name == token.text)
            return known.function;
    }
    const bool function = evaluator.isFunctionToken(token);
    knownNames.append(KnownName{token.text, function});
    return function;
}

TokenCompiler::Outcome TokenCompiler::run()
{
    // The rules in their order, split by what they need on top of the stack:
    // an operator-class token or an operand. A rule of the one table never
    // matches a stack whose top suits the other, and every rule needs at
    // least two tokens on the stack, so the first rule that matches is the
    // same as in the one table of all rules.
    static constexpr Rule operatorTopRules[] = {
        &TokenCompiler::reduceCall,
        &TokenCompiler::reducePostfixOperator,
        &TokenCompiler::dropEmptyUnitBracket,
        &TokenCompiler::applyUnitBracket,
        &TokenCompiler::applyParenthesizedUnit,
        &TokenCompiler::reduceParentheses,
        &TokenCompiler::dropTrailingSeparator,
        &TokenCompiler::callWithoutArguments,
    };
    static constexpr Rule operandTopRules[] = {
        &TokenCompiler::saveArgumentCount,
        &TokenCompiler::callWithoutParentheses,
        &TokenCompiler::signAfterFunctionName,
        &TokenCompiler::foldArgument,
        &TokenCompiler::reduceBinaryOperation,
        &TokenCompiler::implicitMultiplication,
        &TokenCompiler::prefixSign,
    };

    // The tokens, then the end marker: an operator without a type.
    const Token end(Token::Operator, QString(), -1, -1);
    for (qsizetype k = 0; k <= tokens.size(); ++k) {
        const Token &next = k < tokens.size() ? tokens.at(k) : end;
        if (stack.hasError() || next.type == Token::None)
            break;
        folded = false;
        Step step = Step::Reduced;
        while (step == Step::Reduced) {
            step = Step::NoMatch;
            if (stack.size() < 2)
                break;
            if (isOperand(t(0))) {
                for (const Rule rule : operandTopRules) {
                    step = (this->*rule)(next);
                    if (step != Step::NoMatch)
                        break;
                }
            } else {
                for (const Rule rule : operatorTopRules) {
                    step = (this->*rule)(next);
                    if (step != Step::NoMatch)
                        break;
                }
            }
        }
        if (step == Step::Failed)
            return Outcome::SyntaxError;
        if (stack.hasError())
            return Outcome::StackError;
        if (step != Step::Shifted)
            shift(next);
    }
    if (stack.hasError())
        return Outcome::StackError;
    const bool complete = stack.size() == 2 && isOperand(stack.at(1)) && isOperatorToken(stack.at(0))
                          && stack.at(0).operatorType() == Token::NoOperator;
    return complete ? Outcome::Complete : Outcome::Incomplete;
}

void TokenCompiler::shift(const Token &next)
{
    stack.push(next);
    if (next.type == Token::Identifier) {
        program.identifiers.append(next.text);
        emitOp(Opcode::LoadIdentifier, int(program.identifiers.size() - 1));
    } else if (next.type == Token::UnitName) {
        program.identifiers.append(next.text);
        emitOp(Opcode::LoadUnit, int(program.identifiers.size() - 1));
    } else if (next.type == Token::Number) {
        program.constants.emplaceBack(ComplexNumber::fromLiteral(next.text));
        program.constantTexts.append(next.text);
        emitOp(Opcode::LoadConstant, int(program.constants.size() - 1));
    }
}

void TokenCompiler::emitSign(const Token &sign)
{
    const Token::OperatorType type = sign.operatorType();
    if (type == Token::Minus)
        emitOp(Opcode::Negate);
    else if (type == Token::BitwiseNot)
        emitOp(Opcode::BitwiseNot);
}

// A function call: name, "(", one operand, ")". Summation, molar-mass and
// mass calls keep the text of the argument they read again.
TokenCompiler::Step TokenCompiler::reduceCall(const Token &)
{
    if (!(stack.size() >= 4 && isText(t(0), u')') && isOperand(t(1)) && isText(t(2), u'(')
          && t(3).type == Token::Identifier))
        return Step::NoMatch;
    const Token &argument = t(1);
    // The built-in the name calls, looked up once: its identifier tells the
    // summation, molar-mass and mass calls (aliases share the function).
    const Function *function = FunctionRepo::instance()->find(t(3).text);
    const QString identifier = function ? function->identifier() : QString();
    QString text;
    if (identifier == QLatin1String("summation") && argumentCount == 3) {
        const QStringList pieces = splitTopLevelArguments(spanText(tokens, argument));
        if (pieces.size() == 3)
            text = pieces.at(2);
    } else if (identifier == QLatin1String("molmass") && argumentCount == 1) {
        text = spanText(tokens, argument);
    } else if (identifier == QLatin1String("mass") && argumentCount == 2) {
        const QStringList pieces = splitTopLevelArguments(spanText(tokens, argument));
        if (pieces.size() == 2)
            text = pieces.at(1);
    }
    stack.reduce(4, INT_MAX);
    emitOp(Opcode::CallFunction, argumentCount, text);
    argumentCount = savedCounts.isEmpty() ? 0 : savedCounts.takeLast();
    return Step::Reduced;
}

// Saves the count of a call whose first argument began, and shifts.
TokenCompiler::Step TokenCompiler::saveArgumentCount(const Token &next)
{
    if (!(isOperatorToken(next) && !folded && stack.size() >= 3 && isOperand(t(0))
          && isText(t(1), u'(') && t(2).type == Token::Identifier))
        return Step::NoMatch;
    if (!stack.countSaved(1)) {
        savedCounts.append(argumentCount);
        argumentCount = 1;
        stack.setCountSaved(1);
    }
    stack.push(next);
    return Step::Shifted;
}

// A postfix factorial or percent sign after an operand.
TokenCompiler::Step TokenCompiler::reducePostfixOperator(const Token &)
{
    if (!(stack.size() >= 2 && isOperand(t(1))
          && (hasOperatorType(t(0), Token::Factorial) || hasOperatorType(t(0), Token::Percent))))
        return Step::NoMatch;
    const bool factorial = t(0).operatorType() == Token::Factorial;
    stack.reduce(2, TokenStack::ComputedPrecedence);
    emitOp(factorial ? Opcode::Factorial : Opcode::Percent);
    return Step::Reduced;
}

// An empty unit bracket "[]" after an operand is dropped.
TokenCompiler::Step TokenCompiler::dropEmptyUnitBracket(const Token &)
{
    if (!(stack.size() >= 3 && isText(t(0), u']') && isText(t(1), u'[') && isOperand(t(2))))
        return Step::NoMatch;
    const Token x = t(2);
    stack.reduce(3, INT_MAX, &x, true);
    return Step::Reduced;
}

// A unit bracket "[unit]" after an operand applies the unit.
TokenCompiler::Step TokenCompiler::applyUnitBracket(const Token &)
{
    if (!(stack.size() >= 4 && isText(t(0), u']') && isOperand(t(1)) && isText(t(2), u'[')
          && isOperand(t(3))))
        return Step::NoMatch;
    const Token x = t(3);
    stack.reduce(4, INT_MAX, &x, true);
    emitOp(Opcode::ApplyUnit);
    return Step::Reduced;
}

// "x * ([unit])": a unit bracket in parentheses after a multiplication sign
// applies the unit as well.
TokenCompiler::Step TokenCompiler::applyParenthesizedUnit(const Token &)
{
    if (!(stack.size() >= 5 && isText(t(0), u')') && isOperand(t(1)) && isText(t(2), u'(')
          && hasOperatorType(t(3), Token::Multiply) && isOperand(t(4))))
        return Step::NoMatch;
    const QString source = spanText(tokens, t(1)).trimmed();
    if (!(source.startsWith(u'[') && source.endsWith(u']')))
        return Step::NoMatch;
    const Token x = t(4);
    stack.reduce(5, INT_MAX, &x, true);
    emitOp(Opcode::ApplyUnit);
    return Step::Reduced;
}

// Parentheses around a single operand.
TokenCompiler::Step TokenCompiler::reduceParentheses(const Token &)
{
    if (!(stack.size() >= 3 && isClosingText(t(0)) && isOperand(t(1)) && isOpeningText(t(2))))
        return Step::NoMatch;
    stack.reduce(3, INT_MAX);
    return Step::Reduced;
}

// A function name followed by an operand without parentheses calls it with
// that one argument. A second function name is no argument yet: in "√√16"
// the inner call is reduced first.
TokenCompiler::Step TokenCompiler::callWithoutParentheses(const Token &next)
{
    if (!(stack.size() >= 2 && isOperand(t(0)) && !isFunction(t(0))
          && isFunction(t(1)) && !(isOperatorToken(next) && precedenceOf(next) > 600)))
        return Step::NoMatch;
    emitOp(Opcode::CallFunction, 1);
    stack.reduce(2, TokenStack::ComputedPrecedence);
    return Step::Reduced;
}

// A sign between a function name and its operand.
TokenCompiler::Step TokenCompiler::signAfterFunctionName(const Token &)
{
    if (!(stack.size() >= 3 && isOperand(t(0)) && isSignOperator(t(1))
          && isFunction(t(2))))
        return Step::NoMatch;
    emitSign(t(1));
    stack.reduce(2, TokenStack::ComputedPrecedence);
    return Step::Reduced;
}

// An argument followed by ";" is counted and folded into the call.
TokenCompiler::Step TokenCompiler::foldArgument(const Token &next)
{
    if (!((hasOperatorType(next, Token::RightBracket) || hasOperatorType(next, Token::Semicolon))
          && stack.size() >= 5 && isOperand(t(0)) && hasOperatorType(t(1), Token::Semicolon)
          && isOperand(t(2)) && isText(t(3), u'(') && t(4).type == Token::Identifier))
        return Step::NoMatch;
    stack.reduce(3, INT_MAX);
    ++argumentCount;
    folded = true;
    return Step::Reduced;
}

// A trailing ";" before the closing parenthesis is dropped.
TokenCompiler::Step TokenCompiler::dropTrailingSeparator(const Token &next)
{
    if (!(isOperatorToken(next)
          && (next.operatorType() == Token::RightBracket || next.operatorType() == Token::NoOperator)
          && stack.size() >= 4 && hasOperatorType(t(0), Token::Semicolon) && isOperand(t(1))
          && isText(t(2), u'(') && t(3).type == Token::Identifier))
        return Step::NoMatch;
    const Token x = t(1);
    stack.reduce(2, INT_MAX, &x, x.flag);
    folded = true;
    return Step::Reduced;
}

// A call without arguments: name, "(", ")".
TokenCompiler::Step TokenCompiler::callWithoutArguments(const Token &)
{
    if (!(stack.size() >= 3 && isText(t(0), u')') && isText(t(1), u'(')
          && t(2).type == Token::Identifier))
        return Step::NoMatch;
    stack.reduce(3, INT_MAX);
    emitOp(Opcode::CallFunction, 0);
    return Step::Reduced;
}

bool TokenCompiler::binaryReducesBefore(const Token &next, const Token &op, const Token &right) const
{
    const Token::OperatorType opType = op.operatorType();
    if (isOperand(next))
        return tokenPrecedence(opType) >= 500;
    if (isText(next, u'['))
        return opType == Token::Power && right.type != Token::Identifier;
    const Token::OperatorType nextType = next.operatorType();
    const int p = tokenPrecedence(opType);
    const bool conversionEnd =
        opType == Token::Conversion && (nextType == Token::Plus || nextType == Token::Minus);
    if (!conversionEnd && p < precedenceOf(next))
        return false;
    if (nextType == Token::LeftBracket && p < 500)
        return false;
    if (right.type == Token::Identifier && nextType == Token::LeftBracket)
        return false;
    return nextType != Token::Power;
}

void TokenCompiler::emitBinaryOperation(const Token &op, const Token &right)
{
    QList<Opcode> &code = program.code;
    const Token::OperatorType opType = op.operatorType();
    if (opType == Token::Divide && right.flag) {
        // Dividing by a value with a unit bracket: the unit divides too.
        qsizetype k = code.size();
        int negations = 0;
        while (k > 0 && code.at(k - 1).type == Opcode::Negate) {
            --k;
            ++negations;
        }
        if (k > 0 && code.at(k - 1).type == Opcode::ApplyUnit) {
            code.resize(k);
            code.last() = Opcode(Opcode::DivideApplyUnit, negations % 2);
        } else {
            emitOp(Opcode::Divide);
        }
    } else if (opType == Token::Conversion) {
        QString target = spanText(tokens, right).simplified();
        static const QRegularExpression numericEdge(QStringLiteral("(^[0-9e\\+\\-\\.,]|[0-9e\\.,]$)"),
                                                    QRegularExpression::CaseInsensitiveOption);
        if (right.lowestPrecedence < 500 || numericEdge.match(target).hasMatch())
            target = wrapInParentheses(target);
        emitOp(Opcode::Convert, 0, target);
    } else if (const int opcode = binaryOpcode(opType); opcode != 0) {
        emitOp(opcode);
    }
}

// Two operands around a binary operator; a power of a value with a unit
// bracket is a syntax error.
TokenCompiler::Step TokenCompiler::reduceBinaryOperation(const Token &next)
{
    if (!(stack.size() >= 3 && isOperand(t(0)) && isOperatorToken(t(1)) && isOperand(t(2))))
        return Step::NoMatch;
    // The stack stays as it is until the reduction at the end.
    const Token &left = t(2);
    const Token &op = t(1);
    const Token &right = t(0);
    if (op.operatorType() == Token::Power && left.flag)
        return Step::Failed;
    if (!binaryReducesBefore(next, op, right) || isFunction(right))
        return Step::NoMatch;
    emitBinaryOperation(op, right);
    stack.reduce(3, TokenStack::ComputedPrecedence);
    return Step::Reduced;
}

// Two operands side by side multiply (an implicit multiplication).
TokenCompiler::Step TokenCompiler::implicitMultiplication(const Token &next)
{
    if (!(stack.size() >= 2 && isOperand(t(0)) && isOperand(t(1)) && !isFunction(t(0))
          && (isOperand(next)
              || (next.operatorType() != Token::LeftBracket && precedenceOf(next) <= 500))))
        return Step::NoMatch;
    stack.reduce(2, 500);
    program.implicitMultiplications.insert(int(program.code.size()));
    emitOp(Opcode::Multiply);
    return Step::Reduced;
}

// A prefix sign after an operator or at the start of the line.
TokenCompiler::Step TokenCompiler::prefixSign(const Token &next)
{
    const int n = stack.size();
    if (!(next.operatorType() != Token::LeftBracket && n >= 2 && isOperand(t(0))
          && isSignOperator(t(1)) && ((n >= 3 && isOperatorToken(t(2))) || n == 2)))
        return Step::NoMatch;
    const Token x = t(0);
    const Token sign = t(1);
    const bool blocked = (isOperand(next) && isFunction(x))
                         || (isOperatorToken(next) && precedenceOf(next) > 500);
    if (blocked)
        return Step::NoMatch;
    emitSign(sign);
    stack.reduce(2, TokenStack::ComputedPrecedence, nullptr, x.flag);
    return Step::Reduced;
}

// The interpreted text is left out for a plain sexagesimal literal (one
// that is not converted, not a polar form and multiplies nothing).
bool showsInterpretedText(const TokenList &tokens, const CompiledProgram &program)
{
    bool hasSexagesimal = false;
    bool hasPolar = false;
    bool hasConversion = false;
    for (const Token &token : tokens) {
        if (isSexagesimalUnitToken(token))
            hasSexagesimal = true;
        else if (hasOperatorType(token, Token::Polar))
            hasPolar = true;
        else if (hasOperatorType(token, Token::Conversion))
            hasConversion = true;
    }
    return !(hasSexagesimal && !hasConversion && !hasPolar && program.implicitMultiplications.isEmpty());
}

} // namespace

void Evaluator::compileTokens(const TokenList &tokens)
{
    // Start of a run. The previous line's program is emptied for this one:
    // lists that no one else holds keep their room.
    dirty = false;
    valid = false;
    CompiledProgram compiled = std::move(lineProgram);
    lineProgram = CompiledProgram();
    errorText.clear();
    if (tokens.isEmpty())
        return;

    compiled.clear();
    TokenCompiler compiler(*this, tokens, compiled);
    switch (compiler.run()) {
    case TokenCompiler::Outcome::Complete:
        // Only a complete run leaves code behind.
        valid = true;
        if (showsInterpretedText(tokens, compiled))
            compiled.interpretedText = renderInterpretedExpression(compiled);
        lineProgram = std::move(compiled);
        break;
    case TokenCompiler::Outcome::SyntaxError:
        errorText = tr("syntax error");
        break;
    case TokenCompiler::Outcome::StackError:
        errorText = compiler.stackErrorText();
        break;
    case TokenCompiler::Outcome::Incomplete:
        break;
    }
}
