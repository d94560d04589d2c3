// ComplexNumber: the numeric value inside every quantity.
//
// A pair of RealNumber values (real part re, imaginary part im) with complex
// arithmetic, comparisons that only order real values, bitwise operations
// restricted to real integers, and a format record that adds the complex
// layout to RealNumber::Format. The function library is ComplexMath
// (complexmath.h), which also holds the text forms and the parser.
//
// The texts take the letters they are written with (the imaginary unit, the
// angle unit of the polar forms, the rounding of shown digits) from the
// engine context their caller passes (enginecontext.h); a value keeps none.
//
// "Effectively real" below means: neither part NaN and an imaginary part
// below 10^-79 in magnitude.
#pragma once

#include <cstdint>

#include <QChar>
#include <QStringView>

#include "enginecontext.h"
#include "realnumber.h"

class QJsonObject;

class ComplexNumber
{
public:
    // A RealNumber::Format followed by the complex layout.
    class Format : public RealNumber::Format
    {
    public:
        enum Form : int32_t { FormUnset = 0, FormCartesian = 1, FormExponential = 2,
                              FormTrigonometric = 3, FormCis = 4, FormPhasor = 5 };

        Format();
        Format(const Format &other) = default;
        Format &operator=(const Format &other) = default;
        // The real fields of f, form unset.
        Format(const RealNumber::Format &f);

        // Merge: the real fields as RealNumber::Format::operator+, then form
        // is this format's unless it is unset.
        Format operator+(const Format &other) const;

        static Format Cartesian();
        static Format Exponential();
        static Format Trigonometric();
        static Format Cis();
        static Format Phasor();

        int32_t form;
    };

    // 0 + 0i (unlike RealNumber, the default is not NaN).
    ComplexNumber();
    ComplexNumber(const RealNumber &real, const RealNumber &imaginary);
    // Takes both parts' digits; the sources are left NaN.
    ComplexNumber(RealNumber &&real, RealNumber &&imaginary) noexcept;
    ComplexNumber(const RealNumber &real);
    ComplexNumber(int32_t n);
    // Both parts start NaN; parseComplex reads the text into the value.
    explicit ComplexNumber(const char *text);
    // The value of a number literal as the scanner writes it (Latin-1): the
    // value ComplexNumber(const char *) gives for the same text, read from
    // the characters without a heap copy for literals of up to 127
    // characters.
    static ComplexNumber fromLiteral(QStringView text);
    // The value ComplexNumber::fromJson reads.
    explicit ComplexNumber(const QJsonObject &json);

    // Both parts NaN with the given code.
    static ComplexNumber nan(NumberError code = NoNumberError);

    bool isNan() const;        // either part NaN
    bool isZero() const;       // both parts exactly zero
    bool isReal() const;       // imaginary part exactly zero
    bool isNearReal() const;   // imaginary part zero or below 10^-79
    // Imaginary part zero, or below 10^-79 in magnitude and 79 orders of ten
    // below the real part too, so that beside the real part's digits it is
    // noise: what the text forms write as a real number. A tiny imaginary
    // part beside a zero or a tiny real part (1e-111i, 1e-200 + 2e-211i) is
    // no noise and is written.
    bool isRealAsShown() const;
    bool isInteger() const;    // real part an integer, imaginary part exactly zero
    bool isPositive() const;   // real part positive, imaginary part exactly zero
    bool isNegative() const;
    // Neither part NaN and the imaginary part near zero.
    bool isEffectivelyReal() const;
    // The real part's code only.
    NumberError error() const;
    // The real part's toInt when the imaginary part is near zero, else 0.
    int32_t toInt() const;

    // The JSON form {"value": text}: the cartesian text in scientific
    // notation with every digit the reader keeps, the imaginary part followed
    // by the engine context's imaginary unit. Other members are left alone.
    void toJson(QJsonObject &json, const EngineContext &engine) const;
    // Reads "value" (fixed or scientific text, "," accepted as the radix
    // point); 0 when the member is missing.
    static ComplexNumber fromJson(const QJsonObject &json);

    ComplexNumber operator-() const;
    // Bitwise not of an effectively real value (NumberErrorOutOfLogicRange
    // otherwise).
    ComplexNumber operator~() const;

    ComplexNumber &operator+=(const ComplexNumber &w);
    ComplexNumber &operator-=(const ComplexNumber &w);
    ComplexNumber &operator*=(const ComplexNumber &w);
    ComplexNumber &operator/=(const ComplexNumber &w);
    // Bitwise operations on the real parts; both imaginary parts must be
    // exactly zero, else this value becomes NaN with
    // NumberErrorOutOfLogicRange.
    ComplexNumber &operator&=(const ComplexNumber &w);
    ComplexNumber &operator|=(const ComplexNumber &w);
    ComplexNumber &operator^=(const ComplexNumber &w);

    friend ComplexNumber operator+(const ComplexNumber &z, const ComplexNumber &w);
    friend ComplexNumber operator-(const ComplexNumber &z, const ComplexNumber &w);
    friend ComplexNumber operator*(const ComplexNumber &z, const ComplexNumber &w);
    // Quotient: NaN with NumberErrorZeroDivide for a zero divisor; a divisor
    // with an imaginary part of exactly zero divides part by part; any other
    // divisor is scaled by a power of ten first, so a quotient inside the
    // number range never fails for a huge or tiny divisor.
    friend ComplexNumber operator/(const ComplexNumber &z, const ComplexNumber &w);
    friend ComplexNumber operator*(const ComplexNumber &z, const RealNumber &r);
    // Part by part; NaN with NumberErrorZeroDivide when r is zero.
    friend ComplexNumber operator/(const ComplexNumber &z, const RealNumber &r);
    // Remainder of effectively real operands (NumberErrorOutOfDomain
    // otherwise).
    friend ComplexNumber operator%(const ComplexNumber &z, const ComplexNumber &w);
    // Shifts of effectively real operands (NumberErrorOutOfLogicRange
    // otherwise).
    friend ComplexNumber operator<<(const ComplexNumber &z, const ComplexNumber &w);
    friend ComplexNumber operator>>(const ComplexNumber &z, const ComplexNumber &w);

    // Real values compare tolerantly at 82 digits. As soon as either value
    // has a non-zero imaginary part they are unordered: ==, <= and >= answer
    // true, !=, < and > false.
    friend bool operator==(const ComplexNumber &z, const ComplexNumber &w);
    friend bool operator!=(const ComplexNumber &z, const ComplexNumber &w);
    friend bool operator<(const ComplexNumber &z, const ComplexNumber &w);
    friend bool operator<=(const ComplexNumber &z, const ComplexNumber &w);
    friend bool operator>(const ComplexNumber &z, const ComplexNumber &w);
    friend bool operator>=(const ComplexNumber &z, const ComplexNumber &w);

    RealNumber re;
    RealNumber im;
};
