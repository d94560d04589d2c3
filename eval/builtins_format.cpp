// Base-conversion and number-formatting built-ins.
//
// Except numval, none of them changes a value: each returns a copy of its
// argument whose format says how it is to be written (base, notation,
// precision, padding or a forced exponent). Formats merge left to right, a
// field set on the left winning; the argument's own format comes last and
// only fills what the function leaves unset. Results of the unpadded
// functions carry no complex form, so one the argument had is dropped.
#include "builtins.h"

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "realmath.h"

using namespace BuiltinHelpers;

namespace {

// The most bits a padded conversion may ask for: the result formatter's own
// limit on padding.
constexpr int32_t maximumPaddedBits = 65536;

// x with the real fields of format merged over x's own, complex form unset.
Quantity withRealFormat(const Quantity &x, const RealNumber::Format &format)
{
    Quantity result = x;
    const RealNumber::Format merged = format + x.getFormat();
    result.setFormat(Quantity::Format(merged));
    return result;
}

Quantity reformat(FunctionCall *function, const QList<Quantity> &arguments,
                  const RealNumber::Format &format)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return withRealFormat(arguments.at(0), format);
}

// binpad, octpad, hexpad: n padded to whole bytes or to the given bits.
Quantity paddedBaseText(FunctionCall *function, const QList<Quantity> &arguments,
                        const RealNumber::Format &baseFormat)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return wrongArgumentCount(function);
    const Quantity &n = arguments.at(0);
    if (!n.isInteger())
        return domainFailure(function);
    RealNumber::Format padding = RealNumber::Format::PaddedToBytes();
    if (arguments.size() == 2) {
        const Quantity &bits = arguments.at(1);
        if (!bits.isInteger())
            return domainFailure(function);
        const int32_t count = bits.numericValue().toInt();
        if (count <= 0 || count > maximumPaddedBits)
            return domainFailure(function);
        padding = RealNumber::Format::PaddedBits(count);
    }
    Quantity result = n;
    result.setFormat(Quantity::Format(baseFormat + padding) + n.getFormat());
    return result;
}

// The exponent that eng is asked to show: 0, a power of ten 10^k or the
// integer k itself, k a multiple of 3. False for anything else.
bool smallIntegerArgument(const Quantity &q, const EngineContext &engine, int *k)
{
    Q_ASSERT(k);
    if (!q.isReal() || !q.isDimensionless())
        return false;
    const RealNumber v = q.numericValue().re;
    if (v.isZero()) {
        *k = 0;
        return true;
    }
    if (v.isPositive()) {
        const QString text =
            RealMath::format(v,
                             RealNumber::Format::Scientific() + RealNumber::Format::Decimal() +
                                 RealNumber::Format::Precision(-1),
                             engine);
        const qsizetype e = text.indexOf(QLatin1Char('e'));
        if (e > 0 && text.left(e) == QLatin1String("1")) {
            bool ok = false;
            const int exponent = text.mid(e + 1).toInt(&ok, 10);
            if (ok && exponent % 3 == 0) {
                *k = exponent;
                return true;
            }
        }
    }
    if (q.isInteger() && RealNumber(INT32_MIN) <= v && v <= RealNumber(INT32_MAX)) {
        const int32_t value = v.toInt();
        if (value % 3 == 0) {
            *k = value;
            return true;
        }
    }
    return false;
}

} // namespace

// ---- base conversion ---------------------------------------------------------------

Quantity functionBin(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments, RealNumber::Format::Fixed() + RealNumber::Format::Binary());
}

Quantity functionOct(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments, RealNumber::Format::Fixed() + RealNumber::Format::Octal());
}

Quantity functionHex(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments, RealNumber::Format::Fixed() + RealNumber::Format::Hexadecimal());
}

Quantity functionDec(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments, RealNumber::Format::Decimal());
}

Quantity functionBinpad(FunctionCall *function, const QList<Quantity> &arguments)
{
    return paddedBaseText(function, arguments, RealNumber::Format::Fixed() + RealNumber::Format::Binary());
}

Quantity functionOctpad(FunctionCall *function, const QList<Quantity> &arguments)
{
    return paddedBaseText(function, arguments, RealNumber::Format::Fixed() + RealNumber::Format::Octal());
}

Quantity functionHexpad(FunctionCall *function, const QList<Quantity> &arguments)
{
    return paddedBaseText(function, arguments, RealNumber::Format::Fixed() + RealNumber::Format::Hexadecimal());
}

// ---- number formatting ---------------------------------------------------------------

Quantity functionSci(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments, RealNumber::Format::Scientific() + RealNumber::Format::Decimal());
}

Quantity functionDms(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments, RealNumber::Format::Sexagesimal() + RealNumber::Format::Decimal());
}

// Rational display: precision -999.
Quantity functionRat(FunctionCall *function, const QList<Quantity> &arguments)
{
    return reformat(function, arguments,
                    RealNumber::Format::Decimal() + RealNumber::Format::General()
                        + RealNumber::Format::Precision(-999));
}

// Engineering notation, optionally with the exponent forced to k where x's
// format forces none.
Quantity functionEng(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return wrongArgumentCount(function);
    const Quantity &x = arguments.at(0);
    RealNumber::Format format =
        RealNumber::Format::Engineering() + RealNumber::Format::Decimal() + RealNumber::Format(x.getFormat());
    if (arguments.size() == 2) {
        int k = 0;
        if (!smallIntegerArgument(arguments.at(1), function->engine(), &k))
            return domainFailure(function);
        format = format + RealNumber::Format::ForcedExponent(k);
    }
    Quantity result = x;
    result.setFormat(Quantity::Format(format));
    return result;
}

// The bare number: as shown in the display unit when there is one, else in
// base units; no dimension, unit or format.
Quantity functionNumval(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    const Quantity &x = arguments.at(0);
    if (x.hasUnit() && !x.unitName().isEmpty())
        return Quantity(x.numericValue() / x.unit());
    return Quantity(x.numericValue());
}
