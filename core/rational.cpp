// Rational: exact fractions of 32-bit integers.
#include "rational.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QStringList>

#include "realmath.h"

namespace {

constexpr int64_t Int32Max = 2147483647;
constexpr int64_t Int32Min = -2147483647 - 1;
// Largest denominator the continued-fraction conversions accept (2^30 - 1).
constexpr int64_t DenominatorLimit = 1073741823;
// The conversions never need more steps than this: denominators grow at
// least like Fibonacci numbers and stop at 2^30.
constexpr int MaxSteps = 128;

bool fitsInt32(int64_t v)
{
    return v >= Int32Min && v <= Int32Max;
}

// Euclid's algorithm (Knuth, TAOCP vol. 2, §4.5.2) on magnitudes.
int64_t gcd64(int64_t a, int64_t b)
{
    if (a < 0)
        a = -a;
    if (b < 0)
        b = -b;
    while (b != 0) {
        const int64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

// The normal form of num/den computed in 64 bits; invalid when the
// denominator is 0 or the reduced fraction does not fit 32 bits.
Rational fromWide(int64_t num, int64_t den)
{
    Rational r;
    if (den == 0) {
        r.numerator = fitsInt32(num) ? int32_t(num) : 0;
        r.denominator = 0;
        r.valid = false;
        return r;
    }
    if (num == 0) {
        r.numerator = 0;
        r.denominator = 1;
        return r;
    }
    const int64_t g = gcd64(den, num);
    num /= g;
    den /= g;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (!fitsInt32(num) || !fitsInt32(den)) {
        r.numerator = 0;
        r.denominator = 1;
        r.valid = false;
        return r;
    }
    r.numerator = int32_t(num);
    r.denominator = int32_t(den);
    return r;
}

Rational invalidRational()
{
    Rational r;
    r.valid = false;
    return r;
}

// The last two convergents p/q of a continued-fraction expansion, started as
// p-2 = 0, p-1 = 1, q-2 = 1, q-1 = 0.
struct Convergents
{
    int64_t pPrev2 = 0;
    int64_t pPrev = 1;
    int64_t qPrev2 = 1;
    int64_t qPrev = 0;

    void advance(int64_t p, int64_t q)
    {
        pPrev2 = pPrev;
        pPrev = p;
        qPrev2 = qPrev;
        qPrev = q;
    }
};

// |candidate - x| <= allowed, where allowed = tolerance * |x|. A bound that
// overflowed admits everything; one that underflowed (NaN, which the
// comparison would call larger than anything) admits only an exact match.
bool withinTolerance(const RealNumber &distance, const RealNumber &allowed)
{
    if (distance.isZero())
        return true;
    if (allowed.isNan())
        return allowed.error() == NumberErrorOverflow;
    return distance <= allowed;
}

// One step of the expansion of v >= 0 in RealNumber arithmetic: the partial
// quotient a = floor(v) and the rest f = v - a, where a rest within `snap`
// of 1 is a carry into a (so that 2.9999...9 counts as 3 with rest 0).
void splitPartialQuotient(const RealNumber &v, const RealNumber &snap, RealNumber &a,
                          RealNumber &f)
{
    const RealNumber one(1);
    a = RealMath::floor(v);
    f = v - a;
    if (RealMath::abs(one - f) < snap) {
        a += one;
        f = RealNumber(0);
    }
}

// |x| to the nearest double within a few units in the last place, read from
// its leading 17 digits; false for NaN and for exponents beyond ±300.
bool magnitudeAsDouble(const RealNumber &x, double *out)
{
    if (x.isNan())
        return false;
    if (x.isZero()) {
        *out = 0;
        return true;
    }
    const int32_t exponent = dfloat_exponent(x.number());
    if (exponent < -300 || exponent > 300)
        return false;
    // The digits as an integer mantissa: no decimal point, so no locale.
    char text[48];
    const int32_t count = dfloat_get_digits(text, 17, x.number());
    std::snprintf(text + count, sizeof text - size_t(count), "e%d", int(exponent - (count - 1)));
    *out = std::strtod(text, nullptr);
    return true;
}

// False only when no fraction p/q with q <= maxDenominator lies within
// tolerance * |x| of x. Judged in double precision, with a margin of 10^-13
// relative that covers the rounding of |x| and of the products many times;
// a true answer only means the exact search has to decide. Screens only
// denominators up to 4096 and magnitudes below 2^31 (the exact search refuses
// larger ones at its first step).
bool mayLieNearFraction(const RealNumber &x, int32_t maxDenominator, const RealNumber &tolerance)
{
    constexpr int32_t ScreenedDenominators = 4096;
    double a = 0;
    double t = 0;
    if (maxDenominator > ScreenedDenominators || !magnitudeAsDouble(x, &a)
        || !magnitudeAsDouble(tolerance, &t) || !(a > 0) || !(a < 2147483648.0))
        return true;
    const double relative = t * (1 + 1e-9) + 1e-13;
    // scaled stays below 2^43, so the nearest integer is a plain conversion.
    for (int32_t q = 1; q <= maxDenominator; ++q) {
        const double scaled = a * q;
        const double nearest = double(int64_t(scaled + 0.5));
        if (std::fabs(scaled - nearest) <= scaled * relative)
            return true;
    }
    return false;
}

} // namespace

Rational::Rational()
    : numerator(0)
    , denominator(1)
    , valid(true)
{
}

Rational::Rational(int32_t num, int32_t den)
    : numerator(num)
    , denominator(den)
    , valid(den != 0)
{
    normalize();
}

Rational::Rational(double x)
    : numerator(1)
    , denominator(1)
    , valid(true)
{
    if (x == 0.0) {
        numerator = 0;
        return;
    }
    const double magnitude = std::fabs(x);
    if (!std::isfinite(x) || magnitude > double(Int32Max) || 1.0 / magnitude > double(Int32Max)) {
        valid = false;
        return;
    }

    // Continued fraction of |x|; (p, q) is the current convergent and
    // (pPrev, qPrev) the one before it.
    int64_t pPrev2 = 0, pPrev = 1, qPrev = 0, q = 1;
    int64_t p = 0;
    double b = magnitude;
    for (int step = 0; step < MaxSteps; ++step) {
        const double whole = std::floor(b);
        const int64_t a = int64_t(whole);
        const int64_t next = a * pPrev + pPrev2;
        if (next > Int32Max) {
            // The next numerator no longer fits: keep the convergent we have.
            p = pPrev;
            q = qPrev;
            break;
        }
        p = next;
        if (b == whole)
            break;
        b = 1.0 / (b - whole);
        if (b >= double(DenominatorLimit + 1))
            break;
        const int64_t nextQ = int64_t(std::floor(b)) * q + qPrev;
        if (nextQ > DenominatorLimit)
            break;
        pPrev2 = pPrev;
        pPrev = p;
        qPrev = q;
        q = nextQ;
    }
    *this = fromWide(x < 0 ? -p : p, q);
}

Rational::Rational(const RealNumber &x)
    : numerator(1)
    , denominator(1)
    , valid(true)
{
    if (x.isNan()) {
        valid = false;
        return;
    }
    if (x.isZero()) {
        numerator = 0;
        return;
    }
    const RealNumber magnitude = RealMath::abs(x);
    const RealNumber limit{int32_t(Int32Max)};
    const RealNumber one(1);
    if (magnitude > limit || magnitude < one / limit) {
        valid = false;
        return;
    }
    if (x.isInteger()) {
        numerator = x.toInt();
        return;
    }

    const RealNumber tolerance("1e-18");
    const RealNumber denominatorLimit{int32_t(DenominatorLimit)};
    Convergents c;
    int64_t p = c.pPrev, q = c.qPrev;
    RealNumber v = magnitude;
    RealNumber a, f;
    for (int step = 0; step < MaxSteps; ++step) {
        splitPartialQuotient(v, tolerance, a, f);
        const int64_t n = a.toInt();
        const int64_t nextQ = n * c.qPrev + c.qPrev2;
        const int64_t nextP = n * c.pPrev + c.pPrev2;
        // A denominator past the limit, or a numerator that would leave 32
        // bits: the previous convergent is the best one that fits.
        if (nextQ > DenominatorLimit || nextP > Int32Max) {
            p = c.pPrev;
            q = c.qPrev;
            break;
        }
        p = nextP;
        q = nextQ;
        if (RealMath::abs(f) < tolerance)
            break;
        v = one / f;
        if (v > denominatorLimit)
            break;
        c.advance(p, q);
    }
    *this = fromWide(x.isNegative() ? -p : p, q);
}

Rational::Rational(const QString &text)
    : numerator(0)
    , denominator(1)
    , valid(true)
{
    if (text.isEmpty()) {
        valid = false;
        return;
    }
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() > 2) {
        valid = false;
        return;
    }
    bool ok = false;
    const int num = parts.at(0).toInt(&ok, 10);
    if (!ok) {
        valid = false;
        return;
    }
    int den = 1;
    if (parts.size() == 2) {
        den = parts.at(1).toInt(&ok, 10);
        if (!ok) {
            valid = false;
            return;
        }
    }
    *this = fromWide(num, den);
}

void Rational::normalize()
{
    if (denominator == 0) {
        valid = false;
        return;
    }
    if (numerator == 0) {
        denominator = 1;
        return;
    }
    int64_t num = numerator;
    int64_t den = denominator;
    const int64_t g = gcd64(den < 0 ? -den : den, (num < 0 ? -num : num) % (den < 0 ? -den : den));
    num /= g;
    den /= g;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (!fitsInt32(num) || !fitsInt32(den)) {
        // Only -2147483648 over a negative denominator gets here: its
        // negation has no 32-bit form.
        valid = false;
        return;
    }
    numerator = int32_t(num);
    denominator = int32_t(den);
}

int32_t Rational::gcd(int32_t a, int32_t b)
{
    int64_t x = a;
    int64_t y = b;
    while (y != 0) {
        const int64_t t = x % y;
        x = y;
        y = t;
    }
    return int32_t(x);
}

bool Rational::isZero() const
{
    return numerator == 0;
}

Rational Rational::operator+(const Rational &other) const
{
    if (!valid || !other.valid)
        return invalidRational();
    return fromWide(int64_t(numerator) * other.denominator + int64_t(other.numerator) * denominator,
                    int64_t(denominator) * other.denominator);
}

Rational Rational::operator-(const Rational &other) const
{
    if (!valid || !other.valid)
        return invalidRational();
    return fromWide(int64_t(numerator) * other.denominator - int64_t(other.numerator) * denominator,
                    int64_t(denominator) * other.denominator);
}

Rational Rational::operator*(const Rational &other) const
{
    if (!valid || !other.valid)
        return invalidRational();
    return fromWide(int64_t(numerator) * other.numerator,
                    int64_t(denominator) * other.denominator);
}

Rational &Rational::operator+=(const Rational &other)
{
    return *this = *this + other;
}

Rational &Rational::operator-=(const Rational &other)
{
    return *this = *this - other;
}

bool Rational::operator==(const Rational &other) const
{
    return int64_t(numerator) * other.denominator == int64_t(other.numerator) * denominator;
}

bool Rational::operator<(const Rational &other) const
{
    return int64_t(other.denominator) * numerator - int64_t(denominator) * other.numerator < 0;
}

bool Rational::operator>(const Rational &other) const
{
    return int64_t(other.denominator) * numerator - int64_t(denominator) * other.numerator > 0;
}

RealNumber Rational::toReal() const
{
    if (denominator == 0)
        return RealNumber::nan(NumberErrorZeroDivide);
    if (!valid)
        return RealNumber::nan(NumberErrorOverflow);
    return RealNumber(numerator) / RealNumber(denominator);
}

QString Rational::toString() const
{
    if (denominator == 1)
        return QString::number(numerator);
    return QStringLiteral("%1/%2").arg(numerator).arg(denominator);
}

bool Rational::approximate(const RealNumber &x, int32_t maxDenominator,
                           const RealNumber &tolerance, Rational *out)
{
    if (!out || maxDenominator <= 0 || x.isNan() || tolerance.isNan()
        || tolerance <= RealNumber(0))
        return false;
    if (x.isZero()) {
        *out = Rational(0, 1);
        return true;
    }
    // Most numbers are nowhere near a small fraction: a quick screen spares
    // them the expansion at full precision.
    if (!mayLieNearFraction(x, maxDenominator, tolerance))
        return false;

    const RealNumber one(1);
    const RealNumber snap("1e-18");
    const RealNumber largest{int32_t(Int32Max)};
    const RealNumber allowed = tolerance * RealMath::abs(x);
    Convergents c;
    RealNumber v = RealMath::abs(x);
    RealNumber a, f;
    for (int step = 0; step < MaxSteps; ++step) {
        splitPartialQuotient(v, snap, a, f);
        if (a.isNan() || a > largest)
            return false;
        const int64_t n = a.toInt();
        int64_t p = c.pPrev2, q = c.qPrev2;
        int64_t np = 0, nq = 0;
        if (n != 0
            && (__builtin_mul_overflow(n, c.pPrev, &np) || __builtin_add_overflow(np, c.pPrev2, &p)
                || __builtin_mul_overflow(n, c.qPrev, &nq)
                || __builtin_add_overflow(nq, c.qPrev2, &q)))
            return false;
        if (q > maxDenominator || p > Int32Max)
            return false;
        Rational candidate{int32_t(p), int32_t(q)};
        if (x.isNegative())
            candidate = Rational(-candidate.numerator, candidate.denominator);
        const RealNumber value = RealNumber(candidate.numerator) / RealNumber(candidate.denominator);
        if (withinTolerance(RealMath::abs(value - x), allowed)) {
            *out = candidate;
            return true;
        }
        if (RealMath::abs(f) < snap)
            return false;
        v = one / f;
        c.advance(p, q);
    }
    return false;
}
