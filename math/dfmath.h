// Checked entry points of the decimal float library.
//
// These functions are the only road from the layers above to the elementary
// and special functions and to the 256-bit logic operations. Each one
// validates its arguments, settles the special arguments itself (zero,
// integers, domain boundaries), runs the unchecked algorithm and, when
// anything goes wrong, leaves the value NaN and records a NumberError code
// in the library's pending error (only when no code is pending already, so
// the first failure of a computation is the one that is reported; the caller
// collects it with dfloat_get_error).
//
// Conventions shared by every function here:
// - The first DecimalFloat is worked on in place unless a separate result is
//   named; other operands are left unchanged. A result may be the same value
//   as an operand.
// - `digits` is the working precision in significant decimal digits. The
//   function entry points accept 1 to 100; dfmath_raisei accepts 1 to the
//   current maximum digit count.
// - The return value is a success flag. true: the value holds the result,
//   not yet rounded to `digits` (the callers round). false: the value is NaN
//   and a code is pending.
// - A NaN argument records NumberErrorNanOperand before the digit count is
//   looked at (dfmath_raisei alone checks its digit count first); a bad
//   digit count records NumberErrorInvalidPrecision.
#pragma once

#include <cstdint>

#include "dfloat.h"
#include "numbererror.h"

// Exponential and logarithms.
bool dfmath_exp(DecimalFloat *x, int32_t digits);   // NumberErrorUnderflow below / NumberErrorOverflow above the range
bool dfmath_ln(DecimalFloat *x, int32_t digits);    // NumberErrorOutOfDomain for x <= 0
bool dfmath_lg(DecimalFloat *x, int32_t digits);    // NumberErrorOutOfDomain for x <= 0; integer part exact
bool dfmath_lb(DecimalFloat *x, int32_t digits);    // NumberErrorOutOfDomain for x <= 0

// result = x^y for real y. x < 0 needs an integer y. Fails with
// NumberErrorNanOperand, NumberErrorInvalidPrecision, NumberErrorZeroDivide
// (0^negative), NumberErrorOutOfDomain (0^0, negative base with a non-integer
// exponent), NumberErrorOverflow or NumberErrorUnderflow when the result
// leaves the range (decided by whether |result| would be above or below 1).
bool dfmath_raise(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y,
                  int32_t digits);

// x = x^n for a 32-bit n; digits may reach the maximum digit count. Fails with
// NumberErrorInvalidPrecision, NumberErrorNanOperand, NumberErrorOutOfDomain
// (0^0), NumberErrorZeroDivide (0^negative), NumberErrorOverflow or
// NumberErrorUnderflow when the result leaves the range.
bool dfmath_raisei(DecimalFloat *x, int32_t n, int32_t digits);

// Hyperbolic functions and their inverses.
bool dfmath_sinh(DecimalFloat *x, int32_t digits);   // NumberErrorOverflow when too large
bool dfmath_cosh(DecimalFloat *x, int32_t digits);   // NumberErrorOverflow when too large
bool dfmath_tanh(DecimalFloat *x, int32_t digits);
bool dfmath_arsinh(DecimalFloat *x, int32_t digits);
bool dfmath_arcosh(DecimalFloat *x, int32_t digits); // NumberErrorOutOfDomain for x < 1
bool dfmath_artanh(DecimalFloat *x, int32_t digits); // NumberErrorOutOfDomain for |x| >= 1

// Trigonometric functions (radians) and their inverses.
bool dfmath_sin(DecimalFloat *x, int32_t digits);    // NumberErrorEvalUnstable when x cannot be reduced
bool dfmath_cos(DecimalFloat *x, int32_t digits);    // NumberErrorEvalUnstable when x cannot be reduced
bool dfmath_tan(DecimalFloat *x, int32_t digits);    // NumberErrorEvalUnstable also at a pole
bool dfmath_arcsin(DecimalFloat *x, int32_t digits); // NumberErrorOutOfDomain for |x| > 1
bool dfmath_arccos(DecimalFloat *x, int32_t digits); // NumberErrorOutOfDomain for |x| > 1
bool dfmath_arctan(DecimalFloat *x, int32_t digits);

// Error function and gamma family.
bool dfmath_erf(DecimalFloat *x, int32_t digits);
bool dfmath_erfc(DecimalFloat *x, int32_t digits);      // NumberErrorEvalUnstable or NumberErrorUnderflow for large x
bool dfmath_gamma(DecimalFloat *x, int32_t digits);     // NumberErrorZeroDivide at a pole, NumberErrorUnderflow, NumberErrorOverflow
bool dfmath_factorial(DecimalFloat *x, int32_t digits); // gamma(x + 1)
bool dfmath_lngamma(DecimalFloat *x, int32_t digits);   // ln |gamma(x)|; NumberErrorZeroDivide at a pole
// x = x (x + 1) ... (x + n - 1), for any real n (negative n: 1 / ((x - 1) ... (x + n))).
bool dfmath_pochhammer(DecimalFloat *x, const DecimalFloat *n, int32_t digits);

// Bitwise operations on 256-bit two's complement integers. An operand that is
// NaN records NumberErrorNanOperand; one that does not fit 256 bits (or has
// more than 100 integer digits) records NumberErrorOutOfLogicRange. Fractions
// are cut to their integer part.
bool dfmath_and(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y);
bool dfmath_or(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y);
bool dfmath_xor(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *y);
bool dfmath_not(DecimalFloat *x);

// Shifts by an integer bit count n (a NaN n records NumberErrorNanOperand, a
// non-integer n records NumberErrorOutOfDomain). Counts of 256 or more clear
// the word (left) or fill it with the sign (right); a negative count shifts
// the other way.
enum DfShiftDirection : int32_t {
    DfShiftLeft = 0,
    DfShiftRight = 1,
};
bool dfmath_shift(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *n,
                  DfShiftDirection direction);
bool dfmath_shl(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *n);
bool dfmath_shr(DecimalFloat *result, const DecimalFloat *x, const DecimalFloat *n);
