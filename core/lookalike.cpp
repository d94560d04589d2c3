#include "lookalike.h"

namespace {

struct LookalikeOperator
{
    char16_t character;
    char16_t operatorCharacter;
    // The editor's sign classes (minus, multiplication, full-width plus)
    // take this character too.
    bool editorSign;
};

constexpr char16_t times = u'\u00D7';
constexpr char16_t minus = u'\u2212';

constexpr LookalikeOperator lookalikeOperators[] = {
    {u'\u22C5', times, false}, // dot operator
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
    {u'\u2215', u'/', false},  // division slash
    {u'\uFF0B', u'+', true},   // full-width plus sign
};

} // namespace

QString replaceLookalikeUnitCharacters(QString text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case 0x2126: c = QChar(0x03A9); break;
        case 0x03BC: c = QChar(0x00B5); break;
        case 0x00BA:
        case 0x02DA: c = QChar(0x00B0); break;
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
