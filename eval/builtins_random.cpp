// Random-number built-ins: rand, a decimal number in [0, 1) with a chosen
// count of random digits, and randint, an integer from a closed range.
//
// Digits are drawn one at a time from a 64-bit Mersenne Twister and the
// number is read from its decimal text, so a result has exactly the
// requested random decimal digits. Each thread has a generator of its own,
// seeded on its first draw from the platform's random device and the clock.
#include "builtins.h"

#include <cstdint>
#include <random>

#include <QByteArray>
#include <QDateTime>

#include "builtinhelpers.h"
#include "functionrepo.h"
#include "quantitymath.h"

using namespace BuiltinHelpers;

namespace {

// The most digits the engine's scanner reads.
constexpr int32_t maximumRandomDigits = 78;
constexpr int32_t defaultRandomDigits = 16;

std::mt19937_64 &randomEngine()
{
    thread_local std::mt19937_64 engine = [] {
        std::random_device device;
        const quint64 ms = quint64(QDateTime::currentMSecsSinceEpoch());
        std::seed_seq seed{std::uint32_t(device()), std::uint32_t(device()),
                           std::uint32_t(ms & 0xffffffffu), std::uint32_t(ms >> 32)};
        return std::mt19937_64(seed);
    }();
    return engine;
}

// One decimal digit, uniform over 0 to 9: the high word of 10 x for a 64-bit
// draw x, rejecting the draws whose low word falls below 2^64 mod 10 = 6
// (Lemire, "Fast random integer generation in an interval", 2019).
char randomDigit()
{
    for (;;) {
        const unsigned __int128 product = static_cast<unsigned __int128>(randomEngine()()) * 10u;
        if (static_cast<std::uint64_t>(product) >= 6u)
            return char('0' + int(product >> 64));
    }
}

// "0." followed by n random digits, read as a number (0 for n <= 0).
Quantity randomQuantity(int32_t n)
{
    QByteArray text("0.");
    for (int32_t k = 0; k < n; ++k)
        text.append(randomDigit());
    return Quantity(RealNumber(text.constData()));
}

} // namespace

Quantity functionRand(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.size() > 1)
        return wrongArgumentCount(function);
    // The evaluator passes an empty argument as a NaN carrying NumberErrorNanOperand.
    if (arguments.isEmpty() || (arguments.first().isNan() && arguments.first().error() == NumberErrorNanOperand))
        return randomQuantity(defaultRandomDigits);
    const Quantity &digits = arguments.first();
    if (!digits.isInteger() || digits < Quantity(0)) {
        function->setError(NumberErrorOutOfDomain);
        return Quantity::nanWithError(NumberErrorOutOfDomain);
    }
    if (digits > Quantity(maximumRandomDigits)) {
        function->setError(NumberErrorInvalidPrecision);
        return Quantity::nanWithError(NumberErrorInvalidPrecision);
    }
    return randomQuantity(digits.numericValue().toInt());
}

// An integer between the bounds, both included, whatever their order.
Quantity functionRandint(FunctionCall *function, const QList<Quantity> &arguments)
{
    if (arguments.isEmpty() || arguments.size() > 2)
        return wrongArgumentCount(function);
    for (const Quantity &a : arguments) {
        if (!a.isInteger()) {
            function->setError(NumberErrorOutOfDomain);
            return Quantity::nanWithError(NumberErrorOutOfDomain);
        }
    }
    Quantity low;
    Quantity high;
    if (arguments.size() == 2) {
        const Quantity &a = arguments.at(0);
        const Quantity &b = arguments.at(1);
        low = b < a ? b : a;
        high = b < a ? a : b;
    } else if (arguments.first() < Quantity(0)) {
        low = arguments.first();
        high = Quantity(0);
    } else {
        low = Quantity(0);
        high = arguments.first();
    }
    const EngineContext &engine = function->engine();
    const Quantity width = high.minus(low, engine).plus(Quantity(1), engine);
    if (width.isNan())
        return width;
    return low.plus(
        QuantityMath::floor(randomQuantity(maximumRandomDigits).times(width, engine), engine),
        engine);
}
