// Complex-number built-ins: the parts of a complex value, its conjugate and
// phase, and the five functions that only choose the complex form in which a
// value is shown. None of them checks the dimension of its argument.
#include "builtins.h"

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

// x shown in the given complex form: the form merged over x's own format, so
// every other field x's format set stays.
Quantity withComplexForm(FunctionCall *function, const QList<Quantity> &arguments,
                         const ComplexNumber::Format &form)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    Quantity result = arguments.at(0);
    result.setFormat(Quantity::Format(form) + result.getFormat());
    return result;
}

} // namespace

Quantity functionReal(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return QuantityMath::real(arguments.at(0));
}

Quantity functionImag(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return QuantityMath::imag(arguments.at(0));
}

Quantity functionConj(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return QuantityMath::conj(arguments.at(0), function->engine());
}

// The argument of x's value in the current angle unit.
Quantity functionPhase(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 1)
        return wrongArgumentCount(function);
    return angleResult(function, QuantityMath::phase(arguments.at(0)));
}

Quantity functionRectform(FunctionCall *function, const QList<Quantity> &arguments)
{
    return withComplexForm(function, arguments, ComplexNumber::Format::Cartesian());
}

Quantity functionExpform(FunctionCall *function, const QList<Quantity> &arguments)
{
    return withComplexForm(function, arguments, ComplexNumber::Format::Exponential());
}

Quantity functionTrigform(FunctionCall *function, const QList<Quantity> &arguments)
{
    return withComplexForm(function, arguments, ComplexNumber::Format::Trigonometric());
}

Quantity functionCisform(FunctionCall *function, const QList<Quantity> &arguments)
{
    return withComplexForm(function, arguments, ComplexNumber::Format::Cis());
}

Quantity functionPhasorform(FunctionCall *function, const QList<Quantity> &arguments)
{
    return withComplexForm(function, arguments, ComplexNumber::Format::Phasor());
}
