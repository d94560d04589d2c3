// The trigonometric, angle, exponential, special, complex, probability,
// chemistry and rounding built-ins, called the way the evaluator calls them
// (FunctionRepo::find, then Function::call) in every angle mode and with
// complex numbers on and off. Numeric values come from
// tests/data/builtins_reference.txt (tools/gen_builtins.py: mpmath, fractions
// and decimal); units, formats and argument counts are checked in tables here.
#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "contexttestsupport.h"
#include "dfloattestsupport.h"
#include "functionrepo.h"
#include "modestestsupport.h"
#include "quantity.h"
#include "quantitymath.h"
#include "realmath.h"
#include "settings.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// Looks a built-in up by name and runs it with the settings of this moment, so a test that depends
// on the angle mode or complex switch has to set them up before it gets here. The result is
// returned and the error code goes out through error, because a caller needs both to tell a
// refused call from a good one.
Quantity call(const QString &name, const QList<Quantity> &arguments, int *error)
{
    Function *function = FunctionRepo::instance()->find(name);
    // A name missing from the repository gives -1, so a misspelt or unregistered function fails in
    // callers that compare the code with 0 or a NumberError value, instead of crashing on a null
    // pointer.
    if (!function) {
        *error = -1;
        return Quantity::nanWithError(0);
    }
    // The code is kept in the function object, so it has to be read after the call; read before,
    // it would belong to an earlier call of the same function.
    const Quantity result = function->call(arguments, settingsNow());
    *error = function->error();
    return result;
}

// "pi", "re:im" or a decimal text.
Quantity argument(const QByteArray &text)
{
    if (text == "pi")
        return QuantityMath::pi();
    const qsizetype colon = text.indexOf(':');
    // With "3:4" the colon is at 1, giving 3 as the real and 4 as the imaginary part. A colon at
    // position 0 does not count as a separator and the text is read as a plain number. The
    // imaginary part may also be the word pi.
    if (colon > 0) {
        const QByteArray im = text.mid(colon + 1);
        return Quantity(ComplexNumber(RealNumber(text.left(colon).constData()),
                                      im == "pi" ? RealMath::pi() : RealNumber(im.constData())));
    }
    return Quantity(RealNumber(text.constData()));
}

// got agrees with the expected text to digits places (or, for an expected 0,
// stays below 10^-digits).
bool agrees(const RealNumber &got, const QByteArray &expectedText, int digits, QByteArray *why)
{
    // NaN is handled first, so that it is reported by name and never reaches the comparisons
    // below.
    if (got.isNan()) {
        *why = "NaN";
        return false;
    }
    const RealNumber expected(expectedText.constData());
    // Agreeing digits are a relative measure and mean nothing against 0, so here an absolute bound
    // applies. With digits 70 the result has to be exactly 0 or smaller in size than 10^-70.
    if (expected.isZero()) {
        if (got.isZero())
            return true;
        const RealNumber bound = RealMath::raise(RealNumber(10), -digits);
        if (RealMath::abs(got) < bound)
            return true;
        *why = DfloatTest::show(got.number());
        return false;
    }
    // For an expected value other than 0 the count of matching digits decides. On failure the text
    // shows the number obtained and how many digits did match, which tells a small loss of
    // precision from a wrong result.
    const int agreeing = DfloatTest::agreeingDigits(got.number(), expected.number());
    if (agreeing >= digits)
        return true;
    *why = DfloatTest::show(got.number()) + " (" + QByteArray::number(agreeing) + " digits)";
    return false;
}

// value counted in a display unit of the given unit value and name.
Quantity withUnit(const char *value, const Quantity &unit, const QString &name)
{
    // The stored number is in base units and the display unit sits on top of it. "1.2345" with a
    // unit of 1000 m is stored as 1234.5 m, with 1000 and "km" as the display unit. The product
    // also brings in the dimension.
    Quantity q = Quantity(RealNumber(value)) * unit;
    q.setDisplayUnit(unit.numericValue(), name);
    return q;
}

// An angle as the unit resolution makes it: a count of the named angle unit.
Quantity angle(const char *value, const QString &unitName)
{
    // The number stays the count itself and is not turned into radians: 30 degrees is stored as 30
    // with a unit value of 1. The unit name is therefore all that tells degrees from gon or turns.
    Quantity q{RealNumber(value)};
    q.setDisplayUnit(ComplexNumber(1), unitName);
    return q;
}

const QString degreeSign = QStringLiteral("\u00B0");

} // namespace

// Qt Test runs each slot whose name has a _data partner once per row of that partner. The class
// has no members of its own, so the tests share nothing here except the functions in the
// repository, whose error code is overwritten from call to call.
class TestBuiltins : public QObject
{
    Q_OBJECT

private slots:
    void referenceValues_data();
    void referenceValues();
    void argumentCounts_data();
    void argumentCounts();
    void dimensionedArguments_data();
    void dimensionedArguments();
    void angleUnitArguments_data();
    void angleUnitArguments();
    void turnsKeepsDimension();
    void complexParts();
    void complexForms();
    void molarity_data();
    void molarity();
    void chemistryFallbacks();
    void roundingInDisplayUnit();
    void roundingDropsFormat();
    void roundingRefusesArrays();
    void poissonVarianceIsMean();
};

// Turns each line of the reference file into test rows. The seven fields are function, angle
// modes, complex switch, arguments, real part, imaginary part and digits. A line with "*" for the
// modes and neither "on" nor "off" for the switch becomes 5 x 2 = 10 rows.
void TestBuiltins::referenceValues_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("complexOn");
    QTest::addColumn<QByteArray>("arguments");
    QTest::addColumn<QByteArray>("re");
    QTest::addColumn<QByteArray>("im");
    QTest::addColumn<int>("digits");

    const ReferenceData::File file(QStringLiteral("builtins_reference.txt"), '|');
    QVERIFY2(file.isOpen(), qPrintable(file.path()));
    // A cut-off or nearly empty file would otherwise pass with few rows and test next to nothing.
    QVERIFY(file.rows().size() > 1000);
    for (const ReferenceData::Row &row : file.rows()) {
        // Checked before the fields are indexed, since the code below reads up to fields[6].
        QCOMPARE(row.fields.size(), 7);
        // Each character of this field is one angle mode, so "rd" means two modes and "*" stands
        // for all five.
        const QByteArray modes = row.fields[1] == "*" ? QByteArray("rdgtv") : row.fields[1];
        QList<bool> switches;
        // The two conditions are crossed on purpose: "on" leaves just true, "off" leaves just
        // false, and other text gives both settings.
        if (row.fields[2] != "off")
            switches << true;
        if (row.fields[2] != "on")
            switches << false;
        for (const char mode : modes)
            for (const bool on : switches)
                QTest::addRow("line %d %s(%s) %c %s", row.line, row.fields[0].constData(),
                              row.fields[3].constData(), mode, on ? "complex" : "real")
                    << QString::fromLatin1(row.fields[0]) << int(mode) << on << row.fields[3]
                    << row.fields[4] << row.fields[5] << row.fields[6].toInt();
    }
}

void TestBuiltins::referenceValues()
{
    QFETCH(QString, function);
    QFETCH(int, mode);
    QFETCH(bool, complexOn);
    QFETCH(QByteArray, arguments);
    QFETCH(QByteArray, re);
    QFETCH(QByteArray, im);
    QFETCH(int, digits);

    // Created before the arguments and the call, and held in a named variable so that it lives
    // until the test ends; a temporary would be gone before the function runs.
    const Modes modes(char(mode), complexOn);
    QList<Quantity> args;
    // Semicolons separate arguments and a colon joins the parts of one complex argument, so
    // "1:2;3" is two arguments, 1+2i and 3.
    for (const QByteArray &text : arguments.split(';'))
        args.append(argument(text));
    int error = 0;
    const Quantity result = call(function, args, &error);

    // A refused call is written with "nan" as its real part, and the imaginary field then holds
    // the expected error code instead of a number. The early return keeps that code from being
    // compared as a value.
    if (re == "nan") {
        QVERIFY(result.isNan());
        QCOMPARE(error, im.toInt());
        return;
    }
    QCOMPARE(error, 0);
    QVERIFY(!result.isNan());
    // The reference file holds bare numbers, so a result with a dimension or a display unit would
    // be wrong even if its digits agreed.
    QVERIFY(result.isDimensionless());
    QVERIFY(!result.hasUnit());
    const ComplexNumber value = result.numericValue();
    QByteArray why;
    QVERIFY2(agrees(value.re, re, digits, &why), "real part " + why);
    QVERIFY2(agrees(value.im, im, digits, &why), "imaginary part " + why);
}

// Every function of these categories refuses a wrong count with
// NumberErrorWrongArgCount before it looks at an argument (a NaN argument
// included), and a right count after a wrong one resets the code.
void TestBuiltins::argumentCounts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    // The tables are grouped by the number of arguments. A new function belongs in the table for
    // its count; if it is left out, its count check goes untested.
    const char *one[] = {"sin", "cos", "tan", "cot", "sec", "csc", "cis", "arcsin", "arccos",
                         "arctan", "sinh", "cosh", "tanh", "arsinh", "arcosh", "artanh", "exp", "ln",
                         "log10", "log2", "erf", "erfc", "gamma", "lngamma", "degrees", "gradians",
                         "radians", "turns", "real", "imag", "conj", "phase", "rectform", "expform",
                         "trigform", "cisform", "phasorform", "poimean", "poivar", "molmass", "abs",
                         "cbrt", "frac", "int", "sgn", "sqrt", "ceil", "floor"};
    for (const char *name : one)
        QTest::newRow(name) << QString::fromLatin1(name) << 1 << 1;
    const char *two[] = {"arctan2", "log", "ncr", "npr", "binommean", "binomvar", "poipmf", "poicdf",
                         "molarity", "mass", "root"};
    for (const char *name : two)
        QTest::newRow(name) << QString::fromLatin1(name) << 2 << 2;
    const char *three[] = {"binompmf", "binomcdf", "hypermean", "hypervar"};
    for (const char *name : three)
        QTest::newRow(name) << QString::fromLatin1(name) << 3 << 3;
    const char *four[] = {"hyperpmf", "hypercdf"};
    for (const char *name : four)
        QTest::newRow(name) << QString::fromLatin1(name) << 4 << 4;
    // The number of places is optional for these three, so both one and two arguments are
    // accepted.
    const char *places[] = {"round", "roundeven", "trunc"};
    for (const char *name : places)
        QTest::newRow(name) << QString::fromLatin1(name) << 1 << 2;
}

void TestBuiltins::argumentCounts()
{
    QFETCH(QString, function);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    for (const char mode : {'r', 'd'}) {
        const Modes modes(mode, true);
        // Tries the counts from 0 to one past the maximum and skips the valid ones. For round (1
        // to 2) that leaves 0 and 3, for hyperpmf (4) it leaves 0, 1, 2, 3 and 5.
        for (int count = 0; count <= maximum + 1; ++count) {
            if (count >= minimum && count <= maximum)
                continue;
            // The NaN arguments carry error 0, so the count error seen below cannot have been
            // passed on from an argument.
            const QList<Quantity> args(count, Quantity::nanWithError(0));
            int error = 0;
            const Quantity result = call(function, args, &error);
            QCOMPARE(error, NumberErrorWrongArgCount);
            QVERIFY(result.isNan());
            // The code has to be found in both places: on the function object, and inside the NaN
            // that travels on through a calculation.
            QCOMPARE(result.error(), NumberErrorWrongArgCount);
        }
        // A valid call afterwards leaves no error behind (mass and molmass
        // always refuse, with NumberErrorOutOfDomain).
        const QList<Quantity> good(minimum, Quantity(RealNumber("0.5")));
        int error = -1;
        call(function, good, &error);
        if (function == QLatin1String("mass") || function == QLatin1String("molmass"))
            QCOMPARE(error, NumberErrorOutOfDomain);
        else
            QVERIFY2(error != 21, qPrintable(QString::number(error)));
    }
}

// A dimension where a plain number is needed: NumberErrorDimensionless from
// the quantity functions, NumberErrorOutOfDomain where the body itself asks
// for a plain integer (places of the rounding).
void TestBuiltins::dimensionedArguments_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("dimensioned"); // index of the argument given in metres
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("error");

    struct Case {
        const char *function;
        // Counts from 0: for {"log", 1, {"2", "8"}} the 8 is in metres and the 2 stays plain.
        int dimensioned;
        QByteArrayList arguments;
        int error;
    };
    // Plain int copies fit both the int member of Case and the int test column.
    const int dimensionless = NumberErrorDimensionless;
    const int domain = NumberErrorOutOfDomain;
    const QList<Case> cases = {
        {"sin", 0, {"2"}, dimensionless}, {"cos", 0, {"2"}, dimensionless}, {"tan", 0, {"0.5"}, dimensionless},
        {"cot", 0, {"0.5"}, dimensionless}, {"sec", 0, {"0.5"}, dimensionless}, {"csc", 0, {"0.5"}, dimensionless},
        {"cis", 0, {"0.5"}, dimensionless}, {"arcsin", 0, {"0.5"}, dimensionless}, {"arccos", 0, {"0.5"}, dimensionless},
        {"arctan", 0, {"0.5"}, dimensionless}, {"arctan2", 0, {"1", "2"}, dimensionless}, {"arctan2", 1, {"1", "2"}, dimensionless},
        {"sinh", 0, {"1"}, dimensionless}, {"artanh", 0, {"0.5"}, dimensionless}, {"exp", 0, {"1"}, dimensionless},
        {"ln", 0, {"2"}, dimensionless}, {"log10", 0, {"2"}, dimensionless}, {"log2", 0, {"2"}, dimensionless},
        {"log", 0, {"2", "8"}, dimensionless}, {"log", 1, {"2", "8"}, dimensionless}, {"erf", 0, {"1"}, dimensionless},
        {"erfc", 0, {"1"}, dimensionless}, {"gamma", 0, {"3"}, dimensionless}, {"lngamma", 0, {"3"}, dimensionless},
        {"degrees", 0, {"2"}, dimensionless}, {"gradians", 0, {"2"}, dimensionless}, {"radians", 0, {"2"}, dimensionless},
        {"ncr", 0, {"5", "2"}, dimensionless}, {"ncr", 1, {"5", "2"}, dimensionless}, {"npr", 1, {"5", "2"}, dimensionless},
        {"binompmf", 2, {"2", "4", "0.5"}, dimensionless}, {"binomcdf", 1, {"2", "4", "0.5"}, dimensionless},
        {"binommean", 0, {"10", "0.3"}, dimensionless}, {"binomvar", 1, {"10", "0.3"}, dimensionless},
        {"hyperpmf", 3, {"1", "50", "5", "10"}, dimensionless}, {"hypercdf", 0, {"1", "50", "5", "10"}, dimensionless},
        {"hypermean", 1, {"50", "5", "10"}, dimensionless}, {"hypervar", 2, {"50", "5", "10"}, dimensionless},
        {"poipmf", 1, {"0", "2"}, dimensionless}, {"poicdf", 0, {"1", "2"}, dimensionless}, {"poimean", 0, {"3"}, dimensionless},
        {"poivar", 0, {"3"}, dimensionless}, {"int", 0, {"2.5"}, dimensionless}, {"frac", 0, {"2.5"}, dimensionless},
        {"root", 0, {"2", "4"}, dimensionless},
        {"round", 1, {"2.5", "1"}, domain}, {"roundeven", 1, {"2.5", "1"}, domain}, {"trunc", 1, {"2.5", "1"}, domain},
    };
    // Three angle modes per case, because the mode must not change whether a dimension is refused.
    // The complex switch is varied in the test body instead.
    for (const Case &c : cases)
        for (const char mode : {'r', 'd', 'g'})
            QTest::addRow("%s arg %d %c", c.function, c.dimensioned, mode)
                << QString::fromLatin1(c.function) << int(mode) << c.dimensioned << c.arguments << c.error;
}

void TestBuiltins::dimensionedArguments()
{
    QFETCH(QString, function);
    QFETCH(int, mode);
    QFETCH(int, dimensioned);
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, error);

    for (const bool on : {true, false}) {
        const Modes modes(char(mode), on);
        QList<Quantity> args;
        for (qsizetype k = 0; k < arguments.size(); ++k) {
            Quantity a = argument(arguments.at(k));
            // Just the chosen argument gets a dimension and its number stays the same, 5 becoming
            // 5 m. The others are valid plain numbers, so the refusal comes from the dimension
            // alone.
            if (k == dimensioned)
                a = a * Units::metre();
            args.append(a);
        }
        int code = 0;
        const Quantity result = call(function, args, &code);
        QVERIFY(result.isNan());
        QCOMPARE(code, error);
    }
}

// An angle that carries its unit is read in that unit in every angle mode.
void TestBuiltins::angleUnitArguments_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<Quantity>("theta");
    QTest::addColumn<QByteArray>("re");
    QTest::addColumn<QByteArray>("im");

    QTest::newRow("sin 30 deg") << "sin" << angle("30", degreeSign) << QByteArray("0.5") << QByteArray("0");
    QTest::newRow("cos 60 deg") << "cos" << angle("60", degreeSign) << QByteArray("0.5") << QByteArray("0");
    QTest::newRow("tan 45 deg") << "tan" << angle("45", degreeSign) << QByteArray("1") << QByteArray("0");
    // 100 gon is a quarter turn, so the sine is 1. The tr and rev rows below use half a turn,
    // where cosine and secant are both -1.
    QTest::newRow("sin 100 gon") << "sin" << angle("100", QStringLiteral("gon")) << QByteArray("1") << QByteArray("0");
    QTest::newRow("cos 0.5 tr") << "cos" << angle("0.5", QStringLiteral("tr")) << QByteArray("-1") << QByteArray("0");
    QTest::newRow("sec 0.5 rev") << "sec" << angle("0.5", QStringLiteral("rev")) << QByteArray("-1") << QByteArray("0");
    QTest::newRow("sin 1 rad")
        << "sin" << angle("1", QStringLiteral("rad"))
        << QByteArray("0.84147098480789650665250232163029899962256306079837106567275170999191040439123967")
        << QByteArray("0");
    QTest::newRow("csc 30 deg") << "csc" << angle("30", degreeSign) << QByteArray("2") << QByteArray("0");
    QTest::newRow("cot 45 deg") << "cot" << angle("45", degreeSign) << QByteArray("1") << QByteArray("0");
    // cis is cos + i sin, so a quarter turn gives real part 0 and imaginary part 1. The real part
    // is tested against the absolute bound in agrees.
    QTest::newRow("cis 90 deg") << "cis" << angle("90", degreeSign) << QByteArray("0") << QByteArray("1");
    QTest::newRow("cis 30 arcmin")
        << "cis" << angle("30", QStringLiteral("arcmin"))
        // cos and sin of half a degree (mpmath).
        << QByteArray("0.99996192306417128873735516482698332705508321724929587426759629824524581335892959")
        << QByteArray("0.0087265354983739349648882139735844230340276676880470146525324252351225035398418202");
}

void TestBuiltins::angleUnitArguments()
{
    QFETCH(QString, function);
    QFETCH(Quantity, theta);
    QFETCH(QByteArray, re);
    QFETCH(QByteArray, im);
    // One expected value serves all five modes, since the unit on the argument outranks the mode.
    // If the unit were ignored, sin of 30 degrees would come out near -0.988 in radian mode
    // instead of 0.5.
    for (const char mode : {'r', 'd', 'g', 't', 'v'}) {
        // The expected imaginary parts are the same with complex numbers off, so cis has to return
        // its complex value then too.
        for (const bool on : {true, false}) {
            const Modes modes(mode, on);
            int error = -1;
            const Quantity result = call(function, {theta}, &error);
            QCOMPARE(error, 0);
            QVERIFY(!result.hasUnit());
            QByteArray why;
            QVERIFY2(agrees(result.numericValue().re, re, 70, &why), why);
            QVERIFY2(agrees(result.numericValue().im, im, 70, &why), why);
        }
    }
}

// turns divides by 2 pi without asking for a plain number.
void TestBuiltins::turnsKeepsDimension()
{
    // 2 m divided by 2 pi is 1/pi m, which gives the expected digits below.
    const Quantity twoMetres = Quantity(2) * Units::metre();
    int error = -1;
    const Quantity result = call(QStringLiteral("turns"), {twoMetres}, &error);
    QCOMPARE(error, 0);
    QVERIFY(result.getDimension() == Units::metre().getDimension());
    QByteArray why;
    // 1 / pi (mpmath).
    QVERIFY2(agrees(result.numericValue().re,
                    "0.318309886183790671537767526745028724068919291480912897495334688117793595268453", 72, &why),
             why);
    // The same argument is refused by degrees, which shows that keeping the dimension is
    // particular to turns and not a rule for angle conversions.
    call(QStringLiteral("degrees"), {twoMetres}, &error);
    QCOMPARE(error, NumberErrorDimensionless);
}

void TestBuiltins::complexParts()
{
    // 3+4i metres: both parts have to come back as real lengths, 4 m and 3 m, with the dimension
    // kept.
    const Quantity z = Quantity(ComplexNumber(RealNumber(3), RealNumber(4))) * Units::metre();
    int error = -1;
    const Quantity im = call(QStringLiteral("imag"), {z}, &error);
    QCOMPARE(error, 0);
    QVERIFY(im == Quantity(4) * Units::metre());
    const Quantity re = call(QStringLiteral("real"), {z}, &error);
    QCOMPARE(error, 0);
    QVERIFY(re == Quantity(3) * Units::metre());
    // The phase of a dimensioned value is a plain number.
    const Quantity p = call(QStringLiteral("phase"), {Quantity(2) * Units::metre()}, &error);
    QCOMPARE(error, 0);
    QVERIFY(p.isZero());
    QVERIFY(p.isDimensionless());
    // A list has no phase.
    call(QStringLiteral("phase"), {Quantity::fromList({Quantity(1), Quantity(2)})}, &error);
    QCOMPARE(error, NumberErrorOutOfDomain);
}

// The form functions set the complex form and keep every other field.
void TestBuiltins::complexForms()
{
    Quantity x(ComplexNumber(RealNumber(1), RealNumber(2)));
    // Fixed mode with 3 places is set beforehand so that the test can see whether a form function
    // overwrites the rest of the format.
    x.setFormat(Quantity::Format(RealNumber::Format::Fixed() + RealNumber::Format::Precision(3)));
    const struct {
        const char *function;
        int form;
    } forms[] = {{"rectform", 1}, {"expform", 2}, {"trigform", 3}, {"cisform", 4}, {"phasorform", 5}};
    for (const auto &f : forms) {
        int error = -1;
        const Quantity result = call(QString::fromLatin1(f.function), {x}, &error);
        QCOMPARE(error, 0);
        const Quantity::Format format = result.getFormat();
        QCOMPARE(format.form, f.form);
        QCOMPARE(format.mode, RealNumber::Format::Fixed().mode);
        QCOMPARE(format.precision, 3);
        // The value is compared as well, because a form function changes how the number is shown
        // and not the number.
        QVERIFY(result == x);
    }
    int error = -1;
    const Quantity cis = call(QStringLiteral("cisform"), {x}, &error);
    // A second form function replaces the form set by the first, 4 giving way to 1, while the
    // precision of 3 survives both calls.
    const Quantity back = call(QStringLiteral("rectform"), {cis}, &error);
    QCOMPARE(back.getFormat().form, 1);
    QCOMPARE(back.getFormat().precision, 3);
    call(QStringLiteral("phasorform"), {x, x}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
}

void TestBuiltins::molarity_data()
{
    QTest::addColumn<Quantity>("n");
    QTest::addColumn<Quantity>("volume");
    QTest::addColumn<QByteArray>("molPerLitre"); // empty: refused
    QTest::addColumn<int>("error");

    const Quantity mole = Units::mole();
    const Quantity litre = Units::litre();
    // Plain numbers are taken as moles and litres: 2 / 0.5 = 4 mol/L. The next row states the same
    // amounts with units and must give the same result.
    QTest::newRow("2; 0.5") << Quantity(2) << Quantity(RealNumber("0.5")) << QByteArray("4") << 0;
    QTest::newRow("2 mol; 500 mL") << Quantity(2) * mole << Quantity(RealNumber("0.5")) * litre << QByteArray("4") << 0;
    QTest::newRow("1 mmol; 1 L") << Quantity(RealNumber("0.001")) * mole << litre << QByteArray("0.001") << 0;
    // A plain amount may be combined with a volume that has its unit. 2 m3 are 2000 L, so 3 / 2000
    // = 0.0015 mol/L.
    QTest::newRow("3; 2 m3") << Quantity(3) << Units::metre() * Units::metre() * Units::metre() * Quantity(2)
                             << QByteArray("0.0015") << 0;
    QTest::newRow("2 kg; 1") << Quantity(2) * Units::kilogram() << Quantity(1) << QByteArray() << int(NumberErrorOutOfDomain);
    QTest::newRow("2; 1 m") << Quantity(2) << Units::metre() << QByteArray() << int(NumberErrorOutOfDomain);
    QTest::newRow("2 mol; 1 m2") << Quantity(2) * mole << Units::metre() * Units::metre() << QByteArray() << int(NumberErrorOutOfDomain);
    // A zero volume is reported as a division by zero and not as a domain error, unlike the rows
    // with a wrong dimension.
    QTest::newRow("1; 0") << Quantity(1) << Quantity(0) << QByteArray() << int(NumberErrorZeroDivide);
}

void TestBuiltins::molarity()
{
    QFETCH(Quantity, n);
    QFETCH(Quantity, volume);
    QFETCH(QByteArray, molPerLitre);
    QFETCH(int, error);

    // Starts at a value that no row expects, so an expected 0 has to come from the call itself.
    int code = -1;
    const Quantity result = call(QStringLiteral("molarity"), {n, volume}, &code);
    QCOMPARE(code, error);
    // Refused rows stop here, since a NaN has no unit or value worth comparing.
    if (molPerLitre.isEmpty()) {
        QVERIFY(result.isNan());
        return;
    }
    QCOMPARE(result.unitName(), QStringLiteral("mol/L"));
    // One mol/L is 1000 mol/m3, so the display unit has the value 1000 in base units. A row
    // expecting 4 mol/L is stored as 4000.
    QVERIFY(result.unit() == ComplexNumber(1000));
    QVERIFY(result.getDimension() == (Units::mole() / Units::litre()).getDimension());
    // Base units are mol/m3: 1000 times the count in mol/L.
    QVERIFY(result.numericValue() == ComplexNumber(RealNumber(molPerLitre.constData()) * RealNumber(1000)));
}

// mass and molmass refuse even a right number of arguments with a domain error. A wrong number
// still has to give the count error, which shows that the count is checked before that refusal.
void TestBuiltins::chemistryFallbacks()
{
    int error = -1;
    QVERIFY(call(QStringLiteral("mass"), {Quantity(1), Quantity(2)}, &error).isNan());
    QCOMPARE(error, NumberErrorOutOfDomain);
    QVERIFY(call(QStringLiteral("molmass"), {Quantity(18)}, &error).isNan());
    QCOMPARE(error, NumberErrorOutOfDomain);
    call(QStringLiteral("mass"), {Quantity(1)}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
    call(QStringLiteral("molarity"), {Quantity(1)}, &error);
    QCOMPARE(error, NumberErrorWrongArgCount);
}

// Rounding acts on the number as shown in the display unit.
void TestBuiltins::roundingInDisplayUnit()
{
    const Quantity km = Quantity(1000) * Units::metre();
    const Quantity x = withUnit("1.2345", km, QStringLiteral("km"));
    // Confirms the starting point: 1234.5 is stored although 1.2345 km is shown. The cases below
    // depend on these two numbers being different.
    QVERIFY(x.numericValue() == ComplexNumber(RealNumber("1234.5")));

    struct Case {
        const char *function;
        QList<Quantity> extra;
        const char *metres;
    };
    // Each case rounds 1.2345 and converts back to metres. Two places give 1.23 km, or 1230 m.
    // With roundeven the tie at three places goes to the even 4, giving 1.234 km; rounding the tie
    // upwards would give 1235 m. Minus one place rounds to tens of kilometres, which leaves 0.
    // Rounding the stored 1234.5 to two places would have changed nothing.
    const QList<Case> cases = {
        {"round", {Quantity(2)}, "1230"},
        {"roundeven", {Quantity(3)}, "1234"},
        {"trunc", {Quantity(1)}, "1200"},
        {"floor", {}, "1000"},
        {"ceil", {}, "2000"},
        {"round", {}, "1000"},
        {"round", {Quantity(-1)}, "0"},
    };
    for (const Case &c : cases) {
        QList<Quantity> args{x};
        args += c.extra;
        int error = -1;
        const Quantity result = call(QString::fromLatin1(c.function), args, &error);
        QCOMPARE(error, 0);
        QVERIFY2(result.numericValue() == ComplexNumber(RealNumber(c.metres)), c.function);
        // The display unit has to survive the rounding, or the result would suddenly be shown in
        // metres.
        QCOMPARE(result.unitName(), QStringLiteral("km"));
        QVERIFY(result.unit() == ComplexNumber(1000));
        QVERIFY(result.getDimension() == Units::metre().getDimension());
    }

    // Without a display unit the base-unit number is rounded; the dimension stays.
    int error = -1;
    // With no display unit the places count in metres: -2 rounds 1234.5 m to hundreds, giving 1200
    // m.
    const Quantity metres = Quantity(RealNumber("1234.5")) * Units::metre();
    Quantity result = call(QStringLiteral("round"), {metres, Quantity(-2)}, &error);
    QCOMPARE(error, 0);
    QVERIFY(result == Quantity(1200) * Units::metre());
    // Cutting 5.5 m down to tens leaves 0, which must still be a length and not a plain zero.
    result = call(QStringLiteral("trunc"), {Quantity(RealNumber("5.5")) * Units::metre(), Quantity(-1)}, &error);
    QCOMPARE(error, 0);
    QVERIFY(result.isZero());
    QVERIFY(result.getDimension() == Units::metre().getDimension());
    // A count of places this large does not fit a 64-bit integer. It is accepted all the same and
    // rounds to 0 m, without an error and with the dimension kept.
    result = call(QStringLiteral("round"), {metres, Quantity(RealNumber("-1e20"))}, &error);
    QCOMPARE(error, 0);
    QVERIFY(result.isZero());
    QVERIFY(result.getDimension() == Units::metre().getDimension());
}

// The result has the default format: a hexadecimal argument is not passed on.
void TestBuiltins::roundingDropsFormat()
{
    Quantity x(RealNumber("10.5"));
    x.setFormat(Quantity::Format(RealNumber::Format::Hexadecimal()));
    // Makes sure the argument really is hexadecimal; otherwise the check on the result could pass
    // without testing anything.
    QCOMPARE(x.getFormat().base, RealNumber::Format::Hexadecimal().base);
    for (const char *name : {"round", "roundeven", "trunc", "ceil", "floor"}) {
        int error = -1;
        const Quantity result = call(QString::fromLatin1(name), {x}, &error);
        QCOMPARE(error, 0);
        QCOMPARE(result.getFormat().base, Quantity::Format().base);
    }
}

// Rounding does not work element by element: a list is refused as a whole with a domain error,
// even though each of its elements could be rounded alone.
void TestBuiltins::roundingRefusesArrays()
{
    const Quantity list = Quantity::fromList({Quantity(RealNumber("1.5")), Quantity(RealNumber("2.5"))});
    for (const char *name : {"round", "roundeven", "trunc", "ceil", "floor"}) {
        int error = -1;
        QVERIFY(call(QString::fromLatin1(name), {list}, &error).isNan());
        QCOMPARE(error, NumberErrorOutOfDomain);
    }
}

void TestBuiltins::poissonVarianceIsMean()
{
    // Covers the edge value 0, which has to be accepted without an error, then an integer, a
    // fraction and a large value.
    for (const char *lambda : {"0", "3", "2.75", "1e10"}) {
        int e1 = -1, e2 = -1;
        const Quantity mean = call(QStringLiteral("poimean"), {Quantity(RealNumber(lambda))}, &e1);
        const Quantity variance = call(QStringLiteral("poivar"), {Quantity(RealNumber(lambda))}, &e2);
        QCOMPARE(e1, 0);
        QCOMPARE(e2, 0);
        QVERIFY(mean == variance);
        // Equality of the two results would also hold if both were wrong in the same way, so the
        // mean is compared with the parameter itself too.
        QVERIFY(mean == Quantity(RealNumber(lambda)));
    }
}

// No widgets are used, so the test runs without a GUI application. The moc include has to follow
// the class, because Q_OBJECT is used in a .cpp file and not in a header.
QUARK_TEST_GUILESS_MAIN(TestBuiltins)
#include "tst_builtins.moc"
