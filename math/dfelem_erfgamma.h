// Unchecked algorithms of the error function and the gamma family.
//
// The error function and its complement, gamma for integer, half-integer and
// general arguments, ln |gamma|, and the rising product (Pochhammer symbol)
// that also gives factorials with a base. Like the other dfelem_ functions
// these trust their caller (the checked entry points of dfmath.h): no NaN
// operand, a target precision p of 1 to 100 digits, and the integer poles of
// gamma already refused where the entry point settles them.
//
// Conventions:
// - Every function works in place on x (or y) with target precision p in
//   significant decimal digits. Results carry about p correct digits and are
//   not rounded; the callers round.
// - A bool result is a success flag; on failure the value is NaN. The codes
//   recorded here are 5 at the poles of gamma, ln gamma and the rising
//   product, and 3 and 2 from the asymptotic complement of the error
//   function. Other failures leave the choice of code to the entry point.
// - The complement of the error function keeps a cache of exponential
//   terms on each thread (declared beside the library's constants).
#pragma once

#include <cstdint>

#include "dfloat.h"

// erf x; never fails.
bool dfelem_erf(DecimalFloat *x, int32_t p);

// erf x as dfelem_erf, by the fixed-point series for 10^-20 <= |x| < 4
// (p + 5 digits, rounded) and by dfelem_erf elsewhere.
bool dfelem_erf_fixed(DecimalFloat *x, int32_t p);

// erfc x; fails with NumberErrorUnderflow when e^(-x^2) is below the range and
// with NumberErrorEvalUnstable when the asymptotic series starts diverging
// before it settles.
bool dfelem_erfc(DecimalFloat *x, int32_t p);

// Given y = x^2, replaces y by the quadrature sum
//   S = sum over k = 1.. of e^(-k^2 h^2) / (k^2 h^2 + x^2),
// building the cache of e^(-k^2 h^2) for p digits when it was built for fewer
// and filling its slots on demand.
bool dfelem_erfc_series(DecimalFloat *y, int32_t p);

// Gamma(x) for a positive integer x ((x - 1)! as a product below 100).
bool dfelem_gamma_integer(DecimalFloat *x, int32_t p);

// Gamma(x) for x = k + 0.5 (exact products for |x| < 100).
bool dfelem_gamma_half_integer(DecimalFloat *x, int32_t p);

// Gamma(x) for other x; records NumberErrorZeroDivide at a pole.
bool dfelem_gamma(DecimalFloat *x, int32_t p);

// Gamma(x) = Gamma(x + b) / (x (x + 1) ... (x + b - 1)) with the shift
// b = dfelem_gamma_shift_count(x, p + 1) and Stirling's formula for
// Gamma(x + b).
bool dfelem_gamma_shifted(DecimalFloat *x, int32_t p);

// ln |Gamma(x)|; records NumberErrorZeroDivide at a pole. Exactly 0 for x = 1
// and x = 2. Closer than 1e-20 to 1 or 2 it is formed as a difference from the
// root term by term; elsewhere as L - ln |D| from the gamma parts, run a
// second time with as many more digits as the subtraction cancelled beyond two
// (up to 114 in all), so that results near any root keep p digits down to
// about 1e-30.
bool dfelem_lngamma(DecimalFloat *x, int32_t p);

// Splits Gamma(x) = e^L / D: L replaces x, D goes to divisor and *pole tells
// whether x is a pole (zero or a negative integer). At a pole D carries the
// sign (-1)^x over the shift product, so that the ratio of two poles stays
// right in the rising product.
bool dfelem_gamma_parts(DecimalFloat *x, DecimalFloat *divisor, bool *pole, int32_t p);

// The same for x > 0 (never a pole).
bool dfelem_gamma_parts_positive(DecimalFloat *x, DecimalFloat *divisor, int32_t p);

// ln Gamma(x) by Stirling's formula, for x large enough that the correction
// series settles within the stored Bernoulli fractions.
bool dfelem_lngamma_stirling(DecimalFloat *x, int32_t p);

// Replaces x by the Stirling correction sum
//   S(x) = (1/12 + sum over k >= 2 of B(2k) / ((2k)(2k - 1) x^(2k - 2))) / x;
// false (x NaN) when it does not settle within the stored fractions.
bool dfelem_stirling_series(DecimalFloat *x, int32_t p);

// The shift b that moves x far enough up for Stirling's series at q digits:
// floor((floor((5q + 5) / 9) 4657 - 2750) / 5000) - trunc(x), at least 0
// (43 - trunc(x) for q = 84), with q taken as at least 24; 0 when |x| is a
// hundred million or more (decimal exponent 8).
int32_t dfelem_gamma_shift_count(const DecimalFloat *x, int32_t q);

// x (x + 1) ... (x + n - 1) for n >= 0 (1 for n = 0), by binary splitting.
bool dfelem_rising_product(DecimalFloat *x, int32_t n, int32_t p);

// The rising product for any real n: Gamma(x + n) / Gamma(x); for a negative
// integer n that is 1 / ((x - 1) (x - 2) ... (x + n)). Records
// NumberErrorZeroDivide when the product runs into a pole; exactly 0 when it
// contains the factor 0.
bool dfelem_pochhammer(DecimalFloat *x, const DecimalFloat *n, int32_t p);

// Gamma(x + n) / Gamma(x) through the gamma parts of both arguments.
bool dfelem_pochhammer_general(DecimalFloat *x, const DecimalFloat *n, int32_t p);
