// Checked entry points: argument checks, special arguments and the choice of
// error code around the unchecked algorithms of dfelem.h and dfelem_erfgamma.h
// and the logic words of dflogic.h.
#include "dfmath.h"

#include <algorithm>

#include "dfconst.h"
#include "dfelem.h"
#include "dfelem_erfgamma.h"
#include "dflogic.h"
#include "dfshield.h"
#include "dfutil.h"

namespace {

constexpr int32_t kMaxFunctionDigits = 100;

// Makes x NaN with code unless a code is pending already (a core operation
// inside the algorithm may have recorded a more specific one first).
bool fail(DecimalFloat *x, NumberError code)
{
    return dfloat_set_nan_error(x, code);
}

// Makes x NaN and keeps whatever code the failing algorithm left.
bool failAsIs(DecimalFloat *x)
{
    dfloat_set_nan(x);
    return false;
}

using Algorithm = bool (*)(DecimalFloat *, int32_t);

// Runs the algorithm on an argument that passed its checks. A failure keeps
// the code the algorithm's core operations recorded, if any.
bool run(DecimalFloat *x, int32_t digits, Algorithm algorithm)
{
    return algorithm(x, digits) || failAsIs(x);
}

// The same, with the entry point's own code for a failure (recorded only
// when the algorithm left none).
bool runOr(DecimalFloat *x, int32_t digits, Algorithm algorithm, NumberError code)
{
    return algorithm(x, digits) || fail(x, code);
}

// The checks of the logarithms: a number, a valid digit count and x > 0.
bool checkPositive(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    return dfloat_sign(x) > 0 || fail(x, NumberErrorOutOfDomain);
}

// The checks of arc sine and arc cosine: abs(x) <= 1.
bool checkUnitInterval(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    return dfutil_compare_abs(x, &dfconst_one) <= 0 || fail(x, NumberErrorOutOfDomain);
}

// Whether |x| < 1 (zero included).
bool belowOne(const DecimalFloat *x)
{
    return dfloat_is_zero(x) || dfloat_exponent(x) < 0;
}

// The code of a power whose result left the range: the result is below 1 in
// magnitude, so an underflow, exactly when y ln|x| < 0, that is when |x| < 1
// and y > 0 or |x| > 1 and y < 0.
NumberError powerRangeCode(bool baseBelowOne, int exponentSign)
{
    return (baseBelowOne == (exponentSign > 0)) ? NumberErrorUnderflow : NumberErrorOverflow;
}

// The x = 0 cases shared by both powers: 0^0 is undefined, 0^negative a
// division by zero, 0^positive exactly 0.
bool powerOfZero(DecimalFloat *result, int exponentSign)
{
    if (exponentSign < 0)
        return fail(result, NumberErrorZeroDivide);
    if (exponentSign == 0)
        return fail(result, NumberErrorOutOfDomain);
    dfloat_set_zero(result);
    return true;
}

bool reduceForTrig(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    if (dfloat_exponent(x) >= 77 || !dfelem_reduce_pi(x, digits))
        return fail(x, NumberErrorEvalUnstable);
    return true;
}

// Shared check of the gamma family after the argument has been formed:
// integer poles, half-integers and the general route.
bool gammaChecked(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    const int sign = dfloat_sign(x);
    bool ok;
    if (dfutil_is_integer(x)) {
        if (sign <= 0)
            return fail(x, NumberErrorZeroDivide);
        ok = dfelem_gamma_integer(x, digits);
    } else if (dfloat_length(x) == dfloat_exponent(x) + 2
               && dfloat_digit_at(x, dfloat_length(x) - 1) == 5) {
        ok = dfelem_gamma_half_integer(x, digits);
    } else {
        ok = dfelem_gamma(x, digits);
    }
    if (!ok)
        return fail(x, sign < 0 ? NumberErrorUnderflow : NumberErrorOverflow);
    return true;
}

// Loads a logic operand: NaN records NumberErrorNanOperand, a value beyond
// 256-bit two's complement records NumberErrorOutOfLogicRange.
bool loadLogic(int32_t *words, const DecimalFloat *x, DecimalFloat *result)
{
    if (dfloat_is_nan(x))
        return fail(result, NumberErrorNanOperand);
    if (!dflogic_load(words, x))
        return fail(result, NumberErrorOutOfLogicRange);
    return true;
}

enum class LogicOp { And, Or, Xor };

bool logicBinary(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y, LogicOp op)
{
    int32_t a[DFLOGIC_ELEMENTS];
    int32_t b[DFLOGIC_ELEMENTS];
    if (!loadLogic(a, x, result) || !loadLogic(b, y, result))
        return false;
    switch (op) {
    case LogicOp::And:
        dflogic_and(a, b);
        break;
    case LogicOp::Or:
        dflogic_or(a, b);
        break;
    case LogicOp::Xor:
        dflogic_xor(a, b);
        break;
    }
    dflogic_store(result, a);
    return true;
}

} // namespace

// ---- exponential and logarithms ------------------------------------------

bool dfmath_exp(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    return runOr(x, digits, dfelem_exp_fixed,
                 dfloat_sign(x) < 0 ? NumberErrorUnderflow : NumberErrorOverflow);
}

bool dfmath_ln(DecimalFloat *x, int32_t digits)
{
    return checkPositive(x, digits) && run(x, digits, dfelem_ln_fixed);
}

bool dfmath_lg(DecimalFloat *x, int32_t digits)
{
    if (!checkPositive(x, digits))
        return false;
    // lg x = e + lg(m) with 1 <= m < 10: the decimal exponent is added exactly
    // so that the integer part of the result is exact.
    const int32_t e = dfloat_exponent(x);
    if (e == -1 && dfloat_digit_at(x, 0) == 9) {
        // Just below 1, -1 + lg(m) would cancel the digits of the small
        // result; ln x / ln 10 keeps them (ln x comes from ln(1 + (x - 1))).
        if (!dfelem_ln(x, digits) || !dfloat_div(x, x, &dfconst_ln10, digits))
            return failAsIs(x);
        return true;
    }
    if (!dfloat_set_exponent(x, 0) || !dfelem_ln(x, digits)
        || !dfloat_div(x, x, &dfconst_ln10, digits) || !dfutil_add_int(x, x, e, digits))
        return failAsIs(x);
    return true;
}

bool dfmath_lb(DecimalFloat *x, int32_t digits)
{
    if (!checkPositive(x, digits))
        return false;
    if (!dfelem_ln(x, digits) || !dfloat_div(x, x, &dfconst_ln2, digits))
        return failAsIs(x);
    return true;
}

// ---- powers -----------------------------------------------------------------

bool dfmath_raise(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y,
                  int32_t digits)
{
    if (dfloat_is_nan(x) || dfloat_is_nan(y))
        return fail(result, NumberErrorNanOperand);
    if (digits < 1 || digits > kMaxFunctionDigits)
        return fail(result, NumberErrorInvalidPrecision);
    const int ySign = dfloat_sign(y);
    if (dfloat_is_zero(x))
        return powerOfZero(result, ySign);

    bool negative = false;
    if (dfloat_sign(x) < 0) {
        if (!dfutil_is_integer(y))
            return fail(result, NumberErrorOutOfDomain);
        negative = dfutil_is_odd(y);
    }
    const bool baseBelowOne = belowOne(x);

    // result may be x or y: work on copies. An integer power takes the base
    // cut to one guard digit; the general power cuts it itself, to the
    // digits the exponent's size asks for.
    DfScratch base, exponent;
    if (!dfloat_copy(exponent, y, DFLOAT_EXACT)
        || !dfloat_copy(base, x, dfutil_is_integer(y) ? digits + 1 : DFLOAT_EXACT)
        || !dfloat_abs(base))
        return failAsIs(result);
    if (!dfelem_power(base, exponent, digits))
        return fail(result, powerRangeCode(baseBelowOne, ySign));
    if (negative)
        dfloat_negate(base);
    dfloat_move(result, base);
    return true;
}

bool dfmath_raisei(DecimalFloat *x, int32_t n, int32_t digits)
{
    const int32_t maxDigits = dfloat_max_digits();
    if (digits < 1 || digits > maxDigits)
        return fail(x, NumberErrorInvalidPrecision);
    if (dfloat_is_nan(x))
        return fail(x, NumberErrorNanOperand);
    if (dfloat_is_zero(x))
        return powerOfZero(x, n < 0 ? -1 : (n > 0 ? 1 : 0));

    const bool baseBelowOne = belowOne(x);
    const int32_t w = std::min(digits + 14, maxDigits);
    if (!dfloat_copy(x, x, w))
        return failAsIs(x);
    if (dfelem_raisei(x, n, w) && !dfloat_is_nan(x) && !dfloat_is_zero(x)
        && dfloat_exponent_in_range(dfloat_exponent(x)))
        return true;
    return fail(x, powerRangeCode(baseBelowOne, n < 0 ? -1 : 1));
}

// ---- hyperbolic functions -------------------------------------------------

bool dfmath_sinh(DecimalFloat *x, int32_t digits)
{
    return dfutil_check_arg(x, digits) && runOr(x, digits, dfelem_sinh_fixed, NumberErrorOverflow);
}

bool dfmath_cosh(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    const int32_t e = dfloat_exponent(x);
    if (dfloat_is_zero(x) || 2LL * e + 2 <= -int64_t(digits)) {
        // cosh x - 1 ~ x^2 / 2 lies below the digits of 1.
        dfloat_set_zero(x);
    } else {
        // cosh x - 1 is needed relative to 1 only, so a small x gets fewer
        // digits (but at least one). An argument of 10^15 or more is beyond
        // the exponential anyway; it fails here before digits + 2e could
        // exceed what the core accepts.
        if (e >= 15)
            return fail(x, NumberErrorOverflow);
        const int32_t w = std::max(digits + 2 * e, 1);
        if (e > 0) {
            if (!runOr(x, w, dfelem_coshm1, NumberErrorOverflow))
                return false;
        } else {
            // For |x| < 10 cosh x - 1 can only fail by underflowing, and then
            // it is negligible beside the 1.
            bool ok;
            {
                DfPendingErrorShield shield;
                ok = dfelem_coshm1(x, w);
            }
            if (!ok)
                dfloat_set_zero(x);
        }
    }
    if (!dfloat_add(x, x, &dfconst_one, digits))
        return failAsIs(x);
    return true;
}

bool dfmath_tanh(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    const bool ok = dfloat_compare(x, &dfconst_half) < 0 ? dfelem_tanh_small(x, digits)
                                                         : dfelem_tanh_large(x, digits);
    if (!ok)
        return failAsIs(x);
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

bool dfmath_arsinh(DecimalFloat *x, int32_t digits)
{
    return dfutil_check_arg(x, digits) && run(x, digits, dfelem_arsinh);
}

bool dfmath_arcosh(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    if (!dfloat_sub(x, x, &dfconst_one, digits + 1) || !dfutil_check_arg(x, digits))
        return failAsIs(x);
    if (dfloat_sign(x) < 0)
        return fail(x, NumberErrorOutOfDomain);
    return run(x, digits, dfelem_arcosh);
}

bool dfmath_artanh(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    // artanh 0 = 0; otherwise |x| < 1 means a negative decimal exponent.
    if (dfloat_is_zero(x))
        return true;
    if (dfloat_exponent(x) >= 0)
        return fail(x, NumberErrorOutOfDomain);
    return run(x, digits, dfelem_artanh);
}

// ---- trigonometric functions --------------------------------------------------

bool dfmath_sin(DecimalFloat *x, int32_t digits)
{
    return reduceForTrig(x, digits) && run(x, digits, dfelem_sin_fixed);
}

bool dfmath_cos(DecimalFloat *x, int32_t digits)
{
    return reduceForTrig(x, digits) && run(x, digits, dfelem_cos_fixed);
}

bool dfmath_tan(DecimalFloat *x, int32_t digits)
{
    return reduceForTrig(x, digits) && runOr(x, digits, dfelem_tan_fixed, NumberErrorEvalUnstable);
}

bool dfmath_arcsin(DecimalFloat *x, int32_t digits)
{
    return checkUnitInterval(x, digits) && run(x, digits, dfelem_arcsin);
}

bool dfmath_arccos(DecimalFloat *x, int32_t digits)
{
    return checkUnitInterval(x, digits) && run(x, digits, dfelem_arccos);
}

bool dfmath_arctan(DecimalFloat *x, int32_t digits)
{
    return dfutil_check_arg(x, digits) && run(x, digits, dfelem_arctan_fixed);
}

// ---- error function and gamma family ------------------------------------------

bool dfmath_erf(DecimalFloat *x, int32_t digits)
{
    return dfutil_check_arg(x, digits) && run(x, digits, dfelem_erf_fixed);
}

bool dfmath_erfc(DecimalFloat *x, int32_t digits)
{
    return dfutil_check_arg(x, digits) && run(x, digits, dfelem_erfc);
}

bool dfmath_gamma(DecimalFloat *x, int32_t digits)
{
    return gammaChecked(x, digits);
}

bool dfmath_factorial(DecimalFloat *x, int32_t digits)
{
    // x! = gamma(x + 1); the pole test then applies to x + 1. The sum keeps
    // every digit of x the digit limit allows: cut to the digits asked for,
    // a long x would lose digits it then passes on to the result (gamma
    // turns an error d in its argument into a relative error of about
    // d ln x).
    if (!dfloat_is_nan(x) && !dfloat_add(x, x, &dfconst_one, dfloat_max_digits()))
        return failAsIs(x);
    return gammaChecked(x, digits);
}

bool dfmath_lngamma(DecimalFloat *x, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    const bool positive = dfloat_sign(x) > 0;
    if (!dfelem_lngamma(x, digits))
        // ln |gamma| itself stays far inside the range; a failure past the
        // poles (recorded as 5 already) can only come from a huge argument.
        return fail(x, positive ? NumberErrorOverflow : NumberErrorUnderflow);
    return true;
}

bool dfmath_pochhammer(DecimalFloat *x, const DecimalFloat *n, int32_t digits)
{
    if (!dfutil_check_arg(x, digits))
        return false;
    if (dfloat_is_nan(n))
        return fail(x, NumberErrorNanOperand);
    const int nSign = dfloat_sign(n);
    if (!dfelem_pochhammer(x, n, digits))
        // Past the poles (5, recorded by the algorithm) only the size of the
        // product can fail: it grows with n and shrinks with a negative n.
        return fail(x, nSign > 0 ? NumberErrorOverflow : NumberErrorUnderflow);
    return true;
}

// ---- logic ---------------------------------------------------------------------

bool dfmath_and(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y)
{
    return logicBinary(result, x, y, LogicOp::And);
}

bool dfmath_or(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y)
{
    return logicBinary(result, x, y, LogicOp::Or);
}

bool dfmath_xor(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y)
{
    return logicBinary(result, x, y, LogicOp::Xor);
}

bool dfmath_not(DecimalFloat *x)
{
    int32_t a[DFLOGIC_ELEMENTS];
    if (!loadLogic(a, x, x))
        return false;
    dflogic_not(a);
    dflogic_store(x, a);
    return true;
}

bool dfmath_shift(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *n,
                  DfShiftDirection direction)
{
    if (dfloat_is_nan(n))
        return fail(result, NumberErrorNanOperand);
    if (!dfutil_is_integer(n))
        return fail(result, NumberErrorOutOfDomain);
    int32_t a[DFLOGIC_ELEMENTS];
    if (!loadLogic(a, x, result))
        return false;
    if (dfloat_is_zero(n))
        return dfloat_copy(result, x, DFLOAT_EXACT);

    // A count that does not fit 32 bits lies beyond every word anyway.
    int64_t k = dfutil_to_int(n);
    if (k == 0)
        k = dfloat_sign(n) < 0 ? -768 : 768;
    const int64_t count = direction == DfShiftRight ? k : -k;
    if (count < 1)
        dflogic_shl(a, uint32_t(std::min<int64_t>(-count, 768)));
    else
        dflogic_shr(a, uint32_t(std::min<int64_t>(count, 768)));
    dflogic_store(result, a);
    return true;
}

bool dfmath_shl(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *n)
{
    return dfmath_shift(result, x, n, DfShiftLeft);
}

bool dfmath_shr(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *n)
{
    return dfmath_shift(result, x, n, DfShiftRight);
}
