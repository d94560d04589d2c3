// Trigonometric, angle-conversion, exponential, logarithmic and special-
// function built-ins.
//
// The direct trigonometric functions take their argument in the current
// angle unit (or in the angle unit it carries); the inverse ones answer in
// the current angle unit. Everything else forwards to QuantityMath, which
// checks dimensions and picks the complex or the real number function.
#include "builtins.h"

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

typedef Quantity (*UnaryQuantityFunction)(const Quantity &);
typedef Quantity (*BinaryQuantityFunction)(const Quantity &, const Quantity &);

// One argument handed to a quantity function.
Quantity forwardUnary(Function *function, const QList<Quantity> &arguments, UnaryQuantityFunction f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return f(arguments.at(0));
}

// Two arguments handed to a quantity function in the order given.
Quantity forwardBinary(Function *function, const QList<Quantity> &arguments, BinaryQuantityFunction f)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return f(arguments.at(0), arguments.at(1));
}

// sin, cos, tan, cot, sec, csc: the argument in radians, the display unit of
// the result removed.
Quantity directTrigonometric(Function *function, const QList<Quantity> &arguments,
                             UnaryQuantityFunction f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    Quantity theta = arguments.at(0);
    if (!angleArgument(function, &theta))
        return domainFailure(function);
    Quantity result = f(theta);
    result.stripUnits();
    return result;
}

// arcsin, arccos, arctan: the radians of the quantity function expressed in
// the current angle unit.
Quantity inverseTrigonometric(Function *function, const QList<Quantity> &arguments,
                              UnaryQuantityFunction f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return angleResult(function, f(arguments.at(0)));
}

} // namespace

// ---- trigonometry -----------------------------------------------------------------

Quantity functionSin(Function *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::sin);
}

Quantity functionCos(Function *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::cos);
}

Quantity functionTan(Function *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::tan);
}

Quantity functionCot(Function *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::cot);
}

Quantity functionSec(Function *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::sec);
}

Quantity functionCsc(Function *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::csc);
}

// cos(theta) + i sin(theta), complex whether or not complex numbers are on.
Quantity functionCis(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    Quantity theta = arguments.at(0);
    if (!angleArgument(function, &theta))
        return domainFailure(function);
    Quantity result = QuantityMath::cos(theta) + QuantityMath::i() * QuantityMath::sin(theta);
    result.stripUnits();
    return result;
}

Quantity functionArcsin(Function *function, const QList<Quantity> &arguments)
{
    return inverseTrigonometric(function, arguments, QuantityMath::arcsin);
}

Quantity functionArccos(Function *function, const QList<Quantity> &arguments)
{
    return inverseTrigonometric(function, arguments, QuantityMath::arccos);
}

Quantity functionArctan(Function *function, const QList<Quantity> &arguments)
{
    return inverseTrigonometric(function, arguments, QuantityMath::arctan);
}

// The angle of the point (x, y): abscissa first.
Quantity functionArctan2(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return angleResult(function, QuantityMath::arctan2(arguments.at(0), arguments.at(1)));
}

Quantity functionSinh(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::sinh);
}

Quantity functionCosh(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::cosh);
}

Quantity functionTanh(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::tanh);
}

Quantity functionArsinh(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::arsinh);
}

Quantity functionArcosh(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::arcosh);
}

Quantity functionArtanh(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::artanh);
}

// ---- exponential and logarithmic ----------------------------------------------

Quantity functionExp(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::exp);
}

Quantity functionLn(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::ln);
}

Quantity functionLog10(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::lg);
}

Quantity functionLog2(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::lb);
}

// Base first, then x.
Quantity functionLog(Function *function, const QList<Quantity> &arguments)
{
    return forwardBinary(function, arguments, QuantityMath::log);
}

// ---- special functions -------------------------------------------------------------

Quantity functionErf(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::erf);
}

Quantity functionErfc(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::erfc);
}

Quantity functionGamma(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::gamma);
}

// ln |gamma(x)| of a real x only.
Quantity functionLngamma(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    if (!arguments.at(0).isReal())
        return domainFailure(function);
    return QuantityMath::lngamma(arguments.at(0));
}

// ---- angle conversion ------------------------------------------------------------

Quantity functionDegrees(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::radiansToDegrees);
}

Quantity functionGradians(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::radiansToGradians);
}

Quantity functionRadians(Function *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::degreesToRadians);
}

// x / 2 pi with the quantity division: a dimension is kept, not refused.
Quantity functionTurns(Function *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return arguments.at(0) / fullCircle();
}
