// Rational: a small exact fraction of two 32-bit integers.
//
// The quantity layer keeps the exponents of base dimensions as rationals so
// that powers and roots of dimensioned values stay exact; the real power uses
// the conversion from RealNumber to recognise fractions with odd
// denominators. Normal form: reduced, positive denominator, zero as 0/1.
//
// Every operation that would leave the 32-bit range (a product in the
// operators, a numerator of a conversion) gives an invalid value instead of
// wrapping, and an invalid operand makes the result invalid.
#pragma once

#include <cstdint>

#include <QString>

#include "realnumber.h"

class Rational
{
public:
    // 0/1, valid.
    Rational();
    // Stored and normalised; valid exactly when the denominator is not 0.
    Rational(int32_t numerator, int32_t denominator = 1);
    // Continued-fraction conversions. Magnitudes above 2147483647 or with a
    // reciprocal above it give an invalid value.
    explicit Rational(double x);
    explicit Rational(const RealNumber &x);
    // "n" or "n/d" with decimal integers; normalised. A zero denominator or
    // text that is not of that form gives an invalid value.
    explicit Rational(const QString &text);

    // Reduces by the greatest common divisor and makes the denominator
    // positive; a zero denominator makes the value invalid. Never sets valid.
    void normalize();
    // Euclid's algorithm: while b != 0, (a, b) <- (b, a mod b).
    static int32_t gcd(int32_t a, int32_t b);

    bool isZero() const;

    Rational operator+(const Rational &other) const;
    Rational operator-(const Rational &other) const;
    Rational operator*(const Rational &other) const;
    Rational &operator+=(const Rational &other);
    Rational &operator-=(const Rational &other);
    // Cross-multiplied: 1/2 == 2/4.
    bool operator==(const Rational &other) const;
    bool operator<(const Rational &other) const;
    bool operator>(const Rational &other) const;

    // numerator / denominator as a RealNumber; a zero denominator gives NaN
    // with NumberErrorZeroDivide.
    RealNumber toReal() const;
    // "n" when the denominator is 1, else "n/d".
    QString toString() const;

    // Best rational approximation of x by continued-fraction convergents with
    // a denominator of at most maxDenominator, accepted when
    // |candidate - x| <= tolerance * |x|. Returns false and leaves out alone
    // when there is none (or on bad arguments).
    static bool approximate(const RealNumber &x, int32_t maxDenominator,
                            const RealNumber &tolerance, Rational *out);

    int32_t numerator;
    int32_t denominator;
    bool valid;
};

// |x| to the nearest double within a few units in the last place, for the
// quick double-precision screens before an exact search; false for NaN and
// for decimal exponents beyond ±300 (out is then left alone).
bool magnitudeAsDouble(const RealNumber &x, double *out);

// False only when no fraction p/q with q <= maxDenominator lies within
// tolerance * a of a > 0, where a is a number read as a double within 10^-15
// relative (magnitudeAsDouble); a true answer only means an exact search has
// to decide. The quick screen of Rational::approximate.
bool mayLieNearFraction(double a, int32_t maxDenominator, double tolerance);
