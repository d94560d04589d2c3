// Number literals carried from one number format to another; see
// literalconversion.h.
#include "literalconversion.h"

#include "digitgrouping.h"
#include "settings.h"
#include "token.h"

namespace {

// The radix character the scanner takes as a context's own: the stored one,
// the locale's when automatic, the full stop when both are read.
QChar writtenRadix(const EvalContext &context)
{
    if (context.radixCharacter == '*')
        return QLatin1Char('.');
    return QLatin1Char(Settings::radixCharacterFor(context.radixCharacter));
}

// The mantissa of a decimal literal written for `to`, given its normalised
// reading (radix "."): digits as typed, the separator with as many digits
// after it as the reading has fraction digits made `radix`, every other
// separator dropped.
QString rewrittenMantissa(QStringView mantissa, const QString &reading, QChar radix)
{
    const qsizetype point = reading.indexOf(QLatin1Char('.'));
    const qsizetype fractionDigits = point < 0 ? -1 : reading.size() - point - 1;
    QString out;
    out.reserve(mantissa.size());
    qsizetype digitsAfter = 0;
    for (QChar ch : mantissa)
        if (ch != QLatin1Char('.') && ch != QLatin1Char(','))
            ++digitsAfter;
    for (QChar ch : mantissa) {
        if (ch == QLatin1Char('.') || ch == QLatin1Char(',')) {
            if (digitsAfter == fractionDigits)
                out += radix;
            continue;
        }
        out += ch;
        --digitsAfter;
    }
    return out;
}

bool isAsciiDigitAt(QStringView text, qsizetype i)
{
    return i < text.size() && text[i] >= u'0' && text[i] <= u'9';
}

// A "." or "," at i with a digit after it.
bool isSeparatorBeforeDigit(QStringView text, qsizetype i)
{
    return i < text.size() && (text[i] == u'.' || text[i] == u',') && isAsciiDigitAt(text, i + 1);
}

// Where an exponent starting at i ("e" or "E", an optional sign, digits)
// ends; i itself when none starts there.
qsizetype exponentEnd(QStringView text, qsizetype i)
{
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return i;
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-' || text[j] == u'\u2212'))
        ++j;
    if (!isAsciiDigitAt(text, j))
        return i;
    while (isAsciiDigitAt(text, j))
        ++j;
    return j;
}

// The end of a literal with a base prefix with the further "." or "," parts
// after it, each followed by digits of its base, and the count of "." and ","
// in the whole.
qsizetype prefixedLiteralEnd(QStringView text, const NumberFormatting::NumberLiteralSpan &span, int *separators)
{
    Q_ASSERT(span.prefixLength == 2 && separators);
    const char16_t marker = text[span.start + 1].toLower().unicode();
    const int base = marker == u'x' ? 16 : marker == u'o' ? 8 : 2;
    const auto isDigitAt = [&](qsizetype k) {
        return k < text.size() && NumberFormatting::isDigitStringOfBase(base, text.mid(k, 1));
    };
    *separators = span.separator >= 0 ? 1 : 0;
    qsizetype end = span.end;
    while (end < text.size() && (text[end] == u'.' || text[end] == u',') && isDigitAt(end + 1)) {
        ++*separators;
        ++end;
        while (isDigitAt(end))
            ++end;
    }
    return end;
}

} // namespace

QString convertNumberLiterals(const QString &text, const EvalContext &from, const EvalContext &to)
{
    const QChar toRadix = writtenRadix(to);
    if (from.numberFormatStyle == to.numberFormatStyle && from.radixCharacter == to.radixCharacter)
        return text;
    // A comment is kept as typed.
    const qsizetype commentStart = text.indexOf(QLatin1Char('?'));
    const QStringView body = QStringView(text).left(commentStart < 0 ? text.size() : commentStart);
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    NumberFormatting::NumberLiteralSpan span;
    while (NumberFormatting::findNumberLiteral(body, copied, &span)) {
        out += body.mid(copied, span.start - copied);
        copied = span.end;
        if (span.prefixLength != 0) {
            // A prefixed literal reads alike everywhere unless it holds one
            // "." or ",", which a full digit group of its base after it makes
            // a group separator under some formats ("0x1,2E09").
            int separators = 0;
            span.end = span.exponent = prefixedLiteralEnd(body, span, &separators);
            copied = span.end;
            if (separators != 1) {
                out += body.mid(span.start, span.end - span.start);
                continue;
            }
        } else if (span.separator < 0 && !isSeparatorBeforeDigit(body, span.end)) {
            // So does a decimal literal without "." or ",".
            out += body.mid(span.start, span.end - span.start);
            continue;
        }
        // A decimal literal with digit groups runs on over further "." or ","
        // separators, each followed by digits, and then its exponent.
        qsizetype mantissaEnd = span.exponent;
        if (span.prefixLength == 0 && span.exponent == span.end) {
            while (isSeparatorBeforeDigit(body, mantissaEnd)) {
                mantissaEnd += 2;
                while (isAsciiDigitAt(body, mantissaEnd))
                    ++mantissaEnd;
            }
            span.exponent = mantissaEnd;
            span.end = exponentEnd(body, mantissaEnd);
            copied = span.end;
        }
        const QString mantissa = body.mid(span.start, mantissaEnd - span.start).toString();
        const QString reading = normalizeNumberLiteral(mantissa, from);
        QString rewritten;
        if (!reading.isNull()) {
            rewritten = rewrittenMantissa(mantissa, reading, toRadix);
            if (normalizeNumberLiteral(rewritten, to) != reading)
                rewritten.clear();
        }
        if (rewritten.isEmpty()) {
            out += body.mid(span.start, span.end - span.start);
        } else {
            out += rewritten;
            out += body.mid(span.exponent, span.end - span.exponent);
        }
    }
    out += body.mid(copied);
    if (commentStart >= 0)
        out += QStringView(text).mid(commentStart);
    return out;
}
