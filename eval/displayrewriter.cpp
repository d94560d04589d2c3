// Display rewriter: the two entries on Evaluator, the display scan, the token
// pass that spaces operators and writes unit brackets, and the text passes
// around it (tight terms, trivial factors, unit brackets, degree factors).
#include "displayrewriter.h"

#include "glyphs.h"
#include "unitnotation.h"
#include "units.h"
#include "evaluator.h"
#include "textpredicates.h"
#include "textrewrites.h"
#include "linememo.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace DisplayRewriter {

namespace {

const QChar kNoBreakSpace(Glyph::noBreakSpace);
const QChar kMinusSign(Glyph::minusSign);
const QChar kMiddleDot(Glyph::middleDot);
const QChar kTimesSign(Glyph::multiplicationSign);

Token::OperatorType opOf(const Token &t)
{
    return t.type >= Token::Operator ? t.operatorType() : Token::NoOperator;
}

// The token's text is the one character ch.
bool isText(const Token &t, char16_t ch)
{
    return t.text.size() == 1 && t.text.front() == ch;
}

// Index of the LeftBracket operator that the RightBracket at k closes; -1.
int matchingLeftBracket(const TokenList &tokens, int k, int lowest = 0)
{
    return matchingIndex(
        k, lowest, -1, [&](int i) { return opOf(tokens.at(i)) == Token::RightBracket; },
        [&](int i) { return opOf(tokens.at(i)) == Token::LeftBracket; });
}

// Index of the RightBracket operator that closes the LeftBracket at k; -1.
int matchingRightBracket(const TokenList &tokens, int k, int highest)
{
    return matchingIndex(
        k, highest, 1, [&](int i) { return opOf(tokens.at(i)) == Token::LeftBracket; },
        [&](int i) { return opOf(tokens.at(i)) == Token::RightBracket; });
}

// Matching by the texts given (e.g. "[" and "]"), searching backwards from k.
int matchingOpenText(const TokenList &tokens, int k, const QString &open, const QString &close)
{
    return matchingIndex(
        k, 0, -1, [&](int i) { return tokens.at(i).text == close; }, [&](int i) { return tokens.at(i).text == open; });
}

int matchingCloseText(const TokenList &tokens, int k, const QString &open, const QString &close)
{
    return matchingIndex(
        k, int(tokens.size()) - 1, 1, [&](int i) { return tokens.at(i).text == open; },
        [&](int i) { return tokens.at(i).text == close; });
}

// Digits, then optionally "." and zeros (one final line feed allowed).
bool isIntegerText(QStringView text)
{
    if (text.endsWith(u'\n'))
        text.chop(1);
    qsizetype i = 0;
    while (i < text.size() && ResultLineFormatUtils::isAsciiDigit(text.at(i)))
        ++i;
    if (i == 0)
        return false;
    if (i < text.size() && text.at(i) == u'.') {
        const qsizetype zeros = ++i;
        while (i < text.size() && text.at(i) == u'0')
            ++i;
        if (i == zeros)
            return false;
    }
    return i == text.size();
}

int degreeUnitId()
{
    static const int id = Units::unitId(Units::normalizedUnitName(Units::UnitName::degree));
    return id;
}

int unitIdOf(const QString &name)
{
    return Units::unitId(Units::normalizedUnitName(name));
}

// The unit's symbol when the catalogue has one, else the term's symbol form.
QString unitDisplayText(const QString &s)
{
    QString u = UnitNotation::unitTermToSymbol(s);
    const int id = unitIdOf(s);
    if (id != 0) {
        const QString symbol = Units::unitSymbol(id);
        if (!symbol.isEmpty())
            u = symbol;
    }
    return u;
}

// Whether the sign at i is the sign of an exponent: of a power, right after
// its "^" or "^(" (10^(-3), 2^-1), or of a decimal exponent, after an "e" or
// "E" that ends a decimal mantissa (digits with an optional radix point, not
// part of a name or of a hexadecimal, octal or binary literal) with a digit
// after it (2.5e-3).
bool isExponentSignAt(const QString &v, int i)
{
    Q_ASSERT(i >= 0 && i < v.size());
    if (i >= 1 && v.at(i - 1) == QLatin1Char('^'))
        return true;
    if (i >= 2 && v.at(i - 1) == QLatin1Char('(') && v.at(i - 2) == QLatin1Char('^'))
        return true;
    if (i < 2 || i + 1 >= v.size() || !ResultLineFormatUtils::isAsciiDigit(v.at(i + 1)))
        return false;
    if (v.at(i - 1) != QLatin1Char('e') && v.at(i - 1) != QLatin1Char('E'))
        return false;
    int start = i - 1;
    bool digit = false;
    while (start > 0) {
        const QChar before = v.at(start - 1);
        if (ResultLineFormatUtils::isAsciiDigit(before))
            digit = true;
        else if (before != QLatin1Char('.') && before != QLatin1Char(','))
            break;
        --start;
    }
    if (!digit || !ResultLineFormatUtils::isAsciiDigit(v.at(i - 2)))
        return false;
    return start == 0 || !(isIdentifierCharacter(v.at(start - 1)) || v.at(start - 1).isDigit());
}

QString listForm(const QString &v)
{
    QString s;
    bool pendingSpace = false;
    for (int i = 0; i < v.size(); ++i) {
        const QChar c = v.at(i);
        if (c.isSpace()) {
            pendingSpace = true;
            continue;
        }
        // An exponent stays part of its number.
        if ((c == QLatin1Char('+') || c == QLatin1Char('-') || c == kMinusSign) && isExponentSignAt(v, i)) {
            s += c == kMinusSign ? QLatin1Char('-') : c;
            pendingSpace = false;
            continue;
        }
        if (c == QLatin1Char('*') || c == kMiddleDot || c == kTimesSign) {
            s = s.trimmed() + QStringLiteral(" \u00D7 ");
        } else if (c == QLatin1Char('+')) {
            s = s.trimmed() + QStringLiteral(" + ");
        } else if ((c == QLatin1Char('-') || c == kMinusSign) && i != 0) {
            s = s.trimmed() + QStringLiteral(" - ");
        } else if (c == QLatin1Char(';')) {
            s = s.trimmed() + QStringLiteral("; ");
        } else {
            auto endsOpen = [&s](bool withParen) {
                const QChar last = s.at(s.size() - 1);
                return last.isSpace() || last == QLatin1Char('{') || (withParen && last == QLatin1Char('('));
            };
            if (c == QLatin1Char('[') && !s.isEmpty() && !endsOpen(true))
                s += kNoBreakSpace;
            if (pendingSpace && !s.isEmpty() && !endsOpen(false) && c != QLatin1Char('}'))
                s += QLatin1Char(' ');
            s += c;
        }
        pendingSpace = false;
    }
    return s.trimmed();
}

struct BracketEntry {
    bool skip = false;
    bool divisionInside = false;
};

// The operators that get a space on each side between two operands.
bool isSpacedOperator(Token::OperatorType op)
{
    switch (op) {
    case Token::Plus:
    case Token::Minus:
    case Token::Multiply:
    case Token::Divide:
    case Token::Polar:
    case Token::IntegerDivide:
    case Token::Conversion:
    case Token::Equals:
    case Token::ShiftLeft:
    case Token::ShiftRight:
        return true;
    default:
        return false;
    }
}

// The shared state of one token pass: the tokens, the open unit brackets
// and the parenthesis depth.
struct TokenPass
{
    TokenPass(const TokenList &tokens, bool unitsOnly, const Evaluator *evaluator, const EvalContext &context)
        : tokens(tokens)
        , unitsOnly(unitsOnly)
        , evaluator(evaluator)
        , context(context)
    {
    }

    const TokenList &tokens;
    bool unitsOnly;
    const Evaluator *evaluator;
    const EvalContext &context;
    QList<BracketEntry> stack;
    int depth = 0;

    const Token *at(int k) const { return k >= 0 && k < tokens.size() ? &tokens.at(k) : nullptr; }
    QString run();
    // The token's own display text: unit symbols, conversion targets in
    // brackets, a bare unit shown as one of itself.
    QString displayText(int k, const QString &s) const;
    // "[": the bracket as shown (or nothing, for a degree bracket folded into
    // its number); pushes the bracket's entry.
    QString openBracket(int k);
    // A spaced operator between two operands.
    QString binaryOperator(int k, const QString &s, const QString &u) const;
};

QString TokenPass::displayText(int k, const QString &s) const
{
    const Token &t = tokens.at(k);
    const Token *prev = at(k - 1);
    const bool unitToken = t.type == Token::UnitName
                           || (unitsOnly && t.type == Token::Identifier && isKnownUnitName(t.text, evaluator)
                               && !(evaluator && evaluator->definitions().hasVariable(t.text)));
    QString u = s;
    if (unitToken) {
        u = unitDisplayText(s);
        if (unitIdOf(s) == degreeUnitId() && degreeUnitId() != 0 && !stack.isEmpty()
            && stack.last().divisionInside)
            u = QStringLiteral("deg");
    }
    // Conversion targets.
    if (t.type == Token::Identifier && prev && opOf(*prev) == Token::Conversion && Units::isUnitName(s)
        && isKnownUnitName(s, evaluator))
        u = QStringLiteral("[%1]").arg(unitDisplayText(s));
    // A bare unit shown as one unit.
    if (unitToken && unitsOnly && !(prev && isText(*prev, u'[')))
        u = QStringLiteral("1") + kNoBreakSpace + QStringLiteral("[%1]").arg(u);
    return u;
}

QString TokenPass::openBracket(int k)
{
    const int n = int(tokens.size());
    const Token *prev = at(k - 1);
    const Token *next = at(k + 1);
    const bool afterConversion = prev && opOf(*prev) == Token::Conversion;
    const bool afterOperand = prev
                              && (prev->type == Token::Number || prev->type == Token::Identifier
                                  || prev->type == Token::UnitName || closesFunctionCall(tokens, k - 1));
    const int close = matchingCloseText(tokens, k, QStringLiteral("["), QStringLiteral("]"));
    // A division at the bracket's own level.
    bool divisionInside = false;
    int level = 0;
    for (int i = k + 1; i < close; ++i) {
        if (isText(tokens.at(i), u'['))
            ++level;
        else if (isText(tokens.at(i), u']'))
            --level;
        else if (level == 0 && opOf(tokens.at(i)) == Token::Divide)
            divisionInside = true;
    }
    // A unit bracket after nothing, a sign, "=", ";" or "(" stands for one of its unit.
    const bool definitionStart =
        k == 0 && close > k && close + 1 < n && opOf(tokens.at(close + 1)) == Token::Equals;
    bool bare = false;
    if (!definitionStart && !afterConversion && !afterOperand && next && next->type == Token::UnitName) {
        const Token::OperatorType p = prev ? opOf(*prev) : Token::NoOperator;
        bare = !prev || p == Token::Plus || p == Token::Minus || p == Token::Equals || p == Token::Semicolon
               || p == Token::LeftBracket;
    }
    // "[°]" right after a number at the top level is folded into the number.
    bool degreeOnly = false;
    if (close == k + 2) {
        const Token &inner = tokens.at(k + 1);
        degreeOnly = (inner.type == Token::UnitName
                      || (inner.type == Token::Identifier && isKnownUnitName(inner.text, evaluator)))
                     && degreeUnitId() != 0 && unitIdOf(inner.text) == degreeUnitId();
    }
    const bool skip = degreeOnly && !afterConversion && k >= 1 && prev->type == Token::Number && depth == 0;
    stack.append({skip, divisionInside});
    if (skip)
        return QString();
    if (bare)
        return QStringLiteral("1") + kNoBreakSpace + QLatin1Char('[');
    if (afterOperand)
        return kNoBreakSpace + QStringLiteral("[");
    return QStringLiteral("[");
}

QString TokenPass::binaryOperator(int k, const QString &s, const QString &u) const
{
    const int n = int(tokens.size());
    const Token::OperatorType op = opOf(tokens.at(k));
    const Token &prev = tokens.at(k - 1);
    const Token &next = tokens.at(k + 1);
    // "2 + 3i" and "2 + 3·i" keep the sign tight to the imaginary part.
    const bool imaginaryNext = isImaginaryUnit(next, context)
                               || (next.type == Token::Number && k + 3 < n
                                   && opOf(tokens.at(k + 2)) == Token::Multiply
                                   && isImaginaryUnit(tokens.at(k + 3), context));
    if ((op == Token::Plus || op == Token::Minus) && imaginaryNext)
        return s;
    switch (op) {
    case Token::Plus:
        return QStringLiteral(" + ");
    case Token::Minus:
        return QStringLiteral(" \u2212 ");
    case Token::Divide:
        return stack.isEmpty() ? QStringLiteral(" / ") : QStringLiteral("/");
    case Token::Multiply:
        if (prev.type == Token::Number && isImaginaryUnit(next, context))
            return QString();
        if (isNumericOperandBefore(tokens, k) && isNumericOperandAfter(tokens, k))
            return QStringLiteral(" \u00D7 ");
        return QStringLiteral(" \u00B7 ");
    default:
        return QLatin1Char(' ') + u + QLatin1Char(' ');
    }
}

QString TokenPass::run()
{
    static const QString minusSign(kMinusSign);
    QString w;
    // Each token's text and, between operands, a blank on each side.
    qsizetype expected = 0;
    for (const Token &t : tokens)
        expected += t.text.size() + 2;
    w.reserve(expected);
    for (int k = 0; k < tokens.size(); ++k) {
        const Token &t = tokens.at(k);
        const Token *prev = at(k - 1);
        const Token *next = at(k + 1);
        const Token::OperatorType op = opOf(t);
        const QString s = op == Token::Minus ? minusSign : t.text;
        const QString u = displayText(k, s);

        if (isText(t, u'[')) {
            w += openBracket(k);
        } else if (isText(t, u']') && !stack.isEmpty()) {
            if (!stack.takeLast().skip)
                w += QLatin1Char(']');
        } else if (isSpacedOperator(op) && prev && next && endsOperand(*prev) && beginsOperand(*next)) {
            w += binaryOperator(k, s, u);
        } else {
            w += u;
        }

        if (isText(t, u'('))
            ++depth;
        else if (isText(t, u')') && depth > 0)
            --depth;
    }
    return w;
}

QString tokenPass(const TokenList &tokens, bool unitsOnly, const Evaluator *evaluator,
                  const EvalContext &context)
{
    return TokenPass(tokens, unitsOnly, evaluator, context).run();
}

bool isProductSign(QChar c)
{
    return c == QLatin1Char('*') || c == kMiddleDot || c == kTimesSign;
}

bool qualifiesForUnwrap(const QString &inside)
{
    if (inside.isEmpty() || inside.startsWith(QLatin1Char('-')) || inside.startsWith(kMinusSign)
        || inside.startsWith(QLatin1Char('+')))
        return false;
    static const QString forbidden = QStringLiteral("+&|;<=>?-\u2212");
    return firstIndexAtDepthZero(inside, 0, [&](int i) { return forbidden.contains(inside.at(i)); }) < 0;
}

} // namespace

// ---- token classes and numeric range tests --------------------------------------

// Numbers, names, unit names and sub-expressions: operands on both sides.
bool isValueToken(const Token &token)
{
    switch (token.type) {
    case Token::Number:
    case Token::Identifier:
    case Token::UnitName:
    case Token::Expression:
        return true;
    default:
        return false;
    }
}

bool endsOperand(const Token &token)
{
    if (isValueToken(token))
        return true;
    const Token::OperatorType op = opOf(token);
    return op == Token::RightBracket || op == Token::Factorial || op == Token::Percent;
}

bool beginsOperand(const Token &token)
{
    if (isValueToken(token))
        return true;
    const Token::OperatorType op = opOf(token);
    return op == Token::LeftBracket || op == Token::Plus || op == Token::Minus || op == Token::BitwiseNot;
}

bool isImaginaryUnit(const Token &token, const EvalContext &context)
{
    if (token.type != Token::Identifier)
        return false;
    if (isText(token, u'i') || isText(token, u'j'))
        return true;
    return token.text.size() == 1 && token.text.at(0) == QLatin1Char(context.imaginaryUnit);
}

bool hasTightOperatorBetween(const TokenList &tokens, int first, int last)
{
    if (!(0 <= first && first < last && last < tokens.size()))
        return false;
    int depth = 0;
    for (int i = first; i <= last; ++i) {
        const Token::OperatorType op = opOf(tokens.at(i));
        if (op == Token::LeftBracket) {
            ++depth;
            continue;
        }
        if (op == Token::RightBracket) {
            depth = qMax(0, depth - 1);
            continue;
        }
        if (depth != 0 || op == Token::NoOperator || i == first || i == last)
            continue;
        if (!endsOperand(tokens.at(i - 1)) || !beginsOperand(tokens.at(i + 1)))
            continue;
        if (op == Token::Multiply || op == Token::Divide || op == Token::IntegerDivide || op == Token::Power
            || op == Token::Modulo)
            continue;
        if (tokenPrecedence(op) > 300)
            return true;
    }
    return false;
}

bool isNumericOperand(const TokenList &tokens, int first, int last)
{
    for (;;) {
        if (first < 0 || last >= tokens.size() || last < first)
            return false;
        while (first <= last) {
            const Token::OperatorType op = opOf(tokens.at(first));
            if (op == Token::Plus || op == Token::Minus || op == Token::BitwiseNot)
                ++first;
            else
                break;
        }
        while (last >= first) {
            const Token::OperatorType op = opOf(tokens.at(last));
            if (op == Token::Factorial || op == Token::Percent)
                --last;
            else
                break;
        }
        if (last < first)
            return false;
        if (isText(tokens.at(last), u']')) {
            const int open = matchingOpenText(tokens, last, QStringLiteral("["), QStringLiteral("]"));
            if (open - 1 < first)
                return false;
            last = open - 1;
            continue;
        }
        if (first == last)
            return tokens.at(first).type == Token::Number;
        if (opOf(tokens.at(first)) == Token::LeftBracket && opOf(tokens.at(last)) == Token::RightBracket
            && matchingRightBracket(tokens, first, last) == last) {
            ++first;
            --last;
            continue;
        }
        return false;
    }
}

bool isNumericPower(const TokenList &tokens, int first, int last)
{
    for (;;) {
        if (first < 0 || last >= tokens.size() || last < first)
            return false;
        if (opOf(tokens.at(first)) == Token::LeftBracket && opOf(tokens.at(last)) == Token::RightBracket
            && matchingRightBracket(tokens, first, last) == last) {
            ++first;
            --last;
            continue;
        }
        break;
    }
    int depth = 0;
    int power = -1;
    int count = 0;
    for (int i = first; i <= last; ++i) {
        const Token::OperatorType op = opOf(tokens.at(i));
        if (op == Token::LeftBracket)
            ++depth;
        else if (op == Token::RightBracket)
            depth = qMax(0, depth - 1);
        else if (op == Token::Power && depth == 0) {
            ++count;
            power = i;
        }
    }
    if (count != 1 || power <= first || power >= last)
        return false;
    return (isNumericOperand(tokens, first, power - 1) || isNumericPower(tokens, first, power - 1))
           && (isNumericOperand(tokens, power + 1, last) || isNumericPower(tokens, power + 1, last));
}

bool isNumericFactor(const TokenList &tokens, int first, int last)
{
    return isNumericOperand(tokens, first, last) || isNumericPower(tokens, first, last);
}

bool isIntegerOperand(const TokenList &tokens, int first, int last)
{
    if (!isNumericOperand(tokens, first, last))
        return false;
    if (first == last)
        return tokens.at(first).type == Token::Number && isIntegerText(tokens.at(first).text);
    if (opOf(tokens.at(first)) != Token::LeftBracket || opOf(tokens.at(last)) != Token::RightBracket)
        return false;
    int i = first + 1;
    const Token::OperatorType sign = opOf(tokens.at(i));
    if (sign == Token::Plus || sign == Token::Minus)
        ++i;
    return i + 1 == last && tokens.at(i).type == Token::Number && isIntegerText(tokens.at(i).text);
}

bool isNumericOperandBefore(const TokenList &tokens, int k)
{
    const int n = int(tokens.size());
    if (!(0 < k && k < n))
        return false;
    const int e = k - 1;
    int d = e;
    if (isText(tokens.at(d), u']')) {
        d = matchingOpenText(tokens, d, QStringLiteral("["), QStringLiteral("]")) - 1;
        if (d < 0)
            return false;
    }
    if (opOf(tokens.at(d)) == Token::RightBracket) {
        d = matchingLeftBracket(tokens, d);
        if (d < 0)
            return false;
        if (d > 0 && tokens.at(d - 1).type == Token::Identifier)
            return false;
    }
    if (d > 1 && opOf(tokens.at(d - 1)) == Token::Power && tokens.at(d - 2).type == Token::Number
        && isNumericFactor(tokens, d, e))
        d -= 2;
    if (d <= 0)
        return isNumericFactor(tokens, d, e);
    if (endsOperand(tokens.at(d - 1)) || opOf(tokens.at(d - 1)) == Token::Power)
        return false;
    return isNumericFactor(tokens, d, e);
}

bool isNumericOperandAfter(const TokenList &tokens, int k)
{
    const int n = int(tokens.size());
    if (!(0 <= k && k < n - 1))
        return false;
    const int b = k + 1;
    int s = b;
    const Token::OperatorType sign = opOf(tokens.at(b));
    if (sign == Token::Plus || sign == Token::Minus || sign == Token::BitwiseNot) {
        s = b + 1;
        if (s >= n)
            return false;
    }
    int c = s;
    if (opOf(tokens.at(s)) == Token::LeftBracket) {
        c = matchingRightBracket(tokens, s, n - 1);
        if (c < 0)
            return false;
    } else if (tokens.at(s).type == Token::Number && s + 1 < n && isText(tokens.at(s + 1), u'[')) {
        c = matchingCloseText(tokens, s + 1, QStringLiteral("["), QStringLiteral("]"));
        if (c < 0)
            return false;
    }
    while (c + 1 < n) {
        const Token::OperatorType op = opOf(tokens.at(c + 1));
        if (op == Token::Percent || op == Token::Factorial)
            ++c;
        else
            break;
    }
    if (c + 1 < n && opOf(tokens.at(c + 1)) == Token::Power) {
        if (!(c == b && tokens.at(b).type == Token::Number && n - 1 - c >= 2))
            return false;
        const int start = c + 2;
        int end = start;
        if (opOf(tokens.at(start)) == Token::LeftBracket) {
            end = matchingRightBracket(tokens, start, n - 1);
            if (end < 0)
                return false;
        }
        return isNumericFactor(tokens, b, end);
    }
    return isNumericFactor(tokens, b, c);
}

bool closesFunctionCall(const TokenList &tokens, int k)
{
    if (k < 0 || k >= tokens.size())
        return false;
    const Token &t = tokens.at(k);
    if (opOf(t) != Token::RightBracket || t.text != QLatin1String(")"))
        return false;
    const int open = matchingOpenText(tokens, k, QStringLiteral("("), QStringLiteral(")"));
    return open > 0 && tokens.at(open - 1).type == Token::Identifier;
}

// ---- display passes -------------------------------------------------------------

TokenList tokenizeForDisplay(const QString &text, const EvalContext &context)
{
    return tokenizeExpression(text, context.forDisplayScan());
}

bool scanPlainArithmetic(const QString &text, TokenList *tokens)
{
    Q_ASSERT(tokens);
    // A first look at the characters alone turns most other texts away
    // before any token is made.
    const auto plainCharacter = [](QChar ch) {
        const char16_t u = ch.unicode();
        if (u < 0x80)
            return ResultLineFormatUtils::isAsciiDigit(ch) || u == u' ' || u == u'.' || u == u'(' || u == u')'
                   || u == u'+' || u == u'-' || u == u'*' || u == u'/' || u == u'^';
        return u == Glyph::minusSign || u == Glyph::multiplicationSign || u == Glyph::middleDot
               || u == Glyph::divisionSign;
    };
    // Signs and parentheses are one token each, with at most one number
    // between each two of them and at the ends.
    qsizetype marks = 0;
    for (const QChar ch : text) {
        if (!plainCharacter(ch))
            return false;
        marks += !ResultLineFormatUtils::isAsciiDigit(ch) && ch != u' ' && ch != u'.';
    }
    TokenList list;
    list.scannedText = text;
    const qsizetype n = text.size();
    list.reserve(2 * marks + 1);
    const auto isDigit = [&](qsizetype i) { return i < n && ResultLineFormatUtils::isAsciiDigit(text.at(i)); };
    bool operandNext = true; // an operand, "(" or a sign may come; else an operator or ")"
    int depth = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = text.at(i);
        const qsizetype start = i;
        if (ch == u' ') {
            ++i;
            continue;
        }
        if (isDigit(i)) {
            if (!operandNext)
                return false; // two numbers with only blanks between them
            while (isDigit(i))
                ++i;
            if (i < n && text.at(i) == u'.') {
                if (!isDigit(++i))
                    return false;
                while (isDigit(i))
                    ++i;
            }
            if (i < n && text.at(i) == u'.')
                return false;
            list.append(Token(Token::Number, text.mid(start, i - start), int(start), int(i - start)));
            operandNext = false;
            continue;
        }
        ++i;
        switch (ch.unicode()) {
        case u'(':
            if (!operandNext)
                return false;
            ++depth;
            list.append(Token(Token::OpeningBracket, operatorText(ch), int(start), 1));
            continue;
        case u')':
            if (operandNext || depth == 0)
                return false;
            --depth;
            list.append(Token(Token::ClosingBracket, operatorText(ch), int(start), 1));
            continue;
        case u'+':
        case u'-':
        case Glyph::minusSign:
            break;
        case u'*':
        case u'/':
        case u'^':
        case Glyph::multiplicationSign:
        case Glyph::middleDot:
        case Glyph::divisionSign:
            // Only between operands; "**" is one operator.
            if (operandNext || (i < n && text.at(i) == u'*'))
                return false;
            break;
        default:
            return false;
        }
        list.append(Token(Token::Operator, operatorText(ch), int(start), 1));
        operandNext = true;
    }
    if (operandNext || depth != 0)
        return false;
    *tokens = std::move(list);
    return true;
}

bool isKnownUnitName(const QString &name, const Evaluator *evaluator)
{
    return Units::hasUnitName(name) || (!name.isEmpty() && evaluator && evaluator->definitions().hasUserUnit(name));
}

QString parenthesizeTightTerms(const QString &text, const TokenList &tokens)
{
    const int n = int(tokens.size());
    QList<int> splits;
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const Token::OperatorType op = opOf(tokens.at(i));
        if (op == Token::LeftBracket)
            ++depth;
        else if (op == Token::RightBracket)
            depth = qMax(0, depth - 1);
        else if (depth == 0 && (op == Token::Plus || op == Token::Minus) && i > 0 && i + 1 < n
                 && endsOperand(tokens.at(i - 1)) && beginsOperand(tokens.at(i + 1)))
            splits.append(i);
    }
    if (splits.isEmpty())
        return text;
    const QString &source = tokens.scannedText.isEmpty() ? text : tokens.scannedText;
    const auto rangeText = [&](int first, int last) {
        const int start = tokens.at(first).position;
        const int end = tokens.at(last).position + qMax(0, tokens.at(last).size);
        return (start < 0 || end < start || end > source.size()) ? QStringView()
                                                                 : QStringView(source).mid(start, end - start);
    };
    QString out;
    out.reserve(source.size() + 2 * (splits.size() + 1));
    int first = 0;
    for (int s = 0; s <= splits.size(); ++s) {
        const int last = s < splits.size() ? splits.at(s) - 1 : n - 1;
        if (first <= last) {
            const QStringView term = rangeText(first, last).trimmed(); // spans carry leading blanks
            if (!term.isEmpty()) {
                if (hasTightOperatorBetween(tokens, first, last) && !isFullyParenthesized(term.toString())) {
                    out += QLatin1Char('(');
                    out += term;
                    out += QLatin1Char(')');
                } else {
                    out += term;
                }
            }
        }
        if (s < splits.size()) {
            const Token &op = tokens.at(splits.at(s));
            if (op.size > 0 && op.position >= 0 && op.position + op.size <= source.size())
                out += QStringView(source).mid(op.position, op.size).trimmed();
            else
                out += op.text;
            first = splits.at(s) + 1;
        }
    }
    // The text as it stands when nothing was added or dropped.
    return out == text ? text : out;
}

bool unwrapMultipliedGroup(QString &text)
{
    const QString t = text.trimmed();
    if (t.size() <= 2)
        return false;
    if (t.startsWith(QLatin1Char('('))) {
        const int close = matchingCloseParenthesis(t, 0);
        if (close > 0 && close != t.size() - 1) {
            int j = close + 1;
            while (j < t.size() && t.at(j).isSpace())
                ++j;
            if (j < t.size() && isProductSign(t.at(j))) {
                const QString inside = t.mid(1, close - 1).trimmed();
                if (qualifiesForUnwrap(inside)) {
                    text = (inside + t.mid(close + 1)).trimmed();
                    return true;
                }
                return false;
            }
        }
    }
    if (t.endsWith(QLatin1Char(')'))) {
        const int open = matchingOpenParenthesis(t, int(t.size()) - 1);
        if (open > 0) {
            int j = open - 1;
            while (j >= 0 && t.at(j).isSpace())
                --j;
            if (j >= 0 && isProductSign(t.at(j))) {
                const QString inside = t.mid(open + 1, t.size() - open - 2).trimmed();
                if (qualifiesForUnwrap(inside)) {
                    text = (t.left(open) + inside).trimmed();
                    return true;
                }
            }
        }
    }
    return false;
}

QString rewriteUnitBrackets(const QString &text)
{
    QString out = text;
    int i = 0;
    while (i < out.size()) {
        if (out.at(i) != QLatin1Char('[')) {
            ++i;
            continue;
        }
        int close = matchingCloseBracket(out, i, u'[', u']');
        if (close < 0)
            break;
        const QString inside = out.mid(i + 1, close - i - 1);
        const QString r = UnitNotation::symbolicUnitExpression(normalizeDegreeFactors(inside));
        if (r != inside) {
            out.replace(i + 1, inside.size(), r);
            close = i + 1 + int(r.size());
        }
        i = close + 1;
    }
    return out;
}

QString normalizeDegreeFactors(const QString &expression)
{
    // Only a factor that starts with "°" or "deg" is rewritten or moved.
    if (expression.isEmpty()
        || (!expression.contains(QChar(Glyph::degreeSign)) && !expression.contains(QLatin1String("deg"))))
        return expression;
    QStringList factors;
    QStringList separators;
    QString piece;
    int depth = 0;
    for (const QChar c : expression) {
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = qMax(0, depth - 1);
        else if (depth == 0
                 && (c == QLatin1Char('*') || c == QLatin1Char('/') || c == kMiddleDot || c == kTimesSign)) {
            factors.append(piece.trimmed());
            separators.append(QString(c));
            piece.clear();
            continue;
        }
        piece += c;
    }
    factors.append(piece.trimmed());
    if (factors.size() == 1)
        return expression;

    bool changed = false;
    int firstDegree = -1;
    QList<bool> degree(factors.size(), false);
    for (int i = 0; i < factors.size(); ++i) {
        QString &f = factors[i];
        const bool isDegree = f.startsWith(QChar(Glyph::degreeSign))
                              || (f.startsWith(QLatin1String("deg"))
                                  && (f.size() == 3 || !f.at(3).isLetter()));
        degree[i] = isDegree;
        if (!isDegree)
            continue;
        if (firstDegree < 0)
            firstDegree = i;
        if (f.startsWith(QChar(Glyph::degreeSign))) {
            f = QStringLiteral("deg") + f.mid(1);
            changed = true;
        }
    }
    if (!separators.contains(QStringLiteral("/")) && firstDegree >= 0 && factors.size() >= 2) {
        QString out = factors.at(firstDegree);
        for (int i = 0; i < factors.size(); ++i)
            if (i != firstDegree)
                out += QStringLiteral(" \u00B7 ") + factors.at(i);
        return out;
    }
    if (changed) {
        QString out = factors.at(0);
        for (int i = 1; i < factors.size(); ++i)
            out += separators.at(i - 1) + factors.at(i);
        return out;
    }
    return expression;
}

bool containsTrigFunctionCall(QStringView text)
{
    static const char *const names[] = {"sin",    "cos",    "tan",    "cot",     "sec",     "csc",
                                        "cis",    "arcsin", "arccos", "arctan",  "arctan2", "radians",
                                        "degrees", "gradians"};
    for (qsizetype start = 0; start < text.size(); ++start) {
        // Only these letters (in either case, or the long s) begin a name.
        const char16_t first = ResultLineFormatUtils::foldedCharacter(text[start]);
        if (first != u'a' && first != u'c' && first != u'd' && first != u'g' && first != u'r' && first != u's'
            && first != u't')
            continue;
        // A word boundary in the ASCII sense: "ſ" is no word character.
        const bool wordAfter = ResultLineFormatUtils::isAsciiWordCharacter(text[start]);
        const bool wordBefore = start > 0 && ResultLineFormatUtils::isAsciiWordCharacter(text[start - 1]);
        if (wordAfter == wordBefore)
            continue;
        for (const char *name : names) {
            qsizetype i = ResultLineFormatUtils::foldedWordEnd(text, start, name);
            if (i < 0)
                continue;
            while (i < text.size() && ResultLineFormatUtils::isAsciiBlank(text[i]))
                ++i;
            if (i < text.size() && text[i] == u'(')
                return true;
        }
    }
    return false;
}

namespace {

// A unit name of the catalogue or of the evaluator.
bool isUnitToken(const Token &t, const Evaluator *evaluator)
{
    return t.type == Token::UnitName || (t.type == Token::Identifier && isKnownUnitName(t.text, evaluator));
}

// The token pass and the unit brackets over the tokens of the settled text:
// the part of the display passes that does not depend on simplifying.
QString spacedText(const TokenList &tokens, const Evaluator *evaluator, const EvalContext &context)
{
    Q_ASSERT(tokens.valid && !tokens.isEmpty());
    bool unitsOnly = true;
    bool anyUnit = false;
    for (const Token &t : tokens) {
        const bool unit = isUnitToken(t, evaluator);
        const Token::OperatorType op = opOf(t);
        anyUnit = anyUnit || unit;
        if (!unit && op != Token::Plus && op != Token::Minus)
            unitsOnly = false;
    }
    return rewriteUnitBrackets(tokenPass(tokens, unitsOnly && anyUnit, evaluator, context));
}

// "-"? digits ("." digits)?: the shape of a folded sum or product. Its
// display scan is a number token, after a minus token for the sign, so the
// token pass writes it back with the typographic minus and nothing else.
bool isFoldedNumberText(QStringView text)
{
    if (text.startsWith(u'-'))
        text = text.mid(1);
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype start = i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
            ++i;
        return i > start;
    };
    if (!digits())
        return false;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        if (!digits())
            return false;
    }
    return i == text.size();
}

// An answer kept for the line under its kind and input, else made by make
// and kept. The plain and the simplified display texts are asked for apart
// (the expression line wants only the first) and share these steps.
template<typename Make>
QString keptForLine(LineMemo::Kind kind, const QString &input, const Evaluator *evaluator,
                    const EvalContext &context, Make make)
{
    if (const QString *known = LineMemo::find(kind, input, context, evaluator))
        return *known;
    const QString answer = make();
    LineMemo::keep(kind, input, context, evaluator, answer);
    return answer;
}

// Superscript exponents (folded first when simplifying) and the unit
// brackets they touch: the last display pass.
QString finishedText(const QString &spaced, bool simplify)
{
    return rewriteUnitBrackets(caretExponentsToSuperscripts(spaced, simplify));
}

// The display scan; a text of plain numbers and signs is read without the
// scanner (scanPlainArithmetic), to the same tokens and trimmed spans.
TokenList displayScan(const QString &text, const EvalContext &context)
{
    TokenList tokens;
    if (!scanPlainArithmetic(text, &tokens))
        tokens = tokenizeForDisplay(text, context);
    return tokens;
}

// A sum of plain numbers (readPlainNumberSum) rewritten from its text: the
// answer the display scan and the token pass give, since such a text needs
// no tight parentheses, its token pass only spaces the signs and its
// simplified form is its folded number. Empty when the text is no such sum or
// its folded number needs the general path (an exponent form, a factor one).
// Neither text holds "^" or "[", so the last display pass leaves both alone.
std::optional<DisplayRewrites> plainSumRewrites(const QString &text)
{
    PlainNumberSum sum;
    if (!readPlainNumberSum(text, &sum) || !isFoldedNumberText(sum.folded)
        || stripTrivialFactors(sum.folded) != sum.folded)
        return std::nullopt;
    DisplayRewrites out;
    out.plain = std::move(sum.spaced);
    out.simplified = sum.folded.startsWith(u'-') ? kMinusSign + sum.folded.mid(1) : sum.folded;
    return out;
}

// The display passes proper, for the plain form, the simplified form or both
// (as asked): the two share every step up to term simplification, and the
// token pass too when simplifying leaves the text as it is.
// rewriteExpressionForDisplay keeps their answers for the line.
DisplayRewrites rewriteAfresh(const QString &text, bool wantPlain, bool wantSimplified, const Evaluator *evaluator,
                              const EvalContext &context)
{
    Q_ASSERT(wantPlain || wantSimplified);
    DisplayRewrites out;
    const int separator = Evaluator::findCommentSeparator(text);
    QString v = text;
    // Only the plain form keeps the comment, after " ?".
    QString suffix;
    if (separator >= 0) {
        v = text.left(separator).trimmed();
        suffix = QStringLiteral(" ?");
        const QString comment = text.mid(separator + 1).trimmed();
        if (!comment.isEmpty())
            suffix += QLatin1Char(' ') + comment;
    }
    // Both forms alike but for the plain form's comment.
    const auto both = [&](const QString &form) {
        if (wantPlain)
            out.plain = form + suffix;
        if (wantSimplified)
            out.simplified = form;
        return out;
    };
    if (v.contains(QLatin1Char('{')))
        return both(listForm(v));
    if (const std::optional<DisplayRewrites> sum = plainSumRewrites(v)) {
        if (wantPlain)
            out.plain = sum->plain + suffix;
        if (wantSimplified)
            out.simplified = sum->simplified;
        return out;
    }

    const TokenList tokens1 = displayScan(v, context);
    if (!tokens1.valid || tokens1.isEmpty())
        return both(v);
    const QString o = keptForLine(LineMemo::Kind::TightTerms, v, evaluator, context,
                                  [&] { return parenthesizeTightTerms(v, tokens1); });
    // The same text scans to the same tokens.
    const TokenList tokens2 = o == v ? tokens1 : displayScan(o, context);
    if (!tokens2.valid || tokens2.isEmpty())
        return both(o);

    // The token pass over the text as it stands: the plain form's, and the
    // simplified form's when simplifying leaves the text as it is.
    const auto spacedTokens2 = [&] {
        return keptForLine(LineMemo::Kind::SpacedTokens, o, evaluator, context,
                           [&] { return spacedText(tokens2, evaluator, context); });
    };
    QString spaced;
    if (wantPlain) {
        spaced = spacedTokens2();
        out.plain = finishedText(spaced, false) + suffix;
    }
    if (!wantSimplified)
        return out;

    // A call needs its opening parenthesis.
    const bool trig = v.contains(QLatin1Char('(')) && containsTrigFunctionCall(v);
    const bool simplify = (v.contains(QLatin1Char('[')) || v.contains(QLatin1Char(']'))) ? trig : true;
    bool unitsSeen = false;
    for (const Token &t : tokens1)
        unitsSeen = unitsSeen || isUnitToken(t, evaluator);

    QString n = o;
    if (simplify && (!unitsSeen || trig)) {
        n = simplifySum(o, tokens2, context);
        const QString p = stripTrivialFactors(n);
        if (p != n) {
            const TokenList list = tokenizeExpression(p, context);
            n = list.isEmpty() ? p : simplifySum(p, list, context);
        }
    }
    if (n == o) {
        if (!wantPlain)
            spaced = spacedTokens2();
        out.simplified = finishedText(spaced, simplify);
        return out;
    }
    if (isFoldedNumberText(n)) {
        out.simplified = finishedText(n.startsWith(u'-') ? kMinusSign + n.mid(1) : n, simplify);
        return out;
    }
    const TokenList tokens4 = displayScan(n, context);
    out.simplified = !tokens4.valid || tokens4.isEmpty()
                         ? n
                         : finishedText(spacedText(tokens4, evaluator, context), simplify);
    return out;
}

LineMemo::Kind memoKind(bool simplifying)
{
    return simplifying ? LineMemo::Kind::SimplifyingDisplayRewrite : LineMemo::Kind::DisplayRewrite;
}

} // namespace

QString rewriteExpressionForDisplay(const QString &text, bool simplifying, const Evaluator *evaluator,
                                    const EvalContext &context)
{
    if (text.isEmpty())
        return text;
    if (!evaluator)
        evaluator = Evaluator::instance(context);
    const LineMemo::Kind kind = memoKind(simplifying);
    if (const QString *known = LineMemo::find(kind, text, context, evaluator))
        return *known;
    const DisplayRewrites answers = rewriteAfresh(text, !simplifying, simplifying, evaluator, context);
    const QString &answer = simplifying ? answers.simplified : answers.plain;
    LineMemo::keep(kind, text, context, evaluator, answer);
    return answer;
}

DisplayRewrites rewriteBothForDisplay(const QString &text, const Evaluator *evaluator, const EvalContext &context)
{
    if (text.isEmpty())
        return DisplayRewrites{text, text};
    if (!evaluator)
        evaluator = Evaluator::instance(context);
    // Copied at once: keeping further answers may move the kept ones.
    const auto known = [&](bool simplifying) {
        const QString *kept = LineMemo::find(memoKind(simplifying), text, context, evaluator);
        return kept ? std::optional<QString>(*kept) : std::nullopt;
    };
    const std::optional<QString> knownPlain = known(false);
    const std::optional<QString> knownSimplified = known(true);
    DisplayRewrites answers;
    if (!knownPlain || !knownSimplified)
        answers = rewriteAfresh(text, !knownPlain, !knownSimplified, evaluator, context);
    if (knownPlain)
        answers.plain = *knownPlain;
    else
        LineMemo::keep(memoKind(false), text, context, evaluator, answers.plain);
    if (knownSimplified)
        answers.simplified = *knownSimplified;
    else
        LineMemo::keep(memoKind(true), text, context, evaluator, answers.simplified);
    return answers;
}

} // namespace DisplayRewriter

QString Evaluator::simplifyExpressionForDisplay(const QString &text, const Evaluator *evaluator,
                                                const EvalContext &context)
{
    // Within one line's lines the simplified-expression line asks for the
    // simplified form of the same text next: both are made at once, sharing
    // their common steps, and the second is kept for it.
    if (context.simplifyResultExpressions && LineMemo::isOpen())
        return DisplayRewriter::rewriteBothForDisplay(text, evaluator, context).plain;
    return DisplayRewriter::rewriteExpressionForDisplay(text, false, evaluator, context);
}

QString Evaluator::simplifyExpressionForDisplayAlternative(const QString &text, const Evaluator *evaluator,
                                                           const EvalContext &context)
{
    return DisplayRewriter::rewriteExpressionForDisplay(text, true, evaluator, context);
}
