// Fixed-width integers: the 256-bit logic integers behind the bitwise
// operations, and the machine-integer helpers the float library uses wherever
// a 32-bit value must not overflow silently.
//
// Word arrays (shared with the base conversion, dfconv.h): signed 32-bit
// elements; element 0 is the count of words in use, elements 1..count the
// words of a non-negative integer, least significant first, each read as
// unsigned. A normalised array has count 0 for zero and a non-zero top word
// otherwise.
//
// Logic integers: nine elements in the same layout; element 0 is a word count
// used while loading and storing, elements 1..8 hold the 256-bit value in
// two's complement (bit 31 of element 8 is the sign).
//
// Nothing here keeps state; callers run on the GUI thread.
#pragma once

#include <cstdint>

#include "dfloat.h"

// Elements of a logic integer: the count plus eight words.
inline constexpr int DFLOGIC_ELEMENTS = 9;
// Words of the 256-bit value.
inline constexpr int DFLOGIC_WORDS = 8;
// Largest number of words a word array may hold (352 bits).
inline constexpr int DFINT_MAX_WORDS = 11;
// Elements a word array needs: the count, eleven words and the spare element
// after the top word that conversions clear.
inline constexpr int DFINT_ARRAY_SIZE = DFINT_MAX_WORDS + 2;

// ---- logic integers -------------------------------------------------------

// Loads the integer part of x into the nine elements of words as a 256-bit
// two's complement value. False (words undefined) for NaN, for an integer part
// of more than 100 digits or one that needs more than 256 bits. Accepted
// integers run from -2^256 to 2^256 - 1; values of 2^255 and above wrap when
// read back as two's complement.
bool dflogic_load(int32_t *words, const DecimalFloat *x);

// x = the signed value of the 256-bit words. The words are left changed
// (negated to the magnitude, count set); the caller passes a copy it may lose.
void dflogic_store(DecimalFloat *x, int32_t *words);

// a = a and / or / exclusive or b, word by word over elements 1..8.
void dflogic_and(int32_t *a, const int32_t *b);
void dflogic_or(int32_t *a, const int32_t *b);
void dflogic_xor(int32_t *a, const int32_t *b);
// Every bit of elements 1..8 inverted.
void dflogic_not(int32_t *a);
// Shift left by n bits, vacated bits 0; n of 256 or more clears the value.
void dflogic_shl(int32_t *a, uint32_t n);
// Arithmetic shift right by n bits (sign fill); n of 256 or more leaves 0 or -1.
void dflogic_shr(int32_t *a, uint32_t n);
// Significant bits of a word array: 0 for count 0, else 32 (count - 1) + the
// bit length of the top word.
int32_t dflogic_bit_length(const int32_t *words);

// ---- fixed-width helpers --------------------------------------------------

// acc = acc + a as signed 32-bit; true when the sum fits. On overflow the
// wrapped value is left in acc.
bool dfint_add_checked(int32_t *acc, int32_t a);
// acc = acc * a as signed 32-bit; true when the product fits (-2^31 included).
// On overflow the wrapped value is left in acc.
bool dfint_mul_checked(int32_t *acc, int32_t a);
// Unsigned acc = acc + v; v receives the carry (0 or 1). True when there was
// no carry.
bool dfint_add_carry(uint32_t *acc, uint32_t *v);
// Unsigned 32 x 32 bit product: acc receives the low and v the high 32 bits.
// True when the high part is 0.
bool dfint_mul_high(uint32_t *acc, uint32_t *v);
// floor(log2 a) for a read as unsigned; -1 for 0.
int32_t dfint_log2(uint32_t a);
// Index of the lowest set bit of a normalised word array; -1 for count 0.
int32_t dfint_lowest_bit(const int32_t *words);
// Adds v with carry; a carry out of the top word appends a word. Returns 0, or
// the carry when the array already holds DFINT_MAX_WORDS words.
uint32_t dfint_words_add_small(int32_t *words, uint32_t v);
// Multiplies by v; a non-zero high part appends a word. Returns 0, or non-zero
// (the lost high part) when the array already holds DFINT_MAX_WORDS words.
uint32_t dfint_words_mul_small(int32_t *words, uint32_t v);
// count = ceiling(bits / 32); those words and the one after them set to 0.
// False, with nothing cleared, when bits is negative or exceeds 352.
bool dfint_words_clear(int32_t *words, int32_t bits);
// The 32 bits starting at bit n of the words that begin at first (n <= 0: the
// first word shifted left by -n). Bits above the array read as whatever the
// next element holds, so callers keep a spare element after the top word.
uint32_t dfint_get_bits(const int32_t *first, int32_t n);
// ORs v into the words that begin at first at bit offset n >= 0, spilling into
// the next word.
void dfint_put_bits(int32_t *first, int32_t n, uint32_t v);
// The 32 bits of the double word hi:lo shifted by s (0..31): to the left (the
// upper half) or to the right (the lower half). s = 0 gives hi or lo.
uint32_t dfint_funnel_left(uint32_t lo, uint32_t hi, int32_t s);
uint32_t dfint_funnel_right(uint32_t lo, uint32_t hi, int32_t s);
