// Term simplification of the display rewriter: sums, products, quotients and
// powers rewritten as text, with numeric folding in double arithmetic limited
// to plain decimals of at most 15 digits. A product or quotient of bare digit
// runs ("3×4", "5/6") is read straight from its text, to the general steps'
// answer with the same double operations in the same order.
#include "displayrewriter.h"

#include "glyphs.h"
#include "textpredicates.h"
#include "units.h"
#include "evaluator.h"
#include "textrewrites.h"

#include <QHash>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace DisplayRewriter {

namespace {

const QChar kMinusSign(Glyph::minusSign);
const QChar kMiddleDot(Glyph::middleDot);
const QChar kTimesSign(Glyph::multiplicationSign);
const QChar kDivisionSign(Glyph::divisionSign);
const QChar kBigSolidus(Glyph::bigSolidus);
const QChar kDivisionSlash(Glyph::divisionSlash);

// ---- text shapes, read character by character ---------------------------------
// These take the shapes that anchored patterns ("^...$") described: like "$",
// the end may come before one final line feed. Digits are "0" to "9" only.

// The text without one final line feed.
QStringView withoutFinalLineFeed(QStringView view)
{
    if (view.endsWith(u'\n'))
        view.chop(1);
    return view;
}

// One or more digits from at; the index after them, or -1 when none.
qsizetype skipDigits(QStringView text, qsizetype at)
{
    const qsizetype start = at;
    while (at < text.size() && ResultLineFormatUtils::isAsciiDigit(text.at(at)))
        ++at;
    return at > start ? at : -1;
}

// "\d+(\.\d+)?" exactly from at to the end.
bool isDecimalFrom(QStringView text, qsizetype at)
{
    at = skipDigits(text, at);
    if (at < 0)
        return false;
    if (at == text.size())
        return true;
    if (text.at(at) != u'.')
        return false;
    return skipDigits(text, at + 1) == text.size();
}

// The code point at i (a surrogate pair read whole) and its length in units.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype *length)
{
    const QChar ch = text.at(i);
    if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(ch, text.at(i + 1));
    }
    *length = 1;
    return ch.unicode();
}

// "[\p{L}_][\p{L}\p{N}_]*" exactly: a letter or "_", then letters, numbers
// and "_".
bool isIdentifierText(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        const char32_t c = codePointAt(text, i, &length);
        const bool fits = c == U'_' || QChar::isLetter(c) || (i > 0 && QChar::isNumber(c));
        if (!fits)
            return false;
        i += length;
    }
    return true;
}

// Keys in the order they first came, each with its index: a short list is
// searched in place, a longer one through a hash made when it grows past
// that length.
class KeyIndex
{
public:
    // The index of key, or -1.
    qsizetype indexOf(const QString &key) const
    {
        if (!hashed.isEmpty())
            return hashed.value(key, -1);
        for (qsizetype i = 0; i < keys.size(); ++i)
            if (keys.at(i) == key)
                return i;
        return -1;
    }
    // Appends a key not yet present; its index.
    qsizetype append(const QString &key)
    {
        Q_ASSERT(indexOf(key) < 0);
        keys.append(key);
        const qsizetype at = keys.size() - 1;
        if (!hashed.isEmpty()) {
            hashed.insert(key, at);
        } else if (keys.size() > kSearchedInPlace) {
            for (qsizetype i = 0; i < keys.size(); ++i)
                hashed.insert(keys.at(i), i);
        }
        return at;
    }
    qsizetype size() const { return keys.size(); }

private:
    static constexpr qsizetype kSearchedInPlace = 16;
    QStringList keys;
    QHash<QString, qsizetype> hashed;
};

// Texts cut at depth 0: pieces[i] follows separators[i - 1].
struct Cut {
    QStringList pieces;
    QStringList separators;
    QString join() const
    {
        QString out;
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0)
                out += separators.at(i - 1);
            out += pieces.at(i);
        }
        return out;
    }
};

// The separator as a text; the signs of product and quotient share one
// string each, so that a cut costs no allocation per separator.
QString separatorText(QChar ch)
{
    static const QString shared[] = {QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("\\"),
                                     QString(kMiddleDot), QString(kTimesSign), QString(kDivisionSign),
                                     QString(kBigSolidus), QString(kDivisionSlash)};
    for (const QString &s : shared)
        if (s.at(0) == ch)
            return s;
    return QString(ch);
}

// Cuts at the given separator characters standing outside "(" ")".
Cut cutAtDepth0(const QString &text, QStringView separatorCharacters)
{
    Cut cut;
    int depth = 0;
    qsizetype pieceStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            if (depth > 0)
                --depth;
        } else if (depth == 0 && std::find(separatorCharacters.begin(), separatorCharacters.end(), ch)
                                     != separatorCharacters.end()) {
            cut.pieces.append(text.mid(pieceStart, i - pieceStart));
            cut.separators.append(separatorText(ch));
            pieceStart = i + 1;
        }
    }
    cut.pieces.append(pieceStart == 0 ? text : text.mid(pieceStart));
    return cut;
}

const QString &productSeparators()
{
    static const QString s = QStringLiteral("*") + kMiddleDot + kTimesSign;
    return s;
}

// "*", "·" or "×".
bool isProductSignCharacter(QChar ch)
{
    return ch == u'*' || ch == kMiddleDot || ch == kTimesSign;
}

// "/", "÷" or "⧸": the quotient signs a factor one may follow.
bool isQuotientSign(QChar ch)
{
    return ch == u'/' || ch == kDivisionSign || ch == kBigSolidus;
}

bool isProductOrQuotientSign(QChar ch)
{
    return isProductSignCharacter(ch) || isQuotientSign(ch);
}

bool isAsciiSolidus(QChar ch)
{
    return ch == u'/';
}

// One factor of a text made of digit runs and signs alone: its digits and
// the sign before it (none before the first).
struct DigitFactor
{
    QStringView digits;
    QChar sign;
};
using DigitFactors = QVarLengthArray<DigitFactor, 8>;

// A text of two or more runs of ASCII digits with one sign between each two
// ("3×4", "1/3", "2*2*5"), the signs those that isSign accepts, nothing else
// (no blank, no point, no parenthesis): its factors. Such a text has the
// same pieces whether cut at depth 0 or not, every piece trimmed already.
bool readDigitFactors(QStringView text, bool (*isSign)(QChar), DigitFactors *factors)
{
    Q_ASSERT(factors);
    factors->clear();
    QChar sign;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && ResultLineFormatUtils::isAsciiDigit(text.at(i)))
            continue;
        if (i == start || (i < text.size() && !isSign(text.at(i))))
            return false;
        factors->append(DigitFactor{text.mid(start, i - start), sign});
        if (i < text.size())
            sign = text.at(i);
        start = i + 1;
    }
    return factors->size() >= 2;
}

// The numeric step of gathering powers: coefficient times value^(a·n);
// false when a finite coefficient and a non-zero value overflow, which no
// double can show (a zero value under a negative exponent stays infinite).
// Every path that gathers numeric factors takes it, so that each gives the
// same double. Out of the compiler's reach across calls: an exponent known
// to be -1 would let it divide instead of calling pow, which may differ in
// the last bit. Clang, which has no noipa, neither inlines nor optimises it.
#if defined(__clang__)
[[gnu::noinline, clang::optnone]]
#else
[[gnu::noipa]]
#endif
bool multiplyByPower(double &coefficient, double value, int a, int n)
{
    const bool wasFinite = std::isfinite(coefficient);
    coefficient *= std::pow(value, double(a) * double(n));
    return std::isfinite(coefficient) || !wasFinite || value == 0;
}

// A reading position in a text that steps over ASCII blanks and single
// characters, forwards (from the start) or backwards (from the end).
struct TextCursor
{
    QStringView text;
    qsizetype at;

    static TextCursor atStart(QStringView text) { return TextCursor{text, 0}; }
    static TextCursor atEnd(QStringView text) { return TextCursor{text, text.size()}; }
    bool atTextEnd() const { return at == text.size(); }
    void skipBlanksForward()
    {
        while (at < text.size() && ResultLineFormatUtils::isAsciiBlank(text.at(at)))
            ++at;
    }
    void skipBlanksBackward()
    {
        while (at > 0 && ResultLineFormatUtils::isAsciiBlank(text.at(at - 1)))
            --at;
    }
    // Steps over the next (or previous) character when wanted accepts it.
    template<typename Wanted>
    bool takeForward(Wanted wanted)
    {
        if (at == text.size() || !wanted(text.at(at)))
            return false;
        ++at;
        return true;
    }
    template<typename Wanted>
    bool takeBackward(Wanted wanted)
    {
        if (at == 0 || !wanted(text.at(at - 1)))
            return false;
        --at;
        return true;
    }
};

bool isOneDigit(QChar ch)
{
    return ch == u'1';
}

bool isMinusCharacter(QChar ch)
{
    return ch == u'-' || ch == kMinusSign;
}

// Where a trailing one that ends at c starts: ASCII blanks, a sign that
// isSign accepts and ASCII blanks before it, or -1 without that sign.
qsizetype signedStart(TextCursor c, bool (*isSign)(QChar))
{
    c.skipBlanksBackward();
    if (!c.takeBackward(isSign))
        return -1;
    c.skipBlanksBackward();
    return c.at;
}

// The sign a trailing one carries: a minus ("-" or "−"), or an optional "+".
enum class OneSign { Minus, Plus };

// A trailing factor or divisor one: ASCII blanks, a sign that isSign
// accepts, ASCII blanks, the one ("1" with its sign, bare or in
// parentheses), ASCII blanks to the end. Where it starts, or -1.
qsizetype trailingOneStart(QStringView t, bool (*isSign)(QChar), OneSign oneSign)
{
    TextCursor c = TextCursor::atEnd(t);
    c.skipBlanksBackward();
    const bool parenthesized = c.takeBackward([](QChar ch) { return ch == u')'; });
    if (!c.takeBackward(isOneDigit))
        return -1;
    if (oneSign == OneSign::Minus) {
        if (!c.takeBackward(isMinusCharacter))
            return -1;
    } else {
        c.takeBackward([](QChar ch) { return ch == u'+'; });
    }
    if (parenthesized && !c.takeBackward([](QChar ch) { return ch == u'('; }))
        return -1;
    return signedStart(c, isSign);
}

// A leading factor minus one: ASCII blanks, "-1" or "−1", ASCII blanks, a
// product sign, ASCII blanks, then at least one character. Where that rest
// starts (blanks after the sign belong to it only when nothing else
// follows), or -1.
qsizetype leadingMinusOneRest(QStringView t)
{
    TextCursor c = TextCursor::atStart(t);
    c.skipBlanksForward();
    if (!c.takeForward(isMinusCharacter) || !c.takeForward(isOneDigit))
        return -1;
    c.skipBlanksForward();
    if (!c.takeForward(isProductSignCharacter) || c.atTextEnd())
        return -1;
    c.skipBlanksForward();
    return c.atTextEnd() ? t.size() - 1 : c.at;
}

// A one written as a plain number ("1", "1.0", "1,00" and so on) ending the
// text, ASCII blanks after it aside: the cursor before it, or false.
bool takePlainOneBackward(TextCursor &c)
{
    c.skipBlanksBackward();
    TextCursor zeros = c;
    while (zeros.takeBackward([](QChar ch) { return ch == u'0'; })) {
    }
    if (zeros.at < c.at && zeros.takeBackward([](QChar ch) { return ch == u'.' || ch == u','; }))
        c = zeros;
    return c.takeBackward(isOneDigit);
}

// A factor one at the end after a sign that isSign accepts (ASCII blanks
// around the sign and after the one): where it starts, or -1.
qsizetype trailingOneFactorStart(QStringView t, bool (*isSign)(QChar))
{
    TextCursor c = TextCursor::atEnd(t);
    if (!takePlainOneBackward(c))
        return -1;
    return signedStart(c, isSign);
}

// A factor one at the start ("1", "1.0", "1,00" and so on), its product sign
// and the ASCII blanks around them: where what follows starts, or -1.
qsizetype leadingOneFactorEnd(QStringView t)
{
    TextCursor c = TextCursor::atStart(t);
    c.skipBlanksForward();
    if (!c.takeForward(isOneDigit))
        return -1;
    TextCursor zeros = c;
    if (zeros.takeForward([](QChar ch) { return ch == u'.' || ch == u','; })
        && zeros.takeForward([](QChar ch) { return ch == u'0'; })) {
        while (zeros.takeForward([](QChar ch) { return ch == u'0'; })) {
        }
        c = zeros;
    }
    c.skipBlanksForward();
    if (!c.takeForward(isProductSignCharacter))
        return -1;
    c.skipBlanksForward();
    return c.at;
}

// A multiplication sign ("*", "·" or "×") anywhere in the text.
bool containsProductSign(QStringView text)
{
    for (const QChar ch : text)
        if (ch == u'*' || ch == kMiddleDot || ch == kTimesSign)
            return true;
    return false;
}

// A multiplication or division sign ("*", "·", "×", "/", "\\", "÷" or "⧸")
// anywhere in the text: without one a term has no factor to merge or drop.
bool containsProductOrDivisionSign(QStringView text)
{
    for (const QChar ch : text)
        if (ch == u'*' || ch == kMiddleDot || ch == kTimesSign || ch == u'/' || ch == u'\\' || ch == kDivisionSign
            || ch == kBigSolidus)
            return true;
    return false;
}

int countDigits(QStringView text)
{
    int n = 0;
    for (const QChar ch : text)
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            ++n;
    return n;
}

bool toDouble(QStringView text, double *value)
{
    // A short ASCII decimal (the shape every caller has checked) is read by
    // std::from_chars; both readings round correctly, so they agree.
    char ascii[32];
    qsizetype length = 0;
    QStringView view = withoutFinalLineFeed(text);
    if (view.startsWith(u'+'))
        view = view.mid(1);
    if (view.size() <= qsizetype(sizeof ascii)) {
        for (const QChar ch : view) {
            const char16_t u = ch.unicode();
            if (!((u >= u'0' && u <= u'9') || u == u'.' || u == u'-'))
                break;
            ascii[length++] = char(u);
        }
    }
    if (length > 0 && length == view.size()) {
        // Up to 15 digits and nothing else: an integer below 2^53, which a
        // double holds exactly, so reading it as an integer gives the same
        // value without the general reader.
        if (length <= 15 && std::all_of(ascii, ascii + length, [](char c) { return c >= '0' && c <= '9'; })) {
            qint64 n = 0;
            for (qsizetype i = 0; i < length; ++i)
                n = n * 10 + (ascii[i] - '0');
            *value = double(n);
            return true;
        }
        double v = 0;
        const std::from_chars_result read = std::from_chars(ascii, ascii + length, v);
        if (read.ec == std::errc() && read.ptr == ascii + length && std::isfinite(v)) {
            *value = v;
            return true;
        }
    }
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// isSignedDecimalText on a view.
bool isSignedDecimalView(QStringView text)
{
    const QStringView view = withoutFinalLineFeed(text);
    const bool signed_ = !view.isEmpty() && (view.front() == u'+' || view.front() == u'-');
    return isDecimalFrom(view, signed_ ? 1 : 0);
}

// isExactDecimalText on a view.
bool isExactDecimalView(QStringView text)
{
    return isSignedDecimalView(text) && countDigits(text) <= 15;
}

bool isMinusText(const QString &op)
{
    return op.size() == 1 && isMinusCharacter(op.at(0));
}

TokenList scan(const QString &text, const EvalContext &context)
{
    return tokenizeExpression(text, context);
}

// The text that token positions index.
const QString &sourceOf(const TokenList &tokens, const QString &text)
{
    return tokens.scannedText.isEmpty() ? text : tokens.scannedText;
}

QString tokenRangeText(const TokenList &tokens, const QString &source, int first, int last)
{
    const int start = tokens.at(first).position;
    const int end = tokens.at(last).position + qMax(0, tokens.at(last).size);
    if (start < 0 || end < start || end > source.size())
        return QString();
    return source.mid(start, end - start);
}

// Reads tokens as number, +/- , number, ...: the sum of plain numbers.
bool sumOfNumberTokens(const TokenList &tokens, double *sum)
{
    if (tokens.isEmpty() || tokens.size() % 2 == 0)
        return false;
    double total = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens.at(i);
        if (i % 2 == 0) {
            if (t.type != Token::Number)
                return false;
            const QString number = t.text.trimmed();
            double v = 0;
            if (!isSignedDecimalText(number) || countDigits(number) > 15 || !toDouble(number, &v))
                return false;
            if (i > 0 && isMinusText(tokens.at(i - 1).text))
                v = -v;
            total += v;
        } else {
            if (t.type < Token::Operator)
                return false;
            const Token::OperatorType op = t.operatorType();
            if (op != Token::Plus && op != Token::Minus)
                return false;
        }
    }
    *sum = total;
    return true;
}

// The shapes of a factor whose scan is known without scanning it.
enum class PlainFactorShape {
    Digits, // ASCII digits only: one number token, the digits as written
    Name,   // an ASCII letter, then ASCII letters and digits: one name token
    Other,
};

PlainFactorShape plainFactorShape(QStringView text)
{
    if (text.isEmpty())
        return PlainFactorShape::Other;
    const auto isLetter = [](char16_t u) { return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'); };
    const char16_t first = text.front().unicode();
    const bool name = isLetter(first);
    if (!name && !ResultLineFormatUtils::isAsciiDigit(text.front()))
        return PlainFactorShape::Other;
    for (const QChar ch : text) {
        if (ResultLineFormatUtils::isAsciiDigit(ch))
            continue;
        if (!name || !isLetter(ch.unicode()))
            return PlainFactorShape::Other;
    }
    return name ? PlainFactorShape::Name : PlainFactorShape::Digits;
}

// A letter, a number (of any script, a surrogate pair read whole) or "_".
bool isWordCodePoint(char32_t c)
{
    return c == U'_' || QChar::isLetter(c) || QChar::isNumber(c);
}

// The code point that ends just before i is a word character.
bool wordCharacterBefore(QStringView text, qsizetype i)
{
    if (i <= 0)
        return false;
    const QChar last = text.at(i - 1);
    if (last.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return isWordCodePoint(QChar::surrogateToUcs4(text.at(i - 2), last));
    return isWordCodePoint(last.unicode());
}

// Every occurrence of word that no word character touches on either side,
// replaced by one character.
QString replaceWholeWord(const QString &text, QStringView word, QChar replacement)
{
    QString out;
    qsizetype copied = 0;
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + word.size())) {
        const qsizetype end = at + word.size();
        qsizetype length = 0;
        const bool wordAfter = end < text.size() && isWordCodePoint(codePointAt(text, end, &length));
        if (wordCharacterBefore(text, at) || wordAfter)
            continue;
        out += QStringView(text).mid(copied, at - copied);
        out += replacement;
        copied = end;
    }
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

// A unit spelling reduced for keys: trimmed, one enclosing pair of
// parentheses removed. Letter case is kept, since it tells units apart
// ("Mm" and "mm").
QString unitKeyName(const QString &name)
{
    QString t = name.trimmed();
    if (t.size() > 2 && t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2).trimmed();
    return t;
}

} // namespace

// ---- number shapes and number text ------------------------------------------

bool isSignedDecimalText(const QString &text)
{
    return isSignedDecimalView(text);
}

bool isUnsignedDecimalText(const QString &text)
{
    return isDecimalFrom(withoutFinalLineFeed(text), 0);
}

bool isExactDecimalText(const QString &text)
{
    return isExactDecimalView(text);
}

QString formatDoubleForDisplay(double value)
{
    if (std::isfinite(value)) {
        const double rounded = std::round(value);
        // 2^63 is exact as a double; the cast is defined only strictly inside.
        constexpr double limit = 9223372036854775808.0;
        if (std::fabs(value - rounded) < 1e-12 && rounded > -limit && rounded < limit)
            return QString::number(static_cast<qint64>(rounded));
    }
    QString text = QString::number(value, 'g', 15);
    if (text.contains(QLatin1Char('.'))) {
        // The mantissa without its trailing zeros (and its point when
        // nothing follows it), the exponent kept.
        qsizetype exponent = text.indexOf(QLatin1Char('e'));
        if (exponent < 0)
            exponent = text.size();
        qsizetype end = exponent;
        while (end > 0 && text.at(end - 1) == QLatin1Char('0'))
            --end;
        if (end > 0 && text.at(end - 1) == QLatin1Char('.'))
            --end;
        text.remove(end, exponent - end);
    }
    return text;
}

QString prettifyConstantNames(const QString &text)
{
    // Text that is not valid UTF-16 has no words to read.
    if (!QStringView(text).isValidUtf16())
        return text;
    QString out = text;
    if (out.contains(QLatin1String("pi")))
        out = replaceWholeWord(out, u"pi", QChar(Glyph::greekSmallPi));
    if (out.contains(QLatin1Char('e')))
        out = replaceWholeWord(out, u"e", QChar(Glyph::scriptSmallE));
    return out;
}

bool isDivisionSign(const QString &op)
{
    if (op.size() != 1)
        return false;
    const QChar ch = op.at(0);
    return ch == u'/' || ch == u'\\' || ch == kDivisionSign || ch == kBigSolidus || ch == kDivisionSlash;
}

// ---- factors ------------------------------------------------------------------

bool isPowerBase(const QString &text)
{
    if (isIdentifierText(withoutFinalLineFeed(text)) || isUnsignedDecimalText(text))
        return true;
    const int open = text.indexOf(QLatin1Char('('));
    if (open <= 0 || !text.endsWith(QLatin1Char(')')))
        return false;
    if (!isIdentifierText(withoutFinalLineFeed(QStringView(text).left(open))))
        return false;
    return matchingCloseParenthesis(text, open) == text.size() - 1;
}

bool parsePowerFactor(const QString &factor, QString *base, int *exponent)
{
    Q_ASSERT(base && exponent);
    const QString t = factor.trimmed();
    const int caret = firstIndexAtDepthZero(t, 0, [&](int i) { return t.at(i) == u'^'; });
    QString b;
    int n = 1;
    if (caret < 0) {
        b = t;
    } else {
        const QString left = t.left(caret);
        QString right = t.mid(caret + 1);
        if (left.isEmpty() || right.isEmpty())
            return false;
        if (right.startsWith(QLatin1Char('(')) && right.endsWith(QLatin1Char(')')))
            right = right.mid(1, right.size() - 2);
        if (!dropZeroFraction(right) && !isDigitString(right))
            return false;
        bool ok = false;
        n = right.toInt(&ok); // too many digits: not ok
        if (!ok || n <= 0)
            return false;
        b = left.trimmed();
    }
    if (!isPowerBase(b))
        return false;
    *base = b;
    *exponent = n;
    return true;
}

bool stripFactorSign(const QString &factor, QString *core, int *sign)
{
    Q_ASSERT(core && sign);
    QString t = factor.trimmed();
    auto unwrap = [&t] {
        while (isFullyParenthesized(t))
            t = t.mid(1, t.size() - 2).trimmed();
    };
    unwrap();
    int s = 1;
    for (;;) {
        if (t.startsWith(QLatin1Char('+'))) {
            t = t.mid(1).trimmed();
        } else if (t.startsWith(QLatin1Char('-')) || t.startsWith(kMinusSign)) {
            t = t.mid(1).trimmed();
            s = -s;
        } else {
            break;
        }
    }
    unwrap();
    if (t.isEmpty())
        return false;
    *core = t;
    *sign = s;
    return true;
}

bool foldNumericSum(const QString &factor, QString *folded, const EvalContext &context)
{
    Q_ASSERT(folded);
    QString t = factor.trimmed();
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')))
        t = t.mid(1, t.size() - 2).trimmed();
    if (t.isEmpty())
        return false;
    switch (plainFactorShape(t)) {
    case PlainFactorShape::Digits: {
        // One number token, the sum of one term: a whole number of at most
        // 15 digits is exact as a double and written back without its
        // leading zeros.
        if (t.size() > 15)
            return false;
        qsizetype zeros = 0;
        while (zeros + 1 < t.size() && t.at(zeros) == u'0')
            ++zeros;
        *folded = zeros == 0 ? t : t.mid(zeros);
        return true;
    }
    case PlainFactorShape::Name:
        return false; // one name token: no number at all
    case PlainFactorShape::Other:
        break;
    }
    double sum = 0;
    if (!sumOfNumberTokens(scan(t, context), &sum))
        return false;
    *folded = formatDoubleForDisplay(sum);
    return true;
}

bool evaluateNumericTerm(const QString &term, double *value, const EvalContext &context)
{
    Q_ASSERT(value);
    const QString t = term.trimmed();
    if (isExactDecimalText(t))
        return toDouble(t, value);
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'))) {
        const QString inside = t.mid(1, t.size() - 2).trimmed();
        if (inside.isEmpty())
            return false;
        return sumOfNumberTokens(scan(inside, context), value);
    }
    return false;
}

bool splitNumericCoefficient(const QString &term, double *coefficient, QString *rest, const EvalContext &context)
{
    Q_ASSERT(coefficient && rest);
    // Both readings below need a multiplication sign after the number.
    if (!containsProductSign(term))
        return false;
    const TokenList tokens = scan(term, context);
    if (tokens.valid && tokens.size() > 2 && tokens.at(0).type == Token::Number
        && tokens.at(1).type >= Token::Operator && tokens.at(1).operatorType() == Token::Multiply) {
        const QString number = tokens.at(0).text.trimmed();
        double v = 0;
        const QString &source = sourceOf(tokens, term);
        const QString r = tokenRangeText(tokens, source, 2, int(tokens.size()) - 1).trimmed();
        if (isExactDecimalText(number) && toDouble(number, &v) && !r.isEmpty()) {
            *coefficient = v;
            *rest = r;
            return true;
        }
    }
    // The text form: a sign, digits with at most one ".", ASCII blanks, a
    // product sign, then the rest.
    const QString trimmed = term.trimmed();
    const QStringView t(trimmed);
    const qsizetype n = t.size();
    qsizetype i = 0;
    const bool minus = n > 0 && (t.at(0) == u'-' || t.at(0) == kMinusSign);
    if (n > 0 && (minus || t.at(0) == u'+'))
        ++i;
    const qsizetype numberStart = i;
    const auto skipDigits = [&] {
        while (i < n && ResultLineFormatUtils::isAsciiDigit(t.at(i)))
            ++i;
    };
    skipDigits();
    if (i < n && t.at(i) == u'.')
        ++i;
    skipDigits();
    QString number = t.mid(numberStart, i - numberStart).toString();
    while (i < n && ResultLineFormatUtils::isAsciiBlank(t.at(i)))
        ++i;
    if (i == n || !isProductSignCharacter(t.at(i)) || countDigits(number) == 0)
        return false;
    const QString r = t.mid(i + 1).trimmed().toString();
    if (r.isEmpty())
        return false;
    if (minus)
        number.prepend(QLatin1Char('-'));
    double v = 0;
    if (!isExactDecimalText(number) || !toDouble(number, &v))
        return false;
    *coefficient = v;
    *rest = r;
    return true;
}

namespace {

// A character of a unit name in a key's brackets: ASCII letters, "_", the
// micro and mu signs, omega, the degree, ordinal and ring signs, and after
// the first one ASCII digits.
bool isKeyUnitCharacter(QChar ch, bool first)
{
    const char16_t u = ch.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_' || u == 0x00B5 || u == 0x03BC
        || u == 0x03A9 || u == 0x00B0 || u == 0x00BA || u == 0x02DA)
        return true;
    return !first && ResultLineFormatUtils::isAsciiDigit(ch);
}

// "[", ASCII blanks, a unit name, ASCII blanks, "]".
struct UnitBracket
{
    qsizetype open = 0;
    qsizetype nameStart = 0;
    qsizetype nameEnd = 0;
    qsizetype close = 0;
};

// The first such bracket opening at or after from.
bool findUnitBracket(QStringView text, qsizetype from, UnitBracket *found)
{
    const qsizetype n = text.size();
    for (qsizetype open = from; open < n; ++open) {
        if (text.at(open) != u'[')
            continue;
        qsizetype i = open + 1;
        while (i < n && ResultLineFormatUtils::isAsciiBlank(text.at(i)))
            ++i;
        if (i == n || !isKeyUnitCharacter(text.at(i), true))
            continue;
        const qsizetype nameStart = i++;
        while (i < n && isKeyUnitCharacter(text.at(i), false))
            ++i;
        const qsizetype nameEnd = i;
        while (i < n && ResultLineFormatUtils::isAsciiBlank(text.at(i)))
            ++i;
        if (i < n && text.at(i) == u']') {
            *found = UnitBracket{open, nameStart, nameEnd, i};
            return true;
        }
    }
    return false;
}

} // namespace

QString likeTermKey(const QString &term, const EvalContext &context)
{
    // Printable ASCII without "[": the scan rewrites no look-alike (they lie
    // beyond ASCII) and no unit name in it is spelt with blanks or
    // parentheses around it, and there is no blank to remove. The key is the
    // term as it stands, whatever the scan makes of it.
    const bool plainAscii = std::all_of(term.cbegin(), term.cend(), [](QChar ch) {
        const char16_t u = ch.unicode();
        return u > 32 && u < 127 && u != u'[';
    });
    if (plainAscii)
        return term;
    const TokenList tokens = scan(term, context);
    if (!tokens.valid || tokens.isEmpty())
        return term;
    QString key = sourceOf(tokens, term);
    int shift = 0;
    for (const Token &t : tokens) {
        const bool unit = t.type == Token::UnitName
                          || (t.type == Token::Identifier && Units::hasUnitName(t.text));
        if (!unit || t.size <= 0)
            continue;
        const QString name = unitKeyName(t.text);
        if (name.isEmpty() || name == t.text)
            continue;
        const int at = t.position + shift;
        if (at < 0 || at + t.size > key.size())
            continue;
        key.replace(at, t.size, name);
        shift += int(name.size()) - t.size;
    }
    // "[ name ]" with a catalogue unit name written "[name]".
    qsizetype from = 0;
    UnitBracket found;
    while (findUnitBracket(key, from, &found)) {
        const QString name = key.mid(found.nameStart, found.nameEnd - found.nameStart);
        const QString normalized = unitKeyName(name);
        if (Units::hasUnitName(name) && !normalized.isEmpty()) {
            const QString replacement = QLatin1Char('[') + normalized + QLatin1Char(']');
            key.replace(found.open, found.close + 1 - found.open, replacement);
            from = found.open + replacement.size();
        } else {
            from = found.close + 1;
        }
    }
    key.removeIf([](QChar ch) { return ResultLineFormatUtils::isAsciiBlank(ch); });
    return key;
}

bool continuedFraction(double c, qint64 *numerator, qint64 *denominator)
{
    Q_ASSERT(numerator && denominator);
    if (!std::isfinite(c))
        return false;
    double x = std::fabs(c);
    qint64 h = 1, hPrevious = 0, k = 0, kPrevious = 1;
    constexpr double limit = 9223372036854775808.0; // 2^63
    for (int step = 0; step < 64; ++step) {
        // A partial quotient beyond the 64-bit range cannot be taken; the
        // denominator test below would stop the loop anyway.
        if (!std::isfinite(x) || x >= limit)
            break;
        const qint64 a = static_cast<qint64>(std::floor(x));
        qint64 hNew = 0, kNew = 0, product = 0;
        if (__builtin_mul_overflow(a, k, &product) || __builtin_add_overflow(product, kPrevious, &kNew))
            break;
        if (kNew < 1 || kNew > 1000000)
            break;
        if (__builtin_mul_overflow(a, h, &product) || __builtin_add_overflow(product, hPrevious, &hNew))
            break;
        hPrevious = h;
        h = hNew;
        kPrevious = k;
        k = kNew;
        const double fraction = x - double(a);
        if (fraction < 1e-15)
            break;
        x = 1.0 / fraction;
    }
    if (k < 1)
        return false;
    *numerator = c < 0 ? -h : h;
    *denominator = k;
    return true;
}

// ---- term simplification ------------------------------------------------------

namespace {

// The split points of a sum: the indexes of "+" and "-" tokens at depth 0
// between two operands.
QList<int> sumSplitPoints(const TokenList &tokens)
{
    const int n = int(tokens.size());
    QList<int> splits;
    splits.reserve(n / 2); // a split stands between two operands
    int depth = 0;
    for (int i = 0; i < n; ++i) {
        const Token::OperatorType op = tokens.at(i).operatorType();
        if (op == Token::LeftBracket) {
            ++depth;
        } else if (op == Token::RightBracket) {
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && (op == Token::Plus || op == Token::Minus) && i > 0 && i + 1 < n
                   && endsOperand(tokens.at(i - 1)) && beginsOperand(tokens.at(i + 1))) {
            splits.append(i);
        }
    }
    return splits;
}

// The terms of a sum, each simplified, and the operators between them:
// operators[i] stands between terms[i] and terms[i + 1].
struct SumTerms
{
    QStringList terms;
    QStringList operators;
};

SumTerms cutSumTerms(const TokenList &tokens, const QString &source, const QList<int> &splits,
                     const EvalContext &context)
{
    SumTerms sum;
    sum.terms.reserve(splits.size() + 1);
    sum.operators.reserve(splits.size());
    int first = 0;
    for (int s = 0; s <= splits.size(); ++s) {
        const int last = s < splits.size() ? splits.at(s) - 1 : int(tokens.size()) - 1;
        // Token spans carry the blanks before a token; a term starts at its
        // first character.
        sum.terms.append(first <= last ? simplifyTerm(tokenRangeText(tokens, source, first, last).trimmed(), context)
                                       : QString());
        if (s < splits.size()) {
            sum.operators.append(tokens.at(splits.at(s)).text);
            first = splits.at(s) + 1;
        }
    }
    return sum;
}

// A sum with percentages: every term without '%' folded to a number where it
// is one, then neighbouring numeric terms added from the left.
QString foldPercentSum(SumTerms sum, const EvalContext &context)
{
    for (QString &t : sum.terms) {
        if (t.contains(QLatin1Char('%')))
            continue;
        t = t.trimmed();
        if (isFullyParenthesized(t)) {
            const QString inside = t.mid(1, t.size() - 2);
            const TokenList list = scan(inside, context);
            if (!list.isEmpty())
                t = QStringLiteral("(%1)").arg(simplifySum(inside, list, context));
        }
        double v = 0;
        if (evaluateNumericTerm(t, &v, context))
            t = formatDoubleForDisplay(v);
    }
    QString result;
    QString current = sum.terms.at(0).trimmed();
    for (int i = 0; i < sum.operators.size(); ++i) {
        const QString next = sum.terms.at(i + 1).trimmed();
        double a = 0, b = 0;
        if (!current.contains(QLatin1Char('%')) && !next.contains(QLatin1Char('%'))
            && evaluateNumericTerm(current, &a, context) && evaluateNumericTerm(next, &b, context)) {
            current = formatDoubleForDisplay(isMinusText(sum.operators.at(i)) ? a - b : a + b);
        } else {
            result += current + sum.operators.at(i);
            current = next;
        }
    }
    return result + current;
}

// Signed entries of a sum: signs[i] ("+" or a minus) goes before entries[i].
struct SignedEntries
{
    QStringList entries;
    QStringList signs;

    void append(const QString &entry, const QString &sign)
    {
        entries.append(entry);
        signs.append(sign);
    }
};

// The plain numbers of a sum added into one entry at the end (dropped when
// they cancel beside symbolic terms); the symbolic terms as entries.
SignedEntries sumNumbers(const SumTerms &sum)
{
    SignedEntries signedEntries;
    signedEntries.entries.reserve(sum.terms.size() + 1);
    signedEntries.signs.reserve(sum.terms.size() + 1);
    double numericSum = 0;
    bool anyNumeric = false;
    for (int i = 0; i < sum.terms.size(); ++i) {
        const QString t = sum.terms.at(i).trimmed();
        const QString sign = i == 0 ? QStringLiteral("+") : sum.operators.at(i - 1);
        double v = 0;
        if (isExactDecimalText(t) && toDouble(t, &v)) {
            numericSum += isMinusText(sign) ? -v : v;
            anyNumeric = true;
        } else if (signedEntries.entries.isEmpty()) {
            signedEntries.append(isMinusText(sign) ? QStringLiteral("-") + t : t, QStringLiteral("+"));
        } else {
            signedEntries.append(t, sign);
        }
    }
    if (!anyNumeric)
        return signedEntries;
    if (signedEntries.entries.isEmpty() || numericSum > 0)
        signedEntries.append(formatDoubleForDisplay(numericSum), QStringLiteral("+"));
    else if (numericSum < 0)
        signedEntries.append(formatDoubleForDisplay(-numericSum), QStringLiteral("-"));
    return signedEntries;
}

// The entry without its leading signs; *sign flipped once per minus among them.
QString stripLeadingSigns(const QString &entry, QString *sign)
{
    QString rest = entry.trimmed();
    int minuses = 0;
    while (!rest.isEmpty()
           && (rest.at(0) == QLatin1Char('+') || rest.at(0) == QLatin1Char('-') || rest.at(0) == kMinusSign)) {
        if (rest.at(0) != QLatin1Char('+'))
            ++minuses;
        rest = rest.mid(1).trimmed();
    }
    if (minuses % 2 == 1)
        *sign = isMinusText(*sign) ? QStringLiteral("+") : QStringLiteral("-");
    return rest;
}

// Like terms (equal up to their numeric coefficient) added in the order of
// their first appearance; terms that cancel are left out.
QString combineLikeTerms(const SignedEntries &signedEntries, const EvalContext &context)
{
    // The terms by key, in the order of their first appearance.
    struct LikeTerm
    {
        QString display;
        double total = 0;
    };
    KeyIndex keys;
    QList<LikeTerm> likeTerms;
    likeTerms.reserve(signedEntries.entries.size());
    for (int i = 0; i < signedEntries.entries.size(); ++i) {
        QString sign = signedEntries.signs.at(i);
        const QString entry = stripLeadingSigns(signedEntries.entries.at(i), &sign);
        if (entry.isEmpty())
            continue;
        double c = 1;
        QString rest;
        if (!splitNumericCoefficient(entry, &c, &rest, context)) {
            c = 1;
            rest = entry;
        }
        const QString key = likeTermKey(rest, context);
        qsizetype k = keys.indexOf(key);
        if (k < 0) {
            k = keys.append(key);
            likeTerms.append(LikeTerm{rest, 0.0});
        }
        likeTerms[k].total += isMinusText(sign) ? -c : c;
    }
    QString result;
    for (const LikeTerm &likeTerm : std::as_const(likeTerms)) {
        const double total = likeTerm.total;
        if (!(std::fabs(total) >= 1e-12))
            continue;
        const double m = std::fabs(total);
        QString term = likeTerm.display;
        if (!(std::fabs(m - 1) < 1e-12))
            term = formatDoubleForDisplay(m) + kMiddleDot + term;
        if (result.isEmpty())
            result = (total < 0 ? QStringLiteral("-") : QString()) + term;
        else
            result += (total < 0 ? QStringLiteral("-") : QStringLiteral("+")) + term;
    }
    return result;
}

// A sum whose every term is a plain number: the folded number, as
// sumNumbers and combineLikeTerms write the one entry they are left with
// (the sum's text, its sign in front). False when a term is no plain number.
bool foldPlainNumberSum(const SumTerms &sum, QString *folded)
{
    double total = 0;
    for (int i = 0; i < sum.terms.size(); ++i) {
        const QString t = sum.terms.at(i).trimmed();
        double v = 0;
        if (!isExactDecimalText(t) || !toDouble(t, &v))
            return false;
        total += i > 0 && isMinusText(sum.operators.at(i - 1)) ? -v : v;
    }
    *folded = formatDoubleForDisplay(total);
    return true;
}

// A sum of two or more number tokens, read from the tokens: the folded
// number that cutting it into terms and foldPlainNumberSum give. False
// wherever that reading could take another way (a term with a sign of
// product, quotient or percent, a number not plain, a span out of range).
bool foldNumberTokenSum(const TokenList &tokens, const QString &source, QString *folded)
{
    const qsizetype n = tokens.size();
    if (n < 3 || n % 2 == 0)
        return false;
    for (qsizetype i = 1; i < n; i += 2) {
        const Token &t = tokens.at(i);
        if (t.type < Token::Operator || (t.operatorType() != Token::Plus && t.operatorType() != Token::Minus))
            return false;
    }
    double total = 0;
    for (qsizetype i = 0; i < n; i += 2) {
        const Token &t = tokens.at(i);
        if (t.type != Token::Number)
            return false;
        const int start = t.position;
        const int end = t.position + qMax(0, t.size);
        if (start < 0 || end < start || end > source.size())
            return false;
        const QStringView term = QStringView(source).mid(start, end - start).trimmed();
        double v = 0;
        if (term.contains(u'%') || containsProductOrDivisionSign(term) || !isExactDecimalView(term)
            || !toDouble(term, &v))
            return false;
        total += i > 0 && isMinusText(tokens.at(i - 1).text) ? -v : v;
    }
    *folded = formatDoubleForDisplay(total);
    return true;
}

} // namespace

bool readPlainNumberSum(QStringView text, PlainNumberSum *sum)
{
    Q_ASSERT(sum);
    // Only digits, ".", blanks and ASCII signs, and a sign somewhere: the
    // characters alone turn most other texts away before anything is made.
    bool signSeen = false;
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        signSeen = signSeen || u == u'+' || u == u'-';
        if (!ResultLineFormatUtils::isAsciiDigit(ch) && u != u'.' && u != u' ' && u != u'+' && u != u'-')
            return false;
    }
    if (!signSeen)
        return false;
    // The spaced text is gathered here and made a string once.
    QVarLengthArray<QChar, 64> spaced;
    double total = 0;
    bool minus = false;
    int terms = 0;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && text.at(i) == u' ')
            ++i;
    };
    for (;;) {
        skipBlanks();
        const qsizetype start = i;
        i = skipDigits(text, i);
        if (i < 0)
            return false;
        if (i < text.size() && text.at(i) == u'.') {
            i = skipDigits(text, i + 1);
            if (i < 0)
                return false;
        }
        const QStringView literal = text.mid(start, i - start);
        double v = 0;
        if (countDigits(literal) > 15 || !toDouble(literal, &v))
            return false;
        total += minus ? -v : v;
        spaced.append(literal.data(), literal.size());
        ++terms;
        skipBlanks();
        if (i == text.size())
            break;
        if (text.at(i) != u'+' && text.at(i) != u'-')
            return false;
        minus = text.at(i) == u'-';
        spaced.append(u' ');
        spaced.append(minus ? QChar(Glyph::minusSign) : QChar(u'+'));
        spaced.append(u' ');
        ++i;
    }
    if (terms < 2)
        return false;
    sum->spaced = QString(spaced.constData(), spaced.size());
    sum->folded = formatDoubleForDisplay(total);
    return true;
}

QString stripTrivialFactors(const QString &text)
{
    QString t = text;
    // Each cut below removes a factor or divisor one (a trailing factor, a
    // leading factor, a trailing divisor, in this order): the text then
    // starts with "1" or ends with "1" or "1.0…" (blanks aside).
    const auto mayHoldOneFactor = [](const QString &x) {
        qsizetype begin = 0;
        qsizetype end = x.size();
        while (begin < end && x.at(begin).isSpace())
            ++begin;
        while (end > begin && x.at(end - 1).isSpace())
            --end;
        if (begin == end)
            return false;
        const QChar last = x.at(end - 1);
        return x.at(begin) == QLatin1Char('1') || last == QLatin1Char('1') || last == QLatin1Char('0');
    };
    while (t.contains(QLatin1Char('1')) && mayHoldOneFactor(t)) {
        bool changed = false;
        const auto cut = [&](qsizetype from, qsizetype to) {
            if (from < 0 || to < 0)
                return;
            t.remove(from, to - from);
            changed = true;
        };
        cut(trailingOneFactorStart(t, isProductSignCharacter), t.size());
        cut(0, leadingOneFactorEnd(t));
        cut(trailingOneFactorStart(t, isQuotientSign), t.size());
        if (!changed)
            break;
    }
    while (t.size() >= 2 && isFullyParenthesized(t))
        t = t.mid(1, t.size() - 2).trimmed();
    while (unwrapMultipliedGroup(t)) {
    }
    return t;
}

QString simplifySum(const QString &text, const TokenList &tokens, const EvalContext &context)
{
    if (tokens.isEmpty())
        return text;
    QString folded;
    if (foldNumberTokenSum(tokens, sourceOf(tokens, text), &folded))
        return folded;
    const QList<int> splits = sumSplitPoints(tokens);
    if (splits.isEmpty())
        return simplifyTerm(text, context);
    const SumTerms sum = cutSumTerms(tokens, sourceOf(tokens, text), splits, context);
    const bool percent = std::any_of(sum.terms.cbegin(), sum.terms.cend(),
                                     [](const QString &t) { return t.contains(QLatin1Char('%')); });
    if (!percent && foldPlainNumberSum(sum, &folded))
        return folded;
    const QString result = percent ? foldPercentSum(sum, context) : combineLikeTerms(sumNumbers(sum), context);
    return result.isEmpty() ? text : result;
}

QString simplifyTerm(const QString &text, const EvalContext &context)
{
    // Every step below works on a factor one, a quotient or a product: a term
    // without a multiplication or division sign comes back as it is.
    if (text.isEmpty() || !containsProductOrDivisionSign(text))
        return text;
    int negations = 0;
    // Digit runs multiplied ("3×4") or divided ("5/6", "1/3") one by
    // another, the last no bare one: there is no one to cut, so the steps
    // below come to simplifyProduct of the product and to gathering the
    // powers of the quotient as it stands.
    DigitFactors digitFactors;
    if (readDigitFactors(text, isProductSignCharacter, &digitFactors) && digitFactors.back().digits != u"1")
        return simplifyProduct(text);
    if (readDigitFactors(text, isAsciiSolidus, &digitFactors) && digitFactors.back().digits != u"1")
        return collectPowers(text, negations, text, context);
    QString t = text;

    // Every cut below removes a factor or divisor one.
    const bool hasOne = t.contains(QLatin1Char('1'));
    // A leading "-1" needs a multiplication sign after the one.
    if (hasOne && containsProductSign(t)) {
        const qsizetype rest = leadingMinusOneRest(t);
        if (rest >= 0) {
            t = t.mid(rest);
            negations = 1;
        }
    }
    // Each trailing cut needs "1" or "1)" before the trailing blanks.
    const auto mayEndInOne = [](const QString &x) {
        qsizetype end = x.size();
        while (end > 0 && x.at(end - 1).isSpace())
            --end;
        if (end > 0 && x.at(end - 1) == QLatin1Char(')'))
            --end;
        return end > 0 && x.at(end - 1) == QLatin1Char('1');
    };
    while (hasOne && mayEndInOne(t)) {
        // A divisor minus one, a factor minus one, a divisor or factor one.
        qsizetype start = trailingOneStart(t, isQuotientSign, OneSign::Minus);
        if (start < 0)
            start = trailingOneStart(t, isProductSignCharacter, OneSign::Minus);
        if (start >= 0) {
            t.truncate(start);
            ++negations;
            continue;
        }
        start = trailingOneStart(t, isProductOrQuotientSign, OneSign::Plus);
        if (start < 0)
            break;
        t.truncate(start);
    }

    Cut cut = cutAtDepth0(t, QStringLiteral("/\\"));
    QString r;
    if (cut.pieces.size() == 1) {
        r = simplifyProduct(t);
    } else {
        // The pieces joined again give t while no step changes one.
        bool changed = false;
        const auto simplifyPiece = [&](int i, QString (*simplify)(const QString &)) {
            QString simplified = simplify(cut.pieces.at(i));
            if (simplified != cut.pieces.at(i)) {
                cut.pieces[i] = std::move(simplified);
                changed = true;
            }
        };
        simplifyPiece(0, simplifyProduct);
        for (int i = 1; i < cut.pieces.size(); ++i)
            simplifyPiece(i, simplifyDivisor);
        int j = 2;
        while (j < cut.pieces.size()) {
            if (cut.separators.at(j - 1) == QLatin1String("/")
                && cut.separators.at(j - 2) == QLatin1String("/")
                && absorbNumericDivisor(cut.pieces[j - 1], cut.pieces.at(j))) {
                cut.pieces.removeAt(j);
                cut.separators.removeAt(j - 1);
                changed = true;
                continue;
            }
            ++j;
        }
        r = collectPowers(simplifyParenthesizedDivisors(changed ? cut.join() : t, context), negations, t, context);
    }
    if (negations % 2 != 0 && !r.isEmpty())
        return r == QLatin1String("1") ? QStringLiteral("-1") : QStringLiteral("-") + r;
    return r;
}

namespace {

// simplifyProduct of a product of digit runs (readDigitFactors): equal runs
// merged into a power in the place of the first, then the runs left alone
// (of at most 15 digits) multiplied into the place of the first of them,
// the others dropped with the sign before each.
QString simplifyDigitProduct(const DigitFactors &factors)
{
    struct Piece
    {
        QString text;
        QChar sign;
        bool numeric = false;
    };
    QVarLengthArray<Piece, 8> pieces;
    int numericCount = 0;
    double product = 1;
    for (qsizetype i = 0; i < factors.size(); ++i) {
        const QStringView digits = factors.at(i).digits;
        const auto same = [&](const DigitFactor &f) { return f.digits == digits; };
        if (std::any_of(factors.begin(), factors.begin() + i, same))
            continue;
        const qint64 total = std::count_if(factors.begin() + i, factors.end(), same);
        Piece piece{digits.toString(), factors.at(i).sign, false};
        double value = 0;
        if (total >= 2) {
            piece.text += QLatin1Char('^') + QString::number(total);
        } else if (digits.size() <= 15 && toDouble(digits, &value)) {
            piece.numeric = true;
            product *= value;
            ++numericCount;
        }
        pieces.append(std::move(piece));
    }
    // A product past the largest double is left unfolded.
    if (!std::isfinite(product))
        numericCount = 0;
    bool folded = false;
    QString out;
    for (const Piece &piece : pieces) {
        if (piece.numeric && numericCount >= 2) {
            if (folded)
                continue;
            folded = true;
            if (!out.isEmpty())
                out += piece.sign;
            out += formatDoubleForDisplay(product);
            continue;
        }
        if (!out.isEmpty())
            out += piece.sign;
        out += piece.text;
    }
    return out;
}

} // namespace

QString simplifyProduct(const QString &text)
{
    // Without a product sign the text is one factor.
    if (text.isEmpty() || !containsProductSign(text))
        return text;
    DigitFactors digitFactors;
    if (readDigitFactors(text, isProductSignCharacter, &digitFactors))
        return simplifyDigitProduct(digitFactors);
    const Cut cut = cutAtDepth0(text, productSeparators());
    if (cut.pieces.size() == 1)
        return text;

    // Repeated power factors merged under their key.
    const int n = int(cut.pieces.size());
    struct PowerKey
    {
        QString base; // as first written
        qint64 total = 0;
        bool written = false;
    };
    KeyIndex keys;
    QList<PowerKey> powers;
    QList<qsizetype> powerOf(n, -1); // each piece's key, -1 for no power factor
    for (int i = 0; i < n; ++i) {
        QString base;
        int exponent = 0;
        if (!parsePowerFactor(cut.pieces.at(i), &base, &exponent))
            continue;
        const QString key = prettifyConstantNames(base);
        qsizetype k = keys.indexOf(key);
        if (k < 0) {
            k = keys.append(key);
            powers.append(PowerKey{base, 0, false});
        }
        powers[k].total += exponent; // exponents are ints, their sum fits
        powerOf[i] = k;
    }
    Cut rebuilt;
    for (int i = 0; i < n; ++i) {
        const qsizetype k = powerOf.at(i);
        if (k >= 0 && powers.at(k).written)
            continue;
        if (!rebuilt.pieces.isEmpty())
            rebuilt.separators.append(cut.separators.at(i - 1));
        if (k >= 0) {
            powers[k].written = true;
            const qint64 total = powers.at(k).total;
            rebuilt.pieces.append(total >= 2 ? QStringLiteral("%1^%2").arg(powers.at(k).base).arg(total)
                                             : cut.pieces.at(i));
        } else {
            rebuilt.pieces.append(cut.pieces.at(i));
        }
    }
    const QString rebuiltText = rebuilt.join();

    // Numeric folding.
    Cut again = cutAtDepth0(rebuiltText, productSeparators());
    // "[+-]\d+(\.\d+)?": a decimal written with its sign.
    const auto explicitlySigned = [](const QString &text) {
        return (text.startsWith(u'+') || text.startsWith(u'-')) && isSignedDecimalText(text);
    };
    for (const QString &piece : std::as_const(again.pieces)) {
        if (explicitlySigned(piece))
            return rebuiltText;
        const QString trimmed = piece.trimmed();
        if (isFullyParenthesized(trimmed)
            && explicitlySigned(trimmed.mid(1, trimmed.size() - 2).trimmed()))
            return rebuiltText;
    }
    QList<int> numeric;
    double product = 1;
    for (int i = 0; i < again.pieces.size(); ++i) {
        const QString &piece = again.pieces.at(i);
        double v = 0;
        if (isUnsignedDecimalText(piece) && countDigits(piece) <= 15 && toDouble(piece, &v)) {
            numeric.append(i);
            product *= v;
        }
    }
    if (numeric.size() < 2 || !std::isfinite(product))
        return rebuiltText;
    again.pieces[numeric.at(0)] = formatDoubleForDisplay(product);
    for (int k = int(numeric.size()) - 1; k >= 1; --k) {
        again.pieces.removeAt(numeric.at(k));
        again.separators.removeAt(numeric.at(k) - 1);
    }
    return again.join();
}

QString simplifyDivisor(const QString &segment)
{
    if (!containsProductSign(segment))
        return segment;
    const Cut cut = cutAtDepth0(segment, productSeparators());
    if (cut.pieces.size() < 2)
        return segment;
    Cut rest;
    rest.pieces = cut.pieces.mid(1);
    rest.separators = cut.separators.mid(1);
    return cut.pieces.at(0) + cut.separators.at(0) + simplifyProduct(rest.join());
}

bool absorbNumericDivisor(QString &previous, const QString &divisor)
{
    double d = 0;
    if (!isUnsignedDecimalText(divisor) || !isExactDecimalText(divisor) || !toDouble(divisor, &d) || d == 0)
        return false;
    Cut cut = cutAtDepth0(previous, productSeparators());
    for (int i = 1; i < cut.pieces.size(); ++i) {
        const QString &piece = cut.pieces.at(i);
        double v = 0;
        if (isUnsignedDecimalText(piece) && isExactDecimalText(piece) && toDouble(piece, &v)) {
            cut.pieces[i] = formatDoubleForDisplay(v / d);
            previous = cut.join();
            return true;
        }
    }
    return false;
}

QString simplifyParenthesizedDivisors(const QString &text, const EvalContext &context)
{
    // Only a "/(" is rewritten; every other character is copied.
    if (!text.contains(QLatin1String("/(")))
        return text;
    QString out;
    int i = 0;
    const int n = int(text.size());
    while (i < n) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('/') && i + 1 < n && text.at(i + 1) == QLatin1Char('(')) {
            int depth = 0;
            int close = -1;
            for (int j = i + 1; j < n; ++j) {
                if (text.at(j) == QLatin1Char('('))
                    ++depth;
                else if (text.at(j) == QLatin1Char(')') && --depth == 0) {
                    close = j;
                    break;
                }
            }
            if (close >= 0) {
                const QString inside = text.mid(i + 2, close - i - 2);
                const TokenList list = scan(inside, context);
                const QString r = list.isEmpty() ? simplifyProduct(inside) : simplifySum(inside, list, context);
                QString base;
                int exponent = 0;
                if (parsePowerFactor(r, &base, &exponent))
                    out += QLatin1Char('/') + r;
                else
                    out += QStringLiteral("/(") + r + QLatin1Char(')');
                i = close + 1;
                continue;
            }
        }
        out += ch;
        ++i;
    }
    return out;
}

namespace {

// ASCII blanks, a signed decimal, ASCII blanks, "/", ASCII blanks, a group
// "(...)" with no parenthesis inside, ASCII blanks to the end.
bool isNumberOverGroup(QStringView t)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < n && ResultLineFormatUtils::isAsciiBlank(t.at(i)))
            ++i;
    };
    const auto skipDigits = [&] {
        const qsizetype start = i;
        while (i < n && ResultLineFormatUtils::isAsciiDigit(t.at(i)))
            ++i;
        return i > start;
    };
    skipBlanks();
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-' || t.at(i) == kMinusSign))
        ++i;
    if (!skipDigits())
        return false;
    if (i < n && t.at(i) == u'.') {
        ++i;
        if (!skipDigits())
            return false;
    }
    skipBlanks();
    if (i == n || t.at(i) != u'/')
        return false;
    ++i;
    skipBlanks();
    if (i == n || t.at(i) != u'(')
        return false;
    const qsizetype inside = ++i;
    while (i < n && t.at(i) != u'(' && t.at(i) != u')')
        ++i;
    if (i == inside || i == n || t.at(i) != u')')
        return false;
    ++i;
    skipBlanks();
    return i == n;
}

// The factors of a product gathered by base: the product of the numeric
// factors, and for every other base its total exponent.
struct PowerCollection
{
    double coefficient = 1.0;
    int numericCount = 0;
    // Every base so far is made of unit names, numbers and arithmetic only.
    bool unitOnly = true;
    // The collected form differs from the text as written.
    bool changed = false;
    // The bases by key (their constants' names written as signs), in the
    // order they first came, each as first written with its total exponent.
    struct Base
    {
        QString display;
        qint64 total = 0;
    };
    KeyIndex keys;
    QList<Base> bases;
};

// The signs collectPowers cuts a product at: "*", "/", "·" and "×".
bool isPowerGatheringSign(QChar ch)
{
    return ch == u'*' || ch == u'/' || ch == kMiddleDot || ch == kTimesSign;
}

// A '+' or a minus stands outside parentheses.
bool hasSumAtDepth0(const QString &text)
{
    int depth = 0;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('('))
            ++depth;
        else if (ch == QLatin1Char(')'))
            depth = qMax(0, depth - 1);
        else if (depth == 0 && (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == kMinusSign))
            return true;
    }
    return false;
}

// The base scans to unit names (at least one), numbers, arithmetic operators and parentheses.
bool isUnitOnlyBase(const QString &base, const EvalContext &context)
{
    const TokenList list = scan(base, context);
    if (!list.valid || list.isEmpty())
        return false;
    bool anyUnit = false;
    for (const Token &t : list) {
        if (t.type == Token::UnitName) {
            anyUnit = true;
        } else if (t.type == Token::Number) {
            continue;
        } else if (t.type < Token::Operator) {
            return false;
        } else {
            switch (t.operatorType()) {
            case Token::Plus:
            case Token::Minus:
            case Token::Multiply:
            case Token::Divide:
            case Token::Power:
            case Token::LeftBracket:
            case Token::RightBracket:
                break;
            default:
                return false;
            }
        }
    }
    return anyUnit;
}

// factor after the inner separator, inside a piece after the outer one,
// into the collection; false when it is no power of a name or a number.
bool collectPowerFactor(PowerCollection &c, QString factor, const QString &outer, const QString &inner,
                        const EvalContext &context)
{
    QString folded;
    if (foldNumericSum(factor, &folded, context)) {
        if (folded != factor)
            c.changed = true;
        factor = folded;
    }
    QString base;
    int n = 0;
    if (!parsePowerFactor(factor, &base, &n))
        return false;
    QString effective = inner;
    if (isDivisionSign(outer))
        effective = isDivisionSign(inner) ? QStringLiteral("*") : QStringLiteral("/");
    const int a = isDivisionSign(effective) ? -1 : 1;

    if (isUnsignedDecimalText(base)) {
        double value = 0;
        if (countDigits(base) > 15 || !toDouble(base, &value))
            return false;
        ++c.numericCount;
        if (c.numericCount >= 2 || value == 1 || n != 1)
            c.changed = true;
        return multiplyByPower(c.coefficient, value, a, n);
    }
    const QString key = prettifyConstantNames(base);
    qsizetype k = c.keys.indexOf(key);
    if (k >= 0) {
        c.changed = true;
    } else {
        k = c.keys.append(key);
        c.bases.append(PowerCollection::Base{base, 0});
    }
    c.bases[k].total += qint64(a) * n;
    if (c.unitOnly)
        c.unitOnly = isUnitOnlyBase(base, context);
    return true;
}

// One piece of the product (after the outer separator) into the
// collection, its sign counted in negations; false when a factor is no power.
bool collectPowerPiece(PowerCollection &c, const QString &piece, const QString &outer, int &negations,
                       const EvalContext &context)
{
    static const QString subSeparators = QStringLiteral("*/\\") + kMiddleDot + kTimesSign + kDivisionSign
                                         + kDivisionSlash + kBigSolidus;
    QString core;
    int sign = 1;
    if (!stripFactorSign(piece, &core, &sign))
        return false;
    QString folded;
    if (foldNumericSum(core, &folded, context)) {
        if (folded != core)
            c.changed = true;
        core = folded;
    }
    if (sign < 0)
        ++negations;

    Cut sub;
    const bool noSeparator = std::none_of(core.cbegin(), core.cend(),
                                          [](QChar ch) { return subSeparators.contains(ch); });
    if (noSeparator || hasSumAtDepth0(core))
        sub.pieces.append(core);
    else
        sub = cutAtDepth0(core, subSeparators);
    for (int s = 0; s < sub.pieces.size(); ++s) {
        const QString inner = s == 0 ? QStringLiteral("*") : sub.separators.at(s - 1);
        if (!collectPowerFactor(c, sub.pieces.at(s).trimmed(), outer, inner, context))
            return false;
    }
    return true;
}

// The numeric coefficient as text: a fraction h/k when it is one within
// 1e-12 with k up to 10^6, else the decimal form.
QString coefficientText(double coefficient)
{
    qint64 h = 0, k = 0;
    if (std::isfinite(coefficient) && continuedFraction(coefficient, &h, &k) && k != 1
        && std::fabs(coefficient - double(h) / double(k)) < 1e-12)
        return QStringLiteral("%1/%2").arg(h).arg(k);
    return formatDoubleForDisplay(coefficient);
}

// The collection written out: coefficient, the bases with positive total
// exponents joined by '*', then '/' and each base with a negative one.
QString renderPowers(const PowerCollection &c)
{
    QStringList numerator;
    QStringList denominator;
    for (const PowerCollection::Base &base : std::as_const(c.bases)) {
        const qint64 e = base.total;
        const QString &b = base.display;
        if (e == 1)
            numerator.append(b);
        else if (e >= 2)
            numerator.append(QStringLiteral("%1^%2").arg(b).arg(e));
        else if (e == -1)
            denominator.append(b);
        else if (e <= -2)
            denominator.append(QStringLiteral("%1^%2").arg(b).arg(-e));
    }
    QString out;
    const bool skipCoefficient = std::fabs(c.coefficient - 1) < 1e-12
                                 && (!c.unitOnly || (numerator.isEmpty() && denominator.isEmpty()))
                                 && (!numerator.isEmpty() || denominator.isEmpty());
    if (!skipCoefficient)
        out = coefficientText(c.coefficient);
    if (!numerator.isEmpty()) {
        if (!out.isEmpty())
            out += QLatin1Char('*');
        out += numerator.join(QLatin1Char('*'));
    }
    for (const QString &d : std::as_const(denominator)) {
        if (out.isEmpty())
            out = QStringLiteral("1");
        out += QLatin1Char('/') + d;
    }
    return out;
}

} // namespace

QString collectPowers(const QString &text, int &negations, const QString &wholeTerm, const EvalContext &context)
{
    const int entryNegations = negations;
    auto unchanged = [&]() {
        negations = entryNegations;
        return text;
    };

    // A number over a parenthesised group stays as written.
    if (text.contains(QLatin1Char('(')) && isNumberOverGroup(text))
        return unchanged();

    // Digit runs between product and "/" signs: every factor a number, the
    // product of their powers the answer (unchanged past 15 digits).
    DigitFactors digitFactors;
    if (readDigitFactors(text, isPowerGatheringSign, &digitFactors)) {
        double coefficient = 1.0;
        for (const DigitFactor &factor : std::as_const(digitFactors)) {
            double value = 0;
            if (factor.digits.size() > 15 || !toDouble(factor.digits, &value))
                return unchanged();
            if (!multiplyByPower(coefficient, value, factor.sign == u'/' ? -1 : 1, 1))
                return unchanged();
        }
        return formatDoubleForDisplay(coefficient);
    }

    static const QString separators = QStringLiteral("*/") + kMiddleDot + kTimesSign;
    const Cut cut = cutAtDepth0(text, separators);
    if (cut.pieces.size() < 2 || firstIndexAtDepthZero(text, 0, [&](int i) { return text.at(i) == u'\\'; }) >= 0)
        return unchanged();

    PowerCollection collection;
    collection.changed = text != wholeTerm;
    for (int p = 0; p < cut.pieces.size(); ++p) {
        const QString outer = p == 0 ? QStringLiteral("*") : cut.separators.at(p - 1);
        if (!collectPowerPiece(collection, cut.pieces.at(p), outer, negations, context))
            return unchanged();
    }

    if (collection.bases.isEmpty())
        return formatDoubleForDisplay(collection.coefficient);
    if (!collection.changed)
        return unchanged();
    const QString out = renderPowers(collection);
    return out.isEmpty() ? unchanged() : out;
}

} // namespace DisplayRewriter
