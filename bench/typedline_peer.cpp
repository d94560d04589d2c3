// libqalculate behind TypedLinePeer; see typedline_peer.h.
#include "typedline_peer.h"

#include <libqalculate/qalculate.h>

struct TypedLinePeer::State
{
    Calculator *calculator = nullptr;
    EvaluationOptions evaluation;
    PrintOptions print;
};

TypedLinePeer::TypedLinePeer()
    : state(std::make_unique<State>())
{
    state->calculator = new Calculator();
    state->calculator->loadGlobalDefinitions();
    state->calculator->setPrecision(81);
    // Numbers evaluated to decimals (not kept exact or as intervals), and
    // trigonometric arguments in radians, as the calculator reads them.
    state->evaluation.approximation = APPROXIMATION_APPROXIMATE;
    state->evaluation.interval_calculation = INTERVAL_CALCULATION_NONE;
    state->evaluation.parse_options.angle_unit = ANGLE_UNIT_RADIANS;
    state->print.interval_display = INTERVAL_DISPLAY_SIGNIFICANT_DIGITS;
}

// The calculator object is left to the end of the process: the library's
// teardown frees some numbers twice.
TypedLinePeer::~TypedLinePeer() = default;

std::string TypedLinePeer::run(const std::string &text)
{
    MathStructure value = state->calculator->calculate(text, state->evaluation);
    value.format(state->print);
    return value.print(state->print);
}
