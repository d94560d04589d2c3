// RealNumber::Format and the text forms of real numbers.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include <QByteArray>

#include "dfconv.h"
#include "dfio.h"
#include "dfmath.h"
#include "realmath.h"
#include "realnumber.h"

// ---- RealNumber::Format --------------------------------------------------------

RealNumber::Format::Format()
    : base(BaseUnset)
    , option(0)
    , mode(ModeUnset)
    , precision(PrecisionUnset)
    , trim(false)
    , paddedBits(0)
    , forcedExponent(ForcedExponentUnset)
{
}

RealNumber::Format RealNumber::Format::operator+(const Format &other) const
{
    Format result;
    result.base = base != BaseUnset ? base : other.base;
    result.option = option != 0 ? option : other.option;
    result.mode = mode != ModeUnset ? mode : other.mode;
    result.precision = precision != PrecisionUnset ? precision : other.precision;
    result.trim = trim || other.trim;
    result.paddedBits = paddedBits != 0 ? paddedBits : other.paddedBits;
    result.forcedExponent =
        forcedExponent != ForcedExponentUnset ? forcedExponent : other.forcedExponent;
    return result;
}

namespace {
// A named format: every field unset except one.
RealNumber::Format only(int32_t RealNumber::Format::*field, int32_t value)
{
    RealNumber::Format f;
    f.*field = value;
    return f;
}
} // namespace

RealNumber::Format RealNumber::Format::Binary()
{
    return only(&Format::base, BaseBinary);
}

RealNumber::Format RealNumber::Format::Decimal()
{
    return only(&Format::base, BaseDecimal);
}

RealNumber::Format RealNumber::Format::Octal()
{
    return only(&Format::base, BaseOctal);
}

RealNumber::Format RealNumber::Format::Hexadecimal()
{
    return only(&Format::base, BaseHexadecimal);
}

RealNumber::Format RealNumber::Format::General()
{
    return only(&Format::mode, ModeGeneral);
}

RealNumber::Format RealNumber::Format::Fixed()
{
    return only(&Format::mode, ModeFixed);
}

RealNumber::Format RealNumber::Format::Scientific()
{
    return only(&Format::mode, ModeScientific);
}

RealNumber::Format RealNumber::Format::Engineering()
{
    return only(&Format::mode, ModeEngineering);
}

RealNumber::Format RealNumber::Format::Sexagesimal()
{
    return only(&Format::mode, ModeSexagesimal);
}

RealNumber::Format RealNumber::Format::Precision(int32_t p)
{
    return only(&Format::precision, p);
}

RealNumber::Format RealNumber::Format::PaddedBits(int32_t n)
{
    return only(&Format::paddedBits, n);
}

RealNumber::Format RealNumber::Format::PaddedToBytes()
{
    return PaddedBits(PadToBytes);
}

RealNumber::Format RealNumber::Format::ForcedExponent(int32_t e)
{
    return only(&Format::forcedExponent, e);
}

RealNumber::Format RealNumber::Format::Option()
{
    return only(&Format::option, 1);
}

// ---- text -------------------------------------------------------------------------

namespace {

// Printer options used below (see DfioFormatFlag).
constexpr int FixedOptions = DFIO_NO_PLUS | DFIO_NO_LONE_POINT | DFIO_NO_ZERO_EXP; // 0x121
constexpr int ScientificOptions = DFIO_NO_PLUS | DFIO_NO_LONE_POINT | DFIO_NO_EXP_PLUS; // 0x061
constexpr int EngineeringOptions = DFIO_NO_PLUS | DFIO_NO_EXP_PLUS; // 0x041
constexpr int NonDecimalOptions = DFIO_FORCE_PREFIX | DFIO_FORCE_EXP_PREFIX; // 0x600

// Automatic precision writes 20 digits.
constexpr int AutomaticDigits = 20;

// Longest digit run of a number in any base (binary), plus its NUL.
constexpr int LongestDigitRun = 260 + 1;

// Longest digit run of a number in each base (plus its NUL).
int digitCapacity(int base)
{
    switch (base) {
    case 2:
        return LongestDigitRun;
    case 8:
        return 87 + 1;
    case 16:
        return 65 + 1;
    default:
        return 78 + 1;
    }
}

// The digits of a value in one base and notation, held in buffers of its own
// for the printer (dfio_format).
struct DigitConversion
{
    char integerDigits[LongestDigitRun];
    char fractionDigits[LongestDigitRun];
    DfioDigitText digitText;

    // Converts value with the digit count under the output rounding mode;
    // false when the digits cannot be produced.
    bool run(const DecimalFloat *value, int base, int notation, int digits, int32_t rounding)
    {
        // The digit output works on a copy it may change; 80 digits are plenty
        // for any text and keep the conversions inside their buffers.
        DecimalFloat copy;
        dfloat_init(&copy);
        dfloat_copy(&copy, value, 80);

        // No count beyond the longest digit run can be produced (zero, which
        // has no digits, prints alike at any count); keeping the count small
        // keeps the digit output's own arithmetic on it far from the int range.
        digits = std::min(digits, 1 << 20);
        const int capacity = digitCapacity(base);
        digitText.sign = DFIO_SIGN_NONE;
        digitText.base = 0;
        digitText.intDigits.capacity = capacity;
        digitText.intDigits.text = integerDigits;
        digitText.fracDigits.capacity = capacity;
        digitText.fracDigits.text = fractionDigits;
        digitText.exponent = 0;

        const int code =
            dfconv_float_to_digits(&digitText, &copy, digits, base, notation, rounding);
        dfloat_free(&copy);
        // Formatting never reports an error; a failed conversion is no text.
        dfloat_get_error();
        return code == 0;
    }
};

// formatDigits as a QString, printed straight into a buffer on the stack
// when it fits. *produced (when given) tells whether there was a text at all;
// without one the result is a null text.
QString digitsText(const DecimalFloat *value, int base, int notation, int digits, int options,
                   int32_t rounding, bool *produced = nullptr)
{
    if (produced)
        *produced = false;
    DigitConversion conversion;
    if (!conversion.run(value, base, notation, digits, rounding))
        return QString();
    // Room for the longest digit runs of both parts, sign, prefixes and exponent.
    char buffer[2 * LongestDigitRun + 64];
    const int32_t length =
        dfio_format(buffer, int32_t(sizeof buffer), &conversion.digitText, base, uint32_t(options));
    if (length <= 0)
        return QString();
    if (produced)
        *produced = true;
    if (length <= int32_t(sizeof buffer))
        return QString::fromUtf8(buffer, length - 1);
    QByteArray text(length, Qt::Uninitialized);
    dfio_format(text.data(), length, &conversion.digitText, base, uint32_t(options));
    return QString::fromUtf8(text.data(), length - 1);
}

// Most digits an integer or fraction part of the printer's decimal output
// holds (its buffers hold one more, for the NUL).
constexpr int DecimalPartDigits = 78;
// Digits the conversion keeps of a value before it rounds.
constexpr int ConvertedDigits = 80;

// The decimal fixed text with `digits` fraction digits of a value that loses
// no digit to it: the mantissa's digits around the point, the fraction
// padded with zeros to `digits` places unless trailing zeros are trimmed;
// "-" for a negative value, no point without fraction digits. This is the
// text fixedText prints for such a value, without its conversion. False
// (text untouched) when a digit would be cut or rounded away or a part would
// not fit the printer's buffers: the conversion then decides.
bool exactFixedText(const DecimalFloat *value, int digits, bool trim, QString *text)
{
    Q_ASSERT(text);
    if (dfloat_is_nan(value) || digits < 0 || digits > DecimalPartDigits)
        return false;
    if (dfloat_is_zero(value)) {
        *text = QStringLiteral("0");
        return true;
    }
    const int32_t length = dfloat_length(value);
    const int32_t exponent = dfloat_exponent(value);
    const int32_t integerDigits = exponent >= 0 ? exponent + 1 : 0;
    const int32_t fractionDigits = std::max(length - 1 - exponent, 0);
    if (length > ConvertedDigits || integerDigits > DecimalPartDigits || fractionDigits > digits)
        return false;

    char mantissa[ConvertedDigits];
    dfloat_get_digits(mantissa, length, value);
    const auto digitAt = [&](int32_t i) { return i >= 0 && i < length ? mantissa[i] : '0'; };
    // Fraction place j holds mantissa digit exponent + 1 + j.
    int32_t shownFraction = trim ? fractionDigits : digits;
    while (trim && shownFraction > 0 && digitAt(exponent + shownFraction) == '0')
        --shownFraction;

    const bool negative = dfloat_sign(value) < 0;
    const qsizetype size = qsizetype(negative) + std::max(integerDigits, 1)
                           + (shownFraction > 0 ? shownFraction + 1 : 0);
    QString out(size, Qt::Uninitialized);
    QChar *write = out.data();
    if (negative)
        *write++ = u'-';
    if (integerDigits == 0)
        *write++ = u'0';
    for (int32_t i = 0; i < integerDigits; ++i)
        *write++ = QLatin1Char(digitAt(i));
    if (shownFraction > 0) {
        *write++ = u'.';
        for (int32_t j = 0; j < shownFraction; ++j)
            *write++ = QLatin1Char(digitAt(exponent + 1 + j));
    }
    *text = std::move(out);
    return true;
}

// The decimal fixed text with `digits` fraction digits, rounded as the
// conversion rounds: the value cut to the digits it keeps, its magnitude
// rounded to the last place shown under the output rounding mode rounding, and the
// result written by exactFixedText. False (text untouched) where that
// cannot write it or the first digit lies beyond the last place: the
// conversion then decides.
bool roundedFixedText(const DecimalFloat *value, int digits, bool trim, int32_t rounding,
                      QString *text)
{
    if (dfloat_is_nan(value) || dfloat_is_zero(value) || digits < 0 || digits > DecimalPartDigits)
        return false;
    const int64_t places = int64_t(digits) + 1 + dfloat_exponent(value);
    if (places <= 0 || places > ConvertedDigits)
        return false;
    DecimalFloat copy;
    dfloat_init(&copy);
    dfloat_copy(&copy, value, ConvertedDigits);
    const int sign = dfloat_sign(&copy);
    dfloat_abs(&copy);
    const int32_t p = int32_t(places);
    bool written = false;
    if (p >= dfloat_length(&copy) ||
        dfloat_round(&copy, &copy, p, dfconv_output_rounding(&copy, p, sign, rounding))) {
        if (sign < 0)
            dfloat_negate(&copy);
        written = exactFixedText(&copy, digits, trim, text);
    }
    dfloat_free(&copy);
    return written;
}

QString fixedText(const DecimalFloat *value, int base, int digits, int options, int32_t rounding)
{
    if (base == 10 && (options & ~int(DFIO_TRIM_ZEROS)) == FixedOptions) {
        const bool trim = (options & DFIO_TRIM_ZEROS) != 0;
        QString text;
        const bool written = exactFixedText(value, digits, trim, &text) ||
                             roundedFixedText(value, digits, trim, rounding, &text);
        // Formatting reports no error, as the conversion does not.
        dfloat_get_error();
        if (written)
            return text;
    }

    bool produced = false;
    const QString text =
        digitsText(value, base, DFCONV_FIXED, digits, options, rounding, &produced);
    // A number too long for fixed notation is written in scientific notation.
    if (!produced)
        return digitsText(value, base, DFCONV_SCIENTIFIC, AutomaticDigits, options, rounding);
    return text;
}

} // namespace

namespace RealMath {

QString format(const RealNumber &x, const RealNumber::Format &fmt, const EngineContext &engine)
{
    using Format = RealNumber::Format;

    // A forced exponent shows the value as a fixed text times that power of ten.
    if (fmt.mode == Format::ModeEngineering && fmt.base != Format::BaseBinary
        && fmt.base != Format::BaseOctal && fmt.base != Format::BaseHexadecimal
        && fmt.forcedExponent != Format::ForcedExponentUnset) {
        RealNumber scale(10);
        dfmath_raisei(scale.number(), fmt.forcedExponent, RealNumber::WorkingDigits);
        roundResult(scale);
        const RealNumber quotient = x / scale;
        Format fixed;
        fixed.base = Format::BaseDecimal;
        fixed.option = fmt.option;
        fixed.mode = Format::ModeFixed;
        fixed.precision = fmt.precision;
        fixed.trim = fmt.trim;
        fixed.paddedBits = fmt.paddedBits;
        QString text = format(quotient, fixed, engine);
        if (fmt.forcedExponent != 0)
            text += QStringLiteral("e%1").arg(fmt.forcedExponent);
        return text;
    }

    const bool automatic = fmt.precision < 0;
    const int p = automatic ? -1 : fmt.precision;
    const int digits = automatic ? AutomaticDigits : p;

    int base = 10;
    switch (fmt.base) {
    case Format::BaseBinary:
        base = 2;
        break;
    case Format::BaseOctal:
        base = 8;
        break;
    case Format::BaseHexadecimal:
        base = 16;
        break;
    default:
        break;
    }
    const int extra = base != 10 ? NonDecimalOptions : 0;
    const int trimFlag = (automatic || fmt.trim) ? int(DFIO_TRIM_ZEROS) : 0;
    const DecimalFloat *value = x.number();
    const int32_t rounding = engine.outputRoundingMode();

    QString text;
    switch (fmt.mode) {
    case Format::ModeFixed:
    case Format::ModeSexagesimal:
        text = fixedText(value, base, digits, FixedOptions | extra | trimFlag, rounding);
        break;
    case Format::ModeScientific:
        text = digitsText(value, base, DFCONV_SCIENTIFIC, digits,
                          ScientificOptions | extra | trimFlag, rounding);
        break;
    case Format::ModeEngineering: {
        const bool shortForm = p <= 1;
        const int options = EngineeringOptions | extra
            | ((fmt.trim || shortForm) ? int(DFIO_TRIM_ZEROS | DFIO_NO_LONE_POINT) : 0);
        text = digitsText(value, base, DFCONV_ENGINEERING, shortForm ? AutomaticDigits : p, options,
                          rounding);
        break;
    }
    default: {
        // General: fixed for moderate magnitudes, scientific otherwise.
        const int32_t e = dfloat_exponent(value);
        if (e >= 15 || e < -9) {
            text = digitsText(value, base, DFCONV_SCIENTIFIC, digits,
                              ScientificOptions | extra | trimFlag, rounding);
        } else if (e < 0 && p >= 0 && e < -p) {
            text = digitsText(value, base, DFCONV_SCIENTIFIC, p,
                              ScientificOptions | extra | (fmt.trim ? int(DFIO_TRIM_ZEROS) : 0),
                              rounding);
        } else {
            text = fixedText(value, base, digits, FixedOptions | extra | trimFlag, rounding);
        }
        break;
    }
    }
    return padDigits(text, base, fmt.paddedBits);
}

char *formatDigits(const DecimalFloat *value, int base, int notation, int digits, int options,
                   int32_t rounding)
{
    DigitConversion conversion;
    if (!conversion.run(value, base, notation, digits, rounding))
        return nullptr;
    const int32_t length = dfio_format(nullptr, 0, &conversion.digitText, base, uint32_t(options));
    if (length <= 0)
        return nullptr;
    char *text = static_cast<char *>(std::malloc(size_t(length)));
    if (text)
        dfio_format(text, length, &conversion.digitText, base, uint32_t(options));
    return text;
}

QString padDigits(const QString &text, int base, int paddedBits)
{
    // Far wider than any word the engine works with (256 bits), small enough
    // to show.
    constexpr int64_t MaxPaddedBits = 65536;
    if (paddedBits == 0)
        return text;
    int bitsPerDigit = 0;
    QString prefix;
    switch (base) {
    case 2:
        bitsPerDigit = 1;
        prefix = QStringLiteral("0b");
        break;
    case 8:
        bitsPerDigit = 3;
        prefix = QStringLiteral("0o");
        break;
    case 16:
        bitsPerDigit = 4;
        prefix = QStringLiteral("0x");
        break;
    default:
        return text;
    }

    qsizetype start = 0;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+')))
        start = 1;
    if (!text.mid(start).startsWith(prefix, Qt::CaseInsensitive))
        return text;
    start += prefix.size();
    qsizetype end = text.indexOf(QLatin1Char('.'), start);
    if (end < 0)
        end = text.size();
    const qsizetype runLength = end - start;
    if (runLength <= 0)
        return text;

    const int64_t bits = int64_t(runLength) * bitsPerDigit;
    // The width comes from the user (a padding argument of up to 2^31 - 1
    // bits); beyond MaxPaddedBits it would only build a text of gigabytes.
    int64_t wanted = std::min<int64_t>(paddedBits, MaxPaddedBits);
    if (paddedBits == RealNumber::Format::PadToBytes)
        wanted = (bits + 7) / 8 * 8;
    if (bits >= wanted)
        return text;
    const int64_t zeros = (wanted + bitsPerDigit - 1) / bitsPerDigit - runLength;
    QString result = text;
    result.insert(start, QString(qsizetype(zeros), QLatin1Char('0')));
    return result;
}

} // namespace RealMath
