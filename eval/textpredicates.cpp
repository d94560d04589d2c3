/*
 * Judges by character scans whether a piece of calculation text is plain arithmetic, a time, an
 * angle, a bracketed unit or a conversion, and cuts or rewrites such text. Small character tests
 * feed the whole-text tests, several of them through consistsOf, so an empty text fails those.
 * Bracket handling rests on findBracketedUnit, which its callers repeat, resuming behind the last
 * bracket found. The two conversion splitters each look for a mark in their own way and share
 * splitAround for the cut; conversionSuffix builds on the first of them. No call depends on an
 * earlier one, as the only objects kept are two constant regular expressions.
 */
#include "textpredicates.h"

#include "bracketscan.h"
#include "glyphs.h"
#include "units.h"

#include <algorithm>

namespace ResultLineFormatUtils {

bool isAsciiBlank(QChar ch)
{
    return ch == u' ' || (ch >= u'\t' && ch <= u'\r');
}

bool isAsciiWordCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

char16_t foldedCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'A' && c <= u'Z')
        return char16_t(c + (u'a' - u'A'));
    return c == u'\u017F' ? u's' : c;
}

// Only the text is folded, so `word` must already be in lower case: a capital in it would match
// nothing. What follows the word is not looked at: "in" at 0 in "inch" gives 2, and a caller that
// needs a whole word has to test the character there itself.
qsizetype foldedWordEnd(QStringView text, qsizetype i, const char *word)
{
    Q_ASSERT(word && i >= 0);
    for (; *word; ++word, ++i) {
        if (i >= text.size())
            return -1;
        if (foldedCharacter(text[i]) != char16_t(*word))
            return -1;
    }
    return i;
}

bool isSpaceOrSeparator(QChar ch)
{
    // Below 0x80 the space is the only space separator and isAsciiBlank has already accepted it,
    // so the Unicode category is looked up for other characters only.
    return isAsciiBlank(ch) || (ch.unicode() >= 0x80 && ch.category() == QChar::Separator_Space);
}

namespace {

bool isSignCharacter(QChar ch)
{
    return ch == u'+' || ch == u'-' || ch == Glyph::minusSign;
}

// A letter, digit, "_" or "." in ASCII: what may not touch a time literal.
bool isAsciiWordOrDot(QChar ch)
{
    return isAsciiWordCharacter(ch) || ch == u'.';
}

// Whether the text is not empty and every character passes the test.
template<typename Test>
bool consistsOf(const QString &text, Test test)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), test);
}

bool containsAsciiDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isAsciiDigit);
}

} // namespace


// Tests the characters, not the syntax: ")+(" passes as well as "(1+2)".
bool isPlainArithmetic(const QString &text)
{
    return consistsOf(text, [](QChar ch) {
        switch (ch.unicode()) {
        case u'.':
        case u',':
        case u'+':
        case u'-':
        case u'*':
        case u'/':
        case u'%':
        case u'(':
        case u')':
        case u'^':
        case Glyph::minusSign:
        case Glyph::multiplicationSign:
        case Glyph::divisionSign:
        case Glyph::middleDot:
            return true;
        default:
            return isAsciiDigit(ch) || isSuperscriptCharacter(ch) || isSpaceOrSeparator(ch);
        }
    });
}

bool isSexagesimalNumber(const QString &text)
{
    const auto allowed = [](QChar ch) {
        return isAsciiDigit(ch) || isSignCharacter(ch) || ch == u'.' || ch == u',' || ch == u':'
               || isSpaceOrSeparator(ch);
    };
    if (!consistsOf(text, allowed))
        return false;
    // simplified() turns each run of white space, tabs and no-break spaces included, into one
    // plain space, so removing plain spaces afterwards leaves none: "1 : 30" becomes "1:30".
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
    // A ":" whose digits on either side are neither glued to an ASCII letter,
    // digit, "_" or "." nor run on into one; a sign before them may stand.
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        // Widens from the colon over the digits on both sides. In "1:30" start reaches 0 and end
        // reaches 4, the end of the text, so it fits; in "x1:30" start stops at 1 behind the "x",
        // and the search moves on to the next colon.
        qsizetype start = colon;
        while (start > 0 && isAsciiDigit(text.at(start - 1)))
            --start;
        qsizetype end = colon + 1;
        while (end < text.size() && isAsciiDigit(text.at(end)))
            ++end;
        if ((start == 0 || !isAsciiWordOrDot(text.at(start - 1)))
            && (end == text.size() || !isAsciiWordOrDot(text.at(end))))
            return containsAsciiDigit(text);
    }
    return false;
}

bool isAngleLiteralExpression(const QString &text)
{
    const auto allowed = [](QChar ch) {
        switch (ch.unicode()) {
        case u'.':
        case u',':
        case u'\'':
        case u'"':
        case Glyph::degreeSign:
        case Glyph::masculineOrdinal:
        case Glyph::ringAbove:
        case Glyph::prime:
        case Glyph::doublePrime:
            return true;
        default:
            return isAsciiDigit(ch) || isSignCharacter(ch) || isSpaceOrSeparator(ch);
        }
    };
    // The sign scan is cheap and rules out most texts before the others run.
    return containsAngleSign(text) && consistsOf(text, allowed) && containsAsciiDigit(text);
}

// With a degree sign the answer depends only on whether something follows it: "30°" is not
// compound, "30°15′" is. The marks are counted only when there is no degree sign, so "5′30″" is
// compound and "5′" is not.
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

bool isAngleSignCharacter(QChar ch)
{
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
        return false;
    }
}

bool containsAngleSign(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isAngleSignCharacter);
}

bool containsBracketedAngleUnit(const QString &text)
{
    if (!text.contains(QLatin1Char('[')))
        return false;
    qsizetype open = 0;
    // Starting close at -1 makes the first search begin at 0; each later one begins just behind
    // the bracket found before, so the loop moves forward and ends.
    qsizetype close = -1;
    while (findBracketedUnit(text, close + 1, &open, &close)) {
        if (Units::isAngleUnitName(text.mid(open + 1, close - open - 1)))
            return true;
    }
    return false;
}

bool findBracketedUnit(QStringView text, qsizetype from, qsizetype *open, qsizetype *close)
{
    Q_ASSERT(open && close && from >= 0);
    qsizetype start = text.indexOf(u'[', from);
    while (start >= 0) {
        // Stops at the next bracket of either kind. In "[a[b]" the first try ends at the inner
        // "[", which becomes the new start, and the result is open 2 and close 4.
        qsizetype end = start + 1;
        while (end < text.size() && text[end] != u'[' && text[end] != u']')
            ++end;
        // No bracket of either kind is left behind start, so no later try could succeed. *open and
        // *close are written on success only.
        if (end >= text.size())
            return false;
        if (text[end] == u']' && end > start + 1) {
            *open = start;
            *close = end;
            return true;
        }
        // "[]" holds nothing; a "[" before the "]" starts the next try.
        start = text[end] == u'[' ? end : text.indexOf(u'[', end + 1);
    }
    return false;
}

QString removeUnitBrackets(const QString &text)
{
    qsizetype open = 0;
    qsizetype close = -1;
    if (!findBracketedUnit(text, 0, &open, &close))
        return text;
    QString result;
    result.reserve(text.size());
    // `copied` is the first position not yet taken over. Each round appends the text up to the
    // bracket and then its content: "5 [m] + 3 [km]" becomes "5 m + 3 km", the rest behind the
    // last bracket being added after the loop.
    qsizetype copied = 0;
    do {
        result += QStringView(text).mid(copied, open - copied);
        result += QStringView(text).mid(open + 1, close - open - 1);
        copied = close + 1;
    } while (findBracketedUnit(text, copied, &open, &close));
    result += QStringView(text).mid(copied);
    return result;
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
    // Read from the end: the exponent, "10", blanks, the product sign.
    const QStringView trimmed = QStringView(text).trimmed();
    // p is the end of the part not yet read. For "2×10^-3" it goes from 7 to 6 past the digit, to
    // 5 past the sign, to 4 past the "^" and to 2 past the "10", which leaves the product sign at
    // index 1.
    qsizetype p = trimmed.size();
    while (p > 0 && isSuperscriptCharacter(trimmed[p - 1]))
        --p;
    // No superscript run was read, so the exponent must be ASCII digits with at most one minus
    // sign behind a "^". A superscript exponent follows the "10" directly and skips this block.
    if (p == trimmed.size()) {
        while (p > 0 && isAsciiDigit(trimmed[p - 1]))
            --p;
        if (p == trimmed.size())
            return false;
        if (p > 0 && (trimmed[p - 1] == u'-' || trimmed[p - 1] == Glyph::minusSign))
            --p;
        if (p == 0 || trimmed[p - 1] != u'^')
            return false;
        --p;
    }
    if (p < 2 || trimmed[p - 1] != u'0' || trimmed[p - 2] != u'1')
        return false;
    p -= 2;
    while (p > 0 && isAsciiBlank(trimmed[p - 1]))
        --p;
    // Also turns down a longer number that merely ends in 10: in "2*110^3" a "1" stands here
    // instead of the product sign.
    if (p == 0 || (trimmed[p - 1] != u'*' && trimmed[p - 1] != Glyph::multiplicationSign))
        return false;
    // What comes before the sign stands on one line.
    return !trimmed.first(p - 1).contains(u'\n');
}

QString removeTrailingZeros(const QString &text)
{
    // The zeros end the text, or stand before a line feed that ends it.
    qsizetype end = text.size();
    if (end > 0 && text.at(end - 1) == u'\n')
        --end;
    qsizetype zeros = end;
    while (zeros > 0 && text.at(zeros - 1) == u'0')
        --zeros;
    // Either there is no trailing zero or the text up to `end` is nothing but zeros; both stay as
    // they are.
    if (zeros == end || zeros == 0)
        return text;
    // Walks back over the remaining digits to the character in front of them. For "1500" that is
    // the start of the text, so the zeros belong to an integer and must stay.
    qsizetype separator = zeros;
    while (separator > 0 && isAsciiDigit(text.at(separator - 1)))
        --separator;
    if (separator == 0 || (text.at(separator - 1) != u'.' && text.at(separator - 1) != u','))
        return text;
    // 2.500 to 2.5; 3,000 loses its separator as well.
    const qsizetype cut = separator == zeros ? separator - 1 : zeros;
    // mid(end) puts back the line feed skipped above: "2.500" and a line feed become "2.5" and a
    // line feed.
    return text.left(cut) + text.mid(end);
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
    // A null pointer means that the caller does not want that side. The left side is written
    // before the right one is read from text, so `left` must not point to text itself when both
    // are wanted.
    if (left)
        *left = text.left(at).trimmed();
    if (right)
        *right = text.mid(at + length).trimmed();
    return true;
}

bool splitAtConversion(const QString &text, QString *left, QString *right)
{
    // Each conversion mark holds a ">", the arrow sign or the "n" of "in":
    // a text with none of them has no conversion, seen in one pass.
    const bool mayConvert = std::any_of(text.cbegin(), text.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u == u'>' || u == Glyph::rightArrow || u == u'n' || u == u'N';
    });
    if (!mayConvert)
        return false;
    const qsizetype arrow = text.lastIndexOf(QLatin1String("->"));
    const qsizetype unicodeArrow = text.lastIndexOf(QChar(Glyph::rightArrow));
    // The last word "in" in any case, not touching an ASCII letter, digit or "_".
    qsizetype wordAt = -1;
    // Scans from the end, so the first hit is the last such word. In "5 min in s" it is the one at
    // 6; the "in" of "min" is ruled out by the "m" before it.
    for (qsizetype i = text.size() - 2; i >= 0; --i) {
        if ((text.at(i) == u'i' || text.at(i) == u'I') && (text.at(i + 1) == u'n' || text.at(i + 1) == u'N')
            && (i == 0 || !isAsciiWordCharacter(text.at(i - 1)))
            && (i + 2 == text.size() || !isAsciiWordCharacter(text.at(i + 2)))) {
            wordAt = i;
            break;
        }
    }

    // The rightmost of the three marks wins: "a -> b in c" is cut at "in", into "a -> b" and "c".
    // Marks that do not occur stay at -1, and when none occurs splitAround answers false.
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
    // The arrow sign wins wherever it stands, unlike in splitAtConversion: "a → b -> c" is cut
    // here into "a" and "b -> c", there into "a → b" and "c".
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
    // A mark at the very end, as in "5 in", splits successfully but leaves the right side empty;
    // it gives no suffix, so no arrow without a target is returned.
    if (!splitAtConversion(text, nullptr, &right) || right.isEmpty())
        return QString();
    return QStringLiteral(" \u2192 ") + right;
}

} // namespace ResultLineFormatUtils
