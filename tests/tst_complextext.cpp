/*
 * Checks complex numbers on their way to text and back. The writing tests send values through
 * ComplexMath::format, NumberFormatting and toJson, with an EngineContext supplying the unit
 * letters, and compare whole strings. The reading tests start from text and go through
 * parseComplex, the text constructor or fromJson, then compare the parts. The JSON round trip
 * joins both directions and allows for the 78 digits that number text carries. The exact-form
 * tests look at real values alone, partly from hand-written rows and partly from a reference file.
 */
#include "testhelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "complexmath.h"
#include "complexnumber.h"
#include "dfconv.h"
#include "numberformatting.h"
#include "quantity.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"

// Complex text forms, exact multiples of pi, the parser and the JSON form,
// against hand-checked texts.
class TestComplexText : public QObject
{
    Q_OBJECT

private slots:
    void forms_data();
    void forms();
    void formatAngle_data();
    void formatAngle();
    void exactFormPiMultiple_data();
    void exactFormPiMultiple();
    void exactFormReference_data();
    void exactFormReference();
    void exactFormNeedsARealPlainValue();
    void approximatelyEqual_data();
    void approximatelyEqual();
    void fractionText();
    void parser_data();
    void parser();
    void textConstructor();
    void manyTermsDoNotExhaustTheStack();
    void jsonRoundTrip_data();
    void jsonRoundTrip();
    void jsonIsScientificWhateverTheRoundingMode_data();
    void jsonIsScientificWhateverTheRoundingMode();
    void jsonReader_data();
    void jsonReader();
    void jsonLeavesOtherMembers();
};

using RealTest::number;

namespace {

// Built from code points, so the expected strings do not depend on the encoding in which the
// source is read.
const QString dot = QString(QChar(u'\u00B7'));
const QString angleSign = QString(QChar(u'\u2220'));
// sqrt(2) in general notation with 20 decimals (the last one, 0, trimmed).
const QString sqrt2 = QStringLiteral("1.4142135623730950488");

ComplexNumber value(const QString &re, const QString &im)
{
    return ComplexNumber(number(re), number(im));
}

// pi * n / d.
RealNumber piTimes(int n, int d)
{
    // Multiplies first and then divides, with rounding to the number's precision, so the result
    // can miss the true multiple in its last digits. The exact-form search has to recognise it all
    // the same.
    return RealMath::pi() * RealNumber(n) / RealNumber(d);
}

QString show(const ComplexNumber &z)
{
    // Asks for more digits than the 78 that sameTo78Digits() checks, so a difference near that
    // limit can be seen in the failure message.
    RealNumber::Format f = RealNumber::Format::Scientific() + RealNumber::Format::Precision(79);
    f.trim = true;
    return RealMath::format(z.re, f, EngineContext()) + " , " + RealMath::format(z.im, f, EngineContext());
}

// Equal to 78 significant digits, the digits number text keeps.
bool sameTo78Digits(const RealNumber &got, const RealNumber &want)
{
    // A relative tolerance of zero is zero, so a wanted 0 demands an exact 0.
    if (want.isZero())
        return got.isZero();
    // Rounding to 78 significant digits shifts a value by at most 5e-78 of its size, which fits
    // under the 1e-77 allowed here. The bound scales with want, so it works for 1e-300 as well as
    // for 1e300.
    return !got.isNan()
        && RealMath::abs(got - want) <= RealNumber("1e-77") * RealMath::abs(want);
}

} // namespace

// The form column holds the numbers of ComplexNumber::Format: 1 cartesian, 2 exponential, 3
// trigonometric, 4 cis, 5 phasor, and 0 for unset.
void TestComplexText::forms_data()
{
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    QTest::addColumn<int>("form");
    QTest::addColumn<QChar>("unit");
    QTest::addColumn<char>("angle");
    // Fixed notation with 3 decimals instead of the default format: the real
    // fields of the format reach every number of the text.
    QTest::addColumn<bool>("fixed3");
    QTest::addColumn<QString>("expected");

    const QChar j('j'), i('i');
    // Cartesian.
    QTest::newRow("3+4j") << "3" << "4" << 1 << j << 'r' << false << "3+4j";
    QTest::newRow("3-4j") << "3" << "-4" << 1 << j << 'r' << false << "3-4j";
    // A zero real part is left out altogether, together with the plus sign that would follow it.
    QTest::newRow("4j") << "0" << "4" << 1 << j << 'r' << false << "4j";
    QTest::newRow("-4j") << "0" << "-4" << 1 << j << 'r' << false << "-4j";
    // Display drops an imaginary part of 1e-90 beside 3. The JSON form must not do this, as the
    // round-trip rows check.
    QTest::newRow("near real") << "3" << "1e-90" << 1 << j << 'r' << false << "3";
    QTest::newRow("letter i") << "3" << "4" << 1 << i << 'r' << false << "3+4i";
    QTest::newRow("unset form is cartesian") << "-1.5" << "0.25" << 0 << j << 'r' << false
        << "-1.5+0.25j";
    // A NaN in one part turns the whole text into a single "NaN", without an imaginary letter.
    QTest::newRow("NaN real part") << "NaN6" << "1" << 1 << j << 'r' << false << "NaN";
    QTest::newRow("NaN imaginary part") << "1" << "NaN0" << 2 << j << 'r' << false << "NaN";
    // A real value is written alone in every form.
    for (int form = 1; form <= 5; ++form)
        QTest::addRow("-1 in form %d", form) << "-1" << "0" << form << j << 'r' << false << "-1";
    // Polar forms of 1 + i.
    QTest::newRow("exponential, radians")
        << "1" << "1" << 2 << j << 'r' << false << sqrt2 + " " + dot + " exp(j " + dot + " pi / 4)";
    // The argument of exp is in radians by definition, so the engine's degrees are not used. With
    // degrees set, the angle is written as a decimal and not as pi / 4.
    QTest::newRow("exponential, degrees keeps radians")
        << "1" << "1" << 2 << j << 'd' << false
        << sqrt2 + " " + dot + " exp(j " + dot + " 0.78539816339744830962)";
    QTest::newRow("trigonometric, radians")
        << "1" << "1" << 3 << i << 'r' << false
        << sqrt2 + " " + dot + " (cos(pi / 4) + i " + dot + " sin(pi / 4))";
    QTest::newRow("trigonometric, degrees")
        << "1" << "1" << 3 << j << 'd' << false
        << sqrt2 + " " + dot + " (cos(45) + j " + dot + " sin(45))";
    QTest::newRow("cis, degrees") << "1" << "1" << 4 << j << 'd' << false
        << sqrt2 + " " + dot + " cis(45)";
    // The angle pi / 4 is an eighth of a turn, and with 400 gradians to the turn that makes 50.
    QTest::newRow("cis, gradians") << "1" << "1" << 4 << j << 'g' << false
        << sqrt2 + " " + dot + " cis(50)";
    QTest::newRow("cis, turns") << "0" << "1" << 4 << j << 't' << false
        << "1 " + dot + " cis(0.25)";
    // The modulus is 2 and the angle -pi / 2, written as -0.25 of a revolution and not as 0.75.
    QTest::newRow("cis, revolutions") << "0" << "-2" << 4 << j << 'v' << false
        << "2 " + dot + " cis(-0.25)";
    QTest::newRow("phasor, radians") << "1" << "1" << 5 << j << 'r' << false
        << sqrt2 + " " + angleSign + " (pi / 4)";
    // A plain number follows the angle sign bare, while an exact form such as pi / 4 is put in
    // parentheses.
    QTest::newRow("phasor, degrees") << "1" << "1" << 5 << j << 'd' << false
        << sqrt2 + " " + angleSign + " 45";
    QTest::newRow("phasor, pi / 2") << "0" << "2" << 5 << j << 'r' << false
        << "2 " + angleSign + " (pi / 2)";
    // The angle of -1-i is given as -3 pi / 4 and not as 5 pi / 4, so angles in the lower half
    // plane are negative.
    QTest::newRow("phasor, -3 pi / 4")
        << "-1" << "-1" << 5 << j << 'r' << false
        << sqrt2 + " " + angleSign + " (-3 " + dot + " pi / 4)";
    QTest::newRow("exponential, -3 pi / 4")
        << "-1" << "-1" << 2 << j << 'r' << false
        << sqrt2 + " " + dot + " exp(j " + dot + " -3 " + dot + " pi / 4)";
    // No exact form: the plain radian text, without parentheses.
    QTest::newRow("phasor of 1+2j")
        << "1" << "2" << 5 << j << 'r' << false
        << "2.23606797749978969641 " + angleSign + " 1.10714871779409050302";
    // Fixed notation with 3 decimals.
    QTest::newRow("fixed, cartesian") << "1.5" << "-0.25" << 1 << j << 'r' << true
        << "1.500-0.250j";
    // Both the modulus and the converted angle take the 3 decimals: 1.414 and 45.000.
    QTest::newRow("fixed, phasor, degrees")
        << "1" << "1" << 5 << j << 'd' << true << "1.414 " + angleSign + " 45.000";
    // The exact form is found before number formatting comes in, so the angle stays -pi / 2 and
    // does not become -1.571; the modulus still follows the format.
    QTest::newRow("fixed, exponential, radians")
        << "0" << "-3" << 2 << j << 'r' << true << "3.000 " + dot + " exp(j " + dot + " -pi / 2)";
}

void TestComplexText::forms()
{
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(int, form);
    QFETCH(QChar, unit);
    QFETCH(char, angle);
    QFETCH(bool, fixed3);
    QFETCH(QString, expected);
    EngineContext engine;
    engine.setImaginaryUnit(unit.unicode());
    engine.setAngleUnit(angle);
    ComplexNumber::Format format;
    if (fixed3)
        format = RealNumber::Format::Fixed() + RealNumber::Format::Precision(3);
    // Set after the assignment above, which replaces the whole format with one converted from the
    // real format and would reset form to 0.
    format.form = form;
    QCOMPARE(ComplexMath::format(value(re, im), format, engine), expected);
}

// The angle is passed in radians as pi * n / d, and the letter decides the unit of the text.
void TestComplexText::formatAngle_data()
{
    QTest::addColumn<char>("angle");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("expected");
    QTest::newRow("r pi") << 'r' << 1 << 1 << "pi";
    QTest::newRow("r -pi / 2") << 'r' << -1 << 2 << "-pi / 2";
    QTest::newRow("r 2 pi") << 'r' << 2 << 1 << "2 " + dot + " pi";
    // With no exact form for pi / 5, the text falls back to the decimal radians.
    QTest::newRow("r pi / 5 has no exact form") << 'r' << 1 << 5 << "0.62831853071795864769";
    // Other units give plain numbers. The division by pi has to come out as a clean 180, although
    // piTimes() has already rounded.
    QTest::newRow("d pi") << 'd' << 1 << 1 << "180";
    QTest::newRow("d -pi / 4") << 'd' << -1 << 4 << "-45";
    QTest::newRow("g pi") << 'g' << 1 << 1 << "200";
    QTest::newRow("t pi") << 't' << 1 << 1 << "0.5";
    QTest::newRow("v pi / 2") << 'v' << 1 << 2 << "0.25";
}

void TestComplexText::formatAngle()
{
    QFETCH(char, angle);
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, expected);
    EngineContext engine;
    engine.setAngleUnit(angle);
    QCOMPARE(ComplexMath::formatAngle(piTimes(n, d), ComplexNumber::Format(), engine), expected);
}

// Numerators 1 and -1 are not written out, so the text is "pi" or "-pi", while 2 gives a factor
// with the dot. An empty expected text means that no exact form is found.
void TestComplexText::exactFormPiMultiple_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("d");
    QTest::addColumn<QString>("expected");

    // The value is pi * n / d unless text gives it directly.
    QTest::newRow("pi") << "" << 1 << 1 << "pi";
    QTest::newRow("-pi") << "" << -1 << 1 << "-pi";
    QTest::newRow("2 pi") << "" << 2 << 1 << "2 " + dot + " pi";
    QTest::newRow("-2 pi") << "" << -2 << 1 << "-2 " + dot + " pi";
    QTest::newRow("pi / 2") << "" << 1 << 2 << "pi / 2";
    QTest::newRow("-pi / 4") << "" << -1 << 4 << "-pi / 4";
    QTest::newRow("3 pi / 4") << "" << 3 << 4 << "3 " + dot + " pi / 4";
    QTest::newRow("5 pi / 6") << "" << 5 << 6 << "5 " + dot + " pi / 6";
    QTest::newRow("7 pi / 12") << "" << 7 << 12 << "7 " + dot + " pi / 12";
    QTest::newRow("11 pi / 6") << "" << 11 << 6 << "11 " + dot + " pi / 6";
    QTest::newRow("3 pi / 8") << "" << 3 << 8 << "3 " + dot + " pi / 8";
    QTest::newRow("2 pi / 3") << "" << 2 << 3 << "2 " + dot + " pi / 3";
    // The denominators 2, 3, 4, 6, 8 and 12 are recognised in the rows above; 5 and 7 are not.
    QTest::newRow("pi / 5: denominator 5") << "" << 1 << 5 << "";
    QTest::newRow("pi / 7: denominator 7") << "" << 1 << 7 << "";
    QTest::newRow("3 pi: beyond 2 pi") << "" << 3 << 1 << "";
    // 13 pi / 12 is smaller than the accepted 11 pi / 6, so it is refused for its numerator and
    // not for its size.
    QTest::newRow("13 pi / 12: numerator 13") << "" << 13 << 12 << "";
    QTest::newRow("-13 pi / 12") << "" << -13 << 12 << "";
    // When text is given, it supplies the value, and n and d are placeholders.
    QTest::newRow("zero") << "0" << 0 << 1 << "";
    QTest::newRow("one") << "1" << 0 << 1 << "";
    // This text is about 5e-20 away from pi / 3, too far for a match. The next row is about 4e-35
    // away from pi / 2 and is accepted, so the tolerance lies between the two.
    QTest::newRow("pi / 3 to 20 digits") << "1.0471975511965977462" << 0 << 1 << "";
    QTest::newRow("pi / 2 to 35 digits")
        << "1.5707963267948966192313216916397514" << 0 << 1 << "pi / 2";
    QTest::newRow("NaN") << "NaN" << 0 << 1 << "";
}

void TestComplexText::exactFormPiMultiple()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    QFETCH(int, d);
    QFETCH(QString, expected);
    // A default RealNumber is NaN, not 0, which the "NaN" row uses.
    RealNumber x;
    if (text == "NaN")
        x = RealNumber();
    else if (text.isEmpty())
        x = piTimes(n, d);
    else
        x = number(text);
    QCOMPARE(NumberFormatting::exactFormPiMultiple(x), expected);
}

// Multiples of pi, one half and the square-root quotients, exactly, just
// inside and just outside the tolerance, negative, beyond 2 pi, huge and
// tiny; the expected forms come from tools/gen_exact_form_cases.py (mpmath
// and Python's fractions).
void TestComplexText::exactFormReference_data()
{
    QTest::addColumn<QByteArray>("x");
    QTest::addColumn<QString>("expected");
    const ReferenceData::File file(QStringLiteral("exact_form_cases.txt"), '|');
    QVERIFY(file.isOpen());
    for (const ReferenceData::Row &row : file.rows()) {
        const QList<QByteArray> &f = row.fields;
        // Rows of another kind in the same file are skipped before the field count is checked,
        // since they need not have three fields. value(0) also copes with an empty row, where f[0]
        // would not.
        if (f.value(0) != "exact")
            continue;
        QCOMPARE(f.size(), 3);
        // The "raw:" prefix is meant for number(), which exactFormReference() calls on this text.
        // The expected form is decoded as UTF-8 because it can contain the dot.
        QTest::addRow("line %d: %s", row.line, f[2].constData())
            << QByteArray("raw:" + f[1]) << QString::fromUtf8(f[2]);
    }
}

void TestComplexText::exactFormReference()
{
    QFETCH(QByteArray, x);
    QFETCH(QString, expected);
    const RealNumber value = number(x);
    // Both entry points must agree when a quantity is passed together with its own plain value.
    QCOMPARE(NumberFormatting::exactForm(Quantity(value)), expected);
    QCOMPARE(NumberFormatting::exactFormOfValue(Quantity(value), value), expected);
    // Each form on its own finds only its own kind.
    const bool piForm = expected.contains(QLatin1String("pi"));
    // The kind is read off the expected text: "pi", an ending of "1 / 2" (which also covers -1 /
    // 2), or "sqrt". If the text is empty, the three flags are false, and the three finders must
    // all come back empty.
    const bool halfForm = expected.endsWith(QLatin1String("1 / 2"));
    const bool rootForm = expected.contains(QLatin1String("sqrt"));
    // QCOMPARE treats a null and an empty QString as equal, so QString() stands for "nothing
    // found" in either shape.
    QCOMPARE(NumberFormatting::exactFormPiMultiple(value), piForm ? expected : QString());
    QCOMPARE(NumberFormatting::exactFormPlusMinusHalf(value), halfForm ? expected : QString());
    QCOMPARE(NumberFormatting::exactFormSquareRoots(value), rootForm ? expected : QString());
}

void TestComplexText::exactFormNeedsARealPlainValue()
{
    // The numbers are of kinds that do have exact forms as plain reals, so an empty answer below
    // is due to the complex part or the unit and not to the number.
    const RealNumber half("0.5");
    const RealNumber root2 = RealMath::sqrt(RealNumber(2)) / RealNumber(2);
    // Complex values have no exact form, nor has NaN.
    QCOMPARE(NumberFormatting::exactForm(Quantity(ComplexNumber(half, half))), QString());
    QCOMPARE(NumberFormatting::exactForm(Quantity(ComplexNumber(root2, RealNumber(1)))), QString());
    QCOMPARE(NumberFormatting::exactForm(Quantity(RealNumber())), QString());
    // Nor has a value shown in a unit.
    Quantity metres(half);
    // The unit has the value 1, so the number itself does not change; the display unit alone must
    // suppress the exact form.
    metres.setDisplayUnit(ComplexNumber(1), QStringLiteral("m"));
    QCOMPARE(NumberFormatting::exactFormOfValue(metres, half), QString());
}

void TestComplexText::approximatelyEqual_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    // 1 + 10^-k written out.
    auto onePlus = [](int k) { return "1." + QString(k - 1, '0') + "1"; };
    // onePlus(3) would give "1.001": k - 1 zeros and then a 1.
    QTest::newRow("1e-31 apart") << "1" << onePlus(31) << true;
    // A gap of 1e-30 still counts as equal beside 1, and 1e-29 in the next row does not.
    QTest::newRow("1e-30 apart") << "1" << onePlus(30) << true;
    QTest::newRow("1e-29 apart") << "1" << onePlus(29) << false;
    // Measured relative to 0, no other value could match, so below 1 the gap is taken as it is.
    QTest::newRow("absolute below 1") << "0" << "1e-31" << true;
    QTest::newRow("absolute below 1, too far") << "0" << "1e-29" << false;
    // The gap is 1e9, huge in itself but just 1e-31 of the value. At 1e-29 of the value, in the
    // next row, it is too large.
    QTest::newRow("relative above 1") << "1e40" << onePlus(31) + "e40" << true;
    QTest::newRow("relative above 1, too far") << "1e40" << onePlus(29) + "e40" << false;
    QTest::newRow("negative") << "-2" << "-2." + QString(31, '0') + "1" << true;
}

void TestComplexText::approximatelyEqual()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, equal);
    QCOMPARE(NumberFormatting::approximatelyEqual(number(a), number(b)), equal);
    // Swapping the operands must not change the answer, though the tolerance depends on their
    // size.
    QCOMPARE(NumberFormatting::approximatelyEqual(number(b), number(a)), equal);
}

void TestComplexText::fractionText()
{
    // The numerator is taken as finished text, so its sign and factor stay in front and the
    // denominator is appended.
    QCOMPARE(NumberFormatting::fractionText("3 " + dot + " pi", 4), "3 " + dot + " pi / 4");
    QCOMPARE(NumberFormatting::fractionText("-pi", 12), QStringLiteral("-pi / 12"));
}

void TestComplexText::parser_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("re");   // "NaN" for any NaN, "NaN<code>" for a code
    QTest::addColumn<QString>("im");
    QTest::addColumn<int>("stop");     // where the cursor ends

    QTest::newRow("1.5+2j") << "1.5+2j" << "1.5" << "2" << 6;
    QTest::newRow("1.5-2i") << "1.5-2i" << "1.5" << "-2" << 6;
    // The letter may stand before the digits as well as after them, and after a sign too, as in
    // "+3-j2".
    QTest::newRow("j2.5") << "j2.5" << "0" << "2.5" << 4;
    QTest::newRow("-2.5j") << "-2.5j" << "0" << "-2.5" << 5;
    QTest::newRow("3") << "3" << "3" << "0" << 1;
    QTest::newRow("2i") << "2i" << "0" << "2" << 2;
    QTest::newRow(".5j") << ".5j" << "0" << "0.5" << 3;
    QTest::newRow("+3-j2") << "+3-j2" << "3" << "-2" << 5;
    // Terms add up by kind: 1-3 = -2 for the real part and 2-4 = -2 for the imaginary part.
    QTest::newRow("four terms") << "1+2i-3-4j" << "-2" << "-2" << 9;
    QTest::newRow("exponents") << "1e-100+2.5e200j" << "1e-100" << "2.5e200" << 15;
    // A minus directly after "e" belongs to the exponent, while the one after "5" starts a new
    // term.
    QTest::newRow("negative exponents") << "-1e-5-2e-7i" << "-1e-5" << "-2e-7" << 11;
    QTest::newRow("hex and binary") << "0x1F+0b11j" << "31" << "3" << 10;
    // A blank is not skipped. The parser stops in front of it and returns what it has, here 1.
    QTest::newRow("blank ends the sum") << "1 + 2j" << "1" << "0" << 1;
    // The 2 is added as a real term before the unknown letter ends the sum, which gives 3 with the
    // cursor on "k".
    QTest::newRow("trailing letters stay") << "1+2k" << "3" << "0" << 3;
    // Text input is stricter than EngineContext::setImaginaryUnit, which folds J to j: here the J
    // is left unread and 2 stays real.
    QTest::newRow("upper-case J is no unit") << "2J" << "2" << "0" << 1;
    // When no number can be read at the start, both parts become NaN with code 0 and the cursor
    // does not move.
    QTest::newRow("abc") << "abc" << "NaN0" << "NaN0" << 0;
    QTest::newRow("NaN") << "NaN" << "NaN0" << "NaN0" << 0;
    QTest::newRow("empty") << "" << "NaN0" << "NaN0" << 0;
    // The sign has been consumed when the missing term is noticed, so the cursor ends at 2. The
    // valid 1 is thrown away and both parts are NaN; the code is left open.
    QTest::newRow("1+") << "1+" << "NaN" << "NaN" << 2;
    QTest::newRow("1+x") << "1+x" << "NaN" << "NaN" << 2;
}

void TestComplexText::parser()
{
    QFETCH(QString, text);
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(int, stop);

    // The cursor points into this array, so the array has to stay alive and unchanged until the
    // distance has been measured.
    const QByteArray bytes = text.toLatin1();
    ComplexTextCursor cursor = bytes.constData();
    ComplexNumber z;
    // Both arguments are outputs: the cursor is moved past the text that was read, and z receives
    // the sum.
    parseComplex(cursor, z);
    QCOMPARE(int(cursor - bytes.constData()), stop);
    auto check = [](const RealNumber &got, const QString &want) {
        // The bare "NaN" must be tested before the prefix, or it would be read as a request for
        // code 0, because toInt() of an empty text is 0.
        if (want == "NaN")
            return got.isNan();
        if (want.startsWith("NaN"))
            return got.isNan() && got.error() == want.mid(3).toInt();
        return !got.isNan() && RealMath::compare(got, number(want)) == 0;
    };
    QVERIFY2(check(z.re, re), qPrintable(show(z)));
    QVERIFY2(check(z.im, im), qPrintable(show(z)));
}

void TestComplexText::textConstructor()
{
    const ComplexNumber z("1.5-2i");
    QCOMPARE(RealMath::compare(z.re, RealNumber("1.5")), 0);
    QCOMPARE(RealMath::compare(z.im, RealNumber(-2)), 0);
    const ComplexNumber bad("abc");
    QVERIFY(bad.re.isNan() && bad.im.isNan());
    QCOMPARE(int(bad.re.error()), 0);
}

void TestComplexText::manyTermsDoNotExhaustTheStack()
{
    // A damaged or hostile file may hold an endless sum.
    QByteArray text = "1";
    // Recursion once per term would go 200000 levels deep here. The total of 1 + 200000 also shows
    // that no term was lost.
    for (int k = 0; k < 200000; ++k)
        text += "+1";
    const ComplexNumber z(text.constData());
    QCOMPARE(RealMath::compare(z.re, RealNumber(200001)), 0);
    QVERIFY(z.im.isZero());
}

// Saving and loading keeps every digit that number text can carry (78),
// whatever the magnitude.
void TestComplexText::jsonRoundTrip_data()
{
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    QTest::addColumn<QChar>("unit");

    const QChar j('j'), i('i');
    QTest::newRow("1e-100") << "1e-100" << "0" << j;
    QTest::newRow("1.234...e-70, 78 digits")
        << "1.23456789012345678901234567890123456789012345678901234567890123456789012345678e-70"
        << "0" << j;
    QTest::newRow("9.87...e200, 78 digits")
        << "9.87654321098765432109876543210987654321098765432109876543210987654321098765432e200"
        << "0" << j;
    QTest::newRow("1.5") << "1.5" << "0" << j;
    QTest::newRow("zero") << "0" << "0" << j;
    QTest::newRow("negative integer") << "-123456789012345678901234567890" << "0" << j;
    QTest::newRow("1+2j") << "1" << "2" << j;
    QTest::newRow("1+2i") << "1" << "2" << i;
    // These two rows hold imaginary parts that the display form would treat as zero. Saved data
    // must keep them, alone as well as beside 1.
    QTest::newRow("tiny imaginary part alone") << "0" << "1e-100" << j;
    QTest::newRow("tiny imaginary beside 1") << "1" << "-1e-90" << j;
    QTest::newRow("huge and tiny")
        << "-3.14159265358979323846264338327950288419716939937510582097494459230781640628621e-300"
        << "2.71828182845904523536028747135266249775724709369995957496696762772407663035355e300"
        << j;
    QTest::newRow("largest exponents") << "1e-500000000" << "-9e500000000" << j;
}

void TestComplexText::jsonRoundTrip()
{
    QFETCH(QString, re);
    QFETCH(QString, im);
    QFETCH(QChar, unit);
    EngineContext engine;
    engine.setImaginaryUnit(unit.unicode());
    const ComplexNumber z = value(re, im);
    // toJson() fills an object supplied by the caller and does not return a new one.
    QJsonObject json;
    z.toJson(json, engine);
    // Through the document text, as a session file would go; the reader
    // takes either letter.
    const QJsonObject reread = QJsonDocument::fromJson(QJsonDocument(json).toJson()).object();
    // fromJson() gets no engine, so it has to recognise the imaginary letter from the text itself.
    const ComplexNumber back = ComplexNumber::fromJson(reread);
    QVERIFY2(sameTo78Digits(back.re, z.re) && sameTo78Digits(back.im, z.im),
             qPrintable(json.value("value").toString() + " -> " + show(back)));
    // The constructor taking a JSON object must give the same value as fromJson().
    const ComplexNumber constructed(reread);
    QVERIFY(sameTo78Digits(constructed.re, z.re) && sameTo78Digits(constructed.im, z.im));
}

void TestComplexText::jsonIsScientificWhateverTheRoundingMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("half even") << 0;
    QTest::newRow("half away") << 1;
    QTest::newRow("toward zero") << 2;
    QTest::newRow("toward +inf") << 3;
    QTest::newRow("toward -inf") << 4;
}

void TestComplexText::jsonIsScientificWhateverTheRoundingMode()
{
    QFETCH(int, mode);
    // The rounding letter of the engine's output rounding mode.
    const char letters[] = {'e', 'a', 'z', 'p', 'm'};
    EngineContext engine;
    QVERIFY(engine.setRounding(letters[mode]));
    QCOMPARE(engine.outputRoundingMode(), mode);
    // These two values expose the rounding mode: toward zero, 2/3 would end in ...666, and toward
    // minus infinity -1/3 would end in ...334. The text must be the same for the five modes.
    const ComplexNumber z(RealNumber(2) / RealNumber(3), RealNumber(-1) / RealNumber(3));
    QJsonObject json;
    z.toJson(json, engine);
    // 78 significant digits each, rounded half to even: ...667 and ...333.
    const QString expected = "6." + QString(76, '6') + "7e-1-3." + QString(77, '3') + "e-1j";
    // No imaginary letter was set on this engine, so the closing j is the default one.
    QCOMPARE(json.value("value").toString(), expected);
}

void TestComplexText::jsonReader_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("re");
    QTest::addColumn<QString>("im");
    // A comma is read as the decimal point here, not as a separator between the two parts.
    QTest::newRow("comma radix") << R"({"value": "2,5"})" << "2.5" << "0";
    // A missing "value" reads as 0, whereas one that is present but not a string, or not a number,
    // gives NaN in both parts.
    QTest::newRow("empty object") << "{}" << "0" << "0";
    QTest::newRow("fixed text of older files")
        << R"({"value": "1.500000000000000000000000000000000000000000000000000000000000000000000000000000"})"
        << "1.5" << "0";
    QTest::newRow("fixed complex text of older files")
        << R"({"value": "1.000000000000000000000000000000000000000000000000000000000000000000000000000000+2.000000000000000000000000000000000000000000000000000000000000000000000000000000j"})"
        << "1" << "2";
    QTest::newRow("scientific with i") << R"({"value": "-2.5e-3-4e7i"})" << "-0.0025" << "-40000000";
    QTest::newRow("NaN") << R"({"value": "NaN"})" << "NaN" << "NaN";
    QTest::newRow("not a string") << R"({"value": 5})" << "NaN" << "NaN";
    QTest::newRow("garbage") << R"({"value": "hello"})" << "NaN" << "NaN";
}

void TestComplexText::jsonReader()
{
    QFETCH(QString, document);
    QFETCH(QString, re);
    QFETCH(QString, im);
    // A typing error in a row's JSON would produce an empty object here, which reads as 0 and not
    // as NaN.
    const QJsonObject json = QJsonDocument::fromJson(document.toUtf8()).object();
    const ComplexNumber z = ComplexNumber::fromJson(json);
    auto check = [](const RealNumber &got, const QString &want) {
        return want == "NaN" ? got.isNan() : !got.isNan() && RealMath::compare(got, number(want)) == 0;
    };
    QVERIFY2(check(z.re, re) && check(z.im, im), qPrintable(show(z)));
}

void TestComplexText::jsonLeavesOtherMembers()
{
    // The old "value" has to be replaced in place: the member count stays 2 and the unrelated
    // member survives.
    QJsonObject json{{"unit_name", "km"}, {"value", "old"}};
    ComplexNumber(7).toJson(json, EngineContext());
    QCOMPARE(json.value("unit_name").toString(), QStringLiteral("km"));
    QCOMPARE(json.size(), 2);
    // Scientific text even for a small integer, with trailing zeros trimmed and the zero imaginary
    // part left out.
    QCOMPARE(json.value("value").toString(), QStringLiteral("7e0"));
}

QUARK_TEST_GUILESS_MAIN(TestComplexText)
#include "tst_complextext.moc"
