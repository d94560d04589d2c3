// A scoped fixture for the angle mode and the complex-number switch: the
// settings record's fields and the engine's own switch are set together for
// one check and the previous values come back when the fixture goes.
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
