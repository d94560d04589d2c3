// Superscript and power-of-ten notation: towards evaluation and towards display.
#include "textrewrites.h"

#include "digitgrouping.h"
#include "textpredicates.h"

#include <algorithm>

namespace {

using Glyph::minusSign;
using Glyph::superscriptMinus;
using Glyph::superscriptPlus;
constexpr qint64 powerLimit = 1000000;

// Identifier characters, decimal digits and subscript digits: what a name
// (with an index) is made of.
bool isNameStretchCharacter(QChar ch)
{
    return isIdentifierCharacter(ch) || (ch >= u'0' && ch <= u'9') || isSubscriptDigit(ch);
}

int skipBlanks(const QString &text, int i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

qsizetype skipAsciiBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && ResultLineFormatUtils::isAsciiBlank(text.at(i)))
        ++i;
    return i;
}

int superscriptRunEnd(const QString &text, int i)
{
    while (i < text.size() && isSuperscriptCharacter(text.at(i)))
        ++i;
    return i;
}

// Reads an unsigned ASCII integer at i, optionally in parentheses, that is
// not continued by a character that would bind it to something else.
bool readPlainInteger(const QString &text, int i, bool allowParentheses, qint64 *value, int *end)
{
    bool parenthesized = allowParentheses && i < text.size() && text.at(i) == u'(';
    int j = parenthesized ? i + 1 : i;
    const int start = j;
    qint64 v = 0;
    while (j < text.size() && text.at(j) >= u'0' && text.at(j) <= u'9') {
        v = v * 10 + (text.at(j).unicode() - '0');
        if (v > powerLimit)
            return false;
        ++j;
    }
    if (j == start)
        return false;
    if (parenthesized) {
        if (j >= text.size() || text.at(j) != u')')
            return false;
        ++j;
    }
    *value = v;
    *end = j;
    return true;
}

// True when the character at i would make the number before it part of a
// larger operand (a fraction, a name, a factorial, a call or a unit).
bool continuesOperand(const QString &text, int i)
{
    if (i >= text.size())
        return false;
    const QChar ch = text.at(i);
    return ch.isLetterOrNumber() || ch == u'.' || ch == u',' || ch == u'_' || ch == u'!'
        || ch == u'(' || ch == u'[' || ch == u'%' || isSuperscriptCharacter(ch);
}

// An operand that may safely take a folded exponent: a number, a name with
// an optional call, or a parenthesised group.
bool isSimplePowerBase(const QString &base)
{
    if (base.isEmpty())
        return false;
    if (isFullyParenthesized(base))
        return true;
    int i = 0;
    if (isIdentifierCharacter(base.at(0))) {
        while (i < base.size() && isNameStretchCharacter(base.at(i)))
            ++i;
        if (i < base.size() && base.at(i) == u'(') {
            const int close = matchingCloseParenthesis(base, i);
            return close == base.size() - 1;
        }
        return i == base.size();
    }
    while (i < base.size() && (base.at(i).isDigit() || base.at(i) == u'.'))
        ++i;
    return i == base.size();
}

// Right-to-left power of the values; false when a step exceeds the limit.
bool foldTower(const QList<qint64> &values, qint64 *result)
{
    Q_ASSERT(!values.isEmpty());
    qint64 exponent = values.last();
    for (qsizetype k = values.size() - 2; k >= 0; --k) {
        const qint64 base = values.at(k);
        qint64 power = 1;
        for (qint64 step = 0; step < exponent; ++step) {
            power *= base;
            if (power > powerLimit)
                return false;
            if (power == 0 || power == 1)
                break;
        }
        exponent = power;
    }
    *result = exponent;
    return true;
}

// One pass of nested-power folding; true when something changed.
bool foldNestedPower(QString &text)
{
    for (int caret = 1; caret < text.size(); ++caret) {
        if (text.at(caret) != u'^' || text.at(caret - 1) != u')')
            continue;
        qint64 q = 0;
        int end = 0;
        if (!readPlainInteger(text, caret + 1, true, &q, &end) || continuesOperand(text, end))
            continue;
        const int close = caret - 1;
        const int open = matchingOpenParenthesis(text, close);
        if (open < 0)
            continue;
        // A "(" right after a name or number opens a call, not a group.
        if (open > 0 && (isNameStretchCharacter(text.at(open - 1)) || text.at(open - 1) == u')'))
            continue;
        const QString inner = text.mid(open + 1, close - open - 1);
        int depth = 0;
        int lastCaret = -1;
        for (int i = 0; i < inner.size(); ++i) {
            const QChar ch = inner.at(i);
            if (ch == u'(')
                ++depth;
            else if (ch == u')')
                --depth;
            else if (ch == u'^' && depth == 0)
                lastCaret = i;
        }
        if (lastCaret <= 0)
            continue;
        qint64 p = 0;
        int innerEnd = 0;
        if (!readPlainInteger(inner, lastCaret + 1, true, &p, &innerEnd) || innerEnd != inner.size())
            continue;
        const QString base = inner.left(lastCaret);
        if (!isSimplePowerBase(base))
            continue;
        if (p * q > powerLimit)
            continue;
        text.replace(open, end - open, base + u'^' + QString::number(p * q));
        return true;
    }
    return false;
}

} // namespace

QString superscriptsToPlainExponent(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const int digit = superscriptDigitValue(ch);
        if (digit >= 0)
            out += QChar(u'0' + digit);
        else if (ch == superscriptMinus)
            out += minusSign;
        else if (ch == superscriptPlus)
            out += u'+';
        else
            out += ch;
    }
    return out;
}

namespace {

// Whether text holds a character of the superscript range at all; the
// patterns below need one, so a text without any is left at once.
bool containsSuperscriptRange(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), isSuperscriptRangeCharacter);
}

} // namespace

namespace {

// The mantissa of "mantissa × 10ⁿ" starting at i: digits with an optional
// "." and digits, or "." and digits; not inside a name, a number, a hex
// literal or an exponent. Its end, or -1.
qsizetype mantissaEnd(const QString &text, qsizetype i)
{
    if (i > 0) {
        const QChar before = text.at(i - 1);
        if (before == u'_' || before == u'$' || before == u'.' || NumberFormatting::isLetterOrNumberBefore(text, i))
            return -1;
    }
    const auto isDigit = [&](qsizetype k) { return k < text.size() && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    qsizetype end = i;
    if (text.at(i) == u'.') {
        if (!isDigit(i + 1))
            return -1;
        end = i + 1;
    } else {
        while (isDigit(end))
            ++end;
        if (end == i)
            return -1;
        if (end < text.size() && text.at(end) == u'.')
            ++end;
    }
    while (isDigit(end))
        ++end;
    return end;
}

} // namespace

void timesTenPowerToExponent(QString &text)
{
    if (!containsSuperscriptRange(text))
        return;
    // "2.5 × 10⁻³" to "2.5e−3": a mantissa, blanks, "*" or "×", blanks, "10"
    // and a run of superscript digits and signs.
    QString out;
    qsizetype copied = 0;
    for (qsizetype start = 0; start < text.size(); ++start) {
        const qsizetype end = mantissaEnd(text, start);
        if (end < 0)
            continue;
        qsizetype i = skipAsciiBlanks(text, end);
        if (i >= text.size() || (text.at(i) != u'*' && text.at(i) != u'\u00D7'))
            continue;
        i = skipAsciiBlanks(text, i + 1);
        if (i + 2 >= text.size() || text.at(i) != u'1' || text.at(i + 1) != u'0' || !isSuperscriptCharacter(text.at(i + 2)))
            continue;
        const qsizetype exponentEnd = superscriptRunEnd(text, int(i + 2));
        out += QStringView(text).mid(copied, end - copied);
        out += u'e';
        out += superscriptsToPlainExponent(text.mid(i + 2, exponentEnd - i - 2));
        copied = exponentEnd;
        start = exponentEnd - 1;
    }
    if (copied > 0) {
        out += QStringView(text).mid(copied);
        text = out;
    }
}

namespace {

// The end of a number written as the scanner reads it at i (digits with radix
// points, and the blanks and underscores between digit groups, an exponent,
// degree, minute and second marks), or i when no number starts there.
int numberOperandEnd(const QString &text, int i)
{
    const auto isDigitAt = [&](int k) { return k < text.size() && text.at(k) >= u'0' && text.at(k) <= u'9'; };
    int end = i;
    while (end < text.size()) {
        const QChar ch = text.at(end);
        if (isDigitAt(end) || ((ch == u'.' || ch == u',') && isDigitAt(end + 1))
            || ((ch == u'_' || ResultLineFormatUtils::isAsciiBlank(ch)) && end > i && isDigitAt(end + 1))) {
            ++end;
        } else if ((ch == u'e' || ch == u'E') && end > i) {
            int k = end + 1;
            if (k < text.size() && (text.at(k) == u'+' || text.at(k) == u'-' || text.at(k) == minusSign))
                ++k;
            if (!isDigitAt(k))
                break;
            end = k;
        } else if (ResultLineFormatUtils::isAngleSignCharacter(ch) && end > i) {
            ++end;
        } else {
            break;
        }
    }
    return isDigitAt(i) || (i < text.size() && text.at(i) == u'.' && isDigitAt(i + 1)) ? end : i;
}

// The end of an operand at i: a number, a name with the parenthesised
// arguments of a call right after it, or a parenthesised group; i when none
// starts there.
int operandEnd(const QString &text, int i)
{
    if (i >= text.size())
        return i;
    if (text.at(i) == u'(') {
        const int close = matchingCloseParenthesis(text, i);
        return close < 0 ? i : close + 1;
    }
    if (isIdentifierCharacter(text.at(i))) {
        int end = i;
        while (end < text.size() && isNameStretchCharacter(text.at(end)))
            ++end;
        if (end < text.size() && text.at(end) == u'(') {
            const int close = matchingCloseParenthesis(text, end);
            return close < 0 ? i : close + 1;
        }
        return end;
    }
    return numberOperandEnd(text, i);
}

// The end of the argument that a function written without parentheses takes
// at i, as the compiler reads "sin 30" and "sin x^2": an operand and the
// powers (a superscript run, or "^" or "**" and an optionally signed
// operand), factorials and percent signs that bind tighter than the call;
// i when no operand starts there.
int bareArgumentEnd(const QString &text, int i)
{
    int end = operandEnd(text, i);
    if (end == i)
        return i;
    while (true) {
        const int next = skipBlanks(text, end);
        if (next >= text.size())
            break;
        const QChar ch = text.at(next);
        if (isSuperscriptCharacter(ch)) {
            end = superscriptRunEnd(text, next);
        } else if (ch == u'!' || ch == u'%') {
            end = next + 1;
        } else if (ch == u'^' || (ch == u'*' && next + 1 < text.size() && text.at(next + 1) == u'*')) {
            int k = skipBlanks(text, next + (ch == u'^' ? 1 : 2));
            if (k < text.size() && (text.at(k) == u'+' || text.at(k) == u'-' || text.at(k) == minusSign))
                k = skipBlanks(text, k + 1);
            const int exponentEnd = operandEnd(text, k);
            if (exponentEnd == k)
                break;
            end = exponentEnd;
        } else {
            break;
        }
    }
    return end;
}

} // namespace

void superscriptsToCaret(QString &text, const Evaluator *evaluator)
{
    // Pass 1: function powers after their argument. The runs after a
    // function name that no argument follows are kept as they are, so that
    // the scanner refuses them.
    QList<std::pair<int, int>> keptRuns;
    int i = 0;
    while (i < text.size()) {
        if (!isSuperscriptCharacter(text.at(i))) {
            ++i;
            continue;
        }
        const int runStart = i;
        const int runEnd = superscriptRunEnd(text, i);
        int stretchStart = runStart;
        while (stretchStart > 0 && isNameStretchCharacter(text.at(stretchStart - 1)))
            --stretchStart;
        int nameStart = -1;
        for (int k = stretchStart; k < runStart; ++k) {
            if (isIdentifierCharacter(text.at(k))) {
                nameStart = k;
                break;
            }
        }
        const int open = skipBlanks(text, runEnd);
        if (nameStart >= 0 && (open >= text.size() || text.at(open) != u'(')
            && isFunctionName(text.mid(nameStart, runStart - nameStart), evaluator)
            && !isInsideSquareBrackets(text, runStart)) {
            // A function written without parentheses: sin²30 is sin(30)²,
            // its argument read as the compiler reads that of sin 30.
            const int argumentEnd = bareArgumentEnd(text, open);
            if (argumentEnd == open) {
                keptRuns.append({runStart, runEnd});
                i = runEnd;
                continue;
            }
            const QString run = text.mid(runStart, runEnd - runStart);
            const QString replacement = u'(' + text.mid(open, argumentEnd - open).trimmed() + u')' + run;
            text.replace(runStart, argumentEnd - runStart, replacement);
            // The argument may hold function powers of its own.
            i = runStart + 1;
            continue;
        }
        if (nameStart < 0 || open >= text.size() || text.at(open) != u'(') {
            i = runEnd;
            continue;
        }
        const int close = matchingCloseParenthesis(text, open);
        if (close < 0) {
            i = runEnd;
            continue;
        }
        const QString run = text.mid(runStart, runEnd - runStart);
        const QString argument = text.mid(open, close - open + 1);
        const int second = skipBlanks(text, close + 1);
        if (second < text.size() && isSuperscriptCharacter(text.at(second))) {
            const QString name = text.mid(nameStart, runStart - nameStart);
            const QString replacement = u'(' + name + argument + run + u')';
            text.replace(nameStart, close + 1 - nameStart, replacement);
            i = nameStart + int(replacement.size());
        } else {
            const QString replacement = argument + run;
            text.replace(runStart, close + 1 - runStart, replacement);
            i = runStart + int(replacement.size());
        }
    }

    // Pass 2: superscript runs to carets.
    if (!containsSuperscriptRange(text))
        return;
    // A run of superscript digits, with a "⁻" before it, to a caret power;
    // before a digit or a radix point the exponent is parenthesised, so that
    // it never runs on into the number after it (2²3 is 2^(2)3, not 2^23).
    QString out;
    qsizetype copied = 0;
    qsizetype kept = 0;
    for (qsizetype start = 0; start < text.size(); ++start) {
        while (kept < keptRuns.size() && keptRuns.at(kept).second <= start)
            ++kept;
        if (kept < keptRuns.size() && keptRuns.at(kept).first <= start) {
            start = keptRuns.at(kept).second - 1;
            continue;
        }
        const bool negative = text.at(start) == superscriptMinus;
        qsizetype end = negative ? start + 1 : start;
        while (end < text.size() && isSuperscriptDigit(text.at(end)))
            ++end;
        if (end == (negative ? start + 1 : start))
            continue;
        const QChar after = end < text.size() ? text.at(end) : QChar();
        const bool wrapped = negative || ResultLineFormatUtils::isAsciiDigit(after) || after == u'.' || after == u',';
        out += QStringView(text).mid(copied, start - copied);
        out += wrapped ? QStringLiteral("^(") : QStringLiteral("^");
        if (negative)
            out += u'-';
        for (qsizetype k = negative ? start + 1 : start; k < end; ++k)
            out += QChar(u'0' + superscriptDigitValue(text.at(k)));
        if (wrapped)
            out += u')';
        copied = end;
        start = end - 1;
    }
    if (copied > 0) {
        out += QStringView(text).mid(copied);
        text = out;
    }
}

QString normalizeSuperscriptsBeforeComment(const QString &text)
{
    const qsizetype mark = text.indexOf(u'?');
    QString head = mark < 0 ? text : text.left(mark);
    superscriptsToCaret(head, nullptr);
    return mark < 0 ? head : head + text.mid(mark);
}

QString caretExponentsToSuperscripts(const QString &input, bool simplify)
{
    QString text = simplify ? simplifyPowerExponents(input) : input;

    // "^12", "^(12)", "^(-12)" or "^(−12)" not followed by a letter, a number,
    // ".", ",", "_" or "!" become superscripts.
    if (text.contains(u'^')) {
        QString out;
        out.reserve(text.size());
        qsizetype copied = 0;
        for (qsizetype caret = text.indexOf(u'^'); caret >= 0; caret = text.indexOf(u'^', caret + 1)) {
            qsizetype i = caret + 1;
            const bool parenthesized = i < text.size() && text.at(i) == u'(';
            bool negative = false;
            if (parenthesized) {
                ++i;
                negative = i < text.size() && (text.at(i) == u'-' || text.at(i) == minusSign);
                if (negative)
                    ++i;
            }
            const qsizetype digits = i;
            while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
                ++i;
            const qsizetype digitsEnd = i;
            if (digitsEnd == digits)
                continue;
            if (parenthesized) {
                if (i >= text.size() || text.at(i) != u')')
                    continue;
                ++i;
            }
            if (i < text.size()
                && (NumberFormatting::isLetterOrNumberAt(text, i) || text.at(i) == u'.' || text.at(i) == u','
                    || text.at(i) == u'_' || text.at(i) == u'!'))
                continue;
            out += QStringView(text).mid(copied, caret - copied);
            if (negative)
                out += superscriptMinus;
            for (qsizetype d = digits; d < digitsEnd; ++d)
                out += superscriptDigitString().at(text.at(d).unicode() - u'0');
            copied = i;
            caret = i - 1;
        }
        if (copied > 0) {
            out += QStringView(text).mid(copied);
            text = out;
        }
    }

    // Function powers back in front of the argument: "sin(x)²" to "sin²(x)".
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) != u')' || i + 1 >= text.size() || !isSuperscriptCharacter(text.at(i + 1))) {
            ++i;
            continue;
        }
        const int close = i;
        const int runEnd = superscriptRunEnd(text, close + 1);
        const int open = matchingOpenParenthesis(text, close);
        int nameStart = open;
        while (nameStart > 0 && isNameStretchCharacter(text.at(nameStart - 1)))
            --nameStart;
        if (open < 0 || nameStart == open || !isIdentifierCharacter(text.at(nameStart))) {
            i = runEnd;
            continue;
        }
        const QString replacement = text.mid(nameStart, open - nameStart)
            + text.mid(close + 1, runEnd - close - 1) + text.mid(open, close - open + 1);
        text.replace(nameStart, runEnd - nameStart, replacement);
        i = nameStart + int(replacement.size());
    }
    return text;
}

QString simplifyPowerExponents(const QString &input)
{
    QString text = input;
    // Nested integer powers, from the start after every change.
    int guard = 0;
    while (foldNestedPower(text) && ++guard < 10000) {
    }

    // Power towers: a chain of exponents evaluated from the right.
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'^') {
            ++i;
            continue;
        }
        QList<qint64> values;
        bool negative = false;
        bool parenthesized = false;
        int j = i;
        int chainEnd = i;
        while (j < text.size() && text.at(j) == u'^') {
            int k = j + 1;
            if (k < text.size() && text.at(k) == u'(') {
                const int close = matchingCloseParenthesis(text, k);
                qint64 value = 0;
                if (close < 0 || !evaluatePowerTower(text.mid(k + 1, close - k - 1), &value))
                    break;
                values.append(value);
                parenthesized = true;
                k = close + 1;
            } else {
                bool signedValue = false;
                if (k < text.size() && (text.at(k) == u'-' || text.at(k) == minusSign)) {
                    signedValue = true;
                    ++k;
                }
                qint64 value = 0;
                int end = 0;
                if (!readPlainInteger(text, k, false, &value, &end))
                    break;
                if (signedValue)
                    negative = true;
                values.append(value);
                k = end;
            }
            chainEnd = k;
            j = k;
        }
        qint64 result = 0;
        if (!values.isEmpty() && (values.size() >= 2 || parenthesized) && !negative
            && !continuesOperand(text, chainEnd) && foldTower(values, &result)) {
            const QString replacement = u'^' + QString::number(result);
            text.replace(i, chainEnd - i, replacement);
            i += int(replacement.size());
        } else {
            i = qMax(i + 1, chainEnd);
        }
    }
    return text;
}

bool evaluatePowerTower(const QString &text, qint64 *value)
{
    Q_ASSERT(value);
    const QStringList parts = text.split(u'^');
    if (parts.size() < 2)
        return false;
    QList<qint64> values;
    for (const QString &part : parts) {
        qint64 v = 0;
        int end = 0;
        if (!readPlainInteger(part, 0, false, &v, &end) || end != part.size())
            return false;
        values.append(v);
    }
    return foldTower(values, value);
}
