// Exact multiples of pi.

#include "numberformatting.h"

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
        text = QString::number(n) + QStringLiteral(" ") + QChar(u'\u00B7') + QStringLiteral(" pi");
    return d == 1 ? text : fractionText(text, d);
}

} // namespace NumberFormatting
