// Quantity to text for result lines: notation and complex-form letters,
// rational display, scientific units, sexagesimal texts, the radix of the
// number-format style, the unit tail and typographic signs; and the exact
// forms of values.
#include "testhelper.h"

#include "contexttestsupport.h"
#include "numberformatting.h"
#include "quantity.h"
#include "quantityformatting.h"
#include "realmath.h"
#include "settings.h"
#include "units.h"

// QTest::addColumn and QFETCH carry column values in a QVariant, which needs both types
// registered. The declarations stand at global scope, ahead of the first addColumn that uses them.
Q_DECLARE_METATYPE(Quantity)
Q_DECLARE_METATYPE(RealNumber)

namespace {

// The typographic minus that result texts carry. Expected texts are built with it directly or
// through minus().
const QChar kMinus(0x2212);

// Restores every setting these tests change.
struct SettingsGuard {
    // Members initialise in declaration order, so s has to come before saved, which copies the
    // whole settings object through it. Create the guard before the first change in a test, or the
    // changed state is what gets restored.
    Settings *s = Settings::instance();
    Settings saved = *s;
    // Restoring in the destructor matters because a failing QCOMPARE or QVERIFY returns from the
    // test at once. The next test still starts from the old settings.
    ~SettingsGuard()
    {
        *s = saved;
        // Copying the fields back is paired with this call, just as the tests call it after each
        // change of numberFormatStyle. Without it the radix of the last tested style could stay in
        // force.
        s->applyNumberFormatStyle();
    }
};

// Goes through the text constructor, so a decimal such as 0.1 never passes through a binary
// double. The result has no dimension, display unit or format of its own.
Quantity number(const char *text)
{
    return Quantity(RealNumber(text));
}

// A value in base units with one base dimension and a display unit.
Quantity withUnit(const char *value, int dimension, const char *unitValue, const QString &unitName)
{
    // The value is given in base units and is not scaled by the display unit. The formatter does
    // that division: withUnit("5000", Length, "1000", "km") is 5000 m and shows as 5[km].
    Quantity q = number(value);
    q.setDimensionExponent(dimension, Rational(1, 1));
    q.setDisplayUnit(ComplexNumber(RealNumber(unitValue)), unitName);
    return q;
}

// Replaces each hyphen-minus, so a leading sign and the sign of an exponent are both converted.
// Use it only for expected texts in which no plain hyphen should remain.
QString minus(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('-'), kMinus);
    return t;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data is run first
// and supplies the rows for the slot of the same name without that ending.
class QuantityFormattingTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots and fixes the dot as radix, so the expected texts do not
    // depend on the locale of the machine.
    void initTestCase()
    {
        Settings::setRadixCharacter('.');
    }

    void rational_data()
    {
        QTest::addColumn<Quantity>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0.75") << number("0.75") << "3 / 4";
        QTest::newRow("-0.75") << number("-0.75") << minus("-3 / 4");
        QTest::newRow("2") << number("2") << "2";
        // Nothing in the Quantity records that it came from pi. The formatter has to find the form
        // from the digits alone, here and in the sqrt(3) row.
        QTest::newRow("pi/2") << Quantity(RealMath::pi() / RealNumber(2)) << "pi / 2";
        QTest::newRow("0.5") << number("0.5") << "1 / 2";
        QTest::newRow("sqrt(3)/2") << Quantity(RealMath::sqrt(RealNumber(3)) / RealNumber(2)) << "sqrt(3) / 2";
        QTest::newRow("7/8") << number("0.875") << "7 / 8";
        // One third has no finite decimal form, so the stored value is already rounded. The search
        // for a fraction must accept a value that is very close to it.
        QTest::newRow("1/3") << Quantity(RealNumber(1) / RealNumber(3)) << "1 / 3";
        // A temperature is held in kelvin; its fraction is the one on the
        // scale it is shown in (exact: 293.15 K = 68 °F, 0 K = -5463/20 °C).
        QTest::newRow("kelvin in Fahrenheit")
            << withUnit("293.15", Quantity::Temperature, "1", QStringLiteral(u"\u00B0F")) << QStringLiteral(u"68[\u00B0F]");
        // This row, the Fahrenheit row and the kelvin row all use a display unit value of 1, so
        // only the unit name tells the scales apart. The same 293.15 gives 68 under °F but 5863 /
        // 20 under K, where no offset applies.
        QTest::newRow("kelvin in Celsius") << withUnit("0", Quantity::Temperature, "1", QStringLiteral(u"\u00B0C"))
                                           << minus(QStringLiteral(u"-5463 / 20[\u00B0C]"));
        QTest::newRow("kelvin stays") << withUnit("293.15", Quantity::Temperature, "1", QStringLiteral("K"))
                                      << QStringLiteral("5863 / 20[K]");
    }

    void rational()
    {
        QFETCH(Quantity, value);
        QFETCH(QString, expected);
        SettingsGuard guard;
        // The first 'r' is the notation letter for rationals, while the second is the complex form
        // letter, which complexWithUnit_data calls cartesian. Precision -1 leaves the number of
        // digits to the formatter.
        QCOMPARE(NumberFormatting::formatQuantityAs(value, 'r', -1, true, 'r', settingsNow()), expected);
    }

    void ownFormatWins()
    {
        SettingsGuard guard;
        // A value whose own format is hexadecimal ignores the letter r.
        Quantity hex = number("255");
        hex.setFormat(Quantity::Format(RealNumber::Format::Hexadecimal()));
        // Only the digits are looked for here. The "own base" row of ownFormat_data pins down the
        // full text, 0xFF.
        QVERIFY(NumberFormatting::formatQuantityAs(hex, 'r', -1, true, 'r', settingsNow()).contains(QLatin1String("FF")));
        // A value marked rational prints as a rational under any letter.
        Quantity marked = number("0.75");
        marked.setFormat(Quantity::Format(RealNumber::Format::Precision(RealNumber::Format::PrecisionRational)));
        QCOMPARE(NumberFormatting::formatQuantityAs(marked, 'g', -1, true, 'r', settingsNow()), QStringLiteral("3 / 4"));
        // Notation 'f' with precision 5 would ask for a decimal text of 0.75. The rational mark on
        // the value overrides both arguments.
        QCOMPARE(NumberFormatting::formatQuantityAs(marked, 'f', 5, true, 'r', settingsNow()), QStringLiteral("3 / 4"));
        // The value's own precision wins over the argument.
        Quantity precise = number("2.123456");
        precise.setFormat(Quantity::Format(RealNumber::Format::Precision(2)));
        QCOMPARE(NumberFormatting::formatQuantityAs(precise, 'f', 5, true, 'r', settingsNow()), QStringLiteral("2.12"));
        // The control case: with no format on the value, the argument 3 decides and 2.123456 is
        // cut to 2.123.
        QCOMPARE(NumberFormatting::formatQuantityAs(number("2.123456"), 'f', 3, true, 'r', settingsNow()), QStringLiteral("2.123"));
    }

    void sexagesimal_data()
    {
        // sexagesimal() copies this letter into the angleMode setting, which says in what unit a
        // plain number is to be read as an angle.
        QTest::addColumn<char>("angleMode");
        QTest::addColumn<Quantity>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.5 degrees") << 'd' << number("1.5") << QString::fromUtf8("1°30′00″");
        QTest::newRow("-1.5 degrees") << 'd' << number("-1.5") << QString(kMinus) + QString::fromUtf8("1°30′00″");
        // The fraction is split twice: 0.5125 × 60 = 30.75 minutes, then 0.75 × 60 = 45 seconds.
        QTest::newRow("12.5125 degrees") << 'd' << number("12.5125") << QString::fromUtf8("12°30′45″");
        // 400 gradians and 1 turn both make 360 degrees, so 100 gradians and 0.25 turns must give
        // the same text.
        QTest::newRow("gradians") << 'g' << number("100") << QString::fromUtf8("90°00′00″");
        QTest::newRow("turns") << 't' << number("0.25") << QString::fromUtf8("90°00′00″");
        // The time dimension selects hours, minutes and seconds: 3725 = 1 × 3600 + 2 × 60 + 5.
        // Minutes and seconds are padded to two digits and the hours are not.
        QTest::newRow("3725 s") << 'r' << withUnit("3725", Quantity::Time, "1", QStringLiteral("s")) << "1:02:05";
        // Fields in range and adding up to the value however large it is
        // (exact fractions: 1e71 + 12.9456789 degrees is 1e71 + 12 degrees,
        // 56 minutes and 44.44404 seconds; 1e71 + 12.9456789 s is
        // 27…7 h 46 min 52.9456789 s).
        const Quantity large(RealNumber("1e71") + RealNumber("12.9456789"));
        // The integer part of 1e71 + 12 written out: a 1, 69 zeros and 12, which makes 72 digits.
        const QString largeDegrees = QStringLiteral("1") + QString(69, QLatin1Char('0')) + QStringLiteral("12");
        QTest::newRow("large degrees") << 'd' << large << largeDegrees + QString::fromUtf8("°56′44.44404″");
        QTest::newRow("large negative degrees")
            << 'd' << Quantity(-large.numericValue()) << QString(kMinus) + largeDegrees + QString::fromUtf8("°56′44.44404″");
        Quantity largeTime = large;
        largeTime.setDimensionExponent(Quantity::Time, Rational(1, 1));
        largeTime.setDisplayUnit(ComplexNumber(RealNumber(1)), QStringLiteral("s"));
        // 1e71 leaves a remainder of 2800 when divided by 3600. With the added 12.9456789 that is
        // 2812.9456789 s, or 46 minutes and 52.9456789 seconds, so any digit lost in the division
        // by 3600 would show in the last fields.
        QTest::newRow("large time") << 'r' << largeTime
                                    << QStringLiteral("2") + QString(67, QLatin1Char('7')) + QStringLiteral(":46:52.9456789");
        QTest::newRow("half a degree past 1e74")
            << 'd' << Quantity(RealNumber("1e74") + RealNumber("0.5"))
            << QStringLiteral("1") + QString(74, QLatin1Char('0')) + QString::fromUtf8("°30′00″");
        // Beyond the digits the engine writes out the degrees or hours stand
        // in its digits and the minutes and seconds are zero to them.
        QTest::newRow("1e100 degrees") << 'd' << number("1e100") << QString::fromUtf8("1e100°00′00″");
        // 3.6e78 s divided by 3600 is 1e75 hours.
        QTest::newRow("1e75 hours") << 'r' << withUnit("3.6e78", Quantity::Time, "1", QStringLiteral("s")) << "1e75:00:00";
        // A complex value has no degrees, minutes and seconds.
        QTest::newRow("complex angle") << 'd' << Quantity(ComplexNumber(RealNumber(1), RealNumber(2))) << "1+2i";
    }

    void sexagesimal()
    {
        QFETCH(char, angleMode);
        QFETCH(Quantity, value);
        QFETCH(QString, expected);
        SettingsGuard guard;
        // Must be set before settingsNow() is called below, since the formatter gets its settings
        // through that argument.
        Settings::instance()->angleMode = angleMode;
        QCOMPARE(NumberFormatting::formatQuantityAs(value, 's', -1, true, 'r', settingsNow()), expected);
    }

    void sexagesimalInRadians()
    {
        SettingsGuard guard;
        Settings::instance()->angleMode = 'r';
        // 0.5 rad = 28.64788975654116…° = 28°38′52.40312…″ (hand-checked with 180/pi).
        const QString text = NumberFormatting::formatQuantityAs(number("0.5"), 's', -1, true, 'r', settingsNow());
        // Only the hand-checked digits are compared, because the seconds go on with further
        // decimals at automatic precision. The next check makes sure that the text still closes
        // with the double prime.
        QVERIFY2(text.startsWith(QString::fromUtf8("28°38′52.403")), qPrintable(text));
        QVERIFY(text.endsWith(QChar(0x2033)));
        // A length stays plain fixed notation.
        const QString length = NumberFormatting::formatQuantityAs(withUnit("3725", Quantity::Length, "1", QStringLiteral("m")), 's', -1, true, 'r', settingsNow());
        // The number 3725 is the one that reads 1:02:05 as a time. With a length dimension it must
        // not be split into fields.
        QVERIFY2(length.startsWith(QLatin1String("3725")), qPrintable(length));
    }

    void radixAndSigns()
    {
        SettingsGuard guard;
        Settings::instance()->numberFormatStyle = Settings::PlainComma;
        // Setting the field alone is not enough; the style takes effect through this call, so the
        // two lines belong together in every style change here.
        Settings::instance()->applyNumberFormatStyle();
        QCOMPARE(NumberFormatting::formatQuantityAs(number("1234.5"), 'g', -1, true, 'r', settingsNow()), QStringLiteral("1234,5"));
        Settings::instance()->angleMode = 'd';
        // 0.50025 × 60 = 30.015 minutes and 0.015 × 60 = 0.9 seconds. Precision 1 counts the
        // decimals of the seconds, and the radix inside them follows the style as well.
        QCOMPARE(NumberFormatting::formatQuantityAs(number("1.50025"), 's', 1, true, 'r', settingsNow()),
                 QString::fromUtf8("1°30′00,9″"));
        // Every hyphen-minus, the exponent's included, becomes U+2212.
        Settings::instance()->numberFormatStyle = Settings::PlainDot;
        Settings::instance()->applyNumberFormatStyle();
        const QString small = NumberFormatting::formatQuantityAs(number("-0.001"), 'e', -1, true, 'r', settingsNow());
        // -0.001 is -1e-3 in scientific notation, hence exactly two signs: one for the number and
        // one for the exponent.
        QVERIFY2(!small.contains(QLatin1Char('-')) && small.count(kMinus) == 2, qPrintable(small));
        // A list keeps its braces and gets the radix and minus rules.
        Settings::instance()->numberFormatStyle = Settings::PlainComma;
        Settings::instance()->applyNumberFormatStyle();
        // The elements have no unit, so a square bracket in the text could come only from a wrong
        // matrix style or a stray unit tail.
        const Quantity list = Quantity::fromList({number("1.5"), number("-2")});
        const QString listText = NumberFormatting::formatQuantityAs(list, 'g', -1, true, 'r', settingsNow());
        QVERIFY2(listText.startsWith(QLatin1Char('{')) && listText.contains(QLatin1String("1,5"))
                     && listText.contains(kMinus) && !listText.contains(QLatin1Char('[')),
                 qPrintable(listText));
    }

    void trimFollowsSetting()
    {
        SettingsGuard guard;
        Quantity trimmed = number("2.5");
        Quantity::Format f(RealNumber::Format::Fixed());
        // The value asks for trimming while the setting is off. The expected 2.500 shows that the
        // setting decides; the second check trims a value that never asked for it.
        f.trim = true;
        trimmed.setFormat(f);
        Settings::instance()->removeTrailingZeroes = false;
        QCOMPARE(NumberFormatting::formatQuantityAs(trimmed, 'f', 3, true, 'r', settingsNow()), QStringLiteral("2.500"));
        Settings::instance()->removeTrailingZeroes = true;
        QCOMPARE(NumberFormatting::formatQuantityAs(number("2.5"), 'f', 3, true, 'r', settingsNow()), QStringLiteral("2.5"));
    }

    // The value's own format fills what it sets; the trim flag always comes
    // from the setting. Expected texts by hand (rounding half away from zero).
    void ownFormat_data()
    {
        QTest::addColumn<Quantity>("value");
        QTest::addColumn<char>("notation");
        QTest::addColumn<int>("precision");
        QTest::addColumn<bool>("trimSetting");
        QTest::addColumn<QString>("expected");
        Quantity::Format fixedTrim(RealNumber::Format::Fixed());
        fixedTrim.trim = true;
        // Builds a number that carries its own format, so that a row can set that format against
        // the notation and precision arguments.
        const auto with = [](const char *text, const Quantity::Format &format) {
            Quantity q = number(text);
            q.setFormat(format);
            return q;
        };
        using RF = RealNumber::Format;
        QTest::newRow("no own format") << number("2.5") << 'f' << 3 << false << "2.500";
        QTest::newRow("no own format, trimmed") << number("2.5") << 'f' << 3 << true << "2.5";
        // The own Fixed mode replaces 'g', but its precision is unset, so the argument 3 still
        // fills that field.
        QTest::newRow("own fixed and trim") << with("2.5", fixedTrim) << 'g' << 3 << false << "2.500";
        QTest::newRow("own fixed and trim, trimmed") << with("2.5", fixedTrim) << 'g' << 3 << true << "2.5";
        // 2.125 lies exactly between 2.12 and 2.13. Rounding half to even would give 2.12, so the
        // row tells the two rules apart; the negative row does the same on the other side of zero.
        QTest::newRow("own precision") << with("2.125", Quantity::Format(RF::Precision(2))) << 'f' << 5 << false
                                       << "2.13";
        QTest::newRow("own precision, negative") << with("-2.125", Quantity::Format(RF::Precision(2))) << 'f' << 5
                                                 << false << minus("-2.13");
        QTest::newRow("own base") << with("255", Quantity::Format(RF::Hexadecimal())) << 'g' << -1 << false
                                  << "0xFF";
        QTest::newRow("own scientific") << with("0.001", Quantity::Format(RF::Scientific())) << 'g' << -1 << false
                                        << minus("1e-3");
        // 1234.5 is 1.2345e3, and precision 2 counts the decimals of the mantissa, which gives
        // 1.23e3.
        QTest::newRow("scientific notation") << number("1234.5") << 'e' << 2 << false << "1.23e3";
        QTest::newRow("automatic precision") << number("-0.125") << 'g' << -1 << false << minus("-0.125");
    }

    void ownFormat()
    {
        QFETCH(Quantity, value);
        QFETCH(char, notation);
        QFETCH(int, precision);
        QFETCH(bool, trimSetting);
        QFETCH(QString, expected);
        SettingsGuard guard;
        Settings::instance()->removeTrailingZeroes = trimSetting;
        QCOMPARE(NumberFormatting::formatQuantityAs(value, notation, precision, true, 'r', settingsNow()), expected);
    }

    void unitTail()
    {
        SettingsGuard guard;
        // 5000 m over a unit value of 1000 gives the 5 in front of the tail.
        const Quantity km = withUnit("5000", Quantity::Length, "1000", QStringLiteral("km"));
        QCOMPARE(NumberFormatting::formatQuantityAs(km, 'g', -1, true, 'r', settingsNow()), QStringLiteral("5[km]"));
        // Scientific notation shows the unit the prefixes attach to.
        const QString sci = NumberFormatting::formatQuantityAs(km, 'e', -1, true, 'r', settingsNow());
        // With 'e' the exponent takes over the role of the prefix: 5000 m shows as 5e3[m] and not
        // as 5[km].
        QVERIFY2(sci.endsWith(QLatin1String("[m]")) && sci.startsWith(QLatin1String("5")) && sci.contains(QLatin1String("e3")),
                 qPrintable(sci));
        // A milligram value shows grams; the kilogram itself takes no
        // prefixes, so a kilogram display unit stays as it is.
        const Quantity mg = withUnit("5e-6", Quantity::Mass, "1e-6", QStringLiteral("mg"));
        const QString grams = NumberFormatting::formatQuantityAs(mg, 'e', -1, true, 'r', settingsNow());
        QVERIFY2(grams.endsWith(QLatin1String("[g]")) && grams.contains(QString(kMinus) + QLatin1String("3")),
                 qPrintable(grams));
        const Quantity kg = withUnit("2", Quantity::Mass, "1", QStringLiteral("kg"));
        const QString kilograms = NumberFormatting::formatQuantityAs(kg, 'e', -1, true, 'r', settingsNow());
        QVERIFY2(kilograms.endsWith(QLatin1String("[kg]")), qPrintable(kilograms));
        // A rational with a unit brackets the unit name directly.
        const Quantity half = withUnit("500", Quantity::Length, "1000", QStringLiteral("km"));
        QCOMPARE(NumberFormatting::formatQuantityAs(half, 'r', -1, true, 'r', settingsNow()), QStringLiteral("1 / 2[km]"));
    }

    void complexWithUnit_data()
    {
        // The complex form letters, passed as the fifth argument of formatQuantityAs, apart from
        // the notation letter.
        QTest::addColumn<char>("form");
        QTest::newRow("cartesian") << 'r';
        QTest::newRow("exponential") << 'e';
        QTest::newRow("trigonometric") << 't';
        QTest::newRow("cis") << 'c';
        QTest::newRow("phasor") << 'p';
    }

    void complexWithUnit()
    {
        QFETCH(char, form);
        SettingsGuard guard;
        Quantity z(ComplexNumber(RealNumber(3), RealNumber(4)));
        z.setDimensionExponent(Quantity::Length, Rational(1, 1));
        z.setDisplayUnit(ComplexNumber(1), QStringLiteral("m"));
        const QString text = NumberFormatting::formatQuantityAs(z, 'g', -1, true, form, settingsNow());
        // The whole parenthesised value stays before the unit tail.
        QVERIFY2(text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1String(")[m]")), qPrintable(text));
        // One bracket means that the unit is written once for the whole value and not again for
        // each part.
        QCOMPARE(text.count(QLatin1Char('[')), 1);
    }

    void exactForms_data()
    {
        QTest::addColumn<RealNumber>("x");
        QTest::addColumn<QString>("expected");
        const RealNumber pi = RealMath::pi();
        const RealNumber s2 = RealMath::sqrt(RealNumber(2));
        const RealNumber s3 = RealMath::sqrt(RealNumber(3));
        QTest::newRow("0") << RealNumber(0) << "";
        QTest::newRow("1") << RealNumber(1) << "";
        QTest::newRow("2") << RealNumber(2) << "";
        QTest::newRow("0.5") << RealNumber("0.5") << "1 / 2";
        // The expected texts here use the plain hyphen and not minus(), because exactForm keeps
        // the ASCII sign, unlike formatQuantityAs.
        QTest::newRow("-0.5") << RealNumber("-0.5") << "-1 / 2";
        QTest::newRow("pi") << pi << "pi";
        QTest::newRow("-pi") << -pi << "-pi";
        // A factor in front of pi is joined with a middle dot, whereas one in front of a square
        // root is joined with a space, as in 2 sqrt(3) / 3.
        QTest::newRow("2pi") << RealNumber(2) * pi << QString::fromUtf8("2 · pi");
        QTest::newRow("-pi/4") << -pi / RealNumber(4) << "-pi / 4";
        QTest::newRow("3pi/4") << RealNumber(3) * pi / RealNumber(4) << QString::fromUtf8("3 · pi / 4");
        QTest::newRow("7pi/12") << RealNumber(7) * pi / RealNumber(12) << QString::fromUtf8("7 · pi / 12");
        QTest::newRow("pi/5") << pi / RealNumber(5) << "";
        QTest::newRow("3pi") << RealNumber(3) * pi << "";
        QTest::newRow("13pi/12") << RealNumber(13) * pi / RealNumber(12) << "";
        QTest::newRow("pi/3 to 20 digits") << RealNumber("1.0471975511965977462") << "";
        QTest::newRow("sqrt2/2") << s2 / RealNumber(2) << "sqrt(2) / 2";
        QTest::newRow("-sqrt2/2") << -s2 / RealNumber(2) << "-sqrt(2) / 2";
        // The root is moved out of the denominator: 1 / sqrt(3) equals sqrt(3) / 3.
        QTest::newRow("1/sqrt3") << RealNumber(1) / s3 << "sqrt(3) / 3";
        QTest::newRow("2/sqrt3") << RealNumber(2) / s3 << "2 sqrt(3) / 3";
        QTest::newRow("sqrt2") << s2 << "sqrt(2)";
        QTest::newRow("sqrt3") << s3 << "sqrt(3)";
    }

    void exactForms()
    {
        QFETCH(RealNumber, x);
        QFETCH(QString, expected);
        QCOMPARE(NumberFormatting::exactForm(Quantity(x)), expected);
    }

    void exactFormNeedsPlainValue()
    {
        // The number is a simple fraction of pi, so the length dimension must be what leaves the
        // text empty. The imaginary unit and a NaN get no exact form either.
        Quantity dimensioned(RealMath::pi() / RealNumber(2));
        dimensioned.setDimensionExponent(Quantity::Length, Rational(1, 1));
        QCOMPARE(NumberFormatting::exactForm(dimensioned), QString());
        QCOMPARE(NumberFormatting::exactForm(Quantity(ComplexNumber(RealNumber(0), RealNumber(1)))), QString());
        QCOMPARE(NumberFormatting::exactForm(Quantity::nanWithError(6)), QString());
    }

    void unitIdByName()
    {
        // The id is looked up rather than written as a number, so the test does not depend on how
        // ids are assigned.
        const int metre = Units::unitId(Units::normalizedUnitName(QStringLiteral("m")));
        // findUnitIdByName returns 0 for a name it does not know. If metre were 0 too, the
        // comparisons below could pass without any name being found.
        QVERIFY(metre != 0);
        QCOMPARE(NumberFormatting::findUnitIdByName(QStringLiteral("m")), metre);
        // Prefixed symbols, prefixed long names and a name in parentheses all lead to the id of
        // the unprefixed unit.
        QCOMPARE(NumberFormatting::findUnitIdByName(QStringLiteral("km")), metre);
        QCOMPARE(NumberFormatting::findUnitIdByName(QStringLiteral("kilometre")), metre);
        QCOMPARE(NumberFormatting::findUnitIdByName(QStringLiteral("(mm)")), metre);
        QCOMPARE(NumberFormatting::findUnitIdByName(QStringLiteral("xyzzy")), 0);
        QCOMPARE(NumberFormatting::findUnitIdByName(QString()), 0);
    }
};

// The class has Q_OBJECT and is defined in a source file, so the moc output has to be included
// after it.
QUARK_TEST_MAIN(QuantityFormattingTest)
#include "tst_quantityformatting.moc"
