// The unit table (137 built-in units), the base dimensions, the ascending id
// list and the fixed queries by unit id.
#include "units.h"

#include <algorithm>

#include <QCoreApplication>

#include "unitvalues.h"

namespace Units {

// Keeps the built-in units in one hash from id to record, filled on first use by makeUnitTable and
// constant afterwards, next to the list of base dimensions. unitIdentifier, unitSymbol and
// prefixPolicy go through findRecord, which yields null for an unknown id, so callers get an empty
// string or 0 and no error. Records store pointers to value accessors, not values, because
// computing a value searches this same table. The ids have gaps and the hash has no order, so code
// that needs a repeatable order walks sortedUnitIds.
const std::array<BaseDimension, 8> &baseDimensions()
{
    // Position and id differ here: index 0 holds id 3, index 1 holds id 1 and index 2 holds id 2,
    // so entries must be found by id and not by index. The array size is fixed at 8, and a row too
    // few would still compile and leave a default-filled entry at the end.
    static const std::array<BaseDimension, 8> table = {{
        {3, QStringLiteral("mass")},
        {1, QStringLiteral("length")},
        {2, QStringLiteral("time")},
        {4, QStringLiteral("electric current")},
        {5, QStringLiteral("temperature")},
        {6, QStringLiteral("amount")},
        {7, QStringLiteral("luminous intensity")},
        {8, QStringLiteral("information")},
    }};
    return table;
}

// Searches the table by id, for example 5 gives "temperature". An id outside 1 to 8 gives a null
// string.
QString baseDimensionName(int id)
{
    for (const BaseDimension &d : baseDimensions())
        if (d.id == id)
            return d.name;
    return QString();
}

// The reverse of baseDimensionName. The comparison is exact and case-sensitive, so "mass" stores 3
// while "Mass" returns false, and on a failed search the target of id keeps its old value.
bool baseDimensionId(const QString &name, int *id)
{
    // A null target is refused before the search, so false does not always mean that the name is
    // unknown.
    if (!id)
        return false;
    for (const BaseDimension &d : baseDimensions()) {
        if (d.name == name) {
            *id = d.id;
            return true;
        }
    }
    return false;
}

const QList<int> &baseDimensionDisplayOrder()
{
    // The same ids in the same order as the rows of baseDimensions. Neither list is derived from
    // the other, so a new dimension has to be entered in both.
    static const QList<int> order = {3, 1, 2, 4, 5, 6, 7, 8};
    return order;
}

// Copies the ids out of the hash and sorts them on every call. sortedUnitIds keeps one result for
// repeated use.
QList<int> buildSortedUnitIds()
{
    QList<int> ids = unitTable().keys();
    // QHash returns its keys in an unspecified order that can change between runs. Without the
    // sort, searches that stop at the first match could pick a different record each time.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The list is built on the first call, which also builds the unit table if nothing has asked for
// it yet. It holds 137 ids running from 1 to 140, so an index is not an id: index 65 holds 66, but
// index 66 holds 68.
const QList<int> &sortedUnitIds()
{
    static const QList<int> ids = buildSortedUnitIds();
    return ids;
}

namespace {

// Adds one row per unit. The display name is the English source text: QT_TRANSLATE_NOOP only marks
// it for the translation tools under the context "Editor" and leaves the literal as it is, so
// whoever shows the name has to translate it.
QHash<int, UnitRecord> makeUnitTable()
{
    // Only the addresses of the accessors are taken while this table fills. Calling one here would
    // enter unitTable again before its static variable is initialised, because the accessors look
    // up their own records.
    QHash<int, UnitRecord> table;
    table.reserve(137);
    // The two conversion functions default to null, so only scales with an offset zero point,
    // Celsius and Fahrenheit, pass them. All other rows are described by their value accessor
    // alone.
    auto add = [&table](int id, const QString &identifier, const char *displayName, const QString &symbol,
                        const QStringList &alternatives, int unitClass, const QList<int> &kinds, int policy,
                        ValueAccessor value, AffineConversionFunction toBase = nullptr,
                        AffineConversionFunction fromBase = nullptr) {
        // QHash::insert replaces an existing entry without notice, so a reused id would silently
        // drop the earlier unit. The assertion catches that in debug builds.
        Q_ASSERT(!table.contains(id));
        // The members are filled by position. Identifier and symbol share a type, as do class and
        // policy, and toBase and fromBase, so swapping such a pair still compiles and shows up
        // only as wrong results.
        table.insert(id, UnitRecord{identifier, displayName, symbol, alternatives, unitClass, kinds, policy,
                                    value, toBase, fromBase});
    };
    // The seven rows with class SiBase carry exactly one kind, which is the id of their base
    // dimension. It need not equal the unit id: the second is unit 1 with dimension 2, the metre
    // is unit 2 with dimension 1. baseUnitValue and baseUnitIdentifier both rely on this.
    add(1, UnitName::second, QT_TRANSLATE_NOOP("Editor", "second"), UnitSymbol::second, {}, SiBase, {2}, 3, &Units::second);
    add(2, UnitName::metre, QT_TRANSLATE_NOOP("Editor", "metre"), UnitSymbol::metre, {}, SiBase, {1}, 15, &Units::metre);
    // The kilogram has policy 0, while the gram, id 83, has 15. The prefixable functions replace
    // id 3 with 83 for this reason.
    add(3, UnitName::kilogram, QT_TRANSLATE_NOOP("Editor", "kilogram"), UnitSymbol::kilogram, {}, SiBase, {3}, 0, &Units::kilogram);
    add(4, UnitName::ampere, QT_TRANSLATE_NOOP("Editor", "Ampere"), UnitSymbol::ampere, {}, SiBase, {4}, 3, &Units::ampere);
    add(5, UnitName::kelvin, QT_TRANSLATE_NOOP("Editor", "Kelvin"), UnitSymbol::kelvin, {}, SiBase, {5}, 3, &Units::kelvin);
    add(6, UnitName::mole, QT_TRANSLATE_NOOP("Editor", "mole"), UnitSymbol::mole, {}, SiBase, {6}, 3, &Units::mole);
    add(7, UnitName::candela, QT_TRANSLATE_NOOP("Editor", "candela"), UnitSymbol::candela, {}, SiBase, {7}, 3, &Units::candela);
    // Radian and steradian both evaluate to a plain 1, so their values cannot tell them apart.
    // Their kinds, 9 and 10, do.
    add(8, UnitName::radian, QT_TRANSLATE_NOOP("Editor", "radian"), UnitSymbol::radian, {}, SiDerived, {9}, 3, &Units::radian);
    add(9, UnitName::steradian, QT_TRANSLATE_NOOP("Editor", "steradian"), UnitSymbol::steradian, {}, SiDerived, {10}, 3, &Units::steradian);
    // The ids from here to katal, 29, are tested as number ranges in isDerivedUnitWithSpecialName,
    // so renumbering a row changes that answer too.
    add(10, UnitName::hertz, QT_TRANSLATE_NOOP("Editor", "Hertz"), UnitSymbol::hertz, {}, SiDerived, {11}, 3, &Units::hertz);
    add(11, UnitName::newton, QT_TRANSLATE_NOOP("Editor", "Newton"), UnitSymbol::newton, {}, SiDerived, {12}, 11, &Units::newton);
    // A unit may list several kinds. Pascal has 13 and 14, whereas bar, atmosphere and Torr list
    // only 13.
    add(12, UnitName::pascal, QT_TRANSLATE_NOOP("Editor", "Pascal"), UnitSymbol::pascal, {}, SiDerived, {13, 14}, 11, &Units::pascal);
    add(13, UnitName::joule, QT_TRANSLATE_NOOP("Editor", "Joule"), UnitSymbol::joule, {}, SiDerived, {15, 16, 17}, 3, &Units::joule);
    add(14, UnitName::watt, QT_TRANSLATE_NOOP("Editor", "Watt"), UnitSymbol::watt, {}, SiDerived, {18, 19}, 3, &Units::watt);
    add(15, UnitName::coulomb, QT_TRANSLATE_NOOP("Editor", "Coulomb"), UnitSymbol::coulomb, {}, SiDerived, {20}, 3, &Units::coulomb);
    add(16, UnitName::volt, QT_TRANSLATE_NOOP("Editor", "Volt"), UnitSymbol::volt, {}, SiDerived, {21}, 3, &Units::volt);
    add(17, UnitName::farad, QT_TRANSLATE_NOOP("Editor", "Farad"), UnitSymbol::farad, {}, SiDerived, {22}, 3, &Units::farad);
    add(18, UnitName::ohm, QT_TRANSLATE_NOOP("Editor", "Ohm"), UnitSymbol::ohm, {}, SiDerived, {23}, 3, &Units::ohm);
    add(19, UnitName::siemens, QT_TRANSLATE_NOOP("Editor", "Siemens"), UnitSymbol::siemens, {}, SiDerived, {24}, 3, &Units::siemens);
    add(20, UnitName::weber, QT_TRANSLATE_NOOP("Editor", "Weber"), UnitSymbol::weber, {}, SiDerived, {25}, 3, &Units::weber);
    add(21, UnitName::tesla, QT_TRANSLATE_NOOP("Editor", "Tesla"), UnitSymbol::tesla, {}, SiDerived, {26}, 3, &Units::tesla);
    add(22, UnitName::henry, QT_TRANSLATE_NOOP("Editor", "Henry"), UnitSymbol::henry, {}, SiDerived, {27}, 3, &Units::henry);
    // One degree Celsius is as large as one kelvin, so the row reuses the kelvin accessor, and the
    // shifted zero lives in the two conversion functions: 25 becomes 298.15. Multiplying by the
    // value alone would lose the shift. The class is AcceptedWithSi although the neighbouring ids
    // are SiDerived.
    add(23, UnitName::degree_celsius, QT_TRANSLATE_NOOP("Editor", "degree Celsius"), UnitSymbol::degree_celsius, {AltSymbol::ordinalC, AltSymbol::oC, AltSymbol::degC, AltSymbol::Cel, AltSymbol::ringC}, AcceptedWithSi, {28}, 0, &Units::kelvin, &celsiusToKelvin, &kelvinToCelsius);
    add(24, UnitName::lumen, QT_TRANSLATE_NOOP("Editor", "lumen"), UnitSymbol::lumen, {}, SiDerived, {29}, 3, &Units::lumen);
    add(25, UnitName::lux, QT_TRANSLATE_NOOP("Editor", "lux"), UnitSymbol::lux, {}, SiDerived, {30}, 3, &Units::lux);
    add(26, UnitName::becquerel, QT_TRANSLATE_NOOP("Editor", "Becquerel"), UnitSymbol::becquerel, {}, SiDerived, {31}, 3, &Units::becquerel);
    add(27, UnitName::gray, QT_TRANSLATE_NOOP("Editor", "Gray"), UnitSymbol::gray, {}, SiDerived, {32, 33}, 3, &Units::gray);
    // Sievert and gray are both defined as joule per kilogram and have equal values. Only the
    // kinds, 34 here against 32 and 33, keep them distinct.
    add(28, UnitName::sievert, QT_TRANSLATE_NOOP("Editor", "sievert"), UnitSymbol::sievert, {}, SiDerived, {34}, 3, &Units::sievert);
    add(29, UnitName::katal, QT_TRANSLATE_NOOP("Editor", "katal"), UnitSymbol::katal, {}, SiDerived, {35}, 3, &Units::katal);
    add(30, UnitName::cubic_metre, QT_TRANSLATE_NOOP("Editor", "cubic metre"), UnitSymbol::cubic_metre, {}, SiDerived, {37}, 7, &Units::cubic_metre);
    // Scaled volumes and areas are rows of their own because the prefix counts once per dimension:
    // a cubic millimetre is 0.001 * 0.001 * 0.001 = 1e-9 cubic metre, not 0.001 of one.
    add(31, UnitName::cubic_millimetre, QT_TRANSLATE_NOOP("Editor", "cubic millimetre"), UnitSymbol::cubic_millimetre, {}, SiDerived, {37}, 0, &Units::cubic_millimetre);
    add(32, UnitName::cubic_centimetre, QT_TRANSLATE_NOOP("Editor", "cubic centimetre"), UnitSymbol::cubic_centimetre, {AltSymbol::cc}, SiDerived, {37}, 0, &Units::cubic_centimetre);
    add(33, UnitName::cubic_decimetre, QT_TRANSLATE_NOOP("Editor", "cubic decimetre"), UnitSymbol::cubic_decimetre, {}, SiDerived, {37}, 0, &Units::cubic_decimetre);
    add(34, UnitName::cubic_kilometre, QT_TRANSLATE_NOOP("Editor", "cubic kilometre"), UnitSymbol::cubic_kilometre, {}, SiDerived, {37}, 0, &Units::cubic_kilometre);
    add(35, UnitName::square_millimetre, QT_TRANSLATE_NOOP("Editor", "square millimetre"), UnitSymbol::square_millimetre, {}, SiDerived, {36}, 0, &Units::square_millimetre);
    add(36, UnitName::square_kilometre, QT_TRANSLATE_NOOP("Editor", "square kilometre"), UnitSymbol::square_kilometre, {}, SiDerived, {36}, 0, &Units::square_kilometre);
    add(37, UnitName::square_metre, QT_TRANSLATE_NOOP("Editor", "square metre"), UnitSymbol::square_metre, {}, SiDerived, {36}, 7, &Units::square_metre);
    add(38, UnitName::minute, QT_TRANSLATE_NOOP("Editor", "minute"), UnitSymbol::minute, {}, AcceptedWithSi, {2}, 0, &Units::minute);
    add(39, UnitName::hour, QT_TRANSLATE_NOOP("Editor", "hour"), UnitSymbol::hour, {}, AcceptedWithSi, {2}, 0, &Units::hour);
    add(40, UnitName::day, QT_TRANSLATE_NOOP("Editor", "day"), UnitSymbol::day, {}, AcceptedWithSi, {2}, 0, &Units::day);
    add(41, UnitName::astronomical_unit, QT_TRANSLATE_NOOP("Editor", "astronomical unit"), UnitSymbol::astronomical_unit, {}, AcceptedWithSi, {1}, 0, &Units::astronomical_unit);
    add(42, UnitName::degree, QT_TRANSLATE_NOOP("Editor", "degree"), UnitSymbol::degree, {AltSymbol::deg, AltSymbol::ring}, AcceptedWithSi, {9}, 0, &Units::degree);
    // The alternative listed here is the constant that arcminuteAlias returns. alternativeSymbols
    // does not report it, since that function answers only for the two temperature scales.
    add(43, UnitName::arcminute, QT_TRANSLATE_NOOP("Editor", "arcminute"), UnitSymbol::arcminute, {AltSymbol::arcmin}, AcceptedWithSi, {9}, 0, &Units::arcminute);
    add(44, UnitName::arcsecond, QT_TRANSLATE_NOOP("Editor", "arcsecond"), UnitSymbol::arcsecond, {AltSymbol::arcsec}, AcceptedWithSi, {9}, 0, &Units::arcsecond);
    add(45, UnitName::milliarcsecond, QT_TRANSLATE_NOOP("Editor", "milliarcsecond"), UnitSymbol::milliarcsecond, {}, AcceptedWithSi, {9}, 0, &Units::milliarcsecond);
    add(46, UnitName::microarcsecond, QT_TRANSLATE_NOOP("Editor", "microarcsecond"), UnitSymbol::microarcsecond, {AltSymbol::uas}, AcceptedWithSi, {9}, 0, &Units::microarcsecond);
    add(47, UnitName::hectare, QT_TRANSLATE_NOOP("Editor", "hectare"), UnitSymbol::hectare, {}, AcceptedWithSi, {36}, 0, &Units::hectare);
    add(48, UnitName::litre, QT_TRANSLATE_NOOP("Editor", "litre"), UnitSymbol::litre, {AltSymbol::l}, AcceptedWithSi, {37}, 15, &Units::litre);
    add(49, UnitName::tonne, QT_TRANSLATE_NOOP("Editor", "tonne"), UnitSymbol::tonne, {}, AcceptedWithSi, {3}, 0, &Units::tonne);
    // Shares the accessor of the atomic mass unit, id 55, so both rows always have the same value
    // and a change to that definition moves both.
    add(50, UnitName::dalton, QT_TRANSLATE_NOOP("Editor", "Dalton"), UnitSymbol::dalton, {}, AcceptedWithSi, {3}, 0, &Units::atomic_mass_unit);
    add(51, UnitName::electronvolt, QT_TRANSLATE_NOOP("Editor", "electronvolt"), UnitSymbol::electronvolt, {}, AcceptedWithSi, {15}, 3, &Units::electronvolt);
    add(52, UnitName::acre, QT_TRANSLATE_NOOP("Editor", "acre"), UnitSymbol::acre, {}, Other, {36}, 0, &Units::acre);
    add(53, UnitName::angstrom, QT_TRANSLATE_NOOP("Editor", "Angstrom"), UnitSymbol::angstrom, {}, Other, {1}, 0, &Units::angstrom);
    add(54, UnitName::atmosphere, QT_TRANSLATE_NOOP("Editor", "atmosphere"), UnitSymbol::atmosphere, {}, Other, {13}, 0, &Units::atmosphere);
    add(55, UnitName::atomic_mass_unit, QT_TRANSLATE_NOOP("Editor", "atomic mass unit"), UnitSymbol::atomic_mass_unit, {}, Other, {3}, 0, &Units::atomic_mass_unit);
    add(56, UnitName::bar, QT_TRANSLATE_NOOP("Editor", "bar"), UnitSymbol::bar, {}, Other, {13}, 3, &Units::bar);
    add(57, UnitName::bit, QT_TRANSLATE_NOOP("Editor", "bit"), UnitSymbol::bit, {}, Other, {8}, 18, &Units::bit);
    add(58, UnitName::british_thermal_unit, QT_TRANSLATE_NOOP("Editor", "British thermal unit"), UnitSymbol::british_thermal_unit, {}, Other, {17}, 0, &Units::british_thermal_unit);
    // Information is counted in bytes: the byte has the value 1 in dimension 8 and the bit is 1/8
    // = 0.125 of it. The class is still Other, so baseUnitIdentifier, which accepts only SiBase
    // rows, passes over this row.
    add(59, UnitName::byte, QT_TRANSLATE_NOOP("Editor", "byte"), UnitSymbol::byte, {}, Other, {8}, 18, &Units::byte);
    add(60, UnitName::calorie, QT_TRANSLATE_NOOP("Editor", "calorie"), UnitSymbol::calorie, {}, Other, {17}, 0, &Units::calorie);
    add(61, UnitName::carat, QT_TRANSLATE_NOOP("Editor", "carat"), UnitSymbol::carat, {}, Other, {3}, 0, &Units::carat);
    // The four cups differ in size: 240 ml here, 284.130625 ml for the Imperial one (gallon / 16),
    // 200 ml for the Japanese and about 236.588 ml for the US one.
    add(62, UnitName::cup, QT_TRANSLATE_NOOP("Editor", "cup"), UnitSymbol::cup, {}, Other, {37}, 0, &Units::cup);
    add(63, UnitName::cup_imp, QT_TRANSLATE_NOOP("Editor", "cup (Imperial)"), UnitSymbol::cup_imp, {}, Other, {37}, 0, &Units::cup_imp);
    add(64, UnitName::cup_jp, QT_TRANSLATE_NOOP("Editor", "cup (Japanese)"), UnitSymbol::cup_jp, {}, Other, {37}, 0, &Units::cup_jp);
    add(65, UnitName::cup_us, QT_TRANSLATE_NOOP("Editor", "cup (US)"), UnitSymbol::cup_us, {}, Other, {37}, 0, &Units::cup_us);
    // Works like the Celsius row, but its degree is also smaller than a kelvin. The kelvin
    // accessor therefore gives neither scale nor offset, and both come from the conversion
    // functions: 212 becomes 373.15.
    add(66, UnitName::degree_fahrenheit, QT_TRANSLATE_NOOP("Editor", "degree Fahrenheit"), UnitSymbol::degree_fahrenheit, {AltSymbol::ordinalF, AltSymbol::oF, AltSymbol::degF, AltSymbol::Fah, AltSymbol::ringF}, Other, {28}, 0, &Units::kelvin, &fahrenheitToKelvin, &kelvinToFahrenheit);
    // Id 67 is not assigned, so findRecord returns null for it.
    add(68, UnitName::fathom, QT_TRANSLATE_NOOP("Editor", "fathom"), UnitSymbol::fathom, {}, Other, {1}, 0, &Units::fathom);
    add(69, UnitName::fluid_ounce_imp, QT_TRANSLATE_NOOP("Editor", "fluid ounce (Imperial)"), UnitSymbol::fluid_ounce_imp, {}, Other, {37}, 0, &Units::fluid_ounce_imp);
    add(70, UnitName::fluid_ounce_us, QT_TRANSLATE_NOOP("Editor", "fluid ounce (US)"), UnitSymbol::fluid_ounce_us, {}, Other, {37}, 0, &Units::fluid_ounce_us);
    add(71, UnitName::fluid_dram_imp, QT_TRANSLATE_NOOP("Editor", "fluid dram (Imperial)"), UnitSymbol::fluid_dram_imp, {}, Other, {37}, 0, &Units::fluid_dram_imp);
    add(72, UnitName::fluid_dram_us, QT_TRANSLATE_NOOP("Editor", "fluid dram (US)"), UnitSymbol::fluid_dram_us, {}, Other, {37}, 0, &Units::fluid_dram_us);
    add(73, UnitName::foot, QT_TRANSLATE_NOOP("Editor", "foot"), UnitSymbol::foot, {}, Other, {1}, 0, &Units::foot);
    add(74, UnitName::square_foot, QT_TRANSLATE_NOOP("Editor", "square foot"), UnitSymbol::square_foot, {}, Other, {36}, 0, &Units::square_foot);
    add(75, UnitName::cubic_foot, QT_TRANSLATE_NOOP("Editor", "cubic foot"), UnitSymbol::cubic_foot, {}, Other, {37}, 0, &Units::cubic_foot);
    add(76, UnitName::furlong, QT_TRANSLATE_NOOP("Editor", "furlong"), UnitSymbol::furlong, {}, Other, {1}, 0, &Units::furlong);
    // The smaller Imperial measures are fractions of this gallon of 4.54609 litres and the US ones
    // of the gallon of 3.785411784 litres. Changing one gallon changes its whole family, for
    // example the pint at 1/8 and the gill at 1/32.
    add(77, UnitName::gallon_imp, QT_TRANSLATE_NOOP("Editor", "gallon (Imperial)"), UnitSymbol::gallon_imp, {}, Other, {37}, 0, &Units::gallon_imp);
    add(78, UnitName::gallon_us, QT_TRANSLATE_NOOP("Editor", "gallon (US)"), UnitSymbol::gallon_us, {}, Other, {37}, 0, &Units::gallon_us);
    add(79, UnitName::gill_imp, QT_TRANSLATE_NOOP("Editor", "gill (Imperial)"), UnitSymbol::gill_imp, {}, Other, {37}, 0, &Units::gill_imp);
    add(80, UnitName::gill_us, QT_TRANSLATE_NOOP("Editor", "gill (US)"), UnitSymbol::gill_us, {}, Other, {37}, 0, &Units::gill_us);
    add(81, UnitName::gradian, QT_TRANSLATE_NOOP("Editor", "gradian"), UnitSymbol::gradian, {}, Other, {9}, 0, &Units::gradian);
    add(82, UnitName::grain, QT_TRANSLATE_NOOP("Editor", "grain"), UnitSymbol::grain, {}, Other, {3}, 0, &Units::grain);
    add(83, UnitName::gram, QT_TRANSLATE_NOOP("Editor", "gram"), UnitSymbol::gram, {}, Other, {3}, 15, &Units::gram);
    add(84, UnitName::hartley, QT_TRANSLATE_NOOP("Editor", "Hartley"), UnitSymbol::hartley, {}, Other, {8}, 0, &Units::hartley);
    // Uses hartreeValue, which is written as an ordinary function and computes its result on every
    // call instead of keeping it in the value cache.
    add(85, UnitName::hartree_energy_unit, QT_TRANSLATE_NOOP("Editor", "Hartree energy unit"), UnitSymbol::hartree_energy_unit, {}, Other, {15}, 0, &Units::hartreeValue);
    // Defined as 550 foot-pounds per second with standard gravity turning the pound into a force,
    // which comes to about 745.7 watts.
    add(86, UnitName::horsepower, QT_TRANSLATE_NOOP("Editor", "horsepower"), UnitSymbol::horsepower, {}, Other, {18}, 0, &Units::horsepower);
    add(87, UnitName::inch, QT_TRANSLATE_NOOP("Editor", "inch"), UnitSymbol::inch, {}, Other, {1}, 0, &Units::inch);
    add(88, UnitName::square_inch, QT_TRANSLATE_NOOP("Editor", "square inch"), UnitSymbol::square_inch, {}, Other, {36}, 0, &Units::square_inch);
    add(89, UnitName::cubic_inch, QT_TRANSLATE_NOOP("Editor", "cubic inch"), UnitSymbol::cubic_inch, {}, Other, {37}, 0, &Units::cubic_inch);
    add(90, UnitName::karat, QT_TRANSLATE_NOOP("Editor", "karat"), UnitSymbol::karat, {}, Other, {3}, 0, &Units::karat);
    // The three speed rows, 91, 99 and 100, share the kinds 38 and 39. A knot is 1852 metres per
    // 3600 seconds, about 0.5144 metres per second.
    add(91, UnitName::knot, QT_TRANSLATE_NOOP("Editor", "knot"), UnitSymbol::knot, {}, Other, {38, 39}, 0, &Units::knot);
    add(92, UnitName::lightminute, QT_TRANSLATE_NOOP("Editor", "lightminute"), UnitSymbol::lightminute, {}, Other, {1}, 0, &Units::lightminute);
    add(93, UnitName::lightsecond, QT_TRANSLATE_NOOP("Editor", "lightsecond"), UnitSymbol::lightsecond, {}, Other, {1}, 0, &Units::lightsecond);
    add(94, UnitName::lightyear, QT_TRANSLATE_NOOP("Editor", "lightyear"), UnitSymbol::lightyear, {}, Other, {1}, 0, &Units::lightyear);
    add(95, UnitName::long_ton, QT_TRANSLATE_NOOP("Editor", "long ton"), UnitSymbol::long_ton, {}, Other, {3}, 0, &Units::long_ton);
    add(96, UnitName::mile, QT_TRANSLATE_NOOP("Editor", "mile"), UnitSymbol::mile, {}, Other, {1}, 0, &Units::mile);
    add(97, UnitName::square_mile, QT_TRANSLATE_NOOP("Editor", "square mile"), UnitSymbol::square_mile, {}, Other, {36}, 0, &Units::square_mile);
    add(98, UnitName::cubic_mile, QT_TRANSLATE_NOOP("Editor", "cubic mile"), UnitSymbol::cubic_mile, {}, Other, {37}, 0, &Units::cubic_mile);
    add(99, UnitName::mile_per_hour, QT_TRANSLATE_NOOP("Editor", "mile per hour"), UnitSymbol::mile_per_hour, {}, Other, {38, 39}, 0, &Units::mile_per_hour);
    add(100, UnitName::kilometre_per_hour, QT_TRANSLATE_NOOP("Editor", "kilometre per hour"), UnitSymbol::kilometre_per_hour, {}, Other, {38, 39}, 0, &Units::kilometre_per_hour);
    // Derived from the bit as 1 / ln 2, about 1.4427 bits or 0.1803 bytes. The Hartley builds on
    // it in turn as ln 10 nats.
    add(101, UnitName::nat, QT_TRANSLATE_NOOP("Editor", "nat"), UnitSymbol::nat, {}, Other, {8}, 0, &Units::nat);
    add(102, UnitName::nautical_mile, QT_TRANSLATE_NOOP("Editor", "nautical mile"), UnitSymbol::nautical_mile, {}, Other, {1}, 0, &Units::nautical_mile);
    add(103, UnitName::ounce, QT_TRANSLATE_NOOP("Editor", "ounce"), UnitSymbol::ounce, {}, Other, {3}, 0, &Units::ounce);
    add(104, UnitName::parsec, QT_TRANSLATE_NOOP("Editor", "parsec"), UnitSymbol::parsec, {}, Other, {1}, 2, &Units::parsec);
    // Ids 105 and 106 are not assigned either. With 67 that makes three gaps below 140, hence 137
    // rows.
    add(107, UnitName::pint_imp, QT_TRANSLATE_NOOP("Editor", "pint (Imperial)"), UnitSymbol::pint_imp, {}, Other, {37}, 0, &Units::pint_imp);
    add(108, UnitName::pint_us, QT_TRANSLATE_NOOP("Editor", "pint (US)"), UnitSymbol::pint_us, {}, Other, {37}, 0, &Units::pint_us);
    add(109, UnitName::pound, QT_TRANSLATE_NOOP("Editor", "pound"), UnitSymbol::pound, {}, Other, {3}, 0, &Units::pound);
    add(110, UnitName::pounds_per_sqinch, QT_TRANSLATE_NOOP("Editor", "pounds per square inch"), UnitSymbol::pounds_per_sqinch, {}, Other, {13}, 0, &Units::pounds_per_sqinch);
    add(111, UnitName::quart_imp, QT_TRANSLATE_NOOP("Editor", "quart (Imperial)"), UnitSymbol::quart_imp, {}, Other, {37}, 0, &Units::quart_imp);
    add(112, UnitName::quart_us, QT_TRANSLATE_NOOP("Editor", "quart (US)"), UnitSymbol::quart_us, {}, Other, {37}, 0, &Units::quart_us);
    // The two barrels are different multiples of the US gallon: 42 for oil, about 158.99 litres,
    // and 31.5 for beer, about 119.24 litres.
    add(113, UnitName::barrel_oil, QT_TRANSLATE_NOOP("Editor", "oil barrel"), UnitSymbol::barrel_oil, {}, Other, {37}, 0, &Units::barrel_oil);
    add(114, UnitName::barrel_beer_us, QT_TRANSLATE_NOOP("Editor", "beer barrel (US)"), UnitSymbol::barrel_beer_us, {}, Other, {37}, 0, &Units::barrel_beer_us);
    add(115, UnitName::rod, QT_TRANSLATE_NOOP("Editor", "rod"), UnitSymbol::rod, {}, Other, {1}, 0, &Units::rod);
    add(116, UnitName::square_yard, QT_TRANSLATE_NOOP("Editor", "square yard"), UnitSymbol::square_yard, {}, Other, {36}, 0, &Units::square_yard);
    add(117, UnitName::cubic_yard, QT_TRANSLATE_NOOP("Editor", "cubic yard"), UnitSymbol::cubic_yard, {}, Other, {37}, 0, &Units::cubic_yard);
    add(118, UnitName::short_ton, QT_TRANSLATE_NOOP("Editor", "short ton"), UnitSymbol::short_ton, {}, Other, {3}, 0, &Units::short_ton);
    add(119, UnitName::stone, QT_TRANSLATE_NOOP("Editor", "stone"), UnitSymbol::stone, {}, Other, {3}, 0, &Units::stone);
    // The tablespoons range from about 14.79 ml (US, gallon / 256) over 15 ml here and about 17.76
    // ml (Imperial) to 20 ml (Australian), so each row has to keep its own accessor.
    add(120, UnitName::tablespoon, QT_TRANSLATE_NOOP("Editor", "tablespoon"), UnitSymbol::tablespoon, {}, Other, {37}, 0, &Units::tablespoon);
    add(121, UnitName::tablespoon_au, QT_TRANSLATE_NOOP("Editor", "tablespoon (Australian)"), UnitSymbol::tablespoon_au, {}, Other, {37}, 0, &Units::tablespoon_au);
    add(122, UnitName::tablespoon_imp, QT_TRANSLATE_NOOP("Editor", "tablespoon (Imperial)"), UnitSymbol::tablespoon_imp, {}, Other, {37}, 0, &Units::tablespoon_imp);
    add(123, UnitName::tablespoon_us, QT_TRANSLATE_NOOP("Editor", "tablespoon (US)"), UnitSymbol::tablespoon_us, {}, Other, {37}, 0, &Units::tablespoon_us);
    add(124, UnitName::dessert_spoon, QT_TRANSLATE_NOOP("Editor", "dessert spoon"), UnitSymbol::dessert_spoon, {}, Other, {37}, 0, &Units::dessert_spoon);
    add(125, UnitName::teaspoon, QT_TRANSLATE_NOOP("Editor", "teaspoon"), UnitSymbol::teaspoon, {}, Other, {37}, 0, &Units::teaspoon);
    add(126, UnitName::teaspoon_imp, QT_TRANSLATE_NOOP("Editor", "teaspoon (Imperial)"), UnitSymbol::teaspoon_imp, {}, Other, {37}, 0, &Units::teaspoon_imp);
    add(127, UnitName::teaspoon_us, QT_TRANSLATE_NOOP("Editor", "teaspoon (US)"), UnitSymbol::teaspoon_us, {}, Other, {37}, 0, &Units::teaspoon_us);
    add(128, UnitName::torr, QT_TRANSLATE_NOOP("Editor", "Torr"), UnitSymbol::torr, {}, Other, {13}, 0, &Units::torr);
    add(129, UnitName::turn, QT_TRANSLATE_NOOP("Editor", "turn"), UnitSymbol::turn, {AltSymbol::pla}, Other, {9}, 0, &Units::turn);
    add(130, UnitName::revolution, QT_TRANSLATE_NOOP("Editor", "revolution"), UnitSymbol::revolution, {}, Other, {9}, 0, &Units::revolution);
    // The value counts the angle in radians: 2 * pi / 60, about 0.10472 per second, and not 1/60,
    // because a revolution is defined as 2 * pi radians.
    add(131, UnitName::revolution_per_minute, QT_TRANSLATE_NOOP("Editor", "revolution per minute"), UnitSymbol::revolution_per_minute, {}, Other, {11}, 0, &Units::revolution_per_minute);
    add(132, UnitName::week, QT_TRANSLATE_NOOP("Editor", "week"), UnitSymbol::week, {}, Other, {2}, 0, &Units::week);
    add(133, UnitName::kilowatt_hour, QT_TRANSLATE_NOOP("Editor", "kilowatt hour"), UnitSymbol::kilowatt_hour, {}, Other, {15, 16, 17}, 0, &Units::kilowatt_hour);
    // Close to the Torr but not equal: 133.322387415 pascal here against 101325 / 760, about
    // 133.322368 pascal.
    add(134, UnitName::millimetre_of_mercury, QT_TRANSLATE_NOOP("Editor", "millimetre of mercury"), UnitSymbol::millimetre_of_mercury, {}, Other, {13}, 0, &Units::millimetre_of_mercury);
    add(135, UnitName::quad, QT_TRANSLATE_NOOP("Editor", "quad"), UnitSymbol::quad, {}, Other, {17}, 0, &Units::quad);
    add(136, UnitName::yard, QT_TRANSLATE_NOOP("Editor", "yard"), UnitSymbol::yard, {}, Other, {1}, 0, &Units::yard);
    // In this row and the next three, the words of the accessor name stand in the opposite order
    // to those of the name constant. The accessor's own name is its cache key.
    add(137, UnitName::century_julian, QT_TRANSLATE_NOOP("Editor", "Julian century"), UnitSymbol::century_julian, {}, Other, {2}, 0, &Units::julian_century);
    add(138, UnitName::year_julian, QT_TRANSLATE_NOOP("Editor", "Julian year"), UnitSymbol::year_julian, {}, Other, {2}, 0, &Units::julian_year);
    add(139, UnitName::year_sidereal, QT_TRANSLATE_NOOP("Editor", "sidereal year"), UnitSymbol::year_sidereal, {}, Other, {2}, 0, &Units::sidereal_year);
    add(140, UnitName::year_tropical, QT_TRANSLATE_NOOP("Editor", "tropical year"), UnitSymbol::year_tropical, {}, Other, {2}, 0, &Units::tropical_year);
    // A row lost or added without adjusting the count stops a debug build here. The count must
    // agree with the reserve call above.
    Q_ASSERT(table.size() == 137);
    return table;
}

// The pointer leads into the table that unitTable keeps for the whole run and never modifies, so
// it stays valid after the call. Callers must test it for null.
const UnitRecord *findRecord(int id)
{
    const QHash<int, UnitRecord> &table = unitTable();
    auto it = table.constFind(id);
    return it == table.constEnd() ? nullptr : &it.value();
}

} // namespace

// The first call builds the table, and C++ guarantees that this happens once even when several
// threads arrive together. Later calls hand out the same constant object.
const QHash<int, UnitRecord> &unitTable()
{
    static const QHash<int, UnitRecord> table = makeUnitTable();
    return table;
}

QString unitIdentifier(int id)
{
    const UnitRecord *r = findRecord(id);
    return r ? r->identifier : QString();
}

QString unitSymbol(int id)
{
    const UnitRecord *r = findRecord(id);
    return r ? r->symbol : QString();
}

// An unknown id gives 0, which is also the policy of many existing rows, so the result cannot be
// used to test whether a unit exists.
int prefixPolicy(int id)
{
    const UnitRecord *r = findRecord(id);
    return r ? r->prefixPolicy : 0;
}

bool isDerivedUnitWithSpecialName(int id)
{
    // The ranges run from hertz to henry and from lumen to katal. They leave out radian and
    // steradian, 8 and 9, and degree Celsius, 23, which sits between them.
    return (id >= 10 && id <= 22) || (id >= 24 && id <= 29);
}

// The views point at string literals, which last for the whole run, so the result may be kept. The
// index is a position in this short list and not a unit id.
QStringView productUnitName(int index)
{
    switch (index) {
    case 0: return u"newton metre";
    case 1: return u"watt second";
    case 2: return u"volt\u00B2 ampere";
    case 3: return u"joule / metre\u00B2";
    case 4: return u"joule / metre\u00B3";
    // Any other index, negative ones included, gives a null view, so a caller can count up from 0
    // until it meets one.
    default: return QStringView();
    }
}

// Tests the English display name, not the identifier or symbol. The comparison is case-sensitive:
// "Ampere" is in the set and gives false, while "ampere" would give true.
bool isTranslatableUnitName(const QString &displayName)
{
    static const QSet<QString> untranslated = {
        QStringLiteral("acre"),    QStringLiteral("Ampere"), QStringLiteral("Becquerel"),
        QStringLiteral("bit"),     QStringLiteral("candela"), QStringLiteral("Coulomb"),
        QStringLiteral("Farad"),   QStringLiteral("Gray"),   QStringLiteral("Henry"),
        QStringLiteral("Hertz"),   QStringLiteral("Joule"),  QStringLiteral("katal"),
        QStringLiteral("Kelvin"),  QStringLiteral("lumen"),  QStringLiteral("lux"),
        QStringLiteral("nat"),     QStringLiteral("Newton"), QStringLiteral("Ohm"),
        QStringLiteral("Pascal"),  QStringLiteral("quad"),   QStringLiteral("Siemens"),
        QStringLiteral("sievert"), QStringLiteral("stone"),  QStringLiteral("Tesla"),
        QStringLiteral("Torr"),    QStringLiteral("Volt"),   QStringLiteral("Watt"),
        QStringLiteral("Weber"),
    };
    // Every string outside the set counts as translatable, even one that names no unit.
    return !untranslated.contains(displayName);
}

QString arcminuteAlias()
{
    return AltSymbol::arcmin;
}

QString arcsecondAlias()
{
    return AltSymbol::arcsec;
}

} // namespace Units
