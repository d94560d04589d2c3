// The number engine's error codes.
//
// One signed 32-bit code travels with every value of the engine: the float
// library records it as its pending error (only when no code is pending, so
// the first failure of a computation survives), RealNumber and the layers
// above read and clear it and keep it beside the value. 0 means "no specific
// error"; a NaN value with code 0 is an undefined result without a
// particular cause. This is the one table of codes: the evaluator turns them
// into messages.
#pragma once

#include <cstdint>

typedef int32_t NumberError;

enum NumberErrorCode : int32_t {
    // None. A NaN with 0 is undefined without a specific cause: invalid shift
    // and bit counts, invalid distribution parameters, invalid IEEE-754 field
    // widths, a number text followed by other characters.
    NoNumberError = 0,
    // An operand is NaN and carries no code of its own; a NaN argument of any
    // entry point or core operation.
    NumberErrorNanOperand = 1,
    // Sine, cosine or tangent of an argument with decimal exponent 77 or more
    // or one that cannot be reduced by pi at the requested precision; tangent
    // at a pole; a sine, cosine or tangent result whose decimal exponent plus
    // the argument's reaches 80; the complementary error function's series
    // that does not settle.
    NumberErrorEvalUnstable = 2,
    // Underflow: a result's decimal exponent below the range; the exponential
    // of a negative argument beyond the range; a power, integer power, gamma
    // or factorial whose result falls below the range.
    NumberErrorUnderflow = 3,
    // Overflow: a result's decimal exponent above the range; the exponential,
    // sinh, cosh, power, integer power, gamma or factorial whose result
    // exceeds the range; an integer quotient too long for the maximum digit
    // count as reported by the real idiv.
    NumberErrorOverflow = 4,
    // Division by zero; gamma, factorial, ln gamma and the rising product at a
    // pole (zero or a negative integer); zero raised to a negative power.
    NumberErrorZeroDivide = 5,
    // Argument outside the domain: arcsin/arccos of |x| > 1, arcosh below 1,
    // artanh of |x| >= 1, logarithms of zero or a negative value, 0^0, a
    // negative base with a non-integer exponent, a non-integer shift count,
    // the square root of a negative value, arctan2 of the origin, a real power
    // of a negative base whose exponent matches no fraction with an odd
    // denominator; complex and quantity operands that do not qualify.
    NumberErrorOutOfDomain = 6,
    // A logic operand (and, or, xor, not, shifts) that does not fit 256-bit
    // two's complement; a complex operand of a bitwise operation, shift, mask
    // or sign extension that is NaN or not real.
    NumberErrorOutOfLogicRange = 7,
    // Computation interrupted (set and reported by the evaluator only).
    NumberErrorEvalBreak = 8,
    // Number text the converter cannot turn into a value (recorded as the
    // pending code; text constructors keep the scanner's own
    // NumberErrorBadBase to NumberErrorExponentOverflow).
    NumberErrorNoOperand = 9,
    // Digit count outside 1 to 100 for a function algorithm, or outside 1 to
    // the maximum digit count for a core operation or the integer power; an
    // exact result longer than the maximum digit count.
    NumberErrorInvalidPrecision = 10,
    // Invalid rounding mode; the same value given as quotient and remainder;
    // an output notation or base the digit output does not support; binomial
    // probability with invalid parameters.
    NumberErrorInvalidParam = 11,
    // An integer quotient (or its divisor) that needs more digits than the
    // maximum digit count.
    NumberErrorTooExpensive = 12,
    // Number text without a usable base.
    NumberErrorBadBase = 13,
    // A sign together with a complement marker; a complement form with
    // fraction digits or an exponent; complement output of a non-integer.
    NumberErrorInvalidSign = 14,
    // Number text without digits.
    NumberErrorNoDigits = 15,
    // An exponent marker without exponent digits; a missing closer of a
    // parenthesised exponent; an exponent in complement form.
    NumberErrorBadExponent = 16,
    // An exponent value too large to hold.
    NumberErrorExponentOverflow = 17,
    // Output text that does not fit its buffer.
    NumberErrorBufferOverflow = 18,
    // An integer too large for conversion to base-2^32 words.
    NumberErrorIntegerOverflow = 19,
    // Fixed or complement output in a base other than 10 of a value that
    // rounds to zero at the requested digit count, when no other code is
    // pending.
    NumberErrorUnderflowToZero = 20,
    // Wrong number of arguments (set by the function library).
    NumberErrorWrongArgCount = 21,
    // Greatest common divisor or least common multiple of non-integers.
    NumberErrorNotInteger = 22,
    // Quantities of different dimensions added or subtracted; bit and byte
    // units, hertz and becquerel, or gray and sievert mixed in an addition;
    // lists or matrices whose shapes do not fit.
    NumberErrorDimensionMismatch = 23,
    // A quantity with a dimension or unit where a dimensionless value is
    // required; a display unit whose value is NaN.
    NumberErrorDimensionless = 24,
    // An operation not defined for its arguments: factorial, gamma or ln gamma
    // of a complex value that is NaN or not real; a list or matrix combined
    // with a plain number in an addition; two lists multiplied; any division
    // by a list or matrix.
    NumberErrorUndefined = 25,
};
