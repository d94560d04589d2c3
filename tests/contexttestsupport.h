// The evaluation context of the settings as they are now, for the tests that
// mean "the settings of the moment" where the evaluator takes a context: each
// call reads the process-wide settings record afresh, so a test that changes
// a setting and then calls settingsNow() gets the changed context; and its
// engine context, for the layers below the evaluator.
#pragma once

#include "evalcontext.h"
#include "settings.h"

inline EvalContext settingsNow()
{
    return EvalContext::fromSettings(*Settings::instance());
}

inline EngineContext engineNow()
{
    return settingsNow().engine();
}
