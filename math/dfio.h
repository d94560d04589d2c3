// Number text: the scanner and the printer of the float library, for bases 2,
// 8, 10 and 16.
//
// The vocabulary comes from a per-base token table (prefixes, exponent
// markers and their closers, complement markers, digit limits). The scanner
// reads one number into a scan result that points into the caller's text; the
// input descriptor built from it describes the digits through digit sources
// that read the text in place. On the way out the base conversion (dfconv.h)
// fills an output descriptor, dfio_render turns it into digit texts and
// dfio_format assembles the final text under a flag word.
//
// The token table is process-wide, filled by the first call of
// dfio_init_tables (later calls, from any thread, wait for it and change
// nothing) and only read afterwards, by any number of threads.
#pragma once

#include <cstdint>

#include "dfloat.h"

// Sign codes of scan results, descriptors and digit texts.
enum DfioSignCode : int8_t {
    DFIO_SIGN_NONE = 0,
    DFIO_SIGN_PLUS = 1,
    DFIO_SIGN_MINUS = -1,
    DFIO_SIGN_COMPLEMENT = -2, // digits written as a base complement (negative)
};

// Base codes beyond the real bases 2, 8, 10, 16.
inline constexpr int DFIO_BASE_NAN = 0;      // descriptor: NaN
inline constexpr int DFIO_BASE_ZERO = 1;     // descriptor and source: no digits (zero)
inline constexpr int DFIO_BASE_DEFAULT = 255; // table lookup: the default record; empty slot

// Digit limit assumed where a base has none (the decimal one).
inline constexpr int32_t DFIO_DEFAULT_DIGIT_LIMIT = 78;

// Digit value of a character that is not a digit of any base.
inline constexpr int DFIO_NOT_A_DIGIT = 127;

// One row of the token table.
struct DfioTokens {
    uint8_t base;          // 2, 8, 10, 16; 1 the zero record; 255 an empty slot
    uint8_t exponentBase;  // base of exponent digits when the caller chooses none
    char point;            // radix point; 0 for none
    const char *prefix;    // base prefix ("0x")
    const char *markers;   // characters that introduce an exponent
    const char *closers;   // per marker: the character that must follow the exponent, or ' '
    const char *complement; // complement marker ("sF"); empty for none
    int32_t digitLimit;    // most significant digits a number of this base keeps
};

// What dfio_scan found. The pointers point into the scanned text.
struct DfioScan {
    int8_t sign;              // DfioSignCode
    uint8_t base;             // base of the digits
    const char *intDigits;    // first integer digit, null when there is none
    const char *fracDigits;   // first fraction digit, null when there is none
    int8_t expSign;           // 0, 1 or -1
    uint32_t expValue;        // magnitude of the exponent, a power of the base
    int32_t digitLimit;       // the base's digit limit
};

struct DfioSource;
// Digit of a source at a position; 0 outside the significant range.
typedef int (*DfioDigitFn)(int32_t pos, const DfioSource *source);

// A run of digits, wherever it lives (text, DecimalFloat mantissa, word array).
// The significant digits are positions lead .. end - tail - 1.
struct DfioSource {
    int32_t lead;        // positions skipped at the front
    int32_t tail;        // positions at the end that count as zeros
    int32_t end;         // position after the last digit
    int32_t base;        // the digits' base; 1 no digit (zero); 0 NaN
    const void *object;  // what the digits are read from
    DfioDigitFn digit;   // the digit at a position
    int32_t offset;      // position shift applied by digit functions that read a
                         // shared digit run (0 for most sources)
};

// Input and output descriptor: a value as digits of a base times a power of it.
struct DfioDescriptor {
    int8_t sign;          // DfioSignCode
    uint8_t base;         // 0 NaN, 1 zero, else 2, 8, 10 or 16
    DfioSource intPart;   // integer digits
    DfioSource fracPart;  // fraction digits
    int32_t exponent;     // power of the base
};

// A buffer the caller provides.
struct DfioBuffer {
    int32_t capacity; // bytes; 0 or less means absent
    char *text;
};

// What the printer prints: digit texts plus sign, base and exponent.
struct DfioDigitText {
    int8_t sign;        // DfioSignCode
    uint8_t base;       // 0 NaN, 1 zero, else 2, 8, 10, 16 (255: the default record)
    DfioBuffer intDigits;
    DfioBuffer fracDigits;
    int32_t exponent;
};

// Flag word of dfio_format.
enum DfioFormatFlag : uint32_t {
    DFIO_NO_PLUS = 0x001,          // no "+" before a positive number
    DFIO_NO_PREFIX = 0x002,        // no base prefix
    DFIO_NO_COMPLEMENT_MARK = 0x004, // complement form printed without its marker
    DFIO_NO_LEADING_ZERO = 0x008,  // no "0" when the integer digits are empty
    DFIO_TRIM_ZEROS = 0x010,       // trailing zeros of the fraction dropped
    DFIO_NO_LONE_POINT = 0x020,    // no point when no fraction digits follow
    DFIO_NO_EXP_PLUS = 0x040,      // no "+" before a positive exponent
    DFIO_NO_EXP_PREFIX = 0x080,    // no prefix before the exponent digits
    DFIO_NO_ZERO_EXP = 0x100,      // no exponent part when the exponent is 0
    DFIO_FORCE_PREFIX = 0x200,     // base prefix always
    DFIO_FORCE_EXP_PREFIX = 0x400, // exponent digits' prefix always
};

// ---- token table ----------------------------------------------------------

// Copies the four base rows into their slots and makes the base-10 slot the
// default record. Idempotent.
void dfio_init_tables();
// The record of base 1, 2, 8, 10 or 16 (null while that slot is empty); 255
// gives the default record (null before dfio_init_tables); others null.
const DfioTokens *dfio_base_record(int base);
// Digit value of a character: 0..15 for "0".."9", "A".."F", "a".."f",
// DFIO_NOT_A_DIGIT otherwise.
int dfio_digit_value(char c);
// When the text at *cursor starts with a slot's non-empty prefix (case-
// sensitive, slots in table order), moves the cursor past it and returns that
// slot's base; otherwise returns defaultBase and leaves the cursor alone.
int dfio_match_prefix(const char **cursor, int defaultBase);

// ---- scanning -------------------------------------------------------------

// Scans one number at *cursor into result; returns 0 or a code
// NumberErrorInvalidSign to NumberErrorExponentOverflow. The cursor moves to
// the first character not consumed (the closer of a parenthesised exponent is
// checked but not consumed).
int dfio_scan(DfioScan *result, const char **cursor);
// Builds the input descriptor of a scan result; returns 0 or a code
// NumberErrorBadBase to NumberErrorExponentOverflow. On failure the
// descriptor's base is 0.
int dfio_prepare_input(DfioDescriptor *descriptor, const DfioScan *scan);
// The digit-source part of dfio_prepare_input; returns 0 or
// NumberErrorNoDigits.
int dfio_input_sources(DfioDescriptor *descriptor, const DfioScan *scan);
// Sets up a source over the run of base-b digits starting at text (null: no
// digits). budget = significant digits kept; later digits count as zeros.
void dfio_text_source(DfioSource *source, const char *text, int32_t budget, int base,
                      bool complement);
// Digit functions of text sources: the plain digit, and the digit of the
// negative value written as a base complement.
int dfio_text_digit(int32_t pos, const DfioSource *source);
int dfio_complement_digit(int32_t pos, const DfioSource *source);
// end - tail - lead.
int32_t dfio_source_length(const DfioSource *source);
// Sign and base 0; both sources base 1 without digits, text digit function;
// exponent 0.
void dfio_init_descriptor(DfioDescriptor *descriptor);

// ---- rendering and printing -----------------------------------------------

// Renders an output descriptor into the digit text record, with count digits
// of fraction; returns 0 or NumberErrorBufferOverflow (a buffer too small).
int dfio_render(DfioDigitText *text, const DfioDescriptor *descriptor, int32_t count);
// The integer-digit part of dfio_render; complement writes the base complement
// of the magnitude. Returns 0 or NumberErrorBufferOverflow.
int dfio_render_integer(DfioDigitText *text, const DfioDescriptor *descriptor, bool complement);
// Writes count digit characters of source (digits 0..count-1) and a NUL;
// NumberErrorBufferOverflow when count is not below the capacity.
int dfio_copy_digits(DfioBuffer *buffer, int32_t count, const DfioSource *source);
// The printer: builds the final text and returns the length it needs
// including the terminating NUL; writes nothing when that exceeds size (so
// size 0 asks for the length). exponentBase below 2 means the record's; so
// does one above 16, which has no digit characters.
int32_t dfio_format(char *text, int32_t size, const DfioDigitText *digits, int exponentBase,
                    uint32_t flags);
