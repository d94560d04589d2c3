// The engine context: the preferences that the number, unit and formatting
// layers work under, as one small value that every caller hands down.
//
// Six letters take part: the imaginary unit written after imaginary parts,
// the angle unit of polar complex texts and of angle terms in unit names,
// whether complex numbers are on, the rounding of shown digits (which is the
// number engine's output rounding), how negative unit exponents are written,
// and the radix character of the moment with its "both" value. Nothing below
// the settings keeps any of them: a function that depends on one takes the
// context, so that two computations under different preferences can run side
// by side and a reader sees in a signature what a function depends on. The
// one place that makes a context from the settings is the evaluation context
// (eval/evalcontext.h); the setters below are the rules that place applies.
//
// Invariants: the members hold only the values the setters store, when set
// through them; a default context is the engine's own start: imaginary unit
// 'j', radians, complex numbers on, half away from zero, superscript
// exponents and the automatic radix character.
//
// Error discipline: nothing fails. The imaginary unit, angle unit and radix
// setters store a fallback for a letter they do not know; the rounding and
// exponent style setters keep the letter they had.
#pragma once

#include <cstdint>

struct EngineContext
{
    // 'i' or 'j'.
    char imaginaryUnit = 'j';
    // 'd' degrees, 'g' gradians, 'r' radians, 't' turns, 'v' revolutions.
    char angleUnit = 'r';
    bool complexNumbers = true;
    // Rounding of shown digits: 'a' half away from zero, 'e' half even, 'z'
    // toward zero, 'p' toward positive infinity, 'm' toward negative infinity.
    char rounding = 'a';
    // Negative unit exponents: 's' as superscripts, 'f' as a fraction.
    char unitExponentStyle = 's';
    // The radix character of the moment as the settings store it: 0
    // automatic (the system locale's decimal point), '.', ',', or '*' for
    // both full stop and comma.
    char radixCharacter = 0;

    // Stores 'j' for 'j' or 'J', 'i' for any other character.
    void setImaginaryUnit(char16_t c);
    // Stores c when it is one of 'd', 'g', 'r', 't', 'v'; otherwise 'r'.
    void setAngleUnit(char c);
    // Stores one of the five rounding letters and answers true; anything else
    // leaves the rounding as it is and answers false.
    bool setRounding(char letter);
    // Stores 's' or 'f' and answers true; any other letter leaves the style
    // as it is and answers false.
    bool setUnitExponentStyle(char letter);
    // Stores ',', '.' or '*'; any other value, 0 included, stores 0.
    void setRadixCharacter(char radix);

    // The radix character means both full stop and comma.
    bool radixCharacterIsBoth() const { return radixCharacter == '*'; }
    // Negative unit exponents are written as superscripts.
    bool superscriptExponents() const { return unitExponentStyle == 's'; }
    // The number engine's output rounding mode (DfconvRoundingMode) of the
    // rounding letter.
    int32_t outputRoundingMode() const;

    bool operator==(const EngineContext &o) const = default;
};

// The engine's output rounding mode for a rounding letter: 'e' 0, 'a' 1,
// 'z' 2, 'p' 3, 'm' 4; -1 for any other character.
int engineRoundingModeForLetter(char letter);
