// Unit names of quantities: joining, dividing, powers, exponent splitting,
// angle-term tests, the two simplifications, the printed form, and the unit
// classes (bit/byte, hertz/becquerel/gray/sievert, Celsius/Fahrenheit).
// Expected texts are written out by hand from the naming rules.
#include "testhelper.h"

#include "enginecontext.h"
#include "quantity.h"

namespace {

// a and b agree to 70 digits (number texts are read to 78 digits).
bool closeTo(const RealNumber &a, const QString &b)
{
    // RealNumber reads char text, and the expected numbers are plain ASCII, so the Latin-1
    // conversion loses nothing.
    const RealNumber expected(b.toLatin1().constData());
    const RealNumber diff = a - expected;
    // The bound grows with the expected value: for 313.15 it is about 3.1e-68. For an expected 0
    // it is 0, and then only an exact match passes.
    const RealNumber bound = RealNumber("1e-70") * (expected.isNegative() ? -expected : expected);
    // NaN is ruled out first, so a failed calculation cannot pass through the comparison.
    return !diff.isNan() && (diff.isZero() || (diff.isNegative() ? -diff : diff) <= bound);
}

} // namespace

// Most tests hand a text to a static or free function and compare the answer, so rows do not
// affect each other. The temperature tests at the end build their own quantity for each row.
class UnitNameTextTest : public QObject
{
    Q_OBJECT
private slots:
    void join_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        // Blanks around each name are removed before the two are joined with a single space.
        QTest::newRow("trimmed") << u" m "_qs << u"s"_qs << u"m s"_qs;
        QTest::newRow("empty first") << QString() << u"s"_qs << u"s"_qs;
        // A name made of blanks alone counts as empty, so no trailing space is left behind.
        QTest::newRow("empty second") << u"kg"_qs << u"  "_qs << u"kg"_qs;
        QTest::newRow("both empty") << QString() << QString() << QString();
    }
    void join()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        QCOMPARE(Quantity::joinUnitNames(a, b), expected);
    }

    void divide_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("simple") << u"m"_qs << u"s"_qs << u"m / s"_qs;
        // A denominator of several terms gets parentheses. Without them "J / kg K" could be read
        // as J / kg times K.
        QTest::newRow("compound denominator") << u"J"_qs << u"kg K"_qs << u"J / (kg K)"_qs;
        // A superscript belongs to its single term, so no parentheses are needed. The next two
        // rows show that a middle dot or a slash does call for them.
        QTest::newRow("superscript denominator") << u"m"_qs << u"s\u00B2"_qs << u"m / s\u00B2"_qs;
        QTest::newRow("dot denominator") << u"J"_qs << u"kg\u00B7K"_qs << u"J / (kg\u00B7K)"_qs;
        QTest::newRow("slash denominator") << u"m"_qs << u"s/h"_qs << u"m / (s/h)"_qs;
        QTest::newRow("empty denominator") << u"m"_qs << QString() << u"m"_qs;
        // No numerator: the reciprocal unit is named explicitly.
        QTest::newRow("empty numerator") << QString() << u"s"_qs << u"1 / s"_qs;
    }
    void divide()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        QCOMPARE(Quantity::divideUnitNames(a, b), expected);
    }

    // The exponent is written in superscript digits behind the name. An exponent of 1 leaves the
    // name bare, but 0 is written out.
    void superscriptPower_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cube") << u"m"_qs << 3 << u"m\u00B3"_qs;
        QTest::newRow("inverse") << u"s"_qs << -1 << u"s\u207B\u00B9"_qs;
        QTest::newRow("twelve") << u"m"_qs << 12 << u"m\u00B9\u00B2"_qs;
        QTest::newRow("one") << u"m"_qs << 1 << u"m"_qs;
        QTest::newRow("zero") << u"m"_qs << 0 << u"m\u2070"_qs;
        // Covers the digits 4 to 9 and 0, which sit in the block from U+2070. The superscripts 1,
        // 2 and 3 have separate code points, U+00B9, U+00B2 and U+00B3, and are covered by other
        // rows.
        QTest::newRow("all digits") << u"x"_qs << -4567890 << u"x\u207B\u2074\u2075\u2076\u2077\u2078\u2079\u2070"_qs;
        // The magnitude 2147483648 does not fit an int, so negating n as an int would overflow.
        // The digits have to come from a wider or unsigned value.
        QTest::newRow("int min") << u"x"_qs << int(INT32_MIN)
                                 << u"x\u207B\u00B2\u00B9\u2074\u2077\u2074\u2078\u00B3\u2076\u2074\u2078"_qs;
    }
    void superscriptPower()
    {
        QFETCH(QString, name);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QCOMPARE(Quantity::superscriptUnitPower(name, n), expected);
    }

    // A term splits into base and exponent, written either as superscripts or behind a caret.
    // Without an exponent the power is 1.
    void splitExponent_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("base");
        QTest::addColumn<int>("exponent");
        QTest::newRow("square") << u"m\u00B2"_qs << true << u"m"_qs << 2;
        QTest::newRow("inverse") << u"s\u207B\u00B9"_qs << true << u"s"_qs << -1;
        QTest::newRow("plus sign") << u"s\u207A\u00B3"_qs << true << u"s"_qs << 3;
        QTest::newRow("caret spaced") << u"m ^ -2"_qs << true << u"m"_qs << -2;
        QTest::newRow("caret") << u"m^2"_qs << true << u"m"_qs << 2;
        QTest::newRow("plain") << u"km"_qs << true << u"km"_qs << 1;
        // A caret with nothing after it is not treated as a power: the whole text is the base,
        // with exponent 1.
        QTest::newRow("caret at end") << u"m^"_qs << true << u"m^"_qs << 1;
        // A superscript sign without digits is an error, unlike the trailing caret above.
        QTest::newRow("sign only") << u"m\u207B"_qs << false << QString() << 0;
        QTest::newRow("no base") << u"\u00B2"_qs << false << QString() << 0;
        QTest::newRow("second sign") << u"m\u00B2\u207B"_qs << false << QString() << 0;
        QTest::newRow("fraction after caret") << u"m^2.5"_qs << false << QString() << 0;
        QTest::newRow("empty") << u"  "_qs << false << QString() << 0;
        // 99999999999 is beyond the range of int, so the term is refused rather than cut down to a
        // wrong exponent.
        QTest::newRow("too large") << u"m^99999999999"_qs << false << QString() << 0;
        // U+2072 lies among the superscript digits but is not assigned. A plain range check from
        // U+2070 to U+2079 would wrongly take it for a digit.
        QTest::newRow("unassigned superscript") << u"m\u2072"_qs << false << QString() << 0;
    }
    void splitExponent()
    {
        QFETCH(QString, term);
        QFETCH(bool, ok);
        QFETCH(QString, base);
        QFETCH(int, exponent);
        // Marker values that no row produces. They prove that a refused term leaves both outputs
        // alone.
        QString b = u"untouched"_qs;
        int e = 12345;
        QCOMPARE(Quantity::splitUnitExponent(term, &b, &e), ok);
        if (ok) {
            QCOMPARE(b, base);
            QCOMPARE(e, exponent);
        } else {
            QCOMPARE(b, u"untouched"_qs);
            QCOMPARE(e, 12345);
        }
        // Both outputs are required: a null for either one gives false, even for a term that would
        // split correctly.
        QVERIFY(!Quantity::splitUnitExponent(term, nullptr, &e));
        QVERIFY(!Quantity::splitUnitExponent(term, &b, nullptr));
    }

    // One row feeds three functions: two that tell whether an angle unit occurs, and one that
    // returns the first such term in its short form, "deg" for both "degree" and the degree sign.
    void angleTerms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("hasAngle");
        QTest::newRow("degree per second") << u"degree second\u207B\u00B9"_qs << true << u"deg"_qs << true;
        QTest::newRow("rad/s") << u"rad/s"_qs << true << u"rad"_qs << true;
        QTest::newRow("metre") << u"metre"_qs << false << QString() << false;
        QTest::newRow("empty") << QString() << false << QString() << false;
        // A superscript exponent stays with the returned term, so "degree" to the power -1 comes
        // back as "deg" with the same superscript.
        QTest::newRow("metre per degree") << u"metre degree\u207B\u00B9"_qs << true << u"deg\u207B\u00B9"_qs << true;
        QTest::newRow("degree sign per s") << u"\u00B0 / s"_qs << true << u"deg"_qs << true;
        QTest::newRow("degree sign squared") << u"\u00B0\u00B2"_qs << true << u"deg\u00B2"_qs << true;
        QTest::newRow("rad m") << u"rad m"_qs << true << u"rad"_qs << true;
        // A caret exponent is not carried over: "rad^2" comes back as "rad".
        QTest::newRow("caret exponent") << u"rad^2 s"_qs << true << u"rad"_qs << true;
    }
    void angleTerms()
    {
        QFETCH(QString, name);
        QFETCH(bool, contains);
        QFETCH(QString, first);
        QFETCH(bool, hasAngle);
        QCOMPARE(containsAngleUnitTerm(name), contains);
        QCOMPARE(firstAngleUnitTerm(name), first);
        QCOMPARE(Quantity::unitNameHasAngleUnit(name), hasAngle);
    }

    // The second column is a unit number: 23 goes with the Celsius names, 66 with Fahrenheit and 2
    // with the metre. Several spellings can belong to one number.
    void nameOfUnit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("expected");
        QTest::newRow("celsius symbol") << u"\u00B0C"_qs << 23 << true;
        QTest::newRow("celsius identifier") << u"degree_celsius"_qs << 23 << true;
        QTest::newRow("celsius degC") << u"degC"_qs << 23 << true;
        QTest::newRow("celsius Cel") << u"Cel"_qs << 23 << true;
        // Names are compared with their case, so "DEGC" fails although "degC" is accepted.
        QTest::newRow("celsius case") << u"DEGC"_qs << 23 << false;
        QTest::newRow("fahrenheit oF") << u"oF"_qs << 66 << true;
        QTest::newRow("fahrenheit for celsius") << u"\u00B0F"_qs << 23 << false;
        QTest::newRow("metre") << u"m"_qs << 2 << true;
    }
    void nameOfUnit()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QFETCH(bool, expected);
        QCOMPARE(isNameOfUnit(name, id), expected);
    }

    // Equal bases are merged by adding their exponents, and the terms are then joined with middle
    // dots.
    void simplifyRepeated_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("metre metre") << u"metre metre"_qs << u"metre\u00B2"_qs;
        // The seconds add up to -1 + 1 = 0 and disappear, which leaves the metre alone.
        QTest::newRow("m s-1 s") << u"m\u00B7s\u207B\u00B9\u00B7s"_qs << u"m"_qs;
        QTest::newRow("newton metre") << u"newton metre"_qs << u"newton\u00B7metre"_qs;
        QTest::newRow("caret") << u"m^2"_qs << u"m\u00B2"_qs;
        // Here no term would be left. The original name is kept, because an empty one would look
        // like a quantity without a unit.
        QTest::newRow("cancels to nothing") << u"s\u00B7s\u207B\u00B9"_qs << u"s\u00B7s\u207B\u00B9"_qs;
        QTest::newRow("s s") << u"s s"_qs << u"s\u00B2"_qs;
        // Names with a slash or parentheses are not taken apart; just the outer blanks are
        // removed.
        QTest::newRow("quotient kept") << u" m / s "_qs << u"m / s"_qs;
        QTest::newRow("parentheses kept") << u"(m s)"_qs << u"(m s)"_qs;
        // A piece whose exponent cannot be read stops the whole simplification. The text comes
        // back untouched, including its leading blank.
        QTest::newRow("unreadable piece") << u" m m\u00B2\u207B"_qs << u" m m\u00B2\u207B"_qs;
        QTest::newRow("star and times") << u"kg*m\u00D7kg"_qs << u"kg\u00B2\u00B7m"_qs;
        // The metres add up to 1 + 2 = 3. The second stays in front because it appeared first; the
        // terms are not sorted.
        QTest::newRow("order of first appearance") << u"s m s m\u00B2"_qs << u"s\u00B2\u00B7m\u00B3"_qs;
        QTest::newRow("empty") << u"  "_qs << QString();
    }
    void simplifyRepeated()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Quantity::simplifyRepeatedUnitTerms(name), expected);
    }

    // With an angle unit present, kilogram times square metre times a power of the second is
    // written with J. One joule uses up s to the power -2, and what is left of the second stays as
    // a term.
    void simplifyJoule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rad J") << u"rad\u00B7kg\u00B7m\u00B2\u00B7s\u207B\u00B2"_qs << u"rad\u00B7J"_qs;
        // The name has s to the power -1, and taking out -2 leaves -1 + 2 = 1, hence "J" times
        // "s".
        QTest::newRow("rad J s") << u"rad\u00B7kg\u00B7m\u00B2\u00B7s\u207B\u00B9"_qs << u"rad\u00B7J\u00B7s"_qs;
        // -3 + 2 = -1, so one inverse second remains behind the joule.
        QTest::newRow("rad J per s") << u"rad\u00B7kg\u00B7m\u00B2\u00B7s\u207B\u00B3"_qs
                                     << u"rad\u00B7J\u00B7s\u207B\u00B9"_qs;
        // Mass and area alone are not enough: without a term for the second the name stays as it
        // is.
        QTest::newRow("no second term") << u"rad\u00B7kilogram\u00B7square_metre"_qs
                                        << u"rad\u00B7kilogram\u00B7square_metre"_qs;
        // The same base units as in the first row, but without "rad" they are left alone.
        QTest::newRow("no angle unit") << u"kg\u00B7m\u00B2\u00B7s\u207B\u00B2"_qs
                                       << u"kg\u00B7m\u00B2\u00B7s\u207B\u00B2"_qs;
        QTest::newRow("square_metre renamed") << u"rad kilogram square_metre second\u207B\u00B2"_qs
                                              << u"rad\u00B7J"_qs;
        // The new joule is added to the one already there, 1 + 1 = 2, and it keeps the place of
        // the existing term.
        QTest::newRow("existing J gains") << u"J rad kg m\u00B2 s\u207B\u00B2"_qs << u"J\u00B2\u00B7rad"_qs;
        QTest::newRow("quotient kept") << u"rad kg m\u00B2 / s"_qs << u"rad kg m\u00B2 / s"_qs;
        QTest::newRow("single piece") << u"rad"_qs << u"rad"_qs;
        // square_metre counts as the metre squared, so the exponent would be 2 * 2000000000 =
        // 4000000000, more than an int can hold. The name is returned unchanged instead of with an
        // overflowed power.
        QTest::newRow("huge area exponent") << u"rad kg square_metre^2000000000 s"_qs << u"rad kg square_metre^2000000000 s"_qs;
    }
    void simplifyJoule()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Quantity::simplifyJouleUnitName(name), expected);
    }

    // A degree standing alone is printed as its sign, while inside a larger name it is printed as
    // "deg". Blanks between terms become middle dots unless the name has a slash or an arrow.
    void prettyName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("degree") << u"degree"_qs << u"\u00B0"_qs;
        QTest::newRow("deg") << u"deg"_qs << u"\u00B0"_qs;
        QTest::newRow("degree sign") << u"\u00B0"_qs << u"\u00B0"_qs;
        // The sign is part of the Celsius symbol here, so it must not be turned into "deg".
        QTest::newRow("celsius stays") << u"\u00B0C"_qs << u"\u00B0C"_qs;
        QTest::newRow("newton metre") << u"newton metre"_qs << u"newton\u00B7metre"_qs;
        QTest::newRow("degree per second") << u"\u00B0 / s"_qs << u"deg / s"_qs;
        QTest::newRow("ordinal per second") << u"\u00BA / s"_qs << u"deg / s"_qs;
        QTest::newRow("compound kept") << u"(newton metre) / second"_qs << u"(newton metre) / second"_qs;
        // An arrow marks two names, not a product. Dots in place of these blanks would make it
        // look like a multiplication.
        QTest::newRow("arrow keeps spaces") << u"m \u2192 km"_qs << u"m \u2192 km"_qs;
        QTest::newRow("ascii arrow keeps spaces") << u"m -> km"_qs << u"m -> km"_qs;
        // A run of blanks makes one dot, and blanks at the ends make none.
        QTest::newRow("blank runs") << u"  volt\u00B2   ampere "_qs << u"volt\u00B2\u00B7ampere"_qs;
        QTest::newRow("empty") << QString() << QString();
    }
    void prettyName()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Quantity::prettyUnitName(name), expected);
    }

    void perSecondName_data()
    {
        QTest::addColumn<char>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("superscript") << 's' << u"metre"_qs << u"metre second\u207B\u00B9"_qs;
        QTest::newRow("fraction") << 'f' << u"metre"_qs << u"metre / second"_qs;
        // The numerator takes no parentheses, since the product before the slash is divided as a
        // whole either way.
        QTest::newRow("fraction compound") << 'f' << u"newton metre"_qs << u"newton metre / second"_qs;
    }
    void perSecondName()
    {
        QFETCH(char, style);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        EngineContext engine;
        // The setter reports whether it took the style. Checking it keeps a refused letter from
        // testing the previous style by mistake.
        QVERIFY(engine.setUnitExponentStyle(style));
        QCOMPARE(Quantity::perSecondUnitName(name, engine), expected);
    }

    // The kinds are 1 for bit, 2 for byte and 0 for neither. Blanks and surrounding parentheses
    // are ignored.
    void informationKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("kB") << u"kB"_qs << 2;
        QTest::newRow("MB in parentheses") << u" ( MB ) "_qs << 2;
        QTest::newRow("gigabyte") << u"gigabyte"_qs << 2;
        QTest::newRow("GIGABYTE") << u"GIGABYTE"_qs << 2;
        QTest::newRow("kbit") << u"kbit"_qs << 1;
        // In symbols the case of the letter decides: "Mb" is a bit unit and "MB" a byte unit. For
        // the spelled-out name it does not matter, as "GIGABYTE" shows.
        QTest::newRow("Mb") << u"Mb"_qs << 1;
        QTest::newRow("b") << u"b"_qs << 1;
        // The kind is read from the text without a check that the rest is a prefix, so the pound
        // symbol gives 1 because of its final b.
        QTest::newRow("lb counts as bit") << u"lb"_qs << 1;
        QTest::newRow("metre") << u"metre"_qs << 0;
        QTest::newRow("empty parentheses") << u"()"_qs << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void informationKind()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(Quantity::informationUnitKind(name), kind);
    }

    // Classes 1 to 4 keep apart units that share a dimension: hertz and becquerel are both 1/s,
    // gray and sievert both J/kg. 0 stands for a name outside these four.
    void namedClass_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("cls");
        QTest::newRow("hertz") << u"hertz"_qs << 1;
        QTest::newRow("Hz") << u"Hz"_qs << 1;
        QTest::newRow("HZ") << u"HZ"_qs << 1;
        QTest::newRow("becquerel") << u"Bq"_qs << 2;
        QTest::newRow("gray") << u"(Gy)"_qs << 3;
        QTest::newRow("sievert") << u"sievert"_qs << 4;
        QTest::newRow("not a unit") << u"florp"_qs << 0;
        QTest::newRow("metre") << u"metre"_qs << 0;
    }
    void namedClass()
    {
        QFETCH(QString, name);
        QFETCH(int, cls);
        QCOMPARE(Quantity::namedUnitClass(name), cls);
    }

    // 1 is Celsius and 2 is Fahrenheit, the scales whose zero point is not absolute zero. Kelvin
    // needs no offset and gives 0, and so does a blank name.
    void temperatureScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");
        QTest::newRow("celsius symbol") << u"\u00B0C"_qs << 1;
        QTest::newRow("celsius ordinal") << u"\u00BAC"_qs << 1;
        QTest::newRow("celsius ring") << u" \u02DAC "_qs << 1;
        QTest::newRow("celsius identifier") << u"degree_celsius"_qs << 1;
        QTest::newRow("fahrenheit") << u"\u00B0F"_qs << 2;
        QTest::newRow("Fah") << u"Fah"_qs << 2;
        QTest::newRow("kelvin") << u"K"_qs << 0;
        QTest::newRow("empty") << u" "_qs << 0;
    }
    void temperatureScale()
    {
        QFETCH(QString, name);
        QFETCH(int, scale);
        QCOMPARE(Quantity::affineTemperatureScale(name), scale);
    }

    // The temperature in its own scale: 20 °C is 293.15 K; 293.15 K is 68 °F.
    void temperatureValue_data()
    {
        QTest::addColumn<QString>("kelvin");
        QTest::addColumn<QString>("imaginary");
        QTest::addColumn<QString>("unitName");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("scale");
        QTest::newRow("20 C") << u"293.15"_qs << u"0"_qs << u"\u00B0C"_qs << true << u"20"_qs << 1;
        // 293.15 - 273.15 = 20, then 20 * 9/5 + 32 = 68.
        QTest::newRow("68 F") << u"293.15"_qs << u"0"_qs << u"\u00B0F"_qs << true << u"68"_qs << 2;
        // -40 is where both scales meet: 233.15 - 273.15 = -40, and -40 * 9/5 + 32 = -40 again.
        QTest::newRow("-40 F") << u"233.15"_qs << u"0"_qs << u"degF"_qs << true << u"-40"_qs << 2;
        // An imaginary part this small is treated as rounding noise and ignored, while the 1 in
        // the next row makes the temperature invalid.
        QTest::newRow("tiny imaginary") << u"273.15"_qs << u"1e-90"_qs << u"\u00B0C"_qs << true << u"0"_qs << 1;
        QTest::newRow("complex") << u"273.15"_qs << u"1"_qs << u"\u00B0C"_qs << false << QString() << 0;
        QTest::newRow("kelvin") << u"273.15"_qs << u"0"_qs << u"K"_qs << false << QString() << 0;
    }
    void temperatureValue()
    {
        QFETCH(QString, kelvin);
        QFETCH(QString, imaginary);
        QFETCH(QString, unitName);
        QFETCH(bool, ok);
        QFETCH(QString, expected);
        QFETCH(int, scale);
        Quantity t(ComplexNumber(RealNumber(kelvin.toLatin1().constData()),
                                 RealNumber(imaginary.toLatin1().constData())));
        // The stored number is in kelvin, and the quantity gets the dimension of a temperature.
        // The unit name then selects the scale to convert to.
        t.setDimensionExponent(Quantity::Temperature, Rational(1));
        t.setDisplayUnit(ComplexNumber(1), unitName);
        RealNumber value;
        int s = 0;
        QCOMPARE(t.affineTemperatureValue(&value, &s), ok);
        // The value output is required, so null is refused even for a row that converts correctly.
        QVERIFY(!t.affineTemperatureValue(nullptr, &s));
        if (ok) {
            QVERIFY(value == RealNumber(expected.toLatin1().constData()) || closeTo(value, expected));
            QCOMPARE(s, scale);
        }
    }

    // 20 °C scaled by 2 is 40 °C (313.15 K); 50 °F by 2 is 100 °F
    // (310.927... K = (100 - 32) * 5/9 + 273.15).
    void scaledTemperature_data()
    {
        QTest::addColumn<QString>("kelvin");
        QTest::addColumn<QString>("unitName");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("expected");
        // The factor applies to the reading on the scale, not to the kelvin value: 20 * 2 = 40 and
        // 40 + 273.15 = 313.15. Doubling the kelvin value would give 586.3.
        QTest::newRow("20 C x 2") << u"293.15"_qs << u"\u00B0C"_qs << u"2"_qs << u"313.15"_qs;
        // Division is scaling by the reciprocal: 20 * 0.5 = 10, which is 283.15 K.
        QTest::newRow("20 C / 2") << u"293.15"_qs << u"\u00B0C"_qs << u"0.5"_qs << u"283.15"_qs;
        QTest::newRow("50 F x 2") << u"283.15"_qs << u"\u00B0F"_qs << u"2"_qs
                                  << u"310.927777777777777777777777777777777777777777777777777777777777777777777777777777777777778"_qs;
    }
    void scaledTemperature()
    {
        QFETCH(QString, kelvin);
        QFETCH(QString, unitName);
        QFETCH(QString, factor);
        QFETCH(QString, expected);
        Quantity t(RealNumber(kelvin.toLatin1().constData()));
        t.setDimensionExponent(Quantity::Temperature, Rational(1));
        t.setDisplayUnit(ComplexNumber(1), unitName);
        ComplexNumber out;
        // The result comes back in kelvin, so it can be stored as the quantity's number again
        // without a further conversion.
        QVERIFY(t.scaledAffineTemperature(RealNumber(factor.toLatin1().constData()), &out));
        QVERIFY(out.im.isZero());
        QVERIFY(closeTo(out.re, expected));
        QVERIFY(!t.scaledAffineTemperature(RealNumber(2), nullptr));
    }
};

QUARK_TEST_GUILESS_MAIN(UnitNameTextTest)
#include "tst_unitnametext.moc"
