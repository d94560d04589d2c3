// IEEE 754 binary formats of any width.

#include "realmath_ieee754.h"

#include "realmath.h"

namespace {

bool validWidth(const RealNumber &bits)
{
    return bits.isInteger() && bits > RealNumber(0) && bits < RealNumber(256);
}

bool validParameters(const RealNumber &e, const RealNumber &s, const RealNumber &bias)
{
    return validWidth(e) && validWidth(s) && bias.isInteger();
}

RealNumber powerOfTwo(const RealNumber &n)
{
    return RealMath::raise(RealNumber(2), n);
}

RealNumber standardBias(const RealNumber &exponentBits)
{
    return powerOfTwo(exponentBits - RealNumber(1)) - RealNumber(1);
}

// a / 2^c, for a > 0 and an integer c; 2^|c| is an exact integer as long as
// it fits the 81 digits, which covers every exponent of the usual formats.
RealNumber scaleDown(const RealNumber &a, const RealNumber &c)
{
    if (!c.isNegative())
        return a / powerOfTwo(c);
    const RealNumber up = powerOfTwo(-c);
    if (!up.isNan())
        return a * up;
    // Next to the smallest numbers of the range 2^-c alone overflows, though
    // the scaled value lies between 1 and 2: scale in two steps.
    const RealNumber split(64);
    return a * powerOfTwo(-c - split) * powerOfTwo(split);
}

} // namespace

namespace RealMath {

RealNumber encodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits, const RealNumber &bias)
{
    if (!validParameters(exponentBits, significandBits, bias))
        return RealNumber::nan(NoNumberError);

    const RealNumber zero(0), one(1), two(2);
    const RealNumber &S = significandBits;
    const RealNumber significandScale = powerOfTwo(S);              // 2^S
    const RealNumber allOnesExponent = powerOfTwo(exponentBits) - one; // 2^E - 1
    const RealNumber emin = one - bias;
    const RealNumber emax = allOnesExponent - one - bias;

    auto assemble = [&](bool negative, const RealNumber &exponentField,
                        const RealNumber &fraction) {
        RealNumber pattern = (exponentField << S) | fraction;
        if (negative)
            pattern = (one << (exponentBits + S)) | pattern;
        return pattern;
    };

    if (x.isNan())
        return assemble(false, allOnesExponent, significandScale - one);
    if (x.isZero())
        return zero;

    const bool negative = x.isNegative();
    const RealNumber a = abs(x);

    // The binade: c = floor(log2 a), so that 1 <= a / 2^c < 2. The logarithm
    // may land one off next to a power of two; the mantissa test settles it.
    RealNumber c = floor(lb(a));
    // Far outside the format the outcome is known (infinity or a zero) before
    // a is scaled: for the extreme values of the number range 2^-c itself
    // would leave the exponent range.
    if (c > emax + two)
        return assemble(negative, allOnesExponent, zero);
    if (c < emin - S - two)
        return assemble(negative, zero, zero);
    RealNumber m = scaleDown(a, c);
    for (int step = 0; step < 2 && !m.isNan(); ++step) {
        if (m >= two) {
            c += one;
            m = scaleDown(a, c);
        } else if (m < one) {
            c -= one;
            m = scaleDown(a, c);
        }
    }
    if (m.isNan() || c.isNan())
        return m.isNan() ? m : c;

    if (c > emax) // at least 2^(emax + 1): infinity, sign kept
        return assemble(negative, allOnesExponent, zero);

    if (c < emin) {
        // A subnormal: the significand is a / 2^emin scaled by 2^S. When
        // a < 2^(emin - S - 1) it rounds to zero whatever its digits.
        const RealNumber shift = emin - c;
        if (shift > S + one)
            return assemble(negative, zero, zero);
        m = m / powerOfTwo(shift);
        c = emin;
    }

    // The significand rounded half to even; k is its integer part (0, 1 or 2).
    const RealNumber n = round(m * significandScale, 0);
    RealNumber fraction = n;
    RealNumber exponentField;
    if (n < significandScale) {
        exponentField = zero; // subnormal, or rounded to zero
    } else if (n < two * significandScale) {
        fraction = n - significandScale;
        exponentField = c + bias;
    } else {
        // The rounding carried into the next binade.
        c += one;
        fraction = zero;
        exponentField = c > emax ? allOnesExponent : c + bias;
    }
    return assemble(negative, exponentField, fraction);
}

RealNumber encodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits)
{
    return encodeIeee754(x, exponentBits, significandBits, standardBias(exponentBits));
}

RealNumber decodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits, const RealNumber &bias)
{
    if (x.isNan() || !validParameters(exponentBits, significandBits, bias))
        return RealNumber::nan(NoNumberError);

    const RealNumber one(1);
    const RealNumber &S = significandBits;
    const RealNumber bits = integer(x);

    // A pattern beyond 256 bits fails in the shifts and masks with
    // NumberErrorOutOfLogicRange; the shifted words are tested before masking,
    // since a mask of a NaN would report no code.
    const RealNumber signWord = bits >> (exponentBits + S);
    if (signWord.isNan())
        return signWord;
    const RealNumber exponentWord = bits >> S;
    if (exponentWord.isNan())
        return exponentWord;
    const RealNumber signBit = mask(signWord, one);
    const RealNumber e = mask(exponentWord, exponentBits);
    const RealNumber f = mask(bits, S);
    for (const RealNumber *part : {&signBit, &e, &f}) {
        if (part->isNan())
            return *part;
    }

    const RealNumber q = f * powerOfTwo(-S);
    RealNumber value;
    if (e.isZero()) {
        value = q * powerOfTwo(one - bias);
    } else if ((e - powerOfTwo(exponentBits)) == RealNumber(-1)) {
        return RealNumber::nan(NoNumberError); // infinity or NaN
    } else {
        value = (q + one) * powerOfTwo(e - bias);
    }
    return signBit.isZero() ? value : -value;
}

RealNumber decodeIeee754(const RealNumber &x, const RealNumber &exponentBits,
                         const RealNumber &significandBits)
{
    return decodeIeee754(x, exponentBits, significandBits, standardBias(exponentBits));
}

} // namespace RealMath
