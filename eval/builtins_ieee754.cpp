// IEEE-754 binary floating-point built-ins: encode a value into the bit
// pattern of a binary interchange format, decode a pattern into its exact
// value, round a value to a format, and the residual of that rounding. The
// encoding rules live in QuantityMath::encodeIeee754 and decodeIeee754;
// these bodies fix the widths of the four standard formats and compose them.
#include "builtins.h"

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

// Exponent and stored significand widths of a standard format.
struct Ieee754Format {
    int32_t exponentBits;
    int32_t significandBits;
};

constexpr Ieee754Format halfFormat{5, 10};
constexpr Ieee754Format singleFormat{8, 23};
constexpr Ieee754Format doubleFormat{11, 52};
constexpr Ieee754Format quadFormat{15, 112};

Quantity decodeIn(FunctionCall *function, const QList<Quantity> &arguments, Ieee754Format f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return QuantityMath::decodeIeee754(arguments.at(0), Quantity(f.exponentBits),
                                       Quantity(f.significandBits), function->engine());
}

Quantity encodeIn(FunctionCall *function, const QList<Quantity> &arguments, Ieee754Format f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return QuantityMath::encodeIeee754(arguments.at(0), Quantity(f.exponentBits), Quantity(f.significandBits));
}

// x rounded to the nearest value of the format (ties to even), exactly. When
// encoding fails (a dimensioned, complex or NaN x) its NaN is the result
// unchanged, so that the caller sees why x was refused; decoding that NaN
// would only report a NaN argument.
Quantity ieee754Residual(const QList<Quantity> &arguments, Ieee754Format f,
                         const EngineContext &engine)
{
    Q_ASSERT(!arguments.isEmpty());
    const Quantity e(f.exponentBits);
    const Quantity s(f.significandBits);
    const Quantity pattern = QuantityMath::encodeIeee754(arguments.at(0), e, s);
    if (pattern.isNan())
        return pattern;
    return QuantityMath::decodeIeee754(pattern, e, s, engine);
}

Quantity roundIn(FunctionCall *function, const QList<Quantity> &arguments, Ieee754Format f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return ieee754Residual(arguments, f, function->engine());
}

// x minus its rounded value: zero exactly when x is a value of the format.
Quantity residualIn(FunctionCall *function, const QList<Quantity> &arguments, Ieee754Format f)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    const Quantity rounded = ieee754Residual(arguments, f, function->engine());
    if (rounded.isNan())
        return rounded;
    return arguments.at(0).minus(rounded, function->engine());
}

} // namespace

Quantity functionIeee754Decode(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() == 3)
        return QuantityMath::decodeIeee754(arguments.at(0), arguments.at(1), arguments.at(2),
                                           function->engine());
    if (arguments.size() == 4)
        return QuantityMath::decodeIeee754(arguments.at(0), arguments.at(1), arguments.at(2),
                                           arguments.at(3), function->engine());
    return wrongArgumentCount(function);
}

Quantity functionIeee754Encode(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() == 3)
        return QuantityMath::encodeIeee754(arguments.at(0), arguments.at(1), arguments.at(2));
    if (arguments.size() == 4)
        return QuantityMath::encodeIeee754(arguments.at(0), arguments.at(1), arguments.at(2), arguments.at(3));
    return wrongArgumentCount(function);
}

Quantity functionIeee754HalfDecode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return decodeIn(function, arguments, halfFormat);
}

Quantity functionIeee754SingleDecode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return decodeIn(function, arguments, singleFormat);
}

Quantity functionIeee754DoubleDecode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return decodeIn(function, arguments, doubleFormat);
}

Quantity functionIeee754QuadDecode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return decodeIn(function, arguments, quadFormat);
}

Quantity functionIeee754HalfEncode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return encodeIn(function, arguments, halfFormat);
}

Quantity functionIeee754SingleEncode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return encodeIn(function, arguments, singleFormat);
}

Quantity functionIeee754DoubleEncode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return encodeIn(function, arguments, doubleFormat);
}

Quantity functionIeee754QuadEncode(FunctionCall *function, const QList<Quantity> &arguments)
{
    return encodeIn(function, arguments, quadFormat);
}

Quantity functionIeee754RoundHalf(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundIn(function, arguments, halfFormat);
}

Quantity functionIeee754RoundFloat(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundIn(function, arguments, singleFormat);
}

Quantity functionIeee754RoundDouble(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundIn(function, arguments, doubleFormat);
}

Quantity functionIeee754RoundQuad(FunctionCall *function, const QList<Quantity> &arguments)
{
    return roundIn(function, arguments, quadFormat);
}

Quantity functionIeee754HalfResidual(FunctionCall *function, const QList<Quantity> &arguments)
{
    return residualIn(function, arguments, halfFormat);
}

Quantity functionIeee754FloatResidual(FunctionCall *function, const QList<Quantity> &arguments)
{
    return residualIn(function, arguments, singleFormat);
}

Quantity functionIeee754DoubleResidual(FunctionCall *function, const QList<Quantity> &arguments)
{
    return residualIn(function, arguments, doubleFormat);
}

Quantity functionIeee754QuadResidual(FunctionCall *function, const QList<Quantity> &arguments)
{
    return residualIn(function, arguments, quadFormat);
}
