// Quantity arithmetic: sums, differences and comparisons with their dimension
// and unit-kind checks and the temperature-scale rule; products and quotients
// with dimension exponents combined exactly, element-wise and matrix
// products, and the display unit each result gets.
//
// Errors: NumberErrorDimensionMismatch for different dimensions or shapes
// (also bit with byte, hertz with becquerel, gray with sievert in sums),
// NumberErrorDimensionless for a dimensioned scalar with an array,
// NumberErrorUndefined for an operation not defined for its arguments,
// NumberErrorOverflow for a dimension exponent beyond 32 bits. Division by
// zero stays inside the result (NumberErrorZeroDivide).
#include "quantity.h"

#include "displayunit.h"
#include "units.h"
#include "unitvalues.h"

namespace {

// Keys are base-unit numbers and values are exponents. The maps below fix the keys: 1 is metre, 2
// second, 3 kilogram, 4 ampere and 7 candela, so { 3, 1 }, { 1, 2 }, { 2, -2 } is kg·m²/s², the
// joule.
Quantity::Dimension dimensionOf(std::initializer_list<std::pair<int, int>> pairs)
{
    Quantity::Dimension d;
    for (const auto &p : pairs)
        d.insert(p.first, Rational(p.second));
    return d;
}

// The catalogue id of a display-unit name; 0 for an empty or unknown name.
int unitIdOfName(const QString &name)
{
    if (name.isEmpty())
        return 0;
    // The name is normalized before the lookup, so the id comparisons in the product and quotient
    // rules work on catalogue ids and not on the spelling of a name.
    return Units::unitId(Units::normalizedUnitName(name));
}

// The display unit the catalogue finds for q without its own display unit,
// named under the engine context. False (outputs untouched) when it finds
// none.
bool foundDisplayUnit(const Quantity &q, const EngineContext &engine, QString *name,
                      ComplexNumber *value)
{
    Q_ASSERT(name && value);
    // The search runs on a copy with its units stripped, so q keeps its own display unit and that
    // unit cannot pass for a found one.
    Quantity copy = q;
    copy.stripUnits();
    copy.cleanDimension();
    Units::findDisplayUnit(copy, engine);
    // A unit with an empty name counts as not found, because the callers build joined or divided
    // names from the result.
    if (!copy.hasUnit() || copy.unitName().isEmpty())
        return false;
    *name = copy.unitName();
    *value = copy.unit();
    return true;
}

// The name of a quotient with an angle term T and a found name F.
QString angleTermName(const QString &t, const QString &f)
{
    // With no found name the angle term stands alone. If both are empty the result is empty too,
    // which the callers test before they set a display unit.
    if (f.isEmpty())
        return t;
    // A found name that already holds an angle term is used as it is, so the angle does not appear
    // twice; otherwise T goes in front of F.
    if (containsAngleUnitTerm(f) || t.isEmpty())
        return f;
    return Quantity::joinUnitNames(t, f);
}

QString identifierOf(int id)
{
    return Units::unitIdentifier(id);
}

} // namespace

// ---- fixed dimension maps ---------------------------------------------------------------

Quantity::Dimension ampereDimension()
{
    // The map is built on the first call and kept, and callers receive it by value. The other
    // fixed maps below work the same way.
    static const Quantity::Dimension d = dimensionOf({ { 4, 1 } });
    return d;
}

Quantity::Dimension candelaDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 7, 1 } });
    return d;
}

Quantity::Dimension cubicMetreDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 1, 3 } });
    return d;
}

Quantity::Dimension faradDimension()
{
    // Farad is coulomb per volt: A·s divided by kg·m²·s⁻³·A⁻¹ leaves kg⁻¹·m⁻²·s⁴·A².
    static const Quantity::Dimension d = dimensionOf({ { 3, -1 }, { 1, -2 }, { 2, 4 }, { 4, 2 } });
    return d;
}

Quantity::Dimension jouleDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 3, 1 }, { 1, 2 }, { 2, -2 } });
    return d;
}

Quantity::Dimension metreDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 1, 1 } });
    return d;
}

Quantity::Dimension newtonDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 3, 1 }, { 1, 1 }, { 2, -2 } });
    return d;
}

Quantity::Dimension pascalDimension()
{
    // Pascal is newton per square metre, so the metre exponent is 1 - 2 = -1.
    static const Quantity::Dimension d = dimensionOf({ { 3, 1 }, { 1, -1 }, { 2, -2 } });
    return d;
}

Quantity::Dimension secondDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 2, 1 } });
    return d;
}

Quantity::Dimension squareMetreDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 1, 2 } });
    return d;
}

Quantity::Dimension teslaDimension()
{
    // Tesla is volt second per square metre: the metre exponents 2 and -2 cancel, and the second
    // exponent is -3 + 1 = -2.
    static const Quantity::Dimension d = dimensionOf({ { 3, 1 }, { 2, -2 }, { 4, -1 } });
    return d;
}

Quantity::Dimension voltDimension()
{
    // Volt is watt per ampere, hence the watt exponents with ampere -1 added.
    static const Quantity::Dimension d = dimensionOf({ { 3, 1 }, { 1, 2 }, { 2, -3 }, { 4, -1 } });
    return d;
}

Quantity::Dimension wattDimension()
{
    static const Quantity::Dimension d = dimensionOf({ { 3, 1 }, { 1, 2 }, { 2, -3 } });
    return d;
}

bool isPerSecondDimension(const Quantity &q)
{
    static const Quantity::Dimension perSecond = dimensionOf({ { 2, -1 } });
    return q.matchesDimension(perSecond);
}

bool isTimeDimension(const Quantity &q)
{
    return q.matchesDimension(secondDimension());
}

// ---- addition and subtraction ---------------------------------------------------------

Quantity Quantity::addScalars(const Quantity &other, const EngineContext &engine) const
{
    // The dimension test comes first, since adding the stored values has a meaning only when both
    // are in the same base units. A failure is returned as a NaN that carries the error code.
    if (!sameDimension(*this, other))
        return nanWithError(NumberErrorDimensionMismatch);
    // A plain number has no unit name to classify.
    const bool named = hasUnit() && other.hasUnit();
    // Kind 0 means the name belongs to no information unit. Addition is refused only when both
    // kinds are non-zero and differ, so an operand of kind 0 passes this test with either kind.
    const int a = named ? informationUnitKind(unitName()) : 0;
    const int b = named ? informationUnitKind(other.unitName()) : 0;
    if (a != 0 && b != 0 && a != b)
        return nanWithError(NumberErrorDimensionMismatch);
    // Hertz and becquerel are both s⁻¹, and gray and sievert are both m²/s², so the dimension test
    // cannot tell them apart. The class taken from the unit name can, and class 0 again matches
    // everything.
    const int c = named ? namedUnitClass(unitName()) : 0;
    const int d = named ? namedUnitClass(other.unitName()) : 0;
    if (c != 0 && d != 0 && c != d)
        return nanWithError(NumberErrorDimensionMismatch);

    // Two temperatures on the same scale are added as the degrees the user sees: 20 °C plus 5 °C
    // is 25 °C, stored as 298.15 K. Adding the stored kelvin values would give 571.3 K. When
    // either operand has no such scale, or the scales differ, the stored values are added.
    RealNumber tl, tr;
    int sl = 0, sr = 0;
    Quantity s = affineTemperatureValue(&tl, &sl) && other.affineTemperatureValue(&tr, &sr) && sl == sr
                     ? Quantity(kelvinFromScale(tl + tr, sl))
                     : Quantity(m_numericValue + other.m_numericValue);
    // The dimension and display unit of this operand, the default format.
    s.m_dimension = m_dimension;
    // The sum starts with this operand's unit, so it still has one if no better unit is chosen
    // below. m_unit is an owned pointer, so its number is copied into a new allocation.
    s.m_unitName = m_unitName;
    if (hasUnit())
        s.m_unit = std::make_unique<ComplexNumber>(*m_unit);
    s.m_isMatrix = m_isMatrix;
    s.cleanDimension();

    // Two information units of one kind skip the general chooser and the larger unit wins: a sum
    // shown in a small unit on the left and a larger one on the right takes the right one. If the
    // left unit is at least as large, the one copied above stays.
    if (a != 0 && a == b && hasUnit() && other.hasUnit()) {
        if (!(m_unit->re >= other.m_unit->re))
            s.setDisplayUnit(*other.m_unit, other.m_unitName);
        return s;
    }
    s.cleanDimension();
    // A dimensionless sum is never given a display unit.
    if (s.isDimensionless())
        return s;
    // When sumDisplayUnit answers false, s keeps the unit copied from this operand.
    ComplexNumber unitValue;
    QString name;
    if (sumDisplayUnit(other, s, engine, &unitValue, &name))
        s.setDisplayUnit(unitValue, name);
    return s;
}

Quantity Quantity::plus(const Quantity &other, const EngineContext &engine) const
{
    if (!isArray() && !other.isArray())
        return addScalars(other, engine);
    // A scalar is not spread over an array in a sum. The error depends on the scalar: the first
    // code is for one with a unit or a dimension, the second for a plain number.
    if (isArray() != other.isArray()) {
        const Quantity &scalar = isArray() ? other : *this;
        return nanWithError(scalar.hasUnit() || !scalar.m_dimension.isEmpty() ? 24 : 25);
    }
    if (rows() != other.rows() || columns() != other.columns())
        return nanWithError(NumberErrorDimensionMismatch);
    QList<QList<Quantity>> sums;
    sums.reserve(m_matrix.size());
    // Elements are added by a recursive call, so the unit, class and temperature rules of
    // addScalars hold for them too. An element that fails becomes a NaN in its own place and the
    // loop goes on with the rest.
    for (qsizetype j = 0; j < m_matrix.size(); ++j) {
        const QList<Quantity> &lr = m_matrix.at(j);
        const QList<Quantity> &rr = other.m_matrix.at(j);
        // The row lengths are compared as well, because the inner loop indexes the right row by
        // the length of the left one.
        if (lr.size() != rr.size())
            return nanWithError(NumberErrorDimensionMismatch);
        QList<Quantity> row;
        row.reserve(lr.size());
        for (qsizetype k = 0; k < lr.size(); ++k)
            row.append(lr.at(k).plus(rr.at(k), engine));
        sums.append(row);
    }
    // A single row is returned as a list; several rows become a matrix. The products and quotients
    // below follow the same rule.
    return sums.size() == 1 ? fromList(sums.first()) : fromRows(sums);
}

Quantity Quantity::subtractScalars(const Quantity &other, const EngineContext &engine) const
{
    // The result starts as a copy of this operand and so keeps its dimension and display unit, but
    // the format is reset to the default, as in addScalars.
    Quantity s = *this;
    s.m_format = Format();
    if (!sameDimension(*this, other))
        return nanWithError(NumberErrorDimensionMismatch);
    // A plain number has no unit name to classify.
    const bool named = hasUnit() && other.hasUnit();
    const int c = named ? namedUnitClass(unitName()) : 0;
    const int d = named ? namedUnitClass(other.unitName()) : 0;
    if (c != 0 && d != 0 && c != d)
        return nanWithError(NumberErrorDimensionMismatch);
    RealNumber tl, tr;
    int sl = 0, sr = 0;
    // The same scale rule as in addScalars, applied to the difference: 30 °C minus 10 °C gives 20
    // on the Celsius scale and is then converted back to the stored kelvin value.
    if (affineTemperatureValue(&tl, &sl) && other.affineTemperatureValue(&tr, &sr) && sl == sr)
        s.m_numericValue = kelvinFromScale(tl - tr, sl);
    else
        s.m_numericValue = m_numericValue - other.m_numericValue;
    s.cleanDimension();
    // A dimensionless sum is never given a display unit.
    if (s.isDimensionless())
        return s;
    ComplexNumber unitValue;
    QString name;
    if (sumDisplayUnit(other, s, engine, &unitValue, &name))
        s.setDisplayUnit(unitValue, name);
    return s;
}

Quantity Quantity::minus(const Quantity &other, const EngineContext &engine) const
{
    // If either side is an array, the right side is negated and handed to plus, which does the
    // shape checks and reports the errors. The elements then go through addScalars and not through
    // subtractScalars.
    if (isArray() || other.isArray())
        return plus(-other, engine);
    return subtractScalars(other, engine);
}

// Accumulates a scalar in place (the format of this value stays). Arrays
// take the full sum, so that their rows are never left unchanged silently.
Quantity &Quantity::accumulate(const Quantity &other, const EngineContext &engine)
{
    // The full sum is built before it is assigned, so the operands stay intact while they are
    // read.
    if (isArray() || other.isArray())
        return *this = plus(other, engine);
    // On an error the accumulated value itself is replaced by the NaN, so the previous total is
    // gone. A caller that needs it must keep a copy.
    if (!sameDimension(*this, other))
        return *this = nanWithError(NumberErrorDimensionMismatch);
    // The unit-name classes matter only when both operands are shown in a
    // unit: an operand without one has class 0, which neither check below
    // nor the display-unit step acts on.
    const bool named = hasUnit() && other.hasUnit();
    const int a = named ? informationUnitKind(unitName()) : 0;
    const int b = named ? informationUnitKind(other.unitName()) : 0;
    if (a != 0 && b != 0 && a != b)
        return *this = nanWithError(NumberErrorDimensionMismatch);
    const int c = named ? namedUnitClass(unitName()) : 0;
    const int d = named ? namedUnitClass(other.unitName()) : 0;
    if (c != 0 && d != 0 && c != d)
        return *this = nanWithError(NumberErrorDimensionMismatch);

    RealNumber tl, tr;
    int sl = 0, sr = 0;
    // This must run before the stored value is overwritten, because the scale reading of the left
    // operand comes from that value.
    if (affineTemperatureValue(&tl, &sl) && other.affineTemperatureValue(&tr, &sr) && sl == sr)
        m_numericValue = kelvinFromScale(tl + tr, sl);
    else
        m_numericValue += other.m_numericValue;

    // The unit of this value is already in place, so it changes only when the other operand's unit
    // is larger.
    if (a != 0 && a == b && hasUnit() && other.hasUnit()) {
        if (m_unit->re < other.m_unit->re)
            setDisplayUnit(*other.m_unit, other.m_unitName);
        return *this;
    }
    cleanDimension();
    // A dimensionless sum is never given a display unit.
    if (isDimensionless())
        return *this;
    // Here *this serves as both left operand and sum. That works because the addition changed only
    // the number: the unit and format that sumDisplayUnit reads are still those of the left
    // operand. If this value has no unit, the catalogue search for it sees the sum.
    ComplexNumber unitValue;
    QString name;
    if (sumDisplayUnit(other, *this, engine, &unitValue, &name))
        setDisplayUnit(unitValue, name);
    return *this;
}

// ---- comparison ------------------------------------------------------------------------------

bool Quantity::operator==(const Quantity &other) const
{
    // Only dimension and stored value count, not the display unit or format: 1 km equals 1000 m,
    // while 1 m and 1 s differ although both store 1.
    if (!isArray() && !other.isArray())
        return sameDimension(*this, other) && m_numericValue == other.m_numericValue;
    if (isArray() != other.isArray())
        return false;
    // Rows are compared by count, length and entries. Whether a side is flagged as a matrix is not
    // part of the comparison.
    if (m_matrix.size() != other.m_matrix.size())
        return false;
    // Qt containers share their data until one copy is changed, so two arrays on the same buffer
    // have the same entries and the walk can be skipped. The row test below uses the same
    // shortcut.
    if (m_matrix.isSharedWith(other.m_matrix))
        return true;
    for (qsizetype j = 0; j < m_matrix.size(); ++j) {
        const QList<Quantity> &a = m_matrix.at(j);
        const QList<Quantity> &b = other.m_matrix.at(j);
        if (a.size() != b.size())
            return false;
        if (a.isSharedWith(b))
            continue;
        for (qsizetype k = 0; k < a.size(); ++k) {
            if (!(a.at(k) == b.at(k)))
                return false;
        }
    }
    return true;
}

// For arrays the negation of ==; array values are not ordered.
bool Quantity::operator!=(const Quantity &other) const
{
    if (isArray() || other.isArray())
        return !(*this == other);
    return !sameDimension(*this, other) || m_numericValue != other.m_numericValue;
}

// Arrays and operands of different dimension make all four order comparisons false. So !(a < b)
// does not imply a >= b: for 1 m and 2 s both are false. Code that sorts or branches on these
// operators must check the dimensions first.
bool Quantity::operator<(const Quantity &other) const
{
    return !isArray() && !other.isArray() && sameDimension(*this, other)
        && m_numericValue < other.m_numericValue;
}

bool Quantity::operator<=(const Quantity &other) const
{
    return !isArray() && !other.isArray() && sameDimension(*this, other)
        && m_numericValue <= other.m_numericValue;
}

bool Quantity::operator>(const Quantity &other) const
{
    return !isArray() && !other.isArray() && sameDimension(*this, other)
        && m_numericValue > other.m_numericValue;
}

bool Quantity::operator>=(const Quantity &other) const
{
    return !isArray() && !other.isArray() && sameDimension(*this, other)
        && m_numericValue >= other.m_numericValue;
}

// ---- multiplication ------------------------------------------------------------------------

Quantity Quantity::times(const Quantity &other, const EngineContext &engine) const
{
    if (!isArray() && !other.isArray())
        return scalarProduct(other, engine);
    // An array takes only a plain number as its partner. A scalar with a unit or a dimension is
    // refused on either side.
    if (!isArray() && (hasUnit() || !m_dimension.isEmpty()))
        return nanWithError(NumberErrorDimensionless);
    if (!other.isArray() && (other.hasUnit() || !other.m_dimension.isEmpty()))
        return nanWithError(NumberErrorDimensionless);
    // One matrix among the two arrays is enough for a matrix product, since a list can act as a
    // row or a column. Two lists have no defined product.
    if (isArray() && other.isArray()) {
        if (isMatrix() || other.isMatrix())
            return matrixProduct(other, engine);
        return nanWithError(NumberErrorUndefined);
    }
    // The side of the array is remembered so that each element product keeps the operand order.
    // The value would be the same either way, but the names built in scalarProduct depend on which
    // operand is on the left.
    const bool arrayLeft = isArray();
    const Quantity &array = arrayLeft ? *this : other;
    const Quantity &scalar = arrayLeft ? other : *this;
    QList<QList<Quantity>> products;
    products.reserve(array.m_matrix.size());
    for (const QList<Quantity> &row : array.m_matrix) {
        QList<Quantity> out;
        out.reserve(row.size());
        for (const Quantity &e : row)
            out.append(arrayLeft ? e.times(scalar, engine) : scalar.times(e, engine));
        products.append(out);
    }
    return products.size() == 1 ? fromList(products.first()) : fromRows(products);
}

// The matrix product; a list on the left is one row, a list on the right a
// column when its length fits, otherwise one row. Entries accumulate with +=.
Quantity Quantity::matrixProduct(const Quantity &other, const EngineContext &engine) const
{
    // Both sides must be arrays with at least one row, because the sizes are read from the first
    // row.
    Q_ASSERT(isArray() && other.isArray());
    // The left side is n rows by k, the right side m by c, and the product exists when k equals m.
    const qsizetype n = isMatrix() ? m_matrix.size() : 1;
    const qsizetype k = m_matrix.first().size();
    qsizetype m = 0, c = 0;
    bool column = false;
    // A list on the right is a column when its length equals k: a 2×3 matrix times a list of 3
    // gives m = 3, c = 1 and a 2×1 result. Otherwise it is one row: a 3×1 matrix times a list of 2
    // gives m = 1, c = 2 and a 3×2 result.
    if (other.isMatrix()) {
        m = other.m_matrix.size();
        c = other.m_matrix.first().size();
    } else if (other.m_matrix.first().size() == k) {
        m = k;
        c = 1;
        column = true;
    } else {
        m = 1;
        c = other.m_matrix.first().size();
    }
    if (k != m)
        return nanWithError(NumberErrorDimensionMismatch);
    // Both accessors return references, so entries are read without copying. They hide from the
    // loops whether a side is a list or a matrix.
    auto leftAt = [this](qsizetype i, qsizetype t) -> const Quantity & {
        return isMatrix() ? m_matrix.at(i).at(t) : m_matrix.first().at(t);
    };
    auto rightAt = [&other, column](qsizetype t, qsizetype j) -> const Quantity & {
        if (other.isMatrix())
            return other.m_matrix.at(t).at(j);
        return column ? other.m_matrix.first().at(t) : other.m_matrix.first().at(j);
    };
    QList<QList<Quantity>> result;
    result.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        QList<Quantity> row;
        row.reserve(c);
        for (qsizetype j = 0; j < c; ++j) {
            // With an inner length of 0 there is no first product to start from, and reading index
            // 0 would be out of range. The empty sum is a plain 0.
            if (k == 0) {
                row.append(Quantity(0));
                continue;
            }
            // The first product seeds the entry and gives it its dimension. Starting from a plain
            // 0 would make accumulate report a dimension mismatch as soon as the products have a
            // dimension.
            Quantity entry = leftAt(i, 0).times(rightAt(0, j), engine);
            for (qsizetype t = 1; t < k; ++t)
                entry.accumulate(leftAt(i, t).times(rightAt(t, j), engine), engine);
            row.append(entry);
        }
        result.append(row);
    }
    // A 1×1 result is returned as a scalar: a one-row matrix with 1, 2 times the list 3, 4 gives
    // 1·3 + 2·4 = 11.
    if (n == 1 && c == 1)
        return result.first().first();
    if (n == 1)
        return fromList(result.first());
    return fromRows(result);
}

namespace {

// A rule that names a product of two operands: the condition, tested with the
// operands in both orders (a, b and their catalogue ids), and the name.
struct NamedProductRule
{
    // ia and ib are 0 for an operand whose unit name is empty or unknown, so a rule that tests an
    // id cannot match it. Rules that test dimensions still can.
    bool (*matches)(const Quantity &a, const Quantity &b, int ia, int ib);
    // A function and not a stored string, so the catalogue is asked for the name only when the
    // rule is used.
    QString (*name)();
};

// The named products in the order they are tried: newton metre, pascal
// cubic metre, watt second, ..., pascal square metre.
const NamedProductRule namedProductRules[] = {
    {[](const Quantity &a, const Quantity &b, int ia, int ib) {
         // Either the two ids or the two dimensions are enough, so 3 kN times 2 m matches by
         // dimension and is shown as 6000 newton metres.
         return (ia == 11 && ib == 2)
             || (a.matchesDimension(newtonDimension()) && b.matchesDimension(metreDimension()));
     },
     [] { return Units::productUnitName(0).toString(); }},
    {[](const Quantity &, const Quantity &b, int ia, int) { return ia == 12 && b.matchesDimension(cubicMetreDimension()); },
     [] { return identifierOf(13); }},
    {[](const Quantity &a, const Quantity &b, int ia, int ib) {
         // The dimension form asks for a time without a display unit. Kilowatt times hour
         // therefore does not become watt second here and goes on to the joined-name case in
         // nameProduct.
         return (ia == 14 && ib == 1)
             || (a.matchesDimension(wattDimension()) && b.matchesDimension(secondDimension()) && !b.hasUnit());
     },
     [] { return Units::productUnitName(1).toString(); }},
    {[](const Quantity &, const Quantity &, int ia, int ib) { return ia == 15 && ib == 16; },
     [] { return identifierOf(13); }},
    {[](const Quantity &a, const Quantity &b, int, int) {
         // Volt second and the tesla square metre further down both reduce to kg·m²·s⁻²·A⁻¹, so
         // both rules return the same identifier.
         return a.matchesDimension(voltDimension()) && b.matchesDimension(secondDimension());
     },
     [] { return identifierOf(20); }},
    {[](const Quantity &a, const Quantity &b, int, int) {
         return a.matchesDimension(voltDimension()) && b.matchesDimension(ampereDimension());
     },
     [] { return identifierOf(14); }},
    {[](const Quantity &a, const Quantity &b, int, int) {
         return a.matchesDimension(wattDimension()) && b.matchesDimension(voltDimension());
     },
     [] { return Units::productUnitName(2).toString(); }},
    {[](const Quantity &a, const Quantity &b, int, int) {
         // Farad times volt leaves A·s, because the kilogram and metre exponents cancel.
         return a.matchesDimension(faradDimension()) && b.matchesDimension(voltDimension());
     },
     [] { return identifierOf(15); }},
    {[](const Quantity &a, const Quantity &b, int, int) {
         return a.matchesDimension(teslaDimension()) && b.matchesDimension(squareMetreDimension());
     },
     [] { return identifierOf(20); }},
    {[](const Quantity &a, const Quantity &b, int, int) {
         // Pascal times square metre leaves kg·m/s², the newton dimension, so the id is the one
         // the first rule expects for its force operand.
         return a.matchesDimension(pascalDimension()) && b.matchesDimension(squareMetreDimension());
     },
     [] { return identifierOf(11); }},
};

// A display name for a product without one: the first named product whose
// rule holds (left out when either name holds an angle term), a per-second
// angle, the joined names of two units, or candela steradian as lumen.
void nameProduct(Quantity &p, const Quantity &l, const Quantity &r, const EngineContext &engine)
{
    const QString nameL = l.unitName();
    const QString nameR = r.unitName();
    const int idL = unitIdOfName(nameL);
    const int idR = unitIdOfName(nameR);
    const bool angleL = l.hasUnit() && Units::isAngleUnitName(nameL);
    const bool angleR = r.hasUnit() && Units::isAngleUnitName(nameR);
    static const ComplexNumber one(1);
    // Each rule is written for one operand order. Trying it with the ids and operands swapped
    // covers the other.
    auto either = [&](const NamedProductRule &rule) {
        return rule.matches(l, r, idL, idR) || rule.matches(r, l, idR, idL);
    };
    // The angle-term test runs only once a rule's condition holds.
    bool skipped = false;
    for (const NamedProductRule &rule : namedProductRules) {
        if (!either(rule))
            continue;
        // A matching rule together with an angle term ends the whole search, not just this rule,
        // since the fixed name would drop the angle. The skipped flag then also keeps the lumen
        // rule from applying.
        if (containsAngleUnitTerm(nameL) || containsAngleUnitTerm(nameR)) {
            skipped = true;
            break;
        }
        // The named units have the value 1 in base units, so the stored number is shown unscaled.
        p.setDisplayUnit(one, rule.name());
        return;
    }
    // This rule stays out of the table because it is tried last, after the per-second and
    // joined-name cases.
    static const NamedProductRule lumen = {
        [](const Quantity &a, const Quantity &b, int, int) {
            return unitIdOfName(a.unitName()) == 9 && b.matchesDimension(candelaDimension());
        },
        [] { return identifierOf(24); }};
    // The order of the cases matters. An angle times a per-second value is tested first, as it
    // would otherwise get a joined name. Two lengths are left out of the joining, so km times m
    // gets no name such as "km m" and the product stays without a display unit here.
    if (angleL && isPerSecondDimension(r))
        p.perSecondDisplayUnit(l, engine);
    else if (angleR && isPerSecondDimension(l))
        p.perSecondDisplayUnit(r, engine);
    else if (l.hasUnit() && r.hasUnit() && !p.isDimensionless()
             && !(l.matchesDimension(metreDimension()) && r.matchesDimension(metreDimension())))
        p.setDisplayUnit(l.unit() * r.unit(), Quantity::joinUnitNames(nameL, nameR));
    else if (!skipped && either(lumen) && !(containsAngleUnitTerm(nameL) || containsAngleUnitTerm(nameR)))
        p.setDisplayUnit(one, lumen.name());
}

// A plain angle factor puts its name in front of the other operand's. A
// partner without a display unit is named by the unit the catalogue finds
// for it, with that unit's value.
void prefixPlainAngle(Quantity &p, const Quantity &angle, const Quantity &other, bool angleFirst,
                      const EngineContext &engine)
{
    // An angle times a per-second value is an angular rate, shown in the angle's unit per second
    // and not as a joined name.
    if (isPerSecondDimension(other)) {
        p.perSecondDisplayUnit(angle, engine);
        return;
    }
    QString name = other.unitName();
    ComplexNumber value = other.unit();
    // If the catalogue finds nothing, name and value keep what the partner supplied, so the name
    // stays empty and the angle's name is joined with nothing.
    if (name.isEmpty())
        foundDisplayUnit(other, engine, &name, &value);
    // angleFirst affects only the order in which the unit values are multiplied. The angle's name
    // comes first in both cases.
    const ComplexNumber unitValue = angleFirst ? angle.unit() * value : value * angle.unit();
    p.setDisplayUnit(unitValue, Quantity::joinUnitNames(angle.unitName(), name));
}

// An angle term in one operand's name, the other operand without a unit: the
// catalogue's unit for that operand joins the name.
void nameAngleTermProduct(Quantity &p, const Quantity &l, const Quantity &r,
                          const EngineContext &engine)
{
    QString found;
    ComplexNumber foundValue;
    // The two branches mirror each other, and in both the name with the angle term comes first.
    // The partner must have a dimension but no unit of its own; if the catalogue finds none for
    // it, the product stays without a display unit.
    if (l.hasUnit() && !r.hasUnit() && !r.isDimensionless() && containsAngleUnitTerm(l.unitName())) {
        if (foundDisplayUnit(r, engine, &found, &foundValue))
            p.setDisplayUnit(l.unit() * foundValue, Quantity::joinUnitNames(l.unitName(), found));
    } else if (r.hasUnit() && !l.hasUnit() && !l.isDimensionless() && containsAngleUnitTerm(r.unitName())) {
        if (foundDisplayUnit(l, engine, &found, &foundValue))
            p.setDisplayUnit(foundValue * r.unit(), Quantity::joinUnitNames(r.unitName(), found));
    }
}

// Repeated unit terms merged and joule products folded.
void tidyProductUnitName(Quantity &p)
{
    // The merge runs first, so the joule folding sees the merged name. Both steps change only the
    // name and pass the unit value back as it was.
    const QString merged = Quantity::simplifyRepeatedUnitTerms(p.unitName());
    if (merged != p.unitName())
        p.setDisplayUnit(p.unit(), merged);
    const QString folded = Quantity::simplifyJouleUnitName(p.unitName());
    if (folded != p.unitName())
        p.setDisplayUnit(p.unit(), folded);
}

} // namespace

Quantity Quantity::scalarProduct(const Quantity &r, const EngineContext &engine) const
{
    const Quantity &l = *this;
    // Two plain numbers (no unit, no dimension): no rule below names or
    // scales anything, so the product is the left operand with the product
    // of the values.
    if (!l.m_unit && !r.m_unit && l.m_dimension.isEmpty() && r.m_dimension.isEmpty()) {
        // Copying the left operand keeps its format, so the order of two plain factors decides how
        // the product is shown.
        Quantity p = l;
        p.m_numericValue = l.m_numericValue * r.m_numericValue;
        return p;
    }
    // Temperatures in degrees Celsius or Fahrenheit scale in their own scale.
    const bool scaleRight = l.getDimension().isEmpty() && l.m_numericValue.isNearReal() && r.hasUnit()
                            && affineTemperatureScale(r.m_unitName) != 0;
    // Exactly one side is treated as the temperature, and the left one only if the right did not
    // qualify. The other side must be a dimensionless, nearly real factor.
    const bool scaleLeft = !scaleRight && r.isDimensionless() && r.m_numericValue.isNearReal() && l.hasUnit()
                           && affineTemperatureScale(l.m_unitName) != 0;
    if (scaleRight || scaleLeft) {
        const Quantity &temperature = scaleRight ? r : l;
        const Quantity &factor = scaleRight ? l : r;
        ComplexNumber scaled;
        // 2 times 10 °C gives 20 °C, stored as 293.15 K and not as twice 283.15 K. If the scaling
        // is declined, the ordinary product below is used.
        if (temperature.scaledAffineTemperature(factor.m_numericValue.re, &scaled)) {
            Quantity result = temperature;
            result.m_numericValue = scaled;
            return result;
        }
    }

    Quantity p = l;
    p.m_numericValue = l.m_numericValue * r.m_numericValue;
    const bool angleL = l.hasUnit() && Units::isAngleUnitName(l.unitName());
    const bool angleR = r.hasUnit() && Units::isAngleUnitName(r.unitName());

    // A dimensioned right operand changes the dimension, so the left operand's unit no longer fits
    // and is removed before the exponents are added. With a dimensionless right operand p keeps
    // the left unit: 2 km times 3 stays in kilometres.
    if (!r.isDimensionless()) {
        p.stripUnits();
        if (!p.combineDimension(r.m_dimension, false))
            return nanWithError(NumberErrorOverflow);
        // A plain factor on the left takes over the right operand's unit, which may then move to a
        // prefixed form: 500 times 4 m is 2000 m and can become 2 km. An angle on the left is left
        // to prefixPlainAngle below.
        if (l.isDimensionless() && r.hasUnit() && !angleL) {
            p.setDisplayUnit(*r.m_unit, r.m_unitName);
            applyPrefixedDisplayUnit(p, r);
        }
    }
    if (!p.hasUnit())
        nameProduct(p, l, r, engine);

    // A dimensionless partner hands its display unit through.
    if (!p.hasUnit()) {
        // This covers units without a dimension: 2 times 30° reaches this point with no unit and
        // takes the degree from the right operand.
        if (l.getDimension().isEmpty() && r.hasUnit()) {
            p.setDisplayUnit(*r.m_unit, r.m_unitName);
            applyPrefixedDisplayUnit(p, r);
        } else if (r.isDimensionless() && l.hasUnit()) {
            p.setDisplayUnit(*l.m_unit, l.m_unitName);
            applyPrefixedDisplayUnit(p, l);
        }
    }

    // This runs even if p already has a unit. In newton times radian the right side is
    // dimensionless, so p still shows only the left operand's unit until the angle name is put in
    // front here.
    if (angleL && l.isDimensionless() && !r.isArray() && !r.getDimension().isEmpty())
        prefixPlainAngle(p, l, r, true, engine);
    else if (angleR && r.isDimensionless() && !l.isDimensionless())
        prefixPlainAngle(p, r, l, false, engine);

    if (!p.hasUnit() && !p.getDimension().isEmpty())
        nameAngleTermProduct(p, l, r, engine);
    // The tidying comes last because the steps above can leave repeated terms in a joined name.
    if (p.hasUnit())
        tidyProductUnitName(p);
    return p;
}

// ---- division ---------------------------------------------------------------------------------

Quantity Quantity::dividedBy(const Quantity &other, const EngineContext &engine) const
{
    if (!isArray() && !other.isArray())
        return scalarQuotient(other, engine);
    // Nothing can be divided by an array. For a scalar numerator the error code depends on whether
    // it has a unit or a dimension, as in plus.
    if (!isArray())
        return nanWithError(hasUnit() || !m_dimension.isEmpty() ? 24 : 25);
    if (other.isArray())
        return nanWithError(NumberErrorUndefined);
    if (other.hasUnit() || !other.m_dimension.isEmpty())
        return nanWithError(NumberErrorDimensionless);
    QList<QList<Quantity>> quotients;
    quotients.reserve(m_matrix.size());
    for (const QList<Quantity> &row : m_matrix) {
        QList<Quantity> out;
        out.reserve(row.size());
        // The divisor is a plain number by now, so the elements go through scalarQuotient and keep
        // their own units: 6 km divided by 2 is 3 km.
        for (const Quantity &e : row)
            out.append(e.dividedBy(other, engine));
        quotients.append(out);
    }
    return quotients.size() == 1 ? fromList(quotients.first()) : fromRows(quotients);
}

Quantity Quantity::scalarQuotient(const Quantity &r, const EngineContext &engine) const
{
    const Quantity &l = *this;
    // Dividing a temperature by a plain number scales it by the reciprocal on its own scale, so 20
    // °C divided by 2 is 10 °C. A divisor with a dimension or an imaginary part takes the ordinary
    // path.
    if (r.getDimension().isEmpty() && r.m_numericValue.isNearReal() && l.hasUnit()
        && affineTemperatureScale(l.m_unitName) != 0) {
        ComplexNumber scaled;
        if (l.scaledAffineTemperature(RealNumber(1) / r.m_numericValue.re, &scaled)) {
            Quantity result = l;
            result.m_numericValue = scaled;
            return result;
        }
    }

    Quantity p = l;
    p.m_numericValue = l.m_numericValue / r.m_numericValue;
    const QString nameL = l.unitName();
    const QString nameR = r.unitName();

    // From here to the matching else the divisor has a dimension. The true argument subtracts its
    // exponents, and the left unit is removed because it no longer fits.
    if (!r.isDimensionless()) {
        p.stripUnits();
        if (!p.combineDimension(r.m_dimension, true))
            return nanWithError(NumberErrorOverflow);
        const int idL = l.hasUnit() ? unitIdOfName(nameL) : 0;
        // The dimension alone is enough, so a value shown in newton metres counts as energy here
        // too.
        const bool energy = (l.hasUnit() && idL == 13) || l.matchesDimension(jouleDimension());
        static const ComplexNumber one(1);
        // The fixed names are tried before the general naming, which would otherwise divide the
        // operands' unit names. Each returns at once with unit value 1.
        if (energy && r.matchesDimension(squareMetreDimension())) {
            p.setDisplayUnit(one, Units::productUnitName(3).toString());
            return p;
        }
        if (energy && r.matchesDimension(cubicMetreDimension())) {
            p.setDisplayUnit(one, Units::productUnitName(4).toString());
            return p;
        }
        if (l.matchesDimension(jouleDimension()) && r.matchesDimension(secondDimension())) {
            p.setDisplayUnit(one, identifierOf(14));
            return p;
        }
        // An angle divided by a time is shown in the angle's unit per second, whatever unit the
        // time had: 180° divided by 2 s is 90 degrees per second.
        if (l.hasUnit() && Units::isAngleUnitName(nameL) && isTimeDimension(r)) {
            p.perSecondDisplayUnit(l, engine);
            return p;
        }

        // When an operand has no unit, a name is chosen only if the left one holds an angle term.
        // Otherwise the quotient leaves without a display unit.
        if (!(l.hasUnit() && r.hasUnit())) {
            if (!p.getDimension().isEmpty() && l.hasUnit() && !r.hasUnit()
                && containsAngleUnitTerm(nameL)) {
                QString found;
                ComplexNumber foundValue;
                const bool hasFound = foundDisplayUnit(p, engine, &found, &foundValue);
                const QString n = angleTermName(firstAngleUnitTerm(nameL), found);
                if (!n.isEmpty()) {
                    // The right operand has no unit in this branch, so its m_unit is null and must
                    // not be dereferenced; unit() is used in its place.
                    p.setDisplayUnit(hasFound ? foundValue : *l.m_unit / r.unit(), n);
                    return p;
                }
            }
        } else if (!p.isDimensionless()) {
            // Operands of equal dimension do not get here: 6 km divided by 2 m has already lost
            // its unit and stays a plain 3000.
            QString found;
            ComplexNumber foundValue;
            const bool hasFound = foundDisplayUnit(p, engine, &found, &foundValue);
            if (containsAngleUnitTerm(nameL) || containsAngleUnitTerm(nameR)) {
                // The left name's angle term takes precedence; the right name is searched only if
                // the left has none.
                QString t = firstAngleUnitTerm(nameL);
                if (t.isEmpty())
                    t = firstAngleUnitTerm(nameR);
                const QString n = angleTermName(t, found);
                if (!n.isEmpty()) {
                    p.setDisplayUnit(hasFound ? foundValue : *l.m_unit / *r.m_unit, n);
                    return p;
                }
            }
            // A special name or a time unit is preferred to a divided name: 100 km divided by 50
            // km/h is 7200 s and gets the catalogue's time unit, not a name made of both operands'
            // units.
            if (Units::isDerivedUnitWithSpecialName(unitIdOfName(found)) || isTimeDimension(p)) {
                p.setDisplayUnit(hasFound ? foundValue : one, found);
                return p;
            }
            // The ratio of the two unit values is the value of the divided unit. For kilometre and
            // hour it is 1000 / 3600, about 0.278, which speedDisplayUnit can match to a named
            // speed.
            const ComplexNumber ratio = *l.m_unit / *r.m_unit;
            static const Dimension speed = dimensionOf({ { 1, 1 }, { 2, -1 } });
            if (p.matchesDimension(speed)) {
                QString speedName;
                ComplexNumber speedValue;
                if (speedDisplayUnit(ratio, &speedName, &speedValue))
                    p.setDisplayUnit(speedValue, speedName);
                else
                    p.setDisplayUnit(ratio, divideUnitNames(nameL, nameR));
                return p;
            }
            p.setDisplayUnit(ratio, divideUnitNames(nameL, nameR));
            return p;
        }
    } else if (!l.hasUnit()) {
        // A dimensioned value without a unit, divided by an angle, first gets the catalogue's unit
        // for itself, so that there is a name to put over the angle's.
        if (r.hasUnit() && Units::isAngleUnitName(nameR) && !p.isDimensionless()) {
            QString found;
            ComplexNumber foundValue;
            if (foundDisplayUnit(l, engine, &found, &foundValue))
                p.setDisplayUnit(foundValue / *r.m_unit, divideUnitNames(found, nameR));
        }
    } else if (r.hasUnit() && Units::isAngleUnitName(nameR)) {
        // Without this step p would keep the left unit alone, and newton divided by radian would
        // be shown as newton.
        p.setDisplayUnit(*l.m_unit / *r.m_unit, divideUnitNames(nameL, nameR));
    }

    if (p.hasUnit()) {
        const QString folded = simplifyJouleUnitName(p.m_unitName);
        if (folded != p.m_unitName)
            p.setDisplayUnit(*p.m_unit, folded);
    }
    return p;
}
