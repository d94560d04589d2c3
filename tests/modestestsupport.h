// Scoped fixtures for the settings that change how lines read: the angle mode
// and the complex-number switch of the settings record, which the contexts
// made from the record carry, and the number-format style with the radix
// character. Each puts the previous values back when it goes.
#pragma once

#include "settings.h"

class Modes
{
public:
    Modes(char angleMode, bool complexOn)
        : m_angle(Settings::instance()->angleMode)
        , m_complexSetting(Settings::instance()->complexNumbers)
    {
        Settings::instance()->angleMode = angleMode;
        Settings::instance()->complexNumbers = complexOn;
    }
    ~Modes()
    {
        Settings::instance()->angleMode = m_angle;
        Settings::instance()->complexNumbers = m_complexSetting;
    }
    Modes(const Modes &) = delete;
    Modes &operator=(const Modes &) = delete;

private:
    char m_angle;
    bool m_complexSetting;
};

// Restores the number-format style and radix after a check.
struct StyleGuard {
    int style = Settings::instance()->numberFormatStyle;
    bool integerOnly = Settings::instance()->digitGroupingIntegerPartOnly;
    char radix = Settings::storedRadixCharacter();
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
