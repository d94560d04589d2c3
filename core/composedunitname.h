// Composed unit names: the display unit of a quantity built from its dimension
// when no named, scaled or preferred unit applies.
//
// A composed name is a list of terms (a unit name and a rational exponent):
// an optional angle term kept from the quantity's current unit name, SI units
// with special names factored out of the dimension (20 factor units in a
// fixed order), SI base units for what remains, and, for dimensions with
// current and mass, an alternative in coulomb and joule when that is simpler.
// The terms are written in the engine context's unit exponent style: 's'
// puts every exponent in superscript after its name and joins the terms with
// "·"; 'f' writes the terms with negative exponents as a denominator after "/".
//
// Also here: the test for unit names whose dimension is shared with a unit of
// another kind (hertz/becquerel, gray/sievert), and the small text functions
// for superscript exponents.
//
// Invariants: the factor-unit list and the two fixed dimensions of the
// kind-ambiguity test are built once and never change. The name and the unit
// value of a composed unit always agree: every angle term is named after the
// angle unit whose size enters the value.
//
// Error discipline: nothing reports an error; the functions are pure apart
// from their one-time tables, which any thread may read.
#pragma once

#include <QList>
#include <QString>

#include "complexnumber.h"
#include "displayunit.h"
#include "quantity.h"
#include "rational.h"
#include "units.h"

namespace Units {

// The 20 factor units, in the order in which factoring tries them: tesla,
// weber, henry, farad, ohm, siemens, volt, coulomb, joule, newton, pascal,
// watt, hertz, becquerel, gray, sievert, katal, lumen, lux, steradian.
const QList<PreferredUnit> &factorUnits();

// The composed name and unit value of the cleaned dimension, with an angle
// term from angle when angleCase holds: its size in the engine context's
// angle unit, the name in its unit exponent style.
void composeUnitName(const Quantity::Dimension &dimension, const AngleContent &angle,
                     bool angleCase, const EngineContext &engine, QString *name,
                     ComplexNumber *value);

// The name of the angle term of an angle kind: "radian", "deg", "gon", "tr",
// "arcmin", "arcsec", "mas", "uas"; "deg" for an unknown kind.
QString angleTermName(int kind);

// Lower-cased name is hertz or becquerel and dimension is time^-1, or gray or
// sievert and dimension is length^2 time^-2 (prefixed or symbol forms never).
bool isKindAmbiguousUnit(const QString &name, const Quantity::Dimension &dimension);

// The exponent written after a unit name: "" for 1, superscript digits and
// sign for other integers ("²", "⁻¹"), "^(p/q)" for a fraction.
QString superscriptExponent(const Rational &exponent);
// n in superscript digits with "⁻" when negative; 1 gives "¹", 0 "⁰".
QString superscriptInteger(int n);
// The integer exponent at the end of a unit term: a trailing run of
// superscript digits with an optional sign, or else "^" and a decimal
// integer. *start receives where it begins (the length when there is none),
// *found whether one was read; 0 when none was.
int trailingUnitExponent(const QString &term, int *start, bool *found);
// The signed integer written in superscript characters from index from to the
// end of term ("⁻¹²" gives -12); false when a character there is not a
// superscript digit, no digit follows the sign, or the value leaves int.
bool readSuperscriptInteger(const QString &term, int from, int *value);
// "a/b c²" as "a b⁻¹ c⁻²": every term after a slash gets its exponent negated
// in superscript (⁻¹ when it has none). A name without "/" is unchanged.
QString slashToNegativeExponents(const QString &name);

void appendUnitTerm(QList<UnitTerm> &terms, const QString &name, const Rational &exponent);
// Appends the term of a base dimension: its SI base unit, else the base
// dimension's name ("information"), else "dimension".
void appendBaseUnitTerm(QList<UnitTerm> &terms, int baseDimension, const Rational &exponent);

} // namespace Units
