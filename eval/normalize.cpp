// Input normalisation: the typed line tidied into the line that is evaluated.
//
// The steps that work on tokens splice the scanner's working text
// (TokenList::scannedText), which the token positions index; the typed text
// may differ from it in length (the scanner joins "- >" into "->").
#include "evaluator.h"
#include "functionrepo.h"
#include "glyphs.h"
#include "lookalike.h"
#include "textrewrites.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr QChar middleDot(Glyph::middleDot);

bool isBuiltInFunctionName(const QString &name)
{
    return !name.isEmpty() && FunctionRepo::instance()->find(name) != nullptr;
}

bool isOperandTokenType(int type)
{
    return type == Token::Number || type == Token::Identifier || type == Token::UnitName;
}

bool squareBracketsPairUp(const QString &text)
{
    int depth = 0;
    for (QChar ch : text) {
        if (ch == u'[') {
            ++depth;
        } else if (ch == u']') {
            if (--depth < 0)
                return false;
        }
    }
    return depth == 0;
}

QString sourceText(const TokenList &tokens, const Token &token)
{
    if (token.position < 0 || token.size < 0)
        return QString();
    return tokens.scannedText.mid(token.position, token.size);
}

bool isNameCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'_';
}

// "*" between operands that are not both numbers becomes "·".
void markMultiplications(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    const TokenList tokens = evaluator.tokenize(text, context);
    QString scanned = tokens.scannedText;
    bool changed = false;
    for (qsizetype i = tokens.size() - 2; i >= 1; --i) {
        const Token &token = tokens.at(i);
        if (token.type != Token::Operator || token.operatorType() != Token::Multiply)
            continue;
        const Token &left = tokens.at(i - 1);
        const Token &right = tokens.at(i + 1);
        const bool leftOk = isOperandTokenType(left.type)
            || (left.type == Token::ClosingBracket && (left.text == u")" || left.text == u"]"))
            || (left.type == Token::Operator
                && (left.operatorType() == Token::Factorial || left.operatorType() == Token::Percent));
        const bool rightOk = isOperandTokenType(right.type)
            || (right.type == Token::OpeningBracket && (right.text == u"(" || right.text == u"["));
        if (!leftOk || !rightOk || (left.type == Token::Number && right.type == Token::Number))
            continue;
        if (token.position < 0 || token.size < 0)
            continue;
        scanned.replace(token.position, token.size, QString(middleDot));
        changed = true;
    }
    if (changed)
        text = scanned;
}

// Space, tab, line feed, vertical tab, form feed, carriage return.
bool isAsciiBlank(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

// The blanks on either side of each "·" are dropped.
void dropBlanksAroundDots(QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == middleDot) {
            while (!out.isEmpty() && isAsciiBlank(out.back()))
                out.chop(1);
            out += ch;
            while (i + 1 < text.size() && isAsciiBlank(text.at(i + 1)))
                ++i;
        } else {
            out += ch;
        }
    }
    text = out;
}

// A unit typed with "u" that the scanner read as micro gets "µ".
void writeMicroPrefixes(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    const TokenList tokens = evaluator.tokenize(text, context);
    QString scanned = tokens.scannedText;
    bool changed = false;
    for (const Token &token : tokens) {
        if (token.type != Token::UnitName || !token.text.startsWith(QChar(Glyph::microSign)))
            continue;
        const QString source = sourceText(tokens, token);
        int first = 0;
        while (first < source.size() && source.at(first).isSpace())
            ++first;
        const QString typed = source.mid(first);
        if (typed.size() > 1 && typed.at(0) == u'u') {
            scanned[token.position + first] = QChar(Glyph::microSign);
            changed = true;
        }
    }
    if (changed)
        text = scanned;
}

bool isAsciiWordCharacter(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// An ASCII letter, digit or "_", blanks, then an ASCII letter or "_": what a
// pair of names needs at least.
bool mayHoldNamePair(const QString &text)
{
    for (qsizetype k = 0; k + 2 < text.size(); ++k) {
        if (!isAsciiWordCharacter(text.at(k)) || !isAsciiBlank(text.at(k + 1)))
            continue;
        qsizetype next = k + 1;
        while (next < text.size() && isAsciiBlank(text.at(next)))
            ++next;
        if (next < text.size() && isAsciiWordCharacter(text.at(next))
            && !(text.at(next) >= u'0' && text.at(next) <= u'9'))
            return true;
        k = next - 1;
    }
    return false;
}

// A blank between two names that are not a function and its
// argument becomes "·".
void joinNamePairs(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    static const QRegularExpression pair(
        QStringLiteral("([A-Za-z_][A-Za-z_0-9]*)\\s+([A-Za-z_][A-Za-z_0-9]*)"));
    if (!mayHoldNamePair(text))
        return;
    qsizetype from = 0;
    while (from < text.size()) {
        const QRegularExpressionMatch match = pair.match(text, from);
        if (!match.hasMatch())
            break;
        const qsizetype start = match.capturedStart();
        const qsizetype end = match.capturedEnd();
        const QString prefix = text.left(end);
        const TokenList tokens = evaluator.tokenize(prefix, context);
        if (!tokens.isEmpty() && tokens.last().type == Token::Number) {
            // The scanner's pre-rewrites lie before the match, so the ends
            // of both texts line up.
            const qsizetype offset = tokens.scannedText.size() - prefix.size();
            const Token &last = tokens.last();
            if (last.position >= 0 && last.position - offset <= start
                && last.position + last.size - offset >= end) {
                from = match.capturedStart(2);
                continue;
            }
        }
        const QString first = match.captured(1);
        const QString second = match.captured(2);
        if (first.compare(conversionKeyword(), Qt::CaseInsensitive) == 0
            || second.compare(conversionKeyword(), Qt::CaseInsensitive) == 0
            || isFunctionName(first, &evaluator)) {
            from = match.capturedStart(2);
            continue;
        }
        const QString replacement = first + middleDot + second;
        text.replace(start, end - start, replacement);
        from = start + replacement.size();
    }
}

// One rewrite of a shift before an addition: "a << b + c" to "(a << b) + c"; false when none.
bool groupShift(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    const TokenList tokens = evaluator.tokenize(text, context);
    for (qsizetype i = 1; i + 3 < tokens.size(); ++i) {
        const Token &shift = tokens.at(i);
        const Token::OperatorType type = shift.operatorType();
        if (type != Token::ShiftLeft && type != Token::ShiftRight)
            continue;
        const Token &a = tokens.at(i - 1);
        const Token &b = tokens.at(i + 1);
        const Token &sign = tokens.at(i + 2);
        const Token &c = tokens.at(i + 3);
        if (!isOperandTokenType(a.type) || !isOperandTokenType(b.type)
            || !isOperandTokenType(c.type)
            || (sign.operatorType() != Token::Plus && sign.operatorType() != Token::Minus))
            continue;
        if (a.position < 0 || c.position < 0 || c.size < 0)
            continue;
        const QString replacement = QStringLiteral("(%1 %2 %3) %4 %5")
                                        .arg(sourceText(tokens, a).trimmed(),
                                             type == Token::ShiftLeft ? QStringLiteral("<<")
                                                                      : QStringLiteral(">>"),
                                             sourceText(tokens, b).trimmed(),
                                             sourceText(tokens, sign).trimmed(),
                                             sourceText(tokens, c).trimmed());
        QString scanned = tokens.scannedText;
        scanned.replace(a.position, c.position + c.size - a.position, replacement);
        text = scanned;
        return true;
    }
    return false;
}

// Closers of brackets left open, innermost first.
void closeOpenBrackets(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    const TokenList tokens = evaluator.tokenize(text, context);
    QList<QChar> closers;
    for (const Token &token : tokens) {
        if (token.type == Token::OpeningBracket && !token.text.isEmpty()) {
            const QChar open = token.text.at(0);
            closers.append(open == u'(' ? QChar(u')') : open == u'[' ? QChar(u']') : QChar(u'}'));
        } else if (token.type == Token::ClosingBracket && !token.text.isEmpty() && !closers.isEmpty()
                   && token.text.at(0) == closers.last()) {
            closers.removeLast();
        }
    }
    if (tokens.isEmpty() || closers.isEmpty())
        return;
    const Token &last = tokens.last();
    if (last.position < 0 || last.position + last.size != tokens.scannedText.size())
        return;
    text = tokens.scannedText;
    for (qsizetype k = closers.size() - 1; k >= 0; --k)
        text += closers.at(k);
}

} // namespace

bool isFunctionName(const QString &name, const Evaluator *evaluator)
{
    return isBuiltInFunctionName(name) || (evaluator && evaluator->definitions().hasUserFunction(name));
}

bool removeTrailingOperator(const QString &input, QString *out, const TrailingOperatorRules &rules)
{
    Q_ASSERT(out && rules.isSign && rules.isProduct && rules.isRepeatable && rules.isForbiddenEnd);
    const QString text = input.trimmed();
    if (text.isEmpty())
        return false;
    const qsizetype n = text.size();
    const QChar last = text.at(n - 1);
    qsizetype keep = n;
    if (rules.isSign(last)) {
        while (keep > 0 && rules.isSign(text.at(keep - 1)))
            --keep;
    } else if (rules.isProduct(last)) {
        const bool before = n >= 2 && rules.isProduct(text.at(n - 2));
        const bool third = n >= 3 && rules.isProduct(text.at(n - 3));
        if (before && third)
            return false;
        keep = before ? n - 2 : n - 1;
    } else if (last == u'/' || last == u'^') {
        if (n >= 2 && text.at(n - 2) == last)
            return false;
        keep = n - 1;
    } else if (rules.isRepeatable(last)) {
        while (keep > 0 && text.at(keep - 1) == last)
            --keep;
    } else {
        return false;
    }
    const QString rest = text.left(keep).trimmed();
    if (rest.isEmpty() || rules.isForbiddenEnd(rest.back()))
        return false;
    *out = rest;
    return true;
}

bool removeTrailingOperator(const QString &input, QString *out)
{
    static const TrailingOperatorRules rules{
        [](QChar ch) {
            const char16_t u = ch.unicode();
            return u == u'+' || u == u'-' || u == u'\u2212';
        },
        [](QChar ch) {
            const char16_t u = ch.unicode();
            return u == u'*' || u == u'\u00B7' || u == u'\u00D7';
        },
        [](QChar ch) {
            const char16_t u = ch.unicode();
            return u == u'(' || u == u'[' || u == u'\u2220' || u == u';' || u == u'\\';
        },
        [](QChar ch) {
            switch (ch.unicode()) {
            case u'(': case u'[': case u'+': case u'/': case u'\u2212': case u'\u00B7':
            case u'\u2220': case u'%': case u'&': case u',': case u';': case u'<': case u'=':
            case u'>': case u'\\': case u']': case u'^': case u'|':
                return true;
            default:
                return false;
            }
        },
    };
    return removeTrailingOperator(input, out, rules);
}

void moveFunctionPowerAfterArgument(QString &text)
{
    int i = 0;
    while (i < text.size()) {
        if (!isIdentifierCharacter(text.at(i))) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < text.size()
               && (isIdentifierCharacter(text.at(j)) || (text.at(j) >= u'0' && text.at(j) <= u'9')
                   || isSubscriptDigit(text.at(j))))
            ++j;
        const int nameEnd = j;
        auto blanks = [&text](int k) {
            while (k < text.size() && text.at(k).isSpace())
                ++k;
            return k;
        };
        int k = blanks(nameEnd);
        if (k >= text.size() || text.at(k) != u'^') {
            i = nameEnd;
            continue;
        }
        const int caret = k;
        k = blanks(k + 1);
        const int exponentStart = k;
        const bool wrapped = k < text.size() && text.at(k) == u'(';
        if (wrapped)
            k = blanks(k + 1);
        if (k < text.size() && (text.at(k) == u'+' || text.at(k) == u'-'))
            ++k;
        const int digitsStart = k;
        while (k < text.size() && text.at(k) >= u'0' && text.at(k) <= u'9')
            ++k;
        if (k == digitsStart) {
            i = nameEnd;
            continue;
        }
        if (wrapped) {
            k = blanks(k);
            if (k >= text.size() || text.at(k) != u')') {
                i = nameEnd;
                continue;
            }
            ++k;
        }
        const QString exponent = text.mid(exponentStart, k - exponentStart);
        const int open = blanks(k);
        if (open >= text.size() || text.at(open) != u'(') {
            i = nameEnd;
            continue;
        }
        const int close = matchingCloseParenthesis(text, open);
        if (close < 0) {
            i = nameEnd;
            continue;
        }
        const QString replacement = text.mid(open, close - open + 1) + u'^' + exponent;
        text.replace(caret, close + 1 - caret, replacement);
        i = caret + int(replacement.size());
    }
}

void unwrapParenthesizedUnit(QString &text, const Evaluator *evaluator)
{
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'(') {
            ++i;
            continue;
        }
        int p = i - 1;
        while (p >= 0 && text.at(p).isSpace())
            --p;
        if (p < 0) {
            ++i;
            continue;
        }
        const QChar before = text.at(p);
        if (!(isNameCharacter(before) || before == u'!' || before == u'%' || before == u')'
              || before == u'[' || before == u']')) {
            ++i;
            continue;
        }
        if (isNameCharacter(before)) {
            int nameStart = p;
            while (nameStart > 0 && isNameCharacter(text.at(nameStart - 1)))
                --nameStart;
            if (isFunctionName(text.mid(nameStart, p + 1 - nameStart), evaluator)) {
                ++i;
                continue;
            }
        }
        const int close = matchingCloseParenthesis(text, i);
        if (close < 0) {
            ++i;
            continue;
        }
        QString inner = text.mid(i + 1, close - i - 1).trimmed();
        while (isFullyParenthesized(inner))
            inner = inner.mid(1, inner.size() - 2).trimmed();
        if (inner.size() >= 2 && inner.startsWith(u'[') && inner.endsWith(u']')
            && squareBracketsPairUp(inner)) {
            text.replace(i, close + 1 - i, inner);
            i += int(inner.size());
        } else {
            ++i;
        }
    }
}

void applyUnitToNumberQuotient(QString &text, const EvalContext &context)
{
    static const QRegularExpression divisor(QStringLiteral(
        u"\\G\\s*[+\\-\u2212]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)\\s*\\["));
    // A divisor with a unit needs its bracket.
    if (!text.contains(u'['))
        return;
    for (int slash = 0; slash < text.size(); ++slash) {
        if (text.at(slash) != u'/')
            continue;
        const TokenList before = tokenizeExpression(text.left(slash), context);
        const bool numberBefore =
            (before.size() == 1 && before.at(0).type == Token::Number)
            || (before.size() == 2 && before.at(0).type == Token::Operator
                && (before.at(0).operatorType() == Token::Plus
                    || before.at(0).operatorType() == Token::Minus)
                && before.at(1).type == Token::Number);
        if (!numberBefore)
            continue;
        const QRegularExpressionMatch match = divisor.match(text, slash + 1);
        if (!match.hasMatch())
            continue;
        const int open = int(match.capturedEnd()) - 1;
        if (matchingCloseBracket(text, open, u'[', u']') < 0)
            continue;
        text.insert(open, middleDot);
        slash = open + 1;
    }
}

namespace {

// The code point that ends at position end - 1 (a surrogate pair read whole).
char32_t codePointBefore(const QString &text, qsizetype end)
{
    const QChar last = text.at(end - 1);
    if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(end - 2), last);
    return last.unicode();
}

// The code point that starts at position start (a surrogate pair read whole).
char32_t codePointAt(const QString &text, qsizetype start)
{
    const QChar first = text.at(start);
    if (first.isHighSurrogate() && start + 1 < text.size() && text.at(start + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(first, text.at(start + 1));
    return first.unicode();
}

// A letter, a number, "_" or "$": what may not stand next to a whole word.
bool isWordNeighbour(char32_t u)
{
    return u == U'_' || u == U'$' || QChar::isLetterOrNumber(u);
}

// The character equals the lower-case ASCII letter, ignoring case; "s" also
// has the long s (U+017F) among its case variants.
bool equalsLetterIgnoringCase(QChar ch, char16_t lower)
{
    const char16_t u = ch.unicode();
    return u == lower || u == lower - (u'a' - u'A') || (lower == u's' && u == u'\u017F');
}

// Each whole-word occurrence of the lower-case ASCII word, in any case, made
// the sign; matches do not overlap and are found from the left. A whole word
// has no letter, number, "_" or "$" on either side.
void replaceWholeWord(QString &text, QStringView word, QChar sign)
{
    Q_ASSERT(!word.isEmpty());
    QString out;
    qsizetype copied = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i + word.size() <= n; ++i) {
        qsizetype k = 0;
        while (k < word.size() && equalsLetterIgnoringCase(text.at(i + k), word.at(k).unicode()))
            ++k;
        const qsizetype end = i + word.size();
        if (k < word.size() || (i > 0 && isWordNeighbour(codePointBefore(text, i)))
            || (end < n && isWordNeighbour(codePointAt(text, end))))
            continue;
        if (out.isEmpty())
            out.reserve(n);
        out += QStringView(text).mid(copied, i - copied);
        out += sign;
        copied = end;
        i = end - 1;
    }
    if (copied == 0)
        return;
    out += QStringView(text).mid(copied);
    text = out;
}

} // namespace

QString replaceRootAndSumWords(const QString &input)
{
    // Both words are matched ignoring case; "u" and "q" have no other
    // spellings, so a text without them holds neither word. One pass looks
    // for both letters.
    bool hasU = false;
    bool hasQ = false;
    for (const QChar ch : input) {
        const char16_t u = ch.unicode();
        hasU = hasU || u == u'u' || u == u'U';
        hasQ = hasQ || u == u'q' || u == u'Q';
    }
    if (!hasU && !hasQ)
        return input;
    QString text = input;
    if (hasU)
        replaceWholeWord(text, u"summation", QChar(Glyph::narysummation));
    if (hasQ)
        replaceWholeWord(text, u"sqrt", QChar(Glyph::squareRoot));
    return text;
}

QString replaceCubeRootSign(const QString &input)
{
    static const QRegularExpression cubeRoot(
        QStringLiteral(u"(?<![\\p{L}\\p{N}_$])(\\p{N}*)\u221B(?![\\p{L}\\p{N}_$])"));
    QString text = replaceRootAndSumWords(input);
    if (text.contains(QChar(u'\u221B')))
        text.replace(cubeRoot, QStringLiteral("\\1cbrt"));
    return text;
}

namespace {

// The characters of a typed line outside a comment, and what the steps below
// need to know of them.
struct TypedText
{
    QString text;
    // Every character lies in the ASCII range: the rewrites of look-alikes,
    // superscripts and special signs, all above it, are skipped.
    bool ascii = true;
};

// White space to single spaces, control characters dropped, the ends
// trimmed, and every operator look-alike ("⋅", "–", "∕", ...) made the
// operator it stands for, so that the later steps and the scanner see one
// spelling of each. A line whose only blanks are spaces and that has no
// control character is taken as it is.
TypedText tidyTypedText(const QString &typed)
{
    TypedText out;
    bool tidy = true;
    for (const QChar ch : typed) {
        const char16_t u = ch.unicode();
        out.ascii = out.ascii && u < 0x80;
        tidy = tidy && (u == u' ' || (u > u' ' && !ch.isSpace()));
    }
    if (tidy) {
        out.text = typed;
    } else {
        out.text.reserve(typed.size());
        for (QChar ch : typed) {
            if (ch.isSpace())
                out.text += u' ';
            else if (ch.unicode() >= 32)
                out.text += ch;
        }
    }
    out.text = out.text.trimmed();
    if (!out.ascii)
        out.text = replaceLookalikeOperatorCharacters(out.text);
    return out;
}

// Trailing "=" signs go; braces left open are closed at the end.
void closeTypedEnd(QString &text)
{
    while (text.endsWith(u'='))
        text.chop(1);
    int openBraces = 0;
    for (const QChar ch : std::as_const(text)) {
        if (ch == u'{')
            ++openBraces;
        else if (ch == u'}' && openBraces > 0)
            --openBraces;
    }
    if (openBraces > 0)
        text += QString(openBraces, u'}');
}

// Whether text holds any of the characters; the steps below run only when
// the characters they work on are there.
bool holdsAny(const QString &text, QStringView characters)
{
    for (const QChar ch : text) {
        for (const QChar wanted : characters) {
            if (ch == wanted)
                return true;
        }
    }
    return false;
}

// Rewrites of notation: a trailing operator, a function power before its
// argument, superscripts, empty powers, look-alike unit characters and the
// cube-root sign; the evaluator's user functions take their powers as the
// built-in ones do.
void rewriteNotation(QString &text, bool ascii, const Evaluator &evaluator)
{
    // A text that ends in a letter, a digit or ")" has no trailing operator.
    const QChar last = text.isEmpty() ? QChar() : std::as_const(text).back();
    const bool plainEnd = last.unicode() < 0x80 && (last.isLetterOrNumber() || last == u')');
    QString shortened;
    if (!plainEnd && removeTrailingOperator(text, &shortened))
        text = shortened;
    if (holdsAny(text, u"^"))
        moveFunctionPowerAfterArgument(text);
    if (!ascii)
        superscriptsToCaret(text, &evaluator);
    static const QRegularExpression emptyPower(QStringLiteral("\\^\\s*\\(\\s*\\)"));
    if (holdsAny(text, u"^"))
        text.remove(emptyPower);
    if (!ascii)
        text = replaceLookalikeUnitCharacters(text);
    // The root and sum words hold a "u" or a "q"; the cube-root sign lies
    // above the ASCII range.
    if (!ascii || holdsAny(text, u"uUqQ"))
        text = replaceCubeRootSign(text);
}

// Units in brackets: out of parentheses around them, and onto the number of
// a quotient.
void placeBracketedUnits(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    if (holdsAny(text, u"("))
        unwrapParenthesizedUnit(text, &evaluator);
    applyUnitToNumberQuotient(text, context);
}

// Multiplication signs and micro prefixes (where the line has units in
// brackets) in their shown form; two names side by side; a shift binds
// tighter than an addition that follows it.
void writeShownForms(QString &text, bool ascii, bool unitBrackets, const Evaluator &evaluator,
                     const EvalContext &context)
{
    if (holdsAny(text, u"*\u00B7\u00D7"))
        markMultiplications(text, evaluator, context);
    if (unitBrackets)
        writeMicroPrefixes(text, evaluator, context);
    if (holdsAny(text, u"\u00B7"))
        dropBlanksAroundDots(text);
    if (!ascii || holdsAny(text, u" "))
        joinNamePairs(text, evaluator, context);
    if (holdsAny(text, u"<>")) {
        for (int guard = 0; guard < 1000 && groupShift(text, evaluator, context); ++guard) {
        }
    }
}

// Closers of brackets left open are added, and a bare built-in function name
// applies to the last result.
void completeLine(QString &text, const Evaluator &evaluator, const EvalContext &context)
{
    if (holdsAny(text, u"([{")) {
        closeOpenBrackets(text, evaluator, context);
        if (holdsAny(text, u"["))
            unwrapParenthesizedUnit(text, &evaluator);
    }
    const TokenList tokens = evaluator.tokenize(text, context);
    if (tokens.size() == 1 && tokens.at(0).type == Token::Identifier && isBuiltInFunctionName(tokens.at(0).text))
        text += QStringLiteral("(ans)");
}

} // namespace

QString Evaluator::normalizeInput(const QString &input, const EvalContext &context) const
{
    // The comment is kept aside and goes back after the expression.
    const qsizetype mark = input.indexOf(u'?');
    TypedText typed = tidyTypedText(mark >= 0 ? input.left(mark) : input);
    QString &text = typed.text;
    closeTypedEnd(text);
    rewriteNotation(text, typed.ascii, *this);
    const bool unitBrackets = holdsAny(text, u"[");
    if (unitBrackets)
        placeBracketedUnits(text, *this, context);
    writeShownForms(text, typed.ascii, unitBrackets, *this, context);
    completeLine(text, *this, context);
    if (mark >= 0) {
        const QString description = input.mid(mark + 1).trimmed();
        text += QStringLiteral(" ?");
        if (!description.isEmpty())
            text += u' ' + description;
    }
    return text;
}
