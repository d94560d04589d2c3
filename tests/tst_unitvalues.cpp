// Unit values: every accessor against figures worked out independently from
// the published unit definitions and CODATA 2022 (tests/data/
// unitvalues_reference.txt, written by tools/gen_unitvalues.py), the value
// cache, the base-unit helpers, the Hartree energy, the display units the
// values carry and the affine temperature conversions.
#include "testhelper.h"

#include <QMap>
#include <QSet>

#include "quantity.h"
#include "rational.h"
#include "realmath.h"
#include "realnumber.h"
#include "referencedata.h"
#include "unitvalues.h"
#include "units.h"

namespace {

using Accessor = Quantity (*)();

// Every accessor by its identifier, and the Hartree energy under its row's.
const QMap<QString, Accessor> &accessors()
{
    // Built on the first call and kept for the rest of the run. It holds function pointers, so
    // filling it computes no unit. The keys have to match the first column of the reference file
    // letter for letter, because values() looks accessors up by that text. A key entered twice
    // would collapse into one entry and show up as a wrong size in referenceCoversEveryAccessor().
    // The last key differs from its function's name because the row is called hartree_energy_unit.
    static const QMap<QString, Accessor> map = {
        {QStringLiteral("acre"), &Units::acre},
        {QStringLiteral("ampere"), &Units::ampere},
        {QStringLiteral("angstrom"), &Units::angstrom},
        {QStringLiteral("arcminute"), &Units::arcminute},
        {QStringLiteral("arcsecond"), &Units::arcsecond},
        {QStringLiteral("astronomical_unit"), &Units::astronomical_unit},
        {QStringLiteral("atmosphere"), &Units::atmosphere},
        {QStringLiteral("atomic_mass_unit"), &Units::atomic_mass_unit},
        {QStringLiteral("bar"), &Units::bar},
        {QStringLiteral("barrel_beer_us"), &Units::barrel_beer_us},
        {QStringLiteral("barrel_oil"), &Units::barrel_oil},
        {QStringLiteral("becquerel"), &Units::becquerel},
        {QStringLiteral("bit"), &Units::bit},
        {QStringLiteral("british_thermal_unit"), &Units::british_thermal_unit},
        {QStringLiteral("byte"), &Units::byte},
        {QStringLiteral("calorie"), &Units::calorie},
        {QStringLiteral("candela"), &Units::candela},
        {QStringLiteral("carat"), &Units::carat},
        {QStringLiteral("centi"), &Units::centi},
        {QStringLiteral("coulomb"), &Units::coulomb},
        {QStringLiteral("cubic_centimetre"), &Units::cubic_centimetre},
        {QStringLiteral("cubic_decimetre"), &Units::cubic_decimetre},
        {QStringLiteral("cubic_foot"), &Units::cubic_foot},
        {QStringLiteral("cubic_inch"), &Units::cubic_inch},
        {QStringLiteral("cubic_kilometre"), &Units::cubic_kilometre},
        {QStringLiteral("cubic_metre"), &Units::cubic_metre},
        {QStringLiteral("cubic_mile"), &Units::cubic_mile},
        {QStringLiteral("cubic_millimetre"), &Units::cubic_millimetre},
        {QStringLiteral("cubic_yard"), &Units::cubic_yard},
        {QStringLiteral("cup"), &Units::cup},
        {QStringLiteral("cup_imp"), &Units::cup_imp},
        {QStringLiteral("cup_jp"), &Units::cup_jp},
        {QStringLiteral("cup_us"), &Units::cup_us},
        {QStringLiteral("day"), &Units::day},
        {QStringLiteral("deci"), &Units::deci},
        {QStringLiteral("degree"), &Units::degree},
        {QStringLiteral("dessert_spoon"), &Units::dessert_spoon},
        {QStringLiteral("electronvolt"), &Units::electronvolt},
        {QStringLiteral("farad"), &Units::farad},
        {QStringLiteral("fathom"), &Units::fathom},
        {QStringLiteral("fluid_dram_imp"), &Units::fluid_dram_imp},
        {QStringLiteral("fluid_dram_us"), &Units::fluid_dram_us},
        {QStringLiteral("fluid_ounce_imp"), &Units::fluid_ounce_imp},
        {QStringLiteral("fluid_ounce_us"), &Units::fluid_ounce_us},
        {QStringLiteral("foot"), &Units::foot},
        {QStringLiteral("furlong"), &Units::furlong},
        {QStringLiteral("gallon_imp"), &Units::gallon_imp},
        {QStringLiteral("gallon_us"), &Units::gallon_us},
        {QStringLiteral("gill_imp"), &Units::gill_imp},
        {QStringLiteral("gill_us"), &Units::gill_us},
        {QStringLiteral("gradian"), &Units::gradian},
        {QStringLiteral("grain"), &Units::grain},
        {QStringLiteral("gram"), &Units::gram},
        {QStringLiteral("gravity"), &Units::gravity},
        {QStringLiteral("gray"), &Units::gray},
        {QStringLiteral("hartley"), &Units::hartley},
        {QStringLiteral("hectare"), &Units::hectare},
        {QStringLiteral("henry"), &Units::henry},
        {QStringLiteral("hertz"), &Units::hertz},
        {QStringLiteral("horsepower"), &Units::horsepower},
        {QStringLiteral("hour"), &Units::hour},
        {QStringLiteral("inch"), &Units::inch},
        {QStringLiteral("joule"), &Units::joule},
        {QStringLiteral("julian_century"), &Units::julian_century},
        {QStringLiteral("julian_year"), &Units::julian_year},
        {QStringLiteral("karat"), &Units::karat},
        {QStringLiteral("katal"), &Units::katal},
        {QStringLiteral("kelvin"), &Units::kelvin},
        {QStringLiteral("kilo"), &Units::kilo},
        {QStringLiteral("kilogram"), &Units::kilogram},
        {QStringLiteral("kilometre_per_hour"), &Units::kilometre_per_hour},
        {QStringLiteral("kilowatt_hour"), &Units::kilowatt_hour},
        {QStringLiteral("knot"), &Units::knot},
        {QStringLiteral("lightminute"), &Units::lightminute},
        {QStringLiteral("lightsecond"), &Units::lightsecond},
        {QStringLiteral("lightyear"), &Units::lightyear},
        {QStringLiteral("litre"), &Units::litre},
        {QStringLiteral("long_ton"), &Units::long_ton},
        {QStringLiteral("lumen"), &Units::lumen},
        {QStringLiteral("lux"), &Units::lux},
        {QStringLiteral("mega"), &Units::mega},
        {QStringLiteral("metre"), &Units::metre},
        {QStringLiteral("micro"), &Units::micro},
        {QStringLiteral("microarcsecond"), &Units::microarcsecond},
        {QStringLiteral("mile"), &Units::mile},
        {QStringLiteral("mile_per_hour"), &Units::mile_per_hour},
        {QStringLiteral("milli"), &Units::milli},
        {QStringLiteral("milliarcsecond"), &Units::milliarcsecond},
        {QStringLiteral("millimetre_of_mercury"), &Units::millimetre_of_mercury},
        {QStringLiteral("minute"), &Units::minute},
        {QStringLiteral("mole"), &Units::mole},
        {QStringLiteral("nat"), &Units::nat},
        {QStringLiteral("nautical_mile"), &Units::nautical_mile},
        {QStringLiteral("newton"), &Units::newton},
        {QStringLiteral("ohm"), &Units::ohm},
        {QStringLiteral("ounce"), &Units::ounce},
        {QStringLiteral("parsec"), &Units::parsec},
        {QStringLiteral("pascal"), &Units::pascal},
        {QStringLiteral("peta"), &Units::peta},
        {QStringLiteral("pint_imp"), &Units::pint_imp},
        {QStringLiteral("pint_us"), &Units::pint_us},
        {QStringLiteral("pound"), &Units::pound},
        {QStringLiteral("pounds_per_sqinch"), &Units::pounds_per_sqinch},
        {QStringLiteral("quad"), &Units::quad},
        {QStringLiteral("quart_imp"), &Units::quart_imp},
        {QStringLiteral("quart_us"), &Units::quart_us},
        {QStringLiteral("radian"), &Units::radian},
        {QStringLiteral("revolution"), &Units::revolution},
        {QStringLiteral("revolution_per_minute"), &Units::revolution_per_minute},
        {QStringLiteral("rod"), &Units::rod},
        {QStringLiteral("second"), &Units::second},
        {QStringLiteral("short_ton"), &Units::short_ton},
        {QStringLiteral("sidereal_year"), &Units::sidereal_year},
        {QStringLiteral("siemens"), &Units::siemens},
        {QStringLiteral("sievert"), &Units::sievert},
        {QStringLiteral("speed_of_light"), &Units::speed_of_light},
        {QStringLiteral("square_foot"), &Units::square_foot},
        {QStringLiteral("square_inch"), &Units::square_inch},
        {QStringLiteral("square_kilometre"), &Units::square_kilometre},
        {QStringLiteral("square_metre"), &Units::square_metre},
        {QStringLiteral("square_mile"), &Units::square_mile},
        {QStringLiteral("square_millimetre"), &Units::square_millimetre},
        {QStringLiteral("square_yard"), &Units::square_yard},
        {QStringLiteral("steradian"), &Units::steradian},
        {QStringLiteral("stone"), &Units::stone},
        {QStringLiteral("tablespoon"), &Units::tablespoon},
        {QStringLiteral("tablespoon_au"), &Units::tablespoon_au},
        {QStringLiteral("tablespoon_imp"), &Units::tablespoon_imp},
        {QStringLiteral("tablespoon_us"), &Units::tablespoon_us},
        {QStringLiteral("teaspoon"), &Units::teaspoon},
        {QStringLiteral("teaspoon_imp"), &Units::teaspoon_imp},
        {QStringLiteral("teaspoon_us"), &Units::teaspoon_us},
        {QStringLiteral("tesla"), &Units::tesla},
        {QStringLiteral("tonne"), &Units::tonne},
        {QStringLiteral("torr"), &Units::torr},
        {QStringLiteral("tropical_year"), &Units::tropical_year},
        {QStringLiteral("turn"), &Units::turn},
        {QStringLiteral("volt"), &Units::volt},
        {QStringLiteral("watt"), &Units::watt},
        {QStringLiteral("weber"), &Units::weber},
        {QStringLiteral("week"), &Units::week},
        {QStringLiteral("yard"), &Units::yard},
        {QStringLiteral("hartree_energy_unit"), &Units::hartreeValue},
    };
    return map;
}

// "1:2 2:-2 3:1" or "-" as a dimension map.
Quantity::Dimension dimensionFromText(const QByteArray &text)
{
    // An empty map stands for "dimensionless", so "-" returns it unfilled.
    Quantity::Dimension d;
    if (text == "-")
        return d;
    // Keys are base-unit numbers and values are exponents: "1:2 2:-2 3:1" becomes {1: 2, 2: -2, 3:
    // 1}, that is metre squared, per second squared, times kilogram, an energy. Pairs are
    // separated by exactly one space; a doubled space would yield an empty pair and trip the
    // assertion.
    for (const QByteArray &pair : text.split(' ')) {
        const QList<QByteArray> parts = pair.split(':');
        Q_ASSERT(parts.size() == 2);
        // Exponents are read as whole numbers and stored over a denominator of 1, the form dims()
        // builds too, so both helpers give comparable maps.
        d.insert(parts.at(0).toInt(), Rational(parts.at(1).toInt(), 1));
    }
    return d;
}

// |got - expected| <= |expected| * 10^-digits (zero must be exact).
bool agrees(const RealNumber &got, const RealNumber &expected, int digits)
{
    // A NaN on either side counts as disagreement, so a figure that did not parse or a failed
    // calculation cannot pass as a match.
    if (got.isNan() || expected.isNan())
        return false;
    // The tolerance below is relative and would shrink to nothing for an expected zero, so that
    // case is decided separately. The row "-459.67 F" of the temperature tests takes this path.
    if (expected.isZero())
        return got.isZero();
    // The tolerance is put together as decimal text and parsed by RealNumber, so it does not pass
    // through a binary double on the way. The named array also keeps the characters alive while
    // constData() is read.
    const QByteArray tolerance = "1e-" + QByteArray::number(digits);
    // The bound is scaled by the expected value rather than dividing the difference by it. With
    // 273.15 expected to 78 digits, the result may be off by at most 2.7315e-76.
    return RealMath::abs(got - expected)
           <= RealMath::abs(expected) * RealNumber(tolerance.constData());
}

// Used for failure messages, not for comparing. It prints in scientific form with precision 30,
// while some checks ask for 78 digits, so a failing pair can look identical in the message.
QString text(const RealNumber &x)
{
    return RealMath::format(x, RealNumber::Format::Scientific() + RealNumber::Format::Precision(30), EngineContext());
}

// Shorthand for an expected dimension, given as pairs of base-unit number and whole exponent:
// dims({{5, 1}}) is a plain temperature.
Quantity::Dimension dims(std::initializer_list<std::pair<int, int>> pairs)
{
    Quantity::Dimension d;
    for (const auto &p : pairs)
        d.insert(p.first, Rational(p.second, 1));
    return d;
}

// Equality without tolerance, for figures that have a finite decimal form. Two NaNs count as
// unequal, so two failed results do not pass for the same value.
bool exactlyEqual(const RealNumber &a, const RealNumber &b)
{
    return !a.isNan() && !b.isNan() && (a - b).isZero();
}

} // namespace

// Qt Test runs the private slots, and a slot whose name ends in _data supplies the rows for the
// slot named without that ending, so the two must be renamed together. The class has no data
// members: what the tests have in common are the accessor table and the helpers above.
class UnitValuesTest : public QObject
{
    Q_OBJECT
private slots:
    // Every accessor is in the reference file and every row has an accessor.
    void referenceCoversEveryAccessor()
    {
        // Fields are separated by tabs because the dimension column itself contains spaces.
        ReferenceData::File file(QStringLiteral("unitvalues_reference.txt"), '\t');
        QVERIFY2(file.isOpen(), qPrintable(file.path()));
        // A set, so that an identifier listed twice counts once: 143 rows with one repeated would
        // give 142 and fail the count below.
        QSet<QString> seen;
        for (const ReferenceData::Row &row : file.rows())
            seen.insert(QString::fromUtf8(row.fields.at(0)));
        // The two counts and the loop work together. Once both sides have 143 distinct names and
        // each accessor's name occurs in the file, no row can be left over without an accessor. A
        // new unit therefore needs a row, an entry in accessors() and both numbers raised.
        QCOMPARE(seen.size(), 143);
        QCOMPARE(accessors().size(), 143);
        for (auto it = accessors().constBegin(); it != accessors().constEnd(); ++it)
            QVERIFY2(seen.contains(it.key()), qPrintable(it.key()));
    }

    // Turns each row of the reference file into a test row of its own, so one wrong unit fails
    // under its own name and the remaining units are still checked.
    void values_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QByteArray>("dimension");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("digits");
        ReferenceData::File file(QStringLiteral("unitvalues_reference.txt"), '\t');
        QVERIFY2(file.isOpen(), qPrintable(file.path()));
        for (const ReferenceData::Row &row : file.rows()) {
            // Checked before the fields are read by position: identifier, dimension, value, and
            // the number of digits to which the value has to agree.
            QVERIFY(row.fields.size() == 4);
            const QString id = QString::fromUtf8(row.fields.at(0));
            // The tag carries the line in the reference file, which leads straight from a failure
            // to its row.
            QTest::newRow(qPrintable(QStringLiteral("%1 (line %2)").arg(id).arg(row.line)))
                << id << row.fields.at(1) << row.fields.at(2) << row.fields.at(3).toInt();
        }
    }
    void values()
    {
        QFETCH(QString, identifier);
        QFETCH(QByteArray, dimension);
        QFETCH(QByteArray, value);
        QFETCH(int, digits);
        // For an unknown identifier value() returns a null function pointer, which the next check
        // catches before it would be called.
        const Accessor accessor = accessors().value(identifier);
        QVERIFY2(accessor, qPrintable(identifier));
        const Quantity q = accessor();
        // The error code is looked at first, so a failed computation is reported as such rather
        // than as a wrong number.
        QCOMPARE(q.error(), 0);
        const ComplexNumber v = q.numericValue();
        // The comparison below covers the real part alone, so the imaginary part has to be ruled
        // out here, exactly and without tolerance.
        QVERIFY(v.im.isZero());
        const RealNumber expected = RealTest::number("raw:" + value);
        // The tolerance comes from the row, so each unit is held to the precision its own
        // reference figure claims.
        QVERIFY2(agrees(v.re, expected, digits),
                 qPrintable(QStringLiteral("%1: got %2, expected %3 to %4 digits")
                                .arg(identifier, text(v.re), text(expected))
                                .arg(digits)));
        // Dimensions are compared exactly: a right number with a wrong exponent still fails.
        QCOMPARE(q.getDimension(), dimensionFromText(dimension));
    }

    // Figures the definitions give exactly, without any rounding.
    void exactValues_data()
    {
        // Qt Test stores a bare string literal as a QString, which suits this column. The value
        // column holds QByteArray, so its literals have to be wrapped, or the types would not
        // match.
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QByteArray>("value");
        // 4840 square yards of 0.9144 m squared: 4840 * 0.83612736 = 4046.8564224.
        QTest::newRow("acre") << "acre" << QByteArray("4046.8564224");
        QTest::newRow("mile") << "mile" << QByteArray("1609.344");
        // 550 foot-pounds per second: 550 * 0.3048 * 0.45359237 * 9.80665.
        QTest::newRow("horsepower") << "horsepower" << QByteArray("745.69987158227022");
        // Volumes are in cubic metres, so 0.00024 is 240 millilitres. The four cups differ: the US
        // one is a sixteenth of a gallon of 231 cubic inches, the imperial one a sixteenth of
        // 4.54609 litres, and the Japanese one 200 millilitres.
        QTest::newRow("cup") << "cup" << QByteArray("0.00024");
        QTest::newRow("cup_us") << "cup_us" << QByteArray("0.0002365882365");
        QTest::newRow("cup_imp") << "cup_imp" << QByteArray("0.000284130625");
        QTest::newRow("cup_jp") << "cup_jp" << QByteArray("0.0002");
        QTest::newRow("carat") << "carat" << QByteArray("0.0002");
        QTest::newRow("micro") << "micro" << QByteArray("0.000001");
        QTest::newRow("peta") << "peta" << QByteArray("1e15");
        QTest::newRow("centi") << "centi" << QByteArray("0.01");
        // The byte is the base unit for information here, as baseUnits() checks, which makes the
        // bit an eighth of one.
        QTest::newRow("bit") << "bit" << QByteArray("0.125");
        // 299792458 metres per second times a Julian year of 365.25 * 86400 = 31557600 seconds.
        QTest::newRow("lightyear") << "lightyear" << QByteArray("9460730472580800");
        QTest::newRow("electronvolt") << "electronvolt" << QByteArray("1.602176634e-19");
        // Mercury of 13595.1 kg per cubic metre, one millimetre high, under standard gravity:
        // 13.5951 * 9.80665.
        QTest::newRow("millimetre_of_mercury") << "millimetre_of_mercury"
                                               << QByteArray("133.322387415");
        QTest::newRow("kilowatt_hour") << "kilowatt_hour" << QByteArray("3600000");
        QTest::newRow("barrel_beer_us") << "barrel_beer_us" << QByteArray("0.119240471196");
    }
    void exactValues()
    {
        QFETCH(QString, identifier);
        QFETCH(QByteArray, value);
        // Each identifier in the rows has to be a key of accessors(), since the pointer is called
        // straight away.
        const Quantity q = accessors().value(identifier)();
        // No tolerance applies, so a row belongs here if its full value can be written out in
        // decimal. A unit such as the degree, which involves pi, belongs in the reference file
        // with a digit count instead.
        QVERIFY2(exactlyEqual(q.numericValue().re, RealNumber(value.constData())),
                 qPrintable(text(q.numericValue().re)));
    }

    // Units that share one definition have equal values; the torr and the
    // millimetre of mercury differ; angles are dimensionless.
    void sharedAndDistinctValues()
    {
        // Both are one per second. The dimension is compared as well, because equal numbers alone
        // would not tell a frequency from some other unit of value 1.
        QCOMPARE(Units::hertz().numericValue(), Units::becquerel().numericValue());
        QCOMPARE(Units::hertz().getDimension(), Units::becquerel().getDimension());
        QCOMPARE(Units::gray().numericValue(), Units::sievert().numericValue());
        QCOMPARE(Units::radian().numericValue(), Units::steradian().numericValue());
        QCOMPARE(Units::revolution().numericValue(), Units::turn().numericValue());
        // The torr is 101325/760 = 133.322368... pascal and the millimetre of mercury
        // 133.322387415, so they part only in the eighth significant digit. Defining one through
        // the other would be easy to miss without this check.
        QVERIFY(Units::torr().numericValue() != Units::millimetre_of_mercury().numericValue());
        QVERIFY(Units::radian().isDimensionless());
        QVERIFY(Units::degree().isDimensionless());
        // The karat is a proportion of gold, not to be confused with the carat, which is a mass of
        // 0.0002 kg.
        QVERIFY(Units::karat().isDimensionless());
    }

    // A second call computes nothing new and returns an equal value.
    void cacheReturnsEqualValues()
    {
        // Number, dimension and display name are compared separately, since a stored value that
        // lost one of them would still look right by the other two.
        const Quantity first = Units::acre();
        const Quantity again = Units::acre();
        QCOMPARE(first.numericValue(), again.numericValue());
        QCOMPARE(first.getDimension(), again.getDimension());
        QCOMPARE(first.unitName(), again.unitName());
    }

    // The rows of degree Celsius and Fahrenheit answer the kelvin; an unused
    // id the dimensionless 1.
    void valuesByUnitId()
    {
        const Quantity kelvin = Units::kelvin();
        QCOMPARE(kelvin.numericValue(), ComplexNumber(1));
        QCOMPARE(kelvin.getDimension(), dims({{5, 1}}));
        // Both scales have an offset, which a single factor cannot express. Their rows therefore
        // carry the kelvin's value, and the offset is left to the conversion functions tested in
        // temperatureConversions().
        for (int id : {23, 66}) {
            const Quantity q = Units::unitValue(id);
            QCOMPARE(q.numericValue(), kelvin.numericValue());
            QCOMPARE(q.getDimension(), kelvin.getDimension());
        }
        // 67 follows the Fahrenheit's 66 and has no unit. A neutral 1 comes back here, whereas
        // prefixableValue() answers 0 for the same id.
        const Quantity unused = Units::unitValue(67);
        QCOMPARE(unused.numericValue(), ComplexNumber(1));
        QVERIFY(unused.isDimensionless());
        QCOMPARE(Units::unitValue(13).numericValue(), ComplexNumber(1));
    }

    void baseUnits()
    {
        // These numbers are the keys used in dimensions, both in dims() and in the reference
        // file's text. Renumbering a base unit would change the meaning of all of them.
        QCOMPARE(Units::baseUnitIdentifier(1), QStringLiteral("metre"));
        QCOMPARE(Units::baseUnitIdentifier(2), QStringLiteral("second"));
        QCOMPARE(Units::baseUnitIdentifier(3), QStringLiteral("kilogram"));
        QCOMPARE(Units::baseUnitIdentifier(4), QStringLiteral("ampere"));
        QCOMPARE(Units::baseUnitIdentifier(5), QStringLiteral("kelvin"));
        QCOMPARE(Units::baseUnitIdentifier(6), QStringLiteral("mole"));
        QCOMPARE(Units::baseUnitIdentifier(7), QStringLiteral("candela"));
        // Numbers outside 1 to 7 give an empty name. That includes 8, although it is in use as the
        // byte's dimension, as the next checks show.
        QCOMPARE(Units::baseUnitIdentifier(8), QString());
        QCOMPARE(Units::baseUnitIdentifier(0), QString());

        QCOMPARE(Units::byte().getDimension(), dims({{8, 1}}));
        // The byte can still be reached by name, even though its number has no identifier.
        QCOMPARE(Units::baseUnitValue(QStringLiteral("byte")).getDimension(), dims({{8, 1}}));
        // An unknown name yields the neutral, dimensionless 1, just as an unused id does in
        // unitValue().
        const Quantity none = Units::baseUnitValue(QStringLiteral("no_such_unit"));
        QCOMPARE(none.numericValue(), ComplexNumber(1));
        QVERIFY(none.isDimensionless());
    }

    void prefixableUnits()
    {
        // Prefixes attach to the gram, not the kilogram. Its value is 0.001 because masses are
        // counted in kilograms, so kilo times gram gives 1000 * 0.001 = 1.
        QCOMPARE(Units::prefixableSymbol(3), QStringLiteral("g"));
        QVERIFY(exactlyEqual(Units::prefixableValue(3).re, RealNumber("0.001")));
        // The ids here are those of the unit records, a different numbering from the base units':
        // 2 is the metre here, while baseUnitIdentifier(2) is the second.
        QCOMPARE(Units::prefixableSymbol(2), QStringLiteral("m"));
        // The minute takes no prefixes, but its value is still there.
        QCOMPARE(Units::prefixableSymbol(38), QString());
        QCOMPARE(Units::prefixableValue(38), ComplexNumber(60));
        // An id without a unit has neither symbol nor value. The 0 tells it apart from a unit such
        // as the minute, which lacks a symbol but has a value.
        QCOMPARE(Units::prefixableSymbol(67), QString());
        QCOMPARE(Units::prefixableValue(67), ComplexNumber(0));
    }

    // The joule's value is shown in "joule" (unit value 1) and values scaled
    // from it keep that; the kelvin, metre and second carry no display unit.
    void displayUnitsOfValues()
    {
        // The last three have no display unit of their own: a calorie is shown as a number of
        // joules. The display unit's value must stay 1 for them too; if it were scaled along with
        // the number, each would be shown as 1 joule.
        for (const Quantity &q : {Units::joule(), Units::calorie(), Units::electronvolt(),
                                  Units::british_thermal_unit()}) {
            QVERIFY(q.hasUnit());
            QCOMPARE(q.unitName(), QStringLiteral("joule"));
            QCOMPARE(q.unit(), ComplexNumber(1));
        }
        // Three base units, for contrast: having a value of 1 does not by itself give a quantity a
        // display unit.
        for (const Quantity &q : {Units::kelvin(), Units::metre(), Units::second()})
            QVERIFY(!q.hasUnit());
    }

    // Computed anew on every call, shown in joule.
    void hartreeEnergy()
    {
        // Two separate calls, compared at the end, because this value is worked out each time and
        // both results have to come out the same.
        const Quantity a = Units::hartreeValue();
        const Quantity b = Units::hartreeValue();
        // Compared without tolerance, so adopting a newer published figure for the constant means
        // changing this literal as well as the reference row.
        QVERIFY(exactlyEqual(a.numericValue().re, RealNumber("4.3597447222060e-18")));
        // Metre squared, per second squared, times kilogram: the dimension of an energy, written
        // with the base-unit numbers.
        QCOMPARE(a.getDimension(), dims({{1, 2}, {2, -2}, {3, 1}}));
        QCOMPARE(a.unitName(), QStringLiteral("joule"));
        QCOMPARE(a.unit(), ComplexNumber(1));
        QCOMPARE(a.numericValue(), b.numericValue());
    }

    // The routine behind every definition: no record, a record naming another
    // accessor, and the joule rule.
    void commonDefinitionRoutine()
    {
        // A stand-alone definition with a recognisable result. Neither kilo, the Julian year nor
        // the joule is worth 5, so a 5 proves that the definition ran and another value that it
        // was passed over.
        const Units::UnitDefinition five = [] { return Quantity(5); };
        // No unit record has this identifier: the definition runs.
        QCOMPARE(Units::computeUnitValue(QStringLiteral("kilo"), &Units::kilo, five).numericValue(),
                 ComplexNumber(5));
        // The record "year_julian" names the Julian year's accessor: its value
        // comes back and the definition is not used.
        const Quantity year
            = Units::computeUnitValue(QStringLiteral("year_julian"), &Units::acre, five);
        // A Julian year is 31557600 seconds, so neither the 5 nor the value of the acre accessor
        // passed in could satisfy this.
        QCOMPARE(year.numericValue(), Units::julian_year().numericValue());
        // The joule rule gives the computed value its own display unit.
        const Quantity joule = Units::computeUnitValue(QStringLiteral("joule"), &Units::joule, five);
        // Here the accessor passed in is the joule's own, so the definition runs, unlike in the
        // Julian year's case.
        QCOMPARE(joule.numericValue(), ComplexNumber(5));
        QCOMPARE(joule.unitName(), QStringLiteral("joule"));
        // The display unit takes on the computed 5, not a fixed 1. Number over display unit is
        // then 5 / 5 = 1, so one joule is shown as 1 whatever its definition yields.
        QCOMPARE(joule.unit(), ComplexNumber(5));
    }

    void temperatureConversions_data()
    {
        // The number picks an entry of the function table in temperatureConversions(), so the two
        // orders have to stay in step. Arguments travel as text so that figures like 273.15 reach
        // RealNumber in decimal rather than rounded to a double.
        QTest::addColumn<int>("function");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("expected");
        // 0 Celsius to kelvin, 1 kelvin to Celsius, 2 Fahrenheit to kelvin,
        // 3 kelvin to Fahrenheit.
        QTest::newRow("0 C") << 0 << QByteArray("0") << QByteArray("273.15");
        QTest::newRow("100 C") << 0 << QByteArray("100") << QByteArray("373.15");
        QTest::newRow("0 K in C") << 1 << QByteArray("0") << QByteArray("-273.15");
        // (32 + 459.67) * 5 / 9 = 491.67 * 5 / 9 = 273.15. With the boiling point in the next row,
        // this fixes both the factor and the offset.
        QTest::newRow("32 F") << 2 << QByteArray("32") << QByteArray("273.15");
        QTest::newRow("212 F") << 2 << QByteArray("212") << QByteArray("373.15");
        // Absolute zero. The expected 0 makes agrees() demand an exact zero, so the offset has to
        // cancel without a remainder.
        QTest::newRow("-459.67 F") << 2 << QByteArray("-459.67") << QByteArray("0");
        // The point where both scales read the same: 419.67 * 5 / 9 = 233.15, and 233.15 - 273.15
        // = -40 in Celsius too.
        QTest::newRow("-40 F") << 2 << QByteArray("-40") << QByteArray("233.15");
        // The way back: 273.15 * 9 / 5 - 459.67 = 491.67 - 459.67 = 32. The last three rows
        // reverse Fahrenheit rows above, so a factor used the wrong way round shows up in one
        // direction or the other.
        QTest::newRow("273.15 K in F") << 3 << QByteArray("273.15") << QByteArray("32");
        QTest::newRow("0 K in F") << 3 << QByteArray("0") << QByteArray("-459.67");
        QTest::newRow("233.15 K in F") << 3 << QByteArray("233.15") << QByteArray("-40");
    }
    void temperatureConversions()
    {
        QFETCH(int, function);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, expected);
        // The order is the one the rows' function numbers refer to, and the index is used
        // unchecked, so rows may use 0 to 3.
        static const Units::AffineConversionFunction functions[4]
            = {&Units::celsiusToKelvin, &Units::kelvinToCelsius, &Units::fahrenheitToKelvin,
               &Units::kelvinToFahrenheit};
        const RealNumber got = functions[function](RealNumber(argument.constData()));
        // A tolerance is needed because 5/9 has no finite decimal form. At 78 digits it leaves
        // room for rounding in the last places and little else.
        QVERIFY2(agrees(got, RealNumber(expected.constData()), 78), qPrintable(text(got)));
    }

    void alternativeSymbols()
    {
        // The order counts in this comparison, not just the contents. The escaped characters are
        // the masculine ordinal sign and the ring above, two look-alikes of the degree sign; as
        // escapes they can be told apart in the source.
        QCOMPARE(Units::alternativeSymbols(23),
                 QList<QString>({QStringLiteral("\u00BAC"), QStringLiteral("oC"),
                                 QStringLiteral("degC"), QStringLiteral("Cel"),
                                 QStringLiteral("\u02DAC")}));
        // The same pattern in the same order as for Celsius, so the two lists are best changed
        // together.
        QCOMPARE(Units::alternativeSymbols(66),
                 QList<QString>({QStringLiteral("\u00BAF"), QStringLiteral("oF"),
                                 QStringLiteral("degF"), QStringLiteral("Fah"),
                                 QStringLiteral("\u02DAF")}));
        // Without alternatives the answer is an empty list, so callers can loop over it with no
        // special case.
        QVERIFY(Units::alternativeSymbols(42).isEmpty());
        QVERIFY(Units::alternativeSymbols(0).isEmpty());
    }
};

// Starts the tests without a GUI application, as nothing here opens a window. The .moc include
// after it supplies the meta-object code that Q_OBJECT requires for a class declared in a source
// file; the program would not link without it.
QUARK_TEST_GUILESS_MAIN(UnitValuesTest)
#include "tst_unitvalues.moc"
