#include "textpredicates.h"

#include "bracketscan.h"
#include "glyphs.h"
#include "units.h"

namespace ResultLineFormatUtils {

bool isPlainArithmetic(const QString &text)
{
    static const QRegularExpression regex(QStringLiteral(
        "^[\\s\\p{Zs}]*[0-9\\.,\\s\\p{Zs}+\\-\\x{2212}*/%()^\\x{00D7}\\x{00F7}\\x{00B7}"
        "\\x{2070}\\x{00B9}\\x{00B2}\\x{00B3}\\x{2074}-\\x{2079}\\x{207A}\\x{207B}]+[\\s\\p{Zs}]*$"));
    return regex.match(text).hasMatch();
}

bool isSexagesimalNumber(const QString &text)
{
    static const QRegularExpression regex(QStringLiteral("^[\\s\\p{Zs}+\\-\\x{2212}0-9\\.,:]+$"));
    if (!regex.match(text).hasMatch())
        return false;
    QString compact = text.simplified();
    compact.remove(QLatin1Char(' '));
    const qsizetype colons = compact.count(QLatin1Char(':'));
    if (colons < 1 || colons > 2)
        return false;
    bool hasDigit = false;
    for (const QChar ch : compact)
        hasDigit = hasDigit || (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'));
    if (!hasDigit)
        return false;
    if (compact.startsWith(QLatin1Char('+')) || compact.startsWith(QLatin1Char('-'))
        || compact.startsWith(QChar(Glyph::minusSign)))
        compact.remove(0, 1);
    return !compact.isEmpty() && compact != QLatin1String(":") && compact != QLatin1String("::")
           && !compact.contains(QLatin1String(":::"));
}

bool isSexagesimalLiteral(const QString &text)
{
    static const QRegularExpression regex(QStringLiteral(
        "(?:^|[^0-9A-Za-z_\\.])(?:[+\\-\\x{2212}]?\\d*:\\d*(?::\\d*)?)(?:$|[^0-9A-Za-z_\\.])"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return regex.match(text).hasMatch() && digit.match(text).hasMatch();
}

bool isAngleLiteralExpression(const QString &text)
{
    static const QRegularExpression regex(QStringLiteral(
        "^[\\s\\p{Zs}+\\-\\x{2212}0-9\\.,\\x{00B0}\\x{00BA}\\x{02DA}'\\x{2032}\"\\x{2033}]+$"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // The sign scan is cheap and rules out most texts before the patterns run.
    return containsAngleSign(text) && regex.match(text).hasMatch() && digit.match(text).hasMatch();
}

bool isCompoundAngleLiteral(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const char16_t sign : {Glyph::degreeSign, Glyph::masculineOrdinal, Glyph::ringOperator}) {
        const qsizetype at = trimmed.indexOf(sign);
        if (at >= 0)
            return !trimmed.mid(at + 1).trimmed().isEmpty();
    }
    int marks = 0;
    for (const QChar ch : trimmed) {
        if (ch == Glyph::prime || ch == Glyph::doublePrime || ch == QLatin1Char('\'') || ch == QLatin1Char('"'))
            ++marks;
    }
    return marks >= 2;
}

bool containsAngleSign(const QString &text)
{
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'"':
        case u'\'':
        case Glyph::prime:
        case Glyph::doublePrime:
        case Glyph::degreeSign:
        case Glyph::masculineOrdinal:
        case Glyph::ringOperator:
            return true;
        default:
            break;
        }
    }
    return false;
}

bool containsBracketedAngleUnit(const QString &text)
{
    if (!text.contains(QLatin1Char('[')))
        return false;
    QRegularExpressionMatchIterator it = bracketedUnitRegex().globalMatch(text);
    while (it.hasNext()) {
        if (Units::isAngleUnitName(it.next().captured(1)))
            return true;
    }
    return false;
}

const QRegularExpression &bracketedUnitRegex()
{
    static const QRegularExpression regex(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    return regex;
}

const QRegularExpression &trailingPowerOfTenRegex()
{
    static const QRegularExpression regex(QStringLiteral(
        "^.*(?:\\*|\\x{00D7})\\s*10(?:\\^[\\x{2212}-]?\\d+|[\\x{2070}\\x{00B9}\\x{00B2}\\x{00B3}\\x{2074}-\\x{2079}"
        "\\x{207B}\\x{207A}]+)$"));
    return regex;
}

bool endsWithPowerOfTen(const QString &text)
{
    return trailingPowerOfTenRegex().match(text.trimmed()).hasMatch();
}

QString removeTrailingZeros(const QString &text)
{
    static const QRegularExpression fraction(QStringLiteral("([\\.,]\\d*?[1-9])0+$"));
    static const QRegularExpression zeroFraction(QStringLiteral("[\\.,]0+$"));
    QString result = text;
    result.replace(fraction, QStringLiteral("\\1"));
    result.replace(zeroFraction, QString());
    return result;
}

QString stripComment(const QString &text)
{
    const int mark = firstIndexAtDepthZero(text, 0, [&](int i) { return text.at(i) == u'?'; });
    return (mark < 0 ? text : text.left(mark)).trimmed();
}

// The trimmed texts before and after the `length` characters at `at`;
// false, with nothing written, when `at` is negative.
static bool splitAround(const QString &text, qsizetype at, int length, QString *left, QString *right)
{
    if (at < 0)
        return false;
    if (left)
        *left = text.left(at).trimmed();
    if (right)
        *right = text.mid(at + length).trimmed();
    return true;
}

bool splitAtConversion(const QString &text, QString *left, QString *right)
{
    static const QRegularExpression word(QStringLiteral("\\bin\\b"), QRegularExpression::CaseInsensitiveOption);
    const qsizetype arrow = text.lastIndexOf(QLatin1String("->"));
    const qsizetype unicodeArrow = text.lastIndexOf(QChar(Glyph::rightArrow));
    qsizetype wordAt = -1;
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    while (it.hasNext())
        wordAt = it.next().capturedStart();

    qsizetype at = arrow;
    int length = 2;
    if (unicodeArrow > at) {
        at = unicodeArrow;
        length = 1;
    }
    if (wordAt > at) {
        at = wordAt;
        length = 2;
    }
    return splitAround(text, at, length, left, right);
}

bool splitAtConversionArrow(const QString &text, QString *left, QString *right)
{
    qsizetype at = text.lastIndexOf(QChar(Glyph::rightArrow));
    int length = 1;
    if (at < 0) {
        at = text.lastIndexOf(QLatin1String("->"));
        length = 2;
    }
    return splitAround(text, at, length, left, right);
}

QString conversionSuffix(const QString &text)
{
    QString right;
    if (!splitAtConversion(text, nullptr, &right) || right.isEmpty())
        return QString();
    return QStringLiteral(" \u2192 ") + right;
}

} // namespace ResultLineFormatUtils
