// Integer-arithmetic and bitwise built-ins.
//
// Thin layers over the remainder, integer division and bit operations of
// Quantity, which work on the engine's 256-bit two's-complement integers.
// Added here: argument counts, folding of several arguments, the floored
// remainder of emod, modular exponentiation and the bit count. powmod
// multiplies its residues exactly (products of up to 156 digits) before it
// reduces them, so it stays right for moduli up to the 256-bit range.
#include "builtins.h"

#include "builtinhelpers.h"
#include "dfloat.h"
#include "functionrepo.h"
#include "quantitymath.h"
#include "realmath.h"

using namespace BuiltinHelpers;

namespace {

// The remainder with the sign of the modulo: r = a % m, moved by m when its
// sign differs from m's.
Quantity flooredRemainder(const Quantity &a, const Quantity &m, const EngineContext &engine)
{
    Quantity r = a % m;
    if (!r.isNan() && !r.isZero() && r.isNegative() != m.isNegative())
        r.accumulate(m, engine);
    return r;
}

// The floored remainder of real integers, with m non-zero.
RealNumber flooredRemainder(const RealNumber &a, const RealNumber &m)
{
    RealNumber r = a % m;
    if (!r.isNan() && !r.isZero() && r.isNegative() != m.isNegative())
        r = r + m;
    return r;
}

// (a * b) mod m, floored, for integers a and b below |m| in size: the product
// is formed with all its digits and divided with an integer quotient, so no
// digit is lost whatever the size of m (Knuth, TAOCP vol. 2, 4.3.1).
RealNumber multiplyModulo(const RealNumber &a, const RealNumber &b, const RealNumber &m)
{
    RealNumber product(0);
    RealNumber quotient(0);
    RealNumber remainder(0);
    const bool ok = dfloat_mul(product.number(), a.number(), b.number(), DFLOAT_EXACT)
                    && dfloat_divmod(quotient.number(), remainder.number(), product.number(),
                                     m.number(), DFLOAT_INTQUOT);
    const NumberError code = dfloat_get_error();
    if (!ok)
        return RealNumber::nan(code != NoNumberError ? code : NumberErrorOverflow);
    return flooredRemainder(remainder, m);
}

// Folds the arguments into start with op: two or more arguments. The first
// failure ends the fold, so its code is the one reported.
template <typename Op>
Quantity foldBits(FunctionCall *function, const QList<Quantity> &arguments, const Quantity &start,
                  Op op)
{
    if (arguments.size() < 2)
        return wrongArgumentCount(function);
    Quantity accumulator = start;
    for (const Quantity &a : arguments) {
        accumulator = op(accumulator, a);
        if (accumulator.isNan())
            break;
    }
    return accumulator;
}

// gcd or lcm of two or more plain integers.
Quantity foldIntegers(FunctionCall *function, const QList<Quantity> &arguments,
                      Quantity (*f)(const Quantity &, const Quantity &, const EngineContext &))
{
    if (arguments.size() < 2)
        return wrongArgumentCount(function);
    for (const Quantity &a : arguments)
        if (!a.isInteger())
            return domainFailure(function);
    Quantity accumulator = arguments.first();
    for (qsizetype k = 1; k < arguments.size() && !accumulator.isNan(); ++k)
        accumulator = f(accumulator, arguments.at(k), function->engine());
    return accumulator;
}

} // namespace

// ---- integer arithmetic ------------------------------------------------------------

Quantity functionMod(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return arguments.at(0) % arguments.at(1);
}

Quantity functionEmod(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return flooredRemainder(arguments.at(0), arguments.at(1), function->engine());
}

Quantity functionIdiv(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return QuantityMath::idiv(arguments.at(0), arguments.at(1), function->engine());
}

Quantity functionGcd(FunctionCall *function, const QList<Quantity> &arguments)
{
    return foldIntegers(function, arguments, QuantityMath::gcd);
}

Quantity functionLcm(FunctionCall *function, const QList<Quantity> &arguments)
{
    return foldIntegers(function, arguments, QuantityMath::lcm);
}

// b^e reduced to the range between 0 and m (sign of m), by squaring and
// multiplying (Knuth, TAOCP vol. 2, 4.6.3, algorithm A).
Quantity functionPowmod(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 3)
        return wrongArgumentCount(function);
    for (const Quantity &a : arguments) {
        if (!a.isInteger()) {
            function->setError(NumberErrorNotInteger);
            return Quantity::nanWithError(NumberErrorNotInteger);
        }
    }
    const Quantity &m = arguments.at(2);
    if (m.isZero()) {
        function->setError(NumberErrorZeroDivide);
        return Quantity::nanWithError(NumberErrorZeroDivide);
    }
    if (arguments.at(1).isNegative()) {
        function->setError(NumberErrorOutOfDomain);
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    }

    const RealNumber modulo = m.numericValue().re;
    RealNumber base = flooredRemainder(arguments.at(0).numericValue().re, modulo);
    RealNumber result = flooredRemainder(RealNumber(1), modulo);
    RealNumber e = arguments.at(1).numericValue().re;
    const RealNumber two(2);
    while (!result.isNan() && e.isPositive()) {
        if (!(e % two).isZero())
            result = multiplyModulo(result, base, modulo);
        e = RealMath::idiv(e, two);
        if (e.isPositive())
            base = multiplyModulo(base, base, modulo);
        if (base.isNan())
            result = base;
    }
    return Quantity(result);
}

// ---- bitwise -------------------------------------------------------------------------

Quantity functionAnd(FunctionCall *function, const QList<Quantity> &arguments)
{
    return foldBits(function, arguments, Quantity(-1),
                    [](const Quantity &a, const Quantity &b) { return a & b; });
}

Quantity functionOr(FunctionCall *function, const QList<Quantity> &arguments)
{
    return foldBits(function, arguments, Quantity(0),
                    [](const Quantity &a, const Quantity &b) { return a | b; });
}

Quantity functionXor(FunctionCall *function, const QList<Quantity> &arguments)
{
    return foldBits(function, arguments, Quantity(0),
                    [](const Quantity &a, const Quantity &b) { return a ^ b; });
}

Quantity functionNot(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return ~arguments.at(0);
}

Quantity functionMask(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return QuantityMath::mask(arguments.at(0), arguments.at(1), function->engine());
}

Quantity functionUnmask(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return QuantityMath::signExtend(arguments.at(0), arguments.at(1), function->engine());
}

Quantity functionShl(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return QuantityMath::ashift(arguments.at(0), -arguments.at(1), function->engine());
}

Quantity functionShr(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 2)
        return wrongArgumentCount(function);
    return QuantityMath::ashift(arguments.at(0), arguments.at(1), function->engine());
}

// The one bits among the 256 bits of n (two's complement for negative n).
Quantity functionPopcount(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    const Quantity &n = arguments.at(0);
    int32_t count = 0;
    for (int32_t i = 0; i < 256; ++i) {
        const Quantity t = n & (Quantity(1) << Quantity(i));
        if (t.isNan())
            return t;
        if (!t.isZero())
            ++count;
    }
    return Quantity(count);
}
