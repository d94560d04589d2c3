// Speed of the built-ins a user runs on larger values: det and inv of 10 x 10
// and 30 x 30 matrices, and the statistics functions over a 10,000-element
// list, called through FunctionRepo as the evaluator calls them.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <random>

#include <QByteArray>
#include <QCoreApplication>
#include <QStandardPaths>

#include "evalcontext.h"
#include "functionrepo.h"
#include "quantity.h"
#include "settings.h"

namespace {

// A value with a few digits, as a user types them.
Quantity randomValue(std::mt19937 &generator)
{
    std::uniform_int_distribution<int> digits(-99999, 99999);
    return Quantity(RealNumber(QByteArray::number(digits(generator) / 1000.0, 'f', 3).constData()));
}

Quantity randomMatrix(int n)
{
    std::mt19937 generator(n);
    QList<QList<Quantity>> rows;
    for (int i = 0; i < n; ++i) {
        QList<Quantity> row;
        for (int j = 0; j < n; ++j)
            row.append(randomValue(generator));
        rows.append(row);
    }
    return Quantity::fromRows(rows);
}

Quantity randomList(int n)
{
    std::mt19937 generator(12345);
    QList<Quantity> values;
    for (int i = 0; i < n; ++i)
        values.append(randomValue(generator));
    return Quantity::fromList(values);
}

void BM_Builtin(benchmark::State &state, const char *name, const Quantity &argument)
{
    Function *function = FunctionRepo::instance()->find(QString::fromLatin1(name));
    const QList<Quantity> arguments{argument};
    for (auto _ : state) {
        // Each call under the settings as they are when it is made.
        Quantity r = function->call(arguments, EvalContext::fromSettings(*Settings::instance()));
        benchmark::DoNotOptimize(r);
    }
    if (function->error() != 0)
        state.SkipWithError("the call failed");
}

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const Quantity m10 = randomMatrix(10);
    const Quantity m30 = randomMatrix(30);
    const Quantity list = randomList(10000);
    for (const char *name : {"det", "inv"}) {
        benchmark::RegisterBenchmark((std::string(name) + "/10x10").c_str(), BM_Builtin, name, m10)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(name) + "/30x30").c_str(), BM_Builtin, name, m30)
            ->Unit(benchmark::kMillisecond);
    }
    for (const char *name : {"sum", "average", "median", "mad", "absdev", "varp", "stdevs", "max"})
        benchmark::RegisterBenchmark((std::string(name) + "/10000").c_str(), BM_Builtin, name, list)
            ->Unit(benchmark::kMillisecond);
    return runRegisteredBenchmarks(argc, argv);
}
