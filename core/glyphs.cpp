// Glyphs: the superscript digit table and the superscript tests.
#include "glyphs.h"

const QString &superscriptDigitString()
{
    using namespace Glyph;
    static const char16_t table[10] = {superscriptZero, superscriptOne,  superscriptTwo,   superscriptThree,
                                       superscriptFour, superscriptFive, superscriptSix,   superscriptSeven,
                                       superscriptEight, superscriptNine};
    static const QString digits = QString::fromUtf16(table, 10);
    return digits;
}

QChar superscriptDigit(int d)
{
    Q_ASSERT(d >= 0 && d <= 9);
    return superscriptDigitString().at(d);
}

int superscriptDigitValue(QChar ch)
{
    return int(superscriptDigitString().indexOf(ch));
}

bool isSuperscriptDigit(QChar ch)
{
    return superscriptDigitValue(ch) >= 0;
}

bool isSuperscriptPlusOrMinus(QChar ch)
{
    return ch == Glyph::superscriptPlus || ch == Glyph::superscriptMinus;
}

bool isSuperscriptCharacter(QChar ch)
{
    return isSuperscriptDigit(ch) || isSuperscriptPlusOrMinus(ch);
}

bool isSuperscriptRangeCharacter(QChar ch)
{
    return ch == Glyph::superscriptOne || ch == Glyph::superscriptTwo || ch == Glyph::superscriptThree
        || (ch >= QChar(Glyph::superscriptZero) && ch <= QChar(Glyph::superscriptMinus));
}
