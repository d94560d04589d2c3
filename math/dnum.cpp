// Digit kernel: fixed-point decimal numbers, one digit per byte.
//
// Digits are binary 0..9. Results are trimmed at the front (leading integer
// zeros dropped down to one integer digit) but keep exactly the fraction digit
// count their operation states. Surplus digits are cut, never rounded.
#include "dnum.h"
#include "dnum_leading.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define DNUM_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define DNUM_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define DNUM_POISON(p, n) ((void)(p), (void)(n))
#define DNUM_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// The subtraction loops of the long division run one limb per instruction
// group on scalar registers; vectorised, GCC widens the 32-bit products into
// a full 64-bit multiplication three times as long.
#if defined(__GNUC__) && !defined(__clang__)
#define DNUM_SCALAR_LOOPS __attribute__((optimize("no-tree-vectorize")))
#else
#define DNUM_SCALAR_LOOPS
#endif

int32_t dnum_mul_threshold = 80;

// The 256-bit vector unit (AVX2), with the fused multiply-add beside it
// (FMA), is used only where the processor reports both; functions that use
// them carry DNUM_AVX2 and are called only when use_avx2 is set. Likewise
// the 512-bit byte operations with their lane masks (AVX-512 F and BW, with
// BMI and BMI2 beside them) carry DNUM_AVX512 and run only when use_avx512 is set.
// Every step keeps an SSE2 path that gives the same digits; setting the
// environment variable QUARK_BASELINE_VECTORS keeps every step on it, so
// that the tests can run both.
#if defined(__x86_64__) && defined(__GNUC__)
#define DNUM_HAVE_AVX2 1
#define DNUM_AVX2 __attribute__((target("avx2,fma")))
#define DNUM_AVX512 __attribute__((target("avx512f,avx512bw,bmi,bmi2")))
#else
#define DNUM_HAVE_AVX2 0
#define DNUM_AVX2
#define DNUM_AVX512
#endif

namespace {

// Set once by dnum_init (see DNUM_AVX2 and DNUM_AVX512).
bool use_avx2 = false;
bool use_avx512 = false;

DigitNumber *shared_zero = nullptr;
DigitNumber *shared_one = nullptr;
DigitNumber *shared_two = nullptr;

// Sets up a record just taken for use: reference count 1, sign 0, no digits
// counted, storage (may be null) as its buffer and first digit.
inline DigitNumber *fresh_record(DigitNumber *r, uint8_t *storage)
{
    r->sign = 0;
    r->int_digits = 0;
    r->frac_digits = 0;
    r->ref_count = 1;
    r->next = nullptr;
    r->storage = storage;
    r->first = storage;
    return r;
}

DigitNumber *take_record();



// A record and its digits of up to kPoolLimit bytes come as one block: the
// record, a small buffer header, then the digits. A released block goes onto
// the list of its size class and the next dnum_new of that class takes it
// back, record and digits at once, so the arithmetic of a computation
// touches one list per record and does not go through the allocator at all
// once it has warmed up. The header records the class and names the record
// the digits belong to; a record whose digits are a larger buffer of their
// own (from and back to the allocator directly) or a view uses the record
// list above. Under the address sanitizer the digits of a waiting block are
// poisoned, so a use after release is still caught.
constexpr size_t kPoolGranule = 32;
constexpr size_t kPoolClasses = 32;
constexpr size_t kPoolLimit = kPoolGranule * kPoolClasses;

struct BufferHeader {
    const DigitNumber *owner; // the record of a block; null for a separate buffer
    size_t size_class;        // kPoolClasses for a separate buffer
};
constexpr size_t kHeaderBytes = 16;
static_assert(sizeof(BufferHeader) <= kHeaderBytes, "header must fit in front of the digits");
constexpr size_t kBlockDigitsOffset = sizeof(DigitNumber) + kHeaderBytes;

inline BufferHeader *header_of(uint8_t *storage)
{
    return reinterpret_cast<BufferHeader *>(storage - kHeaderBytes);
}

// The free lists of one thread: records without a block of their own
// (allocated with new), and the blocks of each size class (allocated with
// malloc, the record at the block's start). A thread that ends gives every
// record and block back to the allocator; a record dropped on it after that
// (a static value of the main thread at exit) goes straight back too.
struct RecordPools
{
    DigitNumber *free_list = nullptr;
    DigitNumber *block_pool[kPoolClasses] = {};

    RecordPools() = default;
    RecordPools(const RecordPools &) = delete;
    RecordPools &operator=(const RecordPools &) = delete;
    ~RecordPools();
};

thread_local RecordPools pools;
// Set when this thread's pools are gone; plain, so that it outlives them.
thread_local bool poolsGone = false;

RecordPools::~RecordPools()
{
    while (DigitNumber *r = free_list) {
        free_list = r->next;
        delete r;
    }
    for (DigitNumber *&head : block_pool) {
        while (DigitNumber *r = head) {
            head = r->next;
            std::free(r);
        }
    }
    poolsGone = true;
}

DigitNumber *take_record()
{
    RecordPools &p = pools;
    DigitNumber *r = p.free_list;
    if (r)
        p.free_list = r->next;
    else
        r = new DigitNumber;
    return fresh_record(r, nullptr);
}

// The class field sits right in front of the digits. Under the sanitizer it
// stays poisoned except while it is read or written, so that a write just
// before a buffer is reported as it would be without the header.
inline void set_class(BufferHeader *h, size_t cls)
{
    h->size_class = cls;
    DNUM_POISON(&h->size_class, sizeof h->size_class);
}

inline size_t class_of(BufferHeader *h)
{
    DNUM_UNPOISON(&h->size_class, sizeof h->size_class);
    const size_t cls = h->size_class;
    DNUM_POISON(&h->size_class, sizeof h->size_class);
    return cls;
}

// A separate zero-filled buffer of more than kPoolLimit bytes.
uint8_t *take_large_buffer(size_t bytes)
{
    auto *h = static_cast<BufferHeader *>(std::calloc(kHeaderBytes + bytes, 1));
    if (!h)
        throw std::bad_alloc();
    set_class(h, kPoolClasses);
    return reinterpret_cast<uint8_t *>(h) + kHeaderBytes;
}

// A record whose digits are a separate zero-filled buffer of more than
// kPoolLimit bytes.
[[gnu::noinline]] DigitNumber *take_record_with_large_buffer(size_t bytes)
{
    DigitNumber *r = take_record();
    r->storage = take_large_buffer(bytes);
    r->first = r->storage;
    return r;
}

// A new block of the size class cls from the allocator, its storage set.
[[gnu::noinline]] DigitNumber *new_block(size_t cls)
{
    void *block = std::malloc(kBlockDigitsOffset + (cls + 1) * kPoolGranule);
    if (!block)
        throw std::bad_alloc();
    auto *r = static_cast<DigitNumber *>(block);
    r->storage = static_cast<uint8_t *>(block) + kBlockDigitsOffset;
    BufferHeader *h = header_of(r->storage);
    h->owner = r;
    set_class(h, cls);
    return r;
}

// A record (reference count 1, sign 0, no digits counted) whose buffer of at
// least bytes bytes is zero-filled when zeroed is set; otherwise only its
// last byte is 0 and the caller writes the others.
DigitNumber *take_record_with_buffer(size_t bytes, bool zeroed)
{
    if (bytes > kPoolLimit)
        return take_record_with_large_buffer(bytes);
    const size_t cls = (bytes - 1) / kPoolGranule;
    const size_t capacity = (cls + 1) * kPoolGranule;
    DigitNumber *&head = pools.block_pool[cls];
    DigitNumber *r = head;
    if (r)
        head = r->next;
    else
        r = new_block(cls);
    uint8_t *storage = r->storage;
    DNUM_UNPOISON(storage, capacity);
    if (zeroed)
        std::memset(storage, 0, bytes);
    else
        storage[bytes - 1] = 0;
    // The capacity beyond the requested size stays out of bounds for the
    // sanitizer, as with a buffer of exactly that size.
    DNUM_POISON(storage + bytes, capacity - bytes);
    return fresh_record(r, storage);
}

// Recycles a record nobody holds any more, with its digits.
void give_back_record(DigitNumber *r)
{
    uint8_t *storage = r->storage;
    r->first = nullptr;
    if (storage) {
        BufferHeader *h = header_of(storage);
        if (h->owner == r) {
            if (poolsGone) {
                std::free(r);
                return;
            }
            const size_t cls = class_of(h);
            DigitNumber *&head = pools.block_pool[cls];
            r->next = head;
            head = r;
            // The link stays readable (the leak checker follows it); the
            // digits are off limits until the block is taken again.
            DNUM_POISON(storage, (cls + 1) * kPoolGranule);
            return;
        }
        DNUM_UNPOISON(&h->size_class, sizeof h->size_class);
        std::free(h);
        r->storage = nullptr;
    }
    if (poolsGone) {
        delete r;
        return;
    }
    RecordPools &p = pools;
    r->next = p.free_list;
    p.free_list = r;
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

// ---- wide limbs ------------------------------------------------------------
//
// The product of two digit strings and the truncated quotient of a division
// are unique integers, so the inner loops may work on any exact
// representation. They pack nine decimal digits into one 32-bit limb (base
// 10^9, least significant limb first), multiply and divide with 64-bit
// intermediates and unpack the result into one digit per byte again. A limb
// boundary is a digit boundary, so packing and unpacking move no digit, and a
// limb product (below 10^18) leaves room in 64 bits for the carries.

constexpr uint32_t kLimbBase = 1000000000u;
constexpr int32_t kLimbDigits = 9;
constexpr uint32_t kPow10[10] = {1u,      10u,      100u,      1000u,      10000u,
                                 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};

// A limb within (-B, 2B) brought into [0, B) by one step of carry: *carry
// becomes -1, 0 or 1.
inline int64_t settle_limb(int64_t v, int64_t *carry)
{
    *carry = 0;
    if (uint64_t(v) >= kLimbBase) {
        *carry = v < 0 ? -1 : 1;
        v -= *carry * int64_t(kLimbBase);
    }
    return v;
}

inline int32_t limbs_for(int32_t digits)
{
    return (digits + kLimbDigits - 1) / kLimbDigits;
}

// Working storage on the stack for the common sizes, on the heap beyond.
template <typename T, size_t N>
class Scratch {
public:
    explicit Scratch(size_t count)
        : m_ptr(count <= N ? m_local : static_cast<T *>(std::malloc(sizeof(T) * count)))
    {
    }
    ~Scratch()
    {
        if (m_ptr != m_local)
            std::free(m_ptr);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    T *get() { return m_ptr; }

private:
    T m_local[N];
    T *m_ptr;
};

// Packing reads eight digits at a time as the bytes of one 64-bit word (the
// first digit in the lowest byte on a little-endian machine) and folds
// neighbouring lanes together with multiplications: pairs, then quads, then
// the whole. Every lane stays far below its width (99, 9999), so no lane
// carries into its neighbour. Other byte orders take the plain loop.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

// The value of the eight digits held in the bytes of v, the first in the
// lowest byte (little-endian machines only).
inline uint32_t fold8(uint64_t v)
{
    v = (v * 2561u) >> 8;                                   // pairs: 10 a + b
    v = ((v & 0x00FF00FF00FF00FFull) * 6553601u) >> 16;    // quads: 100 a + b
    return uint32_t(((v & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32);
}

// The value of the eight digits p[0..8).
inline uint32_t get8(const uint8_t *p)
{
    if constexpr (kLittleEndian) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        return fold8(v);
    } else {
        uint32_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = v * 10u + p[i];
        return v;
    }
}

// Binary digit pairs 00 .. 99, two bytes each, for turning limbs into
// digits two at a time.
struct DigitPairs {
    uint8_t d[200];
    constexpr DigitPairs()
        : d()
    {
        for (int i = 0; i < 100; ++i) {
            d[2 * i] = uint8_t(i / 10);
            d[2 * i + 1] = uint8_t(i % 10);
        }
    }
};
constexpr DigitPairs kPairs;

// Two digits of v < 100 into p[0..2); the big-endian path of put9 uses it.
[[maybe_unused]] inline void put2(uint8_t *p, uint32_t v)
{
    std::memcpy(p, kPairs.d + 2 * v, 2);
}

// The eight digits of v < 10^8 as the bytes of one 64-bit word, the first
// digit in the lowest byte (little-endian machines): the two halves of four
// digits sit in 32-bit lanes, are split into pairs with a multiplication by
// 10486 / 2^20 (exact division by 100 below 10^4) and the pairs into digits
// with 103 / 2^10 (exact division by 10 below 100); no lane reaches into
// its neighbour.
inline uint64_t spread8(uint32_t v)
{
    const uint64_t x = uint64_t(v / 10000u) | (uint64_t(v % 10000u) << 32);
    const uint64_t y = ((x * 10486u) >> 20) & 0x0000007F0000007Full;
    const uint64_t z = y | ((x - y * 100u) << 16);
    const uint64_t w = ((z * 103u) >> 10) & 0x000F000F000F000Full;
    return w | ((z - w * 10u) << 8);
}

// The nine digits of v < 10^9 into p[0..9).
inline void put9(uint8_t *p, uint32_t v)
{
    if constexpr (kLittleEndian) {
        const uint32_t head = v / 100000000u;
        p[0] = uint8_t(head);
        const uint64_t d = spread8(v - head * 100000000u);
        std::memcpy(p + 1, &d, 8);
    } else {
        // The halves are split apart first so that the divisions do not
        // form one long chain.
        const uint32_t a = v / 10000u; // five leading digits
        const uint32_t b = v % 10000u; // four trailing digits
        put2(p + 5, b / 100u);
        put2(p + 7, b % 100u);
        const uint32_t a1 = a / 100u;
        put2(p + 3, a % 100u);
        const uint32_t a2 = a1 / 10u;
        p[2] = uint8_t(a1 - 10u * a2);
        put2(p, a2);
    }
}

#if defined(__SSE2__)
// Two limbs at once with the vector unit (SSE2, on every x86-64): the
// digits p[0..9) give *hi and p[9..18) give *lo. The eight digits after each
// limb's first are widened to 16-bit lanes and folded as get8 folds them,
// by multiply-adds: pairs 10 a + b, quads 100 a + b (both exact in their
// lanes), then 10^4 a + b in 64-bit lanes.
inline void get18(const uint8_t *p, uint32_t *hi, uint32_t *lo)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes =
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(p + 1)),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i *>(p + 10)));
    const __m128i ten_one = _mm_set_epi16(1, 10, 1, 10, 1, 10, 1, 10);
    const __m128i pairs_hi = _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), ten_one);
    const __m128i pairs_lo = _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), ten_one);
    const __m128i quads = _mm_madd_epi16(_mm_packs_epi32(pairs_hi, pairs_lo),
                                         _mm_set_epi16(1, 100, 1, 100, 1, 100, 1, 100));
    const __m128i eights = _mm_add_epi64(_mm_mul_epu32(quads, _mm_set1_epi32(10000)),
                                         _mm_srli_epi64(quads, 32));
    *hi = uint32_t(p[0]) * 100000000u + uint32_t(_mm_cvtsi128_si32(eights));
    *lo = uint32_t(p[9]) * 100000000u + uint32_t(_mm_cvtsi128_si32(_mm_srli_si128(eights, 8)));
}

// The digits of the four-digit groups in the 16-bit lanes of g (each below
// 10^4): the lanes of front get the first two digits of their group (the
// first in the low byte), those of back the last two, so that interleaving
// the two in 16-bit steps lays each group's four digits out in writing
// order. g / 1000 = (g * 8389) >> 23, g / 100 = (g * 5243) >> 19 and g / 10
// = (g * 6554) >> 16 for g < 10^4 (Granlund and Montgomery) are all taken
// from the group itself, side by side, rather than each from the one
// before, and 10 x is formed by shifts: the digits lie few steps behind g.
struct GroupDigits {
    __m128i front;
    __m128i back;
};

inline GroupDigits group_digits(__m128i g)
{
    const __m128i thousands = _mm_srli_epi16(_mm_mulhi_epu16(g, _mm_set1_epi16(8389)), 7);
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(g, _mm_set1_epi16(5243)), 3);
    const __m128i tens = _mm_mulhi_epu16(g, _mm_set1_epi16(6554));
    auto times10 = [](__m128i x) {
        return _mm_add_epi16(_mm_slli_epi16(x, 3), _mm_slli_epi16(x, 1));
    };
    const __m128i second = _mm_sub_epi16(hundreds, times10(thousands));
    const __m128i third = _mm_sub_epi16(tens, times10(hundreds));
    const __m128i fourth = _mm_sub_epi16(g, times10(tens));
    return {_mm_or_si128(thousands, _mm_slli_epi16(second, 8)),
            _mm_or_si128(third, _mm_slli_epi16(fourth, 8))};
}

// The nine digits of hi into p[0..9) and then those of lo into q[0..9) (where
// the two places overlap, lo's digits stand), two limbs at once with the
// vector unit: each limb's first digit and its two four-digit groups are
// taken from the limb side by side (x / 10^8 and x / 10^4), then the four
// groups, in 16-bit lanes in writing order, go through group_digits.
// Any 32-bit values are taken: a limb of B or more gives meaningless digits
// in the same nine places, which a caller writing provisional digits (the
// long division) throws away.
inline void put9_pair_any(uint8_t *p, uint32_t hi, uint8_t *q, uint32_t lo)
{
    const uint32_t hi_head = hi / 100000000u;
    const uint32_t lo_head = lo / 100000000u;
    const uint32_t hi_quad = hi / 10000u;
    const uint32_t lo_quad = lo / 10000u;
    // Groups: (x mod 10^8) / 10^4, then x mod 10^4, each below 10^4.
    const uint64_t groups = uint64_t(hi_quad - hi_head * 10000u)
                            | uint64_t(hi - hi_quad * 10000u) << 16
                            | uint64_t(lo_quad - lo_head * 10000u) << 32
                            | uint64_t(lo - lo_quad * 10000u) << 48;
    const GroupDigits d = group_digits(_mm_cvtsi64_si128(int64_t(groups)));
    const __m128i digits = _mm_unpacklo_epi16(d.front, d.back);
    p[0] = uint8_t(hi_head);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(p + 1), digits);
    q[0] = uint8_t(lo_head);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(q + 1), _mm_unpackhi_epi64(digits, digits));
}

// put9_pair_any for two limbs below B.
inline void put9_pair(uint8_t *p, uint32_t hi, uint8_t *q, uint32_t lo)
{
    assert(hi < kLimbBase && lo < kLimbBase);
    put9_pair_any(p, hi, q, lo);
}

// The eighteen digits of the limbs hi and lo (hi first) into p[0..18).
inline void put18(uint8_t *p, uint32_t hi, uint32_t lo)
{
    put9_pair(p, hi, p + kLimbDigits, lo);
}

// Four limbs at once: the digits p[0..36) give out[3], out[2], out[1] and
// out[0] (the last nine digits the least significant limb). The eight
// digits after each limb's first are folded as in get18 (pairs, then quads)
// and the quads of all four limbs together into 10^4 a + b, which lands the
// four eight-digit rests in their 32-bit lanes in limb order; each limb's
// first digit is added apart.
inline void get36(const uint8_t *p, uint32_t *out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i ten_one = _mm_set_epi16(1, 10, 1, 10, 1, 10, 1, 10);
    const __m128i hundred_one = _mm_set_epi16(1, 100, 1, 100, 1, 100, 1, 100);
    auto load8 = [](const uint8_t *q) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(q));
    };
    // Bytes of limbs 0 and 1, then of limbs 2 and 3.
    const __m128i low = _mm_unpacklo_epi64(load8(p + 28), load8(p + 19));
    const __m128i high = _mm_unpacklo_epi64(load8(p + 10), load8(p + 1));
    const __m128i quads_low = _mm_madd_epi16(
        _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(low, zero), ten_one),
                        _mm_madd_epi16(_mm_unpackhi_epi8(low, zero), ten_one)),
        hundred_one);
    const __m128i quads_high = _mm_madd_epi16(
        _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(high, zero), ten_one),
                        _mm_madd_epi16(_mm_unpackhi_epi8(high, zero), ten_one)),
        hundred_one);
    const __m128i rests = _mm_madd_epi16(_mm_packs_epi32(quads_low, quads_high),
                                         _mm_set_epi16(1, 10000, 1, 10000, 1, 10000, 1, 10000));
    // The first digits times 10^8 in single precision, exact: d 10^8 =
    // (390625 d) 2^8 with 390625 d < 2^24.
    const __m128 heads = _mm_cvtepi32_ps(_mm_set_epi32(p[0], p[9], p[18], p[27]));
    const __m128i tops = _mm_cvtps_epi32(_mm_mul_ps(heads, _mm_set1_ps(1e8f)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_add_epi32(rests, tops));
}

// limbs[0..4) in the 32-bit lanes 0..3, read one limb at a time. The
// limbs have mostly just been stored one by one (the division's quotient),
// and a 16-byte load across several narrower stores cannot take its data
// from the store buffer: it waits until the stores reach the cache, which
// costs more than the three loads it saves. The empty asm keeps the
// compiler from merging the four loads into one.
inline __m128i load_fresh_limbs(const uint32_t *limbs)
{
    uint32_t l0 = limbs[0], l1 = limbs[1], l2 = limbs[2], l3 = limbs[3];
#if defined(__GNUC__)
    asm("" : "+r"(l0), "+r"(l1), "+r"(l2), "+r"(l3));
#endif
    return _mm_set_epi32(int32_t(l3), int32_t(l2), int32_t(l1), int32_t(l0));
}

// Limbs x < 10^9 in the low halves of the 64-bit lanes taken apart: the
// first digit x / 10^8 = (x * 720575941) >> 56 in the lane, and the two
// four-digit groups (x mod 10^8) / 10^4 | (x mod 10^4) << 16 in its low 32
// bits (the high ones hold garbage), from x / 10^4 = (x * 1759218605) >> 44
// (exact for x < 3 * 10^9) taken beside the first digit rather than after
// it. The high halves of x are not read.
struct LimbSplit {
    __m128i head;
    __m128i groups;
};

inline LimbSplit split_limbs(__m128i x)
{
    const __m128i e4 = _mm_set1_epi32(10000);
    const __m128i head = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi32(720575941)), 56);
    const __m128i quad = _mm_srli_epi64(_mm_mul_epu32(x, _mm_set1_epi32(1759218605)), 44);
    const __m128i upper = _mm_sub_epi32(quad, _mm_mul_epu32(head, e4));
    const __m128i lower = _mm_sub_epi32(x, _mm_mul_epu32(quad, e4));
    return {head, _mm_or_si128(upper, _mm_slli_epi32(lower, 16))};
}

// The 36 digits of limbs[3], limbs[2], limbs[1] and limbs[0] (in this
// order) into p[0..36), four limbs at once: the limbs of even and of odd
// index go through split_limbs side by side, then all eight groups in
// 16-bit lanes through group_digits.
inline void put36(uint8_t *p, const uint32_t *limbs)
{
    const __m128i v = load_fresh_limbs(limbs);
    const LimbSplit even = split_limbs(v);                    // limbs 0 and 2
    const LimbSplit odd = split_limbs(_mm_srli_epi64(v, 32)); // limbs 1 and 3
    // Groups of limbs 0, 1, 2, 3 in the 32-bit lanes 0..3.
    const __m128i x = _mm_unpacklo_epi32(_mm_shuffle_epi32(even.groups, _MM_SHUFFLE(3, 1, 2, 0)),
                                         _mm_shuffle_epi32(odd.groups, _MM_SHUFFLE(3, 1, 2, 0)));
    const GroupDigits d = group_digits(x);
    const __m128i d01 = _mm_unpacklo_epi16(d.front, d.back); // limbs 0 and 1
    const __m128i d23 = _mm_unpackhi_epi16(d.front, d.back); // limbs 2 and 3
    p[27] = uint8_t(_mm_cvtsi128_si32(even.head));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(p + 28), d01);
    p[18] = uint8_t(_mm_cvtsi128_si32(odd.head));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(p + 19), _mm_unpackhi_epi64(d01, d01));
    p[9] = uint8_t(_mm_extract_epi16(even.head, 4));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(p + 10), d23);
    p[0] = uint8_t(_mm_extract_epi16(odd.head, 4));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(p + 1), _mm_unpackhi_epi64(d23, d23));
}

#if DNUM_HAVE_AVX2
// The 256-bit vector with low in its lower and high in its upper half.
inline DNUM_AVX2 __m256i join_halves(__m128i low, __m128i high)
{
    return _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
}

// get36's steps for eight limbs at once with the 256-bit vector unit: the
// digits p[0..72) give out[7], out[6], .., out[0] (the last nine digits the
// least significant limb). The digit pairs come from one multiply-add of
// unsigned bytes (10 a + b); pairs of limbs k and k + 1 share a 128-bit
// half, and the halves are filled so that the last fold leaves limbs 0..7
// in the 32-bit lanes 0..7.
DNUM_AVX2 void get72(const uint8_t *p, uint32_t *out)
{
    auto load8 = [](const uint8_t *q) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(q));
    };
    // The eight digits after each limb's first: limbs 0, 1 | 4, 5 and
    // limbs 2, 3 | 6, 7.
    const __m256i a = join_halves(_mm_unpacklo_epi64(load8(p + 64), load8(p + 55)),
                                  _mm_unpacklo_epi64(load8(p + 28), load8(p + 19)));
    const __m256i b = join_halves(_mm_unpacklo_epi64(load8(p + 46), load8(p + 37)),
                                  _mm_unpacklo_epi64(load8(p + 10), load8(p + 1)));
    const __m256i ten_one = _mm256_set1_epi16(0x010A);
    const __m256i hundred_one = _mm256_set1_epi32(0x00010064);
    const __m256i quads_a = _mm256_madd_epi16(_mm256_maddubs_epi16(a, ten_one), hundred_one);
    const __m256i quads_b = _mm256_madd_epi16(_mm256_maddubs_epi16(b, ten_one), hundred_one);
    const __m256i rests = _mm256_madd_epi16(_mm256_packs_epi32(quads_a, quads_b),
                                            _mm256_set1_epi32(0x00012710));
    // The first digits: two of them in each sixteen bytes of p[0..64), at
    // bytes 0 and 9, 2 and 11, 4 and 13, 6 and 15. The quarters are paired
    // so that limbs 0..3 (p[32..64)) come to the lower half, then moved to
    // the 32-bit lanes 0..7 as in the rests.
    const __m256i front = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p));
    const __m256i back = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 32));
    // p[32..48) | p[16..32), then p[48..64) | p[0..16).
    const __m256i middle_quarters = _mm256_blend_epi32(back, front, 0xF0);
    const __m256i outer_quarters = _mm256_permute2x128_si256(back, front, 0x21);
    const __m256i from_middle = _mm256_setr_epi8(
        -1, -1, -1, -1, -1, -1, -1, -1, 13, -1, -1, -1, 4, -1, -1, -1,
        11, -1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i from_outer = _mm256_setr_epi8(
        15, -1, -1, -1, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        -1, -1, -1, -1, -1, -1, -1, -1, 9, -1, -1, -1, 0, -1, -1, -1);
    const __m256i head_bytes = _mm256_or_si256(_mm256_shuffle_epi8(middle_quarters, from_middle),
                                               _mm256_shuffle_epi8(outer_quarters, from_outer));
    // The first digits times 10^8 in single precision, exact as in get36.
    const __m256 heads = _mm256_cvtepi32_ps(head_bytes);
    const __m256i tops = _mm256_cvtps_epi32(_mm256_mul_ps(heads, _mm256_set1_ps(1e8f)));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out), _mm256_add_epi32(rests, tops));
}

// group_digits for the sixteen groups of a 256-bit vector.
struct GroupDigits256 {
    __m256i front;
    __m256i back;
};

inline DNUM_AVX2 __m256i times_ten_256(__m256i x)
{
    return _mm256_add_epi16(_mm256_slli_epi16(x, 3), _mm256_slli_epi16(x, 1));
}

inline DNUM_AVX2 GroupDigits256 group_digits_256(__m256i g)
{
    const __m256i thousands = _mm256_srli_epi16(_mm256_mulhi_epu16(g, _mm256_set1_epi16(8389)), 7);
    const __m256i hundreds = _mm256_srli_epi16(_mm256_mulhi_epu16(g, _mm256_set1_epi16(5243)), 3);
    const __m256i tens = _mm256_mulhi_epu16(g, _mm256_set1_epi16(6554));
    const __m256i second = _mm256_sub_epi16(hundreds, times_ten_256(thousands));
    const __m256i third = _mm256_sub_epi16(tens, times_ten_256(hundreds));
    const __m256i fourth = _mm256_sub_epi16(g, times_ten_256(tens));
    return {_mm256_or_si256(thousands, _mm256_slli_epi16(second, 8)),
            _mm256_or_si256(third, _mm256_slli_epi16(fourth, 8))};
}

// split_limbs for the four lanes of a 256-bit vector.
struct LimbSplit256 {
    __m256i head;
    __m256i groups;
};

inline DNUM_AVX2 LimbSplit256 split_limbs_256(__m256i x)
{
    const __m256i e4 = _mm256_set1_epi32(10000);
    const __m256i head = _mm256_srli_epi64(_mm256_mul_epu32(x, _mm256_set1_epi32(720575941)), 56);
    const __m256i quad = _mm256_srli_epi64(_mm256_mul_epu32(x, _mm256_set1_epi32(1759218605)), 44);
    const __m256i upper = _mm256_sub_epi32(quad, _mm256_mul_epu32(head, e4));
    const __m256i lower = _mm256_sub_epi32(x, _mm256_mul_epu32(quad, e4));
    return {head, _mm256_or_si256(upper, _mm256_slli_epi32(lower, 16))};
}

// How the eight limbs of put72_lanes lie in its two vectors (limbs in the
// low halves of the 64-bit lanes): Alternating, limb 2j in lane j of the
// first and limb 2j + 1 in lane j of the second; Halves, limbs 0..3 in the
// first and 4..7 in the second.
enum class LimbLanes { Alternating, Halves };

// put36's steps for eight limbs at once with the 256-bit vector unit: the
// 72 digits of limbs 7, 6, .., 0 (in this order) into p[0..72), the limbs
// laid out in a and b as Lanes says.
template <LimbLanes Lanes>
DNUM_AVX2 void put72_lanes(uint8_t *p, __m256i a, __m256i b)
{
    const LimbSplit256 e = split_limbs_256(a);
    const LimbSplit256 o = split_limbs_256(b);
    // The groups of a's lane j in the 32-bit lane 2j, of b's in 2j + 1 (the
    // high halves of a's lanes hold garbage and are replaced).
    const __m256i x = _mm256_blend_epi32(e.groups, _mm256_slli_epi64(o.groups, 32), 0xAA);
    const GroupDigits256 d = group_digits_256(x);
    // The eight digits after the first of a0 and b0 | a2 and b2, and of
    // a1 and b1 | a3 and b3 (aj: the limb in a's lane j).
    const __m256i digits_02 = _mm256_unpacklo_epi16(d.front, d.back);
    const __m256i digits_13 = _mm256_unpackhi_epi16(d.front, d.back);
    // Each limb's nine digits at the front of a 128-bit half: the first
    // digit from the head lanes (bytes 0 and 8 of each half of e.head hold
    // those of a0 and a1 | a2 and a3, of o.head those of b's), the other
    // eight after it; the last seven bytes are not wanted.
    const __m256i first_of_pair = _mm256_setr_epi8(
        -1, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1,
        -1, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1, -1, -1);
    const __m256i second_of_pair = _mm256_setr_epi8(
        -1, 8, 9, 10, 11, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1,
        -1, 8, 9, 10, 11, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1);
    const __m256i head_at_0 = _mm256_setr_epi8(
        0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i head_at_8 = _mm256_setr_epi8(
        8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
        8, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m256i a02 = _mm256_or_si256(_mm256_shuffle_epi8(digits_02, first_of_pair),
                                        _mm256_shuffle_epi8(e.head, head_at_0));
    const __m256i b02 = _mm256_or_si256(_mm256_shuffle_epi8(digits_02, second_of_pair),
                                        _mm256_shuffle_epi8(o.head, head_at_0));
    const __m256i a13 = _mm256_or_si256(_mm256_shuffle_epi8(digits_13, first_of_pair),
                                        _mm256_shuffle_epi8(e.head, head_at_8));
    const __m256i b13 = _mm256_or_si256(_mm256_shuffle_epi8(digits_13, second_of_pair),
                                        _mm256_shuffle_epi8(o.head, head_at_8));
    const __m128i a0 = _mm256_castsi256_si128(a02), a2 = _mm256_extracti128_si256(a02, 1);
    const __m128i b0 = _mm256_castsi256_si128(b02), b2 = _mm256_extracti128_si256(b02, 1);
    const __m128i a1 = _mm256_castsi256_si128(a13), a3 = _mm256_extracti128_si256(a13, 1);
    const __m128i b1 = _mm256_castsi256_si128(b13), b3 = _mm256_extracti128_si256(b13, 1);
    // Sixteen bytes per limb from the front (limb 7) on, each store's last
    // seven bytes overwritten by the next; limb 0 (a0 in both layouts) last
    // and with its nine bytes alone, so that nothing is written past p[72).
    constexpr bool alternating = Lanes == LimbLanes::Alternating;
    const __m128i from_front[7] = {b3,
                                   alternating ? a3 : b2,
                                   alternating ? b2 : b1,
                                   alternating ? a2 : b0,
                                   alternating ? b1 : a3,
                                   alternating ? a1 : a2,
                                   alternating ? b0 : a1};
#pragma GCC unroll 7
    for (int i = 0; i < 7; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(p + 9 * i), from_front[i]);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(p + 63), a0);
    p[71] = uint8_t(_mm_extract_epi8(a0, 8));
}

// The 72 digits of limbs[7], limbs[6], .., limbs[0] (in this order) into
// p[0..72).
DNUM_AVX2 void put72(uint8_t *p, const uint32_t *limbs)
{
    const __m256i v = join_halves(load_fresh_limbs(limbs), load_fresh_limbs(limbs + 4));
    put72_lanes<LimbLanes::Alternating>(p, v, _mm256_srli_epi64(v, 32));
}
#endif

// The digits of limbs[0..count) with the least significant limb ending at
// s[end), eight (with AVX2), four and then two limbs at a time; returns how
// many limbs it wrote (count rounded down to even), the rest left to the
// caller.
inline int32_t put_limbs_down_in_pairs(uint8_t *s, int32_t end, const uint32_t *limbs, int32_t count)
{
    assert(count >= 0 && end >= count / 2 * 2 * kLimbDigits);
    int32_t k = 0;
#if DNUM_HAVE_AVX2
    if (use_avx2) {
        for (; k + 8 <= count; k += 8) {
            end -= 8 * kLimbDigits;
            put72(s + end, limbs + k);
        }
    }
#endif
    for (; k + 4 <= count; k += 4) {
        end -= 4 * kLimbDigits;
        put36(s + end, limbs + k);
    }
    if (k + 2 <= count) {
        end -= 2 * kLimbDigits;
        put18(s + end, limbs[k + 1], limbs[k]);
        k += 2;
    }
    return k;
}
#endif

// Packs the digit string s[0..len) into limbs_for(len) limbs, least
// significant first.
void pack_limbs(const uint8_t *s, int32_t len, uint32_t *out)
{
    int32_t end = len;
#if DNUM_HAVE_AVX2
    if (use_avx2)
        for (; end >= 8 * kLimbDigits; end -= 8 * kLimbDigits, out += 8)
            get72(s + end - 8 * kLimbDigits, out);
#endif
#if defined(__SSE2__)
    if (end >= 2 * kLimbDigits) {
        for (; end >= 4 * kLimbDigits; end -= 4 * kLimbDigits, out += 4)
            get36(s + end - 4 * kLimbDigits, out);
        if (end >= 2 * kLimbDigits) {
            get18(s + end - 2 * kLimbDigits, out + 1, out);
            end -= 2 * kLimbDigits;
            out += 2;
        }
    }
#endif
    while (end >= kLimbDigits) {
        const uint8_t *p = s + end - kLimbDigits;
        *out++ = uint32_t(p[0]) * 100000000u + get8(p + 1);
        end -= kLimbDigits;
    }
    if (end > 0) {
        uint32_t v = 0;
        for (int32_t i = 0; i < end; ++i)
            v = v * 10u + s[i];
        *out = v;
    }
}

// *p = 0 through an empty asm that keeps the compiler from turning a loop of
// these into a call of memset.
inline void store_zero_limb(uint32_t *p)
{
    uint32_t zero = 0;
#if defined(__GNUC__)
    asm("" : "+r"(zero));
#endif
    *p = zero;
}

// Packs the digit string s[0..len) followed by zeros more 0 digits into
// limbs_for(len + zeros) limbs, least significant first, without writing
// the string out: whole limbs of zeros, one limb that holds the last digits
// of s shifted up by the remaining zeros, then s's other digits as they
// stand.
void pack_limbs_padded(const uint8_t *s, int32_t len, int32_t zeros, uint32_t *out)
{
    assert(len >= 0 && zeros >= 0);
    const int32_t whole = zeros / kLimbDigits;
    const int32_t shift = zeros % kLimbDigits;
    // A few zero limbs at most at the working precision: stored in line
    // rather than through a call.
    for (int32_t i = 0; i < whole; ++i)
        store_zero_limb(out + i);
    out += whole;
    if (shift == 0) {
        pack_limbs(s, len, out);
        return;
    }
    const int32_t tail = std::min(len, kLimbDigits - shift); // at most 8
    uint32_t v = 0;
    if (kLittleEndian && len >= 8) {
        // The last eight digits with the ones before the tail masked off.
        uint64_t w;
        std::memcpy(&w, s + len - 8, 8);
        v = fold8(w & (~uint64_t(0) << (8 * (8 - tail))));
    } else {
        for (int32_t i = len - tail; i < len; ++i)
            v = v * 10u + s[i];
    }
    *out++ = v * kPow10[shift];
    pack_limbs(s, len - tail, out);
}

// Writes the low len digits of the limb number limbs[0..count) into
// s[0..len), most significant first; positions above the limbs get 0. The
// caller knows the value has no digits beyond len.
void unpack_limbs(const uint32_t *limbs, int32_t count, uint8_t *s, int32_t len)
{
    if (len < kLimbDigits) {
        // Fewer digits than a limb holds: the lowest limb has them all.
        uint32_t v = count > 0 ? limbs[0] : 0;
        for (int32_t pos = len; pos > 0; v /= 10u)
            s[--pos] = uint8_t(v % 10u);
        return;
    }
    // The limbs that fill nine positions each, and the positions above them.
    const int32_t whole = std::min(count, len / kLimbDigits);
    const int32_t top = len - whole * kLimbDigits;
    if (whole == count) {
        if (top > 0)
            std::memset(s, 0, size_t(top));
    } else if (top > 0) {
        // A limb below 10^top for the top positions: written first, shifted
        // to the front of the first nine positions, whose rest the whole
        // limbs then overwrite.
        put9(s, limbs[whole] * kPow10[kLimbDigits - top]);
    }
    int32_t k = 0;
#if defined(__SSE2__)
    k = put_limbs_down_in_pairs(s, len, limbs, whole);
#endif
    int32_t pos = len - k * kLimbDigits;
    for (; k < whole; ++k) {
        pos -= kLimbDigits;
        put9(s + pos, limbs[k]);
    }
}

// floor(v / 10^r) for v < 10^9 and r in 1..8 by a multiplication: with
// 2^k >= 10^(9 + r) and M = ceil(2^k / 10^r) the error M 10^r - 2^k is
// below 10^r, so v M / 2^k exceeds v / 10^r by less than 1 / 10^r, which
// never reaches the next integer (Granlund and Montgomery, "Division by
// invariant integers using multiplication"). M < 2 * 10^9, so v M < 2^64.
struct Pow10Divisor {
    uint64_t factor;
    uint32_t shift;
};

struct Pow10Divisors {
    Pow10Divisor d[kLimbDigits];
    constexpr Pow10Divisors()
        : d()
    {
        for (int r = 1; r < kLimbDigits; ++r) {
            uint32_t k = 0;
            while ((uint64_t(1) << k) < uint64_t(kLimbBase) * kPow10[r])
                ++k;
            d[r] = {((uint64_t(1) << k) + kPow10[r] - 1) / kPow10[r], k};
        }
    }
};
constexpr Pow10Divisors kPow10Divisors;

inline uint32_t drop_digits(uint32_t v, int32_t r)
{
    assert(v < kLimbBase && r >= 1 && r < kLimbDigits);
    const Pow10Divisor &d = kPow10Divisors.d[r];
    return uint32_t((uint64_t(v) * d.factor) >> d.shift);
}

// Writes the digits of weight 10^skip up to 10^(skip + len - 1) of the limb
// number limbs[0..count) into s[0..len), most significant first: the value
// without its last skip digits. Positions above the limbs get 0; the caller
// knows the value has no digits beyond skip + len.
inline void unpack_limbs_above(const uint32_t *limbs, int32_t count, int32_t skip, uint8_t *s,
                               int32_t len)
{
    const int32_t k0 = skip / kLimbDigits;
    const int32_t r = skip % kLimbDigits;
    if (r == 0) {
        if (k0 < count)
            unpack_limbs(limbs + k0, count - k0, s, len);
        else
            std::memset(s, 0, size_t(len));
        return;
    }
    int32_t pos = len;
    if (k0 < count && len >= kLimbDigits) {
        // The limb that holds the cut: its digits above the cut, written as
        // nine digits at the end (the leading zeros give way to the limbs
        // above), then those limbs.
        put9(s + len - kLimbDigits, drop_digits(limbs[k0], r));
        pos -= kLimbDigits - r;
        if (k0 + 1 < count)
            unpack_limbs(limbs + k0 + 1, count - k0 - 1, s, pos);
        else
            std::memset(s, 0, size_t(pos));
        return;
    }
    if (k0 < count && pos > 0) {
        // The limb that holds the cut: its digits above the cut only.
        uint8_t tmp[kLimbDigits];
        put9(tmp, limbs[k0]);
        const int32_t avail = kLimbDigits - r;
        const int32_t take = std::min(avail, pos);
        std::memcpy(s + pos - take, tmp + avail - take, size_t(take));
        pos -= take;
        if (pos > 0 && k0 + 1 < count)
            unpack_limbs(limbs + k0 + 1, count - k0 - 1, s, pos);
        else if (pos > 0)
            std::memset(s, 0, size_t(pos));
        return;
    }
    std::memset(s, 0, size_t(len));
}

// unpack_limbs_above for the leading digits of a product. The limbs are
// written as unpack_limbs writes them, except that those it writes alone
// (the limb that holds the cut, a partial top limb and a lone whole limb, in
// this order) go through the vector unit two at a time.
void unpack_product_head(const uint32_t *limbs, int32_t count, int32_t skip, uint8_t *s,
                         int32_t len)
{
    assert(count >= 0 && skip >= 0 && len >= 0);
#if defined(__SSE2__)
    const int32_t k0 = skip / kLimbDigits;
    const int32_t r = skip % kLimbDigits;
    // The limbs above the cut fill the first pos positions.
    const int32_t pos = r != 0 ? len - (kLimbDigits - r) : len;
    if (pos >= kLimbDigits && k0 < count) {
        const uint32_t *above = limbs + k0 + (r != 0 ? 1 : 0);
        const int32_t na = count - k0 - (r != 0 ? 1 : 0);
        const int32_t whole = std::min(na, pos / kLimbDigits);
        const int32_t top = pos - whole * kLimbDigits;
        uint8_t *at[3];
        uint32_t value[3];
        int n = 0;
        if (r != 0) {
            // Its digits above the cut end at s[len); its leading zeros give
            // way to the limbs above, written later.
            at[n] = s + len - kLimbDigits;
            value[n++] = drop_digits(limbs[k0], r);
        }
        if (whole < na && top > 0) {
            // Shifted to the front of the first nine positions, whose rest
            // the whole limbs overwrite.
            at[n] = s;
            value[n++] = above[whole] * kPow10[kLimbDigits - top];
        } else if (top > 0) {
            std::memset(s, 0, size_t(top));
        }
        int32_t paired = whole; // whole limbs written four and two at a time
        if (whole % 2 == 1) {
            --paired;
            at[n] = s + top;
            value[n++] = above[paired];
        }
        if (n >= 2)
            put9_pair(at[0], value[0], at[1], value[1]);
        else if (n == 1)
            put9(at[0], value[0]);
        put_limbs_down_in_pairs(s, pos, above, paired);
        if (n == 3)
            put9(at[2], value[2]);
        return;
    }
#endif
    unpack_limbs_above(limbs, count, skip, s, len);
}

// Schoolbook product of operands of at most four limbs each, the leaves of
// the recursive multiplication at the working precision, and of two nine-
// or two ten-limb operands: with the sizes known at compile time the loops
// unroll into straight-line code. At most ten products meet in a column,
// below 10^19 < 2^64 with the carry.
//
// With the vector unit (SSE2), operands of six limbs and more form two
// column sums per instruction: a pair of neighbouring columns lives in one
// register of two 64-bit lanes, and each limb of X multiplies the limbs of Y
// paired to match (Y[2t], Y[2t + 1]) for an even row, (Y[2t - 1], Y[2t]) for
// an odd one, Y[-1] and Y[LY] being 0.
//
// With from > 0 only the limbs R[from + 1..LX + LY) are wanted: the column
// sums below from are not carried but stand for the carry out of them, which
// lies within [c, c + from - 1] for c = floor(C[from - 1] / B) (column k
// holds at most k + 1 products, so the columns below from - 1 add less than
// from - 1 to it). Carrying from column from with c gives those limbs
// exactly unless R[from] lies within from - 1 of B, where a larger carry
// would run on upwards; the result says whether they are exact (R[0..from]
// are not meaningful then).
template <int LX, int LY>
bool limb_product_fixed(const uint32_t *X, const uint32_t *Y, uint32_t *R, int32_t from = 0)
{
    static_assert(LX <= 10 && LY <= 10, "column sums must stay below 2^64");
    alignas(16) uint64_t C[LX + LY + 2] = {};
#if defined(__SSE2__)
    if constexpr (LX >= 6 && LY >= 6) {
        constexpr int kPairs = LY / 2 + 1; // pairs of Y limbs per row
        alignas(16) uint64_t even[2 * kPairs] = {};
        alignas(16) uint64_t odd[2 * kPairs] = {};
        for (int j = 0; j < LY; ++j) {
            even[j] = Y[j];
            odd[j + 1] = Y[j];
        }
        __m128i sums[(LX + LY) / 2 + 1];
        for (__m128i &c : sums)
            c = _mm_setzero_si128();
        const __m128i *ye = reinterpret_cast<const __m128i *>(even);
        const __m128i *yo = reinterpret_cast<const __m128i *>(odd);
#pragma GCC unroll 16
        for (int i = 0; i < LX; ++i) {
            const __m128i xi = _mm_set1_epi32(int32_t(X[i]));
            const __m128i *y = (i % 2 == 0) ? ye : yo;
            __m128i *c = sums + i / 2;
#pragma GCC unroll 8
            for (int t = 0; t < kPairs; ++t)
                c[t] = _mm_add_epi64(c[t], _mm_mul_epu32(xi, _mm_load_si128(y + t)));
        }
        for (int t = 0; t < (LX + LY) / 2 + 1; ++t)
            _mm_store_si128(reinterpret_cast<__m128i *>(C) + t, sums[t]);
    } else
#endif
    {
        for (int i = 0; i < LX; ++i)
            for (int j = 0; j < LY; ++j)
                C[i + j] += uint64_t(X[i]) * Y[j];
    }
    assert(from >= 0 && from < LX + LY - 1);
    uint64_t carry = from > 0 ? C[from - 1] / kLimbBase : 0;
#pragma GCC unroll 20
    for (int k = 0; k < LX + LY - 1; ++k) {
        if (k < from)
            continue;
        const uint64_t acc = C[k] + carry;
        carry = acc / kLimbBase;
        R[k] = uint32_t(acc - carry * kLimbBase);
    }
    R[LX + LY - 1] = uint32_t(carry);
    return R[from] <= kLimbBase - uint32_t(std::max(from, 1));
}

// The limbs R[FROM + 1..2L) of the product of two L-limb numbers, exactly
// as limb_product_fixed<L, L> gives them with from = FROM, and the same
// answer whether they are exact; R[0..FROM] are not meaningful. A short
// product: the columns below FROM - 1 are never formed, since the carry
// estimate floor(C[FROM - 1] / B) and its bound need only the count of
// products below, not their values. With the vector unit the products of
// each pair of columns are summed apart from the other pairs, so the
// carries through the low pairs can start while the higher pairs are still
// being summed.
template <int L, int FROM>
bool limb_product_top(const uint32_t *X, const uint32_t *Y, uint32_t *R)
{
    static_assert(L <= 10, "column sums must stay below 2^64");
    static_assert(FROM >= 2 && FROM < 2 * L - 1, "the cut lies inside the product");
    constexpr int kColumns = 2 * L - 1;
    constexpr int kLow = FROM - 1; // lowest column summed
    alignas(16) uint64_t C[2 * L + 2];
#if defined(__SSE2__)
    // Pairs of neighbouring columns in the two 64-bit lanes of a register,
    // as in limb_product_fixed; pairs wholly below kLow are skipped.
    constexpr int kPairs = L / 2 + 1;
    constexpr int kLowPair = kLow / 2;
    static_assert(L == 9 || L == 10, "the limbs come as two groups of four and a tail");
    // The limbs are read as the packer stored them (two groups of four, then
    // one or two alone) and rearranged in registers: even[t] holds
    // (Y[2t], Y[2t + 1]) and odd[t] holds (Y[2t - 1], Y[2t]) in 64-bit
    // lanes, and xs[i] holds X[i] in the even 32-bit lanes.
    auto groups = [](const uint32_t *v, __m128i *g) {
        g[0] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(v));
        g[1] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(v + 4));
        g[2] = _mm_set_epi32(0, 0, L > 9 ? int32_t(v[L - 1]) : 0, int32_t(v[8]));
    };
    __m128i yg[3], xg[3];
    groups(Y, yg);
    groups(X, xg);
    const __m128i zero = _mm_setzero_si128();
    __m128i even[kPairs], odd[kPairs];
    even[0] = _mm_unpacklo_epi32(yg[0], zero);
    even[1] = _mm_unpackhi_epi32(yg[0], zero);
    even[2] = _mm_unpacklo_epi32(yg[1], zero);
    even[3] = _mm_unpackhi_epi32(yg[1], zero);
    even[4] = _mm_unpacklo_epi32(yg[2], zero);
    if constexpr (kPairs > 5)
        even[5] = zero;
    odd[0] = _mm_slli_si128(even[0], 8);
#pragma GCC unroll 8
    for (int t = 1; t < kPairs; ++t)
        odd[t] = _mm_castpd_si128(
            _mm_shuffle_pd(_mm_castsi128_pd(even[t - 1]), _mm_castsi128_pd(even[t]), 1));
    __m128i xs[L];
#pragma GCC unroll 16
    for (int i = 0; i < L; ++i) {
        const __m128i g = xg[i / 4];
        switch (i % 4) {
        case 0: xs[i] = _mm_shuffle_epi32(g, _MM_SHUFFLE(0, 0, 0, 0)); break;
        case 1: xs[i] = _mm_shuffle_epi32(g, _MM_SHUFFLE(1, 1, 1, 1)); break;
        case 2: xs[i] = _mm_shuffle_epi32(g, _MM_SHUFFLE(2, 2, 2, 2)); break;
        default: xs[i] = _mm_shuffle_epi32(g, _MM_SHUFFLE(3, 3, 3, 3)); break;
        }
    }
    // One pair of columns at a time: row i meets pair p in its pair p - i / 2.
#pragma GCC unroll 16
    for (int p = kLowPair; p < L; ++p) {
        __m128i sum = _mm_setzero_si128();
#pragma GCC unroll 16
        for (int i = 0; i < L; ++i) {
            const int t = p - i / 2;
            if (t < 0 || t >= kPairs)
                continue;
            sum = _mm_add_epi64(sum, _mm_mul_epu32(xs[i], (i % 2 == 0) ? even[t] : odd[t]));
        }
        _mm_store_si128(reinterpret_cast<__m128i *>(C) + p, sum);
    }
#else
    for (int k = kLow; k < kColumns; ++k)
        C[k] = 0;
    for (int i = 0; i < L; ++i)
        for (int j = std::max(0, kLow - i); j < L; ++j)
            C[i + j] += uint64_t(X[i]) * Y[j];
#endif
    // The carries run as three chains side by side, from columns FROM, kB1
    // and kB2. The chain from column b > FROM starts from the carry guess
    // floor(C[b - 1] / B); the carry the chain below it sends into column b
    // exceeds the guess by d < 12, since that chain's carry into column
    // b - 1 is below 11 B. The d are added in afterwards, at limb b, and
    // rarely carry further.
    constexpr int kB1 = FROM + (kColumns - FROM + 2) / 3;
    constexpr int kB2 = kB1 + (kColumns - kB1) / 2;
    static_assert(kB1 - FROM >= 2 && kB2 - kB1 >= 2 && kColumns - kB2 >= 2,
                  "each chain carries at least two columns");
    static_assert(kB2 - kB1 <= kB1 - FROM && kColumns - kB2 <= kB1 - FROM,
                  "the first chain is the longest");
    const uint64_t guess1 = C[kB1 - 1] / kLimbBase;
    const uint64_t guess2 = C[kB2 - 1] / kLimbBase;
    uint64_t carry0 = C[kLow] / kLimbBase;
    uint64_t carry1 = guess1;
    uint64_t carry2 = guess2;
    auto step = [R](int k, uint64_t column, uint64_t &carry) {
        const uint64_t acc = column + carry;
        carry = acc / kLimbBase;
        R[k] = uint32_t(acc - carry * kLimbBase);
    };
#pragma GCC unroll 8
    for (int k = 0; k < kB1 - FROM; ++k) {
        step(FROM + k, C[FROM + k], carry0);
        if (kB1 + k < kB2)
            step(kB1 + k, C[kB1 + k], carry1);
        if (kB2 + k < kColumns)
            step(kB2 + k, C[kB2 + k], carry2);
    }
    R[kColumns] = uint32_t(carry2);
    // Adds d < 12 at limb b, carrying upwards; the sum stays below B^(2L).
    auto lift = [R](int b, uint64_t d) {
        const uint64_t t = R[b] + d;
        if (t < kLimbBase) [[likely]] {
            R[b] = uint32_t(t);
            return;
        }
        R[b] = uint32_t(t - kLimbBase);
        int k = b + 1;
        while (R[k] == kLimbBase - 1)
            R[k++] = 0;
        ++R[k];
    };
    assert(carry0 - guess1 < 12 && carry1 - guess2 < 12);
    lift(kB1, carry0 - guess1);
    lift(kB2, carry1 - guess2);
    return R[FROM] <= kLimbBase - uint32_t(FROM);
}

#if DNUM_HAVE_AVX2
// Y[S..S + 4) zero-extended into the four 64-bit lanes, Y[k] being 0 outside
// [0, 9); g holds Y[0..4), Y[4..8) and (Y[8], 0, 0, 0).
template <int S>
inline DNUM_AVX2 __m256i nine_limb_window(const __m128i *g)
{
    static_assert(S >= -3 && S <= 8, "the window holds a limb");
    if constexpr (S < 0)
        return _mm256_cvtepu32_epi64(_mm_slli_si128(g[0], -4 * S));
    else if constexpr (S % 4 == 0)
        return _mm256_cvtepu32_epi64(g[S / 4]);
    else
        return _mm256_cvtepu32_epi64(_mm_alignr_epi8(g[S / 4 + 1], g[S / 4], 4 * (S % 4)));
}

// Holds the running sums a and b in registers at this point, so that the
// compiler does not form every window and broadcast ahead of its use and
// spill them to the stack (an empty asm that takes and gives both).
inline DNUM_AVX2 void keep_in_registers(__m256i &a, __m256i &b)
{
    asm("" : "+x"(a), "+x"(b));
}

// X[i] in every 32-bit lane.
inline DNUM_AVX2 __m256i broadcast_limb(const uint32_t *X, int i)
{
    return _mm256_set1_epi32(int32_t(X[i]));
}

// The vector of the four columns just below those of v: (below[3], v[0],
// v[1], v[2]), given rv and rbelow, v and below rotated up by one lane.
inline DNUM_AVX2 __m256i lanes_from_below(__m256i rv, __m256i rbelow)
{
    return _mm256_blend_epi32(rv, rbelow, 0x03);
}

// v rotated up by one 64-bit lane: (v[3], v[0], v[1], v[2]).
inline DNUM_AVX2 __m256i rotate_lanes_up(__m256i v)
{
    return _mm256_permute4x64_epi64(v, _MM_SHUFFLE(2, 1, 0, 3));
}

// Splits column sums c < 2^63 into c = q B + r with 0 <= r < 4.01 B < 2^32:
// q estimates floor(c / B) from the top 32 bits of c as
// floor(floor(c / 2^31) K / 2^30), K = floor(2^61 / B), which never exceeds
// c / B and falls short of it by less than 2^31 / B + 2^32 (2^61 / B - K)
// / 2^30 + 1 < 4.01. r is c - q B taken modulo 2^32, in the low halves of
// the lanes, the high halves cleared.
inline DNUM_AVX2 void split_column_sums(__m256i c, __m256i &q, __m256i &r)
{
    const __m256i k = _mm256_set1_epi64x(2305843009); // floor(2^61 / B)
    const __m256i base = _mm256_set1_epi64x(kLimbBase);
    q = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(c, 31), k), 30);
    r = _mm256_blend_epi32(_mm256_sub_epi32(c, _mm256_mul_epu32(q, base)),
                           _mm256_setzero_si256(), 0xAA);
}

// Splits t < 2^34 into t = a B + b with 0 <= b < B exactly: a is
// floor(floor(t / 2^9) M / 2^52), M = ceil(2^52 / 5^9), which equals
// floor(t / 2^9 / 5^9) while t / 2^9 < 2^52 / (M 5^9 - 2^52), about 2.9e9.
// b is in the low halves of the lanes, the high halves not meaningful.
inline DNUM_AVX2 void split_limb_sums(__m256i t, __m256i &a, __m256i &b)
{
    const __m256i m = _mm256_set1_epi64x(2305843010); // ceil(2^52 / 5^9)
    const __m256i base = _mm256_set1_epi64x(kLimbBase);
    a = _mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(t, 9), m), 52);
    b = _mm256_sub_epi32(t, _mm256_mul_epu32(a, base));
}

// One round of the side-by-side carries of limb_product_top_9_avx2: each
// column value of v (three registers, columns 6 to 17) split by Split into
// a part for the column above and a remainder, and each part added to the
// remainder one column up (nothing into column 6).
template <void (*Split)(__m256i, __m256i &, __m256i &)>
inline DNUM_AVX2 void carry_round(const __m256i *v, __m256i *out)
{
    __m256i up[3], rest[3];
#pragma GCC unroll 3
    for (int m = 0; m < 3; ++m) {
        Split(v[m], up[m], rest[m]);
        up[m] = rotate_lanes_up(up[m]);
    }
    out[0] = _mm256_add_epi64(rest[0], lanes_from_below(up[0], _mm256_setzero_si256()));
    out[1] = _mm256_add_epi64(rest[1], lanes_from_below(up[1], up[0]));
    out[2] = _mm256_add_epi64(rest[2], lanes_from_below(up[2], up[1]));
}

// Adds the products of the window of Y from s into the column sums c of
// limb_product_top_9_avx2: column 6 + 4m + l takes X[i] Y[6 + 4m + l - i],
// so the window meets register m in row 6 + 4m - s where that row is a limb
// of X. c[2] and c[3] are registers 1 and 2; register 0 (rows 0 to 8) sums
// its even rows in c[0] and its odd rows in c[1], two shorter chains. While
// registers 1 and 2 take products, an empty asm keeps them from being
// spilled to the stack.
template <int S>
inline DNUM_AVX2 void add_window_products(const __m128i *g, const uint32_t *X, __m256i *c)
{
    const __m256i w = nine_limb_window<S>(g);
    constexpr int row0 = 6 - S;
    constexpr int row1 = 10 - S;
    constexpr int row2 = 14 - S;
    if constexpr (row2 >= 0 && row2 <= 8)
        c[3] = _mm256_add_epi64(c[3], _mm256_mul_epu32(broadcast_limb(X, row2), w));
    if constexpr (row1 >= 0 && row1 <= 8)
        c[2] = _mm256_add_epi64(c[2], _mm256_mul_epu32(broadcast_limb(X, row1), w));
    if constexpr (row0 >= 0 && row0 <= 8)
        c[row0 % 2] = _mm256_add_epi64(c[row0 % 2], _mm256_mul_epu32(broadcast_limb(X, row0), w));
    if constexpr (row1 <= 8)
        keep_in_registers(c[2], c[3]);
}

// The limbs of limb_product_top<9, 7> on the 256-bit vector unit, before
// the last carries: u[m] holds in the low half of its 64-bit lane l limb
// 6 + 4m + l of the product, below B + 14 (limb 6 not meaningful). Four
// neighbouring columns share a register, columns 6 to 17 three registers,
// and the carries are worked out for all columns side by side rather than
// along a chain: each column sum is split into a quotient and a remainder
// by B, the quotient added to the column above; the same split again
// leaves limbs below B plus a carry of at most 13 from the column below.
// Only where that addition reaches B (rarely) must a carry run on.
DNUM_AVX2 inline void limb_product_top_9_lanes(const uint32_t *X, const uint32_t *Y, __m256i *u)
{
    for (int i = 0; i < 9; ++i)
        assert(X[i] < kLimbBase && Y[i] < kLimbBase);
    // The limbs as the packer stored them: two groups of four, then one.
    __m128i g[3];
    g[0] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Y));
    g[1] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(Y + 4));
    g[2] = _mm_cvtsi32_si128(int32_t(Y[8]));
    // The windows from s = 8 down, each meeting its rows at once.
    const __m256i zero = _mm256_setzero_si256();
    __m256i c[4] = {zero, zero, zero, zero};
    add_window_products<8>(g, X, c);
    add_window_products<7>(g, X, c);
    add_window_products<6>(g, X, c);
    add_window_products<5>(g, X, c);
    add_window_products<4>(g, X, c);
    add_window_products<3>(g, X, c);
    add_window_products<2>(g, X, c);
    add_window_products<1>(g, X, c);
    add_window_products<0>(g, X, c);
    add_window_products<-1>(g, X, c);
    add_window_products<-2>(g, X, c);
    const __m256i cols[3] = {_mm256_add_epi64(c[0], c[1]), c[2], c[3]};
    // C = q B + r, then t = r + the q of the column below (none below
    // column 6, whose remainder stands for the carry out of the columns
    // below it), t < 4.01 B + 9 B < 2^34.
    __m256i t[3];
    carry_round<split_column_sums>(cols, t);
    // t = a B + b, a <= 13; the limbs u are b + the a of the column below
    // (b < B, so the sum stays in the low half of its lane). Column 6's b
    // is not wanted, and its a is floor(C[6] / B) - q, so that column 7
    // receives floor(C[6] / B) in all.
    carry_round<split_limb_sums>(t, u);
}

// True when a limb of limb_product_top_9_lanes reached B and must carry on
// (column 6, whose a-part is 0, never does).
inline DNUM_AVX2 bool limb_lanes_overflow(const __m256i *u)
{
    const __m256i top = _mm256_set1_epi64x(kLimbBase - 1);
    const __m256i over = _mm256_or_si256(
        _mm256_or_si256(_mm256_cmpgt_epi32(u[0], top), _mm256_cmpgt_epi32(u[1], top)),
        _mm256_cmpgt_epi32(u[2], top));
    return (_mm256_movemask_ps(_mm256_castsi256_ps(over)) & 0x55) != 0;
}

// limb_product_top<9, 7> on the 256-bit vector unit, with the same limbs
// R[7..18) and the same answer; R[6] is overwritten.
DNUM_AVX2 bool limb_product_top_9_avx2(const uint32_t *X, const uint32_t *Y, uint32_t *R)
{
    __m256i u[3];
    limb_product_top_9_lanes(X, Y, u);
    // The low halves of the lanes to R[6..18).
    const __m256i low = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
#pragma GCC unroll 3
    for (int m = 0; m < 3; ++m)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(R + 6 + 4 * m),
                         _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(u[m], low)));
    // A limb below B + 14 that reached B carries one on.
    if (limb_lanes_overflow(u)) [[unlikely]] {
        for (int k = 7; k < 17; ++k) {
            if (R[k] >= kLimbBase) {
                R[k] -= kLimbBase;
                ++R[k + 1];
            }
        }
    }
    return R[7] <= kLimbBase - 7;
}

// The value of the first t digits of p (1 <= t <= 9; p holds nine digits
// at least). Fewer than nine are read as eight digits whose first 8 - t are
// taken as 0: the word of p[0..8) moved up by as many bytes.
inline uint32_t leading_limb(const uint8_t *p, int32_t t)
{
    assert(t >= 1 && t <= kLimbDigits);
    static_assert(kLittleEndian, "the vector unit runs on little-endian machines");
    if (t == kLimbDigits)
        return uint32_t(p[0]) * 100000000u + get8(p + 1);
    uint64_t w;
    std::memcpy(&w, p, 8);
    return fold8(w << (8 * (8 - t)));
}

// The digits of limbs 8 to 17 of the product of the digit strings x and y
// (73 to 81 digits each, nine limbs) into s[0..90), laid out as for two
// 81-digit strings: a shorter product is preceded by 162 - m - n zeros. The
// product is exact from limb 8 on (the short product of
// limb_product_top_9_lanes), and its limbs are taken from the vector
// registers rather than through memory. False, with nothing written, where
// a limb must carry on or the short product leaves a doubt; the general
// path settles those.
DNUM_AVX2 bool product_head_9x9(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                                uint8_t *s)
{
    assert(m > 72 && m <= 81 && n > 72 && n <= 81);
    uint32_t X[9], Y[9];
    get72(x + m - 72, X);
    X[8] = leading_limb(x, m - 72);
    get72(y + n - 72, Y);
    Y[8] = leading_limb(y, n - 72);
    __m256i u[3];
    limb_product_top_9_lanes(X, Y, u);
    // As limb_product_top_9_avx2 decides: limb 7 must leave room for the
    // carry of the columns below.
    const uint32_t limb7 = uint32_t(_mm256_extract_epi32(u[0], 2));
    if (limb_lanes_overflow(u) || limb7 > kLimbBase - 7) [[unlikely]]
        return false;
    // Limbs 10..17 give s[0..72), limbs 9 and 8 s[72..90).
    put72_lanes<LimbLanes::Halves>(s, u[1], u[2]);
    const LimbSplit split = split_limbs(_mm256_extracti128_si256(u[0], 1));
    const GroupDigits d = group_digits(_mm_shuffle_epi32(split.groups, _MM_SHUFFLE(3, 1, 2, 0)));
    const __m128i digits = _mm_unpacklo_epi16(d.front, d.back);
    s[72] = uint8_t(_mm_extract_epi16(split.head, 4));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(s + 73), _mm_unpackhi_epi64(digits, digits));
    s[81] = uint8_t(_mm_cvtsi128_si32(split.head));
    _mm_storel_epi64(reinterpret_cast<__m128i *>(s + 82), digits);
    return true;
}
#endif

template <int LX>
bool limb_product_small_y(const uint32_t *X, const uint32_t *Y, int32_t ly, uint32_t *R)
{
    switch (ly) {
    case 1: limb_product_fixed<LX, 1>(X, Y, R); return true;
    case 2: limb_product_fixed<LX, 2>(X, Y, R); return true;
    case 3: limb_product_fixed<LX, 3>(X, Y, R); return true;
    case 4: limb_product_fixed<LX, 4>(X, Y, R); return true;
    default: return false;
    }
}

// True when the product was formed here (both operands of 1 to 4 limbs).
bool limb_product_small(const uint32_t *X, int32_t lx, const uint32_t *Y, int32_t ly, uint32_t *R)
{
    switch (lx) {
    case 1: return limb_product_small_y<1>(X, Y, ly, R);
    case 2: return limb_product_small_y<2>(X, Y, ly, R);
    case 3: return limb_product_small_y<3>(X, Y, ly, R);
    case 4: return limb_product_small_y<4>(X, Y, ly, R);
    default: break;
    }
    // Operands of the working precision (81 to 90 digits) also unroll fully.
    if (lx == 9 && ly == 9) {
        limb_product_fixed<9, 9>(X, Y, R);
        return true;
    }
    if (lx == 10 && ly == 10) {
        limb_product_fixed<10, 10>(X, Y, R);
        return true;
    }
    return false;
}

// Schoolbook product of X[0..lx) and a multiplier of LY limbs (1 to 16):
// row by row, each limb of X times the whole multiplier is added into 64-bit
// column sums, the multiplier's loop unrolled at compile time. A column
// receives at most LY products, so its sum stays below 16 * 10^18 < 2^64;
// once a row is done, the column at its start receives nothing more and is
// carried into a whole limb of R[0..lx + LY).
template <int LY>
void limb_product_rows(const uint32_t *X, int32_t lx, const uint32_t *Y, uint32_t *R)
{
    static_assert(LY >= 1 && LY <= 16, "column sums must stay below 2^64");
    uint64_t y[LY];
    for (int j = 0; j < LY; ++j)
        y[j] = Y[j];
    Scratch<uint64_t, 64> columns(size_t(lx + LY));
    uint64_t *C = columns.get();
    std::memset(C, 0, sizeof(uint64_t) * size_t(lx + LY));
    uint64_t carry = 0;
    for (int32_t i = 0; i < lx; ++i) {
        const uint64_t xi = X[i];
        uint64_t *c = C + i;
        for (int j = 0; j < LY; ++j)
            c[j] += xi * y[j];
        const uint64_t acc = c[0] + carry;
        carry = acc / kLimbBase;
        R[i] = uint32_t(acc - carry * kLimbBase);
    }
    for (int32_t k = lx; k < lx + LY - 1; ++k) {
        const uint64_t acc = C[k] + carry;
        carry = acc / kLimbBase;
        R[k] = uint32_t(acc - carry * kLimbBase);
    }
    // The product is below B^(lx + LY): the last carry is one limb.
    R[lx + LY - 1] = uint32_t(carry);
}

// True when the product was formed by limb_product_rows (a multiplier of at
// most 16 limbs).
bool limb_product_short(const uint32_t *X, int32_t lx, const uint32_t *Y, int32_t ly, uint32_t *R)
{
    switch (ly) {
    case 1: limb_product_rows<1>(X, lx, Y, R); return true;
    case 2: limb_product_rows<2>(X, lx, Y, R); return true;
    case 3: limb_product_rows<3>(X, lx, Y, R); return true;
    case 4: limb_product_rows<4>(X, lx, Y, R); return true;
    case 5: limb_product_rows<5>(X, lx, Y, R); return true;
    case 6: limb_product_rows<6>(X, lx, Y, R); return true;
    case 7: limb_product_rows<7>(X, lx, Y, R); return true;
    case 8: limb_product_rows<8>(X, lx, Y, R); return true;
    case 9: limb_product_rows<9>(X, lx, Y, R); return true;
    case 10: limb_product_rows<10>(X, lx, Y, R); return true;
    case 11: limb_product_rows<11>(X, lx, Y, R); return true;
    case 12: limb_product_rows<12>(X, lx, Y, R); return true;
    case 13: limb_product_rows<13>(X, lx, Y, R); return true;
    case 14: limb_product_rows<14>(X, lx, Y, R); return true;
    case 15: limb_product_rows<15>(X, lx, Y, R); return true;
    case 16: limb_product_rows<16>(X, lx, Y, R); return true;
    default: return false;
    }
}

// limb_product beyond the straight-line leaves: a shorter operand of up to
// 16 limbs takes the row kernel. Beyond, each column sums its limb products
// in 64 bits; every 16 products the sum is folded into whole limbs so that
// it cannot overflow however long the operands are. The carry is worked out
// once per column.
[[gnu::noinline]] void limb_product_long(const uint32_t *X, int32_t lx, const uint32_t *Y,
                                         int32_t ly, uint32_t *R)
{
    const int32_t lr = lx + ly;
    if (ly > lx) {
        std::swap(X, Y);
        std::swap(lx, ly);
    }
    if (ly == 0) {
        std::memset(R, 0, sizeof(uint32_t) * size_t(lr));
        return;
    }
    if (limb_product_short(X, lx, Y, ly, R))
        return;
    uint64_t carry = 0;
    for (int32_t k = 0; k < lr - 1; ++k) {
        const int32_t ilo = std::max(0, k - (ly - 1));
        const int32_t ihi = std::min(k, lx - 1);
        uint64_t whole = carry / kLimbBase; // in units of one limb
        uint64_t acc = carry % kLimbBase;
        int32_t i = ilo;
        while (i <= ihi) {
            const int32_t stop = std::min(ihi, i + 15);
            for (; i <= stop; ++i)
                acc += uint64_t(X[i]) * Y[k - i];
            whole += acc / kLimbBase;
            acc %= kLimbBase;
        }
        R[k] = uint32_t(acc);
        carry = whole;
    }
    // The product is below B^lr: the last carry is one limb.
    R[lr - 1] = uint32_t(carry);
}

// Schoolbook product of the limb numbers X[0..lx) and Y[0..ly) into
// R[0..lx + ly). Operands of up to four limbs each, and two of nine or of
// ten limbs, take the straight-line leaves; the rest limb_product_long.
void limb_product(const uint32_t *X, int32_t lx, const uint32_t *Y, int32_t ly, uint32_t *R)
{
    if (lx + ly == 0 || limb_product_small(X, lx, Y, ly, R))
        return;
    limb_product_long(X, lx, Y, ly, R);
}

// The limbs R[from + 1..lx + ly) of the product of X[0..lx) and Y[0..ly),
// exactly; R[0..from] may be anything. Two operands of nine or of ten limbs
// carry their column sums from column from only (see limb_product_fixed;
// at the cuts of 73- to 90-digit mantissas the short product of
// limb_product_top), falling back to the whole product when that leaves a
// doubt.
void limb_product_upper(const uint32_t *X, int32_t lx, const uint32_t *Y, int32_t ly,
                        uint32_t *R, int32_t from)
{
    if (lx == 9 && ly == 9 && from == 7) {
#if DNUM_HAVE_AVX2
        if (use_avx2 ? limb_product_top_9_avx2(X, Y, R) : limb_product_top<9, 7>(X, Y, R))
            return;
#else
        if (limb_product_top<9, 7>(X, Y, R))
            return;
#endif
    } else if (lx == 10 && ly == 10 && from == 8) {
        if (limb_product_top<10, 8>(X, Y, R))
            return;
    } else if (lx == ly && (lx == 9 || lx == 10) && from > 0) {
        const bool exact = lx == 9 ? limb_product_fixed<9, 9>(X, Y, R, from)
                                   : limb_product_fixed<10, 10>(X, Y, R, from);
        if (exact)
            return;
    }
    limb_product(X, lx, Y, ly, R);
}

// Carries the signed limbs R[lo..hi) into [0, B), the carry going on into
// R[hi]. Limbs are held as 64-bit words read as two's complement, each of
// magnitude below Bias (by default kCarryBias = 6.5 * 10^18; the square root
// keeps its limbs below 6.1 * 10^18): a limb plus the bias, a multiple of B,
// lies in [0, 2^64), so one unsigned division by the constant B gives the
// floored carry and a remainder in [0, B) without a sign correction. The
// long division's limbs reach 9.1 * 10^18 in magnitude and take
// kDeferredCarryBias = 9.2 * 10^18 (any bias up to 2^63 keeps every
// non-negative 64-bit limb below 2^64).
constexpr uint64_t kCarryBias = 6500000000ull * kLimbBase;
constexpr uint64_t kDeferredCarryBias = 9200000000ull * kLimbBase;

template <uint64_t Bias = kCarryBias>
void carry_signed_limbs(uint64_t *R, int32_t lo, int32_t hi)
{
    static_assert(Bias % kLimbBase == 0 && Bias <= (uint64_t(1) << 63));
    constexpr uint64_t bias_limbs = Bias / kLimbBase;
    for (int32_t k = lo; k < hi; ++k) {
        // Any limb up to 2^63 - 1 stays below 2^64 with a bias of at most
        // 2^63; with the default bias the callers keep their limbs below it.
        assert(int64_t(R[k]) > -int64_t(Bias)
               && (Bias != kCarryBias || int64_t(R[k]) < int64_t(Bias)));
        const uint64_t u = R[k] + Bias;
        const uint64_t c = u / kLimbBase;
        R[k] = u - c * kLimbBase;
        R[k + 1] += c - bias_limbs;
    }
}

// The last remainder R[0..lv) of the long division below (lower limbs in
// [0, B), the top signed) brought into [0, V) by adding or subtracting V,
// q[0] moving along.
[[gnu::noinline]] DNUM_SCALAR_LOOPS void settle_remainder(uint64_t *R, const uint32_t *V,
                                                        int32_t lv, int64_t *q)
{
    auto compare_with_divisor = [&]() {
        for (int32_t i = lv - 1; i >= 0; --i) {
            const int64_t r = int64_t(R[i]);
            if (r != int64_t(V[i]))
                return r > int64_t(V[i]) ? 1 : -1;
        }
        return 0;
    };
    while (int64_t(R[lv - 1]) < 0) {
        for (int32_t i = 0; i < lv; ++i)
            R[i] += V[i];
        carry_signed_limbs<kDeferredCarryBias>(R, 0, lv - 1);
        --q[0];
    }
    while (compare_with_divisor() >= 0) {
        for (int32_t i = 0; i < lv; ++i)
            R[i] -= V[i];
        carry_signed_limbs<kDeferredCarryBias>(R, 0, lv - 1);
        ++q[0];
    }
}

// The quotient limbs q[0..lq) of the long division below carried into
// Q[0..lq) in [0, B); the quotient fits lq limbs. Each limb lies within
// [-10^5 - 2, B + 10^5 + 2] (the remainder's settling moved q[0] by one), so
// with the carry it needs one step at most. Most limbs are in range already
// and carry nothing.
DNUM_SCALAR_LOOPS inline void carry_quotient_limbs(const int64_t *q, int32_t lq, uint32_t *Q)
{
    int64_t carry = 0;
    for (int32_t k = 0; k < lq; ++k) {
        const int64_t v = settle_limb(q[k] + carry, &carry);
        assert(v >= 0 && v < int64_t(kLimbBase));
        Q[k] = uint32_t(v);
    }
    assert(carry == 0);
}

// Quotient digits written while the long division runs: limb k < limbs goes
// to end[-9 (k + 1) .. -9 k) as soon as its estimate is known, off the
// chain of estimates, so that afterwards only the limbs above are left to
// unpack. complete tells whether every limb so written stood: none left
// [0, B) and the last remainder needed no correction.
struct EarlyDigits {
    uint8_t *end;
    int32_t limbs;
    bool complete;
};

// The early quotient digits as the long division below writes them: limbs
// j < limbs go out in pairs from the top (the lowest alone when their count
// is odd) as soon as each estimate is known; stood turns false when one of
// them leaves [0, B), which spoils the early digits.
struct EarlyDigitWriter {
    int32_t limbs;
    uint8_t *at;
    bool pair_waits = false;
    bool stood = true;

    explicit EarlyDigitWriter(const EarlyDigits *early)
        : limbs(early ? early->limbs : 0), at(early ? early->end - kLimbDigits * limbs : nullptr)
    {
    }

    // Takes quotient limb q[j] = qj, the limbs above it already in q.
    [[gnu::always_inline]] void take(int32_t j, int64_t qj, const int64_t *q)
    {
        if (j >= limbs)
            return;
        stood = stood && uint64_t(qj) < kLimbBase;
        if (pair_waits) {
#if defined(__SSE2__)
            put9_pair_any(at, uint32_t(q[j + 1]), at + kLimbDigits, uint32_t(qj));
#else
            put9(at, uint32_t(q[j + 1]));
            put9(at + kLimbDigits, uint32_t(qj));
#endif
            at += 2 * kLimbDigits;
        } else if (j == 0) {
            put9(at, uint32_t(qj));
        }
        pair_waits = !pair_waits;
    }
};

// The divisor's leading limbs as the quotient estimates of the long division
// below read them, in double precision: multiplications by 1 / B rather than
// divisions, so that the first estimate waits for the one division left.
struct LeadingDivisor {
    // The offset 2^20 that keeps every estimate positive (q >= -10^5 - 1).
    static constexpr double kOffset = 1048576.0;

    double inv_B;
    double inv_lead;
    double scale_top;
    double scale_next;
    // The divisor's value in units of B^(lv - 1).
    double v_lead;
    // What one unit of q takes from the lower terms: the two limbs below the
    // top lose q V[lv - 2] and q V[lv - 3].
    double lower_per_q;

    // The leading part of V[0..lv), lv >= 2.
    [[gnu::always_inline]] LeadingDivisor(const uint32_t *V, int32_t lv)
    {
        const double B = double(kLimbBase);
        inv_B = 1.0 / B;
        inv_lead = 1.0 / (double(V[lv - 1]) * B + double(V[lv - 2])
                          + (lv > 2 ? double(V[lv - 3]) * inv_B : 0.0));
        scale_top = B * B * inv_lead;
        scale_next = B * inv_lead;
        v_lead = double(V[lv - 1]) + double(V[lv - 2]) * inv_B
                 + (lv > 2 ? double(V[lv - 3]) * (inv_B * inv_B) : 0.0);
        lower_per_q = double(V[lv - 2]) * scale_next + (lv > 2 ? double(V[lv - 3]) * inv_lead : 0.0);
    }

    // The estimate's terms of the two limbs r1, r2 below the top, plus the offset.
    [[gnu::always_inline]] double lower_terms(uint64_t r1, uint64_t r2) const
    {
        return double(int64_t(r1)) * scale_next + (double(int64_t(r2)) * inv_lead + kOffset);
    }

    // True when the remainder whose leading limbs are r0, r1, r2 lies more than
    // 10^-3 (in units of B^(lv - 1)) inside [0, V): it then needs no correction.
    // The lower limbs add less than 10^-8 in those units (each below
    // 9.1 * 10^18 in magnitude), and r1 and r2, as doubles, are off by less
    // than 10^-6.
    [[gnu::always_inline]] bool settles(uint64_t r0, uint64_t r1, uint64_t r2) const
    {
        const double r = double(int64_t(r0)) + double(int64_t(r1)) * inv_B
                         + double(int64_t(r2)) * (inv_B * inv_B);
        return r > 1e-3 && r < v_lead - 1e-3;
    }
};

// R[0..n) = U[0..n), widened to 64 bits (the long division and the square
// root start their remainders so).
[[gnu::always_inline]] inline DNUM_SCALAR_LOOPS void widen_limbs(const uint32_t *U, int32_t n, uint64_t *R)
{
    int32_t k = 0;
#if defined(__SSE2__)
    // Four at a time (the loop is not vectorised here).
    for (const __m128i zero = _mm_setzero_si128(); k + 4 <= n; k += 4) {
        const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i *>(U + k));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(R + k), _mm_unpacklo_epi32(u, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(R + k + 2), _mm_unpackhi_epi32(u, zero));
    }
#endif
    for (; k < n; ++k)
        R[k] = U[k];
}

// The part of one long-division step below the three leading limbs:
// r[0..lv - 3) less qj V[0..lv - 3), without carrying; a negative qj adds
// |qj| V. LV, when not 0, is lv known at compile time.
template <int32_t LV>
[[gnu::always_inline]] inline DNUM_SCALAR_LOOPS void
subtract_divisor_multiple(uint64_t *r, const uint32_t *V, int32_t lv, int64_t qj)
{
    assert(LV == 0 || LV == lv);
    if (qj > 0) {
        const uint32_t uq32 = uint32_t(qj);
        for (int32_t i = 0; i < lv - 3; ++i)
            r[i] -= uint64_t(uq32) * V[i];
    } else if (qj < 0) {
        const uint32_t uq32 = uint32_t(-qj);
        for (int32_t i = 0; i < lv - 3; ++i)
            r[i] += uint64_t(uq32) * V[i];
    }
}

// Puts the leading limbs t0, t1, t2 of the remainder window R[j..j + lv)
// back into R, carries the window into [0, B) and reads them again (t2 is
// the limb below the window where lv is 2).
[[gnu::always_inline]] inline DNUM_SCALAR_LOOPS void
carry_remainder_window(uint64_t *R, int32_t j, int32_t lv, uint64_t &t0, uint64_t &t1, uint64_t &t2)
{
    R[j + lv] = 0;
    R[j + lv - 1] = t0;
    R[j + lv - 2] = t1;
    if (lv > 2)
        R[j + lv - 3] = t2;
    carry_signed_limbs<kDeferredCarryBias>(R, j, j + lv - 1);
    t0 = R[j + lv - 1];
    t1 = R[j + lv - 2];
    t2 = lv > 2 ? R[j + lv - 3] : (j > 0 ? R[j - 1] : 0);
}

// The quotient limbs q[0..lq) of a finished long division carried into
// Q[0..lq), the last remainder R[0..lv) first settled into [0, V) unless the
// division found it settled; tells early whether its digits stood.
[[gnu::always_inline]] inline DNUM_SCALAR_LOOPS void
finish_quotient(uint64_t *R, const uint32_t *V, int32_t lv, int64_t *q, int32_t lq, uint32_t *Q,
                EarlyDigits *early, const EarlyDigitWriter &writer, bool settled)
{
    if (!settled)
        settle_remainder(R, V, lv, q);
    // A limb out of [0, B) spoils the early digits: the carry out of it
    // changes the one above.
    if (early)
        early->complete = writer.stood && settled;
    int32_t carried_from = 0;
    if (early && early->complete) {
        // The early limbs stood in [0, B) and the last remainder moved none
        // of them, so no carry leaves them: they are taken as they are.
        for (; carried_from < writer.limbs; ++carried_from)
            Q[carried_from] = uint32_t(q[carried_from]);
    }
    carry_quotient_limbs(q + carried_from, lq - carried_from, Q + carried_from);
}

// Quotient of the limb numbers U[0..lu) and V[0..lv) for lv >= 2 with
// V[lv - 1] >= B / 10 (scaled so where needed), into Q[0..lu - lv + 1); the
// caller guarantees that the quotient fits. Long division (Knuth, TAOCP
// vol. 2, §4.3.1, Algorithm D) with deferred carries: the remainder is kept
// in signed 64-bit limbs, each step subtracts q V without carrying, and the
// limbs are carried back into [0, B) only at the end or, for divisors of
// more than ten limbs, every kCarrySpan steps.
//
// Each quotient limb q comes from the three leading remainder limbs over
// the three leading divisor limbs in double precision. The limbs below
// those hold at most 9.1 * 10^18 in magnitude, which against the leading
// divisor limbs (at least 10^8 B^2) moves the estimate by less than 10^-7.
// Its terms reach 2.1 * 10^11 in magnitude before they cancel, so the
// rounding of the doubles (limbs of up to 9.1 * 10^18 converted, products,
// sums, the scale factors) moves it by less than 10^-4; so q is the true
// quotient limb of the current remainder or one off, where the true one
// lies within 10^-4 of an integer. A remainder left one divisor too large
// or too small then makes the next true limb B + 10^5 at most or -10^5 at
// least, so every product q V[i] stays below 1.0001 * 10^18 in magnitude.
// A limb receives one product from each step whose window covers it until
// it becomes the top limb: at most lv - 1 of them in all (9 for lv <= 10),
// at most kCarrySpan = 6 between carries otherwise; so it stays below
// 9.001 * 10^18 < 2^63. The top limb, folded down each step, holds the
// remainder's leading part, at most B + 10^10. The limbs are updated in
// unsigned arithmetic, which wraps, so only these final values need the
// bounds, not the steps towards them. Quotient limbs may thus leave
// [0, B) and are carried at the end; the last remainder is brought into
// [0, V) by at most one addition or subtraction of V, which moves the
// quotient by one.
//
// The steps form one chain (each estimate needs the exact top limb left by
// the step before), which sets the division's speed: the estimate's terms
// of the two limbs below the top are therefore updated in double precision
// from those before the step, less q times their share of q V, and only
// the top limb's term waits for the exact new top limb.
//
// LV, when not 0, is the divisor's length known at compile time, which
// unrolls the subtraction for the lengths of the working precision. early,
// when not null, receives the quotient's low limbs as digits (EarlyDigits).
// Fused forms the estimate's product-and-sum steps with the fused
// multiply-add: one rounding where there were two, so the bounds above
// hold as they are, and a shorter chain from step to step.
template <int32_t LV, bool Fused = false>
[[gnu::always_inline]] inline DNUM_SCALAR_LOOPS void
divide_limbs_deferred(const uint32_t *U, int32_t lu, const uint32_t *V, int32_t divisor_limbs,
                      uint32_t *Q, EarlyDigits *early)
{
    auto mul_add = [](double a, double b, double c) {
        if constexpr (Fused)
            return __builtin_fma(a, b, c);
        else
            return a * b + c;
    };
    const int32_t lv = LV > 0 ? LV : divisor_limbs;
    assert(lv == divisor_limbs);
    assert(lv >= 2 && lu >= lv && V[lv - 1] >= kLimbBase / 10);
    constexpr int32_t kCarrySpan = 6;
    constexpr double kOffset = LeadingDivisor::kOffset;
    const int32_t lq = lu - lv + 1;
    Scratch<uint64_t, 160> words(size_t(lu + 1 + lq));
    uint64_t *R = words.get(); // remainder limbs, two's complement
    int64_t *q = reinterpret_cast<int64_t *>(R + lu + 1);
    widen_limbs(U, lu + 1, R);
    const LeadingDivisor lead(V, lv);
    // The three leading remainder limbs of the current step live in t0, t1
    // and t2 rather than in R, so that the next estimate waits only for
    // them and not for the whole subtraction; R holds them again whenever
    // the limbs are carried.
    uint64_t t0 = R[lu];
    uint64_t t1 = R[lu - 1];
    uint64_t t2 = R[lu - 2];
    int32_t since_carry = 0;
    bool settled = false;
    double lower = lead.lower_terms(t1, t2);
    EarlyDigitWriter writer(early);
    for (int32_t j = lu - lv; j >= 0; --j) {
        // The floor of the estimate (q lies within [-10^5 - 1, B + 10^5 + 1]):
        // the estimate plus the offset is positive, so truncating it floors
        // it.
        // The new top limb t1 + t0 B - q V[lv - 1] is formed as (t1 + t0 B +
        // 2^20 V[lv - 1]) - (q + 2^20) V[lv - 1]: the first part does not wait
        // for the estimate, and the second takes the truncated estimate as
        // it comes, before the offset is taken off.
        const uint64_t top_in = t1 + t0 * kLimbBase + uint64_t(kOffset) * V[lv - 1];
        const double t = mul_add(double(int64_t(t0)), lead.scale_top, lower);
        const uint64_t raw = uint64_t(int64_t(t));
        const int64_t qj = int64_t(raw) - int64_t(kOffset);
        q[j] = qj;
        writer.take(j, qj, q);
        const uint64_t uq = uint64_t(qj);
        // The new leading limbs: the top limb moves down into the next one.
        const uint64_t n0 = top_in - raw * V[lv - 1];
        const uint64_t n1 = t2 - uq * V[lv - 2];
        const uint64_t entering = lv > 2 ? R[j + lv - 3] : (j > 0 ? R[j - 1] : 0);
        uint64_t n2 = entering;
        if (lv > 2)
            n2 -= uq * V[lv - 3];
        // The next step's lower terms from the limbs before this step, less
        // q times their share: only the top limb's term then waits for the
        // exact new top limb, and one addition joins the two.
        lower = mul_add(-double(qj), lead.lower_per_q, lead.lower_terms(t2, entering));
        subtract_divisor_multiple<LV>(R + j, V, lv, qj);
        t0 = n0;
        t1 = n1;
        t2 = n2;
        if (j == 0 && lead.settles(t0, t1, t2)) {
            settled = true;
            break;
        }
        // Up to ten divisor limbs the limbs are carried only after the last
        // step.
        if (j == 0 || (lv > 10 && ++since_carry == kCarrySpan)) {
            carry_remainder_window(R, j, lv, t0, t1, t2);
            lower = lead.lower_terms(t1, t2);
            since_carry = 0;
        }
    }
    finish_quotient(R, V, lv, q, lq, Q, early, writer, settled);
}

#if DNUM_HAVE_AVX2
// divide_limbs_deferred for a divisor of nine limbs, with the fused
// multiply-add (use_avx2 only): the same quotient limbs.
[[gnu::noinline]] DNUM_AVX2 void
divide_nine_fused(const uint32_t *U, int32_t lu, const uint32_t *V, uint32_t *Q, EarlyDigits *early)
{
    divide_limbs_deferred<9, true>(U, lu, V, 9, Q, early);
}
#endif

// True when the limb number a[0..n) is below b[0..n).
inline bool leading_limbs_below(const uint32_t *a, const uint32_t *b, int32_t n)
{
    for (int32_t i = n - 1; i >= 0; --i)
        if (a[i] != b[i])
            return a[i] < b[i];
    return false;
}

// Quotient of the limb numbers U[0..lu) and V[0..lv) (V[lv - 1] != 0):
// Q[0..max(1, lu - lv + 1)) = U div V. A single-limb divisor divides limb by
// limb through its fixed-point reciprocal; longer ones whose leading limb
// is below B / 10 are scaled so that it is at least B / 2 (which leaves the
// quotient unchanged), and all go through the long division above. U needs
// one more limb U[lu] = 0 of room; both U and V are overwritten. With
// early, the long division also writes the quotient's low limbs as digits
// (see EarlyDigits); early->complete stays false otherwise.
void divide_limbs(uint32_t *U, int32_t lu, uint32_t *V, int32_t lv, uint32_t *Q,
                  EarlyDigits *early = nullptr)
{
    if (early)
        early->complete = false;
    if (lu < lv) {
        // Fewer dividend limbs than divisor limbs: the quotient is 0.
        Q[0] = 0;
    } else if (lv == 1) {
        // Each step's quotient from the fixed-point reciprocal
        // m = floor((2^64 - 1) / v): for cur < 2^64, floor(cur m / 2^64)
        // lies within (cur / v - 1, cur / v], so it is the quotient or one
        // below, which the remainder shows (Granlund and Montgomery,
        // "Division by invariant integers using multiplication"). Here
        // cur < v B < 2^60.
        const uint64_t v = V[0];
        const uint64_t m = ~uint64_t(0) / v;
        uint64_t r = 0;
        for (int32_t i = lu - 1; i >= 0; --i) {
            const uint64_t cur = r * kLimbBase + U[i];
            uint64_t q = uint64_t((static_cast<unsigned __int128>(cur) * m) >> 64);
            uint64_t rem = cur - q * v;
            if (rem >= v) {
                ++q;
                rem -= v;
            }
            assert(rem < v && q < kLimbBase);
            Q[i] = uint32_t(q);
            r = rem;
        }
    } else {
        // Scale both by f = floor(B / (V[lv - 1] + 1)) (Knuth's
        // normalisation) where the leading divisor limb is below B / 10: it
        // becomes at least B / 2.
        const uint32_t f = V[lv - 1] >= kLimbBase / 10 ? 1 : kLimbBase / (V[lv - 1] + 1);
        U[lu] = 0;
        if (f > 1) {
            uint64_t c = 0;
            for (int32_t i = 0; i < lu; ++i) {
                const uint64_t t = uint64_t(U[i]) * f + c;
                c = t / kLimbBase;
                U[i] = uint32_t(t - c * kLimbBase);
            }
            U[lu] = uint32_t(c);
            c = 0;
            for (int32_t i = 0; i < lv; ++i) {
                const uint64_t t = uint64_t(V[i]) * f + c;
                c = t / kLimbBase;
                V[i] = uint32_t(t - c * kLimbBase);
            }
        }
        // When the top lv dividend limbs are below the divisor, the leading
        // quotient limb is 0: the division starts one limb lower, with the
        // dividend's top limb as its leading remainder limb.
        int32_t top = lu;
        if (U[lu] == 0 && lu > lv && leading_limbs_below(U + lu - lv, V, lv)) {
            top = lu - 1;
            Q[lu - lv] = 0;
        }
        switch (lv) {
        case 9:
#if DNUM_HAVE_AVX2
            if (use_avx2) {
                divide_nine_fused(U, top, V, Q, early);
                break;
            }
#endif
            divide_limbs_deferred<9>(U, top, V, lv, Q, early);
            break;
        case 10: divide_limbs_deferred<10>(U, top, V, lv, Q, early); break;
        default: divide_limbs_deferred<0>(U, top, V, lv, Q, early); break;
        }
    }
}

// Quotient of the dividend, the digit string p[0..used) followed by zeros
// 0 digits and taken as plen >= used + zeros digits, by the divisor digits
// d[0..n) (d[0] != 0), in limbs: limbs()[0..count()).
//
// A divisor of more than one limb is packed with align() zeros after its
// digits, and so is the dividend, which leaves the quotient unchanged: its
// leading limb then holds nine digits, the first not 0, so it is at least
// B / 10 and the long division needs no scaling pass of its own.
class LimbQuotient {
public:
    LimbQuotient(const uint8_t *p, int32_t used, int32_t zeros, int32_t plen, const uint8_t *d,
                 int32_t n, EarlyDigits *early = nullptr)
        : m_pad(align(n))
        , m_lu(limbs_for(plen + m_pad))
        , m_lv(limbs_for(n))
        , m_lq(std::max(1, m_lu - m_lv + 1))
        , m_buf(size_t(m_lu + 1 + m_lv + m_lq))
    {
        assert(used + zeros <= plen && n >= 1 && d[0] != 0);
        uint32_t *U = m_buf.get();
        uint32_t *V = U + m_lu + 1;
        const int32_t packed = limbs_for(used + zeros + m_pad);
        pack_limbs_padded(p, used, zeros + m_pad, U);
        for (int32_t k = packed; k <= m_lu; ++k)
            U[k] = 0;
        if (m_pad > 0)
            pack_limbs_padded(d, n, m_pad, V);
        else
            pack_limbs(d, n, V);
        assert(m_lv == 1 || V[m_lv - 1] >= kLimbBase / 10);
        divide_limbs(U, m_lu, V, m_lv, V + m_lv, early);
    }
    const uint32_t *limbs() { return m_buf.get() + m_lu + 1 + m_lv; }
    int32_t count() const { return m_lq; }

private:
    // Zeros that fill a divisor of n > 9 digits up to whole limbs (0 for a
    // one-limb divisor, which is divided through its reciprocal).
    static int32_t align(int32_t n)
    {
        return n > kLimbDigits ? (kLimbDigits - n % kLimbDigits) % kLimbDigits : 0;
    }

    int32_t m_pad;
    int32_t m_lu;
    int32_t m_lv;
    int32_t m_lq;
    Scratch<uint32_t, 256> m_buf;
};

// The quotient above written as exactly K = plen - n digits to q. The
// caller guarantees that the quotient is below 10^K (the first n digits of
// the dividend are below the divisor).
void divide_digits(const uint8_t *p, int32_t used, int32_t zeros, int32_t plen, const uint8_t *d,
                   int32_t n, uint8_t *q, int32_t K)
{
    LimbQuotient quotient(p, used, zeros, plen, d, n);
    unpack_limbs(quotient.limbs(), quotient.count(), q, K);
}

#if DNUM_HAVE_AVX2
// Dividends of up to this many limbs go through nine_limb_quotient.
constexpr int32_t kNineDividendLimbs = 28;

// The digit string s[0..n) (73 <= n <= 81) followed by 81 - n zeros as nine
// limbs, least significant first: the limbs LimbQuotient packs for such a
// divisor.
DNUM_AVX2 void pack_nine(const uint8_t *s, int32_t n, uint32_t *out)
{
    assert(n > 8 * kLimbDigits && n <= 9 * kLimbDigits);
    const int32_t pad = 9 * kLimbDigits - n;
    if (pad == 0) {
        get72(s + kLimbDigits, out);
        out[8] = uint32_t(s[0]) * 100000000u + get8(s + 1);
        return;
    }
    // The last 9 - pad digits, shifted up by the zeros, then the 72 before.
    uint64_t w;
    std::memcpy(&w, s + n - 8, 8);
    out[0] = fold8(w & (~uint64_t(0) << (8 * (pad - 1)))) * kPow10[pad];
    get72(s, out + 1);
}

// LimbQuotient for a divisor of 73 to 81 digits and a dividend of at most
// kNineDividendLimbs limbs once padded, with the 256-bit vector unit: the
// same quotient limbs into Q, without the general set-up. Returns their
// count.
int32_t nine_limb_quotient(const uint8_t *x, int32_t m, int32_t shift, const uint8_t *y,
                           int32_t n, uint32_t *Q, EarlyDigits *early)
{
    const int32_t pad = 9 * kLimbDigits - n;
    const int32_t lu = limbs_for(m + shift + pad);
    assert(use_avx2 && lu >= 9 && lu <= kNineDividendLimbs);
    uint32_t U[kNineDividendLimbs + 1];
    uint32_t V[9];
    pack_nine(y, n, V);
    pack_limbs_padded(x, m, shift + pad, U);
    U[lu] = 0;
    early->complete = false;
    // A dividend whose top nine limbs are below the divisor starts one limb
    // lower (see divide_limbs).
    int32_t top = lu;
    if (lu > 9 && leading_limbs_below(U + lu - 9, V, 9)) {
        top = lu - 1;
        Q[lu - 9] = 0;
    }
    divide_nine_fused(U, top, V, Q, early);
    return lu - 8;
}
#endif

// ---- integer square root on limbs -------------------------------------------

// Limbs of v[0..n) without the zero limbs at the top (at least 1).
inline int32_t trimmed_limbs(const uint32_t *v, int32_t n)
{
    while (n > 1 && v[n - 1] == 0)
        --n;
    return n;
}

// -1, 0, 1 for a < b, a = b, a > b (limb numbers of any lengths).
int compare_limbs(const uint32_t *a, int32_t na, const uint32_t *b, int32_t nb)
{
    na = trimmed_limbs(a, na);
    nb = trimmed_limbs(b, nb);
    if (na != nb)
        return na > nb ? 1 : -1;
    for (int32_t i = na - 1; i >= 0; --i)
        if (a[i] != b[i])
            return a[i] > b[i] ? 1 : -1;
    return 0;
}

// r[0..nr) += v[0..nv) (nv <= nr); returns the carry out of r's top limb.
uint32_t add_limbs(uint32_t *r, int32_t nr, const uint32_t *v, int32_t nv)
{
    uint32_t c = 0;
    int32_t i = 0;
    for (; i < nv; ++i) {
        uint32_t t = r[i] + v[i] + c;
        c = t >= kLimbBase;
        if (c)
            t -= kLimbBase;
        r[i] = t;
    }
    for (; c && i < nr; ++i) {
        c = r[i] == kLimbBase - 1;
        r[i] = c ? 0 : r[i] + 1;
    }
    return c;
}

// r[0..nr) -= v[0..nv) for r >= v (nv <= nr).
void sub_limbs(uint32_t *r, int32_t nr, const uint32_t *v, int32_t nv)
{
    uint32_t b = 0;
    int32_t i = 0;
    for (; i < nv; ++i) {
        int64_t t = int64_t(r[i]) - v[i] - b;
        b = t < 0;
        if (b)
            t += kLimbBase;
        r[i] = uint32_t(t);
    }
    for (; b && i < nr; ++i) {
        b = r[i] == 0;
        r[i] = b ? kLimbBase - 1 : r[i] - 1;
    }
}

// floor(sqrt(v)) for v < B^4, so that the root is below B^2 < 2^64: the
// extended-precision root, made exact by comparing squares.
uint64_t isqrt_wide(unsigned __int128 v)
{
    uint64_t r = uint64_t(std::sqrt((long double)v));
    while ((unsigned __int128)r * r > v)
        --r;
    while ((unsigned __int128)(r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

// Square root with remainder of a normalised limb number: for A[0..n)
// with A[n - 1] >= B / 4, S[0..(n + 1) / 2) = s = floor(sqrt(A)) and
// R[0..(n + 1) / 2 + 1) = A - s^2 (at most 2s); returns the limbs of R
// without its zero top limbs. Karatsuba square root (Zimmermann,
// "Karatsuba Square Root", INRIA RR-3805, 1999; Brent & Zimmermann, Modern
// Computer Arithmetic, Algorithm 1.12 SqrtRem): the root s' and remainder
// r' of the leading limbs give the next l limbs of the root as the
// quotient of r' B^l + a1 by 2s', and one subtraction of the square of
// that quotient (corrected at most once) gives the remainder. The
// divisions and the squares are half as long as the root.
int32_t sqrtrem_limbs(const uint32_t *A, int32_t n, uint32_t *S, uint32_t *R)
{
    assert(n >= 1 && A[n - 1] >= kLimbBase / 4);
    const int32_t ns = (n + 1) / 2;
    if (n <= 4) {
        unsigned __int128 v = 0;
        for (int32_t i = n - 1; i >= 0; --i)
            v = v * kLimbBase + A[i];
        uint64_t r = isqrt_wide(v);
        uint64_t rem = uint64_t(v - (unsigned __int128)r * r); // at most 2r < 2^64
        for (int32_t i = 0; i < ns; ++i) {
            S[i] = uint32_t(r % kLimbBase);
            r /= kLimbBase;
        }
        for (int32_t i = 0; i <= ns; ++i) {
            R[i] = uint32_t(rem % kLimbBase);
            rem /= kLimbBase;
        }
        return trimmed_limbs(R, ns + 1);
    }
    // A = a3 b^3 + a2 b^2 + a1 b + a0 with b = B^l; a3 b + a2 are the
    // leading n - 2l limbs.
    const int32_t l = (n - 1) / 4;
    const int32_t nh = n - 2 * l;
    const int32_t ns1 = (nh + 1) / 2;
    // Scratch: s' (ns1), r' (ns1 + 1), N and its working copy (l + ns1 + 2
    // each), D and its copy (ns1 + 1 each), q (l + ns1 + 2), q D and then
    // q^2 (2 (l + ns1 + 2)), T (l + ns1 + 2), s (ns + 1).
    const int32_t nN = l + ns1 + 1;
    Scratch<uint32_t, 256> buf{size_t(ns1 + (ns1 + 1) + 2 * (nN + 1) + 2 * (ns1 + 1) + (nN + 1)
                                      + 2 * (nN + 1) + (nN + 1) + (ns + 1))};
    uint32_t *S1 = buf.get();
    uint32_t *R1 = S1 + ns1;
    uint32_t *N = R1 + ns1 + 1;
    uint32_t *U = N + nN + 1;
    uint32_t *D = U + nN + 1;
    uint32_t *V = D + ns1 + 1;
    uint32_t *Q = V + ns1 + 1;
    uint32_t *P = Q + nN + 1;
    uint32_t *T = P + 2 * (nN + 1);
    const int32_t nr1 = sqrtrem_limbs(A + 2 * l, nh, S1, R1);

    // N = r' b + a1, D = 2 s'.
    std::memcpy(N, A + l, sizeof(uint32_t) * size_t(l));
    std::memset(N + l, 0, sizeof(uint32_t) * size_t(ns1 + 1));
    std::memcpy(N + l, R1, sizeof(uint32_t) * size_t(nr1));
    const int32_t lN = trimmed_limbs(N, nN);
    std::memcpy(D, S1, sizeof(uint32_t) * size_t(ns1));
    D[ns1] = add_limbs(D, ns1, S1, ns1);
    const int32_t lD = trimmed_limbs(D, ns1 + 1);

    // q = N div D, u = N - q D (u < D).
    std::memcpy(U, N, sizeof(uint32_t) * size_t(lN));
    U[lN] = 0;
    std::memcpy(V, D, sizeof(uint32_t) * size_t(lD));
    divide_limbs(U, lN, V, lD, Q);
    const int32_t lq = trimmed_limbs(Q, std::max(1, lN - lD + 1));
    limb_product(Q, lq, D, lD, P);
    sub_limbs(N, lN, P, std::min(lq + lD, lN));
    const int32_t lu = trimmed_limbs(N, lN);
    assert(compare_limbs(N, lu, D, lD) < 0);

    // s = s' b + q, in ns + 1 limbs: with q = b it may be b^(ns) before the
    // correction below lowers it.
    uint32_t *SS = T + nN + 1;
    std::memset(SS, 0, sizeof(uint32_t) * size_t(ns + 1));
    std::memcpy(SS + l, S1, sizeof(uint32_t) * size_t(ns1));
    add_limbs(SS, ns + 1, Q, std::min(lq, ns + 1));

    // T = u b + a0; r = T - q^2, or T + 2s - 1 - q^2 with s lowered by one
    // when q^2 is the larger.
    const int32_t nT = ns + 1;
    std::memset(T, 0, sizeof(uint32_t) * size_t(nT + 1));
    std::memcpy(T, A, sizeof(uint32_t) * size_t(l));
    std::memcpy(T + l, N, sizeof(uint32_t) * size_t(lu));
    limb_product(Q, lq, Q, lq, P);
    const int32_t lp = trimmed_limbs(P, 2 * lq);
    if (compare_limbs(T, nT + 1, P, lp) < 0) {
        add_limbs(T, nT + 1, SS, ns + 1);
        add_limbs(T, nT + 1, SS, ns + 1);
        const uint32_t one = 1;
        sub_limbs(T, nT + 1, &one, 1);
        sub_limbs(SS, ns + 1, &one, 1);
    }
    assert(compare_limbs(T, nT + 1, P, lp) >= 0); // one correction always suffices
    assert(SS[ns] == 0);
    sub_limbs(T, nT + 1, P, lp);
    std::memcpy(S, SS, sizeof(uint32_t) * size_t(ns));
    std::memcpy(R, T, sizeof(uint32_t) * size_t(ns + 1));
    return trimmed_limbs(R, ns + 1);
}

// Operands of 5 up to this many limbs take the square root with deferred
// carries below; shorter and longer ones the Karatsuba square root, whose
// products are split recursively.
constexpr int32_t kDeferredRootLimbs = 64;

// Carries the signed limbs R[0..n) (each below 6.5 * 10^18 in magnitude)
// into [0, B), adding the carry to R[n]. The floor of R[k] / B comes from
// the floating-point reciprocal through a positive offset of 2^33 (off by
// less than 5 * 10^-6, so it is the floor or one off, which the rarely
// taken loops below settle).
inline void carry_root_limbs(uint64_t *R, int32_t n)
{
    constexpr double inv_base = 1.0 / double(kLimbBase);
    constexpr double offset = 8589934592.0;
    for (int32_t k = 0; k < n; ++k) {
        const int64_t v = int64_t(R[k]);
        assert(v > -int64_t(kCarryBias) && v < int64_t(kCarryBias));
        int64_t c = int64_t(double(v) * inv_base + offset) - int64_t(offset);
        int64_t r = v - c * int64_t(kLimbBase);
        while (r < 0) {
            r += int64_t(kLimbBase);
            --c;
        }
        while (r >= int64_t(kLimbBase)) {
            r -= int64_t(kLimbBase);
            ++c;
        }
        R[k] = uint64_t(r);
        R[k + 1] += uint64_t(c);
    }
}

// Brings the signed limbs R[lo..hi) (each below 9 * 10^18 in magnitude)
// near [0, B), carrying into R[hi]. Each limb's carry is its own value / B
// through the floating-point reciprocal, truncated (off by less than one:
// the double and the product are off by a relative 2^-52 at most, below
// 10^-5 of a unit), and is added to the next limb after that limb's own
// carry is taken, so the carries do not wait for one another. Each limb
// ends within B + 10^4 + 9.3 * 10^9 < 1.1 * 10^10 in magnitude.
inline void settle_root_limbs(uint64_t *R, int32_t lo, int32_t hi)
{
    constexpr double inv_base = 1.0 / double(kLimbBase);
    int64_t carry = 0;
    for (int32_t k = lo; k < hi; ++k) {
        const int64_t v = int64_t(R[k]);
        assert(v > -9000000000000000000 && v < 9000000000000000000);
        const int64_t c = int64_t(double(v) * inv_base);
        R[k] = uint64_t(v - c * int64_t(kLimbBase) + carry);
        carry = c;
    }
    R[hi] += uint64_t(carry);
}

// The last step of sqrt_limbs_deferred: for the root s[0..ls] (limbs in
// [0, B), s[ls] at most 1) of A, one off at most, and the remainder
// R[0..ls] = A - s^2 (R[0..ls) in [0, B), the top limb R[ls] signed), moves
// the root by one while the remainder lies outside [0, 2s] (an exact check
// on the whole remainder). Returns whether it moved.
bool correct_root(uint64_t *R, int64_t *s, int32_t ls)
{
    const int32_t t = ls - 1;
    // 2S + 1 for the corrections, as signed limbs.
    auto add_twice_root = [&](int64_t sign) {
        for (int32_t k = 0; k <= ls; ++k)
            R[k] += uint64_t(sign * 2 * s[k]);
        R[0] += uint64_t(sign);
        carry_signed_limbs(R, 0, t + 1);
    };
    auto step_root = [&](int64_t by) {
        s[0] += by;
        carry_signed_limbs(reinterpret_cast<uint64_t *>(s), 0, ls);
    };
    // R > 2S as limb numbers (R's lower limbs in [0, B), its top signed).
    auto above_twice_root = [&]() {
        // Usually the leading limbs settle it: R < (R[t] + 1) B^t.
        if (R[ls] == 0 && int64_t(R[t]) + 1 <= 2 * s[t])
            return false;
        int64_t c = 0;
        int64_t twice[kDeferredRootLimbs + 2];
        for (int32_t k = 0; k <= ls; ++k) {
            const int64_t v = 2 * s[k] + c;
            c = v >= int64_t(kLimbBase);
            twice[k] = v - c * int64_t(kLimbBase);
        }
        // R has its top in limb t + 1 = ls.
        for (int32_t k = ls; k >= 0; --k) {
            const int64_t r = int64_t(R[k]);
            if (r != twice[k])
                return r > twice[k];
        }
        return false;
    };
    bool moved = false;
    while (int64_t(R[ls]) < 0) {
        // (S - 1)^2 = S^2 - 2S + 1: the remainder gains 2S - 1.
        add_twice_root(1);
        R[0] -= 2;
        carry_signed_limbs(R, 0, t + 1);
        step_root(-1);
        moved = true;
    }
    while (above_twice_root()) {
        // (S + 1)^2 = S^2 + 2S + 1.
        add_twice_root(-1);
        step_root(1);
        moved = true;
    }
    assert(s[ls] == 0);
    return moved;
}

// S[0..la / 2) = floor(sqrt(A)) for the limb number A[0..la) with an even
// la >= 6 and A[la - 1] != 0. Square root limb by limb (the schoolbook
// method: the same steps as the long division above, the divisor being
// twice the root so far), with the remainder in signed 64-bit limbs that are
// only settled every fourth step.
//
// With t = la / 2 - 1, the two leading root limbs and their remainder come
// exactly from the four leading limbs (128-bit arithmetic); the leading one
// is at least 31622, as A[la - 1] >= 1. Each further limb s_p is estimated
// as R B / (2 D), from the three leading remainder limbs R over the three
// leading limbs D of the root so far (D is complete after the first step,
// so its reciprocal is taken twice in all), and R loses
// s_p (2 S B^p + s_p B^2p). The part the estimate leaves out (s_p B^p and
// the lower root limbs against 2 S) is below 4 * 10^-5 of a unit, the lower
// remainder limbs (below 8.01 * 10^18 in magnitude, see below) below
// 1.3 * 10^-4, and the rounding below 10^-6: s_p is the true limb or one
// off, and the next true limb lies within [-3 * 10^5, B + 3 * 10^5]. Every
// product 2 s_p s_k then stays below 2.0013 * 10^18 in magnitude and a limb
// receives at most one per step. Settling (settle_root_limbs) leaves a limb
// below 1.1 * 10^10 in magnitude, so after four steps every limb is still
// below 8.01 * 10^18.
//
// The two leading remainder limbs are kept as one integer v (their value
// with the limb above folded in is that of the remainder over B^(m - 1),
// below 2.001 * 10^18 in magnitude, so the fold is exact in two's
// complement), and v and the third limb live in registers: the next
// estimate waits only for them, not for the whole subtraction.
//
// At the end the remainder A - S^2 is v B^(t - 1) + t2 B^(t - 2) plus the
// lower limbs, whose bound usually shows 0 <= A - S^2 <= 2S from v and t2
// alone, which makes S the floor of the root. Otherwise the remainder is
// carried whole and the root moved by one while the remainder lies outside
// [0, 2S] (correct_root). The root's limbs, which may leave [0, B), are
// carried first.
DNUM_SCALAR_LOOPS void sqrt_limbs_deferred(const uint32_t *A, int32_t la, uint32_t *S)
{
    assert(la >= 6 && la % 2 == 0 && A[la - 1] != 0);
    constexpr int32_t kSettleSpan = 4;
    const int32_t ls = la / 2;
    const int32_t t = ls - 1;
    const int32_t n = 2 * ls;
    Scratch<uint64_t, 200> words(size_t(n + 1 + ls + 1));
    uint64_t *R = words.get();                              // remainder, two's complement
    int64_t *s = reinterpret_cast<int64_t *>(R + n + 1);    // root limbs, ls + 1 of them
    widen_limbs(A, la, R);

    // The two leading root limbs and their remainder (at most 2r < 2 B^2,
    // over limbs n - 4 to n - 2) from the four leading limbs.
    uint64_t v;
    {
        unsigned __int128 top4 = 0;
        for (int32_t k = n - 1; k >= n - 4; --k)
            top4 = top4 * kLimbBase + R[k];
        const uint64_t r = isqrt_wide(top4);
        v = uint64_t(top4 - (unsigned __int128)r * r);
        s[t] = int64_t(r / kLimbBase);
        s[t - 1] = int64_t(r % kLimbBase);
    }

    // The estimate is v B^2 / (2 D) + t2 B / (2 D) for the two leading
    // remainder limbs v = R[m] B + R[m - 1] (one integer, as their value is
    // that of the small remainder) and the third one t2 = R[m - 2]; the
    // first step adds the third limb of D.
    const double B = double(kLimbBase);
    double w = B / (2.0 * ((double(s[t]) * B + double(s[t - 1])) * B));
    double w_top = w * B;
    uint64_t t2 = R[n - 5];
    // The two leading root limbs as one number: s_p 2 S takes them off v.
    const uint64_t lead = uint64_t(s[t]) * kLimbBase + uint64_t(s[t - 1]);
    int32_t since_settled = 0;
    for (int32_t p = t - 2; p >= 0; --p) {
        const int32_t m = t + p + 1; // the remainder's leading limb
        const double e = double(int64_t(v)) * w_top + double(int64_t(t2)) * w;
        int64_t sp = int64_t(e);
        if (double(sp) > e)
            --sp;
        s[p] = sp;
        const uint64_t u = uint64_t(sp);
        const uint64_t twice = 2 * u;
        // v and t2 for the next step: R[m - 1] B + R[m - 2] (R[m] folded
        // in) and R[m - 3].
        const uint64_t next_v = v * kLimbBase + t2 - twice * lead;
        if (p == t - 2) {
            // R[m - 3] = R[2p] takes the square; D gains its third limb.
            t2 = R[m - 3] - u * u;
            w = B / (2.0 * ((double(s[t]) * B + double(s[t - 1])) * B + double(sp)));
            w_top = w * B;
        } else {
            t2 = R[m - 3] - twice * uint64_t(s[t - 2]);
            R[2 * p] -= u * u;
            for (int32_t k = p + 1; k <= t - 3; ++k)
                R[k + p] -= twice * uint64_t(s[k]);
        }
        v = next_v;
        if (++since_settled == kSettleSpan && p > 0) {
            // v stands in limb m - 2 as the carry's target.
            R[m - 2] = v;
            R[m - 3] = t2;
            settle_root_limbs(R, 2 * p, m - 2);
            v = R[m - 2];
            t2 = R[m - 3];
            since_settled = 0;
        }
    }
    // In units of B^(t - 2) the remainder is v B + t2 plus the lower limbs
    // (less than 8.02 * 10^9 in magnitude), and 2S is 2 (lead B + s_(t - 2))
    // plus less than 2.01: a margin of 2^34 on either side proves
    // 0 <= A - S^2 <= 2S.
    constexpr int64_t kMargin = int64_t(1) << 34;
    const __int128 top = (__int128)int64_t(v) * kLimbBase + int64_t(t2);
    const __int128 twice_root = 2 * ((__int128)lead * kLimbBase + s[t - 2]);
    const bool proven = top >= kMargin && top <= twice_root - kMargin;

    // The root's limbs into [0, B); each lies within [-3 * 10^5, B + 3 * 10^5],
    // so one step of carry settles it (rarely needed: s_p is mostly the true
    // limb), and the root fits ls limbs plus a carry.
    int64_t c = 0;
    for (int32_t k = 0; k < ls; ++k) {
        const int64_t r = settle_limb(s[k] + c, &c);
        s[k] = r;
        S[k] = uint32_t(r);
    }
    s[ls] = c;

    // The whole remainder into R[0..t + 1) with a signed top limb R[t + 1].
    auto carry_remainder = [&]() {
        R[t - 1] = v;
        R[t - 2] = t2;
        R[t] = 0;
        R[t + 1] = 0;
        settle_root_limbs(R, 0, t - 1);
        carry_root_limbs(R, t + 1);
    };
    if (proven) {
        assert(c == 0);
#ifndef NDEBUG
        // The bound's verdict, checked on the whole remainder.
        carry_remainder();
        assert(!correct_root(R, s, ls));
#endif
        return;
    }
    carry_remainder();
    if (correct_root(R, s, ls)) {
        for (int32_t k = 0; k < ls; ++k)
            S[k] = uint32_t(s[k]);
    }
}

// S[0..(la + 1) / 2) = floor(sqrt(A)) for the limb number A[0..la)
// (A[la - 1] != 0). A is scaled by c^2, c = floor(sqrt(B / (top + 1))) for
// its leading limb top, which keeps it within la limbs and brings the
// leading limb to at least B / 4, as the Karatsuba square root wants; the
// root of the scaled number is divided by c again:
// floor(floor(c sqrt A) / c) = floor(sqrt A).
void isqrt_limbs(const uint32_t *A, int32_t la, uint32_t *S)
{
    assert(la >= 1 && A[la - 1] != 0);
    const uint64_t top = A[la - 1];
    uint64_t c = 1;
    if (top < kLimbBase / 4) {
        c = uint64_t(std::sqrt(double(kLimbBase) / double(top + 1)));
        while (c * c * (top + 1) > kLimbBase)
            --c;
        while ((c + 1) * (c + 1) * (top + 1) <= kLimbBase)
            ++c;
    }
    assert(c * c * top >= kLimbBase / 4);
    const uint64_t c2 = c * c;
    const int32_t ls = (la + 1) / 2;
    Scratch<uint32_t, 256> buf{size_t(la + ls + ls + 1)};
    uint32_t *W = buf.get();
    uint32_t *R = W + la;
    uint64_t carry = 0;
    for (int32_t i = 0; i < la; ++i) {
        const uint64_t v = uint64_t(A[i]) * c2 + carry;
        carry = v / kLimbBase;
        W[i] = uint32_t(v - carry * kLimbBase);
    }
    assert(carry == 0);
    sqrtrem_limbs(W, la, S, R);
    if (c == 1)
        return;
    // Dividing by c < 2^16 through its floating-point reciprocal: cur < c B
    // < 2^53 is an exact double, so the estimate is within one of the true
    // quotient, and the loops settle it.
    const double inv = 1.0 / double(c);
    uint64_t rem = 0;
    for (int32_t i = ls - 1; i >= 0; --i) {
        const uint64_t cur = rem * kLimbBase + S[i];
        uint64_t q = uint64_t(double(cur) * inv);
        while (q * c > cur)
            --q;
        while ((q + 1) * c <= cur)
            ++q;
        S[i] = uint32_t(q);
        rem = cur - q * c;
    }
}

// Adds (subtracts) the digit string s[0..len) into t[0..tlen) with its last
// digit on the digit of weight 10^shift, running the carry (borrow) left.
void shift_add_digits(uint8_t *t, int32_t tlen, const uint8_t *s, int32_t len, int32_t shift,
                      bool subtract)
{
    while (len > 0 && *s == 0) {
        ++s;
        --len;
    }
    int32_t pos = tlen - 1 - shift;
    int carry = 0;
    if (subtract) {
        for (int32_t i = len - 1; i >= 0 && pos >= 0; --i, --pos) {
            const int v = int(t[pos]) - int(s[i]) - carry;
            carry = v < 0;
            t[pos] = uint8_t(v + 10 * carry);
        }
        for (; carry && pos >= 0; --pos) {
            const int v = int(t[pos]) - 1;
            carry = v < 0;
            t[pos] = uint8_t(v + 10 * carry);
        }
    } else {
        for (int32_t i = len - 1; i >= 0 && pos >= 0; --i, --pos) {
            const int v = int(t[pos]) + int(s[i]) + carry;
            carry = v >= 10;
            t[pos] = uint8_t(v - 10 * carry);
        }
        for (; carry && pos >= 0; --pos) {
            const int v = int(t[pos]) + 1;
            carry = v >= 10;
            t[pos] = uint8_t(v - 10 * carry);
        }
    }
}

// ---- recursive multiplication on limbs -------------------------------------
//
// Karatsuba's method (Knuth, TAOCP vol. 2, §4.3.3): the split points, the
// parts, the three partial products and the way they are put together depend
// only on the values of the digit strings: a part's length is its number of
// significant digits (1 for zero), exactly what a trimmed view of the digits
// would show. So the recursion runs on the limb form of the operands and
// splits them at 10^h arithmetically; the digits of the product are unpacked
// once at the end.


// Significant digits of the limb number v[0..n) (1 for zero).
int32_t digit_count(const uint32_t *v, int32_t n)
{
    while (n > 0 && v[n - 1] == 0)
        --n;
    if (n == 0)
        return 1;
    // The digits of the top limb from its bit length: b bits hold
    // floor(b * 1233 / 4096) or one more whole decades (1233 / 4096 is just
    // above log10(2) = 0.30103).
    const uint32_t top = v[n - 1];
    const int32_t bits = 32 - std::countl_zero(top);
    const int32_t decades = (bits * 1233) >> 12;
    return kLimbDigits * (n - 1) + decades + (top >= kPow10[decades] ? 1 : 0);
}

inline uint32_t limb_at(const uint32_t *v, int32_t n, int32_t i)
{
    return (i >= 0 && i < n) ? v[i] : 0u;
}

// dst[0..nd) += v[0..n) * 10^(9q + R), with constant divisors for the
// digit shift R inside a limb. Limb j of the shifted value is the low
// 9 - R digits of v[j] moved up by R, plus the high R digits of v[j - 1].
// The caller sized dst for the sum; the carry runs on as far as needed.
template <int R>
void add_shifted_r(uint32_t *dst, int32_t nd, const uint32_t *v, int32_t n, int32_t q)
{
    constexpr uint32_t lowMod = kPow10[kLimbDigits - R];
    uint32_t carry = 0;
    uint32_t high = 0; // high R digits of the previous limb
    int32_t k = q;
    for (int32_t j = 0; j < n && k < nd; ++j, ++k) {
        uint32_t piece;
        if constexpr (R == 0) {
            piece = v[j];
        } else {
            piece = (v[j] % lowMod) * kPow10[R] + high;
            high = v[j] / lowMod;
        }
        uint32_t t = dst[k] + piece + carry;
        carry = t >= kLimbBase;
        if (carry)
            t -= kLimbBase;
        dst[k] = t;
    }
    if (high != 0 && k < nd) {
        uint32_t t = dst[k] + high + carry;
        carry = t >= kLimbBase;
        if (carry)
            t -= kLimbBase;
        dst[k] = t;
        ++k;
    }
    for (; carry && k < nd; ++k) {
        uint32_t t = dst[k] + 1;
        carry = t >= kLimbBase;
        if (carry)
            t -= kLimbBase;
        dst[k] = t;
    }
}

void add_shifted(uint32_t *dst, int32_t nd, const uint32_t *v, int32_t n, int32_t s)
{
    // Zero limbs at the top add nothing.
    while (n > 0 && v[n - 1] == 0)
        --n;
    const int32_t q = s / kLimbDigits;
    switch (s % kLimbDigits) {
    case 0: add_shifted_r<0>(dst, nd, v, n, q); break;
    case 1: add_shifted_r<1>(dst, nd, v, n, q); break;
    case 2: add_shifted_r<2>(dst, nd, v, n, q); break;
    case 3: add_shifted_r<3>(dst, nd, v, n, q); break;
    case 4: add_shifted_r<4>(dst, nd, v, n, q); break;
    case 5: add_shifted_r<5>(dst, nd, v, n, q); break;
    case 6: add_shifted_r<6>(dst, nd, v, n, q); break;
    case 7: add_shifted_r<7>(dst, nd, v, n, q); break;
    default: add_shifted_r<8>(dst, nd, v, n, q); break;
    }
}

// hi = v div 10^(9q + R) (nhi limbs) and lo = v mod 10^(9q + R) (nlo limbs).
template <int R>
void split_r(const uint32_t *v, int32_t n, int32_t q, uint32_t *hi, int32_t nhi, uint32_t *lo,
             int32_t nlo)
{
    const int32_t whole = std::min({q, n, nlo});
    std::memcpy(lo, v, sizeof(uint32_t) * size_t(whole));
    for (int32_t i = whole; i < nlo; ++i)
        lo[i] = 0;
    if constexpr (R == 0) {
        for (int32_t i = 0; i < nhi; ++i)
            hi[i] = limb_at(v, n, q + i);
    } else {
        constexpr uint32_t mod = kPow10[R];
        constexpr uint32_t up = kPow10[kLimbDigits - R];
        uint32_t cur = limb_at(v, n, q);
        if (q < nlo)
            lo[q] = cur % mod;
        for (int32_t i = 0; i < nhi; ++i) {
            const uint32_t next = limb_at(v, n, q + i + 1);
            hi[i] = cur / mod + (next % mod) * up;
            cur = next;
        }
    }
}

void split_at(const uint32_t *v, int32_t n, int32_t s, uint32_t *hi, int32_t nhi, uint32_t *lo,
              int32_t nlo)
{
    const int32_t q = s / kLimbDigits;
    switch (s % kLimbDigits) {
    case 0: split_r<0>(v, n, q, hi, nhi, lo, nlo); break;
    case 1: split_r<1>(v, n, q, hi, nhi, lo, nlo); break;
    case 2: split_r<2>(v, n, q, hi, nhi, lo, nlo); break;
    case 3: split_r<3>(v, n, q, hi, nhi, lo, nlo); break;
    case 4: split_r<4>(v, n, q, hi, nhi, lo, nlo); break;
    case 5: split_r<5>(v, n, q, hi, nhi, lo, nlo); break;
    case 6: split_r<6>(v, n, q, hi, nhi, lo, nlo); break;
    case 7: split_r<7>(v, n, q, hi, nhi, lo, nlo); break;
    default: split_r<8>(v, n, q, hi, nhi, lo, nlo); break;
    }
}

// dst[0..n) = |a - b| for the n-limb numbers a and b; returns -1 when
// a < b, 0 when they are equal, 1 else.
int difference_limbs(const uint32_t *a, const uint32_t *b, int32_t n, uint32_t *dst)
{
    int c = 0;
    for (int32_t i = n - 1; i >= 0 && c == 0; --i)
        if (a[i] != b[i])
            c = a[i] > b[i] ? 1 : -1;
    const uint32_t *big = c >= 0 ? a : b;
    const uint32_t *small = c >= 0 ? b : a;
    uint32_t borrow = 0;
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t x = big[i];
        const uint32_t y = small[i] + borrow;
        borrow = x < y;
        dst[i] = borrow ? x + kLimbBase - y : x - y;
    }
    return c;
}

// A part of an operand: its limbs (limbs_for(digits) of them) and its
// number of significant digits.
struct LimbPart {
    const uint32_t *limbs;
    int32_t digits;
    bool zero;
};

LimbPart make_part(const uint32_t *limbs, int32_t n)
{
    int32_t top = n;
    while (top > 0 && limbs[top - 1] == 0)
        --top;
    return LimbPart{limbs, digit_count(limbs, top), top == 0};
}

// Integer product of X (m digits) and Y (n digits), both in limb form with
// limbs_for(m) and limbs_for(n) limbs, into R (the sum of those counts).
// Schoolbook when m + n is below the threshold, either length below a
// quarter of it, or both together fit kSchoolbookLimbs limbs; otherwise
// split at h = (max(m, n) + 1) div 2 digits with
// x*y = z2*10^(2h) + (z2 + z0 + m1*m2)*10^h + z0, where m1 = xh - xl,
// m2 = yl - yh, z2 = xh*yh, z1 = |m1|*|m2| and z0 = xl*yl (each skipped when
// a factor is zero).
constexpr int32_t kSchoolbookLimbs = 64;

void product_limbs(const uint32_t *X, int32_t m, const uint32_t *Y, int32_t n, uint32_t *R)
{
    const int32_t T = dnum_mul_threshold;
    const int32_t lx = limbs_for(m);
    const int32_t ly = limbs_for(n);
    const int32_t lr = lx + ly;
    // The product is exact whichever way it is formed, so the split only
    // decides speed: on limbs the schoolbook loop beats the split until the
    // operands are several times longer than the working precision.
    if (m + n < T || m < T / 4 || n < T / 4 || lx + ly <= kSchoolbookLimbs) {
        limb_product(X, lx, Y, ly, R);
        return;
    }
    const int32_t h = (std::max(m, n) + 1) / 2;
    const int32_t nh = limbs_for(h); // limbs of any part, difference or low part
    const int32_t nz = 2 * nh;       // limbs of any partial product
    Scratch<uint32_t, 512> block(size_t(6 * nh + 4 * nz + 2));
    uint32_t *xh = block.get();
    uint32_t *xl = xh + nh;
    uint32_t *yh = xl + nh;
    uint32_t *yl = yh + nh;
    uint32_t *m1 = yl + nh;
    uint32_t *m2 = m1 + nh;
    uint32_t *z2 = m2 + nh;
    uint32_t *z1 = z2 + nz;
    uint32_t *z0 = z1 + nz;
    uint32_t *mid = z0 + nz; // nz + 2 limbs
    std::memset(xh, 0, sizeof(uint32_t) * size_t(6 * nh + 4 * nz + 2));

    if (m > h)
        split_at(X, lx, h, xh, nh, xl, nh);
    else
        std::memcpy(xl, X, sizeof(uint32_t) * size_t(lx));
    if (n > h)
        split_at(Y, ly, h, yh, nh, yl, nh);
    else
        std::memcpy(yl, Y, sizeof(uint32_t) * size_t(ly));
    const LimbPart pxh = make_part(xh, nh);
    const LimbPart pxl = make_part(xl, nh);
    const LimbPart pyh = make_part(yh, nh);
    const LimbPart pyl = make_part(yl, nh);

    const int s1 = difference_limbs(xh, xl, nh, m1);
    const int s2 = difference_limbs(yl, yh, nh, m2);
    const LimbPart pm1 = make_part(m1, nh);
    const LimbPart pm2 = make_part(m2, nh);

    const bool has_z2 = !pxh.zero && !pyh.zero;
    const bool has_z1 = !pm1.zero && !pm2.zero;
    const bool has_z0 = !pxl.zero && !pyl.zero;
    if (has_z2)
        product_limbs(xh, pxh.digits, yh, pyh.digits, z2);
    if (has_z1)
        product_limbs(m1, pm1.digits, m2, pm2.digits, z1);
    if (has_z0)
        product_limbs(xl, pxl.digits, yl, pyl.digits, z0);
    // Limbs past a product's own count were zeroed above and stay zero.

    // mid = z2 + z0 + m1*m2 = xh*yl + xl*yh, never negative.
    const bool minus = has_z1 && (s1 != s2);
    int64_t carry = 0;
    for (int32_t k = 0; k < nz; ++k) {
        int64_t t = int64_t(z2[k]) + int64_t(z0[k]) + carry;
        t += minus ? -int64_t(z1[k]) : int64_t(z1[k]);
        // t lies in [-B, 3B): shifted up by one limb it divides without sign.
        const uint64_t u = uint64_t(t + int64_t(kLimbBase));
        const uint64_t q = u / kLimbBase;
        mid[k] = uint32_t(u - q * kLimbBase);
        carry = int64_t(q) - 1;
    }
    mid[nz] = uint32_t(carry);
    mid[nz + 1] = 0;

    // R = z0 + mid * 10^h + z2 * 10^(2h); the sum is the product and fits R.
    std::memset(R, 0, sizeof(uint32_t) * size_t(lr));
    std::memcpy(R, z0, sizeof(uint32_t) * size_t(std::min(nz, lr)));
    add_shifted(R, lr, mid, nz + 1, h);
    if (has_z2)
        add_shifted(R, lr, z2, nz, 2 * h);
}

// Integer product of two digit strings, without its last skip digits, into
// out (m + n + 1 - skip digits, most significant first). A caller that cuts
// the low digits of the product off anyway need not have them written out.
void product_digits(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n, uint8_t *out,
                    int32_t skip = 0)
{
    const int32_t len = std::max(0, m) + std::max(0, n) + 1 - skip;
    if (m <= 0 || n <= 0) {
        // An empty digit string counts as 0.
        std::memset(out, 0, size_t(len));
        return;
    }
    const int32_t lx = limbs_for(m);
    const int32_t ly = limbs_for(n);
    Scratch<uint32_t, 256> buf(size_t(2 * (lx + ly)));
    uint32_t *X = buf.get();
    uint32_t *Y = X + lx;
    uint32_t *R = Y + ly;
    pack_limbs(x, m, X);
    pack_limbs(y, n, Y);
    product_limbs(X, m, Y, n, R);
    unpack_limbs_above(R, lx + ly, skip, out, len);
}

// How the root of a radicand of alen digits is formed. For the root with
// deferred carries an odd number of limbs becomes even with 2j more zero
// digits (j <= 5): the root of V 10^(2j) has j more digits, and
// floor(floor(sqrt(V) 10^j) / 10^j) = floor(sqrt(V)), so they are simply not
// written out.
struct RootShape {
    int32_t la;    // limbs of the radicand, the added zeros included
    int32_t ls;    // limbs of the root
    int32_t extra; // j: the root's last digits that are not the caller's
    bool deferred; // limb by limb with deferred carries, else the Karatsuba root
};

RootShape root_shape(int32_t alen)
{
    RootShape shape{limbs_for(alen), 0, 0, false};
    shape.deferred = shape.la >= 5 && shape.la + (shape.la & 1) <= kDeferredRootLimbs;
    if (shape.deferred && shape.la % 2 == 1) {
        shape.extra = (kLimbDigits * shape.la - alen + 2) / 2;
        shape.la += 1;
    }
    shape.ls = (shape.la + 1) / 2;
    return shape;
}

// S[0..shape.ls) = floor(sqrt(X 10^(zeros + 2 shape.extra))) for the
// integer X of the digit string x[0..count) (x[0] != 0), shape made by
// root_shape(count + zeros); A[0..shape.la) is the radicand's room.
void root_limbs(const uint8_t *x, int32_t count, int32_t zeros, const RootShape &shape,
                uint32_t *A, uint32_t *S)
{
    assert(count >= 1 && x[0] != 0 && zeros >= 0);
    pack_limbs_padded(x, count, zeros + 2 * shape.extra, A);
    if (shape.deferred)
        sqrt_limbs_deferred(A, shape.la, S);
    else
        isqrt_limbs(A, shape.la, S);
}

} // namespace

void dnum_init()
{
    if (shared_zero)
        return;
#if DNUM_HAVE_AVX2
    // The start-up may run from a static constructor, before the run-time
    // library has read the processor's features.
    __builtin_cpu_init();
    const bool baseline = std::getenv("QUARK_BASELINE_VECTORS") != nullptr;
    use_avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") && !baseline;
    use_avx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
                 && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && !baseline;
#endif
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

DigitNumber *dnum_new(int32_t int_digits, int32_t frac_digits)
{
    DigitNumber *r = take_record_with_buffer(size_t(int_digits) + size_t(frac_digits) + 1, true);
    r->int_digits = int_digits;
    r->frac_digits = frac_digits;
    return r;
}

DigitNumber *dnum_new_unfilled(int32_t int_digits, int32_t frac_digits)
{
    DigitNumber *r = take_record_with_buffer(size_t(int_digits) + size_t(frac_digits) + 1, false);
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

void dnum_recycle(DigitNumber *r)
{
    give_back_record(r);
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

int dnum_compare_magnitudes(const DigitNumber *a, const DigitNumber *b)
{
    return compare_magnitudes(a, b);
}

int dnum_compare(const DigitNumber *a, const DigitNumber *b)
{
    if (a->sign != b->sign)
        return a->sign == 0 ? 1 : -1;
    const int c = compare_magnitudes(a, b);
    return a->sign ? -c : c;
}

// The nine digits at result positions g .. g + 8 of an operand whose digits
// s[0..n) sit at result positions o .. o + n - 1 (zeros elsewhere), as one
// integer.
inline int64_t digit_group(const uint8_t *s, int32_t o, int32_t n, int32_t g)
{
    const int32_t lo = g - o;
    if (lo >= 0 && lo + kLimbDigits <= n)
        return int64_t(s[lo]) * 100000000 + get8(s + lo + 1);
    if (lo + kLimbDigits <= 0 || lo >= n)
        return 0;
    // A group across an end of the operand: its digits with zeros around.
    uint8_t g9[kLimbDigits] = {};
    const int32_t from = std::max(lo, 0);
    const int32_t to = std::min(lo + kLimbDigits, n);
    std::memcpy(g9 + (from - lo), s + from, size_t(to - from));
    return int64_t(g9[0]) * 100000000 + get8(g9 + 1);
}

// The eight digits at result positions g .. g + 7 of an operand laid out
// as for digit_group, as the bytes of one word with the digit of position
// g + 7 in the lowest byte (little-endian machines only).
inline uint64_t digit_word(const uint8_t *s, int32_t o, int32_t n, int32_t g)
{
    const int32_t lo = g - o;
    uint64_t v;
    if (lo >= 0 && lo + 8 <= n) {
        std::memcpy(&v, s + lo, 8);
    } else if (lo + 8 <= 0 || lo >= n) {
        return 0;
    } else if (n >= 8) {
        // A word across one end of an operand of eight digits or more: the
        // operand's first (last) eight digits, shifted so that the digits
        // outside it come in as zeros.
        if (lo < 0) {
            std::memcpy(&v, s, 8);
            return __builtin_bswap64(v) >> (8 * -lo);
        }
        std::memcpy(&v, s + n - 8, 8);
        return __builtin_bswap64(v) << (8 * (lo + 8 - n));
    } else {
        // A word across an end of a short operand, built in a register:
        // going through a stack copy would stall the load on the byte
        // stores.
        const int32_t from = std::max(lo, 0);
        const int32_t to = std::min(lo + 8, n);
        uint64_t w = 0;
        for (int32_t i = from; i < to; ++i)
            w = (w << 8) | s[i];
        return w << (8 * (lo + 8 - to));
    }
    return __builtin_bswap64(v);
}

#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
// The sum (difference) of `words` eight-digit words of two digit strings
// that both cover them, the last word at xa, xb (result at xo) and each
// further one eight bytes before, with the carry (borrow) c coming in from
// below; returns the carry going out above. The loop keeps the carry in the
// flag from word to word: only loads, byte swaps, moves and vector
// operations stand beside the add-with-carry (subtract-with-borrow), and
// the loop counts with an instruction that leaves the flag. The byte
// correction of frame_digits runs on the vector unit as a minimum: a byte
// b that carried (borrowed) is below b + 10 mod 256, one that did not sits
// at digit + 246 and b + 10 mod 256 is its digit.
//
// One word of the run: its sum (difference) in x, corrected in v.
#define DNUM_RUN_WORD(op, off)                                                                   \
    "movq " off "(%[a],%[at]), %[x]\n\t"                                                          \
    "movq " off "(%[b],%[at]), %[y]\n\t"                                                          \
    "bswapq %[x]\n\t"                                                                            \
    "bswapq %[y]\n\t"                                                                            \
    op                                                                                           \
    "bswapq %[x]\n\t"                                                                            \
    "movq %[x], %[v]\n\t"                                                                        \
    "movdqa %[v], %[t]\n\t"                                                                      \
    "paddb %[k], %[t]\n\t"                                                                       \
    "pminub %[t], %[v]\n\t"                                                                      \
    "movq %[v], " off "(%[o],%[at])\n\t"
#define DNUM_RUN_SUB "sbbq %[y], %[x]\n\t"
#define DNUM_RUN_ADD "leaq (%[x],%[lift]), %[x]\n\tadcq %[y], %[x]\n\t"
// The run: a single word first when the count is odd, then pairs.
#define DNUM_RUN_ASM(op)                                                                         \
    "testq %[single], %[single]\n\t"                                                             \
    "jz 2f\n\t"                                                                                  \
    "addb $0xff, %[c]\n\t" DNUM_RUN_WORD(op, "") "leaq -8(%[at]), %[at]\n\t"                     \
    "setc %[c]\n\t"                                                                              \
    "2:\n\t"                                                                                     \
    "testq %[pairs], %[pairs]\n\t"                                                               \
    "jz 3f\n\t"                                                                                  \
    "addb $0xff, %[c]\n\t"                                                                       \
    "1:\n\t" DNUM_RUN_WORD(op, "") DNUM_RUN_WORD(op, "-8")                                       \
    "leaq -16(%[at]), %[at]\n\t"                                                                 \
    "decq %[pairs]\n\t"                                                                          \
    "jnz 1b\n\t"                                                                                 \
    "setc %[c]\n\t"                                                                              \
    "3:"
template <bool Subtract>
[[gnu::always_inline]] inline unsigned char word_run(const uint8_t *xa, const uint8_t *xb,
                                                     uint8_t *xo, int64_t words, unsigned char c)
{
    assert(words >= 1);
    constexpr uint64_t kLift = 0xF6F6F6F6F6F6F6F6ull;
    const __m128i k10 = _mm_set1_epi8(10);
    int64_t at = 0;
    int64_t pairs = words >> 1;
    const int64_t single = words & 1;
    uint64_t x;
    uint64_t y;
    __m128i v;
    __m128i t;
    if constexpr (Subtract) {
        asm volatile(DNUM_RUN_ASM(DNUM_RUN_SUB)
                     : [x] "=&r"(x), [y] "=&r"(y), [v] "=&x"(v), [t] "=&x"(t), [at] "+r"(at),
                       [pairs] "+r"(pairs), [c] "+q"(c)
                     : [a] "r"(xa), [b] "r"(xb), [o] "r"(xo), [k] "x"(k10), [single] "r"(single)
                     : "cc", "memory");
    } else {
        asm volatile(DNUM_RUN_ASM(DNUM_RUN_ADD)
                     : [x] "=&r"(x), [y] "=&r"(y), [v] "=&x"(v), [t] "=&x"(t), [at] "+r"(at),
                       [pairs] "+r"(pairs), [c] "+q"(c)
                     : [a] "r"(xa), [b] "r"(xb), [o] "r"(xo), [k] "x"(k10), [single] "r"(single),
                       [lift] "r"(kLift)
                     : "cc", "memory");
    }
    return c;
}
#undef DNUM_RUN_ASM
#undef DNUM_RUN_ADD
#undef DNUM_RUN_SUB
#undef DNUM_RUN_WORD
#endif

// The eight result digits of the operand words x and y (last digit in the
// lowest byte) of a frame sum (Subtract: difference), in memory order; the
// carry (borrow) goes on. A borrow is kept as the byte the
// subtract-with-borrow takes.
template <bool Subtract>
[[gnu::always_inline]] inline uint64_t
eight_digits(uint64_t x, uint64_t y, std::conditional_t<Subtract, unsigned char, uint64_t> &carry)
{
    constexpr uint64_t kLift = 0xF6F6F6F6F6F6F6F6ull;
    constexpr uint64_t kLow = 0x0101010101010101ull;
    uint64_t d;
    if constexpr (Subtract) {
#if defined(__x86_64__)
        // One subtract-with-borrow on x86-64.
        unsigned long long v;
        carry = _subborrow_u64(carry, x, y, &v);
        d = v;
#else
        const bool b1 = __builtin_sub_overflow(x, y, &d);
        const bool b2 = __builtin_sub_overflow(d, carry, &d);
        carry = b1 | b2;
#endif
    } else {
        // x + y has no byte above 18, so only the lift can carry out.
        carry = uint64_t(__builtin_add_overflow(x + y, kLift + carry, &d));
    }
    d -= ((d >> 7) & kLow) * 246u;
    return __builtin_bswap64(d);
}

#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
// frame_digits of two operands of eight digits or more whose ends both lie
// in the frame's last word (len - 8 <= min(oa + na, ob + nb)) and whose
// starts leave at most eight positions in front of the run below it: that
// word, the run and one word that holds the positions left at the front.
// Null, with nothing taken, for any other frame.
template <bool Subtract>
[[gnu::always_inline]] inline DigitNumber *frame_long(const uint8_t *pa, int32_t oa, int32_t na,
                                                     const uint8_t *pb, int32_t ob, int32_t nb,
                                                     int32_t len)
{
    const int32_t top = std::min(oa + na, ob + nb);
    const int32_t bottom = std::max(oa, ob);
    if (na < 8 || nb < 8 || len - top >= 8)
        return nullptr;
    // The whole words below the last one down to the later start (an
    // operand of eight digits or more reaches the last word from it, so the
    // count is not negative), and the end of the word in front of them.
    const int32_t words = (len - 8 - bottom) >> 3;
    const int32_t front = len - 8 - 8 * words;
    if (front > 8)
        return nullptr;
    // The front word starts 8 - front positions before the first digit.
    const int32_t room = (8 - front) & 7;
    DigitNumber *r = take_record_with_buffer(size_t(room) + size_t(len) + 1, false);
    r->first += room;
    r->int_digits = len;
    uint8_t *out = r->first;
    std::conditional_t<Subtract, unsigned char, uint64_t> carry = 0;
    // An operand's last eight digits, moved up past the frame positions
    // after its end.
    auto last_word = [len](const uint8_t *p, int32_t o, int32_t n) {
        uint64_t v;
        std::memcpy(&v, p + n - 8, 8);
        return __builtin_bswap64(v) << (8 * (len - o - n));
    };
    // An operand's first eight digits, moved down to its start inside the
    // front word; nothing when it starts after it.
    auto first_word = [front](const uint8_t *p, int32_t o) {
        if (o >= front)
            return uint64_t(0);
        uint64_t v;
        std::memcpy(&v, p, 8);
        return __builtin_bswap64(v) >> (8 * (o - front + 8));
    };
    uint64_t d = eight_digits<Subtract>(last_word(pa, oa, na), last_word(pb, ob, nb), carry);
    std::memcpy(out + len - 8, &d, 8);
    if (words > 0)
        carry = word_run<Subtract>(pa + (len - 16 - oa), pb + (len - 16 - ob), out + len - 16,
                                   words, static_cast<unsigned char>(carry));
    if (front > 0) {
        d = eight_digits<Subtract>(first_word(pa, oa), first_word(pb, ob), carry);
        std::memcpy(out + front - 8, &d, 8);
    }
    return r;
}
#endif

#if DNUM_HAVE_AVX2
// frame_digits of a frame of at most 128 positions on the 512-bit unit: the
// frame lies in two vectors of 64 byte lanes, lane i of the first holding
// position i and of the second position 64 + i. Each operand is read into
// its lanes straight from its digits, the lanes outside it masked off (a
// masked lane is not read), and the two are added (subtracted) lane by
// lane. The carries (borrows) then go between the lanes as bits: in the
// lanes turned end for end, so that bit j of a 128-bit word stands for
// position 127 - j, a lane whose sum exceeds 9 (difference is negative)
// starts a carry (borrow) and one at 9 (at 0) passes one on, and
// ((start << 1) + pass) ^ pass marks every lane that takes one, the
// addition running the carries through the passing lanes (the same
// look-ahead as in a binary adder). A lane that took one goes up (down) by
// 1, and one that then lies past 9 (below 0) is brought back by 10.

// The lanes of the frame positions [lo, hi) in the vector of positions
// [base, base + 64).
DNUM_AVX512 inline __mmask64 wide_lanes(int32_t lo, int32_t hi, int32_t base)
{
    const uint32_t from = uint32_t(std::max(lo - base, 0));
    const uint32_t to = uint32_t(std::max(hi - base, 0));
    // _bzhi_u64 keeps the bits below its count; a count of 64 or more keeps all.
    return _bzhi_u64(~0ull, to) & ~_bzhi_u64(~0ull, from);
}

// The 64 lanes of v in the opposite order.
DNUM_AVX512 inline __m512i wide_reversed(__m512i v)
{
    const __m512i within = _mm512_set_epi8(
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
        12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3, 4, 5, 6,
        7, 8, 9, 10, 11, 12, 13, 14, 15);
    // The 128-bit quarters in the opposite order: quadwords 6 7 4 5 2 3 0 1.
    const __m512i quarters = _mm512_set_epi64(1, 0, 3, 2, 5, 4, 7, 6);
    return _mm512_maskz_permutexvar_epi64(0xFF, quarters, _mm512_shuffle_epi8(v, within));
}

// An operand's lanes in the vector of positions [base, base + 64): its n
// digits at positions o .. o + n - 1, zeros elsewhere.
DNUM_AVX512 inline __m512i wide_operand(const uint8_t *p, int32_t o, int32_t n, int32_t base)
{
    // The address lane 0 would have; only the lanes inside the operand are read.
    const uintptr_t address = reinterpret_cast<uintptr_t>(p) + uintptr_t(intptr_t(base - o));
    const void *lane0 = reinterpret_cast<const void *>(address);
    return _mm512_maskz_loadu_epi8(wide_lanes(o, o + n, base), lane0);
}

// The lane sums (Subtract: differences) of two operands' lanes.
template <bool Subtract>
DNUM_AVX512 inline __m512i wide_combined(__m512i x, __m512i y)
{
    return Subtract ? _mm512_sub_epi8(x, y) : _mm512_add_epi8(x, y);
}

// The lane sums (differences) s, turned end for end, after the carries
// (borrows) marked in c.
template <bool Subtract>
DNUM_AVX512 inline __m512i wide_settled(__m512i s, uint64_t c)
{
    const __m512i one = _mm512_set1_epi8(1);
    const __m512i ten = _mm512_set1_epi8(10);
    if constexpr (Subtract) {
        s = _mm512_mask_sub_epi8(s, c, s, one);
        return _mm512_min_epu8(s, _mm512_add_epi8(s, ten)); // -10 .. -1 wrap above 9
    } else {
        s = _mm512_mask_add_epi8(s, c, s, one);
        return _mm512_min_epu8(s, _mm512_sub_epi8(s, ten)); // 0 .. 9 wrap above 19
    }
}

// The lanes of s (turned end for end) that start a carry (borrow) and that
// pass one on.
template <bool Subtract>
DNUM_AVX512 inline void wide_carry_bits(__m512i s, uint64_t *start, uint64_t *pass)
{
    if constexpr (Subtract) {
        *start = _mm512_movepi8_mask(s);
        *pass = _mm512_cmpeq_epi8_mask(s, _mm512_setzero_si512());
    } else {
        const __m512i nine = _mm512_set1_epi8(9);
        *start = _mm512_cmpgt_epu8_mask(s, nine);
        *pass = _mm512_cmpeq_epi8_mask(s, nine);
    }
}

// Stores the first count (1..64) lanes of v at out, and the zeros of the
// lanes after them up to the next multiple of 32, with one unmasked store:
// a masked store is not forwarded to the loads that read the digits right
// after it, which then wait until it has reached the cache.
DNUM_AVX512 inline void wide_store(uint8_t *out, __m512i v, int32_t count)
{
    assert(count >= 1 && count <= 64);
    if (count > 32)
        _mm512_storeu_si512(out, v);
    else
        std::memcpy(out, &v, 32); // the low half, as one 256-bit store
}

// frame_digits of a frame of at most 128 positions on the 512-bit unit (see
// above). The buffer reaches to the next multiple of 32 past the frame, for
// the whole stores of wide_store; the lanes past the frame are 0, so the
// byte after the last digit is 0 as for any other record. Flattened, so
// that taking the record from its pool comes in line here alone.
template <bool Subtract>
[[gnu::noinline, gnu::flatten]] DNUM_AVX512 DigitNumber *
frame_wide(const uint8_t *pa, int32_t oa, int32_t na, const uint8_t *pb, int32_t ob, int32_t nb,
           int32_t len)
{
    assert(len >= 1 && len <= 128);
    // Rounding len + 1 up to a multiple of 32 keeps the record's size class.
    const size_t bytes = (len % 32 != 0) ? size_t(len + 31) & ~size_t(31) : size_t(len) + 1;
    DigitNumber *r = take_record_with_buffer(bytes, false);
    r->int_digits = len;
    uint8_t *out = r->first;
    const __m512i front =
        wide_combined<Subtract>(wide_operand(pa, oa, na, 0), wide_operand(pb, ob, nb, 0));
    uint64_t start;
    uint64_t pass;
    if (len <= 64) {
        // One vector: bit j stands for position 63 - j.
        const __m512i s = wide_reversed(front);
        wide_carry_bits<Subtract>(s, &start, &pass);
        const __mmask64 c = _kxor_mask64(_kadd_mask64(_kshiftli_mask64(start, 1), pass), pass);
        wide_store(out, wide_reversed(wide_settled<Subtract>(s, c)), len);
        return r;
    }
    // Two vectors: the low word's bit j stands for position 127 - j, the
    // high word's for position 63 - j.
    const __m512i back =
        wide_combined<Subtract>(wide_operand(pa, oa, na, 64), wide_operand(pb, ob, nb, 64));
    const __m512i low = wide_reversed(back);
    const __m512i high = wide_reversed(front);
    uint64_t start_high;
    uint64_t pass_high;
    wide_carry_bits<Subtract>(low, &start, &pass);
    wide_carry_bits<Subtract>(high, &start_high, &pass_high);
    // The two words as one 128-bit number, in the mask registers: the starts
    // shifted up by one, plus the passes, the carry out of the low word
    // being the full adder's carry at its top bit.
    const __mmask64 shifted_low = _kshiftli_mask64(start, 1);
    const __mmask64 shifted_high =
        _kor_mask64(_kshiftli_mask64(start_high, 1), _kshiftri_mask64(start, 63));
    const __mmask64 sum_low = _kadd_mask64(shifted_low, pass);
    const __mmask64 carried = _kshiftri_mask64(
        _kor_mask64(_kand_mask64(shifted_low, pass),
                    _kandn_mask64(sum_low, _kor_mask64(shifted_low, pass))),
        63);
    const __mmask64 sum_high = _kadd_mask64(_kadd_mask64(shifted_high, pass_high), carried);
    _mm512_storeu_si512(
        out, wide_reversed(wide_settled<Subtract>(high, _kxor_mask64(sum_high, pass_high))));
    wide_store(out + 64, wide_reversed(wide_settled<Subtract>(low, _kxor_mask64(sum_low, pass))),
               len - 64);
    return r;
}
#endif

// The frame sum (difference) forms the digit-by-digit sum (difference) of two
// digit strings laid into a frame of result positions, from the last
// position leftwards, the carry (borrow) going from group to group. The
// operands are read where they lie, so no digit is stored and read back. The
// minuend of a difference is at least the subtrahend, which keeps the whole
// difference non-negative.
//
// On little-endian machines eight digits go at once as the bytes of a word,
// the last digit in the lowest byte. For a sum, each byte of x + y + 246
// (with the carry in) overflows into the next byte exactly when its digit
// sum reaches 10, so one wide addition carries through all eight places;
// for a difference, x - y borrows the same way. A byte that carried
// (borrowed) is left at its digit; one that did not sits at digit + 246 and
// is told apart by its high bit.
//
// Result: a new record of len integer digits and no fraction digits, not
// trimmed; a's na digits sit at positions oa .. oa + na - 1 of the frame,
// b's likewise from ob, zeros elsewhere, and every digit lies inside the
// frame.
//
// frame_in_groups is the form without the 512-bit unit: two long terms word
// by word (frame_long), any other frame group by group. frame_digits takes
// the 512-bit form where it serves.
template <bool Subtract>
[[gnu::noinline]] DigitNumber *frame_in_groups(const uint8_t *pa, int32_t oa, int32_t na,
                                               const uint8_t *pb, int32_t ob, int32_t nb,
                                               int32_t len)
{
#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
    if (DigitNumber *r = frame_long<Subtract>(pa, oa, na, pb, ob, nb, len))
        return r;
#endif
    // Every digit is written below, eight at a time from the last one; the
    // buffer has room for the leading group's positions in front of the
    // first digit, which are never read.
    const int32_t room = kLittleEndian ? (8 - len % 8) % 8 : 0;
    DigitNumber *r = take_record_with_buffer(size_t(room) + size_t(len) + 1, false);
    r->first += room;
    r->int_digits = len;
    uint8_t *out = r->first;
    if constexpr (kLittleEndian) {
        std::conditional_t<Subtract, unsigned char, uint64_t> carry = 0;
        auto eight = [&carry](uint64_t x, uint64_t y) {
            return eight_digits<Subtract>(x, y, carry);
        };
        // Words at g .. g + 7 with g >= bottom and g + 8 <= top lie wholly
        // inside both operands: they are read straight, without the edge
        // checks of digit_word.
        const int32_t top = std::min(oa + na, ob + nb);
        const int32_t bottom = std::max(oa, ob);
        int32_t e = len;
        while (e > 0) {
            int32_t g = e - 8; // may be negative for the leading group
            if (g >= bottom && g + 8 <= top) {
#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
                // The words g, g - 8, ..., down to bottom in one run.
                const int32_t words = (g - bottom) / 8 + 1;
                carry = word_run<Subtract>(pa + (g - oa), pb + (g - ob), out + g, words,
                                           static_cast<unsigned char>(carry));
                e = g - 8 * (words - 1);
#else
                do {
                    uint64_t x;
                    uint64_t y;
                    std::memcpy(&x, pa + (g - oa), 8);
                    std::memcpy(&y, pb + (g - ob), 8);
                    const uint64_t d = eight(__builtin_bswap64(x), __builtin_bswap64(y));
                    std::memcpy(out + g, &d, 8);
                    e = g;
                    g = e - 8;
                } while (g >= bottom);
#endif
                continue;
            }
            const uint64_t d = eight(digit_word(pa, oa, na, g),
                                     digit_word(pb, ob, nb, g));
            // A leading group that starts before the first result position
            // lands partly in the room in front of the digits.
            std::memcpy(out + g, &d, 8);
            e = g;
        }
    } else {
        int64_t carry = 0;
        int32_t e = len;
        while (e >= kLimbDigits) {
            const int32_t g = e - kLimbDigits;
            const int64_t x = digit_group(pa, oa, na, g);
            const int64_t y = digit_group(pb, ob, nb, g);
            int64_t v = (Subtract ? x - y : x + y) + carry;
            if (Subtract)
                carry = v < 0 ? -1 : 0;
            else
                carry = v >= int64_t(kLimbBase) ? 1 : 0;
            v -= carry * int64_t(kLimbBase);
            put9(out + g, uint32_t(v));
            e = g;
        }
        if (e > 0) {
            // The leading e < 9 digits: the whole value fits them.
            int64_t x = 0;
            int64_t y = 0;
            for (int32_t i = 0; i < e; ++i) {
                const int32_t ka = i - oa;
                const int32_t kb = i - ob;
                x = x * 10 + ((ka >= 0 && ka < na) ? pa[ka] : 0);
                y = y * 10 + ((kb >= 0 && kb < nb) ? pb[kb] : 0);
            }
            uint64_t u = uint64_t((Subtract ? x - y : x + y) + carry);
            for (int32_t i = e - 1; i >= 0; --i) {
                out[i] = uint8_t(u % 10u);
                u /= 10u;
            }
        }
    }
    return r;
}

// The frame sum (difference) in the quickest form that serves (see above).
template <bool Subtract>
[[gnu::always_inline]] inline DigitNumber *frame_digits(const uint8_t *pa, int32_t oa, int32_t na,
                                                        const uint8_t *pb, int32_t ob, int32_t nb,
                                                        int32_t len)
{
    assert(oa >= 0 && ob >= 0 && oa + na <= len && ob + nb <= len);
#if DNUM_HAVE_AVX2
    if (use_avx512 && len <= 128)
        return frame_wide<Subtract>(pa, oa, na, pb, ob, nb, len);
#endif
    return frame_in_groups<Subtract>(pa, oa, na, pb, ob, nb, len);
}

// |a| + |b| (Subtract: |a| - |b| for |a| >= |b|) aligned at the point, with
// max(a.frac, b.frac, frac) fraction digits, trimmed at the front.
template <bool Subtract>
static DigitNumber *magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac)
{
    const int32_t F = std::max({a->frac_digits, b->frac_digits, frac});
    // An addition gets one more integer digit for its carry.
    const int32_t I = std::max(a->int_digits, b->int_digits) + (Subtract ? 0 : 1);
    DigitNumber *r = frame_digits<Subtract>(a->first, I - a->int_digits, len_of(a), b->first,
                                            I - b->int_digits, len_of(b), I + F);
    r->int_digits = I;
    r->frac_digits = F;
    trim_front(r);
    return r;
}

DigitNumber *dnum_add_magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac)
{
    return magnitudes<false>(a, b, frac);
}

DigitNumber *dnum_sub_magnitudes(const DigitNumber *a, const DigitNumber *b, int32_t frac)
{
    return magnitudes<true>(a, b, frac);
}

DigitNumber *dnum_frame_add(const uint8_t *a, int32_t oa, int32_t na, const uint8_t *b, int32_t ob,
                            int32_t nb, int32_t len)
{
    return frame_digits<false>(a, oa, na, b, ob, nb, len);
}

DigitNumber *dnum_frame_sub(const uint8_t *a, int32_t oa, int32_t na, const uint8_t *b, int32_t ob,
                            int32_t nb, int32_t len)
{
    return frame_digits<true>(a, oa, na, b, ob, nb, len);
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
    const int32_t n = effective_int(addend, &src);
    if (n == 0)
        return; // a zero adds nothing
    // The caller sized the target for the final value, and every partial sum
    // of the recursive multiplication stays below it; the carry stops at the
    // target's first digit only to keep a wrong caller inside the buffer.
    shift_add_digits(target->first, target->int_digits, src, n, shift, subtract);
}

void dnum_mul_recursive(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                        DigitNumber **slot)
{
    DigitNumber *r = dnum_new_unfilled(m + n + 1, 0);
    product_digits(x, m, y, n, r->first);
    store(slot, r);
}

void dnum_multiply(const DigitNumber *a, const DigitNumber *b, DigitNumber **slot, int32_t frac)
{
    const int32_t F = std::min(a->frac_digits + b->frac_digits,
                               std::max({a->frac_digits, b->frac_digits, frac}));
    // The exact product has a.frac + b.frac fraction digits; the rest is cut,
    // so those digits are never written out.
    DigitNumber *p = dnum_new_unfilled(a->int_digits + b->int_digits + 1, F);
    product_digits(a->first, len_of(a), b->first, len_of(b), p->first,
                   a->frac_digits + b->frac_digits - F);
    trim_front(p);
    p->sign = (a->sign != b->sign) ? 1 : 0;
    if (p->sign && dnum_is_zero(p))
        p->sign = 0;
    store(slot, p);
}

namespace {

// The digits of weight 10^skip and up of the product of the digit strings x
// and y into s[0..most), through the limb kernels.
[[gnu::noinline]] void product_head_by_limbs(const uint8_t *x, int32_t m, const uint8_t *y,
                                             int32_t n, int32_t skip, uint8_t *s, int32_t most)
{
    const int32_t lx = limbs_for(m);
    const int32_t ly = limbs_for(n);
    const int32_t lr = lx + ly;
    Scratch<uint32_t, 256> buf(size_t(2 * lr));
    uint32_t *X = buf.get();
    uint32_t *Y = X + lx;
    uint32_t *R = Y + ly;
    pack_limbs(x, m, X);
    pack_limbs(y, n, Y);
    // Only the limbs from the one that holds the cut (skip / 9) upwards are
    // read: the product's leading limb lies at or above that one.
    if (lr < 18)
        limb_product(X, lx, Y, ly, R);
    else if (lr <= kSchoolbookLimbs)
        limb_product_upper(X, lx, Y, ly, R, skip / kLimbDigits - 1);
    else
        product_limbs(X, m, Y, n, R);
    unpack_product_head(R, lr, skip, s, most);
}

// Completes the record r of dnum_product_head whose first most digits hold
// the product's digits from the cut up, the first of them possibly 0: the
// byte after them 0 as in a record of exactly these digits, the leading 0
// stepped over and the trailing zeros dropped.
DigitNumber *finish_product_head(DigitNumber *r, int32_t total, int32_t most,
                                 int32_t *product_digits)
{
    r->first[most] = 0;
    if (r->first[0] == 0) {
        ++r->first;
        --r->frac_digits;
        --total;
    }
    while (r->frac_digits > 0 && r->first[r->frac_digits] == 0)
        --r->frac_digits;
    *product_digits = total;
    return r;
}

} // namespace

DigitNumber *dnum_product_head(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                               int32_t skip, int32_t *product_digits)
{
    assert(m >= 1 && n >= 1 && x[0] != 0 && y[0] != 0);
    assert(skip >= 0 && skip <= m + n - 2);
    // The product has m + n - 1 or m + n digits: the record is made for the
    // longer case before the product is formed, so that making it need not
    // wait for the product, and its first digit is dropped again when it
    // turns out 0.
    const int32_t most = m + n - skip;
#if DNUM_HAVE_AVX2
    if (use_avx2 && m > 72 && m <= 81 && n > 72 && n <= 81 && skip >= 72 && skip <= 80) {
        // Two operands of nine limbs cut near the working precision go
        // straight from the vector registers to the digits of the product's
        // top ten limbs, laid out as for two 81-digit operands: the record
        // holds lead digits in front of the product and the digits below
        // the cut after it.
        const int32_t lead = 162 - m - n;
        DigitNumber *r = dnum_new_unfilled(1, 89);
        r->first += lead;
        r->frac_digits = most - 1;
        if (!product_head_9x9(x, m, y, n, r->first - lead)) [[unlikely]]
            product_head_by_limbs(x, m, y, n, skip, r->first, most);
        return finish_product_head(r, m + n, most, product_digits);
    }
#endif
    DigitNumber *r = dnum_new_unfilled(1, most - 1);
    product_head_by_limbs(x, m, y, n, skip, r->first, most);
    return finish_product_head(r, m + n, most, product_digits);
}

namespace {

// The record r of quotient_head_long completed from the quotient's limbs
// Q[0..count): the digits above the early ones unpacked (all of them where
// the early digits did not stand), a leading 0 stepped over, trailing zeros
// dropped.
DigitNumber *finish_quotient_head(DigitNumber *r, int32_t most, const EarlyDigits &early,
                                  const uint32_t *Q, int32_t count, int32_t *quotient_digits)
{
    const int32_t total = digit_count(Q, count);
    assert(total == most || total == most - 1);
    if (early.complete)
        unpack_limbs(Q + early.limbs, count - early.limbs, r->first,
                     most - kLimbDigits * early.limbs);
    else
        unpack_limbs(Q, count, r->first, most);
    r->first += most - total;
    r->frac_digits = total - 1;
    while (r->frac_digits > 0 && r->first[r->frac_digits] == 0)
        --r->frac_digits;
    *quotient_digits = total;
    return r;
}

// dnum_quotient_head for a divisor of more than one limb. The quotient (at
// least 1) has most = m + shift - n + 1 digits or one fewer; its record is
// taken for most digits before the division, which writes the low limbs'
// digits into it as it goes (EarlyDigits), so that only the few digits
// above them are unpacked afterwards. A leading 0 is then stepped over.
// Divisors of nine limbs with dividends of the working precision's size
// take nine_limb_quotient.
DigitNumber *quotient_head_long(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                                int32_t shift, int32_t *quotient_digits)
{
    assert(n > kLimbDigits && m + shift >= n);
    const int32_t most = m + shift - n + 1;
    DigitNumber *r = dnum_new_unfilled(1, most - 1);
    EarlyDigits early{r->first + most, most / kLimbDigits, false};
#if DNUM_HAVE_AVX2
    if (use_avx2 && n > 8 * kLimbDigits && n <= 9 * kLimbDigits
        && m + shift + (9 * kLimbDigits - n) <= kNineDividendLimbs * kLimbDigits) {
        uint32_t Q[kNineDividendLimbs];
        const int32_t count = nine_limb_quotient(x, m, shift, y, n, Q, &early);
        return finish_quotient_head(r, most, early, Q, count, quotient_digits);
    }
#endif
    LimbQuotient quotient(x, m, shift, m + shift, y, n, &early);
    return finish_quotient_head(r, most, early, quotient.limbs(), quotient.count(),
                                quotient_digits);
}

} // namespace

DigitNumber *dnum_quotient_head(const uint8_t *x, int32_t m, const uint8_t *y, int32_t n,
                                int32_t shift, int32_t *quotient_digits)
{
    assert(m >= 1 && n >= 1 && x[0] != 0 && y[0] != 0 && shift >= 0);
    assert(m + shift >= n);
    if (n == 1 && y[0] == 1) {
        // By 1 (matrix work divides by it often): X followed by shift zeros.
        DigitNumber *r = dnum_new_unfilled(1, m - 1);
        std::memcpy(r->first, x, size_t(m));
        while (r->frac_digits > 0 && r->first[r->frac_digits] == 0)
            --r->frac_digits;
        *quotient_digits = m + shift;
        return r;
    }
    if (n > kLimbDigits)
        return quotient_head_long(x, m, y, n, shift, quotient_digits);
    LimbQuotient quotient(x, m, shift, m + shift, y, n);
    const uint32_t *Q = quotient.limbs();
    const int32_t total = digit_count(Q, quotient.count());
    DigitNumber *r = dnum_new_unfilled(1, total - 1);
    unpack_limbs(Q, limbs_for(total), r->first, total);
    while (r->frac_digits > 0 && r->first[r->frac_digits] == 0)
        --r->frac_digits;
    *quotient_digits = total;
    return r;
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
        // The quotient digits are those of the first K + n digits of the
        // dividend string (a leading 0, a's digits, then zeros) divided by
        // the divisor's significant digits.
        const int32_t plen = K + n;
        const int32_t used = std::min(len_of(a), plen - 1);
        divide_digits(a->first, used, plen - 1 - used, plen, bd, n, q->first + (qint + frac - K),
                      K);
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

DigitNumber *dnum_sqrt_head(const uint8_t *x, int32_t m, int32_t zeros, int32_t *root_digits)
{
    const RootShape shape = root_shape(m + zeros);
    Scratch<uint32_t, 256> limbs{size_t(shape.la + shape.ls)};
    uint32_t *S = limbs.get() + shape.la;
    root_limbs(x, m, zeros, shape, limbs.get(), S);
    // S holds the root with shape.extra more digits, which are not written.
    const int32_t total = digit_count(S, shape.ls) - shape.extra;
    DigitNumber *r = dnum_new_unfilled(1, total - 1);
    unpack_limbs_above(S, shape.ls, shape.extra, r->first, total);
    *root_digits = total;
    return r;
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

    // The result is sqrt(v) cut to N fraction digits, that is
    // floor(sqrt(V)) / 10^N with the integer V = v 10^(2N). (Newton's
    // iteration on values cut to p digits, the textbook form of this root,
    // is the integer iteration for floor(sqrt(v 10^(2p))); when it settles
    // it holds that root or, only for V = (r + 1)^2 - 1, possibly r + 1,
    // and with V a multiple of 100 such an r never ends in 9, so cutting
    // the extra digit gives floor(sqrt(V)) / 10^N either way.)
    const uint8_t *digits = v->first;
    int32_t count = len_of(v);
    while (count > 1 && *digits == 0) {
        ++digits;
        --count;
    }
    const int32_t zeros = 2 * N - v->frac_digits; // >= N >= 0
    const int32_t alen = count + zeros;
    const int32_t rdigits = (alen + 1) / 2;
    const RootShape shape = root_shape(alen);
    Scratch<uint32_t, 256> limbs{size_t(shape.la + shape.ls)};
    uint32_t *S = limbs.get() + shape.la;
    root_limbs(digits, count, zeros, shape, limbs.get(), S);
    const int32_t ls = shape.ls;
    const int32_t extra = shape.extra;

    DigitNumber *res = dnum_new(std::max(1, rdigits - N), N);
    unpack_limbs_above(S, ls, extra, res->first, res->int_digits + N);
    trim_front(res);
    store(holder, res);
    return true;
}
