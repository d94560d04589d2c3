// Fixed-width integers: 256-bit logic integers and 32-bit helpers.
#include "dflogic.h"

#include "dfconv.h"

namespace {

// Index of the words of a logic integer: element 1 is the lowest word.
constexpr int kTop = DFLOGIC_WORDS; // element 8, holds the sign bit

inline uint32_t word(const int32_t *a, int i)
{
    return static_cast<uint32_t>(a[i]);
}

inline void setWord(int32_t *a, int i, uint32_t v)
{
    a[i] = static_cast<int32_t>(v);
}

// Puts a carry out of the top word of a word array into a new top word (and
// clears the spare element after it). Returns 0, or the carry itself when the
// array is already full and it cannot be kept.
uint32_t appendWord(int32_t *words, uint32_t carry)
{
    const int32_t count = words[0];
    if (carry == 0)
        return 0;
    if (count >= DFINT_MAX_WORDS)
        return carry;
    words[0] = count + 1;
    setWord(words, count + 1, carry);
    words[count + 2] = 0;
    return 0;
}

} // namespace

// ---- logic integers -------------------------------------------------------

bool dflogic_load(int32_t *words, const DecimalFloat *x)
{
    if (dfloat_is_nan(x))
        return false;
    int32_t tmp[DFINT_ARRAY_SIZE] = {};
    const bool negative = dfloat_sign(x) < 0;
    if (!dfloat_is_zero(x)) {
        // More than 100 integer digits can never fit 256 bits; refuse before
        // any arithmetic.
        if (dfloat_exponent(x) > 99)
            return false;
        // The loader works on the integer part (truncated toward zero), so that
        // -5.5 loads as -5; a magnitude below 1 loads as zero (and as -1 when
        // negative, through the complement below).
        DecimalFloat t;
        dfloat_init(&t);
        if (dfloat_exponent(x) >= 0) {
            if (!dfloat_copy(&t, x, DFLOAT_EXACT)) {
                dfloat_free(&t);
                return false;
            }
            dfloat_int(&t);
            if (negative) {
                // |x| - 1: the two's complement of x is the inverse of |x| - 1.
                DecimalFloat one;
                dfloat_init(&one);
                dfloat_set_int(&one, 1);
                const bool ok = dfloat_add(&t, &t, &one, DFLOAT_EXACT);
                dfloat_free(&one);
                if (!ok) {
                    dfloat_free(&t);
                    return false;
                }
            }
            const int code = dfconv_int_to_words(tmp, &t);
            dfloat_free(&t);
            if (code != 0 || dflogic_bit_length(tmp) > 256)
                return false;
        } else {
            dfloat_free(&t);
            tmp[0] = 0;
        }
    }
    words[0] = tmp[0] == 0 ? 1 : tmp[0];
    for (int i = 1; i <= DFLOGIC_WORDS; ++i)
        words[i] = i <= tmp[0] ? tmp[i] : 0;
    if (negative) {
        for (int i = 1; i <= DFLOGIC_WORDS; ++i)
            words[i] = ~words[i];
    }
    return true;
}

void dflogic_store(DecimalFloat *x, int32_t *words)
{
    const bool negative = (word(words, kTop) & 0x80000000u) != 0;
    if (negative) {
        // Two's complement negation in place: the lowest non-zero word is
        // negated, every word above it inverted.
        int i = 1;
        while (i <= kTop && words[i] == 0)
            ++i;
        if (i <= kTop) {
            setWord(words, i, 0u - word(words, i));
            for (++i; i <= kTop; ++i)
                words[i] = ~words[i];
        }
    }
    int count = kTop;
    while (count > 0 && words[count] == 0)
        --count;
    // The magnitude of the most negative value, -2^255, keeps its top bit
    // after negation; read as unsigned it is exactly 2^255.
    int32_t tmp[DFINT_ARRAY_SIZE] = {};
    tmp[0] = count;
    for (int i = 1; i <= count; ++i)
        tmp[i] = words[i];
    words[0] = count;
    dfconv_words_to_float(x, tmp);
    if (negative && !dfloat_is_zero(x))
        dfloat_set_sign(x, -1);
}

void dflogic_and(int32_t *a, const int32_t *b)
{
    for (int i = 1; i <= DFLOGIC_WORDS; ++i)
        a[i] &= b[i];
}

void dflogic_or(int32_t *a, const int32_t *b)
{
    for (int i = 1; i <= DFLOGIC_WORDS; ++i)
        a[i] |= b[i];
}

void dflogic_xor(int32_t *a, const int32_t *b)
{
    for (int i = 1; i <= DFLOGIC_WORDS; ++i)
        a[i] ^= b[i];
}

void dflogic_not(int32_t *a)
{
    for (int i = 1; i <= DFLOGIC_WORDS; ++i)
        a[i] = ~a[i];
}

void dflogic_shl(int32_t *a, uint32_t n)
{
    if (n >= 256) {
        for (int i = 1; i <= DFLOGIC_WORDS; ++i)
            a[i] = 0;
        return;
    }
    const int move = static_cast<int>(n / 32);
    const int bits = static_cast<int>(n % 32);
    if (move > 0) {
        for (int i = DFLOGIC_WORDS; i >= 1; --i)
            a[i] = i - move >= 1 ? a[i - move] : 0;
    }
    if (bits > 0) {
        for (int i = DFLOGIC_WORDS; i >= 1; --i) {
            const uint32_t lo = i > 1 ? word(a, i - 1) : 0u;
            setWord(a, i, dfint_funnel_left(lo, word(a, i), bits));
        }
    }
}

void dflogic_shr(int32_t *a, uint32_t n)
{
    const uint32_t s = (word(a, kTop) & 0x80000000u) ? 0xFFFFFFFFu : 0u;
    if (n >= 256) {
        for (int i = 1; i <= DFLOGIC_WORDS; ++i)
            setWord(a, i, s);
        return;
    }
    const int move = static_cast<int>(n / 32);
    const int bits = static_cast<int>(n % 32);
    if (move > 0) {
        for (int i = 1; i <= DFLOGIC_WORDS; ++i)
            setWord(a, i, i + move <= DFLOGIC_WORDS ? word(a, i + move) : s);
    }
    if (bits > 0) {
        for (int i = 1; i <= DFLOGIC_WORDS; ++i) {
            const uint32_t hi = i < DFLOGIC_WORDS ? word(a, i + 1) : s;
            setWord(a, i, dfint_funnel_right(word(a, i), hi, bits));
        }
    }
}

int32_t dflogic_bit_length(const int32_t *words)
{
    const int32_t count = words[0];
    if (count <= 0)
        return 0;
    return 32 * (count - 1) + dfint_log2(word(words, count)) + 1;
}

// ---- fixed-width helpers --------------------------------------------------
//
// The signed checks are built from the unsigned wrap-around results and sign
// tests, so no wider integer type and no signed overflow (undefined
// behaviour) is involved.

bool dfint_add_checked(int32_t *acc, int32_t a)
{
    const uint32_t ua = static_cast<uint32_t>(*acc);
    const uint32_t ub = static_cast<uint32_t>(a);
    const uint32_t sum = ua + ub;
    *acc = static_cast<int32_t>(sum);
    // Overflow only when both operands have the same sign and the sum differs.
    return ((~(ua ^ ub)) & (ua ^ sum) & 0x80000000u) == 0;
}

bool dfint_mul_checked(int32_t *acc, int32_t a)
{
    const bool negative = (*acc < 0) != (a < 0);
    const uint32_t ma = *acc < 0 ? 0u - static_cast<uint32_t>(*acc) : static_cast<uint32_t>(*acc);
    const uint32_t mb = a < 0 ? 0u - static_cast<uint32_t>(a) : static_cast<uint32_t>(a);
    uint32_t lo = ma;
    uint32_t hi = mb;
    const bool fits32 = dfint_mul_high(&lo, &hi);
    const uint32_t result = negative ? 0u - lo : lo;
    *acc = static_cast<int32_t>(result);
    if (!fits32)
        return false;
    // The magnitude must be below 2^31, or exactly 2^31 for a negative product.
    return lo < 0x80000000u || (negative && lo == 0x80000000u);
}

bool dfint_add_carry(uint32_t *acc, uint32_t *v)
{
    const uint32_t sum = *acc + *v;
    const uint32_t carry = sum < *acc ? 1u : 0u;
    *acc = sum;
    *v = carry;
    return carry == 0;
}

bool dfint_mul_high(uint32_t *acc, uint32_t *v)
{
    // Schoolbook product from 16-bit halves.
    const uint32_t a = *acc;
    const uint32_t b = *v;
    const uint32_t al = a & 0xFFFFu, ah = a >> 16;
    const uint32_t bl = b & 0xFFFFu, bh = b >> 16;
    const uint32_t ll = al * bl;
    const uint32_t lh = al * bh;
    const uint32_t hl = ah * bl;
    const uint32_t hh = ah * bh;
    const uint32_t mid = (ll >> 16) + (lh & 0xFFFFu) + (hl & 0xFFFFu);
    const uint32_t low = (ll & 0xFFFFu) | (mid << 16);
    const uint32_t high = hh + (lh >> 16) + (hl >> 16) + (mid >> 16);
    *acc = low;
    *v = high;
    return high == 0;
}

int32_t dfint_log2(uint32_t a)
{
    int32_t r = -1;
    while (a != 0) {
        a >>= 1;
        ++r;
    }
    return r;
}

int32_t dfint_lowest_bit(const int32_t *words)
{
    const int32_t count = words[0];
    for (int32_t i = 1; i <= count; ++i) {
        uint32_t w = word(words, i);
        if (w != 0) {
            int32_t b = 0;
            while ((w & 1u) == 0) {
                w >>= 1;
                ++b;
            }
            return 32 * (i - 1) + b;
        }
    }
    return -1;
}

uint32_t dfint_words_add_small(int32_t *words, uint32_t v)
{
    const int32_t count = words[0];
    uint32_t carry = v;
    for (int32_t i = 1; i <= count && carry != 0; ++i) {
        uint32_t w = word(words, i);
        dfint_add_carry(&w, &carry);
        setWord(words, i, w);
    }
    return appendWord(words, carry);
}

uint32_t dfint_words_mul_small(int32_t *words, uint32_t v)
{
    const int32_t count = words[0];
    uint32_t carry = 0;
    for (int32_t i = 1; i <= count; ++i) {
        uint32_t lo = word(words, i);
        uint32_t hi = v;
        dfint_mul_high(&lo, &hi);
        uint32_t c = carry;
        dfint_add_carry(&lo, &c);
        setWord(words, i, lo);
        carry = hi + c; // cannot wrap: hi <= 2^32 - 2 when c is 1
    }
    return appendWord(words, carry);
}

bool dfint_words_clear(int32_t *words, int32_t bits)
{
    if (bits < 0 || bits > 32 * DFINT_MAX_WORDS)
        return false;
    const int32_t count = (bits + 31) / 32;
    words[0] = count;
    for (int32_t i = 1; i <= count + 1; ++i)
        words[i] = 0;
    return true;
}

uint32_t dfint_get_bits(const int32_t *first, int32_t n)
{
    if (n <= 0)
        return -n >= 32 ? 0u : word(first, 0) << -n;
    const int32_t w = n / 32;
    const int32_t s = n % 32;
    return dfint_funnel_right(word(first, w), word(first, w + 1), s);
}

void dfint_put_bits(int32_t *first, int32_t n, uint32_t v)
{
    if (n < 0)
        return;
    const int32_t w = n / 32;
    const int32_t s = n % 32;
    setWord(first, w, word(first, w) | (v << s));
    if (s != 0) {
        const uint32_t spill = v >> (32 - s);
        if (spill != 0)
            setWord(first, w + 1, word(first, w + 1) | spill);
    }
}

uint32_t dfint_funnel_left(uint32_t lo, uint32_t hi, int32_t s)
{
    if (s <= 0)
        return hi;
    return (hi << s) | (lo >> (32 - s));
}

uint32_t dfint_funnel_right(uint32_t lo, uint32_t hi, int32_t s)
{
    if (s <= 0)
        return lo;
    return (lo >> s) | (hi << (32 - s));
}
