// Number-format styles and the process-wide radix character.
#include "settings.h"

#include <QLocale>

#include "engineletters.h"

namespace {

bool styleUsesCommaRadix(int style)
{
    switch (style) {
    case Settings::PlainComma:
    case Settings::SpaceCommaGroupedFraction:
    case Settings::DotComma:
    case Settings::DotCommaGroupedFraction:
    case Settings::SpaceComma:
    case Settings::UnderscoreComma:
    case Settings::UnderscoreCommaGroupedFraction:
        return true;
    default:
        return false;
    }
}

bool styleGroupsFraction(int style)
{
    switch (style) {
    case Settings::SpaceDotGroupedFraction:
    case Settings::SpaceCommaGroupedFraction:
    case Settings::CommaDotGroupedFraction:
    case Settings::DotCommaGroupedFraction:
    case Settings::UnderscoreDotGroupedFraction:
    case Settings::UnderscoreCommaGroupedFraction:
        return true;
    default:
        return false;
    }
}

} // namespace

void Settings::applyNumberFormatStyle()
{
    setRadixCharacter(radixCharacterForStyle());
    digitGrouping = 0;
    digitGroupingIntegerPartOnly = !styleGroupsFraction(numberFormatStyle);
}

char Settings::radixCharacterForStyle() const
{
    return styleUsesCommaRadix(numberFormatStyle) ? ',' : '.';
}

QString Settings::groupSeparatorForStyle() const
{
    switch (numberFormatStyle) {
    case SpaceDotGroupedFraction:
    case SpaceCommaGroupedFraction:
    case SpaceDot:
    case SpaceComma:
        return QStringLiteral(" ");
    case CommaDot:
    case CommaDotGroupedFraction:
    case IndianCommaDot:
        return QStringLiteral(",");
    case DotComma:
    case DotCommaGroupedFraction:
        return QStringLiteral(".");
    case UnderscoreDot:
    case UnderscoreDotGroupedFraction:
    case UnderscoreComma:
    case UnderscoreCommaGroupedFraction:
        return QStringLiteral("_");
    default:
        return QString();
    }
}

bool Settings::numberFormatStyleHasGrouping() const
{
    return numberFormatStyle != PlainDot && numberFormatStyle != PlainComma;
}

bool Settings::isIndianGroupingStyle() const
{
    return numberFormatStyle == IndianCommaDot;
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
    const char stored = storedRadixCharacter();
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
    setStoredRadixCharacter(radix);
}
