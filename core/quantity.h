// Quantity: the value of every calculation.
//
// A complex number together with a physical dimension (base-dimension id to
// Rational exponent), an optional display unit (the unit's value in base units
// and the name under which it is shown), a number format that the value
// carries, and, for lists and matrices, rows of further quantities.
//
// Invariants:
// - The value is held in base units; the display unit only changes how it is
//   shown. The display unit is owned by exactly one Quantity and deep-copied;
//   the dimension map is shared between copies (Qt's implicit sharing) and
//   detached before any change.
// - A scalar has no rows. A list has exactly one row, a matrix one or more
//   rows of equal length; their own value is NaN (out of domain) and their
//   elements carry value, dimension and unit. Lists hold plain numbers only.
// - Copying and assigning clean the dimension map (zero exponents removed).
//   A move hands the value's digits over and leaves the source's value NaN.
//
// Error discipline: nothing throws. A failure gives a Quantity whose value is
// NaN carrying a NumberError: NumberErrorOutOfDomain for array values and
// arrays that cannot be built, NumberErrorDimensionMismatch for dimension or
// shape mismatches, NumberErrorDimensionless for a dimension or unit where
// none may be, NumberErrorUndefined for an operation not defined for its
// arguments, NumberErrorOverflow for a dimension exponent that leaves the
// 32-bit range. Such an error result is a dimensionless scalar without display
// unit.
//
// Unit names (joining, dividing, simplifying, classifying) are plain text
// functions; they consult the unit catalogue (units.h) only to recognise
// names. The arithmetic of two quantities names the display unit of its
// result under the engine context its caller passes (the unit exponent style
// and the angle unit of angle terms), so it has no operators of its own;
// scaling by a plain number has.
#pragma once

#include <cstdint>
#include <memory>

#include <QList>
#include <QtGlobal>
#include <QMap>
#include <QString>

#include "complexnumber.h"
#include "enginecontext.h"
#include "rational.h"
#include "realnumber.h"

class QJsonObject;

class Quantity
{
public:
    // Base-dimension ids (keys of Dimension).
    enum BaseDimension : int {
        Length = 1,
        Time = 2,
        Mass = 3,
        ElectricCurrent = 4,
        Temperature = 5,
        Amount = 6,
        LuminousIntensity = 7,
        Information = 8,
    };

    // Base-dimension id -> exponent. A clean map holds no zero exponent; an
    // empty map is dimensionless.
    typedef QMap<int, Rational> Dimension;

    // The number format a value carries: the fields of ComplexNumber::Format.
    // Its set fields win over the caller's format when the value is printed.
    class Format : public ComplexNumber::Format
    {
    public:
        // Every field unset.
        Format();
        Format(const ComplexNumber::Format &other);
        // The real fields, complex form unset.
        Format(const RealNumber::Format &other);

        // Field by field: this format's field unless unset, else other's;
        // the trim flag is or-ed.
        Format operator+(const Format &other) const;

        // Adds the set fields (mode, base, form, precision, padded bits,
        // forced exponent) as members of json.
        void serialize(QJsonObject &json) const;
        // Reads a format written by serialize; missing or unreadable members
        // stay unset.
        static Format deSerialize(const QJsonObject &json);
    };

    // ---- construction --------------------------------------------------------

    // 0, dimensionless, no display unit, default format, scalar.
    Quantity();
    Quantity(const ComplexNumber &value);
    Quantity(ComplexNumber &&value);
    Quantity(const RealNumber &value);
    Quantity(int32_t value);
    // The quantity that deSerialize reads from json.
    explicit Quantity(const QJsonObject &json);
    Quantity(const Quantity &other);
    Quantity(Quantity &&other) noexcept;
    ~Quantity();
    Quantity &operator=(const Quantity &other);
    Quantity &operator=(Quantity &&other) noexcept;

    // A dimensionless scalar whose value is NaN carrying code.
    static Quantity nanWithError(int code);
    // A list of scalars without units or dimension, or a matrix from a list of
    // equally long lists. Errors: 24 unit/dimension element, 6 matrix element
    // or mixed lists and scalars, 23 unequal lengths.
    static Quantity fromList(const QList<Quantity> &elements);
    // A matrix of one or more equally long, non-empty rows of scalars.
    // Errors: 6 no rows, empty first row or array element; 23 unequal rows.
    static Quantity fromRows(const QList<QList<Quantity>> &rows);

    // ---- accessors -------------------------------------------------------------

    bool isArray() const;
    bool isList() const;
    bool isMatrix() const;
    int rows() const;
    int columns() const;
    int elementCount() const;
    // All elements row after row; empty for a scalar.
    QList<Quantity> elements() const;
    QList<QList<Quantity>> matrix() const;
    // The value of a scalar; NaN (NumberErrorOutOfDomain) for an array.
    ComplexNumber numericValue() const;
    // A scalar's code; for an array the first non-zero element code.
    int error() const;
    bool isNan() const;
    bool isReal() const;
    bool isZero() const;
    bool isNegative() const;
    // Plain integer: scalar, no stored dimension, no display unit, real integer.
    bool isInteger() const;
    // True for arrays; for a scalar, the cleaned dimension is empty.
    bool isDimensionless() const;
    // Scalar whose stored map is not empty (zero exponents count).
    bool hasDimension() const;
    bool hasUnit() const;
    // The display unit value, 1 when there is none.
    ComplexNumber unit() const;
    // The display unit name, empty when there is none.
    QString unitName() const;
    // The cleaned dimension map; the stored map is left as it is.
    Dimension getDimension() const;
    bool matchesDimension(const Dimension &dimension) const;
    // The stored maps are equal (no cleaning).
    static bool sameDimension(const Quantity &a, const Quantity &b);

    // ---- modifiers ---------------------------------------------------------------

    // Drops the zero exponents of the dimension map.
    void cleanDimension()
    {
        if (!m_dimension.isEmpty())
            dropZeroExponents();
    }
    void clearDimension();
    void copyDimension(const Quantity &other);
    // A zero exponent removes the entry; an invalid one (out of the 32-bit
    // range) turns the quantity into NaN with the overflow code.
    void setDimensionExponent(int baseDimension, const Rational &exponent);
    // A NaN unit value turns the whole quantity into NaN with
    // NumberErrorDimensionless.
    void setDisplayUnit(const ComplexNumber &unitValue, const QString &name);
    void stripUnits();
    void setFormat(const Format &format);
    // The format the value carries.
    Format getFormat() const;
    // Replaces the value of a scalar; dimension, display unit and format stay.
    void setNumericValue(const ComplexNumber &value);

    // ---- text and JSON form ----------------------------------------------------

    // The text a user reads: the number in format f (the quantity's own set
    // fields win) under the engine context's letters and its display unit,
    // or an array in braces.
    static QString format(const Quantity &q, const Format &f, const EngineContext &engine);
    // Adds the JSON members of this quantity to json; complex values are
    // written with the engine context's imaginary unit.
    void serialize(QJsonObject &json, const EngineContext &engine) const;
    static Quantity deSerialize(const QJsonObject &json);

    // ---- simple operators ------------------------------------------------------

    // Bit operators and shifts need a dimensionless left operand and a
    // dimensionless right operand (NumberErrorDimensionless otherwise); the
    // value follows the ComplexNumber operator. Arrays apply element by
    // element.
    Quantity operator>>(const Quantity &other) const;
    Quantity operator<<(const Quantity &other) const;
    Quantity operator&(const Quantity &other) const;
    Quantity operator|(const Quantity &other) const;
    Quantity operator^(const Quantity &other) const;
    Quantity &operator&=(const Quantity &other);
    Quantity &operator|=(const Quantity &other);
    Quantity operator~() const;
    // Remainder of the values; the left operand's dimension and unit stay.
    Quantity operator%(const Quantity &other) const;
    Quantity operator-() const;

    // Value scaled by a plain number; dimension, display unit and format stay.
    Quantity operator*(const ComplexNumber &factor) const;
    Quantity operator*(const RealNumber &factor) const;
    Quantity operator*(int32_t factor) const;
    // Value divided by a plain number (NumberErrorZeroDivide for zero), then
    // cleaned.
    Quantity operator/(const RealNumber &divisor) const;
    Quantity operator/(int32_t divisor) const;

    // ---- arithmetic ------------------------------------------------------------

    // Sum, difference, product and quotient of two quantities, the display
    // unit of the result named under the engine context.
    Quantity plus(const Quantity &other, const EngineContext &engine) const;
    Quantity minus(const Quantity &other, const EngineContext &engine) const;
    Quantity times(const Quantity &other, const EngineContext &engine) const;
    Quantity dividedBy(const Quantity &other, const EngineContext &engine) const;
    // Adds other to a scalar in place (its format stays); an array takes the
    // full sum. Returns this quantity.
    Quantity &accumulate(const Quantity &other, const EngineContext &engine);

    bool operator==(const Quantity &other) const;
    bool operator!=(const Quantity &other) const;
    bool operator<(const Quantity &other) const;
    bool operator<=(const Quantity &other) const;
    bool operator>(const Quantity &other) const;
    bool operator>=(const Quantity &other) const;

    // ---- unit names ------------------------------------------------------------

    // a and b trimmed, joined by one space; an empty side gives the other.
    static QString joinUnitNames(const QString &a, const QString &b);
    // "a / b", b in parentheses when it is compound; an empty b gives a.
    static QString divideUnitNames(const QString &a, const QString &b);
    // name followed by n in superscript digits (n = 1: the name unchanged).
    static QString superscriptUnitPower(const QString &name, int n);
    // Splits a term into base and integer exponent ("m²", "s⁻¹", "m^-2").
    static bool splitUnitExponent(const QString &term, QString *base, int *exponent);
    static bool unitNameHasAngleUnit(const QString &name);
    // Repeated terms of a plain product merged: "metre metre" -> "metre²".
    static QString simplifyRepeatedUnitTerms(const QString &name);
    // kilogram·metre² folded into joule·second² in names with an angle unit.
    static QString simplifyJouleUnitName(const QString &name);
    // The form in which a display-unit name is printed.
    static QString prettyUnitName(const QString &name);
    // name divided by second, in the engine context's unit exponent style.
    static QString perSecondUnitName(const QString &name, const EngineContext &engine);

    // ---- unit classes and temperature scales ------------------------------------

    // 0 none, 1 bit, 2 byte.
    static int informationUnitKind(const QString &name);
    // 0 none, 1 hertz, 2 becquerel, 3 gray, 4 sievert.
    static int namedUnitClass(const QString &name);
    // 0 none, 1 degree Celsius, 2 degree Fahrenheit.
    static int affineTemperatureScale(const QString &name);
    // The temperature in the scale of the display unit (and the scale) of a
    // near-real scalar shown in degrees Celsius or Fahrenheit.
    bool affineTemperatureValue(RealNumber *value, int *scale = nullptr) const;
    // The temperature scaled by factor in its own scale, back in kelvin.
    bool scaledAffineTemperature(const RealNumber &factor, ComplexNumber *out) const;

    // ---- display-unit choice ---------------------------------------------------

    // An SI-prefixed form of this operand's display unit that shows result
    // between 1 and 1000; outputs written only when true.
    bool prefixedDisplayUnit(const Quantity &result, ComplexNumber *unitValue = nullptr,
                             QString *name = nullptr) const;
    // The display unit of the sum or difference sum of this and other, named
    // under the engine context; outputs written only when true.
    bool sumDisplayUnit(const Quantity &other, const Quantity &sum, const EngineContext &engine,
                        ComplexNumber *unitValue = nullptr, QString *name = nullptr) const;
    // Sets this quantity's display unit to other's unit value under other's
    // name divided by second; returns this quantity.
    Quantity &perSecondDisplayUnit(const Quantity &other, const EngineContext &engine);

    // An array with f applied to every element, the kind kept (a list is
    // rebuilt by fromList, a matrix by fromRows).
    template<typename F> static Quantity mapElements(const Quantity &array, F f);
    // f applied pairwise to the elements of two arrays of the same shape
    // (NumberErrorDimensionMismatch for different shapes), the left operand's
    // kind kept.
    template<typename F> static Quantity zipElements(const Quantity &a, const Quantity &b, F f);

private:
    // cleanDimension's work on a map that is not empty.
    void dropZeroExponents();
    static Quantity bitOperation(int op, const Quantity &l, const Quantity &r);
    // A temperature t in scale 1 (Celsius) or 2 (Fahrenheit) back in kelvin.
    static ComplexNumber kelvinFromScale(const RealNumber &t, int scale);
    Quantity scalarProduct(const Quantity &other, const EngineContext &engine) const;
    Quantity matrixProduct(const Quantity &other, const EngineContext &engine) const;
    Quantity scalarQuotient(const Quantity &other, const EngineContext &engine) const;
    Quantity addScalars(const Quantity &other, const EngineContext &engine) const;
    Quantity subtractScalars(const Quantity &other, const EngineContext &engine) const;
    // Adds sign * each exponent of d to this map; false (map unchanged) when
    // an exponent leaves the 32-bit range.
    bool combineDimension(const Dimension &d, bool subtract);

    ComplexNumber m_numericValue;
    Dimension m_dimension;
    std::unique_ptr<ComplexNumber> m_unit;
    QString m_unitName;
    Format m_format;
    QList<QList<Quantity>> m_matrix;
    bool m_isMatrix = false;
};

inline bool Quantity::isArray() const
{
    return !m_matrix.isEmpty();
}

inline bool Quantity::hasUnit() const
{
    return !isArray() && m_unit != nullptr;
}

template<typename F>
Quantity Quantity::mapElements(const Quantity &array, F f)
{
    Q_ASSERT(array.isArray());
    QList<QList<Quantity>> rows;
    rows.reserve(array.m_matrix.size());
    for (const QList<Quantity> &row : array.m_matrix) {
        QList<Quantity> out;
        out.reserve(row.size());
        for (const Quantity &element : row)
            out.append(f(element));
        rows.append(out);
    }
    return array.m_isMatrix ? fromRows(rows) : fromList(rows.value(0));
}

template<typename F>
Quantity Quantity::zipElements(const Quantity &a, const Quantity &b, F f)
{
    Q_ASSERT(a.isArray() && b.isArray());
    if (a.m_matrix.size() != b.m_matrix.size())
        return nanWithError(NumberErrorDimensionMismatch);
    QList<QList<Quantity>> rows;
    rows.reserve(a.m_matrix.size());
    for (qsizetype j = 0; j < a.m_matrix.size(); ++j) {
        const QList<Quantity> &ra = a.m_matrix.at(j);
        const QList<Quantity> &rb = b.m_matrix.at(j);
        if (ra.size() != rb.size())
            return nanWithError(NumberErrorDimensionMismatch);
        QList<Quantity> out;
        out.reserve(ra.size());
        for (qsizetype k = 0; k < ra.size(); ++k)
            out.append(f(ra.at(k), rb.at(k)));
        rows.append(out);
    }
    return a.m_isMatrix ? fromRows(rows) : fromList(rows.value(0));
}

// Real number times quantity: the value scaled; everything else stays.
Quantity operator*(const RealNumber &factor, const Quantity &q);

// ---- helpers shared by product and quotient ------------------------------------

// Fixed dimension maps (a fresh map each call).
Quantity::Dimension ampereDimension();
Quantity::Dimension candelaDimension();
Quantity::Dimension cubicMetreDimension();
Quantity::Dimension faradDimension();
Quantity::Dimension jouleDimension();
Quantity::Dimension metreDimension();
Quantity::Dimension newtonDimension();
Quantity::Dimension pascalDimension();
Quantity::Dimension secondDimension();
Quantity::Dimension squareMetreDimension();
Quantity::Dimension teslaDimension();
Quantity::Dimension voltDimension();
Quantity::Dimension wattDimension();
// The cleaned dimension is exactly time^-1 / exactly time.
bool isPerSecondDimension(const Quantity &q);
bool isTimeDimension(const Quantity &q);

// Any term of name (exponent characters removed) is an angle unit name.
bool containsAngleUnitTerm(const QString &name);
// The first angle term of name, degree spellings rewritten as "deg"; empty
// when there is none.
QString firstAngleUnitTerm(const QString &name);
// name is the symbol, identifier or an alternative symbol of unit id.
bool isNameOfUnit(const QString &name, int unitId);
// The name of a speed unit (mile per hour, kilometre per hour, knot) whose
// value equals ratio; outputs written only when true.
bool speedDisplayUnit(const ComplexNumber &ratio, QString *name = nullptr,
                      ComplexNumber *unitValue = nullptr);
// result's display unit becomes operand's prefixed display unit when there is one.
void applyPrefixedDisplayUnit(Quantity &result, const Quantity &operand);
// A copy of q; when q has no display unit, one chosen by the unit catalogue.
Quantity displayUnitOrFound(const Quantity &q);
