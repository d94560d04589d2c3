// Number text: token table, scanner, digit sources, rendering and printer.
#include "dfio.h"

#include <cstring>
#include <string>

#include "dflogic.h"

namespace {

// Turns number text in bases 2, 8, 10 and 16 into digit sources, and digit sources back into text.
// On input, dfio_scan records pointers into the caller's string and dfio_prepare_input wraps them
// in a descriptor, whose two parts yield digits on demand through a function pointer. On output,
// dfio_render pulls digits from a descriptor into buffers and dfio_format joins them with sign,
// prefix and exponent. Scanner and printer share one token table, which dfio_init_tables must fill
// first for prefixes to be recognised. No digit text is copied on input, so the string must
// outlive the descriptor.
constexpr int kSlots = 5;

// The zero record leads the table; the four base slots stay empty until
// dfio_init_tables copies the rows in, so that before then only plain decimal
// text (with the parenthesised exponent) is understood.
DfioTokens g_table[kSlots] = {
    {1, 10, 0, "", "", "", "", 2147483647},
    {255, 10, 0, "", "", "", "", 0},
    {255, 10, 0, "", "", "", "", 0},
    {255, 10, 0, "", "", "", "", 0},
    {255, 10, 0, "", "", "", "", 0},
};

// Markers and closers pair up by index, and a space means that no closer is needed: in the decimal
// row 'e' stands alone while '(' requires ')'. The printer uses the pair at index 0. Base 16
// cannot use 'e' as a marker because the digit run would swallow it as the digit 14.
const DfioTokens kRows[4] = {
    {10, 10, '.', "0d", "eE(", "  )", "", 78},
    {16, 10, '.', "0x", "hH(", "  )", "sF", 65},
    {2, 10, '.', "0b", "bB(", "  )", "s1", 260},
    {8, 10, '.', "0o", "oOC(", "   )", "s7", 87},
};

// Null until dfio_init_tables has run; the scanner and printer test for that and fall back to
// decimal with '.' and the parenthesised exponent.
const DfioTokens *g_default = nullptr;

const char kDigitChars[] = "0123456789ABCDEF";

bool isRealBase(int base)
{
    return base == 2 || base == 8 || base == 10 || base == 16;
}

// Length of the run of base-b digits at text.
int32_t digitRun(const char *text, int base)
{
    // A bare complement marker leaves the digit pointer null, and its run then counts as empty.
    if (!text)
        return 0;
    int32_t n = 0;
    // The terminating NUL ends the run because DFIO_NOT_A_DIGIT must not compare below a base; a
    // smaller value would let the loop read past the text.
    while (dfio_digit_value(text[n]) < base)
        ++n;
    return n;
}

// Collects the printed text; it is copied out only when it fits whole.
struct Builder {
    std::string text;

    void put(char c) { text.push_back(c); }
    void put(const char *s)
    {
        if (s)
            text.append(s);
    }
    // Takes an explicit length because trimmed fraction digits are not NUL-terminated where they
    // are cut.
    void put(const char *s, int32_t n) { text.append(s, static_cast<size_t>(n)); }
};

} // namespace

// ---- token table ----------------------------------------------------------

void dfio_init_tables()
{
    // The initializer of a function-local static runs once, even when several threads call at the
    // same time, so repeated calls are harmless. Rows go to slots 1 to 4 because slot 0 keeps the
    // zero record.
    static const bool filled = [] {
        for (int i = 0; i < 4; ++i)
            g_table[i + 1] = kRows[i];
        g_default = &g_table[1];
        return true;
    }();
    (void)filled;
}

const DfioTokens *dfio_base_record(int base)
{
    if (base == DFIO_BASE_DEFAULT)
        return g_default;
    for (int i = 0; i < kSlots; ++i) {
        if (g_table[i].base == base)
            return &g_table[i];
    }
    return nullptr;
}

int dfio_digit_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return DFIO_NOT_A_DIGIT;
}

// Advances the cursor past a recognised prefix and returns its base; without one the cursor stays
// put and defaultBase comes back. The comparison is case-sensitive, so "0x" matches and "0X" does
// not.
int dfio_match_prefix(const char **cursor, int defaultBase)
{
    const char *p = *cursor;
    if (!p)
        return defaultBase;
    for (int i = 0; i < kSlots; ++i) {
        const char *prefix = g_table[i].prefix;
        const size_t n = std::strlen(prefix);
        // An empty prefix would match every text, since comparing zero characters succeeds; this
        // skips the zero record and, before initialisation, the unfilled slots.
        if (n == 0 || std::strncmp(p, prefix, n) != 0)
            continue;
        *cursor = p + n;
        return g_table[i].base == DFIO_BASE_DEFAULT ? defaultBase : g_table[i].base;
    }
    return defaultBase;
}

// ---- scanning -------------------------------------------------------------

int dfio_scan(DfioScan *result, const char **cursor)
{
    // The result gets defined values before the first return, so a failed scan leaves no stale
    // pointers or exponent behind.
    result->sign = DFIO_SIGN_NONE;
    result->base = 10;
    result->intDigits = nullptr;
    result->fracDigits = nullptr;
    result->expSign = 0;
    result->expValue = 0;
    result->digitLimit = DFIO_DEFAULT_DIGIT_LIMIT;
    const char *p = *cursor;
    if (!p)
        return NumberErrorNoDigits;

    // An optional plus or minus sign.
    int8_t sign = DFIO_SIGN_NONE;
    if (*p == '+') {
        sign = DFIO_SIGN_PLUS;
        ++p;
    } else if (*p == '-') {
        sign = DFIO_SIGN_MINUS;
        ++p;
    }

    // The base prefix, and with it the base's point, exponent markers and
    // complement marker.
    const DfioTokens *def = dfio_base_record(DFIO_BASE_DEFAULT);
    // The default base applies to text without a prefix. Before initialisation this yields
    // DFIO_BASE_DEFAULT, which leaves rec null and selects the plain decimal tokens set below.
    int base = dfio_match_prefix(&p, def ? def->base : DFIO_BASE_DEFAULT);
    const DfioTokens *rec = base == DFIO_BASE_DEFAULT ? nullptr : dfio_base_record(base);
    char point = '.';
    const char *markers = "(";
    const char *closers = ")";
    const char *complement = "";
    int32_t limit = DFIO_DEFAULT_DIGIT_LIMIT;
    if (!rec) {
        base = 10;
    } else {
        point = rec->point;
        markers = rec->markers;
        closers = rec->closers;
        complement = rec->complement;
        limit = rec->digitLimit == 0 ? DFIO_DEFAULT_DIGIT_LIMIT : rec->digitLimit;
    }
    result->base = static_cast<uint8_t>(base);
    result->digitLimit = limit;

    // A complement marker after the prefix; it excludes a sign.
    const size_t compLen = std::strlen(complement);
    // The length test matters: the decimal row has an empty marker, which strncmp would report as
    // found in every decimal number.
    if (compLen > 0 && std::strncmp(p, complement, compLen) == 0) {
        if (sign != DFIO_SIGN_NONE) {
            *cursor = p;
            return NumberErrorInvalidSign;
        }
        sign = DFIO_SIGN_COMPLEMENT;
        p += compLen;
    }
    result->sign = sign;

    // The integer digits, then the point and the fraction digits.
    int32_t n = digitRun(p, base);
    if (n > 0)
        result->intDigits = p;
    p += n;
    // A point of 0 means the base has none; without the first test it would equal the terminating
    // NUL and push p beyond the end of the text.
    if (point != 0 && *p == point) {
        ++p;
        n = digitRun(p, base);
        if (n > 0)
            result->fracDigits = p;
        p += n;
    }

    // A number needs digits (the bare complement marker means -1).
    if (!result->intDigits && !result->fracDigits && sign != DFIO_SIGN_COMPLEMENT) {
        *cursor = p;
        return NumberErrorNoDigits;
    }

    // An exponent: marker, optional sign, optional base prefix, digits and
    // the closer the marker asks for.
    const char *marker = *p != '\0' ? std::strchr(markers, *p) : nullptr;
    if (marker) {
        // The marker's index selects its closer further down.
        const size_t i = static_cast<size_t>(marker - markers);
        ++p;
        if (*p == '+') {
            result->expSign = 1;
            ++p;
        } else if (*p == '-') {
            result->expSign = -1;
            ++p;
        }
        // Exponent digits are read in the number's own base unless they carry a prefix: "0x1h10"
        // has exponent 16, "0x1h0d10" has exponent 10.
        const int expBase = dfio_match_prefix(&p, base);
        const int32_t digits = digitRun(p, expBase);
        if (digits == 0) {
            *cursor = p;
            return NumberErrorBadExponent;
        }
        int32_t value = 0;
        // The value accumulates in a signed 32-bit integer with checked steps; on overflow the
        // cursor points at the digit that no longer fitted.
        for (int32_t k = 0; k < digits; ++k) {
            if (!dfint_mul_checked(&value, expBase)
                || !dfint_add_checked(&value, dfio_digit_value(p[k]))) {
                *cursor = p + k;
                return NumberErrorExponentOverflow;
            }
        }
        p += digits;
        const char closer = i < std::strlen(closers) ? closers[i] : ' ';
        if (closer != ' ' && *p != closer) {
            *cursor = p;
            return NumberErrorBadExponent;
        }
        result->expValue = static_cast<uint32_t>(value);
    }

    // The cursor stays on the first character not consumed.
    *cursor = p;
    return 0;
}

// Both parts start as empty sources whose reader returns 0 at every position, so a part that is
// absent from the input can still be read. The base stays "not a number" until the input step sets
// it.
void dfio_init_descriptor(DfioDescriptor *descriptor)
{
    const DfioSource none{.lead = 0, .tail = 0, .end = 0, .base = DFIO_BASE_ZERO,
                          .object = nullptr, .digit = dfio_text_digit, .offset = 0};
    *descriptor = DfioDescriptor{.sign = DFIO_SIGN_NONE, .base = DFIO_BASE_NAN,
                                 .intPart = none, .fracPart = none, .exponent = 0};
}

// Splits a digit run into leading filler, significant digits and a tail. Filler is 0, or base - 1
// for a complement, where it merely repeats the sign, and it costs no budget. "00123" with budget
// 2 gives lead 2, end 5 and tail 1: the 3 is cut without rounding and later reads as 0. A
// complement keeps its real base even without significant digits, because its value is then -b^k
// and not zero.
void dfio_text_source(DfioSource *source, const char *text, int32_t budget, int base,
                      bool complement)
{
    const int32_t n = digitRun(text, base);
    const int skip = complement ? base - 1 : 0;
    int32_t lead = 0;
    while (lead < n && dfio_digit_value(text[lead]) == skip)
        ++lead;
    // Every digit after the leading ones spends one unit of the budget; the
    // significant part ends after the last non-zero digit met in time.
    int32_t sigEnd = lead;
    for (int32_t i = lead; i < n && budget > 0; ++i, --budget) {
        if (dfio_digit_value(text[i]) != 0)
            sigEnd = i + 1;
    }
    *source = DfioSource{.lead = lead,
                         .tail = n - sigEnd,
                         .end = n,
                         .base = sigEnd > lead || complement ? base : DFIO_BASE_ZERO,
                         .object = text,
                         .digit = complement ? dfio_complement_digit : dfio_text_digit,
                         .offset = 0};
}

// Positions are indexes into the run, leading zeros included. Anything outside the significant
// part reads as 0, so a caller may ask for more digits than the text has.
int dfio_text_digit(int32_t pos, const DfioSource *source)
{
    if (pos < source->lead || pos >= source->end - source->tail || !source->object)
        return 0;
    return dfio_digit_value(static_cast<const char *>(source->object)[pos]);
}

// Yields the digits of the magnitude: b - d for the last significant digit, b - 1 - d for those
// before it. For "0xsFFE" the digits are "FE"; the F is filler and E gives 16 - 14 = 2, hence -2.
// For "0xsF00" the 1 sits at position -1, before two zeros, giving -256. The last significant
// digit is non-zero, so b - d stays below b.
int dfio_complement_digit(int32_t pos, const DfioSource *source)
{
    const int32_t sigEnd = source->end - source->tail;
    const int b = source->base;
    if (pos < source->lead) {
        // Without any significant digit the value is -b^k: the digit 1 stands
        // in front of the (zero) digits.
        return (sigEnd <= source->lead && pos == source->lead - 1) ? 1 : 0;
    }
    if (pos >= sigEnd || !source->object)
        return 0;
    const int d = dfio_digit_value(static_cast<const char *>(source->object)[pos]);
    return pos == sigEnd - 1 ? b - d : b - 1 - d;
}

// Counts significant digits only, so it is 0 for a complement of the form -b^k although a digit 1
// stands in front.
int32_t dfio_source_length(const DfioSource *source)
{
    return source->end - source->tail - source->lead;
}

int dfio_input_sources(DfioDescriptor *descriptor, const DfioScan *scan)
{
    const int base = scan->base;
    const int32_t limit = scan->digitLimit > 0 ? scan->digitLimit : DFIO_DEFAULT_DIGIT_LIMIT;
    const bool complement = scan->sign == DFIO_SIGN_COMPLEMENT;
    int32_t used = 0;
    // A complement needs its source even without digits, as that source supplies the 1 of the
    // value -1.
    if (scan->intDigits || complement) {
        dfio_text_source(&descriptor->intPart, scan->intDigits, limit, base, complement);
        // The integer part spends budget from its first significant digit on, trailing zeros
        // included. If it uses up the limit, the fraction receives a budget of zero or less and
        // counts as zero.
        used = descriptor->intPart.end - descriptor->intPart.lead;
    }
    if (scan->fracDigits)
        dfio_text_source(&descriptor->fracPart, scan->fracDigits, limit - used, base, false);
    if (!complement) {
        if (descriptor->intPart.end == 0 && descriptor->fracPart.end == 0)
            return NumberErrorNoDigits;
        if (descriptor->intPart.base == DFIO_BASE_ZERO
            && descriptor->fracPart.base == DFIO_BASE_ZERO)
            descriptor->base = DFIO_BASE_ZERO;
    }
    return 0;
}

int dfio_prepare_input(DfioDescriptor *descriptor, const DfioScan *scan)
{
    dfio_init_descriptor(descriptor);
    descriptor->sign = scan->sign;
    descriptor->base = scan->base;
    int code = 0;
    // Complement notation is accepted for integers only; an explicit exponent of 0 still passes.
    if (scan->sign == DFIO_SIGN_COMPLEMENT && (scan->fracDigits || scan->expValue != 0)) {
        code = NumberErrorInvalidSign;
    } else if (!isRealBase(scan->base)) {
        // Base 0 means no base at all; any other value is not one this code
        // has digits and word geometry for.
        code = NumberErrorBadBase;
    } else {
        code = dfio_input_sources(descriptor, scan);
    }
    if (code == 0 && (scan->expSign != 0 || scan->expValue != 0)) {
        // The exponent must lie in [-limit, limit - 1], that is 2^31, 2^30 or 2^29 depending on
        // the base. For bases 10 and 16 this allows -536870912 but not +536870912. Negating in
        // unsigned arithmetic lets base 2 reach -2^31 without signed overflow.
        const uint32_t limit = scan->base == 2 ? 2147483648u
                               : scan->base == 8 ? 1073741824u
                                                 : 536870912u;
        if (scan->expSign < 0) {
            if (scan->expValue > limit)
                code = NumberErrorExponentOverflow;
            else
                descriptor->exponent = static_cast<int32_t>(0u - scan->expValue);
        } else {
            if (scan->expValue > limit - 1)
                code = NumberErrorExponentOverflow;
            else
                descriptor->exponent = static_cast<int32_t>(scan->expValue);
        }
    }
    // Every failure marks the descriptor as not a number, so rendering it despite the error code
    // gives "NaN" and not a half-read value.
    if (code != 0)
        descriptor->base = DFIO_BASE_NAN;
    return code;
}

// ---- rendering ------------------------------------------------------------

int dfio_copy_digits(DfioBuffer *buffer, int32_t count, const DfioSource *source)
{
    // The capacity must exceed count to leave room for the NUL, so even a count of 0 needs a
    // buffer of one character.
    if (count < 0 || buffer->capacity <= 0 || !buffer->text || count >= buffer->capacity)
        return NumberErrorBufferOverflow;
    // Starts at position 0, not at lead, because the leading zeros of a fraction are part of its
    // value.
    for (int32_t i = 0; i < count; ++i) {
        const int d = source->digit(i, source);
        buffer->text[i] = kDigitChars[d & 15];
    }
    buffer->text[count] = '\0';
    return 0;
}

// Writes the digits from the first significant one to the end of the integer part, trailing zeros
// included; no digits give an empty string. The source supplies magnitude digits, and complement
// mode converts them back: magnitude 1F becomes "E1", which after the marker reads "sFE1", or -31.
int dfio_render_integer(DfioDigitText *text, const DfioDescriptor *descriptor, bool complement)
{
    const DfioSource *s = &descriptor->intPart;
    DfioBuffer *buf = &text->intDigits;
    const int32_t n = s->end - s->lead;
    if (n <= 0) {
        if (buf->capacity <= 0 || !buf->text)
            return NumberErrorBufferOverflow;
        buf->text[0] = '\0';
        return 0;
    }
    if (!complement) {
        if (!buf->text || n >= buf->capacity)
            return NumberErrorBufferOverflow;
        for (int32_t i = 0; i < n; ++i)
            buf->text[i] = kDigitChars[s->digit(s->lead + i, s) & 15];
        buf->text[n] = '\0';
        return 0;
    }
    // Reserves room for all n digits, although a lone 1 will write one fewer.
    if (!buf->text || n + 1 > buf->capacity)
        return NumberErrorBufferOverflow;
    const int b = s->base;
    const int32_t sigEnd = s->end - s->tail;
    // A magnitude that is a single 1 followed by zeros is b^k; its complement
    // is the marker followed by k zeros, so the 1 itself writes nothing.
    const bool lonelyOne = sigEnd - s->lead == 1 && s->digit(s->lead, s) == 1;
    int32_t w = 0;
    for (int32_t pos = s->lead; pos < s->end; ++pos) {
        if (pos >= sigEnd) {
            buf->text[w++] = '0';
            continue;
        }
        const int d = s->digit(pos, s);
        // The last significant digit takes b - d, which absorbs the +1 of the complement; the
        // zeros behind it stay zeros.
        if (pos == sigEnd - 1) {
            if (!lonelyOne)
                buf->text[w++] = kDigitChars[(b - d) & 15];
        } else {
            buf->text[w++] = kDigitChars[(b - 1 - d) & 15];
        }
    }
    buf->text[w] = '\0';
    return 0;
}

int dfio_render(DfioDigitText *text, const DfioDescriptor *descriptor, int32_t count)
{
    text->sign = descriptor->sign;
    text->base = descriptor->base;
    text->exponent = descriptor->exponent;
    // Both buffers are emptied first, so an early return leaves no text from a previous call.
    if (text->intDigits.capacity > 0 && text->intDigits.text)
        text->intDigits.text[0] = '\0';
    if (text->fracDigits.capacity > 0 && text->fracDigits.text)
        text->fracDigits.text[0] = '\0';

    // These two cases return before the fraction is rendered, so its buffer may then be missing.
    // The integer buffer needs four characters for "NaN" and two for "0".
    if (descriptor->base == DFIO_BASE_NAN || descriptor->base == DFIO_BASE_ZERO) {
        const char *word = descriptor->base == DFIO_BASE_NAN ? "NaN" : "0";
        const int32_t len = static_cast<int32_t>(std::strlen(word));
        if (!text->intDigits.text || len + 1 > text->intDigits.capacity)
            return NumberErrorBufferOverflow;
        std::memcpy(text->intDigits.text, word, static_cast<size_t>(len) + 1);
        return 0;
    }
    const int code =
        dfio_render_integer(text, descriptor, descriptor->sign == DFIO_SIGN_COMPLEMENT);
    if (code != 0)
        return code;
    return dfio_copy_digits(&text->fracDigits, count, &descriptor->fracPart);
}

// ---- printer --------------------------------------------------------------

int32_t dfio_format(char *text, int32_t size, const DfioDigitText *digits, int exponentBase,
                    uint32_t flags)
{
    const int base = digits->base;
    const DfioTokens *rec = dfio_base_record(base);
    const DfioTokens *def = dfio_base_record(DFIO_BASE_DEFAULT);
    if (base == DFIO_BASE_DEFAULT)
        flags |= DFIO_NO_LEADING_ZERO | DFIO_NO_LONE_POINT;
    // Replaces the default marker by the actual base of its record, so the tests below compare
    // real bases.
    const int numberBase = rec ? rec->base : base;

    // The fraction digits (trailing zeros cut when asked) and the integer
    // digits.
    const char *frac = (digits->fracDigits.capacity > 0 && digits->fracDigits.text)
                           ? digits->fracDigits.text
                           : "";
    int32_t fracLen = static_cast<int32_t>(std::strlen(frac));
    if (flags & DFIO_TRIM_ZEROS) {
        while (fracLen > 0 && frac[fracLen - 1] == '0')
            --fracLen;
    }
    const char *intText = (digits->intDigits.capacity > 0 && digits->intDigits.text)
                              ? digits->intDigits.text
                              : "";

    // Whether the base prefix is written.
    const char *prefix = rec ? rec->prefix : "";
    // The default base goes without a prefix because the scanner assumes that base when none is
    // present. DFIO_FORCE_PREFIX wins over DFIO_NO_PREFIX.
    bool writePrefix = numberBase >= 2 && !(flags & DFIO_NO_PREFIX)
                       && !(def && numberBase == def->base);
    if (flags & DFIO_FORCE_PREFIX)
        writePrefix = true;

    Builder out;

    // The sign (before the prefix) or the complement marker (after it).
    const bool complement = digits->sign == DFIO_SIGN_COMPLEMENT;
    if (digits->sign == DFIO_SIGN_MINUS)
        out.put('-');
    else if (digits->sign == DFIO_SIGN_PLUS && !(flags & DFIO_NO_PLUS))
        out.put('+');
    if (writePrefix)
        out.put(prefix);
    if (complement && !(flags & DFIO_NO_COMPLEMENT_MARK))
        out.put(rec ? rec->complement : "");

    // The integer digits; a complement with no digits is the marker alone
    // (-1), where a "0" after the marker would make it -b.
    const bool markerWritten = complement && !(flags & DFIO_NO_COMPLEMENT_MARK);
    if (*intText)
        out.put(intText);
    else if (!(flags & DFIO_NO_LEADING_ZERO) && !markerWritten)
        out.put('0');

    // The point and the fraction digits.
    const char point = rec ? rec->point : '.';
    if (point != 0 && (fracLen > 0 || !(flags & DFIO_NO_LONE_POINT)))
        out.put(point);
    out.put(frac, fracLen);

    // The exponent: marker, sign, prefix of the exponent's base, digits and
    // closer.
    if (numberBase >= 2 && !((flags & DFIO_NO_ZERO_EXP) && digits->exponent == 0)) {
        out.put(rec ? rec->markers[0] : '(');
        const bool negative = digits->exponent < 0;
        if (negative)
            out.put('-');
        else if (!(flags & DFIO_NO_EXP_PLUS))
            out.put('+');
        int eb = exponentBase;
        // Outside 2 to 16 there are no digit characters for the base, so the record's own exponent
        // base is taken.
        if (eb < 2 || eb > 16)
            eb = rec ? rec->exponentBase : 10;
        const DfioTokens *expRec = dfio_base_record(eb);
        const char *expPrefix = expRec ? expRec->prefix : "";
        // The prefix is needed when the exponent's base differs from the number's, as the scanner
        // would otherwise read it in the latter. Exponent 16 in decimal digits prints as
        // "0x1.h+0d16" for a hexadecimal 1, but as "1.e+16" for a decimal one.
        if (((flags & DFIO_NO_EXP_PREFIX) == 0 && std::strcmp(expPrefix, prefix) != 0)
            || (flags & DFIO_FORCE_EXP_PREFIX))
            out.put(expPrefix);
        // Unsigned negation also covers the smallest 32-bit exponent, whose magnitude has no
        // signed counterpart.
        uint32_t mag = negative ? 0u - static_cast<uint32_t>(digits->exponent)
                                : static_cast<uint32_t>(digits->exponent);
        char buf[40];
        int k = 0;
        // Digits come out lowest first and are written in reverse below. The loop body runs at
        // least once, so exponent 0 prints "0"; base 2 needs at most 32 of the 40 characters.
        do {
            buf[k++] = kDigitChars[mag % static_cast<uint32_t>(eb)];
            mag /= static_cast<uint32_t>(eb);
        } while (mag != 0);
        while (k > 0)
            out.put(buf[--k]);
        const char closer = rec ? rec->closers[0] : ')';
        if (closer != ' ')
            out.put(closer);
    }

    // The text is written only when everything fits, so that size 0 asks for the length
    const int32_t needed = static_cast<int32_t>(out.text.size()) + 1;
    if (text && needed <= size)
        std::memcpy(text, out.text.c_str(), out.text.size() + 1);
    // The count includes the NUL; a result larger than size means that text was left untouched.
    return needed;
}
