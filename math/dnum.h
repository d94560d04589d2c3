// Digit kernel of the decimal float library.
//
// Signed fixed-point decimal numbers held as one decimal digit per byte
// (binary 0..9, not characters). Every operation states how many fraction
// digits its result keeps; nothing is rounded, surplus digits are cut off.
// The kernel knows nothing of exponents, NaN, digit limits or error codes:
// the float core (dfloat.h) is its only user and views its mantissas as
// kernel numbers with one integer digit.
//
// Records are reference counted and recycled through free lists of the
// thread that drops them; a record of up to 1023 digits comes in one block
// with its digit buffer, so making and dropping it touches one list. A record
// with more than one holder is never changed in place.
//
// Threads: any number at once. The counts are changed atomically, since a
// record that a process-wide value holds (the shared records below, the
// library's constants, cached values) is taken and dropped by every thread;
// each thread keeps free lists of its own, emptied when it ends. The shared
// records are made once, at start-up, before any thread but the first runs.
#pragma once

#include <atomic>
#include <cstdint>

struct DigitNumber {
    uint32_t sign;        // 0 positive, 1 negative
    int32_t int_digits;   // digits before the point (at least 1 in every result)
    int32_t frac_digits;  // digits after the point (0 or more)
    int32_t ref_count;    // number of holders of this record
    DigitNumber *next;    // free-list link while the record is unused
    uint8_t *storage;     // the buffer this record owns; null for a view
    uint8_t *first;       // most significant digit, inside storage or another record's digits
};

// Threshold of the recursive multiplication (80); set at start-up, read only
// afterwards.
// Products are exact, so the split decides only speed: operands up to 64
// limbs of nine digits together are multiplied by the schoolbook loop.
extern int32_t dnum_mul_threshold;

// Makes the shared records 0, 1 and 2. Called once by the float core's
// library start-up before any other kernel operation.
void dnum_init();

// The shared records (one integer digit, no fraction digits). They are
// returned without a new reference: whoever keeps one calls dnum_ref.
DigitNumber *dnum_shared_zero();
DigitNumber *dnum_shared_one();
DigitNumber *dnum_shared_two();

// The number of holders of a record, read as the counting threads leave it.
inline int32_t dnum_holders(const DigitNumber *a)
{
    return std::atomic_ref<int32_t>(const_cast<DigitNumber *>(a)->ref_count).load(std::memory_order_acquire);
}

// Adds one reference to a record and returns it (null stays null).
inline DigitNumber *dnum_ref(DigitNumber *a)
{
    if (a)
        std::atomic_ref<int32_t>(a->ref_count).fetch_add(1, std::memory_order_relaxed);
    return a;
}

// Frees the buffer of a record nobody holds any more and recycles the record
// (dnum_release calls it on the last reference).
void dnum_recycle(DigitNumber *r);

// New zero-filled record with int + frac + 1 bytes of storage (the last one
// spare), sign 0, reference count 1.
DigitNumber *dnum_new(int32_t int_digits, int32_t frac_digits);

// As dnum_new, but only the spare byte is set: the caller writes all
// int + frac digits before the record is read.
DigitNumber *dnum_new_unfilled(int32_t int_digits, int32_t frac_digits);

// View over existing digits: reference count 1, owns no buffer.
DigitNumber *dnum_from_digits(int32_t int_digits, int32_t frac_digits, uint8_t *first);

// Drops one reference of *holder (freeing its buffer and recycling the record
// on the last one) and nulls the holder. Nothing for a null holder or record.
// Inline: every value's life ends here.
inline void dnum_release(DigitNumber **holder)
{
    if (!holder || !*holder)
        return;
    DigitNumber *r = *holder;
    *holder = nullptr;
    // The one holder of a record needs no locked decrement: no other thread
    // can reach the record to take it meanwhile.
    std::atomic_ref<int32_t> count(r->ref_count);
    if (count.load(std::memory_order_acquire) != 1 && count.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    dnum_recycle(r);
}

// Releases the slot's record and stores the decimal digits of n (no fraction
// digits); INT32_MIN is handled exactly.
void dnum_set_int(DigitNumber **slot, int32_t n);

// True for the shared zero or when every digit is 0.
bool dnum_is_zero(const DigitNumber *a);

// -1, 0 or 1 for a < b, a = b, a > b, signs included.
int dnum_compare(const DigitNumber *a, const DigitNumber *b);
// -1, 0 or 1 for |a| < |b|, |a| = |b|, |a| > |b|.
int dnum_compare_magnitudes(const DigitNumber *a, const DigitNumber *b);

// a + b and a - b with max(a.frac, b.frac, frac) fraction digits. The slot
// may hold one of the operands.
void dnum_add(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac);
void dnum_sub(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac);

// New records |a| + |b| and |a| - |b| (the latter for |a| >= |b|) with
// max(a.frac, b.frac, frac) fraction digits, sign 0.
DigitNumber *dnum_add_magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac);
DigitNumber *dnum_sub_magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac);

// New record of len integer digits (no fraction digits, leading zeros kept,
// sign 0) holding the sum of two digit strings laid into a frame of len
// positions: a's na digits from position oa, b's nb digits from position ob,
// zeros elsewhere. Each string lies inside the frame. dnum_frame_sub gives
// the difference a - b, which must not be negative.
DigitNumber *dnum_frame_add(const uint8_t *a, int32_t oa, int32_t na, const uint8_t *b, int32_t ob,
                            int32_t nb, int32_t len);
DigitNumber *dnum_frame_sub(const uint8_t *a, int32_t oa, int32_t na, const uint8_t *b, int32_t ob,
                            int32_t nb, int32_t len);

// a * b with min(a.frac + b.frac, max(a.frac, b.frac, frac)) fraction digits.
void dnum_multiply(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac);

// Integer product of two digit strings (signs ignored) in a new record of
// exactly m + n + 1 integer digits, leading zeros not trimmed; schoolbook
// when m + n < threshold, either count is below threshold / 4 or the
// operands are short (see above), recursive splitting otherwise.
void dnum_mul_recursive(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                        DigitNumber **slot);

// Adds (or subtracts) the addend's integer digits into target so that the
// addend's last digit lands on target's digit of weight 10^shift, carrying
// (borrowing) as far left as needed. The target must have room.
void dnum_shift_add(DigitNumber *target, const DigitNumber *addend, int32_t shift,
                    bool subtract);

// dst = src * m over n digits; a non-zero final carry goes to dst[-1].
// Source and destination may be the same buffer.
void dnum_mul_digit(const uint8_t *src, int32_t n, int32_t m, uint8_t *dst);

// a / b cut to exactly frac fraction digits. Returns 0, or -1 without
// touching the slot when b is zero.
int dnum_divide(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac);

// Quotient cut to frac fraction digits (stored when quotient is not null) and
// remainder a - quotient * b. Returns 0, or -1 when b is zero.
int dnum_divmod(const DigitNumber *a, const DigitNumber *b, DigitNumber **quotient,
                DigitNumber **remainder, int32_t frac);

// base to the integer power held in exponent's integer digits (fraction
// digits ignored, sign applied; an exponent too large for 32 bits counts as
// 0). Exponent 0 gives the shared one. A positive power is formed exactly and
// cut to min(n * base.frac, max(base.frac, frac)) fraction digits; a negative
// one is 1 / |power| with frac fraction digits.
void dnum_raise(const DigitNumber *base, const DigitNumber *exponent, DigitNumber **slot,
                int32_t frac);

// Replaces *holder by its square root with max(v.frac, frac) fraction digits.
// False (holder unchanged) for a negative value.
bool dnum_sqrt(DigitNumber **holder, int32_t frac);
