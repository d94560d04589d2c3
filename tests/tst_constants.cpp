// The constants catalogue: its 394 records in table order, the domain and
// subdomain names, retranslation, and the values checked against their
// sources: the printed values of the telling rows, the CODATA 2022 listing
// re-read here with a value rule of the test's own, the Coulomb constant
// against an mpmath reference (tests/data/coulomb_reference.txt, written by
// tools/gen_constants_table.py) and the Loschmidt constants against exact
// integer arithmetic.
#include <QtTest/QtTest>

#include "constants.h"
#include "markingtranslator.h"
#include "testhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// The untranslated display names, spelled out here so that the tests check the catalogue against
// fixed texts. The subdomain tests also pass them as lookup keys, so they must match the catalogue
// character for character.
const QString physics = QStringLiteral("Physics (CODATA 2022)");
const QString chemistry = QStringLiteral("Chemistry (IUPAC - CIAAW 2021)");

// Returns a reference to the live list of the single catalogue, so its contents change with each
// retranslateText(). A test that needs the earlier contents must take a copy, as translated()
// does.
const QList<Constants::Constant> &records()
{
    return Constants::instance()->list();
}

// The record of a row numbered from 1 over the whole table.
const Constants::Constant &row(int number)
{
    // Row 1 is index 0. QList::at() needs a valid index, so the number must lie in 1 to 394;
    // blocks() guards its neighbour lookups for this reason.
    return records().at(number - 1);
}

// The CODATA 2022 listing in shared/data/ beside the project root or one of
// its parent folders; empty when there is none.
QString codataListing()
{
    // The search starts two levels above the test data folder and climbs until cdUp() fails at the
    // file system root. The do-while form tests the starting folder before the first climb.
    QDir folder(QStringLiteral(QUARK_TEST_DATA_DIR "/../.."));
    do {
        // The leading "../" leaves the current folder, so each pass looks for "shared" as a
        // sibling of that folder and not inside it.
        const QString candidate = folder.absoluteFilePath(QStringLiteral("../shared/data/codata-2022.txt"));
        if (QFile::exists(candidate))
            return QDir::cleanPath(candidate);
    } while (folder.cdUp());
    // An empty path makes codataValues() skip itself instead of failing.
    return QString();
}

// A line of the listing: the quantity name (abbreviations written out) and
// its value by the catalogue's rule: the value column without its blanks and
// its "...", so that " e" joins the mantissa and nothing is normalised.
struct ListedValue {
    QString name;
    QString value;
};

// Each line that is not blank becomes an entry, and a file that can't be opened gives an empty
// list. The caller's check for 355 entries catches both a failed read and stray extra lines.
QList<ListedValue> readListing(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<ListedValue> lines;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.trimmed().isEmpty())
            continue;
        // The listing has fixed columns: the first 60 characters hold the name and the next 25 the
        // value. Splitting at blanks would not work, because names and values both contain blanks.
        QString name = line.left(60).trimmed();
        // Names are later compared as whole strings, so each abbreviation has to become exactly
        // the catalogue's wording, full stop included: "mag. mom." turns into "magnetic moment".
        name.replace(QStringLiteral("mag. mom."), QStringLiteral("magnetic moment"));
        name.replace(QStringLiteral("gyromag."), QStringLiteral("gyromagnetic"));
        name.replace(QStringLiteral("mag."), QStringLiteral("magnetic"));
        name.replace(QStringLiteral("mom."), QStringLiteral("moment"));
        QString value = line.mid(60, 25);
        // "6.626 070 15 e-34" becomes "6.62607015e-34". With the dots removed next, "1.054 571
        // 817... e-34" becomes "1.054571817e-34". The digits stay text, so trailing zeros survive.
        value.remove(QLatin1Char(' '));
        value.remove(QStringLiteral("..."));
        lines.append({name, value});
    }
    return lines;
}

// The listing's names a catalogue name may stand for: the name itself and
// the name without its trailing symbol in parentheses, with a middle dot as
// a blank.
QStringList listingNames(QString name)
{
    // "reduced Planck constant in eV·s (ℏ)" gets a blank between the units here, and the pattern
    // below then strips the symbol, leaving "reduced Planck constant in eV s".
    name.replace(QChar(0x00B7), QLatin1Char(' '));
    // Only the symbol goes and the conditions stay: "Loschmidt constant (n₀, 273.15 K, 100 kPa)"
    // becomes "Loschmidt constant (273.15 K, 100 kPa)". Without the conditions the two Loschmidt
    // rows would share one name.
    name.replace(QStringLiteral("(n\u2080, "), QStringLiteral("("));
    name.replace(QStringLiteral("(d\u2082\u2082\u2080)"), QStringLiteral("(220)"));
    // The full name stays a candidate because a closing parenthesis may belong to the name itself,
    // as in the Loschmidt rows, and need not be a symbol.
    QStringList names{name};
    // Matches a blank and one parenthesised group at the very end, with at most one level of
    // parentheses nested inside. Of two groups in a row only the last is removed. Being static,
    // the pattern is compiled once for all calls.
    static const QRegularExpression symbol(QStringLiteral(R"( \((?:[^()]|\([^()]*\))*\)$)"));
    QString bare = name;
    bare.remove(symbol);
    if (bare != name)
        names.append(bare);
    return names;
}

// The decimal text "d.ddd...eN" rounded half up to the given significant digits.
QString roundedSignificant(const QString &text, int digits)
{
    // Works on the text because a double holds only about 17 significant digits, fewer than the 21
    // asked for. The text must have an "e", no sign and one nonzero digit before the point.
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    int exponent = text.mid(e + 1).toInt();
    QString mantissa = text.left(e);
    // Without the point, each index in the mantissa is a significant digit, so mantissa.at(digits)
    // below is the first one dropped.
    mantissa.remove(QLatin1Char('.'));
    QString kept = mantissa.left(digits);
    // Only the first dropped digit decides: "1.2345e3" gives "1.23e3" at three digits and
    // "1.235e3" at four. A mantissa that is already short enough is neither changed nor padded
    // with zeros.
    if (mantissa.size() > digits && mantissa.at(digits) >= QLatin1Char('5')) {
        // Carries the increment leftwards through nines. For "1.2996e3" at four digits, "1299"
        // turns to "1200" as the nines become zeros, and the 2 is then raised to give "1.300e3".
        int i = digits - 1;
        for (; i >= 0 && kept.at(i) == QLatin1Char('9'); --i)
            kept[i] = QLatin1Char('0');
        if (i >= 0) {
            kept[i] = QChar(kept.at(i).unicode() + 1);
        } else {
            // Reached when all kept digits were nines. "9.996e3" at three digits leaves "000",
            // which becomes "1000" and then "100", and the exponent rises to give "1.00e4".
            kept.prepend(QLatin1Char('1'));
            kept.chop(1);
            ++exponent;
        }
    }
    return kept.left(1) + QLatin1Char('.') + kept.mid(1) + QLatin1Char('e') + QString::number(exponent);
}

// The leading significant digits of a positive integer, cut.
QString leadingDigits(unsigned __int128 value, int digits)
{
    // Digits are split off from the low end and prepended, which handles values beyond 64 bits.
    // Nothing is rounded: 98765 at three digits gives "987". Zero gives an empty string.
    QString text;
    for (; value > 0; value /= 10)
        text.prepend(QChar(u'0' + int(value % 10)));
    return text.left(digits);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a matching _data
// slot runs once per data row. All of them share the one catalogue, so a test that changes its
// texts has to restore them before it ends, as translated() does with a last retranslateText().
class TestConstants : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot first and runs no other test if it fails. The later tests can
    // therefore use fixed row numbers without checking the size of the list.
    void initTestCase()
    {
        QCOMPARE(records().size(), 394);
    }

    // Repeated calls must give the same object, and it has no parent that would delete it.
    void oneInstance()
    {
        Constants *catalogue = Constants::instance();
        QCOMPARE(Constants::instance(), catalogue);
        QCOMPARE(catalogue->objectName(), QStringLiteral("Constants"));
        QVERIFY(!catalogue->parent());
    }

    // The counts add up to 4 + 354 + 0 + 36 = 394, the whole table, so no record can sit outside
    // these four domains.
    void domainCounts_data()
    {
        QTest::addColumn<int>("domain");
        QTest::addColumn<int>("count");
        QTest::newRow("Mathematics") << 1 << 4;
        QTest::newRow("Physics") << 2 << 354;
        QTest::newRow("Chemistry") << 3 << 0;
        QTest::newRow("Astronomy") << 4 << 36;
    }

    void domainCounts()
    {
        QFETCH(int, domain);
        QFETCH(int, count);
        QCOMPARE(std::count_if(records().cbegin(), records().cend(),
                               [&](const Constants::Constant &c) { return c.domain == domain; }),
                 count);
    }

    // The blocks in table order: they do not follow the subdomain codes.
    void blocks_data()
    {
        // Each block gives its first and last row, both inclusive, then the domain and subdomain
        // codes. Together the blocks cover rows 1 to 394 without a gap. Subdomain 3, for example,
        // comes at rows 308 to 338, after subdomain 14. Inserting a record shifts every later
        // block, and also the row numbers written into other tests.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("domain");
        QTest::addColumn<int>("subdomain");
        const int blocks[][4] = {
            {1, 17, 2, 1},      {18, 46, 2, 2},     {47, 126, 2, 4},    {127, 129, 2, 5},
            {130, 170, 2, 6},   {171, 187, 2, 7},   {188, 197, 2, 8},   {198, 224, 2, 9},
            {225, 249, 2, 10},  {250, 265, 2, 11},  {266, 278, 2, 12},  {279, 298, 2, 13},
            {299, 307, 2, 14},  {308, 338, 2, 3},   {339, 341, 2, 17},  {342, 347, 2, 15},
            {348, 352, 2, 16},  {353, 354, 2, 18},  {355, 358, 1, 0},   {359, 369, 4, 24},
            {370, 394, 4, 25},
        };
        int number = 0;
        for (const auto &b : blocks)
            QTest::addRow("block %d", ++number) << b[0] << b[1] << b[2] << b[3];
    }

    // Checks the codes of each row in the block and that its stored display names equal what the
    // static lookups return. The rows just outside must differ in at least one code, which pins
    // both ends of the block.
    void blocks()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(int, domain);
        QFETCH(int, subdomain);
        for (int n = first; n <= last; ++n) {
            QCOMPARE(row(n).domain, domain);
            QCOMPARE(row(n).subdomain, subdomain);
            QCOMPARE(row(n).domainName, Constants::domainName(domain));
            QCOMPARE(row(n).subdomainName, Constants::subdomainName(subdomain));
        }
        // The neighbouring rows belong to other blocks.
        if (first > 1)
            QVERIFY(row(first - 1).domain != domain || row(first - 1).subdomain != subdomain);
        // The last block has no row after it, and row(395) would index past the end of the list.
        if (last < 394)
            QVERIFY(row(last + 1).domain != domain || row(last + 1).subdomain != subdomain);
    }

    void firstAndLast()
    {
        QCOMPARE(row(1).name, QStringLiteral("characteristic impedance of vacuum (Z\u2080)"));
        QCOMPARE(records().constLast().name, QStringLiteral("mean obliquity of the ecliptic at J2000.0"));
    }

    void mathematics()
    {
        for (int n = 355; n <= 358; ++n) {
            QCOMPARE(row(n).subdomain, 0);
            QVERIFY(row(n).subdomainName.isEmpty());
            QCOMPARE(row(n).domainName, QStringLiteral("Mathematics"));
            QVERIFY(row(n).unit.isEmpty());
            // One digit, the point and 50 decimals make 52 characters.
            QCOMPARE(row(n).value.size(), 52);
        }
        // The editor inserts these two rows as the symbols; it knows them by
        // these exact texts.
        QCOMPARE(row(355).value, QStringLiteral("3.14159265358979323846264338327950288419716939937511"));
        QCOMPARE(row(356).value, QStringLiteral("2.71828182845904523536028747135266249775724709369996"));
    }

    void names()
    {
        QSet<QString> seen;
        for (const Constants::Constant &c : records())
            seen.insert(c.name);
        // The set drops duplicates, so a size of 394 proves that all names differ.
        QCOMPARE(seen.size(), 394);
        // The symbol is the lunate epsilon U+03F5, not the ordinary Greek epsilon U+03B5. They
        // look much alike but compare as different.
        QCOMPARE(row(3).name, QStringLiteral("vacuum electric permittivity (\u03F5\u2080)"));
        QCOMPARE(row(356).name, QStringLiteral("Euler's number (e)"));
        QCOMPARE(row(319).name, QStringLiteral("Loschmidt constant (n\u2080, 273.15 K, 100 kPa)"));
        QCOMPARE(row(16).name, QStringLiteral("reduced Planck constant in eV\u00B7s (\u210F)"));
    }

    void units()
    {
        int empty = 0;
        int ohmSign = 0;
        for (const Constants::Constant &c : records()) {
            if (c.unit.isEmpty())
                ++empty;
            // Factors in a unit are joined by a middle dot, never a blank. The record's name is
            // the failure message, since the loop alone would not show which row failed.
            QVERIFY2(!c.unit.contains(QLatin1Char(' ')), qPrintable(c.name));
            // The catalogue uses the ohm sign U+2126 and never the look-alike Greek capital omega
            // U+03A9. Unicode normalisation turns the first into the second, so a tool that
            // normalises the table would fail here.
            QVERIFY2(!c.unit.contains(QChar(0x03A9)) && !c.name.contains(QChar(0x03A9)), qPrintable(c.name));
            // Counts signs, not records: a unit holding two of them adds two.
            ohmSign += c.unit.count(QChar(0x2126));
        }
        QCOMPARE(empty, 112);
        QCOMPARE(ohmSign, 5);
        QCOMPARE(row(4).unit, QStringLiteral("m\u00B3\u00B7kg\u207B\u00B9\u00B7s\u207B\u00B2"));
        QCOMPARE(row(323).unit, QStringLiteral("W\u00B7m\u207B\u00B2\u00B7K\u207B\u2074"));
        QCOMPARE(row(9).unit, QStringLiteral("(GeV/c\u00B2)\u207B\u00B2"));
        QCOMPARE(row(375).unit, QStringLiteral("cy_jul\u207B\u00B9"));
    }

    // Allows an optional minus, digits, an optional fraction and an optional lower-case exponent
    // without a plus. "1.220890e19" passes, while "1.2e+19", "1.2E19" and ".5" fail.
    void valueForm()
    {
        static const QRegularExpression form(QStringLiteral(R"(^-?\d+(\.\d+)?(e-?\d+)?$)"));
        for (const Constants::Constant &c : records())
            QVERIFY2(form.match(c.value).hasMatch(), qPrintable(c.name + QStringLiteral(": ") + c.value));
    }

    void repeatedValues()
    {
        // Values are counted as text, so two spellings of the same number would be counted apart.
        QHash<QString, int> counts;
        for (const Constants::Constant &c : records())
            ++counts[c.value];
        int repeated = 0;
        QStringList threeTimes;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > 1)
                ++repeated;
            if (it.value() == 3)
                threeTimes.append(it.key());
        }
        // QHash iterates in no fixed order, so the keys are sorted before they are compared with
        // the fixed list.
        threeTimes.sort();
        QCOMPARE(repeated, 30);
        QCOMPARE(counts.value(QStringLiteral("1.602176634e-19")), 4);
        QCOMPARE(threeTimes, QStringList({"0.51099895069", "1.054571817e-34", "27.211386245981", "299792458",
                                          "4.3597447222060e-18", "9.1093837139e-31"}));
    }

    // Printed values: the rows that show the forms a Physics value takes,
    // the mathematical constants and astronomical values.
    void printedValues_data()
    {
        // The comparison is textual, which pins the printed form along with the number:
        // "1.220890e19" keeps its trailing zero and "12.0000000126e-3" keeps a mantissa above ten.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("value");
        const struct {
            int number;
            const char *value;
        } rows[] = {
            {2, "1.054571817e-34"},
            {4, "6.67430e-11"},
            {6, "6.62607015e-34"},
            {7, "299792458"},
            {13, "1.220890e19"},
            {20, "8.98755178617079867048e9"},
            {23, "483597.9e9"},
            {24, "483597.8484e9"},
            {48, "7.2973525643e-3"},
            {49, "4.3597447222060e-18"},
            {54, "3.4231776922e7"},
            {82, "9192631770"},
            {113, "683"},
            {138, "-1.75882000838e11"},
            {141, "-2.00231930436092"},
            {319, "2.651645804e25"},
            {320, "2.686780111e25"},
            {329, "12.0000000126e-3"},
            {330, "22.71095464e-3"},
            {337, "101325"},
            {338, "100000"},
            {357, "1.61803398874989484820458683436563811772030917980576"},
            {358, "0.57721566490153286060651209008240243104215933593992"},
            {359, "6.957e8"},
            {363, "1.3271244e20"},
            {369, "1.2668653e17"},
            {370, "1.48082686741e-8"},
            {375, "-3.0e-9"},
            {379, "62636853.4"},
            {382, "6.023657330e6"},
            {391, "4.72e-10"},
            {394, "84381.406"},
        };
        for (const auto &r : rows)
            QTest::addRow("row %d", r.number) << r.number << QString::fromLatin1(r.value);
    }

    void printedValues()
    {
        QFETCH(int, number);
        QFETCH(QString, value);
        QCOMPARE(row(number).value, value);
    }

    // Every Physics row but the Coulomb constant is the value of exactly one
    // line of the CODATA 2022 listing.
    void codataValues()
    {
        const QString path = codataListing();
        if (path.isEmpty())
            QSKIP("the CODATA 2022 listing shared/data/codata-2022.txt is not beside the project");
        const QList<ListedValue> listing = readListing(path);
        // Two of these 355 lines stay without a catalogue row, since only 353 are matched below.
        QCOMPARE(listing.size(), 355);
        QSet<QString> used;
        for (const Constants::Constant &c : records()) {
            // The Coulomb row is left out here because coulombConstant() checks it against a
            // reference of its own.
            if (c.domain != 2 || c.name == QStringLiteral("Coulomb constant (k\u2091)"))
                continue;
            const QStringList names = listingNames(c.name);
            QList<ListedValue> matches;
            for (const ListedValue &line : listing)
                if (names.contains(line.name))
                    matches.append(line);
            // No match means that a name has drifted from the listing. Two matches mean that the
            // full and the bare name both occur there, so the value would be ambiguous.
            QVERIFY2(matches.size() == 1, qPrintable(c.name));
            // Keeps two records from resting on the same line, which could hide a wrong name when
            // their values agree.
            QVERIFY2(!used.contains(matches.first().name), qPrintable(c.name));
            used.insert(matches.first().name);
            QCOMPARE(c.value, matches.first().value);
        }
        // The 354 Physics rows less the Coulomb constant.
        QCOMPARE(used.size(), 353);
    }

    // 1/(4 pi eps0) at 21 significant digits, against the mpmath reference.
    void coulombConstant()
    {
        // Blank lines and lines starting with "#" are skipped; if several others remain, the last
        // one is used.
        QFile file(TestHelper::dataPath(QStringLiteral("coulomb_reference.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString reference;
        while (!file.atEnd()) {
            const QString line = QString::fromLatin1(file.readLine()).trimmed();
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
                reference = line;
        }
        // One digit, the point and 39 decimals put the "e" at index 41, so the reference has 40
        // significant digits, 19 more than are compared. A missing reference line fails here too,
        // as indexOf() then gives -1.
        QCOMPARE(reference.indexOf(QLatin1Char('e')), 41);
        QCOMPARE(row(20).name, QStringLiteral("Coulomb constant (k\u2091)"));
        QCOMPARE(row(20).value, roundedSignificant(reference, 21));
    }

    // The Loschmidt constants p/(k T) are exact; the catalogue cuts them to
    // the printed digits rather than rounding them.
    void loschmidtCut_data()
    {
        // The pressures are whole pascals so that the calculation stays in integers.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("pascal");
        QTest::newRow("100 kPa") << 319 << 100000;
        QTest::newRow("101.325 kPa") << 320 << 101325;
    }

    void loschmidtCut()
    {
        QFETCH(int, number);
        QFETCH(int, pascal);
        // p / (1.380649e-23 J/K * 273.15 K) = p * 1e31 / (1380649 * 27315).
        unsigned __int128 numerator = unsigned(pascal);
        // The factor 1e31 clears both decimal fractions: 1.380649e-23 is 1380649e-29 and 273.15 is
        // 27315e-2. The largest numerator, about 1.01e36, fits in 128 bits, whose limit is about
        // 3.4e38, but would overflow 64 bits.
        for (int i = 0; i < 31; ++i)
            numerator *= 10;
        // The divisor is about 3.77e10, too large for 32 bits, hence the ULL suffixes. The
        // quotient has 26 digits, so the fraction lost in the division can't affect the first
        // eleven. Those 26 digits also explain the fixed "e25" below.
        const unsigned __int128 density = numerator / (1380649ULL * 27315ULL);
        const QString cut = leadingDigits(density, 10);
        const QString value = row(number).value;
        QCOMPARE(value, cut.left(1) + QLatin1Char('.') + cut.mid(1) + QStringLiteral("e25"));
        // Rounding would have changed the last digit.
        QVERIFY(leadingDigits(density, 11).back() >= QLatin1Char('5'));
    }

    // The order follows the domain codes and not the table, where Mathematics only starts at row
    // 355. Chemistry, which has no records, is absent.
    void domains()
    {
        QCOMPARE(Constants::instance()->domains(),
                 QStringList({QStringLiteral("Mathematics"), physics, QStringLiteral("Astronomy")}));
    }

    void subdomains_data()
    {
        // The Physics names are expected in code order, 1 to 18. Chemistry has subdomains although
        // it has no records. The lookup needs the exact display name: another case, an unknown
        // name or an empty one gives an empty list.
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QStringList>("names");
        QStringList physicsNames;
        for (int code = 1; code <= 18; ++code)
            physicsNames.append(Constants::subdomainName(code));
        QTest::newRow("Physics") << physics << physicsNames;
        QTest::newRow("Chemistry") << chemistry
                                   << QStringList({"Molar Masses", "Electronegativity", "Ionization Energy"});
        QTest::newRow("Astronomy") << QStringLiteral("Astronomy")
                                   << QStringList({"Nominal Constants (IAU 2015)",
                                                   "Current Best Estimates (IAU NSFA 2026-04)"});
        QTest::newRow("Mathematics") << QStringLiteral("Mathematics") << QStringList();
        QTest::newRow("Physics in lower case") << physics.toLower() << QStringList();
        QTest::newRow("Uncategorized") << QStringLiteral("Uncategorized") << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }

    void subdomains()
    {
        QFETCH(QString, domain);
        QFETCH(QStringList, names);
        QCOMPARE(Constants::instance()->subdomains(domain), names);
    }

    void physicsSubdomainNames()
    {
        // subdomains_data() builds its Physics names with subdomainName(), so it can't notice a
        // wrong text. The fixed texts here can. Index 13 is code 14, since the codes start at 1.
        const QStringList names = Constants::instance()->subdomains(physics);
        QCOMPARE(names.size(), 18);
        QCOMPARE(names.first(), QStringLiteral("Universal"));
        QCOMPARE(names.last(), QStringLiteral("Atomic & Nuclear \u2014 Magnetic shielding corrections"));
        QCOMPARE(names.at(13), QStringLiteral("Atomic & Nuclear \u2014 Alpha particle"));
    }

    void displayNames_data()
    {
        QTest::addColumn<bool>("isDomain");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        // Codes just outside the valid ranges show the fallbacks: an unknown domain reads
        // "Uncategorized", while an unknown subdomain gives an empty string.
        QTest::newRow("domain 0") << true << 0 << QStringLiteral("Uncategorized");
        QTest::newRow("domain 3") << true << 3 << chemistry;
        QTest::newRow("domain 5") << true << 5 << QStringLiteral("Uncategorized");
        QTest::newRow("subdomain 0") << false << 0 << QString();
        QTest::newRow("subdomain -1") << false << -1 << QString();
        QTest::newRow("subdomain 26") << false << 26 << QString();
        QTest::newRow("subdomain 19") << false << 19 << QStringLiteral("Masses");
        QTest::newRow("subdomain 25") << false << 25 << QStringLiteral("Current Best Estimates (IAU NSFA 2026-04)");
    }

    void displayNames()
    {
        QFETCH(bool, isDomain);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(isDomain ? Constants::domainName(code) : Constants::subdomainName(code), name);
    }

    void retranslateRebuilds()
    {
        Constants *catalogue = Constants::instance();
        // Keeps the address of the list to show that a rebuild refills the same list object.
        // Calling retranslateText() twice would expose a refill that appends without clearing, as
        // the size would then exceed 394.
        const QList<Constants::Constant> *list = &catalogue->list();
        catalogue->retranslateText();
        catalogue->retranslateText();
        QCOMPARE(&catalogue->list(), list);
        QCOMPARE(catalogue->list().size(), 394);
        QCOMPARE(catalogue->domains().size(), 3);
    }

    // Names and display names follow the translator; units and values never.
    void translated()
    {
        Constants *catalogue = Constants::instance();
        // This must be a copy and not a reference. QList shares its data until one side changes,
        // so the refill leaves this copy with the old texts to compare against.
        const QList<Constants::Constant> held = catalogue->list();
        MarkingTranslator translator("Constants");
        QVERIFY(QCoreApplication::installTranslator(&translator));
        // The translator has to be installed before this call, which fetches the texts again.
        catalogue->retranslateText();

        QCOMPARE(catalogue->list().size(), 394);
        for (int i = 0; i < held.size(); ++i) {
            const Constants::Constant &now = catalogue->list().at(i);
            const Constants::Constant &before = held.at(i);
            QCOMPARE(now.name, QStringLiteral("T:") + before.name);
            QCOMPARE(now.domainName, QStringLiteral("T:") + before.domainName);
            // Mathematics rows have no subdomain name, and the empty text must stay empty instead
            // of turning into a bare "T:".
            QCOMPARE(now.subdomainName, before.subdomainName.isEmpty() ? QString()
                                                                        : QStringLiteral("T:") + before.subdomainName);
            QCOMPARE(now.unit, before.unit);
            QCOMPARE(now.value, before.value);
        }
        // The copy taken before the fill keeps its old contents.
        QCOMPARE(held.first().name, QStringLiteral("characteristic impedance of vacuum (Z\u2080)"));
        QCOMPARE(catalogue->domains(), QStringList({"T:Mathematics", "T:" + physics, "T:Astronomy"}));
        // Lookup goes by the current display name, so the untranslated one finds nothing below.
        // Code that holds a domain name across a language change has to fetch it again.
        QCOMPARE(catalogue->subdomains(QStringLiteral("T:") + physics).size(), 18);
        QCOMPARE(catalogue->subdomains(QStringLiteral("T:") + physics).first(), QStringLiteral("T:Universal"));
        QVERIFY(catalogue->subdomains(physics).isEmpty());

        // The translator is removed before the refill; in the other order the marked texts would
        // stay in the shared catalogue.
        QCoreApplication::removeTranslator(&translator);
        catalogue->retranslateText();
        QCOMPARE(catalogue->list().first().name, held.first().name);
        QCOMPARE(catalogue->domains().at(1), physics);
    }
};

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT macro has to be
// included at the end, after the class definition.
QUARK_TEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
