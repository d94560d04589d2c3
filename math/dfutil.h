// Helpers of the decimal float library.
//
// Small tools that the function algorithms, the checked entry points and the
// real number layer share:
// - single-precision estimates (logarithms, square roots, exponent bits) that
//   only steer working precisions, iteration counts and starting points;
// - arithmetic with a small integer operand, with fast paths for 0, +-1, +-2
//   and +-10 that avoid a full multiplication or division;
// - magnitude comparison and the tolerant comparison behind every equality
//   test of the real number type;
// - integer tests, rounding to an integer by mode, leading digits as a
//   machine integer, and conversion from a single-precision float.
//
// Failures follow the core's rules (dfloat.h): the result becomes NaN, the
// function returns false, and a NumberError code is recorded only when none
// is pending. The helpers keep no state; any thread may call them.
#pragma once

#include <cstdint>

#include "dfloat.h"

// ---- estimates (single precision; their results only steer algorithms) ----

// ln |f|: with f = m * 2^p, m in [0.5, 1) and a = 2m - 1, a degree-5
// polynomial in a for ln(1 + a) plus (p - 1) ln 2, computed in double.
float dfutil_ln_estimate(float f);

// lg |x|: exponent(x) + ln_estimate(first five digits as an integer) * lg e - 4.
// Meaningless (but finite) for zero and NaN.
float dfutil_lg_estimate(const DecimalFloat *x);

// sqrt f for f > 0: a quadratic start refined by two Newton steps on the
// mantissa, scaled back by a power of two.
float dfutil_sqrt_estimate(float f);

// floor(log2 |e|) for x's decimal exponent e (the index of the highest set bit
// of |e|); -1 when e is 0, and so for zero and NaN.
int32_t dfutil_exponent_bits(const DecimalFloat *x);

// ---- entry check of the function algorithms ------------------------------

// True when x is a number and digits lies in 1..100. Otherwise x becomes NaN,
// code 1 (x NaN) or 10 (digits out of range) is recorded and the answer is false.
bool dfutil_check_arg(DecimalFloat *x, int32_t digits);

// ---- arithmetic with a small integer (r may be x) --------------------------

// r = x + n to `digits` digits (1..max or DFLOAT_EXACT); n = 0 copies. Fails
// with NumberErrorNanOperand (x NaN), NumberErrorInvalidPrecision (digits) and
// the codes of dfloat_add.
bool dfutil_add_int(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits);

// r = x * n to `digits` digits (1..max or DFLOAT_EXACT). n = 0 gives zero, +-1
// a copy, +-10 a copy with the exponent raised by one (NumberErrorOverflow
// above the range), +-2 the sum x + x. Fails with NumberErrorNanOperand,
// NumberErrorInvalidPrecision, NumberErrorOverflow and the codes of
// dfloat_mul.
bool dfutil_mul_int(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits);

// r = x / n to `digits` digits (1..max or DFLOAT_INTQUOT for the integer
// quotient). n = +-1 copies (not for DFLOAT_INTQUOT); n = +-10 at the lowest
// exponent records NumberErrorUnderflow. Fails with NumberErrorNanOperand,
// NumberErrorInvalidPrecision, NumberErrorUnderflow and the codes of
// dfloat_div.
bool dfutil_div_int(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t digits);

// x = 1 / x to `digits` digits, in place.
bool dfutil_reciprocal(DecimalFloat *x, int32_t digits);

// x = x * 10^n by moving the exponent; an exponent out of range makes x NaN
// without a code. Zero and NaN are left alone.
bool dfutil_scale10(DecimalFloat *x, int32_t n);

// ---- comparisons -----------------------------------------------------------

// dfloat_compare of |x| and |y|: -1, 0, 1; -2 (NumberErrorNanOperand) when one
// is NaN.
int dfutil_compare_abs(const DecimalFloat *x, const DecimalFloat *y);

// Three-way comparison that calls x and y equal when their relative difference
// lies below 10^-digits (they differ only beyond `digits` significant digits).
// Zero is never tolerantly equal to a non-zero value, nor are values of
// different signs. -2 (NumberErrorNanOperand) when one is NaN.
int dfutil_compare_tolerant(const DecimalFloat *x, const DecimalFloat *y, int32_t digits);

// ---- integer tests and rounding --------------------------------------------

// Not NaN and without digits below the units place (zero is an integer).
bool dfutil_is_integer(const DecimalFloat *x);

// The units digit is odd; false for NaN, zero and magnitudes below 1.
bool dfutil_is_odd(const DecimalFloat *x);

// Rounds x in place to an integer with dfloat_round's modes (DFloatRoundMode
// 0..4). Below magnitude 1 any other mode gives 0; from 1 on dfloat_round's
// own rules apply (above 4: NumberErrorInvalidParam, negative: truncation). x
// NaN records NumberErrorNanOperand.
bool dfutil_round_to_integer(DecimalFloat *x, int32_t mode);

// Rounds x to `digits` digits with dfloat_round and replaces x only on
// success. Returns the rounding's own code (0 on success) and leaves the
// pending error exactly as it was before the call.
NumberError dfutil_try_round(DecimalFloat *x, int32_t digits, int32_t mode);

// The integer formed by x's first k mantissa digits (padded with zeros when x
// is shorter), with x's sign; k in 1..10. 0 when k is out of range, for NaN
// and zero, and when the value does not fit a signed 32-bit integer.
// Records nothing.
int32_t dfutil_leading_int(const DecimalFloat *x, int32_t k);

// x's integer part truncated toward zero as a signed 32-bit integer; 0 when
// |x| < 1 or when the integer part does not fit. Records nothing.
int32_t dfutil_to_int(const DecimalFloat *x);

// ---- scratch values ---------------------------------------------------------

// A DecimalFloat for the library's own intermediate results: it starts NaN
// and releases its mantissa when it goes out of scope, so that the many early
// failure returns of the algorithms cannot leak kernel records. It converts
// to DecimalFloat * and can be passed to every core function directly.
class DfScratch
{
public:
    DfScratch() { dfloat_init(&value_); }
    ~DfScratch() { dfloat_free(&value_); }
    DfScratch(const DfScratch &) = delete;
    DfScratch &operator=(const DfScratch &) = delete;
    operator DecimalFloat *() { return &value_; }

private:
    DecimalFloat value_;
};

// ---- conversion -------------------------------------------------------------

// x = f to about nine significant digits (f x 10^-a x 10^8 truncated to an
// integer, a being the estimated decimal exponent of f). A float that is
// infinite or NaN makes x NaN without a code and the answer is false.
bool dfutil_set_float(DecimalFloat *x, float f);
