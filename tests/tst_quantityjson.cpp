/*
 * Writes quantities, formats and arrays to JSON objects, reads them back and compares the result
 * with the original, and feeds hand-written JSON to the reader to fix what it accepts or refuses.
 * Most tests go through written(), which serialises under an engine context from writer(), then
 * Quantity::deSerialize, and finally sameQuantity(), which compares value, dimension map and
 * display unit. Numbers are compared by close() through an exact subtraction, because ordinary
 * subtraction could hide a wrong last digit. Refused input is recognised by a NaN quantity with an
 * error code and no dimension. Reading takes no engine context, so the stored text must stand on
 * its own.
 */
#include "testhelper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "complexmath.h"
#include "dfloattestsupport.h"
#include "enginecontext.h"
#include "quantity.h"
#include "realmath.h"
#include "units.h"

// Both types are used as data columns below, which store their values in a QVariant.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Quantity::Format)

// The stored JSON form of quantities and of their formats: the members as
// the session files hold them, values that survive writing and reading at
// every magnitude and rounding mode, and malformed members that are refused
// without corrupting anything else.
class TestQuantityJson : public QObject
{
    Q_OBJECT

private slots:

    // The _data slots fill the rows of the slot named after them. Both have to be declared as
    // private slots, or Qt Test does not find them.
    void writesDocumentedMembers_data();
    void writesDocumentedMembers();
    void kilometreExampleReadsBack();
    void formatMembers_data();
    void formatMembers();
    void formatRoundTrip();
    void arraysWriteRows_data();
    void arraysWriteRows();
    void readsAccordingToRules_data();
    void readsAccordingToRules();
    void exponentsAreNormalisedOrRefused_data();
    void exponentsAreNormalisedOrRefused();
    void malformedMembersAreRefused_data();
    void malformedMembersAreRefused();
    void badElementStaysInsideItsList();
    void valuesSurviveAtEveryMagnitude_data();
    void valuesSurviveAtEveryMagnitude();
    void oldFixedTextsStillRead();
    void everyUnitRoundTrips();
};

namespace {

// Meant for JSON that the tests supply themselves. Broken text or a top level other than an object
// is a mistake in the test, so it aborts the run instead of failing one check.
QJsonObject parse(const char *text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        qFatal("bad JSON in test: %s", text);
    return doc.object();
}

// The engine context the texts are written under: the imaginary unit i.
EngineContext writer()
{
    EngineContext engine;
    engine.setImaginaryUnit(u'i');
    return engine;
}

// The default argument is evaluated on each call, so calls without an engine get a fresh context
// and share no state. Pass one explicitly to write under another rounding mode.
QJsonObject written(const Quantity &q, const EngineContext &engine = writer())
{
    QJsonObject json;
    q.serialize(json, engine);
    return json;
}

// Each pair is a base dimension id and its exponent. The value is taken to be in base units
// already, and no display unit is set.
Quantity dimensioned(const ComplexNumber &value, const QList<QPair<int, Rational>> &exponents)
{
    Quantity q(value);
    for (const auto &e : exponents)
        q.setDimensionExponent(e.first, e.second);
    return q;
}

RealNumber tolerance(int digits)
{
    // Builds the text "1e-N" and parses it, which gives the exact decimal power. The temporary
    // byte array lives until the end of the full expression, so the pointer stays valid while
    // RealNumber reads it.
    return RealNumber(QStringLiteral("1e-%1").arg(digits).toLatin1().constData());
}

// |a - b| computed exactly: the real layer's subtraction would snap a
// difference 73 or more decades below its operands to zero, which would
// hide the last digits these tests look at.
RealNumber exactDistance(const RealNumber &a, const RealNumber &b)
{
    // A NaN has no distance, so the result is NaN as well instead of whatever the raw library
    // calls would give.
    if (a.isNan() || b.isNan())
        return RealNumber::nan(NumberErrorNanOperand);
    // A scoped object that has to stay alive during the subtraction below, so it is named and not
    // a temporary.
    const DfloatTest::AllDigits lifted;
    RealNumber d(0);
    // Works on the raw numbers with DFLOAT_EXACT, so the difference is not rounded to the working
    // precision.
    dfloat_sub(d.number(), a.number(), b.number(), DFLOAT_EXACT);
    dfloat_abs(d.number());
    // The library was called directly here, so its error state is cleared by hand before later
    // arithmetic runs.
    DfloatTest::clearError();
    return d;
}

// Equal to 'digits' significant digits (0: exactly).
bool close(const ComplexNumber &got, const ComplexNumber &want, int digits = 0)
{
    // NaN matches nothing, not even another NaN. Tests that expect a NaN check isNan() and error()
    // instead.
    if (got.isNan() || want.isNan())
        return false;
    const RealNumber dre = exactDistance(got.re, want.re);
    const RealNumber dim = exactDistance(got.im, want.im);
    if (digits == 0)
        return dre.isZero() && dim.isZero();
    // The bound is relative to the modulus of the wanted value and is used for both parts. With 77
    // digits and a wanted value of 1000 it is 1e-74. A wanted value of 0 gives a bound of 0, so
    // only an exact match passes.
    const RealNumber allowed = tolerance(digits) * ComplexMath::abs(want).re;
    return dre <= allowed && dim <= allowed;
}

QString show(const ComplexNumber &z)
{
    // 77 decimals after the leading digit make 78 significant digits, as many as a value text
    // carries, so a failure message shows the digit that differs.
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(77);
    f.trim = true;
    return RealMath::format(z.re, f, writer()) + QStringLiteral(", ") + RealMath::format(z.im, f, writer())
           + QStringLiteral(" code %1").arg(z.error());
}

// The same value, dimension map, display unit and name.
bool sameQuantity(const Quantity &got, const Quantity &want, int digits = 0)
{
    // The number format is not compared here; formatRoundTrip checks it field by field. The
    // display unit is compared only if the wanted quantity has one, after hasUnit() has been found
    // equal on both sides.
    if (!close(got.numericValue(), want.numericValue(), digits))
        return false;
    if (got.getDimension() != want.getDimension())
        return false;
    if (got.hasUnit() != want.hasUnit() || got.unitName() != want.unitName())
        return false;
    return !want.hasUnit() || close(got.unit(), want.unit(), digits);
}

// The value text ComplexNumber writes for z (the lossless stored form).
QString storedText(const ComplexNumber &z)
{
    // Takes the expected text from the number's own writer, so the test asks that a quantity
    // stores its value in the same form and does not fix that form here.
    QJsonObject json;
    z.toJson(json, writer());
    return json.value(QStringLiteral("value")).toString();
}

Quantity::Dimension dimensionOf(const QList<QPair<int, Rational>> &exponents)
{
    // An exponent of 0 would be inserted like any other, so callers test for a dimensionless
    // quantity separately.
    Quantity::Dimension d;
    for (const auto &e : exponents)
        d.insert(e.first, e.second);
    return d;
}

} // namespace

// ---- writing ----------------------------------------------------------------------------

void TestQuantityJson::writesDocumentedMembers_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("dim"); // the "dim" member as compact JSON; empty: none

    QTest::newRow("plain number") << Quantity(RealNumber("2.5")) << QString();
    QTest::newRow("length") << dimensioned(5, {{Quantity::Length, Rational(1)}})
                            << R"({"length":"1"})";
    QTest::newRow("square root of a length")
        << dimensioned(2, {{Quantity::Length, Rational(1, 2)}}) << R"({"length":"1/2"})";
    QTest::newRow("frequency") << dimensioned(50, {{Quantity::Time, Rational(-1)}})
                               << R"({"time":"-1"})";
    // Each of the eight ids gets a different exponent, so two swapped names cannot go unnoticed.
    // The expected text lists the names alphabetically because QJsonObject keeps its keys sorted:
    // id 1 is "length" with 1, and id 8 is "information" with -7/2.
    QTest::newRow("every base dimension")
        << dimensioned(1, {{1, Rational(1)}, {2, Rational(-2)}, {3, Rational(3, 2)},
                           {4, Rational(-1, 3)}, {5, Rational(4)}, {6, Rational(-5)},
                           {7, Rational(6)}, {8, Rational(-7, 2)}})
        << R"({"amount":"-5","electric current":"-1/3","information":"-7/2","length":"1",)"
           R"("luminous intensity":"6","mass":"3/2","temperature":"4","time":"-2"})";
}

void TestQuantityJson::writesDocumentedMembers()
{
    QFETCH(Quantity, quantity);
    QFETCH(QString, dim);

    const QJsonObject json = written(quantity);
    QCOMPARE(json.value("val").toString(), storedText(quantity.numericValue()));
    // No row sets a display unit or a format, so these members must be absent and not merely
    // empty.
    QVERIFY(!json.contains("unit"));
    QVERIFY(!json.contains("unit_name"));
    QVERIFY(!json.contains("format"));
    if (dim.isEmpty()) {
        // A dimensionless number writes no "dim" member, not even an empty object.
        QCOMPARE(json.keys(), QStringList{"val"});
    } else {
        // Comparing compact text also shows that exponents are stored as strings such as "1/2" and
        // not as JSON numbers.
        QCOMPARE(QString::fromUtf8(QJsonDocument(json.value("dim").toObject())
                                       .toJson(QJsonDocument::Compact)),
                 dim);
    }
    QVERIFY(sameQuantity(Quantity::deSerialize(json), quantity));
}

void TestQuantityJson::kilometreExampleReadsBack()
{
    // 5 m shown in km.
    Quantity q = dimensioned(5, {{Quantity::Length, Rational(1)}});
    // The display unit changes only how the value is shown. The stored value stays 5 in metres and
    // is not turned into 0.005.
    q.setDisplayUnit(ComplexNumber(1000), QStringLiteral("km"));
    const QJsonObject json = written(q);
    // keys() returns the names sorted, so this fixes which members exist and not the order in
    // which they were written.
    QCOMPARE(json.keys(), (QStringList{"dim", "unit", "unit_name", "val"}));
    QCOMPARE(json.value("dim").toObject(), parse(R"({"length": "1"})"));
    QCOMPARE(json.value("unit_name").toString(), QStringLiteral("km"));
    // The display unit in the complex-number form, and the value, read back
    // by the number parser.
    QVERIFY(close(ComplexNumber::fromJson(json.value("unit").toObject()), ComplexNumber(1000)));
    // "val" is bare text, whereas the number parser expects an object with a "value" member, so
    // the text is wrapped first.
    QVERIFY(close(ComplexNumber::fromJson(QJsonObject{{"value", json.value("val")}}), ComplexNumber(5)));

    const Quantity back(json);
    QVERIFY(sameQuantity(back, q));
    // operator== is checked besides sameQuantity(), so that the type's own idea of equality also
    // holds after reading.
    QVERIFY(back == q);
}

void TestQuantityJson::formatMembers_data()
{
    QTest::addColumn<Quantity::Format>("format");
    QTest::addColumn<QString>("json");

    // The complex form is a field of Quantity::Format and not of RealNumber::Format, so it is set
    // after the conversion. The default 0 stands for no form in these rows.
    auto fmt = [](RealNumber::Format f, int form = 0) {
        Quantity::Format q(f);
        q.form = form;
        return q;
    };
    QTest::newRow("hexadecimal, 16 padded bits")
        << fmt(RealNumber::Format::Hexadecimal() + RealNumber::Format::PaddedBits(16))
        << R"({"base":"Hexadecimal","padded_bits":16})";
    QTest::newRow("general binary")
        << fmt(RealNumber::Format::General() + RealNumber::Format::Binary()) << R"({"base":"Binary","mode":"General"})";
    QTest::newRow("fixed octal") << fmt(RealNumber::Format::Fixed() + RealNumber::Format::Octal())
                                 << R"({"base":"Octal","mode":"Fixed"})";
    QTest::newRow("scientific decimal, precision 12")
        << fmt(RealNumber::Format::Scientific() + RealNumber::Format::Decimal()
               + RealNumber::Format::Precision(12))
        << R"({"base":"Decimal","mode":"Scientific","precision":12})";
    QTest::newRow("engineering, forced exponent -6")
        << fmt(RealNumber::Format::Engineering() + RealNumber::Format::ForcedExponent(-6))
        << R"({"forced_exponent":-6,"mode":"Engineering"})";
    // Padding to whole bytes has no bit count of its own and is stored as -1 in the same member as
    // a real count.
    QTest::newRow("sexagesimal, whole bytes")
        << fmt(RealNumber::Format::Sexagesimal() + RealNumber::Format::PaddedToBytes())
        << R"({"mode":"Sexagesimal","padded_bits":-1})";
    const char *forms[] = {"r", "e", "t", "c", "p"};
    // The form numbers 1 to 5 are written as the letters r, e, t, c and p, in that order.
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("form %s", forms[k - 1])
            << fmt(RealNumber::Format(), k) << QStringLiteral(R"({"form":"%1"})").arg(forms[k - 1]);
    // Precision 0 is a real choice and must be written. It is different from an unset precision,
    // which leaves the member out.
    QTest::newRow("precision 0") << fmt(RealNumber::Format::Precision(0)) << R"({"precision":0})";
    // The lambda is called on the spot to build the value. Neither Option nor trim has a member in
    // the stored form, so a format with only these two set is written as an empty object.
    QTest::newRow("only option and trim") << [] {
        Quantity::Format f(RealNumber::Format::Option());
        f.trim = true;
        return f;
    }() << QString();
}

void TestQuantityJson::formatMembers()
{
    QFETCH(Quantity::Format, format);
    QFETCH(QString, json);

    QJsonObject direct;
    format.serialize(direct);
    // A format with no written field gives {} when it is serialised alone, whereas the quantity
    // below leaves the whole "format" member out.
    QCOMPARE(QString::fromUtf8(QJsonDocument(direct).toJson(QJsonDocument::Compact)),
             json.isEmpty() ? QStringLiteral("{}") : json);

    // As the member of a quantity: only when a written field is set.
    Quantity q(7);
    q.setFormat(format);
    const QJsonObject object = written(q);
    QCOMPARE(object.contains("format"), !json.isEmpty());
    if (!json.isEmpty())
        QCOMPARE(object.value("format").toObject(), direct);
}

void TestQuantityJson::formatRoundTrip()
{
    // Sets each written field to something other than its unset value, so a field that got lost
    // would differ below. The precision is negative to show that its sign survives.
    Quantity::Format f(RealNumber::Format::Scientific() + RealNumber::Format::Octal()
                       + RealNumber::Format::Precision(-3) + RealNumber::Format::PaddedBits(24)
                       + RealNumber::Format::ForcedExponent(9));
    f.form = ComplexNumber::Format::FormPhasor;
    Quantity q(3);
    q.setFormat(f);
    const Quantity::Format back = Quantity::deSerialize(written(q)).getFormat();
    QCOMPARE(back.mode, f.mode);
    QCOMPARE(back.base, f.base);
    QCOMPARE(back.precision, f.precision);
    QCOMPARE(back.paddedBits, f.paddedBits);
    QCOMPARE(back.forcedExponent, f.forcedExponent);
    QCOMPARE(back.form, f.form);

    // Reading rules: exact spellings only; non-integer numbers read as 0.
    const Quantity::Format r = Quantity::Format::deSerialize(
        parse(R"({"mode":"general","base":"hex","form":"R","precision":12.5,"padded_bits":"8"})"));
    // The spellings "general", "hex" and "R" are close to the stored ones but not equal to them.
    // They read as unset and cause no error.
    QCOMPARE(r.mode, int32_t(RealNumber::Format::ModeUnset));
    QCOMPARE(r.base, int32_t(RealNumber::Format::BaseUnset));
    QCOMPARE(r.form, int32_t(ComplexNumber::Format::FormUnset));
    // A member that is present but not an integer reads as 0, while a missing one keeps its unset
    // marker, as forcedExponent shows here and precision shows below. The two cases must stay
    // apart because 0 is a valid precision.
    QCOMPARE(r.precision, 0);
    QCOMPARE(r.paddedBits, 0);
    QCOMPARE(r.forcedExponent, RealNumber::Format::ForcedExponentUnset);
    const Quantity::Format absent = Quantity::Format::deSerialize(parse(R"({"form":"rr"})"));
    QCOMPARE(absent.precision, RealNumber::Format::PrecisionUnset);
    QCOMPARE(absent.form, int32_t(ComplexNumber::Format::FormUnset));
}

void TestQuantityJson::arraysWriteRows_data()
{
    QTest::addColumn<Quantity>("array");
    QTest::addColumn<QString>("kind");
    // The number of elements expected in each stored row; the size of this list is the number of
    // rows.
    QTest::addColumn<QList<int>>("rowLengths");

    // A list is stored as one row, so only "matrix_kind" separates it from a matrix with a single
    // row.
    QTest::newRow("list") << Quantity::fromList({Quantity(1), Quantity(2), Quantity(3)})
                          << "list" << QList<int>{3};
    QTest::newRow("2x2 matrix")
        << Quantity::fromRows({{Quantity(1), Quantity(2)}, {Quantity(3), Quantity(4)}})
        << "matrix" << QList<int>{2, 2};
    // An empty list still writes one row with no elements, [[]], and not an empty array of rows.
    QTest::newRow("empty list") << Quantity::fromList({}) << "list" << QList<int>{0};
    // A dimensioned element is tested inside a matrix, since readsAccordingToRules_data expects
    // the same kind of element in a list to be refused with error 24.
    QTest::newRow("1x1 matrix with a unit")
        << Quantity::fromRows({{dimensioned(2, {{Quantity::Mass, Rational(1)}})}}) << "matrix"
        << QList<int>{1};
}

void TestQuantityJson::arraysWriteRows()
{
    QFETCH(Quantity, array);
    QFETCH(QString, kind);
    QFETCH(QList<int>, rowLengths);

    const QJsonObject json = written(array);
    // An array writes just these two members. Values, dimensions and units belong to the element
    // objects.
    QCOMPARE(json.keys(), (QStringList{"matrix", "matrix_kind"}));
    QCOMPARE(json.value("matrix_kind").toString(), kind);
    const QJsonArray rows = json.value("matrix").toArray();
    QCOMPARE(rows.size(), rowLengths.size());
    const QList<Quantity> elements = array.elements();
    // Runs on across the rows, because elements() gives the elements row by row in one flat list.
    int k = 0;
    for (int j = 0; j < rows.size(); ++j) {
        const QJsonArray row = rows.at(j).toArray();
        QCOMPARE(row.size(), rowLengths.at(j));
        for (const QJsonValue &e : row)
            QCOMPARE(e.toObject(), written(elements.at(k++)));
    }

    // Kind, row count and element count are compared before the elements, so the loop below cannot
    // index past the end of backElements.
    const Quantity back = Quantity::deSerialize(json);
    QCOMPARE(back.isList(), array.isList());
    QCOMPARE(back.isMatrix(), array.isMatrix());
    QCOMPARE(back.rows(), array.rows());
    QCOMPARE(back.elementCount(), array.elementCount());
    const QList<Quantity> backElements = back.elements();
    for (int i = 0; i < elements.size(); ++i)
        QVERIFY(sameQuantity(backElements.at(i), elements.at(i)));
}

// ---- reading ------------------------------------------------------------------------------

void TestQuantityJson::readsAccordingToRules_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("value");        // re,im ; "nan<code>" for a NaN
    QTest::addColumn<int>("lengthExponent");    // 0: dimensionless
    QTest::addColumn<bool>("hasUnit");
    QTest::addColumn<QString>("unitName");
    // Also selects the kind of check: 0 or more means an array with that many rows, for which the
    // value, dimension and unit columns are ignored.
    QTest::addColumn<int>("rows");              // -1 scalar
    QTest::addColumn<bool>("matrix");

    // A comma is accepted as radix in stored text, and the next row accepts j as imaginary unit
    // although writer() uses i.
    QTest::newRow("comma radix") << R"({"val":"1,5"})" << "1.5" << 0 << false << "" << -1 << false;
    QTest::newRow("complex value j") << R"({"val":"1.5-2j"})" << "1.5,-2" << 0 << false << "" << -1 << false;
    QTest::newRow("scientific value") << R"({"val":"-2.5e-3"})" << "-0.0025" << 0 << false << "" << -1 << false;
    // A missing value counts as 0 and keeps its dimension. A "val" of the wrong JSON type is
    // refused instead, as malformedMembersAreRefused_data shows.
    QTest::newRow("no val") << R"({"dim":{"length":"1"}})" << "0" << 1 << false << "" << -1 << false;
    // "nan" without a number asks only for a NaN and leaves the error code open.
    QTest::newRow("unreadable val") << R"({"val":"abc"})" << "nan" << 0 << false << "" << -1 << false;
    QTest::newRow("capital Length ignored") << R"({"val":"2","dim":{"Length":"1"}})" << "2" << 0 << false << "" << -1 << false;
    // The exponent "1/0" would be refused under a known name. Under an unknown name it is not
    // looked at, so such an entry does not spoil the quantity.
    QTest::newRow("unknown dimension ignored") << R"({"val":"2","dim":{"colour":"1/0"}})" << "2" << 0 << false << "" << -1 << false;
    QTest::newRow("exponent 0 left out") << R"({"val":"2","dim":{"length":"0"}})" << "2" << 0 << false << "" << -1 << false;
    QTest::newRow("exponent 0/7 left out") << R"({"val":"2","dim":{"length":"0/7"}})" << "2" << 0 << false << "" << -1 << false;
    QTest::newRow("unit without name") << R"({"val":"2","unit":{"value":"1000"}})" << "2" << 0 << true << "" << -1 << false;
    // A name alone makes no display unit, and the name is dropped too. In the next row an empty
    // unit object is enough to make one.
    QTest::newRow("name without unit") << R"({"val":"2","unit_name":"km"})" << "2" << 0 << false << "" << -1 << false;
    QTest::newRow("unit without value member") << R"({"val":"2","unit":{},"unit_name":"u"})" << "2" << 0 << true << "u" << -1 << false;
    // A unit object whose value cannot be read turns the whole quantity into a NaN with error 24
    // and does not fall back to a quantity without a unit.
    QTest::newRow("NaN unit value") << R"({"val":"2","unit":{"value":"x"},"unit_name":"u"})" << "nan24" << 0 << false << "" << -1 << false;
    QTest::newRow("other members ignored") << R"({"val":"3","extra":[1,2]})" << "3" << 0 << false << "" << -1 << false;
    QTest::newRow("unequal rows as matrix")
        << R"({"matrix":[[{"val":"1"},{"val":"2"}],[{"val":"3"}]],"matrix_kind":"matrix"})"
        << "nan23" << 0 << false << "" << -1 << false;
    // As a list only the first row counts, so unequal lengths do no harm. The same rows read as a
    // matrix give error 23.
    QTest::newRow("unequal rows as list: first row")
        << R"({"matrix":[[{"val":"1"},{"val":"2"}],[{"val":"3"}]],"matrix_kind":"list"})"
        << "" << 0 << false << "" << 1 << false;
    QTest::newRow("missing kind reads a list")
        << R"({"matrix":[[{"val":"1"}]]})" << "" << 0 << false << "" << 1 << false;
    // The kind is compared exactly, so "Matrix" is read as a list. Of the two rows only the first
    // is kept, hence 1 row and not 2.
    QTest::newRow("kind Matrix is not matrix")
        << R"({"matrix":[[{"val":"1"}],[{"val":"2"}]],"matrix_kind":"Matrix"})"
        << "" << 0 << false << "" << 1 << false;
    QTest::newRow("no rows, list kind: empty list")
        << R"({"matrix":[],"matrix_kind":"list"})" << "" << 0 << false << "" << 1 << false;
    QTest::newRow("no rows, no kind: empty list")
        << R"({"matrix":[]})" << "" << 0 << false << "" << 1 << false;
    // A list may be empty but a matrix may not. Having no rows and having an empty first row both
    // give error 6.
    QTest::newRow("no rows, matrix kind") << R"({"matrix":[],"matrix_kind":"matrix"})"
                                          << "nan6" << 0 << false << "" << -1 << false;
    QTest::newRow("empty first row, matrix kind") << R"({"matrix":[[]],"matrix_kind":"matrix"})"
                                                  << "nan6" << 0 << false << "" << -1 << false;
    QTest::newRow("unit element in a list")
        << R"({"matrix":[[{"val":"1","dim":{"mass":"1"}}]],"matrix_kind":"list"})"
        << "nan24" << 0 << false << "" << -1 << false;
    QTest::newRow("matrix of 2 rows")
        << R"({"matrix":[[{"val":"1","dim":{"mass":"1"}}],[{"val":"2"}]],"matrix_kind":"matrix"})"
        << "" << 0 << false << "" << 2 << true;
}

void TestQuantityJson::readsAccordingToRules()
{
    QFETCH(QString, json);
    QFETCH(QString, value);
    QFETCH(int, lengthExponent);
    QFETCH(bool, hasUnit);
    QFETCH(QString, unitName);
    QFETCH(int, rows);
    QFETCH(bool, matrix);

    const Quantity q = Quantity::deSerialize(parse(json.toUtf8().constData()));
    // The array rows end here. For them only shape, kind and the absence of an error matter.
    if (rows >= 0) {
        QVERIFY(q.isArray());
        QCOMPARE(q.rows(), rows);
        QCOMPARE(q.isMatrix(), matrix);
        QVERIFY(!q.isNan());
        return;
    }
    QVERIFY(!q.isArray());
    if (value.startsWith("nan")) {
        QVERIFY(q.isNan());
        // Digits after "nan" are the expected error code: "nan24" gives 24.
        if (value.size() > 3)
            QCOMPARE(q.error(), value.mid(3).toInt());
        QVERIFY(q.isDimensionless());
        return;
    }
    // "1.5,-2" is split into real and imaginary part. Without a comma the imaginary part defaults
    // to 0.
    const QStringList parts = value.split(',');
    QVERIFY2(close(q.numericValue(), ComplexNumber(RealNumber(parts.value(0).toLatin1().constData()),
                                                   RealNumber(parts.value(1, "0").toLatin1().constData()))),
             qPrintable(show(q.numericValue())));
    if (lengthExponent == 0)
        QVERIFY(q.isDimensionless());
    else
        QCOMPARE(q.getDimension(), dimensionOf({{Quantity::Length, Rational(lengthExponent)}}));
    QCOMPARE(q.hasUnit(), hasUnit);
    QCOMPARE(q.unitName(), unitName);
}

void TestQuantityJson::exponentsAreNormalisedOrRefused_data()
{
    QTest::addColumn<QString>("exponent");
    // 0 over 0 cannot be a valid exponent, so the pair is free to mark the rows that must be
    // refused.
    QTest::addColumn<int>("numerator"); // 0 with denominator 0: refused
    QTest::addColumn<int>("denominator");

    QTest::newRow("2/4") << "2/4" << 1 << 2;
    // The sign moves to the numerator and the denominator stays positive. In the next row both
    // signs cancel and -6/-4 is reduced to 3/2.
    QTest::newRow("1/-2") << "1/-2" << -1 << 2;
    QTest::newRow("-6/-4") << "-6/-4" << 3 << 2;
    QTest::newRow("-3") << "-3" << -3 << 1;
    QTest::newRow("10/5") << "10/5" << 2 << 1;
    QTest::newRow("1/0") << "1/0" << 0 << 0;
    QTest::newRow("0/0") << "0/0" << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("letters") << "abc" << 0 << 0;
    // Exponents are whole numbers or fractions of whole numbers, so one and a half has to be
    // written as 3/2.
    QTest::newRow("decimal point") << "1.5" << 0 << 0;
    QTest::newRow("two slashes") << "1/2/3" << 0 << 0;
    // This is 2 to the power of 32, which would wrap to 0 in 32 bits and then pass for an exponent
    // that is simply left out.
    QTest::newRow("beyond 32 bits") << "4294967296" << 0 << 0;
}

void TestQuantityJson::exponentsAreNormalisedOrRefused()
{
    QFETCH(QString, exponent);
    QFETCH(int, numerator);
    QFETCH(int, denominator);

    // The valid time exponent next to the tested one shows what a refusal does: the whole
    // dimension map goes, not only the bad entry.
    QJsonObject dim{{"time", "1"}, {"length", exponent}};
    const Quantity q = Quantity::deSerialize(QJsonObject{{"val", "3"}, {"dim", dim}});
    if (denominator == 0) {
        QVERIFY(q.isNan());
        QCOMPARE(q.error(), NumberErrorUndefined);
        QVERIFY(q.isDimensionless());
        QVERIFY(!q.hasUnit());
        return;
    }
    const Quantity::Dimension want =
        dimensionOf({{Quantity::Time, Rational(1)}, {Quantity::Length, Rational(numerator, denominator)}});
    QCOMPARE(q.getDimension(), want);
    // Stored normalised: the parts themselves, not only an equal fraction.
    const Rational stored = q.getDimension().value(Quantity::Length);
    // An equality test could accept 2/4 for 1/2, so numerator and denominator are compared one by
    // one.
    QCOMPARE(stored.numerator, numerator);
    QCOMPARE(stored.denominator, denominator);
    // Equal to the same quantity built directly.
    QVERIFY(q == dimensioned(3, {{Quantity::Time, Rational(1)},
                                 {Quantity::Length, Rational(numerator, denominator)}}));
}

void TestQuantityJson::malformedMembersAreRefused_data()
{
    QTest::addColumn<QString>("json");

    // The rows here hold a member of the wrong JSON type. That differs from a missing member,
    // which often has a default, and from an unknown one, which is ignored.
    QTest::newRow("val as a number") << R"({"val":5,"dim":{"length":"1"}})";
    QTest::newRow("val as an object") << R"({"val":{"value":"5"}})";
    QTest::newRow("exponent as a number") << R"({"val":"2","dim":{"length":2}})";
    QTest::newRow("exponent as an object") << R"({"val":"2","dim":{"length":{}}})";
    QTest::newRow("dim as a string") << R"({"val":"2","dim":"length"})";
    QTest::newRow("dim as an array") << R"({"val":"2","dim":["length"]})";
    // The unit must be an object with a "value" member. A bare string is refused and not taken as
    // its value.
    QTest::newRow("unit as a string") << R"({"val":"2","unit":"1000","unit_name":"km"})";
    QTest::newRow("matrix as an object") << R"({"matrix":{},"matrix_kind":"list"})";
    QTest::newRow("matrix as a number") << R"({"matrix":3})";
    QTest::newRow("row as an object") << R"({"matrix":[{"val":"1"}],"matrix_kind":"list"})";
    QTest::newRow("element as a number") << R"({"matrix":[[1,2]],"matrix_kind":"list"})";
    QTest::newRow("element as a string") << R"({"matrix":[["1"]],"matrix_kind":"matrix"})";
    // A list uses only its first row, yet a later row that is not an array still refuses the whole
    // input.
    QTest::newRow("bad later row of a list") << R"({"matrix":[[{"val":"1"}],5],"matrix_kind":"list"})";
}

void TestQuantityJson::malformedMembersAreRefused()
{
    QFETCH(QString, json);
    const Quantity q = Quantity::deSerialize(parse(json.toUtf8().constData()));
    // Even input meant as a list or matrix ends as a scalar NaN, so no half-read array is handed
    // on.
    QVERIFY(!q.isArray());
    QVERIFY(q.isNan());
    QCOMPARE(q.error(), NumberErrorUndefined);
    QVERIFY(q.isDimensionless());
    QVERIFY(!q.hasUnit());
}

void TestQuantityJson::badElementStaysInsideItsList()
{
    // One element with an unreadable exponent: that element is refused, its
    // neighbours read as written.
    const Quantity q = Quantity::deSerialize(parse(
        R"({"matrix":[[{"val":"1"},{"val":"2","dim":{"length":"1/0"}},{"val":"3"}]],"matrix_kind":"list"})"));
    // Refusal stops at the element when the element is an object whose content is bad. An element
    // that is no object at all refuses the whole list, as in malformedMembersAreRefused_data.
    QVERIFY(q.isList());
    const QList<Quantity> e = q.elements();
    QCOMPARE(e.size(), 3);
    QVERIFY(close(e[0].numericValue(), ComplexNumber(1)));
    QVERIFY(e[1].isNan());
    QCOMPARE(e[1].error(), NumberErrorUndefined);
    QVERIFY(close(e[2].numericValue(), ComplexNumber(3)));
    // The list reports the error of its bad element, so a caller notices it without going through
    // the elements.
    QCOMPARE(q.error(), NumberErrorUndefined);
}

// ---- lossless values ---------------------------------------------------------------------------

void TestQuantityJson::valuesSurviveAtEveryMagnitude_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<char>("rounding");

    // Includes values far below 1e-78, which a fixed text with 78 decimals would store as 0, and
    // values with long runs of digits, where one lost digit shows.
    const char *values[] = {
        "1e-100",
        "9.8765432109876543210987654321098765432109876543210987654321098765432109876543e200",
        "-1.2345678901234567890123456789012345678901234567890123456789012345678901234567e-300",
        "0.33333333333333333333333333333333333333333333333333333333333333333333333333333",
        "123456789012345678901234567890123456789012345678901234567890123456789012345678",
        "2.5e-79",
        "0",
    };
    const char *units[] = {"1", "1e-100", "1.0000000000000000000000000000000000000000000000000000000000000000000000000001e30"};
    // 7 values, 3 units and 5 rounding letters make 105 rows, each with its own name, so a failure
    // names its combination.
    for (const char *v : values)
        for (const char *u : units)
            for (const char r : {'a', 'e', 'z', 'p', 'm'})
                QTest::addRow("%s in %s, rounding %c", v, u, r)
                    << QString::fromLatin1(v) << QString::fromLatin1(u) << r;
}

void TestQuantityJson::valuesSurviveAtEveryMagnitude()
{
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(char, rounding);

    EngineContext engine = writer();
    // The rounding mode is set only on the context used for writing. A text that depended on it
    // would come back changed in at least one of the modes.
    QVERIFY(engine.setRounding(rounding));
    // 78 significant digits: what a value text can carry.
    const RealNumber v(value.toLatin1().constData());
    const RealNumber u(unit.toLatin1().constData());
    // Covers a real value, one with two parts of opposite sign, and one whose real part is 0,
    // where the text holds just the imaginary part.
    for (const ComplexNumber &z : {ComplexNumber(v), ComplexNumber(v, -v), ComplexNumber(RealNumber(0), v)}) {
        Quantity q = dimensioned(z, {{Quantity::Mass, Rational(1)}, {Quantity::Time, Rational(-2, 3)}});
        q.setDisplayUnit(ComplexNumber(u), QStringLiteral("u"));
        // The comparison below uses the default of 0 digits, so value and unit must come back
        // exactly.
        const Quantity back = Quantity::deSerialize(written(q, engine));
        QVERIFY2(sameQuantity(back, q), qPrintable(show(back.numericValue()) + " / " + show(z)));
    }
}

void TestQuantityJson::oldFixedTextsStillRead()
{
    // Fixed notation with 78 decimals, as older files hold the value and the
    // display unit.
    const QString fixed1000 = QStringLiteral("1000.") + QString(78, QLatin1Char('0'));
    const QString fixedThird = QStringLiteral("0.") + QString(78, QLatin1Char('3'));
    const QJsonObject json{{"val", fixedThird},
                           {"dim", QJsonObject{{"length", "1"}}},
                           {"unit", QJsonObject{{"value", fixed1000}}},
                           {"unit_name", "km"}};
    const Quantity q = Quantity::deSerialize(json);
    QVERIFY(close(q.unit(), ComplexNumber(1000)));
    QCOMPARE(q.unitName(), QStringLiteral("km"));
    // 78 threes fall short of 1/3 by about 3.3e-79. At 77 digits the bound is about 3.3e-78, so
    // the value passes; at 79 digits it is about 3.3e-80, so the next check must fail. Together
    // they show that the stored digits were read as they stand.
    QVERIFY(close(q.numericValue(), ComplexNumber(RealNumber(1) / RealNumber(3)), 77));
    QVERIFY(!close(q.numericValue(), ComplexNumber(RealNumber(1) / RealNumber(3)), 79));
    const QJsonObject complexFixed{{"val", QStringLiteral("1.500000-2.250000i")}};
    QVERIFY(close(Quantity::deSerialize(complexFixed).numericValue(),
                  ComplexNumber(RealNumber("1.5"), RealNumber("-2.25"))));
}

void TestQuantityJson::everyUnitRoundTrips()
{
    const QHash<int, Units::UnitRecord> &table = Units::unitTable();
    int count = 0;
    for (const int id : Units::sortedUnitIds()) {
        const Units::UnitRecord &record = table.value(id);
        // The record holds a callable that yields the unit's value, so it is checked before it is
        // called on the next line.
        QVERIFY(record.value);
        const Quantity unitValue = record.value();
        // Units without a symbol are stored under their identifier, so no quantity in this loop is
        // written without a unit name.
        const QString name = record.symbol.isEmpty() ? record.identifier : record.symbol;
        // The factors scale the value and not the display unit, which puts very small, very large,
        // negative and fractional values next to the same unit.
        for (const char *factor : {"1", "1e-100", "-9.87e200", "0.1"}) {
            Quantity q = unitValue * RealNumber(factor);
            q.setDisplayUnit(unitValue.numericValue(), name);
            const Quantity back = Quantity::deSerialize(written(q));
            // A computed unit value may carry more digits than the 78 a value
            // text keeps.
            QVERIFY2(sameQuantity(back, q, 77),
                     qPrintable(QStringLiteral("%1 x %2: %3").arg(factor, record.identifier,
                                                                  show(back.numericValue()))));
            // Compared with the unit itself and not with q, so a dimension changed by the
            // multiplication would also be noticed.
            QCOMPARE(back.getDimension(), unitValue.getDimension());
        }
        ++count;
    }
    // Shows that the loop really went through the whole table. Adding or removing a unit means
    // changing this number as well.
    QCOMPARE(count, 137);
}

// The moc output for the class is included after it, since the class is declared in this source
// file and not in a header.
QUARK_TEST_GUILESS_MAIN(TestQuantityJson)
#include "tst_quantityjson.moc"
