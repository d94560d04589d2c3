// ComplexNumber: value type, operators, formats and the JSON form.

#include "complexnumber.h"

#include <algorithm>
#include <utility>

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "complexmath.h"
#include "dfloat.h"
#include "realmath.h"

namespace {

// Both operands effectively real (no NaN part, imaginary part near zero).
bool bothEffectivelyReal(const ComplexNumber &z, const ComplexNumber &w)
{
    return z.isEffectivelyReal() && w.isEffectivelyReal();
}

// The three-way comparison behind the comparison operators: 0 as soon as one
// imaginary part is not exactly zero, else the tolerant compare of the real
// parts (-2 for a NaN real part).
int compareValues(const ComplexNumber &z, const ComplexNumber &w)
{
    if (!z.im.isZero() || !w.im.isZero())
        return 0;
    return RealMath::compare(z.re, w.re);
}

// Significant digits that number text keeps when it is read back.
constexpr int32_t StoredDigits = 78;

// One part of the stored text: scientific notation with StoredDigits
// significant digits. The value is rounded to those digits here, half to
// even, so the digit output has nothing left to round and the text does not
// depend on the user's output rounding mode.
QString storedText(const RealNumber &x, const EngineContext &engine)
{
    RealNumber rounded = x;
    if (!rounded.isNan() && !rounded.isZero())
        dfloat_round(rounded.number(), rounded.number(), StoredDigits, DFLOAT_ROUND_HALF_EVEN);
    // dfloat_round of a finite value cannot fail at this digit count, but any
    // pending code must not leak into the next operation.
    dfloat_get_error();
    RealNumber::Format format = RealNumber::Format::Scientific()
        + RealNumber::Format::Precision(StoredDigits - 1);
    format.trim = true;
    return RealMath::format(rounded, format, engine);
}

// An all-unset format with the given complex form.
ComplexNumber::Format withForm(int32_t form)
{
    ComplexNumber::Format f;
    f.form = form;
    return f;
}

// Applies a compound bitwise operator of RealNumber to the real part of z, or
// turns z into NaN with NumberErrorOutOfLogicRange unless both imaginary parts
// are exactly zero.
template <typename Op>
ComplexNumber &bitwiseInPlace(ComplexNumber &z, const ComplexNumber &w, Op op)
{
    if (z.im.isZero() && w.im.isZero())
        op(z.re, w.re);
    else
        z = ComplexNumber::nan(NumberErrorOutOfLogicRange);
    return z;
}

// x·10^e: x's digits unchanged, only its exponent moved, so the step is
// exact in decimal. NaN with the overflow or underflow code when the exponent
// leaves the number range; NaN and zero come back as they are.
RealNumber timesPowerOfTen(const RealNumber &x, int64_t e)
{
    if (x.isNan() || x.isZero() || e == 0)
        return x;
    const int64_t exponent = int64_t(dfloat_exponent(x.number())) + e;
    if (exponent > dfloat_max_exponent())
        return RealNumber::nan(NumberErrorOverflow);
    if (exponent < dfloat_min_exponent())
        return RealNumber::nan(NumberErrorUnderflow);
    RealNumber result(x);
    dfloat_set_exponent(result.number(), int32_t(exponent));
    return result;
}

// x·x, or exact zero when the square falls below the number range. Used on
// the parts of a divisor whose larger part lies in [1, 10): next to that
// part's square, at least 1, a square below the range cannot change a digit
// of the sum.
RealNumber squareOrZero(const RealNumber &x)
{
    const RealNumber square = x * x;
    return square.error() == NumberErrorUnderflow ? RealNumber(0) : square;
}

// z / w for a divisor with a non-zero imaginary part, by the textbook
// formula ((ac + bd) + (bc - ad)i) / (c² + d²) on the divisor scaled by a
// power of the radix so that its larger part lies in [1, 10) (the scaling of
// D. M. Priest, "Efficient scaling for complex division", ACM Trans. Math.
// Softw. 30(4), 2004, with ten for two). With w = 10^k·w', the numerators are
// formed with w' and scaled back by 10^-k before they are divided by |w'|².
// Every scaling is exact, so each step keeps the digits of the unscaled
// formula, while no square leaves the number range however huge or tiny
// the divisor, and the products stay within ten times the dividend.
ComplexNumber scaledQuotient(const ComplexNumber &z, const ComplexNumber &w)
{
    Q_ASSERT(!w.im.isZero());
    int64_t k = dfloat_exponent(w.im.number());
    if (!w.re.isZero())
        k = std::max(k, int64_t(dfloat_exponent(w.re.number())));
    const RealNumber c = timesPowerOfTen(w.re, -k);
    const RealNumber d = timesPowerOfTen(w.im, -k);
    const RealNumber &a = z.re, &b = z.im;
    const RealNumber n = squareOrZero(c) + squareOrZero(d);
    return ComplexNumber(timesPowerOfTen((a * c) + (b * d), -k) / n,
                         timesPowerOfTen((b * c) - (a * d), -k) / n);
}

} // namespace

// ---- formats ----------------------------------------------------------------

ComplexNumber::Format::Format()
    : form(FormUnset)
{
}

ComplexNumber::Format::Format(const RealNumber::Format &f)
    : RealNumber::Format(f)
    , form(FormUnset)
{
}

ComplexNumber::Format ComplexNumber::Format::operator+(const Format &other) const
{
    Format result(RealNumber::Format::operator+(other));
    result.form = form != FormUnset ? form : other.form;
    return result;
}

ComplexNumber::Format ComplexNumber::Format::Cartesian()
{
    return withForm(FormCartesian);
}

ComplexNumber::Format ComplexNumber::Format::Exponential()
{
    return withForm(FormExponential);
}

ComplexNumber::Format ComplexNumber::Format::Trigonometric()
{
    return withForm(FormTrigonometric);
}

ComplexNumber::Format ComplexNumber::Format::Cis()
{
    return withForm(FormCis);
}

ComplexNumber::Format ComplexNumber::Format::Phasor()
{
    return withForm(FormPhasor);
}

// ---- construction -------------------------------------------------------------

ComplexNumber::ComplexNumber()
    : re(0)
    , im(0)
{
}

ComplexNumber::ComplexNumber(const RealNumber &real, const RealNumber &imaginary)
    : re(real)
    , im(imaginary)
{
}

ComplexNumber::ComplexNumber(RealNumber &&real, RealNumber &&imaginary) noexcept
    : re(std::move(real))
    , im(std::move(imaginary))
{
}

ComplexNumber::ComplexNumber(const RealNumber &real)
    : re(real)
    , im(0)
{
}

ComplexNumber::ComplexNumber(int32_t n)
    : re(n)
    , im(0)
{
}

ComplexNumber::ComplexNumber(const char *text)
    : re()
    , im()
{
    ComplexTextCursor cursor = text;
    parseComplex(cursor, *this);
}

ComplexNumber ComplexNumber::fromLiteral(QStringView text)
{
    // The Latin-1 text on the stack; anything longer or outside Latin-1 takes
    // the general conversion.
    char buffer[128];
    const qsizetype length = text.size();
    bool latin1 = length < qsizetype(sizeof buffer);
    for (qsizetype k = 0; latin1 && k < length; ++k) {
        const char16_t u = text.at(k).unicode();
        latin1 = u != 0 && u < 0x100;
        buffer[k] = char(u);
    }
    if (!latin1)
        return ComplexNumber(text.toLatin1().constData());
    buffer[length] = '\0';
    // Up to nine decimal digits: the integer, whose digits are those its
    // text reads as.
    if (length > 0 && length <= 9
        && std::all_of(buffer, buffer + length, [](char c) { return c >= '0' && c <= '9'; })) {
        int32_t n = 0;
        for (qsizetype k = 0; k < length; ++k)
            n = 10 * n + (buffer[k] - '0');
        return ComplexNumber(n);
    }
    // A real literal that is one number to its end is the real part alone;
    // any other text (an imaginary part, a sum of terms, NaN) goes through
    // the complex parser.
    const char first = buffer[0];
    if ((first >= '0' && first <= '9') || first == '.') {
        const char *end = buffer;
        RealNumber x = RealNumber::parse(buffer, &end);
        if (end && *end == '\0') {
            ComplexNumber z;
            z.re = std::move(x);
            return z;
        }
    }
    return ComplexNumber(static_cast<const char *>(buffer));
}

ComplexNumber::ComplexNumber(const QJsonObject &json)
    : ComplexNumber(fromJson(json))
{
}

ComplexNumber ComplexNumber::nan(NumberError code)
{
    return ComplexNumber(RealNumber::nan(code), RealNumber::nan(code));
}

// ---- predicates -----------------------------------------------------------------

bool ComplexNumber::isNan() const
{
    return re.isNan() || im.isNan();
}

bool ComplexNumber::isZero() const
{
    return re.isZero() && im.isZero();
}

bool ComplexNumber::isReal() const
{
    return im.isZero();
}

bool ComplexNumber::isNearReal() const
{
    return im.isNearZero();
}

bool ComplexNumber::isRealAsShown() const
{
    if (im.isZero())
        return true;
    if (re.isNan() || re.isZero() || !im.isNearZero())
        return false;
    return int64_t(dfloat_exponent(im.number())) - dfloat_exponent(re.number()) < RealNumber::NearZeroExponent;
}

bool ComplexNumber::isInteger() const
{
    return re.isInteger() && im.isZero();
}

bool ComplexNumber::isPositive() const
{
    return re.isPositive() && im.isZero();
}

bool ComplexNumber::isNegative() const
{
    return re.isNegative() && im.isZero();
}

bool ComplexNumber::isEffectivelyReal() const
{
    return !re.isNan() && !im.isNan() && im.isNearZero();
}

NumberError ComplexNumber::error() const
{
    return re.error();
}

int32_t ComplexNumber::toInt() const
{
    return im.isNearZero() ? re.toInt() : 0;
}

// ---- JSON -----------------------------------------------------------------------

void ComplexNumber::toJson(QJsonObject &json, const EngineContext &engine) const
{
    // Scientific notation keeps every digit of tiny and huge values alike;
    // fixed notation would turn values below its last decimal into 0. A
    // non-zero imaginary part is written however small it is, so a stored
    // value reads back as it was.
    QString text;
    if (isNan()) {
        text = QStringLiteral("NaN");
    } else {
        if (!re.isZero() || im.isZero())
            text = storedText(re, engine);
        if (!im.isZero()) {
            if (im.isNegative())
                text += QLatin1Char('-') + storedText(-im, engine);
            else
                text += (re.isZero() ? QString() : QStringLiteral("+")) + storedText(im, engine);
            text += QLatin1Char(engine.imaginaryUnit);
        }
    }
    json[QStringLiteral("value")] = text;
}

ComplexNumber ComplexNumber::fromJson(const QJsonObject &json)
{
    ComplexNumber result;
    const auto it = json.constFind(QStringLiteral("value"));
    if (it == json.constEnd())
        return result;
    QString text = it.value().toString();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    const QByteArray latin1 = text.toLatin1();
    ComplexTextCursor cursor = latin1.constData();
    ComplexNumber parsed;
    parseComplex(cursor, parsed);
    result.re = parsed.re;
    result.im = parsed.im;
    return result;
}

// ---- operators ------------------------------------------------------------------

ComplexNumber ComplexNumber::operator-() const
{
    return ComplexNumber(-re, -im);
}

ComplexNumber ComplexNumber::operator~() const
{
    if (!isEffectivelyReal())
        return nan(NumberErrorOutOfLogicRange);
    return ComplexNumber(~re, RealNumber(0));
}

ComplexNumber &ComplexNumber::operator+=(const ComplexNumber &w)
{
    return *this = *this + w;
}

ComplexNumber &ComplexNumber::operator-=(const ComplexNumber &w)
{
    return *this = *this - w;
}

ComplexNumber &ComplexNumber::operator*=(const ComplexNumber &w)
{
    return *this = *this * w;
}

ComplexNumber &ComplexNumber::operator/=(const ComplexNumber &w)
{
    return *this = *this / w;
}

ComplexNumber &ComplexNumber::operator&=(const ComplexNumber &w)
{
    return bitwiseInPlace(*this, w, [](RealNumber &a, const RealNumber &b) { a &= b; });
}

ComplexNumber &ComplexNumber::operator|=(const ComplexNumber &w)
{
    return bitwiseInPlace(*this, w, [](RealNumber &a, const RealNumber &b) { a |= b; });
}

ComplexNumber &ComplexNumber::operator^=(const ComplexNumber &w)
{
    return bitwiseInPlace(*this, w, [](RealNumber &a, const RealNumber &b) { a ^= b; });
}

// Sum and difference part by part. Two exactly-zero imaginary parts give
// the exact zero that 0 + 0 and 0 - 0 give, without the library call.
ComplexNumber operator+(const ComplexNumber &z, const ComplexNumber &w)
{
    if (z.im.isZero() && w.im.isZero())
        return ComplexNumber(z.re + w.re, RealNumber(0));
    return ComplexNumber(z.re + w.re, z.im + w.im);
}

ComplexNumber operator-(const ComplexNumber &z, const ComplexNumber &w)
{
    if (z.im.isZero() && w.im.isZero())
        return ComplexNumber(z.re - w.re, RealNumber(0));
    return ComplexNumber(z.re - w.re, z.im - w.im);
}

// (a + bi)(c + di) = (ac - bd) + (bc + ad)i. For two real operands (b = d
// = 0, a and c numbers) every product with b or d is an exact 0, so a
// product ac that is a number is the real part as it stands (ac - 0 = ac)
// and the imaginary part is 0; a NaN product takes the full formula, which
// decides its code.
ComplexNumber operator*(const ComplexNumber &z, const ComplexNumber &w)
{
    if (z.im.isZero() && w.im.isZero() && !z.re.isNan() && !w.re.isNan()) {
        RealNumber product = z.re * w.re;
        if (!product.isNan())
            return ComplexNumber(std::move(product), RealNumber(0));
    }
    return ComplexNumber((z.re * w.re) - (z.im * w.im), (z.im * w.re) + (z.re * w.im));
}

ComplexNumber operator/(const ComplexNumber &z, const ComplexNumber &w)
{
    if (w.re.isZero() && w.im.isZero())
        return ComplexNumber::nan(NumberErrorZeroDivide);
    // A real divisor divides part by part, with no square that could leave
    // the range.
    if (w.im.isZero())
        return z / w.re;
    return scaledQuotient(z, w);
}

ComplexNumber operator*(const ComplexNumber &z, const RealNumber &r)
{
    return ComplexNumber(z.re * r, z.im * r);
}

ComplexNumber operator/(const ComplexNumber &z, const RealNumber &r)
{
    if (r.isZero())
        return ComplexNumber::nan(NumberErrorZeroDivide);
    return ComplexNumber(z.re / r, z.im / r);
}

ComplexNumber operator%(const ComplexNumber &z, const ComplexNumber &w)
{
    if (!bothEffectivelyReal(z, w))
        return ComplexNumber::nan(NumberErrorOutOfDomain);
    return ComplexNumber(z.re % w.re, RealNumber(0));
}

ComplexNumber operator<<(const ComplexNumber &z, const ComplexNumber &w)
{
    if (!bothEffectivelyReal(z, w))
        return ComplexNumber::nan(NumberErrorOutOfLogicRange);
    return ComplexNumber(z.re << w.re, RealNumber(0));
}

ComplexNumber operator>>(const ComplexNumber &z, const ComplexNumber &w)
{
    if (!bothEffectivelyReal(z, w))
        return ComplexNumber::nan(NumberErrorOutOfLogicRange);
    return ComplexNumber(z.re >> w.re, RealNumber(0));
}

bool operator==(const ComplexNumber &z, const ComplexNumber &w)
{
    return compareValues(z, w) == 0;
}

bool operator!=(const ComplexNumber &z, const ComplexNumber &w)
{
    return compareValues(z, w) != 0;
}

bool operator<(const ComplexNumber &z, const ComplexNumber &w)
{
    return compareValues(z, w) < 0;
}

bool operator<=(const ComplexNumber &z, const ComplexNumber &w)
{
    return compareValues(z, w) <= 0;
}

bool operator>(const ComplexNumber &z, const ComplexNumber &w)
{
    return compareValues(z, w) > 0;
}

bool operator>=(const ComplexNumber &z, const ComplexNumber &w)
{
    return compareValues(z, w) >= 0;
}
