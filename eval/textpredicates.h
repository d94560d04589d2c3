// Text predicates and patterns of the result lines: small tests on the typed
// and interpreted text of a calculation (plain arithmetic, sexagesimal number,
// angle literal, conversion, comment) and the shared patterns for unit
// brackets and trailing powers of ten.
//
// Invariants: no state; each test is a hand-written pass over the text (the
// two pattern functions, compiled once on first use, serve callers that want
// a regular expression). Error discipline: nothing fails; a text that does
// not fit answers false or comes back unchanged. Any thread may call them.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace ResultLineFormatUtils {

// An ASCII digit, one of the signs + - * / ^, a parenthesis or a space.
inline bool isPlainArithmeticCharacter(char16_t u)
{
    switch (u) {
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'^':
    case u'(':
    case u')':
    case u' ':
        return true;
    default:
        return u >= u'0' && u <= u'9';
    }
}

// Only digits, radix and grouping characters, spaces, + - − * / % ( ) ^ × ÷ ·
// and superscript digits and signs.
bool isPlainArithmetic(const QString &text);
// A time such as 1:30 or −0:45:10 (one or two ":").
bool isSexagesimalNumber(const QString &text);
// A time literal somewhere in the text, not glued to names or numbers.
bool isSexagesimalLiteral(const QString &text);
// Numbers, signs and angle marks only, with a digit and an angle sign.
bool isAngleLiteralExpression(const QString &text);
// Degrees followed by minutes or seconds, or two minute/second marks.
bool isCompoundAngleLiteral(const QString &text);
// One of " ' ′ ″ ° º ∘ occurs.
bool containsAngleSign(const QString &text);
// One of the characters containsAngleSign looks for.
bool isAngleSignCharacter(QChar ch);
// Some unit bracket holds an angle unit name.
bool containsBracketedAngleUnit(const QString &text);
// One unit bracket without nested brackets, its content in group 1.
const QRegularExpression &bracketedUnitRegex();
// The first unit bracket at or after `from` as bracketedUnitRegex finds it:
// "[" at *open, the next "]" at *close, something between and no "[".
bool findBracketedUnit(QStringView text, qsizetype from, qsizetype *open, qsizetype *close);
// Every such bracket replaced by its content.
QString removeUnitBrackets(const QString &text);
// A digit 0 to 9 of ASCII.
inline bool isAsciiDigit(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}
// Space, tab, line feed, vertical tab, form feed or carriage return.
bool isAsciiBlank(QChar ch);
// A space separator (the space, the no-break space, U+2000 to U+200A, ...)
// or one of tab, line feed, vertical tab, form feed and carriage return.
bool isSpaceOrSeparator(QChar ch);
// An ASCII letter or digit, or "_".
bool isAsciiWordCharacter(QChar ch);
// The character as compared when ASCII letter case is ignored: ASCII letters
// in lower case, the long s "ſ" as "s", others as they are.
char16_t foldedCharacter(QChar ch);
// The end of `word` (ASCII lower case) spelled at i when ASCII letter case is
// ignored and the long s "ſ" counts as "s", as in Unicode case folding;
// -1 when it is not spelled there.
qsizetype foldedWordEnd(QStringView text, qsizetype i, const char *word);
// A text ending with a multiplication by a power of ten.
const QRegularExpression &trailingPowerOfTenRegex();
bool endsWithPowerOfTen(const QString &text);
// 2.500 to 2.5, 3,000 to 3; integers without radix character stay.
QString removeTrailingZeros(const QString &text);
// The text before the first "?" outside parentheses, trimmed.
QString stripComment(const QString &text);
// The last conversion operator ("->", "→" or the word "in"); trimmed sides.
bool splitAtConversion(const QString &text, QString *left = nullptr, QString *right = nullptr);
// The last "→", else the last "->"; trimmed sides.
bool splitAtConversionArrow(const QString &text, QString *left = nullptr, QString *right = nullptr);
// " → " and the conversion target, or empty.
QString conversionSuffix(const QString &text);

} // namespace ResultLineFormatUtils
