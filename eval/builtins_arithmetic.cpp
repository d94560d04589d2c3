// Arithmetic and rounding built-ins.
//
// abs, cbrt, frac, int, sgn, sqrt and root forward to QuantityMath. The five
// rounding functions share roundingFunction, which rounds the value as it is
// shown in its display unit (1234.5 m shown in kilometres rounds as 1.2345)
// and gives the result the argument's dimension and display unit but the
// default format. Negative places round to tens, hundreds and so on; places
// below the exponent range leave nothing but 0.
#include "builtins.h"

#include <cstdint>

#include "builtinhelpers.h"
#include "dfloat.h"
#include "functionrepo.h"
#include "quantitymath.h"
#include "realmath.h"

using namespace BuiltinHelpers;

namespace {

enum RoundingKind {
    RoundHalfAway = 0, // round
    RoundHalfEven = 1, // roundeven
    RoundTruncate = 2, // trunc
    RoundCeiling = 3,  // ceil
    RoundFloor = 4,    // floor
};

Quantity forwardUnary(FunctionCall *function, const QList<Quantity> &arguments,
                      Quantity (*f)(const Quantity &, const EngineContext &))
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return f(arguments.at(0), function->engine());
}

// r rounded half away from zero at d decimal places (d < 0: to 10^-d).
RealNumber roundHalfAwayFromZero(const RealNumber &r, int d)
{
    if (r.isZero())
        return r;
    const int64_t exponent = dfloat_exponent(r.number());
    // Every digit of r lies above the place: nothing to round.
    if (d > 0 && exponent + d >= 81)
        return r;
    // r lies below half a unit of the place: it rounds to zero.
    if (d < 0 && -int64_t(d) > exponent + 1)
        return RealNumber(0);
    const RealNumber scale = RealMath::raise(RealNumber(10), d);
    const RealNumber s = r * scale;
    const RealNumber m = RealMath::floor(RealMath::abs(s) + RealNumber("0.5"));
    return (s.isNegative() ? -m : m) / scale;
}

// The body of round, roundeven, trunc, ceil and floor.
Quantity roundingFunction(FunctionCall *function, const QList<Quantity> &arguments,
                          RoundingKind kind)
{
    const int maximumCount = kind <= RoundTruncate ? 2 : 1;
    if (arguments.isEmpty() || arguments.size() > maximumCount)
        return wrongArgumentCount(function);

    const Quantity &x = arguments.at(0);
    int places = 0;
    // Negative places too large for 32 bits: below every representable value.
    bool belowRange = false;
    if (arguments.size() == 2 && arguments.at(1) != Quantity(0)) {
        const Quantity &p = arguments.at(1);
        if (!p.isInteger())
            return domainFailure(function);
        places = p.numericValue().toInt();
        if (places == 0) {
            // Positive places too large for 32 bits keep every digit.
            if (!p.isNegative())
                return x;
            belowRange = true;
        }
    }

    if (!x.isReal())
        return domainFailure(function);
    ComplexNumber shown = x.numericValue();
    if (x.hasUnit())
        shown = shown / x.unit();
    if (!shown.isNearReal())
        return domainFailure(function);
    const RealNumber r = shown.re;

    RealNumber rounded;
    if (belowRange) {
        rounded = RealNumber(0);
    } else {
        switch (kind) {
        case RoundHalfAway:
            rounded = roundHalfAwayFromZero(r, places);
            break;
        case RoundHalfEven:
            rounded = RealMath::round(r, places);
            break;
        case RoundTruncate:
            rounded = RealMath::trunc(r, places);
            break;
        case RoundCeiling:
            rounded = RealMath::ceil(r);
            break;
        case RoundFloor:
            rounded = RealMath::floor(r);
            break;
        }
    }

    ComplexNumber value(rounded);
    if (x.hasUnit())
        value = value * x.unit();
    Quantity result(value);
    result.copyDimension(x);
    if (x.hasUnit())
        result.setDisplayUnit(x.unit(), x.unitName());
    return result;
}

} // namespace

Quantity functionAbs(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::abs);
}

Quantity functionCbrt(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::cbrt);
}

Quantity functionSqrt(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::sqrt);
}

Quantity functionFrac(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::frac);
}

Quantity functionInteger(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::integer);
}

Quantity functionSgn(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, [](const Quantity &x, const EngineContext &) {
        return QuantityMath::sgn(x);
    });
}

// The degree n first, then the radicand x.
Quantity functionRoot(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return QuantityMath::root(arguments.at(0), arguments.at(1), function->engine());
}

Quantity functionRound(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundingFunction(function, arguments, RoundHalfAway);
}

Quantity functionRoundeven(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundingFunction(function, arguments, RoundHalfEven);
}

Quantity functionTrunc(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundingFunction(function, arguments, RoundTruncate);
}

Quantity functionCeil(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundingFunction(function, arguments, RoundCeiling);
}

Quantity functionFloor(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundingFunction(function, arguments, RoundFloor);
}
