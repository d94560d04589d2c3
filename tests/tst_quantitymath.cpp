/*
 * Runs the quantity functions over tables of operands given as text and compares the results in
 * value, dimension, display unit, format and error code. A data slot fills rows, its partner
 * fetches one row, builds a ComplexMode for the switch, and in many tests hands a function name
 * and operands to call(), which picks the function by argument count and name. Numeric results go
 * through close(), which measures the distance with exact subtraction, and show() writes the value
 * for a failure message. Refusals are checked through the NaN result and its error code. Apart
 * from the static lookup tables in call(), the helpers keep no state between rows.
 */
#include "testhelper.h"

#include <functional>

#include "complexmath.h"
#include "dfloattestsupport.h"
#include "quantity.h"
#include "quantitymath.h"
#include "realmath.h"
#include "referencedata.h"

// QTest::addColumn and QFETCH store values by meta-type, and rootsAndPowersRefused has two columns
// of type Quantity. The declaration has to stand at global scope and ahead of that use, or the
// template instantiation fails to compile.
Q_DECLARE_METATYPE(Quantity)

// The quantity function library: spot values against mpmath at 120 digits
// (tools/gen_quantitymath.py), the dimension rules of every member, the
// complex-numbers switch, element-wise copies of lists and matrices, and the
// exponent scaling of powers and roots, each in both complex modes where the
// switch matters.
class TestQuantityMath : public QObject
{
    Q_OBJECT

private slots:

    // Qt Test finds slots by name: a slot called X_data runs first and fills the table, then X
    // runs once for each row. Renaming one without the other breaks the pair. Slots without a
    // _data partner run once and loop over both complex modes themselves where needed.
    void reference_data();
    void reference();

    void dimensionedArgumentsRefused_data();
    void dimensionedArgumentsRefused();
    void commonShapeEdges();
    void copyingMembersKeepUnitAndFormat_data();
    void copyingMembersKeepUnitAndFormat();
    void copyingMembersApplyToEachElement_data();
    void copyingMembersApplyToEachElement();
    void uncheckedMembersDropDimension();
    void arraysThroughCommonShapeGiveNan_data();
    void arraysThroughCommonShapeGiveNan();
    void encodedPatternIsHexadecimalFixed();
    void constantsIgnoreSwitch();

    void rootsAndPowersScaleDimension_data();
    void rootsAndPowersScaleDimension();
    void rootsAndPowersRefused_data();
    void rootsAndPowersRefused();
    void rootWithIndexOneIsTheArgument();
    void rootsWithIndexTwoAndThreeAreSqrtAndCbrt();
    void rootIndexLimit();
    void raiseKeepsPoweredDisplayUnit_data();
    void raiseKeepsPoweredDisplayUnit();
    void integerPowersStayExact_data();
    void integerPowersStayExact();
    void tinyExponentsGiveOne_data();
    void tinyExponentsGiveOne();
    void exponentOverflowIsRefused();
};

namespace {

// ---- values ---------------------------------------------------------------------------

// A part of a table text: empty is 0, otherwise RealTest::number ("a/b" is
// divided by the engine).
RealNumber part(const QString &text)
{
    // Treating empty text as 0 is what lets complexValue() accept a bare real number, and lets an
    // empty imaginary column in a table stand for a real result.
    return text.isEmpty() ? RealNumber(0) : RealTest::number(text);
}

// "re" or "re,im".
ComplexNumber complexValue(const QString &text)
{
    // QStringList::value() returns an empty string for an index past the end, so a missing
    // imaginary part becomes 0 through part(). "3,4" gives 3+4i and "5" gives 5+0i; anything after
    // a second comma is ignored.
    const QStringList p = text.split(',');
    return ComplexNumber(part(p.value(0)), part(p.value(1)));
}

// value with the given base-dimension exponents, e.g. {{Quantity::Length, {2, 1}}}.
Quantity dimensioned(const ComplexNumber &value,
                     const QList<QPair<int, Rational>> &exponents)
{
    // The quantity starts from the bare value and the exponents are added afterwards, so an empty
    // list gives a plain number.
    Quantity q(value);
    for (const auto &e : exponents)
        q.setDimensionExponent(e.first, e.second);
    return q;
}

Quantity metres(const ComplexNumber &value, const Rational &exponent = Rational(1))
{
    return dimensioned(value, {{Quantity::Length, exponent}});
}

Quantity::Dimension lengthTo(const Rational &exponent)
{
    // Builds the expected side for matchesDimension(). Exponents are Rational rather than floating
    // point, so one sixth or one ninth is compared exactly.
    Quantity::Dimension d;
    d.insert(Quantity::Length, exponent);
    return d;
}

QString show(const ComplexNumber &z)
{
    // A precision of 77 is asked for so that a near miss in a tight comparison shows up in the
    // message. Both parts print their own error code, because a NaN in the text would not say
    // which failure caused it.
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(77);
    f.trim = true;
    return QStringLiteral("%1 (code %2), %3 (code %4)")
        .arg(RealMath::format(z.re, f, EngineContext()))
        .arg(z.re.error())
        .arg(RealMath::format(z.im, f, EngineContext()))
        .arg(z.im.error());
}

QString show(const Quantity &q)
{
    // Dimensions are appended as the raw key of the base dimension and its exponent, for example a
    // key in brackets followed by ^1/2. A dimensionless quantity adds nothing to the text.
    QString dims;
    const Quantity::Dimension d = q.getDimension();
    for (auto it = d.constBegin(); it != d.constEnd(); ++it)
        dims += QStringLiteral(" [%1]^%2").arg(it.key()).arg(it.value().toString());
    return show(q.numericValue()) + dims;
}

RealNumber tolerance(int digits)
{
    // The power of ten is parsed from decimal text, so 76 becomes "1e-76" without any power
    // function of the engine, which is itself under test here.
    return RealNumber(QStringLiteral("1e-%1").arg(digits).toLatin1().constData());
}

// |a - b| computed exactly: the real layer's subtraction would snap a
// difference 73 or more decades below its operands to zero, which would
// hide the last digits these tests look at.
RealNumber exactDistance(const RealNumber &a, const RealNumber &b)
{
    // Leaves before the low-level calls when there is nothing to measure, and passes on a NaN as
    // the distance, so that a NaN on either side is not mistaken for agreement.
    if (a.isNan() || b.isNan())
        return RealNumber::nan(NumberErrorNanOperand);
    // A named local lives until the function returns and so spans the subtraction below. Written
    // as an unnamed temporary it would be destroyed at the end of its own statement, before
    // dfloat_sub runs.
    const DfloatTest::AllDigits lifted;
    RealNumber d(0);
    dfloat_sub(d.number(), a.number(), b.number(), DFLOAT_EXACT);
    dfloat_abs(d.number());
    // The dfloat calls above bypass RealMath, so the error state they may leave behind is cleared
    // here before a later calculation can pick it up.
    DfloatTest::clearError();
    return d;
}

// |got - want| <= 10^-digits * max(|want|, 1e-60); digits 0: exactly equal.
bool close(const ComplexNumber &got, const ComplexNumber &want, int digits)
{
    // A NaN result fails at once, so close() cannot be used to confirm a refusal. Tests that
    // expect one check isNan() and error() instead.
    if (got.isNan())
        return false;
    const RealNumber dre = exactDistance(got.re, want.re);
    const RealNumber dim = exactDistance(got.im, want.im);
    // With digits 0 both distances must be exactly zero; the tolerance below would otherwise be
    // 10^0 times the scale and accept nearly anything.
    if (digits == 0)
        return dre.isZero() && dim.isZero();
    // The scale is the magnitude of the whole expected number, so a small part is judged against
    // the large one. For 1.5+2.598...i the magnitude is 3, and 74 digits allow 3e-74 in either
    // part. The floor of 1e-60 keeps the allowance above zero when the expected value is 0.
    const RealNumber scale = RealMath::max(ComplexMath::abs(want).re, tolerance(60));
    const RealNumber allowed = tolerance(digits) * scale;
    return dre <= allowed && dim <= allowed;
}

// ---- dispatch by name -------------------------------------------------------------------

using Args = QList<Quantity>;

// The functions that do not depend on the engine context, taking one.
Quantity realPart(const Quantity &x, const EngineContext &) { return QuantityMath::real(x); }
// The wrappers around here accept a context and ignore it, which gives functions that take none
// the same signature as the rest, so they fit the pointer tables in call().
Quantity imagPart(const Quantity &x, const EngineContext &) { return QuantityMath::imag(x); }
Quantity sign(const Quantity &x, const EngineContext &) { return QuantityMath::sgn(x); }
Quantity argument(const Quantity &x, const EngineContext &) { return QuantityMath::phase(x); }
// Encoding exists with three and with four operands. Two wrappers with different names cover them,
// and call() reaches both under the one name encodeIeee754.
Quantity encode3(const Quantity &x, const Quantity &e, const Quantity &s, const EngineContext &)
{
    return QuantityMath::encodeIeee754(x, e, s);
}
Quantity encode4(const Quantity &x, const Quantity &e, const Quantity &s, const Quantity &b, const EngineContext &)
{
    return QuantityMath::encodeIeee754(x, e, s, b);
}

// Chooses the function first by the number of arguments and then by name, so one name may stand in
// two tables, as decodeIeee754 does for three and four operands. A new function has to be entered
// in the table that matches its operand count before a data row can name it.
Quantity call(const QString &fn, const Args &a, const EngineContext &engine)
{
    using namespace QuantityMath;
    using F1 = Quantity (*)(const Quantity &, const EngineContext &);
    using F2 = Quantity (*)(const Quantity &, const Quantity &, const EngineContext &);
    using F3 = Quantity (*)(const Quantity &, const Quantity &, const Quantity &, const EngineContext &);
    using F4 = Quantity (*)(const Quantity &, const Quantity &, const Quantity &,
                            const Quantity &, const EngineContext &);
    // The pointer type of the table selects the overload of each name, which matters for names
    // such as abs, floor or exp that also exist in the C library. The tables are static, so they
    // are built on the first call and reused for later rows.
    static const QHash<QString, F1> one = {
        {"arccos", arccos}, {"arcsin", arcsin}, {"arctan", arctan}, {"arcosh", arcosh},
        {"arsinh", arsinh}, {"artanh", artanh}, {"cos", cos},       {"sin", sin},
        {"tan", tan},       {"cot", cot},       {"sec", sec},       {"csc", csc},
        {"cosh", cosh},     {"sinh", sinh},     {"tanh", tanh},     {"exp", exp},
        {"ln", ln},         {"lg", lg},         {"lb", lb},         {"erf", erf},
        {"erfc", erfc},     {"gamma", gamma},   {"lngamma", lngamma}, {"floor", floor},
        {"frac", frac},     {"integer", integer}, {"poissonMean", poissonMean},
        {"degreesToRadians", degreesToRadians}, {"radiansToDegrees", radiansToDegrees},
        {"gradiansToRadians", gradiansToRadians}, {"radiansToGradians", radiansToGradians},
        {"abs", abs},       {"conj", conj},     {"real", realPart}, {"imag", imagPart},
        {"sgn", sign},      {"phase", argument}, {"sqrt", sqrt},    {"cbrt", cbrt},
    };
    static const QHash<QString, F2> two = {
        {"arctan2", arctan2}, {"log", log}, {"factorial", factorial}, {"ncr", ncr},
        {"npr", npr}, {"gcd", gcd}, {"lcm", lcm}, {"idiv", idiv}, {"ashift", ashift},
        {"mask", mask}, {"signExtend", signExtend}, {"binomialMean", binomialMean},
        {"binomialVariance", binomialVariance}, {"poissonCdf", poissonCdf},
        {"poissonPmf", poissonPmf}, {"root", root}, {"raise", raise},
    };
    static const QHash<QString, F3> three = {
        {"binomialCdf", binomialCdf}, {"binomialPmf", binomialPmf},
        {"hypergeometricMean", hypergeometricMean},
        {"hypergeometricVariance", hypergeometricVariance},
        {"decodeIeee754", decodeIeee754}, {"encodeIeee754", encode3},
    };
    static const QHash<QString, F4> four = {
        {"hypergeometricCdf", hypergeometricCdf}, {"hypergeometricPmf", hypergeometricPmf},
        {"decodeIeee754", decodeIeee754}, {"encodeIeee754", encode4},
    };
    // Constants take neither operands nor context, so they are compared by name instead of being
    // stored in a table. An unknown name falls through to the fatal message at the end.
    if (a.isEmpty()) {
        if (fn == "e")
            return e();
        if (fn == "pi")
            return pi();
        if (fn == "i")
            return i();
    }
    if (a.size() == 1 && one.contains(fn))
        return one.value(fn)(a[0], engine);
    if (a.size() == 2 && two.contains(fn))
        return two.value(fn)(a[0], a[1], engine);
    if (a.size() == 3 && three.contains(fn))
        return three.value(fn)(a[0], a[1], a[2], engine);
    if (a.size() == 4 && four.contains(fn))
        return four.value(fn)(a[0], a[1], a[2], a[3], engine);
    // An unknown name or a wrong operand count is a mistake in a test table, so the run is aborted
    // instead of returning a value that a refusal test might accept. The return after it is there
    // for the compiler.
    qFatal("no function %s of %d arguments", qPrintable(fn), int(a.size()));
    return Quantity();
}

// Semicolons separate operands and commas separate the parts of one operand: "3,4;2" gives 3+4i
// and 2. Operands built here carry no dimension and no unit.
Args plainArgs(const QString &text)
{
    Args args;
    // Splitting an empty string yields one empty piece, which would turn into a single operand 0.
    // Returning early keeps the list empty, as call() needs for e, pi and i.
    if (text.isEmpty())
        return args;
    for (const QString &a : text.split(';'))
        args.append(Quantity(complexValue(a)));
    return args;
}

// Reads a file whose fields are separated by '|' and returns the rows as text, leaving the
// conversion of numbers to the caller.
QList<QStringList> dataRows(const char *name)
{
    const ReferenceData::File file(QString::fromLatin1(name), '|');
    // A file that cannot be read stops the run. An empty list would leave the calling table
    // without rows, and its comparisons would silently not take place.
    if (!file.isOpen())
        qFatal("cannot read %s", name);
    QList<QStringList> rows;
    for (const ReferenceData::Row &row : file.rows())
        rows.append(row.texts());
    return rows;
}

// The engine context with complex numbers on or off.
struct ComplexMode : EngineContext
{
    // Changes one setting and leaves the others at the defaults of EngineContext. Functions
    // receive it by reference to the base, so tests keep it in a named variable and pass it like
    // any engine context.
    explicit ComplexMode(bool on) { complexNumbers = on; }
};

// A format that differs from the default, so a test can tell a format that was carried over from
// one that was dropped.
Quantity::Format hexadecimalPadded()
{
    Quantity::Format f(RealNumber::Format::Hexadecimal() + RealNumber::Format::PaddedBits(16));
    return f;
}

// Compares the fields by hand. If the format gains a field, it has to be added here, or two
// formats that differ only in that field will count as the same.
bool sameFormat(const Quantity::Format &a, const Quantity::Format &b)
{
    return a.base == b.base && a.mode == b.mode && a.precision == b.precision
           && a.paddedBits == b.paddedBits && a.forcedExponent == b.forcedExponent
           && a.form == b.form && a.trim == b.trim && a.option == b.option;
}

} // namespace

// ---- reference values -------------------------------------------------------------------

void TestQuantityMath::reference_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("expectedRe");
    QTest::addColumn<QString>("expectedIm");
    QTest::addColumn<int>("digits");

    // The fields of a row are function, mode, operands, expected real part, expected imaginary
    // part and digits. Both values stay text so that reference() can recognise a NaN entry before
    // parsing.
    for (const QStringList &f : dataRows("quantitymath_reference.txt")) {
        QCOMPARE(f.size(), 6);
        for (const bool on : {true, false}) {
            // "on" or "off" limits a row to that mode, and any other text lets it run in both. A
            // row marked "on" thus yields one test row and an unmarked one yields two, with the
            // same expected value.
            if ((f[1] == "on" && !on) || (f[1] == "off" && on))
                continue;
            QTest::addRow("%s(%s) %s", qPrintable(f[0]), qPrintable(f[2]),
                          on ? "complex" : "real")
                << f[0] << on << f[2] << f[3] << f[4] << f[5].toInt();
        }
    }
}

void TestQuantityMath::reference()
{
    QFETCH(QString, function);
    QFETCH(bool, complex);
    QFETCH(QString, arguments);
    QFETCH(QString, expectedRe);
    QFETCH(QString, expectedIm);
    QFETCH(int, digits);

    const ComplexMode mode(complex);
    const Quantity got = call(function, plainArgs(arguments), mode);
    // Operands from the file are plain numbers, so an array or a leftover dimension is wrong
    // whatever the value is. Checking this first also covers the rows that expect a NaN.
    QVERIFY(!got.isArray());
    QVERIFY(got.isDimensionless());
    // A refusal is written as "NaN:" and its code, so "NaN:6" expects a NaN with error 6; mid(4)
    // skips the four characters of the prefix. Such rows return before the text could reach
    // part().
    if (expectedRe.startsWith(QLatin1String("NaN:"))) {
        QVERIFY2(got.isNan(), qPrintable(show(got)));
        QCOMPARE(got.error(), expectedRe.mid(4).toInt());
        return;
    }
    const ComplexNumber want(part(expectedRe), part(expectedIm));
    QVERIFY2(close(got.numericValue(), want, digits), qPrintable(show(got)));
}

// ---- dimension rules --------------------------------------------------------------------

void TestQuantityMath::dimensionedArgumentsRefused_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("dimensionedArgument");
    QTest::addColumn<int>("argumentCount");

    // The number beside a name is its operand count, and the loop below makes one row for each
    // position. hypergeometricCdf gives four rows, with the dimensioned operand moving from first
    // to last, so a check left out for one operand shows up under its own row name.
    const QList<QPair<const char *, int>> functions = {
        {"sin", 1}, {"cos", 1}, {"tan", 1}, {"arccos", 1}, {"arsinh", 1}, {"exp", 1},
        {"ln", 1}, {"lg", 1}, {"lb", 1}, {"erf", 1}, {"gamma", 1}, {"lngamma", 1},
        {"floor", 1}, {"frac", 1}, {"integer", 1}, {"poissonMean", 1},
        {"degreesToRadians", 1}, {"radiansToDegrees", 1}, {"gradiansToRadians", 1},
        {"radiansToGradians", 1}, {"arctan2", 2}, {"log", 2}, {"factorial", 2}, {"ncr", 2},
        {"npr", 2}, {"gcd", 2}, {"lcm", 2}, {"idiv", 2}, {"ashift", 2}, {"mask", 2},
        {"signExtend", 2}, {"binomialMean", 2}, {"binomialVariance", 2}, {"poissonCdf", 2},
        {"poissonPmf", 2}, {"binomialCdf", 3}, {"binomialPmf", 3},
        {"hypergeometricMean", 3}, {"hypergeometricVariance", 3}, {"hypergeometricCdf", 4},
        {"hypergeometricPmf", 4}, {"decodeIeee754", 3}, {"decodeIeee754", 4},
        {"encodeIeee754", 3}, {"encodeIeee754", 4},
    };
    for (const auto &f : functions)
        for (int k = 0; k < f.second; ++k)
            QTest::addRow("%s/%d argument %d", f.first, f.second, k + 1)
                << QString::fromLatin1(f.first) << k << f.second;
}

void TestQuantityMath::dimensionedArgumentsRefused()
{
    QFETCH(QString, function);
    QFETCH(int, dimensionedArgument);
    QFETCH(int, argumentCount);

    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        Args args;
        // The operands are all 2 and one of them is 2 metres. For arccos the value 2 also lies
        // outside the real domain, yet the dimension error is expected with complex numbers off
        // too, so the dimension has to be tested before the function is evaluated.
        for (int k = 0; k < argumentCount; ++k)
            args.append(k == dimensionedArgument ? metres(2) : Quantity(2));
        const Quantity got = call(function, args, mode);
        QVERIFY2(got.isNan(), qPrintable(show(got)));
        QCOMPARE(got.error(), NumberErrorDimensionless);
        QVERIFY(got.isDimensionless());
        QVERIFY(!got.hasUnit());
    }
}

void TestQuantityMath::commonShapeEdges()
{
    // The sine of 2 metres is refused; the sine of a dimensionless value that
    // carries a display unit (an angle shown in degrees) is computed.
    QCOMPARE(QuantityMath::sin(metres(2), EngineContext()).error(), NumberErrorDimensionless);
    Quantity angle(RealMath::pi() / RealNumber(6));
    // The stored value is pi/6 and the unit of pi/180 affects display alone, where the angle reads
    // 30. The expected sine of 1/2 holds for the stored value; a sine taken of the displayed
    // number would fail.
    angle.setDisplayUnit(ComplexNumber(RealMath::pi() / RealNumber(180)), QStringLiteral("\u00B0"));
    const Quantity s = QuantityMath::sin(angle, EngineContext());
    QVERIFY2(close(s.numericValue(), ComplexNumber(RealNumber(1) / RealNumber(2)), 78),
             qPrintable(show(s)));
    QVERIFY(!s.hasUnit());

    // A zero exponent left in a stored map does not count as a dimension.
    Quantity stale(2);
    stale.setDimensionExponent(Quantity::Length, Rational(0));
    QVERIFY(!QuantityMath::exp(stale, EngineContext()).isNan());

    // Results are fresh: no dimension, no display unit, no format.
    Quantity formatted(3);
    formatted.setFormat(hexadecimalPadded());
    const Quantity r = QuantityMath::exp(formatted, EngineContext());
    QVERIFY(sameFormat(r.getFormat(), Quantity::Format()));
}

// ---- copying members ----------------------------------------------------------------------

void TestQuantityMath::copyingMembersKeepUnitAndFormat_data()
{
    // The value column is in metres; the test adds the unit and format itself. Comparisons are
    // exact, so the rows use numbers whose results have no rounding.
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("abs -3 m") << "abs" << true << "-3" << "3";
    QTest::newRow("abs -3 m real") << "abs" << false << "-3" << "3";
    // With the switch off the imaginary part is dropped before the function is applied: abs(3+4i)
    // is 5 in complex mode and 3 in real mode.
    QTest::newRow("abs (3+4i) m") << "abs" << true << "3,4" << "5";
    QTest::newRow("abs (3+4i) m real") << "abs" << false << "3,4" << "3";
    QTest::newRow("conj (3+4i) m") << "conj" << true << "3,4" << "3,-4";
    QTest::newRow("conj (3+4i) m real") << "conj" << false << "3,4" << "3";
    QTest::newRow("real (3+4i) m") << "real" << true << "3,4" << "3";
    QTest::newRow("real (3+4i) m real") << "real" << false << "3,4" << "3";
    // imag takes no engine context, so unlike abs and conj it gives the same answer, 4, in both
    // modes.
    QTest::newRow("imag (3+4i) m") << "imag" << true << "3,4" << "4";
    QTest::newRow("imag (3+4i) m real") << "imag" << false << "3,4" << "4";
}

void TestQuantityMath::copyingMembersKeepUnitAndFormat()
{
    QFETCH(QString, function);
    QFETCH(bool, complex);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    const ComplexMode mode(complex);
    Quantity x = metres(complexValue(value));
    // The unit is worth 1000 but the stored value stays in metres. For abs of -3 the expected
    // value is therefore 3 and not 0.003, with the unit km and its value 1000 unchanged beside it.
    x.setDisplayUnit(ComplexNumber(1000), QStringLiteral("km"));
    x.setFormat(hexadecimalPadded());
    const Quantity got = call(function, {x}, mode);
    QVERIFY2(close(got.numericValue(), complexValue(expected), 0), qPrintable(show(got)));
    QVERIFY(got.matchesDimension(lengthTo(Rational(1))));
    QVERIFY(got.hasUnit());
    QCOMPARE(got.unitName(), QStringLiteral("km"));
    QVERIFY(close(got.unit(), ComplexNumber(1000), 0));
    QVERIFY(sameFormat(got.getFormat(), hexadecimalPadded()));
}

void TestQuantityMath::copyingMembersApplyToEachElement_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("expected"); // the two elements, ';' between

    // Semicolons split the two elements and commas the parts, so "-1;3,-4" means -1 and 3-4i. abs
    // and conj differ between the modes in the second element, while real and imag read the same
    // in both.
    for (const bool on : {true, false}) {
        const char *m = on ? "complex" : "real";
        // Elements -1 and 3+4i.
        QTest::addRow("abs %s", m) << "abs" << on << (on ? "1;5" : "1;3");
        QTest::addRow("conj %s", m) << "conj" << on << (on ? "-1;3,-4" : "-1;3");
        QTest::addRow("real %s", m) << "real" << on << "-1;3";
        QTest::addRow("imag %s", m) << "imag" << on << "0;4";
    }
}

void TestQuantityMath::copyingMembersApplyToEachElement()
{
    QFETCH(QString, function);
    QFETCH(bool, complex);
    QFETCH(QString, expected);

    const ComplexMode mode(complex);
    const QStringList want = expected.split(';');

    // A list stays a list of the results.
    const Quantity list = Quantity::fromList({Quantity(-1), Quantity(complexValue("3,4"))});
    const Quantity gotList = call(function, {list}, mode);
    QVERIFY(gotList.isList());
    // The count is verified before the loop indexes the elements; QCOMPARE returns from the slot
    // on failure, so a short list is reported and not read past its end.
    QCOMPARE(gotList.elementCount(), 2);
    for (int k = 0; k < 2; ++k)
        QVERIFY2(close(gotList.elements()[k].numericValue(), complexValue(want[k]), 0),
                 qPrintable(show(gotList.elements()[k])));

    // A matrix stays a matrix; each element keeps its own unit.
    Quantity withUnit = metres(-1);
    withUnit.setDisplayUnit(ComplexNumber(1), QStringLiteral("m"));
    // Two rows of one column, so the first element is the top one whether elements() runs along
    // rows or columns. One element has a dimension and unit and the other has neither, which shows
    // up any mixing between them.
    const Quantity matrix = Quantity::fromRows({{withUnit}, {Quantity(complexValue("3,4"))}});
    const Quantity gotMatrix = call(function, {matrix}, mode);
    QVERIFY(gotMatrix.isMatrix());
    QCOMPARE(gotMatrix.rows(), 2);
    QCOMPARE(gotMatrix.columns(), 1);
    const QList<Quantity> e = gotMatrix.elements();
    QVERIFY2(close(e[0].numericValue(), complexValue(want[0]), 0), qPrintable(show(e[0])));
    QVERIFY(e[0].matchesDimension(lengthTo(Rational(1))));
    QCOMPARE(e[0].unitName(), QStringLiteral("m"));
    QVERIFY2(close(e[1].numericValue(), complexValue(want[1]), 0), qPrintable(show(e[1])));
    QVERIFY(e[1].isDimensionless());
}

// ---- unchecked members and constants ------------------------------------------------------

void TestQuantityMath::uncheckedMembersDropDimension()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        // These functions accept a dimensioned operand where sine would refuse it, and return a
        // plain number: the sign of -2 m is -1, with metre and display unit gone.
        Quantity x = metres(-2);
        x.setDisplayUnit(ComplexNumber(1), QStringLiteral("m"));
        const Quantity s = QuantityMath::sgn(x);
        QVERIFY(close(s.numericValue(), ComplexNumber(-1), 0));
        QVERIFY(s.isDimensionless());
        QVERIFY(!s.hasUnit());

        const Quantity p = QuantityMath::phase(metres(3));
        QVERIFY2(close(p.numericValue(), ComplexNumber(0), 0), qPrintable(show(p)));
        QVERIFY(p.isDimensionless());

        // The sign of a non-real value is refused whatever the switch.
        QCOMPARE(QuantityMath::sgn(Quantity(complexValue("0,1"))).error(), NumberErrorOutOfDomain);

        // The phase of a list is the NaN of its value.
        const Quantity pl = QuantityMath::phase(Quantity::fromList({Quantity(1)}));
        // phase does not work through a list element by element as abs does, so a list, even of
        // one element, has to collapse to a single NaN.
        QVERIFY(pl.isNan());
        QVERIFY(!pl.isArray());
    }
}

void TestQuantityMath::arraysThroughCommonShapeGiveNan_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("complexCode"); // the complex function's code for a NaN operand
    QTest::newRow("sin") << "sin" << 6;
    QTest::newRow("exp") << "exp" << 6;
    QTest::newRow("floor") << "floor" << 6;
    // gamma is the row where the modes differ: a NaN operand gives code 25 with complex numbers on
    // and 6 with them off.
    QTest::newRow("gamma") << "gamma" << 25;
    QTest::newRow("sqrt") << "sqrt" << 6;
    QTest::newRow("cbrt") << "cbrt" << 6;
}

void TestQuantityMath::arraysThroughCommonShapeGiveNan()
{
    QFETCH(QString, function);
    QFETCH(int, complexCode);
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        const Quantity list = Quantity::fromList({Quantity(1), Quantity(2)});
        const Quantity got = call(function, {list}, mode);
        QVERIFY(got.isNan());
        QVERIFY(!got.isArray());
        // The array itself is not taken apart; the function sees it as a NaN operand. The table's
        // code applies to complex mode, and in real mode the rows share code 6.
        QCOMPARE(got.error(), on ? complexCode : 6);
    }
}

void TestQuantityMath::encodedPatternIsHexadecimalFixed()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        // Eight exponent bits and 23 fraction bits plus the sign make 32 bits, or eight
        // hexadecimal digits. 0.1 is 1.6 times 2^-4, so the biased exponent is 127 - 4 = 123, and
        // the fraction 0.6 times 2^23 rounds up to 5033165, hexadecimal 4CCCCD. Together they give
        // 3DCCCCCD.
        const Quantity bits = QuantityMath::encodeIeee754(Quantity(RealNumber("0.1")),
                                                          Quantity(8), Quantity(23));
        const Quantity::Format f = bits.getFormat();
        QCOMPARE(f.base, int32_t(RealNumber::Format::BaseHexadecimal));
        QCOMPARE(f.mode, int32_t(RealNumber::Format::ModeFixed));
        QCOMPARE(f.precision, RealNumber::Format::PrecisionUnset);
        QCOMPARE(f.form, int32_t(ComplexNumber::Format::FormUnset));
        // 0.1 in single precision is 3DCCCCCD.
        QCOMPARE(Quantity::format(bits, Quantity::Format(), mode), QStringLiteral("0x3DCCCCCD"));
        // The format stored in the quantity has priority over the one passed in, so asking for
        // decimal still prints the hexadecimal pattern.
        QCOMPARE(Quantity::format(bits, Quantity::Format(RealNumber::Format::Decimal()), mode),
                 QStringLiteral("0x3DCCCCCD"));

        // A decoded value carries no format.
        const Quantity back = QuantityMath::decodeIeee754(bits, Quantity(8), Quantity(23), mode);
        QVERIFY(sameFormat(back.getFormat(), Quantity::Format()));

        // Encoding accepts real values only.
        QCOMPARE(QuantityMath::encodeIeee754(Quantity(complexValue("1,1")), Quantity(8),
                                             Quantity(23)).error(), 6);
    }
}

void TestQuantityMath::constantsIgnoreSwitch()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        // i stays 0+1i with complex numbers off as well, and digits 0 requires pi and e to equal
        // the constants of the real layer to the last digit.
        QVERIFY(close(QuantityMath::i().numericValue(), ComplexNumber(0, 1), 0));
        QVERIFY(close(QuantityMath::pi().numericValue(), ComplexNumber(RealMath::pi()), 0));
        QVERIFY(close(QuantityMath::e().numericValue(), ComplexNumber(RealMath::e()), 0));
    }
}

// ---- powers and roots -----------------------------------------------------------------------

void TestQuantityMath::rootsAndPowersScaleDimension_data()
{
    // first and second follow the operand order of the function, so the dimension sits on the
    // second operand for root and on the first for raise. The last two columns give the expected
    // length exponent as a fraction, and a numerator of 0 expects a dimensionless result.
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("first");      // root: index; raise: base
    QTest::addColumn<int>("firstLength");    // length exponent of the base (0: none)
    QTest::addColumn<QString>("second");     // radicand or exponent (plain)
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("lengthNumerator");
    QTest::addColumn<int>("lengthDenominator");

    for (const bool on : {true, false}) {
        const char *m = on ? "complex" : "real";
        // sqrt and cbrt take the first column only.
        QTest::addRow("sqrt 4 m2 %s", m) << "sqrt" << on << "4" << 2 << "" << 0 << "2" << 0 << 1 << 1;
        // The length exponent is halved along with the value and may become a fraction: 1 turns
        // into 1/2. Rows with irrational or rounded results allow 76 digits, while rows marked 0
        // must match exactly.
        QTest::addRow("sqrt 2 m %s", m) << "sqrt" << on << "2" << 1 << "" << 0
            << "1.4142135623730950488016887242096980785696718753769480731766797379907324784621"
            << 76 << 1 << 2;
        QTest::addRow("cbrt 27 m3 %s", m) << "cbrt" << on << "27" << 3 << "" << 0 << "3" << 0 << 1 << 1;
        QTest::addRow("cbrt -27 m3 %s", m) << "cbrt" << on << "-27" << 3 << "" << 0 << "-3" << 0 << 1 << 1;
        QTest::addRow("root 3 of -27 m3 %s", m) << "root" << on << "3" << 0 << "-27" << 3 << "-3" << 0 << 1 << 1;
        QTest::addRow("root 4 of 16 m4 %s", m) << "root" << on << "4" << 0 << "16" << 4 << "2" << 76 << 1 << 1;
        QTest::addRow("root 5 of -32 m5 %s", m) << "root" << on << "5" << 0 << "-32" << 5 << "-2" << 76 << 1 << 1;
        // Value and dimension are handled independently: the sixth root of 64 is 2, while metre to
        // the first power becomes 1/6.
        QTest::addRow("root 6 of 64 m %s", m) << "root" << on << "6" << 0 << "64" << 1 << "2" << 76 << 1 << 6;
        QTest::addRow("2 m ^ 2 %s", m) << "raise" << on << "2" << 1 << "2" << 0 << "4" << 0 << 2 << 1;
        QTest::addRow("2 m ^ 3 %s", m) << "raise" << on << "2" << 1 << "3" << 0 << "8" << 0 << 3 << 1;
        QTest::addRow("2 m ^ -1 %s", m) << "raise" << on << "2" << 1 << "-1" << 0 << "0.5" << 0 << -1 << 1;
        QTest::addRow("4 m2 ^ 0.5 %s", m) << "raise" << on << "4" << 2 << "0.5" << 0 << "2" << 76 << 1 << 1;
        // 1/3 is divided by the engine and so reaches raise as a rounded decimal. It still has to
        // be recognised as the fraction 1/3, because the expected length exponent is exactly 3 *
        // 1/3 = 1.
        QTest::addRow("8 m3 ^ 1/3 %s", m) << "raise" << on << "8" << 3 << "1/3" << 0 << "2" << 76 << 1 << 1;
        QTest::addRow("1 m ^ 1/2 %s", m) << "raise" << on << "1" << 1 << "0.5" << 0 << "1" << 0 << 1 << 2;
        QTest::addRow("2 m ^ 0 %s", m) << "raise" << on << "2" << 1 << "0" << 0 << "1" << 0 << 0 << 1;
        QTest::addRow("-2 m ^ 3 %s", m) << "raise" << on << "-2" << 1 << "3" << 0 << "-8" << 0 << 3 << 1;
        QTest::addRow("8 m3 ^ 2/3 %s", m) << "raise" << on << "8" << 3 << "2/3" << 0 << "4" << 76 << 2 << 1;
    }
    // Negative bases with odd-denominator exponents: the real root when
    // complex numbers are off, the principal value when they are on.
    QTest::newRow("-8 m3 ^ 1/3 real") << "raise" << false << "-8" << 3 << "1/3" << 0 << "-2" << 76 << 1 << 1;
    QTest::newRow("-32 m5 ^ 0.2 real") << "raise" << false << "-32" << 5 << "0.2" << 0 << "-2" << 76 << 1 << 1;
    // The principal value is 2 at an angle of 60 degrees, which is 1 + 1.732...i. root differs
    // here: the rows above expect root 3 of -27 to be the real -3 in both modes, so raising to 1/3
    // and taking the third root are not interchangeable for negative bases.
    QTest::newRow("-8 m3 ^ 1/3 complex") << "raise" << true << "-8" << 3 << "1/3" << 0
        << "1,1.7320508075688772935274463415058723669428052538103806280558069794519330169088"
        << 74 << 1 << 1;
    QTest::newRow("-27 m3 ^ 1/3 complex") << "raise" << true << "-27" << 3 << "1/3" << 0
        << "1.5,2.5980762113533159402911695122588085504142078807155709420837104691778995253632"
        << 74 << 1 << 1;
    // An even index has no real root of a negative radicand, so complex mode gives the principal
    // one: 2 at 45 degrees, with both parts equal to the square root of 2.
    QTest::newRow("-16 m4 root 4 complex") << "root" << true << "4" << 0 << "-16" << 4
        << "1.4142135623730950488016887242096980785696718753769480731766797379907324784621,"
           "1.4142135623730950488016887242096980785696718753769480731766797379907324784621"
        << 74 << 1 << 1;
    // A non-real exponent on a dimensioned base with complex numbers off uses
    // its real part.
    QTest::newRow("2 m ^ (2+i) real") << "raise" << false << "2" << 1 << "2,1" << 0 << "4" << 0 << 2 << 1;
}

void TestQuantityMath::rootsAndPowersScaleDimension()
{
    QFETCH(QString, function);
    QFETCH(bool, complex);
    QFETCH(QString, first);
    QFETCH(int, firstLength);
    QFETCH(QString, second);
    QFETCH(int, secondLength);
    QFETCH(QString, expected);
    QFETCH(int, digits);
    QFETCH(int, lengthNumerator);
    QFETCH(int, lengthDenominator);

    const ComplexMode mode(complex);
    // A length of 0 builds a plain quantity without touching the dimension map, so "no dimension"
    // here does not depend on how a stored zero exponent is treated.
    auto operand = [](const QString &v, int length) {
        return length == 0 ? Quantity(complexValue(v)) : metres(complexValue(v), Rational(length));
    };
    Args args = {operand(first, firstLength)};
    // An empty second column means the function takes one operand. This keeps sqrt and cbrt in the
    // same table, since call() selects by the length of args.
    if (!second.isEmpty())
        args.append(operand(second, secondLength));
    const Quantity got = call(function, args, mode);
    QVERIFY2(close(got.numericValue(), complexValue(expected), digits), qPrintable(show(got)));
    if (lengthNumerator == 0)
        QVERIFY2(got.isDimensionless(), qPrintable(show(got)));
    else
        QVERIFY2(got.matchesDimension(lengthTo(Rational(lengthNumerator, lengthDenominator))),
                 qPrintable(show(got)));
    QVERIFY(!got.hasUnit());
}

void TestQuantityMath::rootsAndPowersRefused_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<bool>("complex");
    QTest::addColumn<Quantity>("first");
    QTest::addColumn<Quantity>("second");
    QTest::addColumn<int>("code");

    Quantity indexWithUnit(3);
    // The value 3 would be a valid index, so the display unit alone is the ground for refusal. It
    // gives the domain error, whereas an index with a real dimension, 2 m below, gives the
    // dimension error.
    indexWithUnit.setDisplayUnit(ComplexNumber(1), QStringLiteral("x"));
    const Quantity list = Quantity::fromList({Quantity(4), Quantity(9)});

    for (const bool on : {true, false}) {
        const char *m = on ? "complex" : "real";
        QTest::addRow("root 2.5 %s", m) << "root" << on << Quantity(RealNumber("2.5")) << Quantity(8) << int(NumberErrorOutOfDomain);
        QTest::addRow("root 0 %s", m) << "root" << on << Quantity(0) << Quantity(8) << int(NumberErrorOutOfDomain);
        QTest::addRow("root -2 %s", m) << "root" << on << Quantity(-2) << Quantity(8) << int(NumberErrorOutOfDomain);
        QTest::addRow("root index with unit %s", m) << "root" << on << indexWithUnit << Quantity(8) << int(NumberErrorOutOfDomain);
        QTest::addRow("root index 2 m %s", m) << "root" << on << metres(2) << Quantity(8) << int(NumberErrorDimensionless);
        QTest::addRow("root of a list %s", m) << "root" << on << Quantity(2) << list << int(NumberErrorOutOfDomain);
        QTest::addRow("root with a list index %s", m) << "root" << on << list << Quantity(8) << int(NumberErrorOutOfDomain);
        // 3e9 is above 2147483647, the largest index that can become the denominator of a length
        // exponent. The limit belongs to dimensioned radicands; rootIndexLimit() takes the same
        // index with a plain 2.
        QTest::addRow("root index 3e9 of 2 m %s", m)
            << "root" << on << Quantity(RealNumber("3e9")) << metres(2) << int(NumberErrorOutOfDomain);
        QTest::addRow("root complex index %s", m) << "root" << on << Quantity(complexValue("2,1")) << Quantity(8) << int(NumberErrorOutOfDomain);
        // No fraction equals pi, so there is no exponent the metre could be given.
        QTest::addRow("2 m ^ pi %s", m) << "raise" << on << metres(2) << Quantity(RealMath::pi()) << int(NumberErrorOutOfDomain);
        // Refused in both modes: 0.5 and 1.5 have the even denominator 2 and the base is negative.
        // Having complex numbers on does not help here, although sqrt(-4) of a plain number then
        // gives 2i.
        QTest::addRow("-4 m2 ^ 0.5 %s", m)
            << "raise" << on << metres(-4, Rational(2)) << Quantity(RealNumber("0.5")) << int(NumberErrorOutOfDomain);
        QTest::addRow("-4 m2 ^ 1.5 %s", m)
            << "raise" << on << metres(-4, Rational(2)) << Quantity(RealNumber("1.5")) << int(NumberErrorOutOfDomain);
        QTest::addRow("2 ^ 3 m %s", m) << "raise" << on << Quantity(2) << metres(3) << int(NumberErrorDimensionless);
        QTest::addRow("2 m ^ 3 m %s", m) << "raise" << on << metres(2) << metres(3) << int(NumberErrorDimensionless);
    }
    // Complex mode alone, because with the switch off the exponent 2+i is cut to its real part and
    // the result is 4 m^2, as rootsAndPowersScaleDimension_data() expects.
    QTest::newRow("2 m ^ (2+i) complex") << "raise" << true << metres(2) << Quantity(complexValue("2,1")) << int(NumberErrorDimensionless);
    QTest::newRow("root 4 of -16 real") << "root" << false << Quantity(4) << Quantity(-16) << int(NumberErrorOutOfDomain);
    QTest::newRow("root 4 of -16 m4 real") << "root" << false << Quantity(4) << metres(-16, Rational(4)) << int(NumberErrorOutOfDomain);
    // With the switch off a non-real radicand is refused and not cut to its real part, even for
    // odd indices, where a real root of 1 would exist. abs and conj, and the exponent of raise on
    // a dimensioned base, do use the real part.
    QTest::newRow("root 5 of 1+i real") << "root" << false << Quantity(5) << Quantity(complexValue("1,1")) << int(NumberErrorOutOfDomain);
    QTest::newRow("root 3 of 1+i real") << "root" << false << Quantity(3) << Quantity(complexValue("1,1")) << int(NumberErrorOutOfDomain);
}

void TestQuantityMath::rootsAndPowersRefused()
{
    QFETCH(QString, function);
    QFETCH(bool, complex);
    QFETCH(Quantity, first);
    QFETCH(Quantity, second);
    QFETCH(int, code);

    const ComplexMode mode(complex);
    const Quantity got = call(function, {first, second}, mode);
    QVERIFY2(got.isNan(), qPrintable(show(got)));
    QCOMPARE(got.error(), code);
    // A refused result must not keep the operand's dimension or unit, so a NaN cannot carry metres
    // into a later calculation.
    QVERIFY(got.isDimensionless());
    QVERIFY(!got.hasUnit());
    QVERIFY(!got.isArray());
}

void TestQuantityMath::rootWithIndexOneIsTheArgument()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        // The operand has an imaginary part, a fractional-looking unit and a format at once, so
        // that a path which recomputes the value would lose something. The -1 has to survive with
        // complex numbers off too.
        Quantity x = metres(complexValue("5,-1"), Rational(3));
        x.setDisplayUnit(ComplexNumber(1000), QStringLiteral("km\u00B3"));
        x.setFormat(hexadecimalPadded());
        const Quantity got = QuantityMath::root(Quantity(1), x, mode);
        QVERIFY(close(got.numericValue(), x.numericValue(), 0));
        QVERIFY(got.matchesDimension(lengthTo(Rational(3))));
        QCOMPARE(got.unitName(), x.unitName());
        QVERIFY(close(got.unit(), ComplexNumber(1000), 0));
        QVERIFY(sameFormat(got.getFormat(), hexadecimalPadded()));
    }
}

void TestQuantityMath::rootsWithIndexTwoAndThreeAreSqrtAndCbrt()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        for (const char *v : {"2", "-4", "0.5", "1e-40"}) {
            // The length exponent 1/3 is already a fraction, so the square root must give 1/6 and
            // the cube root 1/9, which checks that denominators multiply.
            const Quantity x = metres(RealNumber(v), Rational(1, 3));
            const Quantity r2 = QuantityMath::root(Quantity(2), x, mode);
            const Quantity s = QuantityMath::sqrt(x, mode);
            // The square root of -4 is a NaN in real mode, and close() rejects a NaN, so agreement
            // on failure is compared first and the values only where they exist. The cube root
            // below needs no such guard, since -4 has a real cube root.
            QCOMPARE(r2.isNan(), s.isNan());
            if (!s.isNan())
                QVERIFY(close(r2.numericValue(), s.numericValue(), 0));
            QCOMPARE(r2.error(), s.error());
            QVERIFY(Quantity::sameDimension(r2, s));
            const Quantity r3 = QuantityMath::root(Quantity(3), x, mode);
            const Quantity c = QuantityMath::cbrt(x, mode);
            QVERIFY(close(r3.numericValue(), c.numericValue(), 0));
            QVERIFY(Quantity::sameDimension(r3, c));
            QVERIFY(r3.matchesDimension(lengthTo(Rational(1, 9))));
        }
        // sqrt(-4): 2i with complex numbers on, the real function's error off.
        const Quantity s = QuantityMath::sqrt(Quantity(-4), mode);
        if (on)
            QVERIFY(close(s.numericValue(), ComplexNumber(0, 2), 0));
        else
            QCOMPARE(s.error(), NumberErrorOutOfDomain);
    }
}

void TestQuantityMath::rootIndexLimit()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        // The largest index a dimensioned radicand accepts.
        const Quantity r = QuantityMath::root(Quantity(2147483647), metres(2), mode);
        QVERIFY2(!r.isNan(), qPrintable(show(r)));
        QVERIFY(r.matchesDimension(lengthTo(Rational(1, 2147483647))));
        // The 2147483647th root of 2 is about 1 + 3.2e-10, so nine digits are as close to 1 as
        // this comparison can ask for.
        QVERIFY(close(r.numericValue(), ComplexNumber(1), 9));
        // A plain number takes any index.
        const Quantity p = QuantityMath::root(Quantity(RealNumber("3e9")), Quantity(2), mode);
        QVERIFY2(!p.isNan(), qPrintable(show(p)));
    }
}

void TestQuantityMath::raiseKeepsPoweredDisplayUnit_data()
{
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("exponent");
    QTest::addColumn<bool>("hasUnit");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QString>("unitValue");

    for (const bool on : {true, false}) {
        const char *m = on ? "complex" : "real";
        // The unit is raised together with the value: its worth goes from 0.01 to 0.0001 and its
        // name gains a superscript. An exponent of 1 adds no superscript, and -3 writes a
        // superscript minus before the 3.
        QTest::addRow("^2 %s", m) << on << "2" << true << QStringLiteral("x\u00B2") << "0.0001";
        QTest::addRow("^1 %s", m) << on << "1" << true << QStringLiteral("x") << "0.01";
        QTest::addRow("^-3 %s", m) << on << "-3" << true << QStringLiteral("x\u207B\u00B3") << "1000000";
        QTest::addRow("^12 %s", m) << on << "12" << true << QStringLiteral("x\u00B9\u00B2") << "1e-24";
        // A fractional exponent and zero both drop the unit. The name and value columns are then
        // left empty and are not read by the test.
        QTest::addRow("^0.5 %s", m) << on << "0.5" << false << QString() << "";
        QTest::addRow("^0 %s", m) << on << "0" << false << QString() << "";
    }
}

void TestQuantityMath::raiseKeepsPoweredDisplayUnit()
{
    QFETCH(bool, complex);
    QFETCH(QString, exponent);
    QFETCH(bool, hasUnit);
    QFETCH(QString, unitName);
    QFETCH(QString, unitValue);

    const ComplexMode mode(complex);
    // A dimensionless value shown in a unit worth 0.01 (a percent-like unit).
    Quantity x(RealNumber("0.5"));
    // The exponent acts on the worth of the unit as well as on the value, and the comparison below
    // is exact: 0.01^12 has to be 1e-24 without rounding.
    x.setDisplayUnit(ComplexNumber(RealNumber("0.01")), QStringLiteral("x"));
    const Quantity got = QuantityMath::raise(x, Quantity(RealTest::number(exponent)), mode);
    QVERIFY(got.isDimensionless());
    QCOMPARE(got.hasUnit(), hasUnit);
    if (hasUnit) {
        QCOMPARE(got.unitName(), unitName);
        QVERIFY2(close(got.unit(), complexValue(unitValue), 0), qPrintable(show(got.unit())));
    }
}

void TestQuantityMath::integerPowersStayExact_data()
{
    QTest::addColumn<bool>("complex");
    for (const bool on : {true, false})
        QTest::addRow("%s", on ? "complex" : "real") << on;
}

void TestQuantityMath::integerPowersStayExact()
{
    QFETCH(bool, complex);
    const ComplexMode mode(complex);
    using QuantityMath::raise;

    // 2^3 is exactly 8: an integer that gcd and the bit functions accept.
    const Quantity eight = raise(Quantity(2), Quantity(3), mode);
    QVERIFY(eight.isInteger());
    QVERIFY(close(eight.numericValue(), ComplexNumber(8), 0));
    QVERIFY(close(QuantityMath::gcd(eight, Quantity(4), mode).numericValue(), ComplexNumber(4), 0));
    // 8 is binary 1000, so its lowest three bits are 0, and shifting it right by three places,
    // which ashift does for a positive count, leaves 1. 12 is binary 1100 and shares just the bit
    // worth 8.
    QVERIFY(close(QuantityMath::mask(eight, Quantity(3), mode).numericValue(), ComplexNumber(0), 0));
    QVERIFY(close(QuantityMath::ashift(eight, Quantity(3), mode).numericValue(), ComplexNumber(1), 0));
    QVERIFY(close((eight & Quantity(12)).numericValue(), ComplexNumber(8), 0));

    // (2 m)^3 is exactly 8 m^3.
    const Quantity cube = raise(metres(2), Quantity(3), mode);
    QVERIFY(close(cube.numericValue(), ComplexNumber(8), 0));
    QVERIFY(cube.matchesDimension(lengthTo(Rational(3))));

    // Small integer powers, compared with exact integers.
    for (int b = 2; b <= 39; ++b) {
        // The reference is 64-bit integer arithmetic, independent of the engine. The product is at
        // most 2000000000 * 39 before the check, far inside the range.
        qint64 p = 1;
        for (int n = 1; n <= 11; ++n) {
            p *= b;
            // Stopping at 2000000000 keeps p within int32_t, to which it is cast below. For base
            // 39 the loop ends after n = 5, since 39^6 is 3518743761.
            if (p > 2000000000)
                break;
            const Quantity got = raise(Quantity(b), Quantity(n), mode);
            QVERIFY2(close(got.numericValue(), ComplexNumber(int32_t(p)), 0),
                     qPrintable(QStringLiteral("%1^%2: %3").arg(b).arg(n).arg(show(got))));
            const Quantity neg = raise(Quantity(-b), Quantity(n), mode);
            // An odd power keeps the minus sign and an even one loses it: (-2)^3 is -8 and (-2)^2
            // is 4. Both must be exact and real in complex mode too.
            QVERIFY(close(neg.numericValue(), ComplexNumber(int32_t(n % 2 ? -p : p)), 0));
        }
    }
}

void TestQuantityMath::tinyExponentsGiveOne_data()
{
    QTest::addColumn<bool>("complex");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    for (const bool on : {true, false}) {
        const char *m = on ? "complex" : "real";
        // The true result is about 1 + 6.9e-91, far closer to 1 than the 75 digits compared. Large
        // radicands change little: 1e300 to the power 1e-200 differs from 1 by about 7e-198.
        QTest::addRow("root 1e90 of 2 %s", m) << on << "root" << "1e90" << "2";
        QTest::addRow("root 1e200 of 1e300 %s", m) << on << "root" << "1e200" << "1e300";
        // The text is a 1, 76 zeros and a 1, which is 10^77 + 1 with 78 digits. Its last digit
        // makes the index odd and so allows a real root of -2; rounding the index to fewer digits
        // would lose that.
        QTest::addRow("root 1e77+1 of -2 %s", m) << on << "root" << ("1" + QString(76, QLatin1Char('0')) + "1") << "-2";
        QTest::addRow("2 ^ 1e-90 %s", m) << on << "raise" << "2" << "1e-90";
        QTest::addRow("1e300 ^ 1e-200 %s", m) << on << "raise" << "1e300" << "1e-200";
    }
}

void TestQuantityMath::tinyExponentsGiveOne()
{
    QFETCH(bool, complex);
    QFETCH(QString, function);
    QFETCH(QString, first);
    QFETCH(QString, second);

    const ComplexMode mode(complex);
    const Quantity got = call(function, {Quantity(RealNumber(first.toLatin1().constData())),
                                         Quantity(RealNumber(second.toLatin1().constData()))}, mode);
    QVERIFY2(!got.isNan(), qPrintable(show(got)));
    const ComplexNumber v = got.numericValue();
    // A leading minus in second occurs for a root of a negative radicand, where an odd index gives
    // a result near -1. Negative exponents in scientific notation, such as 1e-90, do not start
    // with a minus and expect 1.
    const ComplexNumber one = second.startsWith('-') ? ComplexNumber(-1)
                                                                                  : ComplexNumber(1);
    QVERIFY2(close(v, one, 75), qPrintable(show(got)));
}

void TestQuantityMath::exponentOverflowIsRefused()
{
    for (const bool on : {true, false}) {
        const ComplexMode mode(on);
        // length^2 raised to 2147483647 leaves the 32-bit exponent range.
        const Quantity big = QuantityMath::raise(metres(1, Rational(2)), Quantity(2147483647), mode);
        QVERIFY(big.isNan());
        QCOMPARE(big.error(), NumberErrorOverflow);
        QVERIFY(big.isDimensionless());
        // 1/2147483647 halved: the denominator leaves the range.
        const Quantity thin = QuantityMath::sqrt(metres(4, Rational(1, 2147483647)), mode);
        QVERIFY(thin.isNan());
        QCOMPARE(thin.error(), NumberErrorOverflow);
    }
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output is included after it.
// Without that include the meta-object code that Qt Test uses to find the slots would be undefined
// at link time.
QUARK_TEST_GUILESS_MAIN(TestQuantityMath)
#include "tst_quantitymath.moc"
