// The number engine's error codes.
//
// One signed 32-bit code travels with every value of the engine: the float
// library records it as its pending error, RealNumber and the layers above
// keep it beside the value. 0 means "no specific error"; a NaN value with
// code 0 is an undefined result without a particular cause.
#pragma once

#include <cstdint>

typedef int32_t NumberError;

enum NumberErrorCode : int32_t {
    NoNumberError = 0,              // none; NaN with 0 = undefined without cause
    NumberErrorNanOperand = 1,      // an operand was NaN without a code of its own
    NumberErrorEvalUnstable = 2,    // trig argument too large / unreducible, tan pole, erfc series diverges
    NumberErrorUnderflow = 3,       // result exponent below the range
    NumberErrorOverflow = 4,        // result exponent above the range
    NumberErrorZeroDivide = 5,      // division by zero, poles of gamma and friends, 0^negative
    NumberErrorOutOfDomain = 6,     // argument outside the function's domain
    NumberErrorOutOfLogicRange = 7, // logic operand beyond 256-bit two's complement, or not real
    NumberErrorEvalBreak = 8,       // computation interrupted (reported by the evaluator only)
    NumberErrorNoOperand = 9,       // number text the converter cannot turn into a value
    NumberErrorInvalidPrecision = 10, // digit count outside the allowed range
    NumberErrorInvalidParam = 11,   // bad rounding mode, same quotient/remainder, bad notation or base
    NumberErrorTooExpensive = 12,   // integer quotient longer than the maximum digit count
    NumberErrorBadBase = 13,        // number text without a usable base
    NumberErrorInvalidSign = 14,    // sign with complement marker, complement with fraction/exponent
    NumberErrorNoDigits = 15,       // number text without digits
    NumberErrorBadExponent = 16,    // exponent marker without digits, missing closer
    NumberErrorExponentOverflow = 17, // exponent value too large to hold
    NumberErrorBufferOverflow = 18, // output text does not fit its buffer
    NumberErrorIntegerOverflow = 19, // integer too large for base-2^32 words
    NumberErrorUnderflowToZero = 20, // non-decimal fixed/complement output rounds to zero
    NumberErrorWrongArgCount = 21,  // wrong number of arguments (function library)
    NumberErrorNotInteger = 22,     // gcd or lcm of non-integers
    NumberErrorDimensionMismatch = 23, // dimensions, information/named classes or shapes do not fit
    NumberErrorDimensionless = 24,  // dimensioned value where a dimensionless one is required
    NumberErrorUndefined = 25,      // operation not defined for its arguments
};
