// ComplexMath: elementary functions, real-only wrappers, text forms, parser.
// dfconst.h comes first: its erfc cache has a member named like a Qt keyword
// macro, which the Qt headers below would otherwise rewrite.
#include "dfconst.h"

#include "complexmath.h"

#include <cstring>
#include <vector>

#include "dfelem.h"
#include "glyphs.h"
#include "numberformatting.h"
#include "realmath.h"
#include "realmath_distributions.h"
#include "realmath_ieee754.h"

namespace {

ComplexNumber real(const RealNumber &x)
{
    return ComplexNumber(x, RealNumber(0));
}

// Whether z is real exactly: neither part NaN, the imaginary part zero. The
// elementary functions give such an argument to the real function where it
// has a real value; any other imaginary part, however small, goes through
// the complex formula, which keeps it to its own digits.
bool isExactlyReal(const ComplexNumber &z)
{
    return !z.re.isNan() && !z.im.isNan() && z.im.isZero();
}

// The inverse trigonometric functions drop an imaginary part that is only
// rounding noise of a real argument, so real arguments give real results
// wherever they have them; a complex argument keeps its result's imaginary
// part, however small.
ComplexNumber snapToReal(ComplexNumber z, const ComplexNumber &argument)
{
    if (argument.im.isZero() && z.im.isNearZero())
        z.im = RealNumber(0);
    return z;
}

// f applied to the real parts when every argument is effectively real,
// otherwise NaN with the wrapper's code in both parts.
template <typename F, typename... Args>
ComplexNumber realOnly(NumberError code, F f, const Args &...z)
{
    if (!(z.isEffectivelyReal() && ...))
        return ComplexNumber::nan(code);
    return real(f(z.re...));
}

// The RealMath overloads of three and four arguments, picked by type.
using RealFunction3 = RealNumber (*)(const RealNumber &, const RealNumber &, const RealNumber &);
using RealFunction4 = RealNumber (*)(const RealNumber &, const RealNumber &, const RealNumber &,
                                     const RealNumber &);

// A real power is defined when the base is not negative or the exponent is
// an integer; zero bases keep their own rules in raise().
bool hasRealPower(const ComplexNumber &z, const RealNumber &exponent)
{
    return isExactlyReal(z) && !z.re.isZero()
        && (z.re.isPositive() || exponent.isInteger());
}

// Whether e^(-2|t|) lies beyond the digits kept (|t| > 120), so that tan,
// cot and tanh are +-1 in one part and a multiple of e^(-2|t|) in the other.
bool farFromAxis(const RealNumber &t)
{
    return RealMath::abs(t) > RealNumber(120);
}

// e^(-2|t|), 0 when it falls below the exponent range.
RealNumber decayOf(const RealNumber &t)
{
    const RealNumber decay = RealMath::exp(RealNumber(-2) * RealMath::abs(t));
    return decay.error() == NumberErrorUnderflow ? RealNumber(0) : decay;
}

// Both parts NaN with the code of z's first NaN part.
ComplexNumber nanOf(const ComplexNumber &z)
{
    return ComplexNumber::nan(RealMath::nanOperandCode(z.re, z.im));
}

// Exactly real with a real part above `bound` / with |re| <= bound, below
// 1 / at least 1: the arguments whose result the real function gives.
bool isRealAbove(const ComplexNumber &z, int32_t bound)
{
    return isExactlyReal(z) && z.re > RealNumber(bound);
}

bool isRealWithin(const ComplexNumber &z, int32_t bound)
{
    return isExactlyReal(z) && RealMath::abs(z.re) <= RealNumber(bound);
}

bool isRealBelowOne(const ComplexNumber &z)
{
    return isExactlyReal(z) && RealMath::abs(z.re) < RealNumber(1);
}

bool isRealAtLeastOne(const ComplexNumber &z)
{
    return isExactlyReal(z) && z.re >= RealNumber(1);
}

// ln(1 + x) in place for x > -1 (a smaller x is outside the domain); the
// float library's series keeps the digits of a small x that forming 1 + x
// would cut.
bool ln1pInPlace(DecimalFloat *x, int32_t digits)
{
    if (dfloat_compare(x, &dfconst_minus_one) <= 0)
        return dfloat_set_nan_error(x, NumberErrorOutOfDomain);
    if (dfloat_is_zero(x))
        return true;
    return dfelem_ln1p(x, digits);
}

RealNumber ln1p(const RealNumber &x)
{
    RealNumber result;
    RealMath::applyPrecisionFunction(result, x, ln1pInPlace);
    return result;
}

// r = x^2 at `digits` digits; a square below the exponent range counts as 0
// (beside the 1 it is added to it is nothing).
void exactSquare(DecimalFloat *r, const DecimalFloat *x, int32_t digits)
{
    if (dfloat_mul(r, x, x, digits))
        return;
    const NumberError code = dfloat_get_error();
    if (code == NumberErrorUnderflow)
        dfloat_set_zero(r);
    else
        dfloat_set_error(code);
}

// y^2, 0 when it falls below the exponent range.
RealNumber square(const RealNumber &y)
{
    const RealNumber r = y * y;
    return r.error() == NumberErrorUnderflow ? RealNumber(0) : r;
}

// x^2 + y^2 - 1 from the exact squares, so that a point near the unit circle
// keeps every digit of its distance from it.
RealNumber squaredModulusMinusOne(const RealNumber &x, const RealNumber &y)
{
    Q_ASSERT(!x.isNan() && !y.isNan());
    // Twice the result digits and a few more: exact for parts of up to 84
    // digits, and far more than enough where the square is nowhere near 1.
    constexpr int32_t squareDigits = 2 * RealNumber::ResultDigits + 8;
    RealNumber xx(0), yy(0);
    exactSquare(xx.number(), x.number(), squareDigits);
    exactSquare(yy.number(), y.number(), squareDigits);
    dfloat_sub(xx.number(), xx.number(), &dfconst_one, squareDigits);
    dfloat_add(xx.number(), xx.number(), yy.number(), RealNumber::WorkingDigits);
    RealMath::roundResult(xx);
    return xx;
}

// |x + iy| without squaring a part that the other dwarfs beyond the digits
// kept (so that neither square can leave the exponent range for nothing).
RealNumber modulus(const RealNumber &x, const RealNumber &y)
{
    if (x.isZero() || y.isZero() || x.isNan() || y.isNan())
        return RealMath::abs(x) + RealMath::abs(y);
    const int64_t gap = int64_t(dfloat_exponent(x.number())) - dfloat_exponent(y.number());
    if (gap > 42)
        return RealMath::abs(x);
    if (gap < -42)
        return RealMath::abs(y);
    return RealMath::sqrt(x * x + y * y);
}

// ln |x + iy|. Where the modulus lies near 1 the logarithm is small and is
// taken as ln(1 + t) / 2 with t = x^2 + y^2 - 1 formed exactly.
RealNumber lnModulus(const RealNumber &x, const RealNumber &y)
{
    const RealNumber a = RealMath::max(RealMath::abs(x), RealMath::abs(y));
    if (!a.isNan() && a >= RealNumber("0.5") && a < RealNumber(2))
        return ln1p(squaredModulusMinusOne(x, y)) / RealNumber(2);
    return RealMath::ln(modulus(x, y));
}

// The principal logarithm: ln |z| + i arg z with arg z in (-pi, pi] (+pi on
// the negative real axis); 0 gives NumberErrorOutOfDomain.
ComplexNumber principalLn(const ComplexNumber &z)
{
    if (z.isNan())
        return nanOf(z);
    if (z.im.isZero()) {
        if (z.re.isZero())
            return ComplexNumber::nan(NumberErrorOutOfDomain);
        const RealNumber lnAbs = RealMath::ln(RealMath::abs(z.re));
        if (lnAbs.isNan())
            return ComplexNumber(lnAbs, lnAbs);
        return ComplexNumber(lnAbs, z.re.isPositive() ? RealNumber(0) : RealMath::pi());
    }
    // The angle from the arc tangent of the two parts, which unlike the arc
    // cosine of re / |z| keeps its digits when the angle is near 0 or pi.
    return ComplexNumber(lnModulus(z.re, z.im), RealMath::arctan2(z.re, z.im));
}

// The principal square root, +i sqrt(a) for -a; the imaginary part has the
// sign of z's (+ for an exactly zero one). The larger part is
// sqrt((|z| + |re|) / 2) and the smaller one |im| / (2 * larger), so neither
// is formed from a difference that cancels (the textbook rearrangement, as in
// Kahan's "Branch cuts for complex elementary functions").
ComplexNumber principalSqrt(const ComplexNumber &z)
{
    if (z.isNan())
        return nanOf(z);
    const RealNumber &x = z.re, &y = z.im;
    if (y.isZero()) {
        if (x.isNegative())
            return ComplexNumber(RealNumber(0), RealMath::sqrt(-x));
        return real(RealMath::sqrt(x));
    }
    const RealNumber two(2);
    const RealNumber larger = RealMath::sqrt((modulus(x, y) + RealMath::abs(x)) / two);
    const RealNumber smaller = RealMath::abs(y) / (two * larger);
    const bool upper = y.isPositive();
    if (x.isNegative())
        return ComplexNumber(smaller, upper ? larger : -larger);
    return ComplexNumber(larger, upper ? smaller : -smaller);
}

// z^n for a non-zero z and n, by repeated squaring (the right-to-left binary
// method, Knuth, TAOCP vol. 2, 4.6.3), and 1 / z^|n| for negative n. Each
// product keeps both parts to the digits of their own size, where exp(n ln z)
// would lose a small imaginary part beside an angle near a multiple of pi:
// (-3 + 1e-85i)^2 has the imaginary part -6e-85, which sin(2 pi - 6.7e-86)
// at the working digits does not hold.
ComplexNumber integerPower(const ComplexNumber &z, int32_t n)
{
    Q_ASSERT(n != 0 && !z.isZero() && !z.isNan());
    uint32_t m = n < 0 ? uint32_t(-(int64_t(n))) : uint32_t(n);
    ComplexNumber base = z;
    ComplexNumber power(1);
    bool first = true;
    while (m != 0) {
        if (m & 1u) {
            power = first ? base : power * base;
            first = false;
        }
        m >>= 1;
        if (m != 0)
            base = base * base;
    }
    return n < 0 ? ComplexNumber(1) / power : power;
}

// arcsin z for every z, on the conventions of -i ln(iz + sqrt(1 - z^2)):
//   re = arctan(re z / re(sqrt(1 - z) sqrt(1 + z))),
//   im = arsinh(im(conj(sqrt(1 - z)) sqrt(1 + z)))
// (Kahan, "Branch cuts for complex elementary functions", 1987). Both sums
// below add terms of one sign, so small and large arguments keep their
// digits. On the cut (real |x| > 1) the principal square root of 1 - x turns
// the result to pi/2 - i arcosh x for x > 1 and -pi/2 + i arcosh|x| for
// x < -1, the values of the logarithm formula.
ComplexNumber generalArcsin(const ComplexNumber &z)
{
    if (z.isNan())
        return nanOf(z);
    const ComplexNumber one(1);
    const ComplexNumber s = principalSqrt(one - z);
    const ComplexNumber t = principalSqrt(one + z);
    return ComplexNumber(RealMath::arctan2(s.re * t.re - s.im * t.im, z.re),
                         RealMath::arsinh(s.re * t.im - s.im * t.re));
}

// arcosh z for every z, on the conventions of ln(z + sqrt(z + 1) sqrt(z - 1)):
//   re = arsinh(re(conj(sqrt(z - 1)) sqrt(z + 1))),
//   im = 2 arctan(im sqrt(z - 1) / re sqrt(z + 1))   (Kahan, as above).
ComplexNumber generalArcosh(const ComplexNumber &z)
{
    if (z.isNan())
        return nanOf(z);
    const ComplexNumber one(1);
    const ComplexNumber s = principalSqrt(z - one);
    const ComplexNumber t = principalSqrt(z + one);
    return ComplexNumber(RealMath::arsinh(s.re * t.re + s.im * t.im),
                         RealMath::arctan2(t.re, s.im) * RealNumber(2));
}

// -i ln(z + sqrt(z^2 - 1)). With w the principal sqrt(z^2 - 1), z + w is
// e^A with A = arcosh z when re z > 0 (or re z = 0 < im z) and e^-A
// otherwise, because sqrt(z + 1) sqrt(z - 1) lies in the half-plane of z
// while w lies in the right one. On the negative real axis the logarithm
// gives +i pi where -A would give -i pi, so that stretch is written out.
ComplexNumber generalArccos(const ComplexNumber &z)
{
    if (z.isNan())
        return nanOf(z);
    if (z.im.isZero() && z.re.isNegative())
        return ComplexNumber(RealMath::pi(), RealMath::arcosh(-z.re));
    const ComplexNumber a = generalArcosh(z);
    const bool sameSign = z.re.isPositive() || (z.re.isZero() && z.im.isPositive());
    return sameSign ? ComplexNumber(a.im, -a.re) : ComplexNumber(-a.im, a.re);
}

// artanh z for every z, on the conventions of ln(1 + z) / 2 - ln(1 - z) / 2:
//   re = ln(|1 + z|^2 / |1 - z|^2) / 4 = ln(1 + 4x / |1 - z|^2) / 4,
//   im = arg((1 + z)(1 - conj z)) / 2 = arg(1 - x^2 - y^2 + 2iy) / 2,
// the logarithm of the ratio taken as ln(1 + q) while q is small, and
// 1 - x^2 - y^2 formed exactly (Kahan, as above). On the cut (real |x| > 1)
// the imaginary part is -pi/2 for x > 1 and +pi/2 for x < -1, as the
// logarithms give it.
ComplexNumber generalArtanh(const ComplexNumber &z)
{
    if (z.isNan())
        return nanOf(z);
    const RealNumber &x = z.re, &y = z.im;
    const RealNumber one(1), two(2), four(4);
    if (y.isZero()) {
        const RealNumber ax = RealMath::abs(x);
        if (ax < one)
            return real(RealMath::artanh(x));
        if (ax == one)
            return ComplexNumber::nan(NumberErrorOutOfDomain);
        // artanh(1/x) for large |x|; near 1, ln((|x| + 1) / (|x| - 1)) / 2
        // keeps the digits of the exact |x| - 1.
        const RealNumber re = ax >= two ? RealMath::artanh(one / x)
                                        : (RealMath::ln((ax + one) / (ax - one)) / two)
                                              * RealMath::sgn(x);
        const RealNumber halfPi = RealMath::pi() / two;
        return ComplexNumber(re, x.isPositive() ? -halfPi : halfPi);
    }
    const RealNumber below = one - x, above = one + x;
    const RealNumber yy = square(y);
    const RealNumber d = below * below + yy;
    const RealNumber q = (four * x) / d;
    RealNumber re;
    if (RealMath::abs(q) < RealNumber("0.5"))
        re = ln1p(q) / four;
    else
        re = RealMath::ln((above * above + yy) / d) / four;
    const RealNumber im = RealMath::arctan2(-squaredModulusMinusOne(x, y), two * y) / two;
    return ComplexNumber(re, im);
}

QString joinPolar(const QString &first, const QString &rest)
{
    // "m · rest": a blank, the middle dot, a blank.
    return first + QStringLiteral(" ") + QChar(Glyph::middleDot) + QStringLiteral(" ") + rest;
}

} // namespace

namespace ComplexMath {

// ---- constants and simple functions -----------------------------------------

ComplexNumber e()
{
    return real(RealMath::e());
}

ComplexNumber pi()
{
    return real(RealMath::pi());
}

ComplexNumber i()
{
    return ComplexNumber(RealNumber(0), RealNumber(1));
}

ComplexNumber abs(const ComplexNumber &z)
{
    return real(RealMath::sqrt(z.re * z.re + z.im * z.im));
}

ComplexNumber conj(const ComplexNumber &z)
{
    return ComplexNumber(z.re, -z.im);
}

ComplexNumber phase(const ComplexNumber &z)
{
    return real(RealMath::arctan2(z.re, z.im));
}

ComplexNumber deg2rad(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::deg2rad(z.re), RealMath::deg2rad(z.im));
}

ComplexNumber gon2rad(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::gon2rad(z.re), RealMath::gon2rad(z.im));
}

ComplexNumber rad2deg(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::rad2deg(z.re), RealMath::rad2deg(z.im));
}

ComplexNumber rad2gon(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::rad2gon(z.re), RealMath::rad2gon(z.im));
}

// ---- elementary functions ---------------------------------------------------

ComplexNumber exp(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::exp(z.re));
    const RealNumber m = RealMath::exp(z.re);
    return ComplexNumber(m * RealMath::cos(z.im), m * RealMath::sin(z.im));
}

ComplexNumber ln(const ComplexNumber &z)
{
    if (isRealAbove(z, 0))
        return real(RealMath::ln(z.re));
    return principalLn(z);
}

ComplexNumber lb(const ComplexNumber &z)
{
    if (isRealAbove(z, 0))
        return real(RealMath::lb(z.re));
    return principalLn(z) / RealMath::ln(RealNumber(2));
}

ComplexNumber lg(const ComplexNumber &z)
{
    if (isRealAbove(z, 0))
        return real(RealMath::lg(z.re));
    return principalLn(z) / RealMath::ln(RealNumber(10));
}

ComplexNumber log(const ComplexNumber &base, const ComplexNumber &z)
{
    if (isRealAbove(base, 0) && isRealAbove(z, 0))
        return real(RealMath::log(base.re, z.re));
    return principalLn(z) / principalLn(base);
}

ComplexNumber sqrt(const ComplexNumber &z)
{
    if (isExactlyReal(z) && !z.re.isNegative())
        return real(RealMath::sqrt(z.re));
    return principalSqrt(z);
}

ComplexNumber raise(const ComplexNumber &z, const ComplexNumber &w)
{
    if (z.re.isZero() && z.im.isZero() && w.re.isPositive())
        return ComplexNumber();
    // exp(w ln z) would turn 2^3 into 8.000...0003; a real power that exists
    // is computed as one (integer exponents exactly).
    if (isExactlyReal(w) && hasRealPower(z, w.re))
        return real(RealMath::raise(z.re, w.re));
    // A whole or half exponent makes a real or imaginary result out of an
    // argument that lies near an axis, with a small part that exp(w ln z)
    // would lose beside an angle near a multiple of pi / 2: z^n and
    // z^(n + 1/2) = z^n sqrt z are formed from products and the principal
    // root instead (the same branch: sqrt z = exp(ln z / 2)).
    if (isExactlyReal(w) && !z.isZero() && !z.isNan()) {
        const RealNumber twice = w.re * RealNumber(2);
        const int32_t k = twice.isInteger() ? twice.toInt() : 0;
        if (k != 0 && RealNumber(k) == twice) {
            // n = floor(k / 2), so that k = 2n + 1 for an odd k.
            const int32_t n = k >= 0 ? k / 2 : -((1 - k) / 2);
            if (k % 2 == 0)
                return integerPower(z, n);
            const ComplexNumber root = principalSqrt(z);
            return n == 0 ? root : integerPower(z, n) * root;
        }
    }
    return exp(ln(z) * w);
}

ComplexNumber raise(const ComplexNumber &z, int32_t n)
{
    if (z.re.isZero() && z.im.isZero() && n > 0)
        return ComplexNumber();
    if (hasRealPower(z, RealNumber(n)))
        return real(RealMath::raise(z.re, n));
    if (n != 0 && !z.isZero() && !z.isNan())
        return integerPower(z, n);
    return exp(ln(z) * RealNumber(n));
}

ComplexNumber sin(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::sin(z.re));
    return ComplexNumber(RealMath::sin(z.re) * RealMath::cosh(z.im),
                         RealMath::cos(z.re) * RealMath::sinh(z.im));
}

ComplexNumber cos(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::cos(z.re));
    return ComplexNumber(RealMath::cos(z.re) * RealMath::cosh(z.im),
                         (-RealMath::sin(z.re)) * RealMath::sinh(z.im));
}

// tan(x + iy) = (sin x cos x + i sinh y cosh y) / (cos^2 x + sinh^2 y), the
// quotient sin z / cos z with its denominator (cos 2x + cosh 2y) / 2 written
// as a sum of squares; the numerator's real part is what remains of
// cosh^2 y - sinh^2 y, which the quotient of the two complex values would
// form by cancellation. Far from the real axis the imaginary part is +-1 to
// every digit kept and the real part 4 sin x cos x e^(-2|y|) to as many.
ComplexNumber tan(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::tan(z.re));
    if (z.isNan())
        return nanOf(z);
    const RealNumber sx = RealMath::sin(z.re), cx = RealMath::cos(z.re);
    if (farFromAxis(z.im))
        return ComplexNumber(((sx * cx) * RealNumber(4)) * decayOf(z.im), RealMath::sgn(z.im));
    const RealNumber shy = RealMath::sinh(z.im), chy = RealMath::cosh(z.im);
    const RealNumber d = cx * cx + shy * shy;
    if (d.isZero())
        return ComplexNumber::nan(NumberErrorZeroDivide);
    return ComplexNumber((sx * cx) / d, (shy * chy) / d);
}

// cot(x + iy) = (sin x cos x - i sinh y cosh y) / (sin^2 x + sinh^2 y), the
// same rearrangement of cos z / sin z.
ComplexNumber cot(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::cot(z.re));
    if (z.isNan())
        return nanOf(z);
    const RealNumber sx = RealMath::sin(z.re), cx = RealMath::cos(z.re);
    if (farFromAxis(z.im))
        return ComplexNumber(((sx * cx) * RealNumber(4)) * decayOf(z.im), -RealMath::sgn(z.im));
    const RealNumber shy = RealMath::sinh(z.im), chy = RealMath::cosh(z.im);
    const RealNumber d = sx * sx + shy * shy;
    if (d.isZero())
        return ComplexNumber::nan(NumberErrorZeroDivide);
    return ComplexNumber((sx * cx) / d, -((shy * chy) / d));
}

ComplexNumber sec(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::sec(z.re));
    return ComplexNumber(1) / cos(z);
}

ComplexNumber csc(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::csc(z.re));
    return ComplexNumber(1) / sin(z);
}

// sinh(x + iy) = sinh x cos y + i cosh x sin y: each part a product, so a
// small argument keeps its digits (exp z - exp(-z) would cancel them).
ComplexNumber sinh(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::sinh(z.re));
    return ComplexNumber(RealMath::sinh(z.re) * RealMath::cos(z.im),
                         RealMath::cosh(z.re) * RealMath::sin(z.im));
}

// cosh(x + iy) = cosh x cos y + i sinh x sin y.
ComplexNumber cosh(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::cosh(z.re));
    return ComplexNumber(RealMath::cosh(z.re) * RealMath::cos(z.im),
                         RealMath::sinh(z.re) * RealMath::sin(z.im));
}

// tanh(x + iy) = (sinh x cosh x + i sin y cos y) / (sinh^2 x + cos^2 y), the
// quotient sinh z / cosh z with its denominator (cosh 2x + cos 2y) / 2
// written as a sum of squares; the numerator's imaginary part is what
// remains of cosh^2 x - sinh^2 x, which the quotient of the two complex
// values would form by cancellation. Far from the imaginary axis the real
// part is +-1 to every digit kept and the imaginary part
// 4 sin y cos y e^(-2|x|) to as many.
ComplexNumber tanh(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::tanh(z.re));
    if (z.isNan())
        return nanOf(z);
    const RealNumber &x = z.re, &y = z.im;
    const RealNumber sy = RealMath::sin(y), cy = RealMath::cos(y);
    if (farFromAxis(x))
        return ComplexNumber(RealMath::sgn(x), ((sy * cy) * RealNumber(4)) * decayOf(x));
    const RealNumber shx = RealMath::sinh(x), chx = RealMath::cosh(x);
    const RealNumber d = shx * shx + cy * cy;
    if (d.isZero())
        return ComplexNumber::nan(NumberErrorZeroDivide);
    return ComplexNumber((shx * chx) / d, (sy * cy) / d);
}

ComplexNumber arcsin(const ComplexNumber &z)
{
    if (isRealWithin(z, 1))
        return real(RealMath::arcsin(z.re));
    return snapToReal(generalArcsin(z), z);
}

ComplexNumber arccos(const ComplexNumber &z)
{
    if (isRealWithin(z, 1))
        return real(RealMath::arccos(z.re));
    return snapToReal(generalArccos(z), z);
}

ComplexNumber arctan(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::arctan(z.re));
    // arctan z = -i artanh(iz)
    const ComplexNumber t = generalArtanh(ComplexNumber(-z.im, z.re));
    return snapToReal(ComplexNumber(t.im, -t.re), z);
}

ComplexNumber arsinh(const ComplexNumber &z)
{
    if (isExactlyReal(z))
        return real(RealMath::arsinh(z.re));
    // arsinh z = -i arcsin(iz)
    const ComplexNumber t = generalArcsin(ComplexNumber(-z.im, z.re));
    return ComplexNumber(t.im, -t.re);
}

ComplexNumber arcosh(const ComplexNumber &z)
{
    if (isRealAtLeastOne(z))
        return real(RealMath::arcosh(z.re));
    return generalArcosh(z);
}

ComplexNumber artanh(const ComplexNumber &z)
{
    if (isRealBelowOne(z))
        return real(RealMath::artanh(z.re));
    return generalArtanh(z);
}

// ---- real-only wrappers -----------------------------------------------------

ComplexNumber cbrt(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::cbrt, x);
}

ComplexNumber floor(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::floor, x);
}

ComplexNumber frac(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::frac, x);
}

ComplexNumber integer(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::integer, x);
}

ComplexNumber sgn(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::sgn, x);
}

ComplexNumber erf(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::erf, x);
}

ComplexNumber erfc(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::erfc, x);
}

ComplexNumber arctan2(const ComplexNumber &x, const ComplexNumber &y)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::arctan2, x, y);
}

ComplexNumber gcd(const ComplexNumber &a, const ComplexNumber &b)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::gcd, a, b);
}

ComplexNumber lcm(const ComplexNumber &a, const ComplexNumber &b)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::lcm, a, b);
}

ComplexNumber idiv(const ComplexNumber &a, const ComplexNumber &b)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::idiv, a, b);
}

ComplexNumber nCr(const ComplexNumber &n, const ComplexNumber &r)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::nCr, n, r);
}

ComplexNumber nPr(const ComplexNumber &n, const ComplexNumber &r)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::nPr, n, r);
}

ComplexNumber binomialMean(const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialMean, n, p);
}

ComplexNumber binomialVariance(const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialVariance, n, p);
}

ComplexNumber binomialPmf(const ComplexNumber &k, const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialPmf, k, n, p);
}

ComplexNumber binomialCdf(const ComplexNumber &k, const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialCdf, k, n, p);
}

ComplexNumber hypergeometricMean(const ComplexNumber &N, const ComplexNumber &K,
                                 const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricMean, N, K, n);
}

ComplexNumber hypergeometricVariance(const ComplexNumber &N, const ComplexNumber &K,
                                     const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricVariance, N, K, n);
}

ComplexNumber hypergeometricPmf(const ComplexNumber &k, const ComplexNumber &N,
                                const ComplexNumber &K, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricPmf, k, N, K, n);
}

ComplexNumber hypergeometricCdf(const ComplexNumber &k, const ComplexNumber &N,
                                const ComplexNumber &K, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricCdf, k, N, K, n);
}

ComplexNumber poissonMean(const ComplexNumber &lambda)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::poissonMean, lambda);
}

ComplexNumber poissonPmf(const ComplexNumber &k, const ComplexNumber &lambda)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::poissonPmf, k, lambda);
}

ComplexNumber poissonCdf(const ComplexNumber &k, const ComplexNumber &lambda)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::poissonCdf, k, lambda);
}

ComplexNumber decodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction3(RealMath::decodeIeee754), x, exponentBits,
                    significandBits);
}

ComplexNumber decodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits, const ComplexNumber &bias)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction4(RealMath::decodeIeee754), x, exponentBits,
                    significandBits, bias);
}

ComplexNumber encodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction3(RealMath::encodeIeee754), x, exponentBits,
                    significandBits);
}

ComplexNumber encodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits, const ComplexNumber &bias)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction4(RealMath::encodeIeee754), x, exponentBits,
                    significandBits, bias);
}

ComplexNumber ashr(const ComplexNumber &x, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfLogicRange, RealMath::ashr, x, n);
}

ComplexNumber mask(const ComplexNumber &x, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfLogicRange, RealMath::mask, x, n);
}

ComplexNumber sgnext(const ComplexNumber &x, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfLogicRange, RealMath::sgnext, x, n);
}

ComplexNumber factorial(const ComplexNumber &x, const ComplexNumber &base)
{
    return realOnly(NumberErrorUndefined, RealMath::factorial, x, base);
}

ComplexNumber gamma(const ComplexNumber &x)
{
    return realOnly(NumberErrorUndefined, RealMath::gamma, x);
}

ComplexNumber lnGamma(const ComplexNumber &x)
{
    return realOnly(NumberErrorUndefined, RealMath::lnGamma, x);
}

// ---- text -------------------------------------------------------------------

QString format(const ComplexNumber &z, const ComplexNumber::Format &format,
               const EngineContext &engine)
{
    const RealNumber::Format &realFormat = format;
    if (z.isNan())
        return QStringLiteral("NaN");
    if (z.isRealAsShown())
        return RealMath::format(z.re, realFormat, engine);

    const QChar unit = QLatin1Char(engine.imaginaryUnit);
    switch (format.form) {
    case ComplexNumber::Format::FormExponential:
    case ComplexNumber::Format::FormTrigonometric:
    case ComplexNumber::Format::FormCis:
    case ComplexNumber::Format::FormPhasor: {
        const QString m = RealMath::format(abs(z).re, realFormat, engine);
        const RealNumber phi = RealMath::arctan2(z.re, z.im);
        if (format.form == ComplexNumber::Format::FormExponential) {
            // The exponent is always in radians, whatever the angle unit.
            QString p;
            if (engine.angleUnit == 'r')
                p = NumberFormatting::exactFormPiMultiple(phi);
            if (p.isEmpty())
                p = RealMath::format(phi, realFormat, engine);
            return joinPolar(m, QStringLiteral("exp(") + joinPolar(unit, p) + QLatin1Char(')'));
        }
        QString a = formatAngle(phi, format, engine);
        if (format.form == ComplexNumber::Format::FormTrigonometric)
            return joinPolar(m, QStringLiteral("(cos(%1) + %2)")
                                    .arg(a, joinPolar(unit, QStringLiteral("sin(%1)").arg(a))));
        if (format.form == ComplexNumber::Format::FormCis)
            return joinPolar(m, QStringLiteral("cis(%1)").arg(a));
        if (a.contains(QLatin1Char('/')) || a.contains(QChar(Glyph::middleDot)))
            a = QLatin1Char('(') + a + QLatin1Char(')');
        return m + QStringLiteral(" ") + QChar(Glyph::angleSign) + QStringLiteral(" ") + a;
    }
    default: {
        const QString r = z.re.isZero() ? QString() : RealMath::format(z.re, realFormat, engine);
        QString s, t;
        if (z.im.isPositive()) {
            s = z.re.isZero() ? QString() : QStringLiteral("+");
            t = RealMath::format(z.im, realFormat, engine);
        } else {
            s = QStringLiteral("-");
            t = RealMath::format(-z.im, realFormat, engine);
        }
        return r + s + t + unit;
    }
    }
}

QString formatAngle(const RealNumber &angle, const ComplexNumber::Format &format,
                    const EngineContext &engine)
{
    const RealNumber::Format &realFormat = format;
    switch (engine.angleUnit) {
    case 'r': {
        const QString exact = NumberFormatting::exactFormPiMultiple(angle);
        return exact.isEmpty() ? RealMath::format(angle, realFormat, engine) : exact;
    }
    case 'd':
        return RealMath::format(RealMath::rad2deg(angle), realFormat, engine);
    case 'g':
        return RealMath::format(RealMath::rad2gon(angle), realFormat, engine);
    case 't':
    case 'v':
        return RealMath::format(angle / (RealNumber(2) * RealMath::pi()), realFormat, engine);
    default:
        return RealMath::format(angle, realFormat, engine);
    }
}

} // namespace ComplexMath

// ---- parser -----------------------------------------------------------------

void parseComplex(ComplexTextCursor &cursor, ComplexNumber &out)
{
    ComplexNumber term;
    parseComplexTerm(cursor, term);
    if (!cursor || *cursor == '\0') {
        out = term;
        return;
    }
    ComplexNumber rest;
    parseComplexRest(cursor, rest);
    out = term + rest;
}

void parseComplexTerm(ComplexTextCursor &cursor, ComplexNumber &out)
{
    if (!cursor || *cursor == '\0' || std::strncmp(cursor, "NaN", 3) == 0) {
        out = ComplexNumber::nan(NoNumberError);
        return;
    }
    const char first = *cursor;
    if (first == 'i' || first == 'j') {
        const char *end = cursor + 1;
        const RealNumber x = RealNumber::parse(cursor + 1, &end);
        cursor = end;
        out = ComplexNumber(RealNumber(0), x);
        return;
    }
    const bool digit = first >= '0' && first <= '9';
    if (!digit && first != '+' && first != '-' && first != '.') {
        out = ComplexNumber::nan(NoNumberError);
        return;
    }
    const char *end = cursor;
    const RealNumber x = RealNumber::parse(cursor, &end);
    cursor = end;
    if (cursor && (*cursor == 'i' || *cursor == 'j')) {
        ++cursor;
        out = ComplexNumber(RealNumber(0), x);
    } else {
        out = ComplexNumber(x, RealNumber(0));
    }
}

void parseComplexRest(ComplexTextCursor &cursor, ComplexNumber &out)
{
    // The rest is t1 + (t2 + (... + (tn + 0))), each t negated after "-".
    // The terms are collected first and summed from the right, which gives the
    // same sum as reading them recursively, without letting a long text of
    // many terms (a damaged file, say) run deep into the stack.
    std::vector<ComplexNumber> terms;
    while (cursor && (*cursor == '+' || *cursor == '-')) {
        const bool negative = *cursor == '-';
        ++cursor;
        ComplexNumber term;
        parseComplexTerm(cursor, term);
        terms.push_back(negative ? -term : term);
    }
    out = ComplexNumber();
    for (auto it = terms.rbegin(); it != terms.rend(); ++it)
        out = *it + out;
}
