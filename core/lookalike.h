// Look-alike characters in unit names and operators.
//
// Users type unit names with characters that look like the ones the unit
// catalogue registers: the ohm sign for the Greek capital omega, the Greek
// small mu for the micro sign, the masculine ordinal indicator and the ring
// above for the degree sign. The evaluator's scanner, the editor and the
// catalogue's lenient lookups replace them before they compare names.
//
// Text pasted from documents and web pages writes operators with characters
// that look like them: dot operators, bullets and crosses for the
// multiplication sign, hyphens and dashes for the minus sign, the division
// slash and the full-width plus. One table says which operator each stands
// for. The evaluator reads every one of them as that operator (so "5 – 6" is a
// difference, never a number with a dropped character); the editor's
// character classes take the rows marked for the editor, so that what is
// typed and what is pasted agree. Characters that already have a meaning of
// their own (the middle dot, "÷", "⧸", the primes, the grouping marks) are
// not in the table.
//
// Pure text functions over constant tables: no state, no failure; every
// replacement keeps the text's length, so positions in it stay valid.
#pragma once

#include <QChar>
#include <QString>

// Every Ω (U+2126) becomes Ω (U+03A9), every μ (U+03BC) µ (U+00B5), and every
// º (U+00BA) and ˚ (U+02DA) ° (U+00B0); nothing else changes.
QString replaceLookalikeUnitCharacters(QString text);

// The operator a look-alike character stands for: "×" (U+00D7), "−" (U+2212),
// "/" or "+"; the null character for any other character. With
// editorSignsOnly, only the look-alikes that the editor's sign classes take.
QChar lookalikeOperator(QChar ch, bool editorSignsOnly = false);

// Every operator look-alike replaced by the operator it stands for.
QString replaceLookalikeOperatorCharacters(QString text);

// ---- sign classes of typed and pasted text ------------------------------------

// The sign classes read the editor's rows of the operator look-alike table,
// which the evaluator reads too.
// U+FF0B.
bool isFullwidthPlusSign(QChar ch);
// "/" and U+00F7.
bool isDivisionSign(QChar ch);
// "-", U+2010, U+2011, U+2013, U+2014, U+2015, U+2043, U+2212, U+FE63, U+FF0D.
bool isMinusSign(QChar ch);
// "*", the multiplication look-alikes U+2217, U+2219, U+2715, U+2716, U+2A09,
// U+2A2F; the middle dot unless excluded; never U+00D7.
bool isMultiplicationSign(QChar ch, bool excludeMiddleDot = false);
