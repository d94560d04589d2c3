#include "lookalike.h"

#include "glyphs.h"

namespace {

struct LookalikeOperator
{
    char16_t character;
    char16_t operatorCharacter;
    // The editor's sign classes (minus, multiplication, full-width plus)
    // take this character too.
    bool editorSign;
};

constexpr char16_t times = Glyph::multiplicationSign;
constexpr char16_t minus = Glyph::minusSign;

constexpr LookalikeOperator lookalikeOperators[] = {
    {Glyph::dotOperator, times, false},
    {u'\u2219', times, true},  // bullet operator
    {u'\u2022', times, false}, // bullet
    {u'\u2217', times, true},  // asterisk operator
    {u'\u2715', times, true},  // multiplication x
    {u'\u2716', times, true},  // heavy multiplication x
    {u'\u2A09', times, true},  // n-ary times operator
    {u'\u2A2F', times, true},  // vector or cross product
    {u'\u2010', minus, true},  // hyphen
    {u'\u2011', minus, true},  // non-breaking hyphen
    {u'\u2012', minus, false}, // figure dash
    {u'\u2013', minus, true},  // en dash
    {u'\u2014', minus, true},  // em dash
    {u'\u2015', minus, true},  // horizontal bar
    {u'\u2043', minus, true},  // hyphen bullet
    {u'\uFE63', minus, true},  // small hyphen-minus
    {u'\uFF0D', minus, true},  // full-width hyphen-minus
    {Glyph::divisionSlash, u'/', false},
    {Glyph::fullwidthPlus, u'+', true},
};

} // namespace

QString replaceLookalikeUnitCharacters(QString text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case Glyph::ohmSign: c = QChar(Glyph::greekCapitalOmega); break;
        case Glyph::greekSmallMu: c = QChar(Glyph::microSign); break;
        case Glyph::masculineOrdinal:
        case Glyph::ringAbove: c = QChar(Glyph::degreeSign); break;
        default: break;
        }
    }
    return text;
}

QChar lookalikeOperator(QChar ch, bool editorSignsOnly)
{
    for (const LookalikeOperator &row : lookalikeOperators) {
        if (row.character == ch.unicode())
            return (editorSignsOnly && !row.editorSign) ? QChar() : QChar(row.operatorCharacter);
    }
    return QChar();
}

QString replaceLookalikeOperatorCharacters(QString text)
{
    for (QChar &c : text) {
        // Every look-alike lies above the ASCII range.
        if (c.unicode() < 0x80)
            continue;
        const QChar op = lookalikeOperator(c);
        if (!op.isNull())
            c = op;
    }
    return text;
}

bool isFullwidthPlusSign(QChar ch)
{
    return lookalikeOperator(ch, true) == u'+';
}

bool isDivisionSign(QChar ch)
{
    return ch == u'/' || ch == Glyph::divisionSign;
}

bool isMinusSign(QChar ch)
{
    return ch == u'-' || ch == Glyph::minusSign || lookalikeOperator(ch, true) == QChar(Glyph::minusSign);
}

bool isMultiplicationSign(QChar ch, bool excludeMiddleDot)
{
    if (ch == Glyph::middleDot)
        return !excludeMiddleDot;
    return ch == u'*' || lookalikeOperator(ch, true) == QChar(Glyph::multiplicationSign);
}
