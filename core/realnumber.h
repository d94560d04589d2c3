// RealNumber: the arbitrary-precision real number that every layer above the
// decimal float library passes around.
//
// A RealNumber holds one record in place: a DecimalFloat and the NumberError
// code of the computation that produced it. A copy shares the digits with its
// source (the float library's reference-counted mantissa; an in-place change
// of either gives it digits of its own), so copying costs no digit work; a
// move hands the digits over and leaves the source NaN with no code. A value
// whose code is not 0 is always NaN.
//
// Precision discipline of the whole real layer:
// - every library operation works at RealNumber::WorkingDigits (83)
//   significant digits,
// - every result is rounded to RealNumber::ResultDigits (81) digits, half to
//   even,
// - comparisons call values equal when they differ only beyond
//   RealNumber::CompareDigits (82) digits,
// - a value whose decimal exponent lies below RealNumber::NearZeroExponent
//   (-79) counts as near zero.
// Errors travel in the value; nothing throws. Threads: any number at once,
// each computing with values of its own or only reading shared ones; the
// library's pending error and limits belong to the calling thread.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>

#include "dfloat.h"
#include "numbererror.h"

class RealNumber
{
public:
    // How a real number is written as text (see RealMath::format). Every field
    // has an "unset" value so that partial formats can be layered over
    // defaults with operator+.
    class Format
    {
    public:
        // Values of `base`.
        enum Base : int32_t { BaseUnset = 0, BaseBinary = 1, BaseDecimal = 2, BaseOctal = 3,
                              BaseHexadecimal = 4 };
        // Values of `mode`.
        enum Mode : int32_t { ModeUnset = 0, ModeGeneral = 1, ModeFixed = 2, ModeScientific = 3,
                              ModeEngineering = 4, ModeSexagesimal = 5 };
        // Unset markers of the integer fields that are not 0 when unset.
        static constexpr int32_t PrecisionUnset = -1000;
        // The precision by which the result formatter marks a rational display;
        // formatting treats it (like every negative precision) as automatic.
        static constexpr int32_t PrecisionRational = -999;
        static constexpr int32_t ForcedExponentUnset = INT32_MIN;
        // paddedBits value that pads to whole bytes.
        static constexpr int32_t PadToBytes = -1;

        Format();
        Format(const Format &other) = default;
        Format &operator=(const Format &other) = default;

        // Merge: each field of the result is this format's field unless that
        // is unset, in which case it is other's; trim is OR-ed. The left
        // operand wins, the right one supplies defaults.
        Format operator+(const Format &other) const;

        // Named formats: all fields unset except one.
        static Format Binary();
        static Format Decimal();
        static Format Octal();
        static Format Hexadecimal();
        static Format General();
        static Format Fixed();
        static Format Scientific();
        static Format Engineering();
        static Format Sexagesimal();
        static Format Precision(int32_t p);
        static Format PaddedBits(int32_t n);
        static Format PaddedToBytes();
        static Format ForcedExponent(int32_t e);
        static Format Option();

        int32_t base;
        int32_t option;
        int32_t mode;
        int32_t precision;
        bool trim;
        int32_t paddedBits;
        int32_t forcedExponent;
    };

    // Precision constants of the real layer.
    static constexpr int32_t WorkingDigits = 83;
    static constexpr int32_t ResultDigits = 81;
    static constexpr int32_t CompareDigits = 82;
    static constexpr int32_t NearZeroExponent = -79;

    // NaN with NoNumberError.
    RealNumber()
    {
        ensureTables();
        dfloat_init(&d.number);
        d.error = NoNumberError;
    }
    // The exact integer.
    RealNumber(int32_t n);
    // Number text (any base the scanner knows). A text with characters left
    // after the number is NaN with NoNumberError; a text the scanner or the
    // converter rejects is NaN with their code.
    RealNumber(const char *text);
    RealNumber(const RealNumber &other);
    // Takes other's digits; other is left NaN with NoNumberError.
    RealNumber(RealNumber &&other) noexcept
        : d(other.d)
    {
        // The token tables exist already: other was made by a constructor.
        dfloat_init(&other.d.number);
        other.d.error = NoNumberError;
    }
    ~RealNumber() { dfloat_free(&d.number); }
    RealNumber &operator=(const RealNumber &other);
    // Inline: every operator's result is moved into its variable.
    RealNumber &operator=(RealNumber &&other) noexcept
    {
        if (this != &other) {
            dfloat_free(&d.number);
            d = other.d;
            dfloat_init(&other.d.number);
            other.d.error = NoNumberError;
        }
        return *this;
    }

    // A NaN carrying the given code.
    static RealNumber nan(NumberError code);
    // Reads one number at the start of text; trailing characters are allowed.
    // When end is not null it receives the position where the scanner stopped.
    static RealNumber parse(const char *text, const char **end = nullptr);

    NumberError error() const { return d.error; }
    bool isNan() const { return dfloat_is_nan(&d.number); }
    bool isZero() const { return dfloat_is_zero(&d.number); }
    // Exactly zero, or a magnitude below 10^-79; NaN answers false.
    bool isNearZero() const;
    // Not NaN and without fraction digits (zero counts).
    bool isInteger() const;
    bool isPositive() const;
    bool isNegative() const;
    // Integer part truncated toward zero; 0 when it does not fit 32 bits, for
    // magnitudes below 1 and for NaN.
    int32_t toInt() const;

    // Access to the underlying library value for the function library layers
    // (RealMath and its siblings), which run float-library operations on it
    // directly. Callers keep the invariant "code != 0 means NaN" by going
    // through setError / RealMath::roundResult.
    const DecimalFloat *number() const { return &d.number; }
    DecimalFloat *number() { return &d.number; }
    // Stores a code; a non-zero code makes the value NaN.
    void setError(NumberError code)
    {
        d.error = code;
        if (code != NoNumberError)
            dfloat_free(&d.number);
    }

    RealNumber operator-() const;
    RealNumber operator~() const;

    RealNumber &operator+=(const RealNumber &y);
    RealNumber &operator-=(const RealNumber &y);
    RealNumber &operator*=(const RealNumber &y);
    RealNumber &operator/=(const RealNumber &y);
    RealNumber &operator&=(const RealNumber &y);
    RealNumber &operator|=(const RealNumber &y);
    // Exclusive or exists only in this compound form.
    RealNumber &operator^=(const RealNumber &y);

    friend RealNumber operator+(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator-(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator*(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator/(const RealNumber &x, const RealNumber &y);
    // Remainder of the quotient truncated toward zero; takes x's sign.
    friend RealNumber operator%(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator&(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator|(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator<<(const RealNumber &x, const RealNumber &y);
    friend RealNumber operator>>(const RealNumber &x, const RealNumber &y);

    // Tolerant comparisons at 82 digits. A NaN operand makes < and <= true and
    // ==, > and >= false. There is deliberately no !=.
    friend bool operator==(const RealNumber &x, const RealNumber &y);
    friend bool operator<(const RealNumber &x, const RealNumber &y);
    friend bool operator<=(const RealNumber &x, const RealNumber &y);
    friend bool operator>(const RealNumber &x, const RealNumber &y);
    friend bool operator>=(const RealNumber &x, const RealNumber &y);

    // Makes sure the scanner's token tables exist; every constructor calls it.
    static void ensureTables()
    {
        if (!tablesReady.load(std::memory_order_acquire))
            prepareTables();
    }

private:
    // Set by prepareTables, the first time a value is made (on any thread).
    inline static std::atomic<bool> tablesReady = false;
    static void prepareTables();

    struct Record
    {
        DecimalFloat number;
        NumberError error;
    };
    // Held inside the handle: making, moving and dropping a value never
    // goes to the heap for the record, only the digits do (and those come
    // from the kernel's recycled buffers).
    Record d;
};
