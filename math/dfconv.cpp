// Base conversion between DecimalFloat values and digits of bases 2, 8, 10, 16.
#include "dfconv.h"

#include <cstdio>
#include <initializer_list>
#include <cstring>

#include "dfconst.h"
#include "dfelem.h"
#include "dflogic.h"
#include "dfutil.h"

namespace {

// A DecimalFloat that releases its mantissa when it goes out of scope.
struct Temp {
    DecimalFloat v;
    Temp() { dfloat_init(&v); }
    ~Temp() { dfloat_free(&v); }
    Temp(const Temp &) = delete;
    Temp &operator=(const Temp &) = delete;
};

// Bits per digit of the power-of-two bases; 0 for the others.
int bitsPerDigit(int base)
{
    switch (base) {
    case 2:
        return 1;
    case 8:
        return 3;
    case 16:
        return 4;
    default:
        return 0;
    }
}

bool isRealBase(int base)
{
    return base == 2 || base == 8 || base == 10 || base == 16;
}

// The pending code (left pending), or fallback when none is pending: what a
// failed step of the digit output reports.
NumberError pendingOr(NumberError fallback)
{
    const NumberError code = dfloat_get_error();
    if (code == 0)
        return fallback;
    dfloat_set_error(code);
    return code;
}

// Adds delta to x's exponent; out of the current range makes x NaN.
bool shiftExponent(DecimalFloat *x, int64_t delta)
{
    if (dfloat_is_zero(x) || dfloat_is_nan(x) || delta == 0)
        return !dfloat_is_nan(x);
    const int64_t e = static_cast<int64_t>(dfloat_exponent(x)) + delta;
    if (e < dfloat_min_exponent() || e > dfloat_max_exponent()) {
        dfloat_set_nan(x);
        return false;
    }
    return dfloat_set_exponent(x, static_cast<int32_t>(e));
}

// base^m as a mantissa with exponent 0 plus a separate decimal exponent.
bool scaledPower(DecimalFloat *p, int base, uint32_t m, int32_t digits, int32_t *exponent)
{
    dfloat_set_int(p, base);
    *exponent = 0;
    if (m == 0) {
        dfloat_set_int(p, 1);
        return true;
    }
    if (base == 10 && m <= uint32_t(INT32_MAX)) {
        // 10^m: mantissa 1 and exponent m, which is what the scaled power
        // of the mantissa 1 comes to after all its squarings.
        dfloat_set_int(p, 1);
        *exponent = int32_t(m);
        return true;
    }
    return dfelem_raisei_scaled(p, m, digits, exponent);
}

// Whether a positive value below one unit of the last kept place rounds up to
// that unit under the output rounding mode rounding. relExp is the decimal exponent of
// the value measured in units of that place (so -1 means the first dropped
// digit is the value's leading digit); sign is the sign of the value the
// magnitude came from.
bool roundsUpBelowUnit(const DecimalFloat *x, int32_t relExp, int sign, int32_t rounding)
{
    switch (rounding) {
    case DFCONV_ROUND_HALF_EVEN:
    case DFCONV_ROUND_HALF_AWAY: {
        if (relExp != -1)
            return false;
        const int first = dfloat_digit_at(x, 0);
        if (first != 5)
            return first > 5;
        if (dfloat_length(x) > 1)
            return true;
        // Exactly half a unit: away from zero rounds up; to even keeps the
        // even 0.
        return rounding == DFCONV_ROUND_HALF_AWAY;
    }
    case DFCONV_ROUND_TOWARD_PLUS_INF:
        return sign >= 0;
    case DFCONV_ROUND_TOWARD_MINUS_INF:
        return sign < 0;
    default:
        return false;
    }
}

// Rounds the magnitude x to p significant digits under the output rounding
// mode rounding, for the notations that print a mantissa with its own exponent. A
// failure leaves x as it was. The exponent range is widened meanwhile, so a
// carry out of the largest value moves into the next decade: 9.99e536870911
// with one decimal prints as 1.0e536870912 instead of an unrounded
// 9.9e536870911 (the text keeps the exponent; x is not used as a value again).
void roundSignificant(DecimalFloat *x, int32_t p, int sign, int32_t rounding)
{
    const int32_t savedMax = dfloat_set_max_exponent(DFLOAT_MAX_EXPONENT_LIMIT);
    dfutil_try_round(x, p, dfconv_output_rounding(x, p, sign, rounding));
    dfloat_set_max_exponent(savedMax);
}

// Sets up a source over digits of the word array: position pos reads the g
// bits at bit offset bitOffset - pos * g.
void wordSource(DfioSource *s, const int32_t *words, int base, int32_t end, int32_t tail,
                int32_t bitOffset)
{
    end = end > 0 ? end : 0;
    tail = tail < 0 ? 0 : (tail > end ? end : tail);
    *s = DfioSource{.lead = 0,
                    .tail = tail,
                    .end = end,
                    .base = end - tail > 0 ? base : DFIO_BASE_ZERO,
                    .object = words,
                    .digit = dfconv_word_digit_shifted,
                    .offset = bitOffset};
}

// The digit at pos of a source over a word array whose digit 0 stands at bit
// offset firstBit; 0 outside the significant range and outside the array.
int wordDigitAt(int32_t pos, const DfioSource *source, int64_t firstBit)
{
    if (pos < source->lead || pos >= source->end - source->tail)
        return 0;
    const int g = bitsPerDigit(source->base);
    const int64_t bitOffset = firstBit - static_cast<int64_t>(pos) * g;
    if (g == 0 || bitOffset < 0 || bitOffset >= 32 * DFINT_MAX_WORDS)
        return 0;
    const int32_t *words = static_cast<const int32_t *>(source->object);
    const uint32_t bits = dfint_get_bits(words + 1, static_cast<int32_t>(bitOffset));
    return static_cast<int>(bits & ((1u << g) - 1u));
}

} // namespace

// ---- output rounding mode -------------------------------------------------

int32_t dfconv_output_rounding(const DecimalFloat *x, int32_t p, int sign, int32_t rounding)
{
    switch (rounding) {
    case DFCONV_ROUND_HALF_EVEN:
        return DFLOAT_ROUND_HALF_EVEN;
    case DFCONV_ROUND_HALF_AWAY: {
        // An exact half (a 5 followed only by zeros) goes away from zero;
        // everything else rounds to nearest, which half-even does.
        if (p < 0 || dfloat_digit_at(x, p) != 5)
            return DFLOAT_ROUND_HALF_EVEN;
        const int32_t len = dfloat_length(x);
        for (int32_t i = p + 1; i < len; ++i) {
            if (dfloat_digit_at(x, i) != 0)
                return DFLOAT_ROUND_HALF_EVEN;
        }
        return DFLOAT_ROUND_AWAY_FROM_ZERO;
    }
    case DFCONV_ROUND_TOWARD_ZERO:
        return DFLOAT_ROUND_TOWARD_ZERO;
    case DFCONV_ROUND_TOWARD_PLUS_INF:
        return sign >= 0 ? DFLOAT_ROUND_TOWARD_PLUS_INF : DFLOAT_ROUND_TOWARD_MINUS_INF;
    case DFCONV_ROUND_TOWARD_MINUS_INF:
    default:
        return sign >= 0 ? DFLOAT_ROUND_TOWARD_MINUS_INF : DFLOAT_ROUND_TOWARD_PLUS_INF;
    }
}

// ---- reading --------------------------------------------------------------

void dfconv_words_to_float(DecimalFloat *x, const int32_t *words)
{
    // Radix conversion by Horner's rule in the target arithmetic (Knuth,
    // TAOCP vol. 2, §4.4): x = (...(w[n] 2^32 + w[n-1]) 2^32 + ...) + w[1].
    dfloat_set_zero(x);
    Temp w;
    char buf[16];
    for (int32_t i = words[0]; i >= 1; --i) {
        if (!dfloat_is_zero(x))
            dfloat_mul(x, x, &dfconst_two_pow_32, DFLOAT_EXACT);
        const uint32_t v = static_cast<uint32_t>(words[i]);
        if (v == 0)
            continue;
        std::snprintf(buf, sizeof buf, "%u", v);
        dfloat_set_scientific(&w.v, buf, DFLOAT_NUL_TERMINATED);
        dfloat_add(x, x, &w.v, DFLOAT_EXACT);
    }
}

int dfconv_int_to_words(int32_t *words, const DecimalFloat *x)
{
    words[0] = 0;
    words[1] = 0;
    if (dfloat_is_nan(x) || dfloat_is_zero(x) || dfloat_exponent(x) < 0)
        return 0;
    const int32_t e = dfloat_exponent(x);
    // 2^352 has 106 decimal digits; anything longer cannot fit, and refusing
    // it up front keeps a huge exponent from turning into a long loop.
    if (e >= 106)
        return NumberErrorIntegerOverflow;
    // Horner's rule in the words' arithmetic (Knuth, TAOCP vol. 2, §4.4):
    // groups of nine decimal digits, each step multiplying by 10^9 and adding
    // the next group.
    const int32_t n = e + 1;
    int32_t pos = 0;
    int32_t group = n % 9;
    if (group == 0)
        group = 9;
    while (pos < n) {
        uint32_t value = 0;
        for (int32_t i = 0; i < group; ++i)
            value = value * 10u + static_cast<uint32_t>(dfloat_digit_at(x, pos + i));
        pos += group;
        if (dfint_words_mul_small(words, 1000000000u) != 0
            || dfint_words_add_small(words, value) != 0)
            return NumberErrorIntegerOverflow;
        group = 9;
    }
    words[words[0] + 1] = 0;
    return 0;
}

int dfconv_digits_to_float(DecimalFloat *x, const DfioSource *source)
{
    if (source->base == DFIO_BASE_NAN) {
        dfloat_set_nan(x);
        return 0;
    }
    if (source->base == DFIO_BASE_ZERO) {
        dfloat_set_zero(x);
        return 0;
    }
    const int32_t sigEnd = source->end - source->tail;
    // A source without a significant digit (a complement of zeros) reads one
    // position earlier, where its leading 1 stands.
    const int32_t start = sigEnd > source->lead ? source->lead : source->lead - 1;
    if (source->base == 10) {
        const int32_t count = sigEnd - start;
        if (count > DFCONV_DECIMAL_DIGITS)
            return NumberErrorBufferOverflow;
        if (count <= 0) {
            dfloat_set_zero(x);
            return 0;
        }
        char buf[DFCONV_DECIMAL_DIGITS + 1];
        for (int32_t i = 0; i < count; ++i)
            buf[i] = static_cast<char>('0' + (source->digit(start + i, source) % 10));
        buf[count] = '\0';
        int32_t lead = 0;
        dfloat_set_digits(x, &lead, buf, count);
        if (!dfloat_is_zero(x) && !dfloat_is_nan(x)) {
            const int64_t e = static_cast<int64_t>(count) - 1 - lead + source->tail;
            if (e > dfloat_max_exponent())
                dfloat_set_nan(x);
            else
                dfloat_set_exponent(x, static_cast<int32_t>(e));
        }
        return 0;
    }
    const int g = bitsPerDigit(source->base);
    if (g == 0) {
        dfloat_set_nan(x);
        return 0;
    }
    const int64_t bits = static_cast<int64_t>(source->end - start) * g;
    if (bits > 32 * DFINT_MAX_WORDS)
        return NumberErrorBufferOverflow;
    int32_t words[DFINT_ARRAY_SIZE] = {};
    dfint_words_clear(words, static_cast<int32_t>(bits));
    for (int32_t pos = start; pos < sigEnd; ++pos) {
        const uint32_t d = static_cast<uint32_t>(source->digit(pos, source));
        if (d != 0)
            dfint_put_bits(words + 1, (source->end - 1 - pos) * g, d);
    }
    while (words[0] > 0 && words[words[0]] == 0)
        --words[0];
    dfconv_words_to_float(x, words);
    return 0;
}

int dfconv_scale_input(DecimalFloat *x, const DfioDescriptor *descriptor)
{
    int code = dfconv_digits_to_float(x, &descriptor->intPart);
    if (code != 0) {
        dfloat_set_nan(x);
        return code;
    }
    if (dfloat_is_nan(x))
        return 0;

    const int base = descriptor->base;
    const NumberError saved = dfloat_get_error();
    const int32_t savedMax = dfloat_set_max_exponent(DFLOAT_MAX_EXPONENT_LIMIT);

    const int32_t e = dfloat_exponent(x);
    if (e < DFCONV_DECIMAL_DIGITS) {
        const DfioSource *fs = &descriptor->fracPart;
        Temp fraction;
        dfloat_set_zero(&fraction.v);
        if (fs->base == DFIO_BASE_NAN) {
            dfloat_set_nan(x);
        } else if (fs->base != DFIO_BASE_ZERO && fs->end - fs->tail > 0) {
            // F = the digits without the tail, over base^n.
            DfioSource digits = *fs;
            digits.end = fs->end - fs->tail;
            digits.tail = 0;
            code = dfconv_digits_to_float(&fraction.v, &digits);
            if (code == 0 && !dfloat_is_zero(&fraction.v)) {
                const int32_t p = 80 - e;
                Temp power;
                int32_t pe = 0;
                if (scaledPower(&power.v, base, static_cast<uint32_t>(digits.end), p, &pe)
                    && shiftExponent(&fraction.v, -static_cast<int64_t>(pe)))
                    dfloat_div(&fraction.v, &fraction.v, &power.v, p);
                else
                    dfloat_set_nan(&fraction.v);
            }
        }
        if (code == 0 && !dfloat_is_nan(x)) {
            if (dfloat_is_nan(&fraction.v))
                dfloat_set_nan(x);
            else
                dfloat_add(x, x, &fraction.v, DFCONV_DECIMAL_DIGITS);
        }
    } else {
        dfloat_copy(x, x, DFCONV_DECIMAL_DIGITS);
    }

    if (code == 0 && !dfloat_is_nan(x) && !dfloat_is_zero(x) && descriptor->exponent != 0) {
        const int32_t E = descriptor->exponent;
        const uint32_t m = E < 0 ? 0u - static_cast<uint32_t>(E) : static_cast<uint32_t>(E);
        Temp power;
        int32_t pe = 0;
        if (!scaledPower(&power.v, base, m, 80, &pe)) {
            dfloat_set_nan(x);
        } else if (E > 0) {
            if (dfloat_mul(x, x, &power.v, 80))
                shiftExponent(x, pe);
        } else {
            if (shiftExponent(x, -static_cast<int64_t>(pe)))
                dfloat_div(x, x, &power.v, 80);
        }
    }

    if (code == 0 && !dfloat_is_nan(x)) {
        if (descriptor->sign == DFIO_SIGN_MINUS || descriptor->sign == DFIO_SIGN_COMPLEMENT)
            dfloat_set_sign(x, -1);
        else if (descriptor->sign == DFIO_SIGN_PLUS)
            dfloat_set_sign(x, 1);
    }

    dfloat_get_error();
    if (saved != 0)
        dfloat_set_error(saved);
    dfloat_set_max_exponent(savedMax);
    if (!dfloat_is_nan(x) && !dfloat_is_zero(x) && !dfloat_exponent_in_range(dfloat_exponent(x)))
        dfloat_set_nan(x);
    if (code != 0) {
        dfloat_set_nan(x);
        return code;
    }
    return dfloat_is_nan(x) ? NumberErrorExponentOverflow : 0;
}

int dfconv_scan_to_float(DecimalFloat *x, const DfioScan *scan)
{
    DfioDescriptor descriptor;
    int code = dfio_prepare_input(&descriptor, scan);
    if (code == 0)
        code = dfconv_scale_input(x, &descriptor);
    if (code != 0)
        dfloat_set_nan_error(x, NumberErrorNoOperand);
    return code;
}

// ---- writing --------------------------------------------------------------

int dfconv_decimal_integer_digit(int32_t pos, const DfioSource *source)
{
    if (pos < source->lead || pos >= source->end - source->tail)
        return 0;
    return dfloat_digit_at(static_cast<const DecimalFloat *>(source->object), pos);
}

int dfconv_decimal_fraction_digit(int32_t pos, const DfioSource *source)
{
    const DecimalFloat *x = static_cast<const DecimalFloat *>(source->object);
    const int64_t i = static_cast<int64_t>(pos) + dfloat_exponent(x) + 1;
    if (i < 0 || i >= dfloat_length(x))
        return 0;
    return dfloat_digit_at(x, static_cast<int32_t>(i));
}

int dfconv_word_digit(int32_t pos, const DfioSource *source)
{
    // Digit 0 is the most significant of the source's end digits.
    return wordDigitAt(pos, source,
                       (static_cast<int64_t>(source->end) - 1) * bitsPerDigit(source->base));
}

int dfconv_word_digit_shifted(int32_t pos, const DfioSource *source)
{
    return wordDigitAt(pos, source, source->offset);
}

void dfconv_decimal_sources(DfioDescriptor *descriptor, const DecimalFloat *x)
{
    const int32_t e = dfloat_exponent(x);
    const int32_t len = dfloat_length(x);
    const int32_t intEnd = e >= 0 ? e + 1 : 0;
    const int32_t fracLead = e < -1 ? -e - 1 : 0;
    descriptor->intPart = DfioSource{.lead = 0,
                                     .tail = intEnd > len ? intEnd - len : 0,
                                     .end = intEnd,
                                     .base = 10,
                                     .object = x,
                                     .digit = dfconv_decimal_integer_digit,
                                     .offset = 0};
    descriptor->fracPart = DfioSource{.lead = fracLead,
                                      .tail = 0,
                                      .end = fracLead + len - intEnd,
                                      .base = 10,
                                      .object = x,
                                      .digit = dfconv_decimal_fraction_digit,
                                      .offset = 0};
}

int dfconv_float_to_words(DfioDescriptor *descriptor, int32_t *words, DecimalFloat *x, int32_t k,
                          int32_t rounding)
{
    const int base = descriptor->base;
    const int g = bitsPerDigit(base);
    for (int i = 0; i < DFINT_ARRAY_SIZE; ++i)
        words[i] = 0;
    if (g == 0)
        return NumberErrorInvalidParam;
    const int sign = descriptor->sign < 0 ? -1 : 1;
    if (k != 0 && !dfloat_is_zero(x)) {
        Temp power;
        int32_t pe = 0;
        if (!scaledPower(&power.v, base, static_cast<uint32_t>(k), 82, &pe)
            || !dfloat_mul(x, x, &power.v, 82) || !shiftExponent(x, pe))
            return NumberErrorIntegerOverflow;
    }
    if (dfloat_is_nan(x))
        return NumberErrorIntegerOverflow;
    if (!dfloat_is_zero(x)) {
        const int32_t e = dfloat_exponent(x);
        if (e >= 106)
            return NumberErrorIntegerOverflow;
        if (e < 0) {
            // Below one: the integer is 0 or 1 by the rounding mode.
            if (roundsUpBelowUnit(x, e, sign, rounding))
                dfloat_set_int(x, 1);
            else
                dfloat_set_zero(x);
        } else if (dfloat_length(x) > e + 1) {
            dfloat_round(x, x, e + 1, dfconv_output_rounding(x, e + 1, sign, rounding));
        }
    }
    const int code = dfconv_int_to_words(words, x);
    if (code != 0)
        return code;
    const int32_t bits = dflogic_bit_length(words);
    const int32_t digits = (bits + g - 1) / g;
    const int32_t zeros = words[0] > 0 ? dfint_lowest_bit(words) / g : 0;
    descriptor->fracPart = DfioSource{.lead = 0,
                                      .tail = zeros,
                                      .end = digits,
                                      .base = digits > 0 ? base : DFIO_BASE_ZERO,
                                      .object = words,
                                      .digit = dfconv_word_digit,
                                      .offset = 0};
    return 0;
}

int dfconv_fixed_nondecimal(DfioDigitText *text, DecimalFloat *x, DfioDescriptor *descriptor,
                            int32_t d, int32_t rounding)
{
    dfloat_copy(x, x, 79);
    int32_t words[DFINT_ARRAY_SIZE];
    const int code = dfconv_float_to_words(descriptor, words, x, d, rounding);
    if (code != 0)
        return code;
    if (words[0] == 0)
        return pendingOr(NumberErrorUnderflowToZero);
    const int base = descriptor->base;
    const int g = bitsPerDigit(base);
    const int32_t D = descriptor->fracPart.end;
    const int32_t T = descriptor->fracPart.tail;
    wordSource(&descriptor->intPart, words, base, D - d, T - d, (D - 1) * g);
    if (T >= d)
        wordSource(&descriptor->fracPart, words, base, 0, 0, 0);
    else
        wordSource(&descriptor->fracPart, words, base, d, T, (d - 1) * g);
    return dfio_render(text, descriptor, d);
}

int dfconv_scientific_nondecimal(DfioDigitText *text, DecimalFloat *x, DfioDescriptor *descriptor,
                                 int32_t d, int32_t rounding)
{
    const int base = descriptor->base;
    const int k = bitsPerDigit(base);
    if (k == 0)
        return NumberErrorInvalidParam;
    // A first guess of the power of the base, from the decimal logarithm. The
    // single-precision estimate is coarse for large exponents (its unit in the
    // last place grows to dozens of decades near the ends of the range), so
    // the guess is refined on the scaled value, which lies near 1, until the
    // remaining step is at most one power of the base.
    int32_t E = 0;
    for (int round = 0; round < 4; ++round) {
        const double lg2 = static_cast<double>(dfutil_lg_estimate(x)) * 3.321928;
        int32_t L = static_cast<int32_t>(lg2);
        if (round == 0 && dfloat_exponent(x) < 0)
            L -= 3;
        const int32_t step = L / k;
        if (step == 0 || (round > 0 && step >= -1 && step <= 1))
            break;
        const uint32_t m =
            step < 0 ? 0u - static_cast<uint32_t>(step) : static_cast<uint32_t>(step);
        Temp power;
        int32_t pe = 0;
        bool ok = scaledPower(&power.v, base, m, 81, &pe) && dfint_add_checked(&E, step);
        if (ok && step > 0)
            ok = shiftExponent(x, -static_cast<int64_t>(pe)) && dfloat_div(x, x, &power.v, 81);
        else if (ok)
            ok = shiftExponent(x, pe) && dfloat_mul(x, x, &power.v, 81);
        if (!ok)
            return pendingOr(NumberErrorExponentOverflow);
    }
    // Bring the mantissa into [1, base). The estimate can be off by more than
    // one power of a small base (binary); a mantissa left outside the range
    // would give an extra digit that the rendering cuts instead of rounding.
    Temp b;
    dfloat_set_int(&b.v, base);
    for (int step = 0; step < 8 && dfloat_compare(x, &dfconst_one) < 0; ++step) {
        dfloat_mul(x, x, &b.v, 81);
        --E;
    }
    for (int step = 0; step < 8 && dfloat_compare(x, &b.v) >= 0; ++step) {
        dfloat_div(x, x, &b.v, 81);
        ++E;
    }
    int32_t words[DFINT_ARRAY_SIZE];
    const int code = dfconv_float_to_words(descriptor, words, x, d, rounding);
    if (code != 0)
        return code;
    const int32_t D = descriptor->fracPart.end;
    const int32_t T = descriptor->fracPart.tail;
    if (D == 0)
        return NumberErrorUnderflowToZero; // cannot happen for x >= 1; kept as a guard
    int32_t exponent = E;
    if (!dfint_add_checked(&exponent, D - d - 1))
        return NumberErrorExponentOverflow;
    descriptor->exponent = exponent;
    wordSource(&descriptor->intPart, words, base, 1, 0, (D - 1) * k);
    if (T >= D - 1)
        wordSource(&descriptor->fracPart, words, base, 0, 0, 0);
    else
        wordSource(&descriptor->fracPart, words, base, D - 1, T, (D - 2) * k);
    return dfio_render(text, descriptor, d);
}

int dfconv_float_to_digits(DfioDigitText *text, DecimalFloat *x, int32_t d, int base, int notation,
                           int32_t rounding)
{
    for (DfioBuffer *b : {&text->intDigits, &text->fracDigits}) {
        if (b->capacity > 0 && b->text)
            b->text[0] = '\0';
    }
    text->sign = DFIO_SIGN_NONE;
    text->base = 0;
    text->exponent = 0;
    if (notation < 0 || notation > DFCONV_COMPLEMENT || d < 0 || !isRealBase(base))
        return NumberErrorInvalidParam;

    DfioDescriptor descriptor;
    dfio_init_descriptor(&descriptor);
    descriptor.base = static_cast<uint8_t>(base);
    if (dfloat_is_zero(x)) {
        descriptor.base = DFIO_BASE_ZERO;
        return dfio_render(text, &descriptor, d);
    }
    if (dfloat_is_nan(x)) {
        descriptor.base = DFIO_BASE_NAN;
        return dfio_render(text, &descriptor, d);
    }
    const int sign = dfloat_sign(x);
    descriptor.sign = static_cast<int8_t>(sign);
    dfloat_abs(x);

    switch (notation) {
    case DFCONV_FIXED: {
        if (base != 10)
            return dfconv_fixed_nondecimal(text, x, &descriptor, d, rounding);
        const int64_t p = static_cast<int64_t>(d) + 1 + dfloat_exponent(x);
        if (p <= 0) {
            // The first digit lies at or beyond the first dropped place: the
            // result is zero or one unit of the last place, by the mode.
            if (roundsUpBelowUnit(x, static_cast<int32_t>(p - 1 < -2 ? -2 : p - 1), sign,
                                  rounding)) {
                dfloat_set_int(x, 1);
                if (!dfloat_set_exponent(x, -d))
                    return pendingOr(NumberErrorUnderflow);
            } else {
                dfloat_set_zero(x);
                descriptor.sign = DFIO_SIGN_NONE;
            }
        } else if (p < dfloat_length(x)) {
            if (!dfloat_round(x, x, static_cast<int32_t>(p),
                              dfconv_output_rounding(x, static_cast<int32_t>(p), sign, rounding)))
                return pendingOr(NumberErrorOverflow);
        }
        break;
    }
    case DFCONV_ENGINEERING: {
        if (base != 10 || d < 2)
            return NumberErrorInvalidParam;
        roundSignificant(x, d + 1, sign, rounding);
        const int32_t e = dfloat_exponent(x);
        const int32_t r = ((e % 3) + 3) % 3;
        dfloat_set_exponent(x, r);
        descriptor.exponent = e - r;
        d -= r;
        break;
    }
    case DFCONV_COMPLEMENT: {
        if (base == 10)
            return NumberErrorInvalidParam;
        if (!dfutil_is_integer(x))
            return NumberErrorInvalidSign;
        descriptor.sign = sign < 0 ? DFIO_SIGN_COMPLEMENT : DFIO_SIGN_NONE;
        return dfconv_fixed_nondecimal(text, x, &descriptor, 0, rounding);
    }
    case DFCONV_SCIENTIFIC:
    default: {
        if (base != 10)
            return dfconv_scientific_nondecimal(text, x, &descriptor, d, rounding);
        if (d < DFLOAT_MAX_DIGITS)
            roundSignificant(x, d + 1, sign, rounding);
        descriptor.exponent = dfloat_exponent(x);
        dfloat_set_exponent(x, 0);
        break;
    }
    }
    dfconv_decimal_sources(&descriptor, x);
    return dfio_render(text, &descriptor, d);
}
