// The setters of the engine context and the output rounding mode of its
// rounding letter.
#include "enginecontext.h"

#include "dfconv.h"

void EngineContext::setImaginaryUnit(char16_t c)
{
    imaginaryUnit = (c == u'j' || c == u'J') ? 'j' : 'i';
}

void EngineContext::setAngleUnit(char c)
{
    switch (c) {
    case 'd':
    case 'g':
    case 'r':
    case 't':
    case 'v':
        angleUnit = c;
        break;
    default:
        angleUnit = 'r';
        break;
    }
}

bool EngineContext::setRounding(char letter)
{
    if (engineRoundingModeForLetter(letter) < 0)
        return false;
    rounding = letter;
    return true;
}

bool EngineContext::setUnitExponentStyle(char letter)
{
    if (letter != 's' && letter != 'f')
        return false;
    unitExponentStyle = letter;
    return true;
}

void EngineContext::setRadixCharacter(char radix)
{
    radixCharacter = (radix == ',' || radix == '.' || radix == '*') ? radix : 0;
}

int32_t EngineContext::outputRoundingMode() const
{
    const int mode = engineRoundingModeForLetter(rounding);
    // A letter set past the setter rounds as the default does.
    return mode < 0 ? DFCONV_ROUND_HALF_AWAY : mode;
}

int engineRoundingModeForLetter(char letter)
{
    // The engine numbers its modes differently from the letters' menu order;
    // half away from zero (the default letter) is the engine's mode 1.
    switch (letter) {
    case 'e':
        return DFCONV_ROUND_HALF_EVEN;
    case 'a':
        return DFCONV_ROUND_HALF_AWAY;
    case 'z':
        return DFCONV_ROUND_TOWARD_ZERO;
    case 'p':
        return DFCONV_ROUND_TOWARD_PLUS_INF;
    case 'm':
        return DFCONV_ROUND_TOWARD_MINUS_INF;
    default:
        return -1;
    }
}
