// The built-in function repository: the catalogue of 150 functions with
// their categories, display names and usage texts, the aliases, look-up
// without regard to case, the identifier lists, the category names in the
// dock's order, retranslation, and the contract of a call.
#include <QSet>

#include "markingtranslator.h"
#include "contexttestsupport.h"
#include "testhelper.h"

#include "complexnumber.h"
#include "functionrepo.h"
#include "quantity.h"

namespace {

// One expected entry, kept as plain C strings so the whole table is constant data. The tests turn
// each text into a QString with fromLatin1 when they compare, so the texts here must stay within
// Latin-1; the root and summation signs are written as QStringLiteral in the tests instead.
struct CatalogueRow {
    // Passed to find() as it stands and also used as the name of the data row. It must be unique:
    // identifierLists() collects these into a set and expects 150 members.
    const char *identifier;
    // Index into expectedCategoryNames, used there without a range check, so it must stay within 0
    // to 18.
    int category;
    // Source text before translation; retranslation() expects it with "T:" in front, except for
    // lngamma.
    const char *name;
    const char *usage;
    // Read only by retranslation(). It is true for 25 rows, a total that test checks, so changing
    // a flag means changing that number too.
    bool usageTranslated;
};

// Transcribed from the catalogue as published: identifier, category number,
// display name, usage text, whether the usage passes through translation.
const CatalogueRow expectedCatalogue[] = {
    {"max", 6, "Maximum", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"min", 6, "Minimum", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"product", 6, "Product", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"sum", 6, "Sum", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"summation", 6, "Summation", "start; end; expression", false},
    {"count", 6, "Count", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"list", 6, "List Literal", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"degrees", 13, "Degrees of Arc", "x", false},
    {"gradians", 13, "Gradians of arc", "x", false},
    {"radians", 13, "Radians", "x", false},
    {"turns", 13, "Turns", "x", false},
    {"abs", 0, "Absolute Value", "x", false},
    {"cbrt", 0, "Cube Root", "x", false},
    {"ceil", 0, "Round Up (Ceiling)", "x", false},
    {"floor", 0, "Round Down (Floor)", "x", false},
    {"frac", 0, "Fractional Part", "x", false},
    {"int", 0, "Integer Part", "x", false},
    {"round", 0, "Round Half Away from Zero", "x [; precision]", true},
    {"roundeven", 0, "Round Half Even", "x [; precision]", true},
    {"sgn", 0, "Signum", "x", false},
    {"root", 0, "Nth Root", "n; x", false},
    {"sqrt", 0, "Square Root", "x", false},
    {"trunc", 0, "Round Toward Zero (Truncation)", "x", false},
    {"bin", 8, "Convert to Binary Representation", "n", false},
    {"binpad", 8, "Convert to Padded Binary Representation", "n [; bits]", false},
    {"dec", 8, "Convert to Decimal Representation", "x", false},
    {"hex", 8, "Convert to Hexadecimal Representation", "n", false},
    {"hexpad", 8, "Convert to Padded Hexadecimal Representation", "n [; bits]", false},
    {"oct", 8, "Convert to Octal Representation", "n", false},
    {"octpad", 8, "Convert to Padded Octal Representation", "n [; bits]", false},
    {"and", 15, "Logical AND", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"mask", 15, "Mask to a bit size", "x; bits", false},
    {"not", 15, "Logical NOT", "n", false},
    {"or", 15, "Logical OR", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"popcount", 15, "Population Count (Hamming Weight)", "n", false},
    {"shl", 15, "Arithmetic Shift Left", "x; bits", false},
    {"shr", 15, "Arithmetic Shift Right", "x; bits", false},
    {"unmask", 15, "Sign-extend a value", "x; bits", false},
    {"xor", 15, "Logical XOR", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"mass", 1, "Substance Mass", "mol; formula", false},
    {"molarity", 1, "Molarity", "n; V", false},
    {"molmass", 1, "Molar Mass", "formula", false},
    {"ncr", 3, "Combination (Binomial Coefficient)", "x<sub>1</sub>; x<sub>2</sub>", false},
    {"npr", 3, "Permutation (Arrangement)", "x<sub>1</sub>; x<sub>2</sub>", false},
    {"conj", 2, "Complex Conjugate", "x", false},
    {"imag", 2, "Imaginary Part", "x", false},
    {"phase", 2, "Phase of Complex Number", "x", false},
    {"real", 2, "Real Part", "x", false},
    {"rectform", 2, "Convert to Rectangular Complex Form", "x", false},
    {"trigform", 2, "Convert to Trigonometric Complex Form", "x", false},
    {"expform", 2, "Convert to Exponential Complex Form", "x", false},
    {"cisform", 2, "Convert to Cis Complex Form", "x", false},
    {"phasorform", 2, "Convert to Phasor Complex Form", "x", false},
    {"datetime", 17, "Convert Unix timestamp to Date", "unix_timestamp; x hours offset to GMT", true},
    {"epoch", 17, "Convert Date to Unix timestamp", "yyyymmdd.hhmmss; x hours offset to GMT", true},
    {"exp", 12, "Exponential", "x", false},
    {"ln", 12, "Natural Logarithm", "x", false},
    {"log", 12, "Logarithm to Arbitrary Base", "base; x", true},
    {"log10", 12, "Common Logarithm", "x", false},
    {"log2", 12, "Binary Logarithm", "x", false},
    {"ieee754_decode", 16, "Decode IEEE-754 Binary Value", "x; exponent_bits; significand_bits [; exponent_bias]", true},
    {"ieee754_double_decode", 16, "Decode 64-bit Double-Precision Value", "x", false},
    {"ieee754_double_encode", 16, "Encode 64-bit Double-Precision Value", "x", false},
    {"ieee754_double_residual", 16, "Residual from 64-bit Double-Precision Rounding", "x", false},
    {"ieee754_encode", 16, "Encode IEEE-754 Binary Value", "x; exponent_bits; significand_bits [; exponent_bias]", true},
    {"ieee754_float_residual", 16, "Residual from 32-bit Single-Precision Rounding", "x", false},
    {"ieee754_half_decode", 16, "Decode 16-bit Half-Precision Value", "x", false},
    {"ieee754_half_encode", 16, "Encode 16-bit Half-Precision Value", "x", false},
    {"ieee754_half_residual", 16, "Residual from 16-bit Half-Precision Rounding", "x", false},
    {"ieee754_quad_decode", 16, "Decode 128-bit Quad-Precision Value", "x", false},
    {"ieee754_quad_encode", 16, "Encode 128-bit Quad-Precision Value", "x", false},
    {"ieee754_quad_residual", 16, "Residual from 128-bit Quad-Precision Rounding", "x", false},
    {"ieee754_round_double", 16, "Round to 64-bit Double-Precision Value", "x", false},
    {"ieee754_round_float", 16, "Round to 32-bit Single-Precision Value", "x", false},
    {"ieee754_round_half", 16, "Round to 16-bit Half-Precision Value", "x", false},
    {"ieee754_round_quad", 16, "Round to 128-bit Quad-Precision Value", "x", false},
    {"ieee754_single_decode", 16, "Decode 32-bit Single-Precision Value", "x", false},
    {"ieee754_single_encode", 16, "Encode 32-bit Single-Precision Value", "x", false},
    {"emod", 10, "Euclidean Modulo", "value; modulo", true},
    {"gcd", 10, "Greatest Common Divisor", "n<sub>1</sub>; n<sub>2</sub>; ...", false},
    {"idiv", 10, "Integer Quotient", "dividend; divisor", true},
    {"lcm", 10, "Least Common Multiple", "n<sub>1</sub>; n<sub>2</sub>; ...", false},
    {"mod", 10, "Modulo", "value; modulo", true},
    {"powmod", 10, "Modular Exponentiation", "base; exponent; modulo", true},
    {"dms", 9, "Convert to Sexagesimal Notation", "x", false},
    {"eng", 9, "Convert to Engineering Notation", "x [; exponent]", false},
    {"rat", 9, "Convert to Rational Representation", "x", false},
    {"sci", 9, "Convert to Scientific Notation", "x", false},
    {"numval", 9, "Numerical Value of Quantity", "x", false},
    {"binomcdf", 4, "Binomial Cumulative Distribution Function", "max; trials; probability", true},
    {"binommean", 4, "Binomial Distribution Mean", "trials; probability", true},
    {"binompmf", 4, "Binomial Probability Mass Function", "hits; trials; probability", true},
    {"binomvar", 4, "Binomial Distribution Variance", "trials; probability", true},
    {"hypercdf", 4, "Hypergeometric Cumulative Distribution Function", "max; total; hits; trials", true},
    {"hypermean", 4, "Hypergeometric Distribution Mean", "total; hits; trials", true},
    {"hyperpmf", 4, "Hypergeometric Probability Mass Function", "count; total; hits; trials", true},
    {"hypervar", 4, "Hypergeometric Distribution Variance", "total; hits; trials", true},
    {"poicdf", 4, "Poissonian Cumulative Distribution Function", "events; average_events", true},
    {"poimean", 4, "Poissonian Distribution Mean", "average_events", true},
    {"poipmf", 4, "Poissonian Probability Mass Function", "events; average_events", true},
    {"poivar", 4, "Poissonian Distribution Variance", "average_events", true},
    {"rand", 7, "Random Decimal Number", "[digits]", true},
    {"randint", 7, "Random Integer Number", "max [; min]", true},
    {"erf", 11, "Error Function", "x", false},
    {"erfc", 11, "Complementary Error Function", "x", false},
    {"gamma", 11, "Extension of Factorials [= (x-1)!]", "x", false},
    {"lngamma", 11, "ln(abs(Gamma))", "x", false},
    {"absdev", 5, "Absolute Deviation", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"average", 5, "Average (Arithmetic Mean)", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"mean", 5, "Mean", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"geomean", 5, "Geometric Mean", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"mad", 5, "Median Absolute Deviation", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"median", 5, "Median Value (50th Percentile)", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"stdevp", 5, "Population Standard Deviation (n)", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"stdevs", 5, "Sample Standard Deviation (n-1)", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"varp", 5, "Population Variance (n)", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"vars", 5, "Sample Variance (n-1)", "x<sub>1</sub>; x<sub>2</sub>; ...", false},
    {"cols", 18, "Matrix Column Count", "matrix", false},
    {"corrp", 18, "Population Correlation Matrix (n)", "matrix", false},
    {"corrs", 18, "Sample Correlation Matrix (n-1)", "matrix", false},
    {"covp", 18, "Population Covariance Matrix (n)", "matrix", false},
    {"covs", 18, "Sample Covariance Matrix (n-1)", "matrix", false},
    {"cross", 18, "Cross Product", "list; list", false},
    {"det", 18, "Determinant", "matrix", false},
    {"dot", 18, "Dot Product", "list; list", false},
    {"flatten", 18, "Flatten Matrix", "matrix", false},
    {"inv", 18, "Inverse Matrix", "matrix", false},
    {"norm", 18, "Vector or Matrix Norm", "list-or-matrix", false},
    {"rank", 18, "Matrix Rank", "matrix", false},
    {"rows", 18, "Matrix Row Count", "matrix", false},
    {"shape", 18, "List or Matrix Shape", "list-or-matrix", false},
    {"trace", 18, "Matrix Trace", "matrix", false},
    {"transpose", 18, "Transpose Matrix", "matrix", false},
    {"arccos", 14, "Arc Cosine", "x", false},
    {"arcosh", 14, "Area Hyperbolic Cosine", "x", false},
    {"arcsin", 14, "Arc Sine", "x", false},
    {"arctan", 14, "Arc Tangent", "x", false},
    {"arctan2", 14, "Arc Tangent with two Arguments", "x; y", false},
    {"arsinh", 14, "Area Hyperbolic Sine", "x", false},
    {"artanh", 14, "Area Hyperbolic Tangent", "x", false},
    {"cos", 14, "Cosine", "x", false},
    {"cosh", 14, "Hyperbolic Cosine", "x", false},
    {"cis", 14, "Cosine plus Imaginary Sine", "x", false},
    {"cot", 14, "Cotangent", "x", false},
    {"csc", 14, "Cosecant", "x", false},
    {"sec", 14, "Secant", "x", false},
    {"sin", 14, "Sine", "x", false},
    {"sinh", 14, "Hyperbolic Sine", "x", false},
    {"tan", 14, "Tangent", "x", false},
    {"tanh", 14, "Hyperbolic Tangent", "x", false},
};

// Position is the category number: a row with category 14, such as sin, belongs to "Trigonometry".
// A name put in the middle would shift the meaning of every later number in the catalogue above.
const char *const expectedCategoryNames[19] = {
    "Arithmetic", "Chemistry", "Complex", "Combinatorics", "Probability", "Statistics",
    "Aggregation", "Random", "Base conversion", "Number formatting", "Integer arithmetic",
    "Special functions", "Exponential & Logarithmic", "Angle conversion", "Trigonometry",
    "Bitwise", "Floating point", "Date & Time", "Linear algebra",
};

// The same 19 names in another order, so a position here is not a category number: "Trigonometry"
// is category 14 but stands at position 1. The comparison in categoryNames() is by position, so
// the sequence itself is under test.
const char *const expectedDockOrder[19] = {
    "Arithmetic", "Trigonometry", "Exponential & Logarithmic", "Aggregation", "Statistics",
    "Linear algebra", "Complex", "Angle conversion", "Base conversion", "Integer arithmetic",
    "Number formatting", "Random", "Probability", "Combinatorics", "Date & Time", "Bitwise",
    "Floating point", "Special functions", "Chemistry",
};

// Bodies with known behaviour for the call contract.
int errorSeenByBody = -1;

// Keeps the code that is set when the body starts, which the caller could not see after call() has
// returned. The value handed back tells whether the arguments arrived: the first one if there is
// any, otherwise 1.
Quantity bodyRecordingError(FunctionCall *function, const QList<Quantity> &arguments)
{
    errorSeenByBody = function->error();
    return arguments.isEmpty() ? Quantity(1) : arguments.first();
}

// Reports the error only through the call object: the code 6 is written there, while the NaN
// itself carries 0.
Quantity bodyWritingDomainError(FunctionCall *function, const QList<Quantity> &)
{
    function->setError(6);
    return Quantity::nanWithError(0);
}

// Reports two different codes, 5 through the call object and 24 in the result, so that the code
// left afterwards shows which of the two takes precedence.
Quantity bodyWritingFiveReturningTwentyFour(FunctionCall *function, const QList<Quantity> &)
{
    function->setError(5);
    return Quantity::nanWithError(24);
}

// Reports no code either way; the NaN is the only sign of failure.
Quantity bodyReturningBareNan(FunctionCall *, const QList<Quantity> &)
{
    return Quantity::nanWithError(0);
}

} // namespace

// Checks the repository from both sides, the expected table against what find() returns and the
// registered functions against expected totals, and then checks how a single call reports errors.
// Qt Test runs the slots in the order declared here and feeds each one the rows of the _data slot
// with the same name. Most tests share the one FunctionRepo::instance(), so a test that changes it
// has to put it back: retranslation() restores the source texts, and insertedFunctionIsFound()
// discards the instance.
class TestFunctionRepo : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void catalogueCounts();
    void implementationsAreDistinct();
    void lookup_data();
    void lookup();
    void sameFunction_data();
    void sameFunction();
    void aliases_data();
    void aliases();
    void identifierLists();
    void categoryNames();
    void retranslation();
    void callContract();
    void callWithoutImplementation();
    void insertIgnoresNull();
    void insertedFunctionIsFound();
};

// Makes one data row per function, so a failure names the function and the remaining rows still
// run. The translation flag is left out, because no translator is installed while these rows are
// checked and the source texts are expected either way.
void TestFunctionRepo::catalogue_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("usage");
    for (const CatalogueRow &row : expectedCatalogue)
        QTest::newRow(row.identifier) << QString::fromLatin1(row.identifier) << row.category
                                      << QString::fromLatin1(row.name) << QString::fromLatin1(row.usage);
}

// Looks each function up by its identifier and compares what the repository stored with the row.
// This direction finds missing or altered entries; an additional one shows up only in the totals
// of catalogueCounts().
void TestFunctionRepo::catalogue()
{
    QFETCH(QString, identifier);
    QFETCH(int, category);
    QFETCH(QString, name);
    QFETCH(QString, usage);
    const Function *function = FunctionRepo::instance()->find(identifier);
    // QVERIFY leaves the test function when it fails, so the lines below never dereference a null
    // pointer.
    QVERIFY(function);
    QCOMPARE(function->identifier(), identifier);
    QCOMPARE(function->category(), category);
    // The name is picked by the expected number, which ties the number and the text together:
    // category 12 has to read "Exponential & Logarithmic".
    QCOMPARE(function->categoryName(), QString::fromLatin1(expectedCategoryNames[category]));
    QCOMPARE(function->name(), name);
    QCOMPARE(function->usage(), usage);
    QVERIFY(function->implementation());
    // The QObject parent owns the function and deletes it along with itself. The findChildren()
    // count in catalogueCounts() also depends on this parentage.
    QCOMPARE(function->parent(), FunctionRepo::instance());
}

// Walks the repository's own list rather than the expected table, so a function registered in
// addition, or filed under another category, changes a total.
void TestFunctionRepo::catalogueCounts()
{
    // Indexed by category number; the entries add up to 150. The 12 at index 0, for example,
    // stands for the twelve rows from abs to trunc.
    const int expected[19] = {12, 3, 9, 2, 12, 10, 7, 2, 7, 5, 6, 4, 5, 4, 17, 9, 18, 2, 16};
    int counts[19] = {};
    const QStringList identifiers = FunctionRepo::instance()->getAsciiIdentifiers();
    for (const QString &identifier : identifiers) {
        const Function *function = FunctionRepo::instance()->find(identifier);
        QVERIFY(function);
        // Must come before the increment, since the category is used directly as an index into an
        // array of 19.
        QVERIFY(function->category() >= 0 && function->category() < 19);
        ++counts[function->category()];
    }
    // Compared one by one with a message, so that a failure names the category whose total
    // differs.
    for (int c = 0; c < 19; ++c)
        QVERIFY2(counts[c] == expected[c], qPrintable(QStringLiteral("category %1").arg(c)));
    QCOMPARE(int(sizeof expectedCatalogue / sizeof expectedCatalogue[0]), 150);
    // Counts objects, not names. It is 150 although getIdentifiers() returns 153, because the
    // three signs lead to functions that already have an ASCII identifier.
    QCOMPARE(FunctionRepo::instance()->findChildren<Function *>().size(), 150);
}

// 149 bodies for 150 functions: only poivar shares the body of poimean.
void TestFunctionRepo::implementationsAreDistinct()
{
    FunctionRepo *repo = FunctionRepo::instance();
    QSet<quintptr> bodies;
    // The pointers are cast to integers so that QSet can hash them; bodies used more than once
    // collapse into one member.
    for (const CatalogueRow &row : expectedCatalogue)
        bodies.insert(quintptr(repo->find(QString::fromLatin1(row.identifier))->implementation()));
    // Another pair sharing a body by mistake, such as two rows registered with the same function,
    // would bring this down to 148.
    QCOMPARE(bodies.size(), 149);
    // The count alone does not say which two functions share a body, so the pair is pinned here.
    QVERIFY(repo->find(QStringLiteral("poivar"))->implementation()
            == repo->find(QStringLiteral("poimean"))->implementation());
}

// The rows cover letter case, signs, aliases and near misses. The second column holds the
// identifier of the function that is found, not the name that was asked for: "RATIO" has to lead
// to "rat".
void TestFunctionRepo::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("identifier"); // empty: not found

    QTest::newRow("sin") << "sin" << "sin";
    QTest::newRow("SIN") << "SIN" << "sin";
    QTest::newRow("Sin") << "Sin" << "sin";
    QTest::newRow("sIN") << "sIN" << "sin";
    QTest::newRow("sqrt") << "sqrt" << "sqrt";
    QTest::newRow("SQRT") << "SQRT" << "sqrt";
    QTest::newRow("sQrT") << "sQrT" << "sqrt";
    // The signs have no upper-case form and no letters to fold, so they have to match as they are.
    QTest::newRow("square root sign") << QStringLiteral("\u221A") << "sqrt";
    QTest::newRow("cube root sign") << QStringLiteral("\u221B") << "cbrt";
    QTest::newRow("summation sign") << QStringLiteral("\u2211") << "summation";
    QTest::newRow("ratio") << "ratio" << "rat";
    QTest::newRow("Ratio") << "Ratio" << "rat";
    QTest::newRow("RATIO") << "RATIO" << "rat";
    QTest::newRow("rational") << "rational" << "rat";
    QTest::newRow("RaTiOnAl") << "RaTiOnAl" << "rat";
    QTest::newRow("RAT") << "RAT" << "rat";
    QTest::newRow("Log10") << "Log10" << "log10";
    QTest::newRow("LNGAMMA") << "LNGAMMA" << "lngamma";
    QTest::newRow("ieee754_HALF_Decode") << "ieee754_HALF_Decode" << "ieee754_half_decode";
    QTest::newRow("PoiVar") << "PoiVar" << "poivar";
    QTest::newRow("Arctan2") << "Arctan2" << "arctan2";
    QTest::newRow("INT") << "INT" << "int";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("sine") << "sine" << "";
    // One letter more than the alias "ratio": aliases have to match in full, just as identifiers
    // do.
    QTest::newRow("ratios") << "ratios" << "";
    // A sign followed by anything else, even by itself, is no longer the alias.
    QTest::newRow("two root signs") << QStringLiteral("\u221A\u221A") << "";
    // The look-up does not trim, so a caller has to pass the bare name.
    QTest::newRow("blank around") << " sin" << "";
    QTest::newRow("pi") << "pi" << "";
    // Letters beyond ASCII are upper-cased by Unicode: the long s (U+017F)
    // and the dotless i (U+0131) become "S" and "I", a diaeresis stays.
    QTest::newRow("long s") << QStringLiteral(u"\u017Fin") << "sin";
    QTest::newRow("dotless i") << QStringLiteral(u"s\u0131n") << "sin";
    QTest::newRow("i with diaeresis") << QStringLiteral(u"s\u00EFn") << "";
    QTest::newRow("digits and underscore") << "IEEE754_Quad_Residual" << "ieee754_quad_residual";
    QTest::newRow("one letter more") << "sinhh" << "";
    QTest::newRow("one letter less") << "sinc" << "";
    // The beginning of "abs" alone must not be enough. A look-up that walks the name letter by
    // letter has to check that an identifier really ends there.
    QTest::newRow("a prefix") << "ab" << "";
}

// An empty expected identifier selects the branch for names that must not be found. Otherwise the
// identifier of the function found is compared, so an alias or another letter case has to arrive
// at the registered function itself.
void TestFunctionRepo::lookup()
{
    QFETCH(QString, name);
    QFETCH(QString, identifier);
    const Function *function = FunctionRepo::instance()->find(name);
    if (identifier.isEmpty()) {
        QVERIFY(!function);
    } else {
        QVERIFY(function);
        QCOMPARE(function->identifier(), identifier);
    }
}

// Besides spellings of one function, the rows hold names that contain one another, such as
// "summation" and "sum" or "molmass" and "mass", which must stay apart.
void TestFunctionRepo::sameFunction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("same");

    QTest::newRow("summation sign") << QStringLiteral("\u2211") << "summation" << true;
    QTest::newRow("summation vs sum") << "summation" << "sum" << false;
    // The two strings are equal, yet the answer is false: both look-ups give null, and two nulls
    // must not count as the same function. Comparing the strings first, or the pointers without a
    // null check, would break this row.
    QTest::newRow("unknown twice") << "frobnicate" << "frobnicate" << false;
    QTest::newRow("MASS") << "MASS" << "mass" << true;
    QTest::newRow("Molmass") << "Molmass" << "molmass" << true;
    QTest::newRow("mass vs molmass") << "mass" << "molmass" << false;
    QTest::newRow("ratio vs rat") << "ratio" << "rat" << true;
    // With only one side unknown the answer is false as well; this row and the next try it on
    // either side.
    QTest::newRow("reference unknown") << "sum" << "frobnicate" << false;
    QTest::newRow("name unknown") << "frobnicate" << "sum" << false;
}

void TestFunctionRepo::sameFunction()
{
    QFETCH(QString, name);
    QFETCH(QString, reference);
    QFETCH(bool, same);
    QCOMPARE(FunctionRepo::instance()->isSameFunction(name, reference), same);
}

void TestFunctionRepo::aliases_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QStringList>("aliases");
    // The aliases come back in upper case, and QStringList compares in order, so RATIO has to
    // precede RATIONAL.
    QTest::newRow("rat") << "rat" << QStringList{QStringLiteral("RATIO"), QStringLiteral("RATIONAL")};
    QTest::newRow("sqrt") << "sqrt" << QStringList{QStringLiteral("\u221A")};
    // The function is asked for by its alias instead of its identifier, so aliasesOf() has to
    // resolve the name first; the alias that was used is still part of the answer.
    QTest::newRow("summation by its sign") << QStringLiteral("\u2211") << QStringList{QStringLiteral("\u2211")};
    QTest::newRow("sin") << "sin" << QStringList();
    // An unknown name gives the same empty list as a function without aliases, so an empty result
    // does not tell whether the function exists.
    QTest::newRow("unknown") << "frobnicate" << QStringList();
}

void TestFunctionRepo::aliases()
{
    QFETCH(QString, identifier);
    QFETCH(QStringList, aliases);
    QCOMPARE(FunctionRepo::instance()->aliasesOf(identifier), aliases);
}

// Compares the two identifier lists with the table as sets, so the order of the entries is left
// open. A set would hide duplicates, which is why the size of each list is checked as well.
void TestFunctionRepo::identifierLists()
{
    FunctionRepo *repo = FunctionRepo::instance();
    QVERIFY(!repo->find(QString()));

    QSet<QString> expectedAscii;
    for (const CatalogueRow &row : expectedCatalogue)
        expectedAscii.insert(QString::fromLatin1(row.identifier));
    // Guards the table itself: a row entered twice would still count towards the 150 in
    // catalogueCounts() but would make this set smaller.
    QCOMPARE(expectedAscii.size(), 150);

    const QStringList all = repo->getIdentifiers();
    // 150 ASCII identifiers plus the three signs added to expectedAll below.
    QCOMPARE(all.size(), 153);
    const QSet<QString> allSet(all.begin(), all.end());
    QCOMPARE(allSet.size(), 153);
    QSet<QString> expectedAll = expectedAscii;
    expectedAll << QStringLiteral("\u2211") << QStringLiteral("\u221A") << QStringLiteral("\u221B");
    QCOMPARE(allSet, expectedAll);
    // Aliases made of letters are found by find() but are not listed. Of the aliases, only the
    // signs appear among the identifiers.
    QVERIFY(!all.contains(QStringLiteral("RATIO")));
    QVERIFY(!all.contains(QStringLiteral("RATIONAL")));
    // The list stays the same between calls.
    QCOMPARE(repo->getIdentifiers(), all);

    // The same list without the three signs. With 150 entries and a set equal to 150 distinct
    // identifiers, no entry can occur twice.
    const QStringList ascii = repo->getAsciiIdentifiers();
    QCOMPARE(ascii.size(), 150);
    QCOMPARE(QSet<QString>(ascii.begin(), ascii.end()), expectedAscii);
}

void TestFunctionRepo::categoryNames()
{
    for (int c = 0; c < 19; ++c)
        QCOMPARE(FunctionRepo::categoryName(c), QString::fromLatin1(expectedCategoryNames[c]));
    // The first number past the end and the one before the start give an empty string, so
    // categoryName() has to check both bounds before it looks anything up.
    QCOMPARE(FunctionRepo::categoryName(19), QString());
    QCOMPARE(FunctionRepo::categoryName(-1), QString());
    // Written out as a literal, independent of the table: the ampersand is a single plain
    // character, neither doubled nor escaped.
    QCOMPARE(FunctionRepo::categoryName(12), QStringLiteral("Exponential & Logarithmic"));

    const QStringList &ordered = FunctionRepo::instance()->orderedCategoryNames();
    QCOMPARE(ordered.size(), 19);
    for (int i = 0; i < 19; ++i)
        QCOMPARE(ordered.at(i), QString::fromLatin1(expectedDockOrder[i]));
}

// Goes through a full cycle: install a translator, retranslate, check, remove it and retranslate
// again. The texts are stored in the shared repository, so the second half is needed for the tests
// that follow as much as for its own checks.
void TestFunctionRepo::retranslation()
{
    FunctionRepo *repo = FunctionRepo::instance();
    // The address is kept to show later that the list is refilled in place, so a reference
    // obtained before a change of language stays usable.
    const QStringList *orderedBefore = &repo->orderedCategoryNames();

    MarkingTranslator translator("FunctionRepo");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Texts assigned at creation stay as they are until retranslation.
    QCOMPARE(repo->find(QStringLiteral("sin"))->name(), QStringLiteral("Sine"));
    // Installing a translator does not touch the stored texts; this call fetches them again. From
    // here on a text that went through translation begins with "T:".
    repo->retranslateText();

    const QStringList &ordered = repo->orderedCategoryNames();
    QCOMPARE(&ordered, orderedBefore);
    // The order has to survive translation. Sorted by the translated text, the list would begin
    // with "T:Aggregation" and end with "T:Trigonometry".
    QCOMPARE(ordered.first(), QStringLiteral("T:Arithmetic"));
    QCOMPARE(ordered.last(), QStringLiteral("T:Chemistry"));
    QCOMPARE(FunctionRepo::categoryName(12), QStringLiteral("T:Exponential & Logarithmic"));

    // Counts the rows that took the translated branch, so that lost flags in the table cannot
    // quietly turn those checks into the weaker ones.
    int translatedUsages = 0;
    for (const CatalogueRow &row : expectedCatalogue) {
        const Function *function = repo->find(QString::fromLatin1(row.identifier));
        const QString name = QString::fromLatin1(row.name);
        const QString usage = QString::fromLatin1(row.usage);
        // The display name of lngamma is a formula and stays without the prefix; it is the one
        // name exempt from translation.
        if (qstrcmp(row.identifier, "lngamma") == 0)
            QCOMPARE(function->name(), name);
        else
            QCOMPARE(function->name(), QStringLiteral("T:") + name);
        if (row.usageTranslated) {
            QCOMPARE(function->usage(), QStringLiteral("T:") + usage);
            ++translatedUsages;
        } else {
            // A usage text made up of symbols must come back unchanged: for "x" a result of "T:x"
            // would mean that it had been passed to the translator.
            QCOMPARE(function->usage(), usage);
        }
        // The dock filters by these names: each matches its category's entry.
        QCOMPARE(function->categoryName(), ordered.at(ordered.indexOf(function->categoryName())));
        QCOMPARE(function->categoryName(), QStringLiteral("T:") + QString::fromLatin1(expectedCategoryNames[row.category]));
    }
    QCOMPARE(translatedUsages, 25);
    // Repeated as literals, apart from the table: "bits" looks like a word to translate, as
    // "precision" is in the usage of round, but these texts stay as they are.
    QCOMPARE(repo->find(QStringLiteral("mask"))->usage(), QStringLiteral("x; bits"));
    QCOMPARE(repo->find(QStringLiteral("shl"))->usage(), QStringLiteral("x; bits"));
    QCOMPARE(repo->find(QStringLiteral("lngamma"))->name(), QStringLiteral("ln(abs(Gamma))"));

    // Removing the translator leaves the "T:" texts in place until retranslateText() runs once
    // more, so both steps are needed, in this order.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
    repo->retranslateText();
    QCOMPARE(repo->find(QStringLiteral("sin"))->name(), QStringLiteral("Sine"));
    QCOMPARE(repo->find(QStringLiteral("round"))->usage(), QStringLiteral("x [; precision]"));
    QCOMPARE(repo->find(QStringLiteral("sin"))->categoryName(), QStringLiteral("Trigonometry"));
    QCOMPARE(repo->orderedCategoryNames().first(), QStringLiteral("Arithmetic"));
}

// Settles which error code remains after a call. The functions here are local, without a parent
// and not inserted into the repository, apart from sqrt at the end. The stale 99 set beforehand
// makes it visible whether a call clears the code, replaces it or leaves it alone.
void TestFunctionRepo::callContract()
{
    // The code is reset before the body runs.
    Function recording(QStringLiteral("recording"), bodyRecordingError, Function::Arithmetic);
    recording.setError(99);
    // A value the body cannot have seen if the code was reset: -1 afterwards would mean that the
    // body never ran, 99 that it ran before the reset.
    errorSeenByBody = -1;
    const Quantity value = recording.call({Quantity(7)}, settingsNow());
    QCOMPARE(errorSeenByBody, 0);
    QCOMPARE(recording.error(), 0);
    // 7 proves that the argument reached the body; with an empty list it would have returned 1.
    QVERIFY(value == Quantity(7));

    // A call with a code of its own changes nothing in the Function, so that
    // threads may share it.
    recording.setError(99);
    // Starts at -1 so that the 0 expected below must have been written by the call; a success is
    // reported too, not only a failure.
    int code = -1;
    errorSeenByBody = -1;
    // as_const makes the compiler confirm that this form of call() works on a const Function. The
    // body still sees 0, although the Function holds 99, so the code it reads belongs to this call
    // alone.
    QVERIFY(std::as_const(recording).call({Quantity(7)}, settingsNow(), &code) == Quantity(7));
    QCOMPARE(errorSeenByBody, 0);
    QCOMPARE(code, 0);
    QCOMPARE(recording.error(), 99);

    // A code the body wrote stays when the result carries none.
    Function domain(QStringLiteral("domain"), bodyWritingDomainError, Function::Arithmetic);
    // The body writes 6 and the result carries 0. The 0 must not overwrite the 6, which is the
    // value expected below as NumberErrorOutOfDomain.
    QVERIFY(domain.call({}, settingsNow()).isNan());
    QCOMPARE(domain.error(), NumberErrorOutOfDomain);

    // The result's own code wins over the body's.
    Function twentyFour(QStringLiteral("twentyfour"), bodyWritingFiveReturningTwentyFour, Function::Arithmetic);
    // The body writes 5 and the result carries 24; the 24 remains and is expected as
    // NumberErrorDimensionless.
    QVERIFY(twentyFour.call({}, settingsNow()).isNan());
    QCOMPARE(twentyFour.error(), NumberErrorDimensionless);

    // A NaN without any code is not a success.
    Function bare(QStringLiteral("bare"), bodyReturningBareNan, Function::Arithmetic);
    // With 0 from both sides, call() has to supply a code itself; otherwise a caller that looks
    // only at error() would take the NaN for a valid result.
    QVERIFY(bare.call({}, settingsNow()).isNan());
    QCOMPARE(bare.error(), NumberErrorOutOfDomain);

    // A registered function: a wrong count leaves 21, a good call resets it.
    Function *sqrtFunction = FunctionRepo::instance()->find(QStringLiteral("sqrt"));
    // sqrt takes one argument, so two are refused. The code then stands both in the result and in
    // the Function, and a caller may read either.
    const Quantity wrong = sqrtFunction->call({Quantity(4), Quantity(9)}, settingsNow());
    QVERIFY(wrong.isNan());
    QCOMPARE(wrong.error(), NumberErrorWrongArgCount);
    QCOMPARE(sqrtFunction->error(), NumberErrorWrongArgCount);
    // Besides checking the reset, this leaves the shared sqrt function with code 0.
    QVERIFY(sqrtFunction->call({Quantity(9)}, settingsNow()) == Quantity(3));
    QCOMPARE(sqrtFunction->error(), 0);
}

// A Function without a body can still be called: the result is a NaN instead of a jump through a
// null pointer.
void TestFunctionRepo::callWithoutImplementation()
{
    Function empty(QStringLiteral("empty"), nullptr, Function::Arithmetic);
    empty.setError(7);
    const Quantity result = empty.call({Quantity(1)}, settingsNow());
    QVERIFY(result.isNan());
    // The NaN itself carries no code here, unlike the wrong argument count in callContract(). Only
    // the Function's own error() tells the reason, and it replaces the 7 set before.
    QCOMPARE(result.error(), 0);
    QCOMPARE(empty.error(), NumberErrorOutOfLogicRange);
    // A Function made on its own has no texts, and even its category number does not give it a
    // category name; whoever creates one must not count on them being filled in.
    QVERIFY(empty.name().isEmpty());
    QVERIFY(empty.usage().isEmpty());
    QVERIFY(empty.categoryName().isEmpty());
}

// Comparing the whole list shows that the null neither adds an entry nor changes the order of the
// others.
void TestFunctionRepo::insertIgnoresNull()
{
    FunctionRepo *repo = FunctionRepo::instance();
    const QStringList before = repo->getIdentifiers();
    repo->insert(nullptr);
    QCOMPARE(repo->getIdentifiers(), before);
}

// A function registered after the repository was made is found in any letter
// case, and the earlier ones still are.
void TestFunctionRepo::insertedFunctionIsFound()
{
    FunctionRepo *repo = FunctionRepo::instance();
    // The parent takes ownership, so there is no delete here: the function goes away with the
    // repository, and the pointer must not be used after that.
    auto *added = new Function(QStringLiteral("zz_added"), nullptr, Function::Arithmetic, repo);
    repo->insert(added);
    // Compares pointers, so look-up has to return this very object and not merely one with an
    // equal identifier.
    QCOMPARE(repo->find(QStringLiteral("zz_added")), added);
    QCOMPARE(repo->find(QStringLiteral("ZZ_Added")), added);
    // Adding a function must extend whatever find() searches, not replace it; a built-in function
    // in mixed case checks both at once.
    QVERIFY(repo->find(QStringLiteral("Cos")));
    QCOMPARE(repo->find(QStringLiteral("Cos"))->identifier(), QStringLiteral("cos"));
    QVERIFY(!repo->find(QStringLiteral("zz_adde")));
    // The repository is made afresh for the tests that follow.
    FunctionRepo::destroyInstance();
}

// The class with Q_OBJECT is defined in a source file instead of a header, so the moc output has
// to be included after it; without it the meta-object that Qt Test uses to find the slots would be
// undefined.
QUARK_TEST_GUILESS_MAIN(TestFunctionRepo)
#include "tst_functionrepo.moc"
