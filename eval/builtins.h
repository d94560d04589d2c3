// The bodies of the built-in functions.
//
// Every body is a FunctionImplementation (functionrepo.h): it receives the
// Function being called and the argument list and returns a Quantity. A body
// checks the number of arguments before anything else
// (NumberErrorWrongArgCount and a NaN carrying it on a mismatch), computes
// with the QuantityMath functions and the Quantity operators, and reports any
// other failure either by writing a code into the Function
// (NumberErrorOutOfDomain outside the domain) and returning a NaN, or by
// returning a NaN that carries its code (NumberErrorDimensionless for a
// dimension where none may be, or whatever the number engine collected).
// Bodies keep no state between calls; those that deal in angles read the angle
// mode from Settings on every call.
//
// The catalogue (functioncatalogue.cpp) registers each of them under its
// identifier; "poivar" shares the body of "poimean".
#pragma once

#include <QList>

#include "quantity.h"

// Declares the built-in bodies under one common signature, so that a catalogue can hold them
// through a single function pointer type. Arguments arrive in a read-only list and the result is
// returned by value, while error codes and the context of the call travel through the FunctionCall
// pointer. The signature says nothing about how many arguments a function takes, so the compiler
// cannot catch a wrong count and a body has to test it before indexing the list. The forward
// declaration is enough for pointers; a source that uses the call's members needs the full type.
class FunctionCall;

// Trigonometry.
Quantity functionArccos(FunctionCall *function, const QList<Quantity> &arguments);
// The inverse hyperbolic cosine is real only from 1 upwards, where it starts at 0; a smaller real
// argument has a complex value.
Quantity functionArcosh(FunctionCall *function, const QList<Quantity> &arguments);
// The arcsine is real only for arguments from -1 to 1. The arcsine of 1 is pi / 2 radians, which
// BuiltinHelpers::angleResult turns into 0.25 under the modes 't' and 'v'.
Quantity functionArcsin(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionArctan(FunctionCall *function, const QList<Quantity> &arguments);
// Two coordinates are needed because their quotient loses the quadrant: 1/1 and -1/-1 are both 1,
// yet the angles are pi / 4 and -3 · pi / 4.
Quantity functionArctan2(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionArsinh(FunctionCall *function, const QList<Quantity> &arguments);
// The inverse hyperbolic tangent is real strictly between -1 and 1 and has poles at both ends.
Quantity functionArtanh(FunctionCall *function, const QList<Quantity> &arguments);
// Under mode 'd', BuiltinHelpers::angleArgument makes pi / 3 of 60, whose cosine is 0.5.
Quantity functionCos(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCosh(FunctionCall *function, const QList<Quantity> &arguments);
// cis x is cos x + i · sin x, the same as exp(i · x); at pi it is -1.
Quantity functionCis(FunctionCall *function, const QList<Quantity> &arguments);
// Cotangent and cosecant have poles at the multiples of pi, 0 included.
Quantity functionCot(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCsc(FunctionCall *function, const QList<Quantity> &arguments);
// Secant and tangent have poles at the odd multiples of pi / 2.
Quantity functionSec(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionSin(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionSinh(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionTan(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionTanh(FunctionCall *function, const QList<Quantity> &arguments);

// Exponential and logarithmic.
Quantity functionExp(FunctionCall *function, const QList<Quantity> &arguments);
// The logarithm has no value at 0; for a negative real it is complex, with i · pi as the principal
// value at -1.
Quantity functionLn(FunctionCall *function, const QList<Quantity> &arguments);
// For a free base the logarithm is a quotient of two logarithms, so base 1 has none: its own
// logarithm, the divisor, is 0.
Quantity functionLog(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionLog10(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionLog2(FunctionCall *function, const QList<Quantity> &arguments);

// Angle conversion.
Quantity functionDegrees(FunctionCall *function, const QList<Quantity> &arguments);
// A full circle has 400 gradians, so 100 of them equal pi / 2 radians.
Quantity functionGradians(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRadians(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionTurns(FunctionCall *function, const QList<Quantity> &arguments);

// Special functions.
Quantity functionErf(FunctionCall *function, const QList<Quantity> &arguments);
// Equal to 1 - erf(x) in theory, but the subtraction cancels digits for large x: at 10 the result
// is about 2.1e-45, which a difference from 1 shows only with more than 44 digits.
Quantity functionErfc(FunctionCall *function, const QList<Quantity> &arguments);
// The gamma function has poles at 0 and the negative integers; at a positive integer n it is (n -
// 1)!, so 5 gives 24.
Quantity functionGamma(FunctionCall *function, const QList<Quantity> &arguments);
// The logarithm of gamma stays moderate where gamma itself grows out of range.
Quantity functionLngamma(FunctionCall *function, const QList<Quantity> &arguments);

// Complex numbers.
Quantity functionConj(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionImag(FunctionCall *function, const QList<Quantity> &arguments);
// The phase of a negative real is pi, not 0; for 0 no angle is determined.
Quantity functionPhase(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionReal(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRectform(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionTrigform(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionExpform(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCisform(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionPhasorform(FunctionCall *function, const QList<Quantity> &arguments);

// Combinatorics.
Quantity functionNcr(FunctionCall *function, const QList<Quantity> &arguments);
// Permutations count the order that combinations ignore: 2 out of 5 gives 20 here against 10
// combinations, a factor of 2!.
Quantity functionNpr(FunctionCall *function, const QList<Quantity> &arguments);

// Probability distributions.
Quantity functionBinomcdf(FunctionCall *function, const QList<Quantity> &arguments);
// The binomial mean is n · p; 10 trials at 0.5 give 5.
Quantity functionBinommean(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionBinompmf(FunctionCall *function, const QList<Quantity> &arguments);
// The binomial variance is n · p · (1 - p); 10 trials at 0.5 give 2.5.
Quantity functionBinomvar(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionHypercdf(FunctionCall *function, const QList<Quantity> &arguments);
// The hypergeometric mean is draws times the marked share: 5 draws from 50 items, 10 of them
// marked, give 1.
Quantity functionHypermean(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionHyperpmf(FunctionCall *function, const QList<Quantity> &arguments);
// The hypergeometric variance carries the factor (N - n) / (N - 1) for drawing without
// replacement, so a population of one item makes the divisor 0.
Quantity functionHypervar(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionPoicdf(FunctionCall *function, const QList<Quantity> &arguments);
// One body can serve both identifiers because the mean and the variance of a Poisson distribution
// are equal.
Quantity functionPoimean(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionPoipmf(FunctionCall *function, const QList<Quantity> &arguments);

// Chemistry.
Quantity functionMass(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionMolarity(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionMolmass(FunctionCall *function, const QList<Quantity> &arguments);

// Arithmetic and rounding.
Quantity functionAbs(FunctionCall *function, const QList<Quantity> &arguments);
// A negative real has a real cube root, -2 for -8, but its principal cube root is complex, 1 +
// 1.732i.
Quantity functionCbrt(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCeil(FunctionCall *function, const QList<Quantity> &arguments);
// Floor and truncation differ below zero: -2.5 has the floor -3 but truncates to -2.
Quantity functionFloor(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionFrac(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionInteger(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRound(FunctionCall *function, const QList<Quantity> &arguments);
// Rounding ties to even takes 2.5 to 2 and 3.5 to 4, which keeps repeated ties from drifting
// upwards.
Quantity functionRoundeven(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionSgn(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRoot(FunctionCall *function, const QList<Quantity> &arguments);
// A square root halves the exponents of a dimension, so an area gives a length; a negative real
// has an imaginary root.
Quantity functionSqrt(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionTrunc(FunctionCall *function, const QList<Quantity> &arguments);

// Aggregation.
Quantity functionMax(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionMin(FunctionCall *function, const QList<Quantity> &arguments);
// Factors may differ in dimension, as their exponents add up; terms of a sum must agree in theirs.
Quantity functionProduct(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionSum(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionSummation(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCount(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionList(FunctionCall *function, const QList<Quantity> &arguments);

// Statistics.
Quantity functionAbsdev(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionAverage(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionMean(FunctionCall *function, const QList<Quantity> &arguments);
// The geometric mean is the n-th root of the product: 2 and 8 give 4.
Quantity functionGeomean(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionMad(FunctionCall *function, const QList<Quantity> &arguments);
// With an even count the median is the mean of the two middle values in sorted order: 1, 2, 4, 9
// give 3.
Quantity functionMedian(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionStdevp(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionStdevs(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionVarp(FunctionCall *function, const QList<Quantity> &arguments);
// A sample variance divides by n - 1 and a population variance by n: 2, 4, 6 give 4 against 8/3. A
// single value leaves the sample form with a divisor of 0.
Quantity functionVars(FunctionCall *function, const QList<Quantity> &arguments);

// Random numbers.
Quantity functionRand(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRandint(FunctionCall *function, const QList<Quantity> &arguments);

// Base conversion.
Quantity functionBin(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionBinpad(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionDec(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionHex(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionHexpad(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionOct(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionOctpad(FunctionCall *function, const QList<Quantity> &arguments);

// Number formatting.
Quantity functionDms(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionEng(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRat(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionSci(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionNumval(FunctionCall *function, const QList<Quantity> &arguments);

// Integer arithmetic.
Quantity functionEmod(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionGcd(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIdiv(FunctionCall *function, const QList<Quantity> &arguments);
// For positive integers the product divided by the greatest common divisor gives the least common
// multiple: 4 and 6 give 24 / 2 = 12.
Quantity functionLcm(FunctionCall *function, const QList<Quantity> &arguments);
// Remainders depend on the division rule once a sign is negative: -7 by 3 leaves -1 when the
// quotient is truncated and 2 under the Euclidean rule.
Quantity functionMod(FunctionCall *function, const QList<Quantity> &arguments);
// Reducing after each multiplication keeps the intermediate values below the square of the
// modulus; 3 to the 4th modulo 5 is 1.
Quantity functionPowmod(FunctionCall *function, const QList<Quantity> &arguments);

// Bitwise.
Quantity functionAnd(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionMask(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionNot(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionOr(FunctionCall *function, const QList<Quantity> &arguments);
// A population count adds up the one bits: 13 is 1101 in binary and gives 3.
Quantity functionPopcount(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionShl(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionShr(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionUnmask(FunctionCall *function, const QList<Quantity> &arguments);
// Exclusive or undoes itself: 12 with 10 gives 6, and 6 with 10 gives 12 again.
Quantity functionXor(FunctionCall *function, const QList<Quantity> &arguments);

// IEEE-754 floating point.
Quantity functionIeee754Decode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754DoubleDecode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754DoubleEncode(FunctionCall *function, const QList<Quantity> &arguments);
// A decimal such as 0.1 has no exact binary form; its distance from the nearest double is about
// 5.6e-18.
Quantity functionIeee754DoubleResidual(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754Encode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754FloatResidual(FunctionCall *function, const QList<Quantity> &arguments);
// Half precision has 1 sign, 5 exponent and 10 fraction bits with bias 15, so 0x3C00 is 1.
Quantity functionIeee754HalfDecode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754HalfEncode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754HalfResidual(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754QuadDecode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754QuadEncode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754QuadResidual(FunctionCall *function, const QList<Quantity> &arguments);
// A double has 53 significant bits, so 2^53 + 1 is a tie and rounds to the even neighbour 2^53.
Quantity functionIeee754RoundDouble(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754RoundFloat(FunctionCall *function, const QList<Quantity> &arguments);
// The largest finite half is 65504; under ties to even, 65520 and above round to infinity.
Quantity functionIeee754RoundHalf(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754RoundQuad(FunctionCall *function, const QList<Quantity> &arguments);
// Single precision has 8 exponent and 23 fraction bits with bias 127, so 0x3F800000 is 1.
Quantity functionIeee754SingleDecode(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionIeee754SingleEncode(FunctionCall *function, const QList<Quantity> &arguments);

// Date and time.
Quantity functionDatetime(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionEpoch(FunctionCall *function, const QList<Quantity> &arguments);

// Linear algebra.
Quantity functionCols(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCorrp(FunctionCall *function, const QList<Quantity> &arguments);
// The divisors n and n - 1 cancel in a correlation, so both conventions give the same coefficient
// where both are defined; a constant series makes the denominator 0.
Quantity functionCorrs(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCovp(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionCovs(FunctionCall *function, const QList<Quantity> &arguments);
// A cross product changes sign when its operands are swapped, so their order matters.
Quantity functionCross(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionDet(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionDot(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionFlatten(FunctionCall *function, const QList<Quantity> &arguments);
// Only a square matrix with a determinant other than 0 has an inverse.
Quantity functionInv(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionNorm(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRank(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionRows(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionShape(FunctionCall *function, const QList<Quantity> &arguments);
Quantity functionTrace(FunctionCall *function, const QList<Quantity> &arguments);
// Transposing swaps the shape, 2 by 3 into 3 by 2.
Quantity functionTranspose(FunctionCall *function, const QList<Quantity> &arguments);
