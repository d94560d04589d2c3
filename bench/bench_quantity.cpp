// Speed of quantity arithmetic with dimensions and display units (sum, product
// and quotient as the evaluator forms them from unit names), beside the bare
// ComplexNumber operation on the same values, and the lookup of a prefixed
// unit name in the unit catalogue.
#include <benchmark/benchmark.h>

#include "complexnumber.h"
#include "displayunit.h"
#include "quantity.h"
#include "units.h"

#include <QString>

namespace {

// The engine context of the evaluator's arithmetic: the default letters.
const EngineContext engine;

// number times the value of a unit name, as the evaluator builds "5 m".
Quantity valueIn(int number, const char *unitName)
{
    Quantity unit;
    const bool found = Units::resolveUnit(QString::fromUtf8(unitName), engine, &unit);
    Q_ASSERT(found);
    (void)found;
    return Quantity(number).times(unit, engine);
}

enum class Op { Add, Multiply, Divide };

Quantity apply(Op op, const Quantity &a, const Quantity &b)
{
    switch (op) {
    case Op::Add: return a.plus(b, engine);
    case Op::Multiply: return a.times(b, engine);
    case Op::Divide: return a.dividedBy(b, engine);
    }
    return a;
}

ComplexNumber apply(Op op, const ComplexNumber &a, const ComplexNumber &b)
{
    switch (op) {
    case Op::Add: return a + b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
    }
    return a;
}

// The quantity operation on a number a of unit ua and b of unit ub.
void BM_Quantity(benchmark::State &state, Op op, int a, const char *ua, int b, const char *ub)
{
    const Quantity x = valueIn(a, ua);
    const Quantity y = valueIn(b, ub);
    for (auto _ : state) {
        Quantity r = apply(op, x, y);
        benchmark::DoNotOptimize(r);
    }
}

// The same operation on the bare values in base units.
void BM_Complex(benchmark::State &state, Op op, int a, const char *ua, int b, const char *ub)
{
    const ComplexNumber x = valueIn(a, ua).numericValue();
    const ComplexNumber y = valueIn(b, ub).numericValue();
    for (auto _ : state) {
        ComplexNumber r = apply(op, x, y);
        benchmark::DoNotOptimize(r);
    }
}

BENCHMARK_CAPTURE(BM_Complex, Add_5m_3ft, Op::Add, 5, "m", 3, "ft");
BENCHMARK_CAPTURE(BM_Quantity, Add_5m_3ft, Op::Add, 5, "m", 3, "ft");
BENCHMARK_CAPTURE(BM_Complex, Multiply_5m_3s, Op::Multiply, 5, "m", 3, "s");
BENCHMARK_CAPTURE(BM_Quantity, Multiply_5m_3s, Op::Multiply, 5, "m", 3, "s");
BENCHMARK_CAPTURE(BM_Complex, Divide_10km_2h, Op::Divide, 10, "km", 2, "h");
BENCHMARK_CAPTURE(BM_Quantity, Divide_10km_2h, Op::Divide, 10, "km", 2, "h");

// The catalogue's display-unit search that a sum of two displayed lengths
// runs once (on the sum without its display unit).
void BM_FindDisplayUnit(benchmark::State &state)
{
    Quantity sum = valueIn(5, "m").plus(valueIn(3, "ft"), engine);
    sum.stripUnits();
    for (auto _ : state) {
        Quantity copy = sum;
        Units::findDisplayUnit(copy, engine);
        benchmark::DoNotOptimize(copy);
    }
}

BENCHMARK(BM_FindDisplayUnit);

// A prefixed unit name looked up in the name registry, and resolved as the
// evaluator does (with the display-unit rules).
void BM_FindUnit(benchmark::State &state, const char *name)
{
    const QString text = QString::fromUtf8(name);
    Quantity out;
    Units::findUnit(text, &out); // builds the registry before timing
    for (auto _ : state) {
        bool found = Units::findUnit(text, &out);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(out);
    }
}

void BM_FindUnitName(benchmark::State &state, const char *name)
{
    const QString text = QString::fromUtf8(name);
    Units::findUnit(text);
    for (auto _ : state) {
        bool found = Units::findUnit(text);
        benchmark::DoNotOptimize(found);
    }
}

void BM_ResolveUnit(benchmark::State &state, const char *name)
{
    const QString text = QString::fromUtf8(name);
    Quantity out;
    Units::resolveUnit(text, engine, &out);
    for (auto _ : state) {
        bool found = Units::resolveUnit(text, engine, &out);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK_CAPTURE(BM_FindUnitName, km, "km");
BENCHMARK_CAPTURE(BM_FindUnit, km, "km");
BENCHMARK_CAPTURE(BM_FindUnit, microsecond, "\u00B5s");
BENCHMARK_CAPTURE(BM_ResolveUnit, km, "km");

} // namespace

BENCHMARK_MAIN();
