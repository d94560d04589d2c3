// Exact forms: multiples of pi, one half and quotients of square roots.

#include "numberformatting.h"

#include "glyphs.h"
#include "quantity.h"
#include "rational.h"
#include "realmath.h"

namespace {

// Relative tolerance of the exact forms: far below anything a rounded decimal
// input could hit by accident, far above the engine's last digits.
const RealNumber &tolerance()
{
    static const RealNumber value("1e-30");
    return value;
}

bool allowedDenominator(int32_t d)
{
    switch (d) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 8:
    case 12:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace NumberFormatting {

bool approximatelyEqual(const RealNumber &a, const RealNumber &b)
{
    const RealNumber scale = RealMath::max(RealMath::max(RealNumber(1), RealMath::abs(a)),
                                           RealMath::abs(b));
    return RealMath::abs(a - b) <= tolerance() * scale;
}

QString fractionText(const QString &numerator, int denominator)
{
    return numerator + QStringLiteral(" / ") + QString::number(denominator);
}

QString exactFormPiMultiple(const RealNumber &x)
{
    const RealNumber pi = RealMath::pi();
    if (x.isNan() || RealMath::abs(x) > RealNumber(2) * pi)
        return QString();

    Rational fraction;
    if (!Rational::approximate(x / pi, 12, tolerance(), &fraction))
        return QString();
    const int32_t n = fraction.numerator;
    const int32_t d = fraction.denominator;
    if (n == 0 || n > 12 || n < -12 || !allowedDenominator(d))
        return QString();
    if (!approximatelyEqual(x, pi * RealNumber(n) / RealNumber(d)))
        return QString();

    QString text;
    if (n == 1)
        text = QStringLiteral("pi");
    else if (n == -1)
        text = QStringLiteral("-pi");
    else
        text = QString::number(n) + QStringLiteral(" ") + QChar(Glyph::middleDot) + QStringLiteral(" pi");
    return d == 1 ? text : fractionText(text, d);
}

QString exactFormPlusMinusHalf(const RealNumber &x)
{
    if (x.isNan())
        return QString();
    static const RealNumber half("0.5");
    if (!approximatelyEqual(RealMath::abs(x), half))
        return QString();
    return x.isNegative() ? QStringLiteral("-1 / 2") : QStringLiteral("1 / 2");
}

QString exactFormSquareRoots(const RealNumber &x)
{
    if (x.isNan())
        return QString();
    const RealNumber y = RealMath::abs(x);
    struct Candidate {
        RealNumber value;
        const char *text;
    };
    // The roots are worked out once; the values never change.
    static const RealNumber s2 = RealMath::sqrt(RealNumber(2));
    static const RealNumber s3 = RealMath::sqrt(RealNumber(3));
    static const Candidate candidates[] = {
        {s2 / RealNumber(2), "sqrt(2) / 2"},
        {s3 / RealNumber(2), "sqrt(3) / 2"},
        {s3 / RealNumber(3), "sqrt(3) / 3"},
        {RealNumber(2) * s3 / RealNumber(3), "2 sqrt(3) / 3"},
        {s2, "sqrt(2)"},
        {s3, "sqrt(3)"},
    };
    for (const Candidate &c : candidates) {
        if (approximatelyEqual(y, c.value)) {
            const QString text = QLatin1String(c.text);
            return x.isNegative() ? QLatin1Char('-') + text : text;
        }
    }
    return QString();
}

QString exactFormOfValue(const Quantity &value, const RealNumber &x)
{
    if (!value.isDimensionless() || !value.unitName().isEmpty())
        return QString();
    QString text = exactFormPiMultiple(x);
    if (text.isEmpty())
        text = exactFormPlusMinusHalf(x);
    if (text.isEmpty())
        text = exactFormSquareRoots(x);
    return text;
}

QString exactForm(const Quantity &value)
{
    if (value.isNan() || value.isArray())
        return QString();
    const ComplexNumber x = value.numericValue() / value.unit();
    if (!x.isNearReal() || x.isNan())
        return QString();
    return exactFormOfValue(value, x.re);
}

} // namespace NumberFormatting
