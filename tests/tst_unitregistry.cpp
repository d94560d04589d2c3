// The unit-name registry and the resolution of unit spellings: the counts
// that prove every spelling was built, the collision rules, the lookups and
// conversions by name, and the display units and angle values that the
// evaluator's unit lookup gives.
#include "testhelper.h"

#include <QSet>

#include "enginecontext.h"
#include "realmath.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// The engine context of an angle mode and a unit-exponent style.
EngineContext inMode(char mode, char style = 's')
{
    // A fresh context for each call keeps a mode set for one check from reaching the next. In the
    // checks below, style 's' writes second⁻¹ and 'f' writes "/ second".
    EngineContext engine;
    engine.setAngleUnit(mode);
    engine.setUnitExponentStyle(style);
    return engine;
}

// The micro sign and the Greek mu look the same but are different code points, and the registry
// holds only the first. Building them from numbers keeps them apart in the source.
const QString micro = QString(QChar(0x00B5));
const QString greekMu = QString(QChar(0x03BC));
const QString degreeSign = QString(QChar(0x00B0));
// This character and the ring after it resemble the degree sign and are registered as spellings of
// their own for the temperature units.
const QString ordinal = QString(QChar(0x00BA));
const QString ring = QString(QChar(0x02DA));

// |got - expected| <= 1e-70 |expected|; expected is decimal text (mpmath).
bool closeTo(const ComplexNumber &got, const char *expected)
{
    // A value with a real imaginary part must fail here, since only the real parts are compared
    // below.
    if (!got.isNearReal())
        return false;
    const RealNumber e(expected);
    const RealNumber difference = RealMath::abs(got.re - e);
    // The tolerance is relative, so it suits tiny angles as well as large ones. An expected value
    // of zero leaves a bound of zero and asks for an exact match.
    return !(RealMath::abs(e) * RealNumber("1e-70") < difference);
}

bool exactly(const ComplexNumber &got, const char *expected)
{
    // No tolerance at all: this is for results that should come out without rounding, while
    // closeTo serves factors that contain pi or repeating decimals.
    return got.isReal() && (got.re - RealNumber(expected)).isZero();
}

} // namespace

// Checks the registry in layers: the size and consistency of its tables first, then lookups by
// name, then the quantities built from them. The tables are shared by all slots and only read,
// while the angle results depend on the mode in the context given to each call.
class TestUnitRegistry : public QObject
{
    Q_OBJECT

private slots:

    void counts();
    void invariants();
    void onlyKilogramCollides();
    void spellings_data();
    void spellings();
    void sets_data();
    void sets();
    void hasUnitName_data();
    void hasUnitName();
    void isUnitName_data();
    void isUnitName();
    void normalizedUnitName_data();
    void normalizedUnitName();
    void unitId_data();
    void unitId();
    void unitIdIndexSize();
    void unitDisplayName_data();
    void unitDisplayName();
    void sortedUnitNames();
    void convertByName_data();
    void convertByName();
    void convertRefusals();

    void findUnit_data();
    void findUnit();
    void resolveDisplayUnits_data();
    void resolveDisplayUnits();
    void resolveAngleUnits_data();
    void resolveAngleUnits();
    void angleCacheFollowsMode();
    void revolutionsPerMinute();
    void resolveRefusals();
    void displayNameOverrides();
    void prefixedAngleUnits_data();
    void prefixedAngleUnits();
};

void TestUnitRegistry::counts()
{
    const Units::NameRegistry &r = Units::nameRegistry();
    // Adding a unit, a spelling or an allowed prefix shifts these totals. The 1675 is repeated in
    // sortedUnitNames(), and the prefixed count goes into the 1396 of onlyKilogramCollides().
    QCOMPARE(r.names.size(), 1675);
    int unprefixed = 0;
    // A null prefix pointer marks a spelling that stands for its unit directly. The two groups
    // must add up: 281 + 1394 = 1675.
    for (const Units::NameEntry &e : r.names)
        unprefixed += e.prefix ? 0 : 1;
    QCOMPARE(unprefixed, 281);
    QCOMPARE(r.names.size() - unprefixed, 1394);
    QCOMPARE(r.angleNames.size(), 64);
    QCOMPARE(r.decaHectoNames.size(), 22);
    QCOMPARE(r.affineConversions.size(), 14);
    // Comparing addresses shows that a second call returns the same object instead of building the
    // tables again.
    QCOMPARE(&Units::nameRegistry(), &r);
}

void TestUnitRegistry::invariants()
{
    const Units::NameRegistry &r = Units::nameRegistry();
    // This direction finds display names without a registered spelling. The last loop checks the
    // other one, that no registered spelling lacks a display name.
    for (auto it = r.displayNames.cbegin(); it != r.displayNames.cend(); ++it)
        QVERIFY(r.names.contains(it.key()));
    for (const QString &n : r.decaHectoNames) {
        // This has to come before the lookup below, because a missing key there would give a
        // default entry and its prefix is dereferenced without a null check.
        QVERIFY(r.names.contains(n));
        const int e = r.names[n].prefix->exponent;
        QVERIFY(e == 1 || e == 2);
    }
    // Each angle name must lead, through its unit id, to a record whose kinds contain 9. The
    // reverse is not checked here.
    for (const QString &n : r.angleNames)
        QVERIFY(Units::unitTable()[r.names[n].unitId].kinds.contains(9));
    for (auto it = r.names.cbegin(); it != r.names.cend(); ++it) {
        QVERIFY2(!r.displayNames.value(it.key()).isEmpty(), qPrintable(it.key()));
        const Units::Prefix *p = it->prefix;
        // Prefix ids run through both tables: below 24 the id is the index in the SI table, from
        // 24 on it is the index in the binary one plus 24, so 33 means index 9. Pointers are
        // compared, not values, because entries refer to the tables and hold no copies.
        if (p) // points into one of the two prefix tables
            QVERIFY(p->id < 24 ? p == &Units::siPrefixTable().at(p->id)
                               : p == &Units::binaryPrefixes().at(p->id - 24));
    }
    // Seven spellings for each of the two temperature units make the 14 conversions that counts()
    // expects.
    const QSet<QString> affine = {"degree_celsius", degreeSign + "C", ordinal + "C", "oC", "degC", "Cel",
                                  ring + "C", "degree_fahrenheit", degreeSign + "F", ordinal + "F", "oF",
                                  "degF", "Fah", ring + "F"};
    // Both sides become sets because the order of the keys in the registry carries no meaning.
    QCOMPARE(QSet<QString>(r.affineConversions.keyBegin(), r.affineConversions.keyEnd()), affine);
}

void TestUnitRegistry::onlyKilogramCollides()
{
    // Every spelling the prefix rules allow (the cubic and square metre take
    // none; only the first alternative symbol takes SI prefixes, none takes
    // binary ones) stands for its own unit, except the gram's kilo forms.
    const Units::NameRegistry &r = Units::nameRegistry();
    // Collects the spellings that are registered but lead to another unit than the one they were
    // built from.
    QStringList elsewhere;
    int attempts = 0;
    // A failed QVERIFY2 leaves only this lambda, so the loops go on and report further missing
    // spellings. The attempt is counted before the check and therefore includes failures.
    auto check = [&](const QString &spelling, int id) {
        ++attempts;
        QVERIFY2(r.names.contains(spelling), qPrintable(spelling));
        if (r.names.value(spelling).unitId != id)
            elsewhere << spelling;
    };
    for (int id : Units::sortedUnitIds()) {
        const Units::UnitRecord u = Units::unitTable().value(id);
        // Scaled areas and volumes are units of their own, such as 36 for km² and 32 for cm³ in
        // spellings_data(), so no prefixed forms are built from these two.
        if (id == 30 || id == 37)
            continue;
        for (const Units::Prefix &p : Units::siPrefixTable()) {
            // The last argument tells the rule which family the prefix belongs to, false for SI
            // and true for binary.
            if (!Units::isPrefixAllowed(u.prefixPolicy, p, false))
                continue;
            // Names are joined only with names and symbols only with symbols, so mixtures such as
            // "kgram" are not expected.
            check(p.name + u.identifier, id);
            check(p.symbol + u.symbol, id);
            // The list may be empty, and first() must not be called on an empty list.
            if (!u.alternativeSymbols.isEmpty())
                check(p.symbol + u.alternativeSymbols.first(), id);
        }
        for (const Units::Prefix &p : Units::binaryPrefixes()) {
            if (!Units::isPrefixAllowed(u.prefixPolicy, p, true))
                continue;
            check(p.name + u.identifier, id);
            check(p.symbol + u.symbol, id);
        }
    }
    // Kilo with gram gives exactly the two spellings of unit 3, which win over prefix plus unit
    // 83. The order follows the checks above, name before symbol.
    QCOMPARE(elsewhere, (QStringList{"kilogram", "kg"}));
    QCOMPARE(r.names.value("kg").unitId, 3);
    // The kilogram's own entry was kept, so it has no prefix. With one, the factor of 1000 would
    // be applied to a unit that already is the base.
    QVERIFY(!r.names.value("kg").prefix);
    QCOMPARE(r.displayNames.value("kg"), QStringLiteral("kilogram"));
    // 1394 prefixed spellings plus the two that the kilogram keeps.
    QCOMPARE(attempts, 1396);
}

void TestUnitRegistry::spellings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("unit");   // 0: not registered
    QTest::addColumn<int>("prefix"); // -1: none
    QTest::addColumn<QString>("displayName");
    QTest::newRow("kg") << "kg" << 3 << -1 << "kilogram";
    QTest::newRow("kilogram") << "kilogram" << 3 << -1 << "kilogram";
    // Only the case of the first letter separates this from the next row, and the values differ by
    // a factor of 10^9, so the registry must not fold case.
    QTest::newRow("mg") << "mg" << 83 << 9 << "milligram";
    QTest::newRow("Mg") << "Mg" << 83 << 15 << "megagram";
    QTest::newRow("microgram") << "microgram" << 83 << 8 << "microgram";
    QTest::newRow("g") << "g" << 83 << -1 << "gram";
    QTest::newRow("Kg") << "Kg" << 0 << -1 << "";
    QTest::newRow("KG") << "KG" << 0 << -1 << "";
    QTest::newRow("kilo gram") << "kilo gram" << 0 << -1 << "";
    QTest::newRow("mL") << "mL" << 48 << 9 << "millilitre";
    QTest::newRow("ml") << "ml" << 48 << 9 << "millilitre";
    QTest::newRow("micro-sign metre") << micro + "m" << 2 << 8 << "micrometre";
    QTest::newRow("greek-mu metre") << greekMu + "m" << 0 << -1 << "";
    // Found as a unit of its own, hence no prefix. Mm³ two rows below has no such unit and stays
    // unknown.
    QTest::newRow("km2") << "km\u00B2" << 36 << -1 << "square kilometre";
    QTest::newRow("cm3") << "cm\u00B3" << 32 << -1 << "cubic centimetre";
    QTest::newRow("Mm3") << "Mm\u00B3" << 0 << -1 << "";
    QTest::newRow("cubic kilometre") << "kilocubic_metre" << 0 << -1 << "";
    QTest::newRow("daN") << "daN" << 11 << 12 << "decanewton";
    QTest::newRow("hPa") << "hPa" << 12 << 13 << "hectopascal";
    QTest::newRow("dam") << "dam" << 2 << 12 << "decametre";
    QTest::newRow("hl") << "hl" << 48 << 13 << "hectolitre";
    // Prefixes are allowed unit by unit: the newton takes deca but not deci, and the parsec below
    // takes kilo but not milli.
    QTest::newRow("dN") << "dN" << 0 << -1 << "";
    QTest::newRow("kpc") << "kpc" << 104 << 14 << "kiloparsec";
    QTest::newRow("mpc") << "mpc" << 0 << -1 << "";
    // Id 24 is the first binary prefix. The case of the last letter picks the unit, 59 for B and
    // 57 for b, as the rows below show.
    QTest::newRow("KiB") << "KiB" << 59 << 24 << "kibibyte";
    QTest::newRow("kibibyte") << "kibibyte" << 59 << 24 << "kibibyte";
    QTest::newRow("Kib") << "Kib" << 57 << 24 << "kibibit";
    QTest::newRow("kB") << "kB" << 59 << 14 << "kilobyte";
    QTest::newRow("kb") << "kb" << 57 << 14 << "kilobit";
    QTest::newRow("QiB") << "QiB" << 59 << 33 << "quebibyte";
    // The byte refuses prefixes that would make it smaller, and the litre in the next row refuses
    // binary ones.
    QTest::newRow("mB") << "mB" << 0 << -1 << "";
    QTest::newRow("KiL") << "KiL" << 0 << -1 << "";
    QTest::newRow("A") << "A" << 4 << -1 << "Ampere";
    // Prefixed display names are put together in lower case, although the plain unit is shown as
    // "Ampere". Gray and milligray differ in the same way.
    QTest::newRow("kA") << "kA" << 4 << 14 << "kiloampere";
    QTest::newRow("MHz") << "MHz" << 10 << 15 << "megahertz";
    QTest::newRow("mrad") << "mrad" << 8 << 9 << "milliradian";
    QTest::newRow("cc") << "cc" << 32 << -1 << "cubic centimetre";
    QTest::newRow("bar") << "bar" << 56 << -1 << "bar";
    QTest::newRow("mbar") << "mbar" << 56 << 9 << "millibar";
    QTest::newRow("degree celsius") << degreeSign + "C" << 23 << -1 << "degree Celsius";
    QTest::newRow("ring C") << ring + "C" << 23 << -1 << "degree Celsius";
    QTest::newRow("Gy") << "Gy" << 27 << -1 << "Gray";
    QTest::newRow("mGy") << "mGy" << 27 << 9 << "milligray";
    QTest::newRow("deg") << "deg" << 42 << -1 << "degree";
    QTest::newRow("pla") << "pla" << 129 << -1 << "turn";
    // The letter u does not stand for micro in the registry. The next row, uas, is found only
    // because it is a spelling of unit 46 itself.
    QTest::newRow("urad") << "urad" << 0 << -1 << "";
    QTest::newRow("uas") << "uas" << 46 << -1 << "microarcsecond";
    QTest::newRow("empty") << "" << 0 << -1 << "";
}

void TestUnitRegistry::spellings()
{
    QFETCH(QString, name);
    QFETCH(int, unit);
    QFETCH(int, prefix);
    QFETCH(QString, displayName);
    const Units::NameRegistry &r = Units::nameRegistry();
    QCOMPARE(r.names.contains(name), unit != 0);
    QCOMPARE(Units::hasUnitName(name), unit != 0);
    // An unknown name has no entry to compare, so the remaining columns of such a row are not
    // used.
    if (!unit)
        return;
    const Units::NameEntry e = r.names.value(name);
    QCOMPARE(e.unitId, unit);
    // No prefix becomes -1 and not 0, because ids serve as table indexes and 0 is a valid one.
    QCOMPARE(e.prefix ? e.prefix->id : -1, prefix);
    QCOMPARE(r.displayNames.value(name), displayName);
    QCOMPARE(Units::unitDisplayName(name), displayName);
}

void TestUnitRegistry::sets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("angle");
    QTest::addColumn<bool>("decaHecto");
    QTest::newRow("mrad") << "mrad" << true << false;
    QTest::newRow("milliradian") << "milliradian" << true << false;
    QTest::newRow("degree sign") << degreeSign << true << false;
    QTest::newRow("deg") << "deg" << true << false;
    QTest::newRow("prime") << "\u2032" << true << false;
    QTest::newRow("mas") << "mas" << true << false;
    QTest::newRow("gon") << "gon" << true << false;
    QTest::newRow("pla") << "pla" << true << false;
    QTest::newRow("sr") << "sr" << false << false;
    // Not an angle name, although the value and display name of rpm follow the angle mode too, as
    // revolutionsPerMinute() shows.
    QTest::newRow("rpm") << "rpm" << false << false;
    QTest::newRow("daN") << "daN" << false << true;
    QTest::newRow("hPa") << "hPa" << false << true;
    QTest::newRow("dam") << "dam" << false << true;
    QTest::newRow("hl") << "hl" << false << true;
    QTest::newRow("hectolitre") << "hectolitre" << false << true;
    QTest::newRow("darad") << "darad" << false << false; // radian refuses deca
    QTest::newRow("km") << "km" << false << false;
}

void TestUnitRegistry::sets()
{
    QFETCH(QString, name);
    QFETCH(bool, angle);
    QFETCH(bool, decaHecto);
    QCOMPARE(Units::nameRegistry().angleNames.contains(name), angle);
    QCOMPARE(Units::nameRegistry().decaHectoNames.contains(name), decaHecto);
}

void TestUnitRegistry::hasUnitName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("registered");
    QTest::newRow("km") << "km" << true;
    // The name must match exactly: blanks are not trimmed here, while isUnitName() and the
    // conversions by name do trim them.
    QTest::newRow("blank km") << " km" << false;
    QTest::newRow("KM") << "KM" << false;
    QTest::newRow("mu m") << greekMu + "m" << false;
    // The ohm sign and the Greek capital omega look alike, and only the omega is registered.
    QTest::newRow("ohm sign") << "\u2126" << false;
    QTest::newRow("omega") << "\u03A9" << true;
    QTest::newRow("kilo omega") << "k\u03A9" << true;
}

void TestUnitRegistry::hasUnitName()
{
    QFETCH(QString, name);
    QFETCH(bool, registered);
    QCOMPARE(Units::hasUnitName(name), registered);
}

void TestUnitRegistry::isUnitName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("offset");
    // Despite its name, the function is true only for units whose zero is shifted against the
    // kelvin. Registered units such as K and m give false.
    QTest::newRow("ordinal C with blanks") << " " + ordinal + "C " << true;
    QTest::newRow("degree C") << degreeSign + "C" << true;
    QTest::newRow("ring F") << ring + "F" << true;
    QTest::newRow("degF") << "degF" << true;
    QTest::newRow("degree_celsius") << "degree_celsius" << true;
    QTest::newRow("K") << "K" << false;
    QTest::newRow("kelvin") << "kelvin" << false;
    QTest::newRow("m") << "m" << false;
    QTest::newRow("mdegC") << "mdegC" << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("empty") << "" << false;
}

void TestUnitRegistry::isUnitName()
{
    QFETCH(QString, name);
    QFETCH(bool, offset);
    QCOMPARE(Units::isUnitName(name), offset);
}

void TestUnitRegistry::normalizedUnitName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    // Blanks are trimmed, one outer pair of parentheses is removed, the inside is trimmed again
    // and the rest is put in lower case.
    QTest::newRow("(Km)") << " (Km) " << "km";
    QTest::newRow("((m))") << "((m))" << "(m)";
    // An empty pair stays as it is, while a pair around a blank in the next row is removed and
    // leaves empty text.
    QTest::newRow("()") << "()" << "()";
    QTest::newRow("( )") << "( )" << "";
    QTest::newRow("( KG )") << "( KG )" << "kg";
    // Lower case applies to letters beyond ASCII too, so the keys of the unit id index must be
    // stored in that form.
    QTest::newRow("omega") << "\u03A9" << "\u03C9";
    QTest::newRow("angstrom") << "\u00C5" << "\u00E5";
    QTest::newRow("degree C") << degreeSign + "C" << degreeSign + "c";
}

void TestUnitRegistry::normalizedUnitName()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(Units::normalizedUnitName(text), normalized);
}

void TestUnitRegistry::unitId_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("id");
    // In lower case B and b, or H and h, become one key although they name different units. Such
    // keys give 0, meaning no unit, instead of picking one of them.
    QTest::newRow("s") << "s" << 0;
    QTest::newRow("b") << "b" << 0;
    QTest::newRow("t") << "t" << 0;
    QTest::newRow("h") << "h" << 0;
    QTest::newRow("second") << "second" << 1;
    QTest::newRow("pa") << "pa" << 12;
    QTest::newRow("bit") << "bit" << 57;
    QTest::newRow("kg") << "kg" << 3;
    // The key is expected in normalized form and is not folded again here, so capitals find
    // nothing.
    QTest::newRow("KG") << "KG" << 0;
    QTest::newRow("l") << "l" << 48;
    QTest::newRow("in") << "in" << 87;
    QTest::newRow("lower degree C") << degreeSign + "c" << 23;
    QTest::newRow("lower ordinal C") << ordinal + "c" << 23;
    QTest::newRow("omega") << "\u03C9" << 18;
    QTest::newRow("a ring") << "\u00E5" << 53;
    QTest::newRow("torr") << "torr" << 128;
    // The index holds units without prefixes, so km is missing. The key kg is there because the
    // kilogram is itself a unit.
    QTest::newRow("km") << "km" << 0;
    QTest::newRow("cc") << "cc" << 32;
    QTest::newRow("empty") << "" << 0;
}

void TestUnitRegistry::unitId()
{
    QFETCH(QString, key);
    QFETCH(int, id);
    QCOMPARE(Units::unitId(key), id);
}

void TestUnitRegistry::unitIdIndexSize()
{
    // Fewer keys than the 281 unprefixed spellings in counts(), as spellings that differ only in
    // case share one key.
    QCOMPARE(Units::buildUnitIdIndex().size(), 271);
    // The proper order of calls: normalizing turns "KG" into "kg", which leads to 3, whereas the
    // raw text gives 0.
    QCOMPARE(Units::unitId(Units::normalizedUnitName("KG")), 3);
}

void TestUnitRegistry::unitDisplayName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::newRow("kA") << "kA" << "kiloampere";
    QTest::newRow("A") << "A" << "Ampere";
    // The lower-case letter still finds the ampere, so this lookup is looser than hasUnitName().
    // The next row also needs its parentheses removed and its case folded.
    QTest::newRow("a") << "a" << "Ampere";
    QTest::newRow("(CUP_IMP)") << "(CUP_IMP)" << "cup (Imperial)";
    QTest::newRow("unregistered") << "wibble" << "";
    QTest::newRow("kelvin") << "kelvin" << "Kelvin";
}

void TestUnitRegistry::unitDisplayName()
{
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QCOMPARE(Units::unitDisplayName(name), displayName);
}

void TestUnitRegistry::sortedUnitNames()
{
    const QStringList &names = Units::sortedUnitNames();
    QCOMPARE(names.size(), 1675);
    // Sorting goes by character code, so capitals come before small letters, and the two prime
    // characters end up last.
    QCOMPARE(names.mid(0, 5), (QStringList{"A", "B", "Bq", "Btu", "C"}));
    QCOMPARE(names.at(names.size() - 2), QStringLiteral("\u2032"));
    QCOMPARE(names.last(), QStringLiteral("\u2033"));
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // Each name must be strictly smaller than the next, so an equal neighbour fails as well. The
    // loop starts at 1 because it looks back one place.
    for (int i = 1; i < names.size(); ++i)
        QVERIFY(QStringView(names.at(i - 1)).compare(names.at(i), Qt::CaseSensitive) < 0);
    QCOMPARE(&Units::sortedUnitNames(), &names);
}

void TestUnitRegistry::convertByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("toBase");
    // Values travel as decimal text, so they reach RealNumber without passing through a rounded
    // double.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("result");
    QTest::newRow("0 degC to K") << degreeSign + "C" << true << QByteArray("0") << QByteArray("273.15");
    QTest::newRow("blank ordinal C") << " " + ordinal + "C " << true << QByteArray("0") << QByteArray("273.15");
    // Worked through: 273.15 * 9/5 = 491.67, and 491.67 - 459.67 = 32. The next row goes the other
    // way, (212 + 459.67) * 5/9 = 373.15.
    QTest::newRow("273.15 K to degF") << "degF" << false << QByteArray("273.15") << QByteArray("32");
    QTest::newRow("212 degF to K") << "Fah" << true << QByteArray("212") << QByteArray("373.15");
    QTest::newRow("K to Cel") << "Cel" << false << QByteArray("0") << QByteArray("-273.15");
    QTest::newRow("identifier") << "degree_fahrenheit" << true << QByteArray("-459.67") << QByteArray("0");
}

void TestUnitRegistry::convertByName()
{
    QFETCH(QString, name);
    QFETCH(bool, toBase);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, result);
    // No row expects -1, so a conversion that reports success without writing its output is
    // caught.
    RealNumber out(-1);
    const RealNumber v(value.constData());
    QVERIFY(toBase ? Units::convertToBase(name, v, &out) : Units::convertFromBase(name, v, &out));
    QVERIFY(exactly(ComplexNumber(out), result.constData()));
}

void TestUnitRegistry::convertRefusals()
{
    // Kelvin is refused although it is a temperature, because only the units with a shifted zero
    // have an entry among the conversions.
    for (const QString &name : {QStringLiteral("K"), QString(), QStringLiteral("kelvin"), QStringLiteral("mK"),
                                QStringLiteral("m"), QStringLiteral("   ")}) {
        RealNumber out(7);
        QVERIFY(!Units::convertToBase(name, RealNumber(1), &out));
        QVERIFY(!Units::convertFromBase(name, RealNumber(1), &out));
        // The 7 must survive both refusals: a failed conversion leaves the caller's value alone.
        QCOMPARE(out.toInt(), 7);
    }
    // A valid name with no place for the result is refused as well, without writing through the
    // null pointer.
    QVERIFY(!Units::convertToBase(degreeSign + "C", RealNumber(1), nullptr));
    QVERIFY(!Units::convertFromBase(degreeSign + "C", RealNumber(1), nullptr));
}

void TestUnitRegistry::findUnit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("value"); // in SI base units
    QTest::addColumn<int>("dimension");    // base dimension with exponent 1, 0 for none
    QTest::newRow("kJ") << "kJ" << true << QByteArray("1000") << 0;
    QTest::newRow("km") << "km" << true << QByteArray("1000") << 1;
    QTest::newRow("Kg") << "Kg" << false << QByteArray() << 0;
    // Milli times gram gives 10^-3 * 10^-3 = 10^-6 of the kilogram, the base unit.
    QTest::newRow("mg") << "mg" << true << QByteArray("0.000001") << 3;
    QTest::newRow("kg") << "kg" << true << QByteArray("1") << 3;
    // The value counts bytes: 1024^3 = 1073741824.
    QTest::newRow("GiB") << "GiB" << true << QByteArray("1073741824") << 8;
    QTest::newRow("ps") << "ps" << true << QByteArray("0.000000000001") << 2;
}

void TestUnitRegistry::findUnit()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QByteArray, value);
    QFETCH(int, dimension);
    // Shows that a failed lookup leaves the output unchanged, since -3 is checked again below.
    Quantity out(-3);
    QCOMPARE(Units::findUnit(name, &out), found);
    QCOMPARE(Units::findUnit(name), found);
    if (!found) {
        QVERIFY(exactly(out.numericValue(), "-3"));
        return;
    }
    QVERIFY(exactly(out.numericValue(), value.constData()));
    // A found row with dimension 0 is compared with the joule's dimensions in the other branch, so
    // only energy units can be added that way.
    if (dimension) {
        QCOMPARE(out.getDimension(), (Quantity::Dimension{{dimension, Rational(1)}}));
        // The looked-up quantity is a plain SI value. The unit to show it in is added by
        // resolveUnit(), which the next tests cover.
        QVERIFY(!out.hasUnit());
    } else { // the joule: M L² T⁻²
        QCOMPARE(out.getDimension(), (Quantity::Dimension{{1, Rational(2)}, {2, Rational(-2)}, {3, Rational(1)}}));
    }
}

void TestUnitRegistry::resolveDisplayUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unitName"); // empty: no display unit
    QTest::addColumn<QByteArray>("value");
    // A base unit needs no display unit, since the plain value already reads as kilograms. The
    // gram does need one, or 0.001 kg would be shown.
    QTest::newRow("kg") << "kg" << "" << QByteArray("1");
    QTest::newRow("g") << "g" << "g" << QByteArray("0.001");
    QTest::newRow("mg") << "mg" << "mg" << QByteArray("0.000001");
    // The spelled-out name is kept for display, while the symbol m in the next row leaves the
    // choice to the ordinary formatting.
    QTest::newRow("metre") << "metre" << "metre" << QByteArray("1");
    QTest::newRow("m") << "m" << "" << QByteArray("1");
    QTest::newRow("km") << "km" << "" << QByteArray("1000");
    // Hecto is kept where kilo in the row above is not; daN and kN further down differ in the same
    // way.
    QTest::newRow("hm") << "hm" << "hm" << QByteArray("100");
    QTest::newRow("Hz") << "Hz" << "hertz" << QByteArray("1");
    QTest::newRow("hertz") << "hertz" << "hertz" << QByteArray("1");
    QTest::newRow("J") << "J" << "joule" << QByteArray("1");
    // Resolving the name gives a value of 1, for Fahrenheit below as well. The shift and the 5/9
    // belong to convertToBase() and convertFromBase().
    QTest::newRow("degC") << "degC" << degreeSign + "C" << QByteArray("1");
    QTest::newRow("degree_celsius") << "degree_celsius" << "degree_celsius" << QByteArray("1");
    QTest::newRow("oF") << "oF" << degreeSign + "F" << QByteArray("1");
    // The short form keeps itself as display unit, the word hour does not, though both are worth
    // 3600 seconds.
    QTest::newRow("h") << "h" << "h" << QByteArray("3600");
    QTest::newRow("hour") << "hour" << "" << QByteArray("3600");
    QTest::newRow("min") << "min" << "" << QByteArray("60");
    QTest::newRow("sr") << "sr" << "sr" << QByteArray("1");
    QTest::newRow("s") << "s" << "second" << QByteArray("1");
    QTest::newRow("ohm") << "ohm" << "ohm" << QByteArray("1");
    QTest::newRow("Omega") << "\u03A9" << "ohm" << QByteArray("1");
    QTest::newRow("B") << "B" << "B" << QByteArray("1");
    // The base is the byte, so 1000 bits / 8 = 125.
    QTest::newRow("kb") << "kb" << "kb" << QByteArray("125");
    QTest::newRow("daN") << "daN" << "daN" << QByteArray("10");
    QTest::newRow("N") << "N" << "newton" << QByteArray("1");
    QTest::newRow("kN") << "kN" << "" << QByteArray("1000");
    QTest::newRow("L") << "L" << "L" << QByteArray("0.001");
}

void TestUnitRegistry::resolveDisplayUnits()
{
    QFETCH(QString, name);
    QFETCH(QString, unitName);
    QFETCH(QByteArray, value);
    Quantity q;
    QVERIFY(Units::resolveUnit(name, inMode('r'), &q));
    QCOMPARE(q.unitName(), unitName);
    QCOMPARE(q.hasUnit(), !unitName.isEmpty());
    QVERIFY(exactly(q.numericValue(), value.constData()));
    // The value and the display unit are equal, so dividing one by the other shows exactly 1.
    // Without a display unit there is nothing to compare.
    if (q.hasUnit()) // shown as one of itself
        QVERIFY(exactly(q.unit(), value.constData()));
    Quantity again;
    // The second mode must give the same name, because none of these rows is an angle.
    QVERIFY(Units::resolveUnit(name, inMode('d'), &again));
    QCOMPARE(again.unitName(), unitName);
}

void TestUnitRegistry::resolveAngleUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<char>("mode");
    QTest::addColumn<QByteArray>("value"); // count of the mode's unit (mpmath)
    QTest::addColumn<QString>("unitName");
    // One milliradian in degrees is 0.001 * 180 / pi, which has no exact decimal form, hence the
    // long text and the relative tolerance.
    const QByteArray mradInDegrees = "0.057295779513082320876798154814105170332405472466564321549160243861202847148321552632440969";
    QTest::newRow("mrad d") << "mrad" << 'd' << mradInDegrees << degreeSign;
    QTest::newRow("mrad r") << "mrad" << 'r' << QByteArray("0.001") << "rad";
    QTest::newRow("rad d") << "rad" << 'd' << QByteArray("57.295779513082320876798154814105170332405472466564321549160243861202847148321552632440969") << degreeSign;
    QTest::newRow("deg r") << "deg" << 'r' << QByteArray("0.0174532925199432957692369076848861271344287188854172545609719144017100911460344944368224157") << "rad";
    // 400 gon / 360 degrees = 1.111... gon for one degree.
    QTest::newRow("degree sign g") << degreeSign << 'g' << QByteArray("1.1111111111111111111111111111111111111111111111111111111111111111111111111111111111111") << "gon";
    QTest::newRow("tr g") << "tr" << 'g' << QByteArray("400") << "gon";
    // Modes 't' and 'v' both count full turns and differ only in the name shown, tr or rev.
    QTest::newRow("turn t") << "turn" << 't' << QByteArray("1") << "tr";
    QTest::newRow("rev v") << "rev" << 'v' << QByteArray("1") << "rev";
    QTest::newRow("arcmin d") << "arcmin" << 'd' << QByteArray("0.016666666666666666666666666666666666666666666666666666666666666666666666666666666666667") << degreeSign;
    QTest::newRow("uas r") << "uas" << 'r' << QByteArray("0.00000000000484813681109535993589914102357947975956353302372701515582553177825280309612069289911733769") << "rad";
    // 1 / (3600 * 10^6) of a degree, about 2.78 * 10^-10.
    QTest::newRow("microarcsecond d") << "microarcsecond" << 'd' << QByteArray("0.000000000277777777777777777777777777777777777777777777777777777777777777777777777777777777777778") << degreeSign;
    // An empty value marks a name that must not resolve, as the degree takes no kilo.
    QTest::newRow("kilodegree") << "kilodegree" << 'd' << QByteArray() << "";
}

void TestUnitRegistry::resolveAngleUnits()
{
    QFETCH(QString, name);
    QFETCH(char, mode);
    QFETCH(QByteArray, value);
    QFETCH(QString, unitName);
    Quantity q;
    const bool registered = !value.isEmpty();
    QCOMPARE(Units::resolveUnit(name, inMode(mode), &q), registered);
    if (!registered)
        return;
    QVERIFY2(closeTo(q.numericValue(), value.constData()),
             qPrintable(RealMath::format(q.numericValue().re, {}, EngineContext())));
    QCOMPARE(q.unitName(), unitName);
    // An angle carries no dimension, so the mode's unit is only a matter of value and display.
    QVERIFY(q.isDimensionless());
}

void TestUnitRegistry::angleCacheFollowsMode()
{
    const char *oneMilliradianInDegrees =
        "0.057295779513082320876798154814105170332405472466564321549160243861202847148321552632440969";
    // The same name is resolved in degrees, radians and degrees again. A cache that ignored the
    // mode would give the first answer to the second call, and the third shows that switching back
    // works too.
    Quantity q;
    QVERIFY(Units::resolveUnit("mrad", inMode('d'), &q));
    QVERIFY(closeTo(q.numericValue(), oneMilliradianInDegrees));
    QVERIFY(Units::resolveUnit("mrad", inMode('r'), &q));
    QVERIFY(exactly(q.numericValue(), "0.001"));
    QCOMPARE(q.unitName(), QStringLiteral("rad"));
    QVERIFY(Units::resolveUnit("mrad", inMode('d'), &q));
    QVERIFY(closeTo(q.numericValue(), oneMilliradianInDegrees));
    QCOMPARE(q.unitName(), degreeSign);
    // A spelling that is not angle dependent is not affected by the mode.
    QVERIFY(Units::resolveUnit("ft", inMode('g'), &q));
    QCOMPARE(q.unitName(), QStringLiteral("ft"));
}

void TestUnitRegistry::revolutionsPerMinute()
{
    Quantity q;
    QVERIFY(Units::resolveUnit("rpm", inMode('d'), &q));
    // One turn a minute is 360 degrees / 60 seconds = 6 degrees per second. In radian mode it is 2
    // * pi / 60, about 0.1047.
    QVERIFY(exactly(q.numericValue(), "6"));
    // The angle adds no dimension, so only time with exponent -1 is left.
    QCOMPARE(q.getDimension(), (Quantity::Dimension{{2, Rational(-1)}}));
    QCOMPARE(q.unitName(), degreeSign + " second\u207B\u00B9");
    QVERIFY(Units::resolveUnit("rpm", inMode('r'), &q));
    QCOMPARE(q.unitName(), QStringLiteral("rad second\u207B\u00B9"));
    QVERIFY(closeTo(q.numericValue(), "0.104719755119659774615421446109316762806572313312503527365831486410260546876206966620934494"));
    // The name is made in the context's exponent style.
    QVERIFY(Units::resolveUnit("rpm", inMode('d', 'f'), &q));
    QCOMPARE(q.unitName(), degreeSign + " / second");
    QCOMPARE(Units::angleUnitPerSecondName("gon", inMode('r', 'f')), QStringLiteral("gon / second"));
    QCOMPARE(Units::angleUnitPerSecondName("tr", inMode('r', 's')), QStringLiteral("tr second\u207B\u00B9"));
}

void TestUnitRegistry::resolveRefusals()
{
    Quantity q(5);
    QVERIFY(!Units::resolveUnit("Kg", inMode('d'), &q));
    // Refused here although resolvePrefixedAngleUnit() accepts the same text, so the ASCII u works
    // only through that function.
    QVERIFY(!Units::resolveUnit("urad", inMode('d'), &q));
    QVERIFY(!Units::resolveUnit("", inMode('d'), &q));
    // Checked after all three refusals, none of which may touch the output.
    QVERIFY(exactly(q.numericValue(), "5"));
    // A registered name with no output only answers that it is one.
    QVERIFY(Units::resolveUnit("m", inMode('t'), nullptr));
}

void TestUnitRegistry::displayNameOverrides()
{
    const QHash<QString, QString> o = Units::buildDisplayNameOverrides();
    QCOMPARE(o.size(), 28);
    // An entry that maps to itself still matters: it fixes the name shown, as h does, while hour
    // without an entry gets none. Look-alike degree characters all lead to the true degree sign.
    const QHash<QString, QString> expected = {
        {"J", "joule"}, {"W", "watt"}, {"V", "volt"}, {"F", "farad"}, {"H", "henry"}, {"T", "tesla"},
        {"N", "newton"}, {"Pa", "pascal"}, {"\u03A9", "ohm"}, {"s", "second"}, {"Hz", "hertz"},
        {"Bq", "becquerel"}, {"ohm", "ohm"}, {"h", "h"}, {"degree_celsius", "degree_celsius"},
        {degreeSign + "C", degreeSign + "C"}, {ordinal + "C", degreeSign + "C"}, {"oC", degreeSign + "C"},
        {"degC", degreeSign + "C"}, {"Cel", degreeSign + "C"}, {ring + "C", degreeSign + "C"},
        {"degree_fahrenheit", "degree_fahrenheit"}, {degreeSign + "F", degreeSign + "F"},
        {ordinal + "F", degreeSign + "F"}, {"oF", degreeSign + "F"}, {"degF", degreeSign + "F"},
        {"Fah", degreeSign + "F"}, {ring + "F", degreeSign + "F"},
    };
    // Whole tables are compared, so an extra entry fails as well as a missing or changed one.
    QCOMPARE(o, expected);
    QVERIFY(!o.contains("j"));
}

void TestUnitRegistry::prefixedAngleUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("value"); // in radian mode; empty: no match
    QTest::newRow("mrad") << "mrad" << QByteArray("0.001");
    // A full name is accepted in any mix of case, unlike in the registry.
    QTest::newRow("MilliRadian") << "MilliRadian" << QByteArray("0.001");
    // Besides the micro sign, both u and the Greek mu are taken as micro here, 10^-6.
    QTest::newRow("urad") << "urad" << QByteArray("0.000001");
    QTest::newRow("micro-sign rad") << micro + "rad" << QByteArray("0.000001");
    QTest::newRow("greek-mu rad") << greekMu + "rad" << QByteArray("0.000001");
    QTest::newRow("krad blanks") << "  krad " << QByteArray("1000");
    QTest::newRow("Mrad") << "Mrad" << QByteArray("1000000");
    // The case of the prefix symbol counts, m for 10^-3 against M for 10^6 in the row above, but
    // the case of rad does not. A capital U is no prefix, so the next row fails.
    QTest::newRow("mRAD") << "mRAD" << QByteArray("0.001");
    QTest::newRow("URAD") << "URAD" << QByteArray();
    // The bare unit does not match, because a prefix is required. Names without an angle unit,
    // such as mm, fail too.
    QTest::newRow("rad") << "rad" << QByteArray();
    QTest::newRow("mm") << "mm" << QByteArray();
    QTest::newRow("blank") << " " << QByteArray();
}

void TestUnitRegistry::prefixedAngleUnits()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, value);
    Quantity q(9);
    QCOMPARE(Units::resolvePrefixedAngleUnit(name, 'r', &q), !value.isEmpty());
    // On a refusal the starting 9 must still be there.
    QVERIFY(exactly(q.numericValue(), value.isEmpty() ? "9" : value.constData()));
    // A null output is refused even for a valid name, unlike in resolveUnit() and findUnit(),
    // which then simply answer whether the name is known.
    QVERIFY(!Units::resolvePrefixedAngleUnit(name, 'r', nullptr));
}

QUARK_TEST_GUILESS_MAIN(TestUnitRegistry)
#include "tst_unitregistry.moc"
