/*
 * Checks the strings returned by Quantity::format() against exact expected text. Three of the
 * tests are table driven: a data function fills typed columns with quantities and expected
 * strings, and the test function of the same base name fetches one row at a time and compares.
 * Rows that need a unit are built by withUnit(), and each format call gets a fresh context from
 * textEngine(), so no test depends on another having run. The last test builds its quantities
 * inline, because it covers values that have a dimension but no display unit.
 */
#include "testhelper.h"

#include "complexmath.h"
#include "quantity.h"
#include "realmath.h"

// The text form of quantities: numbers with their display-unit suffix,
// parentheses around complex values with a unit, the degree sign without a
// space, affine temperatures in their own scale, the quantity's own format
// over the caller's, and lists and matrices in braces.
class TestQuantityText : public QObject
{
    Q_OBJECT

private slots:

    // Qt Test pairs these slots by name: X_data() runs first, then X() once for each row. Renaming
    // one of a pair without the other leaves the test without its rows.
    void scalars_data();
    void scalars();
    void ownFormatWins_data();
    void ownFormatWins();
    void arrays_data();
    void arrays();
    void displayUnitFoundWhenMissing();
};

// The QTest columns hold these types, so they must be known to the meta-type system. The macro has
// to stay at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(Quantity::Format)

namespace {

// The value is given in base units, not in the display unit; the formatter divides it by
// unitValue. With 1500 and a unit value of 1000 the text reads 1.5. An empty exponent list leaves
// the quantity dimensionless, which still allows a display unit.
Quantity withUnit(const ComplexNumber &value, const QList<QPair<int, Rational>> &exponents,
                  const ComplexNumber &unitValue, const QString &name)
{
    Quantity q(value);
    for (const auto &e : exponents)
        q.setDimensionExponent(e.first, e.second);
    q.setDisplayUnit(unitValue, name);
    return q;
}

const QList<QPair<int, Rational>> length = {{Quantity::Length, Rational(1)}};
const QList<QPair<int, Rational>> temperature = {{Quantity::Temperature, Rational(1)}};

// The engine context the texts are written under: the imaginary unit i.
EngineContext textEngine()
{
    EngineContext engine;
    engine.setImaginaryUnit(u'i');
    return engine;
}

} // namespace

void TestQuantityText::scalars_data()
{
    // The column names must match the QFETCH names in scalars(), and each row must stream its
    // values in this order and with these exact types.
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain 2.5") << Quantity(RealNumber("2.5")) << "2.5";
    QTest::newRow("plain -7") << Quantity(-7) << "-7";
    QTest::newRow("plain complex") << Quantity(ComplexNumber(1, 2)) << "1+2i";
    QTest::newRow("1500 m in km")
        << withUnit(1500, length, 1000, QStringLiteral("km")) << "1.5 km";
    QTest::newRow("3 m") << withUnit(3, length, 1, QStringLiteral("m")) << "3 m";
    // A purely imaginary value is a single term, so it takes no parentheses; the next row has two
    // terms and needs them so that the unit applies to the whole sum.
    QTest::newRow("2i m") << withUnit(ComplexNumber(0, 2), length, 1, QStringLiteral("m")) << "2i m";
    QTest::newRow("(1+2i) m") << withUnit(ComplexNumber(1, 2), length, 1, QStringLiteral("m"))
                              << "(1+2i) m";
    // Both parts are divided by the unit value: -1000/1000 = -1 and -2000/1000 = -2.
    QTest::newRow("(-1-2i) km")
        << withUnit(ComplexNumber(-1000, -2000), length, 1000, QStringLiteral("km")) << "(-1-2i) km";
    QTest::newRow("0 m") << withUnit(0, length, 1, QStringLiteral("m")) << "0 m";
    // The angle is stored in radians with no dimension: (pi/2) / (pi/180) = 90.
    QTest::newRow("90 degrees")
        << withUnit(ComplexNumber(RealMath::pi() / RealNumber(2)), {},
                    ComplexNumber(RealMath::pi() / RealNumber(180)), QStringLiteral("\u00B0"))
        << QStringLiteral("90\u00B0");
    // The unit value is 1, so division alone would leave 298.15. The expected 25 also needs the
    // scale's zero point taken off: 298.15 - 273.15 = 25.
    QTest::newRow("298.15 K in degrees Celsius")
        << withUnit(ComplexNumber(RealNumber("298.15")), temperature, 1, QStringLiteral("\u00B0C"))
        << QStringLiteral("25 \u00B0C");
    QTest::newRow("273.15 K in degrees Celsius")
        << withUnit(ComplexNumber(RealNumber("273.15")), temperature, 1, QStringLiteral("\u00B0C"))
        << QStringLiteral("0 \u00B0C");
    // 100 degrees Fahrenheit is (100 + 459.67) * 5/9 K = 55967/180 K.
    QTest::newRow("310.927... K in degrees Fahrenheit")
        << withUnit(ComplexNumber(RealNumber(55967) / RealNumber(180)), temperature, 1,
                    QStringLiteral("\u00B0F"))
        << QStringLiteral("100 \u00B0F");
    // NaN is put in parentheses before a unit although it is a single term.
    QTest::newRow("NaN with a unit")
        << withUnit(ComplexNumber::nan(4), length, 1, QStringLiteral("m")) << "(NaN) m";
    // Division by a zero unit value must come out as NaN text, with the unit name still shown.
    QTest::newRow("zero unit value")
        << withUnit(5, length, 0, QStringLiteral("m")) << "(NaN) m";
    // 0.25 / 0.01 = 25. A spelled-out name is separated by a space, unlike the bare degree sign
    // above.
    QTest::newRow("dimensionless with a unit")
        << withUnit(RealNumber("0.25"), {}, RealNumber("0.01"), QStringLiteral("percent"))
        << "25 percent";
}

void TestQuantityText::scalars()
{
    QFETCH(Quantity, quantity);
    QFETCH(QString, text);
    QCOMPARE(Quantity::format(quantity, Quantity::Format(), textEngine()), text);
}

void TestQuantityText::ownFormatWins_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<Quantity::Format>("own");
    QTest::addColumn<Quantity::Format>("caller");
    QTest::addColumn<QString>("text");

    // A default-constructed format sets no field, so whatever the other side sets takes effect.
    const Quantity::Format none;
    const Quantity::Format hex(RealNumber::Format::Hexadecimal());
    const Quantity::Format decimal(RealNumber::Format::Decimal());
    const Quantity::Format fixed(RealNumber::Format::Fixed());
    const Quantity::Format three(RealNumber::Format::Precision(3));
    const Quantity::Format fixedTwo(RealNumber::Format::Fixed() + RealNumber::Format::Precision(2));
    const Quantity third(RealNumber(1) / RealNumber(3));

    QTest::newRow("own hexadecimal over caller decimal") << Quantity(255) << hex << decimal << "0xFF";
    QTest::newRow("caller hexadecimal") << Quantity(255) << none << hex << "0xFF";
    // The formats merge field by field. The own format sets the notation but no precision, so the
    // caller's 3 digits fill the gap; in the next row both set a precision and the own 2 wins,
    // giving 0.33.
    QTest::newRow("own fixed, caller precision 3") << third << fixed << three << "0.333";
    QTest::newRow("own fixed 2 over caller precision 3") << third << fixedTwo << three << "0.33";
    // 2500 / 1000 = 2.5, which fixed notation with precision 2 pads to 2.50; the format applies to
    // the number after the unit conversion.
    QTest::newRow("with a unit")
        << withUnit(2500, length, 1000, QStringLiteral("km")) << fixedTwo << none << "2.50 km";
    Quantity::Format polar;
    polar.form = ComplexNumber::Format::FormCartesian;
    QTest::newRow("complex form cartesian")
        << Quantity(ComplexNumber(3, -4)) << polar << none << "3-4i";
}

void TestQuantityText::ownFormatWins()
{
    QFETCH(Quantity, quantity);
    QFETCH(Quantity::Format, own);
    QFETCH(Quantity::Format, caller);
    QFETCH(QString, text);

    // The own format travels inside the quantity while the caller's is passed as an argument. In
    // the sum own + caller used below, the left operand takes precedence where both set a field.
    quantity.setFormat(own);
    QCOMPARE(Quantity::format(quantity, caller, textEngine()), text);
    // Without a unit the text is exactly the complex formatter's.
    if (!quantity.hasUnit())
        QCOMPARE(Quantity::format(quantity, caller, textEngine()),
                 ComplexMath::format(quantity.numericValue(), own + caller, textEngine()));
}

void TestQuantityText::arrays_data()
{
    QTest::addColumn<Quantity>("array");
    QTest::addColumn<QString>("text");

    QTest::newRow("list") << Quantity::fromList({Quantity(1), Quantity(2), Quantity(3)})
                          << "{1; 2; 3}";
    QTest::newRow("2x2 matrix")
        << Quantity::fromRows({{Quantity(1), Quantity(2)}, {Quantity(3), Quantity(4)}})
        << "{{1; 2}; {3; 4}}";
    // A matrix keeps both brace levels even with a single element, which tells it apart from a
    // list.
    QTest::newRow("1x1 matrix") << Quantity::fromRows({{Quantity(7)}}) << "{{7}}";
    QTest::newRow("empty list") << Quantity::fromList({}) << "{}";
    // Without a unit, complex elements get no parentheses, and an imaginary part of one is written
    // with its digit, as 1i.
    QTest::newRow("complex elements")
        << Quantity::fromList({Quantity(ComplexNumber(1, -1)), Quantity(ComplexNumber(0, 2))})
        << "{1-1i; 2i}";
    // Each element is converted and suffixed by itself, so one matrix can mix lengths, a
    // temperature and a plain number.
    QTest::newRow("elements with their own units")
        << Quantity::fromRows({{withUnit(1500, length, 1000, QStringLiteral("km")), Quantity(2)},
                               {withUnit(ComplexNumber(1, 1), length, 1, QStringLiteral("m")),
                                withUnit(RealNumber("298.15"), temperature, 1, QStringLiteral("\u00B0C"))}})
        << QStringLiteral("{{1.5 km; 2}; {(1+1i) m; 25 \u00B0C}}");
    // The second 255 carries no format and must stay decimal, which shows that one element's
    // format does not carry over to its neighbour.
    Quantity hexElement(255);
    hexElement.setFormat(Quantity::Format(RealNumber::Format::Hexadecimal()));
    QTest::newRow("element's own format") << Quantity::fromList({hexElement, Quantity(255)})
                                          << "{0xFF; 255}";
}

void TestQuantityText::arrays()
{
    QFETCH(Quantity, array);
    QFETCH(QString, text);
    QCOMPARE(Quantity::format(array, Quantity::Format(), textEngine()), text);

    // The array's own format takes no part; the caller's reaches every
    // element that does not set the field itself.
    Quantity formatted = array;
    // Set on a copy, and the expected text stays the same. The row with 255 would show a leak
    // clearly, since its octal digits are 377.
    formatted.setFormat(Quantity::Format(RealNumber::Format::Octal()));
    QCOMPARE(Quantity::format(formatted, Quantity::Format(), textEngine()), text);
}

void TestQuantityText::displayUnitFoundWhenMissing()
{
    // A length without a display unit is shown in the unit the catalogue
    // chooses: 5 m under the metre's identifier, 5000 m in km.
    Quantity five(5);
    // Only the dimension is set, with no setDisplayUnit() call, so the formatter has to find a
    // unit itself.
    five.setDimensionExponent(Quantity::Length, Rational(1));
    QCOMPARE(Quantity::format(five, Quantity::Format(), textEngine()), QStringLiteral("5 metre"));
    Quantity fiveThousand(5000);
    fiveThousand.setDimensionExponent(Quantity::Length, Rational(1));
    QCOMPARE(Quantity::format(fiveThousand, Quantity::Format(), textEngine()), QStringLiteral("5 km"));
    // A display unit that is already set is kept.
    Quantity shown = fiveThousand;
    // With a unit value of 1 the number stays 5000, although the same quantity was shown in km
    // just above.
    shown.setDisplayUnit(ComplexNumber(1), QStringLiteral("m"));
    QCOMPARE(Quantity::format(shown, Quantity::Format(), textEngine()), QStringLiteral("5000 m"));
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after it
// for the test slots to be found.
QUARK_TEST_GUILESS_MAIN(TestQuantityText)
#include "tst_quantitytext.moc"
