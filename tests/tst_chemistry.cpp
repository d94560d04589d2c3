// Chemical formulas: molar masses against exact decimal sums of the abridged
// IUPAC masses, the grammar's refusals, subscript digits, the unit shown in
// both exponent styles, the element table and the function name tests.
#include <QFile>

#include "testhelper.h"

#include "arithmetictestsupport.h"
#include "chemistry.h"
#include "complexnumber.h"
#include "enginecontext.h"
#include "quantity.h"
#include "realnumber.h"
#include "unitvalues.h"

// Checks the formula parser, the element table and the function name tests. Most tests are table
// driven: a slot ending in _data fills the rows, and Qt Test then runs the slot of the same name
// once for each row. The molar mass rows come from a text file, the other rows are written out
// here. Expected masses are kept as decimal text and compared exactly, so a rounded figure in a
// row fails. Each test makes its own results and context, so the tests share no state.
class TestChemistry : public QObject
{
    Q_OBJECT

private slots:
    void molarMass_data();
    void molarMass();
    void subscriptDigits();
    void refused_data();
    void refused();
    void resultUntouchedOnFailure();
    void unitName_data();
    void unitName();
    void elementTable_data();
    void elementTable();
    void nameTests_data();
    void nameTests();
};

void TestChemistry::molarMass_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("gramsPerMole");
    QFile file(TestHelper::dataPath(QStringLiteral("chemistry_molar_masses.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int rows = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Blank lines and lines starting with # carry no row, so the data file can hold notes.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Exactly one tab per line: a third field, or a tab typed as blanks, stops the table here
        // with a failure.
        QCOMPARE(fields.size(), 2);
        QTest::newRow(qPrintable(fields.at(0))) << fields.at(0) << fields.at(1);
        ++rows;
    }
    // Without this a data file that lost its rows would pass almost unnoticed.
    QVERIFY(rows >= 20);
    // Leading and trailing blanks are trimmed away.
    QTest::newRow("blanks around") << QStringLiteral("  H2O\t ") << QStringLiteral("18.015");
}

void TestChemistry::molarMass()
{
    QFETCH(QString, formula);
    QFETCH(QString, gramsPerMole);
    Quantity result;
    QVERIFY(parseChemicalFormula(formula, EngineContext(), &result));
    // grams per mole: the value in base units divided by (g / mol) is exact.
    const Quantity perUnit = result / (Units::gram() / Units::mole());
    // A leftover dimension would mean that the parser returned something other than mass per
    // amount, such as a bare mass.
    QVERIFY(!perUnit.hasDimension());
    // The expected text goes straight to the decimal constructor; passing through a double could
    // round a value such as 18.015.
    QCOMPARE(perUnit.numericValue(), ComplexNumber(gramsPerMole.toLatin1().constData()));
    QVERIFY(Quantity::sameDimension(result, Units::gram() / Units::mole()));
}

void TestChemistry::subscriptDigits()
{
    Quantity plain;
    Quantity subscript;
    QVERIFY(parseChemicalFormula(QStringLiteral("C6H12O6"), EngineContext(), &plain));
    // The escapes are the subscript digits 6, 1, 2 and 6, so this spells the same formula as the
    // plain one above.
    QVERIFY(parseChemicalFormula(QStringLiteral("C\u2086H\u2081\u2082O\u2086"), EngineContext(), &subscript));
    QCOMPARE(subscript.numericValue(), plain.numericValue());
    QVERIFY(parseChemicalFormula(QStringLiteral("H\u2082O"), EngineContext(), &subscript));
    // The numeric value is in base units, kilograms per mole: 18.015 g/mol is 0.018015.
    QCOMPARE(subscript.numericValue(), ComplexNumber("0.018015"));
}

void TestChemistry::refused_data()
{
    QTest::addColumn<QString>("formula");
    QTest::newRow("lower-case start") << QStringLiteral("h2o");
    QTest::newRow("coefficient") << QStringLiteral("2H2O");
    // Blanks are trimmed at the ends only; between the parts of a formula they are refused.
    QTest::newRow("blank inside") << QStringLiteral("H2 O");
    QTest::newRow("parentheses") << QStringLiteral("(NH4)2SO4");
    QTest::newRow("hydrate dot") << QStringLiteral("CuSO4\u00B75H2O");
    // A count may not start with zero, whether it is zero itself or, as in the next row, has
    // digits after it.
    QTest::newRow("zero count") << QStringLiteral("H0");
    QTest::newRow("leading zero") << QStringLiteral("H02");
    QTest::newRow("unknown Xx") << QStringLiteral("Xx");
    // H alone is an element, but the parser must not accept it and drop the letter that follows.
    QTest::newRow("unknown Ha") << QStringLiteral("Ha");
    QTest::newRow("empty") << QString();
    QTest::newRow("blank") << QStringLiteral("   ");
    QTest::newRow("charge") << QStringLiteral("SO4-");
    QTest::newRow("point") << QStringLiteral("H2.5O");
    QTest::newRow("three letters") << QStringLiteral("Uue");
    // This is an upper-case letter in Unicode, so a general upper-case test would not be enough to
    // refuse it.
    QTest::newRow("non-ASCII letter") << QStringLiteral("\u00C5");
    // Subscript digits are read as counts, superscript ones are not.
    QTest::newRow("superscript digit") << QStringLiteral("H\u00B2O");
}

void TestChemistry::refused()
{
    QFETCH(QString, formula);
    Quantity result;
    QVERIFY(!parseChemicalFormula(formula, EngineContext(), &result));
}

void TestChemistry::resultUntouchedOnFailure()
{
    // The 7 is a marker: if it is still there afterwards, the failed parse wrote nothing.
    Quantity result(7);
    QVERIFY(!parseChemicalFormula(QStringLiteral("Xx"), EngineContext(), &result));
    QCOMPARE(result.numericValue(), ComplexNumber(7));
    // The formula is valid here, so only the null result pointer can cause the refusal.
    QVERIFY(!parseChemicalFormula(QStringLiteral("H2O"), EngineContext(), nullptr));
}

void TestChemistry::unitName_data()
{
    QTest::addColumn<char>("style");
    QTest::addColumn<QString>("unit");
    QTest::newRow("superscript") << 's' << QStringLiteral("g mol\u207B\u00B9");
    QTest::newRow("fraction") << 'f' << QStringLiteral("g/mol");
}

void TestChemistry::unitName()
{
    QFETCH(char, style);
    QFETCH(QString, unit);
    // A fresh context for each row keeps the style of one row from reaching the next.
    EngineContext engine;
    QVERIFY(engine.setUnitExponentStyle(style));
    Quantity result;
    QVERIFY(parseChemicalFormula(QStringLiteral("NaCl"), engine, &result));
    QVERIFY(result.hasUnit());
    // Only the text of the unit follows the style; the unit's value, compared below, is the same
    // in both rows.
    QCOMPARE(result.unitName(), unit);
    // The display unit is one gram per mole.
    QCOMPARE(result.unit(), (Units::gram() / Units::mole()).numericValue());
}

void TestChemistry::elementTable_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("mass");
    // Values as printed in the published table of abridged standard atomic
    // weights; whole numbers are the mass numbers of the longest-lived isotopes.
    QTest::newRow("H") << "H" << "1.008";
    QTest::newRow("He") << "He" << "4.0026";
    QTest::newRow("Li") << "Li" << "6.94";
    QTest::newRow("Ne") << "Ne" << "20.18";
    QTest::newRow("Na") << "Na" << "22.99";
    QTest::newRow("Ge") << "Ge" << "72.63";
    QTest::newRow("Tc") << "Tc" << "98";
    QTest::newRow("Te") << "Te" << "127.6";
    QTest::newRow("I") << "I" << "126.9";
    QTest::newRow("Pm") << "Pm" << "145";
    QTest::newRow("Dy") << "Dy" << "162.5";
    QTest::newRow("Pb") << "Pb" << "207.2";
    QTest::newRow("Th") << "Th" << "232.04";
    QTest::newRow("Pa") << "Pa" << "231.04";
    QTest::newRow("Np") << "Np" << "237";
    QTest::newRow("Lr") << "Lr" << "266";
    QTest::newRow("Hs") << "Hs" << "277";
    QTest::newRow("Ts") << "Ts" << "294";
    QTest::newRow("Og") << "Og" << "294";
}

void TestChemistry::elementTable()
{
    QFETCH(QString, symbol);
    QFETCH(QString, mass);
    // Does not depend on the row; it pins the table to 118 entries, so a dropped or doubled
    // element shows up.
    QCOMPARE(elementCount(), 118);
    RealNumber value;
    QVERIFY(elementMass(symbol, &value));
    QVERIFY(value == RealNumber(mass.toLatin1().constData()));
    // The changed symbol, such as "hx" for H, matches no element in any letter case, so the lookup
    // has to fail.
    QVERIFY(!elementMass(symbol.toLower() + QLatin1Char('x'), &value));
}

void TestChemistry::nameTests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("mass");
    QTest::addColumn<bool>("molarMass");
    QTest::addColumn<bool>("summation");
    QTest::newRow("mass") << "mass" << true << false << false;
    // Letter case is ignored for the function names.
    QTest::newRow("MASS") << "MASS" << true << false << false;
    QTest::newRow("molmass") << "molmass" << false << true << false;
    QTest::newRow("MolMass") << "MolMass" << false << true << false;
    QTest::newRow("summation") << "summation" << false << false << true;
    QTest::newRow("summation sign") << QStringLiteral("\u2211") << false << false << true;
    // The short form is not a summation name.
    QTest::newRow("sum") << "sum" << false << false << false;
    // The whole name has to match; starting with a known name is not enough.
    QTest::newRow("unknown") << "massx" << false << false << false;
    QTest::newRow("empty") << QString() << false << false << false;
}

// Puts every name to all three tests, so a name accepted by one must also be turned down by the
// other two.
void TestChemistry::nameTests()
{
    QFETCH(QString, name);
    QFETCH(bool, mass);
    QFETCH(bool, molarMass);
    QFETCH(bool, summation);
    QCOMPARE(isMassFunction(name), mass);
    QCOMPARE(isMolarMassFunction(name), molarMass);
    QCOMPARE(isSummationFunction(name), summation);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QUARK_TEST_GUILESS_MAIN(TestChemistry)
#include "tst_chemistry.moc"
