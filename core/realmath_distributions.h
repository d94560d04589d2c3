// Binomial coefficients, permutations and the binomial, hypergeometric and
// Poisson distributions over RealNumber.
//
// Invalid parameters give NaN with NoNumberError unless a function says
// otherwise (the binomial probability uses NumberErrorInvalidParam). Parameter
// tests are tolerant comparisons at 82 digits.
//
// The cumulative distributions add up the probabilities term by term, using
// the ratio of neighbouring terms. They stop as soon as the terms still to
// come can no longer change the sum at the working precision, and they refuse
// (NaN with NumberErrorTooExpensive) any request that would need more than
// MaxCumulativeTerms terms, so that a huge count cannot freeze the caller.
#pragma once

#include <cstdint>

#include "realnumber.h"

namespace RealMath {

// Largest number of terms a cumulative distribution adds up before it gives
// up with NumberErrorTooExpensive.
constexpr int32_t MaxCumulativeTerms = 100000;

// Binomial coefficient C(n, r), also for real n and r.
RealNumber nCr(const RealNumber &n, const RealNumber &r);
// n (n - 1) ... (n - r + 1), the rising product from n - r + 1 to n.
RealNumber nPr(const RealNumber &n, const RealNumber &r);

// True when n is a non-negative integer and 0 <= p <= 1.
bool checkBinomialParams(const RealNumber &p, const RealNumber &n);
RealNumber binomialPmf(const RealNumber &k, const RealNumber &n, const RealNumber &p);
RealNumber binomialCdf(const RealNumber &k, const RealNumber &n, const RealNumber &p);
RealNumber binomialMean(const RealNumber &n, const RealNumber &p);
RealNumber binomialVariance(const RealNumber &n, const RealNumber &p);

// True when N, K and n are non-negative integers and max(K, n) <= N.
bool checkHypergeometricParams(const RealNumber &N, const RealNumber &K, const RealNumber &n);
RealNumber hypergeometricPmf(const RealNumber &k, const RealNumber &N, const RealNumber &K,
                             const RealNumber &n);
RealNumber hypergeometricCdf(const RealNumber &k, const RealNumber &N, const RealNumber &K,
                             const RealNumber &n);
RealNumber hypergeometricMean(const RealNumber &N, const RealNumber &K, const RealNumber &n);
RealNumber hypergeometricVariance(const RealNumber &N, const RealNumber &K, const RealNumber &n);

RealNumber poissonPmf(const RealNumber &k, const RealNumber &lambda);
RealNumber poissonCdf(const RealNumber &k, const RealNumber &lambda);
// The mean, which is also the variance.
RealNumber poissonMean(const RealNumber &lambda);

} // namespace RealMath
