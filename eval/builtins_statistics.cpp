// Statistics and aggregation built-ins.
//
// Most of them work on "the values": the elements of a single list or matrix
// argument (row by row), or else the arguments themselves. Sums start from the
// first value, not from 0, so that the values' dimension and display unit
// survive; integer constants enter as plain Quantity values. Everything is
// computed with the Quantity operators, whose codes
// (NumberErrorDimensionMismatch for values that cannot be added,
// NumberErrorDimensionless, NumberErrorZeroDivide ...) reach the caller
// through the result.
#include "builtins.h"

#include <algorithm>

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"
#include "realmath.h"

using namespace BuiltinHelpers;

namespace {

// The elements of a single array argument, else the arguments.
QList<Quantity> valuesOf(const QList<Quantity> &arguments)
{
    if (arguments.size() == 1 && arguments.first().isArray())
        return arguments.first().elements();
    return arguments;
}

// Count rule A: no values, or fewer than two scalar arguments, is refused.
bool meetsRuleA(const QList<Quantity> &arguments, const QList<Quantity> &values)
{
    if (values.isEmpty())
        return false;
    return arguments.first().isArray() || values.size() >= 2;
}

// ((x1 + x2) + x3) + ... in order; the first failure ends the sum, so its
// code is the one reported.
Quantity sumOf(const QList<Quantity> &values, const EngineContext &engine)
{
    Q_ASSERT(!values.isEmpty());
    Quantity sum = values.first();
    for (qsizetype k = 1; k < values.size() && !sum.isNan(); ++k)
        sum.accumulate(values.at(k), engine);
    return sum;
}

Quantity meanOf(const QList<Quantity> &values, const EngineContext &engine)
{
    return sumOf(values, engine).dividedBy(Quantity(int32_t(values.size())), engine);
}

// The checks of the order statistics: every value real
// (NumberErrorOutOfDomain, written into the function) and of the first value's
// dimension (a NaN carrying NumberErrorDimensionless). True when all pass;
// otherwise *failure holds the result.
bool comparableValues(FunctionCall *function, const QList<Quantity> &values, Quantity *failure)
{
    Q_ASSERT(!values.isEmpty());
    const Quantity::Dimension dimension = values.first().getDimension();
    for (const Quantity &v : values) {
        if (!v.isReal()) {
            *failure = domainFailure(function);
            return false;
        }
        if (v.getDimension() != dimension) {
            *failure = Quantity::nanWithError(NumberErrorDimensionless);
            return false;
        }
    }
    return true;
}

// The median after the checks above: the middle element, or the mean of the
// two middle elements.
Quantity medianOf(FunctionCall *function, const QList<Quantity> &values)
{
    Quantity failure;
    if (!comparableValues(function, values, &failure))
        return failure;
    QList<Quantity> sorted = values;
    std::sort(sorted.begin(), sorted.end(),
              [](const Quantity &a, const Quantity &b) { return a < b; });
    const qsizetype n = sorted.size();
    if (n % 2 == 1)
        return sorted.at((n - 1) / 2);
    const EngineContext &engine = function->engine();
    return sorted.at(n / 2 - 1).plus(sorted.at(n / 2), engine).dividedBy(Quantity(2), engine);
}

// The variance with divisor n - sample; the square of the distance from the
// mean counts for complex values.
Quantity varianceOfList(FunctionCall *function, const QList<Quantity> &arguments, int sample)
{
    const QList<Quantity> values = valuesOf(arguments);
    const qsizetype divisor = values.size() - sample;
    if (divisor <= 0)
        return wrongArgumentCount(function);
    const EngineContext &engine = function->engine();
    const Quantity mean = meanOf(values, engine);
    if (mean.isNan())
        return mean;
    Quantity sum;
    for (qsizetype k = 0; k < values.size(); ++k) {
        const Quantity d = values.at(k).minus(mean, engine);
        const Quantity re = QuantityMath::real(d);
        const Quantity im = QuantityMath::imag(d);
        const Quantity term = re.times(re, engine).plus(im.times(im, engine), engine);
        if (k == 0)
            sum = term;
        else
            sum.accumulate(term, engine);
        if (sum.isNan())
            return sum;
    }
    return sum.dividedBy(Quantity(int32_t(divisor)), engine);
}

Quantity standardDeviation(FunctionCall *function, const QList<Quantity> &arguments, int sample)
{
    const Quantity variance = varianceOfList(function, arguments, sample);
    if (variance.isNan())
        return variance;
    return QuantityMath::sqrt(variance, function->engine());
}

// The largest (or smallest) value; ties keep the earliest.
Quantity extremum(FunctionCall *function, const QList<Quantity> &arguments, bool largest)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    Quantity failure;
    if (!comparableValues(function, values, &failure))
        return failure;
    qsizetype best = 0;
    for (qsizetype k = 1; k < values.size(); ++k) {
        if (largest ? values.at(best) < values.at(k) : values.at(k) < values.at(best))
            best = k;
    }
    return values.at(best);
}

} // namespace

// ---- statistics ------------------------------------------------------------------

// Also the body of mean.
Quantity functionAverage(FunctionCall *function, const QList<Quantity> &arguments)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    return meanOf(values, function->engine());
}

Quantity functionMean(FunctionCall *function, const QList<Quantity> &arguments)
{
    return functionAverage(function, arguments);
}

// Mean absolute deviation from the mean.
Quantity functionAbsdev(FunctionCall *function, const QList<Quantity> &arguments)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    const EngineContext &engine = function->engine();
    const Quantity mean = meanOf(values, engine);
    if (mean.isNan())
        return mean;
    Quantity sum = QuantityMath::abs(values.first().minus(mean, engine), engine);
    for (qsizetype k = 1; k < values.size() && !sum.isNan(); ++k)
        sum.accumulate(QuantityMath::abs(values.at(k).minus(mean, engine), engine), engine);
    return sum.dividedBy(Quantity(int32_t(values.size())), engine);
}

Quantity functionGeomean(FunctionCall *function, const QList<Quantity> &arguments)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    const EngineContext &engine = function->engine();
    Quantity product(1);
    for (qsizetype k = 0; k < values.size() && !product.isNan(); ++k)
        product = product.times(values.at(k), engine);
    if (product.isNan())
        return product;
    if (product <= Quantity(0)) {
        function->setError(NumberErrorOutOfDomain);
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    }
    const qsizetype n = values.size();
    if (n == 1)
        return product;
    if (n == 2)
        return QuantityMath::sqrt(product, engine);
    return QuantityMath::raise(product, Quantity(1).dividedBy(Quantity(int32_t(n)), engine),
                               engine);
}

Quantity functionMedian(FunctionCall *function, const QList<Quantity> &arguments)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    return medianOf(function, values);
}

// Median absolute deviation from the median.
Quantity functionMad(FunctionCall *function, const QList<Quantity> &arguments)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    const Quantity median = medianOf(function, values);
    if (median.isNan())
        return median;
    QList<Quantity> deviations;
    deviations.reserve(values.size());
    const EngineContext &engine = function->engine();
    for (const Quantity &v : values)
        deviations.append(QuantityMath::abs(v.minus(median, engine), engine));
    return medianOf(function, deviations);
}

Quantity functionVarp(FunctionCall *function, const QList<Quantity> &arguments)
{
    return varianceOfList(function, arguments, 0);
}

Quantity functionVars(FunctionCall *function, const QList<Quantity> &arguments)
{
    return varianceOfList(function, arguments, 1);
}

Quantity functionStdevp(FunctionCall *function, const QList<Quantity> &arguments)
{
    return standardDeviation(function, arguments, 0);
}

Quantity functionStdevs(FunctionCall *function, const QList<Quantity> &arguments)
{
    return standardDeviation(function, arguments, 1);
}

// ---- aggregation -----------------------------------------------------------------

Quantity functionMax(FunctionCall *function, const QList<Quantity> &arguments)
{
    return extremum(function, arguments, true);
}

Quantity functionMin(FunctionCall *function, const QList<Quantity> &arguments)
{
    return extremum(function, arguments, false);
}

Quantity functionSum(FunctionCall *function, const QList<Quantity> &arguments)
{
    const QList<Quantity> values = valuesOf(arguments);
    if (!meetsRuleA(arguments, values))
        return wrongArgumentCount(function);
    return sumOf(values, function->engine());
}

// ((1 * a1) * a2) * ... of two or more arguments, arrays as the operator
// multiplies them.
Quantity functionProduct(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() < 2)
        return wrongArgumentCount(function);
    Quantity product(1);
    for (qsizetype k = 0; k < arguments.size() && !product.isNan(); ++k)
        product = product.times(arguments.at(k), function->engine());
    return product;
}

Quantity functionCount(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.isEmpty())
        return wrongArgumentCount(function);
    if (arguments.size() == 1 && arguments.first().isArray())
        return Quantity(int32_t(arguments.first().elementCount()));
    return Quantity(int32_t(arguments.size()));
}

Quantity functionList(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.isEmpty())
        return wrongArgumentCount(function);
    return Quantity::fromList(arguments);
}

// The third argument added once for every index from start to end. The
// evaluator computes the sum itself; this body takes the count of terms at
// once instead of looping, so a range of 10^70 indices costs no more than
// one of three.
Quantity functionSummation(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() != 3)
        return wrongArgumentCount(function);
    const Quantity &start = arguments.at(0);
    const Quantity &end = arguments.at(1);
    if (!start.isInteger() || !end.isInteger()) {
        function->setError(NumberErrorOutOfDomain);
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    }
    const RealNumber terms =
        RealMath::abs(end.numericValue().re - start.numericValue().re) + RealNumber(1);
    // One addition to the zero accumulator settles dimension and errors as
    // the repeated addition would; the rest is that term times the count.
    const Quantity once = Quantity(0).plus(arguments.at(2), function->engine());
    if (once.isNan())
        return once;
    return once * terms;
}
