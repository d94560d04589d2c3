// Combinatorics and probability distributions over RealNumber.

#include "realmath_distributions.h"

#include "dfloat.h"
#include "dfmath.h"
#include "dfutil.h"
#include "realmath.h"

namespace {

using RealMath::compare;

constexpr int32_t Working = RealNumber::WorkingDigits;

// Parameter tests are tolerant three-way comparisons; compare() discards the
// pending code a NaN operand records, and a NaN answers -2, which fails every
// test below.
bool isNonNegativeInteger(const RealNumber &x)
{
    return x.isInteger() && compare(x, RealNumber(0)) >= 0;
}

// Terms smaller than this fraction of the running sum vanish when the sum is
// rounded back to the working precision. Used as the bound for the whole
// remaining tail, so stopping there never changes the result.
const RealNumber &negligibleFraction()
{
    static const RealNumber epsilon("1e-85");
    return epsilon;
}

// True when a tail whose terms shrink at least by the ratio a / b (< 1) at
// every step, starting after the term t, cannot change the sum s: the tail is
// at most t * a / (b - a).
bool tailIsNegligible(const RealNumber &t, const RealNumber &a, const RealNumber &b,
                      const RealNumber &s)
{
    if (!(a < b))
        return false;
    return t * a < s * negligibleFraction() * (b - a);
}

// True when at least `needed` terms lie before the largest term, which no
// summation can skip; such requests are refused before any work is done.
bool tooManyTerms(const RealNumber &needed)
{
    return !needed.isNan() && needed > RealNumber(RealMath::MaxCumulativeTerms);
}

// Adds the term t to the running sum s of a cumulative distribution; a / b
// bounds the ratio of the terms that follow t. False when the summation is
// over: the rest of the tail is negligible, s turned NaN, or the term count
// passed MaxCumulativeTerms (then s becomes NaN with NumberErrorTooExpensive).
bool addTerm(RealNumber &s, const RealNumber &t, const RealNumber &a, const RealNumber &b,
             int32_t &terms)
{
    if (++terms > RealMath::MaxCumulativeTerms) {
        s = RealNumber::nan(NumberErrorTooExpensive);
        return false;
    }
    s += t;
    return !s.isNan() && !tailIsNegligible(t, a, b, s);
}

RealNumber smaller(const RealNumber &a, const RealNumber &b)
{
    return a < b ? a : b;
}

// exp(lnGamma(n + 1) - lnGamma(k + 1) - lnGamma(m + 1)) with m = n - k, every
// step at the working precision; the first failing step ends the chain with
// its code.
RealNumber binomialByLogGamma(const RealNumber &n, const RealNumber &k)
{
    RealNumber result(0);
    DecimalFloat *a = result.number();
    DecimalFloat b, c;
    dfloat_init(&b);
    dfloat_init(&c);
    bool ok = dfloat_sub(&c, n.number(), k.number(), Working) // m
        && dfutil_add_int(a, n.number(), 1, Working)
        && dfutil_add_int(&b, k.number(), 1, Working)
        && dfutil_add_int(&c, &c, 1, Working)
        && dfmath_lngamma(a, Working)
        && dfmath_lngamma(&b, Working)
        && dfmath_lngamma(&c, Working)
        && dfloat_add(&b, &b, &c, Working)
        && dfloat_sub(a, a, &b, Working)
        && dfmath_exp(a, Working);
    if (!ok)
        dfloat_set_nan(a);
    dfloat_free(&b);
    dfloat_free(&c);
    RealMath::roundResult(result);
    return result;
}

} // namespace

namespace RealMath {

RealNumber nCr(const RealNumber &n, const RealNumber &r)
{
    if (n.isNan() || r.isNan()) {
        NumberError code = n.error() ? n.error() : r.error();
        return RealNumber::nan(code ? code : NumberErrorNanOperand);
    }
    if (r.isInteger() && r < RealNumber(0))
        return RealNumber(0);

    // Work with the smaller side: C(n, r) = C(n, n - r).
    const RealNumber k = (RealNumber(2) * r <= n) ? r : n - r;
    const RealNumber m = n - k;

    if (k < RealNumber(0)) {
        if (m.isInteger() && m < RealNumber(0))
            return RealNumber(0);
        // (k + 1) ... n over m!: m factors either way.
        return factorial(n, k + RealNumber(1)) / factorial(m, RealNumber(1));
    }
    if (n.isInteger() && k.isInteger() && n <= RealNumber(1000) && k <= RealNumber(50))
        return factorial(n, m + RealNumber(1)) / factorial(k, RealNumber(1));
    return binomialByLogGamma(n, k);
}

RealNumber nPr(const RealNumber &n, const RealNumber &r)
{
    return factorial(n, n - r + RealNumber(1));
}

bool checkBinomialParams(const RealNumber &p, const RealNumber &n)
{
    return isNonNegativeInteger(n) && !p.isNan() && compare(p, RealNumber(0)) >= 0
        && compare(p, RealNumber(1)) <= 0;
}

RealNumber binomialPmf(const RealNumber &k, const RealNumber &n, const RealNumber &p)
{
    if (!k.isInteger() || !checkBinomialParams(p, n))
        return RealNumber::nan(NumberErrorInvalidParam);
    const RealNumber c = nCr(n, k);
    if (c.isZero())
        return RealNumber(0);
    if (p.isInteger()) {
        if (p.isZero())
            return RealNumber(k.isZero() ? 1 : 0);
        return RealNumber(compare(k, n) == 0 ? 1 : 0);
    }
    return c * raise(p, k) * raise(RealNumber(1) - p, n - k);
}

RealNumber binomialCdf(const RealNumber &k, const RealNumber &n, const RealNumber &p)
{
    if (!k.isInteger() || n.isNan())
        return RealNumber::nan(NoNumberError);
    const RealNumber q0 = binomialPmf(RealNumber(0), n, p);
    if (q0.isNan())
        return q0;
    const RealNumber zero(0), one(1);
    if (k < zero)
        return zero;
    if (k >= n)
        return one;
    if (p.isInteger())
        return one - p;
    // Sum the shorter tail. The complement starts from p^n, which can leave
    // the exponent range (p = 1e-8, n = 1e9), and it may have to climb
    // towards a distant mode through more terms than are allowed, while the
    // terms from (1 - p)^n upward reach their mode soon: in those two cases
    // the terms are summed upward after all.
    if (RealNumber(2) * k > n && k + one >= p * (n + one)) {
        const RealNumber upper = binomialCdf(n - k - one, n, one - p);
        const NumberError code = upper.error();
        if (!upper.isNan() || (code != NumberErrorUnderflow && code != NumberErrorTooExpensive))
            return one - upper;
    }

    // The terms grow up to the mode p (n + 1); every one of them up to k (or
    // the mode) has to be added.
    if (tooManyTerms(smaller(k, p * (n + one))))
        return RealNumber::nan(NumberErrorTooExpensive);

    const RealNumber q = one - p;
    RealNumber t = q0;
    RealNumber s = q0;
    int32_t terms = 0;
    for (RealNumber i(0); i < k; i += one) {
        const RealNumber a = p * (n - i);
        const RealNumber b = q * (i + one);
        t = t * a / b;
        if (!addTerm(s, t, a, b, terms))
            break;
    }
    return s;
}

RealNumber binomialMean(const RealNumber &n, const RealNumber &p)
{
    if (!checkBinomialParams(p, n))
        return RealNumber::nan(NoNumberError);
    return n * p;
}

RealNumber binomialVariance(const RealNumber &n, const RealNumber &p)
{
    // An invalid mean is NaN without a code, so the product reports NumberErrorNanOperand.
    return binomialMean(n, p) * (RealNumber(1) - p);
}

bool checkHypergeometricParams(const RealNumber &N, const RealNumber &K, const RealNumber &n)
{
    return isNonNegativeInteger(N) && isNonNegativeInteger(K) && isNonNegativeInteger(n)
        && compare(K, N) <= 0 && compare(n, N) <= 0;
}

RealNumber hypergeometricPmf(const RealNumber &k, const RealNumber &N, const RealNumber &K,
                             const RealNumber &n)
{
    if (!k.isInteger() || !checkHypergeometricParams(N, K, n))
        return RealNumber::nan(NoNumberError);
    return nCr(K, k) * nCr(N - K, n - k) / nCr(N, n);
}

RealNumber hypergeometricCdf(const RealNumber &k, const RealNumber &N, const RealNumber &K,
                             const RealNumber &n)
{
    const RealNumber zero(0), one(1);
    // The lowest value the distribution can take.
    const RealNumber lo = K + n - N;
    const RealNumber i0 = (lo.isNan() || lo >= zero) ? lo : zero;
    RealNumber t = hypergeometricPmf(i0, N, K, n);
    if (!k.isInteger() || t.isNan())
        return RealNumber::nan(NoNumberError);
    if (k >= K || k >= n)
        return one;
    if (i0 > k)
        return zero;

    const RealNumber mode = (n + one) * (K + one) / (N + RealNumber(2));
    if (tooManyTerms(smaller(k, mode) - i0))
        return RealNumber::nan(NumberErrorTooExpensive);

    RealNumber s = t;
    int32_t terms = 0;
    for (RealNumber i = i0; i < k;) {
        const RealNumber a = (K - i) * (n - i);
        t = t * a;
        i += one;
        const RealNumber b = i * (i - lo);
        t = t / b;
        if (!addTerm(s, t, a, b, terms))
            break;
    }
    return s;
}

RealNumber hypergeometricMean(const RealNumber &N, const RealNumber &K, const RealNumber &n)
{
    if (!checkHypergeometricParams(N, K, n))
        return RealNumber::nan(NoNumberError);
    return n * K / N;
}

RealNumber hypergeometricVariance(const RealNumber &N, const RealNumber &K, const RealNumber &n)
{
    const RealNumber one(1);
    return hypergeometricMean(N, K, n) * (one - K / N) * (N - n) / (N - one);
}

RealNumber poissonPmf(const RealNumber &k, const RealNumber &lambda)
{
    if (!k.isInteger() || lambda.isNan() || lambda < RealNumber(0))
        return RealNumber::nan(NoNumberError);
    if (k < RealNumber(0))
        return RealNumber(0);
    if (lambda.isZero())
        return RealNumber(k.isZero() ? 1 : 0);
    return exp(-lambda) * raise(lambda, k) / factorial(k, RealNumber(1));
}

RealNumber poissonCdf(const RealNumber &k, const RealNumber &lambda)
{
    if (!k.isInteger() || lambda.isNan() || lambda < RealNumber(0))
        return RealNumber::nan(NoNumberError);
    const RealNumber one(1);
    if (k < RealNumber(0))
        return RealNumber(0);
    if (lambda.isZero())
        return one;
    // The terms lambda^i / i! grow until i reaches lambda.
    if (tooManyTerms(smaller(k, lambda)))
        return RealNumber::nan(NumberErrorTooExpensive);

    RealNumber t = one;
    RealNumber s = one;
    int32_t terms = 0;
    for (RealNumber i(1); i <= k; i += one) {
        t = t * (lambda / i);
        // The ratio of the next terms is lambda / (i + 1) < lambda / i.
        if (!addTerm(s, t, lambda, i, terms))
            break;
    }
    if (s.isNan())
        return s;
    // e^-lambda is applied once, at the end.
    return exp(-lambda) * s;
}

RealNumber poissonMean(const RealNumber &lambda)
{
    if (lambda.isNan() || lambda < RealNumber(0))
        return RealNumber::nan(NoNumberError);
    return lambda;
}

} // namespace RealMath
