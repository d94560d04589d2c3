// Exact forms: multiples of pi, one half and quotients of square roots.

#include "numberformatting.h"

#include <cmath>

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

// The double-precision screens below rule a form out only when |x| (read as
// the double a, a few units in the last place off) is more than this,
// relative, away from every value the form stands for; anything closer goes
// to the exact test. The exact tests accept within 1e-30, so the screens
// never turn away a form the exact test would accept.
constexpr double ScreenMargin = 1e-9;

// |a - c| is within the screen margin of c > 0.
bool nearInDouble(double a, double c)
{
    return std::fabs(a - c) <= ScreenMargin * c;
}

// a might be n·pi/d with d one of the allowed denominators (all divide 24)
// and |n·pi/d| <= 2 pi.
bool mayBePiMultiple(double a)
{
    constexpr double Pi = 3.14159265358979323846;
    if (a > 2 * Pi * (1 + ScreenMargin))
        return false;
    const double twentyFourths = a * 24 / Pi;
    const double nearest = std::nearbyint(twentyFourths);
    return nearest >= 1 && std::fabs(twentyFourths - nearest) <= ScreenMargin * nearest;
}

// a might be one of the square-root quotients.
bool mayBeSquareRootForm(double a)
{
    static constexpr double Forms[] = {
        0.70710678118654752440, // sqrt(2) / 2
        0.86602540378443864676, // sqrt(3) / 2
        0.57735026918962576451, // sqrt(3) / 3
        1.15470053837925152902, // 2 sqrt(3) / 3
        1.41421356237309504880, // sqrt(2)
        1.73205080756887729353, // sqrt(3)
    };
    for (double c : Forms) {
        if (nearInDouble(a, c))
            return true;
    }
    return false;
}

// The screen verdicts for one value, from one reading of |x| as a double;
// all true when that reading fails, so the exact tests decide.
struct Screens
{
    bool piMultiple = true;
    bool half = true;
    bool squareRoot = true;

    explicit Screens(const RealNumber &x)
    {
        double a = 0;
        if (!magnitudeAsDouble(x, &a))
            return;
        piMultiple = mayBePiMultiple(a);
        half = nearInDouble(a, 0.5);
        squareRoot = mayBeSquareRootForm(a);
    }
};

// The exact test of the pi-multiple form, without the screen.
QString exactPiMultiple(const RealNumber &x)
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
    if (!NumberFormatting::approximatelyEqual(x, pi * RealNumber(n) / RealNumber(d)))
        return QString();

    QString text;
    if (n == 1)
        text = QStringLiteral("pi");
    else if (n == -1)
        text = QStringLiteral("-pi");
    else
        text = QString::number(n) + QStringLiteral(" ") + QChar(Glyph::middleDot) + QStringLiteral(" pi");
    return d == 1 ? text : NumberFormatting::fractionText(text, d);
}

// The exact test of the one-half form, without the screen.
QString exactPlusMinusHalf(const RealNumber &x)
{
    if (x.isNan())
        return QString();
    static const RealNumber half("0.5");
    if (!NumberFormatting::approximatelyEqual(RealMath::abs(x), half))
        return QString();
    return x.isNegative() ? QStringLiteral("-1 / 2") : QStringLiteral("1 / 2");
}

// The exact test of the square-root forms, without the screen.
QString exactSquareRoots(const RealNumber &x)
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
        if (NumberFormatting::approximatelyEqual(y, c.value)) {
            const QString text = QLatin1String(c.text);
            return x.isNegative() ? QLatin1Char('-') + text : text;
        }
    }
    return QString();
}

// x's form through its screen: the exact test runs only when the screen lets
// x through.
QString screened(const RealNumber &x, bool Screens::*form, QString (*exactTest)(const RealNumber &))
{
    return Screens(x).*form ? exactTest(x) : QString();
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
    return screened(x, &Screens::piMultiple, exactPiMultiple);
}

QString exactFormPlusMinusHalf(const RealNumber &x)
{
    return screened(x, &Screens::half, exactPlusMinusHalf);
}

QString exactFormSquareRoots(const RealNumber &x)
{
    return screened(x, &Screens::squareRoot, exactSquareRoots);
}

QString exactFormOfValue(const Quantity &value, const RealNumber &x)
{
    if (!value.isDimensionless() || !value.unitName().isEmpty())
        return QString();
    // One reading of x as a double screens all three forms.
    const Screens screens(x);
    QString text;
    if (screens.piMultiple)
        text = exactPiMultiple(x);
    if (text.isEmpty() && screens.half)
        text = exactPlusMinusHalf(x);
    if (text.isEmpty() && screens.squareRoot)
        text = exactSquareRoots(x);
    return text;
}

QString exactForm(const Quantity &value)
{
    if (value.isNan() || value.isArray())
        return QString();
    const ComplexNumber x = value.numericValue() / value.unit();
    if (!x.isRealAsShown() || x.isNan())
        return QString();
    return exactFormOfValue(value, x.re);
}

} // namespace NumberFormatting
