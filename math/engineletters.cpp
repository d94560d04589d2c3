#include "engineletters.h"

#include "dfconv.h"

#include <atomic>

namespace {
char roundingLetter = 'a';
char exponentStyleLetter = 's';
// Read by the scanner on other threads too (see the header).
std::atomic<char> radixCharacterByte{0};
} // namespace

char resultRoundingLetter()
{
    return roundingLetter;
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

bool setResultRoundingLetter(char letter)
{
    const int mode = engineRoundingModeForLetter(letter);
    if (mode < 0)
        return false;
    roundingLetter = letter;
    dfconv_set_rounding_mode(static_cast<uint32_t>(mode));
    return true;
}

char unitExponentStyleLetter()
{
    return exponentStyleLetter;
}

void setUnitExponentStyleLetter(char letter)
{
    exponentStyleLetter = letter;
}

char storedRadixCharacter()
{
    return radixCharacterByte.load(std::memory_order_relaxed);
}

void setStoredRadixCharacter(char radix)
{
    radixCharacterByte.store((radix == ',' || radix == '.' || radix == '*') ? radix : 0, std::memory_order_relaxed);
}
