// Digit kernel: fixed-point decimal numbers, one digit per byte.
//
// Digits are binary 0..9. Results are trimmed at the front (leading integer
// zeros dropped down to one integer digit) but keep exactly the fraction digit
// count their operation states. Surplus digits are cut, never rounded.
#include "dnum.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

int32_t dnum_mul_threshold = 80;

namespace {

DigitNumber *free_list = nullptr;
DigitNumber *shared_zero = nullptr;
DigitNumber *shared_one = nullptr;
DigitNumber *shared_two = nullptr;

DigitNumber *take_record()
{
    DigitNumber *r = free_list;
    if (r)
        free_list = r->next;
    else
        r = new DigitNumber;
    r->sign = 0;
    r->int_digits = 0;
    r->frac_digits = 0;
    r->ref_count = 1;
    r->next = nullptr;
    r->storage = nullptr;
    r->first = nullptr;
    return r;
}

// Drops leading zero integer digits until one integer digit is left.
// Only for records the caller alone holds.
void trim_front(DigitNumber *r)
{
    while (r->int_digits > 1 && *r->first == 0) {
        ++r->first;
        --r->int_digits;
    }
}

inline int32_t len_of(const DigitNumber *a)
{
    return a->int_digits + a->frac_digits;
}

// Stores a freshly built result in a slot, releasing what the slot held.
// The result is built before the slot is touched, so the slot may hold an
// operand of the operation.
void store(DigitNumber **slot, DigitNumber *r)
{
    DigitNumber *old = *slot;
    *slot = r;
    if (old) {
        DigitNumber *h = old;
        dnum_release(&h);
    }
}

// Number of leading zero integer digits that a magnitude comparison must
// skip (normally none: results carry no superfluous leading zeros).
inline int32_t effective_int(const DigitNumber *a, const uint8_t **start)
{
    const uint8_t *p = a->first;
    int32_t n = a->int_digits;
    while (n > 0 && *p == 0) {
        ++p;
        --n;
    }
    *start = p;
    return n;
}

int compare_magnitudes(const DigitNumber *a, const DigitNumber *b)
{
    const uint8_t *pa;
    const uint8_t *pb;
    const int32_t ia = effective_int(a, &pa);
    const int32_t ib = effective_int(b, &pb);
    if (ia != ib)
        return ia > ib ? 1 : -1;
    const int32_t la = ia + a->frac_digits;
    const int32_t lb = ib + b->frac_digits;
    const int32_t common = std::min(la, lb);
    for (int32_t i = 0; i < common; ++i) {
        if (pa[i] != pb[i])
            return pa[i] > pb[i] ? 1 : -1;
    }
    for (int32_t i = common; i < la; ++i)
        if (pa[i] != 0)
            return 1;
    for (int32_t i = common; i < lb; ++i)
        if (pb[i] != 0)
            return -1;
    return 0;
}

bool all_zero(const uint8_t *p, int32_t n)
{
    for (int32_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

// New record with a's digits cut or zero-padded to frac fraction digits.
DigitNumber *copy_with_frac(const DigitNumber *a, int32_t frac)
{
    DigitNumber *r = dnum_new(a->int_digits, frac);
    const int32_t keep = std::min(frac, a->frac_digits);
    std::memcpy(r->first, a->first, size_t(a->int_digits + keep));
    r->sign = a->sign;
    trim_front(r);
    if (dnum_is_zero(r))
        r->sign = 0;
    return r;
}

// Schoolbook product of two digit strings into dst (m + n + 1 digits,
// most significant first). The digit products of every column are summed in
// a wide accumulator (row by row, which the compiler vectorises); one pass
// from the least significant column then turns the sums into digits and
// carries, so the only division by 10 happens once per column.
void schoolbook(const uint8_t *__restrict x, int32_t m, const uint8_t *__restrict y, int32_t n,
                uint8_t *__restrict dst)
{
    const int32_t total = m + n;
    uint32_t local[512];
    uint32_t *acc = total <= 512 ? local
                                 : static_cast<uint32_t *>(std::malloc(sizeof(uint32_t) * size_t(total)));
    std::memset(acc, 0, sizeof(uint32_t) * size_t(total));
    // acc[k] collects the products that land on dst[k + 1]: x[i] * y[j] has
    // weight 10^(total - 2 - i - j), so k = i + j + 1.
    for (int32_t i = 0; i < m; ++i) {
        const uint32_t xi = x[i];
        if (xi == 0)
            continue;
        uint32_t *__restrict row = acc + i + 1;
        for (int32_t j = 0; j < n; ++j)
            row[j] += xi * uint32_t(y[j]);
    }
    // acc[0] is always 0 (the spare leading position); digits go to dst[1..total].
    uint32_t carry = 0;
    for (int32_t k = total - 1; k >= 1; --k) {
        const uint32_t sum = acc[k] + carry;
        dst[k + 1] = uint8_t(sum % 10);
        carry = sum / 10;
    }
    // The product has at most m + n digits: what is left fits two bytes.
    dst[1] = uint8_t(carry % 10);
    dst[0] = uint8_t(carry / 10);
    if (acc != local)
        std::free(acc);
}

// Trimmed view of the digit string s[0..len) (leading zeros dropped down to
// one digit).
DigitNumber *trimmed_view(const uint8_t *s, int32_t len)
{
    while (len > 1 && *s == 0) {
        ++s;
        --len;
    }
    return dnum_from_digits(len, 0, const_cast<uint8_t *>(s));
}

} // namespace

void dnum_init()
{
    if (shared_zero)
        return;
    shared_zero = dnum_new(1, 0);
    shared_one = dnum_new(1, 0);
    shared_one->first[0] = 1;
    shared_two = dnum_new(1, 0);
    shared_two->first[0] = 2;
}

DigitNumber *dnum_shared_zero()
{
    return shared_zero;
}

DigitNumber *dnum_shared_one()
{
    return shared_one;
}

DigitNumber *dnum_shared_two()
{
    return shared_two;
}

DigitNumber *dnum_ref(DigitNumber *a)
{
    if (a)
        ++a->ref_count;
    return a;
}

DigitNumber *dnum_new(int32_t int_digits, int32_t frac_digits)
{
    DigitNumber *r = take_record();
    const size_t bytes = size_t(int_digits) + size_t(frac_digits) + 1;
    r->storage = static_cast<uint8_t *>(std::calloc(bytes, 1));
    r->first = r->storage;
    r->int_digits = int_digits;
    r->frac_digits = frac_digits;
    return r;
}

DigitNumber *dnum_from_digits(int32_t int_digits, int32_t frac_digits, uint8_t *first)
{
    DigitNumber *r = take_record();
    r->first = first;
    r->int_digits = int_digits;
    r->frac_digits = frac_digits;
    return r;
}

void dnum_release(DigitNumber **holder)
{
    if (!holder || !*holder)
        return;
    DigitNumber *r = *holder;
    *holder = nullptr;
    if (--r->ref_count > 0)
        return;
    std::free(r->storage);
    r->storage = nullptr;
    r->first = nullptr;
    r->next = free_list;
    free_list = r;
}

void dnum_set_int(DigitNumber **slot, int32_t n)
{
    // Work in 64 bits so that INT32_MIN has a magnitude.
    int64_t v = n;
    const uint32_t sign = v < 0 ? 1 : 0;
    if (v < 0)
        v = -v;
    uint8_t buf[12];
    int32_t len = 0;
    do {
        buf[len++] = uint8_t(v % 10);
        v /= 10;
    } while (v != 0);
    DigitNumber *r = dnum_new(len, 0);
    for (int32_t i = 0; i < len; ++i)
        r->first[i] = buf[len - 1 - i];
    r->sign = sign;
    store(slot, r);
}

bool dnum_is_zero(const DigitNumber *a)
{
    if (a == shared_zero)
        return true;
    return all_zero(a->first, len_of(a));
}

int dnum_compare(const DigitNumber *a, const DigitNumber *b)
{
    if (a->sign != b->sign)
        return a->sign == 0 ? 1 : -1;
    const int c = compare_magnitudes(a, b);
    return a->sign ? -c : c;
}

// Both magnitude operations lay a's digits into the zero-filled result at
// their place, then run b's digits in from the last fraction digit leftwards
// with carry (borrow), and let the carry run on through a's remaining digits.
// This is the digit-by-digit sum of the two aligned operands.
DigitNumber *dnum_add_magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac)
{
    const int32_t F = std::max({a->frac_digits, b->frac_digits, frac});
    const int32_t I = std::max(a->int_digits, b->int_digits) + 1; // room for the carry
    DigitNumber *r = dnum_new(I, F);
    uint8_t *out = r->first;
    std::memcpy(out + (I - a->int_digits), a->first, size_t(len_of(a)));
    int32_t idx = I - 1 + b->frac_digits;
    const uint8_t *bp = b->first + len_of(b) - 1;
    int carry = 0;
    for (int32_t k = len_of(b); k > 0; --k, --idx, --bp) {
        const int v = int(out[idx]) + int(*bp) + carry;
        carry = v >= 10;
        out[idx] = uint8_t(v - 10 * carry);
    }
    while (carry) {
        const int v = int(out[idx]) + 1;
        carry = v >= 10;
        out[idx] = uint8_t(v - 10 * carry);
        --idx;
    }
    trim_front(r);
    return r;
}

DigitNumber *dnum_sub_magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac)
{
    const int32_t F = std::max({a->frac_digits, b->frac_digits, frac});
    const int32_t I = std::max(a->int_digits, b->int_digits);
    DigitNumber *r = dnum_new(I, F);
    uint8_t *out = r->first;
    std::memcpy(out + (I - a->int_digits), a->first, size_t(len_of(a)));
    int32_t idx = I - 1 + b->frac_digits;
    const uint8_t *bp = b->first + len_of(b) - 1;
    int borrow = 0;
    for (int32_t k = len_of(b); k > 0; --k, --idx, --bp) {
        const int v = int(out[idx]) - int(*bp) - borrow;
        borrow = v < 0;
        out[idx] = uint8_t(v + 10 * borrow);
    }
    // |a| >= |b|: the borrow is absorbed inside a's digits.
    while (borrow && idx >= 0) {
        const int v = int(out[idx]) - 1;
        borrow = v < 0;
        out[idx] = uint8_t(v + 10 * borrow);
        --idx;
    }
    trim_front(r);
    return r;
}

static void add_signed(const DigitNumber *a, const DigitNumber *b, uint32_t bsign,
                       DigitNumber **slot, int32_t frac)
{
    DigitNumber *r;
    if (a->sign == bsign) {
        r = dnum_add_magnitudes(a, b, frac);
        r->sign = a->sign;
    } else {
        const int c = compare_magnitudes(a, b);
        if (c == 0) {
            r = dnum_new(1, std::max({a->frac_digits, b->frac_digits, frac}));
        } else if (c > 0) {
            r = dnum_sub_magnitudes(a, b, frac);
            r->sign = a->sign;
        } else {
            r = dnum_sub_magnitudes(b, a, frac);
            r->sign = bsign;
        }
    }
    if (r->sign && dnum_is_zero(r))
        r->sign = 0;
    store(slot, r);
}

void dnum_add(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac)
{
    add_signed(a, b, b->sign, slot, frac);
}

void dnum_sub(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac)
{
    add_signed(a, b, b->sign ^ 1u, slot, frac);
}

void dnum_mul_digit(const uint8_t *src, int32_t n, int32_t m, uint8_t *dst)
{
    if (m == 0) {
        std::memset(dst, 0, size_t(n));
        return;
    }
    if (m == 1) {
        std::memmove(dst, src, size_t(n));
        return;
    }
    int32_t carry = 0;
    for (int32_t i = n - 1; i >= 0; --i) {
        const int32_t p = int32_t(src[i]) * m + carry;
        dst[i] = uint8_t(p % 10);
        carry = p / 10;
    }
    if (carry != 0)
        dst[-1] = uint8_t(carry);
}

void dnum_shift_add(DigitNumber *target, const DigitNumber *addend, int32_t shift,
                    bool subtract)
{
    const uint8_t *src;
    int32_t n = effective_int(addend, &src);
    if (n == 0)
        return; // a zero adds nothing
    uint8_t *t = target->first;
    const int32_t T = target->int_digits;
    // Target index of the addend's last digit.
    int32_t pos = T - 1 - shift;
    int carry = 0;
    if (subtract) {
        for (int32_t i = n - 1; i >= 0 && pos >= 0; --i, --pos) {
            const int v = int(t[pos]) - int(src[i]) - carry;
            carry = v < 0;
            t[pos] = uint8_t(v + 10 * carry);
        }
    } else {
        for (int32_t i = n - 1; i >= 0 && pos >= 0; --i, --pos) {
            const int v = int(t[pos]) + int(src[i]) + carry;
            carry = v >= 10;
            t[pos] = uint8_t(v - 10 * carry);
        }
    }
    // Let the carry (borrow) run left until it is absorbed. The caller sized
    // the target for the final value, and every partial sum of the recursive
    // multiplication stays below it; the bound on pos only keeps a wrong
    // caller from writing outside the buffer.
    while (carry && pos >= 0) {
        int s = subtract ? int(t[pos]) - 1 : int(t[pos]) + 1;
        if (subtract) {
            carry = s < 0;
            if (carry)
                s += 10;
        } else {
            carry = s >= 10;
            if (carry)
                s -= 10;
        }
        t[pos] = uint8_t(s);
        --pos;
    }
}

void dnum_mul_recursive(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                        DigitNumber **slot)
{
    const int32_t T = dnum_mul_threshold;
    DigitNumber *r = dnum_new(m + n + 1, 0);
    if (m + n < T || m < T / 4 || n < T / 4) {
        schoolbook(x, m, y, n, r->first);
        store(slot, r);
        return;
    }

    const int32_t h = (std::max(m, n) + 1) / 2;
    // High parts are the digits before the last h (zero when there are none),
    // low parts the last h digits (or the whole operand); all views.
    DigitNumber *xh = m > h ? trimmed_view(x, m - h) : dnum_ref(shared_zero);
    DigitNumber *xl = m > h ? trimmed_view(x + (m - h), h) : trimmed_view(x, m);
    DigitNumber *yh = n > h ? trimmed_view(y, n - h) : dnum_ref(shared_zero);
    DigitNumber *yl = n > h ? trimmed_view(y + (n - h), h) : trimmed_view(y, n);

    DigitNumber *m1 = nullptr;
    DigitNumber *m2 = nullptr;
    dnum_sub(xh, xl, &m1, 0);
    dnum_sub(yl, yh, &m2, 0);

    const bool xh_zero = dnum_is_zero(xh);
    const bool yh_zero = dnum_is_zero(yh);
    DigitNumber *z2 = nullptr;
    DigitNumber *z1 = nullptr;
    DigitNumber *z0 = nullptr;
    if (!xh_zero && !yh_zero)
        dnum_mul_recursive(xh->first, xh->int_digits, yh->first, yh->int_digits, &z2);
    const bool m_zero = dnum_is_zero(m1) || dnum_is_zero(m2);
    if (!m_zero)
        dnum_mul_recursive(m1->first, m1->int_digits, m2->first, m2->int_digits, &z1);
    const bool low_zero = dnum_is_zero(xl) || dnum_is_zero(yl);
    if (!low_zero)
        dnum_mul_recursive(xl->first, xl->int_digits, yl->first, yl->int_digits, &z0);

    // x*y = z2*10^(2h) + (z2 + z0 + m1*m2)*10^h + z0
    if (z2) {
        dnum_shift_add(r, z2, 2 * h, false);
        dnum_shift_add(r, z2, h, false);
    }
    if (z0) {
        dnum_shift_add(r, z0, h, false);
        dnum_shift_add(r, z0, 0, false);
    }
    if (z1)
        dnum_shift_add(r, z1, h, m1->sign != m2->sign);

    dnum_release(&xh);
    dnum_release(&xl);
    dnum_release(&yh);
    dnum_release(&yl);
    dnum_release(&m1);
    dnum_release(&m2);
    dnum_release(&z2);
    dnum_release(&z1);
    dnum_release(&z0);
    store(slot, r);
}

void dnum_multiply(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac)
{
    const int32_t F = std::min(a->frac_digits + b->frac_digits,
                               std::max({a->frac_digits, b->frac_digits, frac}));
    DigitNumber *p = nullptr;
    dnum_mul_recursive(a->first, len_of(a), b->first, len_of(b), &p);
    // The exact product has a.frac + b.frac fraction digits; the rest is cut.
    p->int_digits = a->int_digits + b->int_digits + 1;
    p->frac_digits = F;
    trim_front(p);
    p->sign = (a->sign != b->sign) ? 1 : 0;
    if (p->sign && dnum_is_zero(p))
        p->sign = 0;
    store(slot, p);
}

int dnum_divide(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac)
{
    if (dnum_is_zero(b))
        return -1;
    const uint32_t sign = (a->sign != b->sign) ? 1 : 0;

    if (b->int_digits == 1 && b->frac_digits == 0 && b->first[0] == 1) {
        DigitNumber *r = copy_with_frac(a, frac);
        r->sign = dnum_is_zero(r) ? 0 : sign;
        store(slot, r);
        return 0;
    }

    // Trailing zero fraction digits of the divisor do not matter.
    int32_t bf = b->frac_digits;
    while (bf > 0 && b->first[b->int_digits + bf - 1] == 0)
        --bf;
    // Significant divisor digits.
    const uint8_t *bd = b->first;
    int32_t blen = b->int_digits + bf;
    while (blen > 1 && *bd == 0) {
        ++bd;
        --blen;
    }
    const int32_t n = blen;

    const int32_t qint = std::max(1, a->int_digits + bf - n + 1);
    const int32_t K = a->int_digits + bf + frac - n + 1; // quotient digits developed
    DigitNumber *q = dnum_new(qint, frac);
    if (K > 0) {
        const int32_t alen = len_of(a);
        const int32_t pad = std::max(0, frac + bf - a->frac_digits);
        const int32_t wlen = 1 + alen + pad;
        // Work buffer: one byte in front for the normalisation carry, then
        // a leading 0, the dividend's digits and the padding zeros.
        uint8_t *work = static_cast<uint8_t *>(std::calloc(size_t(wlen) + 1, 1));
        uint8_t *w = work + 1;
        std::memcpy(w + 1, a->first, size_t(alen));
        // Divisor string, one byte in front for the normalisation carry.
        uint8_t *dbuf = static_cast<uint8_t *>(std::calloc(size_t(n) + 2, 1));
        uint8_t *d = dbuf + 1;
        std::memcpy(d, bd, size_t(n));

        const int32_t f = 10 / (d[0] + 1);
        if (f > 1) {
            dnum_mul_digit(w, wlen, f, w);
            dnum_mul_digit(d, n, f, d);
        }
        const int32_t d0 = d[0];
        const int32_t d1 = n > 1 ? d[1] : 0;
        uint8_t *qout = q->first + (qint + frac - K);

        // The multiples d * 1 .. d * 9, n + 1 digits each, made once: the
        // subtraction of every quotient step is then a plain digit
        // subtraction with borrow.
        uint8_t *multiples = static_cast<uint8_t *>(std::malloc(size_t(n + 1) * 10));
        for (int32_t m = 1; m <= 9; ++m) {
            uint8_t *row = multiples + size_t(n + 1) * size_t(m);
            int32_t carry = 0;
            for (int32_t i = n - 1; i >= 0; --i) {
                const int32_t p = int32_t(d[i]) * m + carry;
                row[i + 1] = uint8_t(p % 10);
                carry = p / 10;
            }
            row[0] = uint8_t(carry);
        }

        for (int32_t k = 0; k < K; ++k) {
            uint8_t *rw = w + k; // remainder window rw[0..n]
            const int32_t r0 = rw[0];
            const int32_t r1 = rw[1];
            const int32_t r2 = n >= 2 ? rw[2] : 0;
            int32_t qd = (r0 == d0) ? 9 : (10 * r0 + r1) / d0;
            for (int t = 0; t < 2 && (100 * r0 + 10 * r1 + r2) - qd * (10 * d0 + d1) < 0; ++t)
                --qd;
            if (qd > 0) {
                // rw -= d * qd over n + 1 digits.
                const uint8_t *sub = multiples + size_t(n + 1) * size_t(qd);
                int32_t borrow = 0;
                for (int32_t i = n; i >= 0; --i) {
                    int32_t s = int32_t(rw[i]) - int32_t(sub[i]) - borrow;
                    borrow = s < 0;
                    rw[i] = uint8_t(s + 10 * borrow);
                }
                if (borrow) {
                    // The estimate was one too high: add the divisor back.
                    --qd;
                    int32_t c = 0;
                    for (int32_t i = n; i >= 0; --i) {
                        int32_t s = int32_t(rw[i]) + (i >= 1 ? int32_t(d[i - 1]) : 0) + c;
                        c = s >= 10;
                        rw[i] = uint8_t(s - 10 * c);
                    }
                }
            }
            qout[k] = uint8_t(qd);
        }
        std::free(multiples);
        std::free(work);
        std::free(dbuf);
    }
    trim_front(q);
    q->sign = dnum_is_zero(q) ? 0 : sign;
    store(slot, q);
    return 0;
}

int dnum_divmod(const DigitNumber *a, const DigitNumber *b, DigitNumber **quotient,
                DigitNumber **remainder, int32_t frac)
{
    if (dnum_is_zero(b))
        return -1;
    DigitNumber *q = nullptr;
    dnum_divide(a, b, &q, frac);
    const int32_t F = std::max(a->frac_digits, frac + b->frac_digits);
    DigitNumber *t = nullptr;
    dnum_multiply(q, b, &t, F);
    DigitNumber *rem = nullptr;
    dnum_sub(a, t, &rem, F);
    dnum_release(&t);
    store(remainder, rem);
    if (quotient)
        store(quotient, q);
    else
        dnum_release(&q);
    return 0;
}

void dnum_raise(const DigitNumber *base, const DigitNumber *exponent, DigitNumber **slot,
                int32_t frac)
{
    // Read the exponent's integer digits; too many digits count as 0.
    int64_t e = 0;
    for (int32_t i = 0; i < exponent->int_digits; ++i) {
        if (e > 214748364) {
            e = 0;
            break;
        }
        e = e * 10 + exponent->first[i];
        if (e > INT32_MAX) {
            e = 0;
            break;
        }
    }
    if (exponent->sign)
        e = -e;
    if (e == 0) {
        store(slot, dnum_ref(shared_one));
        return;
    }
    const int64_t un = e < 0 ? -e : e;

    // Exact binary exponentiation: squarings keep twice the fraction digits,
    // multiplications the sum.
    DigitNumber *result = nullptr;
    DigitNumber *sq = copy_with_frac(base, base->frac_digits);
    for (int64_t bits = un;;) {
        if (bits & 1) {
            if (!result)
                result = copy_with_frac(sq, sq->frac_digits);
            else
                dnum_multiply(result, sq, &result, result->frac_digits + sq->frac_digits);
        }
        bits >>= 1;
        if (!bits)
            break;
        dnum_multiply(sq, sq, &sq, 2 * sq->frac_digits);
    }
    dnum_release(&sq);

    if (e > 0) {
        const int64_t cut = std::min<int64_t>(un * base->frac_digits,
                                              std::max(base->frac_digits, frac));
        if (result->frac_digits > cut)
            result->frac_digits = int32_t(cut);
        if (result->sign && dnum_is_zero(result))
            result->sign = 0;
        store(slot, result);
        return;
    }
    DigitNumber *inv = nullptr;
    if (dnum_divide(shared_one, result, &inv, frac) == 0)
        store(slot, inv);
    dnum_release(&result);
}

bool dnum_sqrt(DigitNumber **holder, int32_t frac)
{
    DigitNumber *v = *holder;
    if (v->sign && !dnum_is_zero(v))
        return false;
    if (dnum_is_zero(v)) {
        store(holder, dnum_ref(shared_zero));
        return true;
    }
    if (dnum_compare(v, shared_one) == 0) {
        store(holder, dnum_ref(shared_one));
        return true;
    }
    const int32_t N = std::max(v->frac_digits, frac);

    DigitNumber *half = dnum_new(1, 1);
    half->first[1] = 5;

    DigitNumber *g = nullptr;
    int32_t p;
    if (dnum_compare(v, shared_one) < 0) {
        g = dnum_ref(shared_one);
        p = v->frac_digits;
    } else {
        // g = 10^(int digits div 2)
        DigitNumber *k = nullptr;
        dnum_set_int(&k, v->int_digits);
        dnum_multiply(k, half, &k, 0);
        k->frac_digits = 0;
        DigitNumber *ten = nullptr;
        dnum_set_int(&ten, 10);
        dnum_raise(ten, k, &g, 0);
        dnum_release(&ten);
        dnum_release(&k);
        p = 3;
    }

    DigitNumber *q = nullptr;
    DigitNumber *gn = nullptr;
    DigitNumber *d = nullptr;
    // Newton converges quadratically and the precision at most triples per
    // settled step; the bound only guards against a pathological cycle.
    for (int iter = 0; iter < 10000; ++iter) {
        dnum_divide(v, g, &q, p);
        dnum_add(q, g, &gn, 0);
        dnum_multiply(gn, half, &gn, p);
        if (gn->frac_digits > p)
            gn->frac_digits = p;
        dnum_sub(gn, g, &d, p + 1);

        // Settled when d's digits up to its p-th fraction digit are all 0,
        // or all 0 but a last 1.
        const int32_t cnt = d->int_digits + std::min(d->frac_digits, p);
        bool settled = all_zero(d->first, cnt - 1) && (d->first[cnt - 1] <= 1);
        dnum_release(&g);
        g = dnum_ref(gn);
        if (settled) {
            if (p >= N + 1)
                break;
            p = std::min(3 * p, N + 1);
        }
    }
    DigitNumber *res = nullptr;
    dnum_divide(gn, shared_one, &res, N);
    dnum_release(&q);
    dnum_release(&gn);
    dnum_release(&g);
    dnum_release(&d);
    dnum_release(&half);
    store(holder, res);
    return true;
}
