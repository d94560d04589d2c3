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
    return tokens.takeLast();
}

const Token &TokenStack::at(int k) const
{
    Q_ASSERT(k >= 0 && k < size());
    return tokens.at(tokens.size() - 1 - k);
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
    push(result);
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

bool isOpeningText(const Token &token)
{
    return isOperatorToken(token) && (token.text == u"(" || token.text == u"[");
}

bool isClosingText(const Token &token)
{
    return isOperatorToken(token) && (token.text == u")" || token.text == u"]");
}

bool isText(const Token &token, const char16_t *text)
{
    return isOperatorToken(token) && token.text == QStringView(text);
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
    return FunctionRepo::instance()->find(token.text) != nullptr || hasUserFunction(token.text);
}

void Evaluator::compileTokens(const TokenList &tokens)
{
    // Start of a run.
    dirty = false;
    valid = false;
    code.clear();
    constants.clear();
    constantTexts.clear();
    identifiers.clear();
    implicitMultiplications.clear();
    errorText.clear();
    interpretedText.clear();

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
    if (tokens.isEmpty())
        return;

    TokenStack stack;
    int argumentCount = 1;
    QList<int> savedCounts;
    bool syntaxError = false;

    auto emitOp = [this](int type, int index = 0, const QString &text = QString()) {
        code.append(Opcode(type, index, text));
    };
    auto emitSign = [&emitOp](const Token &sign) {
        const Token::OperatorType type = sign.operatorType();
        if (type == Token::Minus)
            emitOp(Opcode::Negate);
        else if (type == Token::BitwiseNot)
            emitOp(Opcode::BitwiseNot);
    };

    QList<Token> input = tokens;
    input.append(Token(Token::Operator, QString(), -1, -1));

    for (const Token &next : std::as_const(input)) {
        if (stack.hasError() || syntaxError || next.type == Token::None)
            break;
        bool folded = false;
        bool shifted = false;

        while (true) {
            const int n = stack.size();
            auto t = [&stack](int k) -> const Token & { return stack.at(k); };

            // A function call: name, "(", one operand, ")".
            if (n >= 4 && isText(t(0), u")") && isOperand(t(1)) && isText(t(2), u"(")
                && t(3).type == Token::Identifier) {
                const Token function = t(3);
                const Token argument = t(1);
                QString text;
                const QString name = function.text;
                if (isSummationFunction(name) && argumentCount == 3) {
                    const QStringList pieces = splitTopLevelArguments(spanText(tokens, argument));
                    if (pieces.size() == 3)
                        text = pieces.at(2);
                } else if (isMolarMassFunction(name) && argumentCount == 1) {
                    text = spanText(tokens, argument);
                } else if (isMassFunction(name) && argumentCount == 2) {
                    const QStringList pieces = splitTopLevelArguments(spanText(tokens, argument));
                    if (pieces.size() == 2)
                        text = pieces.at(1);
                }
                stack.reduce(4, INT_MAX);
                emitOp(Opcode::CallFunction, argumentCount, text);
                argumentCount = savedCounts.isEmpty() ? 0 : savedCounts.takeLast();
                continue;
            }

            // Save the count of a call whose first argument began.
            if (isOperatorToken(next) && !folded && n >= 3 && isOperand(t(0)) && isText(t(1), u"(")
                && t(2).type == Token::Identifier) {
                if (!stack.countSaved(1)) {
                    savedCounts.append(argumentCount);
                    argumentCount = 1;
                    stack.setCountSaved(1);
                }
                stack.push(next);
                shifted = true;
                break;
            }

            // A postfix factorial or percent sign after an operand.
            if (n >= 2 && isOperand(t(1))
                && (hasOperatorType(t(0), Token::Factorial) || hasOperatorType(t(0), Token::Percent))) {
                const bool factorial = t(0).operatorType() == Token::Factorial;
                stack.reduce(2, TokenStack::ComputedPrecedence);
                emitOp(factorial ? Opcode::Factorial : Opcode::Percent);
                continue;
            }

            // An empty unit bracket "[]" after an operand is dropped.
            if (n >= 3 && isText(t(0), u"]") && isText(t(1), u"[") && isOperand(t(2))) {
                const Token x = t(2);
                stack.reduce(3, INT_MAX, &x, true);
                continue;
            }

            // A unit bracket "[unit]" after an operand applies the unit.
            if (n >= 4 && isText(t(0), u"]") && isOperand(t(1)) && isText(t(2), u"[")
                && isOperand(t(3))) {
                const Token x = t(3);
                stack.reduce(4, INT_MAX, &x, true);
                emitOp(Opcode::ApplyUnit);
                continue;
            }

            // "x * ([unit])": a unit bracket in parentheses after a
            // multiplication sign applies the unit as well.
            if (n >= 5 && isText(t(0), u")") && isOperand(t(1)) && isText(t(2), u"(")
                && hasOperatorType(t(3), Token::Multiply) && isOperand(t(4))) {
                const QString source = spanText(tokens, t(1)).trimmed();
                if (source.startsWith(u'[') && source.endsWith(u']')) {
                    const Token x = t(4);
                    stack.reduce(5, INT_MAX, &x, true);
                    emitOp(Opcode::ApplyUnit);
                    continue;
                }
            }

            // Parentheses around a single operand.
            if (n >= 3 && isClosingText(t(0)) && isOperand(t(1)) && isOpeningText(t(2))) {
                stack.reduce(3, INT_MAX);
                continue;
            }

            // A function name followed by an operand without parentheses
            // calls it with that one argument.
            if (n >= 2 && isOperand(t(0)) && isFunctionToken(t(1))
                && !(isOperatorToken(next) && precedenceOf(next) > 600)) {
                emitOp(Opcode::CallFunction, 1);
                stack.reduce(2, TokenStack::ComputedPrecedence);
                continue;
            }

            // A sign between a function name and its operand.
            if (n >= 3 && isOperand(t(0)) && isSignOperator(t(1)) && isFunctionToken(t(2))) {
                const Token sign = t(1);
                emitSign(sign);
                stack.reduce(2, TokenStack::ComputedPrecedence);
                continue;
            }

            // An argument followed by ";" is counted and folded into the call.
            if ((hasOperatorType(next, Token::RightBracket) || hasOperatorType(next, Token::Semicolon))
                && n >= 5 && isOperand(t(0)) && hasOperatorType(t(1), Token::Semicolon)
                && isOperand(t(2)) && isText(t(3), u"(") && t(4).type == Token::Identifier) {
                stack.reduce(3, INT_MAX);
                ++argumentCount;
                folded = true;
                continue;
            }

            // A trailing ";" before the closing parenthesis is dropped.
            if (isOperatorToken(next)
                && (next.operatorType() == Token::RightBracket || next.operatorType() == Token::NoOperator)
                && n >= 4 && hasOperatorType(t(0), Token::Semicolon) && isOperand(t(1))
                && isText(t(2), u"(") && t(3).type == Token::Identifier) {
                const Token x = t(1);
                stack.reduce(2, INT_MAX, &x, x.flag);
                folded = true;
                continue;
            }

            // A call without arguments: name, "(", ")".
            if (n >= 3 && isText(t(0), u")") && isText(t(1), u"(") && t(2).type == Token::Identifier) {
                stack.reduce(3, INT_MAX);
                emitOp(Opcode::CallFunction, 0);
                continue;
            }

            // Two operands around a binary operator.
            if (n >= 3 && isOperand(t(0)) && isOperatorToken(t(1)) && isOperand(t(2))) {
                const Token a = t(2);
                const Token op = t(1);
                const Token b = t(0);
                const Token::OperatorType opType = op.operatorType();
                if (opType == Token::Power && a.flag) {
                    syntaxError = true;
                    break;
                }
                bool reduce = false;
                if (isOperand(next)) {
                    reduce = tokenPrecedence(opType) >= 500;
                } else if (isText(next, u"[")) {
                    reduce = opType == Token::Power && b.type != Token::Identifier;
                } else {
                    const Token::OperatorType nextType = next.operatorType();
                    const int p = tokenPrecedence(opType);
                    const bool conversionEnd = opType == Token::Conversion
                        && (nextType == Token::Plus || nextType == Token::Minus);
                    if (!conversionEnd && p < precedenceOf(next))
                        reduce = false;
                    else if (nextType == Token::LeftBracket && p < 500)
                        reduce = false;
                    else if (b.type == Token::Identifier && nextType == Token::LeftBracket)
                        reduce = false;
                    else if (nextType == Token::Power)
                        reduce = false;
                    else
                        reduce = true;
                }
                if (reduce && !isFunctionToken(b)) {
                    const int opcode = binaryOpcode(opType);
                    if (opType == Token::Divide && b.flag) {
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
                        QString target = spanText(tokens, b).simplified();
                        static const QRegularExpression numericEdge(
                            QStringLiteral("(^[0-9e\\+\\-\\.,]|[0-9e\\.,]$)"),
                            QRegularExpression::CaseInsensitiveOption);
                        if (b.lowestPrecedence < 500 || numericEdge.match(target).hasMatch())
                            target = wrapInParentheses(target);
                        emitOp(Opcode::Convert, 0, target);
                    } else if (opcode != 0) {
                        emitOp(opcode);
                    }
                    stack.reduce(3, TokenStack::ComputedPrecedence);
                    continue;
                }
            }

            // Two operands side by side multiply (an implicit
            // multiplication).
            if (n >= 2 && isOperand(t(0)) && isOperand(t(1)) && !isFunctionToken(t(0))
                && (isOperand(next)
                    || (next.operatorType() != Token::LeftBracket && precedenceOf(next) <= 500))) {
                stack.reduce(2, 500);
                implicitMultiplications.insert(int(code.size()));
                emitOp(Opcode::Multiply);
                continue;
            }

            // A prefix sign after an operator or at the start of the line.
            if (next.operatorType() != Token::LeftBracket && n >= 2 && isOperand(t(0))
                && isSignOperator(t(1)) && ((n >= 3 && isOperatorToken(t(2))) || n == 2)) {
                const Token x = t(0);
                const Token sign = t(1);
                const bool blocked = (isOperand(next) && isFunctionToken(x))
                    || (isOperatorToken(next) && precedenceOf(next) > 500);
                if (!blocked) {
                    emitSign(sign);
                    stack.reduce(2, TokenStack::ComputedPrecedence, nullptr, x.flag);
                    continue;
                }
            }
            break;
        }

        if (syntaxError || stack.hasError())
            break;
        if (shifted)
            continue;

        // Shift.
        stack.push(next);
        if (next.type == Token::Identifier) {
            identifiers.append(next.text);
            emitOp(Opcode::LoadIdentifier, int(identifiers.size() - 1));
        } else if (next.type == Token::UnitName) {
            identifiers.append(next.text);
            emitOp(Opcode::LoadUnit, int(identifiers.size() - 1));
        } else if (next.type == Token::Number) {
            const QByteArray latin1 = next.text.toLatin1();
            constants.append(Quantity(ComplexNumber(latin1.constData())));
            constantTexts.append(next.text);
            emitOp(Opcode::LoadConstant, int(constants.size() - 1));
        }
    }

    // End of a run.
    if (syntaxError) {
        errorText = tr("syntax error");
    } else if (stack.hasError()) {
        errorText = stack.errorText;
    } else if (stack.size() == 2 && isOperand(stack.at(1)) && isOperatorToken(stack.at(0))
               && stack.at(0).operatorType() == Token::NoOperator) {
        valid = true;
        if (!(hasSexagesimal && !hasConversion && !hasPolar && implicitMultiplications.isEmpty()))
            interpretedText = renderInterpretedExpression();
    }
    if (!valid) {
        code.clear();
        constants.clear();
        constantTexts.clear();
        identifiers.clear();
        implicitMultiplications.clear();
        interpretedText.clear();
    }
}
