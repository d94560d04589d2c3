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

typedef Quantity (*UnaryQuantityFunction)(const Quantity &, const EngineContext &);
typedef Quantity (*BinaryQuantityFunction)(const Quantity &, const Quantity &,
                                           const EngineContext &);

// One argument handed to a quantity function under the call's engine context.
Quantity forwardUnary(FunctionCall *function, const QList<Quantity> &arguments,
                      UnaryQuantityFunction f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return f(arguments.at(0), function->engine());
}

// Two arguments handed to a quantity function in the order given.
Quantity forwardBinary(FunctionCall *function, const QList<Quantity> &arguments,
                       BinaryQuantityFunction f)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return f(arguments.at(0), arguments.at(1), function->engine());
}

// sin, cos, tan, cot, sec, csc: the argument in radians, the display unit of
// the result removed.
Quantity directTrigonometric(FunctionCall *function, const QList<Quantity> &arguments,
                             UnaryQuantityFunction f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    Quantity theta = arguments.at(0);
    if (!angleArgument(function, &theta))
        return domainFailure(function);
    Quantity result = f(theta, function->engine());
    result.stripUnits();
    return result;
}

// arcsin, arccos, arctan: the radians of the quantity function expressed in
// the current angle unit.
Quantity inverseTrigonometric(FunctionCall *function, const QList<Quantity> &arguments,
                              UnaryQuantityFunction f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return angleResult(function, f(arguments.at(0), function->engine()));
}

} // namespace

// ---- trigonometry -----------------------------------------------------------------

Quantity functionSin(FunctionCall *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::sin);
}

Quantity functionCos(FunctionCall *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::cos);
}

Quantity functionTan(FunctionCall *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::tan);
}

Quantity functionCot(FunctionCall *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::cot);
}

Quantity functionSec(FunctionCall *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::sec);
}

Quantity functionCsc(FunctionCall *function, const QList<Quantity> &arguments)
{
    return directTrigonometric(function, arguments, QuantityMath::csc);
}

// cos(theta) + i sin(theta), complex whether or not complex numbers are on.
Quantity functionCis(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    Quantity theta = arguments.at(0);
    if (!angleArgument(function, &theta))
        return domainFailure(function);
    const EngineContext &engine = function->engine();
    Quantity result =
        QuantityMath::cos(theta, engine)
            .plus(QuantityMath::i().times(QuantityMath::sin(theta, engine), engine), engine);
    result.stripUnits();
    return result;
}

Quantity functionArcsin(FunctionCall *function, const QList<Quantity> &arguments)
{
    return inverseTrigonometric(function, arguments, QuantityMath::arcsin);
}

Quantity functionArccos(FunctionCall *function, const QList<Quantity> &arguments)
{
    return inverseTrigonometric(function, arguments, QuantityMath::arccos);
}

Quantity functionArctan(FunctionCall *function, const QList<Quantity> &arguments)
{
    return inverseTrigonometric(function, arguments, QuantityMath::arctan);
}

// The angle of the point (x, y): abscissa first.
Quantity functionArctan2(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return angleResult(function,
                       QuantityMath::arctan2(arguments.at(0), arguments.at(1), function->engine()));
}

Quantity functionSinh(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::sinh);
}

Quantity functionCosh(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::cosh);
}

Quantity functionTanh(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::tanh);
}

Quantity functionArsinh(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::arsinh);
}

Quantity functionArcosh(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::arcosh);
}

Quantity functionArtanh(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::artanh);
}

// ---- exponential and logarithmic ----------------------------------------------

Quantity functionExp(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::exp);
}

Quantity functionLn(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::ln);
}

Quantity functionLog10(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::lg);
}

Quantity functionLog2(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::lb);
}

// Base first, then x.
Quantity functionLog(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardBinary(function, arguments, QuantityMath::log);
}

// ---- special functions -------------------------------------------------------------

Quantity functionErf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::erf);
}

Quantity functionErfc(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::erfc);
}

Quantity functionGamma(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::gamma);
}

// ln |gamma(x)| of a real x only.
Quantity functionLngamma(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    if (!arguments.at(0).isReal())
        return domainFailure(function);
    return QuantityMath::lngamma(arguments.at(0), function->engine());
}

// ---- angle conversion ------------------------------------------------------------

Quantity functionDegrees(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::radiansToDegrees);
}

Quantity functionGradians(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::radiansToGradians);
}

Quantity functionRadians(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forwardUnary(function, arguments, QuantityMath::degreesToRadians);
}

// x / 2 pi with the quantity division: a dimension is kept, not refused.
Quantity functionTurns(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return arguments.at(0).dividedBy(fullCircle(), function->engine());
}
