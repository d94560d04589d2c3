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

// a·q lies within a·q·relative of an integer, judged in double precision.
// a·q stays below 2^43, so the nearest integer is a plain conversion.
bool liesNearMultiple(double a, int64_t q, double relative)
{
    const double scaled = a * double(q);
    const double nearest = double(int64_t(scaled + 0.5));
    return std::fabs(scaled - nearest) <= scaled * relative;
}

// The test of liesNearMultiple on the denominators of the convergents of a
// up to maxDenominator. The expansion runs exactly, on a as the binary
// fraction m / 2^k it is (Euclid's algorithm on 128-bit integers), so no
// rounding can skip a convergent. Legendre's theorem (Khinchin, "Continued
// Fractions", Theorem 19): a fraction p/q with |a - p/q| < 1 / (2 q^2) is a
// convergent of a; the caller makes sure every fraction the test could pass
// is that close. Needs 2^-60 <= a < 2^31.
bool convergentLiesNear(double a, int32_t maxDenominator, double relative)
{
    Q_ASSERT(a >= 0x1p-60 && a < 2147483648.0);
    int binaryExponent = 0;
    const double mantissa = std::frexp(a, &binaryExponent);
    // a = m / 2^k with m < 2^53 and 22 <= k <= 113.
    const int k = 53 - binaryExponent;
    unsigned __int128 numerator = static_cast<unsigned __int128>(std::ldexp(mantissa, 53));
    unsigned __int128 denominator = static_cast<unsigned __int128>(1) << k;
    int64_t qPrev2 = 1;
    int64_t qPrev = 0;
    while (denominator != 0) {
        const unsigned __int128 partial = numerator / denominator;
        const unsigned __int128 rest = numerator % denominator;
        // Denominators only grow, so the first one past the limit ends the search.
        if (qPrev != 0 && partial > static_cast<unsigned __int128>(maxDenominator))
            return false;
        const int64_t q = int64_t(partial) * qPrev + qPrev2;
        if (q > maxDenominator)
            return false;
        if (q > 0 && liesNearMultiple(a, q, relative))
            return true;
        qPrev2 = qPrev;
        qPrev = q;
        numerator = denominator;
        denominator = rest;
    }
    return false;
}

// The screen of approximate on x itself: |x| and the tolerance read as
// doubles. Numbers that cannot be read pass.
bool screenPasses(const RealNumber &x, int32_t maxDenominator, const RealNumber &tolerance)
{
    double a = 0;
    double t = 0;
    if (!magnitudeAsDouble(x, &a) || !magnitudeAsDouble(tolerance, &t))
        return true;
    return mayLieNearFraction(a, maxDenominator, t);
}

} // namespace

// Read from the leading 17 digits.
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
    const int32_t scale = exponent - (count - 1);
    // Powers of ten up to 10^22 are exact doubles: the mantissa (rounded
    // once to a double) times or over one of them is rounded once more.
    static constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (scale >= -22 && scale <= 22) {
        uint64_t mantissa = 0;
        for (int32_t i = 0; i < count; ++i)
            mantissa = mantissa * 10 + uint64_t(text[i] - '0');
        const double m = double(mantissa);
        *out = scale >= 0 ? m * ExactPowers[scale] : m / ExactPowers[-scale];
        return true;
    }
    std::snprintf(text + count, sizeof text - size_t(count), "e%d", int(scale));
    *out = std::strtod(text, nullptr);
    return true;
}

// Judged in double precision, with a margin of 10^-13 relative that covers
// the rounding of a and of the products many times. Screens only
// denominators up to 4096 and magnitudes below 2^31 (the exact search refuses
// larger ones at its first step).
bool mayLieNearFraction(double a, int32_t maxDenominator, double tolerance)
{
    constexpr int32_t ScreenedDenominators = 4096;
    if (maxDenominator > ScreenedDenominators || !(a > 0) || !(a < 2147483648.0) || !(tolerance >= 0))
        return true;
    const double relative = tolerance * (1 + 1e-9) + 1e-13;
    // With a tolerance this tight every fraction that could pass is a
    // convergent of a, so only those few denominators need the test below.
    const double widest = a * relative;
    if (a >= 0x1p-60 && 4.0 * widest * double(maxDenominator) * double(maxDenominator) < 1.0)
        return convergentLiesNear(a, maxDenominator, relative);
    for (int32_t q = 1; q <= maxDenominator; ++q) {
        if (liesNearMultiple(a, q, relative))
            return true;
    }
    return false;
}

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
    if (!screenPasses(x, maxDenominator, tolerance))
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
