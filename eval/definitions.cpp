// The process-wide evaluator and the built-in variables of an evaluator.
#include "evaluator.h"

#include <QCoreApplication>

#include "units.h"

namespace {

// Null until the first instance() call and again after destroyInstance(), so a later instance()
// would build a new evaluator.
Evaluator *processEvaluator = nullptr;

} // namespace

// ---- process-wide evaluator ------------------------------------------------------

Evaluator *Evaluator::instance(const EvalContext &context)
{
    // The context counts only when the evaluator is created; later calls return the existing one
    // and ignore theirs.
    if (!processEvaluator) {
        processEvaluator = new Evaluator;
        defineBuiltInVariables(*processEvaluator, context);
        // Qt runs post routines while the application object is being destroyed, which ends the
        // evaluator before static destruction.
        qAddPostRoutine(&Evaluator::destroyInstance);
    }
    return processEvaluator;
}

void Evaluator::destroyInstance()
{
    delete processEvaluator;
    processEvaluator = nullptr;
}

// ---- built-in variables -------------------------------------------------------------

void defineBuiltInVariables(Evaluator &evaluator, const EvalContext &context)
{
    evaluator.definitions().defineBuiltInVariables(context.complexNumbers);
}

void Evaluator::setFunctionDefinitionOnly(bool on)
{
    functionDefinitionOnly = on;
}
