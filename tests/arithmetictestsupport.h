// Quantity arithmetic written with operators in tests: the sums, products
// and quotients of the unit catalogue's own arithmetic, under the engine's
// default context (superscript exponents, radians, complex numbers on), and
// the compound assignments over them. For test values and for checks that
// no letter of a context changes; a test of a context's letters passes that
// context to Quantity::plus, minus, times and dividedBy itself.
#pragma once

#include "quantity.h"
#include "unitvalues.h"

using namespace Units::ValueArithmetic;

inline Quantity &operator+=(Quantity &a, const Quantity &b)
{
    return a.accumulate(b, EngineContext());
}

inline Quantity &operator-=(Quantity &a, const Quantity &b)
{
    return a = a - b;
}

inline Quantity &operator*=(Quantity &a, const Quantity &b)
{
    return a = a * b;
}

inline Quantity &operator/=(Quantity &a, const Quantity &b)
{
    return a = a / b;
}
