// Function, FunctionRepo and the catalogue of the 150 built-in functions.
#include "functionrepo.h"

#include <QCoreApplication>
#include <QtGlobal>

#include "builtins.h"
#include "complexnumber.h"
#include "quantity.h"

namespace {

// Builds the table of built-in functions and answers lookups by name. The constructor turns each
// catalogue row into a Function owned by the repo, adds the aliases, then builds an
// open-addressing index of the ASCII keys; names and usages are filled in last because they reach
// their Functions through that index. Lookups ignore case: find folds ASCII names in place and
// leaves other names to the upper-cased keys of m_functions. A Function runs its implementation
// through a FunctionCall made for that one call and settles which error code the caller sees.
// After a language change retranslateText sets the translated texts again, while the fixed ones
// stay as they were.
enum NameKind { NameTranslated, NameFixed };
// Fixed usages are assigned by setUsages; translated ones, and the four fixed
// texts that are assigned with them, by setTranslatedUsages.
enum UsageKind { UsageFixed, UsageTranslated, UsageFixedLate };

// One row of static data per built-in function. The rows hold plain pointers to string literals,
// so the table needs no Qt objects of its own; QString copies are made when the constructor and
// the set methods read it.
struct CatalogueEntry {
    // ASCII spelling shown to the user. It is registered under its upper-case form, so "sqrt" is
    // stored under "SQRT", while the Function keeps the spelling given here and getIdentifiers
    // maps the key back to it.
    const char *identifier;
    // Two rows may share one implementation: "poivar" uses functionPoimean, because the variance
    // of a Poisson distribution equals its mean. They still become two Functions, each with its
    // own name.
    FunctionImplementation implementation;
    // Index into categoryNames, so it must lie in 0 to Function::CategoryCount - 1; categoryName
    // gives an empty text for a number outside that range.
    int category;
    // English source text, which is also the key for looking up the translation. Changing its
    // wording detaches it from existing translations, and the English text then shows until they
    // are updated.
    const char *name;
    // NameFixed keeps the text the same in every language; "lngamma" is the row that uses it,
    // since its name is a formula and not a phrase.
    NameKind nameKind;
    // Argument list as shown to the user: arguments are divided by ";", optional ones stand in
    // square brackets, and subscripts are written as HTML, as in "x<sub>1</sub>". The text is for
    // display only; nothing here checks a call's arguments against it.
    const char *usage;
    // Decides which pass assigns the usage. A UsageTranslated text has to be wrapped in
    // QT_TRANSLATE_NOOP in its row, or the translation tools do not pick it up and the lookup
    // falls back to the English text.
    UsageKind usageKind;
};

// Registration order: the categories alphabetically by their English names
// (linear algebra and trigonometry last), each category's rows as listed.
const CatalogueEntry catalogue[] = {
    {"max", functionMax, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "Maximum"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"min", functionMin, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "Minimum"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"product", functionProduct, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "Product"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"sum", functionSum, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "Sum"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"summation", functionSummation, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "Summation"), NameTranslated, "start; end; expression", UsageFixed},
    {"count", functionCount, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "Count"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"list", functionList, Function::Aggregation, QT_TRANSLATE_NOOP("FunctionRepo", "List Literal"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"degrees", functionDegrees, Function::AngleConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Degrees of Arc"), NameTranslated, "x", UsageFixed},
    {"gradians", functionGradians, Function::AngleConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Gradians of arc"), NameTranslated, "x", UsageFixed},
    {"radians", functionRadians, Function::AngleConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Radians"), NameTranslated, "x", UsageFixed},
    {"turns", functionTurns, Function::AngleConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Turns"), NameTranslated, "x", UsageFixed},
    {"abs", functionAbs, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Absolute Value"), NameTranslated, "x", UsageFixed},
    {"cbrt", functionCbrt, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Cube Root"), NameTranslated, "x", UsageFixed},
    {"ceil", functionCeil, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Round Up (Ceiling)"), NameTranslated, "x", UsageFixed},
    {"floor", functionFloor, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Round Down (Floor)"), NameTranslated, "x", UsageFixed},
    {"frac", functionFrac, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Fractional Part"), NameTranslated, "x", UsageFixed},
    {"int", functionInteger, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Integer Part"), NameTranslated, "x", UsageFixed},
    {"round", functionRound, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Round Half Away from Zero"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "x [; precision]"), UsageTranslated},
    {"roundeven", functionRoundeven, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Round Half Even"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "x [; precision]"), UsageTranslated},
    {"sgn", functionSgn, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Signum"), NameTranslated, "x", UsageFixed},
    {"root", functionRoot, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Nth Root"), NameTranslated, "n; x", UsageFixed},
    {"sqrt", functionSqrt, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Square Root"), NameTranslated, "x", UsageFixed},
    {"trunc", functionTrunc, Function::Arithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Round Toward Zero (Truncation)"), NameTranslated, "x", UsageFixed},
    {"bin", functionBin, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Binary Representation"), NameTranslated, "n", UsageFixed},
    {"binpad", functionBinpad, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Padded Binary Representation"), NameTranslated, "n [; bits]", UsageFixed},
    {"dec", functionDec, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Decimal Representation"), NameTranslated, "x", UsageFixed},
    {"hex", functionHex, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Hexadecimal Representation"), NameTranslated, "n", UsageFixed},
    {"hexpad", functionHexpad, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Padded Hexadecimal Representation"), NameTranslated, "n [; bits]", UsageFixed},
    {"oct", functionOct, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Octal Representation"), NameTranslated, "n", UsageFixed},
    {"octpad", functionOctpad, Function::BaseConversion, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Padded Octal Representation"), NameTranslated, "n [; bits]", UsageFixed},
    {"and", functionAnd, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Logical AND"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"mask", functionMask, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Mask to a bit size"), NameTranslated, "x; bits", UsageFixedLate},
    {"not", functionNot, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Logical NOT"), NameTranslated, "n", UsageFixed},
    {"or", functionOr, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Logical OR"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"popcount", functionPopcount, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Population Count (Hamming Weight)"), NameTranslated, "n", UsageFixed},
    {"shl", functionShl, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Arithmetic Shift Left"), NameTranslated, "x; bits", UsageFixedLate},
    {"shr", functionShr, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Arithmetic Shift Right"), NameTranslated, "x; bits", UsageFixedLate},
    {"unmask", functionUnmask, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Sign-extend a value"), NameTranslated, "x; bits", UsageFixedLate},
    {"xor", functionXor, Function::Bitwise, QT_TRANSLATE_NOOP("FunctionRepo", "Logical XOR"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"mass", functionMass, Function::Chemistry, QT_TRANSLATE_NOOP("FunctionRepo", "Substance Mass"), NameTranslated, "mol; formula", UsageFixed},
    {"molarity", functionMolarity, Function::Chemistry, QT_TRANSLATE_NOOP("FunctionRepo", "Molarity"), NameTranslated, "n; V", UsageFixed},
    {"molmass", functionMolmass, Function::Chemistry, QT_TRANSLATE_NOOP("FunctionRepo", "Molar Mass"), NameTranslated, "formula", UsageFixed},
    {"ncr", functionNcr, Function::Combinatorics, QT_TRANSLATE_NOOP("FunctionRepo", "Combination (Binomial Coefficient)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>", UsageFixed},
    {"npr", functionNpr, Function::Combinatorics, QT_TRANSLATE_NOOP("FunctionRepo", "Permutation (Arrangement)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>", UsageFixed},
    {"conj", functionConj, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Complex Conjugate"), NameTranslated, "x", UsageFixed},
    {"imag", functionImag, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Imaginary Part"), NameTranslated, "x", UsageFixed},
    {"phase", functionPhase, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Phase of Complex Number"), NameTranslated, "x", UsageFixed},
    {"real", functionReal, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Real Part"), NameTranslated, "x", UsageFixed},
    {"rectform", functionRectform, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Rectangular Complex Form"), NameTranslated, "x", UsageFixed},
    {"trigform", functionTrigform, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Trigonometric Complex Form"), NameTranslated, "x", UsageFixed},
    {"expform", functionExpform, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Exponential Complex Form"), NameTranslated, "x", UsageFixed},
    {"cisform", functionCisform, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Cis Complex Form"), NameTranslated, "x", UsageFixed},
    {"phasorform", functionPhasorform, Function::Complex, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Phasor Complex Form"), NameTranslated, "x", UsageFixed},
    {"datetime", functionDatetime, Function::DateTime, QT_TRANSLATE_NOOP("FunctionRepo", "Convert Unix timestamp to Date"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "unix_timestamp; x hours offset to GMT"), UsageTranslated},
    {"epoch", functionEpoch, Function::DateTime, QT_TRANSLATE_NOOP("FunctionRepo", "Convert Date to Unix timestamp"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "yyyymmdd.hhmmss; x hours offset to GMT"), UsageTranslated},
    {"exp", functionExp, Function::ExponentialLogarithmic, QT_TRANSLATE_NOOP("FunctionRepo", "Exponential"), NameTranslated, "x", UsageFixed},
    {"ln", functionLn, Function::ExponentialLogarithmic, QT_TRANSLATE_NOOP("FunctionRepo", "Natural Logarithm"), NameTranslated, "x", UsageFixed},
    {"log", functionLog, Function::ExponentialLogarithmic, QT_TRANSLATE_NOOP("FunctionRepo", "Logarithm to Arbitrary Base"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "base; x"), UsageTranslated},
    {"log10", functionLog10, Function::ExponentialLogarithmic, QT_TRANSLATE_NOOP("FunctionRepo", "Common Logarithm"), NameTranslated, "x", UsageFixed},
    {"log2", functionLog2, Function::ExponentialLogarithmic, QT_TRANSLATE_NOOP("FunctionRepo", "Binary Logarithm"), NameTranslated, "x", UsageFixed},
    {"ieee754_decode", functionIeee754Decode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Decode IEEE-754 Binary Value"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "x; exponent_bits; significand_bits [; exponent_bias]"), UsageTranslated},
    {"ieee754_double_decode", functionIeee754DoubleDecode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Decode 64-bit Double-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_double_encode", functionIeee754DoubleEncode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Encode 64-bit Double-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_double_residual", functionIeee754DoubleResidual, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Residual from 64-bit Double-Precision Rounding"), NameTranslated, "x", UsageFixed},
    {"ieee754_encode", functionIeee754Encode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Encode IEEE-754 Binary Value"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "x; exponent_bits; significand_bits [; exponent_bias]"), UsageTranslated},
    {"ieee754_float_residual", functionIeee754FloatResidual, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Residual from 32-bit Single-Precision Rounding"), NameTranslated, "x", UsageFixed},
    {"ieee754_half_decode", functionIeee754HalfDecode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Decode 16-bit Half-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_half_encode", functionIeee754HalfEncode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Encode 16-bit Half-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_half_residual", functionIeee754HalfResidual, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Residual from 16-bit Half-Precision Rounding"), NameTranslated, "x", UsageFixed},
    {"ieee754_quad_decode", functionIeee754QuadDecode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Decode 128-bit Quad-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_quad_encode", functionIeee754QuadEncode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Encode 128-bit Quad-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_quad_residual", functionIeee754QuadResidual, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Residual from 128-bit Quad-Precision Rounding"), NameTranslated, "x", UsageFixed},
    {"ieee754_round_double", functionIeee754RoundDouble, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Round to 64-bit Double-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_round_float", functionIeee754RoundFloat, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Round to 32-bit Single-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_round_half", functionIeee754RoundHalf, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Round to 16-bit Half-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_round_quad", functionIeee754RoundQuad, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Round to 128-bit Quad-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_single_decode", functionIeee754SingleDecode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Decode 32-bit Single-Precision Value"), NameTranslated, "x", UsageFixed},
    {"ieee754_single_encode", functionIeee754SingleEncode, Function::FloatingPoint, QT_TRANSLATE_NOOP("FunctionRepo", "Encode 32-bit Single-Precision Value"), NameTranslated, "x", UsageFixed},
    {"emod", functionEmod, Function::IntegerArithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Euclidean Modulo"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "value; modulo"), UsageTranslated},
    {"gcd", functionGcd, Function::IntegerArithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Greatest Common Divisor"), NameTranslated, "n<sub>1</sub>; n<sub>2</sub>; ...", UsageFixed},
    {"idiv", functionIdiv, Function::IntegerArithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Integer Quotient"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "dividend; divisor"), UsageTranslated},
    {"lcm", functionLcm, Function::IntegerArithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Least Common Multiple"), NameTranslated, "n<sub>1</sub>; n<sub>2</sub>; ...", UsageFixed},
    {"mod", functionMod, Function::IntegerArithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Modulo"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "value; modulo"), UsageTranslated},
    {"powmod", functionPowmod, Function::IntegerArithmetic, QT_TRANSLATE_NOOP("FunctionRepo", "Modular Exponentiation"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "base; exponent; modulo"), UsageTranslated},
    {"dms", functionDms, Function::NumberFormatting, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Sexagesimal Notation"), NameTranslated, "x", UsageFixed},
    {"eng", functionEng, Function::NumberFormatting, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Engineering Notation"), NameTranslated, "x [; exponent]", UsageFixed},
    {"rat", functionRat, Function::NumberFormatting, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Rational Representation"), NameTranslated, "x", UsageFixed},
    {"sci", functionSci, Function::NumberFormatting, QT_TRANSLATE_NOOP("FunctionRepo", "Convert to Scientific Notation"), NameTranslated, "x", UsageFixed},
    {"numval", functionNumval, Function::NumberFormatting, QT_TRANSLATE_NOOP("FunctionRepo", "Numerical Value of Quantity"), NameTranslated, "x", UsageFixed},
    {"binomcdf", functionBinomcdf, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Binomial Cumulative Distribution Function"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "max; trials; probability"), UsageTranslated},
    {"binommean", functionBinommean, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Binomial Distribution Mean"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "trials; probability"), UsageTranslated},
    {"binompmf", functionBinompmf, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Binomial Probability Mass Function"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "hits; trials; probability"), UsageTranslated},
    {"binomvar", functionBinomvar, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Binomial Distribution Variance"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "trials; probability"), UsageTranslated},
    {"hypercdf", functionHypercdf, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Hypergeometric Cumulative Distribution Function"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "max; total; hits; trials"), UsageTranslated},
    {"hypermean", functionHypermean, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Hypergeometric Distribution Mean"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "total; hits; trials"), UsageTranslated},
    {"hyperpmf", functionHyperpmf, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Hypergeometric Probability Mass Function"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "count; total; hits; trials"), UsageTranslated},
    {"hypervar", functionHypervar, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Hypergeometric Distribution Variance"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "total; hits; trials"), UsageTranslated},
    {"poicdf", functionPoicdf, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Poissonian Cumulative Distribution Function"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "events; average_events"), UsageTranslated},
    {"poimean", functionPoimean, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Poissonian Distribution Mean"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "average_events"), UsageTranslated},
    {"poipmf", functionPoipmf, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Poissonian Probability Mass Function"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "events; average_events"), UsageTranslated},
    {"poivar", functionPoimean, Function::Probability, QT_TRANSLATE_NOOP("FunctionRepo", "Poissonian Distribution Variance"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "average_events"), UsageTranslated},
    {"rand", functionRand, Function::Random, QT_TRANSLATE_NOOP("FunctionRepo", "Random Decimal Number"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "[digits]"), UsageTranslated},
    {"randint", functionRandint, Function::Random, QT_TRANSLATE_NOOP("FunctionRepo", "Random Integer Number"), NameTranslated, QT_TRANSLATE_NOOP("FunctionRepo", "max [; min]"), UsageTranslated},
    {"erf", functionErf, Function::SpecialFunctions, QT_TRANSLATE_NOOP("FunctionRepo", "Error Function"), NameTranslated, "x", UsageFixed},
    {"erfc", functionErfc, Function::SpecialFunctions, QT_TRANSLATE_NOOP("FunctionRepo", "Complementary Error Function"), NameTranslated, "x", UsageFixed},
    {"gamma", functionGamma, Function::SpecialFunctions, QT_TRANSLATE_NOOP("FunctionRepo", "Extension of Factorials [= (x-1)!]"), NameTranslated, "x", UsageFixed},
    {"lngamma", functionLngamma, Function::SpecialFunctions, "ln(abs(Gamma))", NameFixed, "x", UsageFixed},
    {"absdev", functionAbsdev, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Absolute Deviation"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"average", functionAverage, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Average (Arithmetic Mean)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"mean", functionMean, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Mean"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"geomean", functionGeomean, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Geometric Mean"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"mad", functionMad, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Median Absolute Deviation"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"median", functionMedian, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Median Value (50th Percentile)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"stdevp", functionStdevp, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Population Standard Deviation (n)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"stdevs", functionStdevs, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Sample Standard Deviation (n-1)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"varp", functionVarp, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Population Variance (n)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"vars", functionVars, Function::Statistics, QT_TRANSLATE_NOOP("FunctionRepo", "Sample Variance (n-1)"), NameTranslated, "x<sub>1</sub>; x<sub>2</sub>; ...", UsageFixed},
    {"cols", functionCols, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Matrix Column Count"), NameTranslated, "matrix", UsageFixed},
    {"corrp", functionCorrp, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Population Correlation Matrix (n)"), NameTranslated, "matrix", UsageFixed},
    {"corrs", functionCorrs, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Sample Correlation Matrix (n-1)"), NameTranslated, "matrix", UsageFixed},
    {"covp", functionCovp, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Population Covariance Matrix (n)"), NameTranslated, "matrix", UsageFixed},
    {"covs", functionCovs, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Sample Covariance Matrix (n-1)"), NameTranslated, "matrix", UsageFixed},
    {"cross", functionCross, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Cross Product"), NameTranslated, "list; list", UsageFixed},
    {"det", functionDet, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Determinant"), NameTranslated, "matrix", UsageFixed},
    {"dot", functionDot, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Dot Product"), NameTranslated, "list; list", UsageFixed},
    {"flatten", functionFlatten, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Flatten Matrix"), NameTranslated, "matrix", UsageFixed},
    {"inv", functionInv, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Inverse Matrix"), NameTranslated, "matrix", UsageFixed},
    {"norm", functionNorm, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Vector or Matrix Norm"), NameTranslated, "list-or-matrix", UsageFixed},
    {"rank", functionRank, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Matrix Rank"), NameTranslated, "matrix", UsageFixed},
    {"rows", functionRows, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Matrix Row Count"), NameTranslated, "matrix", UsageFixed},
    {"shape", functionShape, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "List or Matrix Shape"), NameTranslated, "list-or-matrix", UsageFixed},
    {"trace", functionTrace, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Matrix Trace"), NameTranslated, "matrix", UsageFixed},
    {"transpose", functionTranspose, Function::LinearAlgebra, QT_TRANSLATE_NOOP("FunctionRepo", "Transpose Matrix"), NameTranslated, "matrix", UsageFixed},
    {"arccos", functionArccos, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Arc Cosine"), NameTranslated, "x", UsageFixed},
    {"arcosh", functionArcosh, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Area Hyperbolic Cosine"), NameTranslated, "x", UsageFixed},
    {"arcsin", functionArcsin, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Arc Sine"), NameTranslated, "x", UsageFixed},
    {"arctan", functionArctan, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Arc Tangent"), NameTranslated, "x", UsageFixed},
    {"arctan2", functionArctan2, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Arc Tangent with two Arguments"), NameTranslated, "x; y", UsageFixed},
    {"arsinh", functionArsinh, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Area Hyperbolic Sine"), NameTranslated, "x", UsageFixed},
    {"artanh", functionArtanh, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Area Hyperbolic Tangent"), NameTranslated, "x", UsageFixed},
    {"cos", functionCos, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Cosine"), NameTranslated, "x", UsageFixed},
    {"cosh", functionCosh, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Hyperbolic Cosine"), NameTranslated, "x", UsageFixed},
    {"cis", functionCis, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Cosine plus Imaginary Sine"), NameTranslated, "x", UsageFixed},
    {"cot", functionCot, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Cotangent"), NameTranslated, "x", UsageFixed},
    {"csc", functionCsc, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Cosecant"), NameTranslated, "x", UsageFixed},
    {"sec", functionSec, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Secant"), NameTranslated, "x", UsageFixed},
    {"sin", functionSin, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Sine"), NameTranslated, "x", UsageFixed},
    {"sinh", functionSinh, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Hyperbolic Sine"), NameTranslated, "x", UsageFixed},
    {"tan", functionTan, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Tangent"), NameTranslated, "x", UsageFixed},
    {"tanh", functionTanh, Function::Trigonometry, QT_TRANSLATE_NOOP("FunctionRepo", "Hyperbolic Tangent"), NameTranslated, "x", UsageFixed},
};

// Number of rows, taken from the array itself, so it follows the table when rows are added or
// removed.
constexpr int catalogueSize = int(sizeof(catalogue) / sizeof(catalogue[0]));
// Stops the build when a row is lost or added by accident. Someone who adds a function on purpose
// must raise this number along with the table.
static_assert(catalogueSize == 150, "the catalogue holds 150 functions");

// Category names by category number.
const char *const categoryNames[Function::CategoryCount] = {
    QT_TRANSLATE_NOOP("FunctionRepo", "Arithmetic"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Chemistry"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Complex"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Combinatorics"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Probability"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Statistics"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Aggregation"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Random"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Base conversion"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Number formatting"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Integer arithmetic"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Special functions"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Exponential & Logarithmic"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Angle conversion"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Trigonometry"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Bitwise"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Floating point"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Date & Time"),
    QT_TRANSLATE_NOOP("FunctionRepo", "Linear algebra"),
};

// Category numbers in the order of the functions dock's category filter.
const int dockOrder[Function::CategoryCount] = {
    Function::Arithmetic,       Function::Trigonometry,      Function::ExponentialLogarithmic,
    Function::Aggregation,      Function::Statistics,        Function::LinearAlgebra,
    Function::Complex,          Function::AngleConversion,   Function::BaseConversion,
    Function::IntegerArithmetic, Function::NumberFormatting, Function::Random,
    Function::Probability,      Function::Combinatorics,     Function::DateTime,
    Function::Bitwise,          Function::FloatingPoint,     Function::SpecialFunctions,
    Function::Chemistry,
};

// The context "FunctionRepo" must equal the one in the QT_TRANSLATE_NOOP marks above, because a
// translation is found by context and source text together. Without a matching translation Qt
// returns the source text, so the English wording appears. The lookup is done at the time of the
// call, which is why stored texts have to be set again after a language change.
QString translated(const char *source)
{
    return QCoreApplication::translate("FunctionRepo", source);
}

// The identifier characters: keys made only of these map back to the
// registered spelling in the identifier list.
bool isAsciiIdentifierKey(const QString &key)
{
    // A single foreign character settles the answer. "LOG10" and "IEEE754_DECODE" pass, while the
    // key made of the square root sign fails and so keeps its own form in the identifier list.
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z')
                        || (u >= u'a' && u <= u'z') || u == u'_';
        // The range tests are written out for ASCII on purpose: QChar's own letter and digit tests
        // also accept characters of other scripts.
        if (!ok)
            return false;
    }
    // An empty key also ends here, as the loop finds nothing to reject.
    return true;
}

// The one shared repo, or null before the first instance() call and again after destroyInstance.
// instance() creates the object and destroyInstance deletes it; other code only borrows the
// pointer.
FunctionRepo *repoInstance = nullptr;

// The sign is an alias of "summation". The constructor registers it and getAsciiIdentifiers
// removes it again, so both must use this same constant.
const QString summationSign = QStringLiteral("\u2211");
// Alias of "sqrt", registered and filtered in the same two places as the summation sign.
const QString squareRootSign = QStringLiteral("\u221A");
// Alias of "cbrt". A further sign alias would need its line in the constructor and, to stay out of
// the ASCII list, another in getAsciiIdentifiers.
const QString cubeRootSign = QStringLiteral("\u221B");

} // namespace

// ---- Function -------------------------------------------------------------------

Function::Function(const QString &identifier, FunctionImplementation implementation, int category,
                   QObject *parent)
    : QObject(parent)
    , m_identifier(identifier)
    , m_implementation(implementation)
    , m_category(category)
{
}

// Nothing to release here: the implementation is a plain function pointer, and the object itself
// is deleted by its QObject parent.
Function::~Function() = default;

// Runs the implementation and reports the outcome through *error without touching the Function, so
// the stored m_error stays as it was. The implementation receives a FunctionCall in place of the
// Function, which gives it somewhere to record an error that belongs to this call alone.
Quantity Function::call(const QList<Quantity> &arguments, const EvalContext &context,
                        int *error) const
{
    // The pointer is written without a further test, and Q_ASSERT does nothing in a release build,
    // so callers must pass a valid address.
    Q_ASSERT(error);
    // A Function without an implementation yields NaN and leaves *error as the caller set it. A
    // caller that wants to tell this case apart has to give the variable a known value beforehand.
    if (!m_implementation)
        return Quantity(ComplexNumber::nan(0));
    // Made anew for each call, so an error recorded by one evaluation cannot carry over into the
    // next, and nested calls of the same function keep their errors apart.
    FunctionCall running(*this, context);
    Quantity result = m_implementation(&running, arguments);
    // Errors can arrive in two ways: carried by the result, or recorded in the FunctionCall. The
    // one in the result takes precedence, being tied to the value that is returned.
    const int code = result.error();
    // The three branches in numbers: a result with code 5 reports 5 whatever the call recorded; a
    // result with code 0 and a call error of 7 reports 7, even if the value is NaN; a NaN with
    // both codes 0 reports NumberErrorOutOfDomain. An ordinary value with both codes 0 takes the
    // last branch and sets *error to 0, which clears an earlier failure.
    if (code != 0)
        *error = code;
    else if (running.error() == 0 && result.isNan())
        // A NaN without any cause is still a failure: report it as outside
        // the function's domain rather than let it pass as a value.
        *error = NumberErrorOutOfDomain;
    else
        *error = running.error();
    // The value is returned on failure too, so callers have to look at the error code and not at
    // the value alone.
    return result;
}

// Variant that keeps the error in the Function itself. m_error describes the latest call made this
// way, so it must be read before the same Function is called again; code that shares a Function
// should use the overload with the error pointer.
Quantity Function::call(const QList<Quantity> &arguments, const EvalContext &context)
{
    // Starts from the stored code because the other overload leaves the variable alone when there
    // is no implementation. Starting from 0 would wipe m_error in that case.
    int code = m_error;
    Quantity result = std::as_const(*this).call(arguments, context, &code);
    m_error = code;
    return result;
}

// ---- FunctionCall ---------------------------------------------------------------

FunctionCall::FunctionCall(const Function &function, const EvalContext &context)
    : m_function(function), m_context(context), m_engine(context.engine())
{
}

// ---- FunctionRepo ---------------------------------------------------------------

FunctionRepo *FunctionRepo::instance()
{
    // Creation waits for the first use, which lets the constructor run after the application has
    // installed its translators. Texts set before a translator is installed stay English until
    // retranslateText is called.
    if (!repoInstance) {
        repoInstance = new FunctionRepo;
        // Qt runs post routines while the QCoreApplication object is being destroyed, so the repo
        // and its Functions go away before static destruction starts. The registration stands
        // inside the branch so that one instance is registered once.
        qAddPostRoutine(FunctionRepo::destroyInstance);
    }
    // Ownership stays here: callers must not delete the pointer, nor keep it or a Function from it
    // beyond the life of the application object.
    return repoInstance;
}

// Runs as a post routine and therefore takes no arguments. Deleting the repo also deletes the
// Functions parented to it.
void FunctionRepo::destroyInstance()
{
    delete repoInstance;
    // Without this reset a later instance() would hand out the deleted object. With it, such a
    // call builds a new repo and registers the routine again. When no instance exists the delete
    // above has no effect.
    repoInstance = nullptr;
}

// The order of steps matters: Functions first, then the aliases that point to them, then the index
// over both, and last the texts, which are assigned through find.
FunctionRepo::FunctionRepo()
    : QObject(nullptr)
{
    // The repo is the parent of each Function, and QObject parenting is what frees them; the hash
    // only borrows the pointers. While this loop runs m_asciiKeys is still empty, so insert does
    // not rebuild the index for every row.
    for (const CatalogueEntry &entry : catalogue)
        insert(new Function(QString::fromLatin1(entry.identifier), entry.implementation, entry.category,
                            this));

    // Aliases go straight into the hash: no Function of their own, and the
    // identifier cache stays as it is.
    m_functions.insert(summationSign.toUpper(), find(QStringLiteral("summation")));
    // The key goes through toUpper like the others, so that it matches what find looks up for a
    // name beyond ASCII, even though a sign has no upper case.
    m_functions.insert(squareRootSign.toUpper(), find(QStringLiteral("sqrt")));
    m_functions.insert(cubeRootSign.toUpper(), find(QStringLiteral("cbrt")));
    // Written in capitals already, as keys are stored in upper case. "ratio", "Ratio" and "RATIO"
    // then all lead to the Function of "rat".
    m_functions.insert(QStringLiteral("RATIO"), find(QStringLiteral("rat")));
    m_functions.insert(QStringLiteral("RATIONAL"), find(QStringLiteral("rat")));
    // Has to follow the aliases. Once the index exists, find trusts it for ASCII names and does
    // not fall back to the hash, so "ratio" would be reported as unknown if it were registered
    // after this point without a new indexing run.
    indexAsciiKeys();

    // Called here and not from retranslateText, because the texts it assigns do not depend on the
    // language.
    setUsages();
    setNames();
    setTranslatedUsages();
}

// The Functions are children of this object, so the QObject base destructor deletes each once. The
// hash must not delete its values as well: several keys can hold the same pointer, as "RAT",
// "RATIO" and "RATIONAL" do.
FunctionRepo::~FunctionRepo() = default;

namespace {

// FNV-1a over the name with ASCII letters upper-cased; 0 when the name holds
// a character beyond ASCII (whose upper case may be longer or ASCII itself).
size_t upperAsciiHash(QStringView name)
{
    // Offset basis of 64-bit FNV-1a. An empty name returns this value unchanged, which is not 0,
    // so it counts as an ASCII name.
    size_t hash = 14695981039346656037ULL;
    for (const QChar ch : name) {
        char16_t u = ch.unicode();
        // The test comes before the folding and ends the scan at the first character beyond ASCII,
        // wherever it stands in the name. The caller then leaves the name to QString::toUpper,
        // which knows the full case rules.
        if (u >= 0x80)
            return 0;
        // ASCII lower-case letters lie 0x20 above their capitals: "a" is 0x61 and "A" is 0x41.
        // "Sin", "sin" and "SIN" therefore hash alike, without a temporary upper-case string.
        if (u >= u'a' && u <= u'z')
            u -= 0x20;
        // Exclusive-or first, then multiplication by the FNV prime; unsigned overflow wraps around
        // and is part of the method. As the characters are below 0x80, each code unit counts as
        // one byte.
        hash = (hash ^ u) * 1099511628211ULL;
    }
    // 0 is reserved for "not ASCII", so a real hash of 0 is moved to 1. At worst this adds a
    // collision, which the key comparison in find resolves.
    return hash == 0 ? 1 : hash;
}

// name equals the upper-case ASCII key once its letters are upper-cased.
bool equalsUpperAscii(QStringView name, const QString &key)
{
    // Comparing lengths first also makes the index into key below valid for each k.
    if (name.size() != key.size())
        return false;
    for (qsizetype k = 0; k < name.size(); ++k) {
        // Only name is folded; key is taken to be in upper case already. A key with a lower-case
        // letter could not match, not even its own spelling.
        char16_t u = name[k].unicode();
        if (u >= u'a' && u <= u'z')
            u -= 0x20;
        if (u != key.at(k).unicode())
            return false;
    }
    return true;
}

} // namespace

// Rebuilds the lookup table for ASCII keys from m_functions. It is an open-addressing table with
// linear probing, in which a null function pointer marks a free slot. find walks it with the same
// hash, mask and step, so a change to one of them has to be made in both places.
void FunctionRepo::indexAsciiKeys()
{
    // The size stays a power of two, which allows "hash & (slotCount - 1)" in place of a division.
    qsizetype slotCount = 16;
    // At least twice as many slots as keys. The 150 functions and 5 aliases give 155 keys, so the
    // loop doubles 16 until it reaches 512, the first power of two not below 310. As at least half
    // the slots stay free, probe runs are short and a search for an unknown name always meets a
    // free slot.
    while (slotCount < 2 * m_functions.size())
        slotCount *= 2;
    // A new list replaces the old one, so its slots all start out free and no entry of an earlier
    // index is left behind.
    m_asciiKeys = QList<AsciiKey>(slotCount);
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it) {
        const size_t hash = upperAsciiHash(it.key());
        // Keys beyond ASCII, such as the three sign aliases, stay in m_functions alone, where find
        // looks for them. A key with a null value is left out too, since its slot would read as
        // free.
        if (hash == 0 || !it.value())
            continue;
        size_t slot = hash & size_t(slotCount - 1);
        // On a collision the next slot is tried, and the mask wraps the last slot round to the
        // first: in a table of 512, slot 511 is followed by slot 0.
        while (m_asciiKeys.at(slot).function)
            slot = (slot + 1) & size_t(slotCount - 1);
        // The key is stored with the pointer because different names can share a slot or even a
        // hash; find compares it before it accepts the entry.
        m_asciiKeys[slot] = AsciiKey{it.key(), it.value()};
    }
}

// Lookup regardless of case, null when the name is unknown. For ASCII names it hashes and compares
// in place and creates no string; other names, and lookups made before the index exists, take the
// slower way through m_functions. The result belongs to the repo.
Function *FunctionRepo::find(const QString &name) const
{
    // Only a null string is turned away here. An empty but non-null one goes through the normal
    // search.
    if (name.isNull())
        return nullptr;
    const size_t hash = upperAsciiHash(name);
    // An empty index means the constructor is still registering, which is how its alias lines can
    // already find their targets. For names beyond ASCII, toUpper may produce an ASCII key: "sın"
    // with a dotless i becomes "SIN" and finds the sine, which an ASCII-only comparison would
    // miss.
    if (hash == 0 || m_asciiKeys.isEmpty())
        return m_functions.value(name.toUpper(), nullptr);
    const size_t mask = size_t(m_asciiKeys.size() - 1);
    // The loop has no end condition because indexAsciiKeys leaves free slots, and one of them
    // stops the search.
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const AsciiKey &entry = m_asciiKeys.at(slot);
        // A free slot proves that the name is absent: the key would have been placed here or
        // earlier in the run. This holds as long as entries are not removed one by one from the
        // table.
        if (!entry.function)
            return nullptr;
        // The slot alone proves nothing, since a neighbour's run may pass through it; on a
        // mismatch the search moves on.
        if (equalsUpperAscii(name, entry.key))
            return entry.function;
    }
}

// True when both names lead to the same Function object, whatever their case or alias: "RATIO" and
// "rat" match. Functions that merely share an implementation do not, so "poivar" and "poimean"
// count as different.
bool FunctionRepo::isSameFunction(const QString &name, const QString &reference) const
{
    const Function *target = find(reference);
    // Testing target first keeps two unknown names from matching, as both lookups would return
    // null and compare equal.
    return target && find(name) == target;
}

// Lists the other keys of a function. The argument may itself be an alias: "rat" and "ratio" both
// give "RATIO" and "RATIONAL". The aliases come back as stored, in upper case, and an unknown name
// gives an empty list.
QStringList FunctionRepo::aliasesOf(const QString &identifier) const
{
    const Function *target = find(identifier);
    QStringList aliases;
    if (!target)
        return aliases;
    // There is no map from a Function to its names, so the whole hash is scanned for the pointer.
    // The key made from the function's own identifier is left out, as it is no alias.
    for (auto it = m_functions.cbegin(); it != m_functions.cend(); ++it)
        if (it.value() == target && it.key() != target->identifier().toUpper())
            aliases.append(it.key());
    // Hash order is not fixed, so sorting gives callers the same order each time.
    aliases.sort();
    return aliases;
}

// Names for display, in their registered spelling, built on the first call and kept until insert
// clears the cache. The 155 keys of the built-in set shrink to 153 entries, because the two word
// aliases of "rat" fold into it while the three signs remain. The order is that of the hash; a
// caller that needs a sorted list must sort it.
QStringList FunctionRepo::getIdentifiers()
{
    if (m_identifierCache.isEmpty()) {
        m_identifierCache = m_functions.keys();
        // By reference, so that the upper-case key is replaced within the cached list.
        for (QString &key : m_identifierCache) {
            const Function *function = find(key);
            // An ASCII key takes the identifier of its function, so "SQRT" becomes "sqrt" and
            // "RATIO" becomes "rat". A sign fails the test and stays; otherwise the square root
            // sign would turn into a second "sqrt" and be missing from the list.
            if (function && isAsciiIdentifierKey(key))
                key = function->identifier();
        }
        // Needed because of the aliases: "RAT", "RATIO" and "RATIONAL" have all become "rat" by
        // now.
        m_identifierCache.removeDuplicates();
    }
    return m_identifierCache;
}

// The identifier list without the three sign aliases, for callers that want names in plain
// letters.
QStringList FunctionRepo::getAsciiIdentifiers()
{
    // A copy of its own, so the removals below leave the cached list complete.
    QStringList identifiers = getIdentifiers();
    // Removing one occurrence is enough, as the cached list holds no duplicates.
    identifiers.removeOne(summationSign);
    identifiers.removeOne(squareRootSign);
    identifiers.removeOne(cubeRootSign);
    return identifiers;
}

// Registers a function under its upper-case identifier and brings the data derived from the hash
// up to date. A name already present now leads to the new function. The parent is not changed
// here, so whoever creates the Function decides who deletes it.
void FunctionRepo::insert(Function *function)
{
    if (!function)
        return;
    // Set at registration, so a function has a category text from the start; retranslateText
    // renews it later.
    function->setCategoryName(categoryName(function->category()));
    m_functions.insert(function->identifier().toUpper(), function);
    // The cached identifier list no longer fits the hash; getIdentifiers rebuilds it on its next
    // call.
    m_identifierCache.clear();
    // An index that already exists has to take in the new key, or find would not see it. An empty
    // one means that the constructor is still at work and will build it once at the end.
    if (!m_asciiKeys.isEmpty())
        indexAsciiKeys();
}

// Text for a category number in the current language, translated anew at each call. A new category
// needs an entry in categoryNames and one in dockOrder at the matching places: both arrays are
// sized by CategoryCount, so a forgotten entry compiles and leaves a null pointer or a 0 at the
// end.
QString FunctionRepo::categoryName(int category)
{
    // Guards the array access; a number outside the range gives a null string.
    if (category < 0 || category >= Function::CategoryCount)
        return QString();
    return translated(categoryNames[category]);
}

// Category names in dock order and not in the order of their numbers. The list is put together at
// each call so that it follows the current language.
const QStringList &FunctionRepo::orderedCategoryNames() const
{
    // Static because the method returns a reference, which needs a list that outlives the call.
    // The next call replaces its contents, so a caller that wants to keep the present texts must
    // copy them.
    static QStringList names;
    QStringList fresh;
    fresh.reserve(Function::CategoryCount);
    for (const int category : dockOrder)
        fresh.append(categoryName(category));
    names = fresh;
    return names;
}

// To be called after the application language has changed. It renews names, translated usages and
// category names in the existing Functions, so pointers to them stay valid; identifiers and the
// lookup index do not depend on the language.
void FunctionRepo::retranslateText()
{
    setNames();
    setTranslatedUsages();
    // Goes over the hash and not the catalogue, so functions added later through insert get their
    // category text renewed too. A function with aliases is visited once per key, which only sets
    // the same text again. std::as_const keeps the loop from detaching the container.
    for (Function *function : std::as_const(m_functions))
        function->setCategoryName(categoryName(function->category()));
}

// Gives the catalogue functions their display names in the current language. It runs at
// construction and again on each retranslation, and it overwrites whatever name was set before.
void FunctionRepo::setNames()
{
    for (const CatalogueEntry &entry : catalogue) {
        // Found by name and not by position, since the hash keeps no link back to the rows. This
        // needs the rows to be registered already.
        Function *function = find(QString::fromLatin1(entry.identifier));
        Q_ASSERT(function);
        function->setName(entry.nameKind == NameFixed ? QString::fromLatin1(entry.name)
                                                      : translated(entry.name));
    }
}

// First of the two usage passes: it assigns the texts that are the same in every language and
// skips the rest, which setTranslatedUsages handles. Together the two passes give each catalogue
// row a usage.
void FunctionRepo::setUsages()
{
    for (const CatalogueEntry &entry : catalogue) {
        // Passes over UsageFixedLate as well, although those texts are not translated either; they
        // belong to the other pass.
        if (entry.usageKind != UsageFixed)
            continue;
        Function *function = find(QString::fromLatin1(entry.identifier));
        Q_ASSERT(function);
        function->setUsage(QString::fromLatin1(entry.usage));
    }
}

// Second usage pass, run at construction and after a language change. Besides the translated texts
// it assigns the "x; bits" usage of "mask", "unmask", "shl" and "shr".
void FunctionRepo::setTranslatedUsages()
{
    for (const CatalogueEntry &entry : catalogue) {
        if (entry.usageKind == UsageFixed)
            continue;
        Function *function = find(QString::fromLatin1(entry.identifier));
        Q_ASSERT(function);
        // A UsageFixedLate text is taken as it stands, so a repeated run sets the same words
        // again; a UsageTranslated text is looked up in the language now in force.
        function->setUsage(entry.usageKind == UsageTranslated ? translated(entry.usage)
                                                              : QString::fromLatin1(entry.usage));
    }
}
