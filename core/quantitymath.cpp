// QuantityMath: number functions over quantities, and powers and roots that
// scale dimension exponents.
#include "quantitymath.h"

#include "complexmath.h"
#include "realmath.h"
#include "realmath_distributions.h"
#include "realmath_ieee754.h"

namespace {

// A copy of the scalar x whose value is v: dimension, display unit and
// format of x kept.
Quantity withValue(const Quantity &x, const ComplexNumber &v)
{
    // Lists and matrices must not reach this point; elementwise sends them to mapElements first.
    // Q_ASSERT is compiled out under QT_NO_DEBUG, so a new caller has to rule arrays out itself.
    Q_ASSERT(!x.isArray());
    Quantity result(x);
    result.setNumericValue(v);
    return result;
}

// f applied to x, or to every element when x is a list or matrix.
template <typename F>
Quantity elementwise(const Quantity &x, F f)
{
    // f has to accept a scalar and return a Quantity, because the same callable serves both the
    // single value and the elements.
    if (x.isArray())
        return Quantity::mapElements(x, f);
    return f(x);
}

// The common shape: every argument dimensionless (NumberErrorDimensionless
// otherwise), then the complex function of the values (complex numbers on)
// or the real function of the real parts.
template <typename CF, typename RF, typename... Q>
Quantity common(const EngineContext &engine, CF complexFunction, RF realFunction, const Q &...args)
{
    // The check comes before any number function runs, so a dimensioned argument is reported as
    // such even when its value is also outside the function's domain, as with ln of -1 m.
    if (!(args.isDimensionless() && ...))
        return Quantity::nanWithError(NumberErrorDimensionless);
    // Only the numbers go in, and the result is built from a number alone. Display units and
    // formats of the arguments are therefore dropped here.
    if (engine.complexNumbers)
        return Quantity(complexFunction(args.numericValue()...));
    // The imaginary part is left out before the call: with complex numbers off, 3+4i is computed
    // as 3.
    return Quantity(ComplexNumber(realFunction(args.numericValue().re...)));
}

// result with every exponent of x's dimension multiplied by factor; an
// exponent that leaves the 32-bit range makes the result an overflow NaN.
Quantity scaleDimension(Quantity result, const Quantity &x, const Rational &factor)
{
    // Callers guarantee this: sqrt, cbrt and root pass 1 over a nonzero integer, and raise refuses
    // an invalid q for a dimensioned base before it gets here.
    Q_ASSERT(factor.valid);
    // A list or matrix has no single dimension to scale. The result passed in was computed from
    // its NaN value and goes back unchanged.
    if (x.isArray())
        return result;
    // The exponents are read from x because result arrives as a bare number without any. The named
    // local keeps the container alive while its iterators are in use.
    const Quantity::Dimension dimension = x.getDimension();
    for (auto it = dimension.constBegin(); it != dimension.constEnd(); ++it) {
        // The product is an exact fraction, so no rounding builds up over repeated roots and
        // powers. For a square root, exponent 2 becomes 1 and exponent -1 becomes -1/2.
        const Rational exponent = it.value() * factor;
        // Either half of the reduced fraction can leave the range: 2147483647 * 2 is too large a
        // numerator, and 1/65536 * 1/65536 needs the denominator 4294967296. One such exponent
        // discards the whole result, value included.
        if (!exponent.valid)
            return Quantity::nanWithError(NumberErrorOverflow);
        result.setDimensionExponent(it.key(), exponent);
    }
    return result;
}

// The tolerance within which an exponent counts as a fraction.
RealNumber rationalTolerance()
{
    // Written as text so that the bound is the decimal 1e-20 and not a nearby double. raise
    // compares it with the plain difference between exponent and fraction, so it is an absolute
    // bound, not one relative to the exponent.
    return RealNumber("1e-20");
}

} // namespace

namespace QuantityMath {

// ---- constants --------------------------------------------------------------------

Quantity e()
{
    return Quantity(ComplexMath::e());
}

Quantity pi()
{
    return Quantity(ComplexMath::pi());
}

Quantity i()
{
    return Quantity(ComplexMath::i());
}

// ---- copies with a new value ------------------------------------------------------

Quantity abs(const Quantity &x, const EngineContext &engine)
{
    return elementwise(x, [&engine](const Quantity &s) {
        const ComplexNumber v = s.numericValue();
        // The value changes but the dimension stays, so -3 m becomes 3 m. The switch matters for
        // non-real values: 3+4i gives 5 with complex numbers on and 3 with them off.
        return withValue(s, engine.complexNumbers ? ComplexMath::abs(v)
                                                  : ComplexNumber(RealMath::abs(v.re)));
    });
}

Quantity conj(const Quantity &x, const EngineContext &engine)
{
    return elementwise(x, [&engine](const Quantity &s) {
        const ComplexNumber v = s.numericValue();
        // With complex numbers off the imaginary part is dropped, not negated: 3+4i gives 3, not
        // 3-4i.
        return withValue(s, engine.complexNumbers ? ComplexMath::conj(v) : ComplexNumber(v.re));
    });
}

Quantity real(const Quantity &x)
{
    return elementwise(x, [](const Quantity &s) {
        return withValue(s, ComplexNumber(s.numericValue().re));
    });
}

Quantity imag(const Quantity &x)
{
    return elementwise(x, [](const Quantity &s) {
        // The stored imaginary part is read whatever the switch says, and it becomes the real part
        // of the result: 3+4i gives 4, not 4i.
        return withValue(s, ComplexNumber(s.numericValue().im));
    });
}

// ---- unchecked ----------------------------------------------------------------------

Quantity sgn(const Quantity &x)
{
    // No dimension check is made, and the result is a fresh number without a unit: -5 m gives
    // plain -1.
    return Quantity(ComplexMath::sgn(x.numericValue()));
}

Quantity phase(const Quantity &x)
{
    // An array's value is already NaN with NumberErrorOutOfDomain.
    return Quantity(ComplexMath::phase(x.numericValue()));
}

// ---- one argument -------------------------------------------------------------------

#define QUANTITY_UNARY(name, complexName, realName)                                         \
    Quantity name(const Quantity &x, const EngineContext &engine)                           \
    {                                                                                       \
        return common(                                                                      \
            engine, [](const ComplexNumber &a) { return ComplexMath::complexName(a); },     \
            [](const RealNumber &a) { return RealMath::realName(a); }, x);                  \
    }

// The columns are the public name, the ComplexMath name and the RealMath name; they differ for
// lngamma and the angle conversions. The lambdas in these macros let the compiler choose an
// overload from the argument types, which a bare overloaded name passed to common would not allow;
// decodeIeee754, with its three- and four-argument forms, depends on this.
QUANTITY_UNARY(arccos, arccos, arccos)
QUANTITY_UNARY(arcsin, arcsin, arcsin)
QUANTITY_UNARY(arctan, arctan, arctan)
QUANTITY_UNARY(arcosh, arcosh, arcosh)
QUANTITY_UNARY(arsinh, arsinh, arsinh)
QUANTITY_UNARY(artanh, artanh, artanh)
QUANTITY_UNARY(cos, cos, cos)
QUANTITY_UNARY(sin, sin, sin)
QUANTITY_UNARY(tan, tan, tan)
QUANTITY_UNARY(cot, cot, cot)
QUANTITY_UNARY(sec, sec, sec)
QUANTITY_UNARY(csc, csc, csc)
QUANTITY_UNARY(cosh, cosh, cosh)
QUANTITY_UNARY(sinh, sinh, sinh)
QUANTITY_UNARY(tanh, tanh, tanh)
QUANTITY_UNARY(exp, exp, exp)
QUANTITY_UNARY(ln, ln, ln)
QUANTITY_UNARY(lg, lg, lg)
QUANTITY_UNARY(lb, lb, lb)
QUANTITY_UNARY(erf, erf, erf)
QUANTITY_UNARY(erfc, erfc, erfc)
QUANTITY_UNARY(gamma, gamma, gamma)
QUANTITY_UNARY(lngamma, lnGamma, lnGamma)
QUANTITY_UNARY(floor, floor, floor)
QUANTITY_UNARY(frac, frac, frac)
QUANTITY_UNARY(integer, integer, integer)
QUANTITY_UNARY(poissonMean, poissonMean, poissonMean)
QUANTITY_UNARY(degreesToRadians, deg2rad, deg2rad)
QUANTITY_UNARY(radiansToDegrees, rad2deg, rad2deg)
QUANTITY_UNARY(gradiansToRadians, gon2rad, gon2rad)
QUANTITY_UNARY(radiansToGradians, rad2gon, rad2gon)

#undef QUANTITY_UNARY

// ---- two to four arguments ------------------------------------------------------------

#define QUANTITY_BINARY(name, complexName, realName)                                        \
    Quantity name(const Quantity &a, const Quantity &b, const EngineContext &engine)        \
    {                                                                                       \
        return common(                                                                      \
            engine,                                                                         \
            [](const ComplexNumber &x, const ComplexNumber &y) {                            \
                return ComplexMath::complexName(x, y);                                      \
            },                                                                              \
            [](const RealNumber &x, const RealNumber &y) { return RealMath::realName(x, y); }, \
            a, b);                                                                          \
    }

QUANTITY_BINARY(arctan2, arctan2, arctan2)
QUANTITY_BINARY(log, log, log)
QUANTITY_BINARY(factorial, factorial, factorial)
QUANTITY_BINARY(ncr, nCr, nCr)
QUANTITY_BINARY(npr, nPr, nPr)
QUANTITY_BINARY(gcd, gcd, gcd)
QUANTITY_BINARY(lcm, lcm, lcm)
QUANTITY_BINARY(idiv, idiv, idiv)
QUANTITY_BINARY(ashift, ashr, ashr)
QUANTITY_BINARY(mask, mask, mask)
QUANTITY_BINARY(signExtend, sgnext, sgnext)
QUANTITY_BINARY(binomialMean, binomialMean, binomialMean)
QUANTITY_BINARY(binomialVariance, binomialVariance, binomialVariance)
QUANTITY_BINARY(poissonCdf, poissonCdf, poissonCdf)
QUANTITY_BINARY(poissonPmf, poissonPmf, poissonPmf)

#undef QUANTITY_BINARY

#define QUANTITY_TERNARY(name)                                                              \
    Quantity name(const Quantity &a, const Quantity &b, const Quantity &c,                  \
                  const EngineContext &engine)                                              \
    {                                                                                       \
        return common(                                                                      \
            engine,                                                                         \
            [](const ComplexNumber &x, const ComplexNumber &y, const ComplexNumber &z) {    \
                return ComplexMath::name(x, y, z);                                          \
            },                                                                              \
            [](const RealNumber &x, const RealNumber &y, const RealNumber &z) {             \
                return RealMath::name(x, y, z);                                             \
            },                                                                              \
            a, b, c);                                                                       \
    }

QUANTITY_TERNARY(binomialCdf)
QUANTITY_TERNARY(binomialPmf)
QUANTITY_TERNARY(hypergeometricMean)
QUANTITY_TERNARY(hypergeometricVariance)
QUANTITY_TERNARY(decodeIeee754)

#undef QUANTITY_TERNARY

#define QUANTITY_QUATERNARY(name)                                                           \
    Quantity name(const Quantity &a, const Quantity &b, const Quantity &c, const Quantity &d, \
                  const EngineContext &engine)                                              \
    {                                                                                       \
        return common(                                                                      \
            engine,                                                                         \
            [](const ComplexNumber &w, const ComplexNumber &x, const ComplexNumber &y,      \
               const ComplexNumber &z) { return ComplexMath::name(w, x, y, z); },           \
            [](const RealNumber &w, const RealNumber &x, const RealNumber &y,               \
               const RealNumber &z) { return RealMath::name(w, x, y, z); },                 \
            a, b, c, d);                                                                    \
    }

QUANTITY_QUATERNARY(hypergeometricCdf)
QUANTITY_QUATERNARY(hypergeometricPmf)
QUANTITY_QUATERNARY(decodeIeee754)

#undef QUANTITY_QUATERNARY

// ---- IEEE-754 encoding ----------------------------------------------------------------

namespace {

// A fresh quantity of the bit pattern, shown in hexadecimal fixed notation
// unless the user asks for another.
Quantity bitPattern(const ComplexNumber &pattern)
{
    Quantity result(pattern);
    // A fresh quantity has no format set, so notation and base are both supplied here, joined from
    // two formats that each set one of them.
    Quantity::Format format = Quantity::Format() + Quantity::Format(RealNumber::Format::Fixed());
    format = format + Quantity::Format(RealNumber::Format::Hexadecimal());
    result.setFormat(format);
    return result;
}

} // namespace

Quantity encodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits)
{
    // This repeats the check in common, which cannot be used here: there is no switch between
    // complex and real functions, and the result needs a format. As an example, 1 with 8 exponent
    // bits and 23 significand bits encodes to 3F800000.
    if (!x.isDimensionless() || !exponentBits.isDimensionless()
        || !significandBits.isDimensionless())
        return Quantity::nanWithError(NumberErrorDimensionless);
    return bitPattern(ComplexMath::encodeIeee754(x.numericValue(), exponentBits.numericValue(),
                                                 significandBits.numericValue()));
}

// The bias comes from the caller here. For 8 exponent bits the IEEE-754 value would be 2^7 - 1 =
// 127.
Quantity encodeIeee754(const Quantity &x, const Quantity &exponentBits,
                       const Quantity &significandBits, const Quantity &exponentBias)
{
    if (!x.isDimensionless() || !exponentBits.isDimensionless()
        || !significandBits.isDimensionless() || !exponentBias.isDimensionless())
        return Quantity::nanWithError(NumberErrorDimensionless);
    return bitPattern(ComplexMath::encodeIeee754(x.numericValue(), exponentBits.numericValue(),
                                                 significandBits.numericValue(),
                                                 exponentBias.numericValue()));
}

// ---- powers and roots -----------------------------------------------------------------

Quantity sqrt(const Quantity &x, const EngineContext &engine)
{
    const ComplexNumber v = x.numericValue();
    const Quantity result(engine.complexNumbers ? ComplexMath::sqrt(v)
                                                : ComplexNumber(RealMath::sqrt(v.re)));
    // Exponents need not stay whole: the square root of a value in m^3 has m^(3/2). The result
    // starts as a bare number, so x's display unit and format are not carried over.
    return scaleDimension(result, x, Rational(1, 2));
}

Quantity cbrt(const Quantity &x, const EngineContext &engine)
{
    const ComplexNumber v = x.numericValue();
    const Quantity result(engine.complexNumbers ? ComplexMath::cbrt(v)
                                                : ComplexNumber(RealMath::cbrt(v.re)));
    // One third is held as an exact fraction, so m^2 becomes m^(2/3), and cubing that restores
    // exactly m^2.
    return scaleDimension(result, x, Rational(1, 3));
}

Quantity root(const Quantity &n, const Quantity &x, const EngineContext &engine)
{
    // A list or matrix as index is left to the next check, which reports it as out of domain and
    // not as a dimension error.
    if (!n.isArray() && !n.isDimensionless())
        return Quantity::nanWithError(NumberErrorDimensionless);
    if (x.isArray() || n.isArray())
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    const ComplexNumber index = n.numericValue();
    // The index must be a bare number: even a dimensionless one is refused if it carries a display
    // unit. Requiring a positive integer also keeps the division 1 / N below away from zero.
    if (n.hasDimension() || n.hasUnit() || !index.isInteger() || !index.isPositive())
        return Quantity::nanWithError(NumberErrorOutOfDomain);

    const RealNumber N = index.re;
    const RealNumber largestIndex(2147483647);
    // A dimensioned x needs N as a 32-bit denominator for its exponents. A dimensionless x never
    // converts N to an integer, so larger indices are allowed there.
    if (!x.isDimensionless() && N > largestIndex)
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    // The first root is x itself, so its display unit and format survive, unlike in the branches
    // that build a new quantity.
    if (N == RealNumber(1))
        return x;
    if (N == RealNumber(2))
        return sqrt(x, engine);
    if (N == RealNumber(3) && x.isReal())
        return cbrt(x, engine);

    // The real root whenever there is one, whatever the switch.
    const ComplexNumber v = x.numericValue();
    // This quotient is rounded for an index such as 7, which is good enough for the value. The
    // dimension does not use it; it is scaled by the exact fraction 1/k at the end.
    const RealNumber exponent = RealNumber(1) / N;
    // Parity is tested on the RealNumber because N may exceed the integer range when x is
    // dimensionless. N is positive, so the remainder is 0 or 1.
    const bool odd = (N % RealNumber(2)) == RealNumber(1);
    ComplexNumber value;
    if (v.isReal() && (!v.isNegative() || odd)) {
        // The power is taken of the magnitude and the sign put back afterwards, because the
        // principal fifth root of -32 is not real. Here 32^(1/5) = 2, and the negation gives -2.
        const RealNumber magnitude = RealMath::raise(RealMath::abs(v.re), exponent);
        value = ComplexNumber(v.isNegative() ? -magnitude : magnitude);
    } else if (engine.complexNumbers) {
        // Reached by non-real values and by negative ones with an even index. For -16 and N = 4
        // the principal root is about 1.414+1.414i.
        value = ComplexMath::raise(v, ComplexNumber(exponent));
    } else {
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    }

    const Quantity result(value);
    // This return has to stay ahead of the integer conversion, since N was checked against the
    // 32-bit limit only for a dimensioned x.
    if (x.isDimensionless())
        return result;
    const int32_t k = N.toInt();
    Q_ASSERT(k >= 4);
    // For the fourth root of 16 m^8 the value is 2 and the exponent 8 * 1/4 = 2, giving 2 m^2.
    return scaleDimension(result, x, Rational(1, k));
}

Quantity raise(const Quantity &x, const Quantity &y, const EngineContext &engine)
{
    // Only the exponent is checked; the base may have a dimension, which is scaled at the end.
    if (!y.isArray() && !y.isDimensionless())
        return Quantity::nanWithError(NumberErrorDimensionless);
    const ComplexNumber xv = x.numericValue();
    const ComplexNumber yv = y.numericValue();
    // The switch is part of the condition because with complex numbers off the imaginary part of y
    // is ignored: an exponent of 1+1i then counts as 1.
    if (!x.isDimensionless() && !y.isReal() && engine.complexNumbers)
        return Quantity::nanWithError(NumberErrorDimensionless);

    // A real base and exponent with a real power go through the real power
    // inside ComplexMath::raise, so integer powers stay exact.
    Quantity result(engine.complexNumbers ? ComplexMath::raise(xv, yv)
                                : ComplexNumber(RealMath::raise(xv.re, yv.re)));
    // q is the fraction form of the exponent's real part. It is invalid for NaN and for nonzero
    // magnitudes above 2147483647 or below 1/2147483647. A dimensionless base then merely loses
    // its display unit, while a dimensioned one is refused.
    const Rational q(yv.re);
    const RealNumber tolerance = rationalTolerance();

    if (x.isDimensionless()) {
        if (x.isArray() || !x.hasUnit() || !q.valid)
            return result;
        // The whole complex exponent is subtracted, so with complex numbers on an imaginary part
        // counts as distance: for y = 2+1i, q is 2 and the distance is 1, and the unit is not
        // kept.
        const ComplexNumber difference = ComplexNumber(q.toReal()) - yv;
        const ComplexNumber distance = engine.complexNumbers ? ComplexMath::abs(difference)
                                                   : ComplexNumber(RealMath::abs(difference.re));
        // The unit's value is raised to the same power as the number, so the two stay in step: 3
        // units squared is 9 squared units. Exponent 0 is left out because the result is then a
        // plain number, and 1/2 fails on its denominator.
        if (distance < ComplexNumber(tolerance) && q.denominator == 1 && q.numerator != 0)
            result.setDisplayUnit(ComplexMath::raise(x.unit(), q.numerator),
                                  Quantity::superscriptUnitPower(x.unitName(), q.numerator));
        return result;
    }

    // Validity is tested first because toReal gives NaN for an invalid q. Twenty digits of
    // 0.333... lie about 3.3e-21 from 1/3 and pass as 1/3; eighteen digits lie about 3.3e-19 away
    // and are refused.
    if (!q.valid || RealMath::abs(q.toReal() - yv.re) >= tolerance)
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    // q is in lowest terms with a positive denominator, so 2/4 is judged as 1/2. A base of -4 m^2
    // is refused for 1/2 whatever the switch, while 1/3 and all whole exponents get past this
    // test.
    if (xv.isNegative() && q.denominator % 2 == 0)
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    // Value and dimension are raised separately: 3 m^2 to the power 3 has the value 27 and the
    // exponent 2 * 3 = 6.
    return scaleDimension(result, x, q);
}

} // namespace QuantityMath
