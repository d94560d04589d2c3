// Fixed-point working numbers of the function algorithms.
//
// A FixedNumber is the non-negative value sum d[i] x 10^(-9 i) over
// i = 0..limbs-1: d[0] is the integer part, every further limb holds nine
// fraction digits (0..999999999). The series and the doubling steps of the
// exponential, sine and cosine run on these: the digits are packed into limbs
// once when a function starts and unpacked once at its end, where every call
// into the float core would pack and unpack its operands again.
//
// Invariants and discipline: all operands of one operation have the same limb
// count (1..DFIXED_MAX_LIMBS), which the result takes over; every result is
// cut (truncated) to that count, below the true value: a product by fewer
// units of the last limb than the limb count, every other operation by
// less than one; integer parts stay below
// 10^9 and differences are never negative. The callers choose values that
// keep these bounds; the operations assert them and never fail. Plain values
// without shared state.
#pragma once

#include <cstdint>

#include "dfloat.h"

// Most limbs of a fixed-point number (17 fraction limbs, 153 digits). The
// column sums of a product stay below 2^64 up to this count.
constexpr int32_t DFIXED_MAX_LIMBS = 18;

struct FixedNumber {
    int32_t limbs;                 // limb count, 1..DFIXED_MAX_LIMBS
    uint32_t d[DFIXED_MAX_LIMBS];  // d[0] integer part, then nine fraction digits each
};

// Limb count that holds `fraction_digits` digits after the point (at least
// one) beside the integer limb; asserts the result fits.
int32_t dfixed_limbs_for(int32_t fraction_digits);

// r = n with the given limb count.
void dfixed_set_int(FixedNumber *r, uint32_t n, int32_t limbs);

// r = |x| cut to the limb count; x must be zero or below 10^9 in magnitude.
void dfixed_from_float(FixedNumber *r, const DecimalFloat *x, int32_t limbs);

// r = a rounded (half up) to `digits` significant digits (at least 1; more
// than the maximum digit count round to that count), times 10^shift. Fails like dfloat_set_scientific plus the exponent range check
// (r NaN, NumberErrorUnderflow or NumberErrorOverflow recorded).
bool dfixed_to_float(DecimalFloat *r, const FixedNumber *a, int32_t digits, int32_t shift);

// r = a + b and r = a - b (a >= b). r may be an operand.
void dfixed_add(FixedNumber *r, const FixedNumber *a, const FixedNumber *b);
void dfixed_sub(FixedNumber *r, const FixedNumber *a, const FixedNumber *b);

// r = n - a for a <= n. r may be a.
void dfixed_int_minus(FixedNumber *r, uint32_t n, const FixedNumber *a);

// r = a * b cut to the limb count (the columns below the last limb are
// carried in, those two and more below it are dropped). r may be an operand.
void dfixed_mul(FixedNumber *r, const FixedNumber *a, const FixedNumber *b);

// r = a * m and r = a / m for 1 <= m < 2^32 (the product's integer part
// stays below 10^9). r may be a.
void dfixed_mul_small(FixedNumber *r, const FixedNumber *a, uint32_t m);
void dfixed_div_small(FixedNumber *r, const FixedNumber *a, uint32_t m);

// r = 1 - r num / m for 1 <= num < 10^9 and 1 <= m < 2^32 with r num / m <= 1,
// the quotient cut below: one division pass from the top limb (its quotient
// limbs may pass 10^9) and one pass from the bottom that carries them and
// takes the difference from 1. One alternating Horner step of a series with
// a short factor num / m, in place of a product, a quotient and a difference.
void dfixed_one_minus_scaled(FixedNumber *r, uint32_t num, uint32_t m);

// dfixed_one_minus_scaled on two numbers of the same limb count at once,
// a = 1 - a num / ma and b = 1 - b num / mb: the two carry chains are
// independent, so the processor runs them side by side.
void dfixed_one_minus_scaled_pair(FixedNumber *a, FixedNumber *b, uint32_t num, uint32_t ma,
                                  uint32_t mb);

// Changes the limb count: a shorter a is cut, a longer one gains zero limbs.
void dfixed_resize(FixedNumber *a, int32_t limbs);

// -1, 0 or 1 as a is below, equal to or above b.
int dfixed_compare(const FixedNumber *a, const FixedNumber *b);

// True when every limb is zero.
bool dfixed_is_zero(const FixedNumber *a);
