#include "insertedtext.h"

#include "glyphs.h"
#include "lookalike.h"
#include "textrewrites.h"

#include <QRegularExpression>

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
    for (char32_t pi : piLetters)
        text.replace(QString::fromUcs4(&pi, 1), QStringLiteral(u"\u03C0"));
    text = replaceRootAndSumWords(text);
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
        if (ch >= u'0' && ch <= u'9')
            out[i] = digits.at(ch.unicode() - u'0');
    }
    return out;
}

QString formatFormulaForDisplay(const QString &text)
{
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
        const QString digits = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
        result.replace(match.capturedStart(), match.capturedLength(), superscriptDigits(digits));
    }
    result.replace(spacedOperator, QStringLiteral(" \\1 "));
    return result;
}
