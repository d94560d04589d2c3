// Decimal float core: the number engine's value type and its basic
// operations.
//
// A DecimalFloat is (-1)^sign x d0.d1...dn x 10^exponent with d0 != 0 and no
// trailing zero fraction digits (only dfloat_sqrt results may keep some), or
// one of the two special values zero and NaN. Every arithmetic operation takes
// the number of significant digits wanted and CUTS its result; only
// dfloat_round rounds.
//
// Failures make the result NaN, return false and record a NumberError code in
// the calling thread's pending error, but only when no code is pending: the
// first failure of a computation survives until dfloat_get_error collects it.
//
// Results go to a result pointer that may be one of the operands. Operands are
// never changed unless they are the result. Values may share one mantissa
// record (dfloat_share); an in-place change first gives the value a record of
// its own, so it never shows in another value.
//
// Threads: any number at once. The digit limit, the exponent range and the
// pending error belong to the calling thread, each thread starting at the
// defaults; values may be shared between threads as long as none changes a
// value another one reads (the library's constants are only read).
#pragma once

#include <cstdint>

#include "dnum.h"
#include "numbererror.h"

struct DecimalFloat {
    DigitNumber *digits; // mantissa, exactly one integer digit; null for zero and NaN
    int32_t exponent;    // decimal exponent of the leading digit
};

// Ceiling and default of the maximum digit count.
constexpr int32_t DFLOAT_MAX_DIGITS = 250;
// Default exponent range; the minimum is always the bitwise complement of the maximum.
constexpr int32_t DFLOAT_MAX_EXPONENT = 536870911;
constexpr int32_t DFLOAT_MIN_EXPONENT = -536870912;
// Largest value dfloat_set_max_exponent accepts.
constexpr int32_t DFLOAT_MAX_EXPONENT_LIMIT = 1073741823;
// Exponent markers of the special values.
constexpr int32_t DFLOAT_ZERO_EXPONENT = INT32_MIN;
constexpr int32_t DFLOAT_NAN_EXPONENT = INT32_MAX;

// Special digit counts.
constexpr int32_t DFLOAT_EXACT = -101;          // copy/add/sub/mul: as many digits as needed
constexpr int32_t DFLOAT_INTQUOT = -102;        // div/divmod: integer quotient
constexpr int32_t DFLOAT_NUL_TERMINATED = -20;  // text length: text ends at its NUL

// Rounding modes of dfloat_round.
enum DFloatRoundMode : int32_t {
    DFLOAT_ROUND_HALF_EVEN = 0,
    DFLOAT_ROUND_TOWARD_ZERO = 1,
    DFLOAT_ROUND_AWAY_FROM_ZERO = 2,
    DFLOAT_ROUND_TOWARD_PLUS_INF = 3,
    DFLOAT_ROUND_TOWARD_MINUS_INF = 4,
};

// The state of the core on the calling thread: the digit limit and the
// pending error. Only dfloat.cpp changes them; the inline entry points below
// read them.
namespace dfloat_state {
inline thread_local int32_t max_digits = DFLOAT_MAX_DIGITS;
inline thread_local NumberError pending_error = 0;
} // namespace dfloat_state

// ---- life cycle and special values ----------------------------------------

// Creates the kernel's shared records and clears the pending error; once, at start-up.
void dfloat_init_library();
// Makes x NaN without releasing anything (for fresh storage).
inline void dfloat_init(DecimalFloat *x)
{
    x->digits = nullptr;
    x->exponent = DFLOAT_NAN_EXPONENT;
}
// Releases x's mantissa; x becomes NaN.
inline void dfloat_free(DecimalFloat *x)
{
    dnum_release(&x->digits);
    x->exponent = DFLOAT_NAN_EXPONENT;
}
void dfloat_set_nan(DecimalFloat *x);
// Records code (if none pending), makes x NaN and returns false.
bool dfloat_set_nan_error(DecimalFloat *x, NumberError code);
void dfloat_set_zero(DecimalFloat *x);
void dfloat_zero(DecimalFloat *x);
// dst takes src's mantissa (releasing its own); src becomes NaN. Nothing when dst == src.
void dfloat_move(DecimalFloat *dst, DecimalFloat *src);

// ---- arithmetic (r may be an operand); n = significant digits --------------

// n in 1..max or DFLOAT_EXACT. Fails with NumberErrorInvalidPrecision. The
// copy holds a record of its own.
bool dfloat_copy(DecimalFloat *dst, const DecimalFloat *x, int32_t n);
// The same result as dfloat_copy(dst, x, DFLOAT_EXACT), but dst takes a
// reference to x's mantissa record instead of a copy of its digits wherever
// the exact copy would keep every digit.
bool dfloat_share(DecimalFloat *dst, const DecimalFloat *x);
// n in 1..max or DFLOAT_EXACT. Fail with NumberErrorInvalidPrecision,
// NumberErrorNanOperand, NumberErrorUnderflow, NumberErrorOverflow.
bool dfloat_add(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n);
bool dfloat_sub(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n);
bool dfloat_mul(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n);
// n in 1..max or DFLOAT_INTQUOT. Fails with NumberErrorInvalidPrecision,
// NumberErrorNanOperand, NumberErrorZeroDivide, NumberErrorUnderflow,
// NumberErrorOverflow.
bool dfloat_div(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n);
// dfloat_add, dfloat_sub, dfloat_mul or dfloat_div to n digits, then, when
// that succeeds, dfloat_round of the result to keep digits in mode: the same
// value and the same failures as the two steps, the fresh result rounded
// where it stands.
bool dfloat_add_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode);
bool dfloat_sub_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode);
bool dfloat_mul_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode);
bool dfloat_div_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode);
// n in 1..max or DFLOAT_INTQUOT. Fails with NumberErrorInvalidPrecision,
// NumberErrorNanOperand, NumberErrorInvalidParam, NumberErrorZeroDivide,
// NumberErrorTooExpensive, NumberErrorUnderflow, NumberErrorOverflow (both
// results NaN).
bool dfloat_divmod(DecimalFloat *q, DecimalFloat *rem, const DecimalFloat *x,
                   const DecimalFloat *y, int32_t n);
// In place, n in 1..max. Fails with NumberErrorInvalidPrecision,
// NumberErrorNanOperand, NumberErrorOutOfDomain.
bool dfloat_sqrt(DecimalFloat *x, int32_t n);
// n in 1..max, mode a DFloatRoundMode (negative modes truncate). Fails with
// NumberErrorInvalidParam, NumberErrorInvalidPrecision, NumberErrorNanOperand,
// NumberErrorOverflow.
bool dfloat_round_value(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t mode);
// dfloat_round_value, with the commonest case inline: a value rounded in
// place to at least its own length (and without a square root's trailing
// zero) stays as it is.
inline bool dfloat_round(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t mode)
{
    const DigitNumber *m = x->digits;
    if (r == x && m && m->frac_digits < n && n <= dfloat_state::max_digits && mode <= 4
        && m->first[m->frac_digits] != 0)
        return true;
    return dfloat_round_value(r, x, n, mode);
}

// ---- in-place changes -----------------------------------------------------

// Truncation toward zero; false for NaN (NumberErrorNanOperand) and, with x
// made NaN, when the integer part needs more digits than the maximum
// (NumberErrorInvalidPrecision).
bool dfloat_int(DecimalFloat *x);
// x minus its integer part, sign kept; false for NaN (NumberErrorNanOperand).
bool dfloat_frac(DecimalFloat *x);
bool dfloat_abs(DecimalFloat *x);
bool dfloat_negate(DecimalFloat *x);
// s = 1 positive, -1 negative, 0 no change; any other s makes x NaN (no code).
bool dfloat_set_sign(DecimalFloat *x, int32_t s);
// Sets the exponent of a non-zero number; out of range makes x NaN (no code);
// zero and NaN are left alone.
bool dfloat_set_exponent(DecimalFloat *x, int32_t e);

// ---- queries --------------------------------------------------------------

// -1, 0, 1; -2 when an operand is NaN (NumberErrorNanOperand).
int dfloat_compare(const DecimalFloat *x, const DecimalFloat *y);
// The small queries are inline: every layer asks them around each operation.
inline bool dfloat_is_nan(const DecimalFloat *x)
{
    return !x->digits && x->exponent == DFLOAT_NAN_EXPONENT;
}
inline bool dfloat_is_zero(const DecimalFloat *x)
{
    return !x->digits && x->exponent != DFLOAT_NAN_EXPONENT;
}
// -1 or 1; 0 for zero and NaN.
inline int dfloat_sign(const DecimalFloat *x)
{
    return x->digits ? (x->digits->sign ? -1 : 1) : 0;
}
// The exponent; 0 for zero and NaN.
inline int32_t dfloat_exponent(const DecimalFloat *x)
{
    return x->digits ? x->exponent : 0;
}
// Significant digits; 0 for zero and NaN.
inline int32_t dfloat_length(const DecimalFloat *x)
{
    return x->digits ? x->digits->frac_digits + 1 : 0;
}
// Mantissa digit i (0 = leading) as 0..9; 0 outside 0..length-1.
int dfloat_digit_at(const DecimalFloat *x, int32_t i);
// Writes min(n, length) digit characters (no terminator) and returns their
// count; NaN writes "N", zero "0"; n < 1 writes nothing and returns 0.
int32_t dfloat_get_digits(char *buf, int32_t n, const DecimalFloat *x);

// ---- construction from text and integers ----------------------------------

bool dfloat_set_int(DecimalFloat *x, int32_t n);
// Decimal text with optional sign, point and exponent; len may be
// DFLOAT_NUL_TERMINATED. NaN (no code) on any fault; returns success.
bool dfloat_set_scientific(DecimalFloat *x, const char *text, int32_t len);
// The mantissa part alone: x gets exponent 0, *lead (when lead is not null)
// the offset of the first significant digit (minus one when the point lies
// before it). Returns the point's offset, or -1 when there is none or on a
// fault (x NaN).
int32_t dfloat_set_digits(DecimalFloat *x, int32_t *lead, const char *text, int32_t len);

// ---- limits and errors ----------------------------------------------------

// Sets the calling thread's maximum digit count (clamped to 1..250); returns
// the previous value.
int32_t dfloat_set_max_digits(int32_t n);
// The calling thread's maximum digit count.
int32_t dfloat_max_digits();
// Sets the calling thread's maximum exponent (clamped to 1..1073741823) and
// the minimum to its complement; returns the previous maximum.
int32_t dfloat_set_max_exponent(int32_t n);
int32_t dfloat_max_exponent();
int32_t dfloat_min_exponent();
bool dfloat_exponent_in_range(int32_t e);

// Records code unless one is pending.
void dfloat_set_error(NumberError code);
// Returns the pending code and clears it.
inline NumberError dfloat_get_error()
{
    const NumberError code = dfloat_state::pending_error;
    dfloat_state::pending_error = 0;
    return code;
}
