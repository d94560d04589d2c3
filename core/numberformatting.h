// Exact forms of results: values that equal a small rational multiple of pi
// are written as such (pi / 2, 3 · pi / 4). The number engine uses this for
// the phase of complex numbers in radians, so the function sits below the
// result formatter.
//
// Texts are ASCII apart from the middle dot "·" (U+00B7); a negative value
// carries a leading '-'.
#pragma once

#include <QString>

#include "realnumber.h"

namespace NumberFormatting {

// x as a multiple n·pi/d with 0 < |n| <= 12 and d one of 1, 2, 3, 4, 6, 8,
// 12, for |x| <= 2 pi, within a relative 1e-30; an empty text otherwise.
QString exactFormPiMultiple(const RealNumber &x);

// numerator, " / ", the decimal denominator.
QString fractionText(const QString &numerator, int denominator);

// |a - b| <= 1e-30 * max(1, |a|, |b|).
bool approximatelyEqual(const RealNumber &a, const RealNumber &b);

} // namespace NumberFormatting
