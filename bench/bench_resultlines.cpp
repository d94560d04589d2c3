// Typed line to every rendered line (expression line and result lines), the
// work done for each keystroke of the preview and for each history entry.
// Aim: under 500 µs per line in a Release build.
#include "benchmain.h"
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardPaths>

#include "evaluator.h"
#include "quantity.h"
#include "resultlines.h"
#include "settings.h"

namespace {

const char *const typicalLines[] = {
    "1+2",
    "sqrt(2)*3",
    "sin(pi/6)",
    "5 [km] + 3 [m]",
    "(3/4) [m]",
    "1:30 + 0:45",
    "2^100",
    "(1+2i)*(3-i)",
    "x = 3",
    "2*x + 3*x",
};

// An evaluator with the built-in variables and x = 3, as in a session.
void prepare(Evaluator &e)
{
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
    defineBuiltInVariables(e, context);
    e.setExpression(QStringLiteral("x = 3"));
    e.evaluateAndStoreAns(context);
}

void renderAll(Evaluator &e, const QString &typed, benchmark::State &state)
{
    // One line, read, evaluated and written under the settings as they are
    // when it is typed.
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
    e.setExpression(e.normalizeInput(typed, context));
    const Quantity result = e.evaluateAndStoreAns(context);
    QStringList lines;
    lines << ResultLineFormatUtils::expressionLine(typed, e.interpretedExpression(), &e, context);
    if (e.error().isEmpty() && !result.isNan())
        lines << ResultLineFormatUtils::resultLines(typed, e.interpretedExpression(), result, &e, false, false,
                                                    context);
    if (lines.size() < 2)
        state.SkipWithError("the line did not evaluate");
    benchmark::DoNotOptimize(lines);
}

void BM_TypedLineToResultLines(benchmark::State &state)
{
    Evaluator e;
    prepare(e);
    const QString typed = QString::fromUtf8(typicalLines[state.range(0)]);
    renderAll(e, typed, state);
    for (auto _ : state)
        renderAll(e, typed, state);
    state.SetLabel(typed.toStdString());
}
BENCHMARK(BM_TypedLineToResultLines)->DenseRange(0, int(std::size(typicalLines)) - 1)->Unit(benchmark::kMicrosecond);

// The evaluation alone, to tell the cost of the lines from that of the value.
void BM_EvaluationOnly(benchmark::State &state)
{
    Evaluator e;
    prepare(e);
    const QString typed = QString::fromUtf8(typicalLines[state.range(0)]);
    for (auto _ : state) {
        const EvalContext context = EvalContext::fromSettings(*Settings::instance());
        e.setExpression(e.normalizeInput(typed, context));
        benchmark::DoNotOptimize(e.evaluateAndStoreAns(context));
    }
    state.SetLabel(typed.toStdString());
}
BENCHMARK(BM_EvaluationOnly)->DenseRange(0, int(std::size(typicalLines)) - 1)->Unit(benchmark::kMicrosecond);

void BM_TypedLineToResultLinesExtraLines(benchmark::State &state)
{
    Settings *settings = Settings::instance();
    const Settings saved = *settings;
    settings->multipleLinesEnabled = true;
    settings->secondaryEnabled = true;
    settings->secondaryType = 'h';
    settings->tertiaryEnabled = true;
    settings->tertiaryType = 'e';
    Evaluator e;
    prepare(e);
    const QString typed = QString::fromUtf8(typicalLines[state.range(0)]);
    for (auto _ : state)
        renderAll(e, typed, state);
    *settings = saved;
    state.SetLabel(typed.toStdString());
}
BENCHMARK(BM_TypedLineToResultLinesExtraLines)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_AutoCalcPreview(benchmark::State &state)
{
    Evaluator e;
    prepare(e);
    const QString typed = QStringLiteral("sqrt(2)*3 + sin(1)");
    const EvalContext context = EvalContext::fromSettings(*Settings::instance());
    e.setExpression(e.normalizeInput(typed, context));
    const Quantity result = e.evaluate(context);
    const QString interpreted = e.interpretedExpression();
    for (auto _ : state)
        benchmark::DoNotOptimize(ResultLineFormatUtils::autoCalcHtml(result, typed, interpreted, typed, &e,
                                                                     EvalContext::fromSettings(*Settings::instance())));
}
BENCHMARK(BM_AutoCalcPreview)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    return runRegisteredBenchmarks(argc, argv);
}
