// Steps shared by the built-in bodies.
#include "builtinhelpers.h"

#include "complexnumber.h"
#include "functionrepo.h"
#include "quantitymath.h"
#include "units.h"

namespace BuiltinHelpers {

Quantity wrongArgumentCount(Function *function)
{
    Q_ASSERT(function);
    function->setError(NumberErrorWrongArgCount);
    return Quantity(ComplexNumber::nan(NumberErrorWrongArgCount));
}

Quantity domainFailure(Function *function)
{
    Q_ASSERT(function);
    function->setError(NumberErrorOutOfDomain);
    return Quantity::nanWithError(NoNumberError);
}

char angleMode(const Function *function)
{
    Q_ASSERT(function);
    return function->context().angleMode;
}

Quantity fullCircle()
{
    return Quantity(2) * QuantityMath::pi();
}

bool angleArgument(const Function *function, Quantity *theta)
{
    Q_ASSERT(theta);
    if (Units::angleValue(theta))
        return true;
    switch (angleMode(function)) {
    case 'd':
        if (!theta->isReal())
            return false;
        *theta = QuantityMath::degreesToRadians(*theta);
        return true;
    case 'g':
        if (!theta->isReal())
            return false;
        *theta = QuantityMath::gradiansToRadians(*theta);
        return true;
    case 't':
    case 'v':
        if (!theta->isReal())
            return false;
        *theta = *theta * fullCircle();
        return true;
    default:
        return true;
    }
}

Quantity angleResult(const Function *function, const Quantity &radians)
{
    switch (angleMode(function)) {
    case 'd':
        return QuantityMath::radiansToDegrees(radians);
    case 'g':
        return QuantityMath::radiansToGradians(radians);
    case 't':
    case 'v':
        return radians / fullCircle();
    default:
        return radians;
    }
}

} // namespace BuiltinHelpers
