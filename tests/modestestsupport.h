// Scoped fixtures for the settings that change how lines read: the angle mode
// and the complex-number switch (the settings record's fields and the
// engine's own switch are set together), and the number-format style with the
// radix character. Each puts the previous values back when it goes.
#pragma once

#include "quantitymath.h"
#include "settings.h"

class Modes
{
public:
    Modes(char angleMode, bool complexOn)
        : m_angle(Settings::instance()->angleMode)
        , m_complex(QuantityMath::complexNumbersEnabled)
        , m_complexSetting(Settings::instance()->complexNumbers)
    {
        Settings::instance()->angleMode = angleMode;
        Settings::instance()->complexNumbers = complexOn;
        QuantityMath::complexNumbersEnabled = complexOn ? 1 : 0;
    }
    ~Modes()
    {
        Settings::instance()->angleMode = m_angle;
        Settings::instance()->complexNumbers = m_complexSetting;
        QuantityMath::complexNumbersEnabled = m_complex;
    }
    Modes(const Modes &) = delete;
    Modes &operator=(const Modes &) = delete;

private:
    char m_angle;
    unsigned char m_complex;
    bool m_complexSetting;
};

// Restores the number-format style and radix after a check.
struct StyleGuard {
    int style = Settings::instance()->numberFormatStyle;
    bool integerOnly = Settings::instance()->digitGroupingIntegerPartOnly;
    char radix = Settings::isRadixCharacterBoth() ? '*' : Settings::isRadixCharacterAutomatic() ? 0 : Settings::radixCharacter();
    ~StyleGuard()
    {
        Settings::instance()->numberFormatStyle = style;
        Settings::instance()->applyNumberFormatStyle();
        Settings::instance()->digitGroupingIntegerPartOnly = integerOnly;
        Settings::setRadixCharacter(radix);
    }
};

inline void useStyle(int style)
{
    Settings::instance()->numberFormatStyle = style;
    Settings::instance()->applyNumberFormatStyle();
}
