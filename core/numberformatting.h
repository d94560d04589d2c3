// Exact forms of results: values that equal a small rational multiple of pi
// (pi / 2, 3 · pi / 4), plus or minus one half, or one of six quotients of
// sqrt(2) and sqrt(3) are written as such. The number engine uses the pi
// multiples for the phase of complex numbers in radians, so these functions
// sit below the result formatter.
//
// Texts are ASCII apart from the middle dot "·" (U+00B7); a negative value
// carries a leading '-'. Every function answers an empty text when no form
// fits (NaN, complex, dimensioned or unit-carrying values included); none
// fails otherwise.
#pragma once

#include <QString>

#include "realnumber.h"

class Quantity;

namespace NumberFormatting {

// x as a multiple n·pi/d with 0 < |n| <= 12 and d one of 1, 2, 3, 4, 6, 8,
// 12, for |x| <= 2 pi, within a relative 1e-30; an empty text otherwise.
QString exactFormPiMultiple(const RealNumber &x);

// +-1/2 within the tolerance: "1 / 2" or "-1 / 2".
QString exactFormPlusMinusHalf(const RealNumber &x);

// |x| one of sqrt(2)/2, sqrt(3)/2, sqrt(3)/3, 2 sqrt(3)/3, sqrt(2), sqrt(3).
QString exactFormSquareRoots(const RealNumber &x);

// The first of the pi-multiple, one-half and square-root forms of x, for a
// dimensionless value without a unit name; x is its number in its display unit.
QString exactFormOfValue(const Quantity &value, const RealNumber &x);

// The exact form of a real, dimensionless, unit-less value.
QString exactForm(const Quantity &value);

// numerator, " / ", the decimal denominator.
QString fractionText(const QString &numerator, int denominator);

// |a - b| <= 1e-30 * max(1, |a|, |b|).
bool approximatelyEqual(const RealNumber &a, const RealNumber &b);

} // namespace NumberFormatting
