// Trigonometric algorithms, their inverses and the real power.
//
// The sine family never evaluates a series on more than pi/4: one integer
// division by the stored pi, the reflections at pi/2 and pi/4 and repeated
// halving keep the series argument below 0.01. The inverse functions all end
// in the arc tangent, which halves the angle until its odd series converges
// within a few dozen terms.
#include "dfelem.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "dfconst.h"
#include "dfutil.h"

namespace {

bool fail(DecimalFloat *x)
{
    dfloat_set_nan(x);
    return false;
}

// x = pi - x for pi/2 < x <= pi. The difference keeps all the digits the
// limit allows: the cosine and tangent go on to form pi/2 - (pi - x), which
// cancels down to x - pi/2 when x lies just above pi/2.
bool reflectAtPi(DecimalFloat *x)
{
    return dfloat_sub(x, &dfconst_pi, x, dfloat_max_digits());
}

void applySign(DecimalFloat *x, int sign)
{
    if (sign < 0 && !dfloat_is_zero(x))
        dfloat_negate(x);
}

// The reflections an argument went through on its way into [0, pi/4].
struct QuarterFold {
    bool beyondHalfPi = false; // x was above pi/2 and became pi - x
    bool complement = false;   // x was then above pi/4 and became pi/2 - x
};

// Brings |x| <= pi into [0, pi/4]: x = |x|, then pi - x above pi/2 and
// pi/2 - x (at p + 1 digits) above pi/4.
//
// pi/2 is taken as half the stored pi, not as the stored pi/2: near an odd
// multiple of pi/2 the difference cancels down to the distance from the zero
// of the cosine, and the reduced argument carries that distance to the full
// length of the stored pi. Against the 121 digits of the stored pi/2 the
// cosine and tangent there would keep only about 121 + lg|cos x| correct
// digits (some 40 of 83 for a cosine of 1e-76).
bool foldToQuarterPi(DecimalFloat *x, int32_t p, QuarterFold *fold)
{
    dfloat_abs(x);
    fold->beyondHalfPi = dfloat_compare(x, &dfconst_pi_half) > 0;
    if (fold->beyondHalfPi && !reflectAtPi(x))
        return fail(x);
    fold->complement = dfloat_compare(x, &dfconst_pi_quarter) > 0;
    if (fold->complement) {
        DfScratch halfPi;
        if (!dfloat_mul(halfPi, &dfconst_pi, &dfconst_half, dfloat_max_digits())
            || !dfloat_sub(x, halfPi, x, p + 1))
            return fail(x);
    }
    return true;
}

// cos x for 0 <= x <= pi/4 as 1 + (cos x - 1); the correction vanishes below
// the digits kept when x is tiny.
bool cosReduced(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x) || 2 * int64_t(dfloat_exponent(x)) + 2 < -int64_t(p)) {
        dfloat_set_zero(x);
    } else if (!dfelem_cosm1(x, p)) {
        return fail(x);
    }
    return dfloat_add(x, x, &dfconst_one, p) || fail(x);
}

// pi/2 - arctan(1/|x|) for |x| > 1, sign of x kept.
bool arctanOutside(DecimalFloat *x, int32_t p)
{
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    if (!dfutil_reciprocal(x, p) || !dfelem_arctan_core(x, p)
        || !dfloat_sub(x, &dfconst_pi_half, x, p + 1))
        return fail(x);
    applySign(x, sign);
    return true;
}

// Integer digits of a bound of |ln x| for x > 0: |ln x| < (|e| + 1) ln 10
// with e the decimal exponent of x.
int32_t powerLogDigits(const DecimalFloat *x)
{
    const int64_t bound = (std::abs(int64_t(dfloat_exponent(x))) + 1) * 2303 / 1000 + 1;
    int32_t digits = 1;
    for (int64_t v = bound; v >= 10; v /= 10)
        ++digits;
    return digits;
}

// x^y = e^(y ln x) with every step on the fixed point, where it serves:
// ln x to p + 14 fraction digits beyond the integer digits of y and y to
// p + 14 beyond those of ln x (|ln x| < 10^lnDigits), so that their product
// holds y ln x to an absolute error below 10^-(p + 13), the relative error
// of the power. False, x unchanged, where the caller must take the float
// route (x within 10^-20 of 1, y ln x beyond 10^8 or too many digits);
// otherwise *ok is the result of the exponential.
bool powerPacked(DecimalFloat *x, const DecimalFloat *y, int32_t p, int32_t lnDigits, bool *ok)
{
    const int32_t ye = dfloat_exponent(y);
    if (ye >= 8)
        return false;
    const int32_t lnFraction = p + 14 + std::max(0, ye + 1);
    const int32_t yFraction = p + 14 + lnDigits;
    const int32_t fraction = std::max(lnFraction, yFraction);
    if (fraction > DFELEM_LN_PACKED_MAX_FRACTION)
        return false;
    FixedNumber l;
    bool negative = false;
    if (!dfelem_ln_packed(&l, &negative, x, lnFraction))
        return false;
    // |y ln x| < (l0 + 1) 10^(ye + 1) must stay below 10^8.
    double bound = double(l.d[0]) + 1;
    for (int32_t i = 0; i <= ye; ++i)
        bound *= 10;
    for (int32_t i = ye; i < -1 && bound > 0; ++i)
        bound /= 10;
    if (bound >= 1e8)
        return false;
    const int32_t n = std::max(dfixed_limbs_for(fraction + 4), l.limbs);
    dfixed_resize(&l, n);
    FixedNumber t;
    dfixed_from_float(&t, y, n);
    dfixed_mul(&t, &t, &l);
    *ok = dfelem_exp_packed(x, &t, negative != (dfloat_sign(y) < 0), p);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// General power
// ---------------------------------------------------------------------------

bool dfelem_power(DecimalFloat *x, const DecimalFloat *y, int32_t p)
{
    // Extra digits for the exponent's magnitude, within the digit limit.
    int32_t d = dfloat_exponent(y);
    const int32_t maxDigits = dfloat_max_digits();
    if (p + int64_t(d) > maxDigits)
        d = maxDigits - p;

    if (dfloat_is_zero(y))
        return dfelem_raisei(x, 0, p + d);
    if (dfutil_is_integer(y) && dfloat_exponent(y) <= 9) {
        const int32_t n = dfutil_leading_int(y, dfloat_exponent(y) + 1);
        if (n != 0)
            return dfelem_raisei(x, n, p + d);
    }

    // x^y = e^(y ln x), where the absolute error of y ln x becomes the
    // relative error of the power. Where the digit range allows, the
    // fixed-point logarithm carries as many extra digits as y ln x has
    // integer digits and eight guard digits (up to 100 in all), and x keeps
    // as many more digits as y has integer digits and nine guard digits (a
    // cut of x reaches y ln x multiplied by |y|): then even the guard digits
    // of the fixed-point exponential's result hold, and what shows is its
    // own error, far below them. Near the top of the range the float-core
    // exponential at the digits of y alone, as the logarithm allows no guard
    // digits there.
    const int32_t lnDigits = powerLogDigits(x);
    const int64_t extra = std::max<int64_t>(0, int64_t(d) + 1 + lnDigits);
    const bool guarded = p + extra + 3 <= 100;
    bool packedOk = false;
    if (guarded && powerPacked(x, y, p, lnDigits, &packedOk))
        return packedOk;
    int32_t w;
    if (guarded) {
        w = int32_t(std::min<int64_t>(p + extra + 8, 100));
        const int64_t keep = std::min<int64_t>(p + 9 + std::max(0, d), maxDigits);
        if (!dfloat_copy(x, x, int32_t(keep)))
            return fail(x);
    } else {
        // A tiny exponent still needs a couple of digits of ln x, so the
        // count never drops below 2.
        w = std::max(2, p + int64_t(d) <= 100 ? p + d : 100);
        if (!dfloat_copy(x, x, std::min(p + 1, maxDigits)))
            return fail(x);
    }
    // The logarithm on the fixed point where the digits allow it: it returns
    // a few digits beyond w, all of them correct.
    if (!(guarded ? dfelem_ln_fixed(x, w) : dfelem_ln(x, w)))
        return fail(x);
    // A product y ln x below the exponent range is a vanishing exponent, not
    // an underflow of the power: x^y is 1 to every digit (2^(1e-536870912)).
    if (!dfloat_is_zero(x)
        && int64_t(dfloat_exponent(x)) + dfloat_exponent(y) < dfloat_min_exponent())
        return dfloat_copy(x, &dfconst_one, DFLOAT_EXACT) || fail(x);
    if (!dfloat_mul(x, x, y, w) || !(guarded ? dfelem_exp_fixed(x, p) : dfelem_exp(x, p)))
        return fail(x);
    return true;
}

// ---------------------------------------------------------------------------
// Reduction and the sine family
// ---------------------------------------------------------------------------

bool dfelem_reduce_pi(DecimalFloat *x, int32_t p)
{
    if (dfutil_compare_abs(x, &dfconst_pi) <= 0)
        return true;
    // The remainder is only as good as the stored pi times the quotient.
    if (int64_t(dfloat_exponent(x)) > int64_t(dfloat_length(&dfconst_pi)) - p)
        return fail(x);

    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    DfScratch q;
    DfScratch r;
    // The remainder is exact; the stored pi is longer than every digit limit a
    // caller may have set, so the limit goes to its ceiling meanwhile.
    const int32_t saved = dfloat_set_max_digits(DFLOAT_MAX_DIGITS);
    bool ok = dfloat_divmod(q, r, x, &dfconst_pi, DFLOAT_INTQUOT);
    // sin, cos of q pi + r are (-1)^q those of r, which for odd q equal those
    // of r - pi; tan has the period pi anyway. The shift by pi keeps every
    // digit: an argument just above an odd multiple of pi leaves r close to 0
    // and r - pi close to -pi, and the sine's reflection pi - |r - pi| must
    // give back r with all its significant digits.
    if (ok && dfutil_is_odd(q))
        ok = dfloat_sub(r, r, &dfconst_pi, DFLOAT_MAX_DIGITS);
    dfloat_set_max_digits(saved);
    if (!ok)
        return fail(x);
    dfloat_move(x, r);
    applySign(x, sign);
    return true;
}

bool dfelem_cos(DecimalFloat *x, int32_t p)
{
    QuarterFold fold;
    if (!foldToQuarterPi(x, p, &fold))
        return false;
    if (!(fold.complement ? dfelem_sin_small(x, p) : cosReduced(x, p)))
        return false;
    applySign(x, fold.beyondHalfPi ? -1 : 1);
    return true;
}

bool dfelem_sin(DecimalFloat *x, int32_t p)
{
    const int sign = dfloat_sign(x);
    QuarterFold fold;
    if (!foldToQuarterPi(x, p, &fold))
        return false;
    if (!(fold.complement ? cosReduced(x, p) : dfelem_sin_small(x, p)))
        return false;
    applySign(x, sign);
    return true;
}

bool dfelem_tan(DecimalFloat *x, int32_t p)
{
    const int sign = dfloat_sign(x);
    QuarterFold fold;
    if (!foldToQuarterPi(x, p, &fold))
        return false;
    if (fold.complement) {
        // At a pole when the complement vanishes to the digits kept.
        if (dfloat_is_zero(x) || dfloat_exponent(x) < -p)
            return fail(x);
        if (!dfelem_tan_small(x, p) || !dfutil_reciprocal(x, p))
            return fail(x);
    } else if (!dfelem_tan_small(x, p)) {
        return false;
    }
    applySign(x, fold.beyondHalfPi ? -sign : sign);
    return true;
}

namespace {

// sin x = sqrt(-c (c + 2)) with the sign of x, c = cos x - 1; c is left in
// cosm1 for the tangent.
bool sinFromCosm1(DecimalFloat *x, DecimalFloat *cosm1, int32_t p)
{
    const int sign = dfloat_sign(x);
    DfScratch t;
    if (!dfloat_copy(cosm1, x, DFLOAT_EXACT) || !dfelem_cosm1(cosm1, p)
        || !dfutil_add_int(t, cosm1, 2, p + 1) || !dfloat_mul(x, cosm1, t, p + 1))
        return fail(x);
    dfloat_abs(x);
    if (!dfloat_sqrt(x, p))
        return fail(x);
    applySign(x, sign);
    return true;
}

} // namespace

bool dfelem_sin_small(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x) || 2 * int64_t(dfloat_exponent(x)) + 2 < -int64_t(p))
        return true;
    DfScratch c;
    return sinFromCosm1(x, c, p);
}

bool dfelem_tan_small(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x) || 2 * int64_t(dfloat_exponent(x)) + 2 < -int64_t(p))
        return true;
    DfScratch c;
    if (!sinFromCosm1(x, c, p) || !dfutil_add_int(c, c, 1, p) || !dfloat_div(x, x, c, p + 1))
        return fail(x);
    return true;
}

bool dfelem_sin_pi(DecimalFloat *x, int32_t p)
{
    // The units digit gives the parity of the integer part at any magnitude.
    const bool odd = dfutil_is_odd(x);
    if (!dfloat_frac(x))
        return fail(x);
    if (dfloat_is_zero(x))
        return true;
    // sin(pi f) = sin(pi (1 - f)): folding the fraction into [-0.5, 0.5] in
    // exact decimal arithmetic keeps the relative precision of results near
    // integer x (the poles of the gamma reflection), which a reflection after
    // the multiplication by pi would lose.
    if (dfutil_compare_abs(x, &dfconst_half) > 0) {
        const DecimalFloat *unit = dfloat_sign(x) > 0 ? &dfconst_one : &dfconst_minus_one;
        if (!dfloat_sub(x, unit, x, dfloat_max_digits()))
            return fail(x);
    }
    if (!dfloat_mul(x, x, &dfconst_pi, p + 1) || !dfelem_sin(x, p))
        return fail(x);
    if (odd)
        dfloat_negate(x);
    return true;
}

// ---------------------------------------------------------------------------
// Inverse functions
// ---------------------------------------------------------------------------

bool dfelem_arctan_core(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    int32_t halvings = 0;
    if (dfloat_exponent(x) >= -2) {
        // tan(a/2) = tan a / (1 + sqrt(1 + tan^2 a))
        DfScratch s;
        do {
            if (!dfloat_mul(s, x, x, p) || !dfutil_add_int(s, s, 1, p + 2) || !dfloat_sqrt(s, p)
                || !dfutil_add_int(s, s, 1, p + 1) || !dfloat_div(x, x, s, p))
                return fail(x);
            ++halvings;
        } while (dfloat_exponent(x) >= -2);
    }
    if (!dfelem_odd_series(x, p, DfElemCircular))
        return fail(x);
    for (int32_t i = 0; i < halvings; ++i) {
        if (!dfutil_mul_int(x, x, 2, p + 1))
            return fail(x);
    }
    return true;
}

bool dfelem_arctan(DecimalFloat *x, int32_t p)
{
    if (dfutil_compare_abs(x, &dfconst_one) <= 0)
        return dfelem_arctan_core(x, p);
    return arctanOutside(x, p);
}

bool dfelem_arcsin_small(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x) || 2 * int64_t(dfloat_exponent(x)) < -int64_t(p))
        return true;
    // arcsin x = arctan(x / sqrt(1 - x^2))
    DfScratch s;
    if (!dfloat_mul(s, x, x, p) || !dfloat_sub(s, &dfconst_one, s, p) || !dfloat_sqrt(s, p)
        || !dfloat_div(x, x, s, p + 1) || !dfelem_arctan_core(x, p))
        return fail(x);
    return true;
}

bool dfelem_arcsin(DecimalFloat *x, int32_t p)
{
    if (dfutil_compare_abs(x, &dfconst_half) <= 0)
        return dfelem_arcsin_small(x, p);
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    if (!dfelem_arccos(x, p) || !dfloat_sub(x, &dfconst_pi_half, x, p))
        return fail(x);
    applySign(x, sign);
    return true;
}

bool dfelem_arccos(DecimalFloat *x, int32_t p)
{
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    if (dfloat_compare(x, &dfconst_half) <= 0) {
        if (!dfelem_arcsin_small(x, p) || !dfloat_sub(x, &dfconst_pi_half, x, p + 1))
            return fail(x);
    } else if (!dfloat_sub(x, x, &dfconst_one, p + 1) || !dfelem_arccos_near_one(x, p)) {
        return fail(x);
    }
    if (sign < 0 && !dfloat_sub(x, &dfconst_pi, x, p + 1))
        return fail(x);
    return true;
}

bool dfelem_arccos_near_one(DecimalFloat *t, int32_t p)
{
    // With a = |x| = t + 1: sqrt(1 - a^2) / a, where 1 - a^2 = -t (t + 2) keeps
    // its digits however close a is to 1.
    DfScratch u;
    if (!dfutil_add_int(u, t, 2, p + 1) || !dfloat_mul(t, t, u, p + 1))
        return fail(t);
    dfloat_abs(t);
    if (!dfloat_sqrt(t, p) || !dfutil_add_int(u, u, -1, p) || !dfloat_div(t, t, u, p + 1))
        return fail(t);
    if (dfutil_compare_abs(t, &dfconst_one) <= 0)
        return dfelem_arctan_core(t, p);
    return arctanOutside(t, p);
}

// ---------------------------------------------------------------------------
// Fixed-point sine, cosine and tangent
// ---------------------------------------------------------------------------

namespace {

// sin and cos of a folded argument 0 <= x <= pi/4, packed (the sine only
// when asked for; a short argument's cosine, too, only when asked for);
// false when x is too small for the fixed point.
struct PackedSinCos {
    FixedNumber sin;
    FixedNumber cos;
};

// x = a / 10^m with 1 <= a < 31623 and 0 <= m <= 9 for a positive x of at
// most five significant digits up to 1.4: the arguments users type, whose
// series terms cost only products by machine words.
bool shortAngle(const DecimalFloat *x, uint32_t *a, int32_t *m)
{
    const int32_t length = dfloat_length(x);
    const int32_t e = dfloat_exponent(x);
    if (dfloat_is_zero(x) || length > 5 || e > 0 || length - 1 - e > 9)
        return false;
    const int32_t lead = dfutil_leading_int(x, length);
    if (lead < 1 || lead >= 31623)
        return false;
    *a = uint32_t(lead);
    *m = length - 1 - e;
    // a / 10^m <= 1.4
    uint64_t scale = 1;
    for (int32_t k = 0; k < *m; ++k)
        scale *= 10;
    return uint64_t(*a) * 10 <= 14 * scale;
}

bool packedSinCos(const DecimalFloat *x, int32_t p, bool withSine, bool withCosine,
                  PackedSinCos *out)
{
    assert(withSine || withCosine);
    // Where x^2 lies below the digits kept, the float-core algorithms give x
    // itself (and 1) with every digit of x.
    if (dfloat_is_zero(x) || dfloat_exponent(x) < DFELEM_FIXED_MIN_EXPONENT
        || 2 * int64_t(dfloat_exponent(x)) + 2 < -int64_t(p))
        return false;
    // Leading zeros of x widen the fixed point, so that sin x keeps its
    // relative precision.
    const int32_t digits = p + DFELEM_FIXED_GUARD + 2 - dfloat_exponent(x);
    FixedNumber t;
    FixedNumber versine;
    const int32_t limbs = dfixed_limbs_for(digits + 4);
    uint32_t a;
    int32_t m;
    if (shortAngle(x, &a, &m)) {
        // Without halvings the sine needs no versine: each series alone.
        dfelem_sin_versine_short(withSine ? &out->sin : nullptr, withCosine ? &versine : nullptr,
                                 a, m, dfutil_lg_estimate(x), digits, limbs);
        if (withCosine)
            dfixed_int_minus(&out->cos, 1, &versine);
        return true;
    }
    dfixed_from_float(&t, x, limbs);
    if (withSine)
        dfelem_sin_versine_fixed(&out->sin, &versine, &t, dfutil_lg_estimate(x), digits);
    else
        dfelem_versine_fixed(&versine, &t, dfutil_lg_estimate(x), digits);
    dfixed_int_minus(&out->cos, 1, &versine);
    return true;
}

// The function asked of trigFixed.
enum class TrigFunction { Sine, Cosine, Tangent };

// One of sin x, cos x and tan x for |x| <= pi: folded into [0, pi/4], the
// sine and cosine needed packed there, the wanted one (or their quotient)
// unpacked.
// The float-core algorithm serves arguments that fold to tiny values.
bool trigFixed(DecimalFloat *x, int32_t p, TrigFunction function)
{
    DfScratch argument;
    if (!dfloat_copy(argument, x, DFLOAT_EXACT))
        return fail(x);
    const int sign = dfloat_sign(x);
    QuarterFold fold;
    // A short argument up to 1.4 takes its series unfolded, where pi/2 - x
    // would be a full-length number.
    dfloat_abs(x);
    uint32_t a;
    int32_t m;
    if (!shortAngle(x, &a, &m) && !foldToQuarterPi(x, p + DFELEM_FIXED_GUARD, &fold))
        return false;
    // The complement pi/2 - x swaps sine and cosine: a cosine without it,
    // or a sine with it, needs the cosine of the folded argument alone.
    const bool cosineAlone = (function == TrigFunction::Cosine) != fold.complement;
    const bool withSine = function == TrigFunction::Tangent || !cosineAlone;
    const bool withCosine = function == TrigFunction::Tangent || cosineAlone;
    PackedSinCos packed;
    if (!packedSinCos(x, p, withSine, withCosine, &packed)) {
        dfloat_move(x, argument);
        switch (function) {
        case TrigFunction::Sine:
            return dfelem_sin(x, p);
        case TrigFunction::Cosine:
            return dfelem_cos(x, p);
        case TrigFunction::Tangent:
            return dfelem_tan(x, p);
        }
    }
    const FixedNumber *sine = fold.complement ? &packed.cos : &packed.sin;
    const FixedNumber *cosine = fold.complement ? &packed.sin : &packed.cos;
    const int32_t n = dfelem_fixed_result_digits(p);
    switch (function) {
    case TrigFunction::Sine:
        if (!dfixed_to_float(x, sine, n, 0))
            return fail(x);
        applySign(x, sign);
        break;
    case TrigFunction::Cosine:
        if (!dfixed_to_float(x, cosine, n, 0))
            return fail(x);
        applySign(x, fold.beyondHalfPi ? -1 : 1);
        break;
    case TrigFunction::Tangent: {
        DfScratch denominator;
        if (!dfixed_to_float(x, sine, n + 2, 0) || !dfixed_to_float(denominator, cosine, n + 2, 0)
            || !dfloat_div(x, x, denominator, n))
            return fail(x);
        applySign(x, fold.beyondHalfPi ? -sign : sign);
        break;
    }
    }
    return true;
}

} // namespace

bool dfelem_sin_fixed(DecimalFloat *x, int32_t p)
{
    return trigFixed(x, p, TrigFunction::Sine);
}

bool dfelem_cos_fixed(DecimalFloat *x, int32_t p)
{
    return trigFixed(x, p, TrigFunction::Cosine);
}

bool dfelem_tan_fixed(DecimalFloat *x, int32_t p)
{
    return trigFixed(x, p, TrigFunction::Tangent);
}

// ---------------------------------------------------------------------------
// Fixed-point arc tangent
// ---------------------------------------------------------------------------

namespace {

// r = row `row` of the reduction table with the given limb count (cut).
void arctanTableRow(FixedNumber *r, int32_t row, int32_t limbs)
{
    assert(row >= 0 && row < DFELEM_ARCTAN_ROWS && limbs <= DFELEM_ARCTAN_LIMBS);
    r->limbs = limbs;
    for (int32_t i = 0; i < limbs; ++i)
        r->d[i] = dfelem_arctan_table[row][i];
}

// The table step k (0..128) nearest to 128 u, with u = x for x <= 1 and
// u = 1/x above, from x's leading digits in double precision.
int32_t nearestArctanStep(const DecimalFloat *x, bool outside)
{
    const double v = double(dfutil_leading_int(x, 9)) * std::pow(10.0, dfloat_exponent(x) - 8);
    const double u = outside ? 1 / v : v;
    const double k = std::nearbyint(u * DFELEM_ARCTAN_STEPS);
    return k < 0 ? 0 : (k > DFELEM_ARCTAN_STEPS ? DFELEM_ARCTAN_STEPS : int32_t(k));
}

} // namespace

bool dfelem_arctan_fixed(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    // Below the fixed point's reach, and where x^3/3 lies below the digits
    // kept, the float-core series keeps every digit of x.
    const int32_t e = dfloat_exponent(x);
    if (e < DFELEM_FIXED_MIN_EXPONENT || 2 * int64_t(e) + 2 < -int64_t(p))
        return dfelem_arctan(x, p);
    const int sign = dfloat_sign(x);
    dfloat_abs(x);
    const bool outside = dfloat_compare(x, &dfconst_one) > 0;
    const int32_t k = nearestArctanStep(x, outside);
    const int32_t w = p + DFELEM_FIXED_GUARD;

    // t with arctan u = arctan(k/128) + arctan t:
    // (x - c) / (1 + c x) for u = x, (1 - c x) / (x + c) for u = 1/x.
    int32_t digits = w + 2;
    DfScratch t;
    if (k == 0 && !outside) {
        // t = x; leading zeros of x widen the fixed point, so that the
        // result keeps its relative precision.
        digits -= e;
        if (!dfloat_copy(t, x, DFLOAT_EXACT))
            return fail(x);
    } else {
        DfScratch c;
        DfScratch cx;
        DfScratch numerator;
        DfScratch denominator;
        // c = k/128 = k 78125 / 10^7 exactly.
        if (!dfloat_set_int(c, k * 78125) || !dfutil_scale10(c, -7)
            || !dfloat_mul(cx, c, x, w + 4))
            return fail(x);
        const bool ok = outside ? dfloat_sub(numerator, &dfconst_one, cx, w + 4)
                                      && dfloat_add(denominator, x, c, w + 4)
                                : dfloat_sub(numerator, x, c, w + 4)
                                      && dfloat_add(denominator, &dfconst_one, cx, w + 4);
        if (!ok || !dfloat_div(t, numerator, denominator, digits))
            return fail(x);
    }
    const bool negativeT = dfloat_sign(t) < 0;
    dfloat_abs(t);

    const int32_t limbs = dfixed_limbs_for(digits + 4);
    FixedNumber packed;
    FixedNumber series;
    dfixed_from_float(&packed, t, limbs);
    const double lg = dfloat_is_zero(t) ? -double(digits) - 10 : dfutil_lg_estimate(t);
    dfelem_odd_series_fixed(&series, &packed, lg, digits, true);

    // arctan u = arctan c +- arctan |t|; arctan c exceeds arctan |t| whenever
    // t is negative, as k >= 1 there and |t| <= 1/256 (to the double's
    // rounding).
    FixedNumber r;
    arctanTableRow(&r, k, limbs);
    if (negativeT)
        dfixed_sub(&r, &r, &series);
    else
        dfixed_add(&r, &r, &series);
    if (outside) {
        FixedNumber halfPi;
        arctanTableRow(&halfPi, DFELEM_ARCTAN_ROWS - 1, limbs);
        dfixed_sub(&r, &halfPi, &r);
    }
    if (!dfixed_to_float(x, &r, dfelem_fixed_result_digits(p), 0))
        return fail(x);
    applySign(x, sign);
    return true;
}
