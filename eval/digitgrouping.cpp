// Digit grouping under the number-format style: display-side regrouping and
// input-side separator tests.
#include "digitgrouping.h"

#include "glyphs.h"
#include "textpredicates.h"
#include "settings.h"

#include <algorithm>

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

// Whether visit(part, index, last) holds for every part of the text split at
// the separator, empty parts included; stops at the first that fails.
template<typename Visit>
bool allParts(QStringView text, QChar separator, Visit visit)
{
    qsizetype from = 0;
    for (qsizetype index = 0;; ++index) {
        const qsizetype at = text.indexOf(separator, from);
        const bool last = at < 0;
        if (!visit(text.mid(from, (last ? text.size() : at) - from), index, last))
            return false;
        if (last)
            return true;
        from = at + 1;
    }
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

namespace {

// The code point at i, a surrogate pair read as one; a lone surrogate is
// returned as it is (no letter, no number).
char32_t codePointAt(QStringView text, qsizetype i)
{
    const QChar ch = text[i];
    if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(ch, text[i + 1]);
    return ch.unicode();
}

// The code point that ends just before i (i > 0).
char32_t codePointBefore(QStringView text, qsizetype i)
{
    const QChar ch = text[i - 1];
    if (ch.isLowSurrogate() && i >= 2 && text[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 2], ch);
    return ch.unicode();
}

// A letter or number of any script; ASCII by table.
bool isLetterOrNumberCode(char32_t code)
{
    if (code < 0x80)
        return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z');
    return QChar::isLetterOrNumber(code);
}

bool isDecimalDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool isHexadecimalDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isOctalDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'7';
}

bool isBinaryDigit(QChar ch)
{
    return ch == u'0' || ch == u'1';
}

bool isRadixOrGroupCharacter(QChar ch)
{
    return ch == u'.' || ch == u',';
}

using DigitTest = bool (*)(QChar);

// The digit test of the base prefix "0x", "0o" or "0b" (any case) at i when a
// digit of that base follows it; null otherwise.
DigitTest prefixedDigitTest(QStringView text, qsizetype i)
{
    if (text[i] != u'0' || i + 2 >= text.size())
        return nullptr;
    DigitTest isDigit = nullptr;
    switch (text[i + 1].unicode()) {
    case u'x':
    case u'X':
        isDigit = isHexadecimalDigit;
        break;
    case u'o':
    case u'O':
        isDigit = isOctalDigit;
        break;
    case u'b':
    case u'B':
        isDigit = isBinaryDigit;
        break;
    default:
        return nullptr;
    }
    return isDigit(text[i + 2]) ? isDigit : nullptr;
}

// The end of the run of digits that starts at i.
qsizetype digitRunEnd(QStringView text, qsizetype i, DigitTest isDigit)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// The end of the "." or "," part at i (a separator and at least one digit),
// or -1 when there is none.
qsizetype fractionEnd(QStringView text, qsizetype i, DigitTest isDigit)
{
    if (i + 1 < text.size() && isRadixOrGroupCharacter(text[i]) && isDigit(text[i + 1]))
        return digitRunEnd(text, i + 1, isDigit);
    return -1;
}

// The end of an exponent at i ("e", an optional sign, digits), or -1.
qsizetype exponentEnd(QStringView text, qsizetype i)
{
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return -1;
    qsizetype k = i + 1;
    if (k < text.size() && (text[k] == u'+' || text[k] == u'-' || text[k] == Glyph::minusSign))
        ++k;
    if (k < text.size() && isDecimalDigit(text[k]))
        return digitRunEnd(text, k, isDecimalDigit);
    return -1;
}

// The literal that starts at `start` (a digit not after a letter or number),
// if one does: the longest form first; when that runs into a letter or
// number, the part before its "." or ",".
bool literalAt(QStringView text, qsizetype start, NumberLiteralSpan *span)
{
    span->start = start;
    span->separator = -1;
    if (const DigitTest isDigit = prefixedDigitTest(text, start)) {
        // The marker is a letter, so a failed prefixed literal leaves no decimal one.
        const qsizetype integerEnd = digitRunEnd(text, start + 2, isDigit);
        const qsizetype wholeEnd = fractionEnd(text, integerEnd, isDigit);
        span->prefixLength = 2;
        if (wholeEnd >= 0 && !isLetterOrNumberAt(text, wholeEnd)) {
            span->separator = integerEnd;
            span->end = span->exponent = wholeEnd;
            return true;
        }
        span->end = span->exponent = integerEnd;
        return !isLetterOrNumberAt(text, integerEnd);
    }
    span->prefixLength = 0;
    const qsizetype integerEnd = digitRunEnd(text, start, isDecimalDigit);
    const qsizetype partEnd = fractionEnd(text, integerEnd, isDecimalDigit);
    const qsizetype mantissaEnd = partEnd >= 0 ? partEnd : integerEnd;
    const qsizetype powerEnd = exponentEnd(text, mantissaEnd);
    const qsizetype wholeEnd = powerEnd >= 0 ? powerEnd : mantissaEnd;
    if (!isLetterOrNumberAt(text, wholeEnd)) {
        span->separator = partEnd >= 0 ? integerEnd : -1;
        span->exponent = mantissaEnd;
        span->end = wholeEnd;
        return true;
    }
    // Without its exponent the literal would run into the "e"; without its
    // "." or "," part it ends before that character.
    if (partEnd < 0)
        return false;
    span->end = span->exponent = integerEnd;
    return true;
}

} // namespace

bool isLetterOrNumberAt(QStringView text, qsizetype i)
{
    return i < text.size() && isLetterOrNumberCode(codePointAt(text, i));
}

bool isLetterOrNumberBefore(QStringView text, qsizetype i)
{
    return i > 0 && isLetterOrNumberCode(codePointBefore(text, i));
}

bool findNumberLiteral(QStringView text, qsizetype from, NumberLiteralSpan *span)
{
    Q_ASSERT(span && from >= 0 && text.isValidUtf16());
    for (qsizetype i = from; i < text.size(); ++i) {
        if (!isDecimalDigit(text[i]) || isLetterOrNumberBefore(text, i))
            continue;
        if (literalAt(text, i, span))
            return true;
    }
    return false;
}

qsizetype groupedLiteralEnd(QStringView text, const NumberLiteralSpan &span)
{
    Q_ASSERT(span.start >= 0 && span.end <= text.size());
    if (span.prefixLength == 0)
        return span.end;
    const DigitTest isDigit = prefixedDigitTest(text, span.start);
    Q_ASSERT(isDigit);
    qsizetype end = span.end;
    bool fraction = span.separator >= 0;
    while (end + 1 < text.size() && isDigit(text[end + 1])) {
        const QChar separator = text[end];
        const bool group = separator == u' ' || separator == u'_';
        // The fraction after the groups of the integer part, once.
        const bool radix = !fraction && isRadixOrGroupCharacter(separator) && end > span.end;
        if (!group && !radix)
            break;
        const qsizetype groupEnd = digitRunEnd(text, end + 1, isDigit);
        // A run that goes on into a letter or number is no group of digits.
        if (isLetterOrNumberAt(text, groupEnd))
            break;
        fraction = fraction || radix;
        end = groupEnd;
    }
    return end;
}

bool isWholeNumberLiteral(QStringView text)
{
    const auto isBlank = ResultLineFormatUtils::isAsciiBlank;
    qsizetype i = 0;
    qsizetype end = text.size();
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;
    if (i < end && (text[i] == u'+' || text[i] == u'-' || text[i] == Glyph::minusSign)) {
        ++i;
        while (i < end && isBlank(text[i]))
            ++i;
    }
    if (i >= end || !isDecimalDigit(text[i]))
        return false;
    // Without the look-around of findNumberLiteral: the literal alone must
    // reach the end; a shorter form of it never does.
    const QStringView body = text.first(end);
    if (const DigitTest isDigit = prefixedDigitTest(body, i)) {
        const qsizetype integerEnd = digitRunEnd(body, i + 2, isDigit);
        const qsizetype wholeEnd = fractionEnd(body, integerEnd, isDigit);
        return (wholeEnd >= 0 ? wholeEnd : integerEnd) == end;
    }
    const qsizetype integerEnd = digitRunEnd(body, i, isDecimalDigit);
    const qsizetype partEnd = fractionEnd(body, integerEnd, isDecimalDigit);
    const qsizetype mantissaEnd = partEnd >= 0 ? partEnd : integerEnd;
    const qsizetype powerEnd = exponentEnd(body, mantissaEnd);
    return (powerEnd >= 0 ? powerEnd : mantissaEnd) == end;
}

const QRegularExpression &exponentSuffixRegex()
{
    static const QRegularExpression regex(QStringLiteral("[eE][+\\-\\x{2212}]?\\d+$"));
    return regex;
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

QString numberFormatStyleTag(const EvalContext &context)
{
    return QString::number(context.numberFormatStyle) + QLatin1Char(context.groupIntegerPartOnly ? 'i' : 'f');
}

namespace {

// The digits with a separator before each position digitGroupPositions names,
// appended without a list of positions.
void appendGroupedDigits(QString &out, QStringView digits, int groupSize, bool integerPart,
                         const QString &separator, const EvalContext &context)
{
    const qsizetype length = digits.size();
    if (integerPart) {
        // Groups from the right: the first of groupSize, then of step digits.
        const qsizetype step = (context.isIndianGrouping() && groupSize == 3) ? 2 : groupSize;
        qsizetype first = length - groupSize;
        if (first <= 0) {
            out += digits;
            return;
        }
        qsizetype head = first % step;
        if (head == 0)
            head = step;
        out += digits.first(head);
        for (qsizetype p = head; p < length; p += (p < first ? step : groupSize)) {
            out += separator;
            out += digits.mid(p, p < first ? step : groupSize);
        }
        return;
    }
    if (context.groupIntegerPartOnly || groupSize >= length) {
        out += digits;
        return;
    }
    for (qsizetype p = 0; p < length; p += groupSize) {
        if (p > 0)
            out += separator;
        out += digits.mid(p, groupSize);
    }
}

// Whether the literal at span reads the same regrouped: its integer part
// (integerLength digits) and fraction part get no separator, its radix
// character is the style's and its exponent letter is "e".
bool literalStaysGrouped(const QString &text, const NumberLiteralSpan &span, qsizetype integerLength, int groupSize,
                         bool grouping, QChar radix, const EvalContext &context)
{
    if (grouping && integerLength > groupSize)
        return false;
    if (span.separator >= 0) {
        if (text.at(span.separator) != radix)
            return false;
        const qsizetype fractionLength = span.exponent - span.separator - 1;
        if (grouping && !context.groupIntegerPartOnly && fractionLength > groupSize)
            return false;
    }
    return span.exponent == span.end || text.at(span.exponent) == u'e';
}

} // namespace

// Each literal of such a text is one run of decimal digits without a prefix,
// a "." or "," part or an exponent, and a run that short gets no separator.
bool keepsDigitGrouping(QStringView text)
{
    int run = 0;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= u'0' && u <= u'9') {
            if (++run > 3)
                return false;
        } else if (ResultLineFormatUtils::isPlainArithmeticCharacter(u) || u == Glyph::minusSign) {
            run = 0;
        } else {
            return false;
        }
    }
    return true;
}

QString groupDigitsInText(const QString &text, const EvalContext &context)
{
    if (keepsDigitGrouping(text))
        return text;
    if (!QStringView(text).isValidUtf16())
        return text;
    const QString separator = context.groupSeparator();
    const bool grouping = context.hasDigitGrouping() && !separator.isEmpty();
    const QChar radix = QLatin1Char(context.radixCharacterForStyle());

    // The result is made from the first literal that reads differently; a
    // text whose literals all stay comes back as it is.
    QString result;
    bool changed = false;
    qsizetype copied = 0;
    NumberLiteralSpan span;
    for (qsizetype from = 0; findNumberLiteral(text, from, &span); from = span.end) {
        // A literal of another base whose digit groups are written already
        // stays as it is.
        if (const qsizetype groupsEnd = groupedLiteralEnd(text, span); groupsEnd != span.end) {
            span.end = groupsEnd;
            continue;
        }
        // The prefix as typed; hexadecimal and binary digits group by four.
        const int groupSize = span.prefixLength > 0 && text.at(span.start + 1).toLower() != u'o' ? 4 : 3;
        const qsizetype digitsStart = span.start + span.prefixLength;
        const qsizetype integerEnd = span.separator >= 0 ? span.separator : span.exponent;
        if (literalStaysGrouped(text, span, integerEnd - digitsStart, groupSize, grouping, radix, context))
            continue;
        if (!changed)
            result.reserve(text.size() + 8);
        changed = true;
        const QStringView literal = QStringView(text).mid(span.start, span.end - span.start);
        result += QStringView(text).mid(copied, span.start - copied);
        copied = span.end;
        result += literal.first(span.prefixLength);
        const QStringView integerDigits = QStringView(text).mid(digitsStart, integerEnd - digitsStart);
        if (grouping)
            appendGroupedDigits(result, integerDigits, groupSize, true, separator, context);
        else
            result += integerDigits;
        if (span.separator >= 0) {
            // The style's radix character stands for either "." or ",".
            result += radix;
            const QStringView fractionDigits =
                QStringView(text).mid(span.separator + 1, span.exponent - span.separator - 1);
            if (grouping)
                appendGroupedDigits(result, fractionDigits, groupSize, false, separator, context);
            else
                result += fractionDigits;
        }
        if (span.exponent < span.end) {
            result += u'e';
            result += QStringView(text).mid(span.exponent + 1, span.end - span.exponent - 1);
        }
    }
    if (!changed)
        return text;
    result += QStringView(text).mid(copied);
    return result;
}

bool isDigitStringOfBase(int base, QStringView text)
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

bool hasValidGroupSeparators(QStringView text, QChar separator, int base, int groupSize)
{
    return allParts(text, separator, [&](QStringView part, qsizetype index, bool) {
        return !part.isEmpty() && (index == 0 ? part.size() <= groupSize : part.size() == groupSize)
               && isDigitStringOfBase(base, part);
    });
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

bool isAmbiguousThousandsLiteral(const QString &text, const EvalContext &context)
{
    const QChar other = context.radixCharacterForStyle() == '.' ? QLatin1Char(',') : QLatin1Char('.');
    const int at = int(text.indexOf(other));
    if (at < 0)
        return false;
    // A literal of another base groups its digits by that base's group
    // size, as the number formats write it: "0x1,2E09" is 0x12E09.
    QStringView s = text;
    if (s.startsWith(u'+') || s.startsWith(u'-'))
        s = s.mid(1);
    int base = 10;
    int groupSize = 3;
    if (s.startsWith(u'#')) {
        base = 16;
        s = s.mid(1);
    } else if (s.size() >= 2 && s[0] == u'0') {
        const char16_t marker = s[1].toLower().unicode();
        base = marker == u'x' ? 16 : marker == u'b' ? 2 : marker == u'o' ? 8 : 10;
        if (base != 10 || marker == u'd')
            s = s.mid(2);
    }
    if (base == 16 || base == 2)
        groupSize = 4;
    const int skipped = int(text.size() - s.size());
    const int before = at - skipped;
    if (at != text.size() - 1 - groupSize || before < 1 || before > groupSize)
        return false;
    for (int i = skipped; i < text.size(); ++i) {
        if (i == at)
            continue;
        const QChar ch = text.at(i);
        if (base == 10 ? !ch.isDigit() : !isDigitStringOfBase(base, QStringView(&ch, 1)))
            return false;
    }
    return true;
}

bool stripDigitGroupSeparators(const QString &text, QChar radix, int base)
{
    QStringView s = text;
    if (s.startsWith(u'+') || s.startsWith(u'-'))
        s = s.mid(1);

    if (base == 10) {
        if (s.startsWith(u'#')) {
            base = 16;
            s = s.mid(1);
        } else if (s.size() >= 2 && s[0] == u'0') {
            const QChar marker = s[1].toLower();
            const int prefixed = marker == QLatin1Char('b') ? 2 : marker == QLatin1Char('o') ? 8
                                                               : marker == QLatin1Char('d')   ? 10
                                                               : marker == QLatin1Char('x')   ? 16
                                                                                              : 0;
            if (prefixed != 0) {
                base = prefixed;
                s = s.mid(2);
            }
        }
        if (base == 10) {
            // The exponent marker in either case cuts the mantissa.
            const auto e = std::find_if(s.begin(), s.end(), [](QChar ch) { return ch == u'e' || ch == u'E'; });
            s = s.first(e - s.begin());
        }
    }

    if (!s.contains(u'.') && !s.contains(u','))
        return true;

    QChar separator;
    if (radix.isNull())
        separator = s.contains(u'.') ? QLatin1Char('.') : QLatin1Char(',');
    else
        separator = radix == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const int groupSize = (base == 2 || base == 16) ? 4 : 3;

    auto integerRule = [&](QStringView piece) {
        if (!piece.contains(separator))
            return isDigitStringOfBase(base, piece);
        if (hasValidGroupSeparators(piece, separator, base, groupSize))
            return true;
        // Indian grouping, which the number formats write for decimal and
        // octal digits alike: 1 or 2 digits, pairs, then a last group of three.
        if (groupSize != 3)
            return false;
        return allParts(piece, separator, [&](QStringView part, qsizetype index, bool last) {
            const bool ok = index == 0 ? (part.size() == 1 || part.size() == 2)
                            : last     ? part.size() == 3
                                       : part.size() == 2;
            return ok && isDigitStringOfBase(base, part);
        });
    };

    if (radix.isNull())
        return integerRule(s);

    if (s.count(radix) != 1)
        return false;
    const qsizetype at = s.indexOf(radix);
    if (!integerRule(s.first(at)))
        return false;
    const QStringView fraction = s.mid(at + 1);
    if (!fraction.contains(separator))
        return isDigitStringOfBase(base, fraction);
    return allParts(fraction, separator, [&](QStringView part, qsizetype, bool last) {
        return !part.isEmpty() && part.size() <= groupSize && (last || part.size() == groupSize)
               && isDigitStringOfBase(base, part);
    });
}

} // namespace NumberFormatting
