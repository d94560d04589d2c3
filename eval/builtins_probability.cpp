// Combinatorics and probability built-ins: binomial coefficients,
// arrangements, and the binomial, hypergeometric and Poisson distributions.
//
// Each body checks the argument count and hands the arguments, in the order
// typed, to one quantity function. Parameters outside a distribution's domain
// (a probability above 1, more hits than items, a negative mean, a non-integer
// count) come back from the number engine as a NaN without a code, with its
// invalid-parameter code or blaming an intermediate NaN; they are reported as
// the domain error NumberErrorOutOfDomain, like every other argument outside a
// function's domain. A NaN argument passes its own code on.
#include "builtins.h"

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

// A failed distribution result as the function reports it: when no argument
// was NaN, a NaN without a cause, one that blames a NaN operand, or the
// engine's parameter codes all mean parameters outside the domain.
Quantity distributionResult(const QList<Quantity> &arguments, const Quantity &result)
{
    if (!result.isNan())
        return result;
    for (const Quantity &a : arguments)
        if (a.isNan())
            return result;
    switch (result.error()) {
    case NoNumberError:
    case NumberErrorNanOperand:
    case NumberErrorInvalidPrecision:
    case NumberErrorInvalidParam:
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    default:
        return result;
    }
}

Quantity forward1(FunctionCall *function, const QList<Quantity> &arguments,
                  Quantity (*f)(const Quantity &, const EngineContext &))
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return distributionResult(arguments, f(arguments.at(0), function->engine()));
}

Quantity forward2(FunctionCall *function, const QList<Quantity> &arguments,
                  Quantity (*f)(const Quantity &, const Quantity &, const EngineContext &))
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return distributionResult(arguments, f(arguments.at(0), arguments.at(1), function->engine()));
}

Quantity forward3(FunctionCall *function, const QList<Quantity> &arguments,
                  Quantity (*f)(const Quantity &, const Quantity &, const Quantity &,
                                const EngineContext &))
{
    if (arguments.size() != 3)
        return wrongArgumentCount(function);
    return distributionResult(
        arguments, f(arguments.at(0), arguments.at(1), arguments.at(2), function->engine()));
}

Quantity forward4(FunctionCall *function, const QList<Quantity> &arguments,
                  Quantity (*f)(const Quantity &, const Quantity &, const Quantity &,
                                const Quantity &, const EngineContext &))
{
    if (arguments.size() != 4)
        return wrongArgumentCount(function);
    return distributionResult(arguments, f(arguments.at(0), arguments.at(1), arguments.at(2),
                                           arguments.at(3), function->engine()));
}

} // namespace

Quantity functionNcr(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward2(function, arguments, QuantityMath::ncr);
}

Quantity functionNpr(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward2(function, arguments, QuantityMath::npr);
}

Quantity functionBinompmf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward3(function, arguments, QuantityMath::binomialPmf);
}

Quantity functionBinomcdf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward3(function, arguments, QuantityMath::binomialCdf);
}

Quantity functionBinommean(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward2(function, arguments, QuantityMath::binomialMean);
}

Quantity functionBinomvar(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward2(function, arguments, QuantityMath::binomialVariance);
}

Quantity functionHyperpmf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward4(function, arguments, QuantityMath::hypergeometricPmf);
}

Quantity functionHypercdf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward4(function, arguments, QuantityMath::hypergeometricCdf);
}

Quantity functionHypermean(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward3(function, arguments, QuantityMath::hypergeometricMean);
}

Quantity functionHypervar(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward3(function, arguments, QuantityMath::hypergeometricVariance);
}

Quantity functionPoipmf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward2(function, arguments, QuantityMath::poissonPmf);
}

Quantity functionPoicdf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward2(function, arguments, QuantityMath::poissonCdf);
}

// Also the body of poivar: a Poisson distribution's variance is its mean.
Quantity functionPoimean(FunctionCall *function, const QList<Quantity> &arguments)
{
    return forward1(function, arguments, QuantityMath::poissonMean);
}
