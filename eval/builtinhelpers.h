// Steps shared by the bodies of the built-in functions: the argument-count
// and domain failures of the call contract, the angle mode of the running
// call's context and the two angle rules of the trigonometric functions.
//
// Failures follow the contract of functionrepo.h: a wrong count writes
// NumberErrorWrongArgCount and answers a NaN carrying it; a domain failure
// writes NumberErrorOutOfDomain and answers a NaN that carries no code of its
// own, so that NumberErrorOutOfDomain stays in the Function.
#pragma once

#include <QList>

#include "quantity.h"

class FunctionCall;

namespace BuiltinHelpers {

// Writes NumberErrorWrongArgCount into function and returns a NaN carrying it.
Quantity wrongArgumentCount(FunctionCall *function);
// Writes NumberErrorOutOfDomain into function and returns a NaN carrying
// NoNumberError.
Quantity domainFailure(FunctionCall *function);

// The angle-mode letter of the running call's context.
char angleMode(const FunctionCall *function);
// One full circle in radians: the quantity product 2 · pi.
Quantity fullCircle();

// Turns the argument of a trigonometric function into radians: an angle that
// carries an angle unit is converted by its unit, any other value by the
// angle mode. False (theta unspecified) when the mode is not radian and the
// value is not real.
bool angleArgument(const FunctionCall *function, Quantity *theta);
// Turns a result in radians into the current angle unit.
Quantity angleResult(const FunctionCall *function, const Quantity &radians);

} // namespace BuiltinHelpers
