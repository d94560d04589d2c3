// The unit table, base dimensions, unit ids, name constants and prefix tables:
// every table compared row by row with the published catalogue, the counts
// that prove it was taken over whole, and the neutral answers for ids the
// table does not hold.
#include "testhelper.h"

#include <QSet>

#include "units.h"
#include "unitvalues.h"

// Makes a list of ints usable as a QtTest data column, as the kinds column of unitRows_data needs.
// The macro has to stand at global scope and ahead of the first addColumn or QFETCH that names the
// type, so keep it above the anonymous namespace and the class.
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Builds the expected id list by rule rather than by copying the table: 1 to 140 in ascending
// order without the three gaps, which gives 140 - 3 = 137 ids. sortedIds compares both the cached
// list and a freshly built one with it, so a new unit id has to be reflected here as well.
QList<int> expectedUnitIds()
{
    QList<int> ids;
    for (int id = 1; id <= 140; ++id)
        if (id != 67 && id != 105 && id != 106)
            ids.append(id);
    return ids;
}

} // namespace

// QtTest runs the private slots in declaration order. A slot whose name ends in _data is not a
// test itself: it fills the rows for the slot of the same name without the suffix, which then runs
// once per row. The class has no fields and no init or cleanup slots, so each test stands on its
// own and can be run alone. A new test must be declared here as a private slot, or it is not run.
class TestUnitTable : public QObject
{
    Q_OBJECT

private slots:
    void baseDimensionTable();
    void baseDimensionName_data();
    void baseDimensionName();
    void baseDimensionId_data();
    void baseDimensionId();
    void baseDimensionIdNullPointer();
    void displayOrder();
    void sortedIds();
    void oneBaseUnitPerDimension();

    // The unit tests from here on cross-check one another: the rows fix single entries, the counts
    // catch a unit added or lost, and the kind totals catch an entry filed under a wrong kind. A
    // change to one unit often touches several of them.
    void unitRows_data();
    void unitRows();
    void tableCounts();
    void kindAssignment_data();
    void kindAssignment();
    void absentIds_data();
    void absentIds();
    void exactCodePoints();
    void prefixPolicies_data();
    void prefixPolicies();
    void derivedUnitWithSpecialName();
    void productUnitNames();
    void translatableNames_data();
    void translatableNames();
    void namesAreUnique();
    void valueAccessors();
    void nameConstants();

    // Prefix ids run on through two tables, 0 to 23 for the SI prefixes and 24 to 33 for the
    // binary ones, and the tests below depend on that split.
    void prefixRows_data();
    void prefixRows();
    void prefixIds();
    void prefixLookupByUnknownId();
    void prefixPolicyTest_data();
    void prefixPolicyTest();
};

// Compares the dimension table entry by entry, position included. The entries are not in id order:
// mass, id 3, comes before length, id 1.
void TestUnitTable::baseDimensionTable()
{
    const auto &dims = Units::baseDimensions();
    const QList<QPair<int, QString>> expected = {
        {3, "mass"}, {1, "length"}, {2, "time"}, {4, "electric current"},
        {5, "temperature"}, {6, "amount"}, {7, "luminous intensity"}, {8, "information"},
    };
    // The size is checked first because a failed QCOMPARE leaves the function, so the loop below
    // cannot index past the end of a shorter table.
    QCOMPARE(int(dims.size()), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(dims[i].id, expected[i].first);
        QCOMPARE(dims[i].name, expected[i].second);
    }
}

// The first three rows lie just outside the valid ids 1 to 8 or below zero and expect an empty
// name instead of a failure. QString compares a null and an empty string as equal, so either
// satisfies them.
void TestUnitTable::baseDimensionName_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("9") << 9 << QString();
    QTest::newRow("-1") << -1 << QString();
    QTest::newRow("3") << 3 << "mass";
    QTest::newRow("1") << 1 << "length";
    QTest::newRow("4") << 4 << "electric current";
    QTest::newRow("8") << 8 << "information";
}

void TestUnitTable::baseDimensionName()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QCOMPARE(Units::baseDimensionName(id), name);
}

// Rows for the reverse lookup, from name to id. Matching is exact: a capital letter or a blank at
// either end makes the name unknown. The -7 in the failing rows is the value the test puts into
// the output variable beforehand, so those rows demand that a failed lookup leaves it alone.
void TestUnitTable::baseDimensionId_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("id");
    QTest::newRow("Mass") << "Mass" << false << -7;
    QTest::newRow("blank mass") << " mass" << false << -7;
    QTest::newRow("mass blank") << "mass " << false << -7;
    QTest::newRow("empty") << "" << false << -7;
    QTest::newRow("mass") << "mass" << true << 3;
    QTest::newRow("electric current") << "electric current" << true << 4;
    QTest::newRow("luminous intensity") << "luminous intensity" << true << 7;
    QTest::newRow("information") << "information" << true << 8;
}

// Runs one name through the lookup and checks both the returned flag and the output variable.
void TestUnitTable::baseDimensionId()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(int, id);
    // A start value that is no dimension id. If the lookup wrote 0 or anything else on failure,
    // the comparison with the row's -7 would show it; on success it must have been replaced, for
    // example by 3 for "mass".
    int out = -7;
    QCOMPARE(Units::baseDimensionId(name, &out), found);
    QCOMPARE(out, id);
}

// Uses a name that is in the table, so the false result can only come from the null output
// pointer. The call must return without writing through it.
void TestUnitTable::baseDimensionIdNullPointer()
{
    QVERIFY(!Units::baseDimensionId("mass", nullptr));
}

// The same order as the entries of baseDimensionTable, here as bare ids. Both expectations have to
// change together if the order changes.
void TestUnitTable::displayOrder()
{
    QCOMPARE(Units::baseDimensionDisplayOrder(), (QList<int>{3, 1, 2, 4, 5, 6, 7, 8}));
}

// Checks the ordered id list that most tests here loop over. The size, the ends and the gaps are
// tested separately before the whole list, so a failure first names the simplest thing that is
// off.
void TestUnitTable::sortedIds()
{
    const QList<int> &ids = Units::sortedUnitIds();
    QCOMPARE(ids.size(), 137);
    QCOMPARE(ids.first(), 1);
    QCOMPARE(ids.last(), 140);
    QVERIFY(!ids.contains(67) && !ids.contains(105) && !ids.contains(106));
    QCOMPARE(ids, expectedUnitIds());
    // Compares addresses, not contents: two calls must hand out the same list object. A version
    // that returned a new list on each call would break this.
    QCOMPARE(&Units::sortedUnitIds(), &ids);
    // The builder is called directly too, so its result is checked apart from the shared list.
    QCOMPARE(Units::buildSortedUnitIds(), expectedUnitIds());
}

// Counts the SI base units for each base dimension. Dimensions 1 to 7 must have exactly one each;
// dimension 8, information, must have none, because bit and byte are in another class.
void TestUnitTable::oneBaseUnitPerDimension()
{
    for (int dimension = 1; dimension <= 8; ++dimension) {
        int count = 0;
        for (int id : Units::sortedUnitIds()) {
            const Units::UnitRecord r = Units::unitTable().value(id);
            // The empty check comes before first(), which must not be called on an empty list.
            // Only the first kind is compared, which is enough here since each class 0 unit in the
            // rows carries a single kind, equal to its dimension id.
            if (r.unitClass == Units::SiBase && !r.kinds.isEmpty() && r.kinds.first() == dimension)
                ++count;
        }
        QCOMPARE(count, dimension <= 7 ? 1 : 0);
    }
}

// One row per unit, 137 in all, in ascending id order. The rows are written out by hand instead of
// being derived from the table, so a slip in the table cannot repeat itself in the expectation.
// Symbols outside ASCII are given as escapes, which keeps look-alike characters apart.
void TestUnitTable::unitRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("identifier");
    // A byte array because the record holds the display name as a C string. It can differ from the
    // identifier in more than the underscores: unit 4 is "ampere" but shown as "Ampere", and unit
    // 113 is "barrel_oil" but shown as "oil barrel".
    QTest::addColumn<QByteArray>("displayName");
    QTest::addColumn<QString>("symbol");
    // Further spellings, in table order. The order counts, because the lists are compared as a
    // whole and other tests fetch entries by index.
    QTest::addColumn<QStringList>("alternatives");
    // Class 0 marks the SI base units. The classes nearly follow the id order: 0 for ids 1 to 7, 1
    // up to 37, 2 up to 51 and 3 from 52 on, with degree Celsius, id 23, as the one class 2 entry
    // inside the class 1 run.
    QTest::addColumn<int>("unitClass");
    // Kind ids in ascending order, which kindAssignment checks. Kinds 1 to 8 match the base
    // dimension ids, so kind 3 is mass; higher ones stand for further quantities.
    QTest::addColumn<QList<int>>("kinds");
    // A sum of bits that says which prefixes the unit takes: 1 for milli and smaller, 2 for kilo
    // and larger, 4 for centi and deci, 8 for deca and hecto, 16 for the binary prefixes. So 3 = 1
    // + 2 admits steps of a thousand only, and 0 admits nothing.
    QTest::addColumn<int>("policy");
    QTest::newRow("second") << 1 << QStringLiteral("second") << QByteArray("second") << QStringLiteral("s")
                                 << QStringList{} << 0 << QList<int>{2} << 3;
    // Policy 15 = 1 + 2 + 4 + 8 admits the whole SI set. Only metre, litre and gram have it.
    QTest::newRow("metre") << 2 << QStringLiteral("metre") << QByteArray("metre") << QStringLiteral("m")
                                 << QStringList{} << 0 << QList<int>{1} << 15;
    // Policy 0 although it is a base unit: the name already holds a prefix, and a second one is
    // not allowed in SI. The prefixes go to gram, id 83, instead.
    QTest::newRow("kilogram") << 3 << QStringLiteral("kilogram") << QByteArray("kilogram") << QStringLiteral("kg")
                                 << QStringList{} << 0 << QList<int>{3} << 0;
    QTest::newRow("ampere") << 4 << QStringLiteral("ampere") << QByteArray("Ampere") << QStringLiteral("A")
                                 << QStringList{} << 0 << QList<int>{4} << 3;
    QTest::newRow("kelvin") << 5 << QStringLiteral("kelvin") << QByteArray("Kelvin") << QStringLiteral("K")
                                 << QStringList{} << 0 << QList<int>{5} << 3;
    QTest::newRow("mole") << 6 << QStringLiteral("mole") << QByteArray("mole") << QStringLiteral("mol")
                                 << QStringList{} << 0 << QList<int>{6} << 3;
    QTest::newRow("candela") << 7 << QStringLiteral("candela") << QByteArray("candela") << QStringLiteral("cd")
                                 << QStringList{} << 0 << QList<int>{7} << 3;
    QTest::newRow("radian") << 8 << QStringLiteral("radian") << QByteArray("radian") << QStringLiteral("rad")
                                 << QStringList{} << 1 << QList<int>{9} << 3;
    QTest::newRow("steradian") << 9 << QStringLiteral("steradian") << QByteArray("steradian") << QStringLiteral("sr")
                                 << QStringList{} << 1 << QList<int>{10} << 3;
    QTest::newRow("hertz") << 10 << QStringLiteral("hertz") << QByteArray("Hertz") << QStringLiteral("Hz")
                                 << QStringList{} << 1 << QList<int>{11} << 3;
    // Policy 11 = 1 + 2 + 8 admits deca and hecto but not centi and deci. Pascal below is the only
    // other unit with this value.
    QTest::newRow("newton") << 11 << QStringLiteral("newton") << QByteArray("Newton") << QStringLiteral("N")
                                 << QStringList{} << 1 << QList<int>{12} << 11;
    // The first unit with more than one kind. Each such unit must also be named in the multi-kind
    // list of tableCounts, and it adds one to the total of each of its kinds in
    // kindAssignment_data.
    QTest::newRow("pascal") << 12 << QStringLiteral("pascal") << QByteArray("Pascal") << QStringLiteral("Pa")
                                 << QStringList{} << 1 << QList<int>{13, 14} << 11;
    QTest::newRow("joule") << 13 << QStringLiteral("joule") << QByteArray("Joule") << QStringLiteral("J")
                                 << QStringList{} << 1 << QList<int>{15, 16, 17} << 3;
    QTest::newRow("watt") << 14 << QStringLiteral("watt") << QByteArray("Watt") << QStringLiteral("W")
                                 << QStringList{} << 1 << QList<int>{18, 19} << 3;
    QTest::newRow("coulomb") << 15 << QStringLiteral("coulomb") << QByteArray("Coulomb") << QStringLiteral("C")
                                 << QStringList{} << 1 << QList<int>{20} << 3;
    QTest::newRow("volt") << 16 << QStringLiteral("volt") << QByteArray("Volt") << QStringLiteral("V")
                                 << QStringList{} << 1 << QList<int>{21} << 3;
    QTest::newRow("farad") << 17 << QStringLiteral("farad") << QByteArray("Farad") << QStringLiteral("F")
                                 << QStringList{} << 1 << QList<int>{22} << 3;
    // The symbol is the Greek capital omega, U+03A9, not the separate ohm sign U+2126 that looks
    // the same. exactCodePoints checks it again by number.
    QTest::newRow("ohm") << 18 << QStringLiteral("ohm") << QByteArray("Ohm") << QStringLiteral("\u03A9")
                                 << QStringList{} << 1 << QList<int>{23} << 3;
    QTest::newRow("siemens") << 19 << QStringLiteral("siemens") << QByteArray("Siemens") << QStringLiteral("S")
                                 << QStringList{} << 1 << QList<int>{24} << 3;
    QTest::newRow("weber") << 20 << QStringLiteral("weber") << QByteArray("Weber") << QStringLiteral("Wb")
                                 << QStringList{} << 1 << QList<int>{25} << 3;
    QTest::newRow("tesla") << 21 << QStringLiteral("tesla") << QByteArray("Tesla") << QStringLiteral("T")
                                 << QStringList{} << 1 << QList<int>{26} << 3;
    QTest::newRow("henry") << 22 << QStringLiteral("henry") << QByteArray("Henry") << QStringLiteral("H")
                                 << QStringList{} << 1 << QList<int>{27} << 3;
    // The alternatives cover typed and look-alike forms of the degree sign: the ordinal indicator
    // U+00BA, a letter o, and the ring above U+02DA. Its kind is 28, not the 5 of kelvin, so it
    // does not count as a unit of the base dimension.
    QTest::newRow("degree_celsius") << 23 << QStringLiteral("degree_celsius") << QByteArray("degree Celsius") << QStringLiteral("\u00B0C")
                                 << QStringList{QStringLiteral("\u00BAC"), QStringLiteral("oC"), QStringLiteral("degC"), QStringLiteral("Cel"), QStringLiteral("\u02DAC")} << 2 << QList<int>{28} << 0;
    QTest::newRow("lumen") << 24 << QStringLiteral("lumen") << QByteArray("lumen") << QStringLiteral("lm")
                                 << QStringList{} << 1 << QList<int>{29} << 3;
    QTest::newRow("lux") << 25 << QStringLiteral("lux") << QByteArray("lux") << QStringLiteral("lx")
                                 << QStringList{} << 1 << QList<int>{30} << 3;
    QTest::newRow("becquerel") << 26 << QStringLiteral("becquerel") << QByteArray("Becquerel") << QStringLiteral("Bq")
                                 << QStringList{} << 1 << QList<int>{31} << 3;
    QTest::newRow("gray") << 27 << QStringLiteral("gray") << QByteArray("Gray") << QStringLiteral("Gy")
                                 << QStringList{} << 1 << QList<int>{32, 33} << 3;
    // The display name starts with a small letter, unlike Becquerel and Gray above. The list in
    // translatableNames_data has the same spelling, and the lookup tested there tells cases apart,
    // so the two must stay in step.
    QTest::newRow("sievert") << 28 << QStringLiteral("sievert") << QByteArray("sievert") << QStringLiteral("Sv")
                                 << QStringList{} << 1 << QList<int>{34} << 3;
    QTest::newRow("katal") << 29 << QStringLiteral("katal") << QByteArray("katal") << QStringLiteral("kat")
                                 << QStringList{} << 1 << QList<int>{35} << 3;
    // Policy 7 = 1 + 2 + 4 admits centi and deci but not deca and hecto. The square metre, id 37,
    // is the only other unit with it.
    QTest::newRow("cubic_metre") << 30 << QStringLiteral("cubic_metre") << QByteArray("cubic metre") << QStringLiteral("m\u00B3")
                                 << QStringList{} << 1 << QList<int>{37} << 7;
    // The prefixed volumes and areas are units of their own with policy 0, so a further prefix
    // cannot be put in front of them.
    QTest::newRow("cubic_millimetre") << 31 << QStringLiteral("cubic_millimetre") << QByteArray("cubic millimetre") << QStringLiteral("mm\u00B3")
                                 << QStringList{} << 1 << QList<int>{37} << 0;
    QTest::newRow("cubic_centimetre") << 32 << QStringLiteral("cubic_centimetre") << QByteArray("cubic centimetre") << QStringLiteral("cm\u00B3")
                                 << QStringList{QStringLiteral("cc")} << 1 << QList<int>{37} << 0;
    QTest::newRow("cubic_decimetre") << 33 << QStringLiteral("cubic_decimetre") << QByteArray("cubic decimetre") << QStringLiteral("dm\u00B3")
                                 << QStringList{} << 1 << QList<int>{37} << 0;
    QTest::newRow("cubic_kilometre") << 34 << QStringLiteral("cubic_kilometre") << QByteArray("cubic kilometre") << QStringLiteral("km\u00B3")
                                 << QStringList{} << 1 << QList<int>{37} << 0;
    QTest::newRow("square_millimetre") << 35 << QStringLiteral("square_millimetre") << QByteArray("square millimetre") << QStringLiteral("mm\u00B2")
                                 << QStringList{} << 1 << QList<int>{36} << 0;
    QTest::newRow("square_kilometre") << 36 << QStringLiteral("square_kilometre") << QByteArray("square kilometre") << QStringLiteral("km\u00B2")
                                 << QStringList{} << 1 << QList<int>{36} << 0;
    QTest::newRow("square_metre") << 37 << QStringLiteral("square_metre") << QByteArray("square metre") << QStringLiteral("m\u00B2")
                                 << QStringList{} << 1 << QList<int>{36} << 7;
    QTest::newRow("minute") << 38 << QStringLiteral("minute") << QByteArray("minute") << QStringLiteral("min")
                                 << QStringList{} << 2 << QList<int>{2} << 0;
    // Small h, while henry has the capital H. The two symbols differ only in case and are one of
    // the four such pairs that namesAreUnique expects.
    QTest::newRow("hour") << 39 << QStringLiteral("hour") << QByteArray("hour") << QStringLiteral("h")
                                 << QStringList{} << 2 << QList<int>{2} << 0;
    QTest::newRow("day") << 40 << QStringLiteral("day") << QByteArray("day") << QStringLiteral("d")
                                 << QStringList{} << 2 << QList<int>{2} << 0;
    QTest::newRow("astronomical_unit") << 41 << QStringLiteral("astronomical_unit") << QByteArray("astronomical unit") << QStringLiteral("au")
                                 << QStringList{} << 2 << QList<int>{1} << 0;
    QTest::newRow("degree") << 42 << QStringLiteral("degree") << QByteArray("degree") << QStringLiteral("\u00B0")
                                 << QStringList{QStringLiteral("deg"), QStringLiteral("\u02DA")} << 2 << QList<int>{9} << 0;
    QTest::newRow("arcminute") << 43 << QStringLiteral("arcminute") << QByteArray("arcminute") << QStringLiteral("\u2032")
                                 << QStringList{QStringLiteral("arcmin")} << 2 << QList<int>{9} << 0;
    QTest::newRow("arcsecond") << 44 << QStringLiteral("arcsecond") << QByteArray("arcsecond") << QStringLiteral("\u2033")
                                 << QStringList{QStringLiteral("arcsec")} << 2 << QList<int>{9} << 0;
    QTest::newRow("milliarcsecond") << 45 << QStringLiteral("milliarcsecond") << QByteArray("milliarcsecond") << QStringLiteral("mas")
                                 << QStringList{} << 2 << QList<int>{9} << 0;
    // Begins with the micro sign U+00B5, the same character as the micro prefix. The alternative
    // "uas" can be typed in plain ASCII. Since arcsecond has policy 0, this unit cannot be formed
    // from it with a prefix and needs its own row.
    QTest::newRow("microarcsecond") << 46 << QStringLiteral("microarcsecond") << QByteArray("microarcsecond") << QStringLiteral("\u00B5as")
                                 << QStringList{QStringLiteral("uas")} << 2 << QList<int>{9} << 0;
    QTest::newRow("hectare") << 47 << QStringLiteral("hectare") << QByteArray("hectare") << QStringLiteral("ha")
                                 << QStringList{} << 2 << QList<int>{36} << 0;
    // Capital L is the symbol and small l an alternative. Both belong to the same unit, so they do
    // not appear among the case-differing symbols in namesAreUnique, which looks at main symbols
    // only.
    QTest::newRow("litre") << 48 << QStringLiteral("litre") << QByteArray("litre") << QStringLiteral("L")
                                 << QStringList{QStringLiteral("l")} << 2 << QList<int>{37} << 15;
    QTest::newRow("tonne") << 49 << QStringLiteral("tonne") << QByteArray("tonne") << QStringLiteral("t")
                                 << QStringList{} << 2 << QList<int>{3} << 0;
    // Dalton and the atomic mass unit, id 55, are separate entries with separate names and
    // classes, but valueAccessors requires both to point at the same value.
    QTest::newRow("dalton") << 50 << QStringLiteral("dalton") << QByteArray("Dalton") << QStringLiteral("Da")
                                 << QStringList{} << 2 << QList<int>{3} << 0;
    QTest::newRow("electronvolt") << 51 << QStringLiteral("electronvolt") << QByteArray("electronvolt") << QStringLiteral("eV")
                                 << QStringList{} << 2 << QList<int>{15} << 3;
    QTest::newRow("acre") << 52 << QStringLiteral("acre") << QByteArray("acre") << QStringLiteral("ac")
                                 << QStringList{} << 3 << QList<int>{36} << 0;
    QTest::newRow("angstrom") << 53 << QStringLiteral("angstrom") << QByteArray("Angstrom") << QStringLiteral("\u00C5")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("atmosphere") << 54 << QStringLiteral("atmosphere") << QByteArray("atmosphere") << QStringLiteral("atm")
                                 << QStringList{} << 3 << QList<int>{13} << 0;
    QTest::newRow("atomic_mass_unit") << 55 << QStringLiteral("atomic_mass_unit") << QByteArray("atomic mass unit") << QStringLiteral("u")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    QTest::newRow("bar") << 56 << QStringLiteral("bar") << QByteArray("bar") << QStringLiteral("bar")
                                 << QStringList{} << 3 << QList<int>{13} << 3;
    // Policy 18 = 16 + 2 admits the binary prefixes and the SI ones from kilo up, but nothing
    // below one: a kilobit or kibibit is accepted, a millibit is not.
    QTest::newRow("bit") << 57 << QStringLiteral("bit") << QByteArray("bit") << QStringLiteral("b")
                                 << QStringList{} << 3 << QList<int>{8} << 18;
    QTest::newRow("british_thermal_unit") << 58 << QStringLiteral("british_thermal_unit") << QByteArray("British thermal unit") << QStringLiteral("Btu")
                                 << QStringList{} << 3 << QList<int>{17} << 0;
    QTest::newRow("byte") << 59 << QStringLiteral("byte") << QByteArray("byte") << QStringLiteral("B")
                                 << QStringList{} << 3 << QList<int>{8} << 18;
    QTest::newRow("calorie") << 60 << QStringLiteral("calorie") << QByteArray("calorie") << QStringLiteral("cal")
                                 << QStringList{} << 3 << QList<int>{17} << 0;
    QTest::newRow("carat") << 61 << QStringLiteral("carat") << QByteArray("carat") << QStringLiteral("ct")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    QTest::newRow("cup") << 62 << QStringLiteral("cup") << QByteArray("cup") << QStringLiteral("cup")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    // Identifier and symbol are the same text here. Eleven units are like this, and nameConstants
    // lists them all, so a new one has to be added there.
    QTest::newRow("cup_imp") << 63 << QStringLiteral("cup_imp") << QByteArray("cup (Imperial)") << QStringLiteral("cup_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("cup_jp") << 64 << QStringLiteral("cup_jp") << QByteArray("cup (Japanese)") << QStringLiteral("cup_jp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("cup_us") << 65 << QStringLiteral("cup_us") << QByteArray("cup (US)") << QStringLiteral("cup_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    // Has five alternatives, as degree Celsius does, and the same kind 28. These two are the only
    // units with conversion functions of their own.
    QTest::newRow("degree_fahrenheit") << 66 << QStringLiteral("degree_fahrenheit") << QByteArray("degree Fahrenheit") << QStringLiteral("\u00B0F")
                                 << QStringList{QStringLiteral("\u00BAF"), QStringLiteral("oF"), QStringLiteral("degF"), QStringLiteral("Fah"), QStringLiteral("\u02DAF")} << 3 << QList<int>{28} << 0;
    // Id 67 is missing between this row and the last. The gap is deliberate in the tests:
    // absentIds requires that the table answers neutrally for it.
    QTest::newRow("fathom") << 68 << QStringLiteral("fathom") << QByteArray("fathom") << QStringLiteral("fathom")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("fluid_ounce_imp") << 69 << QStringLiteral("fluid_ounce_imp") << QByteArray("fluid ounce (Imperial)") << QStringLiteral("floz_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("fluid_ounce_us") << 70 << QStringLiteral("fluid_ounce_us") << QByteArray("fluid ounce (US)") << QStringLiteral("floz_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("fluid_dram_imp") << 71 << QStringLiteral("fluid_dram_imp") << QByteArray("fluid dram (Imperial)") << QStringLiteral("fldr_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("fluid_dram_us") << 72 << QStringLiteral("fluid_dram_us") << QByteArray("fluid dram (US)") << QStringLiteral("fldr_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("foot") << 73 << QStringLiteral("foot") << QByteArray("foot") << QStringLiteral("ft")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("square_foot") << 74 << QStringLiteral("square_foot") << QByteArray("square foot") << QStringLiteral("ft\u00B2")
                                 << QStringList{} << 3 << QList<int>{36} << 0;
    QTest::newRow("cubic_foot") << 75 << QStringLiteral("cubic_foot") << QByteArray("cubic foot") << QStringLiteral("ft\u00B3")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("furlong") << 76 << QStringLiteral("furlong") << QByteArray("furlong") << QStringLiteral("fur")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("gallon_imp") << 77 << QStringLiteral("gallon_imp") << QByteArray("gallon (Imperial)") << QStringLiteral("gal_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("gallon_us") << 78 << QStringLiteral("gallon_us") << QByteArray("gallon (US)") << QStringLiteral("gal_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("gill_imp") << 79 << QStringLiteral("gill_imp") << QByteArray("gill (Imperial)") << QStringLiteral("gill_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("gill_us") << 80 << QStringLiteral("gill_us") << QByteArray("gill (US)") << QStringLiteral("gill_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("gradian") << 81 << QStringLiteral("gradian") << QByteArray("gradian") << QStringLiteral("gon")
                                 << QStringList{} << 3 << QList<int>{9} << 0;
    QTest::newRow("grain") << 82 << QStringLiteral("grain") << QByteArray("grain") << QStringLiteral("gr")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    // Takes the full SI set in place of kilogram, although it is filed in class 3 and not among
    // the base units.
    QTest::newRow("gram") << 83 << QStringLiteral("gram") << QByteArray("gram") << QStringLiteral("g")
                                 << QStringList{} << 3 << QList<int>{3} << 15;
    QTest::newRow("hartley") << 84 << QStringLiteral("hartley") << QByteArray("Hartley") << QStringLiteral("Hart")
                                 << QStringList{} << 3 << QList<int>{8} << 0;
    QTest::newRow("hartree_energy_unit") << 85 << QStringLiteral("hartree_energy_unit") << QByteArray("Hartree energy unit") << QStringLiteral("Eh")
                                 << QStringList{} << 3 << QList<int>{15} << 0;
    QTest::newRow("horsepower") << 86 << QStringLiteral("horsepower") << QByteArray("horsepower") << QStringLiteral("hp")
                                 << QStringList{} << 3 << QList<int>{18} << 0;
    QTest::newRow("inch") << 87 << QStringLiteral("inch") << QByteArray("inch") << QStringLiteral("in")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("square_inch") << 88 << QStringLiteral("square_inch") << QByteArray("square inch") << QStringLiteral("in\u00B2")
                                 << QStringList{} << 3 << QList<int>{36} << 0;
    QTest::newRow("cubic_inch") << 89 << QStringLiteral("cubic_inch") << QByteArray("cubic inch") << QStringLiteral("in\u00B3")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("karat") << 90 << QStringLiteral("karat") << QByteArray("karat") << QStringLiteral("Kt")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    // Carries kinds 38 and 39 together, as do mile per hour and kilometre per hour below. These
    // three units account for the count of 3 for each of the two kinds.
    QTest::newRow("knot") << 91 << QStringLiteral("knot") << QByteArray("knot") << QStringLiteral("kn")
                                 << QStringList{} << 3 << QList<int>{38, 39} << 0;
    QTest::newRow("lightminute") << 92 << QStringLiteral("lightminute") << QByteArray("lightminute") << QStringLiteral("lmin")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("lightsecond") << 93 << QStringLiteral("lightsecond") << QByteArray("lightsecond") << QStringLiteral("ls")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("lightyear") << 94 << QStringLiteral("lightyear") << QByteArray("lightyear") << QStringLiteral("ly")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("long_ton") << 95 << QStringLiteral("long_ton") << QByteArray("long ton") << QStringLiteral("long_ton")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    QTest::newRow("mile") << 96 << QStringLiteral("mile") << QByteArray("mile") << QStringLiteral("mi")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("square_mile") << 97 << QStringLiteral("square_mile") << QByteArray("square mile") << QStringLiteral("mi\u00B2")
                                 << QStringList{} << 3 << QList<int>{36} << 0;
    QTest::newRow("cubic_mile") << 98 << QStringLiteral("cubic_mile") << QByteArray("cubic mile") << QStringLiteral("mi\u00B3")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("mile_per_hour") << 99 << QStringLiteral("mile_per_hour") << QByteArray("mile per hour") << QStringLiteral("mph")
                                 << QStringList{} << 3 << QList<int>{38, 39} << 0;
    QTest::newRow("kilometre_per_hour") << 100 << QStringLiteral("kilometre_per_hour") << QByteArray("kilometre per hour") << QStringLiteral("kph")
                                 << QStringList{} << 3 << QList<int>{38, 39} << 0;
    QTest::newRow("nat") << 101 << QStringLiteral("nat") << QByteArray("nat") << QStringLiteral("nat")
                                 << QStringList{} << 3 << QList<int>{8} << 0;
    QTest::newRow("nautical_mile") << 102 << QStringLiteral("nautical_mile") << QByteArray("nautical mile") << QStringLiteral("nmi")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("ounce") << 103 << QStringLiteral("ounce") << QByteArray("ounce") << QStringLiteral("oz")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    // The one unit with policy 2: kiloparsec and megaparsec are accepted, but no prefix below one
    // and neither deca nor hecto.
    QTest::newRow("parsec") << 104 << QStringLiteral("parsec") << QByteArray("parsec") << QStringLiteral("pc")
                                 << QStringList{} << 3 << QList<int>{1} << 2;
    // Ids 105 and 106 are skipped before this row, the other two gaps in the numbering.
    QTest::newRow("pint_imp") << 107 << QStringLiteral("pint_imp") << QByteArray("pint (Imperial)") << QStringLiteral("pt_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("pint_us") << 108 << QStringLiteral("pint_us") << QByteArray("pint (US)") << QStringLiteral("pt_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("pound") << 109 << QStringLiteral("pound") << QByteArray("pound") << QStringLiteral("lb")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    QTest::newRow("pounds_per_sqinch") << 110 << QStringLiteral("pounds_per_sqinch") << QByteArray("pounds per square inch") << QStringLiteral("psi")
                                 << QStringList{} << 3 << QList<int>{13} << 0;
    QTest::newRow("quart_imp") << 111 << QStringLiteral("quart_imp") << QByteArray("quart (Imperial)") << QStringLiteral("qt_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("quart_us") << 112 << QStringLiteral("quart_us") << QByteArray("quart (US)") << QStringLiteral("qt_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("barrel_oil") << 113 << QStringLiteral("barrel_oil") << QByteArray("oil barrel") << QStringLiteral("bbl_oil")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("barrel_beer_us") << 114 << QStringLiteral("barrel_beer_us") << QByteArray("beer barrel (US)") << QStringLiteral("bbl_beer")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("rod") << 115 << QStringLiteral("rod") << QByteArray("rod") << QStringLiteral("rd")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("square_yard") << 116 << QStringLiteral("square_yard") << QByteArray("square yard") << QStringLiteral("yd\u00B2")
                                 << QStringList{} << 3 << QList<int>{36} << 0;
    QTest::newRow("cubic_yard") << 117 << QStringLiteral("cubic_yard") << QByteArray("cubic yard") << QStringLiteral("yd\u00B3")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("short_ton") << 118 << QStringLiteral("short_ton") << QByteArray("short ton") << QStringLiteral("tn")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    QTest::newRow("stone") << 119 << QStringLiteral("stone") << QByteArray("stone") << QStringLiteral("st")
                                 << QStringList{} << 3 << QList<int>{3} << 0;
    QTest::newRow("tablespoon") << 120 << QStringLiteral("tablespoon") << QByteArray("tablespoon") << QStringLiteral("tbsp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("tablespoon_au") << 121 << QStringLiteral("tablespoon_au") << QByteArray("tablespoon (Australian)") << QStringLiteral("tbsp_au")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("tablespoon_imp") << 122 << QStringLiteral("tablespoon_imp") << QByteArray("tablespoon (Imperial)") << QStringLiteral("tbsp_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("tablespoon_us") << 123 << QStringLiteral("tablespoon_us") << QByteArray("tablespoon (US)") << QStringLiteral("tbsp_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("dessert_spoon") << 124 << QStringLiteral("dessert_spoon") << QByteArray("dessert spoon") << QStringLiteral("dsp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("teaspoon") << 125 << QStringLiteral("teaspoon") << QByteArray("teaspoon") << QStringLiteral("tsp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("teaspoon_imp") << 126 << QStringLiteral("teaspoon_imp") << QByteArray("teaspoon (Imperial)") << QStringLiteral("tsp_imp")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    QTest::newRow("teaspoon_us") << 127 << QStringLiteral("teaspoon_us") << QByteArray("teaspoon (US)") << QStringLiteral("tsp_us")
                                 << QStringList{} << 3 << QList<int>{37} << 0;
    // Identifier "torr" and symbol "Torr" differ in case alone. They therefore count as two
    // different names, and this unit is not among the eleven with equal texts in nameConstants.
    QTest::newRow("torr") << 128 << QStringLiteral("torr") << QByteArray("Torr") << QStringLiteral("Torr")
                                 << QStringList{} << 3 << QList<int>{13} << 0;
    QTest::newRow("turn") << 129 << QStringLiteral("turn") << QByteArray("turn") << QStringLiteral("tr")
                                 << QStringList{QStringLiteral("pla")} << 3 << QList<int>{9} << 0;
    QTest::newRow("revolution") << 130 << QStringLiteral("revolution") << QByteArray("revolution") << QStringLiteral("rev")
                                 << QStringList{} << 3 << QList<int>{9} << 0;
    QTest::newRow("revolution_per_minute") << 131 << QStringLiteral("revolution_per_minute") << QByteArray("revolution per minute") << QStringLiteral("rpm")
                                 << QStringList{} << 3 << QList<int>{11} << 0;
    QTest::newRow("week") << 132 << QStringLiteral("week") << QByteArray("week") << QStringLiteral("wk")
                                 << QStringList{} << 3 << QList<int>{2} << 0;
    // A unit of its own with policy 0, not watt hour with a prefix. It has the same three kinds as
    // joule, so both are counted under 15, 16 and 17.
    QTest::newRow("kilowatt_hour") << 133 << QStringLiteral("kilowatt_hour") << QByteArray("kilowatt hour") << QStringLiteral("kWh")
                                 << QStringList{} << 3 << QList<int>{15, 16, 17} << 0;
    QTest::newRow("millimetre_of_mercury") << 134 << QStringLiteral("millimetre_of_mercury") << QByteArray("millimetre of mercury") << QStringLiteral("mmHg")
                                 << QStringList{} << 3 << QList<int>{13} << 0;
    QTest::newRow("quad") << 135 << QStringLiteral("quad") << QByteArray("quad") << QStringLiteral("quad")
                                 << QStringList{} << 3 << QList<int>{17} << 0;
    QTest::newRow("yard") << 136 << QStringLiteral("yard") << QByteArray("yard") << QStringLiteral("yd")
                                 << QStringList{} << 3 << QList<int>{1} << 0;
    QTest::newRow("century_julian") << 137 << QStringLiteral("century_julian") << QByteArray("Julian century") << QStringLiteral("cy_jul")
                                 << QStringList{} << 3 << QList<int>{2} << 0;
    QTest::newRow("year_julian") << 138 << QStringLiteral("year_julian") << QByteArray("Julian year") << QStringLiteral("a_jul")
                                 << QStringList{} << 3 << QList<int>{2} << 0;
    QTest::newRow("year_sidereal") << 139 << QStringLiteral("year_sidereal") << QByteArray("sidereal year") << QStringLiteral("a_sid")
                                 << QStringList{} << 3 << QList<int>{2} << 0;
    // The highest id in use. sortedIds expects 140 as the last entry and absentIds expects 141 to
    // be unknown, so a unit added after this one changes both.
    QTest::newRow("year_tropical") << 140 << QStringLiteral("year_tropical") << QByteArray("tropical year") << QStringLiteral("a_trop")
                                 << QStringList{} << 3 << QList<int>{2} << 0;
}

// Checks one row against the stored record and then against the accessor functions, so that a
// lookup by id and direct access to the table cannot drift apart.
void TestUnitTable::unitRows()
{
    QFETCH(int, id);
    QFETCH(QString, identifier);
    QFETCH(QByteArray, displayName);
    QFETCH(QString, symbol);
    QFETCH(QStringList, alternatives);
    QFETCH(int, unitClass);
    QFETCH(QList<int>, kinds);
    QFETCH(int, policy);
    // Must come first: value() on a QHash returns a default-made record for a missing key, so
    // without this check a lost unit would show up only as a confusing mismatch in the identifier.
    QVERIFY(Units::unitTable().contains(id));
    const Units::UnitRecord r = Units::unitTable().value(id);
    QCOMPARE(r.identifier, identifier);
    // Rules out a null C string before it is wrapped. A QByteArray made from a null pointer is
    // merely empty, which would hide the difference.
    QVERIFY(r.displayName);
    // Wrapped in a QByteArray so that the text is compared and not the pointer.
    QCOMPARE(QByteArray(r.displayName), displayName);
    QCOMPARE(r.symbol, symbol);
    QCOMPARE(r.alternativeSymbols, alternatives);
    QCOMPARE(r.unitClass, unitClass);
    QCOMPARE(r.kinds, kinds);
    QCOMPARE(r.prefixPolicy, policy);
    // Only the presence of the value pointer is checked here; which value it points at is a matter
    // for valueAccessors.
    QVERIFY(r.value);
    QCOMPARE(Units::unitIdentifier(id), identifier);
    QCOMPARE(Units::unitSymbol(id), symbol);
    QCOMPARE(Units::prefixPolicy(id), policy);
}

// Takes totals over the whole table. The rows of unitRows_data cannot notice a unit that is in the
// table but has no row; the size and the tallies here do.
void TestUnitTable::tableCounts()
{
    const QHash<int, Units::UnitRecord> &table = Units::unitTable();
    QCOMPARE(table.size(), 137);
    QHash<int, int> classes;
    QHash<int, int> masks;
    QStringList multiKind;
    int alternatives = 0;
    int unitsWithAlternatives = 0;
    for (int id : Units::sortedUnitIds()) {
        // The table is reached through a const reference, so operator[] cannot insert: an unknown
        // id would give a default record and leave the size unchanged.
        const Units::UnitRecord &r = table[id];
        ++classes[r.unitClass];
        ++masks[r.prefixPolicy];
        if (r.kinds.size() > 1)
            multiKind << r.identifier;
        alternatives += r.alternativeSymbols.size();
        unitsWithAlternatives += r.alternativeSymbols.isEmpty() ? 0 : 1;
    }
    // The four classes add up to the table size: 7 + 29 + 15 + 86 = 137. QHash equality ignores
    // order but needs the same keys, so a unit in a fifth class would fail too.
    QCOMPARE(classes, (QHash<int, int>{{0, 7}, {1, 29}, {2, 15}, {3, 86}}));
    // The policies also add up to 137: 101 + 26 + 3 + 2 + 2 + 2 + 1. Only these seven values may
    // occur; a unit that moves from one to another changes two of the numbers.
    QCOMPARE(masks, (QHash<int, int>{{0, 101}, {3, 26}, {15, 3}, {11, 2}, {7, 2}, {18, 2}, {2, 1}}));
    // In ascending id order, because the loop above follows the sorted id list. A list compares
    // position by position, so a new entry belongs at the place its id gives it.
    QCOMPARE(multiKind, (QStringList{"pascal", "joule", "watt", "gray", "knot", "mile_per_hour",
                                     "kilometre_per_hour", "kilowatt_hour"}));
    // Made up of 5 each for degree Celsius and degree Fahrenheit, 2 for degree, and 1 each for
    // cubic centimetre, arcminute, arcsecond, microarcsecond, litre and turn: 5 + 5 + 2 + 6 = 18
    // spellings on 9 units.
    QCOMPARE(alternatives, 18);
    QCOMPARE(unitsWithAlternatives, 9);
}

// One row for each kind from 1 to 39, with the number of units expected under it. The numbers add
// up to 147, ten more than the 137 units, because eight units have several kinds: five carry one
// extra, joule and kilowatt hour two extra, and gray one extra.
void TestUnitTable::kindAssignment_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("units");
    // Number of units carrying each kind, counted in the published kind table.
    const int counts[40] = {0, 15, 9, 13, 1, 1, 1, 1, 4, 9, 1, 2, 1, 6, 1, 4, 2, 5, 2, 1,
                            1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 9, 36, 3, 3};
    // Entry 0 of the array is only a filler so that a kind can be used directly as the index; the
    // loop therefore starts at 1.
    for (int kind = 1; kind <= 39; ++kind)
        QTest::newRow(qPrintable(QString::number(kind))) << kind << counts[kind];
}

// Counts the units of one kind by walking the whole table.
void TestUnitTable::kindAssignment()
{
    QFETCH(int, kind);
    QFETCH(int, units);
    int count = 0;
    for (int id : Units::sortedUnitIds()) {
        const QList<int> &kinds = Units::unitTable()[id].kinds;
        // Repeated for each unit on each row. The ascending order matters elsewhere:
        // oneBaseUnitPerDimension relies on the first kind.
        QVERIFY(std::is_sorted(kinds.begin(), kinds.end()));
        // Adds the number of occurrences instead of asking whether the kind is present, so a kind
        // entered twice for one unit, which the sort check lets through, still makes the total too
        // high.
        count += kinds.count(kind);
    }
    QCOMPARE(count, units);
}

// The three gaps inside the range, the ids just outside both ends, and a negative one.
void TestUnitTable::absentIds_data()
{
    QTest::addColumn<int>("id");
    for (int id : {67, 105, 106, 0, 141, -1})
        QTest::newRow(qPrintable(QString::number(id))) << id;
}

// Fixes what callers get for an id without a unit: empty texts, policy 0 and a record in its
// default state, with no failure on the way.
void TestUnitTable::absentIds()
{
    QFETCH(int, id);
    QVERIFY(!Units::unitTable().contains(id));
    QCOMPARE(Units::unitIdentifier(id), QString());
    QCOMPARE(Units::unitSymbol(id), QString());
    QCOMPARE(Units::prefixPolicy(id), 0);
    // value() makes a default record for the missing key, so the checks below describe the default
    // state of UnitRecord itself.
    const Units::UnitRecord r = Units::unitTable().value(id);
    QVERIFY(r.identifier.isEmpty());
    // The display name of a default record must be an empty string and not a null pointer, so code
    // can read it without a check of its own.
    QVERIFY(r.displayName);
    QCOMPARE(QByteArray(r.displayName), QByteArray());
    QVERIFY(r.symbol.isEmpty());
    QVERIFY(r.alternativeSymbols.isEmpty());
    // The same number that the SI base units have. The class alone therefore cannot tell an
    // unknown id from a base unit; ask contains() or look at the kinds, which are empty here.
    QCOMPARE(r.unitClass, 0);
    QVERIFY(r.kinds.isEmpty());
    QCOMPARE(r.prefixPolicy, 0);
    // An unknown unit has neither a value nor conversion functions. Code that takes a record from
    // value() has to test the pointer before using it.
    QVERIFY(!r.value);
    QVERIFY(!r.toBase);
    QVERIFY(!r.fromBase);
}

// Spells the special characters by number, independently of the escapes in the rows. Several have
// look-alikes that would pass a check by eye: the degree sign U+00B0 against U+00BA and U+02DA,
// the micro sign U+00B5 against the Greek mu U+03BC, and U+00C5 against the angstrom sign U+212B.
void TestUnitTable::exactCodePoints()
{
    QCOMPARE(Units::unitIdentifier(23), QStringLiteral("degree_celsius"));
    QCOMPARE(Units::unitSymbol(23), QString(QChar(0x00B0)) + "C");
    QCOMPARE(Units::unitSymbol(18), QString(QChar(0x03A9)));
    QCOMPARE(Units::unitSymbol(46), QString(QChar(0x00B5)) + "as");
    QCOMPARE(Units::unitSymbol(43), QString(QChar(0x2032)));
    QCOMPARE(Units::unitSymbol(44), QString(QChar(0x2033)));
    QCOMPARE(Units::unitSymbol(53), QString(QChar(0x00C5)));
    QCOMPARE(Units::unitSymbol(36), QStringLiteral("km") + QChar(0x00B2));
    QCOMPARE(Units::unitSymbol(34), QStringLiteral("km") + QChar(0x00B3));
    // Index 1 because "deg" comes first in the list of degree. value() gives an empty string for
    // an index out of range, so a shortened list fails the comparison instead of stopping the
    // program.
    QCOMPARE(Units::unitTable()[42].alternativeSymbols.value(1), QString(QChar(0x02DA)));
    QCOMPARE(Units::unitTable()[23].alternativeSymbols.value(0), QString(QChar(0x00BA)) + "C");
}

// One unit for each of six policy values, with a prefix it takes and one it refuses. An empty cell
// means there is nothing to check on that side: kilogram takes none, and gram refuses none of the
// SI prefixes.
void TestUnitTable::prefixPolicies_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("admitted");
    QTest::addColumn<QString>("refused");
    QTest::newRow("kilogram") << 3 << 0 << "" << "kilo";
    QTest::newRow("gram") << 83 << 15 << "centi" << "";
    QTest::newRow("bit") << 57 << 18 << "kilo" << "milli";
    QTest::newRow("newton") << 11 << 11 << "hecto" << "centi";
    QTest::newRow("square_metre") << 37 << 7 << "centi" << "hecto";
    QTest::newRow("parsec") << 104 << 2 << "kilo" << "milli";
}

// Goes from the unit id to its policy and on to the decision about a prefix. prefixPolicyTest
// covers the decision in full; this test ties it to real units.
void TestUnitTable::prefixPolicies()
{
    QFETCH(int, id);
    QFETCH(int, policy);
    QFETCH(QString, admitted);
    QFETCH(QString, refused);
    QCOMPARE(Units::prefixPolicy(id), policy);
    for (const Units::Prefix &p : Units::siPrefixTable()) {
        // The prefix is found by name, and an empty cell matches no prefix, which is how it
        // switches its check off. Write the names exactly as the table has them, since a name that
        // matches nothing checks nothing.
        if (p.name == admitted)
            QVERIFY(Units::isPrefixAllowed(policy, p, false));
        if (p.name == refused)
            QVERIFY(!Units::isPrefixAllowed(policy, p, false));
    }
    // Bit is the only unit in these rows with the 16 bit set, so the binary side is tried for it
    // alone, with kibi, the first binary prefix, and the flag set.
    if (id == 57)
        QVERIFY(Units::isPrefixAllowed(policy, Units::binaryPrefixes().first(), true));
}

// Checks which ids count as derived units with a special name. This is narrower than class 1,
// which also holds the plain areas and volumes.
void TestUnitTable::derivedUnitWithSpecialName()
{
    // The near misses: radian and steradian, ids 8 and 9, are in class 1 yet must be refused,
    // degree Celsius is in class 2, and cubic metre has no name of its own. Ids without a unit and
    // the base units at both ends of their range give false as well.
    for (int id : {8, 9, 23, 30, 0, 141, -1, 1, 7})
        QVERIFY2(!Units::isDerivedUnitWithSpecialName(id), qPrintable(QString::number(id)));
    for (int id : {10, 22, 24, 29, 13, 18})
        QVERIFY2(Units::isDerivedUnitWithSpecialName(id), qPrintable(QString::number(id)));
    int count = 0;
    // Starts below and ends well above the ids in use, so that a wrong answer outside the table is
    // counted too.
    for (int id = -5; id <= 200; ++id)
        count += Units::isDerivedUnitWithSpecialName(id) ? 1 : 0;
    // Matches the ids 10 to 29 without 23: 20 - 1 = 19. Together with the samples above, it
    // catches a range that is off by one at either end.
    QCOMPARE(count, 19);
}

// The indexes 0 to 4 are valid. Outside them the result must be null, which is tested on the
// returned object itself, since converting it to a string would lose the difference between null
// and empty.
void TestUnitTable::productUnitNames()
{
    QVERIFY(Units::productUnitName(-1).isNull());
    QVERIFY(Units::productUnitName(5).isNull());
    QCOMPARE(Units::productUnitName(0).toString(), QStringLiteral("newton metre"));
    QCOMPARE(Units::productUnitName(1).toString(), QStringLiteral("watt second"));
    QCOMPARE(Units::productUnitName(2).toString(), QStringLiteral("volt\u00B2 ampere"));
    QCOMPARE(Units::productUnitName(3).toString(), QStringLiteral("joule / metre\u00B2"));
    QCOMPARE(Units::productUnitName(4).toString(), QStringLiteral("joule / metre\u00B3"));
}

// Names that are to stay the same in each language give false; everything else gives true, even an
// empty name. The comparison respects case, as "Ampere" and "ampere" show: the first is a display
// name, the second the identifier.
void TestUnitTable::translatableNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("translatable");
    const QStringList fixed = {"acre", "Ampere", "Becquerel", "bit", "candela", "Coulomb", "Farad",
                               "Gray", "Henry", "Hertz", "Joule", "katal", "Kelvin", "lumen",
                               "lux", "nat", "Newton", "Ohm", "Pascal", "quad", "Siemens",
                               "sievert", "stone", "Tesla", "Torr", "Volt", "Watt", "Weber"};
    // Guards the list above against an accidental deletion, which would otherwise just mean fewer
    // rows and no failure.
    QCOMPARE(fixed.size(), 28);
    for (const QString &name : fixed)
        QTest::newRow(qPrintable(name)) << name << false;
    QTest::newRow("ampere") << "ampere" << true;
    QTest::newRow("metre") << "metre" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("cup (Imperial)") << "cup (Imperial)" << true;
}

void TestUnitTable::translatableNames()
{
    QFETCH(QString, name);
    QFETCH(bool, translatable);
    QCOMPARE(Units::isTranslatableUnitName(name), translatable);
}

// Makes sure that a spelling leads to one unit only. Identifiers, symbols and alternatives of all
// units share one set of names, and case counts, so S and s may both exist.
void TestUnitTable::namesAreUnique()
{
    QHash<QString, int> owner;
    QHash<QString, QSet<int>> folded;
    for (int id : Units::sortedUnitIds()) {
        const Units::UnitRecord r = Units::unitTable().value(id);
        // A set, so that a unit whose identifier and symbol are the same text, such as bar, does
        // not collide with itself below.
        QSet<QString> own = {r.identifier, r.symbol};
        for (const QString &a : r.alternativeSymbols)
            own.insert(a);
        for (const QString &name : own) {
            // Fails as soon as a name is already held by another unit and prints that name. Units
            // are visited in ascending id order, so the later of the two is the one being added.
            QVERIFY2(!owner.contains(name), qPrintable(name));
            owner.insert(name, id);
        }
        // Only the main symbol is folded to lower case. Alternatives are left out, so the small l
        // of litre plays no part in the list below.
        folded[r.symbol.toLower()].insert(id);
    }
    QStringList caseDiffering;
    for (auto it = folded.cbegin(); it != folded.cend(); ++it)
        if (it.value().size() > 1)
            caseDiffering << it.key();
    // Needed because a QHash has no fixed iteration order; without it the comparison could fail
    // from one run to the next.
    caseDiffering.sort();
    // The symbols that must be read with their case: b and B for bit and byte, h and H for hour
    // and henry, s and S for second and siemens, t and T for tonne and tesla. A new unit that adds
    // a fifth pair has to be entered here on purpose.
    QCOMPARE(caseDiffering, (QStringList{"b", "h", "s", "t"}));
}

// Checks which value and conversion functions each record points at. Addresses are compared, not
// numbers, so the test shows which units share one definition.
void TestUnitTable::valueAccessors()
{
    const QHash<int, Units::UnitRecord> &table = Units::unitTable();
    for (int id : Units::sortedUnitIds()) {
        const Units::UnitRecord &r = table[id];
        QVERIFY(r.value);
        // Only the two temperature scales with a shifted zero need functions, because a factor
        // alone cannot convert them: 0 degrees Celsius is 273.15 kelvin, not 0. Both directions
        // must be set together or not at all.
        QCOMPARE(bool(r.toBase), id == 23 || id == 66);
        QCOMPARE(bool(r.fromBase), id == 23 || id == 66);
    }
    // Celsius and Fahrenheit point at the kelvin value, the unit their conversion functions lead
    // to and from; kelvin itself uses the same one.
    QVERIFY(table[23].value == &Units::kelvin);
    QVERIFY(table[66].value == &Units::kelvin);
    QVERIFY(table[5].value == &Units::kelvin);
    // Dalton and the atomic mass unit share one definition, so a new figure for it reaches both.
    QVERIFY(table[50].value == &Units::atomic_mass_unit);
    QVERIFY(table[55].value == &Units::atomic_mass_unit);
    QVERIFY(table[85].value == &Units::hartreeValue);
    QVERIFY(table[137].value == &Units::julian_century);
    QVERIFY(table[138].value == &Units::julian_year);
    QVERIFY(table[139].value == &Units::sidereal_year);
    QVERIFY(table[140].value == &Units::tropical_year);
    QVERIFY(table[83].value == &Units::gram);
    // The direction matters: toBase goes from the scale to kelvin and fromBase goes back. Swapped
    // functions would still pass the check in the loop above, and only these four lines would
    // notice.
    QVERIFY(table[23].toBase == &Units::celsiusToKelvin);
    QVERIFY(table[23].fromBase == &Units::kelvinToCelsius);
    QVERIFY(table[66].toBase == &Units::fahrenheitToKelvin);
    QVERIFY(table[66].fromBase == &Units::kelvinToFahrenheit);
}

// Checks the name constants on their own and against the table. Where identifier and symbol are
// the same text, each still has its own constant, so one can be changed without the other.
void TestUnitTable::nameConstants()
{
    // Identifier and symbol with the same text, held in two constants.
    const QList<QPair<const QString *, const QString *>> same = {
        {&Units::UnitName::bar, &Units::UnitSymbol::bar},
        {&Units::UnitName::cup, &Units::UnitSymbol::cup},
        {&Units::UnitName::cup_imp, &Units::UnitSymbol::cup_imp},
        {&Units::UnitName::cup_jp, &Units::UnitSymbol::cup_jp},
        {&Units::UnitName::cup_us, &Units::UnitSymbol::cup_us},
        {&Units::UnitName::fathom, &Units::UnitSymbol::fathom},
        {&Units::UnitName::gill_imp, &Units::UnitSymbol::gill_imp},
        {&Units::UnitName::gill_us, &Units::UnitSymbol::gill_us},
        {&Units::UnitName::long_ton, &Units::UnitSymbol::long_ton},
        {&Units::UnitName::nat, &Units::UnitSymbol::nat},
        {&Units::UnitName::quad, &Units::UnitSymbol::quad},
    };
    // Counts such units in the table itself, so the hand-written list above cannot fall behind it:
    // both must give eleven.
    int sameCount = 0;
    for (int id : Units::sortedUnitIds())
        sameCount += Units::unitIdentifier(id) == Units::unitSymbol(id) ? 1 : 0;
    QCOMPARE(sameCount, same.size());
    for (const auto &pair : same) {
        // Two separate objects, not one constant under two names; the next check then compares the
        // texts.
        QVERIFY(pair.first != pair.second);
        QCOMPARE(*pair.first, *pair.second);
    }
    // Equal when case is ignored and different when it is not, which is why torr is missing from
    // the list above.
    QCOMPARE(Units::UnitName::torr.compare(Units::UnitSymbol::torr, Qt::CaseInsensitive), 0);
    QVERIFY(Units::UnitName::torr != Units::UnitSymbol::torr);
    QCOMPARE(Units::UnitSymbol::inch, QStringLiteral("in"));
    // A length check on a long name: 12 letters, an underscore and 4 letters make 17.
    QCOMPARE(Units::UnitName::astronomical_unit.size(), 17);
    QCOMPARE(Units::UnitSymbol::ohm.size(), 1);
    QCOMPARE(Units::UnitSymbol::litre, QStringLiteral("L"));
    QCOMPARE(Units::AltSymbol::l, QStringLiteral("l"));
    QCOMPARE(Units::unitIdentifier(140), QStringLiteral("year_tropical"));
    QCOMPARE(Units::unitTable()[129].alternativeSymbols, QStringList{"pla"});
    QCOMPARE(Units::arcminuteAlias(), QStringLiteral("arcmin"));
    QCOMPARE(Units::arcsecondAlias(), QStringLiteral("arcsec"));
    QCOMPARE(Units::degreeAlias(), QStringLiteral("deg"));
    // The alias functions and the alternatives in the table must give the same text; for degree
    // only the first alternative is compared, since the second is the look-alike ring sign.
    QCOMPARE(Units::unitTable()[43].alternativeSymbols, QStringList{Units::arcminuteAlias()});
    QCOMPARE(Units::unitTable()[44].alternativeSymbols, QStringList{Units::arcsecondAlias()});
    QCOMPARE(Units::unitTable()[42].alternativeSymbols.value(0), Units::degreeAlias());
}

// One row per prefix. The exponent belongs to a different base in each half: a power of ten for
// ids 0 to 23 and a power of two for ids 24 to 33, so kilo has 3 and 1000, while kibi has 10 and
// 1024.
void TestUnitTable::prefixRows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("exponent");
    // The factor written out in full decimal digits.
    QTest::addColumn<QByteArray>("factor");
    QTest::newRow("quecto") << 0 << QStringLiteral("quecto") << QStringLiteral("q") << -30 << QByteArray("0.000000000000000000000000000001");
    QTest::newRow("ronto") << 1 << QStringLiteral("ronto") << QStringLiteral("r") << -27 << QByteArray("0.000000000000000000000000001");
    QTest::newRow("yocto") << 2 << QStringLiteral("yocto") << QStringLiteral("y") << -24 << QByteArray("0.000000000000000000000001");
    QTest::newRow("zepto") << 3 << QStringLiteral("zepto") << QStringLiteral("z") << -21 << QByteArray("0.000000000000000000001");
    QTest::newRow("atto") << 4 << QStringLiteral("atto") << QStringLiteral("a") << -18 << QByteArray("0.000000000000000001");
    QTest::newRow("femto") << 5 << QStringLiteral("femto") << QStringLiteral("f") << -15 << QByteArray("0.000000000000001");
    QTest::newRow("pico") << 6 << QStringLiteral("pico") << QStringLiteral("p") << -12 << QByteArray("0.000000000001");
    QTest::newRow("nano") << 7 << QStringLiteral("nano") << QStringLiteral("n") << -9 << QByteArray("0.000000001");
    // The symbol is the micro sign U+00B5, not the Greek mu; prefixIds tests the two against each
    // other.
    QTest::newRow("micro") << 8 << QStringLiteral("micro") << QStringLiteral("\u00B5") << -6 << QByteArray("0.000001");
    QTest::newRow("milli") << 9 << QStringLiteral("milli") << QStringLiteral("m") << -3 << QByteArray("0.001");
    QTest::newRow("centi") << 10 << QStringLiteral("centi") << QStringLiteral("c") << -2 << QByteArray("0.01");
    // The exponents go from -1 here straight to 1 for deca, with no prefix for 0. Id and exponent
    // are therefore not linked by a fixed step.
    QTest::newRow("deci") << 11 << QStringLiteral("deci") << QStringLiteral("d") << -1 << QByteArray("0.1");
    QTest::newRow("deca") << 12 << QStringLiteral("deca") << QStringLiteral("da") << 1 << QByteArray("10");
    QTest::newRow("hecto") << 13 << QStringLiteral("hecto") << QStringLiteral("h") << 2 << QByteArray("100");
    QTest::newRow("kilo") << 14 << QStringLiteral("kilo") << QStringLiteral("k") << 3 << QByteArray("1000");
    QTest::newRow("mega") << 15 << QStringLiteral("mega") << QStringLiteral("M") << 6 << QByteArray("1000000");
    QTest::newRow("giga") << 16 << QStringLiteral("giga") << QStringLiteral("G") << 9 << QByteArray("1000000000");
    QTest::newRow("tera") << 17 << QStringLiteral("tera") << QStringLiteral("T") << 12 << QByteArray("1000000000000");
    QTest::newRow("peta") << 18 << QStringLiteral("peta") << QStringLiteral("P") << 15 << QByteArray("1000000000000000");
    QTest::newRow("exa") << 19 << QStringLiteral("exa") << QStringLiteral("E") << 18 << QByteArray("1000000000000000000");
    QTest::newRow("zetta") << 20 << QStringLiteral("zetta") << QStringLiteral("Z") << 21 << QByteArray("1000000000000000000000");
    QTest::newRow("yotta") << 21 << QStringLiteral("yotta") << QStringLiteral("Y") << 24 << QByteArray("1000000000000000000000000");
    QTest::newRow("ronna") << 22 << QStringLiteral("ronna") << QStringLiteral("R") << 27 << QByteArray("1000000000000000000000000000");
    QTest::newRow("quetta") << 23 << QStringLiteral("quetta") << QStringLiteral("Q") << 30 << QByteArray("1000000000000000000000000000000");
    // The binary table starts here, with id 24 at its index 0.
    QTest::newRow("kibi") << 24 << QStringLiteral("kibi") << QStringLiteral("Ki") << 10 << QByteArray("1024");
    QTest::newRow("mebi") << 25 << QStringLiteral("mebi") << QStringLiteral("Mi") << 20 << QByteArray("1048576");
    QTest::newRow("gibi") << 26 << QStringLiteral("gibi") << QStringLiteral("Gi") << 30 << QByteArray("1073741824");
    QTest::newRow("tebi") << 27 << QStringLiteral("tebi") << QStringLiteral("Ti") << 40 << QByteArray("1099511627776");
    QTest::newRow("pebi") << 28 << QStringLiteral("pebi") << QStringLiteral("Pi") << 50 << QByteArray("1125899906842624");
    QTest::newRow("exbi") << 29 << QStringLiteral("exbi") << QStringLiteral("Ei") << 60 << QByteArray("1152921504606846976");
    QTest::newRow("zebi") << 30 << QStringLiteral("zebi") << QStringLiteral("Zi") << 70 << QByteArray("1180591620717411303424");
    QTest::newRow("yobi") << 31 << QStringLiteral("yobi") << QStringLiteral("Yi") << 80 << QByteArray("1208925819614629174706176");
    QTest::newRow("robi") << 32 << QStringLiteral("robi") << QStringLiteral("Ri") << 90 << QByteArray("1237940039285380274899124224");
    QTest::newRow("quebi") << 33 << QStringLiteral("quebi") << QStringLiteral("Qi") << 100 << QByteArray("1267650600228229401496703205376");
}

// Finds the prefix by its position and compares its fields, the lookups by id and the exact
// factor.
void TestUnitTable::prefixRows()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, symbol);
    QFETCH(int, exponent);
    QFETCH(QByteArray, factor);
    const bool binary = id >= 24;
    const QList<Units::Prefix> &table = binary ? Units::binaryPrefixes() : Units::siPrefixTable();
    // The position in the table follows from the id: 24 gives index 0 and 33 gives index 9 in the
    // binary table, while SI ids are used as they are. The id check on the next line confirms that
    // the tables keep this order.
    const Units::Prefix &p = table.at(binary ? id - 24 : id);
    QCOMPARE(p.id, id);
    QCOMPARE(p.name, name);
    QCOMPARE(p.symbol, symbol);
    QCOMPARE(p.exponent, exponent);
    QCOMPARE(Units::prefixName(id), name);
    QCOMPARE(Units::prefixSymbol(id), symbol);
    // A prefix is a pure number. A unit left on its value would end up in each quantity that is
    // multiplied by it.
    QVERIFY(p.value.isDimensionless());
    QVERIFY(!p.value.hasUnit());
    const ComplexNumber value = p.value.numericValue();
    // Has to hold before the real part alone is compared below, because that comparison would not
    // see an imaginary part.
    QVERIFY(value.isReal());
    // Exact: the difference from the written-out factor is zero.
    QVERIFY((value.re - RealNumber(factor.constData())).isZero());
}

// Checks the sizes, the id lists and their order for both tables. The ranges 0 to 23 and 24 to 33
// must join without gap or overlap, since prefixRows works out the index from the id.
void TestUnitTable::prefixIds()
{
    QCOMPARE(Units::siPrefixTable().size(), 24);
    QCOMPARE(Units::binaryPrefixes().size(), 10);
    // Both functions must hand out the same object, not two equal tables.
    QCOMPARE(&Units::siPrefixes(), &Units::siPrefixTable());
    QList<int> si, bin;
    for (int i = 0; i < 24; ++i)
        si << i;
    for (int i = 24; i < 34; ++i)
        bin << i;
    QCOMPARE(Units::siPrefixIds(), si);
    QCOMPARE(Units::binaryPrefixIds(), bin);
    // The builders are called directly as well, so that the shared lists and the code that fills
    // them are each tested.
    QCOMPARE(Units::buildSiPrefixIds(), si);
    QCOMPARE(Units::buildBinaryPrefixIds(), bin);
    QCOMPARE(Units::siPrefixIds().at(8), 8);
    QCOMPARE(Units::prefixName(8), QStringLiteral("micro"));
    QCOMPARE(Units::prefixSymbol(8), QString(QChar(0x00B5)));
    // States the difference that cannot be seen in print: the Greek mu U+03BC looks like the micro
    // sign but is another character, and a comparison of strings keeps them apart.
    QVERIFY(Units::prefixSymbol(8) != QString(QChar(0x03BC)));
}

// 34 is one past the last binary prefix, and the others lie further out on both sides. Each must
// give empty texts, as unknown unit ids do.
void TestUnitTable::prefixLookupByUnknownId()
{
    for (int id : {34, -1, 100}) {
        QCOMPARE(Units::prefixName(id), QString());
        QCOMPARE(Units::prefixSymbol(id), QString());
    }
}

// Each row gives a policy, a prefix table, the binary flag and the full list of prefixes that must
// come through. Because the list is complete, a row also proves that the remaining prefixes are
// refused.
void TestUnitTable::prefixPolicyTest_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<bool>("binaryTable"); // which table the prefixes come from
    QTest::addColumn<bool>("binaryFlag");
    QTest::addColumn<QString>("admitted"); // prefix names, comma-separated
    const QString allSi = "quecto,ronto,yocto,zepto,atto,femto,pico,nano,micro,milli,centi,deci,"
                          "deca,hecto,kilo,mega,giga,tera,peta,exa,zetta,yotta,ronna,quetta";
    const QString multiples = "kilo,mega,giga,tera,peta,exa,zetta,yotta,ronna,quetta";
    const QString submultiples = "quecto,ronto,yocto,zepto,atto,femto,pico,nano,micro,milli";
    const QString allBinary = "kibi,mebi,gibi,tebi,pebi,exbi,zebi,yobi,robi,quebi";
    QTest::newRow("15 metre") << 15 << false << false << allSi;
    // The rows can be read as sums of bits: 3 gives the submultiples and multiples, adding 8
    // brings deca and hecto, and adding 4 instead brings centi and deci.
    QTest::newRow("11 newton") << 11 << false << false << submultiples + ",deca,hecto," + multiples;
    QTest::newRow("7 square metre") << 7 << false << false << submultiples + ",centi,deci," + multiples;
    QTest::newRow("3 second") << 3 << false << false << submultiples + "," + multiples;
    QTest::newRow("2 parsec") << 2 << false << false << multiples;
    QTest::newRow("0 kilogram") << 0 << false << false << "";
    QTest::newRow("0 kilogram binary") << 0 << true << true << "";
    QTest::newRow("18 byte") << 18 << false << false << multiples;
    QTest::newRow("18 byte binary") << 18 << true << true << allBinary;
    // With the flag set only the 16 bit counts. Policy 15 has the four SI bits and still admits no
    // binary prefix.
    QTest::newRow("15 binary") << 15 << true << true << "";
    QTest::newRow("16 binary") << 16 << true << true << allBinary;
    // The reverse of the row above: the 16 bit alone admits no SI prefix, so a unit that takes
    // both kinds needs further bits, as 18 = 16 + 2 shows.
    QTest::newRow("16 SI") << 16 << false << false << "";
    // Without the flag a binary prefix is judged by its exponent (a power of
    // two taken as a power of ten): kibi (10) needs bit 8, gibi (30) bit 2.
    QTest::newRow("8 by exponent") << 8 << true << false << "kibi,mebi,tebi,pebi,zebi,yobi,quebi";
    // The split between this row and the one before follows divisibility by three: 30, 60 and 90
    // count as steps of a thousand, and the other seven exponents do not. Together the two rows
    // name all ten binary prefixes once.
    QTest::newRow("2 by exponent") << 2 << true << false << "gibi,exbi,robi";
    // Without the flag the 16 bit is not consulted, so nothing passes even though the prefixes
    // come from the binary table.
    QTest::newRow("16 by exponent") << 16 << true << false << "";
}

// Collects the names that the policy admits from the chosen table and compares them with the row's
// list.
void TestUnitTable::prefixPolicyTest()
{
    QFETCH(int, policy);
    QFETCH(bool, binaryTable);
    QFETCH(bool, binaryFlag);
    QFETCH(QString, admitted);
    // Skipping empty parts matters for rows that admit nothing: splitting an empty string would
    // otherwise give a list with one empty name, which could not equal the empty result.
    QStringList expected = admitted.split(',', Qt::SkipEmptyParts);
    QStringList got;
    for (const Units::Prefix &p : binaryTable ? Units::binaryPrefixes() : Units::siPrefixTable())
        if (Units::isPrefixAllowed(policy, p, binaryFlag))
            got << p.name;
    // Both lists are sorted because only membership is under test, not the order of the table or
    // of the text in the row.
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the output of moc
// has to be included below, after the class. Without that include the meta-object code is missing
// and the program does not link.
QUARK_TEST_GUILESS_MAIN(TestUnitTable)
#include "tst_unittable.moc"
