#include "expressiondisplay.h"

#include "digitgrouping.h"
#include "evaluator.h"
#include "glyphs.h"
#include "linememo.h"
#include "textpredicates.h"
#include "textrewrites.h"
#include "token.h"

#include <algorithm>

namespace {

const QChar NoBreakSpace(Glyph::noBreakSpace);

bool isUnitLikeCharacter(QChar ch)
{
    if (ch.isLetter())
        return true;
    static const QString others = QStringLiteral("_\u00B0\u00B5\u03A9\u207B()[]") + superscriptDigitString();
    return others.contains(ch);
}

bool isOperandToken(const Token &token)
{
    return token.type == Token::Number || token.type == Token::Identifier
           || token.type == Token::UnitName || token.type == Token::Expression;
}

bool isWordCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch == QLatin1Char('_');
}

} // namespace

namespace ExpressionDisplay {

const QRegularExpression &wholeNumberRegex()
{
    static const QRegularExpression regex(QStringLiteral(
        "^\\s*[+\\-\\x{2212}]?\\s*(?:0[xX][0-9A-Fa-f]+(?:[\\.,][0-9A-Fa-f]+)?|0[oO][0-7]+(?:[\\.,][0-7]+)?"
        "|0[bB][01]+(?:[\\.,][01]+)?|\\d+(?:[\\.,]\\d+)?(?:[eE][+\\-\\x{2212}]?\\d+)?)\\s*$"));
    return regex;
}

QString format(const QString &text)
{
    return format(text, EvalContext::current());
}

namespace {

// The display form proper; format keeps its answer for the line.
QString formatAfresh(const QString &text, const EvalContext &context)
{
    const QString grouped = NumberFormatting::groupDigitsInText(text, context);
    QString result = replacePiSpellings(grouped);
    result = replaceCubeRootSign(result);
    result = spaceBinaryOperators(result, context);
    result = compactUnitOperators(result);
    result = joinDigitAndUnit(result);
    return insertNoBreakSpaceBeforeUnit(result);
}

} // namespace

QString format(const QString &text, const EvalContext &context)
{
    if (const QString *known = LineMemo::find(LineMemo::Kind::DisplayForm, text, context, nullptr))
        return *known;
    const QString answer = formatAfresh(text, context);
    LineMemo::keep(LineMemo::Kind::DisplayForm, text, context, nullptr, answer);
    return answer;
}

QString replacePiSpellings(const QString &text)
{
    QString result = text;
    static const QStringList mathPi = {QString::fromUcs4(U"\U0001D6D1"), QString::fromUcs4(U"\U0001D70B"),
                                       QString::fromUcs4(U"\U0001D745"), QString::fromUcs4(U"\U0001D7B9")};
    const QString pi = QStringLiteral("\u03C0");
    // The mathematical letters all lie in one block of high surrogate 0xD835.
    if (result.contains(QChar(0xD835))) {
        for (const QString &letter : mathPi)
            result.replace(letter, pi);
    }

    qsizetype from = 0;
    while (true) {
        const qsizetype at = result.indexOf(QLatin1String("pi"), from);
        if (at < 0)
            break;
        const bool freeBefore = at == 0 || !isWordCharacter(result.at(at - 1));
        const bool freeAfter = at + 2 >= result.size() || !isWordCharacter(result.at(at + 2));
        if (freeBefore && freeAfter) {
            result.replace(at, 2, pi);
            from = at + 1;
        } else {
            from = at + 1;
        }
    }
    return result;
}

namespace {

// Whether the operator token at i sits between two operands: a value, ")",
// "!" or "%" before it and a value, "(", a sign or "~" after it.
bool isBinaryPosition(const TokenList &tokens, qsizetype i)
{
    if (i == 0 || i + 1 >= tokens.size())
        return false;
    const Token &before = tokens.at(i - 1);
    const Token::OperatorType beforeType = before.operatorType();
    if (!(isOperandToken(before) || beforeType == Token::RightBracket || beforeType == Token::Factorial
          || beforeType == Token::Percent))
        return false;
    const Token &after = tokens.at(i + 1);
    const Token::OperatorType afterType = after.operatorType();
    return isOperandToken(after) || afterType == Token::LeftBracket || afterType == Token::Plus
           || afterType == Token::Minus || afterType == Token::BitwiseNot;
}

// The operator as shown tight (inside unit brackets, or between two unit
// names): "+", "−", "×" or "·", "/".
QChar tightOperator(Token::OperatorType type, bool timesSign)
{
    switch (type) {
    case Token::Plus:
        return QLatin1Char('+');
    case Token::Minus:
        return QChar(Glyph::minusSign);
    case Token::Multiply:
        return timesSign ? QChar(Glyph::multiplicationSign) : QChar(Glyph::middleDot);
    default:
        return QLatin1Char('/');
    }
}

// The operator as shown with a space on each side; "*" and "×" show "×",
// other multiplications "·".
QString spacedOperator(Token::OperatorType type, const QString &source)
{
    switch (type) {
    case Token::Plus:
        return QStringLiteral(" + ");
    case Token::Minus:
        return QStringLiteral(" \u2212 ");
    case Token::Multiply:
        return (source == QStringLiteral("\u00D7") || source == QLatin1String("*")) ? QStringLiteral(" \u00D7 ")
                                                                                 : QStringLiteral(" \u00B7 ");
    default:
        return QStringLiteral(" / ");
    }
}

// Operators between unit-like characters lose their spaces: "kg × m" to "kg×m".
QString tightenUnitOperators(QString output)
{
    for (qsizetype i = 0; i < output.size(); ++i) {
        const QChar ch = output.at(i);
        if (ch != QLatin1Char('/') && ch != Glyph::middleDot && ch != Glyph::multiplicationSign)
            continue;
        qsizetype before = i - 1;
        while (before >= 0 && output.at(before).isSpace())
            --before;
        qsizetype after = i + 1;
        while (after < output.size() && output.at(after).isSpace())
            ++after;
        if (before < 0 || after >= output.size())
            continue;
        if (!isUnitLikeCharacter(output.at(before)) || !isUnitLikeCharacter(output.at(after)))
            continue;
        output.remove(i + 1, after - i - 1);
        output.remove(before + 1, i - before - 1);
        i = before + 1;
    }
    return output;
}

} // namespace

QString spaceBinaryOperators(const QString &text)
{
    return spaceBinaryOperators(text, EvalContext::current());
}

QString spaceBinaryOperators(const QString &text, const EvalContext &context)
{
    // Only these characters scan as arithmetic operators, and only "/", "·"
    // and "×" are tightened: a text without any comes back as it is, unscanned.
    const bool anyOperator = std::any_of(text.cbegin(), text.cend(), [](QChar ch) {
        switch (ch.unicode()) {
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case Glyph::minusSign:
        case Glyph::middleDot:
        case Glyph::multiplicationSign:
        case Glyph::divisionSign:
        case Glyph::bigSolidus:
            return true;
        default:
            return false;
        }
    });
    if (!anyOperator)
        return text;
    const TokenList tokens = tokenizeExpression(text, context);
    if (!tokens.valid || tokens.isEmpty())
        return text;

    QString output;
    output.reserve(text.size() + 16);
    qsizetype copy = 0;
    int depth = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &token = tokens.at(i);
        if (token.position < 0 || token.size < 0 || qsizetype(token.position) + token.size > text.size())
            return text;
        // A token's span may carry the white space around it; its source
        // text is the span without that white space.
        qsizetype start = token.position;
        qsizetype end = start + token.size;
        while (start < end && text.at(start).isSpace())
            ++start;
        while (end > start && text.at(end - 1).isSpace())
            --end;
        if (start < copy)
            return text;
        output += QStringView(text).mid(copy, start - copy);
        const QString source = text.mid(start, end - start);
        copy = end;

        if (source == QLatin1String("[") || source == QLatin1String("]")) {
            depth = source == QLatin1String("[") ? depth + 1 : qMax(0, depth - 1);
            output += source;
            continue;
        }
        const Token::OperatorType type = token.operatorType();
        const bool arithmetic = type == Token::Plus || type == Token::Minus || type == Token::Multiply
                                || type == Token::Divide;
        if (!arithmetic || !isBinaryPosition(tokens, i)) {
            output += source;
            continue;
        }

        // The operator replaces the white space around it.
        while (!output.isEmpty() && output.back().isSpace())
            output.chop(1);
        qsizetype next = copy;
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        const bool betweenUnitNames = (type == Token::Multiply || type == Token::Divide)
                                      && tokens.at(i - 1).type == Token::UnitName
                                      && tokens.at(i + 1).type == Token::UnitName;
        if (type == Token::Multiply && next < text.size() && text.at(next) == QLatin1Char('['))
            output += NoBreakSpace;
        else if (depth > 0 || betweenUnitNames)
            output += tightOperator(type, source == QStringLiteral("\u00D7"));
        else
            output += spacedOperator(type, source);
        copy = next;
    }
    output += QStringView(text).mid(copy);
    return tightenUnitOperators(output);
}

namespace {

bool isTightUnitOperator(QChar ch)
{
    return ch == u'/' || ch == Glyph::middleDot || ch == Glyph::multiplicationSign;
}

// "·", "×" and "/" without the ASCII white space on either side.
QString compactUnitText(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!ResultLineFormatUtils::isAsciiBlank(text[i])) {
            result += text[i++];
            continue;
        }
        // A run of blanks stays unless an operator stands on either side.
        qsizetype end = i;
        while (end < text.size() && ResultLineFormatUtils::isAsciiBlank(text[end]))
            ++end;
        const bool afterOperator = i > 0 && isTightUnitOperator(text[i - 1]);
        const bool beforeOperator = end < text.size() && isTightUnitOperator(text[end]);
        if (!afterOperator && !beforeOperator)
            result += text.mid(i, end - i);
        i = end;
    }
    return result;
}

} // namespace

QString compactUnitOperators(const QString &text)
{
    QString result = text;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = result.indexOf(QLatin1Char('['), from);
        if (open < 0)
            break;
        const qsizetype close = result.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            break;
        const QString inside = compactUnitText(QStringView(result).mid(open + 1, close - open - 1));
        result.replace(open + 1, close - open - 1, inside);
        from = open + 1 + inside.size() + 1;
    }

    const qsizetype arrow = result.indexOf(QChar(Glyph::rightArrow));
    if (arrow >= 0) {
        qsizetype start = arrow + 1;
        while (start < result.size() && result.at(start).isSpace())
            ++start;
        qsizetype end = result.indexOf(QLatin1Char('?'), start);
        if (end < 0)
            end = result.size();
        result.replace(start, end - start, compactUnitText(QStringView(result).mid(start, end - start)));
    }
    return result;
}

QString joinDigitAndUnit(const QString &text)
{
    if (!text.contains(u'['))
        return text;
    QString result;
    qsizetype copied = 0;
    for (qsizetype sign = 0; sign < text.size(); ++sign) {
        const QChar ch = text.at(sign);
        if (ch != u'*' && ch != Glyph::middleDot && ch != Glyph::multiplicationSign)
            continue;
        // An ASCII digit, blanks, the sign, blanks, then a unit bracket.
        qsizetype digit = sign - 1;
        while (digit >= copied && ResultLineFormatUtils::isAsciiBlank(text.at(digit)))
            --digit;
        if (digit < copied || text.at(digit) < u'0' || text.at(digit) > u'9')
            continue;
        qsizetype open = sign + 1;
        while (open < text.size() && ResultLineFormatUtils::isAsciiBlank(text.at(open)))
            ++open;
        qsizetype bracketOpen = 0;
        qsizetype bracketClose = 0;
        if (!ResultLineFormatUtils::findBracketedUnit(text, open, &bracketOpen, &bracketClose) || bracketOpen != open)
            continue;
        if (result.isEmpty())
            result.reserve(text.size());
        result += QStringView(text).mid(copied, digit + 1 - copied);
        result += NoBreakSpace;
        result += QStringView(text).mid(open, bracketClose + 1 - open);
        copied = bracketClose + 1;
        sign = bracketClose;
    }
    if (copied == 0)
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

QString insertNoBreakSpaceBeforeUnit(const QString &text)
{
    if (!text.contains(u'['))
        return text;
    QString output;
    output.reserve(text.size() + 4);
    for (const QChar ch : text) {
        if (ch == QLatin1Char('[') && !output.isEmpty() && endsWithNumberLiteral(output)) {
            while (!output.isEmpty() && output.back().isSpace())
                output.chop(1);
            output += NoBreakSpace;
        }
        output += ch;
    }
    return output;
}

bool endsWithNumberLiteral(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    if (end == 0)
        return false;
    qsizetype start = end;
    while (start > 0) {
        const QChar ch = text.at(start - 1);
        if (ch.isLetterOrNumber() || ch == QLatin1Char('+') || ch == QLatin1Char(',')
            || ch == QLatin1Char('-') || ch == QLatin1Char('.') || ch == Glyph::minusSign)
            --start;
        else
            break;
    }
    return NumberFormatting::isWholeNumberLiteral(QStringView(text).mid(start, end - start));
}

int conversionTargetIndex(const QString &text, int *length)
{
    qsizetype at = text.indexOf(QChar(Glyph::rightArrow));
    int size = 1;
    if (at < 0) {
        at = text.indexOf(QLatin1String("->"));
        size = 2;
    }
    if (length)
        *length = at < 0 ? 0 : size;
    return int(at);
}

QString bracketConversionTarget(const QString &text, const QString &interpretedText)
{
    if (text.isEmpty())
        return text;

    bool interpretedBracketed = false;
    if (!interpretedText.isEmpty()) {
        int length = 0;
        const int arrow = conversionTargetIndex(interpretedText, &length);
        if (arrow >= 0) {
            qsizetype p = arrow + length;
            while (p < interpretedText.size() && interpretedText.at(p).isSpace())
                ++p;
            interpretedBracketed = p < interpretedText.size() && interpretedText.at(p) == QLatin1Char('[');
        }
    }

    int length = 0;
    const int arrow = conversionTargetIndex(text, &length);
    if (arrow < 0)
        return text;
    qsizetype target = arrow + length;
    while (target < text.size() && text.at(target).isSpace())
        ++target;
    if (target >= text.size() || text.at(target) == QLatin1Char('['))
        return text;

    if (!interpretedBracketed) {
        const QString left = text.left(arrow);
        if (!left.contains(QLatin1Char('[')) || !left.contains(QLatin1Char(']')))
            return text;
    }

    qsizetype end = text.indexOf(QLatin1String(" ?"), target);
    if (end < 0)
        end = text.size();
    const QString trimmed = text.mid(target, end - target).trimmed();
    if (trimmed.isEmpty())
        return text;
    return text.left(target) + QLatin1Char('[') + trimmed + QLatin1Char(']') + text.mid(end);
}

} // namespace ExpressionDisplay

namespace NumberFormatting {

QString superscriptExponents(const QString &text)
{
    if (!QStringView(text).isValidUtf16())
        return text;
    QString result;
    qsizetype copied = 0;
    NumberLiteralSpan span;
    for (qsizetype from = 0; findNumberLiteral(text, from, &span); from = span.end) {
        // Literals with a base prefix, and those without exponent, stay.
        if (span.prefixLength > 0 || span.exponent == span.end)
            continue;
        if (result.isEmpty())
            result.reserve(text.size() + 16);
        result += QStringView(text).mid(copied, span.exponent - copied);
        copied = span.end;
        result += QStringLiteral(" \u00D7 10");
        qsizetype digit = span.exponent + 1;
        if (text.at(digit) == u'+') {
            ++digit;
        } else if (text.at(digit) == u'-' || text.at(digit) == Glyph::minusSign) {
            result += QChar(Glyph::superscriptMinus);
            ++digit;
        }
        for (; digit < span.end; ++digit)
            result += superscriptDigitString().at(text.at(digit).unicode() - u'0');
    }
    if (result.isEmpty())
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

} // namespace NumberFormatting
