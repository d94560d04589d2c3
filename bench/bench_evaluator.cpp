// Evaluation of typed lines through the whole evaluator, as the main window
// does it for every calculation: normalise, set the line, evaluate with
// assignment and ans (scan, compile and run each time).
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardPaths>

#include "evaluator.h"
#include "settings.h"

namespace {

// The evaluator is built on the first call, which comes from a running benchmark and so after main
// has switched the standard paths to test mode. It is never deleted, and all rows share it, so
// variables and ans left by one row are still there for the next.
Evaluator &sessionEvaluator()
{
    static Evaluator *evaluator = [] {
        auto *e = new Evaluator;
        const EvalContext context = EvalContext::fromSettings(*Settings::instance());
        defineBuiltInVariables(*e, context);
        // Later rows depend on these two definitions: hyp(3; 4) * r gives 5 * 2.5 = 12.5.
        for (const char *line : {"hyp(x; y) = sqrt(x^2 + y^2)", "r = 2.5"}) {
            e->setExpression(e->normalizeInput(QString::fromUtf8(line), context));
            e->evaluate(context);
        }
        return e;
    }();
    return *evaluator;
}

void evaluateLine(benchmark::State &state, const char *line)
{
    Evaluator &e = sessionEvaluator();
    const QString typed = QString::fromUtf8(line);
    for (auto _ : state) {
        // Each calculation takes the settings as they are when it starts.
        const EvalContext context = EvalContext::fromSettings(*Settings::instance());
        // Normalising and setting the line stay inside the loop, so that scan and compile are
        // timed on each pass.
        e.setExpression(e.normalizeInput(typed, context));
        Quantity q = e.evaluateAndStoreAns(context);
        benchmark::DoNotOptimize(q);
    }
    // Read once after the loop, so it tells of the last pass; the row keeps its times and carries
    // the error text as its label.
    if (!e.error().isEmpty())
        state.SetLabel(e.error().toStdString());
}

// The parts of one line: normalisation alone, and a compiled line run again.
void normalizeOnly(benchmark::State &state, const char *line)
{
    Evaluator &e = sessionEvaluator();
    const QString typed = QString::fromUtf8(line);
    // Building the context is part of the timed work here too, as in evaluateLine.
    for (auto _ : state)
        benchmark::DoNotOptimize(e.normalizeInput(typed, EvalContext::fromSettings(*Settings::instance())));
}

void runCompiled(benchmark::State &state, const char *line)
{
    Evaluator &e = sessionEvaluator();
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
    e.setExpression(e.normalizeInput(QString::fromUtf8(line), context));
    // This untimed run takes the first evaluation's extra work, the compile, out of the figures.
    e.evaluateWithoutAssignment(context);
    for (auto _ : state) {
        Quantity q = e.evaluateWithoutAssignment(EvalContext::fromSettings(*Settings::instance()));
        benchmark::DoNotOptimize(q);
    }
}

} // namespace

BENCHMARK_CAPTURE(evaluateLine, arithmetic, "2 + 3*4 - 5/8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluateLine, functions, "sqrt(2) * sin(pi/7) + ln(10)^2 - abs(-3)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluateLine, unitConversion, "5 [km] + 3 [mi] in [m]")->Unit(benchmark::kMicrosecond);
// The degree signs must reach fromUtf8 as UTF-8 bytes; -40 is the same reading on both scales.
BENCHMARK_CAPTURE(evaluateLine, temperature, "-40 [\u00B0C] in [\u00B0F]")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluateLine, userFunction, "hyp(3; 4) * r")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluateLine, listStatistic, "average(1; 2; 3; 4; 5; 6; 7; 8)")
    ->Unit(benchmark::kMicrosecond);
// With r = 2.5 this stores x = 7.5 in the shared evaluator.
BENCHMARK_CAPTURE(evaluateLine, assignment, "x = 3 * r ? a note")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(evaluateLine, summation1000, "summation(1; 1000; n^2)")->Unit(benchmark::kMillisecond);
// Same 1000 terms as the row above, but each goes through the user function hyp.
BENCHMARK_CAPTURE(evaluateLine, summation1000UserFunction, "summation(1; 1000; hyp(n; 1))")
    ->Unit(benchmark::kMillisecond);

// These rows repeat lines timed by evaluateLine, so the parts can be set against the whole.
BENCHMARK_CAPTURE(normalizeOnly, unitConversion, "5 [km] + 3 [mi] in [m]")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCompiled, unitConversion, "5 [km] + 3 [mi] in [m]")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(normalizeOnly, functions, "sqrt(2) * sin(pi/7) + ln(10)^2 - abs(-3)")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(runCompiled, functions, "sqrt(2) * sin(pi/7) + ln(10)^2 - abs(-3)")
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // Must precede the first use of Settings, so that paths taken from QStandardPaths lead to test
    // folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
