// RealNumber: construction, predicates, operators and comparisons.
#include "realnumber.h"

#include <cstring>

#include "dfconst.h"
#include "dfconv.h"
#include "dfio.h"
#include "dfmath.h"
#include "dfutil.h"
#include "realmath.h"

namespace {

// The common pattern of every binary operator: NaN operands propagate their
// code; otherwise the library operation runs and its pending error is
// collected into the result, which is then rounded to 81 digits.
template<typename Operation>
RealNumber binaryOperation(const RealNumber &x, const RealNumber &y, Operation operation)
{
    RealNumber result;
    if (x.isNan() || y.isNan()) {
        result.setError(RealMath::nanOperandCode(x, y));
        return result;
    }
    result.setError(NoNumberError);
    operation(result.number(), x.number(), y.number());
    RealMath::roundResult(result);
    return result;
}

bool integerRemainder(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y)
{
    DecimalFloat quotient;
    dfloat_init(&quotient);
    const bool ok = dfloat_divmod(&quotient, r, x, y, DFLOAT_INTQUOT);
    dfloat_free(&quotient);
    return ok;
}

// Reads one number at text into value. Returns the scanner's stopping point.
const char *scanInto(DecimalFloat *value, NumberError *error, const char *text)
{
    const char *cursor = text;
    DfioScan scan;
    std::memset(&scan, 0, sizeof scan);
    NumberError code = dfio_scan(&scan, &cursor);
    if (code == NoNumberError && value)
        code = dfconv_scan_to_float(value, &scan);
    *error = code;
    return cursor;
}

} // namespace

// The scanner's per-base token tables are filled by the first RealNumber that
// is made; before that only plain decimal text can be read.
void RealNumber::prepareTables()
{
    // One thread prepares; another one that arrives meanwhile waits for it.
    static const bool prepared = [] {
        // A RealNumber made during static initialisation may come before the
        // library's own start-up; dfconst_init does nothing when it already ran.
        if (!dfconst_ready())
            dfconst_init();
        dfio_init_tables();
        return true;
    }();
    (void)prepared;
    tablesReady.store(true, std::memory_order_release);
}

RealNumber::RealNumber(int32_t n)
    : RealNumber()
{
    dfloat_set_int(&d.number, n);
}

RealNumber::RealNumber(const char *text)
    : RealNumber()
{
    if (!text)
        return;

    const char *cursor = text;
    DfioScan scan;
    std::memset(&scan, 0, sizeof scan);
    d.error = dfio_scan(&scan, &cursor);
    // The parenthesised exponent form "1(5)" leaves the scanner on its closer;
    // a whole text of that form is still one complete number.
    if (d.error == NoNumberError && *cursor == ')'
        && std::memchr(text, '(', size_t(cursor - text)) != nullptr)
        ++cursor;
    if (d.error == NoNumberError && *cursor == '\0')
        d.error = dfconv_scan_to_float(&d.number, &scan);
    else if (d.error == NoNumberError)
        dfloat_set_nan(&d.number); // trailing characters: NaN without a cause
    dfloat_get_error();
    if (d.error != NoNumberError)
        dfloat_free(&d.number);
}

RealNumber::RealNumber(const RealNumber &other)
{
    // The token tables exist already: other was made by a constructor.
    dfloat_init(&d.number);
    d.error = other.d.error;
    dfloat_share(&d.number, &other.d.number);
}

RealNumber &RealNumber::operator=(const RealNumber &other)
{
    if (this == &other)
        return *this;
    d.error = other.d.error;
    dfloat_share(&d.number, &other.d.number);
    return *this;
}

RealNumber RealNumber::nan(NumberError code)
{
    RealNumber result;
    result.d.error = code;
    return result;
}

RealNumber RealNumber::parse(const char *text, const char **end)
{
    RealNumber result;
    if (!text) {
        if (end)
            *end = text;
        return result;
    }
    NumberError code = NoNumberError;
    const char *cursor = scanInto(&result.d.number, &code, text);
    dfloat_get_error();
    result.d.error = code;
    if (code != NoNumberError)
        dfloat_free(&result.d.number);
    if (end)
        *end = cursor;
    return result;
}

bool RealNumber::isNearZero() const
{
    if (dfloat_is_nan(&d.number))
        return false;
    return dfloat_is_zero(&d.number) || dfloat_exponent(&d.number) < NearZeroExponent;
}

bool RealNumber::isInteger() const
{
    return dfutil_is_integer(&d.number);
}

bool RealNumber::isPositive() const
{
    return dfloat_sign(&d.number) == 1;
}

bool RealNumber::isNegative() const
{
    return dfloat_sign(&d.number) == -1;
}

int32_t RealNumber::toInt() const
{
    return dfutil_to_int(&d.number);
}

RealNumber RealNumber::operator-() const
{
    RealNumber result;
    RealMath::applyExactFunction(result, *this, dfloat_negate);
    return result;
}

RealNumber RealNumber::operator~() const
{
    RealNumber result;
    RealMath::applyExactFunction(result, *this, dfmath_not);
    return result;
}

RealNumber &RealNumber::operator+=(const RealNumber &y)
{
    return *this = *this + y;
}

RealNumber &RealNumber::operator-=(const RealNumber &y)
{
    return *this = *this - y;
}

RealNumber &RealNumber::operator*=(const RealNumber &y)
{
    return *this = *this * y;
}

RealNumber &RealNumber::operator/=(const RealNumber &y)
{
    return *this = *this / y;
}

RealNumber &RealNumber::operator&=(const RealNumber &y)
{
    return *this = *this & y;
}

RealNumber &RealNumber::operator|=(const RealNumber &y)
{
    return *this = *this | y;
}

RealNumber &RealNumber::operator^=(const RealNumber &y)
{
    return *this = binaryOperation(*this, y, [](DecimalFloat *r, const DecimalFloat *a,
                                                const DecimalFloat *b) {
        return dfmath_xor(r, a, b);
    });
}

namespace {

// The sum, difference, product or quotient (op, which rounds its result to
// the result digits as dfloat_round does) of two operands at the working
// digits; NaN with the operand's code when either is NaN.
template<bool (*OpRound)(DecimalFloat *, const DecimalFloat *, const DecimalFloat *, int32_t,
                         int32_t, int32_t)>
inline RealNumber roundedInLine(const RealNumber &x, const RealNumber &y)
{
    RealNumber result;
    if (x.isNan() || y.isNan()) {
        result.setError(RealMath::nanOperandCode(x, y));
        return result;
    }
    OpRound(result.number(), x.number(), y.number(), RealNumber::WorkingDigits,
            RealNumber::ResultDigits, DFLOAT_ROUND_HALF_EVEN);
    const NumberError code = dfloat_get_error();
    if (code != NoNumberError)
        result.setError(code);
    return result;
}

// x + y, or x - y when subtract is set, rounded to 81 digits, with the
// cancellation snap where the terms have opposite signs (one result object,
// returned in place).
RealNumber sum(const RealNumber &x, const RealNumber &y, bool subtract)
{
    RealNumber result = subtract ? roundedInLine<dfloat_sub_round>(x, y)
                                 : roundedInLine<dfloat_add_round>(x, y);
    const int ys = dfloat_sign(y.number());
    if (dfloat_sign(x.number()) == (subtract ? ys : -ys))
        RealMath::checkCancellation(x, y, result);
    return result;
}

} // namespace

RealNumber operator+(const RealNumber &x, const RealNumber &y)
{
    // Adding zero changes nothing, not even the digit count.
    if (x.isZero())
        return y;
    if (y.isZero())
        return x;
    return sum(x, y, false);
}

RealNumber operator-(const RealNumber &x, const RealNumber &y)
{
    return sum(x, y, true);
}

RealNumber operator*(const RealNumber &x, const RealNumber &y)
{
    return roundedInLine<dfloat_mul_round>(x, y);
}

RealNumber operator/(const RealNumber &x, const RealNumber &y)
{
    return roundedInLine<dfloat_div_round>(x, y);
}

RealNumber operator%(const RealNumber &x, const RealNumber &y)
{
    return binaryOperation(x, y, integerRemainder);
}

RealNumber operator&(const RealNumber &x, const RealNumber &y)
{
    return binaryOperation(x, y, dfmath_and);
}

RealNumber operator|(const RealNumber &x, const RealNumber &y)
{
    return binaryOperation(x, y, dfmath_or);
}

RealNumber operator<<(const RealNumber &x, const RealNumber &y)
{
    return binaryOperation(x, y, dfmath_shl);
}

RealNumber operator>>(const RealNumber &x, const RealNumber &y)
{
    return binaryOperation(x, y, dfmath_shr);
}

namespace {
int tolerantCompare(const RealNumber &x, const RealNumber &y)
{
    const int c = dfutil_compare_tolerant(x.number(), y.number(), RealNumber::CompareDigits);
    dfloat_get_error();
    return c;
}
} // namespace

bool operator==(const RealNumber &x, const RealNumber &y)
{
    return tolerantCompare(x, y) == 0;
}

bool operator<(const RealNumber &x, const RealNumber &y)
{
    return tolerantCompare(x, y) < 0;
}

bool operator<=(const RealNumber &x, const RealNumber &y)
{
    return tolerantCompare(x, y) <= 0;
}

bool operator>(const RealNumber &x, const RealNumber &y)
{
    return tolerantCompare(x, y) > 0;
}

bool operator>=(const RealNumber &x, const RealNumber &y)
{
    return tolerantCompare(x, y) >= 0;
}
