// Conversion between a real value and the bit pattern of an IEEE 754 binary
// interchange format of any width up to 256 bits.
//
// The caller chooses the number of exponent bits E (0 < E < 256), the number
// of stored significand bits S (0 < S < 256) and optionally the exponent bias
// (by default 2^(E-1) - 1). The pattern is an ordinary non-negative integer
// laid out from the top: the sign bit at position E + S, the biased exponent
// in bits S .. E+S-1 and the significand without its implicit leading 1 in
// bits 0 .. S-1. Patterns live in one 256-bit two's complement word, so bits
// at positions 256 and above are lost, and with E + S = 255 a set sign bit
// makes the integer negative.
//
// Invalid widths or biases give NaN with NoNumberError; infinities and NaNs
// decode to NaN with NoNumberError; a pattern that does not fit 256 bits gives
// NumberErrorOutOfLogicRange.
#pragma once

#include "realnumber.h"

namespace RealMath {

// The bit pattern of x, rounded to the format half to even; values beyond the
// largest finite number become infinity, NaN becomes the all-ones pattern
// (without the sign).
RealNumber encodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits, const RealNumber &bias);
RealNumber encodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits);

// The value of the bit pattern x (its integer part is used).
RealNumber decodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits, const RealNumber &bias);
RealNumber decodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits);

} // namespace RealMath
