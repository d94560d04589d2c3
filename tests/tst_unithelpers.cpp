// Angle units and the angle mode, the look-alike characters of unit names,
// and the helpers with which the display-unit choice hashes dimensions,
// ranks and scores unit terms, finds the angle units in a name and keeps its
// best candidate.
#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "composedunitname.h"
#include "displayunit.h"
#include "lookalike.h"
#include "realmath.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// Built from the code point U+00B0, so the text does not depend on how the source file is encoded.
// The ordinal U+00BA and the ring U+02DA look much the same but are separate inputs with results
// of their own.
const QString degreeSign = QString(QChar(0x00B0));

// The tolerance is relative to the expected value: for 400 the real part may be off by up to
// 4e-68. An expected 0 shrinks the bound to 0, so the real part must then match exactly.
bool closeTo(const ComplexNumber &got, const char *expected)
{
    // A noticeable imaginary part fails at once, since the comparison below looks at the real part
    // alone.
    if (!got.isNearReal())
        return false;
    const RealNumber e(expected);
    return !(RealMath::abs(e) * RealNumber("1e-70") < RealMath::abs(got.re - e));
}

// For results that must come out without rounding, such as a radian counted in radians. The
// expected text is read by RealNumber as well, so "0.001" stands for whatever RealNumber makes of
// it.
bool exactly(const ComplexNumber &got, const char *expected)
{
    return got.isReal() && (got.re - RealNumber(expected)).isZero();
}

// Attaches a unit name with display factor 1 and no dimension, so the stored number stays as
// given: 90 shown in degrees still holds 90. Turning it into radians is left to the function under
// test.
Quantity shownIn(const char *value, const QString &unitName)
{
    Quantity q{RealNumber(value)};
    q.setDisplayUnit(ComplexNumber(1), unitName);
    return q;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// fills the table for the slot it is named after, which then runs once per row. The class has no
// members, so nothing passes between tests through it.
class TestUnitHelpers : public QObject
{
    Q_OBJECT

private slots:
    void angleModeStartsRadian();
    void angleModeIsStored();

    void lookalikes_data();
    void lookalikes();
    void operatorLookalikes_data();
    void operatorLookalikes();

    void angleUnitSymbol_data();
    void angleUnitSymbol();
    void angleUnitKind_data();
    void angleUnitKind();
    void angleUnitValue_data();
    void angleUnitValue();
    void angleUnitValueOutsideKinds();
    void angleValue_data();
    void angleValue();
    void angleValueRefusals();

    void dimensionHash_data();
    void dimensionHash();
    void dimensionHashIgnoresBuildOrder();
    void makeDimension();
    void unitTermRank_data();
    void unitTermRank();
    void unitNameComplexity_data();
    void unitNameComplexity();
    void angleUnitContent_data();
    void angleUnitContent();
    void matchPrefixedAngleUnit();
    void offerDisplayCandidate();
    void addPreferredUnit();
};

void TestUnitHelpers::angleModeStartsRadian()
{
    // The default engine context counts angles in radians.
    QCOMPARE(EngineContext().angleUnit, 'r');
    Quantity radian;
    // Resolving needs a context because the value of an angle unit depends on the angle mode. In
    // radians no factor of pi is involved, hence the exact comparison with 1.
    QVERIFY(Units::resolveUnit(QStringLiteral("rad"), EngineContext(), &radian));
    QVERIFY(exactly(radian.numericValue(), "1"));
}

void TestUnitHelpers::angleModeIsStored()
{
    // The catalogue counts an angle in the context's angle unit: a degree is
    // 1 in degrees; a letter that names no angle unit counts in radians.
    EngineContext degrees;
    degrees.setAngleUnit('d');
    QCOMPARE(degrees.angleUnit, 'd');
    Quantity degree;
    QVERIFY(Units::resolveUnit(QStringLiteral("deg"), degrees, &degree));
    QVERIFY(exactly(degree.numericValue(), "1"));
    EngineContext unknown;
    // The setter does not keep a letter it does not know: 'x' is stored as 'r', as the next check
    // shows, and the catalogue then behaves as in radian mode.
    unknown.setAngleUnit('x');
    QCOMPARE(unknown.angleUnit, 'r');
    QVERIFY(Units::resolveUnit(QStringLiteral("deg"), unknown, &degree));
    // The same variable is filled again, now with pi / 180. That value is irrational, so it is
    // compared with a tolerance instead of exactly.
    QVERIFY(closeTo(degree.numericValue(), "0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224157"));
}

void TestUnitHelpers::lookalikes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("ohm sign") << "k\u2126" << "k\u03A9";
    QTest::newRow("greek mu") << "\u03BCm" << "\u00B5m";
    QTest::newRow("ordinal") << "\u00BAC" << "\u00B0C";
    QTest::newRow("ring") << "\u02DAF" << "\u00B0F";
    // The ordinal and the ring both become the degree sign, so the replacement cannot be undone.
    // Each character is replaced by exactly one, which keeps the length.
    QTest::newRow("all") << "\u2126\u03BC\u00BA\u02DA" << "\u03A9\u00B5\u00B0\u00B0";
    // The results of the rows above are inputs here and stay as they are, so replacing twice gives
    // the same text as replacing once. The angstrom sign U+212B is not among the replaced
    // characters.
    QTest::newRow("untouched") << "\u03A9 \u00B5 \u00B0 \u212B abc" << "\u03A9 \u00B5 \u00B0 \u212B abc";
    QTest::newRow("empty") << "" << "";
}

void TestUnitHelpers::lookalikes()
{
    QFETCH(QString, text);
    QFETCH(QString, replaced);
    QCOMPARE(replaceLookalikeUnitCharacters(text), replaced);
}

// The three texts of a row run in parallel: position i holds the input character, its replacement,
// and "e" or "-" for the editor's choice. A character added to one must be added to the others.
void TestUnitHelpers::operatorLookalikes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaced");
    // The editor's sign classes take only some of them: "e" marks those.
    QTest::addColumn<QString>("editorSigns");
    // Eight characters become the multiplication sign. The editor's set leaves out the first, the
    // dot operator U+22C5, and the third, the bullet U+2022.
    QTest::newRow("times") << QStringLiteral(u"\u22C5\u2219\u2022\u2217\u2715\u2716\u2A09\u2A2F")
                           << QStringLiteral(u"\u00D7\u00D7\u00D7\u00D7\u00D7\u00D7\u00D7\u00D7") << "-e-eeeee";
    // Nine dashes and hyphens become the minus sign U+2212. The editor's set leaves out the third,
    // the figure dash U+2012.
    QTest::newRow("minus") << QStringLiteral(u"\u2010\u2011\u2012\u2013\u2014\u2015\u2043\uFE63\uFF0D")
                           << QStringLiteral(u"\u2212\u2212\u2212\u2212\u2212\u2212\u2212\u2212\u2212") << "ee-eeeeee";
    // The target is the plain ASCII slash, not the division sign U+00F7.
    QTest::newRow("division slash") << QStringLiteral(u"\u2215") << "/" << "-";
    QTest::newRow("full-width plus") << QStringLiteral(u"\uFF0B") << "+" << "e";
    // Operators themselves, grouping and time marks, the fraction slash and
    // the unit look-alikes keep their characters.
    QTest::newRow("untouched") << QStringLiteral(u"*-/+\u00B7\u00D7\u00F7\u29F8\u2212'\u2019\u2032\u2044\u00A0\u2126")
                               << QStringLiteral(u"*-/+\u00B7\u00D7\u00F7\u29F8\u2212'\u2019\u2032\u2044\u00A0\u2126")
                               << "---------------";
}

// Checks the replacement of a whole text first and then the lookup of single characters against
// the same row, so the two functions cannot drift apart unnoticed.
void TestUnitHelpers::operatorLookalikes()
{
    QFETCH(QString, text);
    QFETCH(QString, replaced);
    QFETCH(QString, editorSigns);
    QCOMPARE(replaceLookalikeOperatorCharacters(text), replaced);
    // The loop reads editorSigns at each position of the text. QCOMPARE leaves the function on a
    // mismatch, so a marker text that is too short never gets indexed past its end.
    QCOMPARE(editorSigns.size(), text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool changed = text.at(i) != replaced.at(i);
        // A null QChar is the answer for "no look-alike", so an unchanged character expects
        // QChar() and not itself.
        QCOMPARE(lookalikeOperator(text.at(i)), changed ? replaced.at(i) : QChar());
        const bool editor = editorSigns.at(i) == QLatin1Char('e');
        // With true as second argument the lookup is limited to the editor's set. For U+22C5 the
        // call above gives U+00D7, while this one gives a null QChar.
        QCOMPARE(lookalikeOperator(text.at(i), true), editor ? replaced.at(i) : QChar());
    }
}

// The modes 't' and 'v' both count full turns but keep different symbols, "tr" and "rev". A letter
// without a unit of its own falls back to "rad", including the zero character.
void TestUnitHelpers::angleUnitSymbol_data()
{
    QTest::addColumn<char>("mode");
    QTest::addColumn<QString>("symbol");
    QTest::newRow("d") << 'd' << degreeSign;
    QTest::newRow("g") << 'g' << "gon";
    QTest::newRow("t") << 't' << "tr";
    QTest::newRow("v") << 'v' << "rev";
    QTest::newRow("r") << 'r' << "rad";
    QTest::newRow("x") << 'x' << "rad";
    QTest::newRow("zero") << '\0' << "rad";
    // Mode letters are case-sensitive: 'D' does not mean degrees and gets the fallback.
    QTest::newRow("D") << 'D' << "rad";
}

void TestUnitHelpers::angleUnitSymbol()
{
    QFETCH(char, mode);
    QFETCH(QString, symbol);
    QCOMPARE(Units::angleUnitSymbol(mode), symbol);
}

// The rows fix the numbering that other tests use: 1 radian, 2 degree, 3 gradian, 4 turn, 5
// arcminute, 6 arcsecond, 7 milliarcsecond, 8 microarcsecond, and 0 for a name that is no angle
// unit.
void TestUnitHelpers::angleUnitKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    // Surrounding blanks and letter case do not matter for the match.
    QTest::newRow("RAD blanks") << "  RAD " << 1;
    QTest::newRow("radian") << "radian" << 1;
    // The ordinal is taken as a degree sign here without a replacement beforehand, whereas the
    // ring and the Greek mu further down are not recognised and give 0.
    QTest::newRow("ordinal") << "\u00BA" << 2;
    QTest::newRow("degree sign") << degreeSign << 2;
    QTest::newRow("Deg") << "Deg" << 2;
    QTest::newRow("degree") << "degree" << 2;
    QTest::newRow("gon") << "gon" << 3;
    QTest::newRow("Gradian") << "Gradian" << 3;
    QTest::newRow("Rev") << "Rev" << 4;
    QTest::newRow("turn") << "turn" << 4;
    QTest::newRow("tr") << "tr" << 4;
    QTest::newRow("revolution") << "revolution" << 4;
    QTest::newRow("prime") << "\u2032" << 5;
    QTest::newRow("arcmin") << "arcmin" << 5;
    QTest::newRow("arcminute") << "arcminute" << 5;
    QTest::newRow("double prime") << "\u2033" << 6;
    QTest::newRow("ARCSEC") << "ARCSEC" << 6;
    QTest::newRow("mas") << "mas" << 7;
    QTest::newRow("milliarcsecond") << "milliarcsecond" << 7;
    QTest::newRow("micro as") << "\u00B5as" << 8;
    QTest::newRow("uas") << "uas" << 8;
    QTest::newRow("microarcsecond") << "microarcsecond" << 8;
    // Near misses stay outside: "grad" is not a name for the gradian, and the plural "arcminutes"
    // is not matched either.
    QTest::newRow("grad") << "grad" << 0;
    QTest::newRow("arcminutes") << "arcminutes" << 0;
    QTest::newRow("ring") << "\u02DA" << 0;
    QTest::newRow("greek mu as") << "\u03BCas" << 0;
    QTest::newRow("pla") << "pla" << 0;
    QTest::newRow("sr") << "sr" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestUnitHelpers::angleUnitKind()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QCOMPARE(Units::angleUnitKind(name), kind);
    // The yes-or-no test must agree with the kind for each row, so a name added to one function
    // has to be known to the other.
    QCOMPARE(Units::isAngleUnitName(name), kind != 0);
}

// Each value is one unit of the given kind counted in the unit of the mode. A turn in gradians is
// therefore 400, and a gradian in degrees is 360 / 400 = 0.9.
void TestUnitHelpers::angleUnitValue_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("mode");
    QTest::addColumn<QByteArray>("value"); // mpmath, 90 digits
    QTest::addColumn<QString>("unitName");
    QTest::newRow("degree in r") << 2 << 'r' << QByteArray("0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224157") << "rad";
    QTest::newRow("radian in d") << 1 << 'd' << QByteArray("57.295779513082320876798154814105170332405472466564321549160243861202847148321552632440969") << degreeSign;
    QTest::newRow("turn in g") << 4 << 'g' << QByteArray("400") << "gon";
    QTest::newRow("degree in t") << 2 << 't' << QByteArray("0.002777777777777777777777777777777777777777777777777777777777777777777777777777777777777778") << "tr";
    QTest::newRow("degree in v") << 2 << 'v' << QByteArray("0.002777777777777777777777777777777777777777777777777777777777777777777777777777777777777778") << "rev";
    QTest::newRow("arcminute in d") << 5 << 'd' << QByteArray("0.01666666666666666666666666666666666666666666666666666666666666666666666666666666666667") << degreeSign;
    QTest::newRow("turn in t") << 4 << 't' << QByteArray("1") << "tr";
    QTest::newRow("radian in r") << 1 << 'r' << QByteArray("1") << "rad";
    QTest::newRow("radian in x") << 1 << 'x' << QByteArray("1") << "rad";
    QTest::newRow("gradian in d") << 3 << 'd' << QByteArray("0.9") << degreeSign;
    // An arcsecond is 1/3600 of a degree and a degree is 10/9 gon, which makes 1/3240 =
    // 0.000308641975...
    QTest::newRow("arcsecond in g") << 6 << 'g' << QByteArray("0.00030864197530864197530864197530864197530864197530864197530864197530864197530864197530864") << "gon";
    // 1 / (3600 * 1000) of a degree, that is 2.777...e-7.
    QTest::newRow("milliarcsecond in d") << 7 << 'd' << QByteArray("0.0000002777777777777777777777777777777777777777777777777777777777777777777777777777777777777778") << degreeSign;
}

void TestUnitHelpers::angleUnitValue()
{
    QFETCH(int, kind);
    QFETCH(char, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, unitName);
    const Quantity q = Units::angleUnitValue(kind, mode);
    // The second argument of QVERIFY2 is printed on failure, so the log shows the number that was
    // actually computed.
    QVERIFY2(closeTo(q.numericValue(), value.constData()), qPrintable(RealMath::format(q.numericValue().re, {}, EngineContext())));
    QVERIFY(q.hasUnit());
    QCOMPARE(q.unitName(), unitName);
    // The number is already counted in the mode's unit, so the display factor has to be 1. Any
    // other factor would scale the shown value a second time.
    QVERIFY(exactly(q.unit(), "1"));
    QVERIFY(q.isDimensionless());
}

void TestUnitHelpers::angleUnitValueOutsideKinds()
{
    // 0 and 9 lie directly below and above the valid kinds 1 to 8, and -1 covers negative input.
    // The result is a plain zero without a unit name.
    for (int kind : {0, 9, -1}) {
        const Quantity q = Units::angleUnitValue(kind, 'd');
        QVERIFY(q.numericValue().isZero());
        QVERIFY(!q.hasUnit());
        QVERIFY(q.isDimensionless());
    }
}

// The default context counts in radians, so the expected column is the value times the size of the
// unit in radians: 90 degrees give pi / 2, 0.5 turns give pi.
void TestUnitHelpers::angleValue_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("unitName");
    QTest::addColumn<QByteArray>("radians"); // mpmath
    QTest::newRow("90 degrees") << QByteArray("90") << degreeSign << QByteArray("1.57079632679489661923132169163975144209858469968755291048747229615390820314310449931401741");
    QTest::newRow("0.5 tr") << QByteArray("0.5") << "tr" << QByteArray("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803483");
    QTest::newRow("1 arcmin") << QByteArray("1") << "arcmin" << QByteArray("0.000290888208665721596153948461414768785573811981423620909349531906695168185767241573947040262");
    QTest::newRow("2 rad") << QByteArray("2") << "rad" << QByteArray("2");
    QTest::newRow("200 gon") << QByteArray("200") << "gon" << QByteArray("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803483");
    QTest::newRow("1 rev") << QByteArray("1") << "rev" << QByteArray("6.28318530717958647692528676655900576839433879875021164194988918461563281257241799725606966");
    // 3600 arcseconds, 3600000 milliarcseconds and 3600000000 microarcseconds are each one degree,
    // so this row and the next two share the expected value pi / 180.
    QTest::newRow("3600 arcsec") << QByteArray("3600") << "\u2033" << QByteArray("0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224157");
    QTest::newRow("3600000 mas") << QByteArray("3600000") << "mas" << QByteArray("0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224157");
    QTest::newRow("3600000000 uas") << QByteArray("3600000000") << "uas" << QByteArray("0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224157");
    QTest::newRow("Deg with blanks") << QByteArray("180") << " Deg " << QByteArray("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803483");
}

void TestUnitHelpers::angleValue()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, unitName);
    QFETCH(QByteArray, radians);
    // A variable rather than a temporary, because angleValue() converts the quantity in place
    // through the pointer.
    Quantity q = shownIn(value.constData(), unitName);
    QVERIFY(Units::angleValue(&q, EngineContext()));
    QVERIFY2(closeTo(q.numericValue(), radians.constData()), qPrintable(RealMath::format(q.numericValue().re, {}, EngineContext())));
    // The conversion must also drop the unit. A leftover "tr" on a number that is now in radians
    // would label it wrongly and let it be converted again.
    QVERIFY(!q.hasUnit());
    QVERIFY(q.unitName().isEmpty());
}

// A refusal returns false and leaves the quantity as it was. A null pointer, a number without a
// unit, a length and an unrecognised unit name are all refused.
void TestUnitHelpers::angleValueRefusals()
{
    QVERIFY(!Units::angleValue(nullptr, EngineContext()));
    Quantity plain(90);
    QVERIFY(!Units::angleValue(&plain, EngineContext()));
    QVERIFY(exactly(plain.numericValue(), "90"));
    Quantity metres = Quantity(90) * Units::metre();
    metres.setDisplayUnit(ComplexNumber(1), "metre");
    QVERIFY(!Units::angleValue(&metres, EngineContext()));
    QCOMPARE(metres.unitName(), QStringLiteral("metre"));
    // The ring has kind 0, so it is refused as it stands. It would have to pass through
    // replaceLookalikeUnitCharacters() first to become a degree sign.
    Quantity ring = shownIn("90", "\u02DA");
    QVERIFY(!Units::angleValue(&ring, EngineContext()));
    QCOMPARE(ring.unitName(), QStringLiteral("\u02DA"));
}

// Keys are base dimensions, 1 for length and 2 for time, and values are their exponents. The
// hashes are written out as fixed numbers, so any change to the mixing steps shows up here. They
// fill 64 bits and need a size_t of that width.
void TestUnitHelpers::dimensionHash_data()
{
    QTest::addColumn<Quantity::Dimension>("dimension");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<quint64>("hash");
    QTest::newRow("length") << Quantity::Dimension{{1, Rational(1)}} << quint64(0) << quint64(0x2171ba547ef0a0adULL);
    QTest::newRow("length2 time-2") << Quantity::Dimension{{1, Rational(2)}, {2, Rational(-2)}} << quint64(0)
                                    << quint64(0xb37863136be75381ULL);
    QTest::newRow("time-1") << Quantity::Dimension{{2, Rational(-1)}} << quint64(0) << quint64(0x7cb1cfbb9a1a05caULL);
    // With no entries there is nothing to mix in, so the seed comes back unchanged, as the next
    // row shows with a seed other than 0.
    QTest::newRow("empty") << Quantity::Dimension{} << quint64(0) << quint64(0);
    QTest::newRow("empty seeded") << Quantity::Dimension{} << quint64(0x123456789abcdefULL) << quint64(0x123456789abcdefULL);
}

void TestUnitHelpers::dimensionHash()
{
    QFETCH(Quantity::Dimension, dimension);
    QFETCH(quint64, seed);
    QFETCH(quint64, hash);
    QCOMPARE(quint64(qHash(dimension, size_t(seed))), hash);
}

void TestUnitHelpers::dimensionHashIgnoresBuildOrder()
{
    Quantity::Dimension a;
    a.insert(3, Rational(1));
    a.insert(1, Rational(2));
    a.insert(2, Rational(-2));
    Quantity::Dimension b;
    // -4/2 has to be reduced to -2 before hashing. Otherwise two equal dimensions would get
    // different hashes and a table lookup by dimension would miss.
    b.insert(2, Rational(-4, 2));
    b.insert(1, Rational(2));
    b.insert(3, Rational(1));
    QCOMPARE(qHash(a, 17), qHash(b, 17));
    // The seed must influence the result for a dimension that has entries too.
    QVERIFY(qHash(a, 0) != qHash(a, 1));
}

void TestUnitHelpers::makeDimension()
{
    // The extra parentheses keep the preprocessor from taking the comma inside the braces as a
    // separator of macro arguments.
    QCOMPARE(Units::makeDimension({{2, -1}}), (Quantity::Dimension{{2, Rational(-1)}}));
    QCOMPARE(Units::makeDimension({{1, 2}, {2, -2}}), (Quantity::Dimension{{1, Rational(2)}, {2, Rational(-2)}}));
    // A repeated key is not added up: the later exponent replaces the earlier one, so 2 and 3 give
    // 3 and not 5.
    QCOMPARE(Units::makeDimension({{1, 2}, {1, 3}}), (Quantity::Dimension{{1, Rational(3)}}));
    QVERIFY(Units::makeDimension({}).isEmpty());
}

// Nine names have fixed ranks from 0 to 8, an empty name has 9, and other names share 100. The
// comparison is case-sensitive, so "Kilogram" lands at 100 although "kilogram" has rank 2.
void TestUnitHelpers::unitTermRank_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rank");
    QTest::newRow("coulomb") << "coulomb" << 0;
    QTest::newRow("joule") << "joule" << 1;
    QTest::newRow("kilogram") << "kilogram" << 2;
    QTest::newRow("metre") << "metre" << 3;
    QTest::newRow("second") << "second" << 4;
    QTest::newRow("ampere") << "ampere" << 5;
    QTest::newRow("kelvin") << "kelvin" << 6;
    QTest::newRow("mole") << "mole" << 7;
    QTest::newRow("candela") << "candela" << 8;
    QTest::newRow("empty") << "" << 9;
    QTest::newRow("Kilogram") << "Kilogram" << 100;
    QTest::newRow("newton") << "newton" << 100;
    QTest::newRow("byte") << "byte" << 100;
}

void TestUnitHelpers::unitTermRank()
{
    QFETCH(QString, name);
    QFETCH(int, rank);
    QCOMPARE(Units::unitTermRank(Units::UnitTerm{name, Rational(1)}), rank);
}

// A lower score means a simpler name: joule gets 4, while the same dimension spelled as kg m2 s-2
// gets 36. The name weighs in as well as the exponent, since METRE to the power 1 scores 8.
// Unknown names are scored, not rejected.
void TestUnitHelpers::unitNameComplexity_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("exponents");
    QTest::addColumn<int>("score");
    QTest::newRow("kg m2 s-2") << QStringList{"kilogram", "metre", "second"} << QStringList{"1", "2", "-2"} << 36;
    QTest::newRow("joule") << QStringList{"joule"} << QStringList{"1"} << 4;
    QTest::newRow("metre^1/2") << QStringList{"metre"} << QStringList{"1/2"} << 20;
    QTest::newRow("watt^-3/2") << QStringList{"watt"} << QStringList{"-3/2"} << 12;
    QTest::newRow("unknown") << QStringList{"wibble"} << QStringList{"2"} << 6;
    QTest::newRow("upper-case base unit") << QStringList{"METRE"} << QStringList{"1"} << 8;
    QTest::newRow("none") << QStringList{} << QStringList{} << 0;
}

void TestUnitHelpers::unitNameComplexity()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, exponents);
    QFETCH(int, score);
    QList<Units::UnitTerm> terms;
    // The two lists are read in parallel, so each row needs as many exponents as names. Exponents
    // are texts such as "-3/2", which Rational parses itself.
    for (int i = 0; i < names.size(); ++i)
        terms.append(Units::UnitTerm{names.at(i), Rational(exponents.at(i))});
    QCOMPARE(Units::unitNameComplexity(terms), score);
}

// The kind is that of the first angle term, and the exponent is the sum over the angle terms,
// negative after a slash. Other units in the name do not count.
void TestUnitHelpers::angleUnitContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasAngle");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("exponent");
    QTest::newRow("rad / s") << "rad / s" << true << 1 << 1;
    QTest::newRow("s / rad") << "s / rad" << true << 1 << -1;
    QTest::newRow("deg / s2") << degreeSign + " / s\u00B2" << true << 2 << 1;
    QTest::newRow("metre radian-1") << "metre\u00B7radian\u207B\u00B9" << true << 1 << -1;
    // 1 for the turn and -1 for the radian add up to 0, yet the name still contains angle units.
    // An exponent of 0 alone therefore does not mean that there is no angle.
    QTest::newRow("turn / rad") << "turn / rad" << true << 4 << 0;
    QTest::newRow("rad/rad") << "rad/rad" << true << 1 << 0;
    QTest::newRow("RAD") << "RAD" << true << 1 << 1;
    QTest::newRow("pla") << "pla" << false << 0 << 0;
    // The caret is not read as a power here, so the term counts once. Superscript digits are read,
    // as "rad2" below shows with 2.
    QTest::newRow("rad^2") << "rad^2" << true << 1 << 1;
    // Each slash divides by the term after it, so the two radians count -1 each.
    QTest::newRow("1 / rad / rad") << "1 / rad / rad" << true << 1 << -2;
    QTest::newRow("rad2") << "rad\u00B2" << true << 1 << 2;
    QTest::newRow("gon-3") << "gon\u207B\u00B3 metre" << true << 3 << -3;
    QTest::newRow("uas") << "\u00B5as" << true << 8 << 1;
    QTest::newRow("metre") << "metre second\u207B\u00B9" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void TestUnitHelpers::angleUnitContent()
{
    QFETCH(QString, name);
    QFETCH(bool, hasAngle);
    QFETCH(int, kind);
    QFETCH(int, exponent);
    const Units::AngleContent c = Units::angleUnitContent(name);
    QCOMPARE(c.hasAngleUnit, hasAngle);
    QCOMPARE(c.firstAngleKind, kind);
    QVERIFY(c.angleExponent.valid);
    QCOMPARE(c.angleExponent.numerator, exponent);
    QCOMPARE(c.angleExponent.denominator, 1);
}

void TestUnitHelpers::matchPrefixedAngleUnit()
{
    // 5 is a marker that no match would produce. It shows whether a refused call has written to
    // the output.
    Quantity out(5);
    // The index relies on the order of the prefix table: entry 9 has to be milli, which the result
    // 0.001 below confirms.
    const Quantity milli = Units::siPrefixTable().at(9).value;
    QVERIFY(Units::matchPrefixedAngleUnit("m", milli, Qt::CaseSensitive, {"mrad", 'r', &out}));
    QVERIFY(exactly(out.numericValue(), "0.001"));
    out = Quantity(5);
    QVERIFY(!Units::matchPrefixedAngleUnit("m", milli, Qt::CaseSensitive, {"Mrad", 'r', &out}));
    // The prefix "m" fits, but the remaining "m" is no angle unit, so the match fails at its
    // second part.
    QVERIFY(!Units::matchPrefixedAngleUnit("m", milli, Qt::CaseSensitive, {"mm", 'r', &out}));
    QVERIFY(!Units::matchPrefixedAngleUnit("milli", milli, Qt::CaseSensitive, {"MILLIdeg", 'd', &out}));
    // One look after three refusals is enough, because a write by any of them would have replaced
    // the 5.
    QVERIFY(exactly(out.numericValue(), "5"));
    // Case now does not matter for the prefix. The rest, "deg", is worth 1 in degree mode, so the
    // result is again 0.001.
    QVERIFY(Units::matchPrefixedAngleUnit("milli", milli, Qt::CaseInsensitive, {"MILLIdeg", 'd', &out}));
    QVERIFY(exactly(out.numericValue(), "0.001"));
}

void TestUnitHelpers::offerDisplayCandidate()
{
    const Quantity::Dimension length{{1, Rational(1)}};
    Units::DisplayCandidate best;
    // The search bundles the wanted dimension, the magnitude in base units (1000 m) and a pointer
    // to the best candidate so far. Each call compares against what earlier calls left there, so
    // the order of the calls below matters.
    Units::DisplayCandidateSearch search{length, RealNumber(1000), &best};
    const Quantity metre = Units::metre();

    // The value would fit, 1000 / 10 = 100, so it is the missing name that causes the refusal.
    Units::offerDisplayCandidate("", metre * 10, search); // empty name
    QVERIFY(best.name.isEmpty());
    Units::offerDisplayCandidate("m", metre, search); // exactly 1000 m: class 1
    QVERIFY(best.name.isEmpty());
    Units::offerDisplayCandidate("s", Units::second(), search); // other dimension
    QVERIFY(best.name.isEmpty());
    // 1000 / 1000 = 1 is accepted while 1000 / 1 = 1000 was not, so the good range includes 1 and
    // excludes 1000.
    Units::offerDisplayCandidate("km", metre * 1000, search); // exactly 1 km
    QCOMPARE(best.name, QStringLiteral("km"));
    QCOMPARE(best.sizeClass, 0);
    QVERIFY(exactly(ComplexNumber(best.magnitude), "1"));
    QVERIFY(exactly(best.unitValue, "1000"));
    // 1000 / 100 = 10 lies in the good range too, but the candidate with the smaller number, 1 km,
    // is kept.
    Units::offerDisplayCandidate("hm", metre * 100, search); // 10: larger number
    QCOMPARE(best.name, QStringLiteral("km"));
    Units::offerDisplayCandidate("other km", metre * 1000, search); // tie: first stays
    QCOMPARE(best.name, QStringLiteral("km"));
    Units::offerDisplayCandidate("half km", metre * 500, search); // 2: larger
    QCOMPARE(best.name, QStringLiteral("km"));

    // Hertz and becquerel cannot be told apart by time^-1 alone.
    Units::DisplayCandidate perSecond;
    Units::DisplayCandidateSearch frequency{Quantity::Dimension{{2, Rational(-1)}}, RealNumber(5), &perSecond};
    // The full names are refused, whereas "Hz" with the same value is taken below. The decision
    // therefore rests on the name, not on the value or the dimension.
    Units::offerDisplayCandidate("hertz", Units::hertz(), frequency);
    Units::offerDisplayCandidate("Becquerel", Units::becquerel(), frequency);
    QVERIFY(perSecond.name.isEmpty());
    Units::offerDisplayCandidate("Hz", Units::hertz(), frequency);
    QCOMPARE(perSecond.name, QStringLiteral("Hz"));
}

void TestUnitHelpers::addPreferredUnit()
{
    // A reference to the pointer itself, so the assignments below change the table that the
    // program uses and not a local copy.
    Units::PreferredUnitTable *&table = Units::preferredUnits();
    Units::PreferredUnitTable *saved = table;
    // Starting from null checks that the first addPreferredUnit() creates the table on its own.
    table = nullptr;
    const Quantity perMetre = Quantity(1) / Units::metre();
    Units::addPreferredUnit(perMetre, "first");
    QVERIFY(table);
    QCOMPARE(table->size(), 1);
    const Quantity::Dimension key{{1, Rational(-1)}};
    QCOMPARE(table->value(key).name, QStringLiteral("first"));
    // The same dimension as before, so the entry is replaced instead of added: the size stays 1,
    // and both name and value are the new ones.
    Units::addPreferredUnit(perMetre * 2, "second name");
    QCOMPARE(table->size(), 1);
    QCOMPARE(table->value(key).name, QStringLiteral("second name"));
    QVERIFY(exactly(table->value(key).value.numericValue(), "2"));
    Units::addPreferredUnit(Units::second(), "time");
    QCOMPARE(table->size(), 2);
    // The table made during this test is owned here and must go before the pointer is set back,
    // because afterwards nothing refers to it any more.
    delete table;
    table = saved;
}

// The class uses Q_OBJECT inside a source file, so the generated moc file has to be included after
// it. Without that include the meta-object code would be missing at link time.
QUARK_TEST_GUILESS_MAIN(TestUnitHelpers)
#include "tst_unithelpers.moc"
