// ComplexMath: elementary functions, real-only wrappers, text forms, parser.

#include "complexmath.h"

#include <cstring>
#include <vector>

#include "numberformatting.h"
#include "realmath.h"
#include "realmath_distributions.h"
#include "realmath_ieee754.h"

namespace {

ComplexNumber real(const RealNumber &x)
{
    return ComplexNumber(x, RealNumber(0));
}

// The inverse trigonometric functions drop an imaginary part that is only
// rounding noise, so real arguments in the real domain give real results.
ComplexNumber snapToReal(ComplexNumber z)
{
    if (z.im.isNearZero())
        z.im = RealNumber(0);
    return z;
}

// -i, written (-0) + (-1)i in the formulas; the engine has no negative zero.
ComplexNumber minusI()
{
    return ComplexNumber(RealNumber(0), RealNumber(-1));
}

// f applied to the real parts when every argument is effectively real,
// otherwise NaN with the wrapper's code in both parts.
template <typename F, typename... Args>
ComplexNumber realOnly(NumberError code, F f, const Args &...z)
{
    if (!(z.isEffectivelyReal() && ...))
        return ComplexNumber::nan(code);
    return real(f(z.re...));
}

// The RealMath overloads of three and four arguments, picked by type.
using RealFunction3 = RealNumber (*)(const RealNumber &, const RealNumber &, const RealNumber &);
using RealFunction4 = RealNumber (*)(const RealNumber &, const RealNumber &, const RealNumber &,
                                     const RealNumber &);

// A real power is defined when the base is not negative or the exponent is
// an integer; zero bases keep their own rules in raise().
bool hasRealPower(const ComplexNumber &z, const RealNumber &exponent)
{
    return z.isEffectivelyReal() && !z.re.isZero()
        && (z.re.isPositive() || exponent.isInteger());
}

QString joinPolar(const QString &first, const QString &rest)
{
    // "m · rest": a blank, the middle dot, a blank.
    return first + QStringLiteral(" ") + QChar(u'\u00B7') + QStringLiteral(" ") + rest;
}

} // namespace

namespace ComplexMath {

// ---- constants and simple functions -----------------------------------------

ComplexNumber e()
{
    return real(RealMath::e());
}

ComplexNumber pi()
{
    return real(RealMath::pi());
}

ComplexNumber i()
{
    return ComplexNumber(RealNumber(0), RealNumber(1));
}

ComplexNumber abs(const ComplexNumber &z)
{
    return real(RealMath::sqrt(z.re * z.re + z.im * z.im));
}

ComplexNumber conj(const ComplexNumber &z)
{
    return ComplexNumber(z.re, -z.im);
}

ComplexNumber phase(const ComplexNumber &z)
{
    return real(RealMath::arctan2(z.re, z.im));
}

ComplexNumber deg2rad(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::deg2rad(z.re), RealMath::deg2rad(z.im));
}

ComplexNumber gon2rad(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::gon2rad(z.re), RealMath::gon2rad(z.im));
}

ComplexNumber rad2deg(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::rad2deg(z.re), RealMath::rad2deg(z.im));
}

ComplexNumber rad2gon(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::rad2gon(z.re), RealMath::rad2gon(z.im));
}

// ---- elementary functions ---------------------------------------------------

ComplexNumber exp(const ComplexNumber &z)
{
    const RealNumber m = RealMath::exp(z.re);
    return ComplexNumber(m * RealMath::cos(z.im), m * RealMath::sin(z.im));
}

ComplexNumber ln(const ComplexNumber &z)
{
    if (z.im.isZero()) {
        if (z.re.isZero())
            return ComplexNumber::nan(NumberErrorOutOfDomain);
        const RealNumber lnAbs = RealMath::ln(RealMath::abs(z.re));
        if (lnAbs.isNan())
            return ComplexNumber(lnAbs, lnAbs);
        return ComplexNumber(lnAbs, z.re.isPositive() ? RealNumber(0) : RealMath::pi());
    }
    const RealNumber r = abs(z).re;
    const RealNumber theta = RealMath::arccos(z.re / r);
    return ComplexNumber(RealMath::ln(r), z.im.isPositive() ? theta : -theta);
}

ComplexNumber lb(const ComplexNumber &z)
{
    return ln(z) / RealMath::ln(RealNumber(2));
}

ComplexNumber lg(const ComplexNumber &z)
{
    return ln(z) / RealMath::ln(RealNumber(10));
}

ComplexNumber log(const ComplexNumber &base, const ComplexNumber &z)
{
    return ln(z) / ln(base);
}

ComplexNumber sqrt(const ComplexNumber &z)
{
    const RealNumber m = RealMath::sqrt(z.re * z.re + z.im * z.im);
    const RealNumber two(2);
    const RealNumber imaginary = RealMath::sqrt((m - z.re) / two);
    const bool upper = z.im.isPositive() || z.im.isZero();
    return ComplexNumber(RealMath::sqrt((m + z.re) / two), upper ? imaginary : -imaginary);
}

ComplexNumber raise(const ComplexNumber &z, const ComplexNumber &w)
{
    if (z.re.isZero() && z.im.isZero() && w.re.isPositive())
        return ComplexNumber();
    // exp(w ln z) would turn 2^3 into 8.000...0003; a real power that exists
    // is computed as one (integer exponents exactly).
    if (w.isEffectivelyReal() && hasRealPower(z, w.re))
        return real(RealMath::raise(z.re, w.re));
    return exp(ln(z) * w);
}

ComplexNumber raise(const ComplexNumber &z, int32_t n)
{
    if (z.re.isZero() && z.im.isZero() && n > 0)
        return ComplexNumber();
    if (hasRealPower(z, RealNumber(n)))
        return real(RealMath::raise(z.re, n));
    return exp(ln(z) * RealNumber(n));
}

ComplexNumber sin(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::sin(z.re) * RealMath::cosh(z.im),
                         RealMath::cos(z.re) * RealMath::sinh(z.im));
}

ComplexNumber cos(const ComplexNumber &z)
{
    return ComplexNumber(RealMath::cos(z.re) * RealMath::cosh(z.im),
                         (-RealMath::sin(z.re)) * RealMath::sinh(z.im));
}

ComplexNumber tan(const ComplexNumber &z)
{
    return sin(z) / cos(z);
}

ComplexNumber cot(const ComplexNumber &z)
{
    return cos(z) / sin(z);
}

ComplexNumber sec(const ComplexNumber &z)
{
    return ComplexNumber(1) / cos(z);
}

ComplexNumber csc(const ComplexNumber &z)
{
    return ComplexNumber(1) / sin(z);
}

ComplexNumber sinh(const ComplexNumber &z)
{
    return (exp(z) - exp(-z)) / RealNumber(2);
}

ComplexNumber cosh(const ComplexNumber &z)
{
    return (exp(z) + exp(-z)) / RealNumber(2);
}

ComplexNumber tanh(const ComplexNumber &z)
{
    if (z.im.isZero())
        return real(RealMath::tanh(z.re));
    const RealNumber two(2);
    const ComplexNumber ez = exp(z), emz = exp(-z);
    return ((ez - emz) / two) / ((ez + emz) / two);
}

ComplexNumber arcsin(const ComplexNumber &z)
{
    const ComplexNumber one(1);
    return snapToReal(minusI() * ln(i() * z + sqrt(one - z * z)));
}

ComplexNumber arccos(const ComplexNumber &z)
{
    const ComplexNumber one(1);
    return snapToReal(minusI() * ln(z + sqrt(z * z - one)));
}

ComplexNumber arctan(const ComplexNumber &z)
{
    const ComplexNumber one(1);
    const ComplexNumber iz = i() * z;
    return snapToReal((i() * (ln(one - iz) - ln(one + iz))) / RealNumber(2));
}

ComplexNumber arsinh(const ComplexNumber &z)
{
    return ln(z + sqrt(z * z + ComplexNumber(1)));
}

ComplexNumber arcosh(const ComplexNumber &z)
{
    const ComplexNumber one(1);
    return ln(z + sqrt(z + one) * sqrt(z - one));
}

ComplexNumber artanh(const ComplexNumber &z)
{
    static const ComplexNumber half("0.5");
    const ComplexNumber one(1);
    return half * ln(one + z) - half * ln(one - z);
}

// ---- real-only wrappers -----------------------------------------------------

ComplexNumber cbrt(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::cbrt, x);
}

ComplexNumber floor(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::floor, x);
}

ComplexNumber frac(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::frac, x);
}

ComplexNumber integer(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::integer, x);
}

ComplexNumber sgn(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::sgn, x);
}

ComplexNumber erf(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::erf, x);
}

ComplexNumber erfc(const ComplexNumber &x)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::erfc, x);
}

ComplexNumber arctan2(const ComplexNumber &x, const ComplexNumber &y)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::arctan2, x, y);
}

ComplexNumber gcd(const ComplexNumber &a, const ComplexNumber &b)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::gcd, a, b);
}

ComplexNumber lcm(const ComplexNumber &a, const ComplexNumber &b)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::lcm, a, b);
}

ComplexNumber idiv(const ComplexNumber &a, const ComplexNumber &b)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::idiv, a, b);
}

ComplexNumber nCr(const ComplexNumber &n, const ComplexNumber &r)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::nCr, n, r);
}

ComplexNumber nPr(const ComplexNumber &n, const ComplexNumber &r)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::nPr, n, r);
}

ComplexNumber binomialMean(const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialMean, n, p);
}

ComplexNumber binomialVariance(const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialVariance, n, p);
}

ComplexNumber binomialPmf(const ComplexNumber &k, const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialPmf, k, n, p);
}

ComplexNumber binomialCdf(const ComplexNumber &k, const ComplexNumber &n, const ComplexNumber &p)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::binomialCdf, k, n, p);
}

ComplexNumber hypergeometricMean(const ComplexNumber &N, const ComplexNumber &K,
                                 const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricMean, N, K, n);
}

ComplexNumber hypergeometricVariance(const ComplexNumber &N, const ComplexNumber &K,
                                     const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricVariance, N, K, n);
}

ComplexNumber hypergeometricPmf(const ComplexNumber &k, const ComplexNumber &N,
                                const ComplexNumber &K, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricPmf, k, N, K, n);
}

ComplexNumber hypergeometricCdf(const ComplexNumber &k, const ComplexNumber &N,
                                const ComplexNumber &K, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::hypergeometricCdf, k, N, K, n);
}

ComplexNumber poissonMean(const ComplexNumber &lambda)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::poissonMean, lambda);
}

ComplexNumber poissonPmf(const ComplexNumber &k, const ComplexNumber &lambda)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::poissonPmf, k, lambda);
}

ComplexNumber poissonCdf(const ComplexNumber &k, const ComplexNumber &lambda)
{
    return realOnly(NumberErrorOutOfDomain, RealMath::poissonCdf, k, lambda);
}

ComplexNumber decodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction3(RealMath::decodeIeee754), x, exponentBits,
                    significandBits);
}

ComplexNumber decodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits, const ComplexNumber &bias)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction4(RealMath::decodeIeee754), x, exponentBits,
                    significandBits, bias);
}

ComplexNumber encodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction3(RealMath::encodeIeee754), x, exponentBits,
                    significandBits);
}

ComplexNumber encodeIeee754(const ComplexNumber &x, const ComplexNumber &exponentBits,
                            const ComplexNumber &significandBits, const ComplexNumber &bias)
{
    return realOnly(NumberErrorOutOfDomain, RealFunction4(RealMath::encodeIeee754), x, exponentBits,
                    significandBits, bias);
}

ComplexNumber ashr(const ComplexNumber &x, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfLogicRange, RealMath::ashr, x, n);
}

ComplexNumber mask(const ComplexNumber &x, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfLogicRange, RealMath::mask, x, n);
}

ComplexNumber sgnext(const ComplexNumber &x, const ComplexNumber &n)
{
    return realOnly(NumberErrorOutOfLogicRange, RealMath::sgnext, x, n);
}

ComplexNumber factorial(const ComplexNumber &x, const ComplexNumber &base)
{
    return realOnly(NumberErrorUndefined, RealMath::factorial, x, base);
}

ComplexNumber gamma(const ComplexNumber &x)
{
    return realOnly(NumberErrorUndefined, RealMath::gamma, x);
}

ComplexNumber lnGamma(const ComplexNumber &x)
{
    return realOnly(NumberErrorUndefined, RealMath::lnGamma, x);
}

// ---- text -------------------------------------------------------------------

QString format(const ComplexNumber &z, const ComplexNumber::Format &format)
{
    const RealNumber::Format &realFormat = format;
    if (z.isNan())
        return QStringLiteral("NaN");
    if (z.im.isNearZero())
        return RealMath::format(z.re, realFormat);

    const QChar unit = ComplexNumber::imaginaryUnit();
    switch (format.form) {
    case ComplexNumber::Format::FormExponential:
    case ComplexNumber::Format::FormTrigonometric:
    case ComplexNumber::Format::FormCis:
    case ComplexNumber::Format::FormPhasor: {
        const QString m = RealMath::format(abs(z).re, realFormat);
        const RealNumber phi = RealMath::arctan2(z.re, z.im);
        if (format.form == ComplexNumber::Format::FormExponential) {
            // The exponent is always in radians, whatever the angle unit.
            QString p;
            if (ComplexNumber::angleUnit() == 'r')
                p = NumberFormatting::exactFormPiMultiple(phi);
            if (p.isEmpty())
                p = RealMath::format(phi, realFormat);
            return joinPolar(m, QStringLiteral("exp(") + joinPolar(unit, p) + QLatin1Char(')'));
        }
        QString a = formatAngle(phi, format);
        if (format.form == ComplexNumber::Format::FormTrigonometric)
            return joinPolar(m, QStringLiteral("(cos(%1) + %2)")
                                    .arg(a, joinPolar(unit, QStringLiteral("sin(%1)").arg(a))));
        if (format.form == ComplexNumber::Format::FormCis)
            return joinPolar(m, QStringLiteral("cis(%1)").arg(a));
        if (a.contains(QLatin1Char('/')) || a.contains(QChar(u'\u00B7')))
            a = QLatin1Char('(') + a + QLatin1Char(')');
        return m + QStringLiteral(" ") + QChar(u'\u2220') + QStringLiteral(" ") + a;
    }
    default: {
        const QString r = z.re.isZero() ? QString() : RealMath::format(z.re, realFormat);
        QString s, t;
        if (z.im.isPositive()) {
            s = z.re.isZero() ? QString() : QStringLiteral("+");
            t = RealMath::format(z.im, realFormat);
        } else {
            s = QStringLiteral("-");
            t = RealMath::format(-z.im, realFormat);
        }
        return r + s + t + unit;
    }
    }
}

QString formatAngle(const RealNumber &angle, const ComplexNumber::Format &format)
{
    const RealNumber::Format &realFormat = format;
    switch (ComplexNumber::angleUnit()) {
    case 'r': {
        const QString exact = NumberFormatting::exactFormPiMultiple(angle);
        return exact.isEmpty() ? RealMath::format(angle, realFormat) : exact;
    }
    case 'd':
        return RealMath::format(RealMath::rad2deg(angle), realFormat);
    case 'g':
        return RealMath::format(RealMath::rad2gon(angle), realFormat);
    case 't':
    case 'v':
        return RealMath::format(angle / (RealNumber(2) * RealMath::pi()), realFormat);
    default:
        return RealMath::format(angle, realFormat);
    }
}

} // namespace ComplexMath

// ---- parser -----------------------------------------------------------------

void parseComplex(ComplexTextCursor &cursor, ComplexNumber &out)
{
    ComplexNumber term;
    parseComplexTerm(cursor, term);
    if (!cursor || *cursor == '\0') {
        out = term;
        return;
    }
    ComplexNumber rest;
    parseComplexRest(cursor, rest);
    out = term + rest;
}

void parseComplexTerm(ComplexTextCursor &cursor, ComplexNumber &out)
{
    if (!cursor || *cursor == '\0' || std::strncmp(cursor, "NaN", 3) == 0) {
        out = ComplexNumber::nan(NoNumberError);
        return;
    }
    const char first = *cursor;
    if (first == 'i' || first == 'j') {
        const char *end = cursor + 1;
        const RealNumber x = RealNumber::parse(cursor + 1, &end);
        cursor = end;
        out = ComplexNumber(RealNumber(0), x);
        return;
    }
    const bool digit = first >= '0' && first <= '9';
    if (!digit && first != '+' && first != '-' && first != '.') {
        out = ComplexNumber::nan(NoNumberError);
        return;
    }
    const char *end = cursor;
    const RealNumber x = RealNumber::parse(cursor, &end);
    cursor = end;
    if (cursor && (*cursor == 'i' || *cursor == 'j')) {
        ++cursor;
        out = ComplexNumber(RealNumber(0), x);
    } else {
        out = ComplexNumber(x, RealNumber(0));
    }
}

void parseComplexRest(ComplexTextCursor &cursor, ComplexNumber &out)
{
    // The rest is t1 + (t2 + (... + (tn + 0))), each t negated after "-".
    // The terms are collected first and summed from the right, which gives the
    // same sum as reading them recursively, without letting a long text of
    // many terms (a damaged file, say) run deep into the stack.
    std::vector<ComplexNumber> terms;
    while (cursor && (*cursor == '+' || *cursor == '-')) {
        const bool negative = *cursor == '-';
        ++cursor;
        ComplexNumber term;
        parseComplexTerm(cursor, term);
        terms.push_back(negative ? -term : term);
    }
    out = ComplexNumber();
    for (auto it = terms.rbegin(); it != terms.rend(); ++it)
        out = *it + out;
}
