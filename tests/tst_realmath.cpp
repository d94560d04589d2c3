// RealMath: elementary functions against mpmath references, the precision
// rules (periodic snap, cube root), the integer, rounding and bit functions,
// the real power of negative bases, and the error codes of every function.
#include "testhelper.h"

#include <functional>
#include <initializer_list>
#include <type_traits>

#include "dfloattestsupport.h"
#include "dfmath.h"
#include "dfutil.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// Table texts: number text, "nan<code>", "pi", "pi/2", "raw:" text read by
// the core with all its digits, or a quotient "a/b" (RealTest::number).
using RealTest::number;

namespace {

using Unary = std::function<RealNumber(const RealNumber &)>;
using Binary = std::function<RealNumber(const RealNumber &, const RealNumber &)>;

// Maps the function names of the test tables to the functions. The tests for NaN arguments and for
// extreme values walk through the whole map, so a new entry is covered by both of them at once and
// must follow their rules.
const QHash<QByteArray, Unary> &unaryFunctions()
{
    // Built on the first call and then shared by all tests. The functions that also take a second
    // argument elsewhere, such as round, are wrapped in lambdas to fit the signature with one
    // argument.
    static const QHash<QByteArray, Unary> table = {
        {"abs", RealMath::abs},       {"exp", RealMath::exp},       {"ln", RealMath::ln},
        {"lg", RealMath::lg},         {"lb", RealMath::lb},         {"sin", RealMath::sin},
        {"cos", RealMath::cos},       {"tan", RealMath::tan},       {"arcsin", RealMath::arcsin},
        {"arccos", RealMath::arccos}, {"arctan", RealMath::arctan}, {"sinh", RealMath::sinh},
        {"cosh", RealMath::cosh},     {"tanh", RealMath::tanh},     {"arsinh", RealMath::arsinh},
        {"arcosh", RealMath::arcosh}, {"artanh", RealMath::artanh}, {"erf", RealMath::erf},
        {"erfc", RealMath::erfc},     {"gamma", RealMath::gamma},   {"lnGamma", RealMath::lnGamma},
        {"sqrt", RealMath::sqrt},     {"cbrt", RealMath::cbrt},     {"cot", RealMath::cot},
        {"sec", RealMath::sec},       {"csc", RealMath::csc},       {"deg2rad", RealMath::deg2rad},
        {"rad2deg", RealMath::rad2deg}, {"gon2rad", RealMath::gon2rad},
        {"rad2gon", RealMath::rad2gon}, {"ceil", RealMath::ceil},   {"floor", RealMath::floor},
        {"integer", RealMath::integer}, {"frac", RealMath::frac},   {"sgn", RealMath::sgn},
        {"round", [](const RealNumber &x) { return RealMath::round(x); }},
        {"trunc", [](const RealNumber &x) { return RealMath::trunc(x); }},
        {"factorial", [](const RealNumber &x) { return RealMath::factorial(x); }},
    };
    return table;
}

// The counterpart for two arguments. Operators are entered under names such as "add", and the
// lambda around raise settles that both base and exponent are passed as RealNumber, since the
// tests also call it with an int exponent.
const QHash<QByteArray, Binary> &binaryFunctions()
{
    static const QHash<QByteArray, Binary> table = {
        {"log", RealMath::log},         {"arctan2", RealMath::arctan2},
        {"raise", [](const RealNumber &x, const RealNumber &y) { return RealMath::raise(x, y); }},
        {"max", RealMath::max},         {"gcd", RealMath::gcd},
        {"lcm", RealMath::lcm},         {"idiv", RealMath::idiv},
        {"factorial", [](const RealNumber &x, const RealNumber &b) {
             // The name factorial appears in both maps; call() tells the two forms apart by the
             // number of arguments.
             return RealMath::factorial(x, b);
         }},
        {"mask", RealMath::mask},       {"sgnext", RealMath::sgnext},
        {"ashr", RealMath::ashr},
        {"add", [](const RealNumber &x, const RealNumber &y) { return x + y; }},
        {"sub", [](const RealNumber &x, const RealNumber &y) { return x - y; }},
        {"mul", [](const RealNumber &x, const RealNumber &y) { return x * y; }},
        {"div", [](const RealNumber &x, const RealNumber &y) { return x / y; }},
        {"mod", [](const RealNumber &x, const RealNumber &y) { return x % y; }},
    };
    return table;
}

// Picks the function by argument count first and by name second, and turns each argument text into
// a number on the way. Errors of the function come back inside the returned number.
RealNumber call(const QByteArray &name, const QList<QByteArray> &args)
{
    if (args.size() == 1 && unaryFunctions().contains(name))
        return unaryFunctions().value(name)(number(args[0]));
    if (args.size() == 2 && binaryFunctions().contains(name))
        return binaryFunctions().value(name)(number(args[0]), number(args[1]));
    // The constants take no arguments and are in neither map, so the loops over the maps do not
    // reach them.
    if (args.isEmpty() && name == "pi")
        return RealMath::pi();
    if (args.isEmpty() && name == "e")
        return RealMath::e();
    // A misspelt name in a table is a mistake in the test itself. qFatal ends the whole run, so it
    // cannot be mistaken for a failed row, and the return below is not reached.
    qFatal("unknown function %s/%d", name.constData(), int(args.size()));
    return RealNumber();
}

// Describes a result for failure messages: up to 79 significant digits without trailing zeros,
// plus the error code, so that a NaN also tells its reason.
QString show(const RealNumber &x)
{
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(78);
    f.trim = true;
    return RealMath::format(x, f, EngineContext()) + QStringLiteral(" (code %1)").arg(x.error());
}

// |x - reference| within `units` units of the 80th significant digit of the
// reference. The difference is formed by the core directly, so the real
// layer's cancellation snap cannot hide a discrepancy.
bool closeTo(const RealNumber &x, const QByteArray &reference, int units = 2)
{
    // A NaN has no distance to the reference, so it is turned down before the subtraction.
    if (x.isNan())
        return false;
    // The reference is read by the core's own test type and not as a RealNumber, so it does not
    // pass through the layer under test.
    const DfloatTest::Value ref(reference);
    DfloatTest::Value diff;
    // The difference is worked out to 100 digits, well beyond the 80 that are judged, so that the
    // subtraction adds no visible error of its own.
    dfloat_sub(diff, x.number(), ref, 100);
    bool ok;
    if (dfloat_is_zero(diff)) {
        ok = true;
    } else if (dfloat_is_zero(ref)) {
        // A reference of zero has no leading digit from which to count 80 places, so there is no
        // tolerance: anything but an exact zero fails.
        ok = false;
    } else {
        // |diff| <= units * 10^(exponent(ref) - 79)
        DfloatTest::Value bound;
        dfloat_set_int(bound, units);
        // Shifts the units to the 80th digit. For a reference of 3.14 (exponent 0) and 2 units,
        // the exponent becomes 0 - 79 + 0 and the bound 2e-79. Adding the bound's own exponent
        // keeps counts of 10 or more right: 20 units give 2e-78.
        dfloat_set_exponent(bound, dfloat_exponent(ref) - 79 + dfloat_exponent(bound));
        ok = dfutil_compare_abs(diff, bound) <= 0;
    }
    // The arithmetic of this comparison may itself set a code. It is dropped here so that it
    // cannot fail a later check in the caller.
    DfloatTest::clearError();
    return ok;
}

// A table of calls: the columns function, arguments (";"-separated) and an
// expected value named by the caller; each row is named "function(arguments)".
template<typename T>
struct CallCase
{
    // The key under which call() looks the function up.
    const char *function;
    // Argument texts in the order in which the function takes them, separated by semicolons and
    // without blanks.
    const char *arguments;
    // Either a number text or an error code, depending on T.
    T expected;
};

// Callers have to name T, because it cannot be deduced from nested braces. Texts are stored as
// QByteArray, since the tests fetch that type; other types such as int are stored as they are.
template<typename T>
void addCallRows(const char *expectedColumn, std::initializer_list<CallCase<T>> cases)
{
    using Column = std::conditional_t<std::is_same_v<T, const char *>, QByteArray, T>;
    QTest::addColumn<QByteArray>("function");
    QTest::addColumn<QByteArray>("arguments");
    // The name given by the caller must be the variable name used in the matching QFETCH,
    // "expected" or "code" in the tables of this class.
    QTest::addColumn<Column>(expectedColumn);
    for (const CallCase<T> &c : cases) {
        const QByteArray name = QByteArray(c.function) + "(" + c.arguments + ")";
        QTest::newRow(name.constData())
            << QByteArray(c.function) << QByteArray(c.arguments) << Column(c.expected);
    }
}

} // namespace

// The tests differ in how strictly they compare. References with rounding errors go through
// closeTo(), exact results through operator==, and rounding and integer results through
// dfloat_compare, where each digit counts. Qt Test pairs a slot with the one of the same name
// ending in _data, so both must be renamed together.
class RealMathTest : public QObject
{
    Q_OBJECT
private slots:
    // Elementary functions against mpmath values at 140 digits
    // (tools/gen_real_format_reference.py).
    void reference_data()
    {
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QByteArray>("arguments");
        QTest::addColumn<QByteArray>("expected");
        const ReferenceData::File file(QStringLiteral("real_function_reference.txt"), '\t',
                                       ReferenceData::Blanks::Kept);
        QVERIFY2(file.isOpen(), qPrintable(file.path()));
        int rows = 0;
        for (const ReferenceData::Row &row : file.rows()) {
            const QList<QByteArray> &f = row.fields;
            // The fields are function, arguments and expected value. The arguments may be empty,
            // as for the constants, but the field itself has to be there.
            QVERIFY2(f.size() == 3, f.join('\t').constData());
            const QByteArray name = f[0] + "(" + f[1] + ")";
            QTest::newRow(name.constData()) << f[0] << f[1] << f[2];
            ++rows;
        }
        // Guards against a truncated file, which would otherwise pass with hardly any rows.
        QVERIFY(rows > 100);
    }
    void reference()
    {
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, arguments);
        QFETCH(QByteArray, expected);
        // Splitting an empty text gives a list with one empty element. call() would take that for
        // one argument and not find pi or e, so the empty case is handled apart.
        const QList<QByteArray> args =
            arguments.isEmpty() ? QList<QByteArray>() : arguments.split(';');
        const RealNumber result = call(function, args);
        // With the default tolerance, a result may be off by two units in the 80th significant
        // digit.
        QVERIFY2(closeTo(result, expected), qPrintable(show(result)));
        QCOMPARE(result.error(), NoNumberError);
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // Results that must come out exact, or exactly as a given value.
    void exactResults_data()
    {
        // Arguments follow the order of the functions: log takes the base first, arctan2 takes x
        // before y, so "0;1" is pi/2 and "-1;0" is pi. factorial with two arguments multiplies
        // from the second up to the first: 3 * 4 * 5 = 60. A negative base works when the exponent
        // is a fraction with an odd denominator: -0.6 is -3/5, the fifth root of -32 is -2, its
        // cube is -8 and the reciprocal -0.125.
        addCallRows<const char *>("expected", {
            // The periodic rule: a result below the argument's last digit is 0.
            {"sin", "pi", "0"},
            {"tan", "pi", "0"},
            {"cos", "pi/2", "0"},
            {"sin", "0", "0"},
            {"cos", "0", "1"},
            {"exp", "0", "1"},
            {"ln", "1", "0"},
            {"lg", "1000", "3"},
            {"lg", "1e-300", "-300"},
            {"lb", "1024", "10"},
            {"log", "10;1000", "3"},
            {"log", "2;8", "3"},
            {"sqrt", "16", "4"},
            {"cbrt", "-27", "-3"},
            {"cbrt", "1e-300", "1e-100"},
            {"cbrt", "8e9", "2000"},
            {"cbrt", "0", "0"},
            {"tanh", "200", "1"},
            {"arcosh", "1", "0"},
            {"gamma", "5", "24"},
            {"factorial", "5", "120"},
            {"factorial", "5;3", "60"},
            {"factorial", "0", "1"},
            {"arctan2", "0;1", "pi/2"},
            {"arctan2", "0;-1", "-pi/2"},
            {"arctan2", "-1;0", "pi"},
            {"arctan2", "2;0", "0"},
            // Points whose coordinates lie too far apart for their quotient.
            {"arctan2", "-1e536870911;1e-536870912",
             "raw:3.14159265358979323846264338327950288419716939937510582097494459230781640628620900"},
            {"arctan2", "1e-536870912;-1e536870911", "-pi/2"},
            {"arctan2", "-1e-536870912;1e536870911", "pi/2"},
            {"raise", "-2;3", "-8"},
            {"raise", "-2;4", "16"},
            {"raise", "0;3", "0"},
            {"raise", "-8;1/3", "-2"},
            {"raise", "-8;2/3", "4"},
            {"raise", "-32;-0.6", "-0.125"},
            {"max", "2;3", "3"},
            {"max", "-2;-3", "-2"},
        });
    }
    void exactResults()
    {
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, arguments);
        QFETCH(QByteArray, expected);
        const RealNumber result = call(function, arguments.split(';'));
        // The expected text goes through number() as well, so entries such as "-pi/2" can stand
        // for values that have no short decimal form.
        const RealNumber reference = number(expected);
        // Checked first, so that an unexpected NaN is reported with its code and not as a mere
        // inequality.
        QVERIFY2(!result.isNan(), qPrintable(show(result)));
        QVERIFY2(result == reference, qPrintable(show(result)));
        // Where zero is expected, the result has to be a true zero. This does not rely on
        // operator== alone, which matters for rows such as sin(pi), where a tiny remainder is the
        // likely mistake.
        if (reference.isZero())
            QVERIFY2(result.isZero(), qPrintable(show(result)));
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // Every function reports the right code for arguments it cannot take,
    // and a NaN argument carries its code (or 1 when it has none).
    void errorCodes_data()
    {
        // These short names also turn the codes into int, the type of the column and of the
        // comparison in errorCodes().
        const int domain = NumberErrorOutOfDomain;
        const int zeroDivide = NumberErrorZeroDivide;
        const int overflow = NumberErrorOverflow;
        const int underflow = NumberErrorUnderflow;
        const int unstable = NumberErrorEvalUnstable;
        // Some neighbouring rows differ on purpose. The tangent of pi/2 is unstable, but the
        // secant there is a division by zero. Exponents such as 0.5 or 0.3333 = 3333/10000 have an
        // even denominator, so a negative base has no real power. With two NaN arguments the left
        // code wins: "nan3;nan4" gives underflow. Bit counts must be whole and at most 255 in
        // magnitude, and the long raw number is 2^300, too large for the bit functions.
        addCallRows<int>("code", {
            {"ln", "0", domain},           {"ln", "-1", domain},       {"lg", "-1", domain},
            {"lb", "0", domain},           {"sqrt", "-4", domain},     {"arcsin", "1.0000000001", domain},
            {"arccos", "-2", domain},      {"arcosh", "0.5", domain},  {"artanh", "1", domain},
            {"artanh", "-1", domain},      {"log", "1;5", zeroDivide}, {"log", "-2;5", domain},
            {"log", "10;0", domain},       {"exp", "1e20", overflow},  {"exp", "-1e20", underflow},
            {"sinh", "1e20", overflow},    {"cosh", "-1e20", overflow},
            {"gamma", "0", zeroDivide},    {"gamma", "-3", zeroDivide}, {"lnGamma", "-2", zeroDivide},
            {"gamma", "1e20", overflow},   {"factorial", "-1", zeroDivide},
            {"factorial", "-5;1", zeroDivide},
            {"sin", "1e77", unstable},     {"cos", "-1e80", unstable}, {"tan", "pi/2", unstable},
            {"cot", "0", zeroDivide},      {"csc", "0", zeroDivide},   {"sec", "pi/2", zeroDivide},
            {"arctan2", "0;0", domain},
            {"arctan2", "1e536870911;1e-536870912", underflow},    {"raise", "0;0", domain},   {"raise", "0;-2", zeroDivide},
            {"raise", "-8;0.5", domain},   {"raise", "-8;0.25", domain},
            {"raise", "-2;0.3333", domain}, {"raise", "2;1e20", overflow},
            {"raise", "0.5;1e20", underflow},
            {"gcd", "2.5;5", NumberErrorNotInteger}, {"lcm", "4;0.5", NumberErrorNotInteger},
            {"idiv", "1;0", zeroDivide},
            {"idiv", "1e90;1e-9", overflow},
            // The same with a dividend of 81 digits.
            {"idiv", "1e90/3;1e-9", overflow},
            // NaN arguments: the code travels; a NaN without a code reports
            // NumberErrorNanOperand.
            {"exp", "nan0", NumberErrorNanOperand}, {"sin", "nan6", domain},
            {"sqrt", "nan0", NumberErrorNanOperand}, {"cbrt", "nan4", overflow},
            {"ceil", "nan0", NumberErrorNanOperand}, {"round", "nan5", zeroDivide},
            {"sgn", "nan0", NumberErrorNanOperand}, {"integer", "nan0", NumberErrorNanOperand},
            {"gcd", "nan3;nan4", underflow}, {"gcd", "2;nan4", overflow},
            {"lcm", "nan0;2", NumberErrorNanOperand}, {"idiv", "nan0;nan0", NumberErrorNanOperand},
            {"max", "2;nan6", domain},     {"max", "nan0;1", NumberErrorNanOperand},
            {"arctan2", "nan0;1", NumberErrorNanOperand}, {"arctan2", "1;nan5", zeroDivide},
            {"raise", "nan0;2", NumberErrorNanOperand}, {"raise", "-8;nan6", domain},
            {"log", "nan0;2", NumberErrorNanOperand},
            {"factorial", "3;nan4", overflow}, {"deg2rad", "nan6", domain},
            // Bit functions: invalid counts are NaN without a code.
            {"mask", "nan6;8", 0},         {"mask", "5;0", 0},         {"mask", "5;256", 0},
            {"mask", "5;2.5", 0},          {"sgnext", "5;0", 0},       {"sgnext", "5;300", 0},
            {"sgnext", "5;1.5", 0},        {"ashr", "1;256", 0},       {"ashr", "1;-256", 0},
            {"ashr", "1;0.5", 0},          {"ashr", "nan3;1", 0},
            {"ashr", "raw:2037035976334486086268445688409378161051468393665936250636140449354381"
                     "299763336706183397376;1", NumberErrorOutOfLogicRange},
            {"mask", "1e80;8", NumberErrorOutOfLogicRange},
        });
    }
    void errorCodes()
    {
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, arguments);
        QFETCH(int, code);
        // Each row has at least one argument, so the split needs no special case for an empty text
        // here.
        const RealNumber result = call(function, arguments.split(';'));
        QVERIFY2(result.isNan(), qPrintable(show(result)));
        // Compared as int, because the rows for invalid bit counts expect 0, a NaN without a code.
        QCOMPARE(int(result.error()), code);
        // Nothing is left pending for the next computation.
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // A NaN argument makes every function NaN with the argument's code, or
    // NumberErrorNanOperand when it has none; the bit functions answer NaN
    // without a code.
    void nanArgumentsCarryTheirCode_data()
    {
        // The code of the NaN argument is the only column. The functions are not rows but are
        // looped over in the test, so a failure message has to name the function itself.
        QTest::addColumn<int>("code");
        // Zero makes a NaN that carries no code, the case in which a function must supply
        // NumberErrorNanOperand.
        QTest::newRow("without code") << 0;
        QTest::newRow("domain") << int(NumberErrorOutOfDomain);
        QTest::newRow("overflow") << int(NumberErrorOverflow);
    }
    void nanArgumentsCarryTheirCode()
    {
        QFETCH(int, code);
        const RealNumber nan = RealNumber::nan(code);
        // What all functions but the bit functions must answer: an overflow NaN stays an overflow,
        // and a NaN with code 0 becomes NumberErrorNanOperand.
        const int expected = code != 0 ? code : int(NumberErrorNanOperand);
        for (auto it = unaryFunctions().cbegin(); it != unaryFunctions().cend(); ++it) {
            const RealNumber r = it.value()(nan);
            QVERIFY2(r.isNan(), it.key().constData());
            QVERIFY2(int(r.error()) == expected, it.key().constData());
        }
        // The exceptions to the rule: these answer with a NaN of code 0 whatever code came in. A
        // new bit function that behaves this way has to be added here.
        const QSet<QByteArray> bitFunctions = {"mask", "sgnext", "ashr"};
        for (auto it = binaryFunctions().cbegin(); it != binaryFunctions().cend(); ++it) {
            // Each function gets the NaN once on either side, since the two arguments may be
            // checked separately. The other argument is 3, a small positive integer.
            for (int side = 0; side < 2; ++side) {
                const RealNumber r = side == 0 ? it.value()(nan, RealNumber(3))
                                               : it.value()(RealNumber(3), nan);
                const QByteArray name = it.key() + (side == 0 ? " (left)" : " (right)");
                QVERIFY2(r.isNan(), name.constData());
                // The code is checked apart from the NaN itself, so a function that returns a NaN
                // but loses or replaces the code still fails.
                QVERIFY2(int(r.error()) == (bitFunctions.contains(it.key()) ? 0 : expected),
                         name.constData());
            }
        }
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    // Every function survives the ends of the exponent range and the special
    // values without crashing, hanging or leaving a pending code.
    void extremes_data()
    {
        QTest::addColumn<QByteArray>("argument");
        // The ends of the exponent range, the special values and one long number. The "raw:" text
        // keeps all its digits, which the usual way of reading may not.
        for (const char *x : {"9.99e536870911", "-9.99e536870911", "1e-536870912",
                              "-1e-536870912", "0", "1", "-1", "0.5", "nan0", "nan4",
                              "raw:1.2345678901234567890123456789012345678901234567890123456"
                              "7890123456789012345678901"})
            QTest::newRow(x) << QByteArray(x);
    }
    // Checks no values, only that each call returns and behaves well afterwards. What the
    // functions should give is left to the other tests.
    void extremes()
    {
        QFETCH(QByteArray, argument);
        const RealNumber x = number(argument);
        for (auto it = unaryFunctions().cbegin(); it != unaryFunctions().cend(); ++it) {
            const RealNumber r = it.value()(x);
            // A NaN result needs a code that explains it, unless the argument was NaN already. The
            // function sgn is exempt from this check.
            QVERIFY2(!r.isNan() || r.error() != NoNumberError || x.isNan()
                         || it.key() == "sgn",
                     qPrintable(QString::fromLatin1(it.key()) + QLatin1String(": ") + show(r)));
            // Checked after every single call, so that a code left by one function is not blamed
            // on a later one.
            QCOMPARE(dfloat_get_error(), NoNumberError);
        }
        for (auto it = binaryFunctions().cbegin(); it != binaryFunctions().cend(); ++it) {
            // The partners are an integer, a negative fraction and the extreme value itself, in
            // both orders. This reaches cases such as an extreme base with a fractional exponent,
            // and the other way round.
            for (const RealNumber &y : {RealNumber(2), RealNumber("-0.5"), x}) {
                (void)it.value()(x, y);
                (void)it.value()(y, x);
                QCOMPARE(dfloat_get_error(), NoNumberError);
            }
        }
        (void)RealMath::raise(x, 1000000);
        (void)RealMath::raise(x, -1000000);
        (void)RealMath::round(x, 2147483647);
        (void)RealMath::round(x, -2147483647 - 1);
        (void)RealMath::trunc(x, 100);
        // The calls above also go to the limits of int for the number of places. The lowest is
        // written as -2147483647 - 1, because 2147483648 does not fit an int before the minus sign
        // is applied.
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    void rounding_data()
    {
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<QByteArray>("x");
        QTest::addColumn<int>("places");
        QTest::addColumn<QByteArray>("expected");
        // One row of the table. The field places counts for round and trunc only; the other
        // functions ignore it and have 0 there.
        struct Case {
            const char *function;
            const char *x;
            int places;
            const char *expected;
        };
        // Unlike the output rounding, round() sends ties to the even neighbour: 2.5 gives 2 and
        // 3.5 gives 4. Negative places round to the left of the point: 150 with -2 is 1.5
        // hundreds, a tie that goes to 200, and 250 goes to 200 as well. With -4, 123 is less than
        // half of 10000 and becomes 0. trunc() cuts towards zero, so -2.7 gives -2.
        const Case cases[] = {
            {"ceil", "2.0000000001", 0, "3"},  {"ceil", "-2.5", 0, "-2"},
            {"floor", "-2.5", 0, "-3"},        {"ceil", "7", 0, "7"},
            {"floor", "7", 0, "7"},            {"floor", "0.5", 0, "0"},
            {"ceil", "-0.5", 0, "0"},          {"ceil", "0", 0, "0"},
            {"ceil", "1e300", 0, "1e300"},     {"floor", "-1.5e80", 0, "-1.5e80"},
            {"ceil", "1e-300", 0, "1"},        {"floor", "-1e-300", 0, "-1"},
            // At the bottom of the exponent range the snap bound underflows;
            // the value is still no integer.
            {"ceil", "1e-536870912", 0, "1"},  {"floor", "-1e-536870912", 0, "-1"},
            {"floor", "1e-536870912", 0, "0"}, {"ceil", "-1e-536870912", 0, "0"},
            {"round", "2.5", 0, "2"},          {"round", "3.5", 0, "4"},
            {"round", "-2.5", 0, "-2"},        {"round", "0.5", 0, "0"},
            {"round", "0.125", 2, "0.12"},     {"round", "0.135", 2, "0.14"},
            {"round", "150", -2, "200"},       {"round", "250", -2, "200"},
            {"round", "123", -4, "0"},         {"round", "567", -3, "1000"},
            {"round", "1.5", 100, "1.5"},      {"round", "1.25e-50", 51, "1.2e-50"},
            {"round", "9.99", 1, "10"},        {"round", "1e300", -5, "1e300"},
            {"trunc", "-2.7", 0, "-2"},        {"trunc", "123.456", 1, "123.4"},
            {"trunc", "-123.456", 2, "-123.45"}, {"trunc", "987", -2, "900"},
            {"integer", "-12.75", 0, "-12"},   {"frac", "-12.75", 0, "-0.75"},
            {"integer", "1e300", 0, "1e300"},  {"frac", "1e300", 0, "0"},
            {"integer", "0.99", 0, "0"},       {"frac", "3", 0, "0"},
            {"sgn", "-4.5", 0, "-1"},          {"sgn", "0", 0, "0"},
            {"sgn", "1e-300", 0, "1"},
        };
        for (const Case &c : cases) {
            // The places are part of the name, because the same function and value could appear
            // with different places.
            const QByteArray name = QByteArray(c.function) + "(" + c.x + ", "
                + QByteArray::number(c.places) + ")";
            QTest::newRow(name.constData()) << QByteArray(c.function) << QByteArray(c.x)
                                            << c.places << QByteArray(c.expected);
        }
    }
    void rounding()
    {
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, x);
        QFETCH(int, places);
        QFETCH(QByteArray, expected);
        const RealNumber v(x.constData());
        RealNumber result;
        // round and trunc are called directly, because their entries in the map take no places.
        // The others come from the map, where an unknown name would yield an empty std::function
        // that throws when called.
        if (function == "round")
            result = RealMath::round(v, places);
        else if (function == "trunc")
            result = RealMath::trunc(v, places);
        else
            result = unaryFunctions().value(function)(v);
        QVERIFY2(!result.isNan(), qPrintable(show(result)));
        // Compares with the core so that the match must be exact; a result such as 1.2000001e-50
        // for 1.2e-50 would fail.
        QVERIFY2(dfloat_compare(result.number(), RealNumber(expected.constData()).number()) == 0,
                 qPrintable(show(result)));
    }

    void integerFunctions_data()
    {
        // gcd and lcm drop the sign, and idiv cuts towards zero, so 7 by -2 is -3 and not -4. mask
        // keeps the low bits: 4660 is 0x1234, and its low 8 bits are 0x34 = 52. sgnext reads the
        // top bit of the width as a sign: 128 in 8 bits becomes -128, while 127 stays. ashr shifts
        // right, keeping the sign, and a negative count shifts left: 1 by -3 is 8.
        addCallRows<const char *>("expected", {
            {"gcd", "0;0", "0"},          {"gcd", "-12;18", "6"},       {"gcd", "0;-7", "7"},
            {"gcd", "17;5", "1"},         {"gcd", "1071;462", "21"},
            {"gcd", "123456789012345678901234567890;987654321098765432109876543210",
             "9000000000900000000090"},
            {"lcm", "0;7", "0"},          {"lcm", "-4;6", "12"},        {"lcm", "21;6", "42"},
            {"idiv", "7;2", "3"},         {"idiv", "7;-2", "-3"},       {"idiv", "-7;2", "-3"},
            {"idiv", "2;7", "0"},         {"idiv", "10;1/3", "30"},
            {"idiv", "1e77;1", "1e77"},
            {"mask", "-1;8", "255"},      {"mask", "4660;8", "52"},     {"mask", "7;-3", "0"},
            {"mask", "-1;255",
             "57896044618658097711785492504343953926634992332820282019728792003956564819967"},
            {"sgnext", "255;8", "-1"},    {"sgnext", "127;8", "127"},   {"sgnext", "128;8", "-128"},
            {"sgnext", "5;-1", "0"},
            {"ashr", "-16;2", "-4"},      {"ashr", "1;-3", "8"},        {"ashr", "16;0", "16"},
            {"ashr", "-1;255", "-1"},
        });
    }
    // Results must match in every digit, without the tolerance of closeTo(), and no code may stay
    // pending.
    void integerFunctions()
    {
        QFETCH(QByteArray, function);
        QFETCH(QByteArray, arguments);
        QFETCH(QByteArray, expected);
        const RealNumber result = call(function, arguments.split(';'));
        QVERIFY2(!result.isNan(), qPrintable(show(result)));
        QVERIFY2(dfloat_compare(result.number(), RealNumber(expected.constData()).number()) == 0,
                 qPrintable(show(result)));
        QCOMPARE(dfloat_get_error(), NoNumberError);
    }

    void comparisonHelpers()
    {
        QCOMPARE(RealMath::compare(RealNumber(1), RealNumber(2)), -1);
        QCOMPARE(RealMath::compare(RealNumber(2), RealNumber(2)), 0);
        QCOMPARE(RealMath::compare(RealNumber(3), RealNumber(2)), 1);
        // With NaN on either side the answer is -2, apart from the three usual ones. Callers must
        // therefore compare with -1 and not test for "less than 0", or NaN would count as smaller.
        QCOMPARE(RealMath::compare(RealNumber(), RealNumber(2)), -2);
        QCOMPARE(RealMath::compare(RealNumber(2), RealNumber::nan(6)), -2);
        QCOMPARE(dfloat_get_error(), NoNumberError);
        // max keeps x on a tie.
        const RealNumber a("2.50");
        const RealNumber m = RealMath::max(a, RealNumber("2.5"));
        QVERIFY(dfloat_compare(m.number(), a.number()) == 0);
    }

    void constants()
    {
        // e and pi keep 83 digits (cut from the stored constants).
        QCOMPARE(dfloat_length(RealMath::pi().number()), 83);
        // The length is checked because the constants are cut from longer ones; a different cut
        // would change the last digits of whatever is computed from them.
        QCOMPARE(dfloat_length(RealMath::e().number()), 83);
        // The reference has more digits than the constant. Cutting pi after 83 digits costs less
        // than 1e-81, far below the allowed 2e-79.
        QVERIFY(closeTo(RealMath::pi(),
                        "3.14159265358979323846264338327950288419716939937510582097494459230781"
                        "6406286208998628034825342117068"));
    }

    void wrappersCollectErrors()
    {
        // A wrapper passes no NaN to the library and leaves no pending code.
        RealNumber result(5);
        // The result starts out as 5, so the checks below prove that it was overwritten and not
        // just left alone when the argument is NaN.
        RealMath::applyPrecisionFunction(result, RealNumber(), dfmath_exp);
        QVERIFY(result.isNan());
        QCOMPARE(result.error(), NumberErrorNanOperand);
        // The result still holds the NaN of the call before. Its code must be replaced by the new
        // one and not kept.
        RealMath::applyPrecisionFunction(result, RealNumber(-1), dfmath_ln);
        QCOMPARE(result.error(), NumberErrorOutOfDomain);
        // The other direction: a result that was NaN must become a plain number again, with the
        // old code gone.
        RealMath::applyExactFunction(result, RealNumber(-3), dfloat_abs);
        QVERIFY(result == RealNumber(3));
        QCOMPARE(result.error(), NoNumberError);
        // Working in place on the argument itself.
        RealNumber x(4);
        // Argument and result are the same object here. The wrapper must not clear or overwrite
        // the result before it has read the argument, or the root of 4 would be lost.
        RealMath::applyPrecisionFunction(x, x, dfloat_sqrt);
        QVERIFY(x == RealNumber(2));
        QCOMPARE(dfloat_get_error(), NoNumberError);
        // roundResult collects a pending code.
        RealNumber y(1);
        // Sets the code by hand, standing in for a core operation that failed just before
        // roundResult() is called.
        dfloat_set_error(NumberErrorOverflow);
        RealMath::roundResult(y);
        // The value 1 was valid, yet the pending code turns it into a NaN that carries the code.
        // Calling roundResult() with an unrelated code pending would thus destroy a good result.
        QVERIFY(y.isNan());
        QCOMPARE(y.error(), NumberErrorOverflow);
    }
};

QUARK_TEST_GUILESS_MAIN(RealMathTest)
#include "tst_realmath.moc"
