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

} // namespace

QString Quantity::format(const Quantity &input, Format f)
{
    Quantity q(input);
    if (q.isArray()) {
        // Every element merges its own format over the caller's; the array's
        // own format takes no part.
        QStringList rowTexts;
        rowTexts.reserve(q.m_matrix.size());
        for (const QList<Quantity> &row : q.m_matrix) {
            QStringList elementTexts;
            elementTexts.reserve(row.size());
            for (const Quantity &element : row)
                elementTexts.append(format(element, f));
            rowTexts.append(braced(elementTexts.join(elementSeparator())));
        }
        if (q.m_isMatrix)
            return braced(rowTexts.join(elementSeparator()));
        return rowTexts.value(0, braced(QString()));
    }

    const Format merged = q.m_format + f;

    if (!q.hasUnit() && !q.isDimensionless()) {
        q.cleanDimension();
        Units::findDisplayUnit(q);
    }

    const QString unitText = prettyUnitName(q.unitName());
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

    const QString number = ComplexMath::format(shown, merged);
    if (suffix.isEmpty())
        return number;
    if (shown.re.isZero() || shown.im.isZero())
        return number + suffix;
    return QLatin1Char('(') + number + QLatin1Char(')') + suffix;
}
