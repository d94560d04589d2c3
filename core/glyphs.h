// Glyphs: the program's special characters by name, and the superscript
// tests built on them.
//
// Every character outside ASCII that the program writes or recognises by
// its code point has one name here: operator signs (minus, multiplication,
// division, dot), the superscript digits and signs of exponents, root and
// summation signs, angle marks (degree, prime, double prime) with their
// look-alikes, unit letters (micro, ohm), the constants' letters and the
// spaces that keep a number with its unit. Tables that map characters to
// other characters (operator look-alikes, script characters) refer to these
// names rather than to raw code points.
//
// Invariants: each name is the single UTF-16 code unit it says; the ten
// superscript digits are listed in value order. The superscript tests are
// total functions of a character and have no failure mode.
#pragma once

#include <QChar>
#include <QString>

namespace Glyph {
// Operator signs.
inline constexpr char16_t minusSign = u'\u2212';          // −
inline constexpr char16_t multiplicationSign = u'\u00D7'; // ×
inline constexpr char16_t divisionSign = u'\u00F7';       // ÷
inline constexpr char16_t middleDot = u'\u00B7';          // ·
inline constexpr char16_t dotOperator = u'\u22C5';        // ⋅
inline constexpr char16_t divisionSlash = u'\u2215';      // ∕
inline constexpr char16_t bigSolidus = u'\u29F8';         // ⧸
inline constexpr char16_t fullwidthPlus = u'\uFF0B';      // ＋
inline constexpr char16_t rightArrow = u'\u2192';         // →
inline constexpr char16_t angleSign = u'\u2220';          // ∠

// Roots and sums.
inline constexpr char16_t squareRoot = u'\u221A';   // √
inline constexpr char16_t cubeRoot = u'\u221B';     // ∛
inline constexpr char16_t narysummation = u'\u2211'; // ∑

// Superscript signs and digits of exponents.
inline constexpr char16_t superscriptPlus = u'\u207A';  // ⁺
inline constexpr char16_t superscriptMinus = u'\u207B'; // ⁻
inline constexpr char16_t superscriptZero = u'\u2070';  // ⁰
inline constexpr char16_t superscriptOne = u'\u00B9';   // ¹
inline constexpr char16_t superscriptTwo = u'\u00B2';   // ²
inline constexpr char16_t superscriptThree = u'\u00B3'; // ³
inline constexpr char16_t superscriptFour = u'\u2074';  // ⁴
inline constexpr char16_t superscriptFive = u'\u2075';  // ⁵
inline constexpr char16_t superscriptSix = u'\u2076';   // ⁶
inline constexpr char16_t superscriptSeven = u'\u2077'; // ⁷
inline constexpr char16_t superscriptEight = u'\u2078'; // ⁸
inline constexpr char16_t superscriptNine = u'\u2079';  // ⁹
inline constexpr char16_t superscriptN = u'\u207F';     // ⁿ
inline constexpr char16_t subscriptMinus = u'\u208B';   // ₋

// Spaces.
inline constexpr char16_t noBreakSpace = u'\u00A0';

// Angle marks and their look-alikes.
inline constexpr char16_t degreeSign = u'\u00B0';         // °
inline constexpr char16_t masculineOrdinal = u'\u00BA';   // º
inline constexpr char16_t feminineOrdinal = u'\u00AA';    // ª
inline constexpr char16_t ringAbove = u'\u02DA';          // ˚
inline constexpr char16_t ringOperator = u'\u2218';       // ∘
inline constexpr char16_t prime = u'\u2032';              // ′
inline constexpr char16_t doublePrime = u'\u2033';        // ″

// Unit letters and their look-alikes.
inline constexpr char16_t microSign = u'\u00B5';          // µ
inline constexpr char16_t greekSmallMu = u'\u03BC';       // μ
inline constexpr char16_t greekCapitalOmega = u'\u03A9';  // Ω
inline constexpr char16_t ohmSign = u'\u2126';            // Ω

// Letters of constants.
inline constexpr char16_t greekSmallPi = u'\u03C0';       // π
inline constexpr char16_t scriptSmallE = u'\u212F';       // ℯ

// Key labels.
inline constexpr char16_t eraseToTheLeft = u'\u232B';     // ⌫
inline constexpr char16_t eraseToTheRight = u'\u2327';    // ⌧
} // namespace Glyph

// The ten superscript digits ⁰ … ⁹ in value order.
const QString &superscriptDigitString();

// The superscript digit of d (0 to 9).
QChar superscriptDigit(int d);

// The value 0 to 9 of a superscript digit, -1 for any other character.
int superscriptDigitValue(QChar ch);

// One of the ten superscript digits ⁰ … ⁹.
bool isSuperscriptDigit(QChar ch);

// The sign of a superscript exponent: ⁺ or ⁻.
bool isSuperscriptPlusOrMinus(QChar ch);

// A character of a superscript exponent: a superscript digit or sign.
bool isSuperscriptCharacter(QChar ch);

// ¹, ² or ³, or any code point from U+2070 to U+207B: the superscript digits
// and signs together with the unassigned and letter points among them. Unit
// names cut the exponent run of a term with this wider test, so that a term
// ending in such a point is refused as an exponent rather than read as part
// of the name.
bool isSuperscriptRangeCharacter(QChar ch);
