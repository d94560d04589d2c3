#include "jsonvalueend.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define JSON_VALUE_END_VECTORS 1
#endif

JsonValueEnd::ByteOutcome JsonValueEnd::takeByte(char c)
{
    if (m_inString) {
        if (m_escaped)
            m_escaped = false;
        else if (c == '\\')
            m_escaped = true;
        else if (c == '"')
            m_inString = false;
    } else if (c == '"') {
        m_inString = true;
    } else if (c == '{' || c == '[') {
        if (++m_depth > m_maxDepth)
            return ByteOutcome::TooDeep;
    } else if ((c == '}' || c == ']') && --m_depth == 0) {
        return ByteOutcome::Ended;
    }
    return ByteOutcome::Inside;
}

#ifdef JSON_VALUE_END_VECTORS
namespace {

// The bytes of one 64-byte block that matter to the scan, a bit each.
struct BlockBits {
    std::uint64_t backslashes;
    std::uint64_t quotes;
    std::uint64_t opens;  // '[' and '{'
    std::uint64_t closes; // ']' and '}'
};

// How many blocks are looked at in one go.
constexpr int BlocksAtOnce = 64;

// Brackets: '[' and '{' are 0x5B and 0x7B, ']' and '}' 0x5D and 0x7D, so
// with bit 0x20 set each pair is one byte value and no other byte maps onto
// it.
constexpr char OpeningFolded = 0x7B;
constexpr char ClosingFolded = 0x7D;
constexpr char CaseBit = 0x20;

// The bits of count blocks from data, with SSE2 (every x86-64 processor).
void blockBitsSse2(const char *data, int count, BlockBits *out)
{
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i opening = _mm_set1_epi8(OpeningFolded);
    const __m128i closing = _mm_set1_epi8(ClosingFolded);
    const __m128i caseBit = _mm_set1_epi8(CaseBit);
    for (int b = 0; b < count; ++b) {
        BlockBits bits{0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            const __m128i lane = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + 64 * b + 16 * i));
            const __m128i folded = _mm_or_si128(lane, caseBit);
            const int shift = 16 * i;
            bits.backslashes |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(lane, backslash)))) << shift;
            bits.quotes |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(lane, quote)))) << shift;
            bits.opens |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, opening)))) << shift;
            bits.closes |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, closing)))) << shift;
        }
        out[b] = bits;
    }
}

// The same with AVX2.
__attribute__((target("avx2"))) void blockBitsAvx2(const char *data, int count, BlockBits *out)
{
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i backslash = _mm256_set1_epi8('\\');
    const __m256i opening = _mm256_set1_epi8(OpeningFolded);
    const __m256i closing = _mm256_set1_epi8(ClosingFolded);
    const __m256i caseBit = _mm256_set1_epi8(CaseBit);
    for (int b = 0; b < count; ++b) {
        BlockBits bits{0, 0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            const __m256i lane = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(data + 64 * b + 32 * i));
            const __m256i folded = _mm256_or_si256(lane, caseBit);
            const int shift = 32 * i;
            bits.backslashes |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lane, backslash)))) << shift;
            bits.quotes |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(lane, quote)))) << shift;
            bits.opens |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(folded, opening)))) << shift;
            bits.closes |= std::uint64_t(std::uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(folded, closing)))) << shift;
        }
        out[b] = bits;
    }
}

// The same with AVX-512 (F and BW), a compare giving the block's bits at once.
__attribute__((target("avx512f,avx512bw"))) void blockBitsAvx512(const char *data, int count, BlockBits *out)
{
    const __m512i quote = _mm512_set1_epi8('"');
    const __m512i backslash = _mm512_set1_epi8('\\');
    const __m512i opening = _mm512_set1_epi8(OpeningFolded);
    const __m512i closing = _mm512_set1_epi8(ClosingFolded);
    const __m512i caseBit = _mm512_set1_epi8(CaseBit);
    for (int b = 0; b < count; ++b) {
        const __m512i block = _mm512_loadu_si512(data + 64 * b);
        const __m512i folded = _mm512_or_si512(block, caseBit);
        out[b] = BlockBits{_mm512_cmpeq_epi8_mask(block, backslash), _mm512_cmpeq_epi8_mask(block, quote),
                           _mm512_cmpeq_epi8_mask(folded, opening), _mm512_cmpeq_epi8_mask(folded, closing)};
    }
}

using BlockBitsFunction = void (*)(const char *, int, BlockBits *);

// The widest vector steps this processor has; QUARK_BASELINE_VECTORS keeps
// SSE2, so that the tests can run that path on any machine.
BlockBitsFunction chosenBlockBits()
{
    static const BlockBitsFunction chosen = [] {
        if (std::getenv("QUARK_BASELINE_VECTORS") != nullptr)
            return &blockBitsSse2;
        if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
            return &blockBitsAvx512;
        if (__builtin_cpu_supports("avx2"))
            return &blockBitsAvx2;
        return &blockBitsSse2;
    }();
    return chosen;
}

// Bit i of the answer is the parity of bits 0 to i of x.
inline std::uint64_t prefixParity(std::uint64_t x)
{
    x ^= x << 1;
    x ^= x << 2;
    x ^= x << 4;
    x ^= x << 8;
    x ^= x << 16;
    x ^= x << 32;
    return x;
}

} // namespace

qsizetype JsonValueEnd::takeBlocks(const char *data, qsizetype size, qsizetype *stop)
{
    const BlockBitsFunction blockBits = chosenBlockBits();
    BlockBits bits[BlocksAtOnce];
    qsizetype taken = 0;
    while (size - taken >= 64 && !m_escaped) {
        const int count = int(std::min<qsizetype>(BlocksAtOnce, (size - taken) / 64));
        blockBits(data + taken, count, bits);
        for (int b = 0; b < count; ++b) {
            const BlockBits &block = bits[b];
            if (block.backslashes != 0)
                return taken;
            // A byte lies in a string when an odd number of quotes (counting
            // the one the block started in) precede it or it is an opening
            // quote; brackets are never quotes, so the quotes' own bits do
            // not matter.
            const std::uint64_t inString = prefixParity(block.quotes) ^ (m_inString ? ~std::uint64_t(0) : 0);
            const std::uint64_t opens = block.opens & ~inString;
            const std::uint64_t closes = block.closes & ~inString;
            if (m_depth + std::popcount(opens) <= m_maxDepth && m_depth - std::popcount(closes) > 0) {
                m_depth += std::popcount(opens) - std::popcount(closes);
            } else {
                // The brackets one by one, in order.
                for (std::uint64_t brackets = opens | closes; brackets != 0; brackets &= brackets - 1) {
                    const int at = std::countr_zero(brackets);
                    if ((opens >> at) & 1) {
                        if (++m_depth > m_maxDepth) {
                            *stop = TooDeep;
                            return taken;
                        }
                    } else if (--m_depth == 0) {
                        *stop = taken + at + 1;
                        return taken;
                    }
                }
            }
            m_inString = m_inString != ((std::popcount(block.quotes) & 1) != 0);
            taken += 64;
        }
    }
    return taken;
}
#else
qsizetype JsonValueEnd::takeBlocks(const char *, qsizetype, qsizetype *)
{
    return 0;
}
#endif

qsizetype JsonValueEnd::feed(const char *data, qsizetype size)
{
    Q_ASSERT(!m_done && size >= 0);
    Q_ASSERT(m_depth > 0 || (size > 0 && (data[0] == '[' || data[0] == '{')));
    qsizetype k = 0;
    while (k < size) {
        qsizetype stop = Continues;
        const qsizetype taken = takeBlocks(data + k, size - k, &stop);
        if (stop != Continues) {
            m_done = true;
            return stop >= 0 ? k + stop : stop;
        }
        k += taken;
        // A block the vector steps leave (a backslash in it, or the last
        // bytes of the piece), byte by byte.
        const qsizetype blockEnd = std::min(size, k + 64);
        for (; k < blockEnd; ++k) {
            const ByteOutcome outcome = takeByte(data[k]);
            if (outcome == ByteOutcome::Ended) {
                m_done = true;
                return k + 1;
            }
            if (outcome == ByteOutcome::TooDeep) {
                m_done = true;
                return TooDeep;
            }
        }
    }
    return Continues;
}
