// Chemistry built-ins: molarity, and the registered fallbacks of mass and
// molmass. The evaluator reads the chemical formula of mass and molmass
// itself, so their registered bodies only check the count and refuse.
#include "builtins.h"

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "units.h"
#include "unitvalues.h"

using namespace BuiltinHelpers;

namespace {

// Unit ids of the mole and the litre in the unit table.
constexpr int moleUnitId = 6;
constexpr int litreUnitId = 48;

// q as a multiple of unit: a plain number counts in that unit, a quantity
// must have the unit's dimension. False when it has another dimension.
bool inUnitOf(Quantity *q, const Quantity &unit, const EngineContext &engine)
{
    Q_ASSERT(q);
    if (q->isDimensionless()) {
        *q = q->times(unit, engine);
        return true;
    }
    return q->getDimension() == unit.getDimension();
}

// Writes NumberErrorOutOfDomain and answers a NaN carrying it.
Quantity refuse(FunctionCall *function)
{
    function->setError(NumberErrorOutOfDomain);
    return Quantity::nanWithError(NumberErrorOutOfDomain);
}

} // namespace

// n / V shown in mol/L; plain numbers count as moles and litres.
Quantity functionMolarity(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    const Quantity mole = Units::mole();
    const Quantity litre = Units::litre();
    const EngineContext &engine = function->engine();
    Quantity n = arguments.at(0);
    if (!inUnitOf(&n, mole, engine))
        return refuse(function);
    Quantity volume = arguments.at(1);
    if (!inUnitOf(&volume, litre, engine))
        return refuse(function);
    Quantity result = n.dividedBy(volume, engine);
    if (result.isNan())
        return result;
    result.setDisplayUnit(mole.numericValue() / litre.numericValue(),
                          Units::unitSymbol(moleUnitId) + QLatin1Char('/') + Units::unitSymbol(litreUnitId));
    return result;
}

Quantity functionMass(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return refuse(function);
}

Quantity functionMolmass(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return refuse(function);
}
