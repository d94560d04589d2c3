// Token records, the operator table, the shared character classes and the
// number-literal normalisation.
#include "token.h"

#include "digitgrouping.h"
#include "glyphs.h"
#include "settings.h"

#include <array>

const Token Token::null;

// Only types from Operator upward get an operator type, and that range includes the brackets and
// the argument separator. An OpeningBracket token "(" therefore holds LeftBracket, while an
// Identifier token "in" stays NoOperator. The test relies on the numeric order of Type, so a new
// type's value decides which side it falls on.
Token::Token(int type_, const QString &text_, int position_, int size_)
    : position(position_), size(size_), text(text_), type(type_)
    , op(type_ < Operator ? NoOperator : operatorTypeOfText(text_))
{
}

// operatorTypeOfPair spells out the two letters itself instead of reading this string, so a change
// of keyword has to be made in both places.
const QString &conversionKeyword()
{
    static const QString keyword = QStringLiteral("in");
    return keyword;
}

// Typographic variants fold into one type here, so later code need not tell U+2212 from "-". A
// lone "<" or ">" is no operator: these count only as halves of a pair.
Token::OperatorType operatorTypeOfCharacter(QChar ch)
{
    switch (ch.unicode()) {
    case '+':
        return Token::Plus;
    case '-':
    case Glyph::minusSign:
        return Token::Minus;
    case '*':
    case Glyph::middleDot:
    case Glyph::multiplicationSign:
        return Token::Multiply;
    case '/':
    case Glyph::divisionSign:
    case Glyph::bigSolidus:
        return Token::Divide;
    case '\\':
        return Token::IntegerDivide;
    case '^':
        return Token::Power;
    case '(':
    case '[':
    case '{':
        return Token::LeftBracket;
    case ')':
    case ']':
    case '}':
        return Token::RightBracket;
    case ';':
        return Token::Semicolon;
    case '!':
        return Token::Factorial;
    case '=':
        return Token::Equals;
    case '%':
        return Token::Percent;
    case '~':
        return Token::BitwiseNot;
    case '&':
        return Token::BitwiseAnd;
    case '|':
        return Token::BitwiseOr;
    case Glyph::angleSign:
        return Token::Polar;
    case Glyph::rightArrow:
        return Token::Conversion;
    default:
        return Token::NoOperator;
    }
}

// Looks at the two characters alone, not at their surroundings: the "in" at the start of "inch"
// matches as well. Whether the pair stands as a word of its own is for the caller to settle.
Token::OperatorType operatorTypeOfPair(QChar first, QChar second)
{
    const char16_t a = first.unicode();
    const char16_t b = second.unicode();
    if (a == u'*' && b == u'*')
        return Token::Power;
    if (a == u'<' && b == u'<')
        return Token::ShiftLeft;
    if (a == u'>' && b == u'>')
        return Token::ShiftRight;
    if ((a == u'-' || a == Glyph::minusSign) && b == u'>')
        return Token::Conversion;
    if ((a == u'i' || a == u'I') && (b == u'n' || b == u'N'))
        return Token::Conversion;
    return Token::NoOperator;
}

// Length picks the table: "^" and "**" both come out as Power, by different routes. An empty text
// or one of three or more characters is NoOperator.
Token::OperatorType operatorTypeOfText(const QString &text)
{
    if (text.size() == 1)
        return operatorTypeOfCharacter(text.at(0));
    if (text.size() != 2)
        return Token::NoOperator;
    return operatorTypeOfPair(text.at(0), text.at(1));
}

QString operatorText(QChar ch)
{
    // One shared text per ASCII operator character, made once.
    static const QList<QString> ascii = [] {
        // Entries start as null strings and only operator characters are filled in, so a null
        // entry marks "no operator". "+" is found at index 0x2B, while "a" finds null and falls
        // through to a freshly made string, as do the operators beyond ASCII.
        QList<QString> texts(0x80);
        for (char16_t u = 1; u < 0x80; ++u) {
            if (operatorTypeOfCharacter(QChar(u)) != Token::NoOperator)
                texts[u] = QString(QChar(u));
        }
        return texts;
    }();
    if (ch.unicode() < 0x80 && !ascii.at(ch.unicode()).isNull())
        return ascii.at(ch.unicode());
    return QString(ch);
}

// Digits answer false, so a caller that allows them inside a name has to test for them separately.
bool isIdentifierCharacter(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u == '_' || u == '$' || ch.isLetter())
        return true;
    if (u == Glyph::narysummation || u == Glyph::squareRoot || u == Glyph::cubeRoot)
        return true;
    return (u >= 0x1D62 && u <= 0x1D6A) || (u >= 0x2090 && u <= 0x209C);
}

bool isSubscriptDigit(QChar ch)
{
    return ch.unicode() >= 0x2080 && ch.unicode() <= 0x2089;
}

bool isRadixPointCharacter(QChar ch, const EngineContext &engine)
{
    if (ch == QLatin1Char('.') || ch == QLatin1Char(','))
        return true;
    // When the setting means both characters, "." and "," were already accepted above, so nothing
    // else can qualify.
    if (engine.radixCharacterIsBoth())
        return false;
    return ch == QLatin1Char(Settings::radixCharacterFor(engine.radixCharacter));
}

namespace {

// Letters, digits and the signs, operators, brackets and marks an
// expression is made of; the radix characters are not among them.
bool isExpressionSymbol(QChar ch)
{
    if (ch.isLetterOrNumber())
        return true;
    switch (ch.unicode()) {
    case Glyph::narysummation:
    case Glyph::ringOperator:
    case Glyph::squareRoot:
    case Glyph::cubeRoot:
    case Glyph::angleSign:
    case Glyph::degreeSign:
    case Glyph::masculineOrdinal:
    case Glyph::ringAbove:
    case u'+':
    case u'-':
    case Glyph::minusSign:
    case u'*':
    case Glyph::multiplicationSign:
    case Glyph::middleDot:
    case Glyph::divisionSign:
    case u'/':
    case Glyph::bigSolidus:
    case u'^':
    case u';':
    case u'(':
    case u')':
    case u'[':
    case u']':
    case u'%':
    case u'!':
    case u'=':
    case u'\\':
    case u'&':
    case u'|':
    // Single "<" and ">" have to pass, although neither is an operator alone, because "<<", ">>"
    // and "->" are checked here one character at a time.
    case u'<':
    case u'>':
    case u'?':
    case u'#':
    case Glyph::rightArrow:
    case u'\0':
        return true;
    default:
        return false;
    }
}

} // namespace

// The table holds only what never changes. The radix test depends on the engine context, so it is
// made afresh on each call and must stay out of the table.
bool isInvalidExpressionCharacter(QChar ch, const EngineContext &engine)
{
    // The ASCII characters by table, made once.
    static const auto asciiSymbols = [] {
        std::array<bool, 0x80> table{};
        for (char16_t u = 0; u < 0x80; ++u)
            table[u] = isExpressionSymbol(QChar(u));
        return table;
    }();
    const char16_t u = ch.unicode();
    const bool symbol = u < 0x80 ? asciiSymbols[u] : isExpressionSymbol(ch);
    // Anything else that is neither letter nor digit can never belong to an
    // expression, the radix characters excepted.
    return !symbol && !isRadixPointCharacter(ch, engine);
}

bool isSkippedInNumber(QChar ch)
{
    constexpr char16_t rightSingleQuotationMark = 0x2019;
    constexpr char16_t arabicThousandsSeparator = 0x066C;
    return ch.isSpace() || ch == u'_' || ch == rightSingleQuotationMark || ch == arabicThousandsSeparator
        || ch == u'{' || ch == u'}';
}

namespace {

// Plain digits with at most one ".", which is the radix point: "1.234" is
// left out where "." groups thousands (the style's radix character is ",").
// Such a literal is already in normal form.
bool isPlainDecimalLiteral(const QString &literal, const EvalContext &context)
{
    qsizetype point = -1;
    for (qsizetype k = 0; k < literal.size(); ++k) {
        const char16_t u = literal.at(k).unicode();
        if (u == u'.') {
            if (point >= 0)
                return false;
            point = k;
        } else if (u < u'0' || u > u'9') {
            return false;
        }
    }
    // A point at size - 4 has exactly three characters after it. In "1.234" that is index 1 of 5,
    // so the style decides; in "12.34" the point is at 2, not 1, and the literal is plain. The
    // point < 0 test must come first: for "123" both point and size - 4 are -1.
    return point < 0 || point != literal.size() - 4 || context.radixCharacterForStyle() == '.';
}

} // namespace

QString normalizeNumberLiteral(const QString &literal, const EvalContext &context)
{
    // An empty literal must not return here: a null one handed back unchanged would look like the
    // failure answer.
    if (!literal.isEmpty() && isPlainDecimalLiteral(literal, context))
        return literal;

    // Count the separators and note which comes last.
    int dots = 0;
    int commas = 0;
    QChar last;
    for (const QChar ch : literal) {
        if (ch == QLatin1Char('.')) {
            ++dots;
            last = ch;
        } else if (ch == QLatin1Char(',')) {
            ++commas;
            last = ch;
        }
    }

    // Choose the radix character (null: none).
    QChar radix;
    // With one of each, the later one is normally the radix character: "1.234,5" has "," last and
    // becomes "1234.5". Only a literal recognised as grouped follows the style instead.
    if (dots == 1 && commas == 1) {
        if (NumberFormatting::isGroupedNumberLiteral(literal, context))
            radix = QLatin1Char(context.radixCharacterForStyle());
        else
            radix = last;
    } else if (dots + commas == 1 && NumberFormatting::isAmbiguousThousandsLiteral(literal, context)) {
        // The lone separator is taken as a group separator, so an ambiguous "1,234" becomes
        // "1234", provided the group check below accepts it.
        radix = QChar();
    } else if (dots == 1) {
        // Also reached with several commas: "1,234,567.8" has one dot, which must be the radix
        // character. If both characters repeat, or one repeats and the other is absent, radix
        // stays null and every separator counts as grouping.
        radix = QLatin1Char('.');
    } else if (commas == 1) {
        radix = QLatin1Char(',');
    }

    // The separators must form valid groups.
    if (!NumberFormatting::stripDigitGroupSeparators(literal, radix, 10))
        return QString();

    // Drop the group separators; the radix character becomes ".".
    QString result;
    result.reserve(literal.size());
    // Only "." and "," are treated here; any other character is copied as it stands.
    for (const QChar ch : literal) {
        if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) {
            if (!radix.isNull() && ch == radix)
                result += QLatin1Char('.');
            continue;
        }
        result += ch;
    }
    // Keep the result non-null even for an empty literal.
    if (result.isNull())
        result = QLatin1String("");
    return result;
}
