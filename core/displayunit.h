// Display-unit choice: in which unit a quantity with a dimension is shown.
//
// A Quantity keeps its value in SI base units; its display unit (a unit value
// in base units and a name) only decides how it is printed. findDisplayUnit
// chooses that unit in four steps, the first that applies winning:
//   1. a speed equal to one named speed unit (or one that already carries a
//      compound name with a slash);
//   2. a non-SI unit or an SI-prefixed symbol that brings the number into
//      [1, 1000) when the plain SI unit does not (smallest number wins);
//   3. the preferred unit of the dimension (19 single units and 22 composite
//      names, built once);
//   4. a name composed from the dimension (composedunitname.h).
//
// Invariants: the preferred-unit table is built on the first choice and never
// changes afterwards; its names are stored once and written in the unit
// exponent style of the caller's engine context ('s' superscripts, 'f'
// fractions) when they are used. Step 2 walks a candidate list per dimension
// (the units and prefixed symbols of that dimension in table order, with
// their values and decimal exponents), built on the first choice for the
// dimension; it divides only by the candidates whose exponent lies near the
// number's, the others cannot read in [1, 1000). The choice never changes a
// quantity's value, format or rows, and its dimension only by removing zero
// exponents.
//
// Error discipline: nothing reports an error. A unit with a zero or complex
// value gets no magnitude class and is never chosen by magnitude.
//
// Threads: any number at once. The table is built once under a one-time
// initialisation and only read afterwards (a table a test changes by
// addPreferredUnit is changed on one thread); each thread builds candidate
// lists of its own.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "complexnumber.h"
#include "quantity.h"
#include "realnumber.h"
#include "units.h" // qHash of a dimension map

// How well a value reads in a candidate unit: sizeClass 0 when the magnitude
// |value / unit| lies in [1, 1000), 1 at 1000 and above, 2 below 1, and 3 when
// the unit value is not real or is zero (magnitude 0 then).
struct MagnitudeClass
{
    int sizeClass = 3;
    RealNumber magnitude = RealNumber(0);
};

namespace Units {

// A unit name with the unit's value in SI base units: an entry of the
// preferred-unit table or one of the factor units of composed names.
struct PreferredUnit
{
    QString name;
    Quantity value;
};

using PreferredUnitTable = QHash<Quantity::Dimension, PreferredUnit>;

// The process-wide preferred-unit table, keyed by cleaned dimension maps;
// null until it is first built.
PreferredUnitTable *&preferredUnits();
// A new table of the single-kind entries: the first SI base or SI derived
// unit (ascending id) with exactly one kind, not an excluded kind, for each
// non-empty dimension.
PreferredUnitTable singleKindPreferredUnits();
// Builds the table (single-kind entries, then the 22 composite names) and
// makes preferredUnits() point to it, releasing a previous one.
void buildPreferredUnits();

// The magnitude class of value in units of unitValue (tolerant comparisons).
MagnitudeClass magnitudeClass(const RealNumber &value, const ComplexNumber &unitValue);

// Chooses and sets q's display unit (steps above), named under the engine
// context (its unit exponent style, and its angle unit for angle terms);
// cleans q's dimension.
void findDisplayUnit(Quantity &q, const EngineContext &engine);
// q's value equals exactly one of mile per hour, kilometre per hour, knot
// (first match in that order): writes its identifier and value to the
// non-null outputs and answers true.
bool matchSpeedUnit(const Quantity &q, QString *name, ComplexNumber *value);
// The scaled-unit choice of findDisplayUnit: sets q's display unit to the
// scaled unit that shows the smallest number in [1, 1000), unless the plain SI
// unit of dimension already does; true when it has set one.
bool chooseScaledDisplayUnit(Quantity &q, const Quantity::Dimension &dimension);

} // namespace Units
