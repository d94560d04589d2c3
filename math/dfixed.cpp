// Fixed-point working numbers: limb arithmetic on nine-digit limbs.
#include "dfixed.h"

#include <cassert>
#include <charconv>
#include <cstring>

namespace {

constexpr uint32_t kBase = 1000000000u;

constexpr uint32_t kPow10[10] = {1u,      10u,      100u,      1000u,      10000u,
                                 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

void checkSame(const FixedNumber *a, const FixedNumber *b)
{
    assert(a->limbs >= 1 && a->limbs <= DFIXED_MAX_LIMBS);
    assert(a->limbs == b->limbs);
    (void)a;
    (void)b;
}

// Limbs up to the last nonzero one (0 for zero).
int32_t usedLimbs(const FixedNumber *a)
{
    int32_t used = a->limbs;
    while (used > 0 && a->d[used - 1] == 0)
        --used;
    return used;
}

} // namespace

int32_t dfixed_limbs_for(int32_t fraction_digits)
{
    assert(fraction_digits >= 0);
    const int32_t limbs = 1 + (fraction_digits + 8) / 9;
    assert(limbs <= DFIXED_MAX_LIMBS);
    return limbs < 2 ? 2 : limbs;
}

void dfixed_set_int(FixedNumber *r, uint32_t n, int32_t limbs)
{
    assert(limbs >= 1 && limbs <= DFIXED_MAX_LIMBS && n < kBase);
    r->limbs = limbs;
    std::memset(r->d, 0, sizeof r->d);
    r->d[0] = n;
}

void dfixed_from_float(FixedNumber *r, const DecimalFloat *x, int32_t limbs)
{
    assert(!dfloat_is_nan(x));
    dfixed_set_int(r, 0, limbs);
    if (dfloat_is_zero(x))
        return;
    const int32_t e = x->exponent;
    assert(e < 9);
    const uint8_t *digit = x->digits->first;
    const int32_t length = x->digits->int_digits + x->digits->frac_digits;
    for (int32_t i = 0; i < length; ++i) {
        // Position of digit i: 0 the units, 1 the first fraction digit.
        const int64_t j = int64_t(i) - e;
        if (j <= 0) {
            r->d[0] += digit[i] * kPow10[-j];
            continue;
        }
        const int64_t limb = (j - 1) / 9 + 1;
        if (limb >= limbs)
            break;
        r->d[limb] += digit[i] * kPow10[8 - (j - 1) % 9];
    }
}

bool dfixed_to_float(DecimalFloat *r, const FixedNumber *a, int32_t digits, int32_t shift)
{
    assert(digits >= 1);
    if (digits > dfloat_max_digits())
        digits = dfloat_max_digits();
    // All limbs as text, nine digits each; the units digit is character 8.
    char text[9 * DFIXED_MAX_LIMBS];
    const int32_t total = 9 * a->limbs;
    for (int32_t i = 0; i < a->limbs; ++i) {
        uint32_t v = a->d[i];
        for (int32_t k = 8; k >= 0; --k) {
            text[9 * i + k] = char('0' + v % 10);
            v /= 10;
        }
    }
    int32_t first = 0;
    while (first < total && text[first] == '0')
        ++first;
    if (first == total) {
        dfloat_set_zero(r);
        return true;
    }
    // The first `digits` significant digits, rounded half up on the next one;
    // a carry through all of them becomes a leading 1 one place higher.
    char out[9 * DFIXED_MAX_LIMBS + 16];
    int32_t kept = total - first < digits ? total - first : digits;
    std::memcpy(out + 1, text + first, size_t(kept));
    int64_t exponent = int64_t(8 - first) + shift;
    if (first + kept < total && text[first + kept] >= '5') {
        int32_t i = kept;
        while (i >= 1 && out[i] == '9')
            out[i--] = '0';
        if (i >= 1) {
            ++out[i];
        } else {
            out[1] = '1';
            kept = 1;
            ++exponent;
        }
    }
    if (exponent < dfloat_min_exponent() || exponent > dfloat_max_exponent())
        return dfloat_set_nan_error(r, exponent < 0 ? NumberErrorUnderflow : NumberErrorOverflow);

    // d.ddd...e<exponent>
    out[0] = out[1];
    out[1] = '.';
    int32_t n = kept == 1 ? 1 : kept + 1;
    out[n++] = 'e';
    const auto written = std::to_chars(out + n, out + sizeof out, exponent);
    n = int32_t(written.ptr - out);
    return dfloat_set_scientific(r, out, n);
}

void dfixed_add(FixedNumber *r, const FixedNumber *a, const FixedNumber *b)
{
    checkSame(a, b);
    const int32_t n = a->limbs;
    uint32_t carry = 0;
    for (int32_t i = n - 1; i >= 0; --i) {
        uint32_t v = a->d[i] + b->d[i] + carry;
        carry = v >= kBase;
        if (carry)
            v -= kBase;
        r->d[i] = v;
    }
    assert(carry == 0 && r->d[0] < kBase);
    r->limbs = n;
}

void dfixed_sub(FixedNumber *r, const FixedNumber *a, const FixedNumber *b)
{
    checkSame(a, b);
    const int32_t n = a->limbs;
    uint32_t borrow = 0;
    for (int32_t i = n - 1; i >= 0; --i) {
        const uint32_t s = b->d[i] + borrow;
        borrow = a->d[i] < s;
        r->d[i] = borrow ? a->d[i] + kBase - s : a->d[i] - s;
    }
    assert(borrow == 0);
    r->limbs = n;
}

void dfixed_int_minus(FixedNumber *r, uint32_t n, const FixedNumber *a)
{
    const int32_t limbs = a->limbs;
    uint32_t borrow = 0;
    for (int32_t i = limbs - 1; i >= 1; --i) {
        const uint32_t s = a->d[i] + borrow;
        borrow = s != 0;
        r->d[i] = borrow ? kBase - s : 0;
    }
    assert(a->d[0] + borrow <= n);
    r->d[0] = n - a->d[0] - borrow;
    r->limbs = limbs;
}

namespace {

// The cut product of dfixed_mul for operands of N limbs with the limbs of a
// up to aUsed and of b up to bUsed (the others zero; both N when Full):
// column k collects a[i] b[j] with i + j = k; columns 0..N are formed
// (column N only for its carry), from the lowest weight up. Each product is
// below 10^18 and a column has at most N of them, which stays below 2^64
// for N <= 18 together with the carry. The limb count is a constant, so the
// compiler unrolls the columns, and with Full the products of each column
// too.
template<int32_t N, bool Full>
void mulColumns(uint32_t *out, const uint32_t *a, const uint32_t *b, int32_t aUsed, int32_t bUsed)
{
    const int32_t aLast = Full ? N - 1 : aUsed - 1;
    const int32_t bLast = Full ? N - 1 : bUsed - 1;
    uint64_t carry = 0;
#pragma GCC unroll 18
    for (int32_t k = N; k >= 0; --k) {
        uint64_t column = carry;
        const int32_t iFirst = k - bLast > 0 ? k - bLast : 0;
        const int32_t iLast = k < aLast ? k : aLast;
#pragma GCC unroll 18
        for (int32_t i = iFirst; i <= iLast; ++i)
            column += uint64_t(a[i]) * b[k - i];
        carry = column / kBase;
        if (k < N)
            out[k] = uint32_t(column - carry * kBase);
    }
    assert(carry == 0);
}

template<int32_t N>
void mulDispatch(uint32_t *out, const uint32_t *a, const uint32_t *b, int32_t aUsed, int32_t bUsed)
{
    if (aUsed == N && bUsed == N)
        mulColumns<N, true>(out, a, b, N, N);
    else
        mulColumns<N, false>(out, a, b, aUsed, bUsed);
}

} // namespace

void dfixed_mul(FixedNumber *r, const FixedNumber *a, const FixedNumber *b)
{
    checkSame(a, b);
    const int32_t n = a->limbs;
    // Zero limbs at the end of an operand add nothing, so the products stop
    // at its last nonzero limb: a short operand (a halved short argument and
    // its square) costs a few products per column instead of n.
    const int32_t aUsed = usedLimbs(a);
    const int32_t bUsed = usedLimbs(b);
    uint32_t out[DFIXED_MAX_LIMBS];
    switch (n) {
    case 1: mulDispatch<1>(out, a->d, b->d, aUsed, bUsed); break;
    case 2: mulDispatch<2>(out, a->d, b->d, aUsed, bUsed); break;
    case 3: mulDispatch<3>(out, a->d, b->d, aUsed, bUsed); break;
    case 4: mulDispatch<4>(out, a->d, b->d, aUsed, bUsed); break;
    case 5: mulDispatch<5>(out, a->d, b->d, aUsed, bUsed); break;
    case 6: mulDispatch<6>(out, a->d, b->d, aUsed, bUsed); break;
    case 7: mulDispatch<7>(out, a->d, b->d, aUsed, bUsed); break;
    case 8: mulDispatch<8>(out, a->d, b->d, aUsed, bUsed); break;
    case 9: mulDispatch<9>(out, a->d, b->d, aUsed, bUsed); break;
    case 10: mulDispatch<10>(out, a->d, b->d, aUsed, bUsed); break;
    case 11: mulDispatch<11>(out, a->d, b->d, aUsed, bUsed); break;
    case 12: mulDispatch<12>(out, a->d, b->d, aUsed, bUsed); break;
    case 13: mulDispatch<13>(out, a->d, b->d, aUsed, bUsed); break;
    case 14: mulDispatch<14>(out, a->d, b->d, aUsed, bUsed); break;
    case 15: mulDispatch<15>(out, a->d, b->d, aUsed, bUsed); break;
    case 16: mulDispatch<16>(out, a->d, b->d, aUsed, bUsed); break;
    case 17: mulDispatch<17>(out, a->d, b->d, aUsed, bUsed); break;
    default: mulDispatch<18>(out, a->d, b->d, aUsed, bUsed); break;
    }
    assert(out[0] < kBase);
    std::memcpy(r->d, out, sizeof(uint32_t) * size_t(n));
    r->limbs = n;
}

void dfixed_mul_small(FixedNumber *r, const FixedNumber *a, uint32_t m)
{
    assert(m >= 1);
    const int32_t n = a->limbs;
    uint64_t carry = 0;
    for (int32_t i = n - 1; i >= 0; --i) {
        const uint64_t v = uint64_t(a->d[i]) * m + carry;
        carry = v / kBase;
        r->d[i] = uint32_t(v - carry * kBase);
    }
    assert(carry == 0);
    r->limbs = n;
}

void dfixed_div_small(FixedNumber *r, const FixedNumber *a, uint32_t m)
{
    assert(m >= 1);
    const int32_t n = a->limbs;
    // Long division from the top limb; the partial remainder times 10^9 plus
    // a limb stays below m 10^9 < 2^62. The quotient of each step comes from
    // the reciprocal floor((2^64 - 1) / m), at most one below the true one
    // (Granlund & Montgomery, division by invariant integers).
    const uint64_t inverse = ~uint64_t(0) / m;
    uint64_t rest = 0;
    for (int32_t i = 0; i < n; ++i) {
        const uint64_t v = rest * kBase + a->d[i];
        uint64_t q = uint64_t((unsigned __int128)v * inverse >> 64);
        uint64_t left = v - q * m;
        if (left >= m) {
            ++q;
            left -= m;
        }
        r->d[i] = uint32_t(q);
        rest = left;
    }
    r->limbs = n;
}

namespace {

// The division pass of dfixed_one_minus_scaled: one limb of the quotient of
// (rest 10^9 + limb num) by m, with the remainder left in rest. The dividend
// stays below 2^32 10^9 + 10^18 < 2^63, where the reciprocal
// floor((2^64 - 1) / m) gives a quotient at most one below the true one (as
// dfixed_div_small).
inline uint64_t scaledQuotientLimb(uint64_t *rest, uint32_t limb, uint32_t num, uint32_t m,
                                   uint64_t inverse)
{
    const uint64_t v = *rest * kBase + uint64_t(limb) * num;
    uint64_t q = uint64_t((unsigned __int128)v * inverse >> 64);
    uint64_t left = v - q * m;
    if (left >= m) {
        ++q;
        left -= m;
    }
    *rest = left;
    return q;
}

// The difference pass: limb i of 1 - sum q[i] 10^(-9 i), with the excess of
// q[i] over a limb carried up and the borrow of the difference.
inline uint32_t differenceLimb(uint64_t q, uint64_t *carry, uint32_t *borrow)
{
    const uint64_t v = q + *carry;
    *carry = v / kBase;
    const uint32_t taken = uint32_t(v - *carry * kBase) + *borrow;
    *borrow = taken != 0;
    return *borrow ? kBase - taken : 0;
}

inline uint32_t differenceWhole(uint64_t q, uint64_t carry, uint32_t borrow)
{
    const uint64_t whole = q + carry + borrow;
    assert(whole <= 1);
    return uint32_t(1 - whole);
}

} // namespace

void dfixed_one_minus_scaled(FixedNumber *r, uint32_t num, uint32_t m)
{
    assert(num >= 1 && num < kBase && m >= 1);
    const int32_t n = r->limbs;
    assert(n >= 1 && n <= DFIXED_MAX_LIMBS && r->d[0] <= 1);
    const uint64_t inverse = ~uint64_t(0) / m;
    uint64_t q[DFIXED_MAX_LIMBS];
    uint64_t rest = 0;
    for (int32_t i = 0; i < n; ++i)
        q[i] = scaledQuotientLimb(&rest, r->d[i], num, m, inverse);
    uint64_t carry = 0;
    uint32_t borrow = 0;
    for (int32_t i = n - 1; i >= 1; --i)
        r->d[i] = differenceLimb(q[i], &carry, &borrow);
    r->d[0] = differenceWhole(q[0], carry, borrow);
}

void dfixed_one_minus_scaled_pair(FixedNumber *a, FixedNumber *b, uint32_t num, uint32_t ma,
                                  uint32_t mb)
{
    assert(num >= 1 && num < kBase && ma >= 1 && mb >= 1);
    checkSame(a, b);
    const int32_t n = a->limbs;
    assert(a->d[0] <= 1 && b->d[0] <= 1);
    const uint64_t inverseA = ~uint64_t(0) / ma;
    const uint64_t inverseB = ~uint64_t(0) / mb;
    uint64_t qa[DFIXED_MAX_LIMBS];
    uint64_t qb[DFIXED_MAX_LIMBS];
    uint64_t restA = 0;
    uint64_t restB = 0;
    for (int32_t i = 0; i < n; ++i) {
        qa[i] = scaledQuotientLimb(&restA, a->d[i], num, ma, inverseA);
        qb[i] = scaledQuotientLimb(&restB, b->d[i], num, mb, inverseB);
    }
    uint64_t carryA = 0;
    uint64_t carryB = 0;
    uint32_t borrowA = 0;
    uint32_t borrowB = 0;
    for (int32_t i = n - 1; i >= 1; --i) {
        a->d[i] = differenceLimb(qa[i], &carryA, &borrowA);
        b->d[i] = differenceLimb(qb[i], &carryB, &borrowB);
    }
    a->d[0] = differenceWhole(qa[0], carryA, borrowA);
    b->d[0] = differenceWhole(qb[0], carryB, borrowB);
}

void dfixed_resize(FixedNumber *a, int32_t limbs)
{
    assert(limbs >= 1 && limbs <= DFIXED_MAX_LIMBS);
    for (int32_t i = a->limbs; i < limbs; ++i)
        a->d[i] = 0;
    a->limbs = limbs;
}

bool dfixed_is_zero(const FixedNumber *a)
{
    for (int32_t i = 0; i < a->limbs; ++i)
        if (a->d[i] != 0)
            return false;
    return true;
}

int dfixed_compare(const FixedNumber *a, const FixedNumber *b)
{
    checkSame(a, b);
    for (int32_t i = 0; i < a->limbs; ++i)
        if (a->d[i] != b->d[i])
            return a->d[i] < b->d[i] ? -1 : 1;
    return 0;
}
