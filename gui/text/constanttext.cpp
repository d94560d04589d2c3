#include "constanttext.h"

#include "glyphs.h"
#include "scriptedtext.h"

#include <QLatin1String>

#include <algorithm>

namespace {

// The catalogue's value texts of the two constants inserted by symbol.
constexpr QStringView PiValue = u"3.14159265358979323846264338327950288419716939937511";
constexpr QStringView EulerValue = u"2.71828182845904523536028747135266249775724709369996";
// The domain code of the mathematical constants.
constexpr int MathematicsDomain = 1;
// The longest symbol that is spelled in ASCII, in UTF-16 units.
constexpr qsizetype LongestSymbol = 8;

// The ASCII name of a Greek letter (or of h-bar) that the catalogue's
// symbols use; empty for any other character.
QLatin1String greekLetterName(char16_t c)
{
    switch (c) {
    case 0x03B1: return QLatin1String("alpha");
    case 0x03B3: return QLatin1String("gamma");
    case 0x03B5: return QLatin1String("epsilon");
    case 0x03BC:
    case 0x00B5: return QLatin1String("mu");
    case 0x03C0: return QLatin1String("pi");
    case 0x03C3: return QLatin1String("sigma");
    case 0x03C6:
    case 0x03D5: return QLatin1String("phi");
    case 0x03A6: return QLatin1String("Phi");
    case 0x0127: return QLatin1String("hbar");
    default: return QLatin1String();
    }
}

// Symbols the catalogue writes shorter than they are usually typed.
struct SymbolAlias {
    QStringView symbol;
    QLatin1String spelling;
};
const SymbolAlias SymbolAliases[] = {
    {u"k", QLatin1String("k_B")},
};

// The symbol at the end of the name: the text in its last parentheses
// (ASCII or full-width) up to a comma; empty when there is none or it is
// longer than a symbol or holds white space.
QString nameSymbol(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (!trimmed.endsWith(u')') && !trimmed.endsWith(u'\uFF09'))
        return QString();
    const qsizetype open = std::max(trimmed.lastIndexOf(u'('), trimmed.lastIndexOf(u'\uFF08'));
    if (open < 0)
        return QString();
    QString symbol = trimmed.mid(open + 1, trimmed.size() - open - 2);
    // Latin, Arabic, full-width and ideographic commas.
    const auto comma = std::find_if(symbol.cbegin(), symbol.cend(), [](QChar c) {
        return c == u',' || c == u'\u060C' || c == u'\uFF0C' || c == u'\u3001';
    });
    symbol.truncate(comma - symbol.cbegin());
    symbol = symbol.trimmed();
    if (symbol.isEmpty() || symbol.size() > LongestSymbol
        || std::any_of(symbol.cbegin(), symbol.cend(), [](QChar c) { return c.isSpace(); }))
        return QString();
    return symbol;
}

// The symbol spelled in ASCII; empty when a character has no spelling.
QString asciiSymbol(const QString &symbol)
{
    QString ascii;
    int placement = ScriptCharacter::Ordinary;
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        const ScriptCharacter d = decomposeScriptCharacter(symbol.at(i));
        int kind = d.kind;
        QString piece;
        const char16_t base = d.base.unicode();
        if (base == Glyph::minusSign)
            piece = QStringLiteral("-");
        else if (base == 0x00B7)
            piece = QStringLiteral("*");
        else if (base == 0x221E && i > 0) {
            // "R∞": infinity stands as the index of what it follows.
            piece = QStringLiteral("inf");
            kind = ScriptCharacter::Subscript;
        } else if (base > 0x20 && base < 0x7F)
            piece = QString(d.base);
        else
            piece = greekLetterName(base);
        if (piece.isEmpty())
            return QString();
        // A run of raised or lowered characters opens with its mark.
        if (kind != placement && kind != ScriptCharacter::Ordinary)
            ascii += kind == ScriptCharacter::Superscript ? u'^' : u'_';
        placement = kind;
        ascii += piece;
    }
    return ascii;
}

} // namespace

QString constantInsertText(const Constants::Constant &constant)
{
    const QString unit = constantUnitText(constant);
    if (unit.isEmpty()) {
        if (constant.domain == MathematicsDomain && constant.value == PiValue)
            return QStringLiteral(u"\u03C0");
        if (constant.domain == MathematicsDomain && constant.value == EulerValue)
            return QStringLiteral("e");
        return constant.value;
    }
    return QStringLiteral(u"%1\u00A0[%2]").arg(constant.value, unit);
}

QString constantUnitText(const Constants::Constant &constant)
{
    return constant.unit;
}

QStringList constantSymbolSpellings(const QString &name)
{
    const QString symbol = nameSymbol(name);
    if (symbol.isEmpty())
        return {};
    QStringList spellings;
    const QString ascii = asciiSymbol(symbol);
    if (!ascii.isEmpty() && ascii != symbol)
        spellings.append(ascii);
    for (const SymbolAlias &alias : SymbolAliases)
        if (symbol == alias.symbol)
            spellings.append(alias.spelling);
    return spellings;
}
