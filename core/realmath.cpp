// RealMath: precision wrappers, elementary functions, and the integer,
// rounding and bit functions.
// dfconst.h comes first: its erfc cache has a member named like a Qt keyword
// macro, which the Qt headers below would otherwise rewrite.
#include "dfconst.h"

#include "realmath.h"

#include <algorithm>

#include "dfmath.h"
#include "dfutil.h"
#include "rational.h"

namespace {

constexpr int32_t Working = RealNumber::WorkingDigits;

RealNumber nanFrom(const RealNumber &x)
{
    return RealNumber::nan(RealMath::nanOperandCode(x));
}

RealNumber nanFrom(const RealNumber &x, const RealNumber &y)
{
    return RealNumber::nan(RealMath::nanOperandCode(x, y));
}

// Runs one of the wrappers below into a fresh result.
template<typename Wrapper, typename Function>
RealNumber applied(Wrapper wrapper, const RealNumber &x, Function f)
{
    RealNumber result;
    wrapper(result, x, f);
    return result;
}

RealNumber precisionFunction(const RealNumber &x, RealMath::PrecisionFunction f)
{
    return applied(RealMath::applyPrecisionFunction, x, f);
}

RealNumber periodicFunction(const RealNumber &x, RealMath::PrecisionFunction f)
{
    return applied(RealMath::applyPeriodicFunction, x, f);
}

RealNumber exactFunction(const RealNumber &x, RealMath::ExactFunction f)
{
    return applied(RealMath::applyExactFunction, x, f);
}

// The first steps of every wrapper: a NaN argument makes the result NaN with
// the argument's code and nothing is computed (false); otherwise the result
// becomes the argument copied at the working precision (true).
bool prepareWrapper(RealNumber &result, const RealNumber &x)
{
    if (x.isNan()) {
        result.setError(RealMath::nanOperandCode(x));
        return false;
    }
    if (&result != &x) {
        result.setError(NoNumberError);
        // A value no longer than the working precision is copied whole: the
        // result shares its digits until the function replaces them.
        if (dfloat_length(x.number()) <= Working && Working <= dfloat_max_digits())
            dfloat_share(result.number(), x.number());
        else
            dfloat_copy(result.number(), x.number(), Working);
    } else {
        dfloat_copy(result.number(), result.number(), Working);
    }
    return true;
}

// A stored constant copied (cut) to the working precision.
RealNumber storedConstant(const DecimalFloat &constant)
{
    RealNumber result(0);
    dfloat_copy(result.number(), &constant, Working);
    dfloat_get_error();
    return result;
}

// The sign of x as the integer -1, 0 or 1 (for zero and NaN: 0).
int signOf(const RealNumber &x)
{
    return dfloat_sign(x.number());
}

// x rounded in place to an integer with one of dfloat_round's modes.
RealNumber roundedToInteger(const RealNumber &x, int32_t mode)
{
    RealNumber result(x);
    dfutil_round_to_integer(result.number(), mode);
    RealMath::roundResult(result);
    return result;
}

// Shared by ceil and floor: snap to the nearest integer when x lies within a
// relative 1e-100 of it, else round in the given direction.
RealNumber ceilOrFloor(const RealNumber &x, int32_t mode)
{
    if (x.isNan())
        return nanFrom(x);
    // Every value with more integer digits than it has digits at all is an
    // integer already; rounding it to "exponent + 1" digits could ask the
    // core for more digits than it allows.
    if (x.isInteger())
        return x;
    const RealNumber nearest = roundedToInteger(x, DFLOAT_ROUND_HALF_EVEN);
    const RealNumber tolerance("1e-100");
    // For a value near the bottom of the exponent range the bound underflows
    // to NaN, which every "<" would call smaller; such a bound lies below
    // any representable distance, so there is nothing to snap.
    const RealNumber bound = tolerance * RealMath::abs(x + nearest);
    if (!bound.isNan() && RealMath::abs(x - nearest) < bound)
        return nearest;
    return roundedToInteger(x, mode);
}

// Shared by round and trunc: x rounded at n decimal places with a mode.
RealNumber roundAtPlaces(const RealNumber &x, int n, int32_t mode)
{
    if (x.isNan())
        return nanFrom(x);
    if (x.isZero())
        return x;
    const int32_t b = dfloat_exponent(x.number());
    if (n >= 82) {
        if (b > 0)
            n = 81;
    } else if (n < 0 && int64_t(n) < -int64_t(b) - 1) {
        return RealNumber(0);
    }
    if (int64_t(b) + n >= 81)
        return x;

    RealNumber result(x);
    dfutil_scale10(result.number(), n);
    dfutil_round_to_integer(result.number(), mode);
    if (!result.isZero())
        dfutil_scale10(result.number(), -n);
    RealMath::roundResult(result);
    // A carry past the largest exponent leaves NaN without a pending code.
    if (result.isNan() && result.error() == NoNumberError)
        result.setError(NumberErrorOverflow);
    return result;
}

// Why gcd or lcm refuses operands that are not both integers: a NaN operand passes its code on, any other
// non-integer is NumberErrorNotInteger.
RealNumber integerOperandsRefusal(const RealNumber &x, const RealNumber &y)
{
    if (x.isNan() || y.isNan())
        return nanFrom(x, y);
    return RealNumber::nan(NumberErrorNotInteger);
}

// Shared checks of mask and sgnext: NaN x, n = 0, n >= 256, non-integer n
// all give NaN without a code.
bool badBitCount(const RealNumber &x, const RealNumber &n)
{
    return x.isNan() || n.isNan() || n.isZero() || n >= RealNumber(256) || !n.isInteger();
}

bool negateInPlace(DecimalFloat *x)
{
    return dfloat_negate(x);
}

} // namespace

namespace RealMath {

// ---- wrappers ---------------------------------------------------------------

NumberError nanOperandCode(const RealNumber &x)
{
    return x.error() != NoNumberError ? x.error() : NumberErrorNanOperand;
}

NumberError nanOperandCode(const RealNumber &x, const RealNumber &y)
{
    return x.error() != NoNumberError ? x.error() : nanOperandCode(y);
}

void roundResult(RealNumber &value)
{
    const NumberError code = dfloat_get_error();
    value.setError(code);
    if (code != NoNumberError || value.isNan())
        return;
    dfloat_round(value.number(), value.number(), RealNumber::ResultDigits,
                 DFLOAT_ROUND_HALF_EVEN);
    const NumberError roundingCode = dfloat_get_error();
    if (roundingCode != NoNumberError)
        value.setError(roundingCode);
}

void applyPrecisionFunction(RealNumber &result, const RealNumber &x, PrecisionFunction f)
{
    if (!prepareWrapper(result, x))
        return;
    f(result.number(), Working);
    roundResult(result);
}

void applyExactFunction(RealNumber &result, const RealNumber &x, ExactFunction f)
{
    if (!prepareWrapper(result, x))
        return;
    f(result.number());
    roundResult(result);
}

void applyPeriodicFunction(RealNumber &result, const RealNumber &x, PrecisionFunction f)
{
    // x may be the result itself: take what the rule needs first.
    const bool argumentZero = x.isZero();
    const int32_t a = dfloat_exponent(x.number());
    if (!prepareWrapper(result, x))
        return;
    const bool ok = f(result.number(), Working);
    if (ok && !argumentZero && !result.isZero() && !result.isNan()) {
        const int32_t b = dfloat_exponent(result.number());
        if (int64_t(b) <= int64_t(a) - 80) {
            // The true value lies below the argument's last digit (sin(pi)
            // with pi given to 81 digits): nothing of it is known.
            dfloat_set_zero(result.number());
        } else if (int64_t(b) >= 80 - int64_t(a)) {
            // The result would claim more digits than the argument carries.
            dfloat_set_nan_error(result.number(), NumberErrorEvalUnstable);
        }
    }
    roundResult(result);
}

void checkCancellation(const RealNumber &x, const RealNumber &y, RealNumber &result)
{
    if (x.isZero() || y.isZero() || result.isZero() || result.isNan() || x.isNan()
        || y.isNan())
        return;
    const int64_t r = dfloat_exponent(result.number());
    if (r <= int64_t(dfloat_exponent(x.number())) - 73
        || r <= int64_t(dfloat_exponent(y.number())) - 73)
        dfloat_set_zero(result.number());
}

// ---- elementary functions -----------------------------------------------------

RealNumber abs(const RealNumber &x)
{
    return exactFunction(x, dfloat_abs);
}

RealNumber exp(const RealNumber &x)
{
    return precisionFunction(x, dfmath_exp);
}

RealNumber ln(const RealNumber &x)
{
    return precisionFunction(x, dfmath_ln);
}

RealNumber lg(const RealNumber &x)
{
    return precisionFunction(x, dfmath_lg);
}

RealNumber lb(const RealNumber &x)
{
    return precisionFunction(x, dfmath_lb);
}

RealNumber sin(const RealNumber &x)
{
    return periodicFunction(x, dfmath_sin);
}

RealNumber cos(const RealNumber &x)
{
    return periodicFunction(x, dfmath_cos);
}

RealNumber tan(const RealNumber &x)
{
    return periodicFunction(x, dfmath_tan);
}

RealNumber arcsin(const RealNumber &x)
{
    return precisionFunction(x, dfmath_arcsin);
}

RealNumber arccos(const RealNumber &x)
{
    return precisionFunction(x, dfmath_arccos);
}

RealNumber arctan(const RealNumber &x)
{
    return precisionFunction(x, dfmath_arctan);
}

RealNumber sinh(const RealNumber &x)
{
    return precisionFunction(x, dfmath_sinh);
}

RealNumber cosh(const RealNumber &x)
{
    return precisionFunction(x, dfmath_cosh);
}

RealNumber tanh(const RealNumber &x)
{
    return precisionFunction(x, dfmath_tanh);
}

RealNumber arsinh(const RealNumber &x)
{
    return precisionFunction(x, dfmath_arsinh);
}

RealNumber arcosh(const RealNumber &x)
{
    return precisionFunction(x, dfmath_arcosh);
}

RealNumber artanh(const RealNumber &x)
{
    return precisionFunction(x, dfmath_artanh);
}

RealNumber erf(const RealNumber &x)
{
    return precisionFunction(x, dfmath_erf);
}

RealNumber erfc(const RealNumber &x)
{
    return precisionFunction(x, dfmath_erfc);
}

RealNumber gamma(const RealNumber &x)
{
    return precisionFunction(x, dfmath_gamma);
}

RealNumber lnGamma(const RealNumber &x)
{
    return precisionFunction(x, dfmath_lngamma);
}

RealNumber sqrt(const RealNumber &x)
{
    return precisionFunction(x, dfloat_sqrt);
}

RealNumber cbrt(const RealNumber &x)
{
    if (x.isNan())
        return nanFrom(x);
    if (x.isZero())
        return x;

    // q = |x| with its exponent reduced mod 3, so that q lies in [0.01, 1000).
    DecimalFloat q, r, rOld, t, s, change;
    for (DecimalFloat *v : {&q, &r, &rOld, &t, &s, &change})
        dfloat_init(v);
    dfloat_copy(&q, x.number(), Working);
    const bool negative = dfloat_sign(&q) < 0;
    dfloat_abs(&q);
    const int32_t e = dfloat_exponent(&q);
    dfloat_set_exponent(&q, e % 3);

    // Start from a two-digit square root, then Newton steps on r^3 = q whose
    // digit count roughly quadruples each time (2, 10, 42, 85).
    dfloat_copy(&r, &q, 2);
    dfloat_sqrt(&r, 2);
    int32_t agreeing = 0;
    // The digit count settles after four steps; the bound only guards
    // against a step that never reports its digits as agreeing.
    for (int step = 0; step < 32 && agreeing < 44; ++step) {
        const int32_t digits = std::min(4 * agreeing + 2, 85);
        dfloat_copy(&rOld, &r, DFLOAT_EXACT);
        dfloat_mul(&t, &rOld, &rOld, digits);
        dfloat_div(&t, &q, &t, digits);
        dfloat_add(&s, &rOld, &rOld, digits);
        dfloat_add(&s, &s, &t, digits);
        dfutil_div_int(&r, &s, 3, digits);
        dfloat_sub(&change, &rOld, &r, 3);
        if (dfloat_is_nan(&r))
            break;
        if (!dfloat_is_zero(&change))
            agreeing = dfloat_exponent(&r) - dfloat_exponent(&change);
        else
            agreeing = digits;
    }

    RealNumber result(0);
    dfloat_move(result.number(), &r);
    if (negative)
        dfloat_negate(result.number());
    dfloat_set_exponent(result.number(), dfloat_exponent(result.number()) + e / 3);
    for (DecimalFloat *v : {&q, &r, &rOld, &t, &s, &change})
        dfloat_free(v);
    roundResult(result);
    return result;
}

RealNumber log(const RealNumber &base, const RealNumber &x)
{
    return lg(x) / lg(base);
}

RealNumber cot(const RealNumber &x)
{
    return cos(x) / sin(x);
}

RealNumber sec(const RealNumber &x)
{
    return RealNumber(1) / cos(x);
}

RealNumber csc(const RealNumber &x)
{
    return RealNumber(1) / sin(x);
}

RealNumber arctan2(const RealNumber &x, const RealNumber &y)
{
    // A NaN coordinate would otherwise pass the sign tests below as a
    // negative or zero value.
    if (x.isNan() || y.isNan())
        return nanFrom(x, y);
    if (y.isZero()) {
        if (x.isNegative())
            return pi();
        if (x.isZero())
            return RealNumber::nan(NumberErrorOutOfDomain);
        return RealNumber(0);
    }
    const RealNumber sign = sgn(y);
    if (x.isZero())
        return (pi() / RealNumber(2)) * sign;
    const RealNumber ratio = abs(y / x);
    RealNumber t;
    if (ratio.error() == NumberErrorOverflow) {
        // |y| dwarfs |x| beyond the exponent range: the point lies on the
        // y axis as far as 81 digits can tell.
        t = pi() / RealNumber(2);
    } else if (ratio.error() == NumberErrorUnderflow && x.isNegative()) {
        // The angle is pi less an amount far below its last digit.
        t = RealNumber(0);
    } else {
        // (For x > 0 an underflowing ratio is an angle below the range,
        // which stays an underflow.)
        t = arctan(ratio);
    }
    if (x.isNegative())
        return (pi() - t) * sign;
    return t * sign;
}

RealNumber raise(const RealNumber &x, const RealNumber &y)
{
    RealNumber base(x);
    int sign = 1;
    if (x.isNegative() && !y.isNan() && !y.isInteger()) {
        // A negative base has a real power only for exponents that are
        // fractions with an odd denominator: (-8)^(1/3) = -2.
        const Rational r(y);
        const RealNumber tolerance("1e-20");
        if (!r.valid || (r.denominator % 2) == 0 || abs(r.toReal() - y) >= tolerance)
            return RealNumber::nan(NumberErrorOutOfDomain);
        base = -x;
        if (r.numerator % 2 != 0)
            sign = -1;
    }
    RealNumber power;
    if (base.isNan() || y.isNan()) {
        power = nanFrom(base, y);
    } else {
        power.setError(NoNumberError);
        dfmath_raise(power.number(), base.number(), y.number(), Working);
        roundResult(power);
    }
    return power * RealNumber(sign);
}

RealNumber raise(const RealNumber &x, int32_t n)
{
    if (x.isNan())
        return nanFrom(x);
    RealNumber result(x);
    dfmath_raisei(result.number(), n, Working);
    roundResult(result);
    return result;
}

RealNumber deg2rad(const RealNumber &x)
{
    return x * (pi() / RealNumber(180));
}

RealNumber rad2deg(const RealNumber &x)
{
    return x * (RealNumber(180) / pi());
}

RealNumber gon2rad(const RealNumber &x)
{
    return x * (pi() / RealNumber(200));
}

RealNumber rad2gon(const RealNumber &x)
{
    return x * (RealNumber(200) / pi());
}

RealNumber e()
{
    return storedConstant(dfconst_e);
}

RealNumber pi()
{
    return storedConstant(dfconst_pi);
}

int compare(const RealNumber &x, const RealNumber &y)
{
    const int c = dfutil_compare_tolerant(x.number(), y.number(), RealNumber::CompareDigits);
    dfloat_get_error();
    return c;
}

RealNumber max(const RealNumber &x, const RealNumber &y)
{
    if (x.isNan() || y.isNan())
        return nanFrom(x, y);
    const int c = dfloat_compare(x.number(), y.number());
    dfloat_get_error();
    return c < 0 ? y : x;
}

// ---- integer, rounding and bit functions ---------------------------------------

RealNumber ceil(const RealNumber &x)
{
    return ceilOrFloor(x, DFLOAT_ROUND_TOWARD_PLUS_INF);
}

RealNumber floor(const RealNumber &x)
{
    return ceilOrFloor(x, DFLOAT_ROUND_TOWARD_MINUS_INF);
}

RealNumber round(const RealNumber &x, int n)
{
    return roundAtPlaces(x, n, DFLOAT_ROUND_HALF_EVEN);
}

RealNumber trunc(const RealNumber &x, int n)
{
    return roundAtPlaces(x, n, DFLOAT_ROUND_TOWARD_ZERO);
}

RealNumber integer(const RealNumber &x)
{
    // An integer is its own integer part; cutting one whose exponent exceeds
    // the core's digit limit would fail for no reason.
    if (x.isInteger())
        return x;
    return exactFunction(x, dfloat_int);
}

RealNumber frac(const RealNumber &x)
{
    if (x.isInteger())
        return RealNumber(0);
    return exactFunction(x, dfloat_frac);
}

RealNumber sgn(const RealNumber &x)
{
    if (x.isNan())
        return nanFrom(x);
    return RealNumber(signOf(x));
}

RealNumber gcd(const RealNumber &x, const RealNumber &y)
{
    if (!x.isInteger() || !y.isInteger())
        return integerOperandsRefusal(x, y);
    RealNumber a = abs(x);
    RealNumber b = abs(y);
    const RealNumber zero(0);
    if (a == zero)
        return b;
    if (b == zero)
        return a;
    // Euclid's algorithm (Knuth, TAOCP vol. 2, §4.5.2). Each remainder at
    // least halves every second step, so 81-digit operands need a few hundred
    // steps at most.
    for (;;) {
        a = a % b;
        if (a.isNan())
            return a;
        if (a == zero)
            return b;
        b = b % a;
        if (b.isNan())
            return b;
        if (b == zero)
            return a;
    }
}

RealNumber lcm(const RealNumber &x, const RealNumber &y)
{
    if (!x.isInteger() || !y.isInteger())
        return integerOperandsRefusal(x, y);
    const RealNumber a = abs(x);
    const RealNumber b = abs(y);
    if (a.isZero() || b.isZero())
        return RealNumber(0);
    return abs((a / gcd(a, b)) * b);
}

RealNumber idiv(const RealNumber &x, const RealNumber &y)
{
    if (x.isNan() || y.isNan())
        return nanFrom(x, y);
    // The quotient is refused when it would need more than 78 digits, that
    // is when the exponents lie more than 78 apart. The division itself
    // runs at the usual digit limit, so that long operands (1/3 has 81
    // digits) are not mistaken for long quotients.
    if (!x.isZero() && !y.isZero()
        && int64_t(dfloat_exponent(x.number())) - dfloat_exponent(y.number()) > 78)
        return RealNumber::nan(NumberErrorOverflow);
    RealNumber quotient;
    quotient.setError(NoNumberError);
    DecimalFloat remainder;
    dfloat_init(&remainder);
    dfloat_divmod(quotient.number(), &remainder, x.number(), y.number(), DFLOAT_INTQUOT);
    dfloat_free(&remainder);
    NumberError code = dfloat_get_error();
    if (code == NumberErrorTooExpensive)
        code = NumberErrorOverflow;
    dfloat_set_error(code);
    roundResult(quotient);
    return quotient;
}

RealNumber factorial(const RealNumber &x, const RealNumber &base)
{
    if (x.isNan() || base.isNan())
        return nanFrom(x, base);
    if (dfloat_compare(base.number(), &dfconst_one) == 0) {
        dfloat_get_error();
        return precisionFunction(x, dfmath_factorial);
    }
    dfloat_get_error();
    // base (base + 1) ... x is the rising product of n = x - base + 1 terms.
    DecimalFloat n;
    dfloat_init(&n);
    dfloat_sub(&n, x.number(), base.number(), Working);
    dfutil_add_int(&n, &n, 1, Working);
    RealNumber result(0);
    dfloat_copy(result.number(), base.number(), DFLOAT_EXACT);
    if (dfloat_is_nan(&n))
        dfloat_set_nan(result.number());
    else
        dfmath_pochhammer(result.number(), &n, Working);
    dfloat_free(&n);
    roundResult(result);
    return result;
}

RealNumber mask(const RealNumber &x, const RealNumber &n)
{
    if (badBitCount(x, n))
        return RealNumber::nan(NoNumberError);
    return x & ~(RealNumber(-1) << n);
}

RealNumber sgnext(const RealNumber &x, const RealNumber &n)
{
    if (badBitCount(x, n))
        return RealNumber::nan(NoNumberError);
    const RealNumber k = RealNumber(256) - n;
    return (x << k) >> k;
}

RealNumber ashr(const RealNumber &x, const RealNumber &n)
{
    if (x.isNan() || n.isNan() || n <= RealNumber(-256) || n >= RealNumber(256)
        || !n.isInteger())
        return RealNumber::nan(NoNumberError);
    if (!n.isNegative())
        return x >> n;
    return x << exactFunction(n, negateInPlace);
}

} // namespace RealMath
