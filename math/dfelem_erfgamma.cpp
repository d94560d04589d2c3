// Error function, gamma family and rising products.
//
// Every step below runs one core operation at a stated digit count; the
// counts follow the size of the contribution each step can still make, so
// that the results carry about p correct digits without computing digits
// that would be cut anyway.
#include "dfelem_erfgamma.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "dfconst.h"
#include "dfelem.h"
#include "dfshield.h"
#include "dfutil.h"

namespace {

// Guard digits of the shifted gamma function's inner steps.
constexpr int32_t kGammaGuard = 10;

bool failNan(DecimalFloat *x)
{
    dfloat_set_nan(x);
    return false;
}

bool setOne(DecimalFloat *x)
{
    return dfloat_copy(x, &dfconst_one, DFLOAT_EXACT);
}

// Whether erfc x (x > 0.5) takes the quadrature: the step h chosen for p
// digits keeps the quadrature and its correction term accurate only while
// x^2 stays below about 2.7 p (m^2 < 20000 floor((23026 p + 3466) / 16931)
// with m the integer part of 100 x).
bool erfcUsesQuadrature(const DecimalFloat *x, int32_t p)
{
    const int32_t e = dfloat_exponent(x);
    if (e > dfloat_max_exponent() - 2)
        return false;
    if (p == 1 && dfloat_compare(x, &dfconst_two) >= 0)
        return false;
    if (e > 4) // 100 x would reach 65536 or more
        return false;
    DfScratch hundredfold;
    if (!dfloat_copy(hundredfold, x, DFLOAT_EXACT) || !dfutil_scale10(hundredfold, 2))
        return false;
    const int64_t m = dfutil_to_int(hundredfold);
    if (m <= 0 || m >= 65536)
        return false;
    const int64_t bound = 20000LL * ((23026LL * p + 3466LL) / 16931LL);
    return m * m < bound;
}

// Whether erfc x (x > 0.5, below 1000) certainly lies below 10^-(p + 1) by
// a wide margin, computed to any number of digits: erfc x < e^(-x^2) for
// x >= 1, and x is bounded below by its first five digits.
bool erfcBelowLastDigit(const DecimalFloat *x, int32_t p)
{
    const int32_t e = dfloat_exponent(x);
    if (e < 0 || e > 2)
        return false;
    const double low = double(dfutil_leading_int(x, 5)) * std::pow(10.0, e - 4);
    return low >= 1.0 && low * low >= (p + 2) * std::numbers::ln10 + 10.0;
}

// erfc x for moderate x > 0.5 by the trapezoid quadrature with its pole
// correction (Chiarella & Reichel, Math. Comp. 22 (1968) 137-143)
//   erfc x = (h x e^(-x^2) / pi) (1/x^2 + 2 sum e^(-k^2 h^2) / (k^2 h^2 + x^2))
//            + 2 / (1 - e^(2 pi x / h)).
bool erfcQuadrature(DecimalFloat *x, int32_t p)
{
    DfScratch xx, sum, t, r;
    if (!dfloat_mul(xx, x, x, p + 2) || !dfloat_copy(sum, xx, DFLOAT_EXACT)
        || !dfelem_erfc_series(sum, p) || !dfutil_mul_int(sum, sum, 2, p + 1))
        return failNan(x);
    if (!dfloat_copy(t, xx, DFLOAT_EXACT) || !dfutil_reciprocal(t, p + 1)
        || !dfloat_add(sum, sum, t, p + 2))
        return failNan(x);

    const DfErfcCache &cache = dfconst_erfc_cache;
    if (!dfloat_copy(r, xx, DFLOAT_EXACT) || !dfloat_negate(r) || !dfelem_exp(r, p + 2)
        || !dfloat_mul(r, r, sum, p + 2) || !dfloat_mul(t, &cache.h, x, p + 2)
        || !dfloat_mul(r, r, t, p + 3) || !dfloat_mul(r, r, &dfconst_one_over_pi, p + 2))
        return failNan(x);

    // The correction term is about e^(-2 pi x / h); its decimal size t decides
    // whether it reaches the digits of r at all.
    DfScratch size, hl;
    if (!dfloat_mul(size, &dfconst_two_pi, x, 4) || !dfloat_mul(hl, &cache.h, &dfconst_ln10, 4)
        || !dfloat_div(size, size, hl, 4))
        return failNan(x);
    const int64_t l = int64_t(p) - dfloat_exponent(r) - dfutil_to_int(size);
    if (l >= 0 && l <= 200) {
        const int32_t n = int32_t(l);
        DfScratch c;
        if (!dfloat_div(c, x, &cache.h, n + 4) || !dfloat_mul(c, c, &dfconst_two_pi, n + 5)
            || !dfelem_exp(c, n + 1) || !dfloat_sub(c, &dfconst_one, c, n + 1)
            || !dfloat_div(c, &dfconst_two, c, n + 1) || !dfloat_add(r, r, c, p + 1))
            return failNan(x);
    }
    dfloat_move(x, r);
    return true;
}

// erfc x for large x by the asymptotic expansion (Abramowitz & Stegun 7.1.23)
//   erfc x = e^(-x^2) / (x sqrt(pi)) (1 - 1/(2x^2) + 1·3/(2x^2)^2 - ...).
bool erfcAsymptotic(DecimalFloat *x, int32_t p)
{
    DfScratch lead;
    bool ok;
    {
        // e^(x^2) beyond the range means erfc x below it: the failure is an
        // underflow whatever the core operation on the way reported.
        DfPendingErrorShield shield;
        DfScratch xx;
        ok = dfloat_mul(xx, x, x, p + 5) && dfloat_copy(lead, xx, DFLOAT_EXACT)
            && dfelem_exp(lead, p + 3) && dfloat_mul(lead, lead, x, p + 3)
            && dfloat_div(lead, &dfconst_one_over_sqrt_pi, lead, p + 3);
    }
    if (!ok)
        return dfloat_set_nan_error(x, NumberErrorUnderflow);

    DfScratch s;
    if (2LL * dfloat_exponent(x) <= p) {
        DfScratch q, t;
        if (!dfloat_mul(q, x, x, p + 1) || !dfloat_div(q, &dfconst_half, q, p)
            || !dfloat_negate(q))
            return failNan(x);
        dfloat_set_zero(s);
        setOne(t);
        int32_t g = p;
        for (int32_t k = 1;; ++k) {
            if (!dfloat_add(s, s, t, p + 4) || !dfutil_mul_int(t, t, 2 * k - 1, g + 1)
                || !dfloat_mul(t, t, q, g + 2))
                return failNan(x);
            const int32_t next = dfloat_exponent(t) + p + 1;
            if (next <= 0)
                break;
            if (next > g) // the terms grow again before they became negligible
                return dfloat_set_nan_error(x, NumberErrorEvalUnstable);
            g = next;
        }
    } else {
        setOne(s);
    }
    return dfloat_mul(x, s, lead, p + 4);
}

// The precision at which to form L = ln Gamma of an argument of the size of
// x when e^L is wanted to p digits: L ~ x ln x has about exponent(x) + 2
// digits before its point, and each of them costs one digit of e^L. The
// guard stops at 110 digits, well inside the 120 digits of the stored
// logarithms and of ln(sqrt(2 pi)) - 1/2 that ln gamma is built from.
int32_t lnGammaDigits(const DecimalFloat *x, int32_t p)
{
    const int32_t e = dfloat_is_zero(x) ? 0 : std::max(dfloat_exponent(x), int32_t(0));
    return int32_t(std::min<int64_t>(int64_t(p) + e + 2, std::max(p, int32_t(110))));
}

// The largest working precision of ln gamma: the stored logarithms and
// ln(sqrt(2 pi)) - 1/2 carry 120 decimals, L has up to three digits before
// its point, and the reflected Stirling series (run at two digits more)
// still settles within the stored Bernoulli numbers.
constexpr int32_t kLnGammaMaxDigits = 114;

// Below this decimal exponent of x - 1 or x - 2 ln gamma takes the
// difference from the root: L - ln |D| would cancel some 22 digits and more.
constexpr int32_t kLnGammaNearRootExponent = -20;

// The digits beyond two that L - ln |D| is expected to cancel for x, from a
// binary floating-point estimate of ln |Gamma| at x and at the shifted
// argument (0 where the estimate cannot tell; the run measures the loss
// itself afterwards).
int32_t predictedLnGammaLoss(const DecimalFloat *x, int32_t p)
{
    if (dfloat_exponent(x) >= 8 || dfloat_exponent(x) < -8)
        return 0;
    char digits[20];
    const int32_t n = dfloat_get_digits(digits, 17, x);
    char text[48];
    std::snprintf(text, sizeof text, "%s0.%.*se%d", dfloat_sign(x) < 0 ? "-" : "", int(n), digits,
                  int(dfloat_exponent(x)) + 1);
    const double xd = std::strtod(text, nullptr);
    const double result = std::fabs(std::lgamma(xd));
    const double larger =
        std::fabs(std::lgamma(std::fabs(xd) + 1.0 + dfelem_gamma_shift_count(x, p)));
    if (!(result > 0.0) || !std::isfinite(result) || !(larger > 0.0))
        return 0;
    const int loss = int(std::floor(std::log10(larger))) - int(std::floor(std::log10(result)));
    return std::max(0, loss - 2);
}

// ln |Gamma(x)| = L - ln |D| from the gamma parts at p digits; *lost receives
// the number of leading digits the subtraction cancelled.
bool lnGammaDifference(DecimalFloat *x, int32_t p, int32_t *lost)
{
    DfScratch divisor;
    bool pole = false;
    *lost = 0;
    if (!dfelem_gamma_parts(x, divisor, &pole, p))
        return failNan(x);
    if (pole)
        return dfloat_set_nan_error(x, NumberErrorZeroDivide);
    if (!dfloat_abs(divisor) || !dfelem_ln(divisor, p + 1))
        return failNan(x);
    const int32_t larger = std::max(dfloat_is_zero(x) ? INT32_MIN : dfloat_exponent(x),
                                    dfloat_is_zero(divisor) ? INT32_MIN : dfloat_exponent(divisor));
    if (!dfloat_sub(x, x, divisor, p + 1))
        return failNan(x);
    if (!dfloat_is_zero(x) && larger != INT32_MIN)
        *lost = std::max(0, larger - dfloat_exponent(x));
    return true;
}

// ln Gamma(r + eps) for r = 1 or 2 (where ln Gamma vanishes) and a small eps.
// With the shift c of Stirling's series and N = r + c, Gamma(r) = (N - 1)! /
// (r (r + 1) ... (N - 1)), so
//   ln Gamma(r + eps) = [ln Gamma(N + eps) - ln Gamma(N)]
//                       - ln prod_{j < c} (1 + eps / (r + j)),
// and by Stirling's formula ln Gamma(y) = (y - 1/2)(ln y - 1) + S(y) + const
// the first bracket is
//   (N - 1/2) ln(1 + eps/N) + eps (ln(N + eps) - 1) + S(N + eps) - S(N),
// with S(N + eps) - S(N) = sum a_k N^(1-2k) ((1 + eps/N)^(1-2k) - 1). Every
// term is of the order of eps and formed without a difference of large
// values, so the result keeps its digits however close x lies to r.
bool lnGammaNearRoot(DecimalFloat *x, const DecimalFloat *eps, int32_t r, int32_t p)
{
    assert(r == 1 || r == 2);
    const int32_t q = p + 3;
    DfScratch rootValue;
    dfloat_set_int(rootValue, r);
    const int32_t c = dfelem_gamma_shift_count(rootValue, p);
    const int32_t n = r + c;

    // The product: u = prod (1 + eps / (r + j)) - 1, step by step as
    // u' = u + e + u e, then ln(1 + u).
    DfScratch u, e, t, product;
    dfloat_set_zero(u);
    for (int32_t j = 0; j < c; ++j) {
        if (!dfutil_div_int(e, eps, r + j, q) || !dfloat_mul(t, u, e, q)
            || !dfloat_add(u, u, e, q) || !dfloat_add(u, u, t, q))
            return failNan(x);
    }
    if (!dfloat_copy(product, u, DFLOAT_EXACT) || (!dfloat_is_zero(product) && !dfelem_ln1p(product, q)))
        return failNan(x);

    // (N - 1/2) ln(1 + delta) with delta = eps / N.
    DfScratch delta, main, lnShifted, sum;
    if (!dfutil_div_int(delta, eps, n, q) || !dfloat_copy(main, delta, DFLOAT_EXACT)
        || !dfelem_ln1p(main, q) || !dfutil_mul_int(main, main, 2 * n - 1, q)
        || !dfloat_mul(main, main, &dfconst_half, q))
        return failNan(x);
    // eps (ln(N + eps) - 1).
    if (!dfutil_add_int(lnShifted, eps, n, q + 2) || !dfelem_ln(lnShifted, q)
        || !dfloat_sub(lnShifted, lnShifted, &dfconst_one, q)
        || !dfloat_mul(lnShifted, lnShifted, eps, q))
        return failNan(x);

    // S(N + eps) - S(N): v_k = (1 + delta)^(1-2k) - 1 from g = (1 + delta)^-1 - 1
    // and h = (1 + delta)^-2 - 1 = g (2 + g) as v_(k+1) = v_k + h + v_k h.
    DfScratch g, h, v, w, power, den, term;
    if (!dfutil_add_int(g, delta, 1, q + 2) || !dfloat_div(g, delta, g, q) || !dfloat_negate(g)
        || !dfutil_add_int(h, g, 2, q + 2) || !dfloat_mul(h, h, g, q)
        || !dfloat_copy(v, g, DFLOAT_EXACT) || !dfloat_set_int(w, n * n)
        || !dfutil_reciprocal(w, q) || !dfloat_set_int(power, n) || !dfutil_reciprocal(power, q))
        return failNan(x);
    dfloat_set_zero(sum);
    bool settled = false;
    for (int32_t k = 1; k <= DFCONST_BERNOULLI_COUNT; ++k) {
        // a_k N^(1-2k) = B(2k) / ((2k)(2k-1)) * power
        if (!dfutil_mul_int(den, &dfconst_bernoulli_den[k - 1], (2 * k) * (2 * k - 1), q)
            || !dfloat_div(term, power, den, q)
            || !dfloat_mul(term, term, &dfconst_bernoulli_num[k - 1], q))
            return failNan(x);
        if (dfloat_exponent(term) <= -(q + 1)) {
            settled = true;
            break;
        }
        if (!dfloat_mul(term, term, v, q) || !dfloat_add(sum, sum, term, q + 1)
            || !dfloat_mul(power, power, w, q) || !dfloat_mul(t, v, h, q)
            || !dfloat_add(v, v, h, q) || !dfloat_add(v, v, t, q))
            return failNan(x);
    }
    if (!settled)
        return failNan(x);

    if (!dfloat_add(main, main, lnShifted, q) || !dfloat_add(main, main, sum, q)
        || !dfloat_sub(x, main, product, q))
        return failNan(x);
    return true;
}

// Binary splitting keeps the two factors of every product of similar length.
bool risingProductSplit(DecimalFloat *x, int32_t n, int32_t p)
{
    if (n == 0)
        return setOne(x);
    if (n == 1)
        return true;
    const int32_t m = n / 2;
    DfScratch upper;
    if (!dfutil_add_int(upper, x, m, p + 2) || !risingProductSplit(x, m, p)
        || !risingProductSplit(upper, n - m, p))
        return failNan(x);
    return dfloat_mul(x, x, upper, p + 2);
}

// n! for 0 <= n <= 98 (at most 154 digits), exact and rounded once to
// `digits` (half up). The factors are gathered into one machine word while the word stays
// below 2^32 and multiplied into nine-digit limbs only then, so a small n
// costs a few word products: 12! is a single word, 20! three limbs.
bool exactFactorial(DecimalFloat *x, int32_t n, int32_t digits)
{
    assert(n >= 0 && n <= 98 && digits >= 1);
    constexpr uint32_t kLimbBase = 1000000000;
    // Limbs least significant first; 98! needs 18 of them.
    uint32_t limbs[DFIXED_MAX_LIMBS] = {1};
    int32_t count = 1;
    int32_t k = 2;
    while (k <= n) {
        uint64_t word = 1;
        while (k <= n && word * uint64_t(k) < (uint64_t(1) << 32))
            word *= uint64_t(k++);
        if (count == 1 && uint64_t(limbs[0]) * word < kLimbBase) {
            limbs[0] = uint32_t(uint64_t(limbs[0]) * word);
            continue;
        }
        // limb * word + carry < 10^9 2^32 + 2^32 < 2^64
        uint64_t carry = 0;
        for (int32_t i = 0; i < count; ++i) {
            const uint64_t v = uint64_t(limbs[i]) * word + carry;
            limbs[i] = uint32_t(v % kLimbBase);
            carry = v / kLimbBase;
        }
        while (carry != 0) {
            assert(count < DFIXED_MAX_LIMBS);
            limbs[count++] = uint32_t(carry % kLimbBase);
            carry /= kLimbBase;
        }
    }
    // Below 10^9 the word itself, whole when nine digits are kept.
    if (count == 1 && digits >= 9)
        return dfloat_set_int(x, int32_t(limbs[0]));
    // The limbs as a fixed-point number: the top limb its integer part.
    FixedNumber f;
    f.limbs = count;
    for (int32_t i = 0; i < count; ++i)
        f.d[i] = limbs[count - 1 - i];
    return dfixed_to_float(x, &f, digits, 9 * (count - 1));
}

// x (x + 1) ... (x + n - 1) for 0 < x and x + n <= 100, to q digits. The
// factors after the first are multiplied on the fixed point in pairs,
// (x + j)(x + j + 1) = x^2 + (2j + 1) x + j (j + 1), each pair formed by a
// product and a sum with machine words, into a product P kept below 10^5
// (so that P times a pair stays below 10^9) and moved down by one limb, with
// its scale 10^9 counted, whenever it grows past that. Two factors then cost
// one fixed-point product in place of two float ones, which would pack and
// unpack their operands each time. P stays above 10^-4, so the limbs hold
// q + 8 significant digits, and the cuts of some fifty products stay far
// below the q digits asked for. The first factor x joins at the end in the
// float core, where its relative precision holds at any size.
bool risingProductFixed(DecimalFloat *x, int32_t n, int32_t q)
{
    assert(dfloat_sign(x) > 0 && dfloat_exponent(x) < 2 && n >= 1);
    const int32_t limbs = dfixed_limbs_for(q + 12);
    FixedNumber base;
    FixedNumber square;
    FixedNumber factor;
    FixedNumber product;
    dfixed_from_float(&base, x, limbs);
    assert(base.d[0] + uint32_t(n) <= 100);
    dfixed_mul(&square, &base, &base);
    dfixed_set_int(&product, 1, limbs);
    int32_t scale = 0;
    for (int32_t j = 1; j < n; j += 2) {
        if (j + 1 < n) {
            // (x + j)(x + j + 1)
            dfixed_mul_small(&factor, &base, uint32_t(2 * j + 1));
            dfixed_add(&factor, &factor, &square);
            factor.d[0] += uint32_t(j * (j + 1));
        } else {
            factor = base;
            factor.d[0] += uint32_t(j);
        }
        if (product.d[0] >= 100000u) {
            // P / 10^9: every limb one place down, the last one cut.
            for (int32_t i = limbs - 1; i >= 1; --i)
                product.d[i] = product.d[i - 1];
            product.d[0] = 0;
            ++scale;
        }
        dfixed_mul(&product, &product, &factor);
    }
    DfScratch rest;
    if (!dfixed_to_float(rest, &product, q + 2, 9 * scale) || !dfloat_mul(x, x, rest, q + 2))
        return failNan(x);
    return true;
}

} // namespace

// ---- error function -----------------------------------------------------------

bool dfelem_erf(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    const int sign = dfloat_sign(x);
    dfloat_abs(x);

    if (dfloat_compare(x, &dfconst_half) <= 0) {
        // erf x = 2/sqrt(pi) sum (-1)^n x^(2n+1) / (n! (2n+1)) (Abramowitz &
        // Stegun 7.1.5); every term is formed only to the digits it still adds
        // to the sum.
        const int32_t c = dfloat_exponent(x);
        const int32_t d = 2 * c + p + 2;
        if (d > 0) {
            DfScratch q2, term, summand;
            dfloat_mul(q2, x, x, d + 1);
            const int32_t eq = dfloat_exponent(q2);
            dfloat_copy(term, x, p + eq + 2);
            int32_t f = p + 1 + eq;
            for (int32_t n = 1; f > 0; ++n) {
                if (!dfloat_mul(term, term, q2, f + 1) || !dfutil_div_int(term, term, -n, f + 1)
                    || !dfutil_div_int(summand, term, 2 * n + 1, f)
                    || !dfloat_add(x, x, summand, p + 3))
                    return failNan(x);
                f = c + dfloat_exponent(summand) + p + 2;
            }
        }
        if (!dfloat_mul(x, x, &dfconst_two_over_sqrt_pi, p + 2))
            return failNan(x);
    } else {
        // erf x = 1 - erfc x, where erfc x < 10^(-x^2 / ln 10) is needed only
        // to the digits that still show in 1 - erfc.
        const int32_t e = std::clamp(dfloat_exponent(x), 0, 4096);
        const int64_t q = int64_t(p) - (73LL * e * e) / 32;
        DfScratch complement;
        bool haveComplement = false;
        if (q > 0 && erfcBelowLastDigit(x, p) && !erfcUsesQuadrature(x, int32_t(q))) {
            // 1 minus any complement in (0, 10^-(p + 1)] cuts to the same
            // p + 1 nines: a complement far below that stands in for it.
            // (Only where the complement would come from the asymptotic
            // series: the quadrature builds the erfc memo, which later
            // results depend on.)
            haveComplement = dfloat_set_int(complement, 1)
                && dfloat_set_exponent(complement, -(p + 2));
        } else if (q > 0) {
            // The complement of a large x may fall below the range; that is
            // no failure of erf, which is then 1.
            DfPendingErrorShield shield;
            haveComplement = dfloat_copy(complement, x, DFLOAT_EXACT)
                && dfelem_erfc(complement, int32_t(q));
        }
        if (!haveComplement)
            dfloat_set_zero(complement);
        if (!dfloat_sub(x, &dfconst_one, complement, p + 1))
            return failNan(x);
    }
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

bool dfelem_erf_fixed(DecimalFloat *x, int32_t p)
{
    if (dfloat_is_zero(x))
        return true;
    // From |x| = 4 on the sum outgrows the fixed point's integer limb; below
    // its smallest exponent the fixed point lacks the relative precision.
    const int32_t e = dfloat_exponent(x);
    if (e < DFELEM_FIXED_MIN_EXPONENT || e > 0 || (e == 0 && dfloat_digit_at(x, 0) >= 4))
        return dfelem_erf(x, p);
    const int sign = dfloat_sign(x);
    dfloat_abs(x);

    // erf x = (2/sqrt(pi)) x S / e^(x^2), S the positive series of
    // dfelem_erf_series_fixed at z = 2x^2; the leading zeros of a small x
    // widen the fixed point, so that x S keeps its relative precision.
    const int32_t digits = p + DFELEM_FIXED_GUARD + 2 - (e < 0 ? e : 0);
    const int32_t limbs = dfixed_limbs_for(digits + 4);
    const double lgSquare = 2 * dfutil_lg_estimate(x);
    FixedNumber fx, square, z, sum, scale, exponential;
    dfixed_from_float(&fx, x, limbs);
    dfixed_mul(&square, &fx, &fx);
    dfelem_expm1_fixed(&exponential, &square, lgSquare, digits);
    exponential.d[0] += 1;
    dfixed_mul_small(&z, &square, 2);
    dfelem_erf_series_fixed(&sum, &z, lgSquare + std::log10(2.0), digits);
    dfixed_from_float(&scale, &dfconst_two_over_sqrt_pi, limbs);
    dfixed_mul(&sum, &sum, &fx);
    dfixed_mul(&sum, &sum, &scale);

    const int32_t n = dfelem_fixed_result_digits(p);
    DfScratch denominator;
    if (!dfixed_to_float(x, &sum, n + 3, 0) || !dfixed_to_float(denominator, &exponential, n + 3, 0)
        || !dfloat_div(x, x, denominator, n + 3) || !dfloat_round(x, x, n, DFLOAT_ROUND_HALF_EVEN))
        return failNan(x);
    if (sign < 0)
        dfloat_negate(x);
    return true;
}

bool dfelem_erfc(DecimalFloat *x, int32_t p)
{
    if (dfloat_compare(x, &dfconst_half) <= 0) {
        // Every x <= 0.5, negative ones included: 1 - erf x, with erf needed
        // only to the digits that show beside the 1.
        const int32_t e = dfloat_exponent(x);
        int32_t q = p;
        if (e < 0) {
            q = p + 2 + e;
            if (q <= 0)
                return setOne(x);
        }
        if (!dfelem_erf(x, q))
            return failNan(x);
        return dfloat_sub(x, &dfconst_one, x, p + 1);
    }
    if (erfcUsesQuadrature(x, p))
        return erfcQuadrature(x, p);
    return erfcAsymptotic(x, p);
}

bool dfelem_erfc_series(DecimalFloat *y, int32_t p)
{
    DfErfcCache &cache = dfconst_erfc_cache;
    if (cache.digits < p) {
        // (Re)build for p digits: h = pi / sqrt((p + 4) ln 10) to three
        // digits makes the discretisation error e^(-pi^2 / h^2) fall below
        // 10^-(p + 4).
        cache.digits = 0;
        for (DecimalFloat &slot : cache.terms)
            dfloat_set_nan(&slot);
        const double estimate = std::numbers::pi / std::sqrt((p + 4) * std::log(10.0));
        if (!dfutil_set_float(&cache.h, float(estimate))
            || !dfloat_round(&cache.h, &cache.h, 3, DFLOAT_ROUND_HALF_EVEN)
            || !dfloat_mul(&cache.h_squared, &cache.h, &cache.h, DFLOAT_EXACT)
            || !dfloat_copy(&cache.ratio, &cache.h_squared, DFLOAT_EXACT)
            || !dfloat_negate(&cache.ratio) || !dfelem_exp(&cache.ratio, p + 3)
            || !dfloat_copy(&cache.terms[0], &cache.ratio, DFLOAT_EXACT)
            || !dfloat_mul(&cache.factor, &cache.ratio, &cache.ratio, p + 3)) {
            dfloat_set_nan(&cache.terms[0]);
            return failNan(y);
        }
        cache.digits = p;
    }

    // A slot is filled by the first call that needs it. That call runs at the
    // precision the cache was built for (a call for fewer digits needs fewer
    // slots), so every slot is as exact as the cache's digit count asks.
    DfScratch sum, den, term;
    dfloat_set_zero(sum);
    int32_t b = 0;
    for (int32_t k = 1; k < DFCONST_ERFC_SLOTS; ++k) {
        DecimalFloat *slot = &cache.terms[k - 1];
        if (dfloat_is_nan(slot)) {
            // slot k = e^(-(2k-1) h^2) * slot (k-1) = e^(-k^2 h^2)
            const DecimalFloat *previous = &cache.terms[k - 2];
            if (!dfloat_mul(&cache.ratio, &cache.ratio, &cache.factor, b + 3)
                || !dfloat_mul(slot, &cache.ratio, previous, b + 3)) {
                cache.digits = 0; // the running ratio is lost: rebuild next time
                return failNan(y);
            }
        }
        b = p + dfloat_exponent(slot) + 1;
        if (b <= 0)
            break;
        if (!dfutil_mul_int(den, &cache.h_squared, k * k, b) || !dfloat_add(den, den, y, b + 2)
            || !dfloat_div(term, slot, den, b + 1) || !dfloat_add(sum, sum, term, p + 3))
            return failNan(y);
    }
    dfloat_move(y, sum);
    return true;
}

// ---- gamma ----------------------------------------------------------------

bool dfelem_gamma_integer(DecimalFloat *x, int32_t p)
{
    if (dfloat_exponent(x) >= 2) // x >= 100
        return dfelem_gamma_shifted(x, p);
    // Exact to the digit limit: the callers' rounding then sees the true value.
    return exactFactorial(x, dfutil_to_int(x) - 1, dfloat_max_digits());
}

bool dfelem_gamma_half_integer(DecimalFloat *x, int32_t p)
{
    if (dfloat_exponent(x) >= 2) // |x| >= 100: shifted Stirling or reflection
        return dfelem_gamma(x, p);
    DfScratch k;
    if (!dfloat_sub(k, x, &dfconst_half, DFLOAT_EXACT))
        return failNan(x);
    const int32_t n = dfutil_to_int(k);
    if (n >= 0) {
        // Gamma(n + 1/2) = 1/2 · 3/2 ··· (n - 1/2) · sqrt(pi)
        dfloat_copy(x, &dfconst_half, DFLOAT_EXACT);
        if (!dfelem_rising_product(x, n, p))
            return failNan(x);
        return dfloat_mul(x, x, &dfconst_sqrt_pi, p);
    }
    // Gamma(x) = sqrt(pi) / (x (x + 1) ··· (-1/2)) for x = n + 1/2 < 0
    if (!dfelem_rising_product(x, -n, p))
        return failNan(x);
    return dfloat_div(x, &dfconst_sqrt_pi, x, p);
}

bool dfelem_gamma(DecimalFloat *x, int32_t p)
{
    if (dfloat_compare(x, &dfconst_minus_twenty) >= 0)
        return dfelem_gamma_shifted(x, p);
    DfScratch divisor;
    bool pole = false;
    if (!dfelem_gamma_parts(x, divisor, &pole, lnGammaDigits(x, p)))
        return failNan(x);
    if (pole)
        return dfloat_set_nan_error(x, NumberErrorZeroDivide);
    if (!dfelem_exp(x, p) || !dfloat_div(x, x, divisor, p + 1))
        return failNan(x);
    return true;
}

bool dfelem_gamma_shifted(DecimalFloat *x, int32_t p)
{
    // The recurrence Gamma(x + 1) = x Gamma(x) (Abramowitz & Stegun 6.1.15)
    // shifts x up by b: Gamma(x) = Gamma(x + b) / (x (x + 1) ... (x + b - 1)),
    // and Stirling's series gives Gamma(x + b). The product starts from x
    // itself: cut to p + 1 digits, a negative x of few digits could lose its
    // fraction and run into a false pole. The steps run kGammaGuard digits
    // beyond p, and the quotient, formed three digits longer and rounded,
    // keeps seven digits more than p, so that the callers' rounding sees the
    // true value to well below their last digit.
    const int32_t q = p + kGammaGuard;
    const int32_t b = dfelem_gamma_shift_count(x, q + 1);
    DfScratch product;
    const bool positive = dfloat_sign(x) > 0 && dfloat_exponent(x) < 2 && b >= 1;
    if (!dfloat_copy(product, x, DFLOAT_EXACT)
        || !(positive ? risingProductFixed(product, b, q + 1)
                      : dfelem_rising_product(product, b, q + 1))
        || !dfutil_add_int(x, x, b, q + 2) || !dfelem_lngamma_stirling(x, lnGammaDigits(x, q))
        || !dfelem_exp_fixed(x, p + 7) || !dfloat_div(x, x, product, p + 10)
        || !dfloat_round(x, x, p + 7, DFLOAT_ROUND_HALF_EVEN))
        return failNan(x);
    return true;
}

int32_t dfelem_gamma_shift_count(const DecimalFloat *x, int32_t q)
{
    if (dfloat_exponent(x) >= 8)
        return 0;
    // The target grows with the digits wanted (43 at 84 digits). Below 24
    // digits it is held at the target for 24 (11): a smaller one would leave
    // a negative argument, whose shift stops short of the target by its
    // fraction, where Stirling's series cannot reach the digits at all.
    q = std::max(q, int32_t(24));
    const int64_t target = ((int64_t(5) * q + 5) / 9 * 4657 - 2750) / 5000;
    const int64_t b = target - dfutil_to_int(x);
    return b < 0 ? 0 : int32_t(b);
}

bool dfelem_lngamma_stirling(DecimalFloat *x, int32_t p)
{
    // Stirling's series (Abramowitz & Stegun 6.1.40):
    //   ln Gamma(x) = (x - 1/2)(ln x - 1) + S(x) + (ln(sqrt(2 pi)) - 1/2)
    DfScratch lnx, main, correction;
    if (!dfloat_copy(lnx, x, DFLOAT_EXACT) || !dfelem_ln(lnx, p + 1)
        || !dfloat_sub(lnx, lnx, &dfconst_one, p + 2) || !dfloat_sub(main, x, &dfconst_half, p + 2)
        || !dfloat_mul(main, main, lnx, p + 2) || !dfloat_copy(correction, x, DFLOAT_EXACT)
        || !dfelem_stirling_series(correction, p) || !dfloat_add(main, main, correction, p + 3)
        || !dfloat_add(x, main, &dfconst_ln_sqrt_two_pi_minus_half, p + 3))
        return failNan(x);
    return true;
}

bool dfelem_stirling_series(DecimalFloat *x, int32_t p)
{
    const int32_t ex = dfloat_exponent(x);
    if (ex >= p) {
        dfloat_set_zero(x);
        return true;
    }
    // S(x) = (1/x) sum over k >= 0 of c_k w^k with w = 1/x^2 and the stored
    // c_k = B(2k + 2) / ((2k + 2)(2k + 1)), by Horner's rule from the last
    // term that still reaches the digits kept. The series is asymptotic: its
    // terms fall to a least one and grow after it; when none falls below
    // the digits kept, x is too small for p digits and the series fails.
    DfScratch sum;
    const int64_t b = int64_t(p) - 2LL * ex + 3;
    if (b <= 0) {
        if (!dfloat_copy(sum, &dfconst_stirling[0], p + 1))
            return failNan(x);
        return dfloat_div(x, sum, x, p);
    }
    const int32_t wd = int32_t(std::min<int64_t>(b, dfloat_max_digits()));
    DfScratch w;
    if (!dfloat_mul(w, x, x, wd) || !dfutil_reciprocal(w, wd))
        return failNan(x);
    const double lgW = dfutil_lg_estimate(w);

    // The terms up to index last: those before the first one below
    // 10^-(p + 2) (lg |c_k w^k|, beside the first term's size about 0.1).
    // Where the terms start to grow before that, the sum stops before the
    // first one below 10^-p, which still holds p digits; where none falls
    // that far, the series fails.
    int32_t last = -1;
    int32_t lastHoldingP = -1;
    double lgPrevious = 1e300;
    double lgTermAt[DFCONST_BERNOULLI_COUNT];
    for (int32_t k = 1; k < DFCONST_BERNOULLI_COUNT; ++k) {
        lgTermAt[k] = dfutil_lg_estimate(&dfconst_stirling[k]) + k * lgW;
        if (lgTermAt[k] < -(p + 2)) {
            last = k - 1;
            break;
        }
        if (lgTermAt[k] < -p && lastHoldingP < 0)
            lastHoldingP = k - 1;
        if (lgTermAt[k] > lgPrevious)
            break;
        lgPrevious = lgTermAt[k];
    }
    if (last < 0)
        last = lastHoldingP;
    if (last < 0)
        return failNan(x);

    // Level k's error reaches the sum times w^k: it needs the digits by
    // which c_k w^k stands above 10^-(p + 3), and two more.
    auto digitsAt = [&](int32_t k) {
        const double needed = k == 0 ? p + 3 : lgTermAt[k] + p + 3;
        return std::clamp(int32_t(std::ceil(needed)) + 2, int32_t(2), dfloat_max_digits());
    };
    if (!dfloat_copy(sum, &dfconst_stirling[last], digitsAt(last)))
        return failNan(x);
    for (int32_t k = last - 1; k >= 0; --k) {
        const int32_t n = digitsAt(k);
        if (!dfloat_mul(sum, sum, w, n) || !dfloat_add(sum, sum, &dfconst_stirling[k], n))
            return failNan(x);
    }
    return dfloat_div(x, sum, x, p);
}

bool dfelem_lngamma(DecimalFloat *x, int32_t p)
{
    if (dfloat_compare(x, &dfconst_one) == 0 || dfloat_compare(x, &dfconst_two) == 0) {
        dfloat_set_zero(x);
        return true;
    }
    // Closer to the roots 1 and 2 than the guard below reaches, the result
    // is formed as a difference from the root, term by term, so nothing
    // large cancels.
    DfScratch eps;
    for (const DecimalFloat *root : {&dfconst_one, &dfconst_two}) {
        if (!dfloat_sub(eps, x, root, DFLOAT_EXACT))
            return failNan(x);
        if (dfloat_exponent(eps) < kLnGammaNearRootExponent)
            return lnGammaNearRoot(x, eps, dfutil_to_int(root), p);
    }
    // Elsewhere L - ln |D| loses the digits by which the larger of the two
    // exceeds the result (near a root). Up to two of them the result can
    // spare; the run adds the others as the estimate predicts them, and a
    // second run adds what the estimate missed, all up to the guard.
    DfScratch original;
    if (!dfloat_copy(original, x, DFLOAT_EXACT))
        return failNan(x);
    const int32_t digits =
        std::min(p + predictedLnGammaLoss(x, p), std::max(p, kLnGammaMaxDigits));
    int32_t lost = 0;
    if (!lnGammaDifference(x, digits, &lost))
        return false;
    if (lost - (digits - p) <= 2 || digits >= kLnGammaMaxDigits)
        return true;
    // Should the longer run fail, the first result stands.
    DfScratch first;
    dfloat_move(first, x);
    dfloat_move(x, original);
    if (!lnGammaDifference(x, std::min(p + lost + 1, kLnGammaMaxDigits), &lost)) {
        dfloat_get_error(); // the failed run's code does not apply to the first result
        dfloat_move(x, first);
    }
    return true;
}

bool dfelem_gamma_parts(DecimalFloat *x, DecimalFloat *divisor, bool *pole, int32_t p)
{
    *pole = false;
    if (dfloat_sign(x) > 0)
        return dfelem_gamma_parts_positive(x, divisor, p);

    // Reflection (Abramowitz & Stegun 6.1.17): Gamma(x) = pi / (sin(pi x)
    // Gamma(1 - x)), with Gamma(1 - x) shifted up by c for Stirling's series:
    //   L = -ln Gamma(1 - x + c),  D = sin(pi x) / (pi (1 - x) ··· (c - x)).
    // The sine's argument is kept whole: cut to w digits, the fraction of a
    // long argument could vanish and turn it into a false pole. For the same
    // reason 1 - x keeps w digits after its integer digits.
    const int32_t w = p + 2;
    const int32_t reflected =
        std::min(w + std::max(dfloat_exponent(x), int32_t(0)), dfloat_max_digits());
    DfScratch product;
    if (!dfloat_copy(divisor, x, DFLOAT_EXACT) || !dfloat_sub(x, &dfconst_one, x, reflected)
        || !dfloat_copy(product, x, p + 1))
        return failNan(x);
    const int32_t c = dfelem_gamma_shift_count(x, p);
    if (!dfelem_rising_product(product, c, p + 1) || !dfutil_add_int(x, x, c, w)
        || !dfelem_lngamma_stirling(x, w) || !dfloat_negate(x))
        return failNan(x);

    const bool oddIntegerPart = dfutil_is_odd(divisor);
    if (!dfelem_sin_pi(divisor, w))
        return failNan(x);
    if (dfloat_is_zero(divisor)) {
        // A pole: D keeps the sign (-1)^x over the shift product, so that a
        // ratio of two poles (the rising product) still comes out right.
        *pole = true;
        dfloat_copy(divisor, oddIntegerPart ? &dfconst_minus_one : &dfconst_one, DFLOAT_EXACT);
    } else if (!dfloat_mul(product, product, &dfconst_pi, w)) {
        return failNan(x);
    }
    if (!dfloat_div(divisor, divisor, product, w))
        return failNan(x);
    return true;
}

bool dfelem_gamma_parts_positive(DecimalFloat *x, DecimalFloat *divisor, int32_t p)
{
    const int32_t c = dfelem_gamma_shift_count(x, p);
    if (!dfloat_copy(divisor, x, p + 1) || !dfelem_rising_product(divisor, c, p + 1)
        || !dfutil_add_int(x, x, c, p + 2) || !dfelem_lngamma_stirling(x, p))
        return failNan(x);
    return true;
}

// ---- rising products --------------------------------------------------------

bool dfelem_rising_product(DecimalFloat *x, int32_t n, int32_t p)
{
    if (n < 0)
        return failNan(x);
    return risingProductSplit(x, n, p);
}

bool dfelem_pochhammer(DecimalFloat *x, const DecimalFloat *n, int32_t p)
{
    if (!dfutil_is_integer(n))
        return dfelem_pochhammer_general(x, n, p);
    if (dfloat_is_zero(n))
        return setOne(x);
    if (dfutil_is_integer(x)) {
        DfScratch minusN;
        dfloat_copy(minusN, n, DFLOAT_EXACT);
        dfloat_negate(minusN);
        // x > 0 and x + n <= 0: the product of negative length reaches 1/0.
        if (dfloat_sign(x) > 0 && dfloat_compare(x, minusN) <= 0)
            return dfloat_set_nan_error(x, NumberErrorZeroDivide);
        // x <= 0 and x + n > 0: the product passes through the factor 0.
        if (dfloat_sign(x) <= 0 && dfloat_compare(x, minusN) > 0) {
            dfloat_set_zero(x);
            return true;
        }
    }
    const int32_t k = dfutil_to_int(n);
    if (dfloat_exponent(x) < 5368709 && k >= -49 && k <= 49 && k != 0) {
        const int32_t p2 = p + 2;
        if (k > 0)
            return dfelem_rising_product(x, k, p2);
        // 1 / ((x + n) (x + n + 1) ··· (x - 1))
        if (!dfutil_add_int(x, x, k, p2) || !dfelem_rising_product(x, -k, p2))
            return failNan(x);
        return dfutil_reciprocal(x, p2);
    }
    return dfelem_pochhammer_general(x, n, p);
}

bool dfelem_pochhammer_general(DecimalFloat *x, const DecimalFloat *n, int32_t p)
{
    // L1 and L2 are formed with the digits of their integer parts added, so
    // that their difference keeps p1 digits after the point.
    const int32_t p1 = p + 1;
    DfScratch s, d1, d2;
    bool pole1 = false;
    bool pole2 = false;
    if (!dfloat_add(s, x, n, p1))
        return failNan(x);
    const int32_t lp = lnGammaDigits(dfutil_compare_abs(x, s) > 0 ? x : s, p1);
    if (!dfelem_gamma_parts(x, d1, &pole1, lp) || !dfelem_gamma_parts(s, d2, &pole2, lp))
        return failNan(x);
    const int poles = int(pole2) - int(pole1);
    if (poles > 0)
        return dfloat_set_nan_error(x, NumberErrorZeroDivide);
    if (poles < 0) {
        dfloat_set_zero(x);
        return true;
    }
    // Gamma(s) / Gamma(x) = e^(L2 - L1) D1 / D2
    if (!dfloat_div(d1, d1, d2, p1) || !dfloat_sub(x, s, x, p1) || !dfelem_exp(x, p)
        || !dfloat_mul(x, x, d1, p1))
        return failNan(x);
    return true;
}
