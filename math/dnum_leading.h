// Leading digits of exact products, quotients and square roots: the digit
// kernel's entries for the float core's multiply, divide and square root.
//
// Each takes plain digit strings (binary 0..9, the first one not 0), forms
// the exact integer result on nine-digit limbs and writes only the digits the
// caller keeps into a new record with one integer digit and sign 0, ready to
// be a float mantissa: no leading zeros to skip, nothing rounded. The count
// of the result's digits comes back beside it, so the caller can place the
// exponent without scanning. Same threading rule as the kernel (dnum.h).
#pragma once

#include <cstdint>

#include "dnum.h"

// The integer product of the digit strings x[0..m) and y[0..n) (x[0] and
// y[0] not 0) without its last skip digits (skip <= m + n - 2): a new
// record of its leading digits with one integer digit, no trailing zero
// fraction digit and sign 0. *product_digits receives the digit count of
// the whole product (m + n - 1 or m + n).
DigitNumber *dnum_product_head(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                               int32_t skip, int32_t *product_digits);

// floor(X 10^shift / Y) for the integers X and Y of the digit strings
// x[0..m) and y[0..n) (x[0] and y[0] not 0), which must be at least 1: a new
// record of its digits with one integer digit, no trailing zero fraction
// digit and sign 0. *quotient_digits receives its digit count.
DigitNumber *dnum_quotient_head(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                                int32_t shift, int32_t *quotient_digits);

// floor(sqrt(X 10^zeros)) for the integer X of the digit string x[0..m)
// (x[0] not 0): a new record of its digits with one integer digit, every
// fraction digit kept (trailing zeros too) and sign 0. *root_digits
// receives its digit count.
DigitNumber *dnum_sqrt_head(const uint8_t *x, int32_t m, int32_t zeros, int32_t *root_digits);
