// Helpers of the decimal float library: estimates, small-integer arithmetic,
// comparisons, integer tests and rounding.
#include "dfutil.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "dfconst.h"

namespace {

constexpr double kLn2 = 0.6931471805599453;
constexpr double kLgE = 0.4342944819032518;

// base^n for n >= 0 by repeated squaring over the bits of n; the base is
// squared only while bits remain, so no needless overflow on the last step.
template <typename T>
T powBySquaring(T base, uint32_t n)
{
    T result = 1;
    while (n != 0) {
        if (n & 1u)
            result *= base;
        n >>= 1;
        if (n != 0)
            base *= base;
    }
    return result;
}

bool digitsOk(int32_t digits, int32_t special)
{
    return digits == special || (digits >= 1 && digits <= dfloat_max_digits());
}

// The entry test shared by the small-integer operations: a NaN operand records
// NumberErrorNanOperand, a digit count outside 1..max that is not the
// operation's special count records NumberErrorInvalidPrecision; either makes
// r NaN and answers false.
bool smallIntOperandsOk(DecimalFloat *r, const DecimalFloat *x, int32_t digits, int32_t special)
{
    if (dfloat_is_nan(x))
        return dfloat_set_nan_error(r, NumberErrorNanOperand);
    if (!digitsOk(digits, special))
        return dfloat_set_nan_error(r, NumberErrorInvalidPrecision);
    return true;
}

// r = x or -x, copied to `digits` digits: the fast path of the factors and
// divisors +-1 (and, with the exponent moved, +-10).
bool copySigned(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits)
{
    if (!dfloat_copy(r, x, digits))
        return false;
    return n > 0 || dfloat_negate(r);
}

// r = x op n through the core, with n made a DecimalFloat.
bool withInteger(bool (*op)(DecimalFloat *, const DecimalFloat *, const DecimalFloat *, int32_t),
                 DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits)
{
    DfScratch value;
    dfloat_set_int(value, n);
    return op(r, x, value, digits);
}

} // namespace

// ---- estimates ----------------------------------------------------------------

float dfutil_ln_estimate(float f)
{
    int p = 0;
    const double m = std::frexp(static_cast<double>(std::fabs(f)), &p);
    const double a = 2.0 * m - 1.0;
    const double poly =
        ((((0.03215845 * a - 0.13606275) * a + 0.28947478) * a - 0.49190896) * a + 0.99949556) * a;
    return static_cast<float>((p - 1) * kLn2 + poly);
}

float dfutil_lg_estimate(const DecimalFloat *x)
{
    const int32_t lead = dfutil_leading_int(x, 5);
    const double lnLead = dfutil_ln_estimate(static_cast<float>(lead));
    return static_cast<float>(dfloat_exponent(x) + lnLead * kLgE - 4.0);
}

float dfutil_sqrt_estimate(float f)
{
    int p = 0;
    const float m = std::frexp(f, &p);
    const float b = 2.0f * m - 1.0f;
    // sqrt(1 + b) for b in [0, 1): a quadratic start, then two Newton steps
    // c <- ((1 + b) / c + c) / 2 (Heron's method).
    float c = (0.5f - 0.125f * b) * b + 1.0f;
    c = ((b + 1.0f) / c + c) * 0.5f;
    c = ((b + 1.0f) / c + c) * 0.5f;
    // f = (1 + b) * 2^(p - 1); an odd power p - 1 leaves a factor sqrt 2.
    if ((p & 1) == 0)
        c = static_cast<float>(c * 1.4142135623730951);
    const int k = (p - 1) >> 1; // arithmetic shift: floor((p - 1) / 2)
    const uint32_t mag = k < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(k))
                               : static_cast<uint32_t>(k);
    const float scale = powBySquaring(2.0f, mag);
    return k < 0 ? c / scale : c * scale;
}

int32_t dfutil_exponent_bits(const DecimalFloat *x)
{
    const int64_t e = dfloat_exponent(x);
    if (e == 0)
        return -1;
    const uint32_t mag = static_cast<uint32_t>(e < 0 ? -e : e);
    return 31 - std::countl_zero(mag);
}

// ---- entry check ---------------------------------------------------------------

bool dfutil_check_arg(DecimalFloat *x, int32_t digits)
{
    if (dfloat_is_nan(x))
        return dfloat_set_nan_error(x, NumberErrorNanOperand);
    if (digits < 1 || digits > 100)
        return dfloat_set_nan_error(x, NumberErrorInvalidPrecision);
    return true;
}

// ---- arithmetic with a small integer ------------------------------------------

bool dfutil_add_int(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits)
{
    if (!smallIntOperandsOk(r, x, digits, DFLOAT_EXACT))
        return false;
    if (n == 0)
        return dfloat_copy(r, x, digits);
    return withInteger(dfloat_add, r, x, n, digits);
}

bool dfutil_mul_int(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits)
{
    if (!smallIntOperandsOk(r, x, digits, DFLOAT_EXACT))
        return false;

    switch (n) {
    case 0:
        dfloat_set_zero(r);
        return true;
    case 1:
    case -1:
        return copySigned(r, x, n, digits);
    case 10:
    case -10:
        // Only the exponent moves; checked first, because the copy below
        // may be r == x.
        if (!dfloat_is_zero(x) && dfloat_exponent(x) >= dfloat_max_exponent())
            return dfloat_set_nan_error(r, NumberErrorOverflow);
        if (!copySigned(r, x, n, digits))
            return false;
        if (!dfloat_is_zero(r))
            dfloat_set_exponent(r, dfloat_exponent(r) + 1);
        return true;
    case 2:
    case -2:
        if (!dfloat_add(r, x, x, digits))
            return false;
        return n > 0 || dfloat_negate(r);
    default:
        return withInteger(dfloat_mul, r, x, n, digits);
    }
}

bool dfutil_div_int(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits)
{
    if (!smallIntOperandsOk(r, x, digits, DFLOAT_INTQUOT))
        return false;

    if ((n == 1 || n == -1) && digits != DFLOAT_INTQUOT)
        return copySigned(r, x, n, digits);
    if ((n == 10 || n == -10) && !dfloat_is_zero(x)
        && static_cast<int64_t>(dfloat_exponent(x)) - 1 < dfloat_min_exponent())
        return dfloat_set_nan_error(r, NumberErrorUnderflow);

    return withInteger(dfloat_div, r, x, n, digits);
}

bool dfutil_reciprocal(DecimalFloat *x, int32_t digits)
{
    return dfloat_div(x, &dfconst_one, x, digits);
}

bool dfutil_scale10(DecimalFloat *x, int32_t n)
{
    if (dfloat_is_nan(x))
        return false;
    if (dfloat_is_zero(x))
        return true;
    const int64_t e = static_cast<int64_t>(dfloat_exponent(x)) + n;
    if (e > dfloat_max_exponent() || e < dfloat_min_exponent()) {
        dfloat_set_nan(x);
        return false;
    }
    return dfloat_set_exponent(x, static_cast<int32_t>(e));
}

// ---- comparisons --------------------------------------------------------------

int dfutil_compare_abs(const DecimalFloat *x, const DecimalFloat *y)
{
    if (dfloat_is_nan(x) || dfloat_is_nan(y)) {
        dfloat_set_error(NumberErrorNanOperand);
        return -2;
    }
    const bool xZero = dfloat_is_zero(x);
    const bool yZero = dfloat_is_zero(y);
    if (xZero || yZero)
        return xZero == yZero ? 0 : (xZero ? -1 : 1);
    const int32_t ex = dfloat_exponent(x);
    const int32_t ey = dfloat_exponent(y);
    if (ex != ey)
        return ex < ey ? -1 : 1;
    // Private views of the record headers with the sign cleared: the
    // operands' own records are not touched.
    DigitNumber a = *x->digits;
    DigitNumber b = *y->digits;
    a.sign = 0;
    b.sign = 0;
    return dnum_compare(&a, &b);
}

int dfutil_compare_tolerant(const DecimalFloat *x, const DecimalFloat *y, int32_t digits)
{
    const int r = dfloat_compare(x, y);
    if (r == 0 || r == -2)
        return r;
    if (dfloat_length(x) == 0 || dfloat_length(y) == 0)
        return r;
    if (dfloat_sign(x) != dfloat_sign(y))
        return r;

    const int32_t c = dfloat_exponent(x);
    const int32_t e = dfloat_exponent(y);
    const int64_t gap = static_cast<int64_t>(c) - e;
    if (gap < -2 || gap > 1)
        return r;

    // Scale both by 10^-c on private views (the exponent lives in the
    // DecimalFloat record, not in the shared mantissa), so the relative
    // difference is formed without leaving the exponent range.
    DecimalFloat xs = *x;
    DecimalFloat ys = *y;
    xs.exponent = 0;
    ys.exponent = static_cast<int32_t>(-gap);
    const DecimalFloat *larger = dfloat_sign(x) * r > 0 ? &xs : &ys;

    DfScratch t;
    const bool equal = dfloat_sub(t, &xs, &ys, 2) && dfloat_div(t, t, larger, 2)
                       && (dfloat_is_zero(t)
                           || static_cast<int64_t>(dfloat_exponent(t)) < -static_cast<int64_t>(digits));
    return equal ? 0 : r;
}

// ---- integer tests and rounding ------------------------------------------------

bool dfutil_is_integer(const DecimalFloat *x)
{
    if (dfloat_is_nan(x))
        return false;
    if (dfloat_is_zero(x))
        return true;
    return static_cast<int64_t>(dfloat_exponent(x)) + 1 >= dfloat_length(x);
}

bool dfutil_is_odd(const DecimalFloat *x)
{
    if (dfloat_is_nan(x) || dfloat_is_zero(x))
        return false;
    const int32_t e = dfloat_exponent(x);
    if (e < 0)
        return false;
    return (dfloat_digit_at(x, e) & 1) != 0;
}

bool dfutil_round_to_integer(DecimalFloat *x, int32_t mode)
{
    if (dfloat_is_nan(x))
        return dfloat_int(x);
    if (dfloat_is_zero(x))
        return true;

    const int32_t e = dfloat_exponent(x);
    if (e >= 0) {
        // A value that is already an integer stays as it is. Rounding it to
        // exponent + 1 digits would ask dfloat_round for more digits than the
        // limit for large integers (1e300) and fail with
        // NumberErrorInvalidPrecision.
        if (static_cast<int64_t>(e) + 1 >= dfloat_length(x)) {
            if (mode > DFLOAT_ROUND_TOWARD_MINUS_INF)
                return dfloat_set_nan_error(x, NumberErrorInvalidParam);
            return true;
        }
        return dfloat_round(x, x, e + 1, mode);
    }

    // 0 < |x| < 1: the result is 0 or +-1.
    const int sign = dfloat_sign(x);
    int result = 0;
    switch (mode) {
    case DFLOAT_ROUND_HALF_EVEN: {
        const int first = dfloat_digit_at(x, 0);
        if (e == -1 && (first > 5 || (first == 5 && dfloat_length(x) > 1)))
            result = sign;
        break;
    }
    case DFLOAT_ROUND_TOWARD_ZERO:
        break;
    case DFLOAT_ROUND_AWAY_FROM_ZERO:
        result = sign;
        break;
    case DFLOAT_ROUND_TOWARD_PLUS_INF:
        result = sign > 0 ? 1 : 0;
        break;
    case DFLOAT_ROUND_TOWARD_MINUS_INF:
        result = sign < 0 ? -1 : 0;
        break;
    default:
        break;
    }
    if (result == 0) {
        dfloat_set_zero(x);
        return true;
    }
    return dfloat_copy(x, result > 0 ? &dfconst_one : &dfconst_minus_one, DFLOAT_EXACT);
}

NumberError dfutil_try_round(DecimalFloat *x, int32_t digits, int32_t mode)
{
    const NumberError saved = dfloat_get_error();
    DfScratch t;
    const bool ok = dfloat_round(t, x, digits, mode);
    const NumberError code = dfloat_get_error();
    if (ok)
        dfloat_move(x, t);
    if (saved != NoNumberError)
        dfloat_set_error(saved);
    return ok ? NoNumberError : code;
}

int32_t dfutil_leading_int(const DecimalFloat *x, int32_t k)
{
    if (k < 1 || k > 10 || dfloat_is_nan(x) || dfloat_is_zero(x))
        return 0;
    char buf[10];
    std::memset(buf, '0', sizeof buf);
    dfloat_get_digits(buf, k, x);

    uint32_t value = 0;
    for (int32_t i = 0; i < k; ++i) {
        const uint64_t times10 = static_cast<uint64_t>(value) * 10u;
        if ((times10 >> 32) != 0)
            return 0;
        const uint64_t sum = (times10 & 0xffffffffu) + static_cast<uint32_t>(buf[i] - '0');
        if ((sum >> 32) != 0)
            return 0;
        value = static_cast<uint32_t>(sum);
    }
    if (dfloat_sign(x) > 0)
        return value < 2147483648u ? static_cast<int32_t>(value) : 0;
    return value <= 2147483648u ? static_cast<int32_t>(-static_cast<int64_t>(value)) : 0;
}

int32_t dfutil_to_int(const DecimalFloat *x)
{
    if (dfloat_is_nan(x) || dfloat_is_zero(x))
        return 0;
    const int32_t e = dfloat_exponent(x);
    if (e < 0 || e > 9)
        return 0;
    return dfutil_leading_int(x, e + 1);
}

// ---- conversion -----------------------------------------------------------------

bool dfutil_set_float(DecimalFloat *x, float f)
{
    if (!std::isfinite(f)) {
        dfloat_set_nan(x);
        return false;
    }
    if (f == 0.0f) {
        dfloat_set_zero(x);
        return true;
    }

    // a: decimal exponent estimate, so that f * 10^-a lies near [0.1, 10).
    const int32_t a = static_cast<int32_t>(std::trunc(dfutil_ln_estimate(f) * kLgE));
    const uint32_t mag = static_cast<uint32_t>(a < 0 ? -static_cast<int64_t>(a) : a);

    float s = powBySquaring(10.0f, mag);
    if (a > 0)
        s = 1.0f / s;
    double product = f * s * 1e8f;
    // Floats below about 1e-38 need a scale beyond the float range; the same
    // formula in double gives the digits they deserve instead of infinity.
    if (!std::isfinite(product) || std::fabs(product) >= 2147483648.0) {
        double sd = powBySquaring(10.0, mag);
        if (a > 0)
            sd = 1.0 / sd;
        product = static_cast<double>(f) * sd * 1e8;
    }
    if (!std::isfinite(product) || std::fabs(product) >= 2147483648.0) {
        dfloat_set_nan(x);
        return false;
    }

    const int32_t n = static_cast<int32_t>(product); // truncates toward zero
    dfloat_set_int(x, n);
    if (n == 0)
        return true;
    return dfloat_set_exponent(x, dfloat_exponent(x) - 8 + a);
}
