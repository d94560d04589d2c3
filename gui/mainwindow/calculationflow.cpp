// The calculation flow of a main window (see calculationflow.h).
#include "calculationflow.h"

#include "evalcontext.h"
#include "evaluator.h"

void defineBuiltIns(Evaluator *evaluator)
{
    Q_ASSERT(evaluator);
    defineBuiltInVariables(*evaluator, EvalContext::current());
}
