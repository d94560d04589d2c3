// The characters the editor writes and recognises by code point: the
// operator glyphs it types in place of ASCII keys and the superscript
// signs and digits of exponents. One table for the editor's text tests and
// its typing rules.
#pragma once

#include <QString>

namespace EditorGlyphs {
inline constexpr char16_t superscriptPlus = u'\u207A';
inline constexpr char16_t superscriptMinus = u'\u207B';
inline constexpr char16_t middleDot = u'\u00B7';
inline constexpr char16_t timesSign = u'\u00D7';
inline constexpr char16_t minusSign = u'\u2212';
inline constexpr char16_t rightArrow = u'\u2192';
inline constexpr char16_t fullwidthPlus = u'\uFF0B';
} // namespace EditorGlyphs
