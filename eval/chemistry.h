// Chemical formulas and standard atomic masses, for the built-in functions
// that read a formula argument (molar mass and substance mass), and the name
// tests with which compiler and executor recognise those functions and the
// summation.
//
// A formula is a run of element groups: an element symbol (an upper-case
// letter and at most one lower-case letter) and an optional count without a
// leading zero. Subscript digits count as digits; blanks inside, parentheses,
// hydrate dots, charges and leading coefficients are not part of the grammar.
//
// Error discipline: parseChemicalFormula answers false and leaves its result
// untouched for any text outside the grammar; nothing else can fail.
// The element table is built once, on first use (thread-safe static).
#pragma once

#include <QString>

#include "enginecontext.h"

class Quantity;
class RealNumber;

// The molar mass of a formula in grams per mole, shown as "g mol⁻¹" (or
// "g/mol" in the engine context's fraction exponent style); false when text
// is no formula.
bool parseChemicalFormula(const QString &text, const EngineContext &engine, Quantity *result);

// The standard atomic mass (g/mol) of an element symbol; false for an
// unknown symbol. The table has 118 entries.
bool elementMass(const QString &symbol, RealNumber *mass);
int elementCount();

// The name finds the same built-in as "mass", "molmass" or "summation"
// (any letter case, aliases included).
bool isMassFunction(const QString &name);
bool isMolarMassFunction(const QString &name);
bool isSummationFunction(const QString &name);
