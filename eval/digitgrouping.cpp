// Digit grouping under the number-format style: display-side regrouping and
// input-side separator tests.
#include "digitgrouping.h"

#include "settings.h"

namespace NumberFormatting {

const QString binaryPrefix = QStringLiteral("0b");
const QString hexadecimalPrefix = QStringLiteral("0x");
const QString octalPrefix = QStringLiteral("0o");

namespace {

// Split keeping empty parts.
QStringList splitAt(const QString &text, QChar separator)
{
    return text.split(separator, Qt::KeepEmptyParts);
}

// Drops one leading sign, then a "0d" prefix in any case.
QString skipSignAndDecimalPrefix(const QString &text)
{
    QString s = text;
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);
    if (s.size() >= 2 && s.at(0) == QLatin1Char('0') && s.at(1).toLower() == QLatin1Char('d'))
        s.remove(0, 2);
    return s;
}

bool isAsciiDigits(const QString &text)
{
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

const QRegularExpression &numberLiteralRegex()
{
    static const QRegularExpression regex(QStringLiteral(
        "(?<![\\p{L}\\p{N}])(?:0[xX][0-9A-Fa-f]+(?:[\\.,][0-9A-Fa-f]+)?|0[oO][0-7]+(?:[\\.,][0-7]+)?"
        "|0[bB][01]+(?:[\\.,][01]+)?|\\d+(?:[\\.,]\\d+)?(?:[eE][+\\-\\x{2212}]?\\d+)?)(?![\\p{L}\\p{N}])"));
    return regex;
}

const QRegularExpression &exponentSuffixRegex()
{
    static const QRegularExpression regex(QStringLiteral("[eE][+\\-\\x{2212}]?\\d+$"));
    return regex;
}

QList<int> digitGroupPositions(int length, int groupSize, bool fraction)
{
    return digitGroupPositions(length, groupSize, fraction, EvalContext::current());
}

QList<int> digitGroupPositions(int length, int groupSize, bool fraction, const EvalContext &context)
{
    QList<int> positions;
    if (!context.hasDigitGrouping() || groupSize <= 0)
        return positions;
    if (!fraction) {
        const int step = (context.isIndianGrouping() && groupSize == 3) ? 2 : groupSize;
        for (int p = length - groupSize; p > 0; p -= step)
            positions.prepend(p);
        return positions;
    }
    if (!context.groupIntegerPartOnly && groupSize < length) {
        for (int p = groupSize; p < length; p += groupSize)
            positions.append(p);
    }
    return positions;
}

QString insertDigitGroupSeparators(const QString &digits, int groupSize, bool integerPart)
{
    return insertDigitGroupSeparators(digits, groupSize, integerPart, EvalContext::current());
}

QString insertDigitGroupSeparators(const QString &digits, int groupSize, bool integerPart,
                                   const EvalContext &context)
{
    const QList<int> positions = digitGroupPositions(int(digits.size()), groupSize, !integerPart, context);
    if (positions.isEmpty())
        return digits;
    const QString separator = context.groupSeparator();
    QString result;
    result.reserve(digits.size() + positions.size() * separator.size());
    int from = 0;
    for (const int p : positions) {
        result += QStringView(digits).mid(from, p - from);
        result += separator;
        from = p;
    }
    result += QStringView(digits).mid(from);
    return result;
}

QString lettersAndDigitsOnly(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar ch : text) {
        if (ch.isLetter() || ch.isDigit())
            result += ch;
    }
    return result;
}

QString numberFormatStyleTag()
{
    const Settings *settings = Settings::instance();
    return QString::number(settings->numberFormatStyle)
        + QLatin1Char(settings->digitGroupingIntegerPartOnly ? 'i' : 'f');
}

QString groupDigitsInText(const QString &text)
{
    return groupDigitsInText(text, EvalContext::current());
}

QString groupDigitsInText(const QString &text, const EvalContext &context)
{
    const QString separator = context.groupSeparator();
    const bool grouping = context.hasDigitGrouping() && !separator.isEmpty();
    const QChar radix = QLatin1Char(context.radixCharacterForStyle());
    const QChar other = radix == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');

    QString result;
    result.reserve(text.size() + 8);
    int copied = 0;
    QRegularExpressionMatchIterator it = numberLiteralRegex().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        copied = int(match.capturedEnd());

        QString digits = match.captured();
        QString prefix;
        int groupSize = 3;
        const QString head = digits.left(2).toLower();
        if (head == hexadecimalPrefix || head == binaryPrefix) {
            prefix = digits.left(2);
            groupSize = 4;
        } else if (head == octalPrefix) {
            prefix = digits.left(2);
        }
        digits.remove(0, prefix.size());

        QString exponent;
        if (prefix.isEmpty()) {
            const QRegularExpressionMatch e = exponentSuffixRegex().match(digits);
            if (e.hasMatch()) {
                exponent = e.captured();
                exponent[0] = QLatin1Char('e');
                digits.truncate(e.capturedStart());
            }
        }

        int radixPosition = int(digits.lastIndexOf(radix));
        if (radixPosition < 0)
            radixPosition = int(digits.lastIndexOf(other));

        if (radixPosition >= 0) {
            QString integerDigits = lettersAndDigitsOnly(digits.left(radixPosition));
            QString fractionDigits = lettersAndDigitsOnly(digits.mid(radixPosition + 1));
            if (grouping) {
                integerDigits = insertDigitGroupSeparators(integerDigits, groupSize, true, context);
                if (!context.groupIntegerPartOnly)
                    fractionDigits = insertDigitGroupSeparators(fractionDigits, groupSize, false, context);
            }
            result += prefix + integerDigits + radix + fractionDigits + exponent;
        } else {
            QString plain = lettersAndDigitsOnly(digits);
            if (grouping)
                plain = insertDigitGroupSeparators(plain, groupSize, true, context);
            result += prefix + plain + exponent;
        }
    }
    result += QStringView(text).mid(copied);
    return result;
}

bool isDigitStringOfBase(int base, const QString &text)
{
    for (const QChar ch : text) {
        if (base <= 10) {
            if (ch < QLatin1Char('0') || ch.unicode() > u'0' + base - 1)
                return false;
        } else {
            if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
                continue;
            const QChar lower = ch.toLower();
            if (lower < QLatin1Char('a') || lower.unicode() > u'a' + base - 11)
                return false;
        }
    }
    return true;
}

bool hasValidGroupSeparators(const QString &text, QChar separator, int base, int groupSize)
{
    const QStringList parts = splitAt(text, separator);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty())
            return false;
        if (i == 0 ? part.size() > groupSize : part.size() != groupSize)
            return false;
        if (!isDigitStringOfBase(base, part))
            return false;
    }
    return true;
}

bool isGroupedNumberLiteral(const QString &text)
{
    return isGroupedNumberLiteral(text, EvalContext::current());
}

bool isGroupedNumberLiteral(const QString &text, const EvalContext &context)
{
    if (context.groupIntegerPartOnly)
        return false;
    const QString separatorText = Settings::groupSeparatorOfStyle(context.numberFormatStyle);
    if (separatorText != QLatin1String(".") && separatorText != QLatin1String(","))
        return false;
    const QChar separator = separatorText.at(0);
    const QChar radix = QLatin1Char(context.radixCharacterForStyle());
    if (text.count(radix) != 1)
        return false;

    const QString s = skipSignAndDecimalPrefix(text);
    const int radixAt = int(s.indexOf(radix));
    if (radixAt < 0)
        return false;
    const QString integerPart = s.left(radixAt);
    if (!integerPart.contains(separator)) {
        if (integerPart.isEmpty() || !isAsciiDigits(integerPart))
            return false;
    } else if (!hasValidGroupSeparators(integerPart, separator, 10, 3)) {
        return false;
    }

    const QStringList parts = splitAt(s.mid(radixAt + 1), separator);
    if (parts.size() < 2)
        return false;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part.size() > 3)
            return false;
        if (i + 1 < parts.size() && part.size() != 3)
            return false;
        if (!isAsciiDigits(part))
            return false;
    }
    return true;
}

bool isAmbiguousThousandsLiteral(const QString &text)
{
    return isAmbiguousThousandsLiteral(text, EvalContext::current());
}

bool isAmbiguousThousandsLiteral(const QString &text, const EvalContext &context)
{
    const QChar other = context.radixCharacterForStyle() == '.' ? QLatin1Char(',') : QLatin1Char('.');
    const int at = int(text.indexOf(other));
    if (at < 0 || at != text.size() - 4)
        return false;
    const QString s = skipSignAndDecimalPrefix(text);
    const int skipped = int(text.size() - s.size());
    const int before = at - skipped;
    if (before < 1 || before > 3)
        return false;
    for (int i = skipped; i < text.size(); ++i) {
        if (i == at)
            continue;
        if (!text.at(i).isDigit())
            return false;
    }
    return true;
}

bool stripDigitGroupSeparators(const QString &text, QChar radix, int base)
{
    QString s = text;
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-')))
        s.remove(0, 1);

    if (base == 10) {
        if (s.startsWith(QLatin1Char('#'))) {
            base = 16;
            s.remove(0, 1);
        } else if (s.size() >= 2 && s.at(0) == QLatin1Char('0')) {
            const QChar marker = s.at(1).toLower();
            const int prefixed = marker == QLatin1Char('b') ? 2 : marker == QLatin1Char('o') ? 8
                                                               : marker == QLatin1Char('d')   ? 10
                                                               : marker == QLatin1Char('x')   ? 16
                                                                                              : 0;
            if (prefixed != 0) {
                base = prefixed;
                s.remove(0, 2);
            }
        }
        if (base == 10) {
            const int e = int(s.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive));
            if (e >= 0)
                s.truncate(e);
        }
    }

    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char(',')))
        return true;

    QChar separator;
    if (radix.isNull())
        separator = s.contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(',');
    else
        separator = radix == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const int groupSize = (base == 2 || base == 16) ? 4 : 3;

    auto integerRule = [&](const QString &piece) {
        if (!piece.contains(separator))
            return isDigitStringOfBase(base, piece);
        if (hasValidGroupSeparators(piece, separator, base, groupSize))
            return true;
        if (base != 10)
            return false;
        // Indian grouping: 1 or 2 digits, pairs, then a last group of three.
        const QStringList parts = splitAt(piece, separator);
        if (parts.size() < 2)
            return false;
        for (int i = 0; i < parts.size(); ++i) {
            const QString &part = parts.at(i);
            const bool ok = i == 0 ? (part.size() == 1 || part.size() == 2)
                                   : i + 1 == parts.size() ? part.size() == 3
                                                           : part.size() == 2;
            if (!ok || !isDigitStringOfBase(base, part))
                return false;
        }
        return true;
    };

    if (radix.isNull())
        return integerRule(s);

    if (s.count(radix) != 1)
        return false;
    const int at = int(s.indexOf(radix));
    if (!integerRule(s.left(at)))
        return false;
    const QString fraction = s.mid(at + 1);
    if (!fraction.contains(separator))
        return isDigitStringOfBase(base, fraction);
    const QStringList parts = splitAt(fraction, separator);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty() || part.size() > groupSize)
            return false;
        if (i + 1 < parts.size() && part.size() != groupSize)
            return false;
        if (!isDigitStringOfBase(base, part))
            return false;
    }
    return true;
}

} // namespace NumberFormatting
