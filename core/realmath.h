// RealMath: the function library over RealNumber.
//
// Free functions that take RealNumber arguments and return a new RealNumber.
// Every float-library call goes through one of the wrappers below, which run
// it at 83 digits, collect the library's pending error into the result (NaN
// on failure) and round a good result to 81 digits, half to even. A NaN
// argument is never passed to the library: the result is NaN carrying the
// argument's code, or NumberErrorNanOperand when it has none.
//
// Combinatorics, distributions and the IEEE-754 functions live in their own
// headers beside this one.
#pragma once

#include <cstdint>

#include <QString>

#include "dfloat.h"
#include "enginecontext.h"
#include "realnumber.h"

namespace RealMath {

// A float-library function that works in place at a digit count.
using PrecisionFunction = bool (*)(DecimalFloat *x, int32_t digits);
// A float-library function that works in place without a digit count.
using ExactFunction = bool (*)(DecimalFloat *x);

// ---- wrappers and precision rules ------------------------------------------

// Code of a result computed from NaN operands: the first operand's code, else
// the second one's, else NumberErrorNanOperand.
NumberError nanOperandCode(const RealNumber &x);
NumberError nanOperandCode(const RealNumber &x, const RealNumber &y);

// result = f(x) at 83 digits, pending error collected, rounded to 81 digits.
void applyPrecisionFunction(RealNumber &result, const RealNumber &x, PrecisionFunction f);
// The same for functions without a digit count (absolute value, negation...).
void applyExactFunction(RealNumber &result, const RealNumber &x, ExactFunction f);
// applyPrecisionFunction plus the periodic rule: a result that lies 80 or
// more decades below the argument is exact 0; one whose exponent plus the
// argument's reaches 80 is refused with NumberErrorEvalUnstable.
void applyPeriodicFunction(RealNumber &result, const RealNumber &x, PrecisionFunction f);
// Reads and clears the pending error into value's code (NaN when non-zero);
// a value that is not NaN is rounded to 81 digits half to even.
void roundResult(RealNumber &value);
// result of x + y or x - y becomes exact 0 when its decimal exponent lies 73
// or more below that of x or of y; nothing when any of the three is zero.
void checkCancellation(const RealNumber &x, const RealNumber &y, RealNumber &result);

// ---- elementary functions --------------------------------------------------

RealNumber abs(const RealNumber &x);
RealNumber exp(const RealNumber &x);
RealNumber ln(const RealNumber &x);
RealNumber lg(const RealNumber &x);
RealNumber lb(const RealNumber &x);
RealNumber sin(const RealNumber &x);
RealNumber cos(const RealNumber &x);
RealNumber tan(const RealNumber &x);
RealNumber arcsin(const RealNumber &x);
RealNumber arccos(const RealNumber &x);
RealNumber arctan(const RealNumber &x);
RealNumber sinh(const RealNumber &x);
RealNumber cosh(const RealNumber &x);
RealNumber tanh(const RealNumber &x);
RealNumber arsinh(const RealNumber &x);
RealNumber arcosh(const RealNumber &x);
RealNumber artanh(const RealNumber &x);
RealNumber erf(const RealNumber &x);
RealNumber erfc(const RealNumber &x);
RealNumber gamma(const RealNumber &x);
// ln |gamma(x)|.
RealNumber lnGamma(const RealNumber &x);
RealNumber sqrt(const RealNumber &x);
// Real cube root; the sign is kept.
RealNumber cbrt(const RealNumber &x);
// Logarithm of x to the given base: lg(x) / lg(base).
RealNumber log(const RealNumber &base, const RealNumber &x);
RealNumber cot(const RealNumber &x);
RealNumber sec(const RealNumber &x);
RealNumber csc(const RealNumber &x);
// Angle of the point (x, y) in (-pi, pi]; note the order: x first.
RealNumber arctan2(const RealNumber &x, const RealNumber &y);
// x^y; a negative base accepts exponents that are fractions with an odd
// denominator ((-8)^(1/3) = -2).
RealNumber raise(const RealNumber &x, const RealNumber &y);
// x^n through the exact integer power.
RealNumber raise(const RealNumber &x, int32_t n);
RealNumber deg2rad(const RealNumber &x);
RealNumber rad2deg(const RealNumber &x);
RealNumber gon2rad(const RealNumber &x);
RealNumber rad2gon(const RealNumber &x);
// The stored constants at 83 digits.
RealNumber e();
RealNumber pi();
// -1, 0 or 1 (tolerant at 82 digits); -2 when either operand is NaN.
int compare(const RealNumber &x, const RealNumber &y);
// The larger value (exact comparison); equal values give x.
RealNumber max(const RealNumber &x, const RealNumber &y);

// ---- integer, rounding and bit functions -----------------------------------

// Smallest integer >= x / largest integer <= x, snapping to an integer that
// lies within a relative 1e-100.
RealNumber ceil(const RealNumber &x);
RealNumber floor(const RealNumber &x);
// x rounded half to even / truncated toward zero at n decimal places (n < 0:
// tens, hundreds...).
RealNumber round(const RealNumber &x, int n = 0);
RealNumber trunc(const RealNumber &x, int n = 0);
// Integer part (toward zero) and the rest, with x's sign.
RealNumber integer(const RealNumber &x);
RealNumber frac(const RealNumber &x);
// -1, 0 or 1.
RealNumber sgn(const RealNumber &x);
// Greatest common divisor (>= 0) and least common multiple of integers;
// NumberErrorNotInteger for other operands.
RealNumber gcd(const RealNumber &x, const RealNumber &y);
RealNumber lcm(const RealNumber &x, const RealNumber &y);
// Integer quotient truncated toward zero; a quotient of more than 78 digits
// gives NumberErrorOverflow.
RealNumber idiv(const RealNumber &x, const RealNumber &y);
// base (base + 1) ... x; with base 1 this is x! = gamma(x + 1) for any real x.
RealNumber factorial(const RealNumber &x, const RealNumber &base = RealNumber(1));
// The n lowest bits of x as a non-negative integer (0 < n < 256).
RealNumber mask(const RealNumber &x, const RealNumber &n);
// x's n lowest bits read as an n-bit signed integer (0 < n < 256).
RealNumber sgnext(const RealNumber &x, const RealNumber &n);
// Arithmetic shift right by n bits (n < 0: left by -n), -256 < n < 256.
RealNumber ashr(const RealNumber &x, const RealNumber &n);

// ---- text ------------------------------------------------------------------

// x written as text in the given format (unset fields take the defaults:
// decimal, general notation, automatic precision), its digits rounded by the
// engine context's rounding letter. Never fails; a value that cannot be
// written in the requested form gives an empty text.
QString format(const RealNumber &x, const RealNumber::Format &format, const EngineContext &engine);
// The C-level call behind format: value's digits in base 2, 8, 10 or 16, in
// notation 0 scientific, 1 fixed or 2 engineering, with the digit count, the
// printer's option word and the output rounding mode (DfconvRoundingMode).
// Returns a NUL-terminated text allocated with malloc (the caller frees it),
// or null when the digits cannot be produced.
char *formatDigits(const DecimalFloat *value, int base, int notation, int digits, int options,
                   int32_t rounding);
// Pads the digits of a binary, octal or hexadecimal text with leading zeros
// to at least paddedBits bits (-1: to whole bytes; widths above 65536 bits
// count as 65536). Other texts are returned unchanged.
QString padDigits(const QString &text, int base, int paddedBits);

} // namespace RealMath
