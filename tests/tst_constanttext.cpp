// The texts of a catalogue constant: what the constant lists insert into the
// editor (the symbol for the catalogue's π and e, else the value as stored
// and its unit in brackets after a no-break space), the unit text, and the
// ASCII spellings of the symbol a name ends with.
#include "testhelper.h"

#include "constants.h"
#include "text/constanttext.h"

#include <QApplication>

namespace {

// The name is fixed and holds no parentheses, so the rows of insertText_data() differ in domain,
// unit and value only.
Constants::Constant constant(int domain, const QString &unit, const QString &value)
{
    Constants::Constant c;
    c.domain = domain;
    c.name = QStringLiteral("test");
    c.unit = unit;
    c.value = value;
    return c;
}

// The catalogue's 50-digit π and e, as the catalogue table stores them.
const QString Pi = QStringLiteral("3.14159265358979323846264338327950288419716939937511");
// Both constants have 50 decimals with the last one rounded: π goes on ...37510 58..., so its text
// ends in 37511. Cutting the digits off instead would give another string than the one the symbol
// rows feed in.
const QString E = QStringLiteral("2.71828182845904523536028747135266249775724709369996");

} // namespace

// Qt Test runs each test slot once per row of the slot with the same name plus "_data". The first
// two pairs work on hand-made input; catalogueRows() alone reads the real catalogue.
class TestConstantText : public QObject
{
    Q_OBJECT

private slots:
    void insertText_data()
    {
        // Each row below must stream its values in this column order and with these types, since
        // QFETCH looks a value up by column name and checks its type.
        QTest::addColumn<int>("domain");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("pi by symbol") << 1 << QString() << Pi << QStringLiteral(u"\u03C0");
        // The symbol for e is the plain ASCII letter, while π is the single character U+03C0.
        QTest::newRow("e by symbol") << 1 << QString() << E << QStringLiteral("e");
        // The symbol needs the mathematical domain, no unit and the whole value.
        QTest::newRow("pi digits outside mathematics") << 2 << QString() << Pi << Pi;
        // Only the unit differs from the first row, and it is enough to bring back all the digits.
        // The unit follows U+00A0, so a line cannot wrap between value and bracket.
        QTest::newRow("pi digits with a unit") << 1 << QStringLiteral("rad") << Pi
                                               << Pi + QStringLiteral(u"\u00A0[rad]");
        // Domain and unit are those of the first row, so this shows that a matching beginning does
        // not count as π.
        QTest::newRow("short pi") << 1 << QString() << QStringLiteral("3.14159") << QStringLiteral("3.14159");
        // Without a unit neither the no-break space nor empty brackets may follow the value.
        QTest::newRow("dimensionless value") << 2 << QString() << QStringLiteral("137.035999177")
                                             << QStringLiteral("137.035999177");
        QTest::newRow("value and unit") << 2 << QStringLiteral("m") << QStringLiteral("1.5")
                                        << QStringLiteral(u"1.5\u00A0[m]");
        // The exponent stays as "e23" and is not turned into a power of ten, and the superscript
        // characters of the unit pass into the brackets unchanged.
        QTest::newRow("scripted unit, exponent kept") << 2 << QStringLiteral(u"mol\u207B\u00B9")
                                                      << QStringLiteral("6.02214076e23")
                                                      << QStringLiteral(u"6.02214076e23\u00A0[mol\u207B\u00B9]");
        // Both minus signs stay the ASCII hyphen of the stored value; neither becomes U+2212.
        QTest::newRow("negative value") << 2 << QStringLiteral(u"J\u00B7T\u207B\u00B9")
                                        << QStringLiteral("-9.2847646917e-24")
                                        << QStringLiteral(u"-9.2847646917e-24\u00A0[J\u00B7T\u207B\u00B9]");
    }

    void insertText()
    {
        QFETCH(int, domain);
        QFETCH(QString, unit);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const Constants::Constant c = constant(domain, unit, value);
        QCOMPARE(constantInsertText(c), expected);
        // The unit text is the bare unit without brackets, and it is empty for a constant without
        // one, even where the inserted text is a symbol.
        QCOMPARE(constantUnitText(c), unit);
    }

    // Spellings written out by hand from the symbols' characters.
    void symbolSpellings_data()
    {
        // An empty list means that the name yields no spelling. Comparing whole lists also catches
        // a surplus entry.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("spellings");
        QTest::newRow("subscript") << u"electron mass (m\u2091)"_qs << QStringList{"m_e"};
        // A run of subscript digits shares one underscore: three characters become "_220", not
        // "_2_2_0".
        QTest::newRow("subscript digits") << u"lattice spacing of ideal Si (d\u2082\u2082\u2080)"_qs
                                          << QStringList{"d_220"};
        // The middle dot becomes "*" and the superscript two "^2", so the spelling reads as a
        // product.
        QTest::newRow("product and superscript") << u"electron mass energy equivalent (m\u2091\u00B7c\u00B2)"_qs
                                                 << QStringList{"m_e*c^2"};
        QTest::newRow("Greek letter and subscript") << u"vacuum magnetic permeability (\u03BC\u2080)"_qs
                                                    << QStringList{"mu_0"};
        // U+03F5 is a different character from the usual small epsilon U+03B5, yet it has to give
        // the same Greek name.
        QTest::newRow("lunate epsilon") << u"vacuum electric permittivity (\u03F5\u2080)"_qs
                                        << QStringList{"epsilon_0"};
        // The case of the letter shows in the first letter of its name: "Phi", not "phi".
        QTest::newRow("capital Greek letter") << u"magnetic flux quantum (\u03A6\u2080)"_qs
                                              << QStringList{"Phi_0"};
        // Superscript minus and digit share one caret, as the subscript digits share one
        // underscore.
        QTest::newRow("negative superscript") << u"inverse fine-structure constant (\u03B1\u207B\u00B9)"_qs
                                              << QStringList{"alpha^-1"};
        QTest::newRow("h-bar") << u"reduced Planck constant (\u210F)"_qs << QStringList{"hbar"};
        // U+221E is no subscript character, but after the R it is still spelled as an index with
        // an underscore.
        QTest::newRow("infinity as index") << u"Rydberg constant (R\u221E)"_qs << QStringList{"R_inf"};
        // This symbol is plain ASCII and still gets a spelling, with an index that the name does
        // not show. The G further down gets none.
        QTest::newRow("Boltzmann's k") << u"Boltzmann constant (k)"_qs << QStringList{"k_B"};
        // The symbol ends at the comma, so the conditions after it do not reach the spelling.
        QTest::newRow("symbol before a comma") << u"Loschmidt constant (n\u2080, 273.15 K, 100 kPa)"_qs
                                               << QStringList{"n_0"};
        QTest::newRow("Arabic comma") << u"\u062B\u0627\u0628\u062A (n\u2080\u060C 273.15 K)"_qs
                                      << QStringList{"n_0"};
        QTest::newRow("full-width parentheses") << u"\u7535\u5B50\u8D28\u91CF\uFF08m\u2091\uFF09"_qs
                                                << QStringList{"m_e"};
        QTest::newRow("plain ASCII symbol") << u"Newtonian constant of gravitation (G)"_qs << QStringList{};
        // One character without a spelling voids the whole symbol; a partial result such as "p"
        // would be wrong.
        QTest::newRow("a character without spelling") << u"standard-state pressure (p\u00B0)"_qs
                                                      << QStringList{};
        QTest::newRow("words, not a symbol") << u"solar mass parameter (TCB-compatible)"_qs << QStringList{};
        QTest::newRow("conditions, not a symbol") << u"molar volume of ideal gas (273.15 K, 100 kPa)"_qs
                                                  << QStringList{};
        QTest::newRow("no parentheses") << u"Planck length"_qs << QStringList{};
        // The same symbol gives "mu_0" at the end of a name. Here text follows the closing
        // parenthesis, so it does not count.
        QTest::newRow("parentheses inside the name") << u"x (\u03BC\u2080) y"_qs << QStringList{};
    }

    void symbolSpellings()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, spellings);
        QCOMPARE(constantSymbolSpellings(name), spellings);
    }

    // The catalogue's own rows: π and e by symbol, the speed of light with
    // its unit, and the radix character '.' whatever the display uses.
    void catalogueRows_data()
    {
        // The name is the lookup key and must equal the catalogue's name exactly, symbol included.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pi") << QStringLiteral(u"pi (\u03C0)") << QStringLiteral(u"\u03C0");
        QTest::newRow("e") << QStringLiteral("Euler's number (e)") << QStringLiteral("e");
        QTest::newRow("speed of light") << QStringLiteral("speed of light in vacuum (c)")
                                        << QStringLiteral(u"299792458\u00A0[m\u00B7s\u207B\u00B9]");
    }

    void catalogueRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QList<Constants::Constant> &list = Constants::instance()->list();
        const auto row = std::find_if(list.cbegin(), list.cend(),
                                      [&](const Constants::Constant &c) { return c.name == name; });
        // QVERIFY2 leaves the slot on failure, so the end iterator is not dereferenced below. The
        // message gives the name that was not found.
        QVERIFY2(row != list.cend(), qPrintable(name));
        QCOMPARE(constantInsertText(*row), expected);
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the class.
QUARK_TEST_MAIN(TestConstantText)
#include "tst_constanttext.moc"
