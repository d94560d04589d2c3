// Display-unit choice: quantities of given value and dimension against the
// unit name they are shown in, in both unit-exponent styles, with the number
// then shown (checked by hand or with mpmath); the preferred-unit table; the
// magnitude classes and speed matches; composed names with angle terms, whose
// names read back through the unit registry to the unit value chosen; and the
// superscript and slash helpers of composed names.
#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "composedunitname.h"
#include "displayunit.h"
#include "enginecontext.h"
#include "quantity.h"
#include "rational.h"
#include "realmath.h"
#include "realnumber.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// "1:1 2:-1" (base-dimension id, then an integer or p/q exponent); "-" none.
Quantity::Dimension dimensionFromText(const QString &text)
{
    // A "-" gives an empty map, which the callers use for a dimensionless quantity; the rows write
    // it instead of an empty string so that the missing dimension is visible.
    Quantity::Dimension d;
    if (text == QLatin1String("-"))
        return d;
    for (const QString &pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(QLatin1Char(':'));
        // Each pair needs exactly one colon. Q_ASSERT checks this in debug builds only, and the
        // two at() calls below rely on it.
        Q_ASSERT(parts.size() == 2);
        // The exponent is parsed by Rational, so "1:1/2" stores one half exactly instead of a
        // rounded decimal.
        d.insert(parts.at(0).toInt(), Rational(parts.at(1)));
    }
    return d;
}

Quantity quantity(const QByteArray &value, const QString &dimension)
{
    Quantity q;
    // The search starts at index 1 so that a leading sign is not taken for the separator. For
    // "1+1i" plus is 1, the real part is left(1) = "1" and the imaginary part is mid(2, 1) = "1".
    // The real part must not contain a "+" of its own, as "1e+3" would, because the first one
    // found splits the text.
    const qsizetype plus = value.indexOf('+', 1);
    // The complex form is tested first, then the quotient. The quotient is divided in RealNumber,
    // which lets a row give values such as 1000/3600 = 0.2777... that have no finite decimal
    // spelling.
    if (value.endsWith('i') && plus > 0)
        q = Quantity(ComplexNumber(RealNumber(value.left(plus).constData()),
                                   RealNumber(value.mid(plus + 1, value.size() - plus - 2).constData())));
    else if (value.contains('/'))
        q = Quantity(RealNumber(value.left(value.indexOf('/')).constData())
                     / RealNumber(value.mid(value.indexOf('/') + 1).constData()));
    else
        q = Quantity(RealNumber(value.constData()));
    // Exponents are added once the number is in place, because each branch above assigns a whole
    // new Quantity. For "-" the loop does not run.
    const Quantity::Dimension d = dimensionFromText(dimension);
    for (auto it = d.constBegin(); it != d.constEnd(); ++it)
        q.setDimensionExponent(it.key(), it.value());
    return q;
}

// |got - expected| <= |expected| * 10^-digits.
bool near(const RealNumber &got, const RealNumber &expected, int digits = 30)
{
    // NaN on either side counts as a mismatch, so a failed calculation cannot pass as close to the
    // expected value.
    if (got.isNan() || expected.isNan())
        return false;
    // The tolerance is relative: with the default 30 digits and an expected 5, the allowed gap is
    // 5e-30. An expected value of zero leaves no gap at all, so only an exact zero would pass.
    const QByteArray tolerance = "1e-" + QByteArray::number(digits);
    return RealMath::abs(got - expected)
           <= RealMath::abs(expected) * RealNumber(tolerance.constData());
}

// Used for failure messages only. It prints with a precision of 25, fewer digits than near()
// compares, so two numbers reported as different can look the same in the output.
QString text(const RealNumber &x)
{
    return RealMath::format(x, RealNumber::Format::Scientific() + RealNumber::Format::Precision(25),
                            EngineContext());
}

// The engine context of a unit-exponent style and an angle mode.
EngineContext styled(char style, char mode = 'r')
{
    // Style and angle mode are the only settings changed; everything else stays as a default
    // EngineContext has it.
    EngineContext engine;
    engine.setUnitExponentStyle(style);
    engine.setAngleUnit(mode);
    return engine;
}

// Pieces for the expected names. Composed names join their factors with the middle dot, while
// names from the preferred-unit table, such as "ohm metre", use a space, so the two must not be
// swapped in a row.
const QString sup2 = QStringLiteral("\u00B2");
const QString supMinus1 = QStringLiteral("\u207B\u00B9");
const QString dot = QStringLiteral("\u00B7");

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", if there is one. The tests build their own quantities and engine contexts, so none
// depends on a quantity left behind by another.
class DisplayUnitTest : public QObject
{
    Q_OBJECT
private slots:
    // Value and dimension -> name in style 's', name in style 'f', and the
    // number then shown (empty: not checked).
    void chooses_data()
    {
        // Column names and types must match the QFETCH calls in chooses(). The dimension ids, as
        // the rows use them, are 1 length, 2 time, 3 mass, 4 current, 5 temperature, 6 amount of
        // substance, 7 luminous intensity and 8 information.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("dimension");
        QTest::addColumn<QString>("nameS");
        QTest::addColumn<QString>("nameF");
        QTest::addColumn<QByteArray>("shown");

        // Lengths: the plain metre when it fits, else the prefix or parsec
        // giving the smallest number in [1, 1000).
        QTest::newRow("5 m") << QByteArray("5") << "1:1" << "metre" << "metre" << QByteArray("5");
        QTest::newRow("5000 m") << QByteArray("5000") << "1:1" << "km" << "km" << QByteArray("5");
        QTest::newRow("0.005 m") << QByteArray("0.005") << "1:1" << "mm" << "mm" << QByteArray("5");
        // In exametres this length would read 300. One kiloparsec is about 3.0857e19 m, so kpc
        // reads 9.72, which is smaller and still at least 1.
        QTest::newRow("3e20 m") << QByteArray("3e20") << "1:1" << "kpc" << "kpc"
                                << QByteArray("9.722337868333095069713063149058871784256");
        // Masses go through the gram; zero never reads in [1, 1000).
        QTest::newRow("5 kg") << QByteArray("5") << "3:1" << "kg" << "kg" << QByteArray("5");
        QTest::newRow("0.5 kg") << QByteArray("0.5") << "3:1" << "g" << "g" << QByteArray("500");
        // The prefix applies to the gram: 5000 kg is 5e6 g, hence 5 Mg and not a prefixed
        // kilogram.
        QTest::newRow("5000 kg") << QByteArray("5000") << "3:1" << "Mg" << "Mg" << QByteArray("5");
        // With no prefix chosen, the name is the full "kilogram" instead of the symbol "kg" that 5
        // kg gets.
        QTest::newRow("0 kg") << QByteArray("0") << "3:1" << "kilogram" << "kilogram" << QByteArray();
        // A complex value falls back to the full name as zero does. The shown number stays empty
        // because chooses() divides real parts only and would ignore the imaginary one.
        QTest::newRow("(1+i) kg") << QByteArray("1+1i") << "3:1" << "kilogram" << "kilogram"
                                  << QByteArray();
        // Times: no positive prefixes on the second, no prefixes on minute or hour.
        QTest::newRow("0.5 s") << QByteArray("0.5") << "2:1" << "ms" << "ms" << QByteArray("500");
        // Stays in seconds although 5000 lies outside [1, 1000) and an hour would read about 1.39.
        QTest::newRow("5000 s") << QByteArray("5000") << "2:1" << "second" << "second"
                                << QByteArray("5000");
        // Volumes and areas.
        QTest::newRow("0.5 m3") << QByteArray("0.5") << "1:3" << "L" << "L" << QByteArray("500");
        // Two cubic metres are 2000 L, too large for the range, so the plain unit stays; the 0.5
        // above reads 500 L and fits.
        QTest::newRow("2 m3") << QByteArray("2") << "1:3" << "cubic_metre" << "cubic_metre"
                              << QByteArray("2");
        // Area has no entry in the preferred-unit table, as preferredUnitTable() checks, so the
        // name is composed from the base unit. Both styles agree because there is no negative
        // exponent to place.
        QTest::newRow("4 m2") << QByteArray("4") << "1:2" << "metre" + sup2 << "metre" + sup2
                              << QByteArray("4");
        // Energy: kJ beats ZeV (about 31.2) by its smaller number.
        QTest::newRow("5000 J") << QByteArray("5000") << "1:2 2:-2 3:1" << "kJ" << "kJ"
                                << QByteArray("5");
        QTest::newRow("5 J") << QByteArray("5") << "1:2 2:-2 3:1" << "joule" << "joule"
                             << QByteArray("5");
        // Temperatures never in degrees Celsius or Fahrenheit here.
        QTest::newRow("300 K") << QByteArray("300") << "5:1" << "kelvin" << "kelvin"
                               << QByteArray("300");
        QTest::newRow("5000 K") << QByteArray("5000") << "5:1" << "kK" << "kK" << QByteArray("5");
        QTest::newRow("0.005 K") << QByteArray("0.005") << "5:1" << "mK" << "mK" << QByteArray("5");
        // Information: bytes before bits, never binary prefixes.
        QTest::newRow("5 B") << QByteArray("5") << "8:1" << "B" << "B" << QByteArray("5");
        // The kilobyte is 1000 bytes here; with 1024 the number would be about 4.88.
        QTest::newRow("5000 B") << QByteArray("5000") << "8:1" << "kB" << "kB" << QByteArray("5");
        // Frequency: neither hertz nor becquerel.
        QTest::newRow("50 /s") << QByteArray("50") << "2:-1" << "second" + supMinus1
                               << "second" + supMinus1 << QByteArray("50");
        // Speeds: exactly one named speed unit, else composed.
        QTest::newRow("1 mph") << QByteArray("0.44704") << "1:1 2:-1" << "mile_per_hour"
                               << "mile_per_hour" << QByteArray("1");
        // Given as a quotient because the speed is a repeating decimal, 0.2777..., and the match
        // is meant for exactly one kilometre per hour.
        QTest::newRow("1 km/h") << QByteArray("1000/3600") << "1:1 2:-1" << "kilometre_per_hour"
                                << "kilometre_per_hour" << QByteArray("1");
        QTest::newRow("1 knot") << QByteArray("1852/3600") << "1:1 2:-1" << "knot" << "knot"
                                << QByteArray("1");
        // Ten matches no named speed, so the name is composed. This is the plainest case of the
        // two styles: 's' writes a negative exponent, 'f' a slash.
        QTest::newRow("10 m/s") << QByteArray("10") << "1:1 2:-1" << "metre" + dot + "second" + supMinus1
                                << "metre/second" << QByteArray("10");
        // Preferred composite names, rewritten in style 's' only.
        QTest::newRow("heat flux") << QByteArray("5") << "3:1 2:-3" << "watt metre\u207B\u00B2"
                                   << "watt/metre" + sup2 << QByteArray("5");
        // Gray and sievert share this dimension, but the table entry "joule/kilogram" wins. Style
        // 's' rewrites the slash and keeps the space between the terms, with no middle dot.
        QTest::newRow("specific energy") << QByteArray("5") << "1:2 2:-2" << "joule kilogram" + supMinus1
                                         << "joule/kilogram" << QByteArray("5");
        // An ohm is kg m² s⁻³ A⁻², and one more metre gives the exponent 3 on length. The table
        // name has no slash, so style 's' leaves it as it is.
        QTest::newRow("resistivity") << QByteArray("5") << "3:1 1:3 2:-3 4:-2" << "ohm metre"
                                     << "ohm metre" << QByteArray("5");
        // A volt is kg m² s⁻³ A⁻¹. Squared it has current exponent -2, and the extra ampere raises
        // that to the -1 of this row.
        QTest::newRow("volt2 ampere") << QByteArray("5") << "3:2 1:4 2:-6 4:-1"
                                      << "volt" + sup2 + " ampere" << "volt" + sup2 + " ampere"
                                      << QByteArray("5");
        // Composed names.
        QTest::newRow("momentum") << QByteArray("5") << "3:1 1:1 2:-1"
                                  << "kilogram" + dot + "metre" + dot + "second" + supMinus1
                                  << "kilogram" + dot + "metre/second" << QByteArray("5");
        // The whole dimension is the inverse of a named unit. With nothing to stand above a slash,
        // style 'f' keeps the negative exponent too.
        QTest::newRow("newton^-1") << QByteArray("5") << "3:-1 1:-1 2:2" << "newton" + supMinus1
                                   << "newton" + supMinus1 << QByteArray("5");
        QTest::newRow("newton^2") << QByteArray("5") << "3:2 1:2 2:-4" << "newton" + sup2
                                  << "newton" + sup2 << QByteArray("5");
        // Coulomb is s A and joule is kg m² s⁻², so their product has time exponent -1. The row
        // below has -2 instead and so takes the ampere in place of the coulomb.
        QTest::newRow("charge times energy") << QByteArray("5") << "3:1 1:2 2:-1 4:1"
                                             << "coulomb" + dot + "joule" << "coulomb" + dot + "joule"
                                             << QByteArray("5");
        QTest::newRow("energy times current") << QByteArray("5") << "3:1 1:2 2:-2 4:1"
                                              << "joule" + dot + "ampere" << "joule" + dot + "ampere"
                                              << QByteArray("5");
        QTest::newRow("power per kelvin") << QByteArray("5") << "3:1 1:2 2:-3 5:-1"
                                          << "watt" + dot + "kelvin" + supMinus1 << "watt/kelvin"
                                          << QByteArray("5");
        // The factors follow the base-dimension ids, so time (2) comes before information (8) in
        // style 's'. In style 'f' the positive factor moves in front of the slash.
        QTest::newRow("information rate") << QByteArray("5") << "8:1 2:-1"
                                          << "second" + supMinus1 + dot + "information"
                                          << "information/second" << QByteArray("5");
        // Fractional exponents have no superscript form here and are written with a caret and
        // parentheses in both styles.
        QTest::newRow("sqrt length") << QByteArray("5") << "1:1/2" << "metre^(1/2)" << "metre^(1/2)"
                                     << QByteArray("5");
        // Moving the factor below the slash flips its sign, so -1/2 becomes 1/2 in style 'f'. The
        // next row has no factor above the slash and therefore keeps -1/2.
        QTest::newRow("m s^-1/2") << QByteArray("5") << "1:1 2:-1/2"
                                  << "metre" + dot + "second^(-1/2)" << "metre/second^(1/2)"
                                  << QByteArray("5");
        QTest::newRow("s^-1/2") << QByteArray("5") << "2:-1/2" << "second^(-1/2)" << "second^(-1/2)"
                                << QByteArray("5");
        QTest::newRow("lumen second") << QByteArray("5") << "7:1 2:1" << "lumen" + dot + "second"
                                      << "lumen" + dot + "second" << QByteArray("5");
        // Two factors below the slash are put in parentheses, so that the kelvin is not read as
        // standing above it.
        QTest::newRow("m/(s K)") << QByteArray("5") << "1:1 2:-1 5:-1"
                                 << "metre" + dot + "second" + supMinus1 + dot + "kelvin" + supMinus1
                                 << "metre/(second" + dot + "kelvin)" << QByteArray("5");
        // The name is empty, yet chooses() still requires hasUnit() to be true and a unit value of
        // 1, since the number shown must remain 5.
        QTest::newRow("dimensionless") << QByteArray("5") << "-" << "" << "" << QByteArray("5");
    }
    void chooses()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, dimension);
        QFETCH(QString, nameS);
        QFETCH(QString, nameF);
        QFETCH(QByteArray, shown);
        // The quantity is rebuilt for each style, because a name left from the first pass could
        // steer the second. The styles differ in name only; the number shown must be the same in
        // both.
        for (char style : {'s', 'f'}) {
            const EngineContext engine = styled(style);
            Quantity q = quantity(value, dimension);
            // Choosing a unit may set only the name and the unit value. The copy lets the exact
            // comparison below catch a change to the stored number, such as 5000 m turned into 5.
            const ComplexNumber before = q.numericValue();
            Units::findDisplayUnit(q, engine);
            QVERIFY(q.hasUnit());
            QCOMPARE(q.unitName(), style == 's' ? nameS : nameF);
            QVERIFY(q.numericValue().re == before.re && q.numericValue().im == before.im);
            if (!shown.isEmpty()) {
                // The number a user sees is the stored value divided by the unit value: 5000 with
                // km, whose unit value is 1000, gives 5.
                const RealNumber number = q.numericValue().re / q.unit().re;
                QVERIFY2(near(number, RealNumber(shown.constData())), qPrintable(text(number)));
            }
        }
    }

    // The mile per hour is matched with its own unit value.
    void speedUnitValue()
    {
        Quantity q = quantity(QByteArray("0.44704"), QStringLiteral("1:1 2:-1"));
        Units::findDisplayUnit(q, EngineContext());
        QCOMPARE(q.unitName(), QStringLiteral("mile_per_hour"));
        // A mile is 1609.344 m, and 1609.344 / 3600 is 0.44704. With a unit value of 1 the name
        // would be right but the number shown would be 0.44704 instead of 1.
        QVERIFY(near(q.unit().re, RealNumber("0.44704")));
    }

    // A speed that carries a compound name keeps it, with its own value as the
    // unit value.
    void speedKeepsCompoundName()
    {
        Quantity q = quantity(QByteArray("10"), QStringLiteral("1:1 2:-1"));
        q.setDisplayUnit(ComplexNumber(RealNumber(1000) / RealNumber(3600)),
                         QStringLiteral("kilometre / hour"));
        Units::findDisplayUnit(q, EngineContext());
        QCOMPARE(q.unitName(), QStringLiteral("kilometre / hour"));
        QCOMPARE(q.unit(), ComplexNumber(10));
    }

    // An angle term of the current name is kept, sized in the angle mode; a
    // number that reads better with a prefix takes that first.
    void angleTermKept()
    {
        EngineContext engine = styled('s', 'r');
        Quantity q = quantity(QByteArray("5"), QStringLiteral("1:1"));
        // The unit value passed in is just 1; the angle term is taken from the name, and its size
        // must be worked out anew. In radian mode a degree is pi/180, which is the literal
        // expected below.
        q.setDisplayUnit(ComplexNumber(1), QStringLiteral("degree metre"));
        Units::findDisplayUnit(q, engine);
        QCOMPARE(q.unitName(), "deg" + dot + "metre");
        QVERIFY(near(q.unit().re, RealNumber("0.01745329251994329576923690768488612713443")));

        // Five thousand metres read better as 5 km, so the prefixed unit is taken and the degree
        // term no longer appears in the name.
        Quantity big = quantity(QByteArray("5000"), QStringLiteral("1:1"));
        big.setDisplayUnit(ComplexNumber(1), QStringLiteral("degree metre"));
        Units::findDisplayUnit(big, engine);
        QCOMPARE(big.unitName(), QStringLiteral("km"));

        // In degree mode one degree has size 1, so the unit value stays 1 even with the angle
        // term. The degree sign is accepted as a spelling, and the chosen name uses "deg".
        engine = styled('f', 'd');
        Quantity rate = quantity(QByteArray("5"), QStringLiteral("2:-1"));
        rate.setDisplayUnit(ComplexNumber(1), QStringLiteral("\u00B0 / s"));
        Units::findDisplayUnit(rate, engine);
        QCOMPARE(rate.unitName(), QStringLiteral("deg/second"));
        QCOMPARE(rate.unit(), ComplexNumber(1));
    }

    // Every angle kind names its term after its own unit, and that name read
    // back in the same angle mode has exactly the unit value that was chosen.
    void angleTermReadsBack_data()
    {
        // The first column is the spelling put into the current name, the second the spelling the
        // chosen name must use. They can differ, as "turn" becomes "tr".
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<QString>("term");
        QTest::newRow("radian") << "rad" << "radian";
        QTest::newRow("degree") << "deg" << "deg";
        QTest::newRow("gradian") << "gon" << "gon";
        QTest::newRow("turn") << "turn" << "tr";
        QTest::newRow("arcminute") << "arcmin" << "arcmin";
        QTest::newRow("arcsecond") << "arcsec" << "arcsec";
        QTest::newRow("milliarcsecond") << "mas" << "mas";
        // The micro sign goes in and a plain letter u comes out.
        QTest::newRow("microarcsecond") << "\u00B5as" << "uas";
    }
    void angleTermReadsBack()
    {
        QFETCH(QString, spelling);
        QFETCH(QString, term);
        // The size of an angle unit depends on the mode, so each kind is tried in all four; a
        // degree, for instance, is pi/180 in 'r' but 1 in 'd'.
        for (char mode : {'r', 'd', 'g', 't'}) {
            for (int exponent : {1, 2, -1}) {
                const EngineContext engine = styled('s', mode);
                Quantity q = quantity(QByteArray("5"), QStringLiteral("2:-1"));
                // For exponent 1 superscriptExponent() returns an empty string, so the bare
                // spelling is tested as well as the squared and inverse ones.
                const QString name = spelling + Units::superscriptExponent(Rational(exponent, 1));
                q.setDisplayUnit(ComplexNumber(1), name + QStringLiteral(" / second"));
                Units::findDisplayUnit(q, engine);
                const QString expected = term + Units::superscriptExponent(Rational(exponent, 1))
                                         + dot + "second" + supMinus1;
                QCOMPARE(q.unitName(), expected);
                Quantity readBack;
                // The term must be resolved with the same engine context, since another angle mode
                // would give it another size.
                QVERIFY(Units::resolveUnit(term, engine, &readBack));
                const RealNumber size = readBack.numericValue().re;
                // The exponent in the name applies to the size as well: a squared degree in radian
                // mode is (pi/180)², about 3.046e-4.
                const RealNumber value = RealMath::raise(size, exponent);
                // Both sides are calculated by the engine, so 75 digits can be asked for instead
                // of the 30 used against written literals.
                QVERIFY2(near(q.unit().re, value, 75),
                         qPrintable(QStringLiteral("%1 in mode %2: %3 against %4")
                                        .arg(q.unitName())
                                        .arg(QLatin1Char(mode))
                                        .arg(text(q.unit().re), text(value))));
            }
        }
    }

    // The coulomb-joule alternative keeps the angle term of the current name,
    // so that name and unit value still agree.
    void angleTermWithCoulombJoule()
    {
        const EngineContext engine = styled('s', 'r');
        Quantity q = quantity(QByteArray("5"), QStringLiteral("3:1 1:2 2:-1 4:1"));
        // The dimension is that of coulomb times joule, whose unit value is 1, so the whole
        // expected unit value comes from the degree. If the term were kept in the name but not in
        // the value, the two would disagree by that factor.
        q.setDisplayUnit(ComplexNumber(1), QStringLiteral("degree coulomb joule"));
        Units::findDisplayUnit(q, engine);
        QCOMPARE(q.unitName(), "deg" + dot + "coulomb" + dot + "joule");
        QVERIFY(near(q.unit().re, RealNumber("0.01745329251994329576923690768488612713443")));
    }

    // Values reached the way a user reaches them: unit values combined by the
    // quantity operators, the display unit removed, then chosen anew.
    void throughQuantityArithmetic_data()
    {
        // The build number selects a case of the switch in throughQuantityArithmetic(), so rows
        // and cases must be changed together.
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("nameS");
        QTest::addColumn<QString>("nameF");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("5000 m") << 0 << "km" << "km" << QByteArray("5");
        QTest::newRow("0.5 kg") << 1 << "g" << "g" << QByteArray("500");
        QTest::newRow("3e20 m") << 2 << "kpc" << "kpc"
                                << QByteArray("9.722337868333095069713063149058871784256");
        QTest::newRow("5000 J") << 3 << "kJ" << "kJ" << QByteArray("5");
        QTest::newRow("10 m/s") << 4 << "metre" + dot + "second" + supMinus1 << "metre/second"
                                << QByteArray("10");
        // The product of one coulomb and one joule has the value 1, and so has the chosen unit.
        QTest::newRow("C J") << 5 << "coulomb" + dot + "joule" << "coulomb" + dot + "joule"
                             << QByteArray("1");
        QTest::newRow("J A") << 6 << "joule" + dot + "ampere" << "joule" + dot + "ampere"
                             << QByteArray("1");
        // Only exactly one mile per hour is named so.
        QTest::newRow("60 mph") << 7 << "metre" + dot + "second" + supMinus1 << "metre/second"
                                << QByteArray("26.8224");
        // The speed comes from dividing a mile by an hour, not from a written 0.44704, so the
        // exact match must also hold for a calculated value. Sixty of them, 60 × 0.44704 = 26.8224
        // m/s, get a composed name.
        QTest::newRow("1 mph") << 8 << "mile_per_hour" << "mile_per_hour" << QByteArray("1");
        // Two cups are 480 mL. In litres that would be 0.48, below 1, so the millilitre is chosen.
        QTest::newRow("2 cups") << 9 << "mL" << "mL" << QByteArray("480");
    }
    void throughQuantityArithmetic()
    {
        QFETCH(int, build);
        QFETCH(QString, nameS);
        QFETCH(QString, nameF);
        QFETCH(QByteArray, shown);
        for (char style : {'s', 'f'}) {
            const EngineContext engine = styled(style);
            Quantity q;
            switch (build) {
            case 0: q = RealNumber(5000) * Units::metre(); break;
            case 1: q = RealNumber("0.5") * Units::kilogram(); break;
            case 2: q = RealNumber("3e20") * Units::metre(); break;
            case 3: q = RealNumber(5000) * Units::joule(); break;
            case 4: q = (RealNumber(10) * Units::metre()).dividedBy(Units::second(), engine); break;
            case 5: q = Units::coulomb().times(Units::joule(), engine); break;
            case 6: q = Units::joule().times(Units::ampere(), engine); break;
            case 7: q = RealNumber(60) * Units::mile_per_hour(); break;
            case 8: q = Units::mile().dividedBy(Units::hour(), engine); break;
            case 9: q = RealNumber(2) * Units::cup(); break;
            }
            // The operators report failure through error(), so it is checked before the name;
            // otherwise a failed step would show up as a puzzling wrong unit.
            QCOMPARE(q.error(), 0);
            // Names left by the operators could steer the choice, since angle terms and compound
            // speed names are carried over. Removing them makes the result depend on value and
            // dimension alone.
            q.stripUnits();
            Units::findDisplayUnit(q, engine);
            QCOMPARE(q.unitName(), style == 's' ? nameS : nameF);
            if (!shown.isEmpty()) {
                const RealNumber number = q.numericValue().re / q.unit().re;
                QVERIFY2(near(number, RealNumber(shown.constData())), qPrintable(text(number)));
            }
        }
    }

    // The independent sizes of two of the angle terms in radian mode.
    void angleTermSizes()
    {
        // The expected literal is pi/10800. angleTermReadsBack() compares the chosen value with
        // the registry's own size and would miss an error common to both; this fixed number would
        // not.
        const EngineContext engine = styled('s', 'r');
        Quantity q = quantity(QByteArray("5"), QStringLiteral("2:-1"));
        q.setDisplayUnit(ComplexNumber(1), QStringLiteral("arcmin / s"));
        Units::findDisplayUnit(q, engine);
        QCOMPARE(q.unitName(), "arcmin" + dot + "second" + supMinus1);
        QVERIFY(near(q.unit().re, RealNumber("0.0002908882086657215961539484614147687855738")));
    }

    void preferredUnitTable()
    {
        // The table is read after one unit choice has run, and the pointer is checked before it is
        // used; QVERIFY leaves the test when it is null.
        Quantity any = quantity(QByteArray("5"), QStringLiteral("1:1"));
        Units::findDisplayUnit(any, EngineContext());
        const Units::PreferredUnitTable *table = Units::preferredUnits();
        QVERIFY(table);
        // Adding or removing a table entry means changing this count too.
        QCOMPARE(table->size(), 41);
        const auto nameOf = [table](const QString &d) {
            return table->value(dimensionFromText(d)).name;
        };
        QCOMPARE(nameOf(QStringLiteral("7:1")), QStringLiteral("candela"));
        QCOMPARE(nameOf(QStringLiteral("1:3")), QStringLiteral("cubic_metre"));
        QCOMPARE(nameOf(QStringLiteral("2:1 4:1")), QStringLiteral("coulomb"));
        QCOMPARE(nameOf(QStringLiteral("6:1 2:-1")), QStringLiteral("katal"));
        // The table itself stores the slash form; the negative exponents of style 's' are made
        // from it when a name is chosen.
        QCOMPARE(nameOf(QStringLiteral("1:2 2:-2")), QStringLiteral("joule/kilogram"));
        QCOMPARE(nameOf(QStringLiteral("3:2 1:4 2:-6 4:-1")), "volt" + sup2 + " ampere");
        // The exponents add up from the name: the volt brings kg m² s⁻³ A⁻¹, and the kilogram,
        // metre² and second⁻⁴ raise that to mass 2, length 4 and time -7.
        QCOMPARE(nameOf(QStringLiteral("3:2 1:4 2:-7 4:-1")),
                 "kilogram metre" + sup2 + " volt second\u207B\u2074");
        // Area, inverse time and energy are left out of the table on purpose of the choice above:
        // chooses_data() expects a composed name for the first two and a prefixable joule for
        // energy.
        QVERIFY(!table->contains(dimensionFromText(QStringLiteral("1:2"))));
        QVERIFY(!table->contains(dimensionFromText(QStringLiteral("2:-1"))));
        QVERIFY(!table->contains(dimensionFromText(QStringLiteral("3:1 1:2 2:-2"))));
        // With a value of 1, a preferred unit changes the name but leaves the number as it is.
        for (const Units::PreferredUnit &entry : *table)
            QCOMPARE(entry.value.numericValue(), ComplexNumber(1));
        // A map holding a zero exponent is not a key until it is cleaned.
        Quantity::Dimension unclean = dimensionFromText(QStringLiteral("2:1"));
        unclean.insert(1, Rational(0, 1));
        QVERIFY(!table->contains(unclean));
    }

    void magnitudeClasses_data()
    {
        // Class 0 means a magnitude in [1, 1000), 1 means 1000 or more, 2 means below 1, and 3
        // means that no size can be given. The magnitude is the absolute value of value / unit.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<int>("sizeClass");
        QTest::addColumn<QByteArray>("magnitude");
        // The lower bound belongs to the range and the upper one does not: 5/5 = 1 is class 0,
        // while 5000/5 = 1000 is already class 1.
        QTest::newRow("exactly 1") << QByteArray("5") << QByteArray("5") << 0 << QByteArray("1");
        QTest::newRow("exactly 1000") << QByteArray("5000") << QByteArray("5") << 1 << QByteArray("1000");
        QTest::newRow("below 1") << QByteArray("-2") << QByteArray("4") << 2 << QByteArray("0.5");
        // The sign is dropped: 30 / -3 gives 10, not a number below 1.
        QTest::newRow("negative unit") << QByteArray("30") << QByteArray("-3") << 0 << QByteArray("10");
        // A zero unit gives class 3 with magnitude 0, so callers must look at the class before
        // using the magnitude.
        QTest::newRow("zero unit") << QByteArray("5") << QByteArray("0") << 3 << QByteArray("0");
    }
    void magnitudeClasses()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, unit);
        QFETCH(int, sizeClass);
        QFETCH(QByteArray, magnitude);
        const MagnitudeClass m
            = Units::magnitudeClass(RealNumber(value.constData()), ComplexNumber(RealNumber(unit.constData())));
        QCOMPARE(m.sizeClass, sizeClass);
        // The difference must be exactly zero; no tolerance is needed for these short quotients.
        QVERIFY((m.magnitude - RealNumber(magnitude.constData())).isZero());
        // A unit with an imaginary part has no place on the scale and lands in class 3, like the
        // zero unit.
        const MagnitudeClass complex
            = Units::magnitudeClass(RealNumber(5), ComplexNumber(RealNumber(1), RealNumber(1)));
        QCOMPARE(complex.sizeClass, 3);
    }

    void speedMatches()
    {
        QString name;
        // The 7 is a marker: after a failed match the name must still be empty and the value still
        // 7, so callers can keep their earlier contents.
        ComplexNumber value(7);
        Quantity tenMetres = quantity(QByteArray("10"), QStringLiteral("1:1 2:-1"));
        QVERIFY(!Units::matchSpeedUnit(tenMetres, &name, &value));
        QVERIFY(name.isEmpty());
        QCOMPARE(value, ComplexNumber(7));
        // No dimension is set here and the match still succeeds, so only the number decides. A
        // caller has to make sure that the quantity is a speed. The null pointer shows that an
        // output can be left out.
        Quantity knot = Quantity(RealNumber(1852) / RealNumber(3600));
        QVERIFY(Units::matchSpeedUnit(knot, &name, nullptr));
        QCOMPARE(name, QStringLiteral("knot"));
        // The real part alone is exactly one mile per hour, but the imaginary part rules the match
        // out.
        Quantity complexSpeed(ComplexNumber(RealNumber("0.44704"), RealNumber(1)));
        QVERIFY(!Units::matchSpeedUnit(complexSpeed, nullptr, nullptr));
    }

    // The twenty factor units in their order.
    void factorUnitOrder()
    {
        // The comparison covers order as well as content. Order matters where units share a
        // dimension: hertz stands before becquerel, and gray before sievert.
        const QStringList expected = {
            "tesla", "weber", "henry", "farad", "ohm", "siemens", "volt", "coulomb", "joule", "newton",
            "pascal", "watt", "hertz", "becquerel", "gray", "sievert", "katal", "lumen", "lux", "steradian"};
        QStringList names;
        for (const Units::PreferredUnit &unit : Units::factorUnits())
            names.append(unit.name);
        QCOMPARE(names, expected);
    }

    void kindAmbiguity()
    {
        // The check needs both a full unit name and its dimension. "Hertz" with a capital passes,
        // the symbols "kHz" and "Gy" do not, and gray fails when paired with inverse time.
        const Quantity::Dimension perSecond = dimensionFromText(QStringLiteral("2:-1"));
        const Quantity::Dimension dose = dimensionFromText(QStringLiteral("1:2 2:-2"));
        QVERIFY(Units::isKindAmbiguousUnit(QStringLiteral("Hertz"), perSecond));
        QVERIFY(Units::isKindAmbiguousUnit(QStringLiteral("becquerel"), perSecond));
        QVERIFY(!Units::isKindAmbiguousUnit(QStringLiteral("kHz"), perSecond));
        QVERIFY(Units::isKindAmbiguousUnit(QStringLiteral("sievert"), dose));
        QVERIFY(!Units::isKindAmbiguousUnit(QStringLiteral("gray"), perSecond));
        QVERIFY(!Units::isKindAmbiguousUnit(QStringLiteral("Gy"), dose));
    }

    void superscripts()
    {
        // An exponent of 1 is left out by superscriptExponent(), while superscriptInteger(1)
        // writes it. Digits need care because superscript 1, 2 and 3 lie outside the Unicode block
        // that holds 0 and 4 to 9; -35 mixes both.
        QCOMPARE(Units::superscriptExponent(Rational(2, 1)), sup2);
        QCOMPARE(Units::superscriptExponent(Rational(-1, 1)), supMinus1);
        QCOMPARE(Units::superscriptExponent(Rational(-12, 1)), QStringLiteral("\u207B\u00B9\u00B2"));
        QCOMPARE(Units::superscriptExponent(Rational(1, 1)), QString());
        QCOMPARE(Units::superscriptExponent(Rational(1, 2)), QStringLiteral("^(1/2)"));
        QCOMPARE(Units::superscriptExponent(Rational(-3, 2)), QStringLiteral("^(-3/2)"));
        QCOMPARE(Units::superscriptExponent(Rational(40, 1)), QStringLiteral("\u2074\u2070"));
        QCOMPARE(Units::superscriptInteger(1), QStringLiteral("\u00B9"));
        QCOMPARE(Units::superscriptInteger(0), QStringLiteral("\u2070"));
        QCOMPARE(Units::superscriptInteger(-35), QStringLiteral("\u207B\u00B3\u2075"));
    }

    void trailingExponents_data()
    {
        // The start column is the index where the exponent text begins, so "m²" gives 1. When no
        // exponent is found the value is 0 and the start is the length of the term, which leaves
        // the whole term as the name.
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("found");
        QTest::newRow("m2") << "m\u00B2" << 2 << 1 << true;
        QTest::newRow("s-1") << "s\u207B\u00B9" << -1 << 1 << true;
        QTest::newRow("s+12") << "s\u207A\u00B9\u00B2" << 12 << 1 << true;
        // In the caret form, spaces before and after the number are allowed, and the start is the
        // position of the caret itself.
        QTest::newRow("caret") << "m^ -3 " << -3 << 1 << true;
        QTest::newRow("plain") << "metre" << 0 << 5 << false;
        QTest::newRow("lone sign") << "m\u207B" << 0 << 2 << false;
        QTest::newRow("two signs") << "m\u207A\u207B\u00B9" << 0 << 4 << false;
        QTest::newRow("caret at end") << "m^" << 0 << 2 << false;
        QTest::newRow("caret text") << "m^x" << 0 << 3 << false;
        QTest::newRow("empty") << "" << 0 << 0 << false;
        // Eleven nines exceed the range of a 32-bit int, so the text counts as no exponent instead
        // of giving a wrapped number.
        QTest::newRow("too large") << "m\u2079\u2079\u2079\u2079\u2079\u2079\u2079\u2079\u2079\u2079\u2079"
                                   << 0 << 12 << false;
    }
    void trailingExponents()
    {
        QFETCH(QString, term);
        QFETCH(int, value);
        QFETCH(int, start);
        QFETCH(bool, found);
        // The starting values are deliberately wrong: no row expects -1, and true fails the rows
        // without an exponent, so an output left unwritten is noticed there.
        int gotStart = -1;
        bool gotFound = true;
        QCOMPARE(Units::trailingUnitExponent(term, &gotStart, &gotFound), value);
        QCOMPARE(gotStart, start);
        QCOMPARE(gotFound, found);
    }

    void slashToNegativeExponents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("watt/metre2") << "watt/metre\u00B2" << "watt metre\u207B\u00B2";
        QTest::newRow("joule/kelvin") << "joule/kelvin" << "joule kelvin\u207B\u00B9";
        QTest::newRow("joule/kilogram") << "joule/kilogram" << "joule kilogram\u207B\u00B9";
        // Parentheses go away and every term inside gets its own negated exponent; a term without
        // one counts as having exponent 1.
        QTest::newRow("parenthesised") << "a / (b c\u00B2)" << "a b\u207B\u00B9 c\u207B\u00B2";
        // Negating -1 gives 1, and here it is written out as a superscript instead of being
        // dropped.
        QTest::newRow("already negative") << "a/b\u207B\u00B9" << "a b\u00B9";
        // Everything after the first slash is negated once, so c ends below the line like b. The
        // caret exponent is turned into a superscript on the way.
        QTest::newRow("two slashes") << "a/b/c^2" << "a b\u207B\u00B9 c\u207B\u00B2";
        QTest::newRow("no slash") << "ohm metre" << "ohm metre";
        // With no term in front of the slash, the result starts directly with the negated term,
        // without a leading space or a 1.
        QTest::newRow("nothing above") << "/s" << "s\u207B\u00B9";
    }
    void slashToNegativeExponents()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Units::slashToNegativeExponents(name), expected);
    }
};

// The test class is defined in this source file, so the moc output for its Q_OBJECT has to be
// included here, after the class.
QUARK_TEST_GUILESS_MAIN(DisplayUnitTest)
#include "tst_displayunit.moc"
