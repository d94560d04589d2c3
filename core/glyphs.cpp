// Glyphs: the superscript digit table and the superscript tests.
#include "glyphs.h"

const QString &superscriptDigitString()
{
    using namespace Glyph;
    // The index is the digit's value, which superscriptDigit relies on; ¹, ² and ³ lie in Latin-1,
    // apart from the others, so adding d to ⁰ would not do.
    static const char16_t table[10] = {superscriptZero, superscriptOne,  superscriptTwo,   superscriptThree,
                                       superscriptFour, superscriptFive, superscriptSix,   superscriptSeven,
                                       superscriptEight, superscriptNine};
    // The explicit length is needed because the table has no terminating null.
    static const QString digits = QString::fromUtf16(table, 10);
    return digits;
}

QChar superscriptDigit(int d)
{
    // Checked in debug builds only, so callers must keep d in range.
    Q_ASSERT(d >= 0 && d <= 9);
    return superscriptDigitString().at(d);
}

int superscriptDigitValue(QChar ch)
{
    using namespace Glyph;
    static_assert(superscriptNine - superscriptFour == 5, "four to nine are consecutive");
    switch (ch.unicode()) {
    case superscriptZero:
        return 0;
    case superscriptOne:
        return 1;
    case superscriptTwo:
        return 2;
    case superscriptThree:
        return 3;
    default:
        break;
    }
    const char16_t c = ch.unicode();
    // ⁷ (U+2077) is 3 past ⁴ and gives 3 + 4 = 7; ⁺, just above ⁹, gives -1.
    return c >= superscriptFour && c <= superscriptNine ? int(c - superscriptFour) + 4 : -1;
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
    // ¹, ² and ³ lie outside the range and need their own tests; U+2071 passes here, though
    // isSuperscriptCharacter refuses it.
    return ch == Glyph::superscriptOne || ch == Glyph::superscriptTwo || ch == Glyph::superscriptThree
        || (ch >= QChar(Glyph::superscriptZero) && ch <= QChar(Glyph::superscriptMinus));
}
