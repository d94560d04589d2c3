// Unchecked algorithms of the elementary functions.
//
// The exponential, the logarithms, integer and real powers, the hyperbolic
// and trigonometric functions and their inverses. These functions trust
// their caller (the checked entry points in dfmath.h): no NaN operand, a
// target precision p of 1 to 100 significant digits (the integer powers
// accept up to the maximum digit count) and an argument inside the range
// stated beside each function.
//
// Conventions:
// - Every function works in place on x (or t, y) and takes the target
//   precision p in significant decimal digits. The result carries about p
//   correct digits and is not rounded; the callers round.
// - A bool result is a success flag. On failure the value is NaN; a core
//   operation may have recorded its own code in the pending error, but the
//   algorithms record none themselves: the entry points choose the code.
// - Stored constants (dfconst.h) must have been created before any call.
// Any number of threads may run them at once (dfloat.h).
#pragma once

#include <cstdint>

#include "dfixed.h"
#include "dfloat.h"

// ---------------------------------------------------------------------------
// Exponential, logarithm and hyperbolic functions
// ---------------------------------------------------------------------------

// e^x. Fails when the decimal exponent of x is 15 or more, or when the result
// leaves the exponent range.
bool dfelem_exp(DecimalFloat *x, int32_t p);

// The reduction of the exponential: x = k ln 10 + r with 0 <= r < ln 10,
// r left in x (the product k ln 10 taken to p + 1 digits past k's own), the
// integer k in k. Needs |x| < 10^15.
bool dfelem_exp_reduce(DecimalFloat *x, DecimalFloat *k, int32_t p);

// x times 10^k for the integer k of dfelem_exp_reduce; fails when the
// exponent leaves the range.
bool dfelem_exp_scale(DecimalFloat *x, const DecimalFloat *k);

// e^x - 1 for |x| < 1.
bool dfelem_expm1_small(DecimalFloat *x, int32_t p);

// e^x / 2 for any x (the halving happens before the exponential, so e^x / 2
// may be representable where e^x is not).
bool dfelem_exp_half(DecimalFloat *x, int32_t p);

// cosh x - 1 for any x; fails when e^|x| / 2 leaves the range.
bool dfelem_coshm1(DecimalFloat *x, int32_t p);

// cosh x - 1 for |x| < 1 (halving, series, doubling back).
bool dfelem_coshm1_small(DecimalFloat *x, int32_t p);

// Given c = cosh x - 1 >= 0 in x, replaces it by sqrt(c (c + 2)) = |sinh x|.
bool dfelem_sinh_from_coshm1(DecimalFloat *x, int32_t p);

// y + s / (4y) for y > 0 and s = +1 or -1; turns e^x / 2 into cosh x (s = +1)
// or sinh x (s = -1).
bool dfelem_add_quarter_reciprocal(DecimalFloat *y, int32_t p, int32_t s);

// sinh x for any x.
bool dfelem_sinh(DecimalFloat *x, int32_t p);

// tanh x for |x| < 0.5.
bool dfelem_tanh_small(DecimalFloat *x, int32_t p);

// tanh x for x >= 0.5 (the caller passes |x| and restores the sign).
bool dfelem_tanh_large(DecimalFloat *x, int32_t p);

// Natural logarithm for x > 0.
bool dfelem_ln(DecimalFloat *x, int32_t p);

// ln(1 + x) for x > -1.
bool dfelem_ln1p(DecimalFloat *x, int32_t p);

// ln(1 + x) for -0.4 <= x < 1, by the factor table and the odd series.
bool dfelem_ln1p_series(DecimalFloat *x, int32_t p);

// For -0.4 <= x < 1: replaces x by x' = (1 + x) f - 1, with f the table factor
// for x's hundredth, and stores ln f in lnf (zero when |x| < 0.01 and no
// factor is applied).
bool dfelem_ln1p_reduce(DecimalFloat *x, DecimalFloat *lnf, int32_t p);

// Inverse hyperbolic sine (any x) and tangent (|x| < 1).
bool dfelem_arsinh(DecimalFloat *x, int32_t p);
bool dfelem_artanh(DecimalFloat *x, int32_t p);

// Inverse hyperbolic cosine of t + 1, given t = x - 1 >= 0 in t.
bool dfelem_arcosh(DecimalFloat *t, int32_t p);

// x^n for a 32-bit n and x not zero. Powers of ten are exact. p may reach the
// maximum digit count.
bool dfelem_raisei(DecimalFloat *x, int32_t n, int32_t p);

// x^m for m >= 0 and x not zero, as a mantissa left in x with decimal exponent
// 0 and a separate 32-bit decimal exponent in *exponent. Fails when that
// exponent does not fit 32 bits.
bool dfelem_raisei_scaled(DecimalFloat *x, uint32_t m, int32_t p, int32_t *exponent);

// x^n (n >= 0) through dfelem_raisei_scaled, then sets x's exponent without a
// range test of its own (the core still makes x NaN when the exponent is
// outside the current range). Returns the success of the scaled power.
bool dfelem_raisei_unchecked(DecimalFloat *x, int32_t n, int32_t p);

// Series flags of dfelem_cosm1_series and dfelem_odd_series.
enum DfElemSeriesFlag : int32_t {
    DfElemHyperbolic = 0, // cosh x - 1; t + t^3/3 + t^5/5 + ... (artanh)
    DfElemCircular = 1,   // cos x - 1; t - t^3/3 + t^5/5 - ... (arctan)
};

// cosh x - 1 (flag 0) or cos x - 1 (flag 1) by the power series, for small x
// (|x| < 0.01 for the digit counts to hold). Fails when x^2 / 2 underflows;
// x is then zero.
bool dfelem_cosm1_series(DecimalFloat *x, int32_t p, int32_t flag);

// t + s t^3/3 + t^5/5 + s t^7/7 + ... with s = +1 (flag 0, artanh) or s = -1
// (flag 1, arctan), for small t.
bool dfelem_odd_series(DecimalFloat *t, int32_t p, int32_t flag);

// The ln(1 + x) factor table: 140 rows (a, b, c, d, e) with the factor
// f = 2^a 3^b 5^c 7^d / 10^e. Row k + 39 serves k = trunc(100 x) for
// -39 <= k <= 0, row k + 40 serves 1 <= k <= 99; row 40 is a spare row of
// zeros. Generated by tools/ln1p_factors.py into dfelem_ln1p_table.cpp.
inline constexpr int32_t DFELEM_LN1P_ROWS = 140;
extern const int8_t dfelem_ln1p_factors[DFELEM_LN1P_ROWS][5];

// ---------------------------------------------------------------------------
// Fixed-point algorithms
//
// The checked entry points of the exponential, the hyperbolic sine and the
// sine, cosine and tangent run these: the reduced argument is packed once
// into nine-digit limbs (dfixed.h), halved, summed by a short Taylor series
// and doubled back there, and unpacked once. They work DFELEM_FIXED_GUARD
// digits beyond p and return p + DFELEM_FIXED_EXTRA digits, so that the
// callers' rounding sees the true value to well below their last digit.
// The logarithm and the general power reduce by table steps instead of
// halvings and hand their intermediate values on packed. Arguments too small
// for the fixed point's relative precision take the algorithms above.
// ---------------------------------------------------------------------------

inline constexpr int32_t DFELEM_FIXED_GUARD = 8;
inline constexpr int32_t DFELEM_FIXED_EXTRA = 5;

// Smallest decimal exponent of a reduced argument the fixed-point series
// take; smaller ones go to the float-core algorithms.
inline constexpr int32_t DFELEM_FIXED_MIN_EXPONENT = -20;

// Digits of the results of the fixed-point algorithms at target p, within
// the digit limit.
int32_t dfelem_fixed_result_digits(int32_t p);

// e^r - 1 for 0 <= r < 10 (lg_r about lg r, anything below -digits for 0),
// to an absolute error of a few units of 10^-digits; the limb count of r
// must hold digits + 4 fraction digits.
void dfelem_expm1_fixed(FixedNumber *u, const FixedNumber *r, double lg_r, int32_t digits);

// sin t and 1 - cos t for 0 < t <= 1 (lg_t about lg t), to an absolute
// error of a few units of 10^-digits; the limb count of t must hold
// digits + 4 fraction digits.
void dfelem_sin_versine_fixed(FixedNumber *s, FixedNumber *v, const FixedNumber *t, double lg_t,
                              int32_t digits);

// 1 - cos t alone, the same value dfelem_sin_versine_fixed gives for v, at
// about half its cost (no sine series, one product per doubling).
void dfelem_versine_fixed(FixedNumber *v, const FixedNumber *t, double lg_t, int32_t digits);

// sin t (when s is not null) and 1 - cos t (when v is not null; at least
// one of them is asked for) for a short t = a / 10^m
// (1 <= a < 31623, so that a^2 fits a machine word; 0 <= m <= 9; t <= 1.4),
// to an absolute error of a few units of 10^-digits on `limbs` limbs, which
// must hold digits + 4 fraction digits. No halvings: the Taylor series of t
// itself, where every term costs a product and a quotient by machine words
// instead of a full-length product, and no doubling steps follow.
void dfelem_sin_versine_short(FixedNumber *s, FixedNumber *v, uint32_t a, int32_t m, double lg_t,
                              int32_t digits, int32_t limbs);

// S = sum over n >= 0 of z^n / (3 5 ... (2n + 1)) for 0 < z < 32 (lg_z
// about lg z), to an absolute error of a few units of 10^-digits; the limb
// count of z must hold digits + 4 fraction digits. With z = 2x^2,
// erf x = 2/sqrt(pi) x e^(-x^2) S (Abramowitz & Stegun 7.1.6): every term
// positive, so nothing cancels.
void dfelem_erf_series_fixed(FixedNumber *s, const FixedNumber *z, double lg_z, int32_t digits);

// t - t^3/3 + t^5/5 - ... (alternating, arctan t) or t + t^3/3 + t^5/5 + ...
// (artanh t) for 0 <= t < 0.1 (lg_t about lg t, anything below -digits for
// 0), to an absolute error of a few units of 10^-digits; the limb count of t
// must hold digits + 4 fraction digits.
void dfelem_odd_series_fixed(FixedNumber *s, const FixedNumber *t, double lg_t, int32_t digits,
                             bool alternating);

// e^x and sinh x for any x, as dfelem_exp and dfelem_sinh.
bool dfelem_exp_fixed(DecimalFloat *x, int32_t p);
bool dfelem_sinh_fixed(DecimalFloat *x, int32_t p);

// Sine, cosine and tangent for |x| <= pi, as dfelem_sin, dfelem_cos and
// dfelem_tan.
bool dfelem_sin_fixed(DecimalFloat *x, int32_t p);
bool dfelem_cos_fixed(DecimalFloat *x, int32_t p);
bool dfelem_tan_fixed(DecimalFloat *x, int32_t p);

// Arc tangent for any x, as dfelem_arctan: the argument u (|x|, or 1/|x|
// above 1) is taken beside the nearest c = k/128, and
// arctan u = arctan c + arctan((u - c) / (1 + c u)) leaves a series in
// |t| <= 1/256 (Brent & Zimmermann, Modern Computer Arithmetic, §4.4.3).
bool dfelem_arctan_fixed(DecimalFloat *x, int32_t p);

// Natural logarithm for x > 0, as dfelem_ln. The mantissa is packed once
// and brought within 10^-8 of 1 by four steps y (1 - j/10^s), s = 2, 4, 6,
// 8, whose logarithms come from dfelem_ln_table; the ln(1 + u) series and
// the sum of the stored logarithms finish on the fixed point. Arguments
// within 10^-20 of 1 and decimal exponents beyond +-4 10^8 take the artanh
// series of the float-core reduction instead.
bool dfelem_ln_fixed(DecimalFloat *x, int32_t p);

// |ln x| for x > 0 on the fixed point into r, with the sign in *negative, to
// an absolute error of a few units of 10^-fraction, or of 10^-(fraction + z)
// when ln x is ln m alone (no power of ten, no tripling) and m - 1 has z
// zeros after the point; r's limb count holds those digits and four more.
// False, x and r unchanged, where the fixed point does not serve: x within
// 10^-20 of 1, or a decimal exponent beyond +-4 10^8. x is only read.
inline constexpr int32_t DFELEM_LN_PACKED_MAX_FRACTION = 125;
bool dfelem_ln_packed(FixedNumber *r, bool *negative, DecimalFloat *x, int32_t fraction);

// e^t (or e^-t when negative) for 0 <= t < 10^8 on the fixed point, to p +
// DFELEM_FIXED_EXTRA digits (as dfelem_exp_fixed); t's limb count must hold
// its fraction digits, p + 12 of them at least. t = k ln 10 + r with
// 0 <= r < 2.5, and e^r = e^(a/10) e^(b/10^3) e^(c/10^5) e^r' from the
// digits of r and dfelem_exp_table, a short series for r' < 10^-5. Fails
// like dfelem_exp_scale when the result leaves the exponent range.
bool dfelem_exp_packed(DecimalFloat *x, const FixedNumber *t, bool negative, int32_t p);

// The table of dfelem_exp_packed: rows 0..24 hold e^(a/10), rows
// DFELEM_EXP_ROW_MILLI + b hold e^(b/10^3) and rows DFELEM_EXP_ROW_CENTIMILLI
// + c hold e^(c/10^5) (b, c = 0..99), in the limb layout of a FixedNumber
// with DFELEM_EXP_LIMBS limbs, each cut below its true value. Generated by
// tools/gen_exp_table.py into dfelem_exp_table.cpp.
inline constexpr int32_t DFELEM_EXP_ROW_MILLI = 25;
inline constexpr int32_t DFELEM_EXP_ROW_CENTIMILLI = 125;
inline constexpr int32_t DFELEM_EXP_ROWS = 225;
inline constexpr int32_t DFELEM_EXP_LIMBS = DFIXED_MAX_LIMBS;
extern const uint32_t dfelem_exp_table[DFELEM_EXP_ROWS][DFELEM_EXP_LIMBS];

// u - u^2/2 + u^3/3 - ... (alternating, ln(1 + u)) or u + u^2/2 + u^3/3 +
// ... (-ln(1 - u)) for 0 <= u < 0.01 (lg_u about lg u, anything below
// -digits for 0), to an absolute error of a few units of 10^-digits; the
// limb count of u must hold digits + 4 fraction digits.
void dfelem_ln1p_series_fixed(FixedNumber *s, const FixedNumber *u, double lg_u, int32_t digits,
                              bool alternating);

// The reduction table of dfelem_ln_fixed: for the steps s = 2, 4, 6 and 8
// (reach 70, 110, 60 and 60), row DFELEM_LN_STAGE_FIRST[i] + reach + j holds
// |ln(1 - j/10^s)| for -reach <= j <= reach; then ln 3 (row DFELEM_LN_ROW_LN3)
// and ln 10 (row DFELEM_LN_ROW_LN10). Each in the limb layout of a
// FixedNumber with DFELEM_LN_LIMBS limbs, cut below its true value.
// Generated by tools/gen_ln_table.py into dfelem_ln_table.cpp.
inline constexpr int32_t DFELEM_LN_STAGES = 4;
inline constexpr int32_t DFELEM_LN_STAGE_SCALE[DFELEM_LN_STAGES] = {2, 4, 6, 8};
inline constexpr int32_t DFELEM_LN_STAGE_REACH[DFELEM_LN_STAGES] = {70, 110, 60, 60};
inline constexpr int32_t DFELEM_LN_STAGE_FIRST[DFELEM_LN_STAGES] = {0, 141, 362, 483};
inline constexpr int32_t DFELEM_LN_ROW_LN3 = 604;
inline constexpr int32_t DFELEM_LN_ROW_LN10 = 605;
inline constexpr int32_t DFELEM_LN_ROWS = 606;
inline constexpr int32_t DFELEM_LN_LIMBS = DFIXED_MAX_LIMBS;
extern const uint32_t dfelem_ln_table[DFELEM_LN_ROWS][DFELEM_LN_LIMBS];

// The reduction table of dfelem_arctan_fixed: row k holds arctan(k/128) for
// k = 0..128 and row 129 pi/2, in the limb layout of a FixedNumber with
// DFELEM_ARCTAN_LIMBS limbs, each cut below its true value. Generated by
// tools/gen_arctan_table.py into dfelem_arctan_table.cpp.
inline constexpr int32_t DFELEM_ARCTAN_STEPS = 128;
inline constexpr int32_t DFELEM_ARCTAN_ROWS = DFELEM_ARCTAN_STEPS + 2;
inline constexpr int32_t DFELEM_ARCTAN_LIMBS = DFIXED_MAX_LIMBS;
extern const uint32_t dfelem_arctan_table[DFELEM_ARCTAN_ROWS][DFELEM_ARCTAN_LIMBS];

// ---------------------------------------------------------------------------
// Trigonometric functions and the general power
// ---------------------------------------------------------------------------

// x^y for x > 0 (the entry point passes |x| and applies the sign; x = 0 is
// settled there). Fails when the integer power, the product y ln x or the
// exponential fails.
bool dfelem_power(DecimalFloat *x, const DecimalFloat *y, int32_t p);

// Replaces a finite x by r with |r| <= pi and the same sine, cosine and
// tangent. Fails when the stored pi is too short for x at p digits.
bool dfelem_reduce_pi(DecimalFloat *x, int32_t p);

// Sine, cosine and tangent for |x| <= pi; dfelem_tan fails at a pole.
bool dfelem_sin(DecimalFloat *x, int32_t p);
bool dfelem_cos(DecimalFloat *x, int32_t p);
bool dfelem_tan(DecimalFloat *x, int32_t p);

// Sine and tangent for |x| <= pi/4, from c = cos x - 1.
bool dfelem_sin_small(DecimalFloat *x, int32_t p);
bool dfelem_tan_small(DecimalFloat *x, int32_t p);

// cos x - 1 (halving, series, doubling back); best for small x.
bool dfelem_cosm1(DecimalFloat *x, int32_t p);

// sin(pi x) for any finite x; exactly 0 for integers.
bool dfelem_sin_pi(DecimalFloat *x, int32_t p);

// Arc tangent for any x, and for |x| <= 1.
bool dfelem_arctan(DecimalFloat *x, int32_t p);
bool dfelem_arctan_core(DecimalFloat *x, int32_t p);

// Arc sine and arc cosine for |x| <= 1.
bool dfelem_arcsin(DecimalFloat *x, int32_t p);
bool dfelem_arccos(DecimalFloat *x, int32_t p);

// Arc sine for |x| <= 0.5, as arctan(x / sqrt(1 - x^2)).
bool dfelem_arcsin_small(DecimalFloat *x, int32_t p);

// arccos |x| for 0.5 < |x| <= 1, given t = |x| - 1 in t, as
// arctan(sqrt(1 - x^2) / |x|).
bool dfelem_arccos_near_one(DecimalFloat *t, int32_t p);
