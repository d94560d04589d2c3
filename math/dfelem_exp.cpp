// Exponential, logarithm, integer power and hyperbolic algorithms, and the
// cos x - 1 of the trigonometric ones (the twin of cosh x - 1).
//
// Every series here runs on a reduced argument (decimal exponent below -2),
// and every term is computed only to the digits it can still contribute, so a
// few dozen cheap terms suffice even at 100 digits. The digit counts of the
// individual core operations are chosen so that the cancellations of each
// reduction are covered by the guard digits of the step before.
#include "dfelem.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "dfconst.h"
#include "dfutil.h"

namespace {

// Every failure leaves the worked-on value NaN, whatever step failed.
bool fail(DecimalFloat *x)
{
    dfloat_set_nan(x);
    return false;
}

// floor(a / b) for b > 0 (C++ division truncates toward zero).
int32_t floorDiv(int32_t a, int32_t b)
{
    const int32_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Guard digits of the ln 2 shift in front of an exponential, from the bit
// measure of x's decimal exponent.
int32_t shiftGuard(const DecimalFloat *x)
{
    return floorDiv(3 * dfutil_exponent_bits(x), 10);
}

// Guard digits of the ln 2 shift in front of e^|x| / 2 for the hyperbolic
// functions. The exponential turns the absolute error of its argument into
// the relative error of its result, so x - ln 2 must keep p + 1 digits after
// the point, that is p + 1 + exponent(x) significant digits; the bit measure
// alone (about lg of the exponent) would let cosh and sinh of 10^5 lose five
// digits.
int32_t halfShiftGuard(const DecimalFloat *x)
{
    const int32_t guard = shiftGuard(x);
    const int32_t e = dfloat_exponent(x);
    return e > guard ? e : guard;
}

// Adds n * c to sum at the given digit count; nothing for n = 0.
bool addMultiple(DecimalFloat *sum, const DecimalFloat *c, int32_t n, int32_t digits)
{
    if (n == 0)
        return true;
    DfScratch term;
    return dfutil_mul_int(term, c, n, digits) && dfloat_add(sum, sum, term, digits);
}

// The shared tail of the inverse hyperbolic tangent: result ends with the
// logarithm step at p (the sign is handled by the caller).
bool artanhMagnitude(DecimalFloat *x, int32_t p)
{
    DfScratch u;
    if (dfloat_compare(x, &dfconst_half) > 0) {
        // (1 + x) / (1 - x) = (2 - (1 - x)) / (1 - x); 1 - x is formed first so
        // that its cancellation is exact.
        if (!dfloat_sub(x, &dfconst_one, x, p + 1) || !dfloat_sub(u, &dfconst_two, x, p)
            || !dfloat_div(x, u, x, p) || !dfelem_ln(x, p))
            return false;
    } else if (dfloat_is_zero(x) || dfloat_exponent(x) < -2) {
        return dfelem_odd_series(x, p, DfElemHyperbolic);
    } else {
        // ln((1 + x) / (1 - x)) = ln(1 + 2x / (1 - x))
        if (!dfloat_sub(u, &dfconst_one, x, p + 1) || !dfutil_mul_int(x, x, 2, p)
            || !dfloat_div(x, x, u, p) || !dfelem_ln1p(x, p))
            return false;
    }
    return dfloat_mul(x, x, &dfconst_half, p);
}

// cosh x - 1 (flag 0) or cos x - 1 (flag 1) for any x, best for small x:
// |x| is halved n times (at p + 1 digits) until its decimal exponent is below
// -2, the series runs there, and n doublings of the angle follow:
// cosh 2y - 1 = 2 (2c + c^2) and cos 2y - 1 = 2 (2c + c^2) alike, with
// c = cosh y - 1 or cos y - 1 (the square at p, the sums at p + 2 digits).
// The series can only underflow when no halving was done; that fails.
bool halvedCosm1(DecimalFloat *x, int32_t p, int32_t flag)
{
    if (dfloat_is_zero(x))
        return true;
    dfloat_abs(x);
    int32_t halvings = 0;
    while (dfloat_exponent(x) >= -2) {
        if (!dfloat_mul(x, x, &dfconst_half, p + 1))
            return fail(x);
        ++halvings;
    }
    if (!dfelem_cosm1_series(x, p, flag) && halvings == 0)
        return fail(x);
    DfScratch square;
    for (int32_t i = 0; i < halvings; ++i) {
        if (!dfloat_mul(square, x, x, p) || !dfutil_mul_int(x, x, 2, p + 2)
            || !dfloat_add(x, x, square, p + 2) || !dfutil_mul_int(x, x, 2, p + 2))
            return fail(x);
    }
    return true;
}

// Checked 32-bit sum.
bool addExponent(int32_t a, int32_t b, int32_t *out)
{
    return !__builtin_add_overflow(a, b, out);
}

} // namespace

// ---------------------------------------------------------------------------
// Series
// ---------------------------------------------------------------------------

bool dfelem_cosm1_series(DecimalFloat *x, int32_t p, int32_t flag)
{
    if (dfloat_is_zero(x))
        return true;
    const int32_t e = dfloat_exponent(x);

    // u = x^2 / 2 from the mantissa alone, so that the square cannot leave the
    // exponent range before its true exponent has been checked.
    DfScratch u;
    if (!dfloat_copy(u, x, DFLOAT_EXACT) || !dfloat_set_exponent(u, 0)
        || !dfloat_mul(u, u, u, p + 1) || !dfloat_mul(u, u, &dfconst_half, p + 1))
        return fail(x);
    if (flag == DfElemCircular)
        dfloat_negate(u);
    const int64_t trueExponent = int64_t(dfloat_exponent(u)) + 2 * int64_t(e);
    if (trueExponent < DFLOAT_MIN_EXPONENT || trueExponent > DFLOAT_MAX_EXPONENT
        || !dfloat_exponent_in_range(int32_t(trueExponent))) {
        dfloat_set_zero(x);
        return false;
    }
    dfloat_set_exponent(u, int32_t(trueExponent));
    if (!dfloat_copy(x, u, DFLOAT_EXACT))
        return fail(x);

    // The later terms relative to the first one shrink by about u each; d is
    // the number of digits their sum needs.
    const int64_t d64 = trueExponent + p + 2;
    if (d64 <= 0)
        return true;
    const int32_t d = int32_t(d64);

    DfScratch term;
    DfScratch sum;
    dfloat_set_zero(sum);
    if (!dfloat_copy(term, x, d))
        return fail(x);
    int32_t f = d;
    int32_t g = 3;
    int32_t h = 2;
    while (f > 0) {
        if (!dfloat_mul(term, term, u, f + 1) || !dfutil_div_int(term, term, g * h, f)
            || !dfloat_add(sum, sum, term, d))
            return fail(x);
        if (dfloat_is_zero(term))
            break;
        // Digits the next term needs: it lies about one factor u below this one.
        f = dfloat_exponent(term) + p;
        g += 2;
        h += 1;
    }
    return dfloat_add(x, x, sum, p + 1) || fail(x);
}

bool dfelem_odd_series(DecimalFloat *t, int32_t p, int32_t flag)
{
    if (dfloat_is_zero(t))
        return true;
    const int32_t c = dfloat_exponent(t);
    if (2 * int64_t(c) + 2 < -int64_t(p))
        return true;
    const int32_t d = 2 * c + 3 + p;

    DfScratch q;
    DfScratch power;
    DfScratch term;
    DfScratch sum;
    if (!dfloat_mul(q, t, t, d))
        return fail(t);
    if (flag == DfElemCircular)
        dfloat_negate(q);
    const int32_t e = dfloat_exponent(q);
    if (!dfloat_copy(power, t, d))
        return fail(t);
    dfloat_set_zero(sum);
    int32_t f = d;
    for (int32_t g = 3; f > 0; g += 2) {
        if (!dfloat_mul(power, power, q, f + 1) || !dfutil_div_int(term, power, g, f)
            || !dfloat_add(sum, sum, term, d))
            return fail(t);
        if (dfloat_is_zero(term))
            break;
        f = e + dfloat_exponent(term) + p - c + 2;
    }
    return dfloat_add(t, t, sum, p + 1) || fail(t);
}

// ---------------------------------------------------------------------------
// Exponential
// ---------------------------------------------------------------------------

bool dfelem_exp_reduce(DecimalFloat *x, DecimalFloat *k, int32_t p)
{
    // Reduction by ln 10: x = k ln 10 + r with 0 <= r < ln 10.
    DfScratch t;
    const int32_t e = dfloat_exponent(x);
    dfloat_set_zero(k);
    if (e >= 0) {
        if (!dfloat_div(k, x, &dfconst_ln10, e + 1) || !dfloat_int(k))
            return fail(x);
        if (!dfloat_is_zero(k)) {
            const int32_t n = dfloat_exponent(k) + p + 1;
            if (!dfloat_mul(t, k, &dfconst_ln10, n) || !dfloat_sub(x, x, t, n))
                return fail(x);
        }
        if (dfloat_compare(x, &dfconst_ln10) >= 0) {
            if (!dfutil_add_int(k, k, 1, DFLOAT_EXACT) || !dfloat_sub(x, x, &dfconst_ln10, p))
                return fail(x);
        }
    }
    if (dfloat_sign(x) < 0) {
        if (!dfutil_add_int(k, k, -1, DFLOAT_EXACT) || !dfloat_add(x, x, &dfconst_ln10, p))
            return fail(x);
    }
    return true;
}

bool dfelem_exp_scale(DecimalFloat *x, const DecimalFloat *k)
{
    // The mantissa lies between about 0.58 and 17, so its own exponent is
    // added to k (both 0 and a carry into 10 are possible).
    if (dfloat_is_zero(k))
        return true;
    const int32_t ke = dfloat_exponent(k);
    if (ke > 9)
        return fail(x);
    const int32_t kk = dfutil_leading_int(k, ke + 1);
    if (kk == 0)
        return fail(x);
    int32_t total = 0;
    if (!addExponent(kk, dfloat_exponent(x), &total) || !dfloat_exponent_in_range(total)
        || !dfloat_set_exponent(x, total))
        return fail(x);
    return true;
}

bool dfelem_exp(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return dfloat_copy(x, &dfconst_one, DFLOAT_EXACT) || fail(x);
    if (dfloat_exponent(x) >= 15)
        return fail(x);
    DfScratch k;
    if (!dfelem_exp_reduce(x, k, p))
        return false;

    // Reduction by a small prime (or 10) chosen from floor(10 r), leaving
    // |r| < 0.55 for the cosh - 1 series.
    int32_t m = 1;
    if (!dfloat_is_zero(x) && dfloat_exponent(x) >= -1) {
        const int32_t tenths = dfutil_leading_int(x, dfloat_exponent(x) + 2);
        const DecimalFloat *lnm = nullptr;
        if (tenths >= 21) {
            m = 10;
            lnm = &dfconst_ln10;
        } else if (tenths >= 14) {
            m = 7;
            lnm = &dfconst_ln7;
        } else if (tenths >= 9) {
            m = 3;
            lnm = &dfconst_ln3;
        } else if (tenths >= 5) {
            m = 2;
            lnm = &dfconst_ln2;
        }
        if (lnm && !dfloat_sub(x, x, lnm, p + 1))
            return fail(x);
    }

    if (!dfelem_expm1_small(x, p) || !dfloat_add(x, x, &dfconst_one, p + 1))
        return fail(x);
    if (m != 1 && !dfutil_mul_int(x, x, m, p + 1))
        return fail(x);
    return dfelem_exp_scale(x, k);
}

bool dfelem_expm1_small(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x) || dfloat_exponent(x) < -p)
        return true;
    const int sign = dfloat_sign(x);
    if (!dfloat_abs(x) || !dfelem_coshm1_small(x, p))
        return fail(x);
    // e^x - 1 = sinh x + (cosh x - 1), with sinh taken from cosh - 1 so that
    // only one series is needed.
    DfScratch c;
    if (!dfloat_copy(c, x, DFLOAT_EXACT) || !dfelem_sinh_from_coshm1(x, p))
        return fail(x);
    if (sign < 0)
        dfloat_negate(x);
    return dfloat_add(x, x, c, p + 1) || fail(x);
}

bool dfelem_exp_half(DecimalFloat *x, int32_t p)
{
    if (!dfloat_sub(x, x, &dfconst_ln2, p + 1 + halfShiftGuard(x)))
        return fail(x);
    return dfelem_exp(x, p);
}

// ---------------------------------------------------------------------------
// Hyperbolic functions
// ---------------------------------------------------------------------------

bool dfelem_coshm1_small(DecimalFloat *x, int32_t p)
{
    return halvedCosm1(x, p, DfElemHyperbolic);
}

bool dfelem_cosm1(DecimalFloat *x, int32_t p)
{
    return halvedCosm1(x, p, DfElemCircular);
}

bool dfelem_sinh_from_coshm1(DecimalFloat *x, int32_t p)
{
    DfScratch t;
    if (!dfutil_add_int(t, x, 2, p) || !dfloat_mul(x, x, t, p + 1) || !dfloat_sqrt(x, p + 1))
        return fail(x);
    return true;
}

bool dfelem_add_quarter_reciprocal(DecimalFloat *y, int32_t p, int32_t s)
{
    const int32_t c = 2 * dfloat_exponent(y);
    if (c >= p)
        return true;
    DfScratch r;
    if (!dfutil_mul_int(r, y, 4, p - c) || !dfutil_reciprocal(r, p - c))
        return fail(y);
    if (s < 0)
        dfloat_negate(r);
    return dfloat_add(y, y, r, p + 1) || fail(y);
}

bool dfelem_coshm1(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x) || dfloat_exponent(x) < 0)
        return dfelem_coshm1_small(x, p);
    // cosh is even: working on |x| keeps e^x / 2 at or above 1, where the
    // reciprocal term needs no more digits than the result.
    dfloat_abs(x);
    if (!dfelem_exp_half(x, p) || !dfelem_add_quarter_reciprocal(x, p, 1)
        || !dfloat_sub(x, x, &dfconst_one, p))
        return fail(x);
    return true;
}

bool dfelem_sinh(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    const int32_t e = dfloat_exponent(x);
    const int sign = dfloat_sign(x);
    if (e >= 0) {
        // sinh is odd; e^|x| / 2 - 1 / (4 e^|x| / 2) with the sign put back.
        dfloat_abs(x);
        if (!dfelem_exp_half(x, p) || !dfelem_add_quarter_reciprocal(x, p, -1))
            return fail(x);
    } else if (e >= -p) {
        dfloat_abs(x);
        if (!dfelem_coshm1_small(x, p) || !dfelem_sinh_from_coshm1(x, p))
            return fail(x);
    } else {
        return true;
    }
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

bool dfelem_tanh_small(DecimalFloat *x, int32_t p)
{
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    // tanh x = (e^2x - 1) / (e^2x - 1 + 2)
    DfScratch t;
    if (!dfutil_mul_int(x, x, 2, p + 1) || !dfelem_expm1_small(x, p)
        || !dfutil_add_int(t, x, 2, p) || !dfloat_div(x, x, t, p))
        return fail(x);
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

bool dfelem_tanh_large(DecimalFloat *x, int32_t p)
{
    DfScratch limit;
    dfloat_set_int(limit, 2 * p);
    if (dfloat_compare(x, limit) >= 0)
        return dfloat_copy(x, &dfconst_one, DFLOAT_EXACT) || fail(x);
    // 1 - tanh x = 2 / (e^2x + 1) shrinks with x, so fewer digits serve.
    int32_t q = p - 5 * dfloat_exponent(x);
    if (q < 1)
        q = 1;
    if (!dfutil_mul_int(x, x, 2, q + 1)
        || !dfloat_sub(x, x, &dfconst_ln2, q + 1 + shiftGuard(x))
        || !dfelem_exp(x, q) // e^2x / 2
        || !dfloat_add(x, x, &dfconst_half, q + 1) || !dfutil_reciprocal(x, q + 1))
        return fail(x);
    dfloat_negate(x);
    return dfloat_add(x, x, &dfconst_one, p) || fail(x);
}

// ---------------------------------------------------------------------------
// Logarithms
// ---------------------------------------------------------------------------

namespace {

// The front of the logarithm: x = m 10^E with m brought into [0.6, 1.8)
// (tripled when its lead digit lies in 2..5), leaving m - 1 in x, E in
// exponent and the tripling in timesThree.
bool lnFold(DecimalFloat *x, int32_t p, int32_t *exponent, bool *timesThree)
{
    *exponent = dfloat_exponent(x);
    *timesThree = false;
    const int lead = dfloat_digit_at(x, 0);
    if (lead == 1) {
        dfloat_set_exponent(x, 0); // 1 <= x < 2
    } else {
        dfloat_set_exponent(x, -1); // 0.2 <= x < 1
        *exponent += 1;
        if (lead < 6) {
            if (!dfutil_mul_int(x, x, 3, p + 1)) // 0.6 <= x < 1.8
                return fail(x);
            *timesThree = true;
        }
    }
    return dfloat_sub(x, x, &dfconst_one, p + 1) || fail(x);
}

// The back of the logarithm: ln m in x becomes ln(m 10^E), minus ln 3 when
// m was tripled; the sum with E ln 10 at sumDigits, the difference at
// lastDigits.
bool lnUnfold(DecimalFloat *x, int32_t exponent, bool timesThree, int32_t sumDigits,
              int32_t lastDigits)
{
    if (exponent != 0) {
        DfScratch t;
        if (!dfutil_mul_int(t, &dfconst_ln10, exponent, sumDigits)
            || !dfloat_add(x, x, t, sumDigits))
            return fail(x);
    }
    if (timesThree && !dfloat_sub(x, x, &dfconst_ln3, lastDigits))
        return fail(x);
    return true;
}

// 2 artanh z in place for |z| <= 0.01, to about `digits` significant
// digits: the odd series runs on the fixed point, widened by the leading
// zeros of z so that the result keeps its relative precision, unless z is
// below the fixed point's reach.
bool twiceArtanhFixed(DecimalFloat *z, int32_t digits)
{
    if (dfloat_is_zero(z))
        return true;
    const int32_t e = dfloat_exponent(z);
    if (e < DFELEM_FIXED_MIN_EXPONENT)
        return (dfelem_odd_series(z, digits, DfElemHyperbolic)
                && dfutil_mul_int(z, z, 2, DFLOAT_EXACT))
               || fail(z);
    const int sign = dfloat_sign(z);
    dfloat_abs(z);
    const int32_t width = digits + 2 - e;
    FixedNumber packed;
    FixedNumber series;
    dfixed_from_float(&packed, z, dfixed_limbs_for(width + 4));
    dfelem_odd_series_fixed(&series, &packed, dfutil_lg_estimate(z), width, false);
    dfixed_mul_small(&series, &series, 2);
    if (!dfixed_to_float(z, &series, digits + 2, 0))
        return fail(z);
    if (sign < 0)
        dfloat_negate(z);
    return true;
}

} // namespace

bool dfelem_ln(DecimalFloat *x, int32_t p)
{
    int32_t exponent = 0;
    bool timesThree = false;
    if (!lnFold(x, p, &exponent, &timesThree) || !dfelem_ln1p_series(x, p))
        return fail(x);
    return lnUnfold(x, exponent, timesThree, p + 1, p);
}

namespace {

// The logarithm through the float-core reduction: it runs
// DFELEM_FIXED_GUARD digits beyond p, the odd series of
// ln(1 + x) = 2 artanh(x / (2 + x)) on the fixed point.
bool lnArtanhFixed(DecimalFloat *x, int32_t p)
{
    const int32_t w = p + DFELEM_FIXED_GUARD;
    int32_t exponent = 0;
    bool timesThree = false;
    DfScratch lnf;
    DfScratch t;
    if (!lnFold(x, w, &exponent, &timesThree) || !dfelem_ln1p_reduce(x, lnf, w)
        || !dfutil_add_int(t, x, 2, w) || !dfloat_div(x, x, t, w + 1) || !twiceArtanhFixed(x, w)
        || !dfloat_sub(x, x, lnf, w + 1) || !lnUnfold(x, exponent, timesThree, w + 1, w))
        return fail(x);
    return dfloat_copy(x, x, dfelem_fixed_result_digits(p)) || fail(x);
}

// Largest |E| whose E ln 10 keeps the fixed point's integer part below 10^9.
constexpr int32_t kLnFixedMaxExponent = 400000000;

// Zero fraction digits of a < 1 in front of its first nonzero digit (all
// fraction digits for zero).
int32_t leadingZeroDigits(const FixedNumber *a)
{
    assert(a->d[0] == 0);
    for (int32_t i = 1; i < a->limbs; ++i) {
        if (a->d[i] != 0) {
            int32_t zeros = 9 * (i - 1);
            for (uint32_t v = a->d[i]; v < 100000000u; v *= 10)
                ++zeros;
            return zeros;
        }
    }
    return 9 * (a->limbs - 1);
}

// |y - 1| for y below 2, and whether y lies below 1.
bool distanceFromOne(FixedNumber *u, const FixedNumber *y)
{
    assert(y->d[0] <= 1);
    if (y->d[0] == 0) {
        dfixed_int_minus(u, 1, y);
        return true;
    }
    *u = *y;
    u->d[0] = 0;
    return false;
}

// About lg a for 0 < a < 1, from its first two nonzero limbs.
double lgFixed(const FixedNumber *a)
{
    for (int32_t i = 1; i < a->limbs; ++i) {
        if (a->d[i] != 0) {
            const double next = i + 1 < a->limbs ? double(a->d[i + 1]) * 1e-9 : 0.0;
            return std::log10(double(a->d[i]) + next) - 9.0 * i;
        }
    }
    return -9.0 * a->limbs;
}

// r += row of dfelem_ln_table, cut to r's limb count.
void addLnRow(FixedNumber *r, int32_t row)
{
    FixedNumber t;
    t.limbs = r->limbs;
    std::memcpy(t.d, dfelem_ln_table[row], sizeof(uint32_t) * size_t(r->limbs));
    dfixed_add(r, r, &t);
}

// One reduction step of scale s = DFELEM_LN_STAGE_SCALE[stage]: y becomes
// y (1 - j/10^s) with j the integer nearest 10^s (1 - 1/y), which leaves y
// within about 0.5 10^-s of 1; |ln(1 - j/10^s)| goes to sum (j > 0) or to
// difference (j < 0), so that ln y stays ln y' + sum - difference.
void lnStep(FixedNumber *y, FixedNumber *sum, FixedNumber *difference, int32_t stage)
{
    static constexpr uint32_t kScale[DFELEM_LN_STAGES] = {100u, 10000u, 1000000u, 100000000u};
    const double lead = double(y->d[0]) + double(y->d[1]) * 1e-9 + double(y->d[2]) * 1e-18;
    const int32_t j = int32_t(std::lround((1.0 - 1.0 / lead) * double(kScale[stage])));
    if (j == 0)
        return;
    const int32_t reach = DFELEM_LN_STAGE_REACH[stage];
    assert(j >= -reach && j <= reach);
    FixedNumber t;
    dfixed_mul_small(&t, y, uint32_t(j > 0 ? j : -j));
    dfixed_div_small(&t, &t, kScale[stage]);
    const int32_t row = DFELEM_LN_STAGE_FIRST[stage] + reach + j;
    if (j > 0) {
        dfixed_sub(y, y, &t);
        addLnRow(sum, row);
    } else {
        dfixed_add(y, y, &t);
        addLnRow(difference, row);
    }
}

} // namespace

bool dfelem_ln_packed(FixedNumber *r, bool *negative, DecimalFloat *x, int32_t fraction)
{
    assert(fraction >= 1 && fraction <= DFELEM_LN_PACKED_MAX_FRACTION);
    // x = m 10^E with m in [0.6, 2): m is x's mantissa read with one integer
    // digit (lead digit 1) or none, tripled when its lead digit is 2..5.
    const int32_t exponent = dfloat_exponent(x);
    const int lead = dfloat_digit_at(x, 0);
    const int32_t shift = lead == 1 ? 0 : -1;
    const int32_t e = exponent - shift;
    const bool timesThree = lead >= 2 && lead < 6;
    if (e > kLnFixedMaxExponent || e < -kLnFixedMaxExponent)
        return false;
    FixedNumber y;
    dfloat_set_exponent(x, shift);
    dfixed_from_float(&y, x, DFIXED_MAX_LIMBS);
    dfloat_set_exponent(x, exponent);

    // When ln m is the whole result, the zeros in front of it come on top.
    if (e == 0 && !timesThree) {
        FixedNumber u;
        distanceFromOne(&u, &y);
        const int32_t zeros = leadingZeroDigits(&u);
        if (zeros >= -DFELEM_FIXED_MIN_EXPONENT)
            return false;
        fraction += zeros;
    }
    const int32_t n = dfixed_limbs_for(fraction + 4);
    dfixed_resize(&y, n);
    if (timesThree)
        dfixed_mul_small(&y, &y, 3);

    // ln x = ln y + E ln 10 - [ln 3], gathered as sum - difference.
    FixedNumber sum;
    FixedNumber difference;
    dfixed_set_int(&sum, 0, n);
    dfixed_set_int(&difference, 0, n);
    for (int32_t stage = 0; stage < DFELEM_LN_STAGES; ++stage)
        lnStep(&y, &sum, &difference, stage);
    FixedNumber u;
    const bool below = distanceFromOne(&u, &y);
    FixedNumber series;
    dfelem_ln1p_series_fixed(&series, &u, dfixed_is_zero(&u) ? -double(fraction) - 10 : lgFixed(&u),
                             fraction, !below);
    dfixed_add(below ? &difference : &sum, below ? &difference : &sum, &series);
    if (timesThree)
        addLnRow(&difference, DFELEM_LN_ROW_LN3);
    if (e != 0) {
        // E ln 10 from the stored ln 10 at full length, then cut.
        FixedNumber t;
        t.limbs = DFELEM_LN_LIMBS;
        std::memcpy(t.d, dfelem_ln_table[DFELEM_LN_ROW_LN10], sizeof t.d);
        dfixed_mul_small(&t, &t, uint32_t(e > 0 ? e : -e));
        dfixed_resize(&t, n);
        dfixed_add(e > 0 ? &sum : &difference, e > 0 ? &sum : &difference, &t);
    }
    *negative = dfixed_compare(&sum, &difference) < 0;
    if (*negative)
        dfixed_sub(r, &difference, &sum);
    else
        dfixed_sub(r, &sum, &difference);
    return true;
}

bool dfelem_ln_fixed(DecimalFloat *x, int32_t p)
{
    // The work runs to p + 2 DFELEM_FIXED_GUARD fraction digits, which keeps
    // the result's relative precision: ln x lies at 0.0099 or above unless
    // it is ln m alone, whose zeros the packed logarithm adds.
    FixedNumber r;
    bool negative = false;
    if (!dfelem_ln_packed(&r, &negative, x, p + 2 * DFELEM_FIXED_GUARD))
        return lnArtanhFixed(x, p);
    if (!dfixed_to_float(x, &r, dfelem_fixed_result_digits(p), 0))
        return fail(x);
    if (negative)
        dfloat_negate(x);
    return true;
}

namespace {

// r = row of a table of DFIXED_MAX_LIMBS limbs, cut to `limbs` limbs.
void tableRow(FixedNumber *r, const uint32_t *row, int32_t limbs)
{
    r->limbs = limbs;
    std::memcpy(r->d, row, sizeof(uint32_t) * size_t(limbs));
}

// r = r times a row of dfelem_exp_table.
void mulExpRow(FixedNumber *r, int32_t row)
{
    FixedNumber t;
    tableRow(&t, dfelem_exp_table[row], r->limbs);
    dfixed_mul(r, r, &t);
}

} // namespace

bool dfelem_exp_packed(DecimalFloat *x, const FixedNumber *t, bool negative, int32_t p)
{
    const int32_t n = t->limbs;
    assert(n >= 3 && t->d[0] < 100000000u);
    // k = floor(+-t / ln 10) from a double estimate, mended by one where the
    // estimate lies on the wrong side; r = +-t - k ln 10 >= 0.
    const double estimate = double(t->d[0]) + double(t->d[1]) * 1e-9 + double(t->d[2]) * 1e-18;
    constexpr double kLn10 = 2.302585092994045684;
    int64_t k = int64_t(std::floor((negative ? -estimate : estimate) / kLn10));
    FixedNumber whole;
    FixedNumber r;
    const auto multiple = [&](int64_t m) {
        tableRow(&whole, dfelem_ln_table[DFELEM_LN_ROW_LN10], DFELEM_LN_LIMBS);
        if (m != 0)
            dfixed_mul_small(&whole, &whole, uint32_t(m));
        else
            dfixed_set_int(&whole, 0, DFELEM_LN_LIMBS);
        dfixed_resize(&whole, n);
    };
    if (!negative) {
        multiple(k);
        if (dfixed_compare(&whole, t) > 0)
            multiple(--k);
        dfixed_sub(&r, t, &whole);
    } else {
        multiple(-k);
        if (dfixed_compare(&whole, t) < 0)
            multiple(-(--k));
        dfixed_sub(&r, &whole, t);
    }
    // r = a/10 + b/10^3 + c/10^5 + r', read off the first fraction limb.
    const uint32_t head = r.d[1] / 10000u; // the first five decimals
    const int32_t a = int32_t(r.d[0] * 10 + head / 10000u);
    const int32_t b = int32_t(head / 100u % 100u);
    const int32_t c = int32_t(head % 100u);
    assert(a < DFELEM_EXP_ROW_MILLI);
    r.d[0] = 0;
    r.d[1] %= 10000u;

    // e^r' - 1 to the fraction digits of t, then e^r = (1 + that) times the
    // three table rows; the products lose fewer units of the last limb than
    // there are limbs, which the four spare digits of the limb count cover.
    const int32_t digits = 9 * (n - 1) - 4;
    FixedNumber e;
    const double lgR = dfixed_is_zero(&r) ? -double(digits) - 10 : lgFixed(&r);
    dfelem_expm1_fixed(&e, &r, lgR, digits);
    e.d[0] += 1;
    FixedNumber f;
    tableRow(&f, dfelem_exp_table[a], n);
    if (b != 0)
        mulExpRow(&f, DFELEM_EXP_ROW_MILLI + b);
    if (c != 0)
        mulExpRow(&f, DFELEM_EXP_ROW_CENTIMILLI + c);
    dfixed_mul(&e, &e, &f);
    if (!dfixed_to_float(x, &e, dfelem_fixed_result_digits(p), 0))
        return fail(x);
    int32_t total = 0;
    if (k < DFLOAT_MIN_EXPONENT || k > DFLOAT_MAX_EXPONENT
        || !addExponent(int32_t(k), dfloat_exponent(x), &total) || !dfloat_exponent_in_range(total)
        || !dfloat_set_exponent(x, total))
        return fail(x);
    return true;
}

bool dfelem_ln1p(DecimalFloat *x, int32_t p)
{
    if (dfloat_compare(x, &dfconst_minus_0_4) >= 0 && dfloat_compare(x, &dfconst_one) < 0)
        return dfelem_ln1p_series(x, p);
    if (!dfutil_add_int(x, x, 1, p + 1))
        return fail(x);
    return dfelem_ln(x, p);
}

bool dfelem_ln1p_series(DecimalFloat *x, int32_t p)
{
    DfScratch lnf;
    DfScratch t;
    if (!dfelem_ln1p_reduce(x, lnf, p))
        return fail(x);
    // ln(1 + x) = 2 artanh(x / (2 + x)), the odd series of Abramowitz &
    // Stegun 4.1.27 with z = 1 + x.
    if (!dfutil_add_int(t, x, 2, p) || !dfloat_div(x, x, t, p)
        || !dfelem_odd_series(x, p, DfElemHyperbolic) || !dfutil_mul_int(x, x, 2, DFLOAT_EXACT)
        || !dfloat_sub(x, x, lnf, p + 1))
        return fail(x);
    return true;
}

bool dfelem_ln1p_reduce(DecimalFloat *x, DecimalFloat *lnf, int32_t p)
{
    dfloat_set_zero(lnf);
    if (dfloat_is_zero(x) || dfloat_exponent(x) < -2)
        return true;

    // k = trunc(100 x) from the leading digits. The table covers -39..99; an
    // argument of exactly -0.4 (the logarithm of any value whose digits are
    // exactly 2) gives k = -40 and is served by the first row, which brings
    // 0.6 to 0.99225.
    int32_t k = dfutil_leading_int(x, dfloat_exponent(x) + 3);
    if (k < -39)
        k = -39;
    else if (k > 99)
        k = 99;
    const int8_t *row = dfelem_ln1p_factors[k <= 0 ? k + 39 : k + 40];
    const int32_t a = row[0], b = row[1], c = row[2], d = row[3], e = row[4];
    if (a == 0 && b == 0 && c == 0 && d == 0 && e == 0)
        return true;

    uint64_t product = 1;
    for (int32_t i = 0; i < a; ++i)
        product *= 2;
    for (int32_t i = 0; i < b; ++i)
        product *= 3;
    for (int32_t i = 0; i < c; ++i)
        product *= 5;
    for (int32_t i = 0; i < d; ++i)
        product *= 7;
    char text[24];
    const auto written = std::to_chars(text, text + sizeof text - 1, product);
    *written.ptr = '\0';

    // f = D read with one integer digit (k < 0, f > 1) or none (k >= 1, f < 1);
    // 1 + x' = (1 + x) f, so x' = x + (f - 1) + (f - 1) x.
    DfScratch f;
    DfScratch g;
    DfScratch gx;
    if (!dfloat_set_scientific(f, text, DFLOAT_NUL_TERMINATED)
        || !dfloat_set_exponent(f, k <= 0 ? 0 : -1) || !dfloat_sub(g, f, &dfconst_one, DFLOAT_EXACT)
        || !dfloat_mul(gx, g, x, p) || !dfloat_add(gx, g, gx, p + 1) || !dfloat_add(x, x, gx, p))
        return fail(x);

    // ln f = (a - c) ln 2 + b ln 3 + d ln 7 + (c - e) ln 10, using 5 = 10 / 2.
    if (!addMultiple(lnf, &dfconst_ln2, a - c, p + 4) || !addMultiple(lnf, &dfconst_ln3, b, p + 4)
        || !addMultiple(lnf, &dfconst_ln7, d, p + 4) || !addMultiple(lnf, &dfconst_ln10, c - e, p + 4)) {
        dfloat_set_nan(lnf);
        return fail(x);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Inverse hyperbolic functions
// ---------------------------------------------------------------------------

bool dfelem_arcosh(DecimalFloat *t, int32_t p)
{
    if (2 * int64_t(dfloat_exponent(t)) > p) {
        // sqrt(x^2 - 1) equals x to every digit kept: arcosh x = ln 2x.
        if (!dfutil_add_int(t, t, 1, p + 1) || !dfelem_ln(t, p)
            || !dfloat_add(t, &dfconst_ln2, t, p))
            return fail(t);
        return true;
    }
    // arcosh x = ln(1 + t + sqrt(t (t + 2))), t = x - 1
    DfScratch r;
    if (!dfutil_add_int(r, t, 2, p) || !dfloat_mul(r, t, r, p) || !dfloat_sqrt(r, p)
        || !dfloat_add(t, t, r, p) || !dfelem_ln1p(t, p))
        return fail(t);
    return true;
}

bool dfelem_artanh(DecimalFloat *x, int32_t p)
{
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    if (!artanhMagnitude(x, p))
        return fail(x);
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

bool dfelem_arsinh(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    const int32_t e = dfloat_exponent(x);
    if (2 * int64_t(e) + 2 < -int64_t(p))
        return true;
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    if (2 * int64_t(e) > p) {
        // sqrt(x^2 + 1) equals x to every digit kept: arsinh x = ln 2x.
        if (!dfelem_ln(x, p) || !dfloat_add(x, &dfconst_ln2, x, p))
            return fail(x);
    } else {
        // s = sqrt(x^2 + 1); the square needs fewer digits when x^2 is small
        // beside 1.
        DfScratch s;
        // At 2E + 2 = -p that count would be 0; one digit is all x^2 can
        // still contribute there.
        int32_t squareDigits = (2 * e + 2 < 0) ? p + (2 * e + 2) : p;
        if (squareDigits < 1)
            squareDigits = 1;
        if (!dfloat_mul(s, x, x, squareDigits) || !dfutil_add_int(s, s, 1, p + 1)
            || !dfloat_sqrt(s, p))
            return fail(x);
        if (e >= 0) {
            if (!dfloat_add(x, x, s, p) || !dfelem_ln(x, p))
                return fail(x);
        } else {
            // arsinh x = artanh(x / sqrt(x^2 + 1)), one digit finer to cover the
            // quotient.
            if (!dfloat_div(x, x, s, p) || !artanhMagnitude(x, p + 1))
                return fail(x);
        }
    }
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

// ---------------------------------------------------------------------------
// Integer powers
// ---------------------------------------------------------------------------

bool dfelem_raisei_scaled(DecimalFloat *x, uint32_t m, int32_t p, int32_t *exponent)
{
    const int32_t maxDigits = dfloat_max_digits();
    int32_t expB = dfloat_exponent(x);
    DfScratch base;
    DfScratch result;
    if (!dfloat_copy(base, x, DFLOAT_EXACT) || !dfloat_set_exponent(base, 0))
        return fail(x);
    int32_t expR = 0;
    const int32_t startDigits = p + 1 < maxDigits ? p + 1 : maxDigits;
    if (m & 1u) {
        if (!dfloat_copy(result, base, startDigits))
            return fail(x);
        expR = expB;
    } else if (!dfloat_copy(result, &dfconst_one, DFLOAT_EXACT)) {
        return fail(x);
    }

    // Guard digits grow with the number of squarings; they are capped at the
    // digit limit so that a request at the limit itself still runs.
    int32_t log2m = 0;
    for (uint32_t v = m; v > 1; v >>= 1)
        ++log2m;
    int32_t w = p + log2m / 3 + 1;
    if (w > maxDigits)
        w = maxDigits;

    for (uint32_t rest = m >> 1; rest != 0; rest >>= 1) {
        if (!dfloat_mul(base, base, base, w))
            return fail(x);
        int32_t doubled = 0;
        if (!addExponent(expB, expB, &doubled) || !addExponent(doubled, dfloat_exponent(base), &expB))
            return fail(x);
        dfloat_set_exponent(base, 0);
        if (rest & 1u) {
            if (!dfloat_mul(result, result, base, w))
                return fail(x);
            int32_t sum = 0;
            if (!addExponent(expR, dfloat_exponent(result), &sum) || !addExponent(sum, expB, &expR))
                return fail(x);
            dfloat_set_exponent(result, 0);
        }
    }
    dfloat_move(x, result);
    *exponent = expR;
    return true;
}

bool dfelem_raisei_unchecked(DecimalFloat *x, int32_t n, int32_t p)
{
    if (n < 0)
        return fail(x);
    int32_t exponent = 0;
    const bool ok = dfelem_raisei_scaled(x, uint32_t(n), p, &exponent);
    if (ok)
        dfloat_set_exponent(x, exponent);
    return ok;
}

bool dfelem_raisei(DecimalFloat *x, int32_t n, int32_t p)
{
    if (n == 0)
        return dfloat_copy(x, &dfconst_one, DFLOAT_EXACT) || fail(x);
    if (n == 1)
        return true;
    if (dfloat_length(x) == 1 && dfloat_digit_at(x, 0) == 1) {
        // A power of ten: the result is exact.
        int32_t e = 0;
        if (__builtin_mul_overflow(dfloat_exponent(x), n, &e) || e < DFLOAT_MIN_EXPONENT
            || e > DFLOAT_MAX_EXPONENT)
            return fail(x);
        const bool negative = dfloat_sign(x) < 0 && (n & 1) != 0;
        if (!dfloat_copy(x, negative ? &dfconst_minus_one : &dfconst_one, DFLOAT_EXACT)
            || !dfloat_set_exponent(x, e))
            return fail(x);
        return true;
    }
    const uint32_t m = n < 0 ? 0u - uint32_t(n) : uint32_t(n);
    int32_t e = 0;
    if (!dfelem_raisei_scaled(x, m, p, &e) || e < DFLOAT_MIN_EXPONENT || e > DFLOAT_MAX_EXPONENT
        || !dfloat_set_exponent(x, e))
        return fail(x);
    if (n < 0 && !dfutil_reciprocal(x, p))
        return fail(x);
    return true;
}

// ---------------------------------------------------------------------------
// Fixed-point exponential and hyperbolic sine
// ---------------------------------------------------------------------------

namespace {

// e^r - 1 of 0 <= r < 10 into u, packed with `digits` correct fraction
// digits plus the guard the series needs.
void expm1Packed(FixedNumber *u, const DecimalFloat *r, int32_t digits)
{
    FixedNumber packed;
    dfixed_from_float(&packed, r, dfixed_limbs_for(digits + 4));
    const double lg = dfloat_is_zero(r) ? -double(digits) - 10 : dfutil_lg_estimate(r);
    dfelem_expm1_fixed(u, &packed, lg, digits);
}

} // namespace

bool dfelem_exp_fixed(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return dfloat_copy(x, &dfconst_one, DFLOAT_EXACT) || fail(x);
    if (dfloat_exponent(x) >= 15)
        return fail(x);
    // e^x = 10^k e^r with 0 <= r < ln 10, where e^r lies in [1, 10): the
    // absolute error of the fixed point is its relative error.
    const int32_t w = p + DFELEM_FIXED_GUARD;
    DfScratch k;
    if (!dfelem_exp_reduce(x, k, w))
        return false;
    FixedNumber u;
    expm1Packed(&u, x, w + 2);
    u.d[0] += 1;
    if (!dfixed_to_float(x, &u, dfelem_fixed_result_digits(p), 0))
        return fail(x);
    return dfelem_exp_scale(x, k);
}

bool dfelem_sinh_fixed(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    // Below 10^-p the float-core algorithm keeps x itself, every digit of it.
    const int32_t e = dfloat_exponent(x);
    if (e < DFELEM_FIXED_MIN_EXPONENT || e < -p)
        return dfelem_sinh(x, p);
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    const int32_t n = dfelem_fixed_result_digits(p);
    if (e >= 0) {
        // sinh |x| = e^|x| / 2 - 1 / (4 e^|x| / 2); the halving comes first so
        // that e^|x| / 2 may be representable where e^|x| is not.
        if (!dfloat_sub(x, x, &dfconst_ln2, n + 3 + halfShiftGuard(x))
            || !dfelem_exp_fixed(x, n - 3) || !dfelem_add_quarter_reciprocal(x, n, -1))
            return fail(x);
    } else {
        // sinh x = (u + u / (1 + u)) / 2 with u = e^x - 1, the fixed point
        // widened by the leading zeros of x so that u keeps its relative
        // precision.
        FixedNumber packed;
        const int32_t w = p + DFELEM_FIXED_GUARD;
        expm1Packed(&packed, x, w + 2 - e);
        DfScratch u;
        DfScratch t;
        if (!dfixed_to_float(u, &packed, w + 2, 0) || !dfutil_add_int(t, u, 1, w + 2)
            || !dfloat_div(t, u, t, w + 1) || !dfloat_add(t, u, t, w + 1)
            || !dfloat_mul(x, t, &dfconst_half, n))
            return fail(x);
    }
    if (sign < 0)
        dfloat_negate(x);
    return true;
}
