/*
 * Prepares text for the editor and formulas for display, and decides what the window's insertion
 * and history commands may do. Normalisation works on the part before the first "?" and ends in a
 * pass that swaps single characters. The display form raises exponents first and spaces operators
 * afterwards. For history entries, isHistoryRemovalValid is to be asked before the removal, since
 * editedIndexAfterRemoval takes its index as valid and does no range check of its own.
 */
#include "insertedtext.h"

#include "glyphs.h"
#include "lookalike.h"
#include "textrewrites.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The character normalisation of inserted text without a comment: look-alike
// unit characters, prime marks, mathematical pi letters, root and sum words,
// and the multiplication, division, plus and minus look-alikes.
QString normalizeWithoutComment(const QString &input)
{
    QString text = replaceLookalikeUnitCharacters(input);
    text.replace(u'\'', Glyph::prime);
    text.replace(u'"', Glyph::doublePrime);
    // The mathematical pi letters lie outside the BMP: italic, bold italic,
    // sans-serif bold and sans-serif bold italic.
    static const char32_t piLetters[] = {U'\U0001D6D1', U'\U0001D70B', U'\U0001D745', U'\U0001D7B9'};
    // Each of these letters takes two UTF-16 units, so it has to be replaced as a string; the loop
    // below looks at one unit at a time and would never recognise it.
    for (char32_t pi : piLetters)
        text.replace(QString::fromUcs4(&pi, 1), QStringLiteral(u"\u03C0"));
    text = replaceRootAndSumWords(text);
    // Division signs become "/" here, the big solidus included, whereas the normalisation of
    // definition lines writes the big solidus. The two are therefore not interchangeable.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (isMultiplicationSign(ch, true))
            text[i] = QChar(Glyph::multiplicationSign);
        else if (isDivisionSign(ch) || ch == Glyph::bigSolidus)
            text[i] = QChar(u'/');
        else if (isFullwidthPlusSign(ch))
            text[i] = QChar(u'+');
        else if (isMinusSign(ch))
            text[i] = QChar(Glyph::minusSign);
    }
    return text;
}

} // namespace

QString normalizeInsertedText(const QString &text)
{
    return rewriteBeforeComment(text, normalizeWithoutComment);
}

QString superscriptDigits(const QString &text)
{
    const QString &digits = superscriptDigitString();
    QString out = text;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar ch = out.at(i);
        // The range is tested by hand because QChar::isDigit also accepts digits of other scripts,
        // whose codes would index past the ten superscripts.
        if (ch >= u'0' && ch <= u'9')
            out[i] = digits.at(ch.unicode() - u'0');
    }
    return out;
}

QString formatFormulaForDisplay(const QString &text)
{
    // Only plain digits count as an exponent, bare or in parentheses; "x^(n+1)" keeps its caret.
    static const QRegularExpression exponent(QStringLiteral("\\^(?:\\(([0-9]+)\\)|([0-9]+))"));
    static const QRegularExpression spacedOperator(QStringLiteral(u"\\s*([=+\\-\u2212\u00B7\u00D7/*])\\s*"));

    // Matches are found on the text passed in and replaced from the last to
    // the first, so each replacement lands at its own match.
    QString result = text;
    QList<QRegularExpressionMatch> found;
    for (auto it = exponent.globalMatch(text); it.hasNext();)
        found.append(it.next());
    for (qsizetype k = found.size() - 1; k >= 0; --k) {
        const QRegularExpressionMatch &match = found.at(k);
        // Exactly one of the two groups holds digits: the first for "^(12)", the second for "^2".
        const QString digits = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        result.replace(match.capturedStart(), match.capturedLength(), superscriptDigits(digits));
    }
    // The pattern takes in the blanks already around an operator, so "a+b" and "a  +  b" both come
    // out as "a + b".
    result.replace(spacedOperator, QStringLiteral(" \\1 "));
    return result;
}

// ---- insertion rules of the window's commands ----------------------------

namespace {

// A character an expression may start with.
bool startsExpression(QChar ch, bool autoAns)
{
    static const QString starters = QStringLiteral(u"_$\u2211\u221A\u221B~#(?[{");
    if (ch.isDigit() || starters.contains(ch) || isMinusSign(ch) || ch.category() == QChar::Symbol_Currency)
        return true;
    // Unicode classes the two ordinal indicators as letters, so they have to be excluded by name.
    if (ch.isLetter())
        return ch != u'\u00AA' && ch != u'\u00BA';
    // Minus signs were accepted above whatever autoAns says, which is why they are absent from the
    // operators below.
    if (!autoAns)
        return false;
    // With AutoAns a leading binary operator takes ans before it.
    static const QString operators = QStringLiteral(u"+/\u00B7\u00D7!^");
    return operators.contains(ch) || isFullwidthPlusSign(ch) || isDivisionSign(ch)
           || isMultiplicationSign(ch, true);
}

} // namespace

bool passesInsertionStartGuard(const QString &prefix, const QString &text, bool adjustments, bool autoAns)
{
    if (!adjustments || !prefix.trimmed().isEmpty())
        return true;
    // Only the first non-blank character is judged: "^2" passes with autoAns and is refused
    // without it, and what follows the "^" is not looked at.
    for (QChar ch : text)
        if (!ch.isSpace())
            return startsExpression(ch, autoAns);
    return true;
}

QString selectionToEditorText(const QString &text)
{
    QString lines = text;
    // Qt's text cursors separate the paragraphs of a selection with U+2029, which the split on
    // line feeds would miss.
    lines.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const QStringList parts = lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    // The expression lines, joined.
    QStringList expressions;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        // Skipping result lines turns "1+2", "= 3", "4*5" into "1+2 4*5".
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('=')))
            expressions.append(trimmed);
    }
    if (!expressions.isEmpty())
        return expressions.join(QLatin1Char(' '));

    // Only result lines: the first one's value.
    for (const QString &part : parts) {
        // Every non-blank line left here starts with "=". A bare "=" has no value and is passed
        // over for the next line, so "=" followed by "= 3" gives "3".
        QString trimmed = part.trimmed();
        if (trimmed.startsWith(QLatin1Char('=')))
            trimmed = trimmed.mid(1).trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return text.trimmed();
}

int typedKeyCode(QChar ch)
{
    static const QString operatorKeys = QStringLiteral("!%()*+,-./^");
    // Qt's key codes for these ASCII characters equal their character codes, so no table is
    // needed.
    if (operatorKeys.contains(ch) || ch.isDigit())
        return ch.unicode();
    return Qt::Key_unknown;
}

QString withDisplayRadix(const QString &value, QChar radix)
{
    QString text = value;
    text.replace(QLatin1Char('.'), radix);
    return text;
}

bool insertsFunctionNameVerbatim(const QString &name)
{
    return name == QLatin1String("sqrt") || name == QLatin1String("summation");
}

bool isHistoryRemovalValid(HistoryRemoval kind, int index, int size)
{
    switch (kind) {
    case HistoryRemoval::At:
        return index >= 0 && index < size;
    case HistoryRemoval::Above:
        // The first entry has nothing before it, and for Below the last has nothing after it. With
        // 5 entries Above is valid for 1 to 4 and Below for 0 to 3.
        return size > 0 && index > 0 && index < size;
    case HistoryRemoval::Below:
        return size > 0 && index >= 0 && index < size - 1;
    }
    return false;
}

int editedIndexAfterRemoval(HistoryRemoval kind, int index, int edited)
{
    if (edited < 0)
        return -1;
    // Above and Below leave the entry at index itself in place. With 5 entries and index 2, an
    // edited entry 4 moves to 3 for At and to 2 for Above, and is gone for Below; an edited entry
    // 2 is gone for At, moves to 0 for Above and stays at 2 for Below.
    switch (kind) {
    case HistoryRemoval::At:
        if (edited == index)
            return -1;
        return edited > index ? edited - 1 : edited;
    case HistoryRemoval::Above:
        return edited < index ? -1 : edited - index;
    case HistoryRemoval::Below:
        return edited > index ? -1 : edited;
    }
    return edited;
}
