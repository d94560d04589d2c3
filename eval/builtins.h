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

class Function;

// Trigonometry.
Quantity functionArccos(Function *function, const QList<Quantity> &arguments);
Quantity functionArcosh(Function *function, const QList<Quantity> &arguments);
Quantity functionArcsin(Function *function, const QList<Quantity> &arguments);
Quantity functionArctan(Function *function, const QList<Quantity> &arguments);
Quantity functionArctan2(Function *function, const QList<Quantity> &arguments);
Quantity functionArsinh(Function *function, const QList<Quantity> &arguments);
Quantity functionArtanh(Function *function, const QList<Quantity> &arguments);
Quantity functionCos(Function *function, const QList<Quantity> &arguments);
Quantity functionCosh(Function *function, const QList<Quantity> &arguments);
Quantity functionCis(Function *function, const QList<Quantity> &arguments);
Quantity functionCot(Function *function, const QList<Quantity> &arguments);
Quantity functionCsc(Function *function, const QList<Quantity> &arguments);
Quantity functionSec(Function *function, const QList<Quantity> &arguments);
Quantity functionSin(Function *function, const QList<Quantity> &arguments);
Quantity functionSinh(Function *function, const QList<Quantity> &arguments);
Quantity functionTan(Function *function, const QList<Quantity> &arguments);
Quantity functionTanh(Function *function, const QList<Quantity> &arguments);

// Exponential and logarithmic.
Quantity functionExp(Function *function, const QList<Quantity> &arguments);
Quantity functionLn(Function *function, const QList<Quantity> &arguments);
Quantity functionLog(Function *function, const QList<Quantity> &arguments);
Quantity functionLog10(Function *function, const QList<Quantity> &arguments);
Quantity functionLog2(Function *function, const QList<Quantity> &arguments);

// Angle conversion.
Quantity functionDegrees(Function *function, const QList<Quantity> &arguments);
Quantity functionGradians(Function *function, const QList<Quantity> &arguments);
Quantity functionRadians(Function *function, const QList<Quantity> &arguments);
Quantity functionTurns(Function *function, const QList<Quantity> &arguments);

// Special functions.
Quantity functionErf(Function *function, const QList<Quantity> &arguments);
Quantity functionErfc(Function *function, const QList<Quantity> &arguments);
Quantity functionGamma(Function *function, const QList<Quantity> &arguments);
Quantity functionLngamma(Function *function, const QList<Quantity> &arguments);

// Complex numbers.
Quantity functionConj(Function *function, const QList<Quantity> &arguments);
Quantity functionImag(Function *function, const QList<Quantity> &arguments);
Quantity functionPhase(Function *function, const QList<Quantity> &arguments);
Quantity functionReal(Function *function, const QList<Quantity> &arguments);
Quantity functionRectform(Function *function, const QList<Quantity> &arguments);
Quantity functionTrigform(Function *function, const QList<Quantity> &arguments);
Quantity functionExpform(Function *function, const QList<Quantity> &arguments);
Quantity functionCisform(Function *function, const QList<Quantity> &arguments);
Quantity functionPhasorform(Function *function, const QList<Quantity> &arguments);

// Combinatorics.
Quantity functionNcr(Function *function, const QList<Quantity> &arguments);
Quantity functionNpr(Function *function, const QList<Quantity> &arguments);

// Probability distributions.
Quantity functionBinomcdf(Function *function, const QList<Quantity> &arguments);
Quantity functionBinommean(Function *function, const QList<Quantity> &arguments);
Quantity functionBinompmf(Function *function, const QList<Quantity> &arguments);
Quantity functionBinomvar(Function *function, const QList<Quantity> &arguments);
Quantity functionHypercdf(Function *function, const QList<Quantity> &arguments);
Quantity functionHypermean(Function *function, const QList<Quantity> &arguments);
Quantity functionHyperpmf(Function *function, const QList<Quantity> &arguments);
Quantity functionHypervar(Function *function, const QList<Quantity> &arguments);
Quantity functionPoicdf(Function *function, const QList<Quantity> &arguments);
Quantity functionPoimean(Function *function, const QList<Quantity> &arguments);
Quantity functionPoipmf(Function *function, const QList<Quantity> &arguments);

// Chemistry.
Quantity functionMass(Function *function, const QList<Quantity> &arguments);
Quantity functionMolarity(Function *function, const QList<Quantity> &arguments);
Quantity functionMolmass(Function *function, const QList<Quantity> &arguments);

// Arithmetic and rounding.
Quantity functionAbs(Function *function, const QList<Quantity> &arguments);
Quantity functionCbrt(Function *function, const QList<Quantity> &arguments);
Quantity functionCeil(Function *function, const QList<Quantity> &arguments);
Quantity functionFloor(Function *function, const QList<Quantity> &arguments);
Quantity functionFrac(Function *function, const QList<Quantity> &arguments);
Quantity functionInteger(Function *function, const QList<Quantity> &arguments);
Quantity functionRound(Function *function, const QList<Quantity> &arguments);
Quantity functionRoundeven(Function *function, const QList<Quantity> &arguments);
Quantity functionSgn(Function *function, const QList<Quantity> &arguments);
Quantity functionRoot(Function *function, const QList<Quantity> &arguments);
Quantity functionSqrt(Function *function, const QList<Quantity> &arguments);
Quantity functionTrunc(Function *function, const QList<Quantity> &arguments);

// Aggregation.
Quantity functionMax(Function *function, const QList<Quantity> &arguments);
Quantity functionMin(Function *function, const QList<Quantity> &arguments);
Quantity functionProduct(Function *function, const QList<Quantity> &arguments);
Quantity functionSum(Function *function, const QList<Quantity> &arguments);
Quantity functionSummation(Function *function, const QList<Quantity> &arguments);
Quantity functionCount(Function *function, const QList<Quantity> &arguments);
Quantity functionList(Function *function, const QList<Quantity> &arguments);

// Statistics.
Quantity functionAbsdev(Function *function, const QList<Quantity> &arguments);
Quantity functionAverage(Function *function, const QList<Quantity> &arguments);
Quantity functionMean(Function *function, const QList<Quantity> &arguments);
Quantity functionGeomean(Function *function, const QList<Quantity> &arguments);
Quantity functionMad(Function *function, const QList<Quantity> &arguments);
Quantity functionMedian(Function *function, const QList<Quantity> &arguments);
Quantity functionStdevp(Function *function, const QList<Quantity> &arguments);
Quantity functionStdevs(Function *function, const QList<Quantity> &arguments);
Quantity functionVarp(Function *function, const QList<Quantity> &arguments);
Quantity functionVars(Function *function, const QList<Quantity> &arguments);

// Random numbers.
Quantity functionRand(Function *function, const QList<Quantity> &arguments);
Quantity functionRandint(Function *function, const QList<Quantity> &arguments);

// Base conversion.
Quantity functionBin(Function *function, const QList<Quantity> &arguments);
Quantity functionBinpad(Function *function, const QList<Quantity> &arguments);
Quantity functionDec(Function *function, const QList<Quantity> &arguments);
Quantity functionHex(Function *function, const QList<Quantity> &arguments);
Quantity functionHexpad(Function *function, const QList<Quantity> &arguments);
Quantity functionOct(Function *function, const QList<Quantity> &arguments);
Quantity functionOctpad(Function *function, const QList<Quantity> &arguments);

// Number formatting.
Quantity functionDms(Function *function, const QList<Quantity> &arguments);
Quantity functionEng(Function *function, const QList<Quantity> &arguments);
Quantity functionRat(Function *function, const QList<Quantity> &arguments);
Quantity functionSci(Function *function, const QList<Quantity> &arguments);
Quantity functionNumval(Function *function, const QList<Quantity> &arguments);

// Integer arithmetic.
Quantity functionEmod(Function *function, const QList<Quantity> &arguments);
Quantity functionGcd(Function *function, const QList<Quantity> &arguments);
Quantity functionIdiv(Function *function, const QList<Quantity> &arguments);
Quantity functionLcm(Function *function, const QList<Quantity> &arguments);
Quantity functionMod(Function *function, const QList<Quantity> &arguments);
Quantity functionPowmod(Function *function, const QList<Quantity> &arguments);

// Bitwise.
Quantity functionAnd(Function *function, const QList<Quantity> &arguments);
Quantity functionMask(Function *function, const QList<Quantity> &arguments);
Quantity functionNot(Function *function, const QList<Quantity> &arguments);
Quantity functionOr(Function *function, const QList<Quantity> &arguments);
Quantity functionPopcount(Function *function, const QList<Quantity> &arguments);
Quantity functionShl(Function *function, const QList<Quantity> &arguments);
Quantity functionShr(Function *function, const QList<Quantity> &arguments);
Quantity functionUnmask(Function *function, const QList<Quantity> &arguments);
Quantity functionXor(Function *function, const QList<Quantity> &arguments);

// IEEE-754 floating point.
Quantity functionIeee754Decode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754DoubleDecode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754DoubleEncode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754DoubleResidual(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754Encode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754FloatResidual(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754HalfDecode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754HalfEncode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754HalfResidual(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754QuadDecode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754QuadEncode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754QuadResidual(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754RoundDouble(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754RoundFloat(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754RoundHalf(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754RoundQuad(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754SingleDecode(Function *function, const QList<Quantity> &arguments);
Quantity functionIeee754SingleEncode(Function *function, const QList<Quantity> &arguments);

// Date and time.
Quantity functionDatetime(Function *function, const QList<Quantity> &arguments);
Quantity functionEpoch(Function *function, const QList<Quantity> &arguments);

// Linear algebra.
Quantity functionCols(Function *function, const QList<Quantity> &arguments);
Quantity functionCorrp(Function *function, const QList<Quantity> &arguments);
Quantity functionCorrs(Function *function, const QList<Quantity> &arguments);
Quantity functionCovp(Function *function, const QList<Quantity> &arguments);
Quantity functionCovs(Function *function, const QList<Quantity> &arguments);
Quantity functionCross(Function *function, const QList<Quantity> &arguments);
Quantity functionDet(Function *function, const QList<Quantity> &arguments);
Quantity functionDot(Function *function, const QList<Quantity> &arguments);
Quantity functionFlatten(Function *function, const QList<Quantity> &arguments);
Quantity functionInv(Function *function, const QList<Quantity> &arguments);
Quantity functionNorm(Function *function, const QList<Quantity> &arguments);
Quantity functionRank(Function *function, const QList<Quantity> &arguments);
Quantity functionRows(Function *function, const QList<Quantity> &arguments);
Quantity functionShape(Function *function, const QList<Quantity> &arguments);
Quantity functionTrace(Function *function, const QList<Quantity> &arguments);
Quantity functionTranspose(Function *function, const QList<Quantity> &arguments);
