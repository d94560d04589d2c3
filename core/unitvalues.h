// Unit values: the size of every built-in unit in SI base units.
//
// Each unit identifier has a value accessor named after it in the Units
// namespace (Units::mile(), Units::joule() ...). An accessor computes its
// value on its first call, from the unit's definition over other units and
// exact decimal factors (or, for the eight base units, as 1 of its base
// dimension), stores it in one process-wide value cache keyed by the
// accessor's identifier, and returns a copy of the cached entry on every call.
//
// Invariants:
// - A cache entry is added once and never replaced, removed or cleared; the
//   values depend on no setting. Definitions only call accessors of other
//   units (the definitions form no cycle), which fill the cache first.
// - An accessor never holds an iterator or reference into the cache across
//   the definition it runs: the definition inserts other entries meanwhile.
// - A value carries the display unit that the quantity arithmetic of its
//   definition leaves on it; the joule's value is shown in "joule" (unit value
//   equal to its own numeric value), and values scaled from it keep that.
//   Those names come out alike under every engine context, so the values are
//   computed under the default one (the arithmetic below).
// - The Hartree energy unit is the one table value that is not cached.
//
// Error discipline: nothing here reports an error. Ids and identifiers the
// unit table does not hold give neutral answers (the dimensionless 1, the
// complex 0, the empty string, the empty list); an arithmetic error inside a
// definition would travel, as NaN, in the cached value.
//
// Threads: each thread keeps a cache of its own, filled on its first calls,
// so that accessors may run on several threads at once.
#pragma once

#include <QList>
#include <QString>

#include "complexnumber.h"
#include "quantity.h"
#include "realnumber.h"

namespace Units {

// ---- value accessors, one per unit identifier --------------------------------------
// Each returns a copy of the cached value of one such unit in SI base units.

Quantity acre();
Quantity ampere();
Quantity angstrom();
Quantity arcminute();
Quantity arcsecond();
Quantity astronomical_unit();
Quantity atmosphere();
Quantity atomic_mass_unit();
Quantity bar();
Quantity barrel_beer_us();
Quantity barrel_oil();
Quantity becquerel();
Quantity bit();
Quantity british_thermal_unit();
Quantity byte();
Quantity calorie();
Quantity candela();
Quantity carat();
Quantity centi();
Quantity coulomb();
Quantity cubic_centimetre();
Quantity cubic_decimetre();
Quantity cubic_foot();
Quantity cubic_inch();
Quantity cubic_kilometre();
Quantity cubic_metre();
Quantity cubic_mile();
Quantity cubic_millimetre();
Quantity cubic_yard();
Quantity cup();
Quantity cup_imp();
Quantity cup_jp();
Quantity cup_us();
Quantity day();
Quantity deci();
Quantity degree();
Quantity dessert_spoon();
Quantity electronvolt();
Quantity farad();
Quantity fathom();
Quantity fluid_dram_imp();
Quantity fluid_dram_us();
Quantity fluid_ounce_imp();
Quantity fluid_ounce_us();
Quantity foot();
Quantity furlong();
Quantity gallon_imp();
Quantity gallon_us();
Quantity gill_imp();
Quantity gill_us();
Quantity gradian();
Quantity grain();
Quantity gram();
Quantity gravity();
Quantity gray();
Quantity hartley();
Quantity hectare();
Quantity henry();
Quantity hertz();
Quantity horsepower();
Quantity hour();
Quantity inch();
Quantity joule();
Quantity julian_century();
Quantity julian_year();
Quantity karat();
Quantity katal();
Quantity kelvin();
Quantity kilo();
Quantity kilogram();
Quantity kilometre_per_hour();
Quantity kilowatt_hour();
Quantity knot();
Quantity lightminute();
Quantity lightsecond();
Quantity lightyear();
Quantity litre();
Quantity long_ton();
Quantity lumen();
Quantity lux();
Quantity mega();
Quantity metre();
Quantity micro();
Quantity microarcsecond();
Quantity mile();
Quantity mile_per_hour();
Quantity milli();
Quantity milliarcsecond();
Quantity millimetre_of_mercury();
Quantity minute();
Quantity mole();
Quantity nat();
Quantity nautical_mile();
Quantity newton();
Quantity ohm();
Quantity ounce();
Quantity parsec();
Quantity pascal();
Quantity peta();
Quantity pint_imp();
Quantity pint_us();
Quantity pound();
Quantity pounds_per_sqinch();
Quantity quad();
Quantity quart_imp();
Quantity quart_us();
Quantity radian();
Quantity revolution();
Quantity revolution_per_minute();
Quantity rod();
Quantity second();
Quantity short_ton();
Quantity sidereal_year();
Quantity siemens();
Quantity sievert();
Quantity speed_of_light();
Quantity square_foot();
Quantity square_inch();
Quantity square_kilometre();
Quantity square_metre();
Quantity square_mile();
Quantity square_millimetre();
Quantity square_yard();
Quantity steradian();
Quantity stone();
Quantity tablespoon();
Quantity tablespoon_au();
Quantity tablespoon_imp();
Quantity tablespoon_us();
Quantity teaspoon();
Quantity teaspoon_imp();
Quantity teaspoon_us();
Quantity tesla();
Quantity tonne();
Quantity torr();
Quantity tropical_year();
Quantity turn();
Quantity volt();
Quantity watt();
Quantity weber();
Quantity week();
Quantity yard();

// ---- common routines ---------------------------------------------------------------

// A definition: computes one unit's value from other accessors.
using UnitDefinition = Quantity (*)();

// The value of the unit identifier under its definition: when the first unit
// record (ascending id) with that identifier names an accessor other than
// caller, that accessor's value unchanged; otherwise the definition evaluated,
// and for "joule" given the display unit joule (its own value, named "joule").
Quantity computeUnitValue(const QString &identifier, Quantity (*caller)(),
                          UnitDefinition definition);

// 1 with exponent 1 in the base dimension given by the first kind of the
// first unit record with that identifier; the dimensionless 1 when there is
// no such record or it has no kinds.
Quantity baseUnitValue(const QString &identifier);
// The identifier of the first unit of class 0 whose first kind is the
// base-dimension id ("metre" for 1 ...); empty when there is none (8).
QString baseUnitIdentifier(int baseDimension);
// The value of the unit with that id (its accessor called); the
// dimensionless 1 for an id the table does not hold.
Quantity unitValue(int id);
// The symbol to which prefixes attach (the gram's for the kilogram); empty
// when the unit takes no prefixes or the id is not in the table.
QString prefixableSymbol(int id);
// The numeric value of the unit to which prefixes attach (the gram's for the
// kilogram), whatever its prefix policy; 0 for an id not in the table.
ComplexNumber prefixableValue(int id);
// The Hartree energy unit, "4.3597447222060e-18" times the joule, shown in
// "joule"; computed anew on every call.
Quantity hartreeValue();

// Affine temperature conversions of degree Celsius and degree Fahrenheit,
// stored in their unit records (value in the scale <-> kelvin).
RealNumber celsiusToKelvin(const RealNumber &x);
RealNumber kelvinToCelsius(const RealNumber &x);
RealNumber fahrenheitToKelvin(const RealNumber &x);
RealNumber kelvinToFahrenheit(const RealNumber &x);

// The extra symbols of degree Celsius (23) and degree Fahrenheit (66), in
// table order; empty for any other id.
QList<QString> alternativeSymbols(int id);

// ---- arithmetic of unit values ---------------------------------------------------------
// Sums, differences, products and quotients of quantities under the default
// engine context, for values whose names depend on no setting: the
// catalogue's own. A source takes them with a using-directive; everywhere
// else the caller's context names a result (Quantity::plus, minus, times,
// dividedBy).
namespace ValueArithmetic {

Quantity operator+(const Quantity &a, const Quantity &b);
Quantity operator-(const Quantity &a, const Quantity &b);
Quantity operator*(const Quantity &a, const Quantity &b);
Quantity operator/(const Quantity &a, const Quantity &b);

} // namespace ValueArithmetic

} // namespace Units
