// ComplexMath: the function library of ComplexNumber, its text forms and the
// parser of complex number text.
//
// Functions take ComplexNumber values and return a new one; none keeps state.
// Branch cuts follow the principal logarithm: ln returns an imaginary part in
// (-pi, pi] with +pi on the negative real axis, and sqrt(-a) = +sqrt(a) i.
// The inverse functions take the values of their logarithm formulas (arcsin z
// = -i ln(iz + sqrt(1 - z^2)) and so on) on both sides of every cut and on
// the cuts themselves, but are computed from rearranged forms that keep
// their digits at small and large arguments.
// An elementary function of an effectively real argument inside the real
// function's domain is that real function's result with an imaginary part
// of exactly zero.
// The real-only wrappers pass effectively real arguments (no NaN part,
// imaginary part below 10^-79) on to the RealMath function of the same name
// and refuse anything else with the code given beside them.
#pragma once

#include <cstdint>

#include <QString>

#include "complexnumber.h"
#include "realnumber.h"

namespace ComplexMath {

// ---- constants and simple functions -----------------------------------------

ComplexNumber e();
ComplexNumber pi();
ComplexNumber i();
// |z| + 0i.
ComplexNumber abs(const ComplexNumber &z);
ComplexNumber conj(const ComplexNumber &z);
// The angle of z in (-pi, pi], + 0i; the origin gives NumberErrorOutOfDomain.
ComplexNumber phase(const ComplexNumber &z);
// Angle conversions applied to both parts.
ComplexNumber deg2rad(const ComplexNumber &z);
ComplexNumber gon2rad(const ComplexNumber &z);
ComplexNumber rad2deg(const ComplexNumber &z);
ComplexNumber rad2gon(const ComplexNumber &z);

// ---- elementary functions ---------------------------------------------------

ComplexNumber exp(const ComplexNumber &z);
// Principal logarithm; 0 gives NumberErrorOutOfDomain.
ComplexNumber ln(const ComplexNumber &z);
ComplexNumber lb(const ComplexNumber &z);
ComplexNumber lg(const ComplexNumber &z);
// ln z / ln base; base 1 gives NumberErrorZeroDivide.
ComplexNumber log(const ComplexNumber &base, const ComplexNumber &z);
ComplexNumber sqrt(const ComplexNumber &z);
// z^w. 0^w is 0 when w's real part is positive (NumberErrorOutOfDomain
// otherwise). A real base and exponent with a real result (base >= 0 or an
// integer exponent) go through the real power, so integer powers stay exact;
// everything else is exp(w ln z), the principal value ((-8)^(1/3) = 1 +
// 1.732...i).
ComplexNumber raise(const ComplexNumber &z, const ComplexNumber &w);
ComplexNumber raise(const ComplexNumber &z, int32_t n);
ComplexNumber sin(const ComplexNumber &z);
ComplexNumber cos(const ComplexNumber &z);
ComplexNumber tan(const ComplexNumber &z);
ComplexNumber cot(const ComplexNumber &z);
ComplexNumber sec(const ComplexNumber &z);
ComplexNumber csc(const ComplexNumber &z);
ComplexNumber sinh(const ComplexNumber &z);
ComplexNumber cosh(const ComplexNumber &z);
ComplexNumber tanh(const ComplexNumber &z);
// The inverse trigonometric functions give exactly real results for real
// arguments inside their real domain.
ComplexNumber arcsin(const ComplexNumber &z);
ComplexNumber arccos(const ComplexNumber &z);
ComplexNumber arctan(const ComplexNumber &z);
ComplexNumber arsinh(const ComplexNumber &z);
ComplexNumber arcosh(const ComplexNumber &z);
ComplexNumber artanh(const ComplexNumber &z);

// ---- real-only wrappers -----------------------------------------------------

// Refused with NumberErrorOutOfDomain.
ComplexNumber cbrt(const ComplexNumber &x);
ComplexNumber floor(const ComplexNumber &x);
ComplexNumber frac(const ComplexNumber &x);
ComplexNumber integer(const ComplexNumber &x);
ComplexNumber sgn(const ComplexNumber &x);
ComplexNumber erf(const ComplexNumber &x);
ComplexNumber erfc(const ComplexNumber &x);
ComplexNumber arctan2(const ComplexNumber &x, const ComplexNumber &y);
ComplexNumber gcd(const ComplexNumber &a, const ComplexNumber &b);
ComplexNumber lcm(const ComplexNumber &a, const ComplexNumber &b);
ComplexNumber idiv(const ComplexNumber &a, const ComplexNumber &b);
ComplexNumber nCr(const ComplexNumber &n, const ComplexNumber &r);
ComplexNumber nPr(const ComplexNumber &n, const ComplexNumber &r);
ComplexNumber binomialMean(const ComplexNumber &n, const ComplexNumber &p);
ComplexNumber binomialVariance(const ComplexNumber &n, const ComplexNumber &p);
ComplexNumber binomialPmf(const ComplexNumber &k, const ComplexNumber &n, const ComplexNumber &p);
ComplexNumber binomialCdf(const ComplexNumber &k, const ComplexNumber &n, const ComplexNumber &p);
ComplexNumber hypergeometricMean(const ComplexNumber &N, const ComplexNumber &K,
                                 const ComplexNumber &n);
ComplexNumber hypergeometricVariance(const ComplexNumber &N, const ComplexNumber &K,
                                     const ComplexNumber &n);
ComplexNumber hypergeometricPmf(const ComplexNumber &k, const ComplexNumber &N,
                                const ComplexNumber &K, const ComplexNumber &n);
ComplexNumber hypergeometricCdf(const ComplexNumber &k, const ComplexNumber &N,
                                const ComplexNumber &K, const ComplexNumber &n);
ComplexNumber poissonMean(const ComplexNumber &lambda);
ComplexNumber poissonPmf(const ComplexNumber &k, const ComplexNumber &lambda);
ComplexNumber poissonCdf(const ComplexNumber &k, const ComplexNumber &lambda);
ComplexNumber decodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits);
ComplexNumber decodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits, const ComplexNumber &bias);
ComplexNumber encodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits);
ComplexNumber encodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits, const ComplexNumber &bias);
// Refused with NumberErrorOutOfLogicRange.
ComplexNumber ashr(const ComplexNumber &x, const ComplexNumber &n);
ComplexNumber mask(const ComplexNumber &x, const ComplexNumber &n);
ComplexNumber sgnext(const ComplexNumber &x, const ComplexNumber &n);
// Refused with NumberErrorUndefined.
ComplexNumber factorial(const ComplexNumber &x, const ComplexNumber &base);
ComplexNumber gamma(const ComplexNumber &x);
ComplexNumber lnGamma(const ComplexNumber &x);

// ---- text -------------------------------------------------------------------

// z as text: "NaN" when a part is NaN; the real text alone when the imaginary
// part is near zero; otherwise the layout of format.form (cartesian 3+4j,
// exponential, trigonometric, cis or phasor) with the engine context's
// imaginary unit and, in the polar forms, its angle unit, every number
// written by RealMath::format with the real fields of format.
QString format(const ComplexNumber &z, const ComplexNumber::Format &format,
               const EngineContext &engine);
// An angle given in radians, written in the engine context's angle unit
// (without a unit symbol); in radians an exact multiple of pi is written as
// such.
QString formatAngle(const RealNumber &angle, const ComplexNumber::Format &format,
                    const EngineContext &engine);

} // namespace ComplexMath

// ---- parser -----------------------------------------------------------------

// A position in NUL-terminated 8-bit text; the parser advances it past what it
// has read.
using ComplexTextCursor = const char *;

// Reads one complex sum of terms such as 1.5, -2.5j, j2.5 or 1.5-2i (no
// blanks: a blank ends the sum) and leaves the cursor after it. Unreadable
// text gives NaN with NoNumberError in both parts.
void parseComplex(ComplexTextCursor &cursor, ComplexNumber &out);
// One term: a real number, optionally followed or preceded by i or j.
void parseComplexTerm(ComplexTextCursor &cursor, ComplexNumber &out);
// The "+term" and "-term" pieces after the first term, summed; 0 when the
// text does not continue with a sign.
void parseComplexRest(ComplexTextCursor &cursor, ComplexNumber &out);
