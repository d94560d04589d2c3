// Quantity value type: construction, accessors, dimension maps, lists and
// matrices, and the simple operators (bit operators, shifts, remainder,
// negation, scaling by plain numbers).
#include "quantity.h"

#include <utility>

// ---- Format ---------------------------------------------------------------------

Quantity::Format::Format() = default;

Quantity::Format::Format(const ComplexNumber::Format &other)
    : ComplexNumber::Format(other)
{
}

Quantity::Format::Format(const RealNumber::Format &other)
    : ComplexNumber::Format(other)
{
}

Quantity::Format Quantity::Format::operator+(const Format &other) const
{
    // The base class does the field-by-field merge and its result is converted back by the
    // converting constructor. The qualified name is needed: a plain + on two Quantity::Format
    // objects would call this method again without end.
    return Format(ComplexNumber::Format::operator+(other));
}

// ---- construction -----------------------------------------------------------------

Quantity::Quantity()
    : m_numericValue(0)
{
}

Quantity::Quantity(const ComplexNumber &value)
    : m_numericValue(value)
{
}

Quantity::Quantity(ComplexNumber &&value)
    : m_numericValue(std::move(value))
{
}

Quantity::Quantity(const RealNumber &value)
    : m_numericValue(value)
{
}

Quantity::Quantity(int32_t value)
    : m_numericValue(value)
{
}

Quantity::Quantity(const QJsonObject &json)
    : Quantity(deSerialize(json))
{
}

// The display unit sits behind a unique_ptr, so the compiler could not generate this copy; the
// unit is cloned in the body while the Qt containers share their data until one side changes.
Quantity::Quantity(const Quantity &other)
    : m_numericValue(other.m_numericValue)
    , m_dimension(other.m_dimension)
    , m_unitName(other.m_unitName)
    , m_format(other.m_format)
    , m_matrix(other.m_matrix)
    , m_isMatrix(other.m_isMatrix)
{
    if (other.hasUnit())
        m_unit = std::make_unique<ComplexNumber>(*other.m_unit);
    // If the shared map holds a zero exponent, only this copy detaches and drops it; the source
    // keeps its map as it was.
    cleanDimension();
}

Quantity::Quantity(Quantity &&other) noexcept
    : m_numericValue(std::move(other.m_numericValue))
    , m_dimension(std::move(other.m_dimension))
    , m_unitName(std::move(other.m_unitName))
    , m_format(other.m_format)
    , m_matrix(std::move(other.m_matrix))
    , m_isMatrix(other.m_isMatrix)
{
    // Tests this object's own m_matrix, because other's has just been moved from and can no longer
    // tell whether other was an array. For a scalar the unit pointer changes owner without a new
    // allocation.
    if (m_matrix.isEmpty())
        m_unit = std::move(other.m_unit);
    cleanDimension();
}

Quantity::~Quantity() = default;

Quantity &Quantity::operator=(const Quantity &other)
{
    // Needed for correctness, not just speed: m_unit is reset below before other's unit is read,
    // so a self-assignment would lose the display unit.
    if (this == &other)
        return *this;
    m_numericValue = other.m_numericValue;
    m_dimension = other.m_dimension;
    m_format = other.m_format;
    m_matrix = other.m_matrix;
    m_isMatrix = other.m_isMatrix;
    // The old unit is dropped first, so assigning a quantity without a unit, or an array, leaves
    // no stale unit or name behind.
    m_unit.reset();
    m_unitName.clear();
    if (other.hasUnit()) {
        m_unit = std::make_unique<ComplexNumber>(*other.m_unit);
        m_unitName = other.m_unitName;
    }
    cleanDimension();
    return *this;
}

Quantity &Quantity::operator=(Quantity &&other) noexcept
{
    if (this == &other)
        return *this;
    m_numericValue = std::move(other.m_numericValue);
    m_dimension = std::move(other.m_dimension);
    m_format = other.m_format;
    m_matrix = std::move(other.m_matrix);
    m_isMatrix = other.m_isMatrix;
    m_unit.reset();
    m_unitName.clear();
    // As in the move constructor, the freshly moved m_matrix decides whether this is now a scalar.
    // The name moves only together with its unit, so the two stay paired.
    if (m_matrix.isEmpty() && other.m_unit) {
        m_unit = std::move(other.m_unit);
        m_unitName = std::move(other.m_unitName);
    }
    cleanDimension();
    return *this;
}

Quantity Quantity::nanWithError(int code)
{
    return Quantity(ComplexNumber::nan(code));
}

// One pass classifies the elements: all lists become the rows of a matrix, all scalars become a
// list, and a mixture is an error. The first offending scalar or matrix decides the error code,
// ahead of the check for a mixture.
Quantity Quantity::fromList(const QList<Quantity> &elements)
{
    // False for empty input, which therefore skips the matrix branch and ends as a list with one
    // empty row. That is still an array, since m_matrix then has size 1, but its elementCount is
    // 0.
    bool allLists = !elements.isEmpty();
    bool anyArray = false;
    for (const Quantity &e : elements) {
        if (!e.isArray()) {
            // Looks at the stored map, so even an entry with a zero exponent is refused here.
            if (e.hasUnit() || !e.m_dimension.isEmpty())
                return nanWithError(NumberErrorDimensionless);
            allLists = false;
        } else if (e.isMatrix()) {
            return nanWithError(NumberErrorOutOfDomain);
        } else {
            anyArray = true;
        }
    }
    if (allLists) {
        QList<QList<Quantity>> rows;
        rows.reserve(elements.size());
        // first() is valid twice over: allLists implies at least one element, and each element is
        // a list, which has exactly one row.
        const qsizetype width = elements.first().m_matrix.first().size();
        for (const Quantity &e : elements) {
            QList<Quantity> row = e.elements();
            if (row.size() != width)
                return nanWithError(NumberErrorDimensionMismatch);
            rows.append(row);
        }
        return fromRows(rows);
    }
    if (anyArray)
        return nanWithError(NumberErrorOutOfDomain);
    // The NaN is a placeholder: code that reads m_numericValue of an array directly gets an error
    // value instead of a plausible 0.
    Quantity list(ComplexNumber::nan(NumberErrorOutOfDomain));
    // Appends the whole element list as a single row, so {1, 2, 3} is stored as one row of three
    // columns.
    list.m_matrix.append(elements);
    list.m_isMatrix = false;
    return list;
}

Quantity Quantity::fromRows(const QList<QList<Quantity>> &rows)
{
    // Only the first row is tested for emptiness; the width check below then rules out an empty
    // row anywhere else.
    if (rows.isEmpty() || rows.first().isEmpty())
        return nanWithError(NumberErrorOutOfDomain);
    const qsizetype width = rows.first().size();
    for (const QList<Quantity> &row : rows) {
        if (row.size() != width)
            return nanWithError(NumberErrorDimensionMismatch);
        for (const Quantity &e : row) {
            // Keeps nesting to one level: the elements of an array are scalars, so the recursive
            // calls in error(), isNan() and isReal() end after one step.
            if (e.isArray())
                return nanWithError(NumberErrorOutOfDomain);
        }
    }
    Quantity m(ComplexNumber::nan(NumberErrorOutOfDomain));
    m.m_matrix = rows;
    m.m_isMatrix = true;
    return m;
}

// ---- accessors ----------------------------------------------------------------------

bool Quantity::isList() const
{
    return isArray() && !m_isMatrix;
}

bool Quantity::isMatrix() const
{
    return isArray() && m_isMatrix;
}

int Quantity::rows() const
{
    return int(m_matrix.size());
}

int Quantity::columns() const
{
    // The first row can stand for all because the builders accept only rows of equal length.
    return m_matrix.isEmpty() ? 0 : int(m_matrix.first().size());
}

int Quantity::elementCount() const
{
    // Gives 0 for a scalar and also for an empty list; isArray() tells the two apart.
    return rows() * columns();
}

QList<Quantity> Quantity::elements() const
{
    QList<Quantity> all;
    for (const QList<Quantity> &row : m_matrix)
        all.append(row);
    return all;
}

QList<QList<Quantity>> Quantity::matrix() const
{
    return m_matrix;
}

ComplexNumber Quantity::numericValue() const
{
    if (isArray())
        return ComplexNumber::nan(NumberErrorOutOfDomain);
    return m_numericValue;
}

// For an array only the elements are asked, row by row. Its own placeholder NaN is not reported,
// so an array of valid numbers, or an empty list, gives 0.
int Quantity::error() const
{
    if (!isArray())
        return m_numericValue.error();
    for (const QList<Quantity> &row : m_matrix) {
        for (const Quantity &e : row) {
            const int code = e.error();
            if (code != 0)
                return code;
        }
    }
    return 0;
}

bool Quantity::isNan() const
{
    if (!isArray())
        return m_numericValue.isNan();
    for (const QList<Quantity> &row : m_matrix) {
        for (const Quantity &e : row) {
            if (e.isNan())
                return true;
        }
    }
    return false;
}

bool Quantity::isReal() const
{
    if (!isArray())
        return m_numericValue.isReal();
    for (const QList<Quantity> &row : m_matrix) {
        for (const Quantity &e : row) {
            if (!e.isReal())
                return false;
        }
    }
    return true;
}

bool Quantity::isZero() const
{
    return !isArray() && m_numericValue.isZero();
}

bool Quantity::isNegative() const
{
    // A value with a non-zero imaginary part is not negative, whatever the sign of its real part.
    return !isArray() && m_numericValue.im.isZero() && m_numericValue.re.isNegative();
}

bool Quantity::isInteger() const
{
    return !isArray() && m_dimension.isEmpty() && !m_unit && m_numericValue.isInteger();
}

bool Quantity::isDimensionless() const
{
    // Holds even when matrix elements carry dimensions, so a caller that cares must look at the
    // elements, as bitOperation does by recursing.
    if (isArray())
        return true;
    for (auto it = m_dimension.cbegin(); it != m_dimension.cend(); ++it) {
        if (!it.value().isZero())
            return false;
    }
    return true;
}

bool Quantity::hasDimension() const
{
    return !isArray() && !m_dimension.isEmpty();
}

ComplexNumber Quantity::unit() const
{
    return hasUnit() ? *m_unit : ComplexNumber(1);
}

QString Quantity::unitName() const
{
    return hasUnit() ? m_unitName : QString();
}

namespace {

bool holdsZeroExponent(const Quantity::Dimension &d)
{
    for (auto it = d.cbegin(); it != d.cend(); ++it) {
        if (it.value().isZero())
            return true;
    }
    return false;
}

} // namespace

Quantity::Dimension Quantity::getDimension() const
{
    // Scanning first avoids a needless detach: in the usual case the caller receives the shared
    // map without a deep copy.
    if (!holdsZeroExponent(m_dimension))
        return m_dimension; // shares the map
    Dimension clean = m_dimension;
    clean.removeIf([](const Dimension::iterator &it) { return it.value().isZero(); });
    return clean;
}

bool Quantity::matchesDimension(const Dimension &dimension) const
{
    // Only this quantity's side is cleaned. The argument is compared as given, so a map such as
    // {1: 0} does not match a dimensionless quantity.
    if (!holdsZeroExponent(m_dimension))
        return m_dimension == dimension;
    return getDimension() == dimension;
}

bool Quantity::sameDimension(const Quantity &a, const Quantity &b)
{
    return a.m_dimension == b.m_dimension;
}

// ---- modifiers ------------------------------------------------------------------------

void Quantity::dropZeroExponents()
{
    if (!holdsZeroExponent(m_dimension))
        return;
    m_dimension.removeIf([](const Dimension::iterator &it) { return it.value().isZero(); });
}

void Quantity::clearDimension()
{
    m_dimension.clear();
}

void Quantity::copyDimension(const Quantity &other)
{
    m_dimension = other.m_dimension;
}

// An exponent that left the 32-bit range (an invalid Rational) makes the
// whole quantity NaN with the overflow code, never a wrapped exponent.
void Quantity::setDimensionExponent(int baseDimension, const Rational &exponent)
{
    if (!exponent.valid) {
        *this = nanWithError(NumberErrorOverflow);
        return;
    }
    if (exponent.isZero())
        m_dimension.remove(baseDimension);
    else
        m_dimension.insert(baseDimension, exponent);
}

void Quantity::setDisplayUnit(const ComplexNumber &unitValue, const QString &name)
{
    if (unitValue.isNan()) {
        *this = nanWithError(NumberErrorDimensionless);
        return;
    }
    // The numeric value is not converted, since it is held in base units; only its presentation
    // changes.
    m_unit = std::make_unique<ComplexNumber>(unitValue);
    m_unitName = name;
}

void Quantity::stripUnits()
{
    m_unit.reset();
    m_unitName.clear();
}

void Quantity::setFormat(const Format &format)
{
    m_format = format;
}

Quantity::Format Quantity::getFormat() const
{
    return m_format;
}

void Quantity::setNumericValue(const ComplexNumber &value)
{
    Q_ASSERT(!isArray());
    m_numericValue = value;
}

bool Quantity::combineDimension(const Dimension &d, bool subtract)
{
    // Works on a copy so that an overflow at a later key leaves m_dimension untouched, though
    // earlier sums were already computed.
    Dimension result = m_dimension;
    for (auto it = d.cbegin(); it != d.cend(); ++it) {
        const Rational current = result.value(it.key(), Rational(0));
        // A base dimension missing from this map counts as exponent 0. Subtracting {1: 1, 2: 1}
        // from {1: 1} gives {1: 0, 2: -1}, which cleaning reduces to {2: -1}.
        const Rational sum = subtract ? current - it.value() : current + it.value();
        if (!sum.valid)
            return false;
        result.insert(it.key(), sum);
    }
    m_dimension = result;
    cleanDimension();
    return true;
}

// ---- simple operators -----------------------------------------------------------------

// Shared body of the bit operators and shifts (op: 0 >>, 1 <<, 2 &, 3 |, 4 ^):
// a dimensionless left scalar and a dimensionless right operand, else
// NumberErrorDimensionless. Arrays: element-wise with a scalar on the right,
// pairwise with an array of the same shape (NumberErrorDimensionMismatch
// otherwise); a scalar left of an array is not defined (NumberErrorUndefined).
Quantity Quantity::bitOperation(int op, const Quantity &l, const Quantity &r)
{
    Q_ASSERT(op >= 0 && op <= 4);
    if (l.isArray()) {
        if (r.isArray())
            return zipElements(l, r, [op](const Quantity &a, const Quantity &b) {
                return bitOperation(op, a, b);
            });
        // Checked once up front, so an unsuitable right scalar gives a single NaN instead of an
        // array filled with NaN elements.
        if (!r.isDimensionless())
            return nanWithError(NumberErrorDimensionless);
        return mapElements(l, [op, &r](const Quantity &a) { return bitOperation(op, a, r); });
    }
    // This test comes before the array test on r: a scalar with a dimension left of an array gives
    // NumberErrorDimensionless, not NumberErrorUndefined.
    if (!l.isDimensionless())
        return nanWithError(NumberErrorDimensionless);
    if (r.isArray())
        return nanWithError(NumberErrorUndefined);
    if (!r.isDimensionless())
        return nanWithError(NumberErrorDimensionless);
    // Starting from a copy of l keeps its display unit and format; the right operand contributes
    // only its number. v refers into result, so the switch updates the result in place.
    Quantity result = l;
    ComplexNumber &v = result.m_numericValue;
    switch (op) {
    case 0: v = v >> r.m_numericValue; break;
    case 1: v = v << r.m_numericValue; break;
    case 2: v &= r.m_numericValue; break;
    case 3: v |= r.m_numericValue; break;
    default: v ^= r.m_numericValue; break;
    }
    return result;
}

Quantity Quantity::operator>>(const Quantity &other) const
{
    return bitOperation(0, *this, other);
}

Quantity Quantity::operator<<(const Quantity &other) const
{
    return bitOperation(1, *this, other);
}

Quantity Quantity::operator&(const Quantity &other) const
{
    return bitOperation(2, *this, other);
}

Quantity Quantity::operator|(const Quantity &other) const
{
    return bitOperation(3, *this, other);
}

Quantity Quantity::operator^(const Quantity &other) const
{
    return bitOperation(4, *this, other);
}

Quantity &Quantity::operator&=(const Quantity &other)
{
    // bitOperation returns a separate quantity before the assignment starts, so using the same
    // object on both sides works.
    return *this = bitOperation(2, *this, other);
}

Quantity &Quantity::operator|=(const Quantity &other)
{
    return *this = bitOperation(3, *this, other);
}

Quantity Quantity::operator~() const
{
    // The lambda applies this same operator to each scalar element, and mapElements rebuilds the
    // list or matrix. Negation and scaling below follow the same pattern.
    if (isArray())
        return mapElements(*this, [](const Quantity &e) { return ~e; });
    if (!isDimensionless())
        return nanWithError(NumberErrorDimensionless);
    Quantity result = *this;
    result.m_numericValue = ~m_numericValue;
    return result;
}

// The remainder keeps the left operand's dimension, unit and format; the
// dimensions are not compared. Arrays as for the bit operators.
Quantity Quantity::operator%(const Quantity &other) const
{
    if (isArray()) {
        if (other.isArray())
            return zipElements(*this, other, [](const Quantity &a, const Quantity &b) { return a % b; });
        return mapElements(*this, [&other](const Quantity &a) { return a % other; });
    }
    if (other.isArray())
        return nanWithError(NumberErrorUndefined);
    Quantity result = *this;
    result.m_numericValue = m_numericValue % other.m_numericValue;
    return result;
}

Quantity Quantity::operator-() const
{
    if (isArray())
        return mapElements(*this, [](const Quantity &e) { return -e; });
    Quantity result = *this;
    result.m_numericValue = -m_numericValue;
    return result;
}

Quantity Quantity::operator*(const ComplexNumber &factor) const
{
    if (isArray())
        return mapElements(*this, [&factor](const Quantity &e) { return e * factor; });
    Quantity result = *this;
    result.m_numericValue = m_numericValue * factor;
    return result;
}

Quantity Quantity::operator*(const RealNumber &factor) const
{
    // Going through ComplexNumber leaves a single place where the scaling and the array case are
    // handled.
    return *this * ComplexNumber(factor);
}

Quantity Quantity::operator*(int32_t factor) const
{
    return *this * ComplexNumber(factor);
}

Quantity operator*(const RealNumber &factor, const Quantity &q)
{
    return q * ComplexNumber(factor);
}

Quantity Quantity::operator/(const RealNumber &divisor) const
{
    if (isArray())
        return mapElements(*this, [&divisor](const Quantity &e) { return e / divisor; });
    Quantity result = *this;
    // There is no zero test here: the number's own division supplies the error value, and in an
    // array each element gets its own.
    result.m_numericValue = m_numericValue / divisor;
    result.cleanDimension();
    return result;
}

Quantity Quantity::operator/(int32_t divisor) const
{
    return *this / RealNumber(divisor);
}
