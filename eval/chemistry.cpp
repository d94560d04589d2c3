// Chemical formulas: element table and the formula reader.
#include "chemistry.h"

#include <QHash>

#include "functionrepo.h"
#include "quantity.h"
#include "realnumber.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// The two ids serve only to fetch the symbols shown in the unit name; the value itself is built
// from Units::gram() and Units::mole().
constexpr int moleUnitId = 6;
constexpr int gramUnitId = 83;

// Plain text pairs, so the table below can be constexpr. The mass stays a string until
// elementMassTable() turns it into a RealNumber, which avoids rounding through a binary double.
struct ElementRow
{
    const char *symbol;
    const char *mass;
};

// Standard atomic masses (abridged), in the order of the atomic number; whole
// numbers for the elements without a stable isotope. Read as exact decimals.
constexpr ElementRow elementRows[] = {
    {"H", "1.008"},     {"He", "4.0026"},   {"Li", "6.94"},     {"Be", "9.0122"},
    {"B", "10.81"},     {"C", "12.011"},    {"N", "14.007"},    {"O", "15.999"},
    {"F", "18.998"},    {"Ne", "20.180"},   {"Na", "22.990"},   {"Mg", "24.305"},
    {"Al", "26.982"},   {"Si", "28.085"},   {"P", "30.974"},    {"S", "32.06"},
    {"Cl", "35.45"},    {"Ar", "39.948"},   {"K", "39.098"},    {"Ca", "40.078"},
    {"Sc", "44.956"},   {"Ti", "47.867"},   {"V", "50.942"},    {"Cr", "51.996"},
    {"Mn", "54.938"},   {"Fe", "55.845"},   {"Co", "58.933"},   {"Ni", "58.693"},
    {"Cu", "63.546"},   {"Zn", "65.38"},    {"Ga", "69.723"},   {"Ge", "72.630"},
    {"As", "74.922"},   {"Se", "78.971"},   {"Br", "79.904"},   {"Kr", "83.798"},
    {"Rb", "85.468"},   {"Sr", "87.62"},    {"Y", "88.906"},    {"Zr", "91.224"},
    {"Nb", "92.906"},   {"Mo", "95.95"},    {"Tc", "98"},       {"Ru", "101.07"},
    {"Rh", "102.91"},   {"Pd", "106.42"},   {"Ag", "107.87"},   {"Cd", "112.41"},
    {"In", "114.82"},   {"Sn", "118.71"},   {"Sb", "121.76"},   {"Te", "127.60"},
    {"I", "126.90"},    {"Xe", "131.29"},   {"Cs", "132.91"},   {"Ba", "137.33"},
    {"La", "138.91"},   {"Ce", "140.12"},   {"Pr", "140.91"},   {"Nd", "144.24"},
    {"Pm", "145"},      {"Sm", "150.36"},   {"Eu", "151.96"},   {"Gd", "157.25"},
    {"Tb", "158.93"},   {"Dy", "162.50"},   {"Ho", "164.93"},   {"Er", "167.26"},
    {"Tm", "168.93"},   {"Yb", "173.05"},   {"Lu", "174.97"},   {"Hf", "178.49"},
    {"Ta", "180.95"},   {"W", "183.84"},    {"Re", "186.21"},   {"Os", "190.23"},
    {"Ir", "192.22"},   {"Pt", "195.08"},   {"Au", "196.97"},   {"Hg", "200.59"},
    {"Tl", "204.38"},   {"Pb", "207.2"},    {"Bi", "208.98"},   {"Po", "209"},
    {"At", "210"},      {"Rn", "222"},      {"Fr", "223"},      {"Ra", "226"},
    {"Ac", "227"},      {"Th", "232.04"},   {"Pa", "231.04"},   {"U", "238.03"},
    {"Np", "237"},      {"Pu", "244"},      {"Am", "243"},      {"Cm", "247"},
    {"Bk", "247"},      {"Cf", "251"},      {"Es", "252"},      {"Fm", "257"},
    {"Md", "258"},      {"No", "259"},      {"Lr", "266"},      {"Rf", "267"},
    {"Db", "268"},      {"Sg", "269"},      {"Bh", "270"},      {"Hs", "277"},
    {"Mt", "278"},      {"Ds", "281"},      {"Rg", "282"},      {"Cn", "285"},
    {"Nh", "286"},      {"Fl", "289"},      {"Mc", "290"},      {"Lv", "293"},
    {"Ts", "294"},      {"Og", "294"},
};
// Counts the rows only. A symbol entered twice would still pass here, but the later row would
// replace the earlier one in the hash and elementCount() would drop to 117.
static_assert(sizeof(elementRows) / sizeof(elementRows[0]) == 118);

const QHash<QString, RealNumber> &elementMassTable()
{
    // The lambda runs on the first call only; later calls return the same const hash, so iterators
    // into it stay valid for the life of the program.
    static const QHash<QString, RealNumber> table = [] {
        QHash<QString, RealNumber> t;
        t.reserve(118);
        for (const ElementRow &row : elementRows)
            t.insert(QString::fromLatin1(row.symbol), RealNumber(row.mass));
        return t;
    }();
    return table;
}

// Unlike QChar::isDigit(), this refuses digits of other scripts, so a counted run of digits
// converts to Latin-1 without loss.
bool isAsciiDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool isAsciiUpper(QChar ch)
{
    return ch >= QLatin1Char('A') && ch <= QLatin1Char('Z');
}

bool isAsciiLower(QChar ch)
{
    return ch >= QLatin1Char('a') && ch <= QLatin1Char('z');
}

// The name tests at the end of the file ask the function repository instead of comparing text,
// because a plain comparison would miss aliases.
bool isSameBuiltIn(const QString &name, const QString &identifier)
{
    return FunctionRepo::instance()->isSameFunction(name, identifier);
}

} // namespace

bool parseChemicalFormula(const QString &text, const EngineContext &engine, Quantity *result)
{
    if (!result)
        return false;
    QString formula = text.trimmed();
    // Without this test the loop below would not run and an empty text would pass as a formula
    // with mass 0.
    if (formula.isEmpty())
        return false;
    // Rewrites the local copy so that the loop below meets only ASCII letters and digits: "H₂O"
    // becomes "H2O".
    for (QChar &ch : formula) {
        const char16_t u = ch.unicode();
        if (u >= 0x2080 && u <= 0x2089)
            ch = QChar(u'0' + (u - 0x2080));
        else if (!isAsciiDigit(ch) && !isAsciiUpper(ch) && !isAsciiLower(ch))
            return false;
    }

    const QHash<QString, RealNumber> &table = elementMassTable();
    RealNumber total(0);
    qsizetype i = 0;
    const qsizetype n = formula.size();
    // Each pass reads one group, with i at its start. A symbol may occur again, as in "CH3COOH",
    // since every group simply adds to the total.
    while (i < n) {
        if (!isAsciiUpper(formula.at(i)))
            return false;
        qsizetype end = i + 1;
        // A lower-case letter always belongs to the symbol before it, so "Co" is cobalt while "CO"
        // is carbon and oxygen. There is no second try with the shorter symbol if the lookup
        // fails.
        if (end < n && isAsciiLower(formula.at(end)))
            ++end;
        const auto mass = table.constFind(formula.mid(i, end - i));
        if (mass == table.constEnd())
            return false;
        // From here i marks the start of the count, so end == i below means that no digit follows
        // and the element counts once.
        i = end;
        while (end < n && isAsciiDigit(formula.at(end)))
            ++end;
        if (end == i) {
            total += *mass;
        } else {
            // Only the first digit is tested: "H0" and "H02" are refused, "H10" is accepted.
            if (formula.at(i) == QLatin1Char('0'))
                return false;
            // Reading the count as a RealNumber keeps a long run of digits from overflowing an
            // integer type.
            const RealNumber count(formula.mid(i, end - i).toLatin1().constData());
            // For "H2O" this adds 1.008 * 2 = 2.016, then the branch above adds 15.999, giving
            // 18.015.
            total += *mass * count;
        }
        i = end;
    }

    // The total is a bare number; multiplying it by this quotient gives the result its dimension
    // of mass per amount of substance.
    const Quantity gramPerMole = Units::gram().dividedBy(Units::mole(), engine);
    Quantity molar = Quantity(total).times(gramPerMole, engine);
    const QString gram = Units::unitSymbol(gramUnitId);
    const QString mole = Units::unitSymbol(moleUnitId);
    const QString unitName = engine.superscriptExponents()
                                 ? gram + QLatin1Char(' ') + mole + QStringLiteral("\u207B\u00B9")
                                 : gram + QLatin1Char('/') + mole;
    // The display unit needs the numeric value of one gram per mole as well as its name, so both
    // must describe the same unit. The result is written only after this, when nothing can fail
    // any more.
    molar.setDisplayUnit(gramPerMole.numericValue(), unitName);
    *result = molar;
    return true;
}

// The symbol must match exactly, letter case included, and is not trimmed here. An unknown symbol
// leaves *mass unchanged.
bool elementMass(const QString &symbol, RealNumber *mass)
{
    Q_ASSERT(mass);
    const QHash<QString, RealNumber> &table = elementMassTable();
    const auto it = table.constFind(symbol);
    if (it == table.constEnd())
        return false;
    *mass = *it;
    return true;
}

int elementCount()
{
    return int(elementMassTable().size());
}

bool isMassFunction(const QString &name)
{
    return isSameBuiltIn(name, QStringLiteral("mass"));
}

bool isMolarMassFunction(const QString &name)
{
    return isSameBuiltIn(name, QStringLiteral("molmass"));
}

bool isSummationFunction(const QString &name)
{
    return isSameBuiltIn(name, QStringLiteral("summation"));
}
