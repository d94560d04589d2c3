// Steps shared by the built-in bodies.
#include "builtinhelpers.h"

#include "complexnumber.h"
#include "functionrepo.h"
#include "quantitymath.h"
#include "units.h"

namespace BuiltinHelpers {

// Gives the built-in bodies common ways to fail and to pass between the current angle unit and
// radians. The mode is read through the running call; angleArgument belongs before a computation
// in radians and angleResult after one. Their switches mirror each other, so a new mode letter
// needs a case in both.
Quantity wrongArgumentCount(FunctionCall *function)
{
    Q_ASSERT(function);
    function->setError(NumberErrorWrongArgCount);
    return Quantity(ComplexNumber::nan(NumberErrorWrongArgCount));
}

Quantity domainFailure(FunctionCall *function)
{
    Q_ASSERT(function);
    function->setError(NumberErrorOutOfDomain);
    return Quantity::nanWithError(NoNumberError);
}

char angleMode(const FunctionCall *function)
{
    Q_ASSERT(function);
    return function->context().angleMode;
}

Quantity fullCircle()
{
    // Scaled by a plain number: no display unit to name.
    return QuantityMath::pi() * 2;
}

bool angleArgument(const FunctionCall *function, Quantity *theta)
{
    Q_ASSERT(function && theta);
    const EngineContext &engine = function->engine();
    // The unit comes first, so an angle with its own unit is not scaled again by the mode.
    if (Units::angleValue(theta, engine))
        return true;
    switch (angleMode(function)) {
    case 'd':
        if (!theta->isReal())
            return false;
        *theta = QuantityMath::degreesToRadians(*theta, engine);
        return true;
    case 'g':
        if (!theta->isReal())
            return false;
        *theta = QuantityMath::gradiansToRadians(*theta, engine);
        return true;
    case 't':
    case 'v':
        // A quarter turn, 0.25, becomes 0.25 · 2 · pi = pi / 2.
        if (!theta->isReal())
            return false;
        *theta = theta->times(fullCircle(), engine);
        return true;
    // Radians need no scaling, so a complex argument is accepted here.
    default:
        return true;
    }
}

Quantity angleResult(const FunctionCall *function, const Quantity &radians)
{
    Q_ASSERT(function);
    const EngineContext &engine = function->engine();
    switch (angleMode(function)) {
    case 'd':
        return QuantityMath::radiansToDegrees(radians, engine);
    case 'g':
        return QuantityMath::radiansToGradians(radians, engine);
    case 't':
    case 'v':
        // The inverse of the step in angleArgument: pi / 2 gives 0.25.
        return radians.dividedBy(fullCircle(), engine);
    default:
        return radians;
    }
}

} // namespace BuiltinHelpers
