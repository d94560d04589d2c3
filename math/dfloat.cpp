// Decimal float core.
//
// Values may share a mantissa record (dfloat_share hands out references), so
// every in-place change (sign, integer and fraction parts, length) first gives
// the value a record of its own: a change never shows in another value.
// Operations work on private
// header copies ("views") of their operands' mantissas: a view can move its
// first digit, shorten its digit count or flip its sign without touching the
// operand. The cancellation pre-steps of addition also rewrite a leading digit
// for the duration of the operation; those bytes are put back before the
// result is stored, because the result may be one of the operands.
#include "dfloat.h"
#include "dnum_leading.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <vector>

namespace {

using dfloat_state::max_digits;
// The exponent range of the calling thread.
thread_local int32_t max_exponent = DFLOAT_MAX_EXPONENT;
thread_local int32_t min_exponent = DFLOAT_MIN_EXPONENT;
using dfloat_state::pending_error;

// ---- small helpers ---------------------------------------------------------

// Short names of the header's queries.
inline bool is_nan(const DecimalFloat *x)
{
    return dfloat_is_nan(x);
}

inline bool is_zero(const DecimalFloat *x)
{
    return dfloat_is_zero(x);
}

inline int32_t length_of(const DecimalFloat *x)
{
    return dfloat_length(x);
}

inline bool valid_count(int32_t n)
{
    return n >= 1 && n <= max_digits;
}

void record(NumberError code)
{
    if (pending_error == 0)
        pending_error = code;
}

void release_value(DecimalFloat *x)
{
    if (x->digits)
        dnum_release(&x->digits);
    x->digits = nullptr;
}

void make_nan(DecimalFloat *x)
{
    release_value(x);
    x->exponent = DFLOAT_NAN_EXPONENT;
}

void make_zero(DecimalFloat *x)
{
    release_value(x);
    x->exponent = DFLOAT_ZERO_EXPONENT;
}

bool fail(DecimalFloat *x, NumberError code)
{
    record(code);
    make_nan(x);
    return false;
}

// Stores an owned mantissa record and exponent in r (releasing r's own).
void assign(DecimalFloat *r, DigitNumber *m, int32_t e)
{
    release_value(r);
    r->digits = m;
    r->exponent = e;
}

// New record holding the digits of view v (int + frac digits), same counts
// and sign. Used where a value would otherwise share a record.
DigitNumber *clone_digits(const DigitNumber *v)
{
    DigitNumber *c = dnum_new_unfilled(v->int_digits, v->frac_digits);
    std::memcpy(c->first, v->first, size_t(v->int_digits + v->frac_digits));
    c->sign = v->sign;
    return c;
}

// A value never keeps a shared record: give m a record of its own.
DigitNumber *own(DigitNumber *m)
{
    if (dnum_holders(m) == 1 && m->storage)
        return m;
    DigitNumber *c = clone_digits(m);
    dnum_release(&m);
    return c;
}

// Gives x (a non-zero, non-NaN value) a mantissa record that it alone holds,
// ready for an in-place change, and returns it.
DigitNumber *writable(DecimalFloat *x)
{
    x->digits = own(x->digits);
    return x->digits;
}

// Normalisation of a kernel result m (owned by the caller, handed over here)
// whose units digit has weight 10^unit_exp: leading zeros skipped, one
// integer digit, trailing zeros dropped, range check (3 below, 4 above).
bool dfloat_normalize(DecimalFloat *r, DigitNumber *m, int64_t unit_exp,
                      bool keep_trailing = false)
{
    m = own(m);
    const int32_t total = m->int_digits + m->frac_digits;
    int32_t z = 0;
    while (z < total && m->first[z] == 0)
        ++z;
    if (z == total) {
        dnum_release(&m);
        make_zero(r);
        return true;
    }
    const int64_t e = unit_exp + int64_t(m->int_digits - 1 - z);
    m->first += z;
    m->int_digits = 1;
    m->frac_digits = total - z - 1;
    if (!keep_trailing)
        while (m->frac_digits > 0 && m->first[m->frac_digits] == 0)
            --m->frac_digits;
    if (e < min_exponent || e > max_exponent) {
        dnum_release(&m);
        return fail(r, e < min_exponent ? NumberErrorUnderflow : NumberErrorOverflow);
    }
    assign(r, m, int32_t(e));
    return true;
}

// Stores the normalised mantissa m (owned by the caller, handed over here)
// with the exponent e in r, or fails with NumberErrorUnderflow or
// NumberErrorOverflow when e is out of range.
inline bool assign_in_range(DecimalFloat *r, DigitNumber *m, int64_t e)
{
    if (e < min_exponent || e > max_exponent) {
        dnum_release(&m);
        return fail(r, e < min_exponent ? NumberErrorUnderflow : NumberErrorOverflow);
    }
    assign(r, m, int32_t(e));
    return true;
}

// Private view of a value's mantissa: a header copy over the value's digits.
struct Mant {
    DigitNumber rec;
    int64_t exp;

    Mant(const DecimalFloat *x, bool flip)
    {
        rec = *x->digits;
        rec.storage = nullptr;
        rec.next = nullptr;
        rec.ref_count = 1;
        if (flip)
            rec.sign ^= 1u;
        exp = x->exponent;
    }
    int32_t len() const { return rec.int_digits + rec.frac_digits; }
    int lead() const { return rec.first[0]; }
};

// Result of a view's digits cut to n significant digits (exponent of its
// leading digit exp), as a fresh record ready for dfloat_normalize().
DigitNumber *cut_copy(const DigitNumber *v, int64_t n)
{
    const int32_t len = v->int_digits + v->frac_digits;
    const int32_t keep = int32_t(std::min<int64_t>(len, n));
    DigitNumber *c = dnum_new_unfilled(1, keep - 1);
    std::memcpy(c->first, v->first, size_t(keep));
    c->sign = v->sign;
    return c;
}

// Length control: r receives x's exponent, sign and first f + 1 digits with
// exactly f fraction digits (zero-padded when x is shorter), not normalised.
// On r == x with enough digits only the fraction count is lowered.
void dfloat_set_length(DecimalFloat *r, const DecimalFloat *x, int32_t f)
{
    if (r == x && x->digits->frac_digits >= f) {
        writable(r)->frac_digits = f;
        return;
    }
    DigitNumber *c = dnum_new(1, f);
    std::memcpy(c->first, x->digits->first, size_t(std::min(length_of(x), f + 1)));
    c->sign = x->digits->sign;
    assign(r, c, x->exponent);
}

// Normalises a value in place (its mantissa handed to dfloat_normalize).
bool normalize_value(DecimalFloat *r)
{
    DigitNumber *m = r->digits;
    const int32_t e = r->exponent;
    r->digits = nullptr;
    return dfloat_normalize(r, m, e);
}

// Leading digits of operand views changed for a cancellation step. The
// operands' own digits are only read, never written, even for a moment: a
// constant or a shared value may be read by another thread at the same time.
// A view whose leading digit changes first gets a copy of its digits (and the
// spare zero after them) of its own; the copies live as long as this object.
struct Rewrites {
    static constexpr int32_t kLocal = 2 * DFLOAT_MAX_DIGITS;
    uint8_t local[2][kLocal + 1];
    std::vector<uint8_t> large[2];
    const uint8_t *begin[2] = {};
    const uint8_t *end[2] = {};
    int count = 0;

    // The leading digit of m's view becomes value.
    void set(Mant &m, uint8_t value);
};

void Rewrites::set(Mant &m, uint8_t value)
{
    // A view that lies in a copy already is changed there.
    for (int k = 0; k < count; ++k) {
        if (m.rec.first >= begin[k] && m.rec.first < end[k]) {
            m.rec.first[0] = value;
            return;
        }
    }
    // Two views take part in one addition; each is copied at most once.
    assert(count < 2);
    const int32_t n = m.len();
    uint8_t *copy = local[count];
    if (n > kLocal) {
        large[count].assign(size_t(n) + 1, 0);
        copy = large[count].data();
    }
    std::memcpy(copy, m.rec.first, size_t(n));
    copy[n] = 0;
    begin[count] = copy;
    end[count] = copy + n + 1;
    ++count;
    m.rec.first = copy;
    copy[0] = value;
}

// What the digit work of an addition produced; applied to the result once
// the views of the operands are no longer needed.
struct SumOutcome {
    enum Kind { Mantissa, Zero, Error } kind = Zero;
    DigitNumber *m = nullptr;
    int64_t unit_exp = 0;
    NumberError code = 0;
};

// Aligned sum of u and w (d = u.exp - w.exp >= 0). The views are the
// caller's own and are changed: passing them by value would copy them
// right after their fields were written, and reading those narrow stores
// back as wide words stalls the processor.
SumOutcome dfloat_add_aligned(Mant &u, Mant &w, int32_t n)
{
    SumOutcome out;
    const int64_t d = u.exp - w.exp;
    const int64_t L = std::max<int64_t>(u.rec.frac_digits, d + w.rec.frac_digits) + 1;
    int64_t nn = n;
    int64_t s = 0;
    if (n == DFLOAT_EXACT || nn > L) {
        nn = L;
    } else {
        s = (u.rec.sign != w.rec.sign) ? 1 : 0;
        if (d > nn + s) {
            // w lies wholly below the digits kept.
            out.kind = SumOutcome::Mantissa;
            out.m = cut_copy(&u.rec, nn + s);
            out.unit_exp = u.exp;
            return out;
        }
    }
    if (nn > max_digits) {
        out.kind = SumOutcome::Error;
        out.code = NumberErrorInvalidPrecision;
        return out;
    }
    const int64_t keep = nn + s; // digits kept from u's leading position
    const int64_t wkeep = keep - d;
    if (wkeep <= 0) {
        out.kind = SumOutcome::Mantissa;
        out.m = cut_copy(&u.rec, keep);
        out.unit_exp = u.exp;
        return out;
    }
    u.rec.frac_digits = int32_t(std::min<int64_t>(u.rec.frac_digits, keep - 1));
    w.rec.frac_digits = int32_t(std::min<int64_t>(w.rec.frac_digits, wkeep - 1));

    // Align at w's exponent: u is read with d + 1 integer digits. When u
    // has fewer digits than that, its digits get a buffer of their own with
    // the missing zeros.
    DigitNumber *tmp = nullptr;
    const DigitNumber *ua = &u.rec;
    if (d <= u.rec.frac_digits) {
        u.rec.int_digits = int32_t(d) + 1;
        u.rec.frac_digits -= int32_t(d);
    } else {
        tmp = dnum_new(int32_t(d) + 1, 0);
        std::memcpy(tmp->first, u.rec.first, size_t(u.len()));
        tmp->sign = u.rec.sign;
        ua = tmp;
    }
    DigitNumber *res = nullptr;
    if (ua->sign == w.rec.sign) {
        // Terms of one sign (both with a non-zero leading digit): the sum
        // of the magnitudes, never zero.
        res = dnum_add_magnitudes(ua, &w.rec, 0);
        res->sign = ua->sign;
    } else {
        // Terms of opposite signs: the smaller magnitude from the larger,
        // which gives its sign; equal magnitudes cancel to zero.
        const int c = dnum_compare_magnitudes(ua, &w.rec);
        if (c == 0) {
            if (tmp)
                dnum_release(&tmp);
            return out; // zero
        }
        const DigitNumber *larger = c > 0 ? ua : &w.rec;
        res = dnum_sub_magnitudes(larger, c > 0 ? &w.rec : ua, 0);
        res->sign = larger->sign;
    }
    if (tmp)
        dnum_release(&tmp);
    out.kind = SumOutcome::Mantissa;
    out.m = res;
    out.unit_exp = w.exp;
    return out;
}

// Near-subtraction: equal exponents, different signs, a's leading digit at
// least b's. A leading 1/9 step followed by a run of 0 over 9 is cancelled
// before the cut by lowering both terms by the same amount.
SumOutcome dfloat_sub_near(Mant &a, Mant &b, int32_t n, Rewrites &rw)
{
    if (a.lead() - b.lead() == 1) {
        int32_t k = 0;
        if (a.rec.frac_digits == 0) {
            while (k < b.rec.frac_digits && b.rec.first[k + 1] == 9)
                ++k;
        } else {
            const int32_t lim = std::min(a.rec.frac_digits, b.rec.frac_digits);
            while (k < lim && a.rec.first[k + 1] == 0 && b.rec.first[k + 1] == 9)
                ++k;
        }
        if (k > 0) {
            a.exp -= k;
            b.exp -= k;
            b.rec.first += k;
            b.rec.frac_digits -= k;
            if (a.rec.frac_digits > 0) {
                a.rec.first += k;
                a.rec.frac_digits -= k;
            }
            rw.set(a, 9);
            rw.set(b, 8);
        }
    }
    return dfloat_add_aligned(a, b, n);
}

// Cancellation of equal-exponent operands of different signs.
SumOutcome dfloat_sub_magnitudes(const Mant &u, const Mant &w, int32_t n, Rewrites &rw)
{
    SumOutcome out;
    Mant a = (w.len() > u.len()) ? w : u;
    Mant b = (w.len() > u.len()) ? u : w;
    const int32_t la = a.len();
    const int32_t lb = b.len();
    int32_t i = 0;
    while (i < lb && a.rec.first[i] == b.rec.first[i])
        ++i;
    if (i == lb) {
        if (i == la)
            return out; // zero
        int32_t k = 0;
        while (i + k < la && a.rec.first[i + k] == 0)
            ++k;
        const int32_t rest = la - i - k;
        if (rest == 0)
            return out; // a square root's trailing zeros: the values are equal
        if (n == DFLOAT_EXACT && rest > max_digits) {
            out.kind = SumOutcome::Error;
            out.code = NumberErrorInvalidPrecision;
            return out;
        }
        DigitNumber tail = a.rec;
        tail.first += i + k;
        tail.int_digits = 1;
        tail.frac_digits = rest - 1;
        out.kind = SumOutcome::Mantissa;
        out.m = cut_copy(&tail, n == DFLOAT_EXACT ? rest : n);
        out.unit_exp = a.exp - (i + k);
        return out;
    }
    a.rec.first += i;
    a.rec.frac_digits -= i;
    a.exp -= i;
    b.rec.first += i;
    b.rec.frac_digits -= i;
    b.exp -= i;
    if (b.lead() > a.lead())
        return dfloat_sub_near(b, a, n, rw);
    return dfloat_sub_near(a, b, n, rw);
}

// Whether terms u and w (non-zero, u's exponent the larger, signs given)
// need a cancellation step before their cut: opposite signs at one exponent,
// or one decade apart with u's leading 1|0 over w's leading 9.
inline bool needs_cancellation_step(const DecimalFloat *uf, uint32_t usign, const DecimalFloat *wf,
                                    uint32_t wsign)
{
    if (usign == wsign)
        return false;
    const int64_t gap = int64_t(uf->exponent) - int64_t(wf->exponent);
    if (gap != 1)
        return gap == 0;
    const DigitNumber *um = uf->digits;
    return um->first[0] == 1 && (um->frac_digits == 0 || um->first[1] == 0)
        && wf->digits->first[0] == 9;
}

// The first n digits of the record m, which only one value holds, kept
// where they stand and raised by one unit of the last when up: trailing
// zeros dropped, a carry through trailing 9s. False, with nothing changed,
// when up and all n digits are 9 (the carry makes a new leading digit).
[[gnu::always_inline]] inline bool keep_own_digits(DigitNumber *m, int32_t n, bool up)
{
    uint8_t *dg = m->first;
    int32_t last = n - 1;
    if (!up) {
        while (dg[last] == 0) // the leading digit is not 0
            --last;
        m->frac_digits = last;
        return true;
    }
    while (last >= 0 && dg[last] == 9)
        --last;
    if (last < 0)
        return false;
    ++dg[last];
    m->frac_digits = last;
    return true;
}

// Whether rounding the len digits dg (the last one not 0) half to even to
// keep < len digits goes up: the first dropped digit decides, and a dropped
// 5 that is the last digit is a tie, which goes to the even neighbour.
inline bool half_even_goes_up(const uint8_t *dg, int32_t len, int32_t keep)
{
    assert(keep >= 1 && keep < len && dg[len - 1] != 0);
    const int dropped = dg[keep];
    return dropped > 5 || (dropped == 5 && (len > keep + 1 || (dg[keep - 1] & 1)));
}

// The common case of an addition in one pass: u and w non-zero, u's
// exponent the larger, and no cancellation step needed (terms of one sign,
// or u at least two decades above w, or one decade without a leading 1|0
// over 9). Both terms are cut as dfloat_add_aligned cuts them, their exact
// sum (difference) is formed straight into the result's frame, and the
// leading and trailing zeros are dropped from the digits where they lie.
// With Round, the sum is then rounded half to even to keep_digits digits
// (1..max) in its own record: the value and the failures of the cut sum
// followed by dfloat_round. Returns -1, touching nothing, where the general
// path must run (w wholly below the digits kept, or an exact sum too long);
// otherwise the result.
template <bool Round>
[[gnu::always_inline]] inline int add_direct(DecimalFloat *r, const DecimalFloat *uf,
                                             uint32_t usign, const DecimalFloat *wf,
                                             uint32_t wsign, int32_t n, int32_t keep_digits)
{
    assert(uf->digits && wf->digits && uf->exponent >= wf->exponent);
    assert(!Round || (keep_digits >= 1 && keep_digits <= max_digits));
    const DigitNumber *um = uf->digits;
    const DigitNumber *wm = wf->digits;
    const int64_t d = int64_t(uf->exponent) - int64_t(wf->exponent);
    const int32_t ulen = um->frac_digits + 1;
    const int32_t wlen = wm->frac_digits + 1;
    const int64_t whole = std::max<int64_t>(ulen, d + wlen);
    const bool differ = usign != wsign;
    int64_t keep; // digits kept from u's leading position
    if (n == DFLOAT_EXACT || n > whole) {
        if (whole > max_digits)
            return -1;
        keep = whole;
    } else {
        // A difference keeps one digit more: its leading digit may cancel.
        keep = int64_t(n) + (differ ? 1 : 0);
    }
    const int64_t wkeep = keep - d;
    if (wkeep <= 0)
        return -1;
    const int32_t uk = int32_t(std::min<int64_t>(ulen, keep));
    const int32_t wk = int32_t(std::min<int64_t>(wlen, wkeep));
    // A sum gets a leading position for its carry; a difference is below u.
    const int32_t lead = differ ? 0 : 1;
    const int32_t len = lead + std::max(uk, int32_t(d) + wk);
    DigitNumber *m = differ
        ? dnum_frame_sub(um->first, lead, uk, wm->first, lead + int32_t(d), wk, len)
        : dnum_frame_add(um->first, lead, uk, wm->first, lead + int32_t(d), wk, len);
    // Never zero: a sum of non-zero terms, or a difference whose minuend is
    // at least one decade above the subtrahend.
    const uint8_t *dg = m->first;
    int32_t z = 0;
    while (dg[z] == 0)
        ++z;
    int32_t last = len - 1;
    while (dg[last] == 0)
        --last;
    const int64_t e = int64_t(uf->exponent) + lead - z;
    if (e < min_exponent || e > max_exponent) {
        dnum_release(&m);
        return fail(r, e < min_exponent ? NumberErrorUnderflow : NumberErrorOverflow) ? 1 : 0;
    }
    m->first += z;
    m->int_digits = 1;
    m->frac_digits = last - z;
    m->sign = usign;
    // With Round, the cut sum is rounded in its own record; kept digits that
    // are all 9 and go up carry into a new leading digit, which
    // dfloat_round_value forms (with its exponent check) from the cut sum.
    bool carry_out = false;
    if constexpr (Round) {
        const int32_t digits = last - z + 1;
        if (digits > keep_digits)
            carry_out = !keep_own_digits(
                m, keep_digits, half_even_goes_up(m->first, digits, keep_digits));
    }
    assign(r, m, int32_t(e));
    if (carry_out)
        return dfloat_round_value(r, r, keep_digits, DFLOAT_ROUND_HALF_EVEN) ? 1 : 0;
    return 1;
}

[[gnu::noinline]] bool dfloat_add_signed(DecimalFloat *r, const DecimalFloat *x,
                                         const DecimalFloat *y, int32_t n, bool negate_y)
{
    if (negate_y && x == y) {
        if (is_nan(x))
            return fail(r, NumberErrorNanOperand);
        make_zero(r);
        return true;
    }
    // The operand with the larger exponent first (NaN largest, zero smallest).
    const bool swap = y->exponent > x->exponent;
    const DecimalFloat *uf = swap ? y : x;
    const DecimalFloat *wf = swap ? x : y;
    const bool uflip = swap && negate_y;
    const bool wflip = !swap && negate_y;

    if (!valid_count(n) && n != DFLOAT_EXACT)
        return fail(r, NumberErrorInvalidPrecision);
    if (is_nan(uf))
        return fail(r, NumberErrorNanOperand);
    if (is_zero(wf)) {
        if (is_zero(uf)) {
            make_zero(r);
            return true;
        }
        Mant u(uf, uflip);
        if (n == DFLOAT_EXACT && u.len() > max_digits)
            return fail(r, NumberErrorInvalidPrecision);
        return dfloat_normalize(r, cut_copy(&u.rec, n == DFLOAT_EXACT ? u.len() : n), u.exp);
    }

    const uint32_t usign = uf->digits->sign ^ (uflip ? 1u : 0u);
    const uint32_t wsign = wf->digits->sign ^ (wflip ? 1u : 0u);
    if (!needs_cancellation_step(uf, usign, wf, wsign)) {
        const int done = add_direct<false>(r, uf, usign, wf, wsign, n, 0);
        if (done >= 0)
            return done != 0;
    }

    Mant u(uf, uflip);
    Mant w(wf, wflip);
    Rewrites rw;
    SumOutcome out;
    if (u.rec.sign == w.rec.sign) {
        out = dfloat_add_aligned(u, w, n);
    } else if (u.exp == w.exp) {
        out = dfloat_sub_magnitudes(u, w, n, rw);
    } else if (u.exp == w.exp + 1 && u.lead() == 1 && (u.len() == 1 || u.rec.first[1] == 0)
               && w.lead() == 9) {
        // u = 10.xxx at w's exponent: both terms lowered by one unit of the
        // leading place, so 1|0 against 9 becomes 9 against 8.
        if (u.len() > 1) {
            u.rec.first += 1;
            u.rec.frac_digits -= 1;
        }
        rw.set(u, 9);
        u.exp = w.exp;
        rw.set(w, 8);
        out = dfloat_sub_near(u, w, n, rw);
    } else {
        out = dfloat_add_aligned(u, w, n);
    }

    switch (out.kind) {
    case SumOutcome::Zero:
        make_zero(r);
        return true;
    case SumOutcome::Error:
        return fail(r, out.code);
    case SumOutcome::Mantissa:
        break;
    }
    return dfloat_normalize(r, out.m, out.unit_exp);
}

} // namespace

// ---- life cycle --------------------------------------------------------------

void dfloat_init_library()
{
    dnum_init();
    pending_error = 0;
}

void dfloat_set_nan(DecimalFloat *x)
{
    make_nan(x);
}

bool dfloat_set_nan_error(DecimalFloat *x, NumberError code)
{
    return fail(x, code);
}

void dfloat_set_zero(DecimalFloat *x)
{
    make_zero(x);
}

void dfloat_zero(DecimalFloat *x)
{
    make_zero(x);
}

void dfloat_move(DecimalFloat *dst, DecimalFloat *src)
{
    if (dst == src)
        return;
    release_value(dst);
    dst->digits = src->digits;
    dst->exponent = src->exponent;
    src->digits = nullptr;
    src->exponent = DFLOAT_NAN_EXPONENT;
}

// ---- arithmetic --------------------------------------------------------------

bool dfloat_copy(DecimalFloat *dst, const DecimalFloat *x, int32_t n)
{
    if (n == DFLOAT_EXACT)
        n = std::max(1, length_of(x));
    if (!valid_count(n))
        return fail(dst, NumberErrorInvalidPrecision);
    // Copying a value onto itself needs no work unless the cut removes a
    // square root's trailing zeros.
    if (dst == x && length_of(x) <= n
        && (!x->digits || x->digits->first[x->digits->frac_digits] != 0))
        return true;
    if (!x->digits) {
        const int32_t e = x->exponent;
        release_value(dst);
        dst->exponent = e;
        return true;
    }
    return dfloat_normalize(dst, cut_copy(x->digits, n), x->exponent);
}

bool dfloat_share(DecimalFloat *dst, const DecimalFloat *x)
{
    const DigitNumber *m = x->digits;
    // Where the exact copy would change the digits (a square root's trailing
    // zeros are dropped) or fail (more digits than the maximum), it is made.
    if (dst == x || (m && (m->frac_digits + 1 > max_digits || m->first[m->frac_digits] == 0)))
        return dfloat_copy(dst, x, DFLOAT_EXACT);
    DigitNumber *held = dnum_ref(x->digits);
    const int32_t e = x->exponent;
    release_value(dst);
    dst->digits = held;
    dst->exponent = e;
    return true;
}

namespace {

// x + y (x - y with negate_y) on the short way (add_direct, rounded to keep
// digits half to even with Round) where the terms are non-zero, the digit
// count is in range and no cancellation step is needed; -1, touching
// nothing, where the general way must run. Always in line, so that the
// entry points do not call it.
template <bool Round>
[[gnu::always_inline]] inline int direct_entry(DecimalFloat *r, const DecimalFloat *x,
                                               const DecimalFloat *y, int32_t n, bool negate_y,
                                               int32_t keep)
{
    if (x->digits && y->digits && x != y && n >= 1 && n <= max_digits) {
        const bool swap = y->exponent > x->exponent;
        const DecimalFloat *uf = swap ? y : x;
        const DecimalFloat *wf = swap ? x : y;
        const uint32_t usign = uf->digits->sign ^ ((swap && negate_y) ? 1u : 0u);
        const uint32_t wsign = wf->digits->sign ^ ((!swap && negate_y) ? 1u : 0u);
        if (!needs_cancellation_step(uf, usign, wf, wsign))
            return add_direct<Round>(r, uf, usign, wf, wsign, n, keep);
    }
    return -1;
}

// x + y (x - y with negate_y): the short way where it serves, the general
// one otherwise.
[[gnu::always_inline]] inline bool add_entry(DecimalFloat *r, const DecimalFloat *x,
                                             const DecimalFloat *y, int32_t n, bool negate_y)
{
    const int done = direct_entry<false>(r, x, y, n, negate_y, 0);
    if (done >= 0)
        return done != 0;
    return dfloat_add_signed(r, x, y, n, negate_y);
}

} // namespace

bool dfloat_add(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    return add_entry(r, x, y, n, false);
}

bool dfloat_sub(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    return add_entry(r, x, y, n, true);
}

namespace {

// dfloat_mul, in line where the product is rounded next.
inline bool cut_product(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    if (!valid_count(n) && n != DFLOAT_EXACT)
        return fail(r, NumberErrorInvalidPrecision);
    if (is_nan(x) || is_nan(y))
        return fail(r, NumberErrorNanOperand);
    if (is_zero(x) || is_zero(y)) {
        make_zero(r);
        return true;
    }
    const int32_t f = x->digits->frac_digits + y->digits->frac_digits;
    const int32_t F = (n == DFLOAT_EXACT) ? f : std::min(n - 1, f);
    if (F >= max_digits)
        return fail(r, NumberErrorInvalidPrecision);
    // The mantissas cut to F fraction digits, their exact product cut to F
    // fraction digits again: only the product's leading digits are formed.
    const DigitNumber *a = x->digits;
    const DigitNumber *b = y->digits;
    const int32_t fa = std::min(a->frac_digits, F);
    const int32_t fb = std::min(b->frac_digits, F);
    const int32_t skip = fa + fb - std::min(fa + fb, F);
    int32_t total = 0;
    DigitNumber *p = dnum_product_head(a->first, fa + 1, b->first, fb + 1, skip, &total);
    p->sign = a->sign ^ b->sign;
    // A product of two mantissas has one integer digit or two.
    const int64_t e = int64_t(x->exponent) + y->exponent + (total - (fa + fb + 1));
    return assign_in_range(r, p, e);
}

} // namespace

bool dfloat_mul(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    return cut_product(r, x, y, n);
}

bool dfloat_div(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    if (!valid_count(n) && n != DFLOAT_INTQUOT)
        return fail(r, NumberErrorInvalidPrecision);
    if (is_nan(x) || is_nan(y))
        return fail(r, NumberErrorNanOperand);
    if (is_zero(y))
        return fail(r, NumberErrorZeroDivide);
    if (is_zero(x)) {
        make_zero(r);
        return true;
    }
    const int64_t d = int64_t(x->exponent) - y->exponent;
    int64_t F;
    if (n == DFLOAT_INTQUOT) {
        if (d < 0) {
            make_zero(r);
            return true;
        }
        F = d;
    } else {
        F = n;
    }
    if (F > max_digits)
        return fail(r, NumberErrorInvalidPrecision);
    if (n == DFLOAT_INTQUOT) {
        // The integer quotient divides the whole mantissas: cutting them to d
        // fraction digits would drop digits that still move the integer part
        // (5 / 2.6 must give 1, not 5 / 2 = 2).
        Mant a(x, false);
        Mant b(y, false);
        DigitNumber *q = nullptr;
        dnum_divide(&a.rec, &b.rec, &q, int32_t(F));
        return dfloat_normalize(r, q, d);
    }
    // The mantissas cut to F fraction digits, their quotient cut to F
    // fraction digits: floor(A 10^(F + fb - fa) / B) for the digit strings
    // A and B of the cut mantissas, B without its trailing zeros. With one
    // integer digit on each side the quotient has F or F + 1 digits.
    const DigitNumber *a = x->digits;
    const DigitNumber *b = y->digits;
    const int32_t fa = std::min<int32_t>(a->frac_digits, int32_t(F));
    int32_t fb = std::min<int32_t>(b->frac_digits, int32_t(F));
    while (fb > 0 && b->first[fb] == 0)
        --fb;
    int32_t total = 0;
    DigitNumber *q = dnum_quotient_head(a->first, fa + 1, b->first, fb + 1,
                                        int32_t(F) + fb - fa, &total);
    q->sign = a->sign ^ b->sign;
    const int64_t e = d + (total - 1 - F);
    return assign_in_range(r, q, e);
}

namespace {

// round_digits in place, half-even, for a value whose mantissa record only
// it holds and that has no trailing zeros (so that a dropped tail is never
// all zeros): the same result where the rounding stays inside the kept
// digits. False, with nothing changed, where round_digits must do it (a
// record held elsewhere or kept digits that are all 9 and carry into a new
// leading digit).
inline bool round_own_half_even(DecimalFloat *r, int32_t keep)
{
    DigitNumber *m = r->digits;
    if (!m)
        return false;
    uint8_t *dg = m->first;
    const int32_t len = m->frac_digits + 1;
    if (dg[len - 1] == 0)
        return false;
    // A value within the kept digits stays as it is; only a rounding that
    // drops digits needs the record to itself.
    if (len <= keep)
        return keep <= max_digits;
    if (dnum_holders(m) != 1 || !m->storage || !valid_count(keep))
        return false;
    return keep_own_digits(m, keep, half_even_goes_up(dg, len, keep));
}

// op to n digits, then the rounding to keep digits in mode.
template <bool (*Op)(DecimalFloat *, const DecimalFloat *, const DecimalFloat *, int32_t)>
inline bool rounded_result(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y,
                           int32_t n, int32_t keep, int32_t mode)
{
    if (!Op(r, x, y, n))
        return false;
    if (mode == DFLOAT_ROUND_HALF_EVEN && round_own_half_even(r, keep))
        return true;
    return dfloat_round(r, r, keep, mode);
}

// dfloat_add and dfloat_sub in the form rounded_result takes.
inline bool cut_sum(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    return add_entry(r, x, y, n, false);
}

inline bool cut_difference(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n)
{
    return add_entry(r, x, y, n, true);
}

// The sum (difference with negate_y) to n digits, then rounded to keep
// digits in mode. Half to even at a valid keep, the short way rounds as it
// forms the digits; otherwise the two steps.
[[gnu::always_inline]] inline bool rounded_sum(DecimalFloat *r, const DecimalFloat *x,
                                               const DecimalFloat *y, int32_t n, int32_t keep,
                                               int32_t mode, bool negate_y)
{
    if (mode == DFLOAT_ROUND_HALF_EVEN && valid_count(keep)) {
        const int done = direct_entry<true>(r, x, y, n, negate_y, keep);
        if (done >= 0)
            return done != 0;
    }
    return negate_y ? rounded_result<cut_difference>(r, x, y, n, keep, mode)
                    : rounded_result<cut_sum>(r, x, y, n, keep, mode);
}

} // namespace

bool dfloat_add_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode)
{
    return rounded_sum(r, x, y, n, keep, mode, false);
}

bool dfloat_sub_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode)
{
    return rounded_sum(r, x, y, n, keep, mode, true);
}

bool dfloat_mul_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode)
{
    return rounded_result<cut_product>(r, x, y, n, keep, mode);
}

bool dfloat_div_round(DecimalFloat *r, const DecimalFloat *x, const DecimalFloat *y, int32_t n,
                      int32_t keep, int32_t mode)
{
    return rounded_result<dfloat_div>(r, x, y, n, keep, mode);
}

bool dfloat_divmod(DecimalFloat *q, DecimalFloat *rem, const DecimalFloat *x,
                   const DecimalFloat *y, int32_t n)
{
    auto both_fail = [&](NumberError code) {
        record(code);
        make_nan(q);
        make_nan(rem);
        return false;
    };
    if (!valid_count(n) && n != DFLOAT_INTQUOT)
        return both_fail(NumberErrorInvalidPrecision);
    if (is_nan(x) || is_nan(y))
        return both_fail(NumberErrorNanOperand);
    if (q == rem)
        return both_fail(NumberErrorInvalidParam);
    if (is_zero(y))
        return both_fail(NumberErrorZeroDivide);
    if (length_of(y) > max_digits)
        return both_fail(NumberErrorTooExpensive);
    if (is_zero(x)) {
        make_zero(q);
        make_zero(rem);
        return true;
    }
    const int64_t d = int64_t(x->exponent) - y->exponent;
    int64_t F;
    if (n == DFLOAT_INTQUOT) {
        if (d < 0) {
            // The remainder is x itself; a copy that fails (x longer than the
            // digit limit, NumberErrorInvalidPrecision) fails both results.
            DecimalFloat c;
            dfloat_init(&c);
            if (!dfloat_copy(&c, x, DFLOAT_EXACT)) {
                make_nan(q);
                make_nan(rem);
                return false;
            }
            make_zero(q);
            dfloat_move(rem, &c);
            return true;
        }
        F = d;
    } else {
        F = int64_t(n) - 1;
    }
    if (F > max_digits)
        return both_fail(NumberErrorTooExpensive);
    Mant a(x, false);
    Mant b(y, false);
    const int64_t xexp = x->exponent;
    DigitNumber *qm = nullptr;
    DigitNumber *rm = nullptr;
    dnum_divmod(&a.rec, &b.rec, &qm, &rm, int32_t(F));

    DecimalFloat qv;
    DecimalFloat rv;
    dfloat_init(&qv);
    dfloat_init(&rv);
    // Check both before recording anything, so that an out-of-range quotient
    // and remainder report one code and leave both results NaN.
    const NumberError saved = pending_error;
    pending_error = 0;
    const bool okq = dfloat_normalize(&qv, qm, d);
    const bool okr = dfloat_normalize(&rv, rm, xexp);
    const NumberError code = pending_error;
    pending_error = saved;
    if (!okq || !okr) {
        release_value(&qv);
        release_value(&rv);
        return both_fail(code);
    }
    dfloat_move(q, &qv);
    dfloat_move(rem, &rv);
    return true;
}

bool dfloat_sqrt(DecimalFloat *x, int32_t n)
{
    if (!valid_count(n))
        return fail(x, NumberErrorInvalidPrecision);
    if (is_nan(x))
        return fail(x, NumberErrorNanOperand);
    if (is_zero(x))
        return true;
    if (x->digits->sign)
        return fail(x, NumberErrorOutOfDomain);
    const DigitNumber *m = x->digits;
    int64_t e = x->exponent;
    const int32_t len = m->frac_digits + 1;
    const bool odd = (e & 1) != 0;
    if (!odd && m->first[0] == 1 && std::all_of(m->first + 1, m->first + len, [](uint8_t d) { return d == 0; })) {
        // The root of a power of 100 is exact: one digit, no fraction.
        DigitNumber *one = dnum_new_unfilled(1, 0);
        one->first[0] = 1;
        return assign_in_range(x, one, e >> 1);
    }
    // The mantissa read with one integer digit (two for an odd exponent) as
    // a kernel number v with vf fraction digits; its root cut to
    // N = max(vf, n - 1) fraction digits is floor(sqrt(V 10^(2N - vf))) /
    // 10^N for v's digit string V. As 1 <= v < 100, the root has one
    // integer digit: N + 1 digits in all, each kept, trailing zeros too.
    const int32_t vf = odd ? std::max(0, len - 2) : len - 1;
    const int32_t N = std::max(vf, n - 1);
    // A lone digit read with two integer digits is that digit and a 0.
    const int32_t tail_zero = (odd && len == 1) ? 1 : 0;
    int32_t total = 0;
    DigitNumber *root = dnum_sqrt_head(m->first, len, 2 * N - vf + tail_zero, &total);
    assert(total == N + 1);
    if (odd)
        e -= 1;
    return assign_in_range(x, root, e >> 1);
}

namespace {

// dfloat_round of a value longer than n digits (n valid, mode at most 4).
[[gnu::noinline]] bool round_digits(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t mode)
{
    const int32_t len = length_of(x);
    const uint8_t *dg = x->digits->first;
    const bool negative = x->digits->sign != 0;
    // Only square roots keep trailing zeros; a dropped tail of zeros is exact.
    bool tail_nonzero = false;
    for (int32_t i = n; i < len && !tail_nonzero; ++i)
        tail_nonzero = dg[i] != 0;
    bool up = false;
    if (tail_nonzero) {
        switch (mode) {
        case DFLOAT_ROUND_HALF_EVEN: {
            const int first = dg[n];
            if (first > 5) {
                up = true;
            } else if (first == 5) {
                bool more = false;
                for (int32_t i = n + 1; i < len && !more; ++i)
                    more = dg[i] != 0;
                up = more || (dg[n - 1] & 1);
            }
            break;
        }
        case DFLOAT_ROUND_AWAY_FROM_ZERO:
            up = true;
            break;
        case DFLOAT_ROUND_TOWARD_PLUS_INF:
            up = !negative;
            break;
        case DFLOAT_ROUND_TOWARD_MINUS_INF:
            up = negative;
            break;
        default: // toward zero, and any negative mode
            break;
        }
    }
    // A value rounded in place whose record it alone holds keeps its
    // record: the kept digits stay where they are, so only the digit count
    // changes (and one digit on the way up). The exponent stays as it was.
    DigitNumber *own_record = (r == x && dnum_holders(x->digits) == 1 && x->digits->storage)
        ? r->digits : nullptr;
    if (own_record && keep_own_digits(own_record, n, up))
        return true;
    if (!up) {
        dfloat_set_length(r, x, n - 1);
        return normalize_value(r);
    }
    int32_t last = n - 1;
    while (last >= 0 && dg[last] == 9)
        --last;
    if (last < 0) {
        // All kept digits are 9: the result is one unit of the next decade.
        const int64_t e = int64_t(x->exponent) + 1;
        if (e > max_exponent)
            return fail(r, NumberErrorOverflow);
        DigitNumber *c = dnum_new(1, 0);
        c->first[0] = 1;
        c->sign = x->digits->sign;
        assign(r, c, int32_t(e));
        return true;
    }
    dfloat_set_length(r, x, last);
    ++r->digits->first[last];
    return normalize_value(r);
}

} // namespace

bool dfloat_round_value(DecimalFloat *r, const DecimalFloat *x, int32_t n, int32_t mode)
{
    if (mode > 4)
        return fail(r, NumberErrorInvalidParam);
    if (!valid_count(n))
        return fail(r, NumberErrorInvalidPrecision);
    if (is_nan(x))
        return fail(r, NumberErrorNanOperand);
    const int32_t len = length_of(x);
    if (len > n)
        return round_digits(r, x, n, mode);
    // Rounding a value in place to at least its own length changes nothing
    // unless a square root's trailing zeros are to go.
    if (r == x && (len == 0 || x->digits->first[len - 1] != 0))
        return true;
    return dfloat_copy(r, x, DFLOAT_EXACT);
}

// ---- in-place changes ----------------------------------------------------------

bool dfloat_int(DecimalFloat *x)
{
    if (is_nan(x))
        return fail(x, NumberErrorNanOperand);
    if (is_zero(x))
        return true;
    if (x->exponent < 0) {
        make_zero(x);
        return true;
    }
    if (int64_t(x->exponent) + 1 > max_digits)
        return fail(x, NumberErrorInvalidPrecision);
    if (x->digits->frac_digits > x->exponent) {
        DigitNumber *m = writable(x);
        m->frac_digits = x->exponent;
        while (m->frac_digits > 0 && m->first[m->frac_digits] == 0)
            --m->frac_digits;
    }
    return true;
}

bool dfloat_frac(DecimalFloat *x)
{
    if (is_nan(x))
        return fail(x, NumberErrorNanOperand);
    if (is_zero(x) || x->exponent < 0)
        return true;
    DigitNumber *m = x->digits;
    const int32_t len = m->frac_digits + 1;
    const int64_t intlen = int64_t(x->exponent) + 1;
    if (len <= intlen) {
        make_zero(x);
        return true;
    }
    int32_t skip = int32_t(intlen);
    int32_t z = 0;
    // Bounded by the digits held: a square root keeps trailing zeros, so
    // its fraction part may be all zeros.
    while (skip + z < len && m->first[skip + z] == 0)
        ++z;
    if (skip + z == len) {
        make_zero(x);
        return true;
    }
    skip += z;
    m = writable(x);
    m->first += skip;
    m->frac_digits -= skip;
    x->exponent = -(z + 1);
    return true;
}

bool dfloat_abs(DecimalFloat *x)
{
    if (is_nan(x))
        return fail(x, NumberErrorNanOperand);
    if (x->digits && x->digits->sign)
        writable(x)->sign = 0;
    return true;
}

bool dfloat_negate(DecimalFloat *x)
{
    if (is_nan(x))
        return fail(x, NumberErrorNanOperand);
    if (x->digits)
        writable(x)->sign ^= 1u;
    return true;
}

bool dfloat_set_sign(DecimalFloat *x, int32_t s)
{
    if (s < -1 || s > 1) {
        make_nan(x);
        return false;
    }
    if (s != 0 && x->digits && x->digits->sign != ((s < 0) ? 1u : 0u))
        writable(x)->sign = (s < 0) ? 1 : 0;
    return !is_nan(x);
}

bool dfloat_set_exponent(DecimalFloat *x, int32_t e)
{
    if (!x->digits)
        return !is_nan(x);
    if (e < min_exponent || e > max_exponent) {
        make_nan(x);
        return false;
    }
    x->exponent = e;
    return true;
}

// ---- queries ---------------------------------------------------------------------

int dfloat_compare(const DecimalFloat *x, const DecimalFloat *y)
{
    if (is_nan(x) || is_nan(y)) {
        record(NumberErrorNanOperand);
        return -2;
    }
    const int sx = dfloat_sign(x);
    const int sy = dfloat_sign(y);
    if (sx != sy)
        return sx > sy ? 1 : -1;
    if (sx == 0)
        return 0;
    int c;
    if (x->exponent != y->exponent) {
        c = x->exponent > y->exponent ? 1 : -1;
    } else {
        DigitNumber a = *x->digits;
        DigitNumber b = *y->digits;
        a.sign = 0;
        b.sign = 0;
        c = dnum_compare(&a, &b);
    }
    return sx < 0 ? -c : c;
}

int dfloat_digit_at(const DecimalFloat *x, int32_t i)
{
    if (i < 0 || i >= length_of(x))
        return 0;
    return x->digits->first[i];
}

int32_t dfloat_get_digits(char *buf, int32_t n, const DecimalFloat *x)
{
    static const char chars[] = "0123456789ABCDEF";
    if (n < 1)
        return 0;
    if (is_nan(x)) {
        buf[0] = 'N';
        return 1;
    }
    if (is_zero(x)) {
        buf[0] = '0';
        return 1;
    }
    const int32_t count = std::min(n, length_of(x));
    for (int32_t i = 0; i < count; ++i)
        buf[i] = chars[x->digits->first[i]];
    return count;
}

// ---- construction from text and integers ---------------------------------------

bool dfloat_set_int(DecimalFloat *x, int32_t n)
{
    // The digits straight into a mantissa, exactly as reading the decimal
    // text of n would give them: the first max_digits digits kept, trailing
    // zeros dropped, the exponent one less than the digit count, NaN
    // without a code when that exponent lies outside the range. The
    // magnitude of INT32_MIN needs 64 bits.
    if (n == 0) {
        make_zero(x);
        return true;
    }
    uint64_t v = n < 0 ? uint64_t(-int64_t(n)) : uint64_t(n);
    uint8_t digits[10]; // least significant first
    int32_t count = 0;
    do {
        digits[count++] = uint8_t(v % 10);
        v /= 10;
    } while (v != 0);
    const int32_t e = count - 1;
    if (e < min_exponent || e > max_exponent) {
        make_nan(x);
        return false;
    }
    int32_t low = std::max(0, count - max_digits); // digits cut off below
    while (digits[low] == 0)
        ++low;
    const int32_t kept = count - low;
    DigitNumber *m = dnum_new_unfilled(1, kept - 1);
    for (int32_t i = 0; i < kept; ++i)
        m->first[i] = digits[count - 1 - i];
    m->sign = n < 0 ? 1u : 0u;
    assign(x, m, e);
    return true;
}

int32_t dfloat_set_digits(DecimalFloat *x, int32_t *lead, const char *text, int32_t len)
{
    make_nan(x);
    if (lead)
        *lead = 0;
    if (len == DFLOAT_NUL_TERMINATED)
        len = text ? int32_t(std::strlen(text)) : 0;
    if (!text || len <= 0)
        return -1;

    // Validate first: only digits and at most one point.
    int32_t point = -1;
    for (int32_t i = 0; i < len; ++i) {
        const char c = text[i];
        if (c == '.') {
            if (point >= 0)
                return -1;
            point = i;
        } else if (c < '0' || c > '9') {
            return -1;
        }
    }

    int32_t pos = 0;
    while (pos < len && text[pos] == '0')
        ++pos;
    if (pos < len && text[pos] == '.') {
        ++pos;
        while (pos < len && text[pos] == '0')
            ++pos;
    }
    if (pos >= len) {
        if (len == 1 && point == 0)
            return -1; // a lone point
        make_zero(x);
        return point;
    }
    const int32_t first_sig = pos;

    // Keep the first max_digits significant digits; the rest are ignored.
    uint8_t buf[DFLOAT_MAX_DIGITS];
    int32_t kept = 0;
    for (int32_t i = first_sig; i < len && kept < max_digits; ++i) {
        if (text[i] == '.')
            continue;
        buf[kept++] = uint8_t(text[i] - '0');
    }
    while (kept > 1 && buf[kept - 1] == 0)
        --kept;
    DigitNumber *m = dnum_new(1, kept - 1);
    std::memcpy(m->first, buf, size_t(kept));
    assign(x, m, 0);
    if (lead)
        *lead = (point >= 0 && point < first_sig) ? first_sig - 1 : first_sig;
    return point;
}

bool dfloat_set_scientific(DecimalFloat *x, const char *text, int32_t len)
{
    make_nan(x);
    if (len == DFLOAT_NUL_TERMINATED)
        len = text ? int32_t(std::strlen(text)) : 0;
    if (!text || len <= 0)
        return false;

    int32_t epos = -1;
    for (int32_t i = len - 1; i >= 0; --i) {
        if (text[i] == 'e' || text[i] == 'E') {
            epos = i;
            break;
        }
    }
    int32_t mant_len = len;
    int64_t expval = 0;
    bool exp_too_large = false;
    if (epos >= 0) {
        mant_len = epos;
        int32_t i = epos + 1;
        bool eneg = false;
        if (i < len && (text[i] == '+' || text[i] == '-')) {
            eneg = text[i] == '-';
            ++i;
        }
        if (i >= len)
            return false;
        int32_t acc = 0;
        for (; i < len; ++i) {
            const char c = text[i];
            if (c < '0' || c > '9')
                return false;
            if (!exp_too_large) {
                if (acc > (INT32_MAX - (c - '0')) / 10 || acc * 10 + (c - '0') > 536870912)
                    exp_too_large = true;
                else
                    acc = acc * 10 + (c - '0');
            }
        }
        expval = eneg ? -int64_t(acc) : acc;
    }

    int32_t start = 0;
    bool negative = false;
    if (start < mant_len && (text[start] == '+' || text[start] == '-')) {
        negative = text[start] == '-';
        ++start;
    }
    int32_t lead = 0;
    const int32_t digits_len = mant_len - start;
    if (digits_len <= 0)
        return false;
    const int32_t point = dfloat_set_digits(x, &lead, text + start, digits_len);
    if (is_nan(x))
        return false;
    if (is_zero(x))
        return true; // a zero mantissa stays zero whatever the exponent
    if (exp_too_large) {
        make_nan(x);
        return false;
    }
    const int64_t e = int64_t(point >= 0 ? point : digits_len) - lead - 1 + expval;
    if (e < min_exponent || e > max_exponent) {
        make_nan(x);
        return false;
    }
    x->exponent = int32_t(e);
    if (negative)
        x->digits->sign = 1;
    return true;
}

// ---- limits and errors -----------------------------------------------------------

int32_t dfloat_set_max_digits(int32_t n)
{
    const int32_t prev = max_digits;
    max_digits = std::clamp(n, 1, DFLOAT_MAX_DIGITS);
    return prev;
}

int32_t dfloat_max_digits()
{
    return max_digits;
}

int32_t dfloat_set_max_exponent(int32_t n)
{
    const int32_t prev = max_exponent;
    max_exponent = std::clamp(n, 1, DFLOAT_MAX_EXPONENT_LIMIT);
    min_exponent = ~max_exponent;
    return prev;
}

int32_t dfloat_max_exponent()
{
    return max_exponent;
}

int32_t dfloat_min_exponent()
{
    return min_exponent;
}

bool dfloat_exponent_in_range(int32_t e)
{
    return e >= min_exponent && e <= max_exponent;
}

void dfloat_set_error(NumberError code)
{
    record(code);
}
