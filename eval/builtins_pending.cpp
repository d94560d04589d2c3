// Built-ins whose computations are not part of this library yet: statistics
// and aggregation, random numbers, base conversion and number formatting,
// integer arithmetic and bitwise operations, IEEE-754 values, date and time,
// and linear algebra. They are registered with their names and usages; until
// their bodies exist, a call checks nothing and answers "not defined" (25).
#include "builtins.h"

#include "functionrepo.h"

namespace {

// Gives a body to each built-in name passed to the macro below, with all of them ending in one
// shared helper. A call enters the generated function, which drops its argument list and hands
// only the function pointer to the helper. The helper records the error on that object and returns
// a NaN built from the same code. Nothing is kept here between calls, and the helper has to stand
// above the expansions because their bodies name it.
Quantity notYetDefined(Function *function)
{
    // The pointer is dereferenced without a test, so it must not be null. The code set here and
    // the one in the returned NaN have to be changed together, or the object and the result would
    // report different errors.
    function->setError(NumberErrorUndefined);
    return Quantity::nanWithError(NumberErrorUndefined);
}

} // namespace

// Expands to a complete definition with external linkage, so NOT_YET_DEFINED(functionMax) becomes
// Quantity functionMax(Function *, const QList<Quantity> &). The braces close the body, which is
// why the uses take no semicolon. Q_UNUSED keeps the compiler from warning about the ignored
// parameter.
#define NOT_YET_DEFINED(name)                                                  \
    Quantity name(Function *function, const QList<Quantity> &arguments)      \
    {                                                                          \
        Q_UNUSED(arguments);                                                   \
        return notYetDefined(function);                                        \
    }

// A name may be listed only once, since a second expansion would redefine the function. When a
// real body with the same parameter types is added elsewhere, its line here must go, or the
// program has two definitions of one function.
NOT_YET_DEFINED(functionMax)
NOT_YET_DEFINED(functionMin)
NOT_YET_DEFINED(functionProduct)
NOT_YET_DEFINED(functionSum)
NOT_YET_DEFINED(functionSummation)
NOT_YET_DEFINED(functionCount)
NOT_YET_DEFINED(functionList)
NOT_YET_DEFINED(functionBin)
NOT_YET_DEFINED(functionBinpad)
NOT_YET_DEFINED(functionDec)
NOT_YET_DEFINED(functionHex)
NOT_YET_DEFINED(functionHexpad)
NOT_YET_DEFINED(functionOct)
NOT_YET_DEFINED(functionOctpad)
NOT_YET_DEFINED(functionAnd)
NOT_YET_DEFINED(functionMask)
NOT_YET_DEFINED(functionNot)
NOT_YET_DEFINED(functionOr)
NOT_YET_DEFINED(functionPopcount)
NOT_YET_DEFINED(functionShl)
NOT_YET_DEFINED(functionShr)
NOT_YET_DEFINED(functionUnmask)
NOT_YET_DEFINED(functionXor)
NOT_YET_DEFINED(functionDatetime)
NOT_YET_DEFINED(functionEpoch)
NOT_YET_DEFINED(functionIeee754Decode)
NOT_YET_DEFINED(functionIeee754DoubleDecode)
NOT_YET_DEFINED(functionIeee754DoubleEncode)
NOT_YET_DEFINED(functionIeee754DoubleResidual)
NOT_YET_DEFINED(functionIeee754Encode)
NOT_YET_DEFINED(functionIeee754FloatResidual)
NOT_YET_DEFINED(functionIeee754HalfDecode)
NOT_YET_DEFINED(functionIeee754HalfEncode)
NOT_YET_DEFINED(functionIeee754HalfResidual)
NOT_YET_DEFINED(functionIeee754QuadDecode)
NOT_YET_DEFINED(functionIeee754QuadEncode)
NOT_YET_DEFINED(functionIeee754QuadResidual)
NOT_YET_DEFINED(functionIeee754RoundDouble)
NOT_YET_DEFINED(functionIeee754RoundFloat)
NOT_YET_DEFINED(functionIeee754RoundHalf)
NOT_YET_DEFINED(functionIeee754RoundQuad)
NOT_YET_DEFINED(functionIeee754SingleDecode)
NOT_YET_DEFINED(functionIeee754SingleEncode)
NOT_YET_DEFINED(functionEmod)
NOT_YET_DEFINED(functionGcd)
NOT_YET_DEFINED(functionIdiv)
NOT_YET_DEFINED(functionLcm)
NOT_YET_DEFINED(functionMod)
NOT_YET_DEFINED(functionPowmod)
NOT_YET_DEFINED(functionDms)
NOT_YET_DEFINED(functionEng)
NOT_YET_DEFINED(functionRat)
NOT_YET_DEFINED(functionSci)
NOT_YET_DEFINED(functionNumval)
NOT_YET_DEFINED(functionRand)
NOT_YET_DEFINED(functionRandint)
NOT_YET_DEFINED(functionAbsdev)
NOT_YET_DEFINED(functionAverage)
NOT_YET_DEFINED(functionMean)
NOT_YET_DEFINED(functionGeomean)
NOT_YET_DEFINED(functionMad)
NOT_YET_DEFINED(functionMedian)
NOT_YET_DEFINED(functionStdevp)
NOT_YET_DEFINED(functionStdevs)
NOT_YET_DEFINED(functionVarp)
NOT_YET_DEFINED(functionVars)
NOT_YET_DEFINED(functionCols)
NOT_YET_DEFINED(functionCorrp)
NOT_YET_DEFINED(functionCorrs)
NOT_YET_DEFINED(functionCovp)
NOT_YET_DEFINED(functionCovs)
NOT_YET_DEFINED(functionCross)
NOT_YET_DEFINED(functionDet)
NOT_YET_DEFINED(functionDot)
NOT_YET_DEFINED(functionFlatten)
NOT_YET_DEFINED(functionInv)
NOT_YET_DEFINED(functionNorm)
NOT_YET_DEFINED(functionRank)
NOT_YET_DEFINED(functionRows)
NOT_YET_DEFINED(functionShape)
NOT_YET_DEFINED(functionTrace)
NOT_YET_DEFINED(functionTranspose)
