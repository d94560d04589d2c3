// QuantityMath: the number engine's functions applied to Quantity values.
//
// One free function per operation that the built-in function library and
// the evaluator need. A function of the common shape checks that every
// argument is dimensionless (a list or matrix counts as dimensionless),
// applies the ComplexMath function to the complex values when complex
// numbers are enabled, or the RealMath function to the real parts when they
// are not, and wraps the number in a fresh Quantity (dimensionless, no
// display unit, unset format, scalar). Angles are radians throughout; the
// callers convert from and to the user's angle unit.
//
// Exceptions to the common shape:
// - abs, conj, real and imag return a copy of their argument with a new
//   value (dimension, display unit and format kept) and apply element by
//   element to lists and matrices;
// - sgn, phase, encodeIeee754 and the constants always use ComplexMath;
// - sqrt, cbrt, root and raise accept dimensioned values and scale the
//   dimension exponents by rational factors (sqrt(4 m^2) = 2 m).
//
// Error discipline: nothing throws. A dimensioned argument where a
// dimensionless one is needed gives NaN with NumberErrorDimensionless (the
// first failing argument decides); everything else the number functions report
// travels inside the value. A list or matrix argument of a common-shape
// function reaches the number function as its NaN value
// (NumberErrorOutOfDomain), so the result is a NaN scalar. Exponent scaling
// that leaves the 32-bit range gives NaN with the overflow code.
//
// State: the process-wide complex-numbers switch below, read at every call;
// GUI thread only and unguarded, like the rest of the engine's state.
#pragma once

#include "quantity.h"

namespace QuantityMath {

// 0: complex numbers off (real parts only, imaginary parts ignored without an
// error); any other value: on. Starts at 1. The settings layer writes it.
extern unsigned char complexNumbersEnabled;

// ---- constants (always complex, whatever the switch) ------------------------

Quantity e();
Quantity pi();
// 0 + 1i even when complex numbers are off.
Quantity i();

// ---- copies with a new value -------------------------------------------------

// Modulus (complex on) or |real part| (off).
Quantity abs(const Quantity &x);
// Conjugate (complex on) or the real part alone (off).
Quantity conj(const Quantity &x);
Quantity real(const Quantity &x);
// The imaginary part as a real number.
Quantity imag(const Quantity &x);

// ---- unchecked, always complex --------------------------------------------------

// -1, 0 or 1 of a real value as a plain number; NumberErrorOutOfDomain for NaN
// or non-real.
Quantity sgn(const Quantity &x);
// The angle of x's value in radians as a plain number.
Quantity phase(const Quantity &x);

// ---- one argument, common shape -------------------------------------------------

Quantity arccos(const Quantity &x);
Quantity arcsin(const Quantity &x);
Quantity arctan(const Quantity &x);
Quantity arcosh(const Quantity &x);
Quantity arsinh(const Quantity &x);
Quantity artanh(const Quantity &x);
Quantity cos(const Quantity &x);
Quantity sin(const Quantity &x);
Quantity tan(const Quantity &x);
Quantity cot(const Quantity &x);
Quantity sec(const Quantity &x);
Quantity csc(const Quantity &x);
Quantity cosh(const Quantity &x);
Quantity sinh(const Quantity &x);
Quantity tanh(const Quantity &x);
Quantity exp(const Quantity &x);
Quantity ln(const Quantity &x);
// Base-10 logarithm.
Quantity lg(const Quantity &x);
// Base-2 logarithm.
Quantity lb(const Quantity &x);
Quantity erf(const Quantity &x);
Quantity erfc(const Quantity &x);
Quantity gamma(const Quantity &x);
Quantity lngamma(const Quantity &x);
Quantity floor(const Quantity &x);
Quantity frac(const Quantity &x);
// Integer part, toward zero.
Quantity integer(const Quantity &x);
// Mean (and variance) of a Poisson distribution with the given average.
Quantity poissonMean(const Quantity &averageEvents);
// x * pi / 180, x * 180 / pi, x * pi / 200, x * 200 / pi.
Quantity degreesToRadians(const Quantity &x);
Quantity radiansToDegrees(const Quantity &x);
Quantity gradiansToRadians(const Quantity &x);
Quantity radiansToGradians(const Quantity &x);

// ---- two to four arguments, common shape ----------------------------------------

// Angle of the point (x, y); x first.
Quantity arctan2(const Quantity &x, const Quantity &y);
// Logarithm of x to the given base; the base comes first.
Quantity log(const Quantity &base, const Quantity &x);
// base (base + 1) ... x; x! with base 1.
Quantity factorial(const Quantity &x, const Quantity &base);
Quantity ncr(const Quantity &n, const Quantity &r);
Quantity npr(const Quantity &n, const Quantity &r);
Quantity gcd(const Quantity &a, const Quantity &b);
Quantity lcm(const Quantity &a, const Quantity &b);
// Integer quotient, truncated toward zero.
Quantity idiv(const Quantity &dividend, const Quantity &divisor);
// Arithmetic shift right by bits (left for negative counts).
Quantity ashift(const Quantity &x, const Quantity &bits);
Quantity mask(const Quantity &x, const Quantity &bits);
Quantity signExtend(const Quantity &x, const Quantity &bits);
Quantity binomialMean(const Quantity &trials, const Quantity &probability);
Quantity binomialVariance(const Quantity &trials, const Quantity &probability);
Quantity binomialCdf(const Quantity &max, const Quantity &trials, const Quantity &probability);
Quantity binomialPmf(const Quantity &hits, const Quantity &trials, const Quantity &probability);
Quantity poissonCdf(const Quantity &events, const Quantity &averageEvents);
Quantity poissonPmf(const Quantity &events, const Quantity &averageEvents);
Quantity hypergeometricMean(const Quantity &total, const Quantity &hits, const Quantity &trials);
Quantity hypergeometricVariance(const Quantity &total, const Quantity &hits,
                                const Quantity &trials);
Quantity hypergeometricCdf(const Quantity &max, const Quantity &total, const Quantity &hits,
                           const Quantity &trials);
Quantity hypergeometricPmf(const Quantity &count, const Quantity &total, const Quantity &hits,
                           const Quantity &trials);
// The value of an IEEE-754 bit pattern (standard bias, or the given one).
Quantity decodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits);
Quantity decodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits, const Quantity &exponentBias);
// The bit pattern of x (always through ComplexMath, real values only); the
// result carries the format fixed notation in base 16.
Quantity encodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits);
Quantity encodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits, const Quantity &exponentBias);

// ---- powers and roots (dimension exponents scaled) ------------------------------

// Square and cube root; every dimension exponent times 1/2 or 1/3. No check:
// an array gives NaN through its value.
Quantity sqrt(const Quantity &x);
Quantity cbrt(const Quantity &x);
// The n-th root of x (index first). n must be a plain positive integer
// (NumberErrorDimensionless for a dimensioned n, NumberErrorOutOfDomain
// otherwise); a dimensioned x needs n <= 2147483647. A real root is taken
// whenever one exists, whatever the switch; otherwise the principal complex
// root (complex on) or NumberErrorOutOfDomain.
Quantity root(const Quantity &n, const Quantity &x);
// x to the power y. y must be dimensionless (NumberErrorDimensionless); a
// dimensioned x needs a real y (NumberErrorDimensionless with complex numbers
// on) whose rational form lies within 1e-20 (NumberErrorOutOfDomain otherwise)
// and, for a negative x, has an odd denominator (NumberErrorOutOfDomain). A
// dimensionless x with a display unit keeps it, raised, for integer y.
Quantity raise(const Quantity &x, const Quantity &y);

} // namespace QuantityMath
