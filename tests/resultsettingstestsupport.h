// The result settings that formatting tests start from: automatic decimal
// notation and precision, cartesian complex form, radians, one result line,
// simplified expressions on and number-format style 1 ("1234567.12345").
#pragma once

#include "evaluator.h"
#include "settings.h"
#include "units.h"

inline void setPlainResultSettings(Settings *s)
{
    s->mainType = 'g';
    s->mainPrecision = -1;
    s->mainComplexForm = 'r';
    s->complexNumbers = true;
    s->angleMode = 'r';
    s->multipleLinesEnabled = false;
    s->simplifyResultExpressions = true;
    s->numberFormatStyle = 1;
    s->applyNumberFormatStyle();
}
