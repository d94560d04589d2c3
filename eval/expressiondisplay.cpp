#include "expressiondisplay.h"

#include "digitgrouping.h"
#include "evaluator.h"
#include "glyphs.h"
#include "linememo.h"
#include "lookalike.h"
#include "settings.h"
#include "textpredicates.h"
#include "textrewrites.h"
#include "token.h"

#include <algorithm>

namespace {

const QChar NoBreakSpace(Glyph::noBreakSpace);

// A letter, "_", "°", "µ", "Ω", "⁻", a superscript digit or a bracket: the
// characters between which "/", "·" and "×" stand without spaces.
bool isUnitLikeCharacter(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80) {
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' || u == u'(' || u == u')'
               || u == u'[' || u == u']';
    }
    return ch.isLetter() || u == Glyph::degreeSign || u == Glyph::microSign || u == Glyph::greekCapitalOmega
           || u == Glyph::superscriptMinus || isSuperscriptDigit(ch);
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

namespace {

// Which passes of the display form can change a text, from one look at it.
// None of the passes adds a character that another one looks for here.
struct DisplayPasses
{
    bool pi = false;    // "pi", or a mathematical letter (high surrogate 0xD835)
    bool roots = false; // "q", "u" (of "sqrt", "summation", any case) or "∛"
    bool units = false; // a unit bracket or a conversion arrow
};

DisplayPasses passesFor(QStringView text)
{
    DisplayPasses passes;
    char16_t previous = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        switch (u) {
        case u'i':
            passes.pi = passes.pi || previous == u'p';
            break;
        case 0xD835:
            passes.pi = true;
            break;
        case u'q':
        case u'Q':
        case u'u':
        case u'U':
        case Glyph::cubeRoot:
            passes.roots = true;
            break;
        case u'[':
        case Glyph::rightArrow:
            passes.units = true;
            break;
        default:
            break;
        }
        previous = u;
    }
    return passes;
}

// The display form proper; format keeps its answer for the line.
QString formatAfresh(const QString &text, const EvalContext &context)
{
    QString result = NumberFormatting::groupDigitsInText(text, context);
    const DisplayPasses passes = passesFor(result);
    if (passes.pi)
        result = replacePiSpellings(result);
    if (passes.roots)
        result = replaceCubeRootSign(result);
    result = spaceBinaryOperators(result, context);
    if (!passes.units)
        return result;
    result = compactUnitOperators(result);
    result = joinDigitAndUnit(result);
    return insertNoBreakSpaceBeforeUnit(result);
}

} // namespace

QString format(const QString &text, const EvalContext &context)
{
    // Short digit runs, blanks, signs and parentheses: the digit groups stay
    // and no pass but the spacing finds anything to change, which is cheaper
    // made again than kept.
    if (NumberFormatting::keepsDigitGrouping(text))
        return spaceBinaryOperators(text, context);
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
QStringView spacedOperator(Token::OperatorType type, QStringView source)
{
    switch (type) {
    case Token::Plus:
        return u" + ";
    case Token::Minus:
        return u" \u2212 ";
    case Token::Multiply:
        return (source == u"\u00D7" || source == u"*") ? QStringView(u" \u00D7 ") : QStringView(u" \u00B7 ");
    default:
        return u" / ";
    }
}

bool isTightUnitOperator(QChar ch)
{
    return ch == u'/' || ch == Glyph::middleDot || ch == Glyph::multiplicationSign;
}

// Whether the tightening below closes up the "/", "·" or "×" at i: white
// space stands between it and one of its nearest non-space neighbours, and
// both are unit-like.
bool tightens(QStringView text, qsizetype i)
{
    qsizetype before = i - 1;
    while (before >= 0 && text[before].isSpace())
        --before;
    qsizetype after = i + 1;
    while (after < text.size() && text[after].isSpace())
        ++after;
    if (before < 0 || after >= text.size() || (before == i - 1 && after == i + 1))
        return false;
    return isUnitLikeCharacter(text[before]) && isUnitLikeCharacter(text[after]);
}

// Operators between unit-like characters lose their spaces: "kg × m" to
// "kg×m". One pass; the nearest non-space neighbours of each operator are
// the same before and after the spaces around earlier ones went.
void tightenUnitOperators(QString &output)
{
    QChar *const data = output.data();
    const qsizetype size = output.size();
    qsizetype write = 0;
    for (qsizetype read = 0; read < size; ++read) {
        const QChar ch = data[read];
        if (!isTightUnitOperator(ch)) {
            data[write++] = ch;
            continue;
        }
        qsizetype before = write - 1;
        while (before >= 0 && data[before].isSpace())
            --before;
        qsizetype after = read + 1;
        while (after < size && data[after].isSpace())
            ++after;
        if (before < 0 || after >= size || !isUnitLikeCharacter(data[before]) || !isUnitLikeCharacter(data[after])) {
            data[write++] = ch;
            continue;
        }
        write = before + 1;
        data[write++] = ch;
        read = after - 1;
    }
    output.truncate(write);
}

// What one look at a text tells the operator spacing.
enum class Spacing {
    Kept,     // the spacing gives the text back unchanged, whatever the scan
    Respaced, // the text must be scanned and respaced
};

// Kept when the text has no arithmetic sign, or holds every one in the form
// the spacing gives it: " + ", " − ", " × ", " · " or " / " between non-blank
// neighbours outside unit brackets, "+", "−", "×", "·" or "/" between
// non-blank neighbours inside; no product sign before a bracket and no
// operator that the unit-operator tightening closes up. A text the scanner
// reads with shifted positions ("- >" joined to "->", superscripts inside
// brackets rewritten) or with look-alike operators is Respaced.
Spacing spacingOf(QStringView text)
{
    bool anyOperator = false;
    bool kept = true;
    int depth = 0;
    const qsizetype n = text.size();
    // The look ends once a sign is known to need the scan.
    for (qsizetype i = 0; i < n && (kept || !anyOperator); ++i) {
        const char16_t u = text[i].unicode();
        switch (u) {
        case u'[':
            ++depth;
            continue;
        case u']':
            depth = qMax(0, depth - 1);
            continue;
        case u'>':
            kept = false;
            continue;
        case u'-':
        case u'*':
        case Glyph::divisionSign:
        case Glyph::bigSolidus:
            // Always respelled where binary.
            anyOperator = true;
            kept = false;
            continue;
        case u'+':
        case u'/':
        case Glyph::minusSign:
        case Glyph::middleDot:
        case Glyph::multiplicationSign:
            anyOperator = true;
            break;
        default:
            if (u >= 0x80 && (!lookalikeOperator(text[i]).isNull() || (depth > 0 && isSuperscriptCharacter(text[i]))))
                kept = false;
            continue;
        }
        const bool product = u == Glyph::middleDot || u == Glyph::multiplicationSign;
        const bool written = depth == 0
                                 ? i >= 2 && i + 2 < n && text[i - 1] == u' ' && text[i + 1] == u' '
                                       && !text[i - 2].isSpace() && !text[i + 2].isSpace()
                                       && !(product && text[i + 2] == u'[')
                                 : i >= 1 && i + 1 < n && !text[i - 1].isSpace() && !text[i + 1].isSpace()
                                       && !(product && text[i + 1] == u'[');
        kept = kept && written && !(isTightUnitOperator(text[i]) && tightens(text, i));
    }
    return (!anyOperator || kept) ? Spacing::Kept : Spacing::Respaced;
}

// A character of a word: an ASCII letter or digit, "_" or ".".
bool isPlainWordCharacter(char16_t u)
{
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_' || u == u'.';
}

bool isPlainSign(char16_t u)
{
    switch (u) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case Glyph::minusSign:
    case Glyph::middleDot:
    case Glyph::multiplicationSign:
        return true;
    default:
        return false;
    }
}

// Whether the word (ASCII letters, digits, "_" and ".") reads as the scanner
// reads it here: a decimal literal of digits with at most one "." between
// digits, followed by nothing or by a name (a letter, then letters, digits
// and "_"); or a name alone. The literal is
// one the scanner takes as it stands (no fraction of three digits unless the
// style's radix is "."); a name is not the conversion word "in"; a literal
// is not followed by an exponent letter, nor a lone "0" by a base letter.
bool isPlainWord(QStringView word, const EvalContext &context)
{
    qsizetype k = 0;
    const qsizetype n = word.size();
    while (k < n && ResultLineFormatUtils::isAsciiDigit(word[k]))
        ++k;
    const qsizetype integerDigits = k;
    if (k < n && word[k] == u'.') {
        if (integerDigits == 0)
            return false;
        ++k;
        const qsizetype fractionStart = k;
        while (k < n && ResultLineFormatUtils::isAsciiDigit(word[k]))
            ++k;
        const qsizetype fractionDigits = k - fractionStart;
        if (fractionDigits == 0 || (fractionDigits == 3 && context.radixCharacterForStyle() != '.'))
            return false;
    }
    if (k == n)
        return true;
    // A name: a letter first ("_" alone is skipped like a blank), no "." in
    // it, and not "in".
    const QStringView name = word.mid(k);
    const char16_t first = name[0].unicode();
    if (!((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')) || name.contains(u'.'))
        return false;
    if (name.size() == 2 && (first == u'i' || first == u'I') && (name[1] == u'n' || name[1] == u'N'))
        return false;
    if (k == 0)
        return true;
    if (first == u'e' || first == u'E')
        return false;
    const bool loneZero = k == 1 && word[0] == u'0';
    return !(loneZero && QStringView(u"xXbBoOdD").contains(QChar(first)));
}

// The operator spacing of a text made only of such words, white space,
// "(", ")", "!", "%" and the signs "+ - * / − · ×", without a scan: the
// scanner reads each word as one literal or name (or a literal and a name)
// and each other character as one token, so a sign is binary exactly when
// the nearest non-space character before it is a word character, ")", "!"
// or "%", and the nearest after it a word character, "(" or a sign "+",
// "-" or "−". False, with out untouched, for any other text.
bool respacePlainText(const QString &text, const EvalContext &context, QString *out)
{
    // The scanner's own radix character must be "." or ",".
    const char stored = context.radixCharacter;
    if (stored != '*' && stored != '.' && stored != ',') {
        const char radix = Settings::radixCharacterFor(stored);
        if (radix != '.' && radix != ',')
            return false;
    }
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t u = text.at(i).unicode();
        if (isPlainWordCharacter(u)) {
            qsizetype end = i + 1;
            while (end < n && isPlainWordCharacter(text.at(end).unicode()))
                ++end;
            if (!isPlainWord(QStringView(text).mid(i, end - i), context))
                return false;
            // Two words apart by white space only read as one literal.
            qsizetype next = end;
            while (next < n && text.at(next) == u' ')
                ++next;
            if (next > end && next < n && isPlainWordCharacter(text.at(next).unicode()))
                return false;
            i = end;
            continue;
        }
        if (u == u'*' && i + 1 < n && text.at(i + 1) == u'*')
            return false;
        if (u != u' ' && u != u'(' && u != u')' && u != u'!' && u != u'%' && !isPlainSign(u))
            return false;
        ++i;
    }

    QString output;
    output.reserve(n + 16);
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        const char16_t u = ch.unicode();
        if (!isPlainSign(u)) {
            output += ch;
            continue;
        }
        qsizetype before = i - 1;
        while (before >= 0 && text.at(before) == u' ')
            --before;
        qsizetype after = i + 1;
        while (after < n && text.at(after) == u' ')
            ++after;
        const bool operandBefore = before >= 0 && (isPlainWordCharacter(text.at(before).unicode()) || text.at(before) == u')'
                                                   || text.at(before) == u'!' || text.at(before) == u'%');
        const bool operandAfter = after < n && (isPlainWordCharacter(text.at(after).unicode()) || text.at(after) == u'('
                                                || text.at(after) == u'+' || text.at(after) == u'-'
                                                || text.at(after) == Glyph::minusSign);
        if (!operandBefore || !operandAfter) {
            output += ch;
            continue;
        }
        // The operator replaces the white space around it.
        qsizetype kept = output.size();
        while (kept > 0 && output.at(kept - 1) == u' ')
            --kept;
        output.truncate(kept);
        switch (u) {
        case u'+':
            output += u" + ";
            break;
        case u'-':
        case Glyph::minusSign:
            output += u" \u2212 ";
            break;
        case u'/':
            output += u" / ";
            break;
        case Glyph::middleDot:
            output += u" \u00B7 ";
            break;
        default:
            output += u" \u00D7 ";
            break;
        }
        i = after - 1;
    }
    tightenUnitOperators(output);
    *out = output;
    return true;
}

} // namespace

QString spaceBinaryOperators(const QString &text, const EvalContext &context)
{
    // Only "+ - * / − · × ÷ ⧸" scan as the arithmetic operators respaced
    // here: a text without any, or with each already as the spacing writes
    // it, comes back as it is, unscanned.
    if (spacingOf(text) == Spacing::Kept)
        return text;
    QString plain;
    if (respacePlainText(text, context, &plain))
        return plain;
    const TokenList tokens = tokenizeExpression(text, context);
    if (!tokens.valid || tokens.isEmpty())
        return text;

    const QStringView view(text);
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
        output += view.mid(copy, start - copy);
        const QStringView source = view.mid(start, end - start);
        copy = end;

        if (source == u"[" || source == u"]") {
            depth = source == u"[" ? depth + 1 : qMax(0, depth - 1);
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
        qsizetype kept = output.size();
        while (kept > 0 && output.at(kept - 1).isSpace())
            --kept;
        output.truncate(kept);
        qsizetype next = copy;
        while (next < text.size() && text.at(next).isSpace())
            ++next;
        const bool betweenUnitNames = (type == Token::Multiply || type == Token::Divide)
                                      && tokens.at(i - 1).type == Token::UnitName
                                      && tokens.at(i + 1).type == Token::UnitName;
        if (type == Token::Multiply && next < text.size() && text.at(next) == QLatin1Char('['))
            output += NoBreakSpace;
        else if (depth > 0 || betweenUnitNames)
            output += tightOperator(type, source == u"\u00D7");
        else
            output += spacedOperator(type, source);
        copy = next;
    }
    output += view.mid(copy);
    tightenUnitOperators(output);
    return output;
}

namespace {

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

// Whether a conversion arrow, "→" or "->", starts at i.
bool isConversionArrowAt(QStringView text, qsizetype i)
{
    return text[i] == Glyph::rightArrow || (text[i] == u'-' && i + 1 < text.size() && text[i + 1] == u'>');
}

// Where the conversion target that starts at start ends: at the next
// conversion arrow, at a comment's "?", or at the ")", "]", "}" or ";" that
// closes or divides the group holding the conversion; else at the end. The
// target's own brackets are passed over whole.
qsizetype conversionTargetEnd(QStringView text, qsizetype start)
{
    Q_ASSERT(start >= 0 && start <= text.size());
    int depth = 0;
    for (qsizetype i = start; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case u'(':
        case u'[':
        case u'{':
            ++depth;
            break;
        case u')':
        case u']':
        case u'}':
            if (depth == 0)
                return i;
            --depth;
            break;
        case u';':
            if (depth == 0)
                return i;
            break;
        case u'?':
            return i;
        default:
            if (isConversionArrowAt(text, i))
                return i;
            break;
        }
    }
    return text.size();
}

} // namespace

QString compactUnitOperators(const QString &text)
{
    // compactUnitText only takes blanks out: a stretch without any stays.
    const auto hasBlank = [](QStringView stretch) {
        return std::any_of(stretch.begin(), stretch.end(), ResultLineFormatUtils::isAsciiBlank);
    };
    QString result = text;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = result.indexOf(QLatin1Char('['), from);
        if (open < 0)
            break;
        const qsizetype close = result.indexOf(QLatin1Char(']'), open + 1);
        if (close < 0)
            break;
        const QStringView stretch = QStringView(result).mid(open + 1, close - open - 1);
        if (!hasBlank(stretch)) {
            from = close + 1;
            continue;
        }
        const QString inside = compactUnitText(stretch);
        result.replace(open + 1, close - open - 1, inside);
        from = open + 1 + inside.size() + 1;
    }

    // Each conversion target after a "→", up to where conversionTargetEnd ends it.
    for (qsizetype arrow = result.indexOf(QChar(Glyph::rightArrow)); arrow >= 0;
         arrow = result.indexOf(QChar(Glyph::rightArrow), arrow + 1)) {
        qsizetype start = arrow + 1;
        while (start < result.size() && result.at(start).isSpace())
            ++start;
        const qsizetype end = conversionTargetEnd(result, start);
        const QStringView target = QStringView(result).mid(start, end - start);
        if (hasBlank(target))
            result.replace(start, end - start, compactUnitText(target));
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

namespace {

// endsWithNumberLiteral on a view.
bool endsWithNumberLiteralIn(QStringView text)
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
    return NumberFormatting::isWholeNumberLiteral(text.mid(start, end - start));
}

} // namespace

QString insertNoBreakSpaceBeforeUnit(const QString &text)
{
    qsizetype open = text.indexOf(u'[');
    if (open < 0)
        return text;
    // The text goes over in stretches that end before each "[".
    QString output;
    output.reserve(text.size() + 4);
    qsizetype copied = 0;
    for (; open >= 0; open = text.indexOf(u'[', open + 1)) {
        output += QStringView(text).mid(copied, open - copied);
        copied = open;
        if (!output.isEmpty() && endsWithNumberLiteralIn(output)) {
            qsizetype kept = output.size();
            while (kept > 0 && output.at(kept - 1).isSpace())
                --kept;
            output.truncate(kept);
            output += NoBreakSpace;
        }
    }
    output += QStringView(text).mid(copied);
    return output;
}

bool endsWithNumberLiteral(const QString &text)
{
    return endsWithNumberLiteralIn(text);
}

int conversionTargetIndex(const QString &text, int *length)
{
    // One pass: the first "→" wins; the first "->" counts only without one.
    qsizetype dashArrow = -1;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == Glyph::rightArrow) {
            if (length)
                *length = 1;
            return int(i);
        }
        if (u == u'-' && dashArrow < 0 && i + 1 < n && text.at(i + 1) == u'>')
            dashArrow = i;
    }
    if (length)
        *length = dashArrow < 0 ? 0 : 2;
    return int(dashArrow);
}

namespace {

// Where the conversion target of text starts: the first non-space position
// after the arrow (the text's size when nothing follows), with the arrow's
// position in arrow; -1 without an arrow.
qsizetype conversionTargetStart(const QString &text, int *arrow)
{
    int length = 0;
    *arrow = conversionTargetIndex(text, &length);
    if (*arrow < 0)
        return -1;
    qsizetype p = *arrow + length;
    while (p < text.size() && text.at(p).isSpace())
        ++p;
    return p;
}

// Whether the conversion target of text starts with "[".
bool hasBracketedConversionTarget(const QString &text)
{
    int arrow = 0;
    const qsizetype target = conversionTargetStart(text, &arrow);
    return target >= 0 && target < text.size() && text.at(target) == QLatin1Char('[');
}

} // namespace

QString bracketConversionTarget(const QString &text, const QString &interpretedText)
{
    int arrow = 0;
    const qsizetype first = conversionTargetStart(text, &arrow);
    if (first < 0)
        return text;
    if (!hasBracketedConversionTarget(interpretedText)) {
        const QStringView left = QStringView(text).first(arrow);
        if (!left.contains(QLatin1Char('[')) || !left.contains(QLatin1Char(']')))
            return text;
    }

    // Every target in turn, from the first arrow on: a bare one, up to the
    // end of its group, the next arrow or a comment, goes into brackets.
    QString result = text;
    for (qsizetype at = 0; at < result.size(); ++at) {
        if (!isConversionArrowAt(result, at))
            continue;
        qsizetype target = at + (result.at(at) == QChar(Glyph::rightArrow) ? 1 : 2);
        while (target < result.size() && result.at(target).isSpace())
            ++target;
        qsizetype end = conversionTargetEnd(result, target);
        while (end > target && result.at(end - 1).isSpace())
            --end;
        if (end > target && result.at(target) != QLatin1Char('[')) {
            result.insert(end, QLatin1Char(']'));
            result.insert(target, QLatin1Char('['));
            end += 2;
        }
        at = end - 1;
    }
    return result;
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
        // Literals with a base prefix, digit groups and all (a group such as
        // "2E09" is digits of the base, no exponent), and those without
        // exponent, stay.
        if (span.prefixLength > 0) {
            span.end = groupedLiteralEnd(text, span);
            continue;
        }
        if (span.exponent == span.end)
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
