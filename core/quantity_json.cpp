// Quantity JSON form: the one stored form of a quantity and of the format it
// carries (history results, variables and user units in session files).
//
// Values are written as lossless scientific text (every digit the reader
// keeps, independent of the output rounding mode); the reader also accepts
// the fixed-notation texts of older files. Members that carry the value (the
// value, the dimension and its exponents, the display unit, the rows and
// their elements) but have the wrong JSON type or an unreadable exponent make
// the quantity NaN with NumberErrorUndefined rather than read as something
// else; a text the number parser cannot read gives the parser's NaN. The
// format and the unit name are only shown, so their members fall back to
// unset values instead.
#include "quantity.h"

#include <array>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include "complexmath.h"
#include "units.h"

namespace {

const QString kVal = QStringLiteral("val");
const QString kDim = QStringLiteral("dim");
const QString kUnit = QStringLiteral("unit");
const QString kUnitName = QStringLiteral("unit_name");
const QString kFormat = QStringLiteral("format");
const QString kMatrix = QStringLiteral("matrix");
const QString kMatrixKind = QStringLiteral("matrix_kind");
const QString kValue = QStringLiteral("value");

// Names of the set values of the format fields, index = field value - 1.
const std::array<const char *, 5> kModeNames = {"General", "Fixed", "Scientific", "Engineering",
                                                "Sexagesimal"};
const std::array<const char *, 4> kBaseNames = {"Binary", "Decimal", "Octal", "Hexadecimal"};
const std::array<char, 5> kFormLetters = {'r', 'e', 't', 'c', 'p'};

// The field value (1-based) of an exact, case-sensitive name; 0 for none.
template <std::size_t N>
int32_t fieldFromName(const std::array<const char *, N> &names, const QString &text)
{
    for (std::size_t k = 0; k < N; ++k) {
        if (text == QLatin1String(names[k]))
            return int32_t(k + 1);
    }
    return 0;
}

// The lossless text of a complex value, as ComplexNumber writes it.
QString storedValueText(const ComplexNumber &value, const EngineContext &engine)
{
    QJsonObject json;
    value.toJson(json, engine);
    return json.value(kValue).toString();
}

// Reads a value text: a comma is taken as the radix point; fixed and
// scientific texts both parse; an unreadable text gives the parser's NaN.
ComplexNumber readValueText(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray latin1 = text.toLatin1();
    ComplexTextCursor cursor = latin1.constData();
    ComplexNumber value;
    parseComplex(cursor, value);
    return value;
}

Quantity malformed()
{
    return Quantity::nanWithError(NumberErrorUndefined);
}

} // namespace

// ---- format ---------------------------------------------------------------------------

void Quantity::Format::serialize(QJsonObject &json) const
{
    if (mode >= 1 && mode <= int32_t(kModeNames.size()))
        json[QStringLiteral("mode")] = QLatin1String(kModeNames[std::size_t(mode - 1)]);
    if (base >= 1 && base <= int32_t(kBaseNames.size()))
        json[QStringLiteral("base")] = QLatin1String(kBaseNames[std::size_t(base - 1)]);
    if (form >= 1 && form <= int32_t(kFormLetters.size()))
        json[QStringLiteral("form")] = QString(QLatin1Char(kFormLetters[std::size_t(form - 1)]));
    if (precision != RealNumber::Format::PrecisionUnset)
        json[QStringLiteral("precision")] = precision;
    if (paddedBits != 0)
        json[QStringLiteral("padded_bits")] = paddedBits;
    if (forcedExponent != RealNumber::Format::ForcedExponentUnset)
        json[QStringLiteral("forced_exponent")] = forcedExponent;
}

Quantity::Format Quantity::Format::deSerialize(const QJsonObject &json)
{
    Format result;
    if (json.contains(QStringLiteral("mode")))
        result.mode = fieldFromName(kModeNames, json.value(QStringLiteral("mode")).toString());
    if (json.contains(QStringLiteral("base")))
        result.base = fieldFromName(kBaseNames, json.value(QStringLiteral("base")).toString());
    if (json.contains(QStringLiteral("form"))) {
        const QString letter = json.value(QStringLiteral("form")).toString();
        if (letter.size() == 1) {
            for (std::size_t k = 0; k < kFormLetters.size(); ++k) {
                if (letter.at(0) == QLatin1Char(kFormLetters[k]))
                    result.form = int32_t(k + 1);
            }
        }
    }
    // QJsonValue::toInt gives 0 for anything that is not a whole number.
    if (json.contains(QStringLiteral("precision")))
        result.precision = json.value(QStringLiteral("precision")).toInt();
    if (json.contains(QStringLiteral("padded_bits")))
        result.paddedBits = json.value(QStringLiteral("padded_bits")).toInt();
    if (json.contains(QStringLiteral("forced_exponent")))
        result.forcedExponent = json.value(QStringLiteral("forced_exponent")).toInt();
    return result;
}

// ---- quantity -------------------------------------------------------------------------

void Quantity::serialize(QJsonObject &json, const EngineContext &engine) const
{
    if (isArray()) {
        QJsonArray rowsJson;
        for (const QList<Quantity> &row : m_matrix) {
            QJsonArray rowJson;
            for (const Quantity &element : row) {
                QJsonObject elementJson;
                element.serialize(elementJson, engine);
                rowJson.append(elementJson);
            }
            rowsJson.append(rowJson);
        }
        json[kMatrix] = rowsJson;
        json[kMatrixKind] = m_isMatrix ? QStringLiteral("matrix") : QStringLiteral("list");
        return;
    }

    json[kVal] = storedValueText(m_numericValue, engine);

    if (!m_dimension.isEmpty()) {
        QJsonObject dimensionJson;
        for (auto it = m_dimension.constBegin(); it != m_dimension.constEnd(); ++it) {
            const QString name = Units::baseDimensionName(it.key());
            if (!name.isEmpty())
                dimensionJson[name] = it.value().toString();
        }
        json[kDim] = dimensionJson;
    }

    if (hasUnit()) {
        QJsonObject unitJson;
        m_unit->toJson(unitJson, engine);
        json[kUnit] = unitJson;
        json[kUnitName] = m_unitName;
    }

    QJsonObject formatJson;
    m_format.serialize(formatJson);
    if (!formatJson.isEmpty())
        json[kFormat] = formatJson;
}

Quantity Quantity::deSerialize(const QJsonObject &json)
{
    const auto matrixIt = json.constFind(kMatrix);
    if (matrixIt != json.constEnd()) {
        if (!matrixIt.value().isArray())
            return malformed();
        const QJsonArray rowsJson = matrixIt.value().toArray();
        QList<QList<Quantity>> rows;
        rows.reserve(rowsJson.size());
        for (const QJsonValue &rowValue : rowsJson) {
            if (!rowValue.isArray())
                return malformed();
            const QJsonArray rowJson = rowValue.toArray();
            QList<Quantity> row;
            row.reserve(rowJson.size());
            for (const QJsonValue &item : rowJson) {
                if (!item.isObject())
                    return malformed();
                row.append(deSerialize(item.toObject()));
            }
            rows.append(row);
        }
        if (json.value(kMatrixKind).toString() == QStringLiteral("matrix"))
            return fromRows(rows);
        // A list is its first row; an array without rows is the empty list.
        return fromList(rows.value(0));
    }

    Quantity result;

    const auto valIt = json.constFind(kVal);
    if (valIt != json.constEnd()) {
        if (!valIt.value().isString())
            return malformed();
        result.m_numericValue = readValueText(valIt.value().toString());
    }

    bool hasUnitValue = false;
    ComplexNumber unitValue;
    const auto unitIt = json.constFind(kUnit);
    if (unitIt != json.constEnd()) {
        if (!unitIt.value().isObject())
            return malformed();
        unitValue = ComplexNumber::fromJson(unitIt.value().toObject());
        hasUnitValue = true;
    }
    const QString unitName = json.value(kUnitName).toString();

    const auto dimIt = json.constFind(kDim);
    if (dimIt != json.constEnd()) {
        if (!dimIt.value().isObject())
            return malformed();
        const QJsonObject dimensionJson = dimIt.value().toObject();
        for (auto it = dimensionJson.constBegin(); it != dimensionJson.constEnd(); ++it) {
            int id = 0;
            if (!Units::baseDimensionId(it.key(), &id))
                continue;
            // Exponents are stored normalised ("2/4" reads as 1/2); a text
            // that is no fraction, or one with a zero denominator, is refused.
            if (!it.value().isString())
                return malformed();
            const Rational exponent(it.value().toString());
            if (!exponent.valid)
                return malformed();
            if (!exponent.isZero())
                result.setDimensionExponent(id, exponent);
        }
    }

    const auto formatIt = json.constFind(kFormat);
    if (formatIt != json.constEnd())
        result.setFormat(Format::deSerialize(formatIt.value().toObject()));

    if (hasUnitValue)
        result.setDisplayUnit(unitValue, unitName);
    return Quantity(result);
}
