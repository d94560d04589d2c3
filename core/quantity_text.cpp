// Quantity text form: the number in the chosen notation followed by its
// display unit, or a list or matrix in braces.
#include "quantity.h"

#include <QStringList>

#include "complexmath.h"
#include "units.h"

#include "displayunit.h"

namespace {

const QString &elementSeparator()
{
    static const QString separator = QStringLiteral("; ");
    return separator;
}

QString braced(const QString &text)
{
    return QLatin1Char('{') + text + QLatin1Char('}');
}

// The text of a plain value as dividing it by its unit value 1 leaves it:
// the value itself when its parts have no more digits than a quotient is
// rounded to, so that neither a division nor a copy is needed.
QString formatOverOne(const ComplexNumber &value, const Quantity::Format &merged,
                      const EngineContext &engine)
{
    const auto fits = [](const RealNumber &x) {
        return dfloat_length(x.number()) <= RealNumber::ResultDigits;
    };
    if (fits(value.re) && fits(value.im))
        return ComplexMath::format(value, merged, engine);
    return ComplexMath::format(value / ComplexNumber(1), merged, engine);
}

// The text of q with a display unit of its own: the number in that unit,
// then the unit's name.
QString formatInOwnUnit(const Quantity &q, const Quantity::Format &merged,
                        const EngineContext &engine);

} // namespace

QString Quantity::format(const Quantity &q, const Format &f, const EngineContext &engine)
{
    if (q.isArray()) {
        // Every element merges its own format over the caller's; the array's
        // own format takes no part.
        QStringList rowTexts;
        rowTexts.reserve(q.m_matrix.size());
        for (const QList<Quantity> &row : q.m_matrix) {
            QStringList elementTexts;
            elementTexts.reserve(row.size());
            for (const Quantity &element : row)
                elementTexts.append(format(element, f, engine));
            rowTexts.append(braced(elementTexts.join(elementSeparator())));
        }
        if (q.m_isMatrix)
            return braced(rowTexts.join(elementSeparator()));
        return rowTexts.value(0, braced(QString()));
    }

    const Format merged = q.m_format + f;

    // A plain number is written as it is: no unit to find, name or divide by.
    if (!q.hasUnit() && q.isDimensionless())
        return formatOverOne(q.m_numericValue, merged, engine);
    if (!q.hasUnit()) {
        Quantity found(q);
        found.cleanDimension();
        Units::findDisplayUnit(found, engine);
        return formatInOwnUnit(found, merged, engine);
    }
    return formatInOwnUnit(q, merged, engine);
}

namespace {

QString formatInOwnUnit(const Quantity &q, const Quantity::Format &merged,
                        const EngineContext &engine)
{
    const QString unitText = Quantity::prettyUnitName(q.unitName());
    QString suffix;
    if (unitText == QStringLiteral("\u00B0"))
        suffix = unitText;
    else if (!unitText.isEmpty())
        suffix = QLatin1Char(' ') + unitText;

    ComplexNumber shown = q.numericValue() / q.unit();
    if (shown.isNearReal()) {
        // Degrees Celsius and Fahrenheit are shown in their own scale; both
        // have the unit value of one kelvin, so shown is in kelvin here.
        RealNumber converted;
        if (Units::convertFromBase(q.unitName(), shown.re, &converted))
            shown.re = converted;
    }

    const QString number = ComplexMath::format(shown, merged, engine);
    if (suffix.isEmpty())
        return number;
    if (shown.re.isZero() || shown.im.isZero())
        return number + suffix;
    return QLatin1Char('(') + number + QLatin1Char(')') + suffix;
}

} // namespace
