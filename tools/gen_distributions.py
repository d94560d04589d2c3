#!/usr/bin/python3
"""Writes tests/data/distributions.txt: reference values for the
combinatorics and distribution functions.

Each line: function|arguments (comma separated)|expected|digits
  expected is a decimal text (rounded to 78 significant digits), or
  NaN:<code> for an expected failure; digits is the number of leading
  significant digits the result must match (relative tolerance 10^-digits).

Values come from exact rational arithmetic (fractions) wherever the
parameters are rational, and from mpmath at 120 digits otherwise
(regularised incomplete beta and gamma functions, gamma ratios).
Run with Debian's /usr/bin/python3 (it has mpmath).
"""
from fractions import Fraction as F
from math import comb
import os
import mpmath as mp

mp.mp.dps = 120
OUT = os.path.join(os.path.dirname(__file__), '..', 'tests', 'data', 'distributions.txt')


def text(v):
    """78 significant digits of an exact Fraction or an mpf."""
    if isinstance(v, F):
        if v == 0:
            return '0'
        v = mp.mpf(v.numerator) / v.denominator
    if v == 0:
        return '0'
    return mp.nstr(v, 78, min_fixed=-5, max_fixed=30, strip_zeros=True)


def binom_pmf(k, n, p):
    return comb(n, k) * p ** k * (1 - p) ** (n - k)


def binom_cdf(k, n, p):
    return sum(binom_pmf(i, n, p) for i in range(0, k + 1))


def hyper_pmf(k, N, K, n):
    return F(comb(K, k) * comb(N - K, n - k), comb(N, n))


def hyper_cdf(k, N, K, n):
    lo = max(0, K + n - N)
    return sum(hyper_pmf(i, N, K, n) for i in range(lo, k + 1))


def poisson_pmf(k, lam):
    return mp.e ** (-lam) * mp.mpf(lam) ** k / mp.factorial(k)


def poisson_cdf(k, lam):
    # P(X <= k) = Q(k + 1, lambda), the regularised upper incomplete gamma.
    return mp.gammainc(k + 1, lam, mp.inf, regularized=True)


rows = []


def add(fn, args, value, digits=78):
    if isinstance(value, str):
        rows.append((fn, args, value, digits))
    else:
        rows.append((fn, args, text(value), digits))


# Binomial coefficient: exact products, the other side, zero and negative
# cases, real arguments, the logarithm route for large n.
add('nCr', '10,3', F(120))
add('nCr', '10,7', F(120))
add('nCr', '5,7', F(0))
add('nCr', '-3,2', F(6))
add('nCr', '5,-1', F(0))
add('nCr', '0.5,2', F(-1, 8))
add('nCr', '0,0', F(1))
add('nCr', '1000,50', F(comb(1000, 50)))
add('nCr', '100,50', F(comb(100, 50)))
add('nCr', '-2.5,3', F(-25, 10) * F(-35, 10) * F(-45, 10) / 6)
add('nCr', '2000,3', F(comb(2000, 3)), 75)
add('nCr', '1e6,500000', mp.binomial(10**6, 500000), 70)
add('nCr', '2.5,1.5', mp.gamma(3.5) / (mp.gamma(2.5) * mp.gamma(2)), 75)
add('nCr', '7.5,2', F(75, 10) * F(65, 10) / 2, 75)
add('nCr', 'NaN,2', 'NaN:1')

# Permutations as a rising product.
add('nPr', '5,2', F(20))
add('nPr', '5,0', F(1))
add('nPr', '10,3', F(720))
add('nPr', '4.5,2', F(45, 10) * F(35, 10))
add('nPr', '20,20', F(comb(20, 20) * 2432902008176640000))

# Binomial distribution.
p = F(3, 10)
add('binomialPmf', '2,4,0.5', F(3, 8))
add('binomialPmf', '0,4,0', F(1))
add('binomialPmf', '3,4,0', F(0))
add('binomialPmf', '4,4,1', F(1))
add('binomialPmf', '2,4,1', F(0))
add('binomialPmf', '3,10,0.3', binom_pmf(3, 10, p))
add('binomialPmf', '11,10,0.3', F(0))
add('binomialPmf', '1,4,1.5', 'NaN:11')
add('binomialPmf', '1.5,4,0.5', 'NaN:11')
add('binomialPmf', '1,4.5,0.5', 'NaN:11')
add('binomialPmf', '1,-4,0.5', 'NaN:11')
# (1e-8)^1e9 = 10^-8000000000 is beyond the exponent range.
add('binomialPmf', '0,1000000000,0.99999999', 'NaN:3')
add('binomialCdf', '-1,10,0.3', F(0))
add('binomialCdf', '10,10,0.3', F(1))
add('binomialCdf', '12,10,0.3', F(1))
add('binomialCdf', '8,10,0.3', binom_cdf(8, 10, p))
add('binomialCdf', '3,10,0.3', binom_cdf(3, 10, p))
add('binomialCdf', '6,10,0.3', binom_cdf(6, 10, p))
add('binomialCdf', '3,10,0', F(1))
add('binomialCdf', '3,10,1', F(0))
add('binomialCdf', '40,100,0.37', binom_cdf(40, 100, F(37, 100)), 76)
add('binomialCdf', '2.5,10,0.3', 'NaN:0')
add('binomialCdf', '3,NaN,0.3', 'NaN:0')
add('binomialCdf', '3,10,1.5', 'NaN:11')
add('binomialCdf', '3,10.5,0.5', 'NaN:11')
# Far past the mode the summation stops early; the reference sums every term.
add('binomialCdf', '1000,100000,0.001',
    mp.fsum(mp.binomial(100000, i) * mp.mpf('0.001') ** i * mp.mpf('0.999') ** (100000 - i)
            for i in range(0, 1001)), 75)
add('binomialCdf', '400000000,1000000000,0.00000001', F(1), 76)
# Past half the trials the complement would start from p^n = 10^-8000000000,
# beyond the exponent range; the mean is 10, so the answer is 1 to every digit.
add('binomialCdf', '900000000,1000000000,0.00000001', F(1), 76)
add('binomialCdf', '999999999,1000000000,0.00000001', F(1), 76)
# The complement would climb through 400000 terms towards its mode at
# 999950, the terms from the lower end reach theirs (50) at once.
add('binomialCdf', '600000,1000000,0.00005', F(1), 76)
# The same with the mode at 600000000 terms: refused rather than summed.
add('binomialCdf', '1500000000,2000000000,0.3', 'NaN:12')
# A complement whose first term is small but in range is still taken.
add('binomialCdf', '99990,100000,0.9999',
    1 - mp.fsum(mp.binomial(100000, i) * mp.mpf('0.0001') ** i * mp.mpf('0.9999') ** (100000 - i)
                for i in range(0, 10)), 74)
# Counts that would need hundreds of millions of terms are refused.
add('binomialCdf', '400000000,1000000000,0.5', 'NaN:12')
add('binomialCdf', '2000000,1000000000,0.5', 'NaN:12')
add('binomialMean', '10,0.3', F(3))
add('binomialMean', '-1,0.5', 'NaN:0')
add('binomialMean', '10,1.2', 'NaN:0')
add('binomialVariance', '10,0.3', F(21, 10))
add('binomialVariance', '-1,0.5', 'NaN:1')

# Hypergeometric distribution.
add('hypergeometricPmf', '1,10,3,4', F(1, 2))
add('hypergeometricPmf', '0,10,3,4', hyper_pmf(0, 10, 3, 4))
add('hypergeometricPmf', '4,10,3,4', F(0))
add('hypergeometricPmf', '1.5,10,3,4', 'NaN:0')
add('hypergeometricPmf', '1,3,5,2', 'NaN:0')
add('hypergeometricPmf', '1,10,3,11', 'NaN:0')
add('hypergeometricCdf', '1,10,3,4', hyper_cdf(1, 10, 3, 4))
add('hypergeometricCdf', '2,10,3,4', hyper_cdf(2, 10, 3, 4))
add('hypergeometricCdf', '3,10,3,4', F(1))
add('hypergeometricCdf', '7,10,3,4', F(1))
add('hypergeometricCdf', '4,10,7,6', hyper_cdf(4, 10, 7, 6))
add('hypergeometricCdf', '3,10,7,6', hyper_cdf(3, 10, 7, 6))
add('hypergeometricCdf', '2,10,7,6', F(0))
add('hypergeometricCdf', '-1,10,3,4', F(0))
add('hypergeometricCdf', '1.5,10,3,4', 'NaN:0')
add('hypergeometricCdf', '1,3,5,2', 'NaN:0')
add('hypergeometricCdf', '20,100,40,50', hyper_cdf(20, 100, 40, 50), 76)
add('hypergeometricCdf', '500,1000000,1000,1000',
    mp.fsum(mp.binomial(1000, i) * mp.binomial(999000, 1000 - i) for i in range(0, 501))
    / mp.binomial(10**6, 1000), 75)
add('hypergeometricCdf', '200000000,1000000000,500000000,500000000', 'NaN:12')
# The first probability itself leaves the exponent range here.
add('hypergeometricCdf', '240000000000,1000000000000,500000000000,500000000000', 'NaN:0')
add('hypergeometricMean', '10,3,4', F(6, 5))
add('hypergeometricMean', '10,11,4', 'NaN:0')
add('hypergeometricVariance', '10,3,4', F(6, 5) * F(7, 10) * F(6, 9))
add('hypergeometricVariance', '1,1,1', 'NaN:5')
add('hypergeometricVariance', '10,11,4', 'NaN:1')

# Poisson distribution.
add('poissonPmf', '0,0', F(1))
add('poissonPmf', '3,0', F(0))
add('poissonPmf', '-1,2', F(0))
add('poissonPmf', '3,2', poisson_pmf(3, 2))
add('poissonPmf', '10,7.5', mp.e ** (-mp.mpf('7.5')) * mp.mpf('7.5') ** 10 / mp.factorial(10))
add('poissonPmf', '2.5,1', 'NaN:0')
add('poissonPmf', '2,-1', 'NaN:0')
add('poissonCdf', '0,2', mp.e ** -2)
add('poissonCdf', '3,2', poisson_cdf(3, 2))
add('poissonCdf', '-1,2', F(0))
add('poissonCdf', '5,0', F(1))
add('poissonCdf', '30,12.5', poisson_cdf(30, mp.mpf('12.5')), 76)
add('poissonCdf', '1000,1000', poisson_cdf(1000, 1000), 74)
add('poissonCdf', '2000,1000', poisson_cdf(2000, 1000), 74)
add('poissonCdf', '1e15,1', F(1), 76)
add('poissonCdf', '1e15,1e15', 'NaN:12')
add('poissonCdf', '1e15,3000000', 'NaN:12')
add('poissonCdf', '2.5,1', 'NaN:0')
add('poissonCdf', '2,-1', 'NaN:0')
add('poissonMean', '3', F(3))
add('poissonMean', '0', F(0))
add('poissonMean', '-1', 'NaN:0')

with open(OUT, 'w') as f:
    f.write('# Generated by tools/gen_distributions.py; do not edit.\n')
    f.write('# function|arguments|expected (or NaN:code)|significant digits\n')
    for fn, args, value, digits in rows:
        f.write(f'{fn}|{args}|{value}|{digits}\n')
print(f'{len(rows)} rows -> {OUT}')
