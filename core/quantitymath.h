// QuantityMath: the number engine's functions applied to Quantity values.
//
// One free function per operation that the built-in function library and
// the evaluator need. A function of the common shape checks that every
// argument is dimensionless (a list or matrix counts as dimensionless),
// applies the ComplexMath function to the complex values when the engine
// context it is given has complex numbers on, or the RealMath function to the
// real parts when it has them off, and wraps the number in a fresh Quantity (dimensionless, no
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
// State: none. Every function that depends on whether complex numbers are
// on takes the engine context as its last argument; with them off, real parts
// are used alone and imaginary parts ignored without an error.
#pragma once

#include "enginecontext.h"
#include "quantity.h"

namespace QuantityMath {

// ---- constants (always complex, whatever the switch) ------------------------

Quantity e();
Quantity pi();
// 0 + 1i even when complex numbers are off.
Quantity i();

// ---- copies with a new value -------------------------------------------------

// Modulus (complex on) or |real part| (off).
Quantity abs(const Quantity &x, const EngineContext &engine);
// Conjugate (complex on) or the real part alone (off).
Quantity conj(const Quantity &x, const EngineContext &engine);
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

Quantity arccos(const Quantity &x, const EngineContext &engine);
Quantity arcsin(const Quantity &x, const EngineContext &engine);
Quantity arctan(const Quantity &x, const EngineContext &engine);
Quantity arcosh(const Quantity &x, const EngineContext &engine);
Quantity arsinh(const Quantity &x, const EngineContext &engine);
Quantity artanh(const Quantity &x, const EngineContext &engine);
Quantity cos(const Quantity &x, const EngineContext &engine);
Quantity sin(const Quantity &x, const EngineContext &engine);
Quantity tan(const Quantity &x, const EngineContext &engine);
Quantity cot(const Quantity &x, const EngineContext &engine);
Quantity sec(const Quantity &x, const EngineContext &engine);
Quantity csc(const Quantity &x, const EngineContext &engine);
Quantity cosh(const Quantity &x, const EngineContext &engine);
Quantity sinh(const Quantity &x, const EngineContext &engine);
Quantity tanh(const Quantity &x, const EngineContext &engine);
Quantity exp(const Quantity &x, const EngineContext &engine);
Quantity ln(const Quantity &x, const EngineContext &engine);
// Base-10 logarithm.
Quantity lg(const Quantity &x, const EngineContext &engine);
// Base-2 logarithm.
Quantity lb(const Quantity &x, const EngineContext &engine);
Quantity erf(const Quantity &x, const EngineContext &engine);
Quantity erfc(const Quantity &x, const EngineContext &engine);
Quantity gamma(const Quantity &x, const EngineContext &engine);
Quantity lngamma(const Quantity &x, const EngineContext &engine);
Quantity floor(const Quantity &x, const EngineContext &engine);
Quantity frac(const Quantity &x, const EngineContext &engine);
// Integer part, toward zero.
Quantity integer(const Quantity &x, const EngineContext &engine);
// Mean (and variance) of a Poisson distribution with the given average.
Quantity poissonMean(const Quantity &averageEvents, const EngineContext &engine);
// x * pi / 180, x * 180 / pi, x * pi / 200, x * 200 / pi.
Quantity degreesToRadians(const Quantity &x, const EngineContext &engine);
Quantity radiansToDegrees(const Quantity &x, const EngineContext &engine);
Quantity gradiansToRadians(const Quantity &x, const EngineContext &engine);
Quantity radiansToGradians(const Quantity &x, const EngineContext &engine);

// ---- two to four arguments, common shape ----------------------------------------

// Angle of the point (x, y); x first.
Quantity arctan2(const Quantity &x, const Quantity &y, const EngineContext &engine);
// Logarithm of x to the given base; the base comes first.
Quantity log(const Quantity &base, const Quantity &x, const EngineContext &engine);
// base (base + 1) ... x; x! with base 1.
Quantity factorial(const Quantity &x, const Quantity &base, const EngineContext &engine);
Quantity ncr(const Quantity &n, const Quantity &r, const EngineContext &engine);
Quantity npr(const Quantity &n, const Quantity &r, const EngineContext &engine);
Quantity gcd(const Quantity &a, const Quantity &b, const EngineContext &engine);
Quantity lcm(const Quantity &a, const Quantity &b, const EngineContext &engine);
// Integer quotient, truncated toward zero.
Quantity idiv(const Quantity &dividend, const Quantity &divisor, const EngineContext &engine);
// Arithmetic shift right by bits (left for negative counts).
Quantity ashift(const Quantity &x, const Quantity &bits, const EngineContext &engine);
Quantity mask(const Quantity &x, const Quantity &bits, const EngineContext &engine);
Quantity signExtend(const Quantity &x, const Quantity &bits, const EngineContext &engine);
Quantity binomialMean(const Quantity &trials, const Quantity &probability,
                      const EngineContext &engine);
Quantity binomialVariance(const Quantity &trials, const Quantity &probability,
                          const EngineContext &engine);
Quantity binomialCdf(const Quantity &max, const Quantity &trials, const Quantity &probability,
                     const EngineContext &engine);
Quantity binomialPmf(const Quantity &hits, const Quantity &trials, const Quantity &probability,
                     const EngineContext &engine);
Quantity poissonCdf(const Quantity &events, const Quantity &averageEvents,
                    const EngineContext &engine);
Quantity poissonPmf(const Quantity &events, const Quantity &averageEvents,
                    const EngineContext &engine);
Quantity hypergeometricMean(const Quantity &total, const Quantity &hits, const Quantity &trials,
                            const EngineContext &engine);
Quantity hypergeometricVariance(const Quantity &total, const Quantity &hits, const Quantity &trials,
                                const EngineContext &engine);
Quantity hypergeometricCdf(const Quantity &max, const Quantity &total, const Quantity &hits,
                           const Quantity &trials, const EngineContext &engine);
Quantity hypergeometricPmf(const Quantity &count, const Quantity &total, const Quantity &hits,
                           const Quantity &trials, const EngineContext &engine);
// The value of an IEEE-754 bit pattern (standard bias, or the given one).
Quantity decodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits, const EngineContext &engine);
Quantity decodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits, const Quantity &exponentBias,
                       const EngineContext &engine);
// The bit pattern of x (always through ComplexMath, real values only); the
// result carries the format fixed notation in base 16.
Quantity encodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits);
Quantity encodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits, const Quantity &exponentBias);

// ---- powers and roots (dimension exponents scaled) ------------------------------

// Square and cube root; every dimension exponent times 1/2 or 1/3. No check:
// an array gives NaN through its value.
Quantity sqrt(const Quantity &x, const EngineContext &engine);
Quantity cbrt(const Quantity &x, const EngineContext &engine);
// The n-th root of x (index first). n must be a plain positive integer
// (NumberErrorDimensionless for a dimensioned n, NumberErrorOutOfDomain
// otherwise); a dimensioned x needs n <= 2147483647. A real root is taken
// whenever one exists, whatever the switch; otherwise the principal complex
// root (complex on) or NumberErrorOutOfDomain.
Quantity root(const Quantity &n, const Quantity &x, const EngineContext &engine);
// x to the power y. y must be dimensionless (NumberErrorDimensionless); a
// dimensioned x needs a real y (NumberErrorDimensionless with complex numbers
// on) whose rational form lies within 1e-20 (NumberErrorOutOfDomain otherwise)
// and, for a negative x, has an odd denominator (NumberErrorOutOfDomain). A
// dimensionless x with a display unit keeps it, raised, for integer y.
Quantity raise(const Quantity &x, const Quantity &y, const EngineContext &engine);

} // namespace QuantityMath
