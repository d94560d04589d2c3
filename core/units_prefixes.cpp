// The SI and binary prefix tables, their id lists and the prefix-policy test.
#include "units.h"

namespace Units {

namespace {

// Holds the decimal and binary prefixes in two tables that are built on first use and then stay
// unchanged. makeTable turns the literal rows into Prefix records with exact factors and numbers
// them by position: 0 to 23 for the SI rows, 24 to 33 for the binary ones. Lookups by id search
// both tables, so the two ranges must not overlap. Other code keeps pointers to the records, which
// stay valid because the tables are static and constant.
struct PrefixRow
{
    const char16_t *name;
    const char16_t *symbol;
    int exponent;
};

// 1 multiplied by base |exponent| times (or divided by 10 for a negative
// exponent): every step is exact in the decimal engine, so the factor is
// exact (2^100 has 31 digits, 10^-30 one).
RealNumber exactFactor(int base, int exponent)
{
    Q_ASSERT(base == 2 || base == 10);
    Q_ASSERT(exponent >= -30 && exponent <= 100);
    RealNumber factor(1);
    const RealNumber step(base);
    // At most one of the two loops runs: an exponent of -3 skips this one and divides by 10 three
    // times, giving 0.001.
    for (int i = 0; i < exponent; ++i)
        factor *= step;
    for (int i = 0; i < -exponent; ++i)
        factor /= step;
    return factor;
}

QList<Prefix> makeTable(const PrefixRow *rows, int count, int firstId, int base)
{
    QList<Prefix> table;
    table.reserve(count);
    for (int i = 0; i < count; ++i) {
        const PrefixRow &row = rows[i];
        table.append(Prefix{firstId + i, QString::fromUtf16(row.name), QString::fromUtf16(row.symbol),
                            row.exponent, Quantity(exactFactor(base, row.exponent))});
    }
    return table;
}

// Returns null for an id in neither table; prefixName and prefixSymbol turn that into an empty
// string.
const Prefix *findPrefix(int id)
{
    for (const Prefix &p : siPrefixTable())
        if (p.id == id)
            return &p;
    for (const Prefix &p : binaryPrefixes())
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace

const QList<Prefix> &siPrefixTable()
{
    // The position of a row is its id, so a row inserted in the middle renumbers those after it.
    // resolvePrefixedAngleUnit relies on micro having id 8.
    static const PrefixRow rows[] = {
        {u"quecto", u"q", -30}, {u"ronto", u"r", -27}, {u"yocto", u"y", -24},
        {u"zepto", u"z", -21},  {u"atto", u"a", -18},  {u"femto", u"f", -15},
        {u"pico", u"p", -12},   {u"nano", u"n", -9},   {u"micro", u"\u00B5", -6},
        {u"milli", u"m", -3},   {u"centi", u"c", -2},  {u"deci", u"d", -1},
        {u"deca", u"da", 1},    {u"hecto", u"h", 2},   {u"kilo", u"k", 3},
        {u"mega", u"M", 6},     {u"giga", u"G", 9},    {u"tera", u"T", 12},
        {u"peta", u"P", 15},    {u"exa", u"E", 18},    {u"zetta", u"Z", 21},
        {u"yotta", u"Y", 24},   {u"ronna", u"R", 27},  {u"quetta", u"Q", 30},
    };
    static const QList<Prefix> table = makeTable(rows, int(std::size(rows)), 0, 10);
    return table;
}

const QList<Prefix> &siPrefixes()
{
    return siPrefixTable();
}

const QList<Prefix> &binaryPrefixes()
{
    static const PrefixRow rows[] = {
        {u"kibi", u"Ki", 10}, {u"mebi", u"Mi", 20}, {u"gibi", u"Gi", 30}, {u"tebi", u"Ti", 40},
        {u"pebi", u"Pi", 50}, {u"exbi", u"Ei", 60}, {u"zebi", u"Zi", 70}, {u"yobi", u"Yi", 80},
        {u"robi", u"Ri", 90}, {u"quebi", u"Qi", 100},
    };
    // The ids go on from the 24 SI rows; if a row is added there, this start must move too, or
    // findPrefix would return the SI prefix for a shared id.
    static const QList<Prefix> table = makeTable(rows, int(std::size(rows)), 24, 2);
    return table;
}

// The policy is a set of bits. Binary prefixes share one bit whatever their exponent, while SI
// prefixes fall into four groups.
bool isPrefixAllowed(int policy, const Prefix &prefix, bool binary)
{
    if (binary)
        return (policy & BinaryPrefixes) != 0;
    const int e = prefix.exponent;
    if (e == 0)
        return false;
    int bit;
    // Powers of a thousand are the regular steps: milli (-3) needs SiSubmultiples and kilo (3)
    // SiMultiples. The others are centi and deci, which need DeciCenti, and deca and hecto, which
    // need DecaHecto.
    if (e % 3 == 0)
        bit = e < 0 ? SiSubmultiples : SiMultiples;
    else
        bit = e < 0 ? DeciCenti : DecaHecto;
    return (policy & bit) != 0;
}

QString prefixName(int id)
{
    const Prefix *p = findPrefix(id);
    return p ? p->name : QString();
}

QString prefixSymbol(int id)
{
    const Prefix *p = findPrefix(id);
    return p ? p->symbol : QString();
}

QList<int> buildSiPrefixIds()
{
    QList<int> ids;
    for (const Prefix &p : siPrefixTable())
        ids.append(p.id);
    return ids;
}

QList<int> buildBinaryPrefixIds()
{
    QList<int> ids;
    for (const Prefix &p : binaryPrefixes())
        ids.append(p.id);
    return ids;
}

const QList<int> &siPrefixIds()
{
    static const QList<int> ids = buildSiPrefixIds();
    return ids;
}

const QList<int> &binaryPrefixIds()
{
    static const QList<int> ids = buildBinaryPrefixIds();
    return ids;
}

} // namespace Units
