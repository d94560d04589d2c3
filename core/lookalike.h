// Look-alike characters in unit names.
//
// Users type unit names with characters that look like the ones the unit
// catalogue registers: the ohm sign for the Greek capital omega, the Greek
// small mu for the micro sign, the masculine ordinal indicator and the ring
// above for the degree sign. The evaluator's scanner, the editor and the
// catalogue's lenient lookups replace them before they compare names.
// A pure text function: no state, no failure.
#pragma once

#include <QString>

// Every Ω (U+2126) becomes Ω (U+03A9), every μ (U+03BC) µ (U+00B5), and every
// º (U+00BA) and ˚ (U+02DA) ° (U+00B0); nothing else changes.
QString replaceLookalikeUnitCharacters(QString text);
