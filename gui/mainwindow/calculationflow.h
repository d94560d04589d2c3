// The calculation flow of a main window: a typed line through the
// evaluator into the history. This header holds what the window layer's
// code shares of it.
//
// Invariants: the settings in force are read once per call, as the current
// evaluation context. Errors: none; nothing throws.
#pragma once

class Evaluator;

// The built-in variables of evaluator (not null) under the settings in
// force, and the engine's angle mode set to theirs.
void defineBuiltIns(Evaluator *evaluator);
