// Number-format styles and the process-wide radix character.
#include "settings.h"

#include <QLocale>

#include <iterator>

namespace {

// The radix character of the menu as it is stored (0, '.', ',' or '*'); the
// settings layer's own, set where the settings load and by the menu.
char radixCharacterByte = 0;

// What each style writes, in style order: its radix character, the
// character between digit groups (0 for none) and whether the fraction is
// grouped too. Style 15 also groups the integer part the Indian way.
struct StyleTraits {
    char radix;
    char groupSeparator;
    bool fractionGrouped;
};

constexpr StyleTraits styleTraits[] = {
    {'.', 0, false},    // 1   1234567.12345
    {',', 0, false},    // 2   1234567,12345
    {'.', ' ', true},   // 3   1 234 567.123 45
    {',', ' ', true},   // 4   1 234 567,123 45
    {'.', ',', false},  // 5   1,234,567.12345
    {'.', ',', true},   // 6   1,234,567.123,45
    {',', '.', false},  // 7   1.234.567,12345
    {',', '.', true},   // 8   1.234.567,123.45
    {'.', ' ', false},  // 9   1 234 567.12345
    {',', ' ', false},  // 10  1 234 567,12345
    {'.', '_', false},  // 11  1_234_567.12345
    {'.', '_', true},   // 12  1_234_567.123_45
    {',', '_', false},  // 13  1_234_567,12345
    {',', '_', true},   // 14  1_234_567,123_45
    {'.', ',', false},  // 15  12,34,567.12345
};
static_assert(std::size(styleTraits) == std::size_t(Settings::LastNumberFormatStyle));

// A value outside the styles answers like the ungrouped full-stop style.
const StyleTraits &traitsOf(int style)
{
    static constexpr StyleTraits outside{'.', 0, false};
    if (style < Settings::FirstNumberFormatStyle || style > Settings::LastNumberFormatStyle)
        return outside;
    return styleTraits[style - Settings::FirstNumberFormatStyle];
}

} // namespace

void Settings::applyNumberFormatStyle()
{
    setRadixCharacter(radixCharacterForStyle());
    digitGrouping = 0;
    digitGroupingIntegerPartOnly = !traitsOf(numberFormatStyle).fractionGrouped;
}

char Settings::radixCharacterForStyle() const
{
    return radixCharacterOfStyle(numberFormatStyle);
}

char Settings::radixCharacterOfStyle(int style)
{
    return traitsOf(style).radix;
}

QString Settings::groupSeparatorForStyle() const
{
    return groupSeparatorOfStyle(numberFormatStyle);
}

QString Settings::groupSeparatorOfStyle(int style)
{
    const char separator = traitsOf(style).groupSeparator;
    return separator ? QString(QLatin1Char(separator)) : QString();
}

bool Settings::numberFormatStyleHasGrouping() const
{
    return numberFormatStyle != PlainDot && numberFormatStyle != PlainComma;
}

bool Settings::isIndianGroupingStyle() const
{
    return numberFormatStyle == IndianCommaDot;
}

char Settings::storedRadixCharacter()
{
    return radixCharacterByte;
}

bool Settings::isRadixCharacterAutomatic()
{
    return storedRadixCharacter() == 0;
}

bool Settings::isRadixCharacterBoth()
{
    return storedRadixCharacter() == '*';
}

char Settings::radixCharacter()
{
    return radixCharacterFor(storedRadixCharacter());
}

char Settings::radixCharacterFor(char stored)
{
    if (stored != 0 && stored != '*')
        return stored;
    const QString point = QLocale().decimalPoint();
    // Some locales write their decimal point outside Latin-1 (the Arabic
    // decimal separator, for one); a NUL radix would end up in every number
    // shown, so those fall back to the full stop.
    const char latin1 = point.isEmpty() ? '\0' : point.at(0).toLatin1();
    return latin1 ? latin1 : '.';
}

void Settings::setRadixCharacter(char radix)
{
    radixCharacterByte = (radix == ',' || radix == '.' || radix == '*') ? radix : 0;
}
