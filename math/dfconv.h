// Base conversion: between DecimalFloat values and digits in bases 2, 8, 10
// and 16.
//
// Reading evaluates an input descriptor (dfio.h) into a value: integer digits,
// fraction digits and an exponent that is a power of the base. Writing turns
// a value into an output descriptor for one of four notations with a digit
// count, rounded under the output rounding mode its caller gives, and renders
// it into a digit text record that dfio_format prints. Non-decimal digits go
// through integers held as base-2^32 word arrays (dflogic.h).
//
// No state is kept here: the output rounding mode is an argument of every
// function that rounds (an engine context's outputRoundingMode).
#pragma once

#include <cstdint>

#include "dfio.h"
#include "dfloat.h"

// Output rounding modes (numbered differently from dfloat_round's modes).
enum DfconvRoundingMode : int32_t {
    DFCONV_ROUND_HALF_EVEN = 0,
    DFCONV_ROUND_HALF_AWAY = 1,
    DFCONV_ROUND_TOWARD_ZERO = 2,
    DFCONV_ROUND_TOWARD_PLUS_INF = 3,
    DFCONV_ROUND_TOWARD_MINUS_INF = 4,
};

// Notations of dfconv_float_to_digits.
enum DfconvNotation : int32_t {
    DFCONV_SCIENTIFIC = 0,  // d digits after the point of a one-digit mantissa
    DFCONV_FIXED = 1,       // d digits after the point
    DFCONV_ENGINEERING = 2, // d + 1 significant digits, exponent a multiple of 3
    DFCONV_COMPLEMENT = 3,  // integer in base complement (bases 2, 8, 16)
};

// Significant digits decimal text keeps when read.
inline constexpr int32_t DFCONV_DECIMAL_DIGITS = 78;

// ---- output rounding mode -------------------------------------------------

// The dfloat_round mode that rounds the magnitude |x| to p digits under the
// output rounding mode (a DfconvRoundingMode; any other value rounds toward
// negative infinity), sign being the sign of the value it came from.
int32_t dfconv_output_rounding(const DecimalFloat *x, int32_t p, int sign, int32_t rounding);

// ---- reading --------------------------------------------------------------

// x = the value of a scan result: dfio_prepare_input, then dfconv_scale_input.
// Returns 0 or the failing code (NumberErrorBadBase to
// NumberErrorBufferOverflow); on failure records NumberErrorNoOperand as the
// pending error (when none is pending) and makes x NaN.
int dfconv_scan_to_float(DecimalFloat *x, const DfioScan *scan);
// Evaluates an input descriptor; returns 0, NumberErrorBufferOverflow from a
// digit source, or NumberErrorExponentOverflow when the result is NaN (out of
// range after scaling).
int dfconv_scale_input(DecimalFloat *x, const DfioDescriptor *descriptor);
// x = the integer formed by the source's digits up to its end (tail positions
// as zeros). Base 0 gives NaN, base 1 zero. Returns 0 or
// NumberErrorBufferOverflow (a decimal source of more than 78 significant
// digits, or more than 352 bits of other digits).
int dfconv_digits_to_float(DecimalFloat *x, const DfioSource *source);
// x = the word array's value, exactly.
void dfconv_words_to_float(DecimalFloat *x, const int32_t *words);
// words (DFINT_ARRAY_SIZE elements) = the integer part of |x|; returns 0, or
// NumberErrorIntegerOverflow when it needs more than 11 words. NaN gives
// count 0.
int dfconv_int_to_words(int32_t *words, const DecimalFloat *x);

// ---- writing --------------------------------------------------------------

// For the non-decimal output paths: x times base^k rounded to an integer under
// the output rounding mode rounding, into words, described as the descriptor's fraction
// source (D digits, T trailing zero digits). x is changed. Returns 0, or
// NumberErrorIntegerOverflow when the integer needs more than 11 words (also
// when scaling by base^k overflows, which leaves the core's own code pending).
int dfconv_float_to_words(DfioDescriptor *descriptor, int32_t *words, DecimalFloat *x, int32_t k,
                          int32_t rounding);
// Fills a digit text record with x's digits in base 2, 8, 10 or 16 and the
// notation (DfconvNotation) with d digits, rounded under the output rounding
// mode rounding (DfconvRoundingMode). x is changed (pass a copy). Returns
// 0 or a code: NumberErrorInvalidParam bad notation, digit count or base;
// NumberErrorInvalidSign complement of a non-integer;
// NumberErrorBufferOverflow a buffer too small; NumberErrorIntegerOverflow,
// NumberErrorUnderflowToZero non-decimal output that does not fit the words or
// rounds to zero; a pending code of a failed rounding.
int dfconv_float_to_digits(DfioDigitText *text, DecimalFloat *x, int32_t d, int base, int notation,
                           int32_t rounding);
// Non-decimal fixed (and complement) output with d fraction digits.
int dfconv_fixed_nondecimal(DfioDigitText *text, DecimalFloat *x, DfioDescriptor *descriptor,
                            int32_t d, int32_t rounding);
// Non-decimal scientific output with d digits after the point.
int dfconv_scientific_nondecimal(DfioDigitText *text, DecimalFloat *x, DfioDescriptor *descriptor,
                                 int32_t d, int32_t rounding);
// Digit sources over x's mantissa at x's current exponent, for decimal output.
void dfconv_decimal_sources(DfioDescriptor *descriptor, const DecimalFloat *x);

// Digit functions of the output sources.
int dfconv_decimal_integer_digit(int32_t pos, const DfioSource *source);
int dfconv_decimal_fraction_digit(int32_t pos, const DfioSource *source);
int dfconv_word_digit(int32_t pos, const DfioSource *source);
int dfconv_word_digit_shifted(int32_t pos, const DfioSource *source);
